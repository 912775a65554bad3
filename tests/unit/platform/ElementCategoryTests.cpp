// The stand-in's element categories: which types carry which, reading and setting values and
// tool defaults, the project file, the German version's BRI, and the user's Undo of a step.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ElementCategories.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Fixture for the category tests. Each test starts from a reset project holding one wall, which
// carries the categories under test, and one text, which serves as the counterexample that carries
// no structural function or renovation status. The helpers build on each other: Value, SetInStep
// and ValueOf look the category up through Category at the moment of the call, so they also work
// after a test has reset or reopened the project.
class ElementCategoryTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		API_Element record {};
		record.header.type = API_TextID;
		text = acstub::AddElement (record);
	}
	void TearDown () override
	{
		// One test switches to the German version. The switch back stands here because TearDown
		// also runs when an ASSERT has ended the test body early.
		acstub::SetLanguageVersion ("INT");
		acstub::ResetStandIn ();
	}

	// Finds a category by its ID and not by its position in the list. A missing one is recorded
	// with ADD_FAILURE and an empty category is returned, since googletest's ASSERT macros cannot
	// be used in a function that returns a value.
	static API_ElemCategory Category (API_ElemCategoryID id)
	{
		GS::Array<API_ElemCategory> categories;
		EXPECT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
		for (const API_ElemCategory& category : categories)
			if (category.categoryID == id)
				return category;
		ADD_FAILURE () << "no category of type " << id;
		return {};
	}

	// Gives the value at a position in the category's list, which is how the tests name values. A
	// position past the end gives an empty value and records no failure of its own.
	static API_ElemCategoryValue Value (API_ElemCategoryID id, size_t index)
	{
		const API_ElemCategory category = Category (id);
		GS::Array<API_ElemCategoryValue> values;
		EXPECT_EQ (ACAPI_Category_GetElementCategoryValues (&category, &values), NoError);
		return index < values.GetSize () ? values[index] : API_ElemCategoryValue {};
	}

	// Sets a value inside an undoable step titled "Set", the title the undo test reads back. The
	// result of the call is carried out in setResult while the body returns NoError: a refused set
	// then reaches the caller with its own code, and the step is not rolled back for it.
	static GSErrCode SetInStep (const API_Guid& element, API_ElemCategoryID id, const API_ElemCategoryValue& value)
	{
		GSErrCode setResult = NoError;
		ACAPI_CallUndoableCommand ("Set", [&] {
			setResult = ACAPI_Category_SetCategoryValue (element, Category (id), value);
			return NoError;
		});
		return setResult;
	}

	// Reads what the element shows, which is its tool's default as long as it has no value of its
	// own. The guid alone is returned because it is enough to tell values apart.
	static API_Guid ValueOf (const API_Guid& element, API_ElemCategoryID id)
	{
		API_ElemCategoryValue value {};
		EXPECT_EQ (ACAPI_Category_GetCategoryValue (element, Category (id), &value), NoError);
		return value.guid;
	}

	API_Guid wall;
	API_Guid text;
};

TEST_F (ElementCategoryTest, AFreshProjectHasTheFourCategoriesAndTheGermanVersionAlsoBRI)
{
	GS::Array<API_ElemCategory> categories;
	ASSERT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
	// ASSERT and not EXPECT, because the next line indexes the fourth entry.
	ASSERT_EQ (categories.GetSize (), 4u);
	EXPECT_EQ (categories[3].categoryID, API_ElemCategory_RenovationFilter);

	acstub::SetLanguageVersion ("GER");
	// The reset follows the language change, so the project asked about is a fresh one of the
	// German version. The same array is passed again: a count of 5, not 4 + 5 = 9, also shows that
	// the call replaces its contents.
	acstub::ResetProject ();
	ASSERT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
	ASSERT_EQ (categories.GetSize (), 5u);
	EXPECT_EQ (categories[4].categoryID, API_ElemCategory_BRI);
	EXPECT_EQ (GS::UniString (categories[0].name), GS::UniString ("Tragende Funktion"));
}

