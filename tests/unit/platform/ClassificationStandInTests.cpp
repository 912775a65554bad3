// The stand-in's classification store: the builders, the project file and what it refuses, the
// model checks of the trees and the classified targets, deletion and undo, what new elements take
// from their tool, and the systems that tool defaults and favorites name.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace acstub::model;
using Json = nlohmann::ordered_json;

// Expected messages and JSON are built from this spelling and compared as plain text, so it has to
// match what the project file and the load messages write, letter case included.
std::string Text (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// Reads the open project's store directly and returns a copy. The lookup uses find and not
// operator[], so asking about an unclassified element adds no empty entry to the store. An element
// without an entry and one with an empty entry both give an empty list.
std::vector<ClassificationChoice> ElementChoices (const API_Guid& element)
{
	const auto& store = TheSession ().project.elementClassifications;
	const auto found = store.find (element);
	return found != store.end () ? found->second : std::vector<ClassificationChoice> {};
}

// Drops the systems and keeps the stored order, so the tests that compare against this list check
// the order of the items as well as which ones are held.
std::vector<API_Guid> ElementItems (const API_Guid& element)
{
	std::vector<API_Guid> items;
	for (const ClassificationChoice& choice : ElementChoices (element))
		items.push_back (choice.item);
	return items;
}

// A failed lookup is recorded as a test failure but does not stop the caller, which then goes on
// with whatever guid the header holds.
API_Guid BuildingMaterialGuid (API_AttributeIndex index)
{
	API_Attribute attribute {};
	attribute.header.typeID = API_BuildingMaterialID;
	attribute.header.index = index;
	EXPECT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
	return attribute.header.guid;
}

// Runs the body as one undoable command. The result is not just the body's own code: with the
// model checks on, a body that returns NoError still yields APIERR_GENERAL when the project is
// broken at the end of the command.
GSErrCode Step (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Classified Step", body);
}

// Two systems: "Uniclass" (dated) with Walls > External Walls > Cavity Walls and Slabs, and
// "OmniClass" (undated) with one item; a wall and a building material to classify.
class ClassificationStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::SetModelChecks (true);
		acstub::ResetStandIn ();
		// Discards failures left from before this test, so that the check in TearDown counts just
		// what the test itself caused.
		acstub::TakeModelCheckFailures ();
		uniclass = acstub::AddClassificationSystem ({ .name = "Uniclass", .description = "UK", .source = "NBS", .editionVersion = "2015",
													  .year = 2024, .month = 5, .day = 7 });
		// No date is given here, which the project file has to write as null; the Uniclass system
		// above covers the dated form.
		omniclass = acstub::AddClassificationSystem ({ .name = "OmniClass" });
		walls = acstub::AddClassificationItem (uniclass, APINULLGuid, "EF_25", "Walls", "Walls and barriers");
		external = acstub::AddClassificationItem (uniclass, walls, "EF_25_10", "External Walls");
		cavity = acstub::AddClassificationItem (uniclass, external, "EF_25_10_10", "Cavity Walls");
		slabs = acstub::AddClassificationItem (uniclass, APINULLGuid, "EF_30", "Slabs");
		omniWall = acstub::AddClassificationItem (omniclass, APINULLGuid, "21-02 10", "Exterior Walls");
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		// Relies on the freshly reset project having a building material at index 1.
		material = BuildingMaterialGuid (1);
	}

	void TearDown () override
	{
		// Taking the failures also empties the list. A test that breaks the model on purpose must
		// therefore take its failures and restore the project before it ends, or it fails here.
		EXPECT_EQ (acstub::TakeModelCheckFailures (), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	API_Guid uniclass, omniclass, walls, external, cavity, slabs, omniWall, wall, material;
};

}

