// The property values of attributes: the project's own definitions by the attribute's
// classification, and the building material built-ins that read and write the material's record.
// Attributes change outside undoable steps, but their values are set in steps and undone with them.
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Attributes/AttributeStore.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <memory>

namespace acstub::model {

// Reads and writes property values on attributes, and carries them through undo. Custom values
// live in a table by attribute guid that project copies share until one is edited; built-in values
// live in the building material record, with a note of the value before and after the step's
// write. The API functions find the attribute under the session lock and go through ReadAttribute,
// AskAttribute or WriteAttributeProperties. RestoreAttributeValues compares the tables of two
// project states and uses those notes to move the built-in fields back or forward. Edits of the
// table must go through EditAttributePropertyValues, or other copies would change too.
const AttributePropertyValueData& AttributePropertyValuesOf (const ProjectState& project)
{
	// One shared empty table stands in for a missing one, so callers can search and loop over the
	// result without a null test.
	static const AttributePropertyValueData none;
	return project.attributePropertyValues != nullptr ? *project.attributePropertyValues : none;
}

// Null when the attribute has no entry. The pointer leads into the table, so it must not be kept
// across an edit that erases the entry or replaces the table.
const AttributeHeldValues* HeldValuesOf (const ProjectState& project, const API_Guid& attribute)
{
	const AttributePropertyValueData& data = AttributePropertyValuesOf (project);
	const auto found = data.byAttribute.find (attribute);
	return found != data.byAttribute.end () ? &found->second : nullptr;
}

AttributePropertyValueData& EditAttributePropertyValues (ProjectState& project)
{
	// Made by this function and held by the project alone: no copy of the project sees the change.
	if (project.attributePropertyValues != nullptr && project.attributePropertyValues.use_count () == 1)
		return const_cast<AttributePropertyValueData&> (*project.attributePropertyValues);
	auto copy = std::make_shared<AttributePropertyValueData> (AttributePropertyValuesOf (project));
	// The number rises when the table is copied, that is at the first edit after another holder
	// came to share it, and stays the same for further edits in place. WriteAttributeValue and
	// RestoreAttributeValues rely on this to tell the writes of one step from those of another.
	++copy->generation;
	// The reference is taken before the pointer is moved away; the table itself stays where it is,
	// so it remains valid.
	AttributePropertyValueData& data = *copy;
	project.attributePropertyValues = std::move (copy);
	return data;
}

void DropAttributePropertyValues (ProjectState& project, const API_Guid& attribute)
{
	// Looks first, because asking for an editable table may copy it and raise its generation for
	// nothing.
	if (HeldValuesOf (project, attribute) != nullptr)
		EditAttributePropertyValues (project).byAttribute.erase (attribute);
}

namespace {

// By the header's guid (of any type when the header names none), else as ACAPI_Attribute_Get finds it.
const AttributeData* AttributeOfHead (const ProjectState& project, const API_Attr_Head& head)
{
	if (!IsNullGuid (head.guid))
		return FindAttributeByGuid (project, head.typeID, head.guid);
	const AttributeData* found = nullptr;
	return FindAttributeOfHeader (project, head, found) == NoError ? found : nullptr;
}

// Gives write access to an attribute already found in the same project. Callers use the result
// without a null test, so do not pass an attribute of another project state.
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

// The record before an expression default is evaluated. A custom definition takes the attribute's
// own value or null when it has none; a built-in one is read from the material.
API_Property PlainAttributeRecord (const ProjectState& project, const AttributeData& attribute, const OwnValues& own, const API_PropertyDefinition& definition)
{
	const bool available = IsPropertyAvailable (project, definition, AttributeOwner (project, attribute));
	if (definition.definitionType == API_PropertyCustomDefinitionType) {
		const auto held = own.find (definition.guid);
		return CustomValueRecord (definition, available, held != own.end () ? held->second : nullptr);
	}
	// Must come before the reads below, which take the building material fields without looking at
	// the attribute's type.
	if (!available)
		return DefaultValueRecord (definition, false);
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	API_Variant& variant = value.singleVariant.variant;
	variant.type = definition.valueType;
	// Every definition here other than density is treated as the connection priority, so another
	// built-in property would need its own branch. A stored 600 is shown as 300.
	if (definition.guid == BuiltInProperty::Density)
		variant.doubleValue = attribute.attribute.buildingMaterial.density;
	else
		variant.intValue = attribute.attribute.buildingMaterial.connPriority / 2;
	return OwnValueRecord (definition, value);
}

// The reader is handed on as well, so that an expression can obtain the plain records of other
// properties of this same attribute.
API_Property AttributeRecord (const ProjectState& project, const AttributeData& attribute, const OwnValues& own, const API_PropertyDefinition& definition)
{
	const PlainRecordReader plainOf = [&] (const API_PropertyDefinition& read) { return PlainAttributeRecord (project, attribute, own, read); };
	return EvaluateExpressionDefault (project, plainOf (definition), plainOf, "attribute").record;
}

// On NoError definition is filled, and WriteAttributeProperties dereferences it without a further
// test.
GSErrCode CheckAttributeWrite (const ProjectState& project, const AttributeData& attribute, const API_Property& record,
							   std::optional<API_PropertyDefinition>& definition)
{
	if (GSErrCode err = CheckPropertyWrite (project, AttributeOwner (project, attribute), record, definition); err != NoError)
		return err;
	if (definition->guid == BuiltInProperty::ConnectionPriority) {
		// The limit applies to the shown number, before it is doubled: 0 to 999 here means 0 to
		// 1998 in the record.
		const Int32 shown = record.value.singleVariant.variant.intValue;
		if (shown < 0 || shown > HighestShownPriority)
			return APIERR_BADPARS;
	}
	return NoError;
}

// A built-in value in the record's stored form.
double BuiltInField (const AttributeData& attribute, const API_Guid& definition)
{
	const API_BuildingMaterialType& material = attribute.attribute.buildingMaterial;
	// A double holds a 32-bit integer exactly, so the priority can share one type with the density
	// and still be compared for equality in PutBackBuiltIn.
	return definition == BuiltInProperty::Density ? material.density : double (material.connPriority);
}

// The counterpart of BuiltInField: value is in the stored form, so a shown priority must be
// doubled before it comes here.
void SetBuiltInField (AttributeData& attribute, const API_Guid& definition, double value)
{
	API_BuildingMaterialType& material = attribute.attribute.buildingMaterial;
	if (definition == BuiltInProperty::Density)
		material.density = value;
	else
		material.connPriority = static_cast<Int32> (value);
}

// The pointer leads into the vector and is invalid once an element is added.
AttributeBuiltInWrite* FindBuiltInWrite (std::vector<AttributeBuiltInWrite>& writes, const API_Guid& definition)
{
	const auto found = std::find_if (writes.begin (), writes.end (), [&] (const AttributeBuiltInWrite& write) { return write.definition == definition; });
	return found != writes.end () ? &*found : nullptr;
}

// Accepts null, since an attribute with values in one project state may have no entry in the
// other.
const AttributeBuiltInWrite* FindBuiltInWrite (const AttributeHeldValues* held, const API_Guid& definition)
{
	if (held == nullptr)
		return nullptr;
	const auto found = std::find_if (held->builtIns.begin (), held->builtIns.end (),
									 [&] (const AttributeBuiltInWrite& write) { return write.definition == definition; });
	return found != held->builtIns.end () ? &*found : nullptr;
}

// Does no checking of its own: the caller holds the session lock and has verified the value.
// Custom values go into the table, built-in ones into the material record together with a note for
// undo.
void WriteAttributeValue (Session& session, AttributeData& attribute, const API_PropertyDefinition& definition, const API_Property& record)
{
	const API_Guid& guid = attribute.attribute.header.guid;
	if (definition.definitionType == API_PropertyCustomDefinitionType) {
		AttributePropertyValueData& data = EditAttributePropertyValues (session.project);
		// Creates the entry if there is none. It is erased again below when neither a custom value
		// nor a built-in note remains, so the table keeps no empty entries from here.
		AttributeHeldValues& held = data.byAttribute[guid];
		KeepOwnValue (held.custom, definition.guid, record);
		if (held.custom.empty () && held.builtIns.empty ())
			data.byAttribute.erase (guid);
		return;
	}
	// Has to be read before the field is set, as this is the value an undo returns to.
	const double before = BuiltInField (attribute, definition.guid);
	const API_Variant& variant = record.value.singleVariant.variant;
	// The shown priority is doubled into the stored form, 300 to 600, the reverse of
	// PlainAttributeRecord.
	SetBuiltInField (attribute, definition.guid, definition.guid == BuiltInProperty::Density ? variant.doubleValue : double (variant.intValue * 2));
	AttributePropertyValueData& data = EditAttributePropertyValues (session.project);
	std::vector<AttributeBuiltInWrite>& writes = data.byAttribute[guid].builtIns;
	AttributeBuiltInWrite* write = FindBuiltInWrite (writes, definition.guid);
	if (write == nullptr)
		write = &writes.emplace_back (AttributeBuiltInWrite { definition.guid });
	// Further writes in the same generation keep the first before value. Stored priorities going
	// 600, 700, 800 in one step leave before at 600 and after at 800, so a single undo returns to
	// 600; a write in the next generation starts again with before at 800.
	if (write->generation != data.generation)
		*write = { definition.guid, data.generation, before, 0.0 };	// the first write of this step
	// Read back from the record, so that it is the same stored form that PutBackBuiltIn later
	// compares with.
	write->after = BuiltInField (attribute, definition.guid);
	NoteAttributeChange (session);	// what is made of the material is made anew
}

// Puts a built-in value back into the record, unless the record was changed since by other means
// (attributes change outside steps, and such a change stays).
bool PutBackBuiltIn (ProjectState& restored, const API_Guid& attribute, const API_Guid& definition, double expected, double target)
{
	const AttributeData* found = FindAttributeByGuid (restored, API_ZombieAttrID, attribute);
	// Refuses when the attribute is gone, when the field no longer holds the expected value, or
	// when there is nothing to change. If a step wrote 700 and the record now holds 650, the 650
	// stays.
	if (found == nullptr || BuiltInField (*found, definition) != expected || expected == target)
		return false;
	SetBuiltInField (*ChangeableAttribute (restored, *found), definition, target);
	return true;
}

// Every record is checked before any is written: one refusal writes none.
GSErrCode WriteAttributeProperties (const API_Attr_Head& head, const GS::Array<API_Property>& properties)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const AttributeData* attribute = AttributeOfHead (session.project, head);
	if (attribute == nullptr)
		return APIERR_BADID;
	if (GSErrCode err = CheckAttributeTypeEditable (attribute->attribute.header.typeID))
		return err;
	// Keeps the definitions found while checking, in the order of the records, so the write loop
	// can pair them by index without looking them up again.
	std::vector<API_PropertyDefinition> definitions;
	for (const API_Property& property : properties) {
		std::optional<API_PropertyDefinition> definition;
		if (GSErrCode err = CheckAttributeWrite (session.project, *attribute, property, definition); err != NoError)
			return err;
		definitions.push_back (std::move (*definition));
	}
	// Taken after the checks, so a refused call asks for no write access to the attribute.
	AttributeData& changed = *ChangeableAttribute (session.project, *attribute);
	for (size_t i = 0; i < definitions.size (); ++i)
		WriteAttributeValue (session, changed, definitions[i], properties[UIndex (i)]);
	return NoError;
}

// Runs the given reader with the session lock held, so the project and the indexed own values
// cannot change under it. The reader is not called when the attribute is not found, which leaves
// the caller's output as it was.
template <typename Read>
GSErrCode ReadAttribute (const API_Attr_Head& head, Read&& read)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* attribute = AttributeOfHead (session.project, head);
	if (attribute == nullptr)
		return APIERR_BADID;
	const AttributeHeldValues* held = HeldValuesOf (session.project, attribute->attribute.header.guid);
	return read (session.project, *attribute, IndexOwnValues (held != nullptr ? &held->custom : nullptr));
}

