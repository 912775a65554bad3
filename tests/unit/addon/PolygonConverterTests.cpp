// Coordinates, arcs and polygons between JSON, records and element memos.
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Found by argument lookup from the std algorithms, so not in the unnamed namespace.
bool operator== (const API_Coord& a, const API_Coord& b) { return a.x == b.x && a.y == b.y; }
// Indices and angle compare exactly, with no tolerance, so the expected angles in the tables are
// values such as 0.5 or -0.25 that binary doubles hold without rounding.
bool operator== (const API_PolyArc& a, const API_PolyArc& b)
{
	return a.begIndex == b.begIndex && a.endIndex == b.endIndex && a.arcAngle == b.arcAngle;
}

namespace {

// A parse failure is recorded with the offending text but does not stop the test, because EXPECT
// is non-fatal; the caller then goes on with whatever the state holds.
GS::ObjectState Obj (const std::string& json)
{
	GS::ObjectState state;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, state)) << json;
	return state;
}

// The array text is wrapped as the "list" field of an object, because the parser fills an
// ObjectState and the array can then be taken out with Get. An array text of [] therefore gives an
// empty list without a failure.
GS::Array<GS::ObjectState> List (const std::string& json)
{
	GS::Array<GS::ObjectState> list;
	EXPECT_TRUE (Obj (R"({"list":)" + json + "}").Get ("list", list)) << json;
	return list;
}

std::string Json (const GS::ObjectState& state)
{
	return GS::ObjectStateToJSON (state);
}

// An absent message becomes the empty string, so a table can use "" as the expected value for
// input that is accepted.
std::string Json (const GS::Optional<GS::UniString>& message)
{
	return message.HasValue () ? message->ToUTF8 () : std::string ();
}

// Copies the items out of a memo handle, so the result can be compared as a vector and does not
// depend on the handle afterwards. A null handle gives an empty vector, which looks the same as a
// handle of size zero.
template <typename T>
std::vector<T> HandleItems (T** handle)
{
	if (handle == nullptr)
		return {};
	// The handle knows its size in bytes, not in items: ten API_Coord of two doubles take 160
	// bytes, and 160 / 16 gives 10. T must be the type the handle was filled with, or the count is
	// wrong.
	const size_t count = size_t (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T);
	return std::vector<T> (*handle, *handle + count);
}

class PolygonConverterTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

}

// The tolerance is exclusive: a difference of 0.0009 on an axis counts as the same coordinate, one
// of 0.001 does not. Height matters to the 3D comparison alone. A missing field, or one holding
// text such as "1", compares as 0.
TEST_F (PolygonConverterTest, CoordinatesAreTheSameWithinTolerance)
{
	struct Case { const char* a; const char* b; bool same2D; bool same3D; };
	const Case cases[] = {
		// Differences of exactly 0.001 need values that hold it exactly in binary.
		{ R"({"x":0,"y":0,"z":0})", R"({"x":0.0009,"y":0,"z":0})", true, true },
		{ R"({"x":0,"y":0,"z":0})", R"({"x":0.001,"y":0,"z":0})", false, false },
		{ R"({"x":0,"y":0,"z":0})", R"({"x":0,"y":-0.001,"z":0})", false, false },
		{ R"({"x":5,"y":5,"z":0})", R"({"x":5,"y":5,"z":0.001})", true, false },
		{ R"({"x":5,"y":5,"z":0})", R"({"x":5,"y":5,"z":-0.0009})", true, true },
		{ R"({"x":1})", R"({"x":1,"y":0})", true, true },
		{ R"({})", R"({"x":0,"y":0,"z":0})", true, true },
		{ R"({"x":"1","y":2})", R"({"x":0,"y":2})", true, true },
	};
	for (const Case& c : cases) {
		const GS::ObjectState a = Obj (c.a);
		const GS::ObjectState b = Obj (c.b);
		EXPECT_EQ (IsSame2DCoordinate (a, b), c.same2D) << c.a << " " << c.b;
		EXPECT_EQ (IsSame3DCoordinate (a, b), c.same3D) << c.a << " " << c.b;
		// The overloads taking coordinate records must agree with those taking objects, so the
		// same pairs are converted and compared again against the same expectations.
		EXPECT_EQ (IsSame2DCoordinate (Get2DCoordinateFromObjectState (a), Get2DCoordinateFromObjectState (b)), c.same2D) << c.a;
		EXPECT_EQ (IsSame3DCoordinate (Get3DCoordinateFromObjectState (a), Get3DCoordinateFromObjectState (b)), c.same3D) << c.a;
	}
}

