/*
 * Builds the parts of an answer that the revision commands share. A list of changes is written
 * record by record, each with its fixed fields, its first issue and its custom values. The first
 * error code stops the list and travels up to the caller, which can turn it into an error answer
 * with the matching message. Objects are filled in place, so after an error the target may be
 * incomplete and has to be dropped.
 */
#include "Commands/RevisionManagement/RevisionRecords.hpp"

#include "Framework/CommandBase.hpp"
#include "GSRoot/GSTime.hpp"

GS::UniString CustomSchemeKeyText (const API_Guid& key)
{
	return APIGuidToString (key);
}

void AddCustomSchemeData (GS::ObjectState& os, const API_RVMCustomTable& table)
{
	if (table.IsEmpty ())
		return;
	const auto addEntry = os.AddList<GS::ObjectState> ("customSchemeData");
	for (const auto& [key, value] : table) {
		GS::ObjectState entry;
		entry.Add ("customSchemeKey", CustomSchemeKeyText (key));
		entry.Add ("customSchemeValue", value);
		addEntry (std::move (entry));
	}
}

GSErrCode RVMChangeToOS (const API_RVMChange& change, GS::ObjectState& os)
{
	os.Add ("id", change.id);
	os.Add ("description", change.description);
	os.Add ("lastModifiedTime", TIGetTimeString (change.lastModifiedTime, 0));
	os.Add ("modifiedByUser", change.modifiedByUser);
	os.Add ("isIssued", change.isIssued);
	os.Add ("isArchived", change.isArchived);
	// A change without a first issue comes back with the null guid; a failed read is no such change.
	API_RVMIssue firstIssue;
	// Set beforehand so that the test below reads a known value even if the call leaves the issue
	// untouched.
	firstIssue.guid = APINULLGuid;
	if (const GSErrCode err = ACAPI_Revision_GetRVMChangeFirstIssue (&change.id, &firstIssue); err != NoError)
		return err;
	if (firstIssue.guid != APINULLGuid)
		os.Add ("firstRevisionIssueId", CreateGuidObjectState (firstIssue.guid));
	AddCustomSchemeData (os, change.customSchemeData);
	return NoError;
}

GSErrCode AddRevisionChanges (const GS::Array<API_RVMChange>& changes, GS::ObjectState& target)
{
	const auto addChange = target.AddList<GS::ObjectState> ("revisionChanges");
	for (const API_RVMChange& change : changes) {
		GS::ObjectState record;
		// The record joins the list only after it was read in full, so no half-written change is
		// ever added.
		if (const GSErrCode err = RVMChangeToOS (change, record); err != NoError)
			return err;
		addChange (std::move (record));
	}
	return NoError;
}

GS::ObjectState CreateChangeRecordError (GSErrCode err)
{
	return CreateErrorResponse (err, "Failed to retrieve the first revision issue of a change.");
}