TEST_F (ClassificationStandInTest, BuildersKeepTreesInOrderAndOneItemPerSystem)
{
	const ClassificationStore& store = TheSession ().project.classifications;
	// Root items stand in the order they were added: Walls first, then Slabs. External Walls and
	// Cavity Walls have a parent, so they do not appear in this list.
	EXPECT_EQ (store.systems.Find (uniclass)->rootItems, (std::vector<API_Guid> { walls, slabs }));
	EXPECT_EQ (store.items.Find (walls)->children, std::vector<API_Guid> { external });
	// An item's place is stored twice, as its own parent and in its parent's children, and it
	// names its system directly even three levels down. Code that moves an item has to keep all of
	// these in step.
	EXPECT_EQ (store.items.Find (cavity)->parent, external);
	EXPECT_EQ (store.items.Find (cavity)->system, uniclass);

	// The builders run while this table is being filled, so all four refusals have already
	// happened when the loop looks at the results. A refused call shows itself by returning the
	// null guid.
	const struct {
		const char* name;
		API_Guid    made;
	} refused[] = {
		{ "an unknown system", acstub::AddClassificationItem (APIGuidFromString ("0badf00d-0000-4000-8000-000000000001"), APINULLGuid, "X", "X") },
		{ "a parent of another system", acstub::AddClassificationItem (omniclass, walls, "X", "X") },
		{ "a guid in use", acstub::AddClassificationItem (uniclass, APINULLGuid, "X", "X", "", wall) },
		{ "a system guid in use", acstub::AddClassificationSystem ({ .guid = walls, .name = "Copy" }) },
	};
	for (const auto& item : refused)
		EXPECT_TRUE (IsNullGuid (item.made)) << item.name;
	// Four Uniclass items and one OmniClass item come from SetUp; a higher count would mean that a
	// refused call had still stored its item.
	EXPECT_EQ (store.items.size (), 5u);

	ASSERT_TRUE (acstub::ClassifyElement (wall, cavity));
	ASSERT_TRUE (acstub::ClassifyElement (wall, omniWall));
	ASSERT_TRUE (acstub::ClassifyElement (wall, external));	// replaces Cavity Walls in Uniclass
	// The replacement happens in place: Cavity Walls was at index 0 and External Walls takes that
	// slot. Removing the old item and appending the new one would give Exterior Walls first and
	// fail here.
	EXPECT_EQ (ElementItems (wall), (std::vector<API_Guid> { external, omniWall }));
	EXPECT_FALSE (acstub::ClassifyElement (wall, APIGuidFromString ("0badf00d-0000-4000-8000-000000000002")));
	EXPECT_FALSE (acstub::ClassifyElement (material, walls)) << "an attribute is no element";
	EXPECT_FALSE (acstub::ClassifyAttribute (wall, walls)) << "an element is no attribute";
	// API_ZombieElemID stands for no element type, so there is no tool whose default could be
	// classified.
	EXPECT_FALSE (acstub::ClassifyToolDefault (API_ElemType (API_ZombieElemID), walls));
}

TEST_F (ClassificationStandInTest, TheProjectFileKeepsTreesAndClassificationsAndReadsBackTheSame)
{
	ASSERT_TRUE (acstub::ClassifyElement (wall, cavity));
	ASSERT_TRUE (acstub::ClassifyAttribute (material, slabs));
	ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), external));
	const std::string saved = acstub::SaveProjectText ();
	const Json file = Json::parse (saved);

	const Json& systems = file["classificationSystems"];
	ASSERT_EQ (systems.size (), 2u);
	// Json is the ordered variant, whose objects compare equal just when their keys come in the
	// same order too. The expected text must list year, month and day as the file writes them.
	EXPECT_EQ (systems[0]["date"], Json::parse (R"({"year": 2024, "month": 5, "day": 7})"));
	EXPECT_TRUE (systems[1]["date"].is_null ()) << "an undated system";
	// Items are nested in the file by their tree, so this path walks Walls, External Walls, Cavity
	// Walls by taking the first child at each level.
	EXPECT_EQ (systems[0]["items"][0]["children"][0]["children"][0]["id"], "EF_25_10_10");
	EXPECT_EQ (systems[0]["items"][1]["name"], "Slabs");
	EXPECT_EQ (file["elementClassifications"], Json::parse ("[{\"element\": \"" + Text (wall) + "\", \"items\": [\"" + Text (cavity) + "\"]}]"));
	EXPECT_EQ (file["attributeClassifications"], Json::parse ("[{\"attribute\": \"" + Text (material) + "\", \"items\": [\"" + Text (slabs) + "\"]}]"));

	// Emptying the project first shows that what is read afterwards comes from the saved text and
	// not from state left in the session.
	acstub::ResetProject ();
	EXPECT_TRUE (TheSession ().project.classifications.systems.empty ());
	// OpenProjectText returns a description of the problem, and an empty string when the project
	// was opened.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	// The file lists just item guids for an element, as the comparison above shows, so the system
	// in the stored choice has to be looked up from the item while loading.
	EXPECT_EQ (ElementChoices (wall).front ().system, uniclass);
	GS::Array<GS::Pair<API_Guid, API_Guid>> defaults;
	ASSERT_EQ (ACAPI_Element_GetClassificationItemsDefault (API_ElemType (API_WallID), defaults), NoError);
	ASSERT_EQ (defaults.GetSize (), 1u);
	EXPECT_EQ (defaults[0].first, uniclass) << "a tool default's item names its system";
	EXPECT_EQ (defaults[0].second, external);
}

