// The stand-in's floor-plan drawing of walls, columns, beams and slabs.
// Cut fills where the cut plane goes through, outlines elsewhere, footprints from the geometry, failures.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APISolidOperations.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Drawing.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// One call of the drawing callback, copied so that tests can look at it after the drawing has
// ended. The vectors are filled for polygons only, and coords starts at 0 here, so point 1 of the
// API's polygon is coords[0].
struct RecordedPrimitive {
	API_PrimElement          element;
	Int16                    hatchKind = 0;
	bool                     hasHatchRecord = false;
	std::vector<API_Coord>   coords;		// 1..nCoords
	std::vector<Int32>       ends;			// 0..nSubPolys
	std::vector<API_PolyArc> arcs;
};

// Shared between the callback, which is a plain function and has no fixture to write to, and the
// tests. Draw empties it first, so it holds the primitives of the latest drawing only.
std::vector<RecordedPrimitive> recordedPrimitives;
// Number of primitives after which the callback asks to stop; 0 lets the drawing run to its end.
// SetUp resets it, Draw does not.
int stopAfter = 0;

// What the three pointers mean depends on the primitive's type: a hatch border record for the
// start of a hatch; points, contour ends and arcs for a polygon. For other types they are not
// read.
GSErrCode RecordPrimitive (const API_PrimElement* primitive, const void* par1, const void* par2, const void* par3)
{
	RecordedPrimitive& recorded = recordedPrimitives.emplace_back ();
	recorded.element = *primitive;
	if (primitive->header.typeID == API_PrimCtrl_HatchBorderBegID && par1 != nullptr) {
		recorded.hasHatchRecord = true;
		recorded.hatchKind = static_cast<const API_PrimHatchBorder*> (par1)->kind;
	}
	if (primitive->header.typeID == API_PrimPolyID) {
		const API_PrimPoly& poly = primitive->poly;
		const auto* coords = static_cast<const API_Coord*> (par1);
		const auto* ends = static_cast<const Int32*> (par2);
		const auto* arcs = static_cast<const API_PolyArc*> (par3);
		// The API counts polygon points from 1 and leaves entry 0 unused, so a closed rectangle
		// with nCoords = 5 is copied from entries 1 to 5.
		recorded.coords.assign (coords + 1, coords + 1 + poly.nCoords);
		// One entry more than there are contours, because the list begins with a 0: a single
		// rectangle gives { 0, 5 }.
		recorded.ends.assign (ends, ends + 1 + poly.nSubPolys);
		if (arcs != nullptr)
			recorded.arcs.assign (arcs, arcs + poly.nArcs);
	}
	// The primitive is stored before the count is checked, so stopAfter = 2 leaves exactly two
	// records and cancels on the second.
	return stopAfter > 0 && static_cast<int> (recordedPrimitives.size ()) >= stopAfter ? APIERR_CANCEL : NoError;
}

std::vector<API_PrimTypeID> Kinds (const std::vector<RecordedPrimitive>& primitives)
{
	std::vector<API_PrimTypeID> kinds;
	for (const RecordedPrimitive& primitive : primitives)
		kinds.push_back (primitive.element.header.typeID);
	return kinds;
}

struct Box {
	double xMin, yMin, xMax, yMax;
};

Box BoundsOf (const std::vector<API_Coord>& coords)
{
	// Starts inside out, so the first point sets all four sides. An empty list returns this
	// inverted box, which matches no expected box.
	Box box { 1e9, 1e9, -1e9, -1e9 };
	for (const API_Coord& c : coords)
		box = { std::min (box.xMin, c.x), std::min (box.yMin, c.y), std::max (box.xMax, c.x), std::max (box.yMax, c.y) };
	return box;
}

// Compares side by side within 1e-9, so rounding in the geometry passes; the text tells in a
// failure which case it was.
void ExpectBox (const Box& actual, const Box& expected, const char* what)
{
	EXPECT_NEAR (actual.xMin, expected.xMin, 1e-9) << what;
	EXPECT_NEAR (actual.yMin, expected.yMin, 1e-9) << what;
	EXPECT_NEAR (actual.xMax, expected.xMax, 1e-9) << what;
	EXPECT_NEAR (actual.yMax, expected.yMax, 1e-9) << what;
}

