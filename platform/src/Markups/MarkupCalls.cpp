// The Issue Manager's calls: creating, deleting and listing issues, their comments and the elements
// attached to them. Unknown issue guids are refused; changes need an undoable step.
#include "Markups/MarkupStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/FileValues.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <ctime>

using namespace acstub::model;

namespace {

// Answers the issue calls against the markup store of the session's project. Each call first goes
// through acstub::Call or CallWithKey, which can end it with an error, and only then takes the
// session lock. Calls that change something next require an undo scope and check their arguments;
// takesEffect is looked at after that, so a call without effect still returns the same refusals.
// Reads use FindIssue on the store as it stands. Changes go through EditMarkups, which may swap
// the store for a copy, so pointers found earlier must not be used after it.
Int32 Now ()
{
	return static_cast<Int32> (std::time (nullptr));
}

API_MarkUpType IssueRecord (const MarkupIssueData& issue)
{
	API_MarkUpType record;
	record.guid = issue.guid;
	record.name = issue.name;
	record.parentGuid = issue.parent;
	record.creaTime = issue.creaTime;
	record.modiTime = issue.modiTime;
	record.tagText = issue.tagText;
	record.tagTextElemGuid = issue.tagTextElement;
	record.isTagTextElemVisible = issue.tagTextVisible;
	return record;
}

Json GuidList (const GS::Array<API_Guid>& guids)
{
	Json list = Json::array ();
	for (const API_Guid& guid : guids)
		list.push_back (GuidText (guid));
	return list;
}

// Gives null both when the project has no markup store and when no issue has this guid, so callers
// need one test for either. The pointer leads into the present store and is for reading under the
// session lock.
const MarkupIssueData* FindIssue (const ProjectState& project, const API_Guid& guid)
{
	const MarkupData* data = MarkupsOf (project);
	return data != nullptr ? data->issues.Find (guid) : nullptr;
}

// The role doubles as an index into an issue's attached lists, so a caller's value must pass here
// before attached[type] is touched.
bool IsRole (API_MarkUpComponentTypeID type)
{
	return type >= APIMarkUpComponent_Creation && type <= APIMarkUpComponent_Modification;
}

// The element leaves whatever role it had in the issue.
void DetachElement (MarkupIssueData& issue, const API_Guid& element)
{
	// The role index tells which list holds the element, so just that list is searched. An element
	// without a role is left alone, which lets callers pass any guid.
	const auto held = issue.roleOf.find (element);
	if (held == issue.roleOf.end ())
		return;
	std::vector<API_Guid>& list = issue.attached[held->second];
	// The find must succeed, since end () cannot be erased: roleOf and attached have to name the
	// same elements. The roleOf entry goes last because held supplies the list's number above.
	list.erase (std::find (list.begin (), list.end (), element));
	issue.roleOf.erase (held);
}

}

// Adds an issue under markup.parentGuid, or at the top level when that is null, and writes the new
// guid and times back into markup. On a refusal, or when the call takes no effect, markup stays as
// it was.
GSErrCode ACAPI_Markup_Create (API_MarkUpType& markup)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_Create", markup.name.ToUTF8 (), takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!IsNullGuid (markup.parentGuid) && FindIssue (session.project, markup.parentGuid) == nullptr)
		return APIERR_BADID;
	if (!takesEffect)
		return NoError;
	MarkupIssueData issue;
	issue.guid = NewGuid ();
	issue.name = markup.name;
	issue.parent = markup.parentGuid;
	issue.creaTime = issue.modiTime = Now ();
	issue.tagText = markup.tagText;
	// The stand-in draws no tag text labels.
	issue.tagTextVisible = markup.isTagTextElemVisible;
	markup.guid = issue.guid;
	markup.creaTime = issue.creaTime;
	markup.modiTime = issue.modiTime;
	markup.tagTextElemGuid = APINULLGuid;
	// Appending keeps parents ahead of their sub-issues, because a parent had to exist already to
	// pass the check above. LoadMarkups and CheckMarkups depend on that order.
	EditMarkups (session.project).issues.push_back (std::move (issue));
	return NoError;
}

