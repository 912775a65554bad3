// The floor-plan cut-fill collector and the "floorPlanPolygons" it adds to element details.
// Which drawn polygons it keeps, how far it reads their lists, and what the stand-in's drawing gives.
#include "Commands/Element/Details/FloorPlanPolygons.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// One primitive as Archicad hands it over; the lists are exactly as long as they are given, so
// a read past them shows under the sanitizers.
struct ScriptedPrimitive {
	// Decides how Play fills the parameters: a polygon gets its coordinates and contour ends,
	// another type gets the hatch record if there is one.
	API_PrimTypeID        type;
	std::optional<Int16>  hatchKind;		// the record of a hatch border begin, when given
	// The counts are stated apart from the lists, so a script can claim more contours or arcs than
	// it supplies.
	Int32                 nCoords = 0;
	Int32                 nSubPolys = 0;
	std::vector<API_Coord> coords;			// with the empty entry 0
	std::optional<std::vector<Int32>> ends;	// with entry 0
	Int32                 nArcs = 0;
	std::vector<API_PolyArc> arcs;			// from entry 0
};

// Hands the scripted primitives to the collector one by one, in order, as the drawing callback
// would receive them. The collector finds its context through tl_floorPlanCtx, so the caller must
// set that first if anything is to be kept.
void Play (const std::vector<ScriptedPrimitive>& script)
{
	for (const ScriptedPrimitive& scripted : script) {
		API_PrimElement primitive {};
		primitive.header.typeID = scripted.type;
		primitive.poly.nCoords = scripted.nCoords;
		primitive.poly.nSubPolys = scripted.nSubPolys;
		primitive.poly.nArcs = scripted.nArcs;
		API_PrimHatchBorder hatch {};
		const void* par1 = nullptr;
		const void* par2 = nullptr;
		// An empty list is passed as a null pointer, which is how a script plays a list that is
		// not there.
		const void* par3 = scripted.arcs.empty () ? nullptr : scripted.arcs.data ();
		// Without a kind par1 stays null, which gives the case of a hatch border begin that has no
		// record.
		if (scripted.hatchKind.has_value ()) {
			hatch.head = primitive.header;
			hatch.kind = *scripted.hatchKind;
			par1 = &hatch;
		}
		// For a polygon par1 is the coordinate list and par2 the contour ends, so this replaces
		// whatever par1 held before.
		if (scripted.type == API_PrimPolyID) {
			par1 = scripted.coords.empty () ? nullptr : scripted.coords.data ();
			par2 = scripted.ends.has_value () ? scripted.ends->data () : nullptr;
		}
		// NoError is expected for every primitive, also for those the collector skips, because
		// skipping one must not look like a failure.
		EXPECT_EQ (CollectCutFillPolygons (&primitive, par1, par2, par3), NoError);
	}
}

// Five coordinates whose x counts up from the given number while y alternates between 0 and 1:
// from 10 they are (10, 0), (11, 1), (12, 0), (13, 1), (14, 0). The distinct x values make it
// possible to tell which coordinates were kept.
std::vector<API_Coord> Square (int from)
{
	std::vector<API_Coord> coords;
	for (int i = 0; i < 5; ++i)
		coords.push_back ({ double (from + i), double (i % 2) });
	return coords;
}

ScriptedPrimitive Poly (std::vector<API_Coord> coords, Int32 nSubPolys, std::optional<std::vector<Int32>> ends)
{
	ScriptedPrimitive poly { API_PrimPolyID };
	// The count is taken before the empty entry is put in front, so it leaves that entry out: for
	// five coordinates nCoords is 5 and the list holds six.
	poly.nCoords = static_cast<Int32> (coords.size ());
	poly.nSubPolys = nSubPolys;
	// Coordinates are counted from 1, so contour ends { 0, 5 } mean the coordinates 1 to 5, and
	// entry 0 has to exist as a filler.
	coords.insert (coords.begin (), API_Coord { 0, 0 });
	poly.coords = std::move (coords);
	poly.ends = std::move (ends);
	return poly;
}

const ScriptedPrimitive CutFillBegin { API_PrimCtrl_HatchBorderBegID, APIHatch_CutFill };
const ScriptedPrimitive HatchEnd { API_PrimCtrl_HatchBorderEndID };

