// Revision issues: listing them with their document revisions and custom values, and changing
// their ID, short description and custom values in one undoable step.
#include "Commands/RevisionManagement/RevisionManagementCommands.hpp"
#include "Commands/RevisionManagement/RevisionRecords.hpp"

#include "ACAPI/APIRevisions.hpp"
#include "GSRoot/GSTime.hpp"

#include <unordered_map>

namespace {

// Archicad's code when it cannot list the issue's document revisions: an absent list would read as
// none.
GSErrCode RevisionIssueToOS (const API_RVMIssue& issue, GS::ObjectState& os)
{
	os.Add ("revisionIssueId", CreateGuidObjectState (issue.guid));
	os.Add ("id", issue.id);
	os.Add ("description", issue.description);
	os.Add ("issueTime", TIGetTimeString (issue.issueTime, 0));
	os.Add ("issuedByUser", issue.issuedByUser);
	os.Add ("overrideRevisionIDOfAllIncludedLayouts", issue.overrideRevisionIDOfAllIncludedLayouts);
	os.Add ("createNewRevisionInAllIncludedLayouts", issue.createNewRevisionInAllIncludedLayouts);
	os.Add ("markersVisibleSinceIndex", static_cast<Int32> (issue.markersVisibleSinceIndex));
	os.Add ("isIssued", issue.isIssued);

	GS::Array<API_RVMDocumentRevision> revisions;
	if (const GSErrCode err = ACAPI_Revision_GetRVMIssueDocumentRevisions (&issue.guid, &revisions); err != NoError)
		return err;
	if (!revisions.IsEmpty ()) {
		const auto addRevision = os.AddList<GS::ObjectState> ("documentRevisions");
		for (const API_RVMDocumentRevision& revision : revisions)
			addRevision (CreateIdObjectState ("revisionId", revision.guid));
	}
	AddCustomSchemeData (os, issue.customSchemeData);
	return NoError;
}

// Name → key of the issue custom scheme; where names repeat, the field met last wins.
std::unordered_map<std::string, API_Guid> CustomFieldKeysByName ()
{
	API_RVMCustomTable scheme;
	ACAPI_Revision_GetRVMIssueCustomScheme (&scheme);
	std::unordered_map<std::string, API_Guid> keys;
	for (const auto& [key, name] : scheme)
		keys[name.ToUTF8 ()] = key;
	return keys;
}

// Applies the entries to the issue's custom values; the message of the first entry that fails.
GS::Optional<GS::UniString> ApplyCustomSchemeData (const ObjectItems& entries, const std::unordered_map<std::string, API_Guid>& keysByName,
												   API_RVMIssue& issue)
{
	for (const GS::ObjectState& entry : entries) {
		API_Guid key = APINULLGuid;
		GS::UniString keyText;
		if (entry.Contains ("customSchemeKey")) {
			entry.Get ("customSchemeKey", keyText);
			key = APIGuidFromString (keyText.ToCStr ().Get ());
		} else if (entry.Contains ("customSchemeName")) {
			GS::UniString name;
			entry.Get ("customSchemeName", name);
			const auto found = keysByName.find (name.ToUTF8 ());
			if (found == keysByName.end ())
				return GS::UniString ("Unknown custom scheme field: ") + name;
			key = found->second;
		} else {
			return GS::UniString ("Each custom scheme field needs 'customSchemeKey' or 'customSchemeName'.");
		}
		if (key == APINULLGuid)
			return GS::UniString ("Invalid custom scheme key: ") + keyText;
		GS::UniString value;
		entry.Get ("customSchemeValue", value);
		issue.customSchemeData.Put (key, value);
	}
	return {};
}

// One item: the changed copy of the issue stored, or the item's failure. The issue starts from
// what earlier items of the request left it, so that two items for one issue both take effect.
struct IssueListing {
	GS::Array<API_RVMIssue>                issues;
	std::unordered_map<API_Guid, UIndex>   positions;	// the first issue of each guid
};

GS::ObjectState ModifyRevisionIssue (const GS::ObjectState& item, IssueListing& listing,
									 const std::unordered_map<std::string, API_Guid>& keysByName)
{
	const GS::ObjectState* idObject = item.GetObject ("revisionIssueId");
	if (idObject == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'revisionIssueId' parameter.");
	const auto position = listing.positions.find (GetGuidFromObjectState (*idObject));
	if (position == listing.positions.end ())
		return CreateFailedExecutionResult (APIERR_BADID, "Revision issue not found.");
	API_RVMIssue* listed = &listing.issues[position->second];

	API_RVMIssue changed = *listed;
	GS::UniString text;
	if (item.Get ("id", text)) {
		if (text.IsEmpty ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "The 'id' parameter must not be empty.");
		changed.id = text;
	}
	if (item.Get ("description", text))
		changed.description = text;
	ObjectItems entries;
	if (GetObjectItems (item, "customSchemeData", entries))
		if (const GS::Optional<GS::UniString> failure = ApplyCustomSchemeData (entries, keysByName, changed); failure.HasValue ())
			return CreateFailedExecutionResult (APIERR_BADPARS, *failure);

	if (const GSErrCode err = ACAPI_Revision_ChangeRVMIssue (&changed); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify the revision issue.");
	*listed = std::move (changed);
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetRevisionIssuesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_RVMIssue> issues;
	if (const GSErrCode err = ACAPI_Revision_GetRVMIssues (&issues); err != NoError)
		return CreateErrorResponse (err, "Failed to retrive issues.");
	GS::ObjectState answer;
	const auto addIssue = answer.AddList<GS::ObjectState> ("revisionIssues");
	for (const API_RVMIssue& issue : issues) {
		GS::ObjectState record;
		if (const GSErrCode err = RevisionIssueToOS (issue, record); err != NoError)
			return CreateErrorResponse (err, "Failed to retrieve the document revisions of an issue.");
		addIssue (std::move (record));
	}

	// The scheme is left out only when the project defines no fields.
	API_RVMCustomTable scheme;
	if (const GSErrCode err = ACAPI_Revision_GetRVMIssueCustomScheme (&scheme); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the custom scheme of issues.");
	if (!scheme.IsEmpty ()) {
		const auto addField = answer.AddList<GS::ObjectState> ("customScheme");
		for (const auto& [key, name] : scheme) {
			GS::ObjectState field;
			field.Add ("customSchemeKey", CustomSchemeKeyText (key));
			field.Add ("customSchemeName", name);
			addField (std::move (field));
		}
	}
	return answer;
}

GS::ObjectState ModifyRevisionIssuesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "revisionIssues", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'revisionIssues' parameter.");
	IssueListing listing;
	if (const GSErrCode err = ACAPI_Revision_GetRVMIssues (&listing.issues); err != NoError)
		return CreateErrorResponse (err, "Failed to retrive issues.");
	for (UIndex i = 0; i < listing.issues.GetSize (); ++i)
		listing.positions.emplace (listing.issues[i].guid, i);
	const std::unordered_map<std::string, API_Guid> keysByName = CustomFieldKeysByName ();
	return RunItemsInUndoableStep ("Modify Revision Issues", items,
								   [&] (const GS::ObjectState& item) { return ModifyRevisionIssue (item, listing, keysByName); });
}
