// The stand-in's Classification Manager and Property Manager imports: what each policy makes of
// the project's systems, items, groups and definitions and of what they classified or held, the
// texts refused whole, undo, the rights they need, and the call log.
#include "ACAPI/ACAPinc.hpp"
#include "Imports/ImportProblems.hpp"
#include "Core/ProjectState.hpp"
#include "Imports/XmlImport.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace acstub::model;

// Writes a guid in the text form the XML takes, so a test can put the guid of a live object into
// an import text.
std::string Text (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

API_Guid G (const char* text)
{
	return APIGuidFromString (text);
}

// Runs the import inside an undoable command, without which it is refused with
// APIERR_NEEDSUNDOSCOPE. The command's name becomes the title that an undo reports. The import's
// own error comes back through the command.
GSErrCode ImportClassifications (const std::string& xml, API_ClassificationSystemNameConflictResolutionPolicy systems,
								 API_ClassificationItemNameConflictResolutionPolicy items = API_SkipClassificationItem)
{
	return ACAPI_CallUndoableCommand ("ImportClassificationsXml", [&] { return ACAPI_Classification_Import (GS::UniString (xml), systems, items); });
}

// The property counterpart, with a single policy, as groups of a known name are joined whatever
// the policy says.
GSErrCode ImportProperties (const std::string& xml, API_PropertyDefinitionNameConflictResolutionPolicy policy)
{
	return ACAPI_CallUndoableCommand ("ImportPropertiesXml", [&] { return ACAPI_Property_Import (GS::UniString (xml), policy); });
}

// The project as its file has it, less the stamp an undo moves on; compared by its top-level keys
// so that a failure names what differs.
std::map<std::string, std::string> Saved ()
{
	std::map<std::string, std::string> keys;
	// The ordered parser keeps the members of an object in file order, so the dumped values differ
	// also when only the order inside a key has changed.
	const nlohmann::ordered_json file = nlohmann::ordered_json::parse (acstub::SaveProjectText ());
	for (const auto& [key, value] : file.items ())
		if (key != "stamp")
			keys[key] = value.dump ();
	return keys;
}

// Gives the live store, not a copy. Tests call it anew after each import, undo or reopening
// instead of holding on to items found before.
const ClassificationStore& Store ()
{
	return TheSession ().project.classifications;
}

// A system's tree as "id name[children], ...", from the store.
std::string TreeOf (const std::vector<API_Guid>& items)
{
	std::string tree;
	for (const API_Guid& guid : items) {
		// A guid in the tree that the store does not hold makes the whole level read as missing. A
		// dangling child therefore shows up in the compared text instead of crashing the test.
		const ClassificationItemData* item = Store ().items.Find (guid);
		if (item == nullptr)
			return "<missing item>";
		// Siblings keep their stored order, so the text also checks where an item was put. The
		// fixture's Uniclass reads "EF_25 Walls[EF_25_10 External Walls], EF_30 Slabs".
		tree += (tree.empty () ? "" : ", ") + item->id.ToUTF8 () + " " + item->name.ToUTF8 ();
		if (!item->children.empty ())
			tree += "[" + TreeOf (item->children) + "]";
	}
	return tree;
}

// A system that is gone gives a marker of its own, because a system without items gives an empty
// text.
std::string TreeOfSystem (const API_Guid& system)
{
	const ClassificationSystemData* found = Store ().systems.Find (system);
	return found != nullptr ? TreeOf (found->rootItems) : "<missing system>";
}

// Returns a copy, so the result stays valid after the next import. An element without an entry and
// one with an empty list both come back empty.
std::vector<ClassificationChoice> ElementChoices (const API_Guid& element)
{
	const auto& held = TheSession ().project.elementClassifications;
	const auto found = held.find (element);
	return found != held.end () ? found->second : std::vector<ClassificationChoice> {};
}

// Drops the system of each choice and keeps the order, which the tests compare as well.
std::vector<API_Guid> Items (const std::vector<ClassificationChoice>& choices)
{
	std::vector<API_Guid> items;
	for (const ClassificationChoice& choice : choices)
		items.push_back (choice.item);
	return items;
}

// Attributes are kept in a map of their own, keyed by the attribute's guid, apart from the
// elements.
std::vector<ClassificationChoice> MaterialChoices (const API_Guid& guid)
{
	const auto& held = TheSession ().project.attributeClassifications;
	const auto found = held.find (guid);
	return found != held.end () ? found->second : std::vector<ClassificationChoice> {};
}

// Searches the definitions of all groups and returns the first of that name. The pointer leads
// into the project, so it must not be used after an import, an undo or a reopening.
const PropertyDefinitionData* DefinitionNamed (const std::string& name)
{
	for (const PropertyDefinitionData& data : TheSession ().project.propertyDefinitions)
		if (data.definition.name.ToUTF8 () == name)
			return &data;
	return nullptr;
}

// "Uniclass" (Walls > External Walls, Slabs) and "OmniClass" (Exterior Walls); a wall classified
// in both, a slab and a building material with Slabs, the wall tool with Walls, a favorite with
// External Walls, and a property available for Slabs and Exterior Walls.
class ImportStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The model checks are switched on before the reset, so they are already active while the
		// fixture builds its project.
		acstub::SetModelChecks (true);
		acstub::ResetStandIn ();
		// Throws away failures recorded earlier, so what TearDown takes belongs to this test
		// alone.
		acstub::TakeModelCheckFailures ();
		// The texts and the date are there to be compared: a merge has to keep them, a replacement
		// has to put the imported ones in their place.
		uniclass = acstub::AddClassificationSystem ({ .name = "Uniclass", .description = "UK", .year = 2015, .month = 1, .day = 2 });
		omniclass = acstub::AddClassificationSystem ({ .name = "OmniClass" });
		// External Walls hangs below Walls and Slabs stands beside it, so an import can meet known
		// items on both levels and leave some unnamed.
		walls = acstub::AddClassificationItem (uniclass, APINULLGuid, "EF_25", "Walls");
		external = acstub::AddClassificationItem (uniclass, walls, "EF_25_10", "External Walls");
		slabs = acstub::AddClassificationItem (uniclass, APINULLGuid, "EF_30", "Slabs");
		omniWall = acstub::AddClassificationItem (omniclass, APINULLGuid, "21-02 10", "Exterior Walls");
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, 0.2, 0.0, 0);
		// Expected lists in the tests name the Uniclass item before the OmniClass one, in the
		// order classified here. A failed assertion in SetUp keeps the test body from running on a
		// half-built project.
		ASSERT_TRUE (acstub::ClassifyElement (wall, external));
		ASSERT_TRUE (acstub::ClassifyElement (wall, omniWall));
		ASSERT_TRUE (acstub::ClassifyElement (slab, slabs));
		// Asks for the building material with index 1 to learn its guid. Classifications of
		// attributes are looked up by guid, not by index.
		API_Attribute attribute {};
		attribute.header.typeID = API_BuildingMaterialID;
		attribute.header.index = 1;
		ASSERT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
		material = attribute.header.guid;
		ASSERT_TRUE (acstub::ClassifyAttribute (material, slabs));
		ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), walls));
		// The favorite carries its own pair of system and item, independent of the tool default.
		// An import therefore has to update it separately.
		acstub::FavoriteSpec favorite;
		favorite.name = "Cavity";
		favorite.element = acstub::GetToolDefault (API_ElemType (API_WallID));
		favorite.classifications.push_back ({ uniclass, external });
		acstub::AddFavorite (favorite);
		group = acstub::AddPropertyGroup ("Data");
		API_PropertyDefinition code;
		code.groupGuid = group;
		code.name = "Code";
		code.collectionType = API_PropertySingleCollectionType;
		code.valueType = API_PropertyStringValueType;
		code.measureType = API_PropertyDefaultMeasureType;
		code.defaultValue.basicValue.variantStatus = API_VariantStatusUserUndefined;
		// One item from each system, so that a change to Uniclass has to touch the first entry and
		// leave the second alone.
		code.availability = { slabs, omniWall };
		codeDefinition = acstub::AddPropertyDefinition (code);
		// A refused definition comes back as the null guid. Stopping here matters because
		// CodeAvailability dereferences what it finds under this guid.
		ASSERT_FALSE (IsNullGuid (codeDefinition));
	}

	void TearDown () override
	{
		// Every test built on this fixture thus also checks that its imports left the model
		// consistent. The failures are taken before the reset, while they still describe this
		// test.
		EXPECT_EQ (acstub::TakeModelCheckFailures (), std::vector<std::string> {});
		// Drops faults a test injected but never used up, which would otherwise hit a call in a
		// later test.
		acstub::ClearFaults ();
		acstub::ResetStandIn ();
	}

	// Reads through the API instead of the store, so the test sees what an add-on would get.
	std::vector<API_Guid> FavoriteItems () const
	{
		API_Favorite favorite;
		favorite.name = "Cavity";
		favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
		// EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
		// return a list.
		EXPECT_EQ (ACAPI_Favorite_Get (&favorite), NoError);
		std::vector<API_Guid> items;
		for (const auto& [system, item] : *favorite.classifications)
			items.push_back (item);
		return items;
	}

	std::vector<API_Guid> CodeAvailability () const
	{
		// Valid only while a definition with the fixture's own guid exists. After an import that
		// replaces Code under a new guid there would be nothing to dereference.
		const GS::Array<API_Guid>& list = TheSession ().project.propertyDefinitions.Find (codeDefinition)->definition.availability;
		return std::vector<API_Guid> (list.begin (), list.end ());
	}

	API_Guid uniclass, omniclass, walls, external, slabs, omniWall, wall, slab, material, group, codeDefinition;
};

}

