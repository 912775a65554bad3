// ImportClassificationsXml: hands a Classification Manager export to Archicad's import and tells
// which systems and items it created and removed.
#include "Commands/Classification/Imports/ImportsCommands.hpp"

#include "Commands/Classification/Imports/ClassificationItemGuids.hpp"

namespace {

API_ClassificationSystemNameConflictResolutionPolicy SystemPolicyOf (const GS::UniString& text)
{
	if (text == "replace")
		return API_ReplaceClassificationSystem;
	if (text == "skip")
		return API_SkipClassificationSystem;
	return API_MergeClassificationSystems;
}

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
	return ImportAndAnswerDifference (texts, AllClassificationGuids, [&] () {
		return ACAPI_Classification_Import (xml, SystemPolicyOf (systemPolicy), ItemPolicyOf (itemPolicy));
	});
}
