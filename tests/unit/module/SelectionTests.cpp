// Reading and changing the selection through the JSON interface, as a script does.
#include "AddOnFixture.hpp"
#include "TestJson.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

namespace {

using nlohmann::json;

using TestJson::Items;
using TestJson::Success;
using TestJson::UnknownGuid;
constexpr GSErrCode BadParameters = APIERR_BADPARS;

// Takes the code as well as the message, because a missing elementId and an element that cannot be
// selected answer with different codes.
json Failure (GSErrCode code, const char* message)
{
	return TestJson::FailedResult (code, message);
}

class SelectionTest : public AddOnFixture {
protected:
	// The guids are assigned anew for each test, before the add-on starts, so no test sees
	// elements or a selection changed by another.
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		wallA = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		wallB = acstub::AddWall ({ 5, 0 }, { 5, 5 }, 0.3, 3.0);
		column = acstub::AddColumn ({ 2, 2 }, 0.3, 0.3, 3.0);
		StartAddOn ();
	}

	// One test switches the schema check off. Restoring it here and not at the end of that test
	// also covers the case where an assertion ends the test early.
	void TearDown () override
	{
		acstub::SetInputSchemaValidation (true);
		AddOnFixture::TearDown ();
	}

	json SelectedElements () { return Execute ("GetSelectedElements")["elements"]; }

	json ChangeSelection (const json& parameters) { return Execute ("ChangeSelectionOfElements", parameters); }

	API_Guid wallA;
	API_Guid wallB;
	API_Guid column;
};

}

TEST_F (SelectionTest, AddsThenRemovesAndReadsBackInSelectionOrder)
{
	// Additions are carried out before removals. wallA goes in as the second of three and is taken
	// out again, which leaves column and wallB in the order they were added.
	const json answer = ChangeSelection ({ { "addElementsToSelection", Items ({ column, wallA, wallB }) },
										   { "removeElementsFromSelection", Items ({ wallA }) } });
	EXPECT_EQ (answer, json ({ { "executionResultsOfAddToSelection", { Success (), Success (), Success () } },
							   { "executionResultsOfRemoveFromSelection", { Success () } } }));
	EXPECT_EQ (SelectedElements (), Items ({ column, wallB }));
	// Three additions and one removal give the four calls.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Selection_Select").size (), 4u) << "one call per element";
}

TEST_F (SelectionTest, EachItemAnswersForItself)
{
	// The cases share one selection and build on each other, so their order matters. It starts as
	// wallB, becomes wallB, wallA, column after the second case, and loses wallA in the third.
	ASSERT_TRUE (acstub::SetSelection ({ wallB }));
	struct Case {
		const char* label;
		json        parameters;
		json        answer;
		std::vector<API_Guid> selected;
	};
	// Each answer list has one entry per item in the order given, so a failure in the middle keeps
	// its place and does not stop the items behind it. In the third case wallA is already
	// selected, and adding it again still succeeds.
	const Case cases[] = {
		{ "neither list", json::object (),
		  { { "executionResultsOfAddToSelection", json::array () }, { "executionResultsOfRemoveFromSelection", json::array () } },
		  { wallB } },
		{ "an unknown element among known ones",
		  { { "addElementsToSelection", Items ({ wallA, UnknownGuid, column }) } },
		  { { "executionResultsOfAddToSelection", { Success (), Failure (APIERR_BADID, "Failed to add to selection"), Success () } },
			{ "executionResultsOfRemoveFromSelection", json::array () } },
		  { wallB, wallA, column } },
		{ "added and removed ends up not selected",
		  { { "addElementsToSelection", Items ({ wallA }) }, { "removeElementsFromSelection", Items ({ wallA, UnknownGuid }) } },
		  { { "executionResultsOfAddToSelection", { Success () } },
			{ "executionResultsOfRemoveFromSelection", { Success (), Failure (APIERR_BADID, "Failed to remove from selection") } } },
		  { wallB, column } },
	};
	for (const Case& c : cases) {
		EXPECT_EQ (ChangeSelection (c.parameters), c.answer) << c.label;
		EXPECT_EQ (acstub::GetSelection (), c.selected) << c.label;
	}
}

TEST_F (SelectionTest, ItemWithoutElementIdFailsAlone)
{
	// The input schema refuses such an item; a caller that skips the check still gets per-item answers.
	const json removals = { Items ({ wallA })[0], json::object (), { { "elementId", json::object () } } };
	// The request is sent whole instead of through Execute, because the refusal shows in
	// "succeeded" of the outer answer. The default of true makes an answer without that key fail
	// the test.
	EXPECT_FALSE (Request ({ { "command", "API.ExecuteAddOnCommand" },
							 { "parameters", { { "addOnCommandId", { { "commandNamespace", "OrvakCommand" }, { "commandName", "ChangeSelectionOfElements" } } },
											   { "addOnCommandParameters", { { "removeElementsFromSelection", removals } } } } } })
					  .value ("succeeded", true));

	ASSERT_TRUE (acstub::SetSelection ({ wallA, wallB }));
	acstub::SetInputSchemaValidation (false);
	// The two broken items fail in different ways: without elementId nothing can be looked up,
	// while an elementId without a guid gets as far as the selection and is refused there as an
	// unknown element.
	EXPECT_EQ (ChangeSelection ({ { "removeElementsFromSelection", removals } }),
			   json ({ { "executionResultsOfAddToSelection", json::array () },
					   { "executionResultsOfRemoveFromSelection",
						 { Success (), Failure (BadParameters, "elementId is missing"), Failure (APIERR_BADID, "Failed to remove from selection") } } }));
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { wallB });
}

TEST_F (SelectionTest, SelectedSectionElementsAreListedAsTheirModelElements)
{
	API_Guid sectionDatabase;
	acstub::AddSection ("Section", "S-1", { 2, -1 }, { 2, 6 }, { wallA, column }, &sectionDatabase);
	// A second section element of wallA is added by hand beside the two that the section itself
	// brings, which makes the three counted below.
	API_Element second = acstub::MakeElement (API_SectElemID);
	second.sectElem.parentGuid = wallA;
	second.sectElem.parentType = API_WallID;
	const API_Guid secondOfWall = acstub::AddElement (second, {}, sectionDatabase);

	API_DatabaseInfo section {};
	section.typeID = APIWind_SectionID;
	section.databaseUnId.elemSetId = sectionDatabase;
	// The element list is taken from the current database, so the section has to be current before
	// its elements can be listed.
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	GS::Array<API_Guid> sectElems;
	ASSERT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_SectElemID), &sectElems), NoError);
	ASSERT_EQ (sectElems.GetSize (), 3u);
	// The selection puts the column's section element first, ahead of the wall's, so that the
	// answer has to follow the selection and not the order of the list.
	ASSERT_TRUE (acstub::SetSelection ({ sectElems[1], sectElems[0], secondOfWall }));

	// Two section elements of one wall name that wall twice; the answer does not merge them.
	EXPECT_EQ (SelectedElements (), Items ({ column, wallA, wallA }));
}

TEST_F (SelectionTest, AnUnreadableSelectionStaysAsItWas)
{
	ASSERT_TRUE (acstub::SetSelection ({ wallA }));
	// The fault strikes the first read only. The second one works again and shows that the failed
	// read changed nothing.
	acstub::InjectFault ("ACAPI_Selection_Get", APIERR_GENERAL);
	EXPECT_TRUE (Execute ("GetSelectedElements").contains ("error"));
	EXPECT_EQ (SelectedElements (), Items ({ wallA }));
}