TEST_F (ImportStandInTest, ANewSystemComesWithItsTreeItsGuidsAndItsDate)
{
	// The text is interrupted to insert the wall's guid: an item that claims a guid already used
	// by an element. It also brings a comment, an escaped ampersand and a line feed written as a
	// character reference.
	const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- exported by hand -->
<ClassificationSystems>
  <ClassificationSystem guid="5e0a0000-0000-4000-8000-000000000001" name="CCS" description="Danish" source="https://ccs.dk" version="1.1" date="2024-02-29">
    <Item guid="5e0a0000-0000-4000-8000-000000000002" id="A" name="Spaces &amp; rooms" description="first&#10;line">
      <Item id="A1" name="Rooms"/>
    </Item>
    <Item guid=")" + Text (wall) + R"(" id="B" name="Building parts"/>
  </ClassificationSystem>
</ClassificationSystems>)";
	ASSERT_EQ (ImportClassifications (xml, API_MergeClassificationSystems), NoError);
	// A successful import leaves no problem text behind, so a message found there belongs to a
	// refusal.
	EXPECT_EQ (xmlimport::LastImportProblem (), "");
	// The fixture's two systems and the new one, which is appended and therefore found at the
	// back.
	ASSERT_EQ (Store ().systems.size (), 3u);
	const ClassificationSystemData& system = Store ().systems.back ();
	EXPECT_EQ (system.guid, G ("5e0a0000-0000-4000-8000-000000000001"));
	EXPECT_EQ (system.name.ToUTF8 () + "|" + system.description.ToUTF8 () + "|" + system.source.ToUTF8 () + "|" + system.editionVersion.ToUTF8 (),
			   "CCS|Danish|https://ccs.dk|1.1");
	// 2024 is a leap year, so February 29 is accepted. The same day of 2023 is among the refused
	// texts further down.
	EXPECT_EQ (std::vector<int> ({ system.year, system.month, system.day }), std::vector<int> ({ 2024, 2, 29 }));
	EXPECT_EQ (TreeOfSystem (system.guid), "A Spaces & rooms[A1 Rooms], B Building parts");
	const ClassificationItemData& first = *Store ().items.Find (G ("5e0a0000-0000-4000-8000-000000000002"));
	EXPECT_EQ (first.description.ToUTF8 (), "first\nline");
	const API_Guid child = first.children.at (0);
	const API_Guid second = system.rootItems.at (1);
	EXPECT_NE (second, wall) << "a guid the project uses for something else gives the item a new one";
	EXPECT_FALSE (IsNullGuid (child)) << "an item without a guid gets one";
	// The text does not name Uniclass, and systems not named stay as they are.
	EXPECT_EQ (TreeOfSystem (uniclass), "EF_25 Walls[EF_25_10 External Walls], EF_30 Slabs");
}

