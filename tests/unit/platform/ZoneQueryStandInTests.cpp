// The stand-in's zone geometry: the elements found along a zone's outline edges and the zone
// across them, the reduction polygons and the handles they come in, the 'UPDR' zone update, and
// the scopes the boundary query's update needs.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIZones.hpp"
#include "ACAPI/ZoneBoundaryQuery.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "Core/ProjectState.hpp"
#include "Elements/ZoneEdges.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<API_RoomReductionPolyType> zoneQueryRecords;

void ZoneQueryKeepRecord (const API_RoomReductionPolyType* record)
{
	zoneQueryRecords.push_back (*record);
}

class ZoneQueryStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// A 6 x 4 m box of 0.2 m walls (inside faces at 0.2 / 5.8 and 0.2 / 3.8), a partition at
		// x = 4 .. 4.1 that runs only from y = 0.2 to 2, and a zone on each side of it.
		for (const auto& [beg, end] : { std::pair<API_Coord, API_Coord> { { 0, 0 }, { 6, 0 } }, { { 6, 0 }, { 6, 4 } }, { { 6, 4 }, { 0, 4 } }, { { 0, 4 }, { 0, 0 } } })
			box.push_back (acstub::AddWall (beg, end, 0.2, 3.0, 0));
		partition = acstub::AddWall ({ 4, 2 }, { 4, 0.2 }, 0.1, 3.0, 0);
		west = acstub::AddZone ({ { 0.2, 0.2 }, { 4, 0.2 }, { 4, 3.8 }, { 0.2, 3.8 } }, "West", "1", 0);
		east = acstub::AddZone ({ { 4.1, 0.2 }, { 5.8, 0.2 }, { 5.8, 3.8 }, { 4.1, 3.8 } }, "East", "2", 0);
		zoneQueryRecords.clear ();
	}
	void TearDown () override
	{
		for (API_RoomReductionPolyType& record : zoneQueryRecords) {
			BMKillHandle (reinterpret_cast<GSHandle*> (&record.coords));
			BMKillHandle (reinterpret_cast<GSHandle*> (&record.subPolys));
			BMKillHandle (reinterpret_cast<GSHandle*> (&record.arcs));
		}
		zoneQueryRecords.clear ();
		acstub::ResetStandIn ();
	}

	static const acstub::model::ElementData& Stored (const API_Guid& guid)
	{
		return *acstub::model::FindElement (acstub::model::TheSession ().project, guid);
	}

	std::vector<API_Guid> box;		// south, east, north, west
	API_Guid              partition, west, east;
};

TEST_F (ZoneQueryStandInTest, EdgeRunsAndTheZoneAcross)
{
	const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
	const std::vector<acstub::model::ZoneEdge> edges = acstub::model::ZoneEdgesOf (project, Stored (west));
	ASSERT_EQ (edges.size (), 4u);
	const acstub::model::ZoneEdge& side = edges[1];	// (4, 0.2) -> (4, 3.8)
	ASSERT_EQ (side.runs.size (), 1u);
	EXPECT_EQ (side.runs[0].element, partition);
	EXPECT_DOUBLE_EQ (side.runs[0].begin, 0.0);
	EXPECT_NEAR (side.runs[0].end, 1.8, 1e-4);
	EXPECT_EQ (acstub::model::ZoneAcross (project, Stored (west), side, side.runs[0]), east);
	for (size_t i : { 0, 2, 3 }) {
		ASSERT_EQ (edges[i].runs.size (), 1u) << i;
		EXPECT_NEAR (edges[i].runs[0].end - edges[i].runs[0].begin, edges[i].length, 1e-9) << i;
		EXPECT_EQ (acstub::model::ZoneAcross (project, Stored (west), edges[i], edges[i].runs[0]), APINULLGuid) << i;
	}
	EXPECT_EQ (acstub::model::ZoneContaining (project, 0, { 5, 3 }), east);
	EXPECT_EQ (acstub::model::ZoneContaining (project, 1, { 5, 3 }), APINULLGuid);
}

