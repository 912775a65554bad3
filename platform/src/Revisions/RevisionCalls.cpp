// Revision management calls: reading issues, changes and document revisions, and changing an issue.
#include "Revisions/RevisionStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace acstub::model {

namespace {

void FillCustomTable (const RevisionCustomValues& values, API_RVMCustomTable& table)
{
	table.Clear ();
	for (const auto& [field, value] : values)
		table.Add (field, value);
}

void FillScheme (const RevisionCustomScheme& scheme, API_RVMCustomTable& table)
{
	table.Clear ();
	for (const RevisionCustomField& field : scheme)
		table.Add (field.guid, field.name);
}

API_RVMIssue IssueRecord (const RevisionIssueData& issue)
{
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
	const RevisionIssueData* issue = data.issues.Find (revision.issue);
	// An issue that overrides the revision IDs of its layouts gives them its own.
	record.finalId = issue != nullptr && issue->overrideRevisionId ? issue->id : revision.id;
	record.ownerId = revision.owner;
	record.status = revision.issued ? API_RVMDocumentRevisionStatusIssued : API_RVMDocumentRevisionStatusActual;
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
	if (!revision.issued)
		return CurrentChangesOfLayout (data, revision.layout);
	std::vector<const RevisionChangeData*> changes;
	for (const GS::UniString& id : revision.issuedChanges)
		if (const RevisionChangeData* change = data.changes.FindByName (id.ToUTF8 ()))
			changes.push_back (change);
	return changes;
}

std::string GuidKey (const API_Guid* guid)
{
	return guid != nullptr ? GuidText (*guid) : "null";
}

}

}