// Every failure reads as false, be it an error from the call layer, an unknown attribute or an
// unknown definition. The editable flag adds the definition's own permission to the availability
// test.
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

// An undo, redo or rolled-back step: the restored copy brings its own values of the attributes'
// custom properties; the built-in ones the step wrote go back into the records, which the copy
// takes over from the current project.
void RestoreAttributeValues (ProjectState& restored, ProjectState& current)
{
	// The same table on both sides means no property write lies between the two states, since an
	// edit of a shared table makes a copy first.
	if (restored.attributePropertyValues == current.attributePropertyValues)
		return;
	bool changed = false;
	// Writes of the current project later than the restored one's are undone ...
	for (const auto& [attribute, held] : AttributePropertyValuesOf (current).byAttribute) {
		const AttributeHeldValues* other = HeldValuesOf (restored, attribute);
		for (const AttributeBuiltInWrite& write : held.builtIns) {
			const AttributeBuiltInWrite* was = FindBuiltInWrite (other, write.definition);
			// A missing or older note on the restored side means the write came after that state.
			// Undoing a priority write from 600 to 700 expects 700 in the record and puts 600
			// back.
			if (was == nullptr || was->generation < write.generation)
				changed |= PutBackBuiltIn (restored, attribute, write.definition, write.after, write.before);
		}
	}
	// ... and the restored one's later than the current one's are made again.
	for (const auto& [attribute, held] : AttributePropertyValuesOf (restored).byAttribute) {
		const AttributeHeldValues* other = HeldValuesOf (current, attribute);
		for (const AttributeBuiltInWrite& write : held.builtIns) {
			const AttributeBuiltInWrite* now = FindBuiltInWrite (other, write.definition);
			// The mirror case, as in a redo: the record is expected to hold the before value and
			// gets the after value. Equal generations are skipped by both loops.
			if (now == nullptr || now->generation < write.generation)
				changed |= PutBackBuiltIn (restored, attribute, write.definition, write.before, write.after);
		}
	}
	// Raised only if a field really changed, so a restore that touched custom values alone leaves
	// the revision as it is.
	if (changed)
		++restored.attributeRevision;
	// The copy may hold values of attributes deleted since, which no undo brings back.
	const auto& held = AttributePropertyValuesOf (restored).byAttribute;
	// Searches on the read-only table first, because opening it for editing may copy it and raise
	// its generation even with nothing to erase.
	if (std::any_of (held.begin (), held.end (), [&] (const auto& entry) { return FindAttributeByGuid (restored, API_ZombieAttrID, entry.first) == nullptr; }))
		std::erase_if (EditAttributePropertyValues (restored).byAttribute,
					   [&] (const auto& entry) { return FindAttributeByGuid (restored, API_ZombieAttrID, entry.first) == nullptr; });
}

}

