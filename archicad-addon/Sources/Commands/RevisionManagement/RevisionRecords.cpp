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

GS::ObjectState RVMChangeToOS (const API_RVMChange& change)
{
	GS::ObjectState os;
	os.Add ("id", change.id);
	os.Add ("description", change.description);
	os.Add ("lastModifiedTime", TIGetTimeString (change.lastModifiedTime, 0));
	os.Add ("modifiedByUser", change.modifiedByUser);
	os.Add ("isIssued", change.isIssued);
	os.Add ("isArchived", change.isArchived);
	API_RVMIssue firstIssue;
	firstIssue.guid = APINULLGuid;
	ACAPI_Revision_GetRVMChangeFirstIssue (&change.id, &firstIssue);
	if (firstIssue.guid != APINULLGuid)
		os.Add ("firstRevisionIssueId", CreateGuidObjectState (firstIssue.guid));
	AddCustomSchemeData (os, change.customSchemeData);
	return os;
}
