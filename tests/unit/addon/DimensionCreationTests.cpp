// Dimensions on the sample project as the project keeps them: the witness references an item
// writes (low bits, node ids, the zero reference of a fixed point), the story rules, the text
// settings, the Dimension tool defaults whole again after a favorite, and GetDimensionData reading
// no further than the memo's list goes.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Kept in upper case because the last test compares this text directly with the guid the command
// answers, and that is a case-sensitive string comparison.
const char* const DimensionTestWall = "4845DF18-C471-48C3-BC8C-F668B236A5FC";		// story 0, (0, 0) to (10, 0), 0.3 m
const char* const DimensionTestUpperWall = "3C10B457-8C9B-48BD-A710-2612E554DB26";	// the same on story 1

json DimensionAt (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// Gives an item whose dimension line runs through (0, -1) along the x axis. Callers pass the
// witness points as a braced list of objects, which nlohmann reads as an array.
json DimensionItem (json witnessPoints, json extra = json::object ())
{
	json item = { { "referencePoint", DimensionAt (0, -1) }, { "direction", DimensionAt (1, 0) }, { "witnessPoints", std::move (witnessPoints) } };
	// update replaces keys of the same name, so a test can add fields such as floorIndex or
	// override the ones set above. The default empty object changes nothing.
	item.update (extra);
	return item;
}

json WallPoint (const char* wall, json extra = json::object ())
{
	json point = { { "elementId", { { "guid", wall } } } };
	point.update (extra);
	return point;
}

// Without an elementId the witness point belongs to no element, so it has no story of its own to
// offer.
json FixedPoint (double x, double y)
{
	return { { "coordinate", DimensionAt (x, y) } };
}

class DimensionCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The call answers an error text, empty on success. A fatal failure in SetUp makes
		// googletest skip the test body, so no test runs on a half-open project.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Creates one dimension and reads it back as the project keeps it.
	static API_Guid CreateOne (const json& item, API_Element& element, acstub::ElementMemoData& memo)
	{
		// json::array spells the one-element list out, because a braced single json value can be
		// taken for that value itself instead of an array holding it.
		const json answer = ExecuteDirectly<CreateAssociativeDimensionsCommand> ({ { "dimensionsData", json::array ({ item }) } });
		// A refused item has no elementId. The two defaults then turn into an empty guid, and the
		// next check prints the whole answer instead of a json exception.
		const std::string guid = answer["elements"][0].value ("elementId", json::object ()).value ("guid", "");
		EXPECT_FALSE (guid.empty ()) << answer.dump ();
		const API_Guid created = APIGuidFromString (guid.c_str ());
		// The stored element is read only when a guid came back, so a refused item reports one
		// failure and leaves element and memo as the caller passed them. EXPECT is used because
		// ASSERT cannot return from a function with a result.
		EXPECT_TRUE (guid.empty () || acstub::GetStoredElement (created, element, &memo));
		return created;
	}
};

TEST_F (DimensionCreationTest, ReferencesKeepTheirLowBitsAndFullNodeIdsAndAFixedPointAZeroReference)
{
	API_Element element {};
	acstub::ElementMemoData memo;
	// The first point overflows its fields: special 257 is 256 + 1 and keeps 1, nodeType 65536 has
	// no bit below bit 16 and keeps 0. The second cuts nodeId 4294967294.7 to 4294967294. The
	// third gives both a coordinate and reference fields.
	CreateOne (DimensionItem ({ WallPoint (DimensionTestWall, { { "special", 257 }, { "nodeType", 65536 }, { "nodeStatus", 1280 }, { "nodeId", 4294967295.0 } }),
								WallPoint (DimensionTestWall, { { "line", true }, { "inIndex", 2 }, { "nodeStatus", 65535 }, { "nodeId", 4294967294.7 } }),
								{ { "coordinate", DimensionAt (12, 0) }, { "line", true }, { "inIndex", 5 }, { "special", 1 }, { "nodeId", 7 } } }),
			   element, memo);
	ASSERT_TRUE (memo.dimElems.has_value ());
	ASSERT_EQ (memo.dimElems->size (), 3u);
	// The count in the record and the length of the memo's list are separate values and have to
	// agree.
	EXPECT_EQ (element.dimension.nDimElem, 3);
	const API_Base& first = (*memo.dimElems)[0].base;
	EXPECT_EQ (first.type.typeID, API_WallID);
	EXPECT_EQ (first.special, 1);
	EXPECT_EQ (first.node_typ, 0);
	EXPECT_EQ (first.node_status, 1280);
	EXPECT_EQ (first.node_id, 4294967295u);
	const API_Base& second = (*memo.dimElems)[1].base;
	EXPECT_TRUE (second.line);
	EXPECT_EQ (second.inIndex, 2);
	// 65535 has all sixteen low bits set, which reads as -1 in a signed 16-bit field.
	EXPECT_EQ (second.node_status, -1);
	EXPECT_EQ (second.node_id, 4294967294u);
	const API_DimElem& fixed = (*memo.dimElems)[2];
	// The coordinate makes this a fixed point, so the line, inIndex, special and nodeId sent with
	// it are dropped and the reference stays zero. The place itself survives in loc.
	EXPECT_EQ (fixed.base.type.typeID, API_ZombieElemID);
	EXPECT_EQ (fixed.base.guid, APINULLGuid);
	EXPECT_FALSE (fixed.base.line);
	EXPECT_EQ (fixed.base.inIndex, 0);
	EXPECT_EQ (fixed.base.special, 0);
	EXPECT_EQ (fixed.base.node_id, 0u);
	EXPECT_DOUBLE_EQ (fixed.loc.x, 12.0);
}

