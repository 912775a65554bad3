// The detail writers over memos and library parts that do not hold together: lists cut short,
// ends past their lists, unique ID texts of every shape, and parts with odd defaults.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DetailWriterRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class ElementDetailWriterTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	json Details (const API_Guid& guid, ElementDetailWriter writer) { return RunDetailWriter (guid, writer); }

	// Puts the arguments of AddObjectLampDetails, which takes the details first, into the order of
	// an ElementDetailWriter, so that objects go through Details like the other element types.
	static void ObjectWriter (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
	{
		AddObjectLampDetails (details, element, stories, reads);
	}
};

// nlohmann's size () is 0 for null as well as for an empty array, so a count of 0 does not prove
// that an array was written. Tests that depend on the difference also check contains () or compare
// with json::array ().
size_t CountOf (const json& list) { return list.size (); }

TEST_F (ElementDetailWriterTest, LevelLineEndsPastTheirCoordinatesAreCutToTheirCount)
{
	API_Element mesh = acstub::MakeElement (API_MeshID);
	mesh.mesh.levelLines = 3;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } });
	// Five coordinates serve all three lines. An entry of meshLevelEnds is the index one past a
	// line's last coordinate, so the first line takes 0 and 1.
	memo.meshLevelCoords = std::vector<API_Coord3D> { { 1, 0, 1 }, { 1, 4, 1 }, { 2, 0, 2 }, { 2, 4, 2 }, { 3, 0, 3 } };
	// The second line ends at 1, before its start: empty; the third claims 40 points.
	memo.meshLevelEnds = std::vector<Int32> { 2, 1, 40 };
	const json details = Details (acstub::AddElement (mesh, memo), AddMeshDetails);
	ASSERT_EQ (CountOf (details["sublines"]), 3u);
	EXPECT_EQ (CountOf (details["sublines"][0]["coordinates"]), 2u);
	EXPECT_EQ (CountOf (details["sublines"][1]["coordinates"]), 0u);
	// Three points show that the third line starts at 2, where the first one ended, and not at the
	// second line's end of 1, which would give four. The claimed end of 40 is cut to the list's 5,
	// leaving indices 2, 3 and 4.
	EXPECT_EQ (CountOf (details["sublines"][2]["coordinates"]), 3u);
	EXPECT_EQ (details["sublines"][2]["coordinates"][2], json ({ { "x", 3.0 }, { "y", 0.0 }, { "z", 3.0 } }));
}

TEST_F (ElementDetailWriterTest, MissingMeshHeightsAnswerZeroAndAnEmptyEndListNoLines)
{
	API_Element mesh = acstub::MakeElement (API_MeshID);
	mesh.mesh.levelLines = 1;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } });
	// Heights are 1-based like the polygon's coordinates: entry 0 is a filler and 1.5 belongs to
	// the first corner. The other two corners and the closing coordinate have no entry.
	memo.meshPolyZ = std::vector<double> { 0.0, 1.5 };
	memo.meshLevelCoords = std::vector<API_Coord3D> { { 1, 0, 1 } };
	memo.meshLevelEnds = std::vector<Int32> {};
	const json details = Details (acstub::AddElement (mesh, memo), AddMeshDetails);
	ASSERT_EQ (CountOf (details["polygonCoordinates"]), 4u);
	EXPECT_EQ (details["polygonCoordinates"][0]["z"], 1.5);
	EXPECT_EQ (details["polygonCoordinates"][1]["z"], 0.0);
	// The element claims one level line, so the key is still written, but as an empty array.
	EXPECT_EQ (details["sublines"], json::array ());
}

