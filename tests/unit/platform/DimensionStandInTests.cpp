// What the stand-in works out for a new linear dimension: the point each witness reference names
// on walls, columns and objects, the place on the dimension line and the measured values, the
// refusals, the drop of a dimension the current database does not show, the points following a
// changed wall, and a dimension kept through the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct DimensionTestRef {
	API_Guid guid = APINULLGuid;
	API_ElemTypeID type = API_ZombieElemID;
	// For walls: 1 and 2 are the ends of the reference line, 11 and 21 the two faces at its start.
	Int32 inIndex = 0;
	// For columns and objects: 0 is the reference point, 1 to 4 are the corners of the box.
	UInt32 nodeId = 0;
	API_Coord loc {};
};

class DimensionStandInTest : public ::testing::Test {
protected:
	// The expected numbers below rest on this wall: it runs along the x axis from 0 to 10 and is
	// 0.3 thick.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.wall.begC = { 0, 0 };
		wall.wall.endC = { 10, 0 };
		wall.wall.thickness = 0.3;
		wall.wall.height = 3;
		wallGuid = acstub::AddElement (wall);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static DimensionTestRef WallPoint (const API_Guid& wall, Int32 inIndex) { return { wall, API_WallID, inIndex, 0, {} }; }
	static DimensionTestRef Fixed (double x, double y) { return { APINULLGuid, API_ZombieElemID, 0, 0, { x, y } }; }

	// Creates a dimension through (0, -1) along direction; its guid, or null with the code in err.
	static API_Guid Create (const std::vector<DimensionTestRef>& refs, API_Coord direction, GSErrCode& err, Int32 count = -1)
	{
		API_Element element {};
		element.header.type = API_ElemType (API_DimensionID);
		// The defaults fill the element first; called any later, they could overwrite the
		// reference point, direction and count set below.
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
		element.dimension.refC = { 0, -1 };
		element.dimension.direction = direction;
		// A count of -1 means as many as there are references. Any other value lets a test state a
		// count that disagrees with the list, such as 3 for a list of two.
		element.dimension.nDimElem = count >= 0 ? count : static_cast<Int32> (refs.size ());
		API_ElementMemo memo {};
		memo.dimElems = reinterpret_cast<API_DimElem**> (BMAllocateHandle (static_cast<GSSize> (refs.size () * sizeof (API_DimElem)), ALLOCATE_CLEAR, 0));
		for (size_t i = 0; i < refs.size (); ++i) {
			API_DimElem& point = (*memo.dimElems)[i];
			point.base.guid = refs[i].guid;
			point.base.type = API_ElemType (refs[i].type);
			point.base.inIndex = refs[i].inIndex;
			point.base.node_id = refs[i].nodeId;
			point.loc = refs[i].loc;
		}
		err = NoError;
		// The step itself always reports success, so the code of the creation leaves the lambda
		// through err.
		ACAPI_CallUndoableCommand ("Create", [&] {
			err = ACAPI_Element_Create (&element, &memo);
			return NoError;
		});
		ACAPI_DisposeElemMemoHdls (&memo);
		return err == NoError ? element.header.guid : APINULLGuid;
	}

	// Returns an empty list for a guid that is not stored, the null guid of a refused Create
	// included, so the size checks in the tests also catch a failed creation.
	static std::vector<API_DimElem> PointsOf (const API_Guid& dimension)
	{
		API_Element element {};
		acstub::ElementMemoData memo;
		if (!acstub::GetStoredElement (dimension, element, &memo) || !memo.dimElems.has_value ())
			return {};
		return *memo.dimElems;
	}

	API_Guid wallGuid;
};

void ExpectAt (const API_Coord& actual, double x, double y)
{
	EXPECT_NEAR (actual.x, x, 1e-9);
	EXPECT_NEAR (actual.y, y, 1e-9);
}

