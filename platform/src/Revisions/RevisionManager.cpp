// What a person does in the revision manager: custom fields, new issues and changes, and issuing,
// each an undoable step of its own (custom fields aside). Each changes the revision store, so a
// Teamwork project lets it only while the signed-in member holds "RevisionManagement".
#include "Revisions/RevisionStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Revisions.hpp"
#include "StandIn/Teamwork.hpp"

#include <ctime>
#include <unordered_set>

using namespace acstub::model;

namespace acstub {

namespace {

// The pointer to member picks the scheme, so issue and change fields share one set of rules. The
// null guid stands for each refusal alike: no right, an empty name, or a guid already in use. All
// three are tested before EditRevisions, so a refused call leaves the store untouched.
API_Guid AddCustomField (RevisionCustomScheme RevisionData::*scheme, const GS::UniString& name, const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (CheckRevisionManagementRight () != NoError)
		return APINULLGuid;
	const API_Guid field = GivenOrNewGuid (guid);
	if (name.IsEmpty () || IsGuidInUse (session.project, field))
		return APINULLGuid;
	(EditRevisions (session.project).*scheme).push_back ({ field, name });
	return field;
}

// The member who acts: the signed-in one in a Teamwork project, nobody (0) in a solo one.
short ActingMember ()
{
	return IsTeamworkProject () ? CurrentTeamworkMember () : 0;
}

// A given name wins even when it is empty; without one, the signed-in member's name is looked up.
GS::UniString ActingUser (const std::optional<GS::UniString>& user)
{
	return user.has_value () ? *user : TeamworkMemberName (CurrentTeamworkMember ());
}

GSTime TimeOf (const std::optional<GSTime>& time)
{
	return time.has_value () ? *time : static_cast<GSTime> (std::time (nullptr));
}

// A refusal carries the null guid, as nothing was made that a caller could name.
RevisionOutcome Refused (GSErrCode code, std::string message)
{
	return { code, std::move (message), APINULLGuid };
}

// Checks the values against the scheme; the refusal, or none.
std::optional<RevisionOutcome> CheckCustomValues (const RevisionCustomValues& values, const RevisionCustomScheme& scheme)
{
	// Only the first offending value is reported. An empty list passes, since no field has to be
	// filled in.
	std::unordered_set<API_Guid> seen;
	for (const auto& [field, value] : values) {
		if (!scheme.Contains (field))
			return Refused (APIERR_BADPARS, "The custom field " + GuidText (field) + " is no field of the scheme.");
		if (!seen.insert (field).second)
			return Refused (APIERR_BADPARS, "The custom field " + GuidText (field) + " is given twice.");
	}
	return std::nullopt;
}

// A guid of a database of another type, such as a floor plan, fails here just as an unknown one
// does.
bool IsLayout (const ProjectState& project, const API_Guid& guid)
{
	const API_DatabaseInfo* database = FindDatabase (project, guid);
	return database != nullptr && database->typeID == APIWind_LayoutID;
}

// Runs the action as the user's undoable step; the action's refusal rolls it back.
RevisionOutcome RunAsStep (const char* title, const std::function<RevisionOutcome (ProjectState&)>& action)
{
	RevisionOutcome outcome;
	// The lambda's return value decides the step's fate, so the action's code goes back to the
	// command while message and guid travel in the captured outcome. The right is checked under
	// the same lock as the action runs.
	const GSErrCode err = ACAPI_CallUndoableCommand (title, [&] () -> GSErrCode {
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (const GSErrCode refused = CheckRevisionManagementRight (); refused != NoError)
			outcome = Refused (refused, RevisionManagementRefusal);
		else
			outcome = action (session.project);
		return outcome.code;
	});
	// An error beside a clean outcome comes from the command itself and not from the action.
	// Without this test the caller would read success for a step that failed.
	if (err != NoError && outcome.code == NoError)
		return Refused (err, "The step did not run.");
	return outcome;
}

}

API_Guid AddRevisionIssueCustomField (const GS::UniString& name, const API_Guid& guid)
{
	return AddCustomField (&RevisionData::issueScheme, name, guid);
}

API_Guid AddRevisionChangeCustomField (const GS::UniString& name, const API_Guid& guid)
{
	return AddCustomField (&RevisionData::changeScheme, name, guid);
}

// Every check runs before EditRevisions, so a refusal copies and changes nothing. An empty layout
// list is accepted and gives an issue without document revisions.
RevisionOutcome CreateRevisionIssue (const RevisionIssueRequest& request)
{
	return RunAsStep ("Create Revision Issue", [&] (ProjectState& project) {
		if (request.id.IsEmpty ())
			return Refused (APIERR_BADPARS, "A revision issue needs an ID.");
		const RevisionData* current = RevisionsOf (project);
		std::unordered_set<API_Guid> seen;
		for (const API_Guid& layout : request.layouts) {
			if (!IsLayout (project, layout))
				return Refused (APIERR_BADDATABASE, GuidText (layout) + " is no layout.");
			if (!seen.insert (layout).second)
				return Refused (APIERR_BADPARS, "The layout " + GuidText (layout) + " is given twice.");
			// A layout stands in at most one open issue, because openRevisionOfLayout has room for
			// a single guid per layout.
			if (current != nullptr && current->openRevisionOfLayout.contains (layout))
				return Refused (APIERR_BADPARS, "The layout " + GuidText (layout) + " is already in a revision issue that is not issued.");
		}
		if (current != nullptr)
			if (std::optional<RevisionOutcome> refusal = CheckCustomValues (request.customValues, current->issueScheme))
				return *refusal;
		// Without a store there is no scheme either, so any value would name an unknown field.
		if (current == nullptr && !request.customValues.empty ())
			return Refused (APIERR_BADPARS, "The project has no custom fields of revision issues.");
		// From here on use data and not current, which may still point at the older copy that
		// others share.
		RevisionData& data = EditRevisions (project);
		RevisionIssueData issue;
		issue.guid = NewGuid ();
		issue.id = request.id;
		issue.description = request.description;
		issue.overrideRevisionId = request.overrideRevisionId;
		issue.customValues = request.customValues;
		for (const API_Guid& layout : request.layouts) {
			DocumentRevisionData revision;
			revision.guid = NewGuid ();
			revision.issue = issue.guid;
			revision.layout = layout;
			revision.owner = ActingMember ();
			const auto earlier = data.revisionsOfLayout.find (layout);
			// Numbers count per layout, over issued and open revisions: a layout with two earlier
			// ones gets "3", a new layout "1". The index is not rebuilt within the loop, which
			// does no harm as no layout comes twice.
			revision.id = GS::UniString (std::to_string ((earlier != data.revisionsOfLayout.end () ? earlier->second.size () : 0) + 1).c_str ());
			issue.revisions.push_back (revision.guid);
			data.revisions.push_back (std::move (revision));
		}
		// Taken before the move below, after which issue must not be read.
		const API_Guid guid = issue.guid;
		data.issues.push_back (std::move (issue));
		RebuildRevisionIndexes (data);
		return RevisionOutcome { NoError, {}, guid };
	});
}

RevisionOutcome CreateRevisionChange (const RevisionChangeRequest& request)
{
	return RunAsStep ("Create Change", [&] (ProjectState& project) {
		if (request.id.IsEmpty ())
			return Refused (APIERR_BADPARS, "A change needs an ID.");
		const RevisionData* current = RevisionsOf (project);
		// Changes have no guid in this store and are found by ID, so the ID has to be unique.
		if (current != nullptr && current->changes.FindByName (request.id.ToUTF8 ()) != nullptr)
			return Refused (APIERR_NAMEALREADYUSED, "Another change has the ID " + request.id.ToUTF8 () + ".");
		// One set serves both elements and layouts.
		std::unordered_set<API_Guid> seen;
		for (const API_Guid& element : request.elements) {
			if (FindElement (project, element) == nullptr)
				return Refused (APIERR_BADID, GuidText (element) + " is no element.");
			if (!seen.insert (element).second)
				return Refused (APIERR_BADPARS, "The element " + GuidText (element) + " is given twice.");
		}
		for (const API_Guid& layout : request.layouts) {
			if (!IsLayout (project, layout))
				return Refused (APIERR_BADDATABASE, GuidText (layout) + " is no layout.");
			if (!seen.insert (layout).second)
				return Refused (APIERR_BADPARS, "The layout " + GuidText (layout) + " is given twice.");
		}
		if (current == nullptr && !request.customValues.empty ())
			return Refused (APIERR_BADPARS, "The project has no custom fields of changes.");
		if (current != nullptr)
			if (std::optional<RevisionOutcome> refusal = CheckCustomValues (request.customValues, current->changeScheme))
				return *refusal;
		RevisionData& data = EditRevisions (project);
		RevisionChangeData change;
		change.id = request.id;
		change.description = request.description;
		change.lastModifiedTime = TimeOf (request.time);
		change.modifiedByUser = ActingUser (request.user);
		change.customValues = request.customValues;
		change.elements = request.elements;
		change.layouts = request.layouts;
		data.changes.push_back (std::move (change));
		RebuildRevisionIndexes (data);
		return RevisionOutcome {};
	});
}

// Freezes the issue: each of its document revisions records the changes and layout details of this
// moment, and later edits to the layout do not reach that record.
RevisionOutcome IssueRevisionIssue (const API_Guid& issueGuid, std::optional<GSTime> time, std::optional<GS::UniString> user)
{
	return RunAsStep ("Issue Revision Issue", [&] (ProjectState& project) {
		const RevisionData* current = RevisionsOf (project);
		const RevisionIssueData* found = current != nullptr ? current->issues.Find (issueGuid) : nullptr;
		if (found == nullptr)
			return Refused (APIERR_BADID, "No revision issue has this guid.");
		if (found->issued)
			return Refused (APIERR_NOACCESSRIGHT, "The revision issue is issued already.");
		RevisionData& data = EditRevisions (project);
		// Searched for again because EditRevisions may have replaced the store, which leaves found
		// pointing into the old copy.
		RevisionIssueData& issue = *data.issues.Find (issueGuid);
		for (const API_Guid& guid : issue.revisions) {
			DocumentRevisionData& revision = *data.revisions.Find (guid);
			// With changes A and B on the layout and A recorded by an earlier issued revision,
			// only B is recorded here.
			for (const RevisionChangeData* change : CurrentChangesOfLayout (data, revision.layout))
				revision.issuedChanges.push_back (change->id);
			revision.issuedLayoutInfo = CurrentLayoutInfo (project, revision.layout, revision.owner);
			revision.issued = true;
			for (const GS::UniString& id : revision.issuedChanges) {
				// The ID came from a change just found, so the lookup succeeds. Only the flag and
				// first issue are written; altering the ID through this pointer would put the
				// list's index out of step.
				RevisionChangeData& change = *const_cast<RevisionChangeData*> (data.changes.FindByName (id.ToUTF8 ()));
				change.issued = true;
				// A change on two layouts may be issued twice. If the first went out in issue X
				// and the second goes out in Y, firstIssue stays X.
				if (IsNullGuid (change.firstIssue))
					change.firstIssue = issue.guid;
			}
		}
		issue.issued = true;
		issue.issueTime = TimeOf (time);
		issue.issuedByUser = ActingUser (user);
		// Drops these layouts from openRevisionOfLayout, which lets them enter a new issue.
		RebuildRevisionIndexes (data);
		return RevisionOutcome { NoError, {}, issue.guid };
	});
}

}
