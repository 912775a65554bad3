// The Issue Manager of the stand-in: issues, comments and attachments change only inside an
// undoable step and roll back with it, the project file keeps them, the model checks guard the
// tree and the roles, and a deleted element stays attached but is not listed while gone.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIMarkups.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MarkupStandInTest : public ::testing::Test {
protected:
	MarkupStandInTest ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		wall = acstub::AddElement (acstub::MakeElement (API_WallID));
		slab = acstub::AddElement (acstub::MakeElement (API_SlabID));
	}
	~MarkupStandInTest () override
	{
		// Read before the reset below, while the failures gathered during the test are still there
		// to take. This has to be EXPECT: the fatal ASSERT macros return from the function, which
		// a destructor does not allow.
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	// Runs the creation in its own undoable step, so each call adds one step to undo. The lambda
	// captures the issue by reference, which is how the guid set by the API reaches the return
	// value. A failure is recorded but does not stop the test, since ASSERT cannot be used in a
	// function that returns a value.
	static API_Guid Create (const char* name, const API_Guid& parent = APINULLGuid)
	{
		API_MarkUpType issue;
		issue.name = name;
		issue.parentGuid = parent;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Create issue", [&] { return ACAPI_Markup_Create (issue); }), NoError);
		return issue.guid;
	}

	// The null guid asks for the issues of the whole project rather than those of one element.
	// Names stay in the order the API lists them, so comparisons with this result check the order
	// too.
	static std::vector<std::string> Names ()
	{
		GS::Array<API_MarkUpType> issues;
		EXPECT_EQ (ACAPI_Markup_GetList (APINULLGuid, &issues), NoError);
		std::vector<std::string> names;
		for (const API_MarkUpType& issue : issues)
			names.push_back (issue.name.ToUTF8 ());
		return names;
	}

	// Returns the elements attached in this one role; an element attached in another role does not
	// show up here.
	static std::vector<API_Guid> Attached (const API_Guid& issue, API_MarkUpComponentTypeID role)
	{
		GS::Array<API_Guid> elements;
		EXPECT_EQ (ACAPI_Markup_GetAttachedElements (issue, role, elements), NoError);
		return std::vector<API_Guid> (elements.begin (), elements.end ());
	}

	// Hands the error code back instead of expecting success, because some tests need the refusal
	// itself. The whole list goes into one call and one step.
	static GSErrCode Attach (const API_Guid& issue, const std::vector<API_Guid>& elements, API_MarkUpComponentTypeID role)
	{
		GS::Array<API_Guid> list;
		for (const API_Guid& element : elements)
			list.Push (element);
		return ACAPI_CallUndoableCommand ("Attach elements", [&] { return ACAPI_Markup_AttachElements (issue, list, role); });
	}

	// The project file's issues: what an undo must put back exactly (the project stamp moves on).
	static std::string MarkupsText ()
	{
		const std::string text = acstub::SaveProjectText ();
		// The section runs from its key to the first closing bracket that stands on a line after
		// exactly one tab; brackets of nested arrays that are indented deeper do not end it. If
		// that bracket is not found, the length is larger than what is left and substr stops at
		// the end of the text.
		const size_t begin = text.find ("\"markups\"");
		return begin == std::string::npos ? std::string () : text.substr (begin, text.find ("\n\t]", begin) - begin);
	}

	API_Guid wall;
	API_Guid slab;
};

TEST_F (MarkupStandInTest, ChangesNeedAStepAndUnknownIssuesAreRefused)
{
	API_MarkUpType issue;
	issue.name = "Outside";
	// Called directly, without ACAPI_CallUndoableCommand around it, which is the one reason for
	// this refusal.
	EXPECT_EQ (ACAPI_Markup_Create (issue), APIERR_NEEDSUNDOSCOPE);
	EXPECT_TRUE (Names ().empty ());

	// With one issue present, the refusals below come from a guid that matches nothing, not from
	// an empty list, and the last check can show that this issue was left alone.
	Create ("Known");
	const API_Guid unknown = APIGuidFromString ("B9000000-0000-4000-8000-000000000009");
	API_MarkUpCommentType comment;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Add comment", [&] { return ACAPI_Markup_AddComment (unknown, comment); }), APIERR_BADID);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Delete issue", [&] { return ACAPI_Markup_Delete (unknown, false); }), APIERR_BADID);
	GS::Array<API_MarkUpCommentType> comments;
	EXPECT_EQ (ACAPI_Markup_GetComments (unknown, &comments), APIERR_BADID);
	// Reuses the issue refused above, now inside a step, so that only its parent is wrong.
	issue.parentGuid = unknown;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Create issue", [&] { return ACAPI_Markup_Create (issue); }), APIERR_BADID);
	EXPECT_EQ (Names (), std::vector<std::string> { "Known" });
}