TEST_F (ClassificationStandInTest, LoadingRefusesWhatDoesNotFitNamingThePlace)
{
	ASSERT_TRUE (acstub::ClassifyElement (wall, cavity));
	ASSERT_TRUE (acstub::ClassifyAttribute (material, slabs));
	acstub::FavoriteSpec favorite;
	favorite.name = "Cavity Wall";
	favorite.element = acstub::GetToolDefault (API_ElemType (API_WallID));
	// The system is left null here; the last case below writes the guid of a system the item does
	// not belong to into the saved favorite.
	favorite.classifications.push_back ({ APINULLGuid, cavity });
	acstub::AddFavorite (favorite);
	ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), external));
	// Saved once the element, the attribute, the favorite and the wall tool all hold a
	// classification, so that each case has an entry to damage in a file that otherwise loads.
	const Json good = Json::parse (acstub::SaveProjectText ());
	const std::string unknown = "0BADF00D-0000-4000-8000-000000000003";
	const Json& tools = good["toolDefaults"];
	// The position of the wall tool is searched for, not fixed, since it depends on the order in
	// which the tools are saved. The same index serves both to damage the file and to build the
	// expected place.
	const size_t wallTool = std::find_if (tools.begin (), tools.end (), [] (const Json& tool) { return tool["type"] == "Wall"; }) - tools.begin ();
	const std::string wallToolPlace = "toolDefaults[" + std::to_string (wallTool) + "]";

	// Each place is the JSON path followed by the reason. A repeated guid is reported where it is
	// met the second time in file order: giving External Walls, inside system 0, the guid of
	// OmniClass is reported at classificationSystems[1].guid. In the same way, adding Walls after
	// Cavity Walls is reported at items[1], the second item of Uniclass.
	const struct {
		const char*                  name;
		std::function<void (Json&)>  breakIt;
		std::string                  place;
	} cases[] = {
		{ "an item guid twice", [&] (Json& f) { f["classificationSystems"][0]["items"][1]["guid"] = Text (walls); },
		  "classificationSystems[0].items[1].guid: " + Text (walls) + " is used twice" },
		{ "an item with a system's guid", [&] (Json& f) { f["classificationSystems"][0]["items"][0]["children"][0]["guid"] = Text (omniclass); },
		  "classificationSystems[1].guid: " + Text (omniclass) + " is used twice" },
		{ "an unknown element", [&] (Json& f) { f["elementClassifications"][0]["element"] = unknown; },
		  "elementClassifications[0].element: " + unknown + " names no element" },
		{ "an unknown attribute", [&] (Json& f) { f["attributeClassifications"][0]["attribute"] = unknown; },
		  "attributeClassifications[0].attribute: " + unknown + " names no attribute" },
		{ "an unknown item", [&] (Json& f) { f["elementClassifications"][0]["items"][0] = unknown; },
		  "elementClassifications[0].items[0]: " + unknown + " is no classification item" },
		{ "two items of one system", [&] (Json& f) { f["elementClassifications"][0]["items"].push_back (Text (walls)); },
		  "elementClassifications[0].items[1]: a second item of the system " + Text (uniclass) },
		{ "an element listed twice", [&] (Json& f) { f["elementClassifications"].push_back (f["elementClassifications"][0]); },
		  "elementClassifications[1].element: " + Text (wall) + " is listed twice" },
		{ "a tool default's unknown item", [&] (Json& f) { f["toolDefaults"][wallTool]["classificationItems"][0] = unknown; },
		  wallToolPlace + ".classificationItems[0]: " + unknown + " is no classification item" },
		{ "a favorite's item of another system", [&] (Json& f) { f["favorites"][0]["classifications"][0]["system"] = Text (omniclass); },
		  "favorites[0].classifications[0].system: the item is of the system " + Text (uniclass) },
	};
	for (const auto& broken : cases) {
		SCOPED_TRACE (broken.name);
		// A fresh copy for each case keeps the damage of one from hiding or changing the message
		// of the next.
		Json file = good;
		broken.breakIt (file);
		const std::string problem = acstub::OpenProjectText (file.dump ());
		EXPECT_NE (problem.find (broken.place), std::string::npos) << problem;
		// A refused load must change nothing, so the project saved afterwards has to equal the
		// good file, not an empty or half-read one.
		EXPECT_EQ (Json::parse (acstub::SaveProjectText ()), good) << "the open project stays";
	}
}

