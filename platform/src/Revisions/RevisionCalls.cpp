// Revision management calls: reading issues, changes and document revisions, and changing an issue
// (in a Teamwork project only with the "RevisionManagement" set).
#include "Revisions/RevisionStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

using namespace acstub::model;

namespace acstub::model {

namespace {

// Answers the revision calls by turning the project's stored revision data into API records, and
// lets one call change an issue. Every call first passes through acstub::Call or CallWithKey,
// whose error ends it, then refuses null arguments, and only then locks the session. Most readers
// go through ReadAll or ReadOf, which share ReadLocked: it empties the output and hands over the
// project with its revision data, which may be null. The change call makes all its checks under
// the same lock before it writes through EditRevisions.
void FillCustomTable (const RevisionCustomValues& values, API_RVMCustomTable& table)
{
	table.Clear ();
	for (const auto& [field, value] : values)
		table.Add (field, value);
}

// The table type is the one used for custom values, but here each field guid maps to the field's
// name.
void FillScheme (const RevisionCustomScheme& scheme, API_RVMCustomTable& table)
{
	table.Clear ();
	for (const RevisionCustomField& field : scheme)
		table.Add (field.guid, field.name);
}

API_RVMIssue IssueRecord (const RevisionIssueData& issue)
{
	// The issue's list of document revisions has no place in this record; callers get it through
	// ACAPI_Revision_GetRVMIssueDocumentRevisions.
	API_RVMIssue record;
	record.guid = issue.guid;
	record.id = issue.id;
	record.description = issue.description;
	record.issueTime = issue.issueTime;
	record.issuedByUser = issue.issuedByUser;
	record.overrideRevisionIDOfAllIncludedLayouts = issue.overrideRevisionId;
	record.createNewRevisionInAllIncludedLayouts = issue.createNewRevision;
	record.markersVisibleSinceIndex = issue.markersVisibleSinceIndex;
	record.isIssued = issue.issued;
	FillCustomTable (issue.customValues, record.customSchemeData);
	return record;
}

API_RVMChange ChangeRecord (const RevisionChangeData& change)
{
	// The first issue of the change is not part of the record;
	// ACAPI_Revision_GetRVMChangeFirstIssue answers it.
	API_RVMChange record;
	record.id = change.id;
	record.description = change.description;
	record.lastModifiedTime = change.lastModifiedTime;
	record.modifiedByUser = change.modifiedByUser;
	record.isIssued = change.issued;
	record.isArchived = change.archived;
	FillCustomTable (change.customValues, record.customSchemeData);
	return record;
}

API_RVMDocumentRevision DocumentRevisionRecord (const ProjectState& project, const RevisionData& data, const DocumentRevisionData& revision)
{
	API_RVMDocumentRevision record;
	record.guid = revision.guid;
	record.id = revision.id;
	// There may be no such issue, and then the revision's own ID is final. With revision ID B in
	// an overriding issue R2, id stays B and finalId becomes R2.
	const RevisionIssueData* issue = data.issues.Find (revision.issue);
	// An issue that overrides the revision IDs of its layouts gives them its own.
	record.finalId = issue != nullptr && issue->overrideRevisionId ? issue->id : revision.id;
	record.ownerId = revision.owner;
	record.status = revision.issued ? API_RVMDocumentRevisionStatusIssued : API_RVMDocumentRevisionStatusActual;
	// An issued revision reports the layout data stored with it, so later edits of the layout do
	// not show. One not yet issued is described from the project as it is now.
	const RevisionLayoutInfo info = revision.issued ? revision.issuedLayoutInfo : CurrentLayoutInfo (project, revision.layout, revision.owner);
	API_RVMLayoutInfo& layout = record.layoutInfo;
	layout.id = info.id;
	layout.dbId.elemSetId = info.database;
	layout.name = info.name;
	layout.masterLayoutName = info.masterLayoutName;
	layout.width = info.width;
	layout.height = info.height;
	layout.subsetId = info.subsetId;
	layout.subsetName = info.subsetName;
	layout.ownerId = info.owner;
	FillCustomTable (info.customValues, layout.customSchemeData);
	return record;
}

void AddChangeRecords (const std::vector<const RevisionChangeData*>& changes, GS::Array<API_RVMChange>& records)
{
	for (const RevisionChangeData* change : changes)
		records.Push (ChangeRecord (*change));
}

std::vector<const RevisionChangeData*> ChangesOfRevision (const RevisionData& data, const DocumentRevisionData& revision)
{
	// A revision that is not issued takes its changes from the present state of its layout instead
	// of a stored list.
	if (!revision.issued)
		return CurrentChangesOfLayout (data, revision.layout);
	// The pointers lead into the revision data, so they may be used only while the session lock is
	// held.
	std::vector<const RevisionChangeData*> changes;
	// Issued changes are kept by ID text, not by guid. An ID that no longer finds a change is
	// passed over, so the result can be shorter than the stored list.
	for (const GS::UniString& id : revision.issuedChanges)
		if (const RevisionChangeData* change = data.changes.FindByName (id.ToUTF8 ()))
			changes.push_back (change);
	return changes;
}

std::string GuidKey (const API_Guid* guid)
{
	// The key is made before the null check of the caller, so a null pointer has to give a text
	// here.
	return guid != nullptr ? GuidText (*guid) : "null";
}

// The readers' frame: the output is emptied, then read into under the session's lock.
template <typename Output, typename Read>
GSErrCode ReadLocked (Output& output, Read&& read)
{
	Session& session = TheSession ();
	// Held until read has returned, since read works on references and pointers into the session's
	// project.
	Lock lock (session.mutex);
	// Emptied before the lookup, so a read that ends in an error such as APIERR_BADID leaves an
	// empty output. Errors found before this point leave the caller's output as it was.
	output.Clear ();
	return read (session.project, RevisionsOf (session.project));
}

// A whole list or scheme: empty where the project has no revision data.
template <typename Output, typename Fill>
GSErrCode ReadAll (const char* function, Output* output, Fill&& fill)
{
	// This comes before the argument check, so an error from it wins over APIERR_BADPARS.
	if (GSErrCode err = acstub::Call (function))
		return err;
	if (output == nullptr)
		return APIERR_BADPARS;
	return ReadLocked (*output, [&] (const ProjectState& project, const RevisionData* data) {
		if (data != nullptr)
			fill (project, *data, *output);
		return NoError;
	});
}

// What belongs to the object a guid names.
template <typename Output, typename Read>
GSErrCode ReadOf (const char* function, const API_Guid* guid, Output* output, Read&& read)
{
	if (GSErrCode err = acstub::CallWithKey (function, [&] { return GuidKey (guid); }))
		return err;
	if (guid == nullptr || output == nullptr)
		return APIERR_BADPARS;
	// Unlike in ReadAll, the read itself gets the possibly null data and decides whether that is
	// an error or an empty answer.
	return ReadLocked (*output, [&] (const ProjectState& project, const RevisionData* data) { return read (project, data, *guid, *output); });
}

}

}

