// Revision management of the stand-in: what the revision manager does is one undo step each and
// follows the model (a layout's current changes, issuing), the project file keeps it, and changing
// an issue is refused as Archicad refuses it.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIRevisions.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Revisions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets up one layout and one wall for the revisions to refer to, with the model checks switched on
// for the whole test.
class RevisionStandInTest : public ::testing::Test {
protected:
	RevisionStandInTest ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		layout = acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.10").databaseUnId.elemSetId;
		wall = acstub::AddElement (acstub::MakeElement (API_WallID));
	}
	~RevisionStandInTest () override
	{
		// Read before the reset, so a test also fails when its steps broke a model rule that its
		// own expectations do not look at.
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	// Gives the ids in the order the API returns them. A failed query is reported but does not
	// stop the test, and then reads as whatever the array held.
	static std::vector<std::string> CurrentChanges (const API_Guid& database)
	{
		API_DatabaseUnId unId { database };
		GS::Array<API_RVMChange> changes;
		EXPECT_EQ (ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges (&unId, &changes), NoError);
		std::vector<std::string> ids;
		for (const API_RVMChange& change : changes)
			ids.push_back (change.id.ToUTF8 ());
		return ids;
	}

	static std::vector<API_RVMDocumentRevision> Revisions ()
	{
		GS::Array<API_RVMDocumentRevision> revisions;
		EXPECT_EQ (ACAPI_Revision_GetRVMDocumentRevisions (&revisions), NoError);
		return std::vector<API_RVMDocumentRevision> (revisions.begin (), revisions.end ());
	}

	// Makes an issue that holds the fixture's layout. Until it is issued, a second issue cannot
	// take the same layout, so a test calling this twice must issue the first one in between.
	API_Guid MakeIssue (const char* id)
	{
		acstub::RevisionIssueRequest request;
		request.id = id;
		request.layouts = { layout };
		const acstub::RevisionOutcome outcome = acstub::CreateRevisionIssue (request);
		EXPECT_EQ (outcome.code, NoError) << outcome.message;
		return outcome.guid;
	}

	// Ties the change to both the wall and the layout. The time is the same for each change, so
	// only the id tells them apart.
	void MakeChange (const char* id)
	{
		acstub::RevisionChangeRequest request;
		request.id = id;
		request.elements = { wall };
		request.layouts = { layout };
		request.time = 100;
		EXPECT_EQ (acstub::CreateRevisionChange (request).code, NoError);
	}

	API_Guid layout;
	API_Guid wall;
};

}

// The order matters: the issue must hold the layout before C1 is made for C1 to be collected in an
// actual revision, and C2 comes after the issuing to show that it stays out of the frozen set.
TEST_F (RevisionStandInTest, IssuingFreezesTheCurrentChangesAndUndoPutsThemBack)
{
	const API_Guid issue = MakeIssue ("R1");
	MakeChange ("C1");
	ASSERT_EQ (Revisions ().size (), 1u);
	EXPECT_EQ (Revisions ()[0].status, API_RVMDocumentRevisionStatusActual);
	EXPECT_EQ (CurrentChanges (layout), std::vector<std::string> ({ "C1" }));

	ASSERT_EQ (acstub::IssueRevisionIssue (issue, 200, GS::UniString ("U")).code, NoError);
	EXPECT_EQ (Revisions ()[0].status, API_RVMDocumentRevisionStatusIssued);
	EXPECT_TRUE (CurrentChanges (layout).empty ());
	// A change after issuing is current again; the issued revision keeps what it took.
	MakeChange ("C2");
	EXPECT_EQ (CurrentChanges (layout), std::vector<std::string> ({ "C2" }));
	// Copied into a local because Revisions returns a temporary and the call below needs an
	// address.
	const API_Guid issued = Revisions ()[0].guid;
	GS::Array<API_RVMChange> frozen;
	ASSERT_EQ (ACAPI_Revision_GetRVMDocumentRevisionChanges (&issued, &frozen), NoError);
	ASSERT_EQ (frozen.GetSize (), 1u);
	EXPECT_EQ (frozen[0].id, GS::UniString ("C1"));
	EXPECT_TRUE (frozen[0].isIssued);

	std::string title;
	// Two steps go back, newest first: the making of C2, then the issuing. title keeps only the
	// name from the second undo.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Issue Revision Issue");
	EXPECT_EQ (Revisions ()[0].status, API_RVMDocumentRevisionStatusActual);
	EXPECT_EQ (CurrentChanges (layout), std::vector<std::string> ({ "C1" }));
	const GS::UniString id ("C1");
	API_RVMIssue first;
	// With the issuing undone the lookup still succeeds and answers with a null guid, which stands
	// for no issue yet.
	ASSERT_EQ (ACAPI_Revision_GetRVMChangeFirstIssue (&id, &first), NoError);
	EXPECT_EQ (first.guid, APINULLGuid);
}