// What a cut rectangular outline gives: the fill's polygon between its hatch begin and end, then
// one line for each of the four sides. The first line is therefore at index 3.
const std::vector<API_PrimTypeID> CutFillThenFourEdges = { API_PrimCtrl_HatchBorderBegID, API_PrimPolyID, API_PrimCtrl_HatchBorderEndID,
															API_PrimLineID, API_PrimLineID, API_PrimLineID, API_PrimLineID };
const std::vector<API_PrimTypeID> FourEdges = { API_PrimLineID, API_PrimLineID, API_PrimLineID, API_PrimLineID };

class ShapePrimitiveTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		recordedPrimitives.clear ();
		stopAfter = 0;
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Asks for one element's primitives, naming it by guid alone. All stories are drawn unless a
	// test says otherwise, so the active story normally plays no part.
	static GSErrCode Draw (const API_Guid& guid, bool allStories = true)
	{
		recordedPrimitives.clear ();
		API_Elem_Head header {};
		header.guid = guid;
		API_ShapePrimsParams params {};
		params.allStories = allStories;
		params.dontClip = true;
		return ACAPI_DrawingPrimitive_ShapePrimsExt (header, RecordPrimitive, &params);
	}

	// Finds the first polygon, which the list must contain. The result refers into the list, so it
	// is valid only until the next Draw empties it.
	static const RecordedPrimitive& PolyOf (const std::vector<RecordedPrimitive>& primitives)
	{
		const auto it = std::find_if (primitives.begin (), primitives.end (),
									  [] (const RecordedPrimitive& p) { return p.element.header.typeID == API_PrimPolyID; });
		EXPECT_NE (it, primitives.end ());
		return *it;
	}
};

}

TEST_F (ShapePrimitiveTest, WallThroughTheCutPlaneDrawsItsFootprintAsCutFillThenItsContour)
{
	API_Element wall {};
	const API_Guid guid = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	ASSERT_TRUE (acstub::GetStoredElement (guid, wall));
	ASSERT_EQ (Draw (guid), NoError);
	ASSERT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);

	EXPECT_TRUE (recordedPrimitives[0].hasHatchRecord);
	EXPECT_EQ (recordedPrimitives[0].hatchKind, APIHatch_CutFill);
	const RecordedPrimitive& poly = recordedPrimitives[1];
	EXPECT_EQ (poly.element.poly.nSubPolys, 1);
	EXPECT_EQ (poly.element.poly.nArcs, 0);
	// The outside reference line is y = 0 and the wall lies to its left, up to its thickness of
	// 0.3. The first corner is repeated to close the contour, which makes five points.
	const std::vector<API_Coord> expected = { { 0, 0 }, { 4, 0 }, { 4, 0.3 }, { 0, 0.3 }, { 0, 0 } };
	ASSERT_EQ (poly.coords.size (), expected.size ());
	for (size_t i = 0; i < expected.size (); ++i) {
		EXPECT_NEAR (poly.coords[i].x, expected[i].x, 1e-9) << i;
		EXPECT_NEAR (poly.coords[i].y, expected[i].y, 1e-9) << i;
	}
	EXPECT_EQ (poly.ends, (std::vector<Int32> { 0, 5 }));
	for (const RecordedPrimitive& primitive : recordedPrimitives) {
		EXPECT_EQ (primitive.element.header.layer, wall.header.layer);
		EXPECT_EQ (primitive.element.header.drwIndex, wall.header.drwIndex);
		// All primitives of one element must agree, so each is compared with the first.
		EXPECT_EQ (primitive.element.header.renovationStatus, recordedPrimitives.front ().element.header.renovationStatus);
	}
	EXPECT_EQ (recordedPrimitives[3].element.header.pen, wall.wall.contPen);
}