// The east wall runs from x = 5.8 (its inside face) to 6.0 (its reference line); a zone's east edge
// is bounded by it where the edge lies on a face, within a millimetre, or inside the wall.
TEST_F (ZoneQueryStandInTest, AWallBoundsAnEdgeOnItsFaceOrInsideItOnly)
{
	struct Case {
		double x;
		bool   bounded;
	};
	const Case cases[] = {
		{ 5.8, true }, { 5.7995, true }, { 5.8005, true }, { 5.9, true }, { 6.0, true },
		{ 5.798, false }, { 5.1, false }, { 4.8, false }, { 6.1, false },
	};
	const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
	const API_Guid southWall = box[0], eastWall = box[1];
	for (const Case& c : cases) {
		const API_Guid zone = acstub::AddZone ({ { 0.2, 0.2 }, { c.x, 0.2 }, { c.x, 3.8 }, { 0.2, 3.8 } }, "Probe", "9", 0);
		const std::vector<acstub::model::ZoneEdge> edges = acstub::model::ZoneEdgesOf (project, Stored (zone));
		ASSERT_EQ (edges.size (), 4u);
		const std::vector<acstub::model::ZoneEdgeRun>& east = edges[1].runs;
		if (c.bounded) {
			ASSERT_EQ (east.size (), 1u) << c.x;
			EXPECT_EQ (east[0].element, eastWall) << c.x;
			EXPECT_NEAR (east[0].end - east[0].begin, 3.6, 1e-4) << c.x;
		} else {
			EXPECT_TRUE (east.empty ()) << c.x;
		}
		// The partition stands inside these zones with its end on the south edge: it bounds nothing,
		// and the south wall lies along the whole edge.
		const std::vector<acstub::model::ZoneEdgeRun>& south = edges[0].runs;
		ASSERT_EQ (south.size (), 1u) << c.x;
		EXPECT_EQ (south[0].element, southWall) << c.x;
		EXPECT_NEAR (south[0].end - south[0].begin, std::min (c.x, 6.0) - 0.2, 1e-4) << c.x;
	}
}

TEST_F (ZoneQueryStandInTest, ZonesDrawnToTheAxisMeetAcrossIt)
{
	// North of the fixture, a 0.2 m box drawn with its walls centred, a partition on x = 3 and a zone
	// on each side drawn to the walls' axes.
	const auto centred = [] (API_Coord beg, API_Coord end) {
		const API_Guid wall = acstub::AddWall (beg, end, 0.2, 3.0, 0);
		API_Element element {};
		acstub::ElementMemoData memo;
		EXPECT_TRUE (acstub::GetStoredElement (wall, element, &memo));
		element.wall.referenceLineLocation = APIWallRefLine_Center;
		EXPECT_TRUE (acstub::SetStoredElement (element, memo));
		return wall;
	};
	for (const auto& [beg, end] : { std::pair<API_Coord, API_Coord> { { 0, 10 }, { 6, 10 } }, { { 6, 10 }, { 6, 14 } }, { { 6, 14 }, { 0, 14 } }, { { 0, 14 }, { 0, 10 } } })
		centred (beg, end);
	const API_Guid middle = centred ({ 3, 10 }, { 3, 14 });
	const API_Guid left = acstub::AddZone ({ { 0, 10 }, { 3, 10 }, { 3, 14 }, { 0, 14 } }, "Left", "7", 0);
	const API_Guid right = acstub::AddZone ({ { 3, 10 }, { 6, 10 }, { 6, 14 }, { 3, 14 } }, "Right", "8", 0);
	const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
	const std::vector<acstub::model::ZoneEdge> edges = acstub::model::ZoneEdgesOf (project, Stored (left));
	ASSERT_EQ (edges.size (), 4u);
	for (const acstub::model::ZoneEdge& edge : edges) {
		ASSERT_EQ (edge.runs.size (), 1u);
		EXPECT_NEAR (edge.runs[0].end - edge.runs[0].begin, edge.length, 1e-4);
	}
	EXPECT_EQ (edges[1].runs[0].element, middle);
	EXPECT_EQ (acstub::model::ZoneAcross (project, Stored (left), edges[1], edges[1].runs[0]), right);
	const std::vector<acstub::model::ZoneEdge> across = acstub::model::ZoneEdgesOf (project, Stored (right));
	ASSERT_EQ (across[3].runs.size (), 1u);
	EXPECT_EQ (across[3].runs[0].element, middle);
	EXPECT_EQ (acstub::model::ZoneAcross (project, Stored (right), across[3], across[3].runs[0]), left);
}