// Four refusals with different causes: a layout already held, an id in use, a database that is no
// layout and a custom field nobody added. The saved project is then searched for two of the
// refused ids, in quotes so that only a whole id matches.
TEST_F (RevisionStandInTest, RefusedActionsLeaveNothingBehind)
{
	MakeIssue ("R1");
	MakeChange ("C1");
	acstub::RevisionIssueRequest again;
	again.id = "R2";
	again.layouts = { layout };		// held by R1, which is not issued
	EXPECT_EQ (acstub::CreateRevisionIssue (again).code, APIERR_BADPARS);
	acstub::RevisionChangeRequest twice;
	twice.id = "C1";
	EXPECT_EQ (acstub::CreateRevisionChange (twice).code, APIERR_NAMEALREADYUSED);
	acstub::RevisionChangeRequest onFloorPlan;
	onFloorPlan.id = "C2";
	// The database exists but is a section, so the refusal is about its kind and not about an
	// unknown guid.
	onFloorPlan.layouts = { acstub::AddDatabase (APIWind_SectionID, "S", "S-1").databaseUnId.elemSetId };
	EXPECT_EQ (acstub::CreateRevisionChange (onFloorPlan).code, APIERR_BADDATABASE);
	acstub::RevisionChangeRequest unknownField;
	unknownField.id = "C3";
	unknownField.customValues = { { APIGuidFromString ("12345678-1234-4234-8234-123456789012"), "x" } };
	EXPECT_EQ (acstub::CreateRevisionChange (unknownField).code, APIERR_BADPARS);
	EXPECT_EQ (acstub::SaveProjectText ().find ("\"C3\""), std::string::npos);
	EXPECT_EQ (acstub::SaveProjectText ().find ("\"R2\""), std::string::npos);
}

TEST_F (RevisionStandInTest, ChangingAnIssueFollowsArchicadsRefusals)
{
	const API_Guid issue = MakeIssue ("R1");
	const API_Guid field = acstub::AddRevisionIssueCustomField ("Approved by");
	GS::Array<API_RVMIssue> issues;
	ASSERT_EQ (ACAPI_Revision_GetRVMIssues (&issues), NoError);
	// A change hands over the whole record, so it starts from what the project holds and edits
	// single members.
	API_RVMIssue record = issues[0];
	record.description = "New";
	EXPECT_EQ (ACAPI_Revision_ChangeRVMIssue (&record), APIERR_NEEDSUNDOSCOPE);
	record.customSchemeData.Add (field, "M");
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Revision_ChangeRVMIssue (&record); }), NoError);
	API_RVMIssue unknown = record;
	// The layout's guid is a real one in the project, but it names no issue.
	unknown.guid = layout;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Revision_ChangeRVMIssue (&unknown); }), APIERR_BADID);

	ASSERT_EQ (acstub::IssueRevisionIssue (issue).code, NoError);
	// Once issued, the id is locked while the description can still change. The id has to be put
	// back below, or the next change would be refused for it as well.
	record.id = "R1b";
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Revision_ChangeRVMIssue (&record); }), APIERR_NOACCESSRIGHT);
	record.id = "R1";
	record.description = "Newer";
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Revision_ChangeRVMIssue (&record); }), NoError);
	ASSERT_EQ (ACAPI_Revision_GetRVMIssues (&issues), NoError);
	EXPECT_EQ (issues[0].description, GS::UniString ("Newer"));
	EXPECT_EQ (issues[0].customSchemeData.Get (field), GS::UniString ("M"));
	// record was read before the issuing, so changing the issue with it must not turn the stored
	// flag back.
	EXPECT_TRUE (issues[0].isIssued);
}

// Saving, opening and saving again must give the same text, which covers the custom field, the
// issued and the open issue, and the change. The queries then check that the links were rebuilt
// and not just the text.
TEST_F (RevisionStandInTest, TheProjectFileKeepsEverythingAndRefusesABrokenOne)
{
	acstub::AddRevisionChangeCustomField ("Priority");
	const API_Guid issue = MakeIssue ("R1");
	MakeChange ("C1");
	ASSERT_EQ (acstub::IssueRevisionIssue (issue, 300).code, NoError);
	MakeIssue ("R2");
	const std::string text = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	EXPECT_EQ (acstub::SaveProjectText (), text);
	ASSERT_EQ (Revisions ().size (), 2u);
	// A revision's id here is its running number on the layout, not the id of its issue: R2
	// brought the second one.
	EXPECT_EQ (Revisions ()[1].id, GS::UniString ("2"));
	GS::Array<GS::UniString> ids;
	ASSERT_EQ (ACAPI_Revision_GetRVMElemChangeIds (&wall, &ids), NoError);
	EXPECT_EQ (ids.GetSize (), 1u);

	std::string broken = text;
	const std::string issueKey = "\"issue\": \"";
	const size_t at = broken.find (issueKey);
	ASSERT_NE (at, std::string::npos);
	// Only the first reference to an issue is replaced, by a guid of the same 36 characters that
	// no issue has. The file stays well formed and is refused for the broken link.
	broken.replace (at + issueKey.size (), 36, "00000000-0000-4000-8000-000000000001");
	EXPECT_NE (acstub::OpenProjectText (broken), "");
	// A refused file leaves the open project as it was, down to the same saved text.
	EXPECT_EQ (acstub::SaveProjectText (), text);
}

// The revision outlives its layout: it is still listed, with an empty layout name, while asking by
// the deleted layout is refused. The file must accept that dangling reference when it is read
// back.
TEST_F (RevisionStandInTest, ALayoutDeletedKeepsItsRevisionsAndTheFileReads)
{
	MakeIssue ("R1");
	MakeChange ("C1");
	API_WindowInfo sheet {};
	sheet.typeID = APIWind_LayoutID;
	sheet.databaseUnId.elemSetId = layout;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Database_DeleteDatabase (&sheet); }), NoError);
	ASSERT_EQ (Revisions ().size (), 1u);
	EXPECT_EQ (Revisions ()[0].layoutInfo.name, GS::UniString ());
	API_DatabaseUnId gone { layout };
	GS::Array<API_RVMChange> changes;
	EXPECT_EQ (ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges (&gone, &changes), APIERR_BADDATABASE);
	const std::string text = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	EXPECT_EQ (acstub::SaveProjectText (), text);
}