TEST_F (ShapePrimitiveTest, AWallCutByASolidLinkIsFilledAndOutlinedWhereItsBodiesAreCut)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	// A box through the wall at x 1..2, over the plan's cut plane and below it.
	const API_Guid box = acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 2.5 }), { 1, -0.5, 0.25 });
	// Makes or removes the subtraction in an undoable command of its own and passes on the inner
	// call's result.
	const auto link = [&] (bool make) {
		return ACAPI_CallUndoableCommand ("Link", [&] {
			return make ? ACAPI_Element_SolidLink_Create (wall, box, APISolid_Substract, 0) : ACAPI_Element_SolidLink_Remove (wall, box);
		});
	};
	ASSERT_EQ (link (true), NoError);
	ASSERT_EQ (Draw (wall), NoError);
	// Two fills, 1 x 0.3 and 2 x 0.3, each outlined by its four edges.
	double filled = 0.0;
	size_t fills = 0, edges = 0;
	for (const RecordedPrimitive& primitive : recordedPrimitives) {
		fills += primitive.element.header.typeID == API_PrimCtrl_HatchBorderBegID ? 1 : 0;
		edges += primitive.element.header.typeID == API_PrimLineID ? 1 : 0;
		if (primitive.element.header.typeID != API_PrimPolyID)
			continue;
		// Shoelace sum, twice the signed area. The contour repeats its first point, so the pairs
		// i, i + 1 cover every side, and the absolute value makes the direction irrelevant. The 1
		// x 0.3 piece gives 0.6 and so an area of 0.3.
		double twice = 0.0;
		for (size_t i = 0; i + 1 < primitive.coords.size (); ++i)
			twice += primitive.coords[i].x * primitive.coords[i + 1].y - primitive.coords[i + 1].x * primitive.coords[i].y;
		filled += std::abs (twice) / 2.0;
		const Box box = BoundsOf (primitive.coords);
		// Each fill must be one of the two pieces left beside the box, x 0..1 or x 2..4.
		EXPECT_TRUE ((std::abs (box.xMin) < 1e-9 && std::abs (box.xMax - 1.0) < 1e-9) || (std::abs (box.xMin - 2.0) < 1e-9 && std::abs (box.xMax - 4.0) < 1e-9))
			<< box.xMin << " .. " << box.xMax;
	}
	EXPECT_EQ (fills, 2u);
	EXPECT_EQ (edges, 8u);
	// The whole footprint would be 4 x 0.3 = 1.2; the box takes away 1 x 0.3 of it.
	EXPECT_NEAR (filled, 0.9, 1e-9);
	// Without the link the wall draws its whole footprint again.
	ASSERT_EQ (link (false), NoError);
	ASSERT_EQ (Draw (wall), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);
}

