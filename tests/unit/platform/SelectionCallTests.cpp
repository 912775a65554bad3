// The stand-in's selection and element highlight: what the add-on's selection, filter and
// highlight commands rely on of Archicad.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Well formed and not null, but no test adds an element with it, so it stands for an element the
// project does not have.
const API_Guid UnknownGuid = APIGuidFromString ("0badf00d-0000-4000-8000-000000000001");

class SelectionCallTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		wallA = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		wallB = acstub::AddWall ({ 5, 0 }, { 5, 5 }, 0.3, 3.0);
		// The section line runs along x = 2 from y = -1 to 6 and so crosses wallA, which is also
		// the element passed to it. The call fills sectionDatabase, which the window tests need to
		// switch to the section.
		section = acstub::AddSection ("Section", "S-1", { 2, -1 }, { 2, 6 }, { wallA }, &sectionDatabase);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Turns the guids into whole-element records, keeping their order. With add false the same
	// list is taken out of the selection.
	static GSErrCode Select (const std::vector<API_Guid>& guids, bool add)
	{
		GS::Array<API_Neig> neigs;
		for (const API_Guid& guid : guids)
			neigs.Push (API_Neig (guid));
		return ACAPI_Selection_Select (neigs, add);
	}

	// Keeps the error code beside the answer, so a test can check the info and the list even when
	// the call reports an error.
	struct Selection {
		GSErrCode             result;
		API_SelectionInfo     info;
		std::vector<API_Guid> guids;
	};

	static Selection GetSelection (bool onlyEditable = false)
	{
		Selection selection { NoError, {}, {} };
		GS::Array<API_Neig> neigs;
		neigs.Push (API_Neig (UnknownGuid));	// an answer replaces what the list held
		selection.result = ACAPI_Selection_Get (&selection.info, &neigs, onlyEditable);
		for (const API_Neig& neig : neigs)
			selection.guids.push_back (neig.guid);
		return selection;
	}

	// Makes a window's database current; the floor plan and the 3D window are reached with a null
	// guid. It returns nothing because ASSERT_EQ needs a void function, and a failed assertion
	// leaves only this helper, not the test that called it.
	static void MakeCurrent (const API_Guid& database, API_WindowTypeID type)
	{
		API_DatabaseInfo info {};
		info.typeID = type;
		info.databaseUnId.elemSetId = database;
		ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&info), NoError);
	}

	// The element list is that of the current database, so the section is made current first. The
	// floor plan is current afterwards, whatever was current before. An empty list gives the null
	// guid, which callers must check for.
	static API_Guid SectionElementIn (const API_Guid& database)
	{
		MakeCurrent (database, APIWind_SectionID);
		GS::Array<API_Guid> list;
		EXPECT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_SectElemID), &list), NoError);
		MakeCurrent (APINULLGuid, APIWind_FloorPlanID);
		return list.IsEmpty () ? APINULLGuid : list[0];
	}

	API_Guid wallA;
	API_Guid wallB;
	API_Guid section;
	API_Guid sectionDatabase;
};

}

TEST_F (SelectionCallTest, EmptySelectionAnswersNoSelection)
{
	const Selection selection = GetSelection ();
	EXPECT_EQ (selection.result, APIERR_NOSEL);
	EXPECT_EQ (selection.info.typeID, API_SelEmpty);
	EXPECT_EQ (selection.info.sel_nElem, 0);
	// The placeholder that GetSelection puts in the list must be gone even though the call answers
	// with an error.
	EXPECT_TRUE (selection.guids.empty ());
}

TEST_F (SelectionCallTest, AddsAndRemovesWholeElementsInSelectionOrder)
{
	ASSERT_EQ (Select ({ wallB }, true), NoError);
	ASSERT_EQ (Select ({ wallA, wallB }, true), NoError);	// selecting again keeps the first place
	Selection selection = GetSelection ();
	EXPECT_EQ (selection.result, NoError);
	EXPECT_EQ (selection.info.typeID, API_SelElems);
	EXPECT_EQ (selection.info.sel_nElem, 2);
	EXPECT_EQ (selection.info.sel_nElemEdit, 2);
	// wallB was selected first and keeps its place when it comes again after wallA, so the order
	// is wallB, wallA and not that of the second list.
	EXPECT_EQ (selection.guids, (std::vector<API_Guid> { wallB, wallA }));

	EXPECT_EQ (Select ({ wallB }, false), NoError);
	EXPECT_EQ (Select ({ wallB }, false), NoError);	// not selected: nothing to take out
	EXPECT_EQ (GetSelection ().guids, std::vector<API_Guid> { wallA });
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { wallA });
}