TEST_F (ImportStandInTest, ReplacingASystemMovesWhatItsItemsClassifiedByIdAndUnclassifiesTheRest)
{
	// The old system's guid may be handed on: it names the object being replaced.
	const std::string xml = R"(<ClassificationSystems>
  <ClassificationSystem guid=")" + Text (uniclass) + R"(" name="Uniclass" version="2024">
    <Item guid="5e0a0000-0000-4000-8000-0000000000a1" id="EF_25" name="Walls and barriers">
      <Item guid="5e0a0000-0000-4000-8000-0000000000a2" id="EF_25_10" name="External walls"/>
    </Item>
    <Item guid=")" + Text (external) + R"(" id="EF_40" name="Roofs"/>
  </ClassificationSystem>
</ClassificationSystems>)";
	// The item policy is to skip, yet EF_25 ends up with its new name: once the system is
	// replaced, the item policy has no say over its items.
	ASSERT_EQ (ImportClassifications (xml, API_ReplaceClassificationSystem, API_SkipClassificationItem), NoError);
	const API_Guid newWalls = G ("5e0a0000-0000-4000-8000-0000000000a1");
	const API_Guid newExternal = G ("5e0a0000-0000-4000-8000-0000000000a2");
	ASSERT_EQ (Store ().systems.size (), 2u);
	EXPECT_EQ (Store ().systems[0].guid, uniclass) << "in the old one's place";
	EXPECT_EQ (Store ().systems[0].description.ToUTF8 () + "|" + Store ().systems[0].editionVersion.ToUTF8 (), "|2024") << "its texts are the imported ones";
	EXPECT_EQ (Store ().systems[0].year, 0) << "an undated import";
	EXPECT_EQ (TreeOfSystem (uniclass), "EF_25 Walls and barriers[EF_25_10 External walls], EF_40 Roofs");
	EXPECT_FALSE (Store ().items.Contains (walls));
	EXPECT_FALSE (Store ().items.Contains (slabs));
	EXPECT_EQ (Store ().items.Find (external)->id.ToUTF8 (), "EF_40") << "a removed item's guid went to another item";

	// The wall held EF_25_10 and now holds the new item of that id. Had the old guid been kept,
	// the wall would count as a roof, since that guid now belongs to EF_40.
	EXPECT_EQ (Items (ElementChoices (wall)), (std::vector<API_Guid> { newExternal, omniWall }));
	EXPECT_TRUE (ElementChoices (slab).empty ()) << "the new system has no EF_30";
	EXPECT_TRUE (MaterialChoices (material).empty ());
	// The tool default, the favorite and the availability list are stored in different places, and
	// each has to follow the same mapping from old to new items.
	EXPECT_EQ (acstub::GetToolDefaultClassificationItems (API_ElemType (API_WallID)), std::vector<API_Guid> { newWalls });
	EXPECT_EQ (FavoriteItems (), std::vector<API_Guid> { newExternal });
	// Slabs had no successor and is removed from the list, while the entry from the untouched
	// OmniClass stays.
	EXPECT_EQ (CodeAvailability (), std::vector<API_Guid> { omniWall });
}

TEST_F (ImportStandInTest, SkippingASystemKeepsTheProjectsAsItIs)
{
	const auto before = Saved ();
	const std::string xml = R"(<ClassificationSystems><ClassificationSystem name="Uniclass"><Item id="EF_25" name="Other"/><Item id="X" name="New"/></ClassificationSystem></ClassificationSystems>)";
	// The item policy says replace, but it never comes into play: a skipped system is passed over
	// with all its items, the unknown "X" included.
	ASSERT_EQ (ImportClassifications (xml, API_SkipClassificationSystem, API_ReplaceClassificationItem), NoError);
	EXPECT_EQ (Saved (), before);
}

TEST_F (ImportStandInTest, MergingKeepsTheSystemAndResolvesItemsOfAKnownIdByTheItemPolicy)
{
	// Meets known ids on two levels and adds one new item on each. EF_25_20 stands before EF_25_10
	// here, to show that the project's order wins over that of the text.
	const std::string xml = R"(<ClassificationSystems>
  <ClassificationSystem guid="5e0a0000-0000-4000-8000-0000000000b0" name="Uniclass" description="ignored">
    <Item guid="5e0a0000-0000-4000-8000-0000000000b1" id="EF_25" name="Walls and barriers" description="new">
      <Item guid="5e0a0000-0000-4000-8000-0000000000b2" id="EF_25_20" name="Internal walls"/>
      <Item id="EF_25_10" name="External walls"/>
    </Item>
    <Item id="EF_50" name="Floors"/>
  </ClassificationSystem>
</ClassificationSystems>)";
	// Needed by name because under the replacing policy the merged item must end up with exactly
	// this guid.
	const API_Guid importedWalls = G ("5e0a0000-0000-4000-8000-0000000000b1");
	const struct {
		API_ClassificationItemNameConflictResolutionPolicy policy;
		std::string                                        tree;
		API_Guid                                           wallsNow;
		bool                                               kept;
	} cases[] = {
		{ API_ReplaceClassificationItem, "EF_25 Walls and barriers[EF_25_10 External walls, EF_25_20 Internal walls], EF_30 Slabs, EF_50 Floors",
		  importedWalls, false },
		{ API_SkipClassificationItem, "EF_25 Walls[EF_25_10 External Walls, EF_25_20 Internal walls], EF_30 Slabs, EF_50 Floors", walls, true },
	};
	// Both policies start from the same project. Without reopening it, the second would meet the
	// items the first had already added.
	const std::string fresh = acstub::SaveProjectText ();
	for (const auto& merge : cases) {
		SCOPED_TRACE (merge.policy);
		// Opening returns the problem as text, so an empty one means success.
		ASSERT_EQ (acstub::OpenProjectText (fresh), "");
		ASSERT_EQ (ImportClassifications (xml, API_MergeClassificationSystems, merge.policy), NoError);
		ASSERT_EQ (Store ().systems.size (), 2u);
		// The imported system brings a guid and a description of its own. A merge ignores both,
		// whatever the item policy.
		EXPECT_EQ (Store ().systems[0].guid, uniclass);
		EXPECT_EQ (Store ().systems[0].description.ToUTF8 (), "UK");
		// Known items keep their places and new ones go behind them: EF_25_20 comes after
		// EF_25_10, and EF_50 after EF_30.
		EXPECT_EQ (TreeOfSystem (uniclass), merge.tree);
		EXPECT_EQ (Store ().systems[0].rootItems.front (), merge.wallsNow);
		EXPECT_EQ (Store ().items.Contains (walls), merge.kept) << "a replaced item takes the imported guid";
		EXPECT_EQ (acstub::GetToolDefaultClassificationItems (API_ElemType (API_WallID)), std::vector<API_Guid> { merge.wallsNow })
			<< "what the item classified moves with it";
		// External Walls met EF_25_10 below the merged item; with no guid given, replacing gives it a new one.
		const API_Guid externalNow = Store ().items.Find (merge.wallsNow)->children.front ();
		// An equivalence that serves both policies: skipping must keep the old guid and replacing
		// must not, since the text gives none for EF_25_10.
		EXPECT_EQ (externalNow == external, merge.kept);
		// The classification was made with the old item, so when replacing this also proves that
		// choices on a child item are carried over, not just those on the merged parent.
		EXPECT_EQ (Items (ElementChoices (wall)), (std::vector<API_Guid> { externalNow, omniWall }));
		EXPECT_EQ (FavoriteItems (), std::vector<API_Guid> { externalNow });
		EXPECT_EQ (Items (ElementChoices (slab)), std::vector<API_Guid> { slabs }) << "an item the text does not name stays";
	}
}

TEST_F (ImportStandInTest, AnUndoTakesTheWholeImportBack)
{
	const auto before = Saved ();
	const std::string xml = R"(<ClassificationSystems>
  <ClassificationSystem name="Uniclass"><Item id="EF_25" name="Walls"/></ClassificationSystem>
  <ClassificationSystem name="New"><Item id="1" name="One"/></ClassificationSystem>
</ClassificationSystems>)";
	// The new Uniclass has EF_25 alone, so the import drops the classifications by EF_25_10 and
	// EF_30. The undo must restore these along with the items.
	ASSERT_EQ (ImportClassifications (xml, API_ReplaceClassificationSystem), NoError);
	ASSERT_EQ (Store ().systems.size (), 3u);
	std::string title;
	// A single undo has to take back both systems, as the whole import is one step.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "ImportClassificationsXml");
	// The material's classification is undone with the step, though the material outlives it.
	EXPECT_EQ (Items (MaterialChoices (material)), std::vector<API_Guid> { slabs });
	// Compares the whole saved project, less the stamp, so anything the undo forgot would show
	// under its key.
	EXPECT_EQ (Saved (), before);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (Store ().systems.size (), 3u);
}

