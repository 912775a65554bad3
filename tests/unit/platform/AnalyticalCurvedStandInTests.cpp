// Curved members of the stand-in's analytical model: an Opening through a curved wall cuts its
// hole on the wall's arc and each segment of the wall keeps its own part of the hole in its
// plane; ends that lie on an arc edge of a contour (where the member's plane puts it) or on a
// curved beam connect to its member.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"
#include "AnalyticalStandInFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace ACAPI::Element;

class AnalyticalCurvedStandInTest : public AnalyticalStandInFixture {
protected:
	// An Opening placed on the wall near the point, with the outline given in its own frame.
	OpeningGeometryValues PlaceOpening (const API_Guid& wall, const API_Coord3D& near, const std::vector<Geometry::Point2D>& outline)
	{
		OpeningDefault settings = OpeningDefault::Create (token).Unwrap ();
		Geometry::CustomPolygon2D polygon;
		polygon.AddContour (Geometry::CustomContour2D (outline));
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
			placed = settings.PlacePolygonal (ACAPI::UniqueID (wall, token), near, polygon);
			return NoError;
		}), NoError);
		EXPECT_TRUE (placed.IsOk ());
		return Opening::Get (placed.Unwrap ()).Unwrap ().GetOpeningGeometry ().GetValues ();
	}
};

constexpr double Radius = 5.0;

// Where the line from p along the horizontal direction d meets the circle of the wall's radius
// around the origin, on its y > 0 side.
API_Coord3D OnCylinder (const API_Coord3D& p, const API_Coord3D& d)
{
	// The wall's frame runs square to the chord along x, so d is along y: x stays.
	EXPECT_NEAR (d.x, 0.0, 1e-12);
	return { p.x, std::sqrt (Radius * Radius - p.x * p.x), p.z };
}

void ExpectAt (const API_Coord3D& actual, const API_Coord3D& expected, const char* what)
{
	EXPECT_NEAR (actual.x, expected.x, 1e-9) << what;
	EXPECT_NEAR (actual.y, expected.y, 1e-9) << what;
	EXPECT_NEAR (actual.z, expected.z, 1e-9) << what;
}