TEST_F (ZoneQueryStandInTest, WallsAndColumnsInsideReduceTheZone)
{
	acstub::AddWall ({ 1, 1 }, { 3, 1 }, 0.2, 3.0, 0);	// wholly inside: 2 x 0.2
	acstub::AddColumn ({ 5, 3 }, 0.4, 0.4, 3.0, 0);		// in the east zone
	const Int64 handlesBefore = acstub::LiveHandleCount ();
	ASSERT_EQ (ACAPI_Element_RoomReductions (&west, ZoneQueryKeepRecord), NoError);
	ASSERT_EQ (zoneQueryRecords.size (), 1u);
	const API_RoomReductionPolyType& wall = zoneQueryRecords[0];
	EXPECT_EQ (wall.type, 2);
	EXPECT_EQ (wall.percent, 100);
	EXPECT_NEAR (wall.area, 0.4, 1e-9);
	EXPECT_EQ (wall.nCoords, 5);
	EXPECT_EQ ((*wall.subPolys)[1], 5);
	EXPECT_EQ (wall.arcs, nullptr);
	// The callback owns the handles: one that keeps them leaves them alive.
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore + 2);

	ASSERT_EQ (ACAPI_Element_RoomReductions (&east, ZoneQueryKeepRecord), NoError);
	ASSERT_EQ (zoneQueryRecords.size (), 2u);
	EXPECT_EQ (zoneQueryRecords[1].type, 3);
	EXPECT_NEAR (zoneQueryRecords[1].area, 0.16, 1e-9);

	EXPECT_EQ (ACAPI_Element_RoomReductions (&partition, ZoneQueryKeepRecord), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (ACAPI_Element_RoomReductions (&west, nullptr), APIERR_BADPARS);
}

TEST_F (ZoneQueryStandInTest, AColumnReducesTheZoneWhereItsAnchorPutsIt)
{
	// Placed by its top right corner, a 0.4 m column at (0.4, 0.4) reaches 0.2 x 0.2 into the
	// west zone's corner; by its centre it would lie wholly inside.
	const API_Guid column = acstub::AddColumn ({ 0.4, 0.4 }, 0.4, 0.4, 3.0, 0);
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (column, element, &memo));
	element.column.coreAnchor = APIAnc_RT;
	ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	ASSERT_EQ (ACAPI_Element_RoomReductions (&west, ZoneQueryKeepRecord), NoError);
	ASSERT_EQ (zoneQueryRecords.size (), 1u);
	EXPECT_EQ (zoneQueryRecords[0].type, 3);
	EXPECT_NEAR (zoneQueryRecords[0].area, 0.04, 1e-9);
}