TEST_F (DimensionCreationTest, TheStoryComesFromFloorIndexTruncatedOrTheFirstElementPointOrTheDefaults)
{
	acstub::SetStory (2, 6.0, "Second Floor");
	acstub::SetStory (-1, -3.0, "Basement");
	// The active story differs from story 0 of the first wall, so a 0 in the two-wall case can
	// come from that wall but not from the defaults.
	acstub::SetActiveStory (1);
	// Truncation goes toward zero: 2.9 gives 2, -0.9 gives 0 where rounding down would give -1,
	// and -1.2 gives -1. In the two-wall case the fixed point is passed over and the first wall
	// decides, not the one on story 1.
	struct {
		json item;
		short story;
	} const cases[] = {
		{ DimensionItem ({ FixedPoint (0, 0), FixedPoint (1, 0) }, { { "floorIndex", 2.9 } }), 2 },
		{ DimensionItem ({ FixedPoint (0, 0), FixedPoint (1, 0) }, { { "floorIndex", -0.9 } }), 0 },
		{ DimensionItem ({ FixedPoint (0, 0), FixedPoint (1, 0) }, { { "floorIndex", -1.2 } }), -1 },
		{ DimensionItem ({ FixedPoint (0, 0), WallPoint (DimensionTestWall), WallPoint (DimensionTestUpperWall) }), 0 },
		// the defaults give the current story
		{ DimensionItem ({ FixedPoint (0, 0), FixedPoint (1, 0) }), 1 },
	};
	for (const auto& c : cases) {
		API_Element element {};
		acstub::ElementMemoData memo;
		CreateOne (c.item, element, memo);
		EXPECT_EQ (element.header.floorInd, c.story) << c.item.dump ();
	}
}

TEST_F (DimensionCreationTest, TextSettingsReachEveryWitnessPointAndZeroOrNegativeValuesKeepTheDefaults)
{
	// The expected fallback values are read from the tool instead of written as numbers, so the
	// test holds whatever the defaults are.
	API_Element defaults {};
	defaults.header.type = API_ElemType (API_DimensionID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);
	struct {
		json extra;
		double size;
		short pen;
	} const cases[] = {
		{ { { "textHeight", 3.5 }, { "textPen", 7 } }, 3.5, 7 },
		{ { { "textHeight", 0 }, { "textPen", 0 } }, defaults.dimension.defNote.noteSize, defaults.dimension.defNote.notePen },
		{ { { "textHeight", -1 }, { "textPen", -4 } }, defaults.dimension.defNote.noteSize, defaults.dimension.defNote.notePen },
	};
	for (const auto& c : cases) {
		API_Element element {};
		acstub::ElementMemoData memo;
		CreateOne (DimensionItem ({ FixedPoint (0, 0), FixedPoint (1, 0) }, c.extra), element, memo);
		ASSERT_TRUE (memo.dimElems.has_value ());
		// The text settings are stored per witness point, so a check of the first point alone
		// would miss a writer that skips the others.
		for (const API_DimElem& point : *memo.dimElems) {
			EXPECT_DOUBLE_EQ (point.note.noteSize, c.size) << c.extra.dump ();
			EXPECT_EQ (point.note.notePen, c.pen) << c.extra.dump ();
			EXPECT_DOUBLE_EQ (point.witnessVal, defaults.dimension.defWitnessVal);
			EXPECT_EQ (point.witnessForm, defaults.dimension.defWitnessForm);
		}
	}
}