TEST_F (ElementCategoryTest, WhichTypesCarryWhichCategory)
{
	using namespace acstub::model;
	EXPECT_TRUE (CarriesCategory (API_WallID, API_ElemCategory_Position));
	EXPECT_TRUE (CarriesCategory (API_RailingPostID, API_ElemCategory_StructuralFunction));
	// Zones are the split case: no structural function, but a renovation status.
	EXPECT_FALSE (CarriesCategory (API_ZoneID, API_ElemCategory_StructuralFunction));
	EXPECT_TRUE (CarriesCategory (API_ZoneID, API_ElemCategory_RenovationStatus));
	// Six annotation types by three categories give 18 pairs. Position is left out of the loop, so
	// nothing is claimed about it here.
	for (API_ElemTypeID annotation : { API_TextID, API_LabelID, API_DimensionID, API_LevelDimensionID, API_CutPlaneID, API_DetailID })
		for (API_ElemCategoryID category : { API_ElemCategory_StructuralFunction, API_ElemCategory_RenovationStatus, API_ElemCategory_RenovationFilter })
			EXPECT_FALSE (CarriesCategory (annotation, category)) << annotation << " " << category;
}

TEST_F (ElementCategoryTest, AnElementShowsItsOwnValueElseItsToolDefaults)
{
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 2).guid);	// Undefined
	// The wall is not touched here, yet its reading moves from value 2 to value 0, so it follows
	// the default and holds no copy of it. Once value 1 is set on the wall itself, that wins over
	// the default's 0.
	ASSERT_TRUE (acstub::ChooseCategoryDefault (API_WallID, API_ElemCategory_Position, 0));
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 0).guid);
	EXPECT_EQ (SetInStep (wall, API_ElemCategory_Position, Value (API_ElemCategory_Position, 1)), NoError);
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 1).guid);

	// A default that holds no value reads as a null guid of the category.
	ASSERT_TRUE (acstub::ChooseCategoryDefault (API_WallID, API_ElemCategory_Position, std::nullopt));
	API_ElemCategoryValue value {};
	ASSERT_EQ (ACAPI_Category_GetCategoryValueDefault (API_ElemType (API_WallID), Category (API_ElemCategory_Position), &value), NoError);
	EXPECT_TRUE (IsNullGuid (value.guid));
	EXPECT_EQ (value.category.categoryID, API_ElemCategory_Position);
}

TEST_F (ElementCategoryTest, SettingIsRefusedOutsideAStepForAnotherTypesCategoryAndForAnotherCategorysValue)
{
	const API_ElemCategoryValue interior = Value (API_ElemCategory_Position, 1);
	// Called directly, since SetInStep would open the step whose absence is tested.
	EXPECT_EQ (ACAPI_Category_SetCategoryValue (wall, Category (API_ElemCategory_Position), interior), APIERR_NEEDSUNDOSCOPE);
	// The value does belong to the category here, so the text's type is what is refused. The next
	// line turns it round: the wall gets a Position value for another category.
	EXPECT_EQ (SetInStep (text, API_ElemCategory_StructuralFunction, Value (API_ElemCategory_StructuralFunction, 0)), APIERR_BADPARS);
	EXPECT_EQ (SetInStep (wall, API_ElemCategory_StructuralFunction, interior), APIERR_BADPARS);
	EXPECT_EQ (SetInStep (APINULLGuid, API_ElemCategory_Position, interior), APIERR_BADID);
	// Still value 2, which a fresh wall shows, so none of the refused calls left anything behind.
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 2).guid);

	API_ElemCategoryValue value {};
	EXPECT_EQ (ACAPI_Category_GetCategoryValue (text, Category (API_ElemCategory_RenovationStatus), &value), APIERR_BADPARS);
}

TEST_F (ElementCategoryTest, TheDrawingReadsTheRenovationStatus)
{
	using namespace acstub::model;
	// Asks the model's own function and not the category calls, to show that both see the same
	// value. The result of FindElement is dereferenced unchecked, so the guid must belong to an
	// element of the project.
	const auto statusOf = [] (const API_Guid& guid) {
		Session& session = TheSession ();
		return RenovationStatusOf (session.project, *FindElement (session.project, guid));
	};
	EXPECT_EQ (statusOf (wall), API_NewStatus);
	ASSERT_TRUE (acstub::ChooseElementCategoryValue (wall, API_ElemCategory_RenovationStatus, 1));
	EXPECT_EQ (statusOf (wall), API_DemolishedStatus);
	EXPECT_EQ (statusOf (text), API_UndefinedStatus);
}