TEST_F (ZoneQueryStandInTest, UpdateTakesTheReductionsOffTheArea)
{
	acstub::AddColumn ({ 2, 2 }, 0.5, 0.5, 3.0, 0);
	bool flags[3] = { true, false, false };
	EXPECT_EQ (ACAPI_Internal (0x55504452, flags, nullptr, nullptr), APIERR_NEEDSUNDOSCOPE);
	EXPECT_NEAR (Stored (west).element.zone.area, 3.8 * 3.6, 1e-9);
	GSErrCode result = APIERR_GENERAL;
	ACAPI_CallUndoableCommand ("Update", [&] { return result = ACAPI_Internal (0x55504452, flags, nullptr, nullptr); });
	EXPECT_EQ (result, NoError);
	EXPECT_NEAR (Stored (west).element.zone.area, 3.8 * 3.6 - 0.25, 1e-9);
	// Once more changes nothing: the area is always the outline's less its reductions.
	ACAPI_CallUndoableCommand ("Update", [&] { return result = ACAPI_Internal (0x55504452, flags, nullptr, nullptr); });
	EXPECT_NEAR (Stored (west).element.zone.area, 3.8 * 3.6 - 0.25, 1e-9);
	EXPECT_EQ (ACAPI_Internal (0x41424344, flags, nullptr, nullptr), APIERR_BADPARS);
}

TEST_F (ZoneQueryStandInTest, OverlappingReductionsAreTakenOffOnce)
{
	// A zone over the whole box: its walls overlap in 0.2 x 0.2 squares at the corners, and a
	// 0.4 x 0.4 column in the south-west corner adds only its part outside both walls there.
	const API_Guid whole = acstub::AddZone ({ { 0, 0 }, { 6, 0 }, { 6, 4 }, { 0, 4 } }, "Whole", "3", 0);
	acstub::AddColumn ({ 0.1, 0.1 }, 0.4, 0.4, 3.0, 0);
	bool flags[3] = { true, false, false };
	GSErrCode result = APIERR_GENERAL;
	ACAPI_CallUndoableCommand ("Update", [&] { return result = ACAPI_Internal (0x55504452, flags, nullptr, nullptr); });
	ASSERT_EQ (result, NoError);
	const double column = 0.3 * 0.3 - (0.3 * 0.2 + 0.2 * 0.3 - 0.2 * 0.2);
	EXPECT_NEAR (Stored (whole).element.zone.area, 5.6 * 3.6 - 0.1 * 1.8 - column, 1e-9);
}

TEST_F (ZoneQueryStandInTest, BoundaryQueryUpdatesOnlyInAModifierScope)
{
	ACAPI::ZoneBoundaryQuery query (ACAPI_GetToken ());
	ACAPI::ZoneBoundaryQuery::Modifier modifier (query);
	GS::ProcessControl processControl;
	EXPECT_EQ (query.GetZoneBoundaries (west).UnwrapErr ().code, APIERR_GENERAL);
	EXPECT_EQ (modifier.Update (processControl).UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	ASSERT_TRUE (ACAPI::CallNotUndoableModifier ([&] { return modifier.Update (processControl).IsOk () ? NoError : APIERR_GENERAL; }).IsOk ());
	const ACAPI::Result<std::vector<ACAPI::ZoneBoundary>> boundaries = query.GetZoneBoundaries (west);
	ASSERT_TRUE (boundaries.IsOk ());
	ASSERT_EQ (boundaries.Unwrap ().size (), 4u);
	const ACAPI::ZoneBoundary& shared = boundaries.Unwrap ()[1];
	EXPECT_EQ (shared.GetElemId ().GetAPIGuid (), partition);
	EXPECT_FALSE (shared.IsExternal ());
	EXPECT_EQ (shared.GetNeighbouringZoneId ().GetAPIGuid (), east);
	EXPECT_NEAR (shared.GetArea (), 1.8 * 2.7, 1e-3);
	EXPECT_EQ (shared.GetPolygon ().GetEdgeCount (), 4);
	EXPECT_EQ (query.GetZoneBoundaries (partition).UnwrapErr ().code, APIERR_BADELEMENTTYPE);
	EXPECT_EQ (query.GetZoneBoundaries (APINULLGuid).UnwrapErr ().code, APIERR_BADID);
}

}
