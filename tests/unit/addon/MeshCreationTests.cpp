// Mesh creation: the outline and level-line memo builders (layout, refusals, failed allocations
// that leave the memo as it was), the fields of one item, and a full CreateMeshes run.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Commands/Element/Common/MeshGeometry.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

// Both ids are fixed so that a test can name the attributes in an item's JSON. SetUp registers
// this one as a building material and the next one as a surface, which makes the surface a real
// attribute of the wrong type for 'buildingMaterialId'.
const API_Guid MeshTestMaterial = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000b1");
const API_Guid MeshTestSurface = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000b2");

// Goes through JSON text, since the builders take GS::ObjectState while the tests write nlohmann
// literals. A conversion that fails is reported with the text, yet the object is still returned
// and the test carries on.
GS::ObjectState MeshTestObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// Converts entry by entry and keeps the order. An empty JSON array gives an empty GS array, which
// the tests use for "no holes".
GS::Array<GS::ObjectState> MeshTestArray (const json& values)
{
	GS::Array<GS::ObjectState> array;
	for (const json& value : values)
		array.Push (MeshTestObject (value));
	return array;
}

// The way back from MeshTestObject. Comparing parsed JSON instead of text keeps the order of the
// keys out of the comparison.
json MeshTestJson (const GS::ObjectState& object)
{
	return json::parse (GS::ObjectStateToJSON (object));
}

// One coordinate with its height; the builders read x and y for the plan outline and z for the
// separate height table.
json P3 (double x, double y, double z)
{
	return { { "x", x }, { "y", y }, { "z", z } };
}

// A 10 × 8 m outline rising to the north-east.
json Outline ()
{
	return json::array ({ P3 (0, 0, 0), P3 (10, 0, 1), P3 (10, 8, 2), P3 (0, 8, 1) });
}

// A valid item with the given fields laid over it. update replaces a key that is already there, so
// an extra 'polygonCoordinates' would take the place of the outline.
json MeshItem (json extra = json::object ())
{
	json item = { { "polygonCoordinates", Outline () } };
	item.update (extra);
	return item;
}

// Copies the entries of a memo handle into a vector so that whole tables can be compared at once.
// A null handle gives an empty vector, and the vector stays valid after the memo is disposed of.
template <typename T>
std::vector<T> MeshTestTable (T** table)
{
	return table == nullptr ? std::vector<T> {} : std::vector<T> (*table, *table + MemoHandleCount (table));
}

// Holds the tool defaults for the length of a scope and owns the handles in the memo. Copying is
// deleted because two copies would dispose of the same handles twice.
struct MeshDefaults {
	MeshDefaults ()
	{
		// The type has to be set before the call, as it tells ACAPI_Element_GetDefaults which
		// tool's defaults to fetch.
		element.header.type = API_ElemType (API_MeshID);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
	}
	~MeshDefaults () { ACAPI_DisposeElemMemoHdls (&memo); }
	MeshDefaults (const MeshDefaults&) = delete;
	MeshDefaults& operator= (const MeshDefaults&) = delete;

	API_Element     element {};
	API_ElementMemo memo {};
};

// Every test starts from a reset host with two attributes added. FillMesh runs the per-item step
// of the command alone, while the builder tests call the memo functions directly.
class MeshCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The reset comes first: the attributes added below belong to the state it would clear.
		acstub::ResetStandIn ();
		material = acstub::AddAttribute (API_BuildingMaterialID, "Mesh Test Soil", nullptr, 0, MeshTestMaterial);
		surface = acstub::AddAttribute (API_MaterialID, "Mesh Test Grass", nullptr, 0, MeshTestSurface);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The mesh one item makes of the Mesh defaults, or the item's error.
	GS::Optional<GS::ObjectState> FillMesh (const json& item, API_Element& mesh)
	{
		// The memo lives no longer than this call, so a test that uses FillMesh can check the
		// record but not the tables behind it.
		MeshDefaults defaults;
		GS::Optional<GS::ObjectState> error =
			CreateMeshesCommand ().SetTypeSpecificParameters (defaults.element, defaults.memo, GetStories (), MeshTestObject (item));
		// Copied whether or not the item failed; callers look at the returned error first.
		mesh = defaults.element;
		return error;
	}

	// Indices handed out by AddAttribute in SetUp. Element records refer to attributes by index,
	// items in JSON by guid.
	API_AttributeIndex material, surface;
};