TEST_F (PolygonConverterTest, CoordinateAndArcObjects)
{
	EXPECT_EQ (Json (Create2DCoordinateObjectState ({ 1.5, -2.0 })), R"({"x":1.5,"y":-2.0})");
	EXPECT_EQ (Json (Create3DCoordinateObjectState ({ 1.0, 2.0, 3.25 })), R"({"x":1.0,"y":2.0,"z":3.25})");
	// Arc indices are counted from 1 in the record and from 0 in JSON, so 1 and 2 are written as 0
	// and 1. The angle passes through unchanged.
	EXPECT_EQ (Json (CreatePolyArcObjectState ({ 1, 2, 0.75 })), R"({"begIndex":0,"endIndex":1,"arcAngle":0.75})");
	// With y alone given, x and z read as 0 instead of making the conversion fail.
	const API_Coord3D read = Get3DCoordinateFromObjectState (Obj (R"({"y":4})"));
	EXPECT_EQ (read.x, 0.0);
	EXPECT_EQ (read.y, 4.0);
	EXPECT_EQ (read.z, 0.0);
}

// The offset turns indices within a contour into indices within the memo: with offset 6, an arc
// from 3 to 4 becomes 9 to 10. Arcs are dropped when a field is missing, or when an index is text,
// a fraction or too large for Int32, and the remaining ones keep their order.
TEST_F (PolygonConverterTest, PolyArcsAreOffsetAndIncompleteOnesSkipped)
{
	struct Case { const char* arcs; Int32 offset; std::vector<API_PolyArc> expected; };
	// Two cases guard against wrap-around: 4294967297 is 2^32 + 1 and would turn into 1 if cut to
	// 32 bits, and 2147483640 + 10 passes the Int32 maximum of 2147483647. The last case shows
	// that a negative index is kept here, so range checks against a contour have to happen
	// elsewhere.
	const Case cases[] = {
		{ R"([{"begIndex":0,"endIndex":1,"arcAngle":0.5},{"begIndex":3,"endIndex":4,"arcAngle":-1}])", 6, { { 6, 7, 0.5 }, { 9, 10, -1.0 } } },
		{ R"([{"begIndex":0,"endIndex":1},{"endIndex":1,"arcAngle":1},{"begIndex":2,"endIndex":3,"arcAngle":2}])", 1, { { 3, 4, 2.0 } } },
		{ R"([{"begIndex":"0","endIndex":1,"arcAngle":1},{"begIndex":0.5,"endIndex":1,"arcAngle":1}])", 1, {} },
		{ R"([{"begIndex":4294967297,"endIndex":1,"arcAngle":1}])", 1, {} },
		{ R"([{"begIndex":2147483640,"endIndex":2147483641,"arcAngle":1}])", 10, {} },
		{ R"([{"begIndex":-1,"endIndex":0,"arcAngle":1}])", 0, { { -1, 0, 1.0 } } },
	};
	for (const Case& c : cases) {
		const GS::Array<API_PolyArc> arcs = GetPolyArcs (List (c.arcs), c.offset);
		EXPECT_EQ (arcs.Std (), c.expected) << c.arcs;
	}
}

// When both fields hold coordinate arrays, 'polygonCoordinates' wins over 'polygonOutline'; when
// the former is text, the latter is used. A last coordinate equal to the first within the
// tolerance is removed, so 0.0005 shortens the outline to 3 while 0.001 leaves 4. A single point
// equals itself and leaves an empty outline, which still counts as read.
TEST_F (PolygonConverterTest, HoleGeometry)
{
	struct Case { const char* hole; bool read; size_t outlineSize; double firstX; size_t arcCount; };
	const Case cases[] = {
		{ R"({"polygonCoordinates":[{"x":1},{"x":2},{"x":3}],"polygonOutline":[{"x":9},{"x":8},{"x":7},{"x":6}]})", true, 3, 1.0, 0 },
		{ R"({"polygonOutline":[{"x":9},{"x":8},{"x":7},{"x":6}]})", true, 4, 9.0, 0 },
		{ R"({"polygonCoordinates":"none","polygonOutline":[{"x":9},{"x":8},{"x":7}]})", true, 3, 9.0, 0 },
		{ R"({"polygonCoordinates":[1,2,3]})", false, 0, 0.0, 0 },
		{ R"({"polygonArcs":[]})", false, 0, 0.0, 0 },
		{ R"({"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1},{"x":0.0005,"y":0}]})", true, 3, 0.0, 0 },
		{ R"({"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1},{"x":0.001,"y":0}]})", true, 4, 0.0, 0 },
		{ R"({"polygonOutline":[{"x":5,"y":5}]})", true, 0, 0.0, 0 },
		{ R"({"polygonOutline":[],"polygonArcs":[{"begIndex":0,"endIndex":1,"arcAngle":1}]})", true, 0, 0.0, 1 },
	};
	for (const Case& c : cases) {
		// Both output lists start with an old entry. The expected sizes then prove that the call
		// replaces their content, also when it returns false and both must end up empty.
		GS::Array<GS::ObjectState> outline = List (R"([{"x":42}])");
		GS::Array<GS::ObjectState> arcs = List (R"([{"begIndex":0}])");
		EXPECT_EQ (GetHoleGeometry (Obj (c.hole), outline, arcs), c.read) << c.hole;
		EXPECT_EQ (outline.GetSize (), c.outlineSize) << c.hole;
		EXPECT_EQ (arcs.GetSize (), c.arcCount) << c.hole;
		// An empty outline has no entry 0 to look at, so the first x is compared just for the
		// cases that expect coordinates.
		if (c.outlineSize > 0) {
			EXPECT_EQ (Get2DCoordinateFromObjectState (outline[0]).x, c.firstX) << c.hole;
		}
	}
}