GSErrCode ACAPI_Revision_GetRVMIssues (GS::Array<API_RVMIssue>* issues)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_GetRVMIssues"))
		return err;
	if (issues == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	issues->Clear ();
	if (const RevisionData* data = RevisionsOf (session.project))
		for (const RevisionIssueData& issue : data->issues)
			issues->Push (IssueRecord (issue));
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMIssueDocumentRevisions (const API_Guid* issueGuid, GS::Array<API_RVMDocumentRevision>* revisions)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMIssueDocumentRevisions", [&] { return GuidKey (issueGuid); }))
		return err;
	if (issueGuid == nullptr || revisions == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	revisions->Clear ();
	const RevisionData* data = RevisionsOf (session.project);
	const RevisionIssueData* issue = data != nullptr ? data->issues.Find (*issueGuid) : nullptr;
	if (issue == nullptr)
		return APIERR_BADID;
	for (const API_Guid& guid : issue->revisions)
		if (const DocumentRevisionData* revision = data->revisions.Find (guid))
			revisions->Push (DocumentRevisionRecord (session.project, *data, *revision));
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMIssueCustomScheme (API_RVMCustomTable* scheme)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_GetRVMIssueCustomScheme"))
		return err;
	if (scheme == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	scheme->Clear ();
	if (const RevisionData* data = RevisionsOf (session.project))
		FillScheme (data->issueScheme, *scheme);
	return NoError;
}

GSErrCode ACAPI_Revision_ChangeRVMIssue (const API_RVMIssue* issue)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_ChangeRVMIssue", issue != nullptr ? GuidText (issue->guid) : "null", takesEffect))
		return err;
	if (issue == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const RevisionData* data = RevisionsOf (session.project);
	const RevisionIssueData* stored = data != nullptr ? data->issues.Find (issue->guid) : nullptr;
	if (stored == nullptr)
		return APIERR_BADID;
	if (issue->id.IsEmpty ())
		return APIERR_BADPARS;
	if (stored->issued && issue->id != stored->id)
		return APIERR_NOACCESSRIGHT;
	for (const auto& [field, value] : issue->customSchemeData)
		if (!data->issueScheme.Contains (field))
			return APIERR_BADPARS;
	if (!takesEffect)
		return NoError;
	RevisionIssueData changed = *stored;
	changed.id = issue->id;
	changed.description = issue->description;
	changed.overrideRevisionId = issue->overrideRevisionIDOfAllIncludedLayouts;
	changed.createNewRevision = issue->createNewRevisionInAllIncludedLayouts;
	changed.markersVisibleSinceIndex = issue->markersVisibleSinceIndex;
	// The values in the scheme's order, as the issue settings dialog lists them.
	changed.customValues.clear ();
	for (const RevisionCustomField& field : data->issueScheme)
		if (issue->customSchemeData.ContainsKey (field.guid))
			changed.customValues.emplace_back (field.guid, issue->customSchemeData.Get (field.guid));
	*EditRevisions (session.project).issues.Find (issue->guid) = std::move (changed);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMChanges (GS::Array<API_RVMChange>* changes)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_GetRVMChanges"))
		return err;
	if (changes == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	changes->Clear ();
	if (const RevisionData* data = RevisionsOf (session.project))
		for (const RevisionChangeData& change : data->changes)
			changes->Push (ChangeRecord (change));
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMChangeFirstIssue (const GS::UniString* changeId, API_RVMIssue* issue)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMChangeFirstIssue", [&] { return changeId != nullptr ? changeId->ToUTF8 () : "null"; }))
		return err;
	if (changeId == nullptr || issue == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const RevisionData* data = RevisionsOf (session.project);
	const RevisionChangeData* change = data != nullptr ? data->changes.FindByName (changeId->ToUTF8 ()) : nullptr;
	if (change == nullptr)
		return APIERR_BADID;
	const RevisionIssueData* first = data->issues.Find (change->firstIssue);
	if (first == nullptr) {
		issue->guid = APINULLGuid;
		return NoError;
	}
	*issue = IssueRecord (*first);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMChangeCustomScheme (API_RVMCustomTable* scheme)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_GetRVMChangeCustomScheme"))
		return err;
	if (scheme == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	scheme->Clear ();
	if (const RevisionData* data = RevisionsOf (session.project))
		FillScheme (data->changeScheme, *scheme);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMDocumentRevisions (GS::Array<API_RVMDocumentRevision>* revisions)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Revision_GetRVMDocumentRevisions"))
		return err;
	if (revisions == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	revisions->Clear ();
	if (const RevisionData* data = RevisionsOf (session.project))
		for (const DocumentRevisionData& revision : data->revisions)
			revisions->Push (DocumentRevisionRecord (session.project, *data, revision));
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMDocumentRevisionChanges (const API_Guid* revisionGuid, GS::Array<API_RVMChange>* changes)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMDocumentRevisionChanges", [&] { return GuidKey (revisionGuid); }))
		return err;
	if (revisionGuid == nullptr || changes == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	changes->Clear ();
	const RevisionData* data = RevisionsOf (session.project);
	const DocumentRevisionData* revision = data != nullptr ? data->revisions.Find (*revisionGuid) : nullptr;
	if (revision == nullptr)
		return APIERR_BADID;
	AddChangeRecords (ChangesOfRevision (*data, *revision), *changes);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges (const API_DatabaseUnId* layoutDbId, GS::Array<API_RVMChange>* changes)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges",
											 [&] { return GuidKey (layoutDbId != nullptr ? &layoutDbId->elemSetId : nullptr); }))
		return err;
	if (layoutDbId == nullptr || changes == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	changes->Clear ();
	const API_DatabaseInfo* database = FindDatabase (session.project, layoutDbId->elemSetId);
	if (IsNullGuid (layoutDbId->elemSetId) || database == nullptr || database->typeID != APIWind_LayoutID)
		return APIERR_BADDATABASE;
	if (const RevisionData* data = RevisionsOf (session.project))
		AddChangeRecords (CurrentChangesOfLayout (*data, layoutDbId->elemSetId), *changes);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMElemChangeIds (const API_Guid* elemGuid, GS::Array<GS::UniString>* changeIds)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Revision_GetRVMElemChangeIds", [&] { return GuidKey (elemGuid); }))
		return err;
	if (elemGuid == nullptr || changeIds == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	changeIds->Clear ();
	if (FindElement (session.project, *elemGuid) == nullptr)
		return APIERR_BADID;
	if (const RevisionData* data = RevisionsOf (session.project))
		if (const auto attached = data->changesOfElement.find (*elemGuid); attached != data->changesOfElement.end ())
			for (const GS::UniString& id : attached->second)
				changeIds->Push (id);
	return NoError;
}

GSErrCode ACAPI_Revision_GetRVMChangesFromChangeIds (const GS::Array<GS::UniString>* changeIds, GS::Array<API_RVMChange>* changes)
{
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
	Session& session = TheSession ();
	Lock lock (session.mutex);
	changes->Clear ();
	if (const RevisionData* data = RevisionsOf (session.project))
		for (const GS::UniString& id : *changeIds)
			if (const RevisionChangeData* change = data->changes.FindByName (id.ToUTF8 ()))
				changes->Push (ChangeRecord (*change));
	return NoError;
}