TEST_F (ShapePrimitiveTest, WallFootprintFollowsReferenceLineLocationFlipAndThickness)
{
	struct Case {
		API_WallReferenceLineLocationID location;
		bool                            flipped;
		API_WallTypeID                  type;
		Box                             expected;		// of a wall from (0,0) to (4,0), 0.3 thick (0.5 at the end when trapezoid)
	};
	const Case cases[] = {
		{ APIWallRefLine_Outside, false, APIWtyp_Normal, { 0, 0, 4, 0.3 } },
		{ APIWallRefLine_Center, false, APIWtyp_Normal, { 0, -0.15, 4, 0.15 } },
		{ APIWallRefLine_Inside, false, APIWtyp_Normal, { 0, -0.3, 4, 0 } },
		{ APIWallRefLine_Outside, true, APIWtyp_Normal, { 0, -0.3, 4, 0 } },
		{ APIWallRefLine_Inside, true, APIWtyp_Normal, { 0, 0, 4, 0.3 } },
		{ APIWallRefLine_CoreCenter, false, APIWtyp_Normal, { 0, -0.15, 4, 0.15 } },
		{ APIWallRefLine_Outside, false, APIWtyp_Trapez, { 0, 0, 4, 0.5 } },
	};
	for (const Case& c : cases) {
		const API_Guid guid = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
		API_Element wall {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, wall, &memo));
		wall.wall.referenceLineLocation = c.location;
		wall.wall.flipped = c.flipped;
		wall.wall.type = c.type;
		// Set in every case, though only the trapezoid may use it: the normal walls must still
		// come out 0.3 thick.
		wall.wall.thickness1 = 0.5;
		// The memo read above is stored again with the element, so the change touches only the
		// wall's own fields.
		ASSERT_TRUE (acstub::SetStoredElement (wall, memo));
		ASSERT_EQ (Draw (guid), NoError);
		// The walls of earlier cases stay in the project at the same place; they don't interfere
		// because Draw names a single element.
		ExpectBox (BoundsOf (PolyOf (recordedPrimitives).coords), c.expected, "reference line case");
	}

	// A polygonal wall is drawn by the polygon of its memo.
	API_Element polygonal = acstub::MakeElement (API_WallID);
	polygonal.wall.type = APIWtyp_Poly;
	polygonal.wall.height = 3.0;
	const API_Guid guid = acstub::AddElement (polygonal, acstub::PolygonMemo ({ { { 0, 0 }, { 3, 0 }, { 3, 1 }, { 1, 2 } } }));
	ASSERT_EQ (Draw (guid), NoError);
	const RecordedPrimitive& poly = PolyOf (recordedPrimitives);
	// The four corners passed in come back as five points, the first one repeated.
	EXPECT_EQ (poly.ends, (std::vector<Int32> { 0, 5 }));
	ExpectBox (BoundsOf (poly.coords), { 0, 0, 3, 2 }, "polygonal wall");
}

TEST_F (ShapePrimitiveTest, ElementsTheCutPlaneMissesDrawTheirOutlineOnly)
{
	const API_Guid raised = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	API_Element wall {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (raised, wall, &memo));
	wall.wall.bottomOffset = 2.0;		// 2.0 to 5.0 above the story: over the plane at 1.10
	ASSERT_TRUE (acstub::SetStoredElement (wall, memo));
	ASSERT_EQ (Draw (raised), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), FourEdges);

	// The plane lies 1.10 above each element's own story.
	const API_Guid upper = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0, 1);
	ASSERT_EQ (Draw (upper), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);

	// The ground slab lies under the plane, a beam at the story's top over it.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } }, 0.25, 0.0);
	// The slab is drawn although it is not cut, but without a hatch or polygon: only its four
	// edges.
	ASSERT_EQ (Draw (slab), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), FourEdges);
	const API_Guid beam = acstub::AddBeam ({ 0, 1 }, { 4, 1 }, 0.2, 0.4, 3.0);
	ASSERT_EQ (Draw (beam), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), FourEdges);
	// At level 1.2 the beam, 0.4 deep, spans the plane at 1.10. Its width of 0.2 around y = 1
	// gives 0.9 to 1.1.
	const API_Guid lowBeam = acstub::AddBeam ({ 0, 1 }, { 4, 1 }, 0.2, 0.4, 1.2);
	ASSERT_EQ (Draw (lowBeam), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);
	ExpectBox (BoundsOf (PolyOf (recordedPrimitives).coords), { 0, 0.9, 4, 1.1 }, "beam centred on its reference line");

	// A higher cut plane, kept in the project file, goes through the raised wall.
	acstub::SetFloorPlanCutPlaneHeight (2.5);
	// The plane at 2.5 now falls within the wall's 2.0 to 5.0.
	ASSERT_EQ (Draw (raised), NoError);
	EXPECT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);
	const std::string saved = acstub::SaveProjectText ();
	// Put back to the default after saving, so the 2.5 read below can come only from the opened
	// file.
	acstub::SetFloorPlanCutPlaneHeight (acstub::DefaultFloorPlanCutPlaneHeight);
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_DOUBLE_EQ (acstub::GetFloorPlanCutPlaneHeight (), 2.5);
}

