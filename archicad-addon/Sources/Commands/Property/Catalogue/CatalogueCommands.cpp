// The property catalogue: every group, and the definitions of each with their types, default
// value, availability and enumeration options.
#include "Commands/Property/Catalogue/CatalogueCommands.hpp"

#include "Converters/PropertyNames.hpp"
#include "Converters/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/HashSet.hpp"

namespace {

// Fields of the wrong type read as absent: the filter is off, availability stays included.
struct CatalogueFilters {
	// True once "properties" is a list, whatever it holds. An empty list, or one without a usable
	// id, leaves ids empty, and then no definition passes.
	bool                     byId = false;
	GS::HashSet<API_Guid>    ids;
	bool                     byType = false;
	// Compared as whole texts with the name PropertyDefinitionTypeToString gives, so an unknown
	// type name is no error; it just matches nothing.
	GS::Array<GS::UniString> types;
	bool                     includeAvailability = true;
};

CatalogueFilters ReadCatalogueFilters (const GS::ObjectState& parameters)
{
	CatalogueFilters filters;
	if (const GS::ObjectState::Value* field = parameters.GetValue ("properties")) {
		if (const GS::ObjectState::List* items = field->GetList ()) {
			filters.byId = true;
			for (const GS::ObjectState::Value& item : *items) {
				const GS::ObjectState* object = item.GetObject ();
				// An entry without a propertyId object is skipped on its own; the remaining ids
				// still narrow the answer.
				if (object == nullptr)
					continue;
				if (const GS::ObjectState* propertyId = object->GetObject ("propertyId"))
					filters.ids.Add (GetGuidFromObjectState (*propertyId));
			}
		}
	}
	if (const GS::ObjectState::Value* field = parameters.GetValue ("propertyTypes")) {
		if (const GS::ObjectState::List* items = field->GetList ()) {
			filters.byType = true;
			for (const GS::ObjectState::Value& item : *items) {
				GS::UniString type;
				if (item.Get (type))
					filters.types.Push (type);
			}
		}
	}
	parameters.Get ("includeAvailability", filters.includeAvailability);
	return filters;
}

// Both filters must agree when both are on. With ids {A, B} and the type name of B alone, A fails
// the second test and only B is listed; with neither on, every definition passes.
bool PassesFilters (const CatalogueFilters& filters, const API_PropertyDefinition& definition, const GS::UniString& typeName)
{
	if (filters.byId && !filters.ids.Contains (definition.guid))
		return false;
	return !filters.byType || filters.types.Contains (typeName);
}

GS::ObjectState CreatePropertyGroupDetails (const API_PropertyGroup& group)
{
	GS::ObjectState details;
	details.Add ("propertyGroupId", CreateGuidObjectState (group.guid));
	details.Add ("name", group.name);
	details.Add ("description", group.description);
	// Any group type other than the custom one reads as false here.
	details.Add ("isCustom", group.groupType == API_PropertyCustomGroupType);
	return details;
}

// The basic value is used as a default only when no expression supplies it and its status is
// normal. Both the display text and the default option ids depend on this test, so they are left
// out together.
bool HasNormalBasicDefault (const API_PropertyDefinition& definition)
{
	return !definition.defaultValue.hasExpression && definition.defaultValue.basicValue.variantStatus == API_VariantStatusNormal;
}

// The default value as the property's own value would read; none when Archicad cannot write it.
GS::Optional<GS::UniString> DefaultValueDisplay (const API_PropertyDefinition& definition)
{
	// GetPropertyValueString takes a whole property, not a bare value, so a local record is built
	// around the default. Its status and value are set by hand because the definition alone does
	// not carry them.
	API_Property property;
	property.definition = definition;
	property.status = API_Property_HasValue;
	property.value = definition.defaultValue.basicValue;
	property.isDefault = true;
	GS::UniString text;
	if (GetPropertyValueString (property, text) != NoError)
		return GS::NoValue;
	return text;
}

// Appends to the caller's details. A definition with an expression gets at most its availability
// here; its expressions are added by CreatePropertyDetails.
void AddCustomDefinitionFields (const API_PropertyDefinition& definition, bool includeAvailability, GS::ObjectState& details)
{
	const bool normalDefault = HasNormalBasicDefault (definition);
	if (normalDefault) {
		// A default that cannot be turned into text only loses this field; the definition stays in
		// the answer, and its default option ids can still follow.
		if (const GS::Optional<GS::UniString> display = DefaultValueDisplay (definition); display.HasValue ())
			details.Add ("defaultValueDisplay", display.Get ());
	}
	if (includeAvailability) {
		const auto addItem = details.AddList<GS::ObjectState> ("availability");
		for (const API_Guid& item : definition.availability)
			addItem (CreateIdObjectState ("classificationItemId", item));
	}
	// This return must stay below the availability block: availability is reported for definitions
	// without a normal default too.
	if (!normalDefault)
		return;
	const API_PropertyValue& value = definition.defaultValue.basicValue;
	// The collection type decides which part of the value is read: listVariant for multiple
	// choice, singleVariant for single choice. With options A, B and C and the defaults A and C,
	// the list gets the keys of A and C. Other collection types get no such field.
	if (definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType) {
		const auto addId = details.AddList<GS::ObjectState> ("defaultEnumValueIds");
		for (const API_Variant& chosen : value.listVariant.variants)
			addId (CreateGuidObjectState (chosen.guidValue));
	} else if (definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType) {
		// A list of one, so the field has the same shape as for multiple choice.
		details.AddList<GS::ObjectState> ("defaultEnumValueIds") (CreateGuidObjectState (value.singleVariant.variant.guidValue));
	}
}

// The texts sit inside an inner "enumValue" object, the shape ReadNewOptions and AddOptions in
// DefinitionCommands.cpp read back. Those two do not read the guid, which is the option's key and
// is what a rename or removal has to name.
GS::ObjectState CreateEnumValue (const API_SingleEnumerationVariant& option)
{
	GS::ObjectState enumValue;
	enumValue.Add ("displayValue", option.displayVariant.uniStringValue);
	if (option.nonLocalizedValue.HasValue ())
		enumValue.Add ("nonLocalizedValue", option.nonLocalizedValue.Get ());
	enumValue.Add ("guid", APIGuidToString (option.keyVariant.guidValue));
	GS::ObjectState item;
	item.Add ("enumValue", std::move (enumValue));
	return item;
}

GS::ObjectState CreatePropertyDetails (const API_PropertyDefinition& definition, const GS::UniString& typeName, const API_PropertyGroup& group,
									   bool includeAvailability)
{
	GS::ObjectState details;
	details.Add ("propertyId", CreateGuidObjectState (definition.guid));
	details.Add ("propertyType", typeName);
	details.Add ("propertyGroupName", group.name);
	details.Add ("propertyName", definition.name);
	details.Add ("propertyCollectionType", PropertyCollectionTypeToString (definition.collectionType));
	details.Add ("propertyValueType", PropertyValueTypeToString (definition.valueType));
	details.Add ("propertyMeasureType", PropertyMeasureTypeToString (definition.measureType));
	details.Add ("propertyIsEditable", definition.canValueBeEditable);
	details.Add ("isExpressionBased", definition.defaultValue.hasExpression);
	details.Add ("propertyGroupId", CreateGuidObjectState (group.guid));
	details.Add ("propertyDescription", definition.description);
	// Built-in definitions get neither default nor availability fields, whatever
	// includeAvailability says.
	if (definition.definitionType == API_PropertyCustomDefinitionType)
		AddCustomDefinitionFields (definition, includeAvailability, details);
	// The field is absent, not empty, when the definition has no options.
	if (!definition.possibleEnumValues.IsEmpty ()) {
		const auto addOption = details.AddList<GS::ObjectState> ("possibleEnumValues");
		for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
			addOption (CreateEnumValue (option));
	}
	if (definition.defaultValue.hasExpression)
		details.Add ("expressions", definition.defaultValue.propertyExpressions);
	return details;
}

}

