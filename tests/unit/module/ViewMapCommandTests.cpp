// The View Map commands where the answer alone does not show it: what a new independent view
// takes from its source (name, ID, flags, view settings), where a folder goes, and how a name
// longer than the item's field is cut.
#include "AddOnFixture.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "StandIn/Project.hpp"

#include <string>

namespace {

using nlohmann::json;

// Items of the project opened in SetUp. Guids read back are compared with these as text, so the
// letter case here has to match what APIGuidToString writes.
const std::string WorkingViews = "D2000000-0000-4000-8000-000000000004";
const std::string StairWorksheetItem = "D2000000-0000-4000-8000-000000000003";
const std::string GroundFloorItem = "D2000000-0000-4000-8000-000000000002";
const std::string ReviewView = "D2000000-0000-4000-8000-000000000013";	// "Ground Floor Review", ID "R-1", drawn at 1:50

json Id (const std::string& guid)
{
	return { { "guid", guid } };
}

class ViewMapCommandTest : public AddOnFixture {
protected:
	// The project is opened anew for each test, so views and folders made by one test are not
	// counted in another.
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		ASSERT_EQ (acstub::OpenProjectFile (ORVAK_CASES_FOLDER "/Navigator/Projects/Views-Deletion.project"), "");
		StartAddOn ();
	}

	// The item the command made, read back from Archicad; fails the test when it made none.
	API_NavigatorItem CreateView (const json& entry)
	{
		// json::array keeps the single entry a list; the command takes a list and answers with one
		// item per entry, of which the first is the one wanted.
		const json answer = Execute ("CreateViewsInViewMap", { { "viewsData", json::array ({ entry }) } });
		return ItemOf (answer["navigatorItems"][0]);
	}

	// Takes the guid from the answer but the item itself from the Navigator. The test for the key
	// has to come first, because reading a missing key of a const json object is not defined. The
	// function returns a value, so it cannot use ASSERT; it records the failure and hands back an
	// empty item.
	static API_NavigatorItem ItemOf (const json& answer)
	{
		API_NavigatorItem item {};
		EXPECT_TRUE (answer.contains ("navigatorItemId")) << answer.dump ();
		if (!answer.contains ("navigatorItemId"))
			return item;
		const API_Guid guid = APIGuidFromString (answer["navigatorItemId"]["guid"].get<std::string> ().c_str ());
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorItem (&guid, &item), NoError);
		return item;
	}

	// Answers with the parent's guid as text, so a test can compare it directly with the constants
	// above.
	static std::string ParentOf (const API_NavigatorItem& item)
	{
		API_NavigatorItem parent {};
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&item.guid, &parent), NoError);
		return APIGuidToString (parent.guid).ToUTF8 ();
	}

	static std::string NameOf (const API_NavigatorItem& item) { return GS::UniString (item.uName).ToUTF8 (); }
};

TEST_F (ViewMapCommandTest, AViewFromAViewMapViewTakesItsNameIdFlagsAndSettings)
{
	API_NavigatorItem view = CreateView ({ { "navigatorItemId", Id (ReviewView) }, { "parentNavigatorItemId", Id (WorkingViews) }, { "name", "" } });
	EXPECT_EQ (NameOf (view), "Ground Floor Review") << "an empty name counts as none";
	EXPECT_STREQ (view.uiId, "R-1");
	EXPECT_TRUE (view.customName);
	EXPECT_TRUE (view.customUiId);
	EXPECT_TRUE (view.isIndependent);
	// The source is an item of the View Map, but the new view does not point at it: it points at
	// the Project Map item from which that view was itself made.
	EXPECT_EQ (APIGuidToString (view.sourceGuid).ToUTF8 (), GroundFloorItem) << "made from the view's Project Map source";
	EXPECT_EQ (ParentOf (view), WorkingViews);
	// The scale is not part of the navigator item, so the view settings are read separately. The
	// 50 has to come from the source view, drawn at 1:50.
	API_NavigatorView settings {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorView (&view, &settings), NoError);
	EXPECT_EQ (settings.drawingScale, 50);
	EXPECT_TRUE (settings.saveDScale);
}

TEST_F (ViewMapCommandTest, AProjectMapItemGivesAViewOfArchicadsNameUnlessOneIsGiven)
{
	// The source is a Project Map item and no name is given, so there is nothing to copy or set,
	// and the name does not count as a custom one.
	const API_NavigatorItem plain = CreateView ({ { "navigatorItemId", Id (StairWorksheetItem) }, { "parentNavigatorItemId", Id (WorkingViews) } });
	EXPECT_EQ (NameOf (plain), "Stair Worksheet");
	EXPECT_FALSE (plain.customName);
	EXPECT_TRUE (plain.isIndependent);

	// The source here is a View Map view with a name and an ID of its own. The given name replaces
	// the first and leaves the second as copied.
	const API_NavigatorItem named = CreateView ({ { "navigatorItemId", Id (ReviewView) }, { "parentNavigatorItemId", Id (WorkingViews) }, { "name", "Review Copy" } });
	EXPECT_EQ (NameOf (named), "Review Copy");
	EXPECT_TRUE (named.customName);
	EXPECT_STREQ (named.uiId, "R-1") << "the name overrides the copied name only";
}

TEST_F (ViewMapCommandTest, NamesLongerThanTheFieldAreCutOnACharacterBoundary)
{
	// 510 units and a character of two: the pair does not fit the 511 units, and is not split.
	const std::string longName = std::string (510, 'a') + "\xF0\x9F\x98\x80" + "tail";
	// The character takes four bytes in UTF-8 but two units in the field, so 510 and 2 make 512,
	// one more than fits. The cut falls before it and leaves one unit unused; "tail" is dropped as
	// well and does not move up into the gap.
	const API_NavigatorItem view = CreateView ({ { "navigatorItemId", Id (StairWorksheetItem) }, { "parentNavigatorItemId", Id (WorkingViews) }, { "name", longName } });
	EXPECT_EQ (NameOf (view), std::string (510, 'a'));

	// Folders are made by another command, so the same cut is checked there too.
	const API_NavigatorItem folder = ItemOf (Execute ("CreateViewMapFolder", { { "folderName", longName } }));
	EXPECT_EQ (NameOf (folder), std::string (510, 'a'));
	EXPECT_EQ (folder.itemType, API_FolderNavItem);
	EXPECT_EQ (ParentOf (folder), "7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C01") << "no parent: the View Map root";
}

TEST_F (ViewMapCommandTest, ANewViewThatCannotBeCompletedIsGoneAgain)
{
	// The view already exists when its settings are to be changed, so a failure at this point
	// leaves a half-finished view that the command has to delete again.
	acstub::InjectFault ("ACAPI_Navigator_ChangeNavigatorView", APIERR_GENERAL);
	const json answer = Execute ("CreateViewsInViewMap", { { "viewsData", { { { "navigatorItemId", Id (ReviewView) }, { "parentNavigatorItemId", Id (WorkingViews) } } } } });
	ASSERT_TRUE (answer["navigatorItems"][0].contains ("error")) << answer.dump ();
	API_NavigatorItem folder {};
	folder.guid = APIGuidFromString (WorkingViews.c_str ());
	folder.mapId = API_PublicViewMap;
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorChildNum (&folder, &count), NoError);
	// Four is the number of children the project file gives this folder. A view left behind would
	// make it five.
	EXPECT_EQ (count, 4) << "the folder holds what it held before";
}

}
