// Property values of attributes: reading them (optionally with their status), writing them item by
// item through the shared set batch, and writing built-in values attribute by attribute.
#include "Commands/Property/AttributeValues/AttributeValuesCommands.hpp"

#include "Commands/Property/Common/PropertyItems.hpp"
#include "Commands/Property/Common/PropertySetBatch.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/PropertyValues.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIProperties.hpp"
#include "GSRoot/HashSet.hpp"
#include "GSRoot/HashTable.hpp"

#include <vector>

namespace {
namespace AttributeValueCommands {

bool AttributeExists (const API_Attr_Head& header)
{
	// A header that still has the zombie type stands for a guid that led to no attribute.
	return header.typeID != API_ZombieAttrID;
}

// The read rule of an attribute's value: Archicad formats every value itself.
GS::ObjectState ValueEntry (const API_Property& record)
{
	// Only a record with a value can be formatted. A record without one is an error here, whereas
	// StatusEntry answers it with its flags and no propertyValue.
	if (record.status != API_Property_HasValue)
		return CreateErrorResponse (APIERR_BADPROPERTY, "Not available or not evaluated property");
	GS::UniString text;
	if (const GSErrCode err = ACAPI_Property_GetPropertyValueString (record, &text); err != NoError)
		return CreateErrorResponse (err, "Failed to get property value as string");
	GS::ObjectState value;
	value.Add ("value", text);
	GS::ObjectState entry;
	entry.Add ("propertyValue", std::move (value));
	return entry;
}

// Without the status: one read per attribute and property.
GS::ObjectState ValuesOfAttribute (const API_Guid& attributeGuid, const ObjectItems& properties)
{
	// Its existence is not tested: an unknown attribute answers Archicad's error of each read.
	const API_Attr_Head header = GetAttributeHeadFromGuid (attributeGuid);
	GS::ObjectState item;
	const auto add = item.AddList<GS::ObjectState> ("propertyValues");
	// Each property adds exactly one entry, be it a value or an error, so the entries can be
	// matched to the requested properties by position.
	for (const GS::ObjectState& property : properties) {
		const GS::ObjectState* propertyId = property.GetObject ("propertyId");
		if (propertyId == nullptr) {
			add (CreateErrorResponse (APIERR_BADPARS, "propertyId is missing"));
			continue;
		}
		API_Property record;
		if (const GSErrCode err = ACAPI_Attribute_GetPropertyValue (header, GetGuidFromObjectState (*propertyId), record); err != NoError) {
			add (CreateErrorResponse (err, "Failed to get property value"));
			continue;
		}
		add (ValueEntry (record));
	}
	return item;
}

// The definitions of the requested properties that Archicad reads, each once, in request order.
GS::Array<API_PropertyDefinition> ReadableDefinitions (const ObjectItems& properties)
{
	GS::Array<API_PropertyDefinition> definitions;
	GS::HashSet<API_Guid> seen;
	for (const GS::ObjectState& property : properties) {
		const GS::ObjectState* propertyId = property.GetObject ("propertyId");
		// Items without an id and definitions that cannot be read are passed over without a word
		// here; StatusesOfAttribute reports them for each attribute, in their place in the
		// request.
		if (propertyId == nullptr)
			continue;
		API_PropertyDefinition definition;
		definition.guid = GetGuidFromObjectState (*propertyId);
		// The guid is noted before the definition is read, so one that cannot be read is not tried
		// a second time either.
		if (!seen.Add (definition.guid))
			continue;
		if (ACAPI_Property_GetPropertyDefinition (definition) == NoError)
			definitions.Push (std::move (definition));
	}
	return definitions;
}

GS::ObjectState StatusEntry (const API_Attr_Head& header, const API_Property& record)
{
	const API_Guid& guid = record.definition.guid;
	GS::ObjectState entry;
	entry.Add ("isAvailable", ACAPI_Attribute_IsPropertyDefinitionAvailable (header, guid));
	entry.Add ("isEditable", ACAPI_Attribute_IsPropertyDefinitionValueEditable (header, guid));
	entry.Add ("isVisible", ACAPI_Attribute_IsPropertyDefinitionVisible (header, guid));
	// The flags are already in the entry, so a property without a value still tells whether it is
	// available, editable and visible. If formatting fails below, the error replaces the whole
	// entry, flags included.
	if (record.status != API_Property_HasValue)
		return entry;
	GS::UniString text;
	if (const GSErrCode err = ACAPI_Property_GetPropertyValueString (record, &text); err != NoError)
		return CreateErrorResponse (err, "Failed to get property value as string");
	GS::ObjectState value;
	value.Add ("value", text);
	entry.Add ("propertyValue", std::move (value));
	return entry;
}

// With the status: one read of all properties per attribute.
GS::ObjectState StatusesOfAttribute (const API_Guid& attributeGuid, const ObjectItems& properties,
									 const GS::Array<API_PropertyDefinition>& definitions)
{
	const API_Attr_Head header = GetAttributeHeadFromGuid (attributeGuid);
	// An unknown attribute gets one error in place of its whole list of values, unlike in
	// ValuesOfAttribute, where each property has its own error.
	if (!AttributeExists (header))
		return CreateErrorResponse (APIERR_BADID, "Attribute not found");
	GS::Array<API_Property> records;
	// Without any readable definition there is nothing to ask for; records stays empty, and each
	// property below is answered as missing its id or as not found.
	if (!definitions.IsEmpty ()) {
		if (const GSErrCode err = ACAPI_Attribute_GetPropertyValues (header, definitions, records); err != NoError)
			return CreateErrorResponse (err, "Failed to get property values for attribute");
	}
	// The records follow the definitions without repeats, not the request, so they are found by
	// guid. For the requested properties P, Q and P there are two definitions, and the third entry
	// finds the record of P again.
	GS::HashTable<API_Guid, UIndex> recordPlaces;
	for (UIndex i = 0; i < records.GetSize (); ++i)
		recordPlaces.Add (records[i].definition.guid, i);

	GS::ObjectState item;
	const auto add = item.AddList<GS::ObjectState> ("propertyValues");
	for (const GS::ObjectState& property : properties) {
		const GS::ObjectState* propertyId = property.GetObject ("propertyId");
		if (propertyId == nullptr) {
			add (CreateErrorResponse (APIERR_BADPARS, "propertyId is missing"));
			continue;
		}
		const UIndex* place = recordPlaces.GetPtr (GetGuidFromObjectState (*propertyId));
		if (place == nullptr) {
			add (CreateErrorResponse (APIERR_BADPROPERTY, "Property not found or invalid"));
			continue;
		}
		add (StatusEntry (header, records[*place]));
	}
	return item;
}

// ---- built-in values ---------------------------------------------------------------------------

struct PropertyValueToSet {
	API_Guid      propertyGuid;
	// The index in the flat list of results, fixed when the value is collected. Writing attribute
	// by attribute changes the order of work, and this place puts each outcome back where its item
	// stood.
	UIndex        resultPlace;
	GS::UniString text;
};

// All values to write to one attribute, gathered from every item of the request that names it.
struct AttributeToSet {
	API_Guid                        attributeGuid;
	std::vector<PropertyValueToSet> values;
	// Covers the whole request, so a property repeated in a second item for the same attribute is
	// refused too.
	GS::HashSet<API_Guid>           seenProperties;
};

// Returns the text of the failure, or null when the item passes. The propertyGuid is set only when
// it passes, so use it only after a null answer.
const char* CheckBuiltInValueItem (const GS::ObjectState& item, API_Guid& propertyGuid, GS::UniString& text)
{
	const GS::ObjectState* propertyId = item.GetObject ("propertyId");
	if (propertyId == nullptr)
		return "propertyId is missing";
	const GS::ObjectState* propertyValue = item.GetObject ("propertyValue");
	if (propertyValue == nullptr || !propertyValue->Get ("value", text))
		return "value is missing from propertyValue";
	propertyGuid = GetGuidFromObjectState (*propertyId);
	return nullptr;
}

// Reserves one result per property item; the values that pass their checks join their
// attribute's batch. Items naming one attribute share its batch, so it is written in one call.
std::vector<AttributeToSet> CollectBuiltInValues (const ObjectItems& attributes, GS::Array<GS::ObjectState>& results)
{
	// For the items A with P and Q, B with P, and A again with P and R, the results get places 0
	// to 4. The batch of A holds the places 0, 1 and 4, that of B holds 2, and place 3 is the
	// failure for the repeated P.
	std::vector<AttributeToSet> toSet;
	// Holds places in toSet and not pointers, because push_back may move the elements.
	GS::HashTable<API_Guid, UIndex> attributePlaces;
	for (const GS::ObjectState& attribute : attributes) {
		const ObjectItems properties = GetPropertyCommandItems (attribute, "properties");
		const GS::ObjectState* attributeId = attribute.GetObject ("attributeId");
		if (attributeId == nullptr) {
			// An item without an attribute still answers once per property, otherwise all later
			// results would move out of line with the request. With no properties it adds nothing.
			for (UIndex i = 0; i < properties.GetSize (); ++i)
				results.Push (CreateFailedExecutionResult (APIERR_BADPARS, "attributeId is missing"));
			continue;
		}
		const API_Guid attributeGuid = GetGuidFromObjectState (*attributeId);
		for (const GS::ObjectState& property : properties) {
			API_Guid propertyGuid {};
			GS::UniString text;
			if (const char* failure = CheckBuiltInValueItem (property, propertyGuid, text)) {
				results.Push (CreateFailedExecutionResult (APIERR_BADPARS, failure));
				continue;
			}
			const UIndex* at = attributePlaces.GetPtr (attributeGuid);
			if (at == nullptr) {
				attributePlaces.Add (attributeGuid, static_cast<UIndex> (toSet.size ()));
				toSet.push_back ({attributeGuid, {}, {}});
			}
			// A null lookup means that the batch was just added, so it is the last one. The
			// pointer is followed only when the table was not changed after the lookup.
			AttributeToSet& target = toSet[at != nullptr ? *at : toSet.size () - 1];
			if (!target.seenProperties.Add (propertyGuid)) {
				results.Push (CreateFailedExecutionResult (APIERR_BADPARS, "The property is given more than once for this attribute"));
				continue;
			}
			// The place is taken before the placeholder is pushed: with 3 results so far, the
			// value notes place 3 and the empty state then lands there. Swapping the two steps
			// would make each value point one place too far.
			target.values.push_back ({propertyGuid, results.GetSize (), std::move (text)});
			results.Push (GS::ObjectState ());
		}
	}
	return toSet;
}

// Reaches only the values that joined the batch; failures found while collecting keep their own
// messages.
void FailAll (const AttributeToSet& attribute, GSErrCode code, const char* message, GS::Array<GS::ObjectState>& results)
{
	for (const PropertyValueToSet& value : attribute.values)
		results[value.resultPlace] = CreateFailedExecutionResult (code, message);
}

// One read and, for the values that convert, one write of the attribute.
void SetBuiltInValuesOfAttribute (const AttributeToSet& attribute, const PropertyConversionUtils& conversionUtils,
								  GS::Array<GS::ObjectState>& results)
{
	// From here on each value in the batch gets its final result: a common failure through
	// FailAll, a failure of its own, or the outcome of the common write.
	const API_Attr_Head header = GetAttributeHeadFromGuid (attribute.attributeGuid);
	if (!AttributeExists (header)) {
		FailAll (attribute, APIERR_BADID, "Attribute not found", results);
		return;
	}
	GS::Array<API_Guid> guids;
	guids.SetCapacity (static_cast<USize> (attribute.values.size ()));
	for (const PropertyValueToSet& value : attribute.values)
		guids.Push (value.propertyGuid);
	GS::Array<API_Property> records;
	if (const GSErrCode err = ACAPI_Attribute_GetPropertyValuesByGuid (header, guids, records); err != NoError) {
		FailAll (attribute, err, "Failed to get property values for attribute", results);
		return;
	}
	// Records are looked up by guid, so a property for which none came back is reported as not
	// available and does not shift the others.
	GS::HashTable<API_Guid, UIndex> recordPlaces;
	for (UIndex i = 0; i < records.GetSize (); ++i)
		recordPlaces.Add (records[i].definition.guid, i);

	GS::Array<API_Property> batch;
	// Lists the results of the values that made it into the batch, so the outcome of the common
	// write does not overwrite the failures noted in the loop.
	std::vector<UIndex> batchPlaces;
	for (const PropertyValueToSet& value : attribute.values) {
		GS::ObjectState& result = results[value.resultPlace];
		const UIndex* place = recordPlaces.GetPtr (value.propertyGuid);
		if (place == nullptr) {
			result = CreateFailedExecutionResult (APIERR_BADPROPERTY, "The property is not available for the attribute");
			continue;
		}
		// A refused value is only left out of the batch; the other values of the attribute are
		// still written.
		if (records[*place].definition.definitionType == API_PropertyCustomDefinitionType) {
			result = CreateFailedExecutionResult (APIERR_BADPROPERTY, "Not a built-in property, use SetPropertyValuesOfAttributes for custom properties");
			continue;
		}
		// The conversion changes the record it is given, so it works on a copy and the record as
		// read stays untouched.
		API_Property record = records[*place];
		if (const GSErrCode err = ACAPI_Property_SetPropertyValueFromString (value.text, conversionUtils, record); err != NoError) {
			result = CreateFailedExecutionResult (err, "Failed to convert the property value");
			continue;
		}
		batch.Push (std::move (record));
		batchPlaces.push_back (value.resultPlace);
	}
	if (batch.IsEmpty ())
		return;
	// One call gives one error code for the whole batch. If P and Q converted and R did not, P and
	// Q share this outcome while R keeps its conversion error.
	const GSErrCode err = ACAPI_Attribute_SetProperties (header, batch);
	for (const UIndex place : batchPlaces)
		results[place] = err == NoError ? CreateSuccessfulExecutionResult ()
										: CreateFailedExecutionResult (err, "Failed to set the built-in property values of the attribute");
}

}
}