TEST_F (ShapePrimitiveTest, CurvedWallDrawsItsFacesAsArcs)
{
	const double angle = 0.6;
	const API_Guid guid = acstub::AddWall ({ 10, 8 }, { 0, 8 }, 0.3, 3.0, 0, angle);
	ASSERT_EQ (Draw (guid), NoError);
	const RecordedPrimitive& poly = PolyOf (recordedPrimitives);
	ASSERT_EQ (poly.element.poly.nArcs, 2);
	ASSERT_EQ (poly.arcs.size (), 2u);
	// Arc indices count from 1 like the API's points. The first arc joins points 1 and 2 along the
	// reference line; the opposite face is traversed the other way, so its angle is negative.
	EXPECT_EQ (poly.arcs[0].begIndex, 1);
	EXPECT_EQ (poly.arcs[0].endIndex, 2);
	EXPECT_DOUBLE_EQ (poly.arcs[0].arcAngle, angle);
	EXPECT_DOUBLE_EQ (poly.arcs[1].arcAngle, -angle);

	std::vector<double> radii;
	for (const RecordedPrimitive& primitive : recordedPrimitives)
		if (primitive.element.header.typeID == API_PrimArcID)
			radii.push_back (primitive.element.arc.r);
	ASSERT_EQ (radii.size (), 2u);
	// The wall lies on the side of its outside reference line toward the arc's centre.
	const double reference = 5.0 / std::sin (angle / 2.0);
	// Half the chord of 10 over sin 0.3 gives a radius of about 16.919 for the reference line, and
	// 0.3 less, about 16.619, for the other face.
	EXPECT_NEAR (radii[0], reference, 1e-9);
	EXPECT_NEAR (radii[1], reference - 0.3, 1e-9);
}

TEST_F (ShapePrimitiveTest, ColumnDrawsItsCrossSection)
{
	const API_Guid square = acstub::AddColumn ({ 3, 4 }, 0.3, 0.4, 3.0);
	ASSERT_EQ (Draw (square), NoError);
	ASSERT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);
	// Half the width of 0.3 either side of x = 3 and half the depth of 0.4 either side of y = 4.
	ExpectBox (BoundsOf (PolyOf (recordedPrimitives).coords), { 2.85, 3.8, 3.15, 4.2 }, "column around its centre anchor");

	const API_Guid round = acstub::AddColumn ({ 8, 4 }, 0.4, 0.4, 3.0);
	API_Element column {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (round, column, &memo));
	// The round shape is set in the segment's record in the memo, whereas the anchor belongs to
	// the column itself; both have to be stored.
	memo.columnSegments->front ().assemblySegmentData.circleBased = true;
	column.column.coreAnchor = APIAnc_LB;
	ASSERT_TRUE (acstub::SetStoredElement (column, memo));
	ASSERT_EQ (Draw (round), NoError);
	const RecordedPrimitive& poly = PolyOf (recordedPrimitives);
	EXPECT_EQ (poly.element.poly.nArcs, 4);
	// The bounds come from the polygon's points alone and ignore the bulge of the arcs. They match
	// only if the four points lie at the circle's outermost left, right, bottom and top.
	ExpectBox (BoundsOf (poly.coords), { 8, 4, 8.4, 4.4 }, "round column from its left bottom anchor");
}