GSErrCode ACAPI_Revision_GetRVMIssues (GS::Array<API_RVMIssue>* issues)
{
	return ReadAll ("ACAPI_Revision_GetRVMIssues", issues, [] (const ProjectState&, const RevisionData& data, GS::Array<API_RVMIssue>& records) {
		for (const RevisionIssueData& issue : data.issues)
			records.Push (IssueRecord (issue));
	});
}

GSErrCode ACAPI_Revision_GetRVMIssueDocumentRevisions (const API_Guid* issueGuid, GS::Array<API_RVMDocumentRevision>* revisions)
{
	return ReadOf ("ACAPI_Revision_GetRVMIssueDocumentRevisions", issueGuid, revisions,
				   [] (const ProjectState& project, const RevisionData* data, const API_Guid& guid, GS::Array<API_RVMDocumentRevision>& records) {
		// Without revision data no guid can name an issue, so both cases end in APIERR_BADID,
		// while the whole-list calls answer an empty list with NoError.
		const RevisionIssueData* issue = data != nullptr ? data->issues.Find (guid) : nullptr;
		if (issue == nullptr)
			return APIERR_BADID;
		// The order follows the issue's own list; guids with no stored revision are left out
		// without an error.
		for (const API_Guid& revisionGuid : issue->revisions)
			if (const DocumentRevisionData* revision = data->revisions.Find (revisionGuid))
				records.Push (DocumentRevisionRecord (project, *data, *revision));
		return NoError;
	});
}

GSErrCode ACAPI_Revision_GetRVMIssueCustomScheme (API_RVMCustomTable* scheme)
{
	return ReadAll ("ACAPI_Revision_GetRVMIssueCustomScheme", scheme,
					[] (const ProjectState&, const RevisionData& data, API_RVMCustomTable& table) { FillScheme (data.issueScheme, table); });
}