// The x of each kept polygon's coordinates: the coordinates above are told apart by their x.
std::vector<std::vector<double>> KeptXs (const FloorPlanCollectorContext& context)
{
	std::vector<std::vector<double>> kept;
	for (const GS::Array<API_Coord>& polygon : context.polygons) {
		// The reference is used up before the next emplace_back, which could move the inner lists.
		std::vector<double>& xs = kept.emplace_back ();
		for (const API_Coord& c : polygon)
			xs.push_back (c.x);
	}
	return kept;
}

// Sums the cross products of neighbouring coordinates and halves the total. It does not wrap from
// the last coordinate to the first, so the list must carry its closing coordinate. The absolute
// value makes the direction of travel irrelevant.
double ShoelaceArea (const GS::Array<GS::ObjectState>& coordinates)
{
	double twice = 0.0;
	// Written as i + 1 < size because the index is unsigned: size - 1 would wrap round on an empty
	// list.
	for (UIndex i = 0; i + 1 < coordinates.GetSize (); ++i) {
		double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
		coordinates[i].Get ("x", x0);
		coordinates[i].Get ("y", y0);
		coordinates[i + 1].Get ("x", x1);
		coordinates[i + 1].Get ("y", y1);
		twice += x0 * y1 - x1 * y0;
	}
	return std::abs (twice) / 2.0;
}

class FloorPlanPolygonTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override
	{
		// The tests point this at a context on their own stack, so it is cleared here in case a
		// test ends before clearing it.
		tl_floorPlanCtx = nullptr;
		acstub::ResetStandIn ();
	}
};

}

TEST_F (FloorPlanPolygonTest, CollectorKeepsTheContoursOfCutFillPolygons)
{
	// The x values of Square (0), the contour most of the cases below expect to be kept.
	const std::vector<double> first { 0, 1, 2, 3, 4 };
	struct Case {
		const char*                      name;
		std::vector<ScriptedPrimitive>   script;
		std::vector<std::vector<double>> expected;
	};
	// Contour ends are running totals: { 0, 5, 10 } splits ten coordinates into 1 to 5 and 6 to
	// 10, while { 0, 2, 3 } gives contours of two and one, both too short to be kept. Without an
	// end list all coordinates form one contour, even though the record counts three. An end of 9
	// with five coordinates is cut to 5.
	const std::vector<Case> cases = {
		{ "one contour of 5, in Archicad's order", { CutFillBegin, Poly (Square (0), 1, std::vector<Int32> { 0, 5 }), HatchEnd }, { first } },
		{ "outside any hatch border", { Poly (Square (0), 1, std::vector<Int32> { 0, 5 }) }, {} },
		{ "inside a cover fill", { { API_PrimCtrl_HatchBorderBegID, APIHatch_CoverFill }, Poly (Square (0), 1, std::vector<Int32> { 0, 5 }) }, {} },
		{ "a hatch border begin without its record", { { API_PrimCtrl_HatchBorderBegID }, Poly (Square (0), 1, std::nullopt) }, {} },
		{ "after the hatch border ended", { CutFillBegin, HatchEnd, Poly (Square (0), 1, std::nullopt) }, {} },
		{ "contours of 2 and 1 coordinates", { CutFillBegin, Poly ({ { 0, 0 }, { 1, 0 }, { 2, 0 } }, 2, std::vector<Int32> { 0, 2, 3 }) }, {} },
		{ "an outline and a hole", { CutFillBegin, Poly ([] { auto c = Square (0); auto h = Square (10); c.insert (c.end (), h.begin (), h.end ()); return c; } (),
														2, std::vector<Int32> { 0, 5, 10 }) },
		  { first, { 10, 11, 12, 13, 14 } } },
		{ "no contour-end list: one contour of all", { CutFillBegin, Poly (Square (0), 3, std::nullopt) }, { first } },
		{ "a contour end past the coordinates is cut to them", { CutFillBegin, Poly (Square (0), 1, std::vector<Int32> { 0, 9 }) }, { first } },
		{ "fewer than 3 coordinates", { CutFillBegin, Poly ({ { 0, 0 }, { 1, 0 } }, 1, std::vector<Int32> { 0, 2 }) }, {} },
		{ "no contour", { CutFillBegin, Poly (Square (0), 0, std::vector<Int32> { 0 }) }, {} },
		{ "a second cut fill after a cover fill",
		  { { API_PrimCtrl_HatchBorderBegID, APIHatch_CoverFill }, Poly (Square (10), 1, std::nullopt), HatchEnd, CutFillBegin,
			Poly (Square (0), 1, std::nullopt), HatchEnd },
		  { first } },
	};
	for (const Case& c : cases) {
		// A new context per case, so neither kept polygons nor the state of an open hatch border
		// carry over to the next script.
		FloorPlanCollectorContext context;
		tl_floorPlanCtx = &context;
		Play (c.script);
		// Cleared before the context goes out of scope at the end of the loop body, otherwise the
		// pointer would outlive it.
		tl_floorPlanCtx = nullptr;
		EXPECT_EQ (KeptXs (context), c.expected) << c.name;
	}
}