TEST_F (ClassificationStandInTest, TheModelChecksReportABrokenTreeOrClassification)
{
	ASSERT_TRUE (acstub::ClassifyElement (wall, cavity));
	// These functions write into the project state directly, because the builders keep the trees
	// and the one-item-per-system rule themselves. Some need the wall's classification from above:
	// front () has no element to return if the wall holds no items. The gone element is keyed by
	// the guid of OmniClass, which is a system and so names no element.
	const struct {
		const char*                         name;
		std::function<void (ProjectState&)> breakIt;
		std::string                         invariant;
	} cases[] = {
		{ "a parent lists a child twice", [&] (ProjectState& p) { p.classifications.items.Find (walls)->children.push_back (external); },
		  "the classification item " + Text (walls) + " lists the item " + Text (external) + " twice" },
		{ "a child its parent does not list", [&] (ProjectState& p) { p.classifications.items.Find (walls)->children.clear (); },
		  "the classification item " + Text (external) + " is not listed by its parent" },
		{ "an item out of reach", [&] (ProjectState& p) { p.classifications.systems.Find (uniclass)->rootItems = { slabs }; },
		  "the classification item " + Text (cavity) + " cannot be reached from its system" },
		{ "a child naming another parent", [&] (ProjectState& p) { p.classifications.items.Find (cavity)->parent = walls; },
		  "lists the item " + Text (cavity) + ", whose system or parent is another" },
		{ "an element's item of another system", [&] (ProjectState& p) { p.elementClassifications[wall].front ().system = omniclass; },
		  "the classified element " + Text (wall) + " names the item " + Text (cavity) + " with the system " + Text (omniclass) },
		{ "two items in one system", [&] (ProjectState& p) { p.elementClassifications[wall].push_back ({ uniclass, slabs }); },
		  "the classified element " + Text (wall) + " holds two items of the system " + Text (uniclass) },
		{ "a classification of a gone element", [&] (ProjectState& p) { p.elementClassifications[omniclass] = { { uniclass, slabs } }; },
		  "the classified element " + Text (omniclass) + " is gone" },
		{ "an item index that misses an element", [&] (ProjectState& p) { p.classifiedElements.erase (cavity); },
		  "the index of the elements of each classification item does not match" },
		{ "an item hidden for no element type", [&] (ProjectState& p) { p.classifications.items.Find (slabs)->hiddenForElementTypes = { API_ZombieElemID }; },
		  "the classification item " + Text (slabs) + " is hidden for an element type twice or for no element type" },
		{ "an attribute holding an item twice", [&] (ProjectState& p) { p.attributeClassifications[material] = { { uniclass, slabs }, { uniclass, slabs } }; },
		  "the classified attribute " + Text (material) + " holds the item " + Text (slabs) + " twice" },
	};
	// Taken while the project is still whole; each round below starts again from this text.
	const std::string saved = acstub::SaveProjectText ();
	// The failures are what is looked for here, not faults of the test.
	const auto previous = acstub::SetModelCheckReporter ([] (const std::string&) {});
	for (const auto& broken : cases) {
		SCOPED_TRACE (broken.name);
		ASSERT_EQ (acstub::OpenProjectText (saved), "");
		broken.breakIt (TheSession ().project);
		// The body changes nothing, so the error comes from the model checks that run with the
		// command and find the damage done just before it.
		EXPECT_EQ (Step ([] { return NoError; }), APIERR_GENERAL);
		// Emptied in each round, so that a message from one case cannot satisfy the next and none
		// is left for TearDown.
		const std::vector<std::string> failures = acstub::TakeModelCheckFailures ();
		// One break can offend several rules or items. With just Slabs left as a root item, Walls,
		// External Walls and Cavity Walls are all out of reach, so the expected text may be in any
		// of the lines.
		EXPECT_TRUE (std::any_of (failures.begin (), failures.end (), [&] (const std::string& line) { return line.find (broken.invariant) != std::string::npos; }))
			<< broken.invariant << " is not among: " << ::testing::PrintToString (failures);
	}
	acstub::SetModelCheckReporter (previous);
	// The last case leaves the project broken; opening the saved text makes it whole again before
	// the fixture's own check.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
}