GSErrCode ACAPI_Revision_ChangeRVMIssue (const API_RVMIssue* issue)
{
	// Call receives this by reference and may clear it; it is looked at only after all checks, so
	// a call that takes no effect still reports its errors.
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_ChangeRVMIssue", issue != nullptr ? GuidText (issue->guid) : "null", takesEffect))
		return err;
	if (issue == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The order of the checks settles which error a caller sees when several apply: undo scope,
	// then access right, then the issue's existence, then its content.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode refused = CheckRevisionManagementRight (); refused != NoError)
		return refused;
	const RevisionData* data = RevisionsOf (session.project);
	const RevisionIssueData* stored = data != nullptr ? data->issues.Find (issue->guid) : nullptr;
	if (stored == nullptr)
		return APIERR_BADID;
	if (issue->id.IsEmpty ())
		return APIERR_BADPARS;
	// Once issued, an issue keeps its ID, but sending the same ID along is fine, and the other
	// settings can still be changed.
	if (stored->issued && issue->id != stored->id)
		return APIERR_NOACCESSRIGHT;
	// One field outside the scheme refuses the whole call, before anything is stored.
	for (const auto& [field, value] : issue->customSchemeData)
		if (!data->issueScheme.Contains (field))
			return APIERR_BADPARS;
	if (!takesEffect)
		return NoError;
	// Starting from the stored issue keeps what is not assigned below: the issue time, the issuing
	// user, the issued state and the list of revisions. Different values for these in the caller's
	// record are ignored without an error. Working on a copy also means the stored issue is
	// replaced in one step at the end.
	RevisionIssueData changed = *stored;
	changed.id = issue->id;
	changed.description = issue->description;
	changed.overrideRevisionId = issue->overrideRevisionIDOfAllIncludedLayouts;
	changed.createNewRevision = issue->createNewRevisionInAllIncludedLayouts;
	changed.markersVisibleSinceIndex = issue->markersVisibleSinceIndex;
	// The values in the scheme's order, as the issue settings dialog lists them.
	changed.customValues.clear ();
	// With a scheme of A, B, C and a table holding C and A, the issue ends up with A, C. A former
	// value of B is lost, as the old values were cleared, so callers must send every value they
	// want to keep.
	for (const RevisionCustomField& field : data->issueScheme)
		if (issue->customSchemeData.ContainsKey (field.guid))
			changed.customValues.emplace_back (field.guid, issue->customSchemeData.Get (field.guid));
	*EditRevisions (session.project).issues.Find (issue->guid) = std::move (changed);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMChanges (GS::Array<API_RVMChange>* changes)
{
	return ReadAll ("ACAPI_Revision_GetRVMChanges", changes, [] (const ProjectState&, const RevisionData& data, GS::Array<API_RVMChange>& records) {
		for (const RevisionChangeData& change : data.changes)
			records.Push (ChangeRecord (change));
	});
}

GSErrCode ACAPI_Revision_GetRVMChangeFirstIssue (const GS::UniString* changeId, API_RVMIssue* issue)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMChangeFirstIssue", [&] { return changeId != nullptr ? changeId->ToUTF8 () : "null"; }))
		return err;
	if (changeId == nullptr || issue == nullptr)
		return APIERR_BADPARS;
	// The output is a single record instead of a list, so this call locks by itself and does not
	// empty the record on an error.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const RevisionData* data = RevisionsOf (session.project);
	const RevisionChangeData* change = data != nullptr ? data->changes.FindByName (changeId->ToUTF8 ()) : nullptr;
	if (change == nullptr)
		return APIERR_BADID;
	const RevisionIssueData* first = data->issues.Find (change->firstIssue);
	// A change with no issue to find is a success, and the null guid is the only sign of it; the
	// other members of the caller's record keep their old contents.
	if (first == nullptr) {
		issue->guid = APINULLGuid;
		return NoError;
	}
	*issue = IssueRecord (*first);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMChangeCustomScheme (API_RVMCustomTable* scheme)
{
	return ReadAll ("ACAPI_Revision_GetRVMChangeCustomScheme", scheme,
					[] (const ProjectState&, const RevisionData& data, API_RVMCustomTable& table) { FillScheme (data.changeScheme, table); });
}

GSErrCode ACAPI_Revision_GetRVMDocumentRevisions (GS::Array<API_RVMDocumentRevision>* revisions)
{
	return ReadAll ("ACAPI_Revision_GetRVMDocumentRevisions", revisions,
					[] (const ProjectState& project, const RevisionData& data, GS::Array<API_RVMDocumentRevision>& records) {
		// Issued and current revisions are listed together; the status in each record tells them
		// apart.
		for (const DocumentRevisionData& revision : data.revisions)
			records.Push (DocumentRevisionRecord (project, data, revision));
	});
}

GSErrCode ACAPI_Revision_GetRVMDocumentRevisionChanges (const API_Guid* revisionGuid, GS::Array<API_RVMChange>* changes)
{
	return ReadOf ("ACAPI_Revision_GetRVMDocumentRevisionChanges", revisionGuid, changes,
				   [] (const ProjectState&, const RevisionData* data, const API_Guid& guid, GS::Array<API_RVMChange>& records) {
		// The guid names a document revision here, not a layout; for a layout's current changes
		// there is a separate call below.
		const DocumentRevisionData* revision = data != nullptr ? data->revisions.Find (guid) : nullptr;
		if (revision == nullptr)
			return APIERR_BADID;
		AddChangeRecords (ChangesOfRevision (*data, *revision), records);
		return NoError;
	});
}

GSErrCode ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges (const API_DatabaseUnId* layoutDbId, GS::Array<API_RVMChange>* changes)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges",
											 [&] { return GuidKey (layoutDbId != nullptr ? &layoutDbId->elemSetId : nullptr); }))
		return err;
	if (layoutDbId == nullptr || changes == nullptr)
		return APIERR_BADPARS;
	return ReadLocked (*changes, [&] (const ProjectState& project, const RevisionData* data) {
		// The layout is checked even when there is no revision data, so a wrong guid gives
		// APIERR_BADDATABASE, while a valid layout without revisions gives an empty list and
		// NoError.
		const API_DatabaseInfo* database = FindDatabase (project, layoutDbId->elemSetId);
		if (IsNullGuid (layoutDbId->elemSetId) || database == nullptr || database->typeID != APIWind_LayoutID)
			return APIERR_BADDATABASE;
		if (data != nullptr)
			AddChangeRecords (CurrentChangesOfLayout (*data, layoutDbId->elemSetId), *changes);
		return NoError;
	});
}

