// Property values as the project keeps them and writes them into its file.
#include "Core/PropertyValueForms.hpp"

#include <algorithm>
#include <stdexcept>

namespace acstub::model {

namespace {

// True for both the single and the multiple choice collections, whose values are kept as option
// keys rather than as plain values.
bool IsEnumeration (API_PropertyCollectionType collection)
{
	return collection == API_PropertySingleChoiceEnumerationCollectionType || collection == API_PropertyMultipleChoiceEnumerationCollectionType;
}

// The match is on the option's key guid alone; the value that the option displays plays no part. A
// definition without options has no match for any key.
bool IsOption (const API_PropertyDefinition& definition, const API_Guid& key)
{
	return std::any_of (definition.possibleEnumValues.begin (), definition.possibleEnumValues.end (),
						[&] (const API_SingleEnumerationVariant& option) { return option.keyVariant.guidValue == key; });
}

// A chosen option travels as its key; the variant may call itself a guid or carry the value type.
bool FitsAsOption (const API_PropertyDefinition& definition, const API_Variant& variant)
{
	// Whichever type the variant carries, only its guidValue is checked against the options, so a
	// matching type with an unknown key still fails.
	return (variant.type == API_PropertyGuidValueType || variant.type == definition.valueType) && IsOption (definition, variant.guidValue);
}

// The undefined type is ruled out first, because otherwise a variant left undefined would match a
// definition that has no value type.
bool FitsAsItem (const API_PropertyDefinition& definition, const API_Variant& variant)
{
	return definition.valueType != API_PropertyUndefinedValueType && variant.type == definition.valueType;
}

// The variant's own type picks the field, not the definition's. Types without a case of their own,
// text among them, are written from uniStringValue.
Json ItemToJson (const API_Variant& variant)
{
	switch (variant.type) {
		case API_PropertyIntegerValueType: return variant.intValue;
		case API_PropertyRealValueType:    return variant.doubleValue;
		case API_PropertyBooleanValueType: return variant.boolValue;
		case API_PropertyGuidValueType:    return GuidText (variant.guidValue);
		default:                           return variant.uniStringValue.ToUTF8 ();
	}
}

// The definition's value type decides what the JSON must be, so nothing is inferred from the JSON
// itself. The where text goes into the error messages, to lead the reader to the faulty place in
// the file.
API_Variant ItemFromJson (const Json& json, API_VariantType type, const std::string& where)
{
	API_Variant variant;
	variant.type = type;
	switch (type) {
		case API_PropertyIntegerValueType: variant.intValue = ReadIntegerValue<Int32> (json, where); break;
		case API_PropertyRealValueType:    variant.doubleValue = ReadNumber (json, where); break;
		case API_PropertyStringValueType:  variant.uniStringValue = GS::UniString (ReadText (json, where)); break;
		case API_PropertyBooleanValueType:
			if (!json.is_boolean ())
				throw std::runtime_error (where + ": expected a boolean");
			variant.boolValue = json.get<bool> ();
			break;
		case API_PropertyGuidValueType: variant.guidValue = ReadGuid (json, where); break;
		default: throw std::runtime_error (where + ": the definition has no value type");
	}
	return variant;
}

// An option read from the file is always typed as a guid, whatever the definition's value type.
// One that was stored under the value type therefore comes back as a guid variant after a write
// and a read, and FitsAsOption accepts both.
API_Variant OptionFromJson (const Json& json, const API_PropertyDefinition& definition, const std::string& where)
{
	API_Variant variant;
	variant.type = API_PropertyGuidValueType;
	variant.guidValue = ReadGuid (json, where);
	if (!IsOption (definition, variant.guidValue))
		throw std::runtime_error (where + ": not one of the definition's options");
	return variant;
}

// Hands back the same reference it was given, so that the list check can sit inside a loop
// condition.
const Json& ListOf (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	return json;
}

}

bool PropertyValueFits (const API_PropertyDefinition& definition, const API_PropertyValue& value)
{
	// These two states carry no item to check, so they pass before the collection type is looked
	// at, even for a definition without one.
	if (value.variantStatus == API_VariantStatusNull || value.variantStatus == API_VariantStatusUserUndefined)
		return true;
	if (value.variantStatus != API_VariantStatusNormal)
		return false;
	// An empty list fits, since all_of holds over no items; one unfit item makes the whole value
	// fail.
	const auto& items = value.listVariant.variants;
	switch (definition.collectionType) {
		case API_PropertySingleCollectionType:
			return FitsAsItem (definition, value.singleVariant.variant);
		case API_PropertyListCollectionType:
			return std::all_of (items.begin (), items.end (), [&] (const API_Variant& item) { return FitsAsItem (definition, item); });
		case API_PropertySingleChoiceEnumerationCollectionType:
			return FitsAsOption (definition, value.singleVariant.variant);
		case API_PropertyMultipleChoiceEnumerationCollectionType:
			return std::all_of (items.begin (), items.end (), [&] (const API_Variant& item) { return FitsAsOption (definition, item); });
		default:
			return false;
	}
}

Json PropertyValueToJson (const API_PropertyDefinition& definition, const API_PropertyValue& value)
{
	if (value.variantStatus == API_VariantStatusNull)
		return Json ();
	if (value.variantStatus == API_VariantStatusUserUndefined)
		return Json { { "userUndefined", true } };
	// Options are written by key from guidValue whatever the variant's type. ItemToJson would go
	// by that type and, for an option typed as an integer, write intValue instead of the key.
	const bool enumeration = IsEnumeration (definition.collectionType);
	if (definition.collectionType == API_PropertyListCollectionType || definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType) {
		Json list = Json::array ();
		for (const API_Variant& item : value.listVariant.variants)
			list.push_back (enumeration ? Json (GuidText (item.guidValue)) : ItemToJson (item));
		return list;
	}
	return enumeration ? Json (GuidText (value.singleVariant.variant.guidValue)) : ItemToJson (value.singleVariant.variant);
}

API_PropertyValue PropertyValueFromJson (const Json& json, const API_PropertyDefinition& definition, const std::string& where)
{
	API_PropertyValue value;
	if (json.is_null ())
		return value;
	if (json.is_object ()) {
		// The size test turns away extra keys: {"userUndefined": true, "x": 1} has size 2 and
		// throws, as does {"userUndefined": false}.
		if (json.size () != 1 || json.value ("userUndefined", false) != true)
			throw std::runtime_error (where + ": expected {\"userUndefined\": true}");
		value.variantStatus = API_VariantStatusUserUndefined;
		return value;
	}
	// Anything that is neither null nor an object counts as a normal value, and the definition now
	// decides how it is read.
	value.variantStatus = API_VariantStatusNormal;
	switch (definition.collectionType) {
		case API_PropertySingleCollectionType:
			value.singleVariant.variant = ItemFromJson (json, definition.valueType, where);
			break;
		case API_PropertySingleChoiceEnumerationCollectionType:
			value.singleVariant.variant = OptionFromJson (json, definition, where);
			break;
		case API_PropertyListCollectionType:
			// ListOf runs in the condition, hence before the first json[i]: a bare 5, whose size()
			// is 1, is refused there. An empty list gives a normal value without items. The third
			// item's errors are reported at where + "[2]".
			for (size_t i = 0; i < ListOf (json, where).size (); ++i)
				value.listVariant.variants.Push (ItemFromJson (json[i], definition.valueType, where + "[" + std::to_string (i) + "]"));
			break;
		case API_PropertyMultipleChoiceEnumerationCollectionType:
			for (size_t i = 0; i < ListOf (json, where).size (); ++i)
				value.listVariant.variants.Push (OptionFromJson (json[i], definition, where + "[" + std::to_string (i) + "]"));
			break;
		default:
			throw std::runtime_error (where + ": the definition has no collection type");
	}
	return value;
}

}