// Contour tables count from 1 and leave slot 0 unused, and every contour repeats its first point
// at its end. Here the outline takes slots 1 to 4 and closes in 5, the hole takes 6 to 8 and
// closes in 9, so nCoords is 9 while the tables have 10 entries.
TEST_F (MeshCreationTest, OutlineHolesAndHeightsTakeArchicadsLayout)
{
	API_Element     mesh {};
	API_ElementMemo memo {};
	// A copy that can be extended, so the closing point below is added to this test's outline
	// alone.
	json outline = Outline ();
	outline.push_back (P3 (0, 0, 5));	// repeats the first point in plan: dropped
	GS::Array<GS::ObjectState> coordinates = MeshTestArray (outline);
	// The hole is given closed: its fourth point repeats the first and is dropped, leaving three.
	// Its arc counts from 0 within the hole's own points.
	const json hole = { { "polygonOutline", { P3 (2, 2, 0.5), P3 (4, 2, 0.5), P3 (3, 4, 0.7), P3 (2, 2, 0.5) } },
						{ "polygonArcs", json::array ({ { { "begIndex", 0 }, { "endIndex", 1 }, { "arcAngle", 0.5 } } }) } };
	// The second entry has no 'arcAngle' and must be passed over without leaving a gap in the arc
	// table.
	const json arcs = { { { "begIndex", 1 }, { "endIndex", 2 }, { "arcAngle", 0.25 } }, { { "begIndex", 2 }, { "endIndex", 3 } } };
	ASSERT_FALSE (BuildMeshPolyMemoFromGeometry (mesh, memo, coordinates, MeshTestArray (arcs), MeshTestArray (json::array ({ hole }))).HasValue ());

	// The builder takes the list by reference and removes the repeated closing point from it, so
	// five points become four for the caller too.
	EXPECT_EQ (coordinates.GetSize (), 4u);
	EXPECT_EQ (mesh.mesh.poly.nCoords, 9);	// 4 + 1 outline, 3 + 1 hole
	EXPECT_EQ (mesh.mesh.poly.nSubPolys, 2);
	EXPECT_EQ (mesh.mesh.poly.nArcs, 2);	// the entry without its angle takes no slot
	// Each entry is the last slot of a contour: 0 for the unused start, 5 for the outline, 9 for
	// the hole.
	EXPECT_EQ (MeshTestTable (memo.pends), (std::vector<Int32> { 0, 5, 9 }));
	// Heights run parallel to the coordinates: the unused slot, then 0, 1, 2, 1 and the closing 0,
	// then 0.5, 0.5, 0.7 and the closing 0.5. The height 5 of the dropped point appears nowhere.
	EXPECT_EQ (MeshTestTable (memo.meshPolyZ), (std::vector<double> { 0, 0, 1, 2, 1, 0, 0.5, 0.5, 0.7, 0.5 }));
	const std::vector<API_Coord> coords = MeshTestTable (memo.coords);
	ASSERT_EQ (coords.size (), 10u);
	EXPECT_DOUBLE_EQ (coords[5].x, 0.0);	// the outline closed on its first point
	EXPECT_DOUBLE_EQ (coords[9].x, 2.0);
	const std::vector<API_PolyArc> polyArcs = MeshTestTable (memo.parcs);
	ASSERT_EQ (polyArcs.size (), 2u);
	// Arc indices move from 0-based input to the slots of the table: outline point 1 is slot 2,
	// and point 0 of the hole is slot 6, the first after the outline's closing slot 5.
	EXPECT_EQ (polyArcs[0].begIndex, 2);
	EXPECT_EQ (polyArcs[1].begIndex, 6);
	EXPECT_DOUBLE_EQ (polyArcs[1].arcAngle, 0.5);

	// Rebuilt without arcs, the arc table goes.
	coordinates = MeshTestArray (Outline ());
	// The same record and memo are used again, so this also checks that tables of an earlier build
	// are replaced and that the hole's contour end disappears.
	ASSERT_FALSE (BuildMeshPolyMemoFromGeometry (mesh, memo, coordinates, {}, {}).HasValue ());
	EXPECT_EQ (memo.parcs, nullptr);
	EXPECT_EQ (mesh.mesh.poly.nArcs, 0);
	EXPECT_EQ (MeshTestTable (memo.pends), (std::vector<Int32> { 0, 5 }));
	ACAPI_DisposeElemMemoHdls (&memo);
}

