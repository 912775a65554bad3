// The item trees the classification commands build, read back from the model: depth first, a
// refused item ending its tree while what came before stays, the next item honoured, texts that
// an update does not name kept, and each call one undo step.
#include "AddOnFixture.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <string>

namespace {

using nlohmann::json;

// These guids must match the project file that SetUp opens: Alpha is a system, ItemOne its item 1,
// and ItemOneTwo the child 1.2 of that item.
const API_Guid Alpha = APIGuidFromString ("C1A50000-0000-4000-8000-000000000001");
const API_Guid ItemOne = APIGuidFromString ("C1A50000-0000-4000-8000-000000000011");
const API_Guid ItemOneTwo = APIGuidFromString ("C1A50000-0000-4000-8000-000000000112");

// Gives the guid as plain text, ready to be spliced into the JSON parameters.
std::string GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// The ids of a list of items with their subtrees: "A(A.1(A.1.1),A.2),B".
std::string DescribeItems (const GS::Array<API_ClassificationItem>& items)
{
	// Each level of the recursion starts with its own empty text, so a comma appears between
	// siblings and not after an opening bracket.
	std::string text;
	for (const API_ClassificationItem& item : items) {
		if (!text.empty ())
			text += ",";
		text += item.id.ToUTF8 ();
		GS::Array<API_ClassificationItem> children;
		EXPECT_EQ (ACAPI_Classification_GetClassificationItemChildren (item.guid, children), NoError);
		// An item without children is written as its bare id, so a leaf has no empty brackets.
		if (!children.IsEmpty ())
			text += "(" + DescribeItems (children) + ")";
	}
	return text;
}

// The guid of the system of that name, null when there is none.
API_Guid FindSystem (const std::string& name)
{
	GS::Array<API_ClassificationSystem> systems;
	EXPECT_EQ (ACAPI_Classification_GetClassificationSystems (systems), NoError);
	// The first system with the name is returned. The tests use the null result to show that an
	// undo removed a system.
	for (const API_ClassificationSystem& system : systems)
		if (system.name.ToUTF8 () == name)
			return system.guid;
	return APINULLGuid;
}

// Writes the whole tree of a system, starting from its root items.
std::string DescribeSystem (const API_Guid& system)
{
	GS::Array<API_ClassificationItem> roots;
	EXPECT_EQ (ACAPI_Classification_GetClassificationSystemRootItems (system, roots), NoError);
	return DescribeItems (roots);
}

// Leaves out the item itself: for ItemOne the text is 1.1,1.2 and not 1(1.1,1.2).
std::string DescribeChildren (const API_Guid& item)
{
	GS::Array<API_ClassificationItem> children;
	EXPECT_EQ (ACAPI_Classification_GetClassificationItemChildren (item, children), NoError);
	return DescribeItems (children);
}

class ClassificationTreeTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		// The project is opened before the add-on starts. An empty text means it opened; otherwise
		// the text says what went wrong and SetUp ends here.
		ASSERT_EQ (acstub::OpenProjectFile (ORVAK_CASES_FOLDER "/Classification/Projects/SystemsAndItems.project"), "");
		StartAddOn ();
	}

	// The tests compare the whole list, so an additional undo step fails them just as a missing
	// one does.
	json UndoStepTitles ()
	{
		json titles = json::array ();
		const json envelope = Request ({ { "command", "Host.GetUndoSteps" }, { "parameters", json::object () } });
		for (const json& step : envelope["result"]["steps"])
			titles.push_back (step["title"]);
		return titles;
	}

	void Undo ()
	{
		// A missing "succeeded" counts as a failure. The assertion leaves this helper alone; the
		// calling test still runs on to its next line.
		ASSERT_TRUE (Request ({ { "command", "Host.Undo" }, { "parameters", json::object () } }).value ("succeeded", false));
	}
};