TEST_F (AnalyticalCurvedStandInTest, AnOpeningThroughACurvedWallCutsItsHoleOnTheArcAndEachSegmentKeepsItsPart)
{
	// A half circle of radius 5 around the origin, 3 high, bulging toward +y.
	const API_Guid wall = acstub::AddWall ({ Radius, 0.0 }, { -Radius, 0.0 }, 0.3, 3.0, 0, M_PI);
	// 2 wide and 1 high around its anchor, which lies over the wall's crown.
	const std::vector<Geometry::Point2D> outline { { -1.0, -0.5 }, { 1.0, -0.5 }, { 1.0, 0.5 }, { -1.0, 0.5 } };
	const OpeningGeometryValues frame = PlaceOpening (wall, { 0.0, Radius, 1.5 }, outline);
	std::vector<API_Coord3D> corners;
	for (const Geometry::Point2D& v : outline)
		corners.push_back (OnCylinder ({ frame.anchor.x + frame.xAxis.x * v.x + frame.yAxis.x * v.y, frame.anchor.y + frame.xAxis.y * v.x + frame.yAxis.y * v.y,
									   frame.anchor.z + frame.xAxis.z * v.x + frame.yAxis.z * v.y },
									 frame.extrusion));

	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, member, mapping), NoError);
	ASSERT_EQ (member.holeContours.GetSize (), 1u);
	const GS::Array<API_AnalyticalCurve>& hole = member.holeContours[0];
	ASSERT_EQ (hole.GetSize (), 4u);
	for (UIndex i = 0; i < 4; ++i) {
		ExpectAt (hole[i].begNode.coord, corners[i], "hole corner on the cylinder");
		// The level edges follow the arc through the point over their middle; the upright ones are lines.
		const bool level = std::abs (corners[i].z - corners[(i + 1) % 4].z) < 1e-9;
		ASSERT_EQ (hole[i].type, level ? API_AnalyticalCurve_Arc : API_AnalyticalCurve_Line) << i;
		if (level)
			ExpectAt (hole[i].midCoords[0], { 0.0, Radius, corners[i].z }, "arc middle");
	}

	// Two segments meeting over the crown: each has the part of the hole on its side, laid square
	// onto its own plane, and the parts share their corners on the border.
	GS::Array<API_AnalyticalSurfaceMember> segments;
	ASSERT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, wall, segments, M_PI / 2.0 + 1e-6, mapping), NoError);
	ASSERT_EQ (segments.GetSize (), 2u);
	std::map<std::pair<long, long>, Int32> borderIds;
	for (UIndex s = 0; s < 2; ++s) {
		const API_AnalyticalSurfaceMember& segment = segments[s];
		ASSERT_EQ (segment.holeContours.GetSize (), 1u) << s;
		// The segment's chord runs from (5, 0) to (0, 5), or from (0, 5) to (-5, 0).
		const API_Coord3D from = s == 0 ? API_Coord3D { Radius, 0.0, 0.0 } : API_Coord3D { 0.0, Radius, 0.0 };
		const API_Coord3D along { -1.0 / std::sqrt (2.0), (s == 0 ? 1.0 : -1.0) / std::sqrt (2.0), 0.0 };
		const auto foot = [&] (const API_Coord3D& p) {
			const double t = (p.x - from.x) * along.x + (p.y - from.y) * along.y;
			return API_Coord3D { from.x + along.x * t, from.y + along.y * t, p.z };
		};
		// The two wall corners on this side, and the crown's two points at the corners' heights.
		std::vector<API_Coord3D> expected;
		for (const API_Coord3D& c : corners)
			if ((s == 0) == (c.x > 0.0))
				expected.push_back (foot (c));
		expected.push_back ({ 0.0, Radius, corners[0].z });
		expected.push_back ({ 0.0, Radius, corners[2].z });
		const GS::Array<API_AnalyticalCurve>& piece = segment.holeContours[0];
		ASSERT_EQ (piece.GetSize (), expected.size ()) << s;
		for (const API_AnalyticalCurve& edge : piece) {
			const API_Coord3D& p = edge.begNode.coord;
			EXPECT_EQ (edge.type, API_AnalyticalCurve_Line);
			const auto match = std::find_if (expected.begin (), expected.end (), [&] (const API_Coord3D& e) {
				return std::abs (e.x - p.x) < 1e-9 && std::abs (e.y - p.y) < 1e-9 && std::abs (e.z - p.z) < 1e-9;
			});
			EXPECT_NE (match, expected.end ()) << "segment " << s << " corner " << p.x << " " << p.y << " " << p.z;
			const API_Coord3D& base = segment.planeSurface.basePoint;
			const API_Coord3D& n = segment.planeSurface.normalVector;
			EXPECT_NEAR ((p.x - base.x) * n.x + (p.y - base.y) * n.y + (p.z - base.z) * n.z, 0.0, 1e-9);
			if (std::abs (p.x) < 1e-9) {
				const auto key = std::make_pair (std::lround (p.y * 1e6), std::lround (p.z * 1e6));
				const auto [at, added] = borderIds.emplace (key, edge.begNode.nodeId);
				if (!added) {
					EXPECT_EQ (at->second, edge.begNode.nodeId) << "border corner shared";
				}
			}
		}
	}
	EXPECT_EQ (borderIds.size (), 2u);
}

TEST_F (AnalyticalCurvedStandInTest, AnOpeningEdgeThatSlopesRunsOnTheCylinderAndTheHoleStopsAtTheWallsEnd)
{
	// A quarter circle from (5, 0) to (0, 5); a triangle whose slanted edges bend on the cylinder,
	// placed so far toward the wall's start that its right part lies past the wall's end.
	const API_Guid wall = acstub::AddWall ({ Radius, 0.0 }, { 0.0, Radius }, 0.3, 3.0, 0, M_PI / 2.0);
	const std::vector<Geometry::Point2D> outline { { -1.5, -1.0 }, { 1.5, -1.0 }, { 0.0, 1.0 } };
	PlaceOpening (wall, { Radius, 0.2, 1.5 }, outline);
	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, member, mapping), NoError);
	ASSERT_EQ (member.holeContours.GetSize (), 1u);
	const GS::Array<API_AnalyticalCurve>& hole = member.holeContours[0];
	EXPECT_GT (hole.GetSize (), 3u);
	for (const API_AnalyticalCurve& edge : hole) {
		const API_Coord3D& p = edge.begNode.coord;
		EXPECT_NEAR (std::hypot (p.x, p.y), Radius, 1e-9);
		// Within the quarter: from angle 0 to pi / 2, and within the wall's height.
		EXPECT_GE (p.y, -1e-9);
		EXPECT_GE (p.x, -1e-9);
		EXPECT_GE (p.z, 0.5 - 1e-9);
		EXPECT_LE (p.z, 2.5 + 1e-9);
	}
	// The cut at the wall's start, angle 0, leaves an upright edge there.
	const bool cutAtStart = std::any_of (hole.begin (), hole.end (), [] (const API_AnalyticalCurve& edge) {
		return std::abs (edge.begNode.coord.y) < 1e-9 && std::abs (edge.endNode.coord.y) < 1e-9 && std::abs (edge.begNode.coord.z - edge.endNode.coord.z) > 0.1;
	});
	EXPECT_TRUE (cutAtStart);
}