// The direction has length 2, so values measured without normalising it would come out scaled. The
// points lie at 10, 0 and 12 along the line: the first has no predecessor and gets 0, the second
// is 10 back from it, the third 12 further on.
TEST_F (DimensionStandInTest, WallEndsAndAFixedPointAreProjectedAndMeasuredAlongAnUnnormalisedDirection)
{
	GSErrCode err = NoError;
	const API_Guid dimension = Create ({ WallPoint (wallGuid, 2), WallPoint (wallGuid, 1), Fixed (12, 5) }, { 2, 0 }, err);
	ASSERT_EQ (err, NoError);
	const std::vector<API_DimElem> points = PointsOf (dimension);
	ASSERT_EQ (points.size (), 3u);
	ExpectAt (points[0].loc, 10, 0);
	ExpectAt (points[1].loc, 0, 0);
	ExpectAt (points[2].loc, 12, 5);
	// The dimension line runs level through (0, -1), so the fixed point (12, 5) keeps its x and
	// drops to y = -1, while its loc stays where it was given.
	ExpectAt (points[2].pos, 12, -1);
	// the distance from the previous point, never negative
	EXPECT_DOUBLE_EQ (points[0].dimVal, 0.0);
	EXPECT_DOUBLE_EQ (points[1].dimVal, 10.0);
	EXPECT_DOUBLE_EQ (points[2].dimVal, 12.0);
}

// The wall runs towards +x, so a near or far value is the y of a face at the wall's start. With
// the line outside, the body spans 0 to 0.3; flipping the wall or putting the line inside sends it
// to -0.3, and a centred line splits it into -0.15 and 0.15.
TEST_F (DimensionStandInTest, TheWallFaceIndicesMeasureItsThicknessWhereverItsReferenceLineRuns)
{
	struct {
		API_WallReferenceLineLocationID location;
		bool flipped;
		double near, far;
	} const cases[] = {
		{ APIWallRefLine_Outside, false, 0.0, 0.3 },
		{ APIWallRefLine_Center, false, -0.15, 0.15 },
		{ APIWallRefLine_Inside, false, 0.0, -0.3 },
		{ APIWallRefLine_Outside, true, 0.0, -0.3 },
	};
	for (const auto& c : cases) {
		// The same wall is used in each round. Both fields are set again for each case, so nothing
		// carries over from the case before.
		API_Element wall {};
		ASSERT_TRUE (acstub::GetStoredElement (wallGuid, wall));
		wall.wall.referenceLineLocation = c.location;
		wall.wall.flipped = c.flipped;
		ASSERT_TRUE (acstub::SetStoredElement (wall, {}));
		GSErrCode err = NoError;
		// The direction is square to the wall, so the measured value is the thickness.
		const std::vector<API_DimElem> points = PointsOf (Create ({ WallPoint (wallGuid, 11), WallPoint (wallGuid, 21) }, { 0, 1 }, err));
		ASSERT_EQ (points.size (), 2u) << c.location;
		ExpectAt (points[0].loc, 0, c.near);
		ExpectAt (points[1].loc, 0, c.far);
		EXPECT_NEAR (points[1].dimVal, 0.3, 1e-9);
	}
}

TEST_F (DimensionStandInTest, ColumnsAndObjectsGiveTheirReferencePointAndBoxCornersByNodeId)
{
	// The column stands at its origin by its top left corner: its box reaches right and down.
	API_Element column = acstub::MakeElement (API_ColumnID);
	column.column.origoPos = { 2, 3 };
	column.column.coreAnchor = APIAnc_LT;
	acstub::ElementMemoData columnMemo;
	API_ColumnSegmentType segment {};
	segment.assemblySegmentData.nominalWidth = 0.4;
	segment.assemblySegmentData.nominalHeight = 0.2;
	// The column's size comes from its segment in the memo, not from the element itself.
	columnMemo.columnSegments = std::vector<API_ColumnSegmentType> { segment };
	const API_Guid columnGuid = acstub::AddElement (column, columnMemo);
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.pos = { 5, 5 };
	object.object.xRatio = 1.6;
	object.object.yRatio = 0.9;
	const API_Guid objectGuid = acstub::AddElement (object);

	GSErrCode err = NoError;
	std::vector<DimensionTestRef> refs;
	for (UInt32 node = 0; node <= 4; ++node)
		refs.push_back ({ columnGuid, API_ColumnID, 0, node, {} });
	// Node 3 is the top right corner: (5, 5) plus the object's size of 1.6 by 0.9 gives (6.6,
	// 5.9).
	refs.push_back ({ objectGuid, API_ObjectID, 0, 3, {} });
	const std::vector<API_DimElem> points = PointsOf (Create (refs, { 1, 0 }, err));
	ASSERT_EQ (points.size (), 6u);
	ExpectAt (points[0].loc, 2, 3);
	ExpectAt (points[1].loc, 2, 2.8);
	ExpectAt (points[2].loc, 2.4, 2.8);
	ExpectAt (points[3].loc, 2.4, 3);
	ExpectAt (points[4].loc, 2, 3);
	ExpectAt (points[5].loc, 6.6, 5.9);
}