TEST_F (ImportStandInTest, ATextOutsideTheFormatIsRefusedWholeAndChangesNothing)
{
	// Nearly all texts below begin with this valid system. An importer that applied what it had
	// read before meeting the error would leave "Added" in the project.
	const std::string system = R"(<ClassificationSystem name="Added"><Item id="1"/></ClassificationSystem>)";
	// Because "Added" comes first, a system passed as inner is the second, and problems name it
	// ClassificationSystem[2]. The count starts at one.
	const auto wrapped = [&] (const std::string& inner) { return "<ClassificationSystems>" + system + inner + "</ClassificationSystems>"; };
	std::string deep;
	// Builds from the inside out: each round wraps what exists so far in one more item. 257 rounds
	// make one level more than the 256 allowed.
	for (int level = 0; level < 257; ++level)
		deep = "<Item id=\"" + std::to_string (level) + "\">" + deep + "</Item>";
	// The problem is a part of the expected message, not all of it, so wording around it may
	// change without breaking the test.
	const struct {
		const char* name;
		std::string xml;
		std::string problem;
	} cases[] = {
		{ "not well-formed", wrapped ("<ClassificationSystem name=\"X\">"), "not well-formed" },
		{ "an external subset", "<!DOCTYPE ClassificationSystems SYSTEM \"http://127.0.0.1:1/x.dtd\">" + wrapped (""), "external subset" },
		{ "an external entity", "<!DOCTYPE ClassificationSystems [ <!ENTITY x SYSTEM \"file:///etc/passwd\"> ]>" + wrapped ("<ClassificationSystem name=\"&x;\"/>"),
		  "declares entities" },
		{ "an internal entity", "<!DOCTYPE ClassificationSystems [ <!ENTITY x \"y\"> ]>" + wrapped (""), "declares entities" },
		{ "another root", "<PropertyGroups/>", "not <ClassificationSystems>" },
		{ "two roots", wrapped ("") + "<ClassificationSystems/>", "more than one root" },
		{ "an unknown element", wrapped ("<ClassificationSystem name=\"X\"><Note/></ClassificationSystem>"), "unknown element <Note>" },
		{ "an unknown attribute", wrapped ("<ClassificationSystem name=\"X\" owner=\"me\"/>"), "unknown attribute \"owner\"" },
		{ "text", wrapped ("<ClassificationSystem name=\"X\">words</ClassificationSystem>"), "text is not part" },
		{ "a system without a name", wrapped ("<ClassificationSystem description=\"X\"/>"), "ClassificationSystem[2]: the attribute \"name\" is missing" },
		{ "an item without an id", wrapped ("<ClassificationSystem name=\"X\"><Item><Item name=\"Y\"/></Item></ClassificationSystem>"),
		  "ClassificationSystem[2]/Item[1]: the attribute \"id\" is missing" },
		{ "a bad guid", wrapped ("<ClassificationSystem name=\"X\" guid=\"not-a-guid\"/>"), "is no guid" },
		{ "the null guid", wrapped ("<ClassificationSystem name=\"X\" guid=\"00000000-0000-0000-0000-000000000000\"/>"), "the null guid" },
		{ "a guid given twice",
		  wrapped ("<ClassificationSystem name=\"X\" guid=\"5e0a0000-0000-4000-8000-000000000009\"><Item id=\"1\" guid=\"5e0a0000-0000-4000-8000-000000000009\"/></ClassificationSystem>"),
		  "given twice" },
		{ "no such day", wrapped ("<ClassificationSystem name=\"X\" date=\"2023-02-29\"/>"), "not a day written YYYY-MM-DD" },
		{ "a short date", wrapped ("<ClassificationSystem name=\"X\" date=\"2024-5-7\"/>"), "not a day written YYYY-MM-DD" },
		{ "a system named twice", wrapped ("<ClassificationSystem name=\"Added\"/>"), "a second system named \"Added\"" },
		{ "an attribute twice", wrapped ("<ClassificationSystem name=\"X\" name=\"Y\"/>"), "" },
		{ "the character U+0000", wrapped (std::string ("<ClassificationSystem name=\"X\0\"/>", 34)), "U+0000" },
		{ "items nested too deep", wrapped ("<ClassificationSystem name=\"X\">" + deep + "</ClassificationSystem>"), "nested deeper than 256" },
	};
	// Taken once for all cases: as no refusal may change anything, the project must still equal
	// this after the last one.
	const auto before = Saved ();
	for (const auto& refused : cases) {
		SCOPED_TRACE (refused.name);
		// The replacing policy would do the most damage if a refused text were applied in part.
		EXPECT_EQ (ImportClassifications (refused.xml, API_ReplaceClassificationSystem), APIERR_BADPARS);
		EXPECT_NE (xmlimport::LastImportProblem ().find (refused.problem), std::string::npos) << xmlimport::LastImportProblem ();
		EXPECT_EQ (Saved (), before);
	}
	// The text itself is valid here and would add a system. The value 7, which is no item policy,
	// is the sole reason for the refusal.
	EXPECT_EQ (ImportClassifications (wrapped (""), API_MergeClassificationSystems, API_ClassificationItemNameConflictResolutionPolicy (7)), APIERR_BADPARS)
		<< "an unknown policy";
	EXPECT_EQ (Saved (), before);
}