TEST_F (DimensionCreationTest, AFavoriteWithAClassificationLeavesTheToolDefaultsAsTheyWereEvenWhenTheCreationFails)
{
	acstub::FavoriteSpec favorite;
	favorite.name = "Classified Dimension";
	favorite.element = acstub::GetToolDefault (API_ElemType (API_DimensionID), &favorite.memo);
	favorite.element.dimension.linPen = 5;
	favorite.classifications.push_back ({ APINULLGuid, APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64") });
	acstub::AddFavorite (favorite);
	// Taken after the favorite is added and before any creation, so a difference later on can come
	// only from the commands.
	const std::string before = acstub::ToolDefaultsText ("Dimension");

	API_Element element {};
	acstub::ElementMemoData memo;
	CreateOne (DimensionItem ({ FixedPoint (0, 0), FixedPoint (1, 0) }, { { "favoriteName", "Classified Dimension" } }), element, memo);
	// Shows that the favorite was really applied. Without this check, unchanged tool defaults
	// would prove nothing.
	EXPECT_EQ (element.dimension.linPen, 5);
	EXPECT_EQ (acstub::ToolDefaultsText ("Dimension"), before);

	// Set after the successful creation above, so the fault strikes the thickness dimension. The
	// defaults must come back on this failing path too.
	acstub::InjectFault ("ACAPI_Element_Create", APIERR_GENERAL, acstub::FaultMode::Next);
	const json refused = ExecuteDirectly<CreateWallThicknessDimensionsCommand> (
		{ { "dimensionsData", json::array ({ { { "wallId", { { "guid", DimensionTestWall } } }, { "referencePoint", DimensionAt (0, 0) },
												{ "direction", DimensionAt (0, 1) }, { "favoriteName", "Classified Dimension" } } }) } });
	EXPECT_EQ (refused["elements"][0]["error"]["message"], "Failed to create wall thickness dimension.");
	EXPECT_EQ (acstub::ToolDefaultsText ("Dimension"), before);
}

TEST_F (DimensionCreationTest, AThicknessDimensionLiesOnTheWallsStoryWithTwoFacePoints)
{
	// The wall lies on story 1 and the active story is 0, so the expected 1 cannot come from the
	// current story.
	acstub::SetActiveStory (0);
	const json answer = ExecuteDirectly<CreateWallThicknessDimensionsCommand> (
		{ { "dimensionsData", json::array ({ { { "wallId", { { "guid", DimensionTestUpperWall } } }, { "referencePoint", DimensionAt (2, 0) },
												{ "direction", DimensionAt (0, 1) } } }) } });
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (APIGuidFromString (answer["elements"][0]["elementId"].value ("guid", "").c_str ()), element, &memo))
		<< answer.dump ();
	EXPECT_EQ (element.header.floorInd, 1);
	ASSERT_TRUE (memo.dimElems.has_value ());
	ASSERT_EQ (memo.dimElems->size (), 2u);
	for (size_t i = 0; i < 2; ++i) {
		const API_Base& base = (*memo.dimElems)[i].base;
		EXPECT_EQ (base.inIndex, i == 0 ? 11 : 21);
		EXPECT_EQ (base.guid, APIGuidFromString (DimensionTestUpperWall));
		EXPECT_EQ (base.type.typeID, API_WallID);
		EXPECT_TRUE (base.line);
	}
	// The wall runs along x and the dimension along y, so the distance between the two faces is
	// the full thickness of 0.3. It is computed, hence the tolerance.
	EXPECT_NEAR ((*memo.dimElems)[1].dimVal, 0.3, 1e-9);
}

TEST_F (DimensionCreationTest, DimensionDataReadsNoFurtherThanTheMemosListAndNamesOddForms)
{
	API_Element element {};
	acstub::ElementMemoData memo;
	const API_Guid dimension = CreateOne (DimensionItem ({ WallPoint (DimensionTestWall, { { "inIndex", 1 }, { "nodeId", 4294967295.0 }, { "nodeStatus", 1280 } }),
														   FixedPoint (4, 0) }),
										  element, memo);
	(*memo.dimElems)[1].witnessForm = 7;
	// The record now claims five points while the memo holds two. A reader that trusted the record
	// would run past the end of the list.
	element.dimension.nDimElem = 5;	// more than the list holds
	ASSERT_TRUE (acstub::SetStoredElement (element, memo));

	const json answer = ExecuteDirectly<GetDimensionDataCommand> ({ { "elements", json::array ({ { { "elementId", { { "guid", APIGuidToString (dimension).ToUTF8 () } } } } }) } });
	const json& data = answer["dimensionsData"][0];
	ASSERT_EQ (data["witnessPoints"].size (), 2u) << answer.dump ();
	const json& bound = data["witnessPoints"][0];
	EXPECT_EQ (bound["nodeId"], 4294967295u);
	EXPECT_EQ (bound["nodeStatus"], 1280);
	EXPECT_EQ (bound["baseElementId"]["guid"], DimensionTestWall);
	const json& fixed = data["witnessPoints"][1];
	EXPECT_FALSE (fixed.contains ("baseElementId"));
	EXPECT_EQ (fixed["witnessForm"], "Unknown");
	// Measured along (1, 0) from the wall point at x 0 to the fixed point at x 4.
	EXPECT_EQ (fixed["dimensionValue"], 4.0);
	EXPECT_EQ (data["dimensionLinePosition"], DimensionAt (0, -1));

	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_MEMFULL, acstub::FaultMode::Next);
	// The elementId from the first answer is sent back as it came, so the command has to accept
	// its own output as input.
	const json failed = ExecuteDirectly<GetDimensionDataCommand> ({ { "elements", json::array ({ { { "elementId", data["elementId"] } } }) } });
	EXPECT_EQ (failed["dimensionsData"][0]["error"]["message"], "Failed to get element memo");
	// The code of the failed call is passed on unchanged. The cast gives json a plain integer to
	// compare with.
	EXPECT_EQ (failed["dimensionsData"][0]["error"]["code"], static_cast<Int32> (APIERR_MEMFULL));
}

}