using namespace acstub::model;

GSErrCode ACAPI_Attribute_GetPropertyDefinitions (const API_Attr_Head& attrHead, API_PropertyDefinitionFilter filter,
												  GS::Array<API_PropertyDefinition>& definitions)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPropertyDefinitions", [&] { return AttributeCallKey (attrHead); }))
		return err;
	return ReadAttribute (attrHead, [&] (const ProjectState& project, const AttributeData& attribute, const OwnValues&) {
		// Cleared only once the attribute is found, so an earlier error leaves the caller's array
		// unchanged.
		definitions.Clear ();
		for (API_PropertyDefinition& definition : AvailablePropertyDefinitions (project, AttributeOwner (project, attribute), filter))
			definitions.Push (std::move (definition));
		return NoError;
	});
}

// Returns one record for each given definition, in the same order, so the results can be paired by
// index.
GSErrCode ACAPI_Attribute_GetPropertyValues (const API_Attr_Head& attrHead, const GS::Array<API_PropertyDefinition>& definitions,
											 GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPropertyValues", [&] { return AttributeCallKey (attrHead); }))
		return err;
	return ReadAttribute (attrHead, [&] (const ProjectState& project, const AttributeData& attribute, const OwnValues& own) {
		properties.Clear ();
		for (const API_PropertyDefinition& given : definitions) {
			const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, given.guid);
			// An unknown guid still gets a record, the default one marked as not available, to
			// keep the positions aligned.
			properties.Push (definition.has_value () ? AttributeRecord (project, attribute, own, *definition) : DefaultValueRecord (given, false));
		}
		return NoError;
	});
}