// Holes are checked in list order and the first bad one is reported: in the list of a triangle, an
// empty object and a two-point hole, the message names index 1 and says nothing of index 2.
TEST_F (PolygonConverterTest, ValidateHolesNamesTheFirstInvalidHole)
{
	const std::string triangle = R"({"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1}]})";
	const std::string closedTriangle = R"({"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1},{"x":0,"y":0}]})";
	// Three coordinates are written, but the last repeats the first. Without that closing one two
	// remain, so the hole is refused as too small although its array has three entries.
	const std::string closedTwoPoints = R"({"polygonCoordinates":[{"x":0,"y":0},{"x":1,"y":0},{"x":0,"y":0}]})";
	const std::string notReadable = "Invalid hole at index 1: each hole must be an object with a 'polygonOutline' (or legacy 'polygonCoordinates') coordinate array.";
	const std::string tooFew = "Invalid hole at index 0: the hole outline must contain at least 3 coordinates.";
	struct Case { std::string holes; std::string message; };
	// For a triangle the allowed indices run from 0 to 3, where 3 stands for the closing
	// coordinate, so an arc from 2 to 3 on the closing edge is accepted. The arc ending at 4
	// passes because it has no arcAngle and is thus incomplete; the complete arc from 3 to 4 is
	// refused.
	const Case cases[] = {
		{ "[]", "" },
		{ "[" + closedTriangle + "]", "" },
		{ "[" + closedTwoPoints + "]", tooFew },
		{ "[" + triangle + ",{}," + closedTwoPoints + "]", notReadable },
		{ R"([{"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1}],"polygonArcs":[{"begIndex":2,"endIndex":3,"arcAngle":1}]}])", "" },
		{ R"([{"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1}],"polygonArcs":[{"begIndex":2,"endIndex":4}]}])", "" },
		{ "[" + triangle + R"(,{"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1}],"polygonArcs":[{"begIndex":0,"endIndex":1,"arcAngle":1},{"begIndex":3,"endIndex":4,"arcAngle":1}]}])",
		  "Invalid hole at index 1: the arc at index 1 in 'polygonArcs' must have begIndex and endIndex as whole numbers from 0 to 3." },
		{ R"([{"polygonOutline":[{"x":0,"y":0},{"x":1,"y":0},{"x":1,"y":1}],"polygonArcs":[{"begIndex":-1,"endIndex":0,"arcAngle":1}]}])",
		  "Invalid hole at index 0: the arc at index 0 in 'polygonArcs' must have begIndex and endIndex as whole numbers from 0 to 3." },
	};
	for (const Case& c : cases)
		EXPECT_EQ (Json (ValidateHoles (List (c.holes))), c.message) << c.holes;
}

// The contour has 4 coordinates, so index 4 means the return to the first one. An arc from 3 to 4
// bends the closing edge and is valid, while 4 to 5 would leave the contour.
TEST_F (PolygonConverterTest, ArcsMustStayInsideTheirContour)
{
	struct Case { const char* arc; bool valid; };
	const Case cases[] = {
		{ R"({"begIndex":0,"endIndex":1,"arcAngle":1})", true },
		{ R"({"begIndex":3,"endIndex":4,"arcAngle":1})", true },
		{ R"({"begIndex":4,"endIndex":5,"arcAngle":1})", false },
		{ R"({"begIndex":-1,"endIndex":0,"arcAngle":1})", false },
		{ R"({"begIndex":1.5,"endIndex":2,"arcAngle":1})", false },
		{ R"({"begIndex":0,"endIndex":4294967297,"arcAngle":1})", false },
		{ R"({"begIndex":0,"endIndex":99})", true },	// incomplete: skipped, not refused
	};
	for (const Case& c : cases) {
		// A valid arc goes in front of the one under test, so a check that looked at the first
		// entry alone would miss the bad ones at index 1.
		const std::string arcs = std::string ("[") + R"({"begIndex":0,"endIndex":1,"arcAngle":1},)" + c.arc + "]";
		const GS::Optional<GS::UniString> message = ValidatePolygonArcs (List (arcs), 4, "polygonArcs");
		EXPECT_EQ (!message.HasValue (), c.valid) << c.arc;
	}
	// The message carries the arc's index, the field name passed by the caller and the contour
	// size as upper limit, so a change to its wording has to be made here too.
	EXPECT_EQ (Json (ValidatePolygonArcs (List (R"([{"begIndex":4,"endIndex":5,"arcAngle":1}])"), 4, "outlineArcs")),
			   "Invalid arc at index 0 in 'outlineArcs': begIndex and endIndex must be whole numbers from 0 to 4, within the arc's own contour.");
}