GSErrCode ACAPI_Markup_Delete (const API_Guid& markupId, bool acceptAllElements)
{
	bool takesEffect = true;
	const std::string key = Json { { "markupId", GuidText (markupId) }, { "acceptAllElements", acceptAllElements } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_Delete", key, takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const MarkupIssueData* issue = FindIssue (session.project, markupId);
	if (issue == nullptr)
		return APIERR_BADID;
	if (!takesEffect)
		return NoError;
	// Copied now because EditMarkups may replace the store that issue points into.
	const API_Guid parent = issue->parent;
	MarkupData& data = EditMarkups (session.project);
	// Its sub-issues are kept, one level up; they come after it, so the tree stays ordered.
	for (MarkupIssueData& other : data.issues)
		if (other.parent == markupId)
			other.parent = parent;
	// With A, B under A and C under B, deleting B has just given C the parent A, and the list
	// becomes A, C. A top-level issue hands on its null parent, so its sub-issues become
	// top-level.
	data.issues.erase (data.issues.begin () + static_cast<std::ptrdiff_t> (data.issues.PositionOf (markupId)));
	// The issue's comments went with it; without the rebuild their guids would linger in
	// commentGuids.
	RebuildMarkupIndexes (data);
	// A project without issues holds no store at all, the same state LoadMarkups produces for an
	// empty list.
	if (data.issues.empty ())
		session.project.markups = nullptr;
	return NoError;
}

// A null elemGuid lists the issues of the whole project; any other must name an existing element
// and lists the issues that hold it in some role. isElemInMarkup may be null and is written only
// on success.
GSErrCode ACAPI_Markup_GetList (const API_Guid& elemGuid, GS::Array<API_MarkUpType>* markupList, bool* isElemInMarkup)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Markup_GetList", [&] { return GuidText (elemGuid); }))
		return err;
	if (markupList == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	markupList->Clear ();
	const bool all = IsNullGuid (elemGuid);
	if (!all && FindElement (session.project, elemGuid) == nullptr)
		return APIERR_BADID;
	if (const MarkupData* data = MarkupsOf (session.project))
		for (const MarkupIssueData& issue : data->issues)
			if (all || issue.roleOf.contains (elemGuid))
				markupList->Push (IssueRecord (issue));
	// The null guid asks about no element, so the answer is false even when issues were listed.
	if (isElemInMarkup != nullptr)
		*isElemInMarkup = !all && !markupList->IsEmpty ();
	return NoError;
}

GSErrCode ACAPI_Markup_AddComment (const API_Guid& markupId, API_MarkUpCommentType& comment)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_AddComment", GuidText (markupId), takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (FindIssue (session.project, markupId) == nullptr)
		return APIERR_BADID;
	// The same range LoadMarkups accepts, so a stored comment can be read back from the project
	// file.
	if (comment.status < APIComment_Error || comment.status > APIComment_Unknown)
		return APIERR_BADPARS;
	if (!takesEffect)
		return NoError;
	MarkupCommentData stored;
	stored.guid = NewGuid ();
	stored.author = comment.author;
	stored.text = comment.text;
	stored.status = comment.status;
	stored.creaTime = Now ();
	comment.guid = stored.guid;
	comment.creaTime = stored.creaTime;
	MarkupData& data = EditMarkups (session.project);
	MarkupIssueData& issue = *data.issues.Find (markupId);
	issue.modiTime = stored.creaTime;
	data.commentGuids.insert (stored.guid);
	issue.comments.push_back (std::move (stored));
	return NoError;
}