// Unlike the array forms, an unknown definition is an error here, and property is then left
// untouched.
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

// Unknown guids are skipped without an error, so the result can be shorter than the request; match
// the records by their definition, not by position.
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

// Asks whether the definition permits changes and is available to the attribute. The undo scope
// and the attribute type, which the setters do test, are not looked at.
bool ACAPI_Attribute_IsPropertyDefinitionValueEditable (const API_Attr_Head& attrHead, const API_Guid& propertyGuid)
{
	return AskAttribute ("ACAPI_Attribute_IsPropertyDefinitionValueEditable", attrHead, propertyGuid, true);
}

// Answered by the same test as availability; just the name used for the call differs.
bool ACAPI_Attribute_IsPropertyDefinitionVisible (const API_Attr_Head& attrHead, const API_Guid& propertyGuid)
{
	return AskAttribute ("ACAPI_Attribute_IsPropertyDefinitionVisible", attrHead, propertyGuid, false);
}

// A single record takes the same path as several, so the undo scope, type and value checks are the
// same for both setters.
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

// Sets a value directly, without asking for an undo scope or an editable attribute type. False
// means an unknown attribute or definition, a value that does not fit, or a built-in value that
// was refused; nothing is written then.
bool SetAttributePropertyValue (const API_Guid& attribute, const API_Guid& definition, const API_PropertyValue& value)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* found = FindAttributeByGuid (session.project, API_ZombieAttrID, attribute);
	const std::optional<API_PropertyDefinition> known = FindPropertyDefinition (session.project, definition);
	if (found == nullptr || !known.has_value () || !PropertyValueFits (*known, value))
		return false;
	const API_Property record = OwnValueRecord (*known, value);
	// Built-in values go into the material record, so they pass the full write check, including
	// the priority range. A custom value needs only to fit its definition.
	if (known->definitionType != API_PropertyCustomDefinitionType) {
		std::optional<API_PropertyDefinition> checked;
		if (CheckAttributeWrite (session.project, *found, record, checked) != NoError)
			return false;
	}
	WriteAttributeValue (session, *ChangeableAttribute (session.project, *found), *known, record);
	return true;
}

}