TEST_F (ClassificationStandInTest, ADeletedElementTakesItsClassificationsAlongAndUndoBringsThemBack)
{
	ASSERT_TRUE (acstub::ClassifyElement (wall, cavity));
	ASSERT_TRUE (acstub::ClassifyElement (wall, omniWall));
	ASSERT_EQ (Step ([&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	EXPECT_TRUE (ElementItems (wall).empty ());
	// With no classified element left, the key is absent from the file; it is not written as an
	// empty list.
	EXPECT_FALSE (Json::parse (acstub::SaveProjectText ()).contains ("elementClassifications"));
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ElementItems (wall), (std::vector<API_Guid> { cavity, omniWall }));
}

TEST_F (ClassificationStandInTest, AnAttributesClassificationIsUndoneWithItsStepThoughTheAttributeOutlivesIt)
{
	API_Guid added;
	// The item is created and used in the same step. Undoing the step removes the item, so a
	// classification that stayed behind would name an item that no longer exists.
	ASSERT_EQ (Step ([&] {
		added = acstub::AddClassificationItem (uniclass, walls, "EF_25_30", "Internal Walls");
		return acstub::ClassifyAttribute (material, added) ? NoError : APIERR_GENERAL;
	}), NoError);
	// Made outside any step, after the one above. The undo drops it as well, since it returns to
	// the state before the step, and the redo brings both back, which gives the size of 2 below.
	ASSERT_TRUE (acstub::ClassifyAttribute (material, omniWall));
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (TheSession ().project.attributeClassifications.empty ()) << "the project as it was before the step";
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (TheSession ().project.attributeClassifications.at (material).size (), 2u) << "the project as the undo found it";

	// An attribute deleted after a step does not come back with its classification when the step is undone.
	ASSERT_EQ (Step ([] { return NoError; }), NoError);
	API_Attr_Head head {};
	head.typeID = API_BuildingMaterialID;
	head.guid = material;
	// The head holds just the type and the guid so far; the search completes it before it is
	// passed on to the deletion.
	ASSERT_EQ (ACAPI_Attribute_Search (&head), NoError);
	ASSERT_EQ (ACAPI_Attribute_Delete (head), NoError);
	EXPECT_TRUE (TheSession ().project.attributeClassifications.empty ());
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (TheSession ().project.attributeClassifications.empty ());
}

TEST_F (ClassificationStandInTest, ANewElementIsClassifiedAsItsToolDefault)
{
	ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), cavity));
	ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), omniWall));
	API_Element element {};
	element.header.type = API_ElemType (API_WallID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
	// The defaults supply the rest of the wall; moving its end point gives it a known reference
	// line.
	element.wall.endC = { 4, 0 };
	ASSERT_EQ (Step ([&] { return ACAPI_Element_Create (&element, nullptr); }), NoError);
	EXPECT_EQ (ElementItems (element.header.guid), (std::vector<API_Guid> { cavity, omniWall }));
	// The element's items are its own: changing the default later leaves it as it was.
	ASSERT_EQ (ACAPI_Element_RemoveClassificationItemDefault (API_ElemType (API_WallID), cavity), NoError);
	EXPECT_EQ (ElementItems (element.header.guid), (std::vector<API_Guid> { cavity, omniWall }));
	// The items belong to the wall tool's default, so a slab made while that default is still
	// classified takes none of them.
	EXPECT_TRUE (ElementItems (acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, 0.2, 0.0, 0)).empty ());
}

