// Property values of elements, as text: reading many properties of many elements, writing item
// by item, and writing one value to many elements all at once.
#include "Commands/Property/ElementValues/ElementValuesCommands.hpp"

#include "Commands/Property/Common/PropertySetBatch.hpp"
#include "Converters/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"
#include "Framework/ObjectItems.hpp"

#include <unordered_map>
#include <vector>

namespace {

// One item of "properties", its guid read once for every element.
struct RequestedProperty {
	bool     hasId;	// a "propertyId" object
	API_Guid guid;	// null when that object holds no guid
};

// Holds what is the same for every element, so the element loop neither parses the items nor
// builds the guid list again. The two lists may differ in length: for the items A, one without
// "propertyId", and A again, properties has three entries and guids has two, A and A.
struct PropertyReadRequest {
	std::vector<RequestedProperty> properties;	// one per item, in answer order
	GS::Array<API_Guid>            guids;		// the non-null guids, in order, repeats kept: what Archicad is asked
	bool                           includeAvailability = false;
};

PropertyReadRequest ReadPropertyRequest (const ObjectItems& properties, bool includeAvailability)
{
	PropertyReadRequest request;
	request.includeAvailability = includeAvailability;
	request.properties.reserve (properties.size ());
	request.guids.SetCapacity (properties.GetSize ());
	for (const GS::ObjectState& item : properties) {
		const GS::ObjectState* id = item.GetObject ("propertyId");
		// A missing "propertyId" and one without a guid both end as the null guid here. Only hasId
		// keeps them apart, and they are answered with different errors later.
		const API_Guid guid = id != nullptr ? GetGuidFromObjectState (*id) : APINULLGuid;
		request.properties.push_back ({ id != nullptr, guid });
		// An item with the null guid stays in properties, so it still gets its entry in the
		// answer, but it is kept out of the query to Archicad.
		if (guid != APINULLGuid)
			request.guids.Push (guid);
	}
	return request;
}

// The records of one element by definition guid; when Archicad answers a guid twice, the first
// record counts. Kept across elements so that its buckets are allocated once per request.
class RecordIndex {
public:
	// Must run after every refill of the records and before the next Find, because the index
	// stores positions, which mean nothing for other contents.
	void Rebuild (const GS::Array<API_Property>& records)
	{
		index.clear ();
		// try_emplace leaves an existing entry alone, which is what makes the first record win:
		// with guid A at positions 0 and 2, A stays mapped to 0.
		for (UIndex i = 0; i < records.GetSize (); ++i)
			index.try_emplace (records[i].definition.guid, i);
		// Only the address is kept, so the array has to outlive the index's use and stay unchanged
		// between Rebuild and Find.
		indexed = &records;
	}

	// The returned pointer leads into the indexed array and is good only until that array is
	// refilled. Before the first Rebuild the map is empty, so the null array pointer is never
	// followed.
	const API_Property* Find (const API_Guid& guid) const
	{
		const auto found = index.find (guid);
		return found == index.end () ? nullptr : &(*indexed)[found->second];
	}

private:
	std::unordered_map<API_Guid, UIndex> index;
	const GS::Array<API_Property>*       indexed = nullptr;
};

// The read rule: a value only from a record that has one.
GS::ObjectState PropertyValueOrError (const API_Property* record)
{
	// No record means either that the item held no guid or that Archicad returned nothing for it;
	// both get the same answer.
	if (record == nullptr)
		return CreateErrorResponse (APIERR_BADPROPERTY, "Property not found or invalid");
	// The status is checked before the conversion, so a record without a value gets this message
	// and not a conversion error.
	if (record->status != API_Property_HasValue)
		return CreateErrorResponse (APIERR_BADPROPERTY, "Not available or not evaluated property");
	GS::UniString text;
	if (const GSErrCode err = GetPropertyValueString (*record, text); err != NoError)
		return CreateErrorResponse (err, "Failed to get property value as string");
	GS::ObjectState entry;
	entry.AddObject ("propertyValue").Add ("value", std::move (text));
	return entry;
}

// The records and the index are working storage lent by the caller and overwritten for each
// element. When the query itself fails, one error stands for the whole element; a problem with a
// single property only fills that property's entry.
GS::ObjectState PropertyValuesOfElement (const API_Guid& elementGuid, const PropertyReadRequest& request,
										 GS::Array<API_Property>& records, RecordIndex& index)
{
	records.Clear ();
	if (const GSErrCode err = ACAPI_Element_GetPropertyValuesByGuid (elementGuid, request.guids, records); err != NoError)
		return CreateErrorResponse (err, "Failed to get property values for element");
	index.Rebuild (records);

	GS::ObjectState item;
	const auto add = item.AddList<GS::ObjectState> ("propertyValues");
	// The loop follows the request and not the records, so the answer has one entry per requested
	// item in the order asked, whatever order or number of records Archicad returns. A property
	// asked for twice is answered twice.
	for (const RequestedProperty& property : request.properties) {
		if (!property.hasId) {
			add (CreateErrorResponse (APIERR_BADPARS, "The 'propertyId' field is missing"));
			continue;
		}
		// The null guid is never requested, so it is never among the records.
		GS::ObjectState entry = PropertyValueOrError (property.guid == APINULLGuid ? nullptr : index.Find (property.guid));
		// Availability is asked separately from the value and added to error entries too, so a
		// caller can see it even where no value could be read. Items without "propertyId" have
		// already been left behind by then.
		if (request.includeAvailability)
			entry.Add ("isAvailable", ACAPI_Element_IsPropertyDefinitionAvailable (elementGuid, property.guid));
		add (std::move (entry));
	}
	return item;
}

}