namespace {

// The outline A B C D with an arc on its closing edge, and the hole E F G with an arc on its first edge.
const char* ExampleOutline = R"([{"x":0,"y":0},{"x":10,"y":0},{"x":10,"y":10},{"x":0,"y":10}])";
// Index 4 is one past D and means A again, so this arc lies on the edge from D to A.
const char* ExampleOutlineArcs = R"([{"begIndex":3,"endIndex":4,"arcAngle":0.5}])";
// Unlike the outline, this hole repeats its first coordinate at the end, so the example covers
// both ways of writing a contour.
const char* ExampleHoles = R"([{"polygonOutline":[{"x":2,"y":2},{"x":4,"y":2},{"x":3,"y":4},{"x":2,"y":2}],
							   "polygonArcs":[{"begIndex":0,"endIndex":1,"arcAngle":-0.25}]}])";

// The counts start at -1, a value no successful build gives, so a test can tell an untouched
// polygon from one set to zero. The struct has no destructor: whoever receives a built hatch has
// to dispose of the memo's handles, and a copy shares them.
struct BuiltHatch {
	bool            built = false;
	API_Polygon     polygon { -1, -1, -1 };
	API_ElementMemo memo {};
};

// Parses the three JSON texts and runs the build on fresh outputs. After a successful build the
// caller owns the handles in the returned memo.
BuiltHatch BuildHatch (const std::string& outline, const std::string& arcs, const std::string& holes)
{
	BuiltHatch hatch;
	hatch.built = BuildHatchPolygonMemo (List (outline), List (arcs), List (holes), hatch.polygon, hatch.memo);
	return hatch;
}

}

TEST_F (PolygonConverterTest, HatchMemoOfTheExample)
{
	BuiltHatch hatch = BuildHatch (ExampleOutline, ExampleOutlineArcs, ExampleHoles);
	// The checks below describe a filled memo and mean nothing after a failed build, so the test
	// stops here in that case.
	ASSERT_TRUE (hatch.built);
	// Five for the outline, A B C D A, and four for the hole, E F G E. The coordinate handle holds
	// one item more, because entry 0 is a placeholder that the count leaves out.
	EXPECT_EQ (hatch.polygon.nCoords, 9);
	EXPECT_EQ (hatch.polygon.nSubPolys, 2);
	EXPECT_EQ (hatch.polygon.nArcs, 2);

	const API_Coord a { 0, 0 }, b { 10, 0 }, c { 10, 10 }, d { 0, 10 }, e { 2, 2 }, f { 4, 2 }, g { 3, 4 };
	EXPECT_EQ (HandleItems (hatch.memo.coords), (std::vector<API_Coord> { { 0, 0 }, a, b, c, d, a, e, f, g, e }));
	// Entry 0 is 0 and each later entry is the index of a contour's last coordinate: the outline
	// covers 1 to 5 and the hole 6 to 9. A contour thus starts one after the previous entry.
	EXPECT_EQ (HandleItems (hatch.memo.pends), (std::vector<Int32> { 0, 5, 9 }));
	const auto vertexIds = HandleItems (hatch.memo.vertexIDs);
	// Ids restart at 1 in each contour, and a closing coordinate repeats the id of the first one.
	// Entry 0 holds 4, the largest id in use here. The values are widened to Int64 so that the
	// comparison does not depend on the handle's own integer type.
	EXPECT_EQ (std::vector<Int64> (vertexIds.begin (), vertexIds.end ()), (std::vector<Int64> { 4, 1, 2, 3, 4, 1, 1, 2, 3, 1 }));
	// The outline's first coordinate sits at 1, so its arc 3 to 4 is stored as 4 to 5. The hole's
	// first sits at 6, so 0 to 1 becomes 6 to 7.
	EXPECT_EQ (HandleItems (hatch.memo.parcs), (std::vector<API_PolyArc> { { 4, 5, 0.5 }, { 6, 7, -0.25 } }));
	ACAPI_DisposeElemMemoHdls (&hatch.memo);
}