TEST_F (FloorPlanPolygonTest, CollectorReadsItsListsOnlyAsFarAsTheyGo)
{
	struct Case {
		const char*                      name;
		ScriptedPrimitive                poly;
		std::vector<std::vector<double>> expected;
	};
	// Nine coordinates with x from 0 to 8, enough for two contours of at least three with a bad
	// end between them.
	std::vector<API_Coord> nine;
	for (int x = 0; x < 9; ++x)
		nine.push_back ({ double (x), double (x % 2) });
	// With ends { 0, 4, -7, 9 } the first contour takes coordinates 1 to 4, the -7 is passed over
	// without moving the start, and the next contour takes 5 to 9. In the case of 1000 contours
	// the ends 3 and 5 use up all five coordinates: the first three are kept, the last two are too
	// few, and reading stops before the end list runs out.
	const std::vector<Case> cases = {
		// A contour end that goes back would move the reading to before the list's start.
		{ "a contour end that goes back is skipped", Poly (nine, 3, std::vector<Int32> { 0, 4, -7, 9 }), { { 0, 1, 2, 3 }, { 4, 5, 6, 7, 8 } } },
		{ "a repeated contour end", Poly (nine, 3, std::vector<Int32> { 0, 4, 4, 9 }), { { 0, 1, 2, 3 }, { 4, 5, 6, 7, 8 } } },
		// The record counts far more contours than its end list holds: the coordinates run out first.
		{ "more contours than coordinates", Poly (Square (0), 1000, std::vector<Int32> { 0, 3, 5 }), { { 0, 1, 2 } } },
		{ "no coordinate list", [] { auto p = Poly (Square (0), 1, std::vector<Int32> { 0, 5 }); p.coords.clear (); return p; } (), {} },
	};
	for (const Case& c : cases) {
		FloorPlanCollectorContext context;
		tl_floorPlanCtx = &context;
		// The script has no hatch border end, so the polygon has to be kept when it arrives and
		// not when the border closes.
		Play ({ CutFillBegin, c.poly });
		tl_floorPlanCtx = nullptr;
		EXPECT_EQ (KeptXs (context), c.expected) << c.name;
	}
}