GS::ObjectState GetPropertyValuesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	ObjectItems properties;
	GetObjectItems (parameters, "elements", elements);
	GetObjectItems (parameters, "properties", properties);
	bool includeAvailability = false;
	parameters.Get ("includeAvailability", includeAvailability);

	// Parsed before the loop, since the property list applies to every element alike.
	const PropertyReadRequest request = ReadPropertyRequest (properties, includeAvailability);
	GS::Array<API_Property> records;
	RecordIndex index;

	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("propertyValuesForElements");
	// Each element gets exactly one entry, in request order. A failing element leaves an error at
	// its position and the loop goes on, so callers can match answers to elements by index.
	for (const GS::ObjectState& element : elements) {
		const GS::ObjectState* id = element.GetObject ("elementId");
		if (id == nullptr)
			add (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
		else
			add (PropertyValuesOfElement (GetGuidFromObjectState (*id), request, records, index));
	}
	return answer;
}

GS::ObjectState SetPropertyValuesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The members are filled by position, so the order of the texts and of the two functions must
	// follow the declaration of PropertySetOwner. The first function reads an element's records,
	// the second writes one record back.
	const PropertySetOwner elements {
		"elementPropertyValues",
		"elementId",
		"elementId is missing",
		"SetPropertyValuesOfElementsCommand",
		"The property is given more than once for this element",
		"Property not found or invalid",
		"Failed to get property values for element",
		"Failed to set property value for element",
		[] (const API_Guid& element, const GS::Array<API_Guid>& properties, GS::Array<API_Property>& records) {
			return ACAPI_Element_GetPropertyValuesByGuid (element, properties, records);
		},
		[] (const API_Guid& element, const API_Property& record) { return ACAPI_Element_SetProperty (element, record); }
	};
	return RunPropertySetBatch (parameters, elements);
}

// Every check and the text conversion come before the undoable step, so a bad request returns
// without opening one. The answer is a single result for the whole request, not one per element.
GS::ObjectState ModifyPropertyValueOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);
	GS::Array<API_Guid> elementGuids;
	elementGuids.SetCapacity (elements.GetSize ());
	for (const GS::ObjectState& element : elements) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", element);
		// One bad element refuses the whole request, unlike the reading command, which puts an
		// error in that element's place.
		if (guid == APINULLGuid)
			return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing or invalid");
		elementGuids.Push (guid);
	}
	if (elementGuids.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "elements is empty");
	const GS::ObjectState* propertyId = parameters.GetObject ("propertyId");
	if (propertyId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "propertyId is missing");
	const GS::ObjectState* propertyValue = parameters.GetObject ("propertyValue");
	GS::UniString text;
	if (propertyValue == nullptr || !propertyValue->Get ("value", text))
		return CreateFailedExecutionResult (APIERR_BADPARS, "value is missing from propertyValue");

	API_Property record;
	record.definition.guid = GetGuidFromObjectState (*propertyId);
	// The full definition is loaded from the guid first, because the conversion below depends on
	// the type of the property.
	if (const GSErrCode err = ACAPI_Property_GetPropertyDefinition (record.definition); err != NoError)
		return CreateFailedExecutionResult (err, "property not found");
	// The record is built from scratch and not read from an element, so its state is set by hand:
	// it has a value, and that value is its own and not the default.
	record.status = API_Property_HasValue;
	record.value.variantStatus = API_VariantStatusNormal;
	record.isDefault = false;
	const PropertyConversionUtils conversionUtils;
	if (const GSErrCode err = ACAPI_Property_SetPropertyValueFromString (text, conversionUtils, record); err != NoError)
		return CreateFailedExecutionResult (err, "the value cannot be converted to the type of the property");

	const GSErrCode err = CallUndoableStep ("ModifyPropertyValueOfElementsCommand", [&] () -> GSErrCode {
		// One call takes the single converted record and all the guids, so there is no loop that
		// could stop halfway through the elements.
		return ACAPI_Property_ModifyPropertyValue (record, elementGuids);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the property value, no element was changed. The property may not be available for every given element.");
	return CreateSuccessfulExecutionResult ();
}
