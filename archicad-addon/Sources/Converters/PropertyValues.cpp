/*
 * Writes a property's value as text, handling a few simple forms directly and handing the rest to
 * Archicad. It also sets the symbols that the conversion object returns.
 */
#include "Converters/PropertyValues.hpp"

namespace {

// The display text of the single-choice option the value selects; none when no option matches.
const GS::UniString* SelectedOptionText (const API_Property& property)
{
	// An option is matched by its key's GUID, not by its shown text. The pointer returned leads
	// into the property, so it is good only while that record lives and is unchanged.
	const API_Guid& key = property.value.singleVariant.variant.guidValue;
	for (const API_SingleEnumerationVariant& option : property.definition.possibleEnumValues)
		if (option.keyVariant.guidValue == key)
			return &option.displayVariant.uniStringValue;
	return nullptr;
}

}

GSErrCode GetPropertyValueString (const API_Property& property, GS::UniString& text)
{
	// Tested first, so that the variant of an undefined value is not written as if it were set.
	if (property.value.variantStatus == API_VariantStatusUserUndefined) {
		text = "<Undefined>";
		return NoError;
	}
	const API_Variant& single = property.value.singleVariant.variant;
	switch (property.definition.collectionType) {
		case API_PropertySingleCollectionType:
			switch (property.definition.valueType) {
				case API_PropertyIntegerValueType:
					text = GS::UniString::Printf ("%d", single.intValue);
					return NoError;
				case API_PropertyStringValueType:
					text = single.uniStringValue;
					return NoError;
				case API_PropertyBooleanValueType:
					text = single.boolValue ? "True" : "False";
					return NoError;
				default:
					break;
			}
			break;
		case API_PropertySingleChoiceEnumerationCollectionType:
			if (property.definition.valueType == API_PropertyStringValueType) {
				if (const GS::UniString* option = SelectedOptionText (property)) {
					text = *option;
					return NoError;
				}
			}
			// A choice that matches no option is not an error here: like a single real or a list,
			// it leaves the switch and goes to Archicad's conversion below.
			break;
		default:
			break;
	}
	return ACAPI_Property_GetPropertyValueString (property, &text);
}

PropertyConversionUtils::PropertyConversionUtils () :
	degreeSymbol (u"\u00B0"),
	minuteSymbol ("'"),
	secondSymbol ("\""),
	gradientSymbol ("G"),
	radianSymbol ("R"),
	northSymbol ("N"),
	southSymbol ("S"),
	eastSymbol ("E"),
	// Lower case, unlike the other three compass symbols: the texts scripts send are read so.
	westSymbol ("w")
{
}