TEST_F (ShapePrimitiveTest, ASegmentedColumnDrawsTheSectionOfTheSegmentTheCutPlaneGoesThrough)
{
	// 3 m high in three 1 m segments of 0.4, 0.3 and 0.2 m square, around its centre at (0, 0).
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.4, 0.4, 3.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (column, record, &memo));
	API_ColumnSegmentType segment = memo.columnSegments->front ();
	// Copies the first segment twice with new sizes, leaving its length as it is, so the column's
	// records run from 0.4 at the bottom to 0.2 at the top.
	for (double size : { 0.3, 0.2 }) {
		segment.assemblySegmentData.nominalWidth = segment.assemblySegmentData.nominalHeight = size;
		memo.columnSegments->push_back (segment);
	}
	// The count in the element has to agree with the three records now in the memo.
	record.column.nSegments = 3;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	const struct {
		double cutPlane;
		double half;
	} cases[] = { { 0.5, 0.2 }, { 1.1, 0.15 }, { 2.5, 0.1 } };
	for (const auto& c : cases) {
		acstub::SetFloorPlanCutPlaneHeight (c.cutPlane);
		ASSERT_EQ (Draw (column), NoError);
		ASSERT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges) << c.cutPlane;
		ExpectBox (BoundsOf (PolyOf (recordedPrimitives).coords), { -c.half, -c.half, c.half, c.half }, "the segment at the cut plane");
	}
	acstub::SetFloorPlanCutPlaneHeight (acstub::DefaultFloorPlanCutPlaneHeight);
}

TEST_F (ShapePrimitiveTest, ASlantedColumnDrawsItsSectionWhereTheCutPlaneCutsIt)
{
	// 0.4 m square, leaning 0.3 rad toward +y: cut level at 1.1 m, its section is stretched by
	// 1 / cos 0.3 along y about the axis, which has moved 1.1 tan 0.3 there.
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.4, 0.4, 3.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (column, record, &memo));
	record.column.isSlanted = true;
	record.column.slantAngle = 0.3;
	// A quarter turn from the x axis, that is toward +y, so x keeps its plain half width of 0.2.
	record.column.slantDirectionAngle = 1.5707963267948966;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	ASSERT_EQ (Draw (column), NoError);
	ASSERT_EQ (Kinds (recordedPrimitives), CutFillThenFourEdges);
	// The axis has moved to about y = 0.340 and the half depth has grown to about 0.209, so the
	// section runs from about 0.131 to 0.550.
	const double axis = 1.1 * std::tan (0.3), half = 0.2 / std::cos (0.3);
	ExpectBox (BoundsOf (PolyOf (recordedPrimitives).coords), { -0.2, axis - half, 0.2, axis + half }, "the leaning section cut level");
}

TEST_F (ShapePrimitiveTest, SlabDrawsItsHolesAsFurtherContours)
{
	// A thickness of 1.0 at level 1.5 brings the slab across the cut plane at 1.10, so a fill
	// polygon is there to be read.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 6, 0 }, { 6, 4 }, { 0, 4 } }, { { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 } } }, 1.0, 1.5);
	ASSERT_EQ (Draw (slab), NoError);
	const RecordedPrimitive& poly = PolyOf (recordedPrimitives);
	EXPECT_EQ (poly.element.poly.nSubPolys, 2);
	// Each end is the number of points up to and including that contour: five for the closed
	// outline, then five more for the hole.
	EXPECT_EQ (poly.ends, (std::vector<Int32> { 0, 5, 10 }));
	// Points are stored from 0 here, so the hole's first point is at index 5, right after the
	// outline's five.
	ExpectBox (BoundsOf ({ poly.coords.begin () + 5, poly.coords.end () }), { 1, 1, 2, 2 }, "the hole");
	const std::vector<API_PrimTypeID> kinds = Kinds (recordedPrimitives);
	EXPECT_EQ (std::count (kinds.begin (), kinds.end (), API_PrimLineID), 8) << "the outline's and the hole's edges";
}

TEST_F (ShapePrimitiveTest, MemoContourEndsAreReadOnlyAsFarAsTheCoordinatesGo)
{
	API_Element slab = acstub::MakeElement (API_SlabID);
	slab.slab.thickness = 1.0;
	slab.slab.level = 1.5;
	acstub::ElementMemoData memo;
	// Entry 0 is the unused one; the square itself is entries 1 to 5, closed by its repeated first
	// corner.
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 }, { 0, 0 } };
	// The second contour claims to end at point 40 while the last point is 5. It must be left out
	// and the first contour still drawn.
	memo.pends = std::vector<Int32> { 0, 5, 40 };
	const API_Guid guid = acstub::AddElement (slab, memo);
	ASSERT_EQ (Draw (guid), NoError);
	const RecordedPrimitive& poly = PolyOf (recordedPrimitives);
	EXPECT_EQ (poly.element.poly.nSubPolys, 1);
	EXPECT_EQ (poly.ends, (std::vector<Int32> { 0, 5 }));
}

