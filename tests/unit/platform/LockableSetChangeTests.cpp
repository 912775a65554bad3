// Changes that a Teamwork project guards with a lockable object set: the keynotes, the revision
// issues (through the API or the revision manager) and the default design option change only
// while the signed-in member holds the set.
// Free or held by another member, each call answers APIERR_NOACCESSRIGHT and the project stays as
// it was; held by the signed-in member, the same call changes the project. A solo project needs
// no set at all.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIRevisions.hpp"
#include "ACAPI/DesignOptions.hpp"
#include "ACAPI/Keynote.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Revisions.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Change = std::function<GSErrCode ()>;

// Brings the calls that answer a Result to the plain error code of the older calls, so that one
// table can hold both. UnwrapErr is reached only for an error.
template <typename T>
GSErrCode CodeOf (const ACAPI::Result<T>& result)
{
	return result.IsErr () ? result.UnwrapErr ().code : NoError;
}

// Runs the change as an undoable step and passes on the code that the command answers, which the
// tests expect to be the change's own.
GSErrCode InStep (const Change& change)
{
	return ACAPI_CallUndoableCommand ("Guarded change", change);
}

// A folder "A" with a subfolder "A.1" and an item "A.x" in the root; made in the solo project.
struct Keynotes {
	// Initialised before the constructor's body runs, which adds the folder and the item to it.
	ACAPI::Keynote::KeynoteFolder root = ACAPI::Keynote::KeynoteManager::Create (ACAPI_GetToken ()).Unwrap ().GetRootFolder ().Unwrap ();
	// Optional, because the folder and the item exist only once the constructor's step has made
	// them.
	std::optional<ACAPI::Keynote::KeynoteFolder> folder;
	std::optional<ACAPI::Keynote::KeynoteItem>   item;

	Keynotes ()
	{
		EXPECT_EQ (InStep ([&] {
			folder = root.AddSubFolder ("A", "Alpha").Unwrap ();
			// The subfolder is not kept: the row that removes it names it by key and title, "A.1"
			// and "Sub".
			EXPECT_TRUE (folder->AddSubFolder ("A.1", "Sub").IsOk ());
			item = root.AddItem ("A.x").Unwrap ();
			return NoError;
		}), NoError);
	}
};

// Splits the work in two: the keynotes are made now, while the project is still solo, and only the
// given change waits for the returned function to be called.
Change KeynoteChange (const std::function<GSErrCode (Keynotes&)>& change)
{
	// Shared, so that the copies std::function makes of the closure work on the same keynotes and
	// keep them alive until the change has run.
	auto keynotes = std::make_shared<Keynotes> ();
	return [keynotes, change] { return change (*keynotes); };
}