// The outline and the holes must be found valid before anything is written, since the caller's
// record and memo are expected unchanged after a refusal.
TEST_F (MeshCreationTest, RefusedOutlinesLeaveRecordAndMemoAsTheyWere)
{
	// The last case puts a valid closed hole before the bad one, so the refusal comes after one
	// hole has already passed and the message has to name index 1.
	const struct {
		json        coordinates;
		json        holes;
		std::string message;
	} cases[] = {
		{ { P3 (0, 0, 0), P3 (1, 0, 0) }, json::array (), "'polygonCoordinates' must contain at least 3 coordinates." },
		{ Outline (), { { { "polygonArcs", json::array () } } },
		  "Invalid hole at index 0: each hole must be an object with a 'polygonOutline' (or legacy 'polygonCoordinates') coordinate array." },
		{ Outline (), { { { "polygonOutline", { P3 (2, 2, 0), P3 (3, 2, 0), P3 (3, 3, 0), P3 (2, 2, 0) } } }, { { "polygonOutline", { P3 (1, 1, 0), P3 (2, 1, 0) } } } },
		  "Invalid hole at index 1: the hole outline must contain at least 3 coordinates." },
	};
	for (const auto& c : cases) {
		API_Element     mesh {};
		API_ElementMemo memo {};
		// A recognisable start value: 7 coordinates fit none of the cases, so finding 7 afterwards
		// shows that the record was not written.
		mesh.mesh.poly = { 7, 1, 0 };
		GS::Array<GS::ObjectState> coordinates = MeshTestArray (c.coordinates);
		const GS::Optional<GS::UniString> message = BuildMeshPolyMemoFromGeometry (mesh, memo, coordinates, {}, MeshTestArray (c.holes));
		ASSERT_TRUE (message.HasValue ()) << c.message;
		EXPECT_EQ (message->ToUTF8 (), c.message);
		EXPECT_EQ (mesh.mesh.poly.nCoords, 7);
		// The memo began with no tables, and a refused outline must not leave a new one for the
		// caller to release.
		EXPECT_EQ (memo.coords, nullptr);
	}
}

// Level lines are stored differently from contours: no unused slot 0 and no closing point. The
// points of all lines follow one another, and the end table says where each line stops.
TEST_F (MeshCreationTest, LevelLinesSkipEmptyOnesAndKeepTheirOrder)
{
	API_Element     mesh {};
	API_ElementMemo memo {};
	// Five entries, two of them without points: one has an empty 'coordinates' array, the other
	// lacks the key. Both are passed over, so three lines with 2, 1 and 3 points remain. A line of
	// a single point is kept.
	const json lines = { { { "coordinates", { P3 (1, 1, 0.1), P3 (1, 7, 0.3) } } },
						 { { "coordinates", json::array () } },
						 json::object (),
						 { { "coordinates", { P3 (5, 4, 1.5) } } },
						 { { "coordinates", { P3 (8, 1, 1.0), P3 (8, 4, 1.4), P3 (8, 7, 1.9) } } } };
	ASSERT_EQ (BuildMeshSublinesMemoFromGeometry (mesh, memo, MeshTestArray (lines)), NoError);
	EXPECT_EQ (mesh.mesh.levelLines, 3);
	EXPECT_EQ (mesh.mesh.levelCoords, 6);
	// Running totals of the points: 2, then 2 + 1 = 3, then 3 + 3 = 6. The last entry equals
	// levelCoords.
	EXPECT_EQ (MeshTestTable (memo.meshLevelEnds), (std::vector<Int32> { 2, 3, 6 }));
	const std::vector<API_Coord3D> points = MeshTestTable (memo.meshLevelCoords);
	ASSERT_EQ (points.size (), 6u);
	// Index 2 is the lone point of the fourth entry, which proves that the two empty entries
	// before it took no place.
	EXPECT_DOUBLE_EQ (points[2].z, 1.5);
	EXPECT_DOUBLE_EQ (points[5].y, 7.0);

	// No level lines at all: none left behind.
	ASSERT_EQ (BuildMeshSublinesMemoFromGeometry (mesh, memo, {}), NoError);
	// The counts have to go to zero together with the handles, or the record would announce lines
	// that the memo no longer holds.
	EXPECT_EQ (mesh.mesh.levelLines, 0);
	EXPECT_EQ (mesh.mesh.levelCoords, 0);
	EXPECT_EQ (memo.meshLevelCoords, nullptr);
	EXPECT_EQ (memo.meshLevelEnds, nullptr);
	ACAPI_DisposeElemMemoHdls (&memo);
}

