// Publishing one publisher set, found by name, optionally into another folder and optionally only
// some of its items.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/NavigatorTree.hpp"

#include "ACAPI/APIProjectOperations.hpp"
#include "GSRoot/HashTable.hpp"
#include "InputOutput/Location.hpp"

GS::ObjectState PublishPublisherSetCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString setName;
	parameters.Get ("publisherSetName", setName);

	const GS::HashTable<GS::UniString, API_Guid> sets = GetPublisherSetNameGuidTable ();
	// Points into the table above, which has to live until the guid is copied into the publish
	// parameters.
	const API_Guid* setRoot = sets.GetPtr (setName);
	if (setRoot == nullptr)
		return CreateErrorResponse (-7003, "Not valid publisher set name.");

	API_PublishPars publishPars {};
	publishPars.guid = *setRoot;
	// Declared outside the block below because the publish parameters hold only a raw pointer to
	// the location. Were the owner to end with that block, the pointer would dangle by the time of
	// the publish call.
	GS::Owner<IO::Location> outputFolder;
	// Without the key, path keeps the null it was initialised with.
	if (GS::UniString outputPath; parameters.Get ("outputPath", outputPath)) {
		outputFolder = GS::NewOwned<IO::Location> (outputPath);
		publishPars.path = outputFolder.Get ();
	}

	GS::Array<API_Guid> selectedItems;
	if (parameters.Contains ("selectedNavigatorItemIds")) {
		ObjectItems entries;
		GetObjectItems (parameters, "selectedNavigatorItemIds", entries);
		for (const GS::ObjectState& entry : entries) {
			const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
			// One bad id ends the command before anything is published, so a partly valid
			// selection is not published in part.
			if (guid == APINULLGuid)
				return CreateErrorResponse (APIERR_BADPARS, "selectedNavigatorItemId is corrupt or missing.");
			selectedItems.Push (guid);
		}
	}

	// An empty selection is passed as null, making the same call as when the key is not given.
	if (const GSErrCode err = ACAPI_ProjectOperation_Publish (&publishPars, selectedItems.IsEmpty () ? nullptr : &selectedItems); err != NoError)
		return CreateErrorResponse (err, "Publishing failed. Check output path!");
	return {};
}