// The one revision issue of a layout, and the call that gives it a new description.
Change RevisionIssueChange ()
{
	// The issue has to exist before the set is guarded, because creating one needs the same set as
	// changing it.
	acstub::RevisionIssueRequest request;
	request.id = "R1";
	request.layouts = { acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.10").databaseUnId.elemSetId };
	EXPECT_EQ (acstub::CreateRevisionIssue (request).code, NoError);
	GS::Array<API_RVMIssue> issues;
	EXPECT_EQ (ACAPI_Revision_GetRVMIssues (&issues), NoError);
	// A copy of the issue as read, with only the description replaced; the other fields go back as
	// they came.
	API_RVMIssue record = issues[0];
	record.description = "Changed";
	// The closure holds its own record, since the array it came from is gone when the change runs.
	return [record] { return ACAPI_Revision_ChangeRVMIssue (&record); };
}

// A set with two options, the second the default; the change makes the first (or the Main Model) the default.
Change DefaultDesignOptionChange (bool mainModel)
{
	using namespace ACAPI::DesignOptions;
	const DesignOptionManager manager = DesignOptionManager::Create (ACAPI_GetToken ()).Unwrap ();
	std::optional<DesignOption> first;
	// Making the second option the default here leaves both variants something to change: neither
	// the first option nor the Main Model is the default when the returned function runs.
	EXPECT_EQ (InStep ([&] {
		const DesignOptionSet set = manager.CreateDesignOptionSet (std::nullopt, "Entrance").Unwrap ();
		first = manager.CreateDesignOption (set, std::nullopt, "A", "1a").Unwrap ();
		const DesignOption second = manager.CreateDesignOption (set, first, "B", "1b").Unwrap ();
		return CodeOf (manager.SetDesignOptionAsDefault (second));
	}), NoError);
	// An empty option stands for the Main Model.
	const std::optional<DesignOption> chosen = mainModel ? std::nullopt : first;
	return [manager, chosen] { return CodeOf (manager.SetDesignOptionAsDefault (chosen)); };
}

// One row of the table. prepare runs in the solo project and returns the change, which runs later,
// after Prepared has set up the project and the holder.
struct Guarded {
	// Only a label for the failure trace; nothing is looked up by it.
	const char*            call;
	// The name under which Prepared gives the object set its holder.
	const char*            set;
	std::function<Change ()> prepare;	// builds what the change works on, in the solo project
};

// Every row must alter something when it is allowed, because the test also compares the project's
// state. SetKey, for example, turns "A" into "B"; setting "A" again would not do. RemoveItem goes
// through the root, where "A.x" lies.
const Guarded GuardedChanges[] = {
	{ "KeynoteFolder::SetKey", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.folder->SetKey ("B")); }); } },
	{ "KeynoteFolder::SetTitle", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.folder->SetTitle ("Beta")); }); } },
	{ "KeynoteFolder::SetReference", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.folder->SetReference ("R")); }); } },
	{ "KeynoteFolder::AddSubFolder", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.folder->AddSubFolder ("A.2", "Two")); }); } },
	{ "KeynoteFolder::AddItem", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.folder->AddItem ("A.3")); }); } },
	{ "KeynoteFolder::RemoveSubFolder", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.folder->RemoveSubFolder ("A.1", "Sub")); }); } },
	{ "KeynoteFolder::RemoveItem", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.root.RemoveItem ("A.x")); }); } },
	{ "KeynoteItem::SetKey", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.item->SetKey ("A.y")); }); } },
	{ "KeynoteItem::SetTitle", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.item->SetTitle ("Note")); }); } },
	{ "KeynoteItem::SetDescription", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.item->SetDescription ("Text")); }); } },
	{ "KeynoteItem::SetReference", "Keynotes", [] { return KeynoteChange ([] (Keynotes& k) { return CodeOf (k.item->SetReference ("R")); }); } },
	{ "ACAPI_Revision_ChangeRVMIssue", "RevisionManagement", RevisionIssueChange },
	{ "SetDesignOptionAsDefault (an option)", "DesignOptions", [] { return DefaultDesignOptionChange (false); } },
	{ "SetDesignOptionAsDefault (the Main Model)", "DesignOptions", [] { return DefaultDesignOptionChange (true); } },
};

// Who holds the row's set in a Teamwork project. For Nobody, Prepared sets no holder at all.
enum class Holder { Nobody, AnotherMember, SignedInMember };

class LockableSetChangeTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// The row's change made in a Teamwork project (or a solo one) where the set has the holder.
	static Change Prepared (const Guarded& row, bool teamwork, Holder holder)
	{
		acstub::ResetStandIn ();
		// Has to come before the project becomes a Teamwork project: afterwards the row's own
		// setup would need the set that the test is about to withhold.
		Change change = row.prepare ();
		// For a solo project the holder is ignored.
		if (teamwork) {
			acstub::SetTeamworkMember (1, "anna");
			acstub::SetTeamworkMember (2, "ben");
			// Member 1 is signed in, so a set held by member 2 is held by someone else.
			acstub::SetCurrentTeamworkMember (1);
			acstub::SetTeamworkProject (true);
			if (holder == Holder::AnotherMember)
				acstub::SetLockableObjectSetHolder (row.set, 2);
			else if (holder == Holder::SignedInMember)
				acstub::SetLockableObjectSetReserved (row.set, true);
		}
		return change;
	}
};

}