// Every table the builders allocate, refused in turn: the item fails with Archicad's out-of-memory
// code and the memo keeps what it had.
TEST_F (MeshCreationTest, FailedAllocationsFailTheItemAndChangeNothing)
{
	// 4 outline points: 6 slots of coordinates (96 B) and heights (48 B), 2 contour ends (8 B),
	// 1 arc (16 B); one level line of 2 points (48 B, the second table of that size) and its end (4 B).
	const json arcs = json::array ({ { { "begIndex", 0 }, { "endIndex", 1 }, { "arcAngle", 0.5 } } });
	// One item that makes the builders allocate all six tables. An item without arcs would never
	// ask for the 16 bytes, and its fault would not be hit.
	const json item = MeshItem ({ { "polygonArcs", arcs }, { "sublines", { { { "coordinates", { P3 (1, 1, 0), P3 (2, 2, 0) } } } } } });
	const std::string polygon = "Not enough memory for the mesh polygon.";
	const std::string levelLines = "Not enough memory for the level lines of the mesh.";
	// A table is picked by its size in bytes and by which request of that size it is. Size 48
	// comes up twice, first for the heights and then for the level-line points, so nth decides
	// which of the two messages is due.
	const struct {
		const char* size;
		int         nth;
		std::string message;
	} tables[] = { { "96", 1, polygon }, { "48", 1, polygon }, { "8", 1, polygon }, { "16", 1, polygon }, { "48", 2, levelLines }, { "4", 1, levelLines } };
	for (const auto& table : tables) {
		// The size is matched as text, so a change to the outline, the arcs or the level line in
		// the item means working out these sizes again.
		acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Nth, table.nth, table.size);
		API_Element mesh {};
		const GS::Optional<GS::ObjectState> error = FillMesh (item, mesh);
		ASSERT_TRUE (error.HasValue ()) << table.size << " #" << table.nth;
		EXPECT_EQ (MeshTestJson (*error), ErrorAnswer (APIERR_MEMFULL, table.message)) << table.size << " #" << table.nth;
		// Cleared inside the loop, so that the next table's fault is the only one in force.
		acstub::ClearFaults ();
	}

	// The second half calls the builders directly on a memo that already has tables, because
	// FillMesh releases its memo before a test could look at it.
	API_Element     mesh {};
	API_ElementMemo memo {};
	GS::Array<GS::ObjectState> coordinates = MeshTestArray (Outline ());
	ASSERT_FALSE (BuildMeshPolyMemoFromGeometry (mesh, memo, coordinates, {}, {}).HasValue ());
	ASSERT_EQ (BuildMeshSublinesMemoFromGeometry (mesh, memo, MeshTestArray (json::array ({ { { "coordinates", { P3 (1, 1, 0) } } } }))), NoError);
	// The handles themselves are kept for comparison: finding the same pointers afterwards means
	// that the old tables were neither released nor replaced.
	API_Coord** const coordsBefore = memo.coords;
	API_Coord3D** const levelBefore = memo.meshLevelCoords;
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Always);
	GSErrCode allocationError = NoError;
	// Built afresh because the outline builder may shorten the list it is given.
	coordinates = MeshTestArray (Outline ());
	// The outline builder returns a message and passes the error code through the optional last
	// argument. The level-line builder below returns the code itself.
	EXPECT_TRUE (BuildMeshPolyMemoFromGeometry (mesh, memo, coordinates, {}, {}, &allocationError).HasValue ());
	EXPECT_EQ (allocationError, APIERR_MEMFULL);
	EXPECT_EQ (BuildMeshSublinesMemoFromGeometry (mesh, memo, MeshTestArray (json::array ({ { { "coordinates", { P3 (1, 1, 0), P3 (2, 2, 0) } } } }))), APIERR_MEMFULL);
	acstub::ClearFaults ();
	EXPECT_EQ (memo.coords, coordsBefore);
	EXPECT_EQ (memo.meshLevelCoords, levelBefore);
	EXPECT_EQ (mesh.mesh.poly.nCoords, 5);
	// Still the single point of the first build; the refused call had two, so a count written too
	// early would show as 2.
	EXPECT_EQ (mesh.mesh.levelCoords, 1);
	ACAPI_DisposeElemMemoHdls (&memo);
}