TEST_F (ImportStandInTest, AClassificationManagerExportComesInWithItsTreeAndTexts)
{
	// The export layout holds its values in elements instead of attributes. The two systems write
	// the edition date differently, once as year, month and day elements and once as plain text,
	// and both have to be read.
	const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<BuildingInformation>
  <Classification>
    <System>
      <Name>CCS</Name>
      <EditionVersion>1.1</EditionVersion>
      <EditionDate><Year>2024</Year><Month>2</Month><Day>29</Day></EditionDate>
      <Description>Danish</Description>
      <Source>https://ccs.dk</Source>
      <Items>
        <Item>
          <ID>A</ID>
          <Name>Spaces &amp; rooms</Name>
          <Description>first</Description>
          <Children>
            <Item><ID>A1</ID><Name>Rooms</Name><Description/></Item>
          </Children>
        </Item>
        <Item><ID>B</ID><Name>Building parts</Name></Item>
      </Items>
    </System>
    <System>
      <Name>Uniclass</Name>
      <EditionDate>2025-06-30</EditionDate>
      <Items>
        <Item><ID>EF_25</ID><Name>Walls and barriers</Name>
          <Children><Item><ID>EF_25_30</ID><Name>Partitions</Name></Item></Children>
        </Item>
      </Items>
    </System>
  </Classification>
</BuildingInformation>)";
	// Filled beforehand so that the empty text expected below proves that a successful import
	// clears it.
	GS::UniString problem ("stale");
	// Calls the API directly because the helper has no way to pass the problem text on.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("ImportClassificationsXml", [&] {
		return ACAPI_Classification_Import (GS::UniString (xml), API_MergeClassificationSystems, API_ReplaceClassificationItem, &problem);
	}), NoError);
	EXPECT_EQ (problem.ToUTF8 (), "");
	ASSERT_EQ (Store ().systems.size (), 3u);
	const ClassificationSystemData& system = Store ().systems.back ();
	EXPECT_EQ (system.name.ToUTF8 () + "|" + system.description.ToUTF8 () + "|" + system.source.ToUTF8 () + "|" + system.editionVersion.ToUTF8 (),
			   "CCS|Danish|https://ccs.dk|1.1");
	EXPECT_EQ (std::vector<int> ({ system.year, system.month, system.day }), std::vector<int> ({ 2024, 2, 29 }));
	EXPECT_EQ (TreeOfSystem (system.guid), "A Spaces & rooms[A1 Rooms], B Building parts");
	EXPECT_EQ (Store ().items.Find (system.rootItems.at (0))->description.ToUTF8 (), "first");
	// The second system met the project's Uniclass: merged, its EF_25 taken over and given a child.
	EXPECT_EQ (Store ().systems[0].guid, uniclass);
	// The text dates Uniclass 2025, but merging leaves the project's date alone, just as it does
	// with the name and description.
	EXPECT_EQ (Store ().systems[0].year, 2015) << "a merged system keeps its texts";
	// Replacing renames EF_25 and keeps the child the text does not mention. The new child goes
	// behind it.
	EXPECT_EQ (TreeOfSystem (uniclass), "EF_25 Walls and barriers[EF_25_10 External Walls, EF_25_30 Partitions], EF_30 Slabs");
	// The text gives no guids, so the one of the taken-over item is not known in advance and is
	// read from the system's first root item.
	EXPECT_EQ (acstub::GetToolDefaultClassificationItems (API_ElemType (API_WallID)), std::vector<API_Guid> { Store ().systems[0].rootItems.front () })
		<< "what the taken-over item classified stays with it";
}

TEST_F (ImportStandInTest, ARefusalNamesTheLineAndTheElementItCouldNotRead)
{
	const auto exported = [] (const std::string& system) {
		return "<?xml version=\"1.0\"?>\n<BuildingInformation>\n  <Classification>\n" + system + "\n  </Classification>\n</BuildingInformation>";
	};
	// Positions count from one among siblings of the same name, and the root carries none.
	const std::string place = "BuildingInformation/Classification[1]/System[1]";
	const struct {
		const char* name;
		std::string xml;
		std::string problem;
	} cases[] = {
		{ "a system without a name", exported ("    <System>\n      <Source>x</Source>\n    </System>"),
		  "line 4, " + place + ": the element <Name> is missing" },
		{ "an item without an id", exported ("    <System><Name>X</Name><Items>\n      <Item><Name>Y</Name></Item>\n    </Items></System>"),
		  "line 5, " + place + "/Items[1]/Item[1]: the element <ID> is missing" },
		{ "an unknown element", exported ("    <System><Name>X</Name>\n      <Code>1</Code>\n    </System>"), "line 5, " + place + ": unknown element <Code>" },
		{ "a name twice", exported ("    <System><Name>X</Name>\n<Name>Y</Name></System>"), "line 5, " + place + "/Name[2]: a second <Name>" },
		{ "an attribute", exported ("    <System><Name lang=\"en\">X</Name></System>"), "line 4, " + place + "/Name[1]: unknown attribute \"lang\"" },
		{ "text among the items", exported ("    <System><Name>X</Name><Items>\n words</Items></System>"), "line 4, " + place + "/Items[1]: text is not part" },
		{ "no such day", exported ("    <System><Name>X</Name>\n\n      <EditionDate>2023-02-29</EditionDate></System>"),
		  "line 6, " + place + "/EditionDate[1]: the date \"2023-02-29\" is not a day" },
		{ "not well-formed", exported ("    <System><Name>X</Name>\n    <Items></System>"), "line 5: not well-formed XML" },
		{ "another root", "<?xml version=\"1.0\"?>\n\n<Classifications/>", "line 3, <Classifications>: the root element is <Classifications>, not <ClassificationSystems> or <BuildingInformation>" },
	};
	const auto before = Saved ();
	for (const auto& refused : cases) {
		SCOPED_TRACE (refused.name);
		GS::UniString problem;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("ImportClassificationsXml", [&] {
			return ACAPI_Classification_Import (GS::UniString (refused.xml), API_MergeClassificationSystems, API_SkipClassificationItem, &problem);
		}), APIERR_BADPARS);
		// Compares as many characters as are expected, so the message has to begin with line and
		// place but may go on after them.
		EXPECT_EQ (problem.ToUTF8 ().substr (0, refused.problem.size ()), refused.problem);
		// The caller's text and the last problem kept by the importer must agree, so either may be
		// shown to the user.
		EXPECT_EQ (problem.ToUTF8 (), xmlimport::LastImportProblem ());
		EXPECT_EQ (Saved (), before);
	}
	// The stand-in's own layouts name their lines the same way.
	GS::UniString problem;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("ImportPropertiesXml", [&] {
		// The definition begins on the third line and has a value type but no collection type,
		// which is the first thing found missing.
		return ACAPI_Property_Import (GS::UniString ("<PropertyGroups>\n  <PropertyGroup name=\"G\">\n    <PropertyDefinition name=\"D\" valueType=\"Real\"/>\n"
													 "  </PropertyGroup>\n</PropertyGroups>"), API_SkipPropertyDefinition, &problem);
	}), APIERR_BADPARS);
	EXPECT_EQ (problem.ToUTF8 (), "line 3, PropertyGroups/PropertyGroup[1]/PropertyDefinition[1]: the attribute \"collectionType\" is missing");
	EXPECT_EQ (Saved (), before);
}