TEST_F (ElementDetailWriterTest, AMeshWithoutLevelLinesReadsNoLevelLineMemo)
{
	API_Element mesh = acstub::MakeElement (API_MeshID);
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } });
	memo.meshLevelCoords = std::vector<API_Coord3D> { { 1, 0, 1 } };
	memo.meshLevelEnds = std::vector<Int32> { 1 };
	// The memo holds a level line while the element's own count was not set; the count decides
	// whether sublines appears.
	const API_Guid guid = acstub::AddElement (mesh, memo);
	// Clearing the log once the element is stored leaves only the calls of the writer run to be
	// counted.
	acstub::ClearCallLog ();
	const json details = Details (guid, AddMeshDetails);
	EXPECT_FALSE (details.contains ("sublines"));
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Element_GetMemo").size (), 1u);
}

TEST_F (ElementDetailWriterTest, APolygonalWallAnswersIntegerThicknessesAndItsOutline)
{
	API_Element wall = acstub::MakeElement (API_WallID);
	wall.wall.type = APIWtyp_Poly;
	wall.wall.thickness = 0.3;
	const json details = Details (acstub::AddElement (wall, acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 0.3 }, { 0, 0.3 } } })), AddWallDetails);
	EXPECT_EQ (details["geometryType"], "Polygonal");
	EXPECT_FALSE (details.contains ("arcAngle"));
	// Four corners answer five coordinates, because the outline repeats its first point at the
	// end.
	EXPECT_EQ (CountOf (details["polygonOutline"]), 5u);
	EXPECT_FALSE (details.contains ("polygonArcs"));
	// nlohmann treats 0 and 0.0 as equal, so comparing the value alone would also pass for a
	// double; the number type needs a check of its own.
	EXPECT_TRUE (details["begThickness"].is_number_integer ());
	EXPECT_TRUE (details["endThickness"].is_number_integer ());
	EXPECT_EQ (details["begThickness"], 0);
}

// Stores a polygonal roof whose side list is taken as given. It is not fitted to the contours, so
// a caller can pass a list that is too short or too long.
API_Guid AddRoofWithSides (const std::vector<std::vector<API_Coord>>& contours, std::vector<API_AttributeIndex> sides)
{
	API_Element roof = acstub::MakeElement (API_RoofID);
	roof.roof.roofClass = API_PolyRoofID;
	acstub::ElementMemoData memo = acstub::PolygonMemo (contours);
	memo.sideMaterials = std::move (sides);
	return acstub::AddElement (roof, memo);
}

TEST_F (ElementDetailWriterTest, EdgeSurfacesSkipEachContoursClosingCoordinate)
{
	// Outline 1..5, hole 6..10: edges start at 1-4 and 6-9.
	std::vector<API_AttributeIndex> sides (11, API_AttributeIndex (0));
	// Coordinate 6 is the hole's first corner, so the only override sits right behind the
	// outline's closing coordinate 5.
	sides[6] = 1;
	const API_Guid roof = AddRoofWithSides ({ { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { { 2, 2 }, { 4, 2 }, { 4, 4 }, { 2, 4 } } }, sides);
	const json materials = Details (roof, AddRoofDetails)["edgeSideMaterials"];
	ASSERT_EQ (CountOf (materials), 8u);
	// Entry 3 is the edge from coordinate 4 and entry 4 the edge from coordinate 6. If coordinate
	// 5 gave an edge too, the override would move to entry 5.
	EXPECT_EQ (materials[3]["overridden"], false);
	EXPECT_EQ (materials[4]["overridden"], true);
}

TEST_F (ElementDetailWriterTest, EdgeSurfacesStopWhereTheShorterListEnds)
{
	const std::vector<std::vector<API_Coord>> square { { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } } };
	struct Case {
		size_t sideCount;
		size_t edges;
	};
	// Side surfaces are 1-based like the coordinates: entry 0 stands for none.
	for (const Case& c : { Case { 0, 0 }, Case { 2, 0 }, Case { 3, 1 }, Case { 4, 2 }, Case { 40, 4 } }) {
		const API_Guid roof = AddRoofWithSides (square, std::vector<API_AttributeIndex> (c.sideCount, API_AttributeIndex (0)));
		const json details = Details (roof, AddRoofDetails);
		// Even an empty side list has to answer the key, and operator[] on a const json must not
		// be used with a missing key, so this check comes first.
		ASSERT_TRUE (details.contains ("edgeSideMaterials")) << c.sideCount;
		EXPECT_EQ (CountOf (details["edgeSideMaterials"]), c.edges) << c.sideCount;
	}
}