TEST_F (SelectionCallTest, RefusesWholeListForOneBadRecord)
{
	ASSERT_EQ (Select ({ wallA }, true), NoError);
	// wallB is valid and stands before the bad record, yet it must not be added: the list is taken
	// whole or not at all.
	EXPECT_EQ (Select ({ wallB, UnknownGuid }, true), APIERR_BADID);
	EXPECT_EQ (Select ({ APINULLGuid }, true), APIERR_BADID);
	EXPECT_EQ (Select ({ UnknownGuid }, false), APIERR_BADID);

	GS::Array<API_Neig> edge;
	edge.Push (API_Neig (wallB));
	// The element itself exists; only the request for one of its edges is refused, hence a
	// different error from that of an unknown guid.
	edge[0].elemPartType = APINeigElemPart_Edge;
	EXPECT_EQ (ACAPI_Selection_Select (edge, true), APIERR_BADPARS);

	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { wallA });
}

TEST_F (SelectionCallTest, EachWindowShowsWhatItCanSee)
{
	const API_Guid sectElem = SectionElementIn (sectionDatabase);
	ASSERT_FALSE (IsNullGuid (sectElem));
	// The floor plan is current here because SectionElementIn ends there. The same call succeeds
	// below once the section is current.
	EXPECT_EQ (Select ({ sectElem }, true), APIERR_BADID) << "a section element is not on the floor plan";

	MakeCurrent (sectionDatabase, APIWind_SectionID);
	ASSERT_EQ (Select ({ sectElem }, true), NoError);
	EXPECT_EQ (GetSelection ().guids, std::vector<API_Guid> { sectElem });

	MakeCurrent (APINULLGuid, APIWind_FloorPlanID);
	ASSERT_EQ (Select ({ wallB }, true), NoError);
	// The section element selected a moment ago is not listed: the floor plan answers with its own
	// selection.
	EXPECT_EQ (GetSelection ().guids, std::vector<API_Guid> { wallB });
	MakeCurrent (APINULLGuid, APIWind_3DModelID);
	EXPECT_EQ (GetSelection ().guids, std::vector<API_Guid> { wallB }) << "model elements are shared with the 3D window";
}

TEST_F (SelectionCallTest, OnlyEditableLeavesOutLockedLayers)
{
	const API_AttributeIndex locked = acstub::AddAttribute (API_LayerID, "Locked");
	acstub::SetAttributeFlags (API_LayerID, locked, APILay_Locked);
	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (wallB, element));
	// Moves wallB to the locked layer. It can still be selected, but it no longer counts as
	// editable, so two elements are selected and one is editable.
	element.header.layer = locked;
	ASSERT_TRUE (acstub::SetStoredElement (element, {}));

	ASSERT_EQ (Select ({ wallA, wallB }, true), NoError);
	const Selection all = GetSelection ();
	EXPECT_EQ (all.info.sel_nElem, 2);
	EXPECT_EQ (all.info.sel_nElemEdit, 1);
	const Selection editable = GetSelection (true);
	EXPECT_EQ (editable.guids, std::vector<API_Guid> { wallA });
	// With the filter on, the total count drops as well, from 2 to 1, and not just the list.
	EXPECT_EQ (editable.info.sel_nElem, 1);
}

TEST_F (SelectionCallTest, DeletedElementsLeaveTheSelection)
{
	ASSERT_EQ (Select ({ wallA, wallB }, true), NoError);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] {
		GS::Array<API_Guid> guids;
		guids.Push (wallA);
		return ACAPI_Element_Delete (guids);
	}), NoError);
	EXPECT_EQ (GetSelection ().guids, std::vector<API_Guid> { wallB });
}

TEST_F (SelectionCallTest, UserSelectionReplacesTheSelection)
{
	ASSERT_EQ (Select ({ wallA }, true), NoError);
	// One unknown guid makes the whole request fail and leaves wallA selected. In the next request
	// the repeated wallB is kept once and wallA is replaced.
	EXPECT_FALSE (acstub::SetSelection ({ wallB, UnknownGuid }));
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { wallA });
	EXPECT_TRUE (acstub::SetSelection ({ wallB, wallB }));
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { wallB });
}

