// ImportPropertiesXml: hands a Property Manager export to Archicad's import and tells which custom
// property definitions it created and removed.
#include "Commands/Property/Import/ImportCommands.hpp"

#include "Commands/Classification/Imports/ImportedGuids.hpp"

#include "ACAPI/APIProperties.hpp"

namespace {

// Only the exact texts "replace" and "skip" select those policies. Anything else, including the
// empty text left by a missing "conflictPolicy", keeps both definitions.
API_PropertyDefinitionNameConflictResolutionPolicy PropertyPolicyOf (const GS::UniString& text)
{
	if (text == "replace")
		return API_ReplacePropertyDefinition;
	if (text == "skip")
		return API_SkipPropertyDefinition;
	return API_KeepBothPropertyDefinitions;
}

// Built-in definitions are left out: the import never creates or removes them.
GSErrCode AllCustomPropertyGuids (GuidSet& guids)
{
	GS::Array<API_PropertyGroup> groups;
	if (const GSErrCode err = ACAPI_Property_GetPropertyGroups (groups); err != NoError)
		return err;
	// A group that cannot be listed does not end the walk: the other groups are still collected
	// and the first error is returned at the end. With groups 2 and 4 failing, the code of group 2
	// comes back, while guids holds the custom definitions of the rest.
	GSErrCode firstFailure = NoError;
	for (const API_PropertyGroup& group : groups) {
		GS::Array<API_PropertyDefinition> definitions;
		if (const GSErrCode err = ACAPI_Property_GetPropertyDefinitions (group.guid, definitions); err != NoError) {
			if (firstFailure == NoError)
				firstFailure = err;
			continue;
		}
		for (const API_PropertyDefinition& definition : definitions) {
			if (definition.definitionType == API_PropertyCustomDefinitionType)
				guids.Add (definition.guid);
		}
	}
	return firstFailure;
}

}

GS::ObjectState ImportPropertiesXmlCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString xml;
	GS::UniString policy;
	parameters.Get ("xml", xml);
	parameters.Get ("conflictPolicy", policy);

	static const ImportTexts texts { "ImportPropertiesXml", "invalid property XML", "Failed to list the custom property definitions" };
	// The listing goes in as a function and not as a finished set, so that it can be run around
	// the import. The import lambda borrows xml and policy by reference and relies on being called
	// before Execute returns.
	return ImportAndAnswerDifference (texts, AllCustomPropertyGuids, [&] () {
		return ACAPI_Property_Import (xml, PropertyPolicyOf (policy));
	});
}