TEST_F (ElementDetailWriterTest, EdgeSurfacesWalkTheContourEndsOnlyAsFarAsTheyGo)
{
	API_Element roof = acstub::MakeElement (API_RoofID);
	roof.roof.roofClass = API_PolyRoofID;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } } });
	memo.sideMaterials = std::vector<API_AttributeIndex> (6, API_AttributeIndex (0));
	const API_Guid guid = acstub::AddElement (roof, memo);
	// A memo whose end list lost its entries: every coordinate but the last starts an edge.
	API_Element changed {};
	acstub::ElementMemoData stored;
	ASSERT_TRUE (acstub::GetStoredElement (guid, changed, &stored));
	// Only the leading 0 stays, so there is no contour end left to compare with. The walk has to
	// notice that instead of reading a second entry.
	stored.pends = std::vector<Int32> { 0 };
	ASSERT_TRUE (acstub::SetStoredElement (changed, stored));
	GS::ObjectState details;
	ReadCheck reads;
	AddEdgeSideMaterialsFromMemo (guid, details, reads);
	const json answer = json::parse (GS::ObjectStateToJSON (details));
	EXPECT_EQ (CountOf (answer["edgeSideMaterials"]), 4u);
	// The shortened end list is tolerated, not reported as a failed read.
	EXPECT_FALSE (reads.Failed ());
}

TEST_F (ElementDetailWriterTest, RoofLevelsStopAtTheirCapacityAndAtNegativeCounts)
{
	for (short count : { short (-3), short (0), short (3), short (40) }) {
		API_Element roof = acstub::MakeElement (API_RoofID);
		roof.roof.roofClass = API_PolyRoofID;
		roof.roof.levelNum = count;
		const json details = Details (acstub::AddElement (roof, acstub::PolygonMemo ({ { { 0, 0 }, { 1, 0 }, { 1, 1 } } })), AddRoofDetails);
		// Counts are held to 0 to 16: -3 answers no levels and 40 answers 16. Clamping also comes
		// before the cast, since a negative short would turn into a huge size_t.
		EXPECT_EQ (CountOf (details["levels"]), static_cast<size_t> (std::clamp<short> (count, 0, 16))) << count;
		EXPECT_FALSE (details.contains ("pivotPolygonOutline")) << "no pivot polygon in the memo";
	}
}

TEST_F (ElementDetailWriterTest, APivotPolygonEndPastItsCoordinatesStopsAtTheLastOne)
{
	API_Element roof = acstub::MakeElement (API_RoofID);
	roof.roof.roofClass = API_PolyRoofID;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 1, 0 }, { 1, 1 } } });
	// Entry 0 is the unused filler of a 1-based list, so three real points remain although the end
	// below claims nine.
	memo.pivotPolyCoords = std::vector<API_Coord> { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 } };
	memo.pivotPolyEnds = std::vector<Int32> { 0, 9 };
	const json details = Details (acstub::AddElement (roof, memo), AddRoofDetails);
	EXPECT_EQ (CountOf (details["pivotPolygonOutline"]), 3u);
}