TEST_F (AnalyticalCurvedStandInTest, EndsOnArcEdgesConnectAndPointsOffTheArcDoNot)
{
	// A slab whose edge from (4, 0) to (4, 3) bulges a quarter circle outward; its middle plane at 0.15.
	const double sweep = M_PI / 2.0;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } }, { { 2, 3, sweep } });
	API_Element slabElement = acstub::MakeElement (API_SlabID);
	slabElement.slab.thickness = 0.3;
	slabElement.slab.level = 0.3;
	slabElement.slab.poly = { 5, 1, 1 };
	const API_Guid slab = acstub::AddElement (slabElement, memo);
	// The arc's circle: radius 3 / (2 sin 45°), its center left of the edge's chord, inside the slab.
	const double radius = 3.0 / (2.0 * std::sin (sweep / 2.0));
	const API_Coord center { 4.0 - radius * std::cos (sweep / 2.0), 1.5 };
	const auto onArc = [&] (double angle, double reach) { return API_Coord { center.x + reach * std::cos (angle), center.y + reach * std::sin (angle) }; };
	const double plane = 0.15;

	// A curved wall, a half circle of radius 5 around (20, 0), 3 high: its top edge is an arc.
	const API_Guid wall = acstub::AddWall ({ 20.0 + Radius, 0.0 }, { 20.0 - Radius, 0.0 }, 0.3, 3.0, 0, M_PI);
	// A beam curving a half circle of radius 2 around (0, 20), at level 3: its crown is 2 off the
	// chord's middle, on the side its arc bulges to.
	const API_Guid curvedBeam = Beam ({ 2.0, 20.0 }, { -2.0, 20.0 }, 3.0, M_PI);
	API_AnalyticalCurveMember arcMember;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, curvedBeam, arcMember), NoError);
	ASSERT_EQ (arcMember.curve.midCoords.GetSize (), 1u);
	const double bulge = arcMember.curve.midCoords[0].y - 20.0;
	ASSERT_NEAR (std::abs (bulge), 2.0, 1e-9);
	const API_Coord crown { 0.0, 20.0 + bulge };

	// A single-plane roof over (30, 0)-(36, 4), rising toward +y at 1 in 2 from level 3; its edge
	// from (36, 4) to (30, 4) bulges a quarter circle outward, up the slope, so that edge's middle
	// lies higher than its ends.
	API_Element roofElement = acstub::MakeElement (API_RoofID);
	roofElement.roof.roofClass = API_PlaneRoofID;
	roofElement.roof.baseLineBeg = { 30, 0 };
	roofElement.roof.baseLineEnd = { 36, 0 };
	roofElement.roof.angle = std::atan (0.5);
	roofElement.roof.posSign = true;
	roofElement.roof.thickness = 0.2;
	roofElement.roof.level = 3.0;
	roofElement.roof.poly = { 5, 1, 1 };
	const API_Guid roof = acstub::AddElement (roofElement, acstub::PolygonMemo ({ { { 30, 0 }, { 36, 0 }, { 36, 4 }, { 30, 4 } } }, { { 3, 4, sweep } }));
	const double roofRadius = 6.0 / (2.0 * std::sin (sweep / 2.0));
	const API_Coord roofArcMiddle { 33.0, 4.0 + roofRadius - roofRadius * std::cos (sweep / 2.0) };
	const double half = 0.2 / std::cos (roofElement.roof.angle) / 2.0;
	const double roofMiddleZ = 3.0 + roofArcMiddle.y * 0.5 + half, roofEndsZ = 3.0 + 4.0 * 0.5 + half;

	struct Case { const char* what; API_Coord end; double level; API_Guid target; bool connects; };
	const Case cases[] = {
		{ "slab arc, its middle", onArc (0.0, radius), plane, slab, true },
		{ "slab arc, a third along", onArc (-sweep / 2.0 + sweep / 3.0, radius), plane, slab, true },
		{ "slab arc, just off it", onArc (0.2, radius + 3e-3), plane, slab, false },
		{ "slab arc's circle past the arc", onArc (M_PI, radius), plane, slab, false },
		// The index's cells are 2 m: the edge along y = 0 lies in the cells above it, this end in those below.
		{ "slab's straight edge, half the tolerance across a cell border", { 2.5, -0.0005 }, plane, slab, true },
		{ "curved wall's top, 60 degrees round", { 20.0 + Radius * std::cos (M_PI / 3.0), Radius * std::sin (M_PI / 3.0) }, 3.0, wall, true },
		{ "curved wall's chord, no edge of it", { 20.0, 0.0 }, 3.0, wall, false },
		{ "curved beam's crown", crown, 3.0, curvedBeam, true },
		{ "curved beam, 45 degrees round", { 2.0 * std::cos (M_PI / 4.0), 20.0 + bulge * std::sin (M_PI / 4.0) }, 3.0, curvedBeam, true },
		{ "curved beam's chord", { 0.0, 20.0 }, 3.0, curvedBeam, false },
		{ "sloped roof's arc edge, its middle on the plane", roofArcMiddle, roofMiddleZ, roof, true },
		{ "sloped roof's arc edge, its middle at its ends' height", roofArcMiddle, roofEndsZ, roof, false },
	};
	for (const Case& c : cases) {
		// A short beam running out to the point, so only its one end can meet the target.
		const API_Guid beam = Beam ({ c.end.x + 0.5, c.end.y - 0.7 }, c.end, c.level);
		EXPECT_EQ (Connections (beam).Contains (c.target), c.connects) << c.what;
		EXPECT_EQ (Connections (c.target).Contains (beam), c.connects) << c.what;
	}
	// A column standing under the curved beam's crown reaches it with its top.
	const API_Guid column = Column (crown.x, crown.y, 3.0);
	EXPECT_TRUE (Connections (column).Contains (curvedBeam));
}


