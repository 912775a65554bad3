// Level dimension creation on the sample project: what one item writes into the record (parent,
// story, fixed level, the text settings in both places, defaults kept by zero values), the level
// the stand-in settles from the parent, and the dimension origin names.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/EnumerationNames.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;
using namespace TestJson;

// Runs the creation command on the sample project and reads the stored element back, so the checks
// see the record as the project keeps it and not just the command's answer. The fixture opens the
// project again for each of its tests, so neither new dimensions nor a deleted slab carry over.
// Helpers build the positions and send one item at a time. The last test needs no project: it
// checks the origin names in both directions.
const char* const UpperSlab = "B777EAF4-E3C1-41E2-A706-5B05162781A8";	// story 1, top at 3 m, holes at (7..9, 5..7) and (1..1.6)
// Point heights count from the mesh's own level, so this corner stands at -0.2 + 1.5 = 1.3 m in
// the level test.
const char* const TerrainMesh = "47FD4905-4DD9-4CF3-A274-79F1F3813305";	// level -0.2, corner (28, 10) at 1.5

class LevelDimensionCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Opening returns an error text that is empty on success. A fatal failure here keeps
		// GoogleTest from running the test body.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}

	// Creates one level dimension and reads it back as the project keeps it.
	API_Element CreateOne (json item)
	{
		const json answer = ExecuteDirectly<CreateLevelDimensionsCommand> ({ { "levelDimensionsData", json::array ({ item }) } });
		API_Element element {};
		// A refused item has no elementId. The two fallbacks then give an empty text instead of
		// throwing, and the check below prints the whole answer.
		const std::string guid = answer["elements"][0].value ("elementId", json::object ()).value ("guid", "");
		EXPECT_FALSE (guid.empty ()) << answer.dump ();
		// Without a GUID the zeroed element is returned, so the caller's own checks still run and
		// fail on its values.
		if (!guid.empty ()) {
			EXPECT_TRUE (acstub::GetStoredElement (APIGuidFromString (guid.c_str ()), element));
		}
		return element;
	}
};