// A half disc of radius 1: the straight edge from (-1, 0) to (1, 0), then the arc back over (0, 1).
TEST_F (FloorPlanPolygonTest, CollectorFollowsArcEdges)
{
	// Builds the disc from three coordinates, the last repeating the first. The arc count is a
	// parameter of its own, so it may disagree with the length of the arc list.
	const auto halfDisc = [] (std::vector<API_PolyArc> arcs, Int32 nArcs) {
		ScriptedPrimitive poly = Poly ({ { -1, 0 }, { 1, 0 }, { -1, 0 } }, 1, std::vector<Int32> { 0, 3 });
		poly.arcs = std::move (arcs);
		poly.nArcs = nArcs;
		return poly;
	};
	struct Case {
		const char*       name;
		ScriptedPrimitive poly;
		// True when points along the arc must appear between coordinates 2 and 3; false when the
		// edge stays straight and the three coordinates come back as given.
		bool              followed;
	};
	const double pi = std::acos (-1.0);
	// An arc holds its begin index, its end index and its angle, with indices counted from 1: { 2,
	// 3, pi } bends the edge from (1, 0) back to (-1, 0). Arcs that join coordinates 1 and 3, that
	// reach a coordinate 4 which does not exist, or that make a full turn between two different
	// points are ignored, and the polygon is still kept.
	const std::vector<Case> cases = {
		{ "an arc edge", halfDisc ({ { 2, 3, pi } }, 1), true },
		// The record counts more arcs than there are coordinates: the list is read no further.
		{ "more arcs counted than coordinates", halfDisc ({ { 2, 3, pi }, { 9, 10, 1.0 }, { 0, 1, 1.0 } }, 1000), true },
		{ "an arc that skips a coordinate", halfDisc ({ { 1, 3, pi } }, 1), false },
		{ "an arc past the coordinates", halfDisc ({ { 3, 4, pi } }, 1), false },
		{ "a whole turn", halfDisc ({ { 2, 3, 2.0 * pi } }, 1), false },
		{ "no arc list", halfDisc ({}, 1), false },
	};
	for (const Case& c : cases) {
		FloorPlanCollectorContext context;
		tl_floorPlanCtx = &context;
		Play ({ CutFillBegin, c.poly, HatchEnd });
		tl_floorPlanCtx = nullptr;
		// Ends the test if there is no polygon, because the next lines index into it.
		ASSERT_EQ (context.polygons.GetSize (), 1u) << c.name;
		const GS::Array<API_Coord>& polygon = context.polygons[0];
		EXPECT_EQ (polygon[0].x, -1.0) << c.name;
		EXPECT_EQ (polygon[1].x, 1.0) << c.name;
		EXPECT_EQ (polygon[polygon.GetSize () - 1].x, -1.0) << c.name << ": the closing coordinate stays";
		if (!c.followed) {
			EXPECT_EQ (polygon.GetSize (), 3u) << c.name;
			continue;
		}
		// Every point lies on the upper unit half circle; no chord sags more than a millimetre.
		double twice = 0.0;
		// The index wraps round at the end. Because the last coordinate repeats the first, that
		// extra edge has no length and adds nothing to the sum.
		for (UIndex i = 0; i < polygon.GetSize (); ++i) {
			const API_Coord& a = polygon[i];
			const API_Coord& b = polygon[(i + 1) % polygon.GetSize ()];
			twice += a.x * b.y - b.x * a.y;
			// Picks out the inserted points. Entries 0 and 1 and the last one are the given ends,
			// which lie on y = 0 and would fail the check for a positive y.
			if (i >= 2 && i + 1 < polygon.GetSize ()) {
				EXPECT_NEAR (std::hypot (a.x, a.y), 1.0, 1e-12) << c.name;
				EXPECT_GT (a.y, 0.0) << c.name;
			}
			// The midpoint of a chord on the unit circle lies 1 minus the sag away from the
			// centre, so this measures the sag. Edge 0 is left out because it is the diameter,
			// whose midpoint is the centre itself.
			if (i >= 1) {
				EXPECT_LE (1.0 - std::hypot ((a.x + b.x) / 2.0, (a.y + b.y) / 2.0), 0.001) << c.name;
			}
		}
		// The sum keeps its sign here, so the contour must run counterclockwise as well. Chords
		// cut slightly inside the arc, which is why the area may differ from pi / 2 by up to
		// 0.002.
		EXPECT_NEAR (twice / 2.0, pi / 2.0, 0.002) << c.name;
	}
}

TEST_F (FloorPlanPolygonTest, CollectorOutsideARequestIgnoresPrimitives)
{
	// Makes sure that no context is set, since the test would prove nothing with one left from
	// elsewhere.
	ASSERT_EQ (tl_floorPlanCtx, nullptr);
	Play ({ CutFillBegin, Poly (Square (0), 1, std::nullopt), HatchEnd });
	// A null primitive must be harmless as well when no request is running.
	EXPECT_EQ (CollectCutFillPolygons (nullptr, nullptr, nullptr, nullptr), NoError);
}

