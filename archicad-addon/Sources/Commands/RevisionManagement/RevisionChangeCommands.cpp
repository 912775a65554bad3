// Changes and document revisions: all changes, the custom fields of changes, all document
// revisions, the current changes of layouts and the changes attached to elements. Reading only.
#include "Commands/RevisionManagement/RevisionManagementCommands.hpp"
#include "Commands/RevisionManagement/RevisionRecords.hpp"

#include "ACAPI/APITeamwork.hpp"
#include "Commands/Element/Listing/ElementListing.hpp"
#include "Converters/ElementIdItems.hpp"

namespace {

GS::UniString UserNameOf (short userId)
{
	GS::UniString name;
	ACAPI_Teamwork_GetUsernameFromId (userId, &name);
	return name;
}

GS::ObjectState LayoutInfoToOS (const API_RVMLayoutInfo& info)
{
	GS::ObjectState os;
	os.Add ("id", info.id);
	// The guid comes from elemSetId, the same member that the command for layouts fills in when it
	// asks for a layout's current changes.
	os.Add ("databaseId", CreateGuidObjectState (info.dbId.elemSetId));
	os.Add ("name", info.name);
	os.Add ("masterLayoutName", info.masterLayoutName);
	os.Add ("width", info.width);
	os.Add ("height", info.height);
	os.Add ("subsetId", info.subsetId);
	os.Add ("subsetName", info.subsetName);
	os.Add ("ownerUser", UserNameOf (info.ownerId));
	// Adds no field when the layout has no custom values.
	AddCustomSchemeData (os, info.customSchemeData);
	return os;
}

// Archicad's code when it cannot list the revision's changes: an absent list would read as none.
GSErrCode DocumentRevisionToOS (const API_RVMDocumentRevision& revision, GS::ObjectState& os)
{
	os.Add ("revisionId", CreateGuidObjectState (revision.guid));
	os.Add ("id", revision.id);
	os.Add ("finalId", revision.finalId);
	os.Add ("ownerUser", UserNameOf (revision.ownerId));
	// Every status other than Actual is written as "Issued".
	os.Add ("status", GS::UniString (revision.status == API_RVMDocumentRevisionStatusActual ? "Actual" : "Issued"));
	GS::Array<API_RVMChange> changes;
	if (const GSErrCode err = ACAPI_Revision_GetRVMDocumentRevisionChanges (&revision.guid, &changes); err != NoError)
		return err;
	// The list is added only when there are changes. Since a failed read has already returned, a
	// missing "changes" field means that the revision has none.
	if (!changes.IsEmpty ()) {
		const auto addChange = os.AddList<GS::ObjectState> ("changes");
		for (const API_RVMChange& change : changes) {
			// Only the id of each change is written here, as an object, not the full record that
			// the change commands give.
			GS::ObjectState id;
			id.Add ("id", change.id);
			addChange (std::move (id));
		}
	}
	os.Add ("layoutInfo", LayoutInfoToOS (revision.layoutInfo));
	return NoError;
}

// Turns the error code of AddRevisionChanges into an entry that can stand in a list. The partly
// filled entry is discarded on failure, so an entry holds either all the changes or an error.
GS::ObjectState ChangesEntry (const GS::Array<API_RVMChange>& changes)
{
	GS::ObjectState entry;
	if (const GSErrCode err = AddRevisionChanges (changes, entry); err != NoError)
		return CreateChangeRecordError (err);
	return entry;
}

}

GS::ObjectState GetRevisionChangesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_RVMChange> changes;
	if (const GSErrCode err = ACAPI_Revision_GetRVMChanges (&changes); err != NoError)
		return CreateErrorResponse (err, "Failed to retrive changes.");
	GS::ObjectState answer;
	// One unreadable record replaces the whole answer with an error, so the caller never takes a
	// shortened list for the complete one.
	if (const GSErrCode err = AddRevisionChanges (changes, answer); err != NoError)
		return CreateChangeRecordError (err);
	return answer;
}