TEST_F (MarkupStandInTest, AnElementHasOneRoleAndARefusedAttachChangesNothing)
{
	const API_Guid issue = Create ("Joint");
	ASSERT_EQ (Attach (issue, { wall, slab }, APIMarkUpComponent_Creation), NoError);
	// Attaching the wall again in another role moves it: Creation goes from wall and slab to slab
	// alone, and Highlight gets the wall.
	ASSERT_EQ (Attach (issue, { wall }, APIMarkUpComponent_Highlight), NoError);
	EXPECT_EQ (Attached (issue, APIMarkUpComponent_Creation), std::vector<API_Guid> { slab });
	EXPECT_EQ (Attached (issue, APIMarkUpComponent_Highlight), std::vector<API_Guid> { wall });

	// One guid that names no element refuses the whole list.
	EXPECT_EQ (Attach (issue, { slab, APINULLGuid }, APIMarkUpComponent_Deletion), APIERR_BADID);
	// The slab was valid and came first in the refused list, yet it is still in its old role, so
	// nothing was applied before the bad guid was met.
	EXPECT_EQ (Attached (issue, APIMarkUpComponent_Creation), std::vector<API_Guid> { slab });
	EXPECT_TRUE (Attached (issue, APIMarkUpComponent_Deletion).empty ());

	GS::Array<API_MarkUpType> ofWall;
	// Starts false, so the true expected below must have been written by the call.
	bool inMarkup = false;
	ASSERT_EQ (ACAPI_Markup_GetList (wall, &ofWall, &inMarkup), NoError);
	EXPECT_TRUE (inMarkup);
	// The wall was attached twice, but to the same issue, which is listed once.
	EXPECT_EQ (ofWall.GetSize (), 1u);
}

TEST_F (MarkupStandInTest, DeletedElementIsNotListedUntilUndoBringsItBack)
{
	const API_Guid issue = Create ("Gone");
	ASSERT_EQ (Attach (issue, { wall }, APIMarkUpComponent_Deletion), NoError);
	GS::Array<API_Guid> deleted;
	deleted.Push (wall);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete (deleted); }), NoError);
	EXPECT_TRUE (Attached (issue, APIMarkUpComponent_Deletion).empty ());
	std::string title;
	// Undoes the deletion only. The attachment was an earlier step and is not made again here, so
	// it must have been kept while the wall was gone.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (Attached (issue, APIMarkUpComponent_Deletion), std::vector<API_Guid> { wall });
}

TEST_F (MarkupStandInTest, DeletingKeepsSubIssuesAndUndoRestoresEverything)
{
	const API_Guid parent = Create ("Parent");
	const API_Guid child = Create ("Child", parent);
	API_MarkUpCommentType comment;
	comment.author = "Ann";
	comment.text = "Note";
	comment.status = APIComment_Warning;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Add comment", [&] { return ACAPI_Markup_AddComment (parent, comment); }), NoError);
	// The API writes the new guid into the caller's comment, which the lambda holds by reference.
	EXPECT_NE (comment.guid, APINULLGuid);
	ASSERT_EQ (Attach (parent, { wall }, APIMarkUpComponent_Modification), NoError);
	// Taken once the sub-issue, the comment and the attachment all exist, so the comparison at the
	// end covers the three of them.
	const std::string before = MarkupsText ();

	// Empties the log so that the deletion below is the one call found under its name.
	acstub::ClearCallLog ();
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete issue", [&] { return ACAPI_Markup_Delete (parent, true); }), NoError);
	const std::vector<acstub::CallRecord> deletions = acstub::GetCalls ("ACAPI_Markup_Delete");
	ASSERT_EQ (deletions.size (), 1u);
	EXPECT_NE (deletions[0].key.find ("\"acceptAllElements\":true"), std::string::npos);
	GS::Array<API_MarkUpType> issues;
	ASSERT_EQ (ACAPI_Markup_GetList (APINULLGuid, &issues), NoError);
	ASSERT_EQ (issues.GetSize (), 1u);
	EXPECT_EQ (issues[0].guid, child);
	// The child was created under the deleted parent; it survives as a top-level issue.
	EXPECT_EQ (issues[0].parentGuid, APINULLGuid);
	GS::Array<API_MarkUpType> ofWall;
	ASSERT_EQ (ACAPI_Markup_GetList (wall, &ofWall), NoError);
	EXPECT_TRUE (ofWall.IsEmpty ());

	std::string title;
	// One undo has to bring back the issue, its comment, its attachment and the child's link to
	// its parent, as they all went in one step.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Delete issue");
	EXPECT_EQ (MarkupsText (), before);
}