TEST_F (ImportStandInTest, TheImportsNeedAStepAndTheirLockableObjectSetInTeamwork)
{
	const std::string classifications = R"(<ClassificationSystems><ClassificationSystem name="New"/></ClassificationSystems>)";
	const std::string properties = R"(<PropertyGroups><PropertyGroup name="New"/></PropertyGroups>)";
	// These two calls bypass the helpers on purpose, as those would open the undo step whose
	// absence is tested.
	EXPECT_EQ (ACAPI_Classification_Import (GS::UniString (classifications), API_MergeClassificationSystems, API_SkipClassificationItem),
			   APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ACAPI_Property_Import (GS::UniString (properties), API_SkipPropertyDefinition), APIERR_NEEDSUNDOSCOPE);

	acstub::SetTeamworkProject (true);
	// Taken after the switch to Teamwork, so that the switch itself does not count as a
	// difference.
	const auto before = Saved ();
	EXPECT_EQ (ImportClassifications (classifications, API_MergeClassificationSystems), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (ImportProperties (properties, API_SkipPropertyDefinition), APIERR_NOACCESSRIGHT);
	// Reserves the wrong set for classifications first. Rights to one set must not open the other.
	acstub::SetLockableObjectSetReserved ("Properties", true);
	EXPECT_EQ (ImportClassifications (classifications, API_MergeClassificationSystems), APIERR_NOACCESSRIGHT) << "the other set serves not";
	// Has to stand before the first import that succeeds. Up to here four calls were refused, and
	// none may have left a trace.
	EXPECT_EQ (Saved (), before);
	EXPECT_EQ (ImportProperties (properties, API_SkipPropertyDefinition), NoError);
	acstub::SetLockableObjectSetReserved ("Classifications", true);
	EXPECT_EQ (ImportClassifications (classifications, API_MergeClassificationSystems), NoError);
	EXPECT_EQ (Store ().systems.back ().name.ToUTF8 (), "New");
}

TEST_F (ImportStandInTest, EachImportLogsItselfAndTakesAnInjectedFault)
{
	// The counts at the end expect one entry for each import, so anything logged while the fixture
	// was built has to go first.
	acstub::ClearCallLog ();
	const auto before = Saved ();
	// The texts in this test are valid and would each add something, so the errors returned can
	// come only from the faults.
	acstub::InjectFault ("ACAPI_Classification_Import", APIERR_GENERAL);
	EXPECT_EQ (ImportClassifications ("<ClassificationSystems><ClassificationSystem name=\"New\"/></ClassificationSystems>", API_ReplaceClassificationSystem,
									  API_ReplaceClassificationItem),
			   APIERR_GENERAL);
	// Tied to the key "keepBoth", so the fault fires only if the import reports its policy under
	// that word.
	acstub::InjectFault ("ACAPI_Property_Import", APIERR_NOACCESSRIGHT, acstub::FaultMode::Next, 1, "keepBoth");
	EXPECT_EQ (ImportProperties ("<PropertyGroups><PropertyGroup name=\"New\"/></PropertyGroups>", API_KeepBothPropertyDefinitions), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (Saved (), before);
	// A call that fails through a fault is logged all the same, with the system policy and the
	// item policy joined in its key.
	ASSERT_EQ (acstub::GetCalls ("ACAPI_Classification_Import").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Classification_Import")[0].key, "replace/replace");
	ASSERT_EQ (acstub::GetCalls ("ACAPI_Property_Import").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Property_Import")[0].key, "keepBoth");
}

// ---- the property import ------------------------------------------------------------------------

TEST_F (ImportStandInTest, ANewGroupBringsDefinitionsOfEveryKindTheCatalogueHolds)
{
	// Covers a choice with options, a number with a measure, a list, an expression and a
	// definition without a default. The empty group "Data" checks that a known name joins the
	// existing group.
	const std::string xml = R"(<PropertyGroups>
  <PropertyGroup guid="5e0a0000-0000-4000-8000-0000000000c0" name="Fire" description="Fire safety">
    <PropertyDefinition guid="5e0a0000-0000-4000-8000-0000000000c1" name="Rating" collectionType="SingleChoiceEnumeration" valueType="String" editable="true">
      <Option guid="5e0a0000-0000-4000-8000-0000000000c2" value="EI 30" nonLocalizedValue="EI30"/>
      <Option value="EI 60"/>
      <DefaultValue value="EI 60"/>
      <Availability classificationItem=")" + Text (walls) + R"("/>
    </PropertyDefinition>
    <PropertyDefinition name="Cover" collectionType="Single" valueType="Real" measureType="Length">
      <DefaultValue value="0.025"/>
    </PropertyDefinition>
    <PropertyDefinition name="Tags" collectionType="List" valueType="String">
      <DefaultValue><Value value="a"/><Value value="b"/></DefaultValue>
    </PropertyDefinition>
    <PropertyDefinition name="Doubled" collectionType="Single" valueType="Real" measureType="Area">
      <DefaultValue><Expression text="{Property:Area} * 2"/></DefaultValue>
    </PropertyDefinition>
    <PropertyDefinition name="Count" collectionType="Single" valueType="Integer"/>
  </PropertyGroup>
  <PropertyGroup name="Data"/>
</PropertyGroups>)";
	ASSERT_EQ (ImportProperties (xml, API_ReplacePropertyDefinition), NoError);
	const ProjectState& project = TheSession ().project;
	ASSERT_EQ (project.propertyGroups.size (), 2u) << "Data joins the project's group of that name";
	// Fire stands first in the text but second in the project, since Data was already there.
	const API_PropertyGroup& fire = project.propertyGroups[1];
	EXPECT_EQ (fire.guid, G ("5e0a0000-0000-4000-8000-0000000000c0"));
	EXPECT_EQ (fire.description.ToUTF8 (), "Fire safety");

	GS::Array<API_PropertyDefinition> listed;
	// Definitions come back in the order of the text, which the indices below rely on. The ASSERT
	// on their number guards those accesses.
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinitions (fire.guid, listed), NoError);
	ASSERT_EQ (listed.GetSize (), 5u);
	const API_PropertyDefinition& rating = listed[0];
	EXPECT_EQ (rating.guid, G ("5e0a0000-0000-4000-8000-0000000000c1"));
	EXPECT_TRUE (rating.canValueBeEditable);
	ASSERT_EQ (rating.possibleEnumValues.GetSize (), 2u);
	// An option keeps the guid the text gives it. The second has none, which is why its key is not
	// compared with a fixed value.
	EXPECT_EQ (rating.possibleEnumValues[0].keyVariant.guidValue, G ("5e0a0000-0000-4000-8000-0000000000c2"));
	EXPECT_EQ (rating.possibleEnumValues[0].nonLocalizedValue.Get ().ToUTF8 (), "EI30");
	// A missing attribute leaves the optional value unset instead of making it an empty text.
	EXPECT_FALSE (rating.possibleEnumValues[1].nonLocalizedValue.HasValue ());
	// The default of a choice is stored as the key of an option. The text says "EI 60", so the
	// import has to find the option of that text and take its guid, which was made up during the
	// import.
	EXPECT_EQ (rating.defaultValue.basicValue.singleVariant.variant.guidValue, rating.possibleEnumValues[1].keyVariant.guidValue);
	EXPECT_EQ (std::vector<API_Guid> (rating.availability.begin (), rating.availability.end ()), std::vector<API_Guid> { walls });

	EXPECT_EQ (listed[1].measureType, API_PropertyLengthMeasureType);
	EXPECT_DOUBLE_EQ (listed[1].defaultValue.basicValue.singleVariant.variant.doubleValue, 0.025);
	EXPECT_FALSE (listed[1].canValueBeEditable) << "not editable unless the text says so";
	// The size is asserted before the second entry is read, as a list that came in short would
	// otherwise be read past its end.
	ASSERT_EQ (listed[2].defaultValue.basicValue.listVariant.variants.GetSize (), 2u);
	EXPECT_EQ (listed[2].defaultValue.basicValue.listVariant.variants[1].uniStringValue.ToUTF8 (), "b");
	EXPECT_TRUE (listed[3].defaultValue.hasExpression);
	EXPECT_EQ (listed[3].defaultValue.propertyExpressions[0].ToUTF8 (), "{Property:Area} * 2");
	EXPECT_EQ (listed[4].defaultValue.basicValue.variantStatus, API_VariantStatusUserUndefined) << "no default given";

	// The saved project reads back the same: what the import made is whole.
	const std::string saved = acstub::SaveProjectText ();
	// Saving, opening and saving again must give the same text, so a field the import left
	// incomplete or inconsistent would fail here.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

// "Data" holds Code (a string a wall holds "K-1" of, available for Slabs and Exterior Walls) and
// Finish (a single choice of A and B, the wall holding B).
class PropertyImportTest : public ImportStandInTest {
protected:
	void SetUp () override
	{
		// The base fixture must come first, because the wall, the group, Code and the OmniClass
		// item used below are made there.
		ImportStandInTest::SetUp ();
		API_PropertyDefinition finish;
		finish.groupGuid = group;
		finish.name = "Finish";
		finish.collectionType = API_PropertySingleChoiceEnumerationCollectionType;
		finish.valueType = API_PropertyStringValueType;
		finish.measureType = API_PropertyDefaultMeasureType;
		finish.defaultValue.basicValue.variantStatus = API_VariantStatusUserUndefined;
		for (const char* text : { "A", "B" }) {
			API_SingleEnumerationVariant option;
			option.keyVariant.type = API_PropertyGuidValueType;
			// The key identifies the option in stored values, and the display text is what people
			// see. The keys are new on each run, so tests compare with the stored key and never
			// with a constant.
			option.keyVariant.guidValue = GSGuid2APIGuid (GS::Guid::Generate ());
			option.displayVariant.type = API_PropertyStringValueType;
			option.displayVariant.uniStringValue = text;
			finish.possibleEnumValues.Push (option);
		}
		finish.availability = { omniWall };
		finishDefinition = acstub::AddPropertyDefinition (finish);
		ASSERT_TRUE (acstub::SetElementPropertyValue (wall, codeDefinition, StringValue ("K-1")));
		API_PropertyValue chosen;
		chosen.variantStatus = API_VariantStatusNormal;
		chosen.singleVariant.variant.type = API_PropertyGuidValueType;
		// The value of a choice is the key of the option, not its text. Index 1 is "B", and the
		// replacement test depends on it having a different position in the imported list.
		chosen.singleVariant.variant.guidValue = finish.possibleEnumValues[1].keyVariant.guidValue;
		ASSERT_TRUE (acstub::SetElementPropertyValue (wall, finishDefinition, chosen));
	}

	// Builds a value with normal status, meaning one set by hand and not left undefined. It is
	// static, as it needs nothing from the fixture.
	static API_PropertyValue StringValue (const char* text)
	{
		API_PropertyValue value;
		value.variantStatus = API_VariantStatusNormal;
		value.singleVariant.variant.type = API_PropertyStringValueType;
		value.singleVariant.variant.uniStringValue = text;
		return value;
	}

	// The wall's own value of the definition, as the model keeps it; none when it holds none.
	std::optional<API_PropertyValue> WallValue (const API_Guid& definition) const
	{
		// Looks in the store and not through the API, so a default that the definition would
		// supply is not mistaken for a value of the wall.
		const auto& held = TheSession ().project.elementPropertyValues;
		const auto found = held.find (wall);
		if (found != held.end ())
			for (const StoredPropertyValue& stored : found->second)
				if (stored.definition == definition)
					return stored.value;
		return std::nullopt;
	}

	API_Guid finishDefinition;
};

TEST_F (PropertyImportTest, ADefinitionOfAKnownNameIsReplacedSkippedOrKeptBesideByThePolicy)
{
	// Code returns with a new guid and no availability. Finish returns without a guid, loses
	// option A, keeps B and gains C, so B moves from the second place to the first.
	const std::string xml = R"(<PropertyGroups><PropertyGroup name="Data">
  <PropertyDefinition guid="5e0a0000-0000-4000-8000-0000000000d1" name="Code" description="new" collectionType="Single" valueType="String"/>
  <PropertyDefinition name="Finish" collectionType="SingleChoiceEnumeration" valueType="String">
    <Option value="B"/><Option value="C"/>
  </PropertyDefinition>
</PropertyGroup></PropertyGroups>)";
	const API_Guid newCode = G ("5e0a0000-0000-4000-8000-0000000000d1");
	const std::string fresh = acstub::SaveProjectText ();
	// Joins the names in stored order, which shows both the renaming and the place a definition
	// takes.
	const auto names = [] {
		std::string all;
		for (const PropertyDefinitionData& data : TheSession ().project.propertyDefinitions)
			all += (all.empty () ? "" : ", ") + data.definition.name.ToUTF8 ();
		return all;
	};

	const auto before = Saved ();
	// Both names are known, so skipping has nothing left to do and the project stays equal to its
	// saved form. The next import can therefore go on without reopening it.
	ASSERT_EQ (ImportProperties (xml, API_SkipPropertyDefinition), NoError);
	EXPECT_EQ (Saved (), before);

	ASSERT_EQ (ImportProperties (xml, API_KeepBothPropertyDefinitions), NoError);
	// The old definitions stay in front under their names, and the imported ones follow with a
	// number added.
	EXPECT_EQ (names (), "Code, Finish, Code (2), Finish (2)");
	EXPECT_EQ (DefinitionNamed ("Code (2)")->definition.guid, newCode);
	EXPECT_EQ (WallValue (codeDefinition)->singleVariant.variant.uniStringValue.ToUTF8 (), "K-1");

	// Keeping both has added two definitions, so the replacing case needs the starting project
	// back.
	ASSERT_EQ (acstub::OpenProjectText (fresh), "");
	ASSERT_EQ (ImportProperties (xml, API_ReplacePropertyDefinition), NoError);
	EXPECT_EQ (names (), "Code, Finish") << "each in the old one's place";
	// A reference into the project's own data, good until the next change to the definitions. No
	// import follows in this test.
	const API_PropertyDefinition& code = DefinitionNamed ("Code")->definition;
	EXPECT_EQ (code.guid, newCode);
	EXPECT_EQ (code.description.ToUTF8 (), "new");
	EXPECT_TRUE (code.availability.IsEmpty ()) << "the imported definition's own availability";
	EXPECT_FALSE (WallValue (codeDefinition).has_value ());
	// Moves because both definitions hold single strings. It does so even though the new Code is
	// available for no item at all.
	EXPECT_EQ (WallValue (newCode)->singleVariant.variant.uniStringValue.ToUTF8 (), "K-1") << "the value moved to the replacing definition";
	const API_PropertyDefinition& finish = DefinitionNamed ("Finish")->definition;
	EXPECT_NE (finish.guid, finishDefinition) << "no guid given: a new one";
	const std::optional<API_PropertyValue> finishValue = WallValue (finish.guid);
	// Stops here if the value was lost, since the next line dereferences it.
	ASSERT_TRUE (finishValue.has_value ());
	// The old key of B no longer exists. The import has to go from the old key to the text "B" and
	// from there to the new key, now at index 0.
	EXPECT_EQ (finishValue->singleVariant.variant.guidValue, finish.possibleEnumValues[0].keyVariant.guidValue)
		<< "the chosen option moved to the new option of its text";
}

TEST_F (PropertyImportTest, ValuesOfAnotherKindGoWithTheReplacedDefinitionAndAnUndoBringsThemBack)
{
	const auto before = Saved ();
	// Same guid and name but integers instead of strings. As the guid does not change, a stored
	// "K-1" left in place would look like a value of the new definition.
	const std::string xml = R"(<PropertyGroups><PropertyGroup name="Data">
  <PropertyDefinition guid=")" + Text (codeDefinition) + R"(" name="Code" collectionType="Single" valueType="Integer"><DefaultValue value="-7"/></PropertyDefinition>
</PropertyGroup></PropertyGroups>)";
	ASSERT_EQ (ImportProperties (xml, API_ReplacePropertyDefinition), NoError);
	const API_PropertyDefinition& code = DefinitionNamed ("Code")->definition;
	EXPECT_EQ (code.guid, codeDefinition) << "the replaced definition's guid may be handed on";
	EXPECT_EQ (code.valueType, API_PropertyIntegerValueType);
	// A negative default also checks that the sign is read.
	EXPECT_EQ (code.defaultValue.basicValue.singleVariant.variant.intValue, -7);
	EXPECT_FALSE (WallValue (codeDefinition).has_value ()) << "a text value does not become an integer";
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "ImportPropertiesXml");
	// The wall's text value is part of the saved project, so equality shows that it returned
	// together with the old definition.
	EXPECT_EQ (Saved (), before);
}