TEST_F (SelectionCallTest, HighlightIsReplacedAndCleared)
{
	EXPECT_FALSE (acstub::GetElementHighlight ().has_value ());

	GS::HashTable<API_Guid, API_RGBAColor> first;
	// wallB goes in first although wallA was created first, so the checks below prove that the
	// table's order is kept.
	first.Add (wallB, { 1.0, 0.0, 0.0, 0.5 });
	first.Add (wallA, { 0.0, 1.0, 0.0, 1.0 });
	ASSERT_EQ (ACAPI_UserInput_SetElementHighlight (first, true, API_RGBAColor { 0.1, 0.2, 0.3, 0.4 }), NoError);
	std::optional<acstub::HighlightState> highlight = acstub::GetElementHighlight ();
	ASSERT_TRUE (highlight.has_value ());
	ASSERT_EQ (highlight->elements.size (), 2u);
	EXPECT_EQ (highlight->elements[0].first, wallB);
	EXPECT_EQ (highlight->elements[0].second.f_alpha, 0.5);
	EXPECT_EQ (highlight->elements[1].first, wallA);
	EXPECT_EQ (highlight->wireframe3D, true);
	ASSERT_TRUE (highlight->nonHighlightedColor.has_value ());
	EXPECT_EQ (highlight->nonHighlightedColor->f_blue, 0.3);

	GS::HashTable<API_Guid, API_RGBAColor> second;
	second.Add (wallA, { 0.0, 0.0, 1.0, 1.0 });
	// The options are left out this time and must come back unset, not carried over from the first
	// highlight.
	ASSERT_EQ (ACAPI_UserInput_SetElementHighlight (second), NoError);
	highlight = acstub::GetElementHighlight ();
	ASSERT_TRUE (highlight.has_value ());
	ASSERT_EQ (highlight->elements.size (), 1u);
	EXPECT_EQ (highlight->elements[0].second.f_blue, 1.0);
	EXPECT_FALSE (highlight->wireframe3D.has_value ());
	EXPECT_FALSE (highlight->nonHighlightedColor.has_value ());

	ASSERT_EQ (ACAPI_UserInput_ClearElementHighlight (), NoError);
	EXPECT_FALSE (acstub::GetElementHighlight ().has_value ());

	// Setting and clearing highlights has not counted as a redraw; only the two explicit calls
	// below do.
	EXPECT_EQ (acstub::GetRedrawCount (), 0);
	ASSERT_EQ (ACAPI_View_Redraw (), NoError);
	ASSERT_EQ (ACAPI_View_Redraw (), NoError);
	EXPECT_EQ (acstub::GetRedrawCount (), 2);
}

TEST_F (SelectionCallTest, OpeningAProjectStartsWithoutSelectionOrHighlight)
{
	// Saved before anything is selected, but with both walls in it, so the guids selected next are
	// valid in the opened project too.
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (Select ({ wallA }, true), NoError);
	GS::HashTable<API_Guid, API_RGBAColor> table;
	table.Add (wallA, { 1.0, 0.0, 0.0, 1.0 });
	ASSERT_EQ (ACAPI_UserInput_SetElementHighlight (table), NoError);
	ASSERT_EQ (ACAPI_View_Redraw (), NoError);

	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_TRUE (acstub::GetSelection ().empty ()) << "the same guids exist in the opened project";
	EXPECT_FALSE (acstub::GetElementHighlight ().has_value ());
	EXPECT_EQ (acstub::GetRedrawCount (), 0);
}

TEST_F (SelectionCallTest, CallsAreLoggedAndCanFail)
{
	// Empties the log so that the two Select calls below are the only ones of that name in it.
	acstub::ClearCallLog ();
	ASSERT_EQ (Select ({ wallA, wallB }, true), NoError);
	ASSERT_EQ (Select ({ wallA }, false), NoError);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Selection_Select");
	ASSERT_EQ (calls.size (), 2u);
	const std::string a = APIGuidToString (wallA).ToUTF8 ();
	const std::string b = APIGuidToString (wallB).ToUTF8 ();
	EXPECT_EQ (calls[0].key, "add " + a + " " + b);
	EXPECT_EQ (calls[1].key, "remove " + a);

	acstub::InjectFault ("ACAPI_Selection_Get", APIERR_GENERAL);
	EXPECT_EQ (GetSelection ().result, APIERR_GENERAL);
	acstub::InjectFault ("ACAPI_Selection_Select", APIERR_REFUSEDCMD);
	EXPECT_EQ (Select ({ wallA }, true), APIERR_REFUSEDCMD);
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { wallB });
}