TEST_F (LockableSetChangeTest, AChangeNeedsItsSetHeldByTheSignedInMember)
{
	// Each row runs four times: set free, set held by another, set held by the signed-in member,
	// and solo. The first two must be refused, the last two must go through.
	for (const Guarded& row : GuardedChanges) {
		for (const Holder holder : { Holder::Nobody, Holder::AnotherMember }) {
			SCOPED_TRACE (std::string (row.call) + (holder == Holder::Nobody ? ", set free" : ", set held by another member"));
			const Change change = Prepared (row, true, holder);
			// Taken after the preparation, so the comparison sees only what the change itself did.
			const std::string before = acstub::ProjectStateText ();
			EXPECT_EQ (InStep (change), APIERR_NOACCESSRIGHT);
			// The code alone would not show a call that changes something first and refuses
			// afterwards.
			EXPECT_EQ (acstub::ProjectStateText (), before);
		}
		for (const bool teamwork : { true, false }) {
			SCOPED_TRACE (std::string (row.call) + (teamwork ? ", set held by the signed-in member" : ", solo project"));
			const Change change = Prepared (row, teamwork, Holder::SignedInMember);
			const std::string before = acstub::ProjectStateText ();
			EXPECT_EQ (InStep (change), NoError);
			// Guards against a call that answers success without doing anything, which would make
			// the refusals above meaningless.
			EXPECT_NE (acstub::ProjectStateText (), before);
		}
	}
}

namespace {

// What the user does in the revision manager, each an undoable step of its own (a custom field
// aside): the outcome's code, made on what prepare built in the solo project.
struct ManagerAction {
	const char*                                    action;
	// The same type as the prepare of a Guarded row, so the test can hand it to Prepared as it is.
	std::function<std::function<GSErrCode ()> ()> prepare;
};

// Called while preparing, so that adding the layout is not part of the state change being
// compared.
API_Guid SheetLayout ()
{
	return acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.10").databaseUnId.elemSetId;
}

const ManagerAction RevisionManagerActions[] = {
	{ "CreateRevisionIssue", [] {
		 const API_Guid layout = SheetLayout ();
		 // The layout is captured by value because the function that made it has returned by the
		 // time the action runs.
		 return std::function<GSErrCode ()> ([layout] {
			 acstub::RevisionIssueRequest request;
			 request.id = "R1";
			 request.layouts = { layout };
			 return acstub::CreateRevisionIssue (request).code;
		 });
	 } },
	{ "CreateRevisionChange", [] {
		 const API_Guid layout = SheetLayout ();
		 return std::function<GSErrCode ()> ([layout] {
			 acstub::RevisionChangeRequest request;
			 request.id = "C1";
			 request.layouts = { layout };
			 request.time = 1000;
			 request.user = "anna";
			 return acstub::CreateRevisionChange (request).code;
		 });
	 } },
	{ "IssueRevisionIssue", [] {
		 // Here the issue itself belongs to the preparation, and only issuing it is left to the
		 // action.
		 acstub::RevisionIssueRequest request;
		 request.id = "R1";
		 request.layouts = { SheetLayout () };
		 const API_Guid issue = acstub::CreateRevisionIssue (request).guid;
		 // A null id would make the action fail for a reason that has nothing to do with the
		 // object set.
		 EXPECT_FALSE (issue == APINULLGuid);
		 return std::function<GSErrCode ()> ([issue] { return acstub::IssueRevisionIssue (issue, 1000, GS::UniString ("anna")).code; });
	 } },
	{ "AddRevisionIssueCustomField", [] {
		 // This call answers an id and no code. A null id is translated to the refusal the test
		 // expects, so for this row the unchanged project state is the stronger check.
		 return std::function<GSErrCode ()> (
			 [] { return acstub::AddRevisionIssueCustomField ("Approved by") == APINULLGuid ? APIERR_NOACCESSRIGHT : NoError; });
	 } },
	{ "AddRevisionChangeCustomField", [] {
		 return std::function<GSErrCode ()> (
			 [] { return acstub::AddRevisionChangeCustomField ("Priority") == APINULLGuid ? APIERR_NOACCESSRIGHT : NoError; });
	 } },
};

}

