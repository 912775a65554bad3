// ImportClassificationsXml: hands a Classification Manager export to Archicad's import and tells
// which systems and items it created and removed.
#include "Commands/Classification/Imports/ImportsCommands.hpp"

#include "Commands/Classification/Imports/ImportedGuids.hpp"

namespace {

// Every system of the project, each followed by its items; answers the first listing failure.
GSErrCode AllClassificationGuids (GuidSet& guids)
{
	GS::Array<API_ClassificationSystem> systems;
	if (const GSErrCode err = ACAPI_Classification_GetClassificationSystems (systems); err != NoError)
		return err;
	// A failing system does not end the loop: the remaining ones are still listed, and the first
	// code is kept to tell the caller that the set is not whole.
	GSErrCode firstFailure = NoError;
	for (const API_ClassificationSystem& system : systems) {
		guids.Add (system.guid);
		GS::Array<API_ClassificationItem> rootItems;
		GSErrCode err = ACAPI_Classification_GetClassificationSystemRootItems (system.guid, rootItems);
		// Items are walked only if the root items could be read; otherwise err still holds that
		// failure. Either way the one check below records it.
		if (err == NoError)
			err = AddClassificationItemGuids (rootItems, guids);
		if (firstFailure == NoError)
			firstFailure = err;
	}
	return firstFailure;
}

// Just "replace" and "skip" are matched, exactly as spelled. Any other text, the empty one of an
// absent parameter included, means merge.
API_ClassificationSystemNameConflictResolutionPolicy SystemPolicyOf (const GS::UniString& text)
{
	if (text == "replace")
		return API_ReplaceClassificationSystem;
	if (text == "skip")
		return API_SkipClassificationSystem;
	return API_MergeClassificationSystems;
}

// There is no merge choice for items, so whatever is not "replace" skips the conflicting item and
// keeps the existing one.
API_ClassificationItemNameConflictResolutionPolicy ItemPolicyOf (const GS::UniString& text)
{
	return text == "replace" ? API_ReplaceClassificationItem : API_SkipClassificationItem;
}

}

GS::ObjectState ImportClassificationsXmlCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString xml;
	GS::UniString systemPolicy;
	GS::UniString itemPolicy;
	parameters.Get ("xml", xml);
	parameters.Get ("systemConflictPolicy", systemPolicy);
	parameters.Get ("itemConflictPolicy", itemPolicy);

	static const ImportTexts texts { "ImportClassificationsXml", "invalid classification XML",
									 "Failed to list the classification systems and items" };
	// The lambda borrows the local strings by reference, which holds because the import runs
	// before this call returns. AllClassificationGuids serves as the listing both before and after
	// it.
	return ImportAndAnswerDifference (texts, AllClassificationGuids, [&] () {
		return ACAPI_Classification_Import (xml, SystemPolicyOf (systemPolicy), ItemPolicyOf (itemPolicy));
	});
}