TEST_F (ClassificationStandInTest, ADefaultsItemNamesItsSystemAndReplacesTheOneOfThatSystem)
{
	const API_ElemType wallType (API_WallID);
	EXPECT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, APIGuidFromString ("0badf00d-0000-4000-8000-000000000004")), APIERR_BADID);
	EXPECT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, uniclass), APIERR_BADID) << "a system is no item";
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, cavity), NoError);
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, omniWall), NoError);
	// Three additions leave two items: External Walls is of Uniclass, as Cavity Walls is, and
	// takes over its slot at index 0, while Exterior Walls of OmniClass stays at index 1.
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, external), NoError);
	GS::Array<GS::Pair<API_Guid, API_Guid>> items;
	ASSERT_EQ (ACAPI_Element_GetClassificationItemsDefault (wallType, items), NoError);
	ASSERT_EQ (items.GetSize (), 2u);
	EXPECT_EQ (items[0].first, uniclass);
	EXPECT_EQ (items[0].second, external);
	EXPECT_EQ (items[1].first, omniclass);
	EXPECT_EQ (items[1].second, omniWall);
}

TEST (SampleClassificationTest, TheSampleClassifiesItsWallsByTheirPlaceItsSlabsAndItsWallTool)
{
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// These guids are fixed in the sample project, unlike those of the fixture, which the builders
	// hand out. Changing them in the sample means changing them here.
	const API_Guid exterior = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64");
	const API_Guid interior = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B12");
	const API_Guid floorSlab = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B14");
	size_t walls = 0;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		ASSERT_TRUE (acstub::GetStoredElement (guid, element));
		// The Position category's rule: the outline's thick walls are exterior walls.
		if (element.header.type.typeID == API_WallID) {
			++walls;
			// The limit itself counts as interior: a wall 0.3 thick must hold the exterior item,
			// one of exactly 0.2 the interior item. Comparing the whole list also rules out any
			// further item.
			EXPECT_EQ (ElementItems (guid), std::vector<API_Guid> { element.wall.thickness > 0.2 ? exterior : interior });
		} else if (element.header.type.typeID == API_SlabID) {
			EXPECT_EQ (ElementItems (guid), std::vector<API_Guid> { floorSlab });
		}
	}
	// Without a lower bound the loop would pass on a sample that has no walls at all.
	EXPECT_GE (walls, 11u);
	EXPECT_EQ (acstub::GetToolDefaultClassificationItems (API_ElemType (API_WallID)), std::vector<API_Guid> { exterior });
	API_Favorite favorite;
	favorite.name = "Exterior Wall 300";
	// The member is optional and is given an empty array to ask for the classifications along with
	// the favorite.
	favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	ASSERT_EQ (ACAPI_Favorite_Get (&favorite), NoError);
	ASSERT_EQ (favorite.classifications->GetSize (), 1u);
	EXPECT_EQ ((*favorite.classifications)[0].first, APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B01"));
	// "Services Zone" is offered to walls but not to building materials.
	const API_Guid services = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B15");
	// Starts as false, so the wall's answer has to be written by the call. The same variable then
	// enters the material's query as true, so that answer must be written too.
	bool visible = false;
	ASSERT_EQ (ACAPI_Element_IsClassificationItemVisibleDefault (API_ElemType (API_WallID), services, visible), NoError);
	EXPECT_TRUE (visible);
	API_Attr_Head material {};
	material.typeID = API_BuildingMaterialID;
	material.index = ACAPI_CreateAttributeIndex (2);
	ASSERT_EQ (ACAPI_Attribute_IsClassificationItemVisible (material, services, visible), NoError);
	EXPECT_FALSE (visible);
	acstub::ResetStandIn ();
}