TEST_F (PropertyImportTest, ADefinitionTheProjectRefusesRefusesTheWholeText)
{
	// Puts a valid definition in a new group before the faulty one in "Data". If the text were
	// applied step by step, the group "Fresh" would remain after the refusal. The second argument
	// goes inside the faulty definition and may close it and open another, which is how the same
	// name is given twice.
	const auto definition = [] (const std::string& attributes, const std::string& inside = "") {
		return "<PropertyGroups><PropertyGroup name=\"Fresh\"><PropertyDefinition name=\"Fine\" collectionType=\"Single\" valueType=\"String\"/></PropertyGroup>"
			   "<PropertyGroup name=\"Data\"><PropertyDefinition name=\"X\" " + attributes + ">" + inside + "</PropertyDefinition></PropertyGroup></PropertyGroups>";
	};
	GS::Array<API_PropertyGroup> groups;
	ASSERT_EQ (ACAPI_Property_GetPropertyGroups (groups), NoError);
	// Relies on the first listed group being a built-in one, and stops if it is not, because the
	// last case needs such a name.
	ASSERT_NE (groups[0].groupType, API_PropertyCustomGroupType);
	// Taken from the project instead of being written out, so the test does not depend on what the
	// group is called.
	const std::string builtInGroup = groups[0].name.ToUTF8 ();
	const std::string single = "collectionType=\"Single\" valueType=\"Real\"";
	const std::string choice = "collectionType=\"SingleChoiceEnumeration\" valueType=\"String\"";
	// The error code tells the kind of refusal: bad parameters for a text that does not fit the
	// format, a bad value for a default outside the options, a bad id for an unknown
	// classification item and a used name for a built-in group. The integer 2147483648 is one
	// above the largest 32-bit value.
	const struct {
		const char* name;
		std::string xml;
		GSErrCode   code;
		std::string problem;
	} cases[] = {
		{ "an unknown value type", definition ("collectionType=\"Single\" valueType=\"Text\""), APIERR_BADPARS, "the valueType \"Text\"" },
		{ "no collection type", definition ("valueType=\"Real\""), APIERR_BADPARS, "\"collectionType\" is missing" },
		{ "a length of integers", definition ("collectionType=\"Single\" valueType=\"Integer\" measureType=\"Length\""), APIERR_BADPARS, "does not hold together" },
		{ "an enumeration of guids", definition ("collectionType=\"SingleChoiceEnumeration\" valueType=\"Guid\""), APIERR_BADPARS, "does not hold together" },
		{ "options of a single value", definition (single, "<Option value=\"A\"/>"), APIERR_BADPARS, "options belong to enumerations" },
		{ "an option twice", definition (choice, "<Option value=\"A\"/><Option value=\"A\"/>"), APIERR_BADPARS, "a second option \"A\"" },
		{ "a default of no option", definition (choice, "<Option value=\"A\"/><DefaultValue value=\"B\"/>"), APIERR_BADVALUE, "none of the options" },
		{ "a default not a number", definition (single, "<DefaultValue value=\"1,5\"/>"), APIERR_BADPARS, "not of the definition's value type" },
		{ "a default not finite", definition (single, "<DefaultValue value=\"inf\"/>"), APIERR_BADPARS, "not of the definition's value type" },
		{ "an integer out of range", definition ("collectionType=\"Single\" valueType=\"Integer\"", "<DefaultValue value=\"2147483648\"/>"), APIERR_BADPARS,
		  "not of the definition's value type" },
		{ "a list in one value", definition ("collectionType=\"List\" valueType=\"Real\"", "<DefaultValue value=\"1\"/>"), APIERR_BADPARS, "as <Value> elements" },
		{ "two defaults", definition (single, "<DefaultValue value=\"1\"/><DefaultValue value=\"2\"/>"), APIERR_BADPARS, "a second <DefaultValue>" },
		{ "editable as a word", definition (single + " editable=\"yes\""), APIERR_BADPARS, "not true or false" },
		{ "an unknown classification item", definition (single, "<Availability classificationItem=\"5e0a0000-0000-4000-8000-0000000000e1\"/>"), APIERR_BADID,
		  "no classification item" },
		{ "a definition named twice", definition (single, "</PropertyDefinition><PropertyDefinition name=\"X\" " + single + ">"), APIERR_BADPARS,
		  "a second definition named \"X\"" },
		{ "a built-in group's name", "<PropertyGroups><PropertyGroup name=\"" + builtInGroup + "\"/></PropertyGroups>",
		  APIERR_NAMEALREADYUSED, "built-in group" },
	};
	const auto before = Saved ();
	for (const auto& refused : cases) {
		SCOPED_TRACE (refused.name);
		// Under this policy a name known to the project is no conflict, so the definition named
		// twice is refused for the repetition within the text itself.
		EXPECT_EQ (ImportProperties (refused.xml, API_KeepBothPropertyDefinitions), refused.code);
		EXPECT_NE (xmlimport::LastImportProblem ().find (refused.problem), std::string::npos) << xmlimport::LastImportProblem ();
		// Besides the missing "X" this proves that neither "Fresh" nor its valid definition was
		// added.
		EXPECT_EQ (Saved (), before);
	}
}