// Unusable parts are left out without failing the build, so the result alone does not tell a
// caller that something was dropped.
TEST_F (PolygonConverterTest, HatchMemoLeavesOutWhatCannotBeStored)
{
	// Holes [valid, unreadable, two points]; arcs lacking a field, and arcs that would leave their
	// contour once offset (into the outline, past the hole's closing coordinate).
	const char* holes = R"([{"polygonOutline":[{"x":2,"y":2},{"x":4,"y":2},{"x":3,"y":4}],
							 "polygonArcs":[{"begIndex":-1,"endIndex":0,"arcAngle":1},{"begIndex":3,"endIndex":4,"arcAngle":1},
											{"begIndex":1,"endIndex":2},{"begIndex":2,"endIndex":3,"arcAngle":2}]},
							{},
							{"polygonOutline":[{"x":5,"y":5},{"x":6,"y":6}]}])";
	const char* outlineArcs = R"([{"begIndex":0,"endIndex":1},{"begIndex":4,"endIndex":5,"arcAngle":1},{"begIndex":0,"endIndex":1,"arcAngle":3}])";
	BuiltHatch hatch = BuildHatch (ExampleOutline, outlineArcs, holes);
	ASSERT_TRUE (hatch.built);
	// The outline and the first hole remain. The empty object and the two-point hole add neither a
	// contour nor coordinates, which leaves 5 + 4 = 9 coordinates.
	EXPECT_EQ (hatch.polygon.nSubPolys, 2);
	EXPECT_EQ (hatch.polygon.nCoords, 9);
	EXPECT_EQ (hatch.polygon.nArcs, 2);
	// Outline arc 0 to 1 is stored as 1 to 2 and hole arc 2 to 3 as 8 to 9. Of the others, the
	// hole's -1 would land on 5, the outline's last coordinate, and its 3 to 4 would become 9 to
	// 10, one past the end.
	EXPECT_EQ (HandleItems (hatch.memo.parcs), (std::vector<API_PolyArc> { { 1, 2, 3.0 }, { 8, 9, 2.0 } }));
	ACAPI_DisposeElemMemoHdls (&hatch.memo);
}

TEST_F (PolygonConverterTest, HatchMemoAllocationFailureChangesNothing)
{
	// Coordinates, contour ends, arcs and vertex ids are allocated in that order; any may fail.
	for (int nth = 1; nth <= 4; nth++) {
		const Int64 handlesBefore = acstub::LiveHandleCount ();
		// Only the nth allocation is refused, so for nth = 3 the coordinates and contour ends
		// already exist when the arcs fail, and the build has to release them again.
		acstub::InjectFault ("BMAllocateHandle", ErrMemoryFull, acstub::FaultMode::Nth, nth);
		BuiltHatch hatch = BuildHatch (ExampleOutline, ExampleOutlineArcs, ExampleHoles);
		// The fault is removed before the checks, so that it cannot reach into the next round,
		// which injects its own.
		acstub::ClearFaults ();
		EXPECT_FALSE (hatch.built) << nth;
		// The initial -1 has to survive: the counts may be written only once all four allocations
		// have succeeded, or the polygon would describe data the memo does not hold.
		EXPECT_EQ (hatch.polygon.nCoords, -1) << nth;
		EXPECT_EQ (hatch.polygon.nSubPolys, -1) << nth;
		EXPECT_EQ (hatch.polygon.nArcs, -1) << nth;
		EXPECT_EQ (hatch.memo.coords, nullptr) << nth;
		EXPECT_EQ (hatch.memo.parcs, nullptr) << nth;
		// An unchanged number of live handles shows that the allocations made before the failing
		// one were freed.
		EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore) << nth;
	}
}

// Building twice into one memo must not leak the first build's handles, and must not leave its
// hole or arcs behind.
TEST_F (PolygonConverterTest, HatchMemoReplacesPolygonPartsOfAReusedMemo)
{
	BuiltHatch hatch = BuildHatch (ExampleOutline, ExampleOutlineArcs, ExampleHoles);
	const Int64 handlesOfOne = acstub::LiveHandleCount ();
	ASSERT_TRUE (BuildHatchPolygonMemo (List (ExampleOutline), {}, {}, hatch.polygon, hatch.memo));
	// The count after the second build equals that after the first, so the old handles were
	// released or taken over. It also means that the build without arcs ends with as many handles
	// as the one with them.
	EXPECT_EQ (acstub::LiveHandleCount (), handlesOfOne);
	EXPECT_EQ (hatch.polygon.nSubPolys, 1);
	EXPECT_EQ (hatch.polygon.nArcs, 0);
	EXPECT_EQ (HandleItems (hatch.memo.pends), (std::vector<Int32> { 0, 5 }));
	ACAPI_DisposeElemMemoHdls (&hatch.memo);
}

namespace {

// A minimal concrete command, there to let the test look at what the base class sets up from the
// three constructor arguments.
class CreateSomethingCommand : public CreateElementsCommandBase {
public:
	CreateSomethingCommand () : CreateElementsCommandBase ("CreateSomething", API_HatchID, "somethingsData") {}
	// The test asks for names and schemas and creates no element, so this override has nothing to
	// set.
	GS::Optional<GS::ObjectState> SetTypeSpecificParameters (API_Element&, API_ElementMemo&, const StoryMap&, const GS::ObjectState&) const override
	{
		return {};
	}