TEST_F (MarkupStandInTest, TheProjectFileKeepsIssuesCommentsAndRoles)
{
	const API_Guid parent = Create ("Parent");
	Create ("Child", parent);
	API_MarkUpCommentType comment;
	comment.author = "Bob";
	comment.text = "Text";
	comment.status = APIComment_Info;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Add comment", [&] { return ACAPI_Markup_AddComment (parent, comment); }), NoError);
	ASSERT_EQ (Attach (parent, { slab }, APIMarkUpComponent_Highlight), NoError);
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_NE (saved.find ("\"markups\""), std::string::npos);

	// Clears the state first, so what is read below comes from the saved text. The guids taken
	// earlier stay usable because the file stores them.
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	// The extra parentheses keep the preprocessor from splitting the macro's arguments at the
	// comma inside the braces.
	EXPECT_EQ (Names (), (std::vector<std::string> { "Parent", "Child" }));
	EXPECT_EQ (Attached (parent, APIMarkUpComponent_Highlight), std::vector<API_Guid> { slab });
	GS::Array<API_MarkUpCommentType> comments;
	ASSERT_EQ (ACAPI_Markup_GetComments (parent, &comments), NoError);
	ASSERT_EQ (comments.GetSize (), 1u);
	EXPECT_EQ (comments[0].guid, comment.guid);
	EXPECT_EQ (comments[0].status, APIComment_Info);
}

TEST_F (MarkupStandInTest, FilesThatBreakTheTreeOrTheRolesDoNotOpen)
{
	// Leaves the markups array open. Each entry below supplies the issues and the closing bracket,
	// and the loop adds the last brace.
	const std::string base = R"({"format": "archicad-standin-project", "version": 1, "name": "M", "stamp": 1, "activeStory": 0,
		"stories": [{"index": 0, "level": 0.0, "name": "G", "dispOnSections": 0.0, "dispOnSectionsOn": false}], "markups": [)";
	const char* const broken[] = {
		// a parent that comes after its sub-issue
		R"({"guid": "A1000000-0000-4000-8000-000000000002", "name": "C", "parent": "A1000000-0000-4000-8000-000000000001", "creaTime": 0, "modiTime": 0, "tagText": ""},
		   {"guid": "A1000000-0000-4000-8000-000000000001", "name": "P", "creaTime": 0, "modiTime": 0, "tagText": ""}])",
		// one element in two roles
		R"({"guid": "A1000000-0000-4000-8000-000000000001", "name": "P", "creaTime": 0, "modiTime": 0, "tagText": "",
		    "attached": {"creation": ["D1000000-0000-4000-8000-000000000001"], "highlight": ["D1000000-0000-4000-8000-000000000001"]}}])",
		// a comment status outside 0 to 3
		R"({"guid": "A1000000-0000-4000-8000-000000000001", "name": "P", "creaTime": 0, "modiTime": 0, "tagText": "",
		    "comments": [{"guid": "C1000000-0000-4000-8000-000000000001", "author": "", "text": "", "status": 4, "creaTime": 0}]}])",
	};
	// Streams the issue text into the message, so a failure shows which entry was accepted.
	for (const char* issues : broken)
		EXPECT_NE (acstub::OpenProjectText (base + issues + "}"), "") << issues;
}

}