TEST_F (AnalyticalCurvedStandInTest, ABeamCurvedInElevationIsAnArcThroughItsCrownAndAStraightOneALine)
{
	// 10 m along x at level 3, bowing up 1 m: the arc from (0, 0, 3) through its crown (5, 0, 4) to
	// (10, 0, 3), as its bodies run. The same beam made straight again, its curve angle and height
	// still stored, is the line between its ends.
	API_Element record = acstub::MakeElement (API_BeamID);
	record.beam.begC = { 0.0, 0.0 };
	record.beam.endC = { 10.0, 0.0 };
	record.beam.level = 3.0;
	record.beam.beamShape = API_VerticallyCurvedBeam;
	record.beam.verticalCurveHeight = 1.0;
	record.beam.curveAngle = 0.5;
	const API_Guid bowed = acstub::AddElement (record);
	record.beam.beamShape = API_StraightBeam;
	record.beam.begC = { 0.0, 20.0 };
	record.beam.endC = { 10.0, 20.0 };
	const API_Guid straight = acstub::AddElement (record);

	API_AnalyticalCurveMember member;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, bowed, member), NoError);
	EXPECT_EQ (member.curve.type, API_AnalyticalCurve_Arc);
	ExpectAt (member.curve.begNode.coord, { 0.0, 0.0, 3.0 }, "begin");
	ExpectAt (member.curve.endNode.coord, { 10.0, 0.0, 3.0 }, "end");
	ASSERT_EQ (member.curve.midCoords.GetSize (), 1u);
	ExpectAt (member.curve.midCoords[0], { 5.0, 0.0, 4.0 }, "crown");

	API_AnalyticalCurveMember line;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, straight, line), NoError);
	EXPECT_EQ (line.curve.type, API_AnalyticalCurve_Line);
	EXPECT_EQ (line.curve.midCoords.GetSize (), 0u);
}

}