	// These two accessors let the test read members that the base class hands down to derived
	// classes.
	API_ElemTypeID   ElemType () const { return elemType; }
	const GS::String& ArrayField () const { return arrayFieldName; }
};

}

TEST_F (PolygonConverterTest, CreateElementsBaseAnswersElementIdsOrErrors)
{
	// The shared definitions are loaded once per process, so they must come from the real resources.
	const acstub::AddOnEntryPoints linked = acstub::LinkedAddOn ();
	acstub::RegisterResources (linked.resources, linked.resourceCount);
	const CreateSomethingCommand command;
	EXPECT_EQ (command.GetName ().ToStd (), "CreateSomething");
	EXPECT_EQ (command.ElemType (), API_HatchID);
	EXPECT_EQ (command.ArrayField ().ToStd (), "somethingsData");
	// The base supplies no input schema, while the shared definitions and the response schema do
	// come from it.
	EXPECT_FALSE (command.GetInputParametersSchema ().HasValue ());
	EXPECT_TRUE (command.GetSchemaDefinitions ().HasValue ());
	// Fatal, because the next check dereferences the optional.
	ASSERT_TRUE (command.GetRawResponseSchema ().HasValue ());
	// The schema text is parsed and written out again before the comparison, so its spacing and
	// line breaks do not matter, but the order of its fields does.
	EXPECT_EQ (Json (Obj (command.GetRawResponseSchema ()->ToUTF8 ())),
			   R"({"oneOf":[{"type":"object","properties":{"elements":{"$ref":"#/ElementIdsOrErrors"}},"additionalProperties":false,"required":["elements"]},{"$ref":"#/ErrorItem"}]})");
}

namespace {

API_Guid AddHatchWithMemo (const acstub::ElementMemoData& memo)
{
	return acstub::AddElement (acstub::MakeElement (API_HatchID), memo);
}

// The polygon writers' answers for the element, checking that each released the memo it fetched.
std::string WriteWithHoles (const API_Guid& element, bool withZ = false)
{
	// The number of live handles is taken before the call and compared after it. A writer that
	// returns early on an unreadable memo is held to the same rule.
	const Int64 handles = acstub::LiveHandleCount ();
	GS::ObjectState target;
	AddPolygonWithHolesFromMemoCoords (element, target, "polygonOutline", GS::String ("polygonArcs"), "holes",
									   "polygonOutline", GS::String ("polygonArcs"), withZ);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	return Json (target);
}

// Passing GS::NoValue as the field name asks for the outline without any arcs field.
std::string WriteOutline (const API_Guid& element, const GS::Optional<GS::String>& arcsField = GS::String ("arcs"))
{
	const Int64 handles = acstub::LiveHandleCount ();
	GS::ObjectState target;
	AddPolygonFromMemoCoords (element, target, "coordinates", arcsField);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	return Json (target);
}

}

// Takes the example from JSON to a memo, to a stored element and back, so the index shifts of the
// builder and of the writers have to cancel out.
TEST_F (PolygonConverterTest, RoundTripThroughAnElementMemo)
{
	API_Polygon polygon {};
	API_ElementMemo memo {};
	ASSERT_TRUE (BuildHatchPolygonMemo (List (ExampleOutline), List (ExampleOutlineArcs), List (ExampleHoles), polygon, memo));
	API_Element hatch = acstub::MakeElement (API_HatchID);
	hatch.hatch.poly = polygon;
	// Archicad accepts changes to its database inside an undoable command, so the creation is
	// wrapped in one and its error code passed out through the lambda.
	const GSErrCode created = ACAPI_CallUndoableCommand ("Create Hatch", [&] () { return ACAPI_Element_Create (&hatch, &memo); });
	// The handles are released before the result is checked, because a failing ASSERT leaves the
	// function at once and would leak them.
	ACAPI_DisposeElemMemoHdls (&memo);
	ASSERT_EQ (created, NoError);

	// What went in comes back, with the outline's closing coordinate written out.
	EXPECT_EQ (WriteWithHoles (hatch.header.guid),
			   R"({"polygonOutline":[{"x":0.0,"y":0.0},{"x":10.0,"y":0.0},{"x":10.0,"y":10.0},{"x":0.0,"y":10.0},{"x":0.0,"y":0.0}],)"
			   R"("holes":[{"polygonOutline":[{"x":2.0,"y":2.0},{"x":4.0,"y":2.0},{"x":3.0,"y":4.0},{"x":2.0,"y":2.0}],)"
			   R"("polygonArcs":[{"begIndex":0,"endIndex":1,"arcAngle":-0.25}]}],)"
			   R"("polygonArcs":[{"begIndex":3,"endIndex":4,"arcAngle":0.5}]})");

	// Contours read this way keep 1-based arc indices, but counted within their own contour: the
	// hole's arc, stored as 6 to 7, comes back as 1 to 2 after the 5 outline coordinates are
	// subtracted.
	const GS::Array<PolygonData> contours = GetPolygonsFromMemoCoords (hatch.header.guid, false);
	ASSERT_EQ (contours.GetSize (), 2u);
	EXPECT_EQ (contours[0].arcs.Std (), (std::vector<API_PolyArc> { { 4, 5, 0.5 } }));
	EXPECT_EQ (contours[1].arcs.Std (), (std::vector<API_PolyArc> { { 1, 2, -0.25 } }));
	EXPECT_TRUE (contours[0].zValues.IsEmpty ());
}

TEST_F (PolygonConverterTest, OutlineWriterWritesOnlyTheOutline)
{
	// The closed outline takes indices 1 to 4 and the hole 5 to 8, so the arc from 5 to 6 belongs
	// to the hole. The outline writer has to drop it, and with no arc left it writes no arcs field
	// at all.
	acstub::ElementMemoData withHoleArc = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } }, { { 1, 1 }, { 2, 1 }, { 2, 2 } } }, { { 5, 6, 1.0 } });
	const API_Guid element = AddHatchWithMemo (withHoleArc);
	EXPECT_EQ (WriteOutline (element), R"({"coordinates":[{"x":0.0,"y":0.0},{"x":4.0,"y":0.0},{"x":4.0,"y":4.0},{"x":0.0,"y":0.0}]})");

	const API_Guid withArc = AddHatchWithMemo (acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, { { 3, 4, 2.0 } }));
	// The same element is written twice: without a field name the arc is left out, and with one it
	// appears as 2 to 3 for the stored 3 to 4.
	EXPECT_EQ (WriteOutline (withArc, GS::NoValue),
			   R"({"coordinates":[{"x":0.0,"y":0.0},{"x":4.0,"y":0.0},{"x":4.0,"y":4.0},{"x":0.0,"y":0.0}]})");
	EXPECT_EQ (WriteOutline (withArc),
			   R"({"coordinates":[{"x":0.0,"y":0.0},{"x":4.0,"y":0.0},{"x":4.0,"y":4.0},{"x":0.0,"y":0.0}],"arcs":[{"begIndex":2,"endIndex":3,"arcAngle":2.0}]})");
}