GSErrCode ACAPI_Revision_GetRVMElemChangeIds (const API_Guid* elemGuid, GS::Array<GS::UniString>* changeIds)
{
	return ReadOf ("ACAPI_Revision_GetRVMElemChangeIds", elemGuid, changeIds,
				   [] (const ProjectState& project, const RevisionData* data, const API_Guid& guid, GS::Array<GS::UniString>& ids) {
		// An unknown element is an error, but an existing one with no changes attached gives an
		// empty list.
		if (FindElement (project, guid) == nullptr)
			return APIERR_BADID;
		if (data != nullptr)
			if (const auto attached = data->changesOfElement.find (guid); attached != data->changesOfElement.end ())
				for (const GS::UniString& id : attached->second)
					ids.Push (id);
		return NoError;
	});
}

GSErrCode ACAPI_Revision_GetRVMChangesFromChangeIds (const GS::Array<GS::UniString>* changeIds, GS::Array<API_RVMChange>* changes)
{
	// The IDs are joined by blanks, so Ch-1 and Ch-2 give the key "Ch-1 Ch-2". A null list gives
	// an empty key, not the word null as in the other calls.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMChangesFromChangeIds", [&] {
			std::string key;
			if (changeIds != nullptr)
				for (const GS::UniString& id : *changeIds)
					key += (key.empty () ? "" : " ") + id.ToUTF8 ();
			return key;
		}))
		return err;
	if (changeIds == nullptr || changes == nullptr)
		return APIERR_BADPARS;
	return ReadLocked (*changes, [&] (const ProjectState&, const RevisionData* data) {
		// Records follow the order of the IDs asked for, and a repeated ID gives its record twice.
		// Unknown IDs are skipped: asking for A, X, B without a change X gives two records, so
		// callers must match by ID and not by position.
		if (data != nullptr)
			for (const GS::UniString& id : *changeIds)
				if (const RevisionChangeData* change = data->changes.FindByName (id.ToUTF8 ()))
					changes->Push (ChangeRecord (*change));
		return NoError;
	});
}