// A list of pairs that each start with a string becomes a JSON object, here one with the keys x
// and y.
json At (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

TEST_F (LevelDimensionCreationTest, AParentWinsOverTheFixedLevelAndGivesItsStoryAndTop)
{
	// The item gives both a parent and the level 7. The parent decides: the level is not fixed and
	// reads 3, the slab's top, and the story is the slab's 1 although no floor index was sent.
	const API_Element element = CreateOne ({ { "position", At (3, 3) }, { "parentElementId", Id (UpperSlab) }, { "level", 7.0 } });
	const API_LevelDimensionType& dimension = element.levelDimension;
	EXPECT_EQ (dimension.parentType, API_SlabID);
	EXPECT_EQ (Text (dimension.parentGuid), UpperSlab);
	EXPECT_FALSE (dimension.staticLevel);
	EXPECT_EQ (element.header.floorInd, 1);
	EXPECT_DOUBLE_EQ (dimension.level, 3.0);
	EXPECT_DOUBLE_EQ (dimension.loc.x, 3.0);
	EXPECT_DOUBLE_EQ (dimension.loc.y, 3.0);
}

TEST_F (LevelDimensionCreationTest, FloorIndexOverridesTheParentsStory)
{
	// Story 0 is a valid index, so it must be told apart from a floor index that was not given.
	const API_Element element = CreateOne ({ { "position", At (3, 3) }, { "parentElementId", Id (UpperSlab) }, { "floorIndex", 0 } });
	EXPECT_EQ (element.header.floorInd, 0);
	EXPECT_EQ (element.levelDimension.parentType, API_SlabID);
}

// The stand-in's level: the parent's height where the marker stands, else the story's.
TEST_F (LevelDimensionCreationTest, TheLevelShownFollowsTheParentAtThePosition)
{
	struct LevelCase {
		const char* name;
		json        item;
		double      level;
		bool        fixed;
	};
	// The fixed level of 2.5 holds even though story 1 lies at 3.0. A marker outside the mesh
	// keeps its parent, but takes the height of the mesh's story.
	const LevelCase cases[] = {
		{ "slab top", { { "position", At (3, 3) }, { "parentElementId", Id (UpperSlab) } }, 3.0, false },
		{ "mesh vertex", { { "position", At (28, 10) }, { "parentElementId", Id (TerrainMesh) } }, 1.3, false },
		{ "mesh level line point", { { "position", At (21, 5) }, { "parentElementId", Id (TerrainMesh) } }, 0.2, false },
		{ "outside the mesh: its story", { { "position", At (50, 50) }, { "parentElementId", Id (TerrainMesh) } }, 0.0, false },
		{ "fixed level", { { "position", At (0, 0) }, { "level", 2.5 }, { "floorIndex", 1 } }, 2.5, true },
		{ "story level", { { "position", At (0, 0) }, { "floorIndex", 1 } }, 3.0, false },
	};
	for (const LevelCase& c : cases) {
		const API_Element element = CreateOne (c.item);
		EXPECT_NEAR (element.levelDimension.level, c.level, 1e-9) << c.name;
		EXPECT_EQ (element.levelDimension.staticLevel, c.fixed) << c.name;
	}
	// Between the mesh's points the height lies within theirs.
	const double inside = CreateOne ({ { "position", At (23, 5) }, { "parentElementId", Id (TerrainMesh) } }).levelDimension.level;
	EXPECT_GT (inside, -0.2);
	EXPECT_LT (inside, 1.3);
}

TEST_F (LevelDimensionCreationTest, TextSettingsGoToBothPlacesAndZeroValuesKeepTheDefaults)
{
	// The header needs its type before the call, since that selects whose defaults are read.
	// Comparing with these values keeps the test independent of what the defaults are.
	API_Element defaults {};
	defaults.header.type = API_ElemType (API_LevelDimensionID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);

	// Zero and a negative pen both mean that the default stays, and the same holds for the text
	// height, the marker size and the layer.
	const API_Element kept = CreateOne ({ { "position", At (1, 1) }, { "pen", 0 }, { "textPen", -3 }, { "textHeight", 0 }, { "markerSize", 0 }, { "layerIndex", 0 } });
	EXPECT_EQ (kept.levelDimension.pen, defaults.levelDimension.pen);
	EXPECT_EQ (kept.levelDimension.textPen, defaults.levelDimension.textPen);
	EXPECT_EQ (kept.levelDimension.note1.notePen, defaults.levelDimension.note1.notePen);
	EXPECT_EQ (kept.levelDimension.textHeight, defaults.levelDimension.textHeight);
	EXPECT_EQ (kept.levelDimension.note1.noteSize, defaults.levelDimension.note1.noteSize);
	EXPECT_EQ (kept.levelDimension.markerSize, defaults.levelDimension.markerSize);
	EXPECT_EQ (kept.header.layer, defaults.header.layer);

	const API_Element set = CreateOne ({ { "position", At (1, 1) }, { "pen", 7 }, { "textPen", 5 }, { "textHeight", 3.5 }, { "markerSize", 4.0 },
										 { "dimForm", 19 }, { "needPlus", true }, { "angle", -7.0 }, { "origin", "Altitude" } });
	const API_LevelDimensionType& dimension = set.levelDimension;
	EXPECT_EQ (dimension.pen, 7);
	EXPECT_EQ (dimension.textPen, 5);
	// Text pen and height are stored twice, in the dimension and in its first note. Both places
	// must change together, or the record would contradict itself.
	EXPECT_EQ (dimension.note1.notePen, 5);
	EXPECT_DOUBLE_EQ (dimension.textHeight, 3.5);
	EXPECT_DOUBLE_EQ (dimension.note1.noteSize, 3.5);
	EXPECT_DOUBLE_EQ (dimension.markerSize, 4.0);
	EXPECT_EQ (dimension.dimForm, 19);
	EXPECT_TRUE (dimension.needPlus);
	// A negative angle is a real value and is stored as given, unlike a negative pen.
	EXPECT_DOUBLE_EQ (dimension.angle, -7.0);
	EXPECT_EQ (dimension.origin, APIDimOrigin_Altitude);
}

TEST_F (LevelDimensionCreationTest, TheGuidOfADeletedElementIsNoParent)
{
	// The slab is removed first, so its GUID is well formed but names nothing in the project.
	ASSERT_TRUE (acstub::RemoveElement (APIGuidFromString (UpperSlab)));
	const json answer = ExecuteDirectly<CreateLevelDimensionsCommand> (
		{ { "levelDimensionsData", json::array ({ { { "position", At (3, 3) }, { "parentElementId", Id (UpperSlab) } } }) } });
	// The error stands in the item's own place in the list. Comparing the whole answer also rules
	// out further fields next to it.
	const json expected = { { "elements", json::array ({ { { "error", { { "code", BadParameters }, { "message", "Invalid parent element GUID" } } } } }) } };
	EXPECT_EQ (answer, expected);
}

TEST (DimensionOriginNames, NamesReadExactlyAndOtherIdsWriteProjectZero)
{
	const char* const names[] = { "ProjectZero", "ReferenceLevel1", "ReferenceLevel2", "StoredOrigin", "Altitude" };
	for (Int32 id = 0; id < 5; ++id) {
		// The variable starts at another value, 4 for id 0, so a parser that returned true without
		// writing would be caught. The names stand in the order of their numeric ids, which the
		// comparison below relies on.
		API_DimOriginID origin = static_cast<API_DimOriginID> (4 - id);
		EXPECT_TRUE (ParseDimensionOriginString (names[id], origin));
		EXPECT_EQ (origin, id);
		EXPECT_EQ (DimensionOriginToString (origin).ToUTF8 (), names[id]);
	}
	// Writing falls back to a name for ids outside the range, while reading refuses unknown names.
	for (Int32 id : { 5, -1, -100 })
		EXPECT_EQ (DimensionOriginToString (static_cast<API_DimOriginID> (id)).ToUTF8 (), "ProjectZero");
	// One variable goes through all the refused names, so a single check at the end shows that
	// none of them wrote to it.
	API_DimOriginID untouched = APIDimOrigin_StoredOrigin;
	for (const char* other : { "projectzero", "ALTITUDE", "" })
		EXPECT_FALSE (ParseDimensionOriginString (other, untouched)) << other;
	EXPECT_EQ (untouched, APIDimOrigin_StoredOrigin);
}

}