// Whatever the reason for having no coordinates, the list fields are still written, as empty
// arrays, and no arcs field appears. A reader of the JSON can thus rely on the lists being there.
TEST_F (PolygonConverterTest, UnreadableMemoLeavesEmptyLists)
{
	const API_Guid element = AddHatchWithMemo (acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, { { 1, 2, 1.0 } }));
	const API_Guid withoutCoords = AddHatchWithMemo ({});
	struct Case { const char* name; API_Guid element; bool failMemo; };
	const Case cases[] = {
		{ "memo refused", element, true },
		{ "unknown element", APIGuidFromString ("12345678-1234-1234-1234-123456789ABC"), false },
		{ "no coordinates", withoutCoords, false },
	};
	for (const Case& c : cases) {
		// This case uses an element whose memo is good, so the empty answer can come from the
		// refusal alone. The fault stays on for every call, because three readers follow.
		if (c.failMemo)
			acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_GENERAL, acstub::FaultMode::Always);
		EXPECT_EQ (WriteWithHoles (c.element), R"({"polygonOutline":[],"holes":[]})") << c.name;
		EXPECT_EQ (WriteOutline (c.element), R"({"coordinates":[]})") << c.name;
		EXPECT_TRUE (GetPolygonsFromMemoCoords (c.element, true).IsEmpty ()) << c.name;
		// Without this the refusal would also hit the later cases and hide what they are meant to
		// show.
		acstub::ClearFaults ();
	}
}

TEST_F (PolygonConverterTest, MemoWithoutContourEndsIsOneContour)
{
	// The contour ends are left unset here, which is different from an empty list of them.
	// Coordinates 1 to 4 then form the one contour, entry 0 is skipped as usual, and the arc from
	// 2 to 3 is written as 1 to 2.
	acstub::ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 3, 0 }, { 3, 3 }, { 0, 0 } };
	memo.parcs = std::vector<API_PolyArc> { { 2, 3, 1.5 } };
	const API_Guid element = AddHatchWithMemo (memo);
	EXPECT_EQ (WriteWithHoles (element),
			   R"({"polygonOutline":[{"x":0.0,"y":0.0},{"x":3.0,"y":0.0},{"x":3.0,"y":3.0},{"x":0.0,"y":0.0}],"holes":[],)"
			   R"("polygonArcs":[{"begIndex":1,"endIndex":2,"arcAngle":1.5}]})");
}