TEST_F (ClassificationTreeTest, SystemTreeStopsAtTheRefusedItemAndOneUndoTakesBackTheCall)
{
	// Depth first: A, A.1, A.1.1, then A.2 is refused; A.3 and B never come, the next system does.
	acstub::InjectFault ("ACAPI_Classification_CreateClassificationItem", APIERR_GENERAL, acstub::FaultMode::Nth, 4);
	// The creation calls run A, A.1, A.1.1, A.2, D, D.1. The fault hits the fourth one and no
	// other, so D and D.1 go through.
	const json answer = Execute ("CreateClassificationSystems", json::parse (R"({ "classificationSystemsWithItems": [
		{ "classificationSystem": { "name": "Gamma" },
		  "classificationItems": [ { "id": "A", "children": [ { "id": "A.1", "children": [ { "id": "A.1.1" } ] }, { "id": "A.2" }, { "id": "A.3" } ] },
								   { "id": "B" } ] },
		{ "classificationSystem": { "name": "Delta" }, "classificationItems": [ { "id": "D", "children": [ { "id": "D.1" } ] } ] } ] })"));
	// The results come one per system, in the order sent; a single refused item makes the whole
	// entry of Gamma fail.
	EXPECT_EQ (answer["executionResults"][0]["success"], false);
	EXPECT_EQ (answer["executionResults"][1]["success"], true);

	const API_Guid gamma = FindSystem ("Gamma");
	ASSERT_FALSE (IsNullGuid (gamma)) << "the system stays when its tree fails";
	// The three items created before the refusal stay in the model.
	EXPECT_EQ (DescribeSystem (gamma), "A(A.1(A.1.1))");
	EXPECT_EQ (DescribeSystem (FindSystem ("Delta")), "D(D.1)");
	// Both systems share one step even though the first one failed, which is why the single undo
	// below removes both.
	EXPECT_EQ (UndoStepTitles (), json::array ({ "CreateClassificationSystemsCommand" }));

	Undo ();
	EXPECT_TRUE (IsNullGuid (FindSystem ("Gamma")));
	EXPECT_TRUE (IsNullGuid (FindSystem ("Delta")));
}

TEST_F (ClassificationTreeTest, NewItemsGoBeforeTheirNextItemOrLastAndCarryTheirTexts)
{
	// The raw text is closed and reopened around each guid. The first item names a parent and a
	// next item; the second names neither, so it goes to the end of the system's root items.
	const json answer = Execute ("CreateClassificationItems", json::parse (R"({ "newClassificationItems": [
		{ "classificationSystemId": { "guid": ")" + GuidText (Alpha) + R"(" }, "parentClassificationItemId": { "guid": ")" + GuidText (ItemOne) + R"(" },
		  "nextClassificationItemId": { "guid": ")" + GuidText (ItemOneTwo) + R"(" },
		  "classificationItemDetails": { "id": "1.1b", "name": "Between", "description": "Before 1.2", "children": [ { "id": "1.1b.1" } ] } },
		{ "classificationSystemId": { "guid": ")" + GuidText (Alpha) + R"(" }, "classificationItemDetails": { "id": "3" } } ] })"));
	EXPECT_EQ (answer, json::parse (R"({ "executionResults": [ { "success": true }, { "success": true } ] })"));
	// The tree began as 1(1.1,1.2),2. The new 1.1b, with its own child, stands before 1.2, and 3
	// follows 2.
	EXPECT_EQ (DescribeSystem (Alpha), "1(1.1,1.1b(1.1b.1),1.2),2,3");
	EXPECT_EQ (UndoStepTitles (), json::array ({ "CreateClassificationItemsCommand" }));

	GS::Array<API_ClassificationItem> children;
	ASSERT_EQ (ACAPI_Classification_GetClassificationItemChildren (ItemOne, children), NoError);
	// Must hold before children[1] is read; the new item is the middle one of the three.
	ASSERT_EQ (children.GetSize (), 3u);
	EXPECT_EQ (children[1].name.ToUTF8 (), "Between");
	EXPECT_EQ (children[1].description.ToUTF8 (), "Before 1.2");

	Undo ();
	// One undo takes back both new items, including the nested 1.1b.1.
	EXPECT_EQ (DescribeSystem (Alpha), "1(1.1,1.2),2");
}

TEST_F (ClassificationTreeTest, UpdateChangesOnlyTheGivenTextsInPlace)
{
	const json answer = Execute ("UpdateClassificationItems", json::parse (R"({ "classificationItems": [
		{ "classificationItemId": { "guid": ")" + GuidText (ItemOne) + R"(" }, "name": "Renamed" } ] })"));
	EXPECT_EQ (answer, json::parse (R"({ "executionResults": [ { "success": true } ] })"));
	API_ClassificationItem item;
	// The guid picks the item to load; the call fills in the other fields.
	item.guid = ItemOne;
	ASSERT_EQ (ACAPI_Classification_GetClassificationItem (item), NoError);
	EXPECT_EQ (item.id.ToUTF8 (), "1");
	EXPECT_EQ (item.name.ToUTF8 (), "Renamed");
	// The request left out the id and the description, so both keep the texts from the project
	// file.
	EXPECT_EQ (item.description.ToUTF8 (), "Top one.");
	EXPECT_EQ (DescribeChildren (ItemOne), "1.1,1.2") << "the item keeps its place and children";
	// This title has no "Command" at its end, unlike the titles of the two creating commands.
	EXPECT_EQ (UndoStepTitles (), json::array ({ "UpdateClassificationItems" }));

	Undo ();
	// Loads the item again, since the earlier copy still holds the new name and would not show the
	// undo.
	ASSERT_EQ (ACAPI_Classification_GetClassificationItem (item), NoError);
	EXPECT_EQ (item.name.ToUTF8 (), "One");
}

}