GS::ObjectState GetAllPropertiesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const CatalogueFilters filters = ReadCatalogueFilters (parameters);

	// An empty catalogue would pass for a project without properties: report the failure instead.
	GS::Array<API_PropertyGroup> groups;
	if (const GSErrCode err = ACAPI_Property_GetPropertyGroups (groups); err != NoError)
		return CreateErrorResponse (err, "Failed to get the property groups");

	GS::ObjectState answer;
	// Both lists are filled side by side in the loop below. A property is tied to its group by
	// propertyGroupId, not by its position.
	const auto addProperty = answer.AddList<GS::ObjectState> ("properties");
	const auto addGroup = answer.AddList<GS::ObjectState> ("propertyGroups");
	for (const API_PropertyGroup& group : groups) {
		// Groups are not filtered: a group is listed even when none of its definitions pass.
		addGroup (CreatePropertyGroupDetails (group));
		GS::Array<API_PropertyDefinition> definitions;
		// A group shown without its definitions would pass for one that has none.
		if (const GSErrCode err = ACAPI_Property_GetPropertyDefinitions (group.guid, definitions); err != NoError)
			return CreateErrorResponse (err, "Failed to get the property definitions of the group '" + group.name + "'");
		for (const API_PropertyDefinition& definition : definitions) {
			// Worked out once per definition, since the filter and the answer need the same text.
			const GS::UniString& typeName = PropertyDefinitionTypeToString (definition.definitionType);
			if (PassesFilters (filters, definition, typeName))
				addProperty (CreatePropertyDetails (definition, typeName, group, filters.includeAvailability));
		}
	}
	return answer;
}
