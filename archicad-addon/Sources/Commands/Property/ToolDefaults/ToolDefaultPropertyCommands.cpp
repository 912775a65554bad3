// The property definitions of tool defaults, optionally with each property's value there.
#include "Commands/Property/ToolDefaults/ToolDefaultsCommands.hpp"

#include "Converters/ElementTypes.hpp"
#include "Converters/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

// The two built-in filters list the same definitions; any other text lists all of them.
API_PropertyDefinitionFilter ToolDefaultFilterFromString (const GS::UniString& name)
{
	if (name == "UserDefined")
		return API_PropertyDefinitionFilter_UserDefined;
	if (name == "FundamentalBuiltIn" || name == "UserLevelBuiltIn")
		return API_PropertyDefinitionFilter_FundamentalBuiltIn;
	return API_PropertyDefinitionFilter_All;
}

// The {"code", "message"} object of an error, for the "error" field beside a definition.
GS::ObjectState CreateValueError (GSErrCode code, const GS::UniString& message)
{
	GS::ObjectState error;
	CreateErrorResponse (code, message).Get ("error", error);
	return error;
}

// The value of the property in the tool default, or why there is none: an error beside the
// definition, never in its place.
void AddToolDefaultValue (const API_ElemType& type, const API_PropertyDefinition& definition, GS::ObjectState& item)
{
	API_Property property;
	property.status = API_Property_NotAvailable;
	property.value.variantStatus = API_VariantStatusNormal;
	property.isDefault = true;
	if (const GSErrCode err = ACAPI_Element_GetPropertyValueOfDefaultElem (type, definition.guid, property); err != NoError) {
		item.Add ("error", CreateValueError (err, "Failed to get the property value of the tool defaults"));
		return;
	}
	if (property.status != API_Property_HasValue) {
		item.Add ("error", CreateValueError (APIERR_BADPROPERTY, "Not available or not evaluated property"));
		return;
	}
	property.definition = definition;
	GS::UniString text;
	if (const GSErrCode err = GetPropertyValueString (property, text); err != NoError) {
		item.Add ("error", CreateValueError (err, "Failed to get property value as string"));
		return;
	}
	item.AddObject ("propertyValue").Add ("value", text);
}

GS::ObjectState CreateToolDefaultProperties (const GS::UniString& typeName, API_PropertyDefinitionFilter filter, bool includeValues)
{
	const API_ElemTypeID typeID = GetElementTypeFromNonLocalizedName (typeName);
	if (typeID == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));
	// The defaults are addressed by the type alone, without a variation.
	const API_ElemType type (typeID);

	GS::Array<API_PropertyDefinition> definitions;
	if (const GSErrCode err = ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (type, filter, definitions); err != NoError)
		return CreateErrorResponse (err, "Failed to get the property definitions of the tool defaults");

	GS::ObjectState answer;
	const auto addProperty = answer.AddList<GS::ObjectState> ("properties");
	for (const API_PropertyDefinition& definition : definitions) {
		GS::ObjectState item;
		item.Add ("propertyId", CreateGuidObjectState (definition.guid));
		item.Add ("propertyName", definition.name);
		item.Add ("propertyGroupId", CreateGuidObjectState (definition.groupGuid));
		if (includeValues)
			AddToolDefaultValue (type, definition, item);
		addProperty (std::move (item));
	}
	return answer;
}

}

GS::ObjectState GetPropertiesOfToolDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> typeNames;
	parameters.Get ("elementTypes", typeNames);
	GS::UniString filterName = "All";
	parameters.Get ("filter", filterName);
	bool includeValues = false;
	parameters.Get ("includeValues", includeValues);
	const API_PropertyDefinitionFilter filter = ToolDefaultFilterFromString (filterName);

	GS::ObjectState answer;
	const auto addItem = answer.AddList<GS::ObjectState> ("propertiesOfToolDefaults");
	for (const GS::UniString& typeName : typeNames)
		addItem (CreateToolDefaultProperties (typeName, filter, includeValues));
	return answer;
}