// Compares a mesh made from the bare outline with meshes whose items set further fields, which
// separates a value that was applied from one that was passed over.
TEST_F (MeshCreationTest, ItemFieldsOverrideTheDefaultsOnlyWhereTheyMean)
{
	// The reference for the second half: the defaults as they come through when an item gives
	// nothing but its outline.
	API_Element fresh {};
	ASSERT_FALSE (FillMesh (MeshItem (), fresh).HasValue ());

	API_Element mesh {};
	ASSERT_FALSE (FillMesh (MeshItem ({ { "floorIndex", 1 }, { "level", 2.5 }, { "skirtType", "SurfaceOnlyWithoutSkirt" }, { "ridges", "AllSmooth" },
										{ "showLines", false }, { "contourPen", 5 }, { "levelPen", 6 }, { "lineTypeIndex", 2 } }), mesh).HasValue ());
	EXPECT_EQ (mesh.header.floorInd, 1);
	EXPECT_DOUBLE_EQ (mesh.mesh.level, 2.5);	// heights are not moved between stories
	// The names in the item become numbers in the record: 'SurfaceOnlyWithoutSkirt' is stored as
	// 3, and 'AllSmooth' as 1 in the ridges field.
	EXPECT_EQ (mesh.mesh.skirt, 3);
	EXPECT_EQ (mesh.mesh.ridges, 1);
	EXPECT_EQ (mesh.mesh.showLines, 0);
	EXPECT_EQ (mesh.mesh.contPen, 5);
	EXPECT_EQ (mesh.mesh.levelPen, 6);
	EXPECT_EQ (mesh.mesh.ltypeInd, API_AttributeIndex (2));

	// Pens and line types below 1, unknown names and a lone skirt level keep the defaults.
	ASSERT_FALSE (FillMesh (MeshItem ({ { "contourPen", 0 }, { "levelPen", -1 }, { "lineTypeIndex", -1 }, { "skirtType", "Hovering" },
										{ "ridges", "Jagged" }, { "skirtLevel", 4.0 } }), mesh).HasValue ());
	// Values such as 0 and -1 fit the field but name no pen, so they are passed over without an
	// error. Numbers that do not fit the field at all are refused in
	// ItemsThatCannotStandAreRefused.
	EXPECT_EQ (mesh.mesh.contPen, fresh.mesh.contPen);
	EXPECT_EQ (mesh.mesh.levelPen, fresh.mesh.levelPen);
	EXPECT_EQ (mesh.mesh.ltypeInd, fresh.mesh.ltypeInd);
	EXPECT_EQ (mesh.mesh.skirt, fresh.mesh.skirt);
	EXPECT_EQ (mesh.mesh.ridges, fresh.mesh.ridges);
	// The skirt level is taken although the unknown skirt type beside it was passed over, and it
	// leaves the mesh's own level alone.
	EXPECT_DOUBLE_EQ (mesh.mesh.skirtLevel, 4.0);
	EXPECT_DOUBLE_EQ (mesh.mesh.level, fresh.mesh.level);
}

// A surface override in the defaults would hide the surface of a newly chosen building material,
// so choosing one clears the overrides, while an item without a material keeps them.
TEST_F (MeshCreationTest, BuildingMaterialClearsTheDefaultsSurfaceOverrides)
{
	// Read together with the default element and handed back with it, so that only the two
	// surfaces of the tool default change.
	acstub::ElementMemoData memo;
	API_Element defaults = acstub::GetToolDefault (API_ElemType (API_MeshID), &memo);
	defaults.mesh.topMat = surface;
	defaults.mesh.botMat = surface;
	acstub::SetToolDefault (defaults, memo);

	API_Element mesh {};
	ASSERT_FALSE (FillMesh (MeshItem (), mesh).HasValue ());
	// The control case: without 'buildingMaterialId' the override set above must come through,
	// otherwise the later checks would prove nothing.
	EXPECT_TRUE (mesh.mesh.topMat.HasValue ());
	ASSERT_FALSE (FillMesh (MeshItem ({ { "buildingMaterialId", Id (Text (MeshTestMaterial)) } }), mesh).HasValue ());
	EXPECT_EQ (mesh.mesh.buildingMaterial, material);
	EXPECT_FALSE (mesh.mesh.topMat.HasValue ());
	EXPECT_FALSE (mesh.mesh.sideMat.HasValue ());
	EXPECT_FALSE (mesh.mesh.botMat.HasValue ());
}