GSErrCode ACAPI_Markup_GetComments (const API_Guid& markupId, GS::Array<API_MarkUpCommentType>* comments)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Markup_GetComments", [&] { return GuidText (markupId); }))
		return err;
	if (comments == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	comments->Clear ();
	const MarkupIssueData* issue = FindIssue (session.project, markupId);
	if (issue == nullptr)
		return APIERR_BADID;
	for (const MarkupCommentData& comment : issue->comments) {
		API_MarkUpCommentType record;
		record.guid = comment.guid;
		record.author = comment.author;
		record.text = comment.text;
		record.status = comment.status;
		record.creaTime = comment.creaTime;
		comments->Push (record);
	}
	return NoError;
}

GSErrCode ACAPI_Markup_AttachElements (const API_Guid& markupId, const GS::Array<API_Guid>& elemList, API_MarkUpComponentTypeID type,
									   GS::HashTable<API_Guid, API_Guid>* table)
{
	bool takesEffect = true;
	const std::string key =
		Json { { "markupId", GuidText (markupId) }, { "elements", GuidList (elemList) }, { "type", static_cast<int> (type) } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_AttachElements", key, takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (table != nullptr)
		table->Clear ();
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (FindIssue (session.project, markupId) == nullptr)
		return APIERR_BADID;
	if (!IsRole (type))
		return APIERR_BADPARS;
	// All or none: one guid that names no element refuses the whole call.
	for (const API_Guid& element : elemList)
		if (FindElement (session.project, element) == nullptr)
			return APIERR_BADID;
	if (!takesEffect || elemList.IsEmpty ())
		return NoError;
	MarkupIssueData& issue = *EditMarkups (session.project).issues.Find (markupId);
	for (const API_Guid& element : elemList) {
		// An element has at most one role per issue. One already in the wanted role keeps its
		// place in the list, so repeats in elemList add nothing; one held in another role moves,
		// say from attached[0] to the end of attached[1].
		const auto held = issue.roleOf.find (element);
		if (held != issue.roleOf.end () && held->second == static_cast<size_t> (type))
			continue;
		DetachElement (issue, element);
		issue.attached[type].push_back (element);
		issue.roleOf.emplace (element, static_cast<size_t> (type));
	}
	// The time moves even if the elements all had this role already; an empty elemList returned
	// earlier without touching it.
	issue.modiTime = Now ();
	return NoError;
}

GSErrCode ACAPI_Markup_DetachElements (const API_Guid& markupId, const GS::Array<API_Guid>& elemList)
{
	bool takesEffect = true;
	const std::string key = Json { { "markupId", GuidText (markupId) }, { "elements", GuidList (elemList) } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_DetachElements", key, takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const MarkupIssueData* found = FindIssue (session.project, markupId);
	if (found == nullptr)
		return APIERR_BADID;
	// An element that is not attached (a deleted one too) is simply not there to detach.
	const bool attachedAny = std::any_of (elemList.begin (), elemList.end (), [&] (const API_Guid& element) { return found->roleOf.contains (element); });
	// Returning before EditMarkups spares a copy of the store and leaves modiTime alone when
	// nothing would change.
	if (!takesEffect || !attachedAny)
		return NoError;
	// Looked up again because found may point into the store that EditMarkups has just replaced.
	MarkupIssueData& issue = *EditMarkups (session.project).issues.Find (markupId);
	for (const API_Guid& element : elemList)
		DetachElement (issue, element);
	issue.modiTime = Now ();
	return NoError;
}

GSErrCode ACAPI_Markup_GetAttachedElements (const API_Guid& markupId, API_MarkUpComponentTypeID type, GS::Array<API_Guid>& elemList)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Markup_GetAttachedElements",
											 [&] { return Json { { "markupId", GuidText (markupId) }, { "type", static_cast<int> (type) } }.dump (); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	elemList.Clear ();
	const MarkupIssueData* issue = FindIssue (session.project, markupId);
	if (issue == nullptr)
		return APIERR_BADID;
	if (!IsRole (type))
		return APIERR_BADPARS;
	// An element deleted since stays attached (an undo brings it back), but is not listed while gone.
	for (const API_Guid& element : issue->attached[type])
		if (FindElement (session.project, element) != nullptr)
			elemList.Push (element);
	return NoError;
}