TEST_F (FloorPlanPolygonTest, StraightWallPolygonAreaIsLengthTimesThickness)
{
	// From (1, 2) to (5, 5) is 4 across and 3 up, hence the length of 5 and an area of 1.5. The
	// slanted position also shows that the result does not depend on a wall along an axis.
	const API_Guid wall = acstub::AddWall ({ 1, 2 }, { 5, 5 }, 0.3, 3.0);		// 5 long
	GS::ObjectState entry;
	AddFloorPlanPolygonsIfAvailable (wall, entry);
	// The context lives for one request, so the pointer has to be null again once the call
	// returns.
	EXPECT_EQ (tl_floorPlanCtx, nullptr);
	GS::Array<GS::ObjectState> polygons;
	ASSERT_TRUE (entry.Get ("floorPlanPolygons", polygons)) << GS::ObjectStateToJSON (entry);
	ASSERT_EQ (polygons.GetSize (), 1u);
	GS::Array<GS::ObjectState> coordinates;
	ASSERT_TRUE (polygons[0].Get ("coordinates", coordinates));
	ASSERT_EQ (coordinates.GetSize (), 5u) << "four corners and the closing one";
	EXPECT_NEAR (ShoelaceArea (coordinates), 5.0 * 0.3, 1e-9);
	// One call on the element must lead to exactly one drawing request, made for that element.
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_DrawingPrimitive_ShapePrimsExt");
	ASSERT_EQ (calls.size (), 1u);
	EXPECT_EQ (calls[0].key, APIGuidToString (wall).ToUTF8 ());
}

TEST_F (FloorPlanPolygonTest, NoPolygonsAddNoField)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	const API_Guid beamOverThePlane = acstub::AddBeam ({ 0, 1 }, { 4, 1 }, 0.2, 0.4, 3.0);
	API_Element text = acstub::MakeElement (API_TextID);
	const API_Guid textGuid = acstub::AddElement (text);

	// The same entry goes through all the calls below, so a field added by one of them would also
	// show in the later checks.
	GS::ObjectState entry;
	acstub::InjectFault ("ACAPI_DrawingPrimitive_ShapePrimsExt", APIERR_GENERAL);
	AddFloorPlanPolygonsIfAvailable (wall, entry);
	EXPECT_TRUE (entry.IsEmpty ()) << "a failed drawing request";
	// The pointer must be taken down on the failing path too, not just after a drawing that
	// succeeded.
	EXPECT_EQ (tl_floorPlanCtx, nullptr);

	AddFloorPlanPolygonsIfAvailable (beamOverThePlane, entry);
	EXPECT_TRUE (entry.IsEmpty ()) << "an outline without cut fill";
	AddFloorPlanPolygonsIfAvailable (APIGuidFromString ("0badf00d-0000-4000-8000-000000000001"), entry);
	EXPECT_TRUE (entry.IsEmpty ()) << "no such element";

	// Empties the log of the requests above, so the check at the end sees just what the text
	// caused.
	acstub::ClearCallLog ();
	AddFloorPlanPolygonsIfAvailable (textGuid, API_TextID, entry);
	EXPECT_TRUE (entry.IsEmpty ());
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_DrawingPrimitive_ShapePrimsExt").empty ()) << "a text is not drawn at all";
}

TEST_F (FloorPlanPolygonTest, CutFillTypesByArchicadTypeId)
{
	// Archicad's ids of the construction types whose plan symbol is a cut through them.
	const std::vector<int> cutTypes { 1, 2, 3, 8, 9, 10, 37, 38, 39, 40, 43, 45, 47, 48, 49, 50, 70, 71 };
	// Tests both directions over 74 ids: the 18 listed must answer true and the other 56 false.
	for (int id = 0; id <= 73; ++id)
		EXPECT_EQ (CanHaveFloorPlanCutFill (static_cast<API_ElemTypeID> (id)), std::find (cutTypes.begin (), cutTypes.end (), id) != cutTypes.end ()) << id;
}

