// The JSON forms that the definition commands read into a property definition: the type names,
// the default value form, the options found by their text, and the availability edits.
#pragma once

#include "ACAPI/APIProperties.hpp"
#include "GSRoot/HashTable.hpp"
#include "Framework/ObjectItems.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>

struct PropertyTypeTriple {
	API_PropertyCollectionType collectionType;
	API_VariantType            valueType;
	API_PropertyMeasureType    measureType;
};

// The 19 type names CreatePropertyDefinitions takes, by exact name.
const GS::HashTable<GS::UniString, PropertyTypeTriple>& PropertyTypeDictionary ();

// Reads the default value form into the definition's default value (its collection type, value
// type and options set before); false with the message when the form is refused.
bool ParseDefaultValue (const GS::ObjectState& form, API_PropertyDefinition& definition, GS::UniString& error);

// The key guid of the first option whose text (the non-localized one for the key
// "nonLocalizedValue", else the display text) is the text; the null guid when none is.
API_Guid FindEnumValueGuid (const GS::Array<API_SingleEnumerationVariant>& options, const GS::UniString& key, const GS::UniString& text);

// Applies the update item's "availability" object to the definition's availability.
bool ApplyAvailabilityEdits (const GS::ObjectState& item, API_PropertyDefinition& definition, GS::UniString& error);

// The guids of the "classificationItemId" objects of the list's items, in order; items without
// one are skipped.
GS::Array<API_Guid> ReadClassificationItemGuids (const GS::ObjectState::List& items);

// A new option with a fresh key guid.
API_SingleEnumerationVariant NewEnumOption (API_VariantType valueType, const GS::UniString& displayValue,
											const GS::Optional<GS::UniString>& nonLocalizedValue);

// Creates every item in order inside one undoable step and answers {field: [...]}, the new id or
// the error item of each; the error of RunUndoableStep when Archicad did not run the step.
GS::ObjectState AnswerCreationsOfUndoableStep (const GS::UniString& title, const char* field, const ObjectItems& items,
											   const std::function<GS::ObjectState (const GS::ObjectState&)>& createItem);