GS::ObjectState GetPropertyValuesOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	using namespace AttributeValueCommands;
	const ObjectItems attributes = GetPropertyCommandItems (parameters, "attributeIds");
	const ObjectItems properties = GetPropertyCommandItems (parameters, "properties");
	// Stays false when the request does not give the field, which selects the plain read of
	// values.
	bool includeStatus = false;
	parameters.Get ("includeStatus", includeStatus);

	// The definitions do not depend on the attribute, so they are read once before the loop, and
	// only when the status is asked for.
	GS::Array<API_PropertyDefinition> definitions;
	if (includeStatus)
		definitions = ReadableDefinitions (properties);

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("propertyValuesForAttributes");
	for (const GS::ObjectState& attribute : attributes) {
		const GS::ObjectState* attributeId = attribute.GetObject ("attributeId");
		if (attributeId == nullptr) {
			add (CreateErrorResponse (APIERR_BADPARS, "attributeId is missing"));
			continue;
		}
		const API_Guid guid = GetGuidFromObjectState (*attributeId);
		add (includeStatus ? StatusesOfAttribute (guid, properties, definitions) : ValuesOfAttribute (guid, properties));
	}
	return response;
}

GS::ObjectState SetPropertyValuesOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The owner read last: its header serves the writes that follow the read.
	API_Attr_Head header {};
	// Gives the shared batch the field names, the messages and the two calls that are particular
	// to attributes. The write ignores the guid it is passed and uses the header left by the read,
	// so it is right only after a read of the same attribute. Both calls hold header by reference
	// and must not be used after this method returns.
	PropertySetOwner owner {
		"attributePropertyValues",
		"attributeId",
		"attributeId is missing",
		"SetPropertyValuesOfAttributesCommand",
		"The property is given more than once for this attribute",
		"The property is not available for the attribute",
		"Failed to get property values for attribute",
		"Failed to set property value for attribute",
		[&header] (const API_Guid& attribute, const GS::Array<API_Guid>& properties, GS::Array<API_Property>& records) {
			header = GetAttributeHeadFromGuid (attribute);
			return ACAPI_Attribute_GetPropertyValuesByGuid (header, properties, records);
		},
		[&header] (const API_Guid&, const API_Property& record) {
			return ACAPI_Attribute_SetProperty (header, record);
		}
	};
	return RunPropertySetBatch (parameters, owner);
}

GS::ObjectState SetBuiltInPropertyValuesOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	using namespace AttributeValueCommands;
	GS::Array<GS::ObjectState> results;
	// Settles the checks that need no Archicad data before the step begins. Accepted values have
	// an empty placeholder in results, which SetBuiltInValuesOfAttribute replaces.
	const std::vector<AttributeToSet> attributes = CollectBuiltInValues (GetPropertyCommandItems (parameters, "attributes"), results);

	const PropertyConversionUtils conversionUtils;
	// All attributes are written in one step. The body returns nothing, as failures go into
	// results, so an attribute that fails does not keep the next one from being written.
	return AnswerResultsOfUndoableStep ("SetBuiltInPropertyValuesOfAttributesCommand", results, [&] {
		for (const AttributeToSet& attribute : attributes)
			SetBuiltInValuesOfAttribute (attribute, conversionUtils, results);
	});
}