TEST_F (LockableSetChangeTest, TheRevisionManagersActionsNeedRevisionManagementHeldByTheSignedInMember)
{
	for (const ManagerAction& row : RevisionManagerActions) {
		// Wraps the row so that Prepared can serve both tables; all the manager's actions depend
		// on the same set.
		const Guarded guarded { row.action, "RevisionManagement", row.prepare };
		for (const Holder holder : { Holder::Nobody, Holder::AnotherMember }) {
			SCOPED_TRACE (std::string (row.action) + (holder == Holder::Nobody ? ", set free" : ", set held by another member"));
			const Change change = Prepared (guarded, true, holder);
			const std::string before = acstub::ProjectStateText ();
			// Called directly and not through InStep, since these actions open their own undoable
			// step.
			EXPECT_EQ (change (), APIERR_NOACCESSRIGHT);
			EXPECT_EQ (acstub::ProjectStateText (), before);
		}
		for (const bool teamwork : { true, false }) {
			SCOPED_TRACE (std::string (row.action) + (teamwork ? ", set held by the signed-in member" : ", solo project"));
			const Change change = Prepared (guarded, teamwork, Holder::SignedInMember);
			const std::string before = acstub::ProjectStateText ();
			// The same action as above, so the difference in outcome comes from the holder or from
			// the solo project.
			EXPECT_EQ (change (), NoError);
			EXPECT_NE (acstub::ProjectStateText (), before);
		}
	}
	// The refusal says what to reserve.
	Prepared ({ "CreateRevisionIssue", "RevisionManagement", RevisionManagerActions[0].prepare }, true, Holder::AnotherMember);
	// The prepared change was dropped; only the project state it left is wanted. The request names
	// no layout, and the answer is still the missing right.
	acstub::RevisionIssueRequest request;
	request.id = "R2";
	const acstub::RevisionOutcome refused = acstub::CreateRevisionIssue (request);
	EXPECT_EQ (refused.code, APIERR_NOACCESSRIGHT);
	// The outcome carries its text in message, where the keynote and design option calls use the
	// text of an Error.
	EXPECT_EQ (refused.message, "Reserve the Revision Management of the Teamwork project to change revisions.");
}

TEST_F (LockableSetChangeTest, TheRefusalNamesTheSetToReserve)
{
	// Again only the state counts: the Keynotes set is now held by member 2. The keynotes object
	// went away with the dropped change, so the root is fetched anew below.
	Prepared (GuardedChanges[0], true, Holder::AnotherMember);
	const ACAPI::Keynote::KeynoteFolder root = ACAPI::Keynote::KeynoteManager::Create (ACAPI_GetToken ()).Unwrap ().GetRootFolder ().Unwrap ();
	EXPECT_EQ (InStep ([&] {
		const ACAPI::Error refused = root.AddItem ("B.1").UnwrapErr ();
		EXPECT_EQ (refused.code, APIERR_NOACCESSRIGHT);
		EXPECT_EQ (refused.text, GS::UniString ("Reserve the Keynotes of the Teamwork project to change keynotes."));
		// The refusal is checked inside the step, which itself ends without an error.
		return NoError;
	}), NoError);

	using namespace ACAPI::DesignOptions;
	const DesignOptionManager manager = DesignOptionManager::Create (ACAPI_GetToken ()).Unwrap ();
	EXPECT_EQ (InStep ([&] {
		// Prepared gave only the Keynotes set a holder, so this set is free, and the row made no
		// design options. The call is refused all the same, with the text that names its own set.
		const ACAPI::Error refused = manager.SetDesignOptionAsDefault (std::nullopt).UnwrapErr ();
		EXPECT_EQ (refused.code, APIERR_NOACCESSRIGHT);
		EXPECT_EQ (refused.text, GS::UniString ("Reserve the Design Options of the Teamwork project to change the default design option."));
		return NoError;
	}), NoError);
}