GS::ObjectState GetRevisionChangeCustomSchemeCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_RVMCustomTable scheme;
	if (const GSErrCode err = ACAPI_Revision_GetRVMChangeCustomScheme (&scheme); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the custom scheme of changes.");
	GS::ObjectState answer;
	const auto addField = answer.AddList<GS::ObjectState> ("customScheme");
	// The scheme pairs each key with the name of its field, whereas the custom data of a change
	// pairs the key with a value. The key is therefore what links the two answers.
	for (const auto& [key, name] : scheme) {
		GS::ObjectState field;
		field.Add ("customSchemeKey", CustomSchemeKeyText (key));
		field.Add ("customSchemeName", name);
		addField (std::move (field));
	}
	return answer;
}

GS::ObjectState GetDocumentRevisionsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_RVMDocumentRevision> revisions;
	if (const GSErrCode err = ACAPI_Revision_GetRVMDocumentRevisions (&revisions); err != NoError)
		return CreateErrorResponse (err, "Failed to retrive revisions.");
	GS::ObjectState answer;
	const auto addRevision = answer.AddList<GS::ObjectState> ("documentRevisions");
	for (const API_RVMDocumentRevision& revision : revisions) {
		GS::ObjectState record;
		// A failure here ends the command and drops the revisions already collected. The commands
		// for layouts and elements differ: there an error takes only the place of the item
		// concerned.
		if (const GSErrCode err = DocumentRevisionToOS (revision, record); err != NoError)
			return CreateErrorResponse (err, "Failed to retrieve the changes of a document revision.");
		addRevision (std::move (record));
	}
	return answer;
}

GS::ObjectState GetCurrentRevisionChangesOfLayoutsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// A missing or malformed list reads as no layouts.
	ObjectItems layouts;
	GetObjectItems (parameters, "layoutDatabaseIds", layouts);
	GS::ObjectState answer;
	const auto addEntry = answer.AddList<GS::ObjectState> ("currentRevisionChangesOfLayouts");
	for (const GS::ObjectState& layout : layouts) {
		// The fixed ids of the floor plan and the 3D window go to Archicad as they are.
		API_DatabaseUnId database {};
		database.elemSetId = GetGuidFromDatabaseArrayItem (layout);
		GS::Array<API_RVMChange> changes;
		// Both branches add exactly one entry, so the answer keeps the order and number of the
		// layouts given.
		if (const GSErrCode err = ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges (&database, &changes); err != NoError)
			addEntry (CreateErrorResponse (err, "Failed to retrive changes of layout."));
		else
			addEntry (ChangesEntry (changes));
	}
	return answer;
}

// Works in two steps for each element: Archicad first gives the ids of the attached changes, then
// the change records for those ids. The records are written by ChangesEntry, in the same form as
// for layouts.
GS::ObjectState GetRevisionChangesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);
	GS::ObjectState answer;
	const auto addEntry = answer.AddList<GS::ObjectState> ("revisionChangesOfElements");
	for (const GS::ObjectState& element : elements) {
		const API_Guid guid = GetGuidFromElementsArrayItem (element);
		// Declared inside the loop, so the ids of one element cannot carry over to the next.
		GS::Array<GS::UniString> changeIds;
		if (const GSErrCode err = ACAPI_Revision_GetRVMElemChangeIds (&guid, &changeIds); err != NoError) {
			addEntry (CreateErrorResponse (err, "Failed to retrive changes of elements."));
			// Without an id list there is nothing to look up, so the error entry is the element's
			// whole answer and the loop moves on.
			continue;
		}
		GS::Array<API_RVMChange> changes;
		ACAPI_Revision_GetRVMChangesFromChangeIds (&changeIds, &changes);
		addEntry (ChangesEntry (changes));
	}
	return answer;
}
