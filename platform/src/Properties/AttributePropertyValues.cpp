// The property values of attributes: the project's own definitions by the attribute's
// classification, and the building material built-ins that read and write the material's record.
// Attributes change outside undoable steps, and so do their values.
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Attributes/AttributeStore.hpp"
#include "StandIn/Calls.hpp"

namespace acstub::model {

namespace {

// By the header's guid (of any type when the header names none), else as ACAPI_Attribute_Get finds it.
const AttributeData* AttributeOfHead (const ProjectState& project, const API_Attr_Head& head)
{
	if (!IsNullGuid (head.guid))
		return FindAttributeByGuid (project, head.typeID, head.guid);
	const AttributeData* found = nullptr;
	return FindAttributeOfHeader (project, head, found) == NoError ? found : nullptr;
}

AttributeData* ChangeableAttribute (ProjectState& project, const AttributeData& attribute)
{
	return project.attributes[attribute.attribute.header.typeID].Find (attribute.attribute.header.guid);
}

std::string AttributeCallKey (const API_Attr_Head& head)
{
	return IsNullGuid (head.guid) ? AttributeHeadKey (head) : GuidText (head.guid);
}

// Connection priorities are kept in the stored form; the user sees half of it.
constexpr Int32 HighestShownPriority = 999;

API_Property AttributeRecord (const ProjectState& project, const AttributeData& attribute, const OwnValues& own, const API_PropertyDefinition& definition)
{
	const bool available = IsPropertyAvailable (project, definition, AttributeOwner (project, attribute));
	if (definition.definitionType == API_PropertyCustomDefinitionType) {
		const auto held = own.find (definition.guid);
		return CustomValueRecord (definition, available, held != own.end () ? held->second : nullptr);
	}
	if (!available)
		return DefaultValueRecord (definition, false);
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	API_Variant& variant = value.singleVariant.variant;
	variant.type = definition.valueType;
	if (definition.guid == BuiltInProperty::Density)
		variant.doubleValue = attribute.attribute.buildingMaterial.density;
	else
		variant.intValue = attribute.attribute.buildingMaterial.connPriority / 2;
	return OwnValueRecord (definition, value);
}

GSErrCode CheckAttributeWrite (const ProjectState& project, const AttributeData& attribute, const API_Property& record,
							   std::optional<API_PropertyDefinition>& definition)
{
	if (GSErrCode err = CheckPropertyWrite (project, AttributeOwner (project, attribute), record, definition); err != NoError)
		return err;
	if (definition->guid == BuiltInProperty::ConnectionPriority) {
		const Int32 shown = record.value.singleVariant.variant.intValue;
		if (shown < 0 || shown > HighestShownPriority)
			return APIERR_BADPARS;
	}
	return NoError;
}

void WriteAttributeValue (Session& session, AttributeData& attribute, const API_PropertyDefinition& definition, const API_Property& record)
{
	if (definition.definitionType == API_PropertyCustomDefinitionType) {
		KeepOwnValue (attribute.propertyValues, definition.guid, record);
		return;
	}
	if (definition.guid == BuiltInProperty::Density)
		attribute.attribute.buildingMaterial.density = record.value.singleVariant.variant.doubleValue;
	else
		attribute.attribute.buildingMaterial.connPriority = record.value.singleVariant.variant.intValue * 2;
	NoteAttributeChange (session);	// what is made of the material is made anew
}

// Every record is checked before any is written: one refusal writes none.
GSErrCode WriteAttributeProperties (const API_Attr_Head& head, const GS::Array<API_Property>& properties)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* attribute = AttributeOfHead (session.project, head);
	if (attribute == nullptr)
		return APIERR_BADID;
	std::vector<API_PropertyDefinition> definitions;
	for (const API_Property& property : properties) {
		std::optional<API_PropertyDefinition> definition;
		if (GSErrCode err = CheckAttributeWrite (session.project, *attribute, property, definition); err != NoError)
			return err;
		definitions.push_back (std::move (*definition));
	}
	AttributeData& changed = *ChangeableAttribute (session.project, *attribute);
	for (size_t i = 0; i < definitions.size (); ++i)
		WriteAttributeValue (session, changed, definitions[i], properties[UIndex (i)]);
	return NoError;
}

template <typename Read>
GSErrCode ReadAttribute (const API_Attr_Head& head, Read&& read)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* attribute = AttributeOfHead (session.project, head);
	if (attribute == nullptr)
		return APIERR_BADID;
	return read (session.project, *attribute, IndexOwnValues (&attribute->propertyValues));
}