TEST_F (ShapePrimitiveTest, FailuresAndStops)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0, 1);

	acstub::InjectFault ("ACAPI_DrawingPrimitive_ShapePrimsExt", APIERR_GENERAL);
	EXPECT_EQ (Draw (wall), APIERR_GENERAL);
	EXPECT_TRUE (recordedPrimitives.empty ());
	// The refused call is logged all the same, with the element's guid as its key.
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_DrawingPrimitive_ShapePrimsExt");
	ASSERT_FALSE (calls.empty ());
	EXPECT_EQ (calls.back ().key, APIGuidToString (wall).ToUTF8 ());

	// The fault was meant for the one call above; from here on each call is expected to answer for
	// itself.
	EXPECT_EQ (Draw (APIGuidFromString ("0badf00d-0000-4000-8000-000000000001")), APIERR_BADID);
	API_Elem_Head header {};
	header.guid = wall;
	// Without a callback there is nobody to draw to, so the parameters are refused even though the
	// wall exists.
	EXPECT_EQ (ACAPI_DrawingPrimitive_ShapePrimsExt (header, nullptr, nullptr), APIERR_BADPARS);

	// The wall is on story 1, story 0 is active: only a request for every story draws it.
	EXPECT_EQ (Draw (wall, false), NoError);
	EXPECT_TRUE (recordedPrimitives.empty ());

	stopAfter = 2;
	// The callback's own code comes back as the result, and no primitive follows the second one.
	EXPECT_EQ (Draw (wall), APIERR_CANCEL);
	EXPECT_EQ (recordedPrimitives.size (), 2u);
}

TEST_F (ShapePrimitiveTest, SampleWallsLieOnTheSideItsRoomsAreDrawnTo)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The first floor's walls are all straight; the bedroom's four sides are wall faces.
	std::vector<Box> walls;
	// Stays empty if no zone of that name turns up on the story, which is checked before its sides
	// are used.
	std::optional<Box> bedroom;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		if (element.header.floorInd != 1)
			continue;
		// The memo's entry 0 is unused and would otherwise stretch the box to a point that is not
		// a corner.
		if (element.header.type.typeID == API_ZoneID && GS::UniString (element.zone.roomName) == "Bedroom")
			bedroom = BoundsOf ({ memo.coords->begin () + 1, memo.coords->end () });
		if (element.header.type.typeID == API_WallID) {
			ASSERT_EQ (Draw (guid), NoError);
			// Only the box is kept, as the next Draw empties the recorded list. For a straight
			// wall parallel to an axis the box's sides are the wall's faces.
			walls.push_back (BoundsOf (PolyOf (recordedPrimitives).coords));
		}
	}
	ASSERT_TRUE (bedroom.has_value ());
	// True when some wall has a face at the value, taken as an x coordinate with alongX and as a y
	// coordinate without. It compares positions only and does not check that the wall runs beside
	// the room.
	const auto isWallFace = [&] (double value, bool alongX) {
		return std::any_of (walls.begin (), walls.end (), [&] (const Box& wall) {
			return alongX ? std::abs (wall.xMin - value) < 1e-9 || std::abs (wall.xMax - value) < 1e-9
						  : std::abs (wall.yMin - value) < 1e-9 || std::abs (wall.yMax - value) < 1e-9;
		});
	};
	EXPECT_TRUE (isWallFace (bedroom->xMin, true));
	EXPECT_TRUE (isWallFace (bedroom->xMax, true));
	EXPECT_TRUE (isWallFace (bedroom->yMin, false));
	EXPECT_TRUE (isWallFace (bedroom->yMax, false));
}