TEST_F (MeshCreationTest, ItemsThatCannotStandAreRefused)
{
	// The three material cases are the null guid, the guid of an existing surface and a guid
	// nobody registered. The numbers lie outside their fields: 40000 is above 32767, -32769 is one
	// below -32768, and 3000000000 is above 2147483647, hence written as a double.
	const struct {
		json        item;
		std::string message;
	} cases[] = {
		{ MeshItem ({ { "buildingMaterialId", Id (Text (APINULLGuid)) } }), "Invalid mesh building material." },
		{ MeshItem ({ { "buildingMaterialId", Id (Text (MeshTestSurface)) } }), "Invalid mesh building material." },
		{ MeshItem ({ { "buildingMaterialId", Id (Text (UnknownGuid)) } }), "Invalid mesh building material." },
		{ { { "polygonCoordinates", { P3 (0, 0, 0), P3 (1, 0, 0) } } }, "'polygonCoordinates' must contain at least 3 coordinates." },
		{ json::object (), "'polygonCoordinates' must contain at least 3 coordinates." },
		{ MeshItem ({ { "floorIndex", 40000 } }), "The value of 'floorIndex' is out of range." },
		{ MeshItem ({ { "contourPen", 70000 } }), "The value of 'contourPen' is out of range." },
		{ MeshItem ({ { "levelPen", -32769 } }), "The value of 'levelPen' is out of range." },
		{ MeshItem ({ { "lineTypeIndex", 3000000000.0 } }), "The value of 'lineTypeIndex' is out of range." },
	};
	for (const auto& c : cases) {
		API_Element mesh {};
		const GS::Optional<GS::ObjectState> error = FillMesh (c.item, mesh);
		ASSERT_TRUE (error.HasValue ()) << c.item.dump ();
		// The whole error object is compared, so an additional key in the answer would fail the
		// test as well.
		EXPECT_EQ (MeshTestJson (*error), ErrorAnswer (BadParameters, c.message)) << c.item.dump ();
	}
}

// Runs the command from its JSON parameters to the stored element, to show that what the builders
// prepare reaches the database and that a bad second item does not undo the first.
TEST_F (MeshCreationTest, CreateMeshesStoresTheTerrainAndAnswersEachItem)
{
	// A 3-point outline given closed, a hole and two level lines; then an item that fails alone.
	const json hole = { { "polygonOutline", { P3 (4, 3, 1), P3 (6, 3, 1), P3 (6, 5, 1.2), P3 (4, 5, 1.2) } } };
	// Four points are given, the last repeating the first, so three remain. The hole is given open
	// with four points; both forms must end up closed in the memo.
	const json terrain = { { "polygonCoordinates", { P3 (0, 0, 0), P3 (10, 0, 1), P3 (5, 8, 2), P3 (0, 0, 0) } },
						   { "holes", { hole } },
						   { "sublines", { { { "coordinates", { P3 (2, 1, 0.2), P3 (8, 1, 0.8) } } }, { { "coordinates", { P3 (5, 6, 1.6) } } } } },
						   { "id", "TERRAIN-1" } };
	const json answer = ExecuteDirectly<CreateMeshesCommand> (
		{ { "meshesData", { terrain, MeshItem ({ { "buildingMaterialId", Id (Text (APINULLGuid)) } }) } } });
	// The answer has one entry per item in input order, an elementId or an error, so the position
	// is what links a result to its item.
	ASSERT_EQ (answer["elements"].size (), 2u) << answer.dump ();
	EXPECT_EQ (answer["elements"][1], ErrorAnswer (BadParameters, "Invalid mesh building material."));
	const API_Guid guid = APIGuidFromString (answer["elements"][0]["elementId"]["guid"].get<std::string> ().c_str ());

	API_Element              stored {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (guid, stored, &memo));
	EXPECT_EQ (stored.header.type.typeID, API_MeshID);
	EXPECT_EQ (stored.mesh.poly.nCoords, 9);	// 3 + 1 outline, 4 + 1 hole
	EXPECT_EQ (stored.mesh.poly.nSubPolys, 2);
	// Slot 0 is unused, slots 1 to 3 hold 0, 1, 2 and slot 4 closes with 0; the hole fills slots 5
	// to 8 with 1, 1, 1.2, 1.2 and closes with 1 in slot 9.
	EXPECT_EQ (memo.meshPolyZ, (std::vector<double> { 0, 0, 1, 2, 0, 1, 1, 1.2, 1.2, 1 }));
	// The first level line ends after 2 points and the second, a single point, after 3.
	EXPECT_EQ (memo.meshLevelEnds, (std::vector<Int32> { 2, 3 }));
	EXPECT_EQ (stored.mesh.levelLines, 2);
	EXPECT_EQ (stored.mesh.levelCoords, 3);
	// The item's 'id' travels in the memo, not in the element record.
	EXPECT_EQ (memo.elemInfoString, GS::UniString ("TERRAIN-1"));
}

}