bool AskAttribute (const char* function, const API_Attr_Head& head, const API_Guid& propertyGuid, bool editable)
{
	if (acstub::CallWithKey (function, [&] { return AttributeCallKey (head) + " " + GuidText (propertyGuid); }) != NoError)
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* attribute = AttributeOfHead (session.project, head);
	const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, propertyGuid);
	return attribute != nullptr && definition.has_value () && (!editable || definition->canValueBeEditable) &&
		   IsPropertyAvailable (session.project, *definition, AttributeOwner (session.project, *attribute));
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Attribute_GetPropertyDefinitions (const API_Attr_Head& attrHead, API_PropertyDefinitionFilter filter,
												  GS::Array<API_PropertyDefinition>& definitions)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPropertyDefinitions", [&] { return AttributeCallKey (attrHead); }))
		return err;
	return ReadAttribute (attrHead, [&] (const ProjectState& project, const AttributeData& attribute, const OwnValues&) {
		definitions.Clear ();
		for (API_PropertyDefinition& definition : AvailablePropertyDefinitions (project, AttributeOwner (project, attribute), filter))
			definitions.Push (std::move (definition));
		return NoError;
	});
}

GSErrCode ACAPI_Attribute_GetPropertyValues (const API_Attr_Head& attrHead, const GS::Array<API_PropertyDefinition>& definitions,
											 GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPropertyValues", [&] { return AttributeCallKey (attrHead); }))
		return err;
	return ReadAttribute (attrHead, [&] (const ProjectState& project, const AttributeData& attribute, const OwnValues& own) {
		properties.Clear ();
		for (const API_PropertyDefinition& given : definitions) {
			const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, given.guid);
			properties.Push (definition.has_value () ? AttributeRecord (project, attribute, own, *definition) : DefaultValueRecord (given, false));
		}
		return NoError;
	});
}

GSErrCode ACAPI_Attribute_GetPropertyValue (const API_Attr_Head& attrHead, const API_Guid& propertyGuid, API_Property& property)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPropertyValue", [&] { return AttributeCallKey (attrHead) + " " + GuidText (propertyGuid); }))
		return err;
	return ReadAttribute (attrHead, [&] (const ProjectState& project, const AttributeData& attribute, const OwnValues& own) {
		const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, propertyGuid);
		if (!definition.has_value ())
			return APIERR_BADID;
		property = AttributeRecord (project, attribute, own, *definition);
		return NoError;
	});
}

GSErrCode ACAPI_Attribute_GetPropertyValuesByGuid (const API_Attr_Head& attrHead, const GS::Array<API_Guid>& propertyDefinitions,
												   GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPropertyValuesByGuid", [&] { return AttributeCallKey (attrHead); }))
		return err;
	return ReadAttribute (attrHead, [&] (const ProjectState& project, const AttributeData& attribute, const OwnValues& own) {
		properties.Clear ();
		for (const API_Guid& guid : propertyDefinitions)
			if (const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, guid))
				properties.Push (AttributeRecord (project, attribute, own, *definition));
		return NoError;
	});
}

bool ACAPI_Attribute_IsPropertyDefinitionAvailable (const API_Attr_Head& attrHead, const API_Guid& propertyGuid)
{
	return AskAttribute ("ACAPI_Attribute_IsPropertyDefinitionAvailable", attrHead, propertyGuid, false);
}

bool ACAPI_Attribute_IsPropertyDefinitionValueEditable (const API_Attr_Head& attrHead, const API_Guid& propertyGuid)
{
	return AskAttribute ("ACAPI_Attribute_IsPropertyDefinitionValueEditable", attrHead, propertyGuid, true);
}

bool ACAPI_Attribute_IsPropertyDefinitionVisible (const API_Attr_Head& attrHead, const API_Guid& propertyGuid)
{
	return AskAttribute ("ACAPI_Attribute_IsPropertyDefinitionVisible", attrHead, propertyGuid, false);
}

GSErrCode ACAPI_Attribute_SetProperty (const API_Attr_Head& attrHead, const API_Property& property)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_SetProperty", [&] { return AttributeCallKey (attrHead) + " " + GuidText (property.definition.guid); }))
		return err;
	GS::Array<API_Property> one;
	one.Push (property);
	return WriteAttributeProperties (attrHead, one);
}

GSErrCode ACAPI_Attribute_SetProperties (const API_Attr_Head& attrHead, const GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_SetProperties", [&] { return AttributeCallKey (attrHead); }))
		return err;
	return WriteAttributeProperties (attrHead, properties);
}

namespace acstub {

bool SetAttributePropertyValue (const API_Guid& attribute, const API_Guid& definition, const API_PropertyValue& value)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* found = FindAttributeByGuid (session.project, API_ZombieAttrID, attribute);
	const std::optional<API_PropertyDefinition> known = FindPropertyDefinition (session.project, definition);
	if (found == nullptr || !known.has_value () || !PropertyValueFits (*known, value))
		return false;
	const API_Property record = OwnValueRecord (*known, value);
	if (known->definitionType != API_PropertyCustomDefinitionType) {
		std::optional<API_PropertyDefinition> checked;
		if (CheckAttributeWrite (session.project, *found, record, checked) != NoError)
			return false;
	}
	WriteAttributeValue (session, *ChangeableAttribute (session.project, *found), *known, record);
	return true;
}

}