TEST_F (ElementDetailWriterTest, UniqueIdTextsAnswerTheirMainGuidOnlyWhenWhole)
{
	struct Case {
		const char* text;
		const char* main;
	};
	const char* const Null = "00000000-0000-0000-0000-000000000000";
	// Only {guid}-{guid} counts as whole, with blanks allowed in front. A missing brace, dash or
	// second part, or a second part that is no guid, answers the null guid even where the first
	// part could be read.
	const Case cases[] = {
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8" },
		{ " \t{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8" },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{not a guid}", Null },
		{ "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", Null },
		{ "", Null },
	};
	for (const Case& c : cases) {
		char field[API_UnIDLen] {};
		// Copying one byte less than the zeroed field holds keeps a terminating zero at its end.
		std::strncpy (field, c.text, sizeof (field) - 1);
		EXPECT_EQ (APIGuidToString (ParseLibPartUnIDMainGuid (field, sizeof (field))).ToUTF8 (), c.main) << c.text;
	}
	// A field full to its last byte, without a terminating zero, is not read past.
	char full[API_UnIDLen];
	std::memset (full, '{', sizeof (full));
	EXPECT_EQ (ParseLibPartUnIDMainGuid (full, sizeof (full)), APINULLGuid);
}

// The ratios are fixed at 2.0 and 3.0, so x and y in the answer show whether a ratio was
// multiplied by the part's default or used as the size itself.
API_Guid AddPlacedObject (Int32 libInd, bool fixedSize, const std::vector<acstub::StoredAddPar>& params)
{
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = libInd;
	object.object.xRatio = 2.0;
	object.object.yRatio = 3.0;
	object.object.useXYFixSize = fixedSize;
	acstub::ElementMemoData memo;
	memo.params = params;
	return acstub::AddElement (object, memo);
}

TEST_F (ElementDetailWriterTest, ObjectSizesFollowThePartsDefaultsAndTheExactHeightName)
{
	const Int32 sized = acstub::AddLibraryPart (APILib_ObjectID, "Cabinet", 0.5, 0.25, {});
	// A default of 1e-7 is meant to count as zero, just like the plain 0.0 beside it.
	const Int32 flat = acstub::AddLibraryPart (APILib_ObjectID, "Rug", 0.0, 1e-7, {});
	struct Case {
		Int32 libInd;
		bool fixedSize;
		std::vector<acstub::StoredAddPar> params;
		json dimensions;
	};
	// Ratios scale the defaults: 2.0 * 0.5 = 1.0 and 3.0 * 0.25 = 0.75. With a fixed size,
	// defaults near zero or an index without a part, the ratios are the size. The height needs the
	// exact name ZZYZX: the lower case 9.0 is passed over although it comes first, and ZZYZ leaves
	// z at 0.0.
	const Case cases[] = {
		{ sized, false, { acstub::MakeAddPar ("zzyzx", APIParT_Length, 9.0), acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.8) },
		  { { "x", 1.0 }, { "y", 0.75 }, { "z", 0.8 } } },
		{ sized, true, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.8) }, { { "x", 2.0 }, { "y", 3.0 }, { "z", 0.8 } } },
		{ flat, false, { acstub::MakeAddPar ("ZZYZ", APIParT_Length, 0.8) }, { { "x", 2.0 }, { "y", 3.0 }, { "z", 0.0 } } },
		{ 99, false, {}, { { "x", 2.0 }, { "y", 3.0 }, { "z", 0.0 } } },
	};
	for (const Case& c : cases) {
		const json details = Details (AddPlacedObject (c.libInd, c.fixedSize, c.params), ObjectWriter);
		EXPECT_EQ (details["dimensions"], c.dimensions) << c.libInd << " " << c.fixedSize;
	}
}

TEST_F (ElementDetailWriterTest, APartIndexNamingNoPartAnswersTheNeutralBlock)
{
	const json details = Details (AddPlacedObject (-1, false, {}), ObjectWriter);
	// The block keeps its full shape with an empty name and null guids, so a reader of the JSON
	// finds the same keys as for a real part.
	EXPECT_EQ (details["libPart"], json ({ { "name", "" }, { "parentUnID", { { "guid", "00000000-0000-0000-0000-000000000000" } } },
										   { "ownUnID", { { "guid", "00000000-0000-0000-0000-000000000000" } } } }));
	EXPECT_FALSE (details.contains ("ownerElementId"));
}

}