// The plan is cut at 1.1 m, through every window (0.9 to 2.3 m) and door of the ground floor and
// the Opening element in the south wall (0.9 wide at x 2.55 to 3.45, 0.55 to 1.45 m high): each
// leaves a gap of its width, and the wall is drawn in the pieces between them.
TEST_F (FloorPlanPolygonTest, SampleGroundFloorStraightWallsAreaIsLengthLessTheirOpeningsTimesThickness)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	int checked = 0;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		ASSERT_TRUE (acstub::GetStoredElement (guid, element));
		const API_WallType& wall = element.wall;
		// The type is tested first, so the wall fields are looked at just for elements that are
		// walls. Upper floors and curved walls are passed over, because the length formula below
		// holds for straight walls and the cut height for the ground floor.
		if (element.header.type.typeID != API_WallID || element.header.floorInd != 0 || wall.angle != 0.0)
			continue;
		GS::ObjectState entry;
		AddFloorPlanPolygonsIfAvailable (guid, API_WallID, entry);
		GS::Array<GS::ObjectState> polygons;
		ASSERT_TRUE (entry.Get ("floorPlanPolygons", polygons)) << APIGuidToString (guid).ToUTF8 ();
		UInt32 openings = 0;
		double gaps = 0.0;
		// Goes through all elements again for each wall, since an opening is found by its owner
		// and not from the wall.
		for (const API_Guid& other : acstub::GetAllElementGuids ()) {
			API_Element opening {};
			ASSERT_TRUE (acstub::GetStoredElement (other, opening));
			const API_ElemTypeID type = opening.header.type.typeID;
			// Windows and doors keep their data in different members, so the member is picked by
			// type before its owner is read.
			if ((type == API_WindowID || type == API_DoorID) && (type == API_DoorID ? opening.door : opening.window).owner == guid) {
				++openings;
				gaps += (type == API_DoorID ? opening.door : opening.window).openingBase.width;
			}
		}
		// The Opening element is neither a window nor a door, so the search above passes over it
		// and its gap is added by hand to the wall that has it.
		if (guid == APIGuidFromString ("4845DF18-C471-48C3-BC8C-F668B236A5FC")) {
			++openings;
			gaps += 0.9;
		}
		// Each gap splits the wall once more, so n openings leave n + 1 pieces. This relies on
		// gaps that neither overlap nor touch the ends of the wall.
		ASSERT_EQ (polygons.GetSize (), openings + 1);
		double area = 0.0;
		for (const GS::ObjectState& polygon : polygons) {
			GS::Array<GS::ObjectState> coordinates;
			ASSERT_TRUE (polygon.Get ("coordinates", coordinates));
			area += ShoelaceArea (coordinates);
		}
		const double length = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
		EXPECT_NEAR (area, (length - gaps) * wall.thickness, 1e-9) << APIGuidToString (guid).ToUTF8 ();
		++checked;
	}
	// Without this the test would pass even if the filter above let no wall through.
	EXPECT_GE (checked, 4);
}

TEST_F (FloorPlanPolygonTest, AWindowAboveTheCutPlaneLeavesTheWallWhole)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The south wall (10 x 0.3) hosts two 1.2 m windows, a 1.0 m door and a 0.9 m Opening element
	// through the cut plane; one window now sits on a 1.2 m sill, above the 1.1 m cut plane.
	const API_Guid south = APIGuidFromString ("4845DF18-C471-48C3-BC8C-F668B236A5FC");
	API_Element window {};
	window.header.guid = APIGuidFromString ("5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8");
	ASSERT_EQ (ACAPI_Element_Get (&window), NoError);
	// The mask limits the change to the sill height, so the other fields of the window that was
	// read are not written back.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, lower);
	window.window.lower = 1.2;
	// Archicad accepts changes to elements inside an undoable command, hence the wrapper; its
	// result is the error code of the change.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Raise", [&] { return ACAPI_Element_Change (&window, &mask, nullptr, 0, true); }), NoError);
	GS::ObjectState entry;
	AddFloorPlanPolygonsIfAvailable (south, API_WallID, entry);
	GS::Array<GS::ObjectState> polygons;
	ASSERT_TRUE (entry.Get ("floorPlanPolygons", polygons));
	// Three of the four openings still cross the cut plane, which leaves four pieces.
	ASSERT_EQ (polygons.GetSize (), 4u);
	double area = 0.0;
	for (const GS::ObjectState& polygon : polygons) {
		GS::Array<GS::ObjectState> coordinates;
		ASSERT_TRUE (polygon.Get ("coordinates", coordinates));
		area += ShoelaceArea (coordinates);
	}
	// The raised window no longer counts: 10 - 1.2 - 1.0 - 0.9 leaves 6.9 m, times 0.3 gives 2.07.
	EXPECT_NEAR (area, (10.0 - 1.2 - 1.0 - 0.9) * 0.3, 1e-9);
}