TEST_F (DimensionStandInTest, TooFewPointsAShortListAndANullDirectionAreRefused)
{
	GSErrCode err = NoError;
	Create ({ Fixed (0, 0) }, { 1, 0 }, err);
	EXPECT_EQ (err, APIERR_BADPARS);
	// The count promises three points while the handle holds two.
	Create ({ Fixed (0, 0), Fixed (1, 0) }, { 1, 0 }, err, 3);
	EXPECT_EQ (err, APIERR_BADPARS);
	Create ({ Fixed (0, 0), Fixed (1, 0) }, { 0, 0 }, err);
	EXPECT_EQ (err, APIERR_BADPARS);
	// a longer list than the count keeps as many points as counted
	EXPECT_EQ (PointsOf (Create ({ Fixed (0, 0), Fixed (1, 0), Fixed (2, 0) }, { 1, 0 }, err, 2)).size (), 2u);
}

// Success and a guid do not prove here that the dimension exists: the wall belongs to the floor
// plan, so with the section current nothing is stored under the returned guid.
TEST_F (DimensionStandInTest, ADimensionOfFloorPlanElementsIsDroppedWhileASectionIsCurrentButReportedCreated)
{
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Test Section");
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_SectionID, section.databaseUnId.elemSetId));
	GSErrCode err = NoError;
	const API_Guid dropped = Create ({ WallPoint (wallGuid, 11), WallPoint (wallGuid, 21) }, { 0, 1 }, err);
	EXPECT_EQ (err, NoError);
	ASSERT_NE (dropped, APINULLGuid);
	API_Element element {};
	EXPECT_FALSE (acstub::GetStoredElement (dropped, element));
	// fixed points alone are shown anywhere
	const API_Guid kept = Create ({ Fixed (0, 0), Fixed (1, 0) }, { 1, 0 }, err);
	ASSERT_TRUE (acstub::GetStoredElement (kept, element));
	// The kept dimension belongs to the section, the database that was current when it was
	// created.
	EXPECT_EQ (element.header.databaseGuid, section.databaseUnId.elemSetId);
}

TEST_F (DimensionStandInTest, PointsFollowTheWallWhenItChanges)
{
	GSErrCode err = NoError;
	const API_Guid dimension = Create ({ WallPoint (wallGuid, 1), WallPoint (wallGuid, 2) }, { 1, 0 }, err);
	API_Element wall {};
	ASSERT_TRUE (acstub::GetStoredElement (wallGuid, wall));
	wall.wall.endC = { 7, 0 };
	API_Element mask {};
	// Only the bytes of the wall's end are set in the mask, so the change leaves the wall's other
	// fields alone.
	std::memset (static_cast<void*> (&mask.wall.endC), 0xFF, sizeof (mask.wall.endC));
	ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true); });
	const std::vector<API_DimElem> points = PointsOf (dimension);
	ASSERT_EQ (points.size (), 2u);
	ExpectAt (points[1].loc, 7, 0);
	EXPECT_DOUBLE_EQ (points[1].dimVal, 7.0);
}

TEST_F (DimensionStandInTest, ADimensionComesBackWholeFromTheProjectFile)
{
	GSErrCode err = NoError;
	const API_Guid dimension = Create ({ WallPoint (wallGuid, 11), WallPoint (wallGuid, 21), Fixed (3, 4) }, { 0, 1 }, err);
	ASSERT_EQ (err, NoError);
	// Comparing the whole record as text also covers fields that the checks below do not name.
	const std::string before = acstub::ElementRecordText (dimension);
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	EXPECT_EQ (acstub::ElementRecordText (dimension), before);
	const std::vector<API_DimElem> points = PointsOf (dimension);
	ASSERT_EQ (points.size (), 3u);
	EXPECT_EQ (points[1].base.guid, wallGuid);
	EXPECT_EQ (points[1].base.inIndex, 21);
	// Along y the far face lies at 0.3 and the fixed point at 4, which leaves 3.7.
	EXPECT_NEAR (points[2].dimVal, 3.7, 1e-9);
}

}