TEST_F (ElementCategoryTest, ValuesAndChangedDefaultsLiveInTheProjectFile)
{
	ASSERT_TRUE (acstub::ChooseElementCategoryValue (wall, API_ElemCategory_Position, 0));
	// Two kinds of change go into the file: a value on an element and a tool default. Both differ
	// from value 2, which an untouched one shows, so a lost change would be noticed after
	// reopening.
	ASSERT_TRUE (acstub::ChooseCategoryDefault (API_ColumnID, API_ElemCategory_StructuralFunction, 1));
	const std::string path = (std::filesystem::temp_directory_path () / "orvak-categories.project").string ();
	ASSERT_EQ (acstub::SaveProjectFile (path), "");
	std::ifstream file (path);
	// The extra parentheses round the first iterator keep this line from being parsed as a
	// function declaration.
	const std::string saved ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char> ());
	// The standard categories themselves are not written.
	EXPECT_EQ (saved.find ("\"categories\""), std::string::npos);

	// The project is emptied before the file is opened, so what is read afterwards comes from the
	// file. The wall is found by its old guid, which therefore has to survive saving.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectFile (path), "");
	std::filesystem::remove (path);
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 0).guid);
	API_ElemCategoryValue value {};
	ASSERT_EQ (ACAPI_Category_GetCategoryValueDefault (API_ElemType (API_ColumnID), Category (API_ElemCategory_StructuralFunction), &value), NoError);
	EXPECT_EQ (value.guid, Value (API_ElemCategory_StructuralFunction, 1).guid);
	// The beam's default was not changed and still reads as value 2 beside the column's 1:
	// defaults are kept per element type.
	ASSERT_EQ (ACAPI_Category_GetCategoryValueDefault (API_ElemType (API_BeamID), Category (API_ElemCategory_StructuralFunction), &value), NoError);
	EXPECT_EQ (value.guid, Value (API_ElemCategory_StructuralFunction, 2).guid);
}

TEST_F (ElementCategoryTest, UndoPutsBackTheProjectOfBeforeTheLastStepOneStepAtATime)
{
	std::string title;
	// The wall and text added in SetUp were not made in a step, so there is nothing to undo yet.
	EXPECT_EQ (acstub::UndoLastStep (title), APIERR_NOTDONE);
	ASSERT_EQ (SetInStep (wall, API_ElemCategory_Position, Value (API_ElemCategory_Position, 0)), NoError);
	ASSERT_EQ (SetInStep (wall, API_ElemCategory_Position, Value (API_ElemCategory_Position, 1)), NoError);
	// A step whose body fails is rolled back at once and leaves nothing to undo.
	ACAPI_CallUndoableCommand ("Failing", [] { return APIERR_GENERAL; });

	// The wall went from 2 to 0 to 1, so the first undo shows 0 and the second 2. Had the failing
	// step stayed in the history, the title here would be "Failing".
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Set");
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 0).guid);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ValueOf (wall, API_ElemCategory_Position), Value (API_ElemCategory_Position, 2).guid);
	EXPECT_EQ (acstub::UndoLastStep (title), APIERR_NOTDONE);
	// The journal keeps every step it recorded.
	EXPECT_EQ (acstub::GetUndoSteps ().size (), 3u);
}

TEST_F (ElementCategoryTest, EachCallCanBeMadeToFail)
{
	// Fetched before the first fault is set, because Category makes one of the calls that are
	// about to fail.
	const API_ElemCategory position = Category (API_ElemCategory_Position);
	GS::Array<API_ElemCategory> categories;
	GS::Array<API_ElemCategoryValue> values;
	API_ElemCategoryValue value {};
	acstub::InjectFault ("ACAPI_Category_GetElementCategories", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Category_GetElementCategories (&categories), APIERR_GENERAL);
	// This fault is limited to calls with the key "2", the same key the last check finds on a call
	// for Position.
	acstub::InjectFault ("ACAPI_Category_GetElementCategoryValues", APIERR_GENERAL, acstub::FaultMode::Next, 1, "2");
	EXPECT_EQ (ACAPI_Category_GetElementCategoryValues (&position, &values), APIERR_GENERAL);
	acstub::InjectFault ("ACAPI_Category_GetCategoryValue", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Category_GetCategoryValue (wall, position, &value), APIERR_GENERAL);
	acstub::InjectFault ("ACAPI_Category_GetCategoryValueDefault", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Category_GetCategoryValueDefault (API_ElemType (API_WallID), position, &value), APIERR_GENERAL);
	acstub::InjectFault ("ACAPI_Category_SetCategoryValue", APIERR_GENERAL);
	// Value and SetInStep make the listing calls again and expect them to succeed, so the earlier
	// faults must have been used up by the calls right after them.
	EXPECT_EQ (SetInStep (wall, API_ElemCategory_Position, Value (API_ElemCategory_Position, 1)), APIERR_GENERAL);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Category_SetCategoryValue").back ().key, "2");
}

}