TEST_F (PolygonConverterTest, InconsistentMemosAreReadOnlyAsFarAsTheyGo)
{
	// Outline of 4 closed coordinates (1..5) and a hole of 3 (6..9).
	const acstub::ElementMemoData consistent = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, { { 1, 1 }, { 2, 1 }, { 2, 2 } } });
	// The contour ends are optional so that a case can state an empty list explicitly. The outer
	// size of contourArcs has to equal contourCount, since the loop below indexes it by contour.
	struct Case {
		const char*                             name;
		std::optional<std::vector<Int32>>       pends;
		std::vector<API_PolyArc>                arcs;
		size_t                                  contourCount;
		std::vector<std::vector<API_PolyArc>>   contourArcs;
	};
	// Reading stops at the first contour end that does not lie after the previous one and within
	// the 9 coordinates. In 0, 5, 5, 9 the repeated 5 ends it, so the valid 9 behind it is not
	// used. Of the six arcs, 4 to 5 stays in the outline and 8 to 9 becomes 3 to 4 in the hole; 5
	// to 6 spans two contours and is dropped, as are the arcs that run outside the coordinates.
	const Case cases[] = {
		{ "consistent", std::vector<Int32> { 0, 5, 9 }, {}, 2, { {}, {} } },
		{ "hole ends past the coordinates", std::vector<Int32> { 0, 5, 40 }, {}, 1, { {} } },
		{ "outline ends past the coordinates", std::vector<Int32> { 0, 12, 14 }, {}, 0, {} },
		{ "contour end repeated", std::vector<Int32> { 0, 5, 5, 9 }, {}, 1, { {} } },
		{ "contour end going back", std::vector<Int32> { 0, 5, 3 }, {}, 1, { {} } },
		{ "negative contour end", std::vector<Int32> { 0, -1 }, {}, 0, {} },
		{ "only entry 0", std::vector<Int32> { 0 }, {}, 0, {} },
		{ "no entry", std::vector<Int32> {}, {}, 0, {} },
		{ "arcs beyond and across contours", std::vector<Int32> { 0, 5, 9 },
		  { { 4, 5, 1.0 }, { 9, 30, 2.0 }, { -3, 2, 3.0 }, { 5, 6, 4.0 }, { 8, 9, 5.0 }, { 1000000, 1000001, 6.0 } }, 2,
		  { { { 4, 5, 1.0 } }, { { 3, 4, 5.0 } } } },
		{ "arcs with no contour", std::vector<Int32> { 0, 40 }, { { 1, 2, 1.0 } }, 0, {} },
	};
	for (const Case& c : cases) {
		acstub::ElementMemoData memo = consistent;
		memo.pends = c.pends;
		memo.parcs = c.arcs;
		const API_Guid element = AddHatchWithMemo (memo);
		const Int64 handles = acstub::LiveHandleCount ();
		const GS::Array<PolygonData> contours = GetPolygonsFromMemoCoords (element, true);
		EXPECT_EQ (acstub::LiveHandleCount (), handles) << c.name;
		// Fatal, because the loop uses the number of contours read as an index into the expected
		// arcs.
		ASSERT_EQ (contours.GetSize (), c.contourCount) << c.name;
		for (UIndex i = 0; i < contours.GetSize (); i++) {
			EXPECT_EQ (contours[i].coordinates.GetSize (), i == 0 ? 5u : 4u) << c.name;
			// Heights were asked for, so there has to be one per coordinate for the two lists to
			// be walked together.
			EXPECT_EQ (contours[i].zValues.GetSize (), contours[i].coordinates.GetSize ()) << c.name;
			EXPECT_EQ (contours[i].arcs.Std (), c.contourArcs[i]) << c.name << " contour " << i;
		}
	}
}

TEST_F (PolygonConverterTest, HeightsFollowTheirCoordinates)
{
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } }, { { 1, 1 }, { 2, 1 }, { 2, 2 } } });
	// Heights for index 0 and the outline only: the hole's read as 0, never past the list.
	memo.meshPolyZ = std::vector<double> { 0.0, 1.0, 2.0, 3.0, 1.0 };
	// The outline's coordinates 1 to 4 take heights 1, 2, 3 and 1. The hole sits at 5 to 8, past
	// the five heights given, and so gets 0.
	const API_Guid element = AddHatchWithMemo (memo);
	EXPECT_EQ (WriteWithHoles (element, true),
			   R"({"polygonOutline":[{"x":0.0,"y":0.0,"z":1.0},{"x":4.0,"y":0.0,"z":2.0},{"x":4.0,"y":4.0,"z":3.0},{"x":0.0,"y":0.0,"z":1.0}],)"
			   R"("holes":[{"polygonOutline":[{"x":1.0,"y":1.0,"z":0.0},{"x":2.0,"y":1.0,"z":0.0},{"x":2.0,"y":2.0,"z":0.0},{"x":1.0,"y":1.0,"z":0.0}]}]})");
	// Heights are left out when not asked for, even though this memo has them.
	EXPECT_TRUE (GetPolygonsFromMemoCoords (element, false)[0].zValues.IsEmpty ());
}
