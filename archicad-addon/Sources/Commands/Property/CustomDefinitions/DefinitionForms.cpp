// The forms of custom property definitions as the definition commands read them.
#include "Commands/Property/CustomDefinitions/DefinitionForms.hpp"

#include "Converters/FieldRanges.hpp"
#include "Framework/CommandBase.hpp"

#include "GSRoot/Guid.hpp"

#include <limits>

namespace {

// Reads the JSON forms of custom property definitions into Archicad's property structures. A
// constant table ties each type name to its collection, value and measure type, and is loaded once
// into the dictionary that callers look names up in. ParseDefaultValue decides between expressions
// and a basic value; for the status "normal" it passes on to ReadBasicValue, which converts plain
// values through ReadVariant and finds enumeration options through FindEnumValueGuid. The types
// and options must therefore be in the definition before its default value is parsed. A reader
// that refuses a form returns false and leaves the message in its error argument.
struct PropertyTypeRow {
	const char*        name;
	PropertyTypeTriple types;
};

// A measure other than the default one is paired only with the real value type, so "length" and
// "number" hold the same kind of value and differ in the measure alone. The enumeration rows name
// the string type, which is that of the option texts; a chosen default is stored as the option's
// guid instead. Guids have no list row, which matches ReadBasicValue reading no guid lists.
constexpr PropertyTypeRow PropertyTypeRows[] = {
	{ "number", { API_PropertySingleCollectionType, API_PropertyRealValueType, API_PropertyDefaultMeasureType } },
	{ "integer", { API_PropertySingleCollectionType, API_PropertyIntegerValueType, API_PropertyDefaultMeasureType } },
	{ "string", { API_PropertySingleCollectionType, API_PropertyStringValueType, API_PropertyDefaultMeasureType } },
	{ "boolean", { API_PropertySingleCollectionType, API_PropertyBooleanValueType, API_PropertyDefaultMeasureType } },
	{ "guid", { API_PropertySingleCollectionType, API_PropertyGuidValueType, API_PropertyDefaultMeasureType } },
	{ "length", { API_PropertySingleCollectionType, API_PropertyRealValueType, API_PropertyLengthMeasureType } },
	{ "area", { API_PropertySingleCollectionType, API_PropertyRealValueType, API_PropertyAreaMeasureType } },
	{ "volume", { API_PropertySingleCollectionType, API_PropertyRealValueType, API_PropertyVolumeMeasureType } },
	{ "angle", { API_PropertySingleCollectionType, API_PropertyRealValueType, API_PropertyAngleMeasureType } },
	{ "singleEnum", { API_PropertySingleChoiceEnumerationCollectionType, API_PropertyStringValueType, API_PropertyDefaultMeasureType } },
	{ "multiEnum", { API_PropertyMultipleChoiceEnumerationCollectionType, API_PropertyStringValueType, API_PropertyDefaultMeasureType } },
	{ "numberList", { API_PropertyListCollectionType, API_PropertyRealValueType, API_PropertyDefaultMeasureType } },
	{ "integerList", { API_PropertyListCollectionType, API_PropertyIntegerValueType, API_PropertyDefaultMeasureType } },
	{ "stringList", { API_PropertyListCollectionType, API_PropertyStringValueType, API_PropertyDefaultMeasureType } },
	{ "booleanList", { API_PropertyListCollectionType, API_PropertyBooleanValueType, API_PropertyDefaultMeasureType } },
	{ "lengthList", { API_PropertyListCollectionType, API_PropertyRealValueType, API_PropertyLengthMeasureType } },
	{ "areaList", { API_PropertyListCollectionType, API_PropertyRealValueType, API_PropertyAreaMeasureType } },
	{ "volumeList", { API_PropertyListCollectionType, API_PropertyRealValueType, API_PropertyVolumeMeasureType } },
	{ "angleList", { API_PropertyListCollectionType, API_PropertyRealValueType, API_PropertyAngleMeasureType } },
};

// Runs while the add-on's globals are initialized, so it may only use data that is ready by then;
// the rows are constexpr and need no run-time initialization.
GS::HashTable<GS::UniString, PropertyTypeTriple> BuildPropertyTypeDictionary ()
{
	GS::HashTable<GS::UniString, PropertyTypeTriple> dictionary;
	for (const PropertyTypeRow& row : PropertyTypeRows)
		dictionary.Add (GS::UniString (row.name), row.types);
	return dictionary;
}

// Built when the add-on is loaded, never changed.
const GS::HashTable<GS::UniString, PropertyTypeTriple> TheTypeDictionary = BuildPropertyTypeDictionary ();

// Used in the range errors of both single and list values: a list item that does not fit is
// reported under the path of the whole value, without its index.
const char* const ValuePath = "defaultValue/basicDefaultValue/value";

// Skipped and OutOfRange are kept apart because callers react differently: a skipped value is
// passed over and reading goes on, while an out of range one refuses the whole form.
enum class ItemRead { Taken, Skipped, OutOfRange };

// One JSON value as a variant of the value type; a value of another JSON type is skipped, an
// integer that does not fit 32 bits is refused rather than cut.
ItemRead ReadVariant (const GS::ObjectState::Value& value, API_VariantType valueType, API_Variant& variant)
{
	// Set before anything is read, so a skipped variant already carries a type but no value.
	// Callers use the variant only after Taken.
	variant.type = valueType;
	switch (valueType) {
		case API_PropertyIntegerValueType: {
			const Int64* integer = value.GetInteger ();
			if (integer == nullptr)
				return ItemRead::Skipped;
			// The comparison is made in 64 bits, before the cast: 2147483647 is taken, 2147483648
			// is out of range.
			if (*integer < std::numeric_limits<Int32>::min () || *integer > std::numeric_limits<Int32>::max ())
				return ItemRead::OutOfRange;
			variant.intValue = static_cast<Int32> (*integer);
			return ItemRead::Taken;
		}
		case API_PropertyRealValueType:
			// A whole number may arrive as a JSON integer, so both kinds are accepted: 3 is stored
			// as 3.0.
			if (const double* real = value.GetReal ())
				variant.doubleValue = *real;
			else if (const Int64* integer = value.GetInteger ())
				variant.doubleValue = static_cast<double> (*integer);
			else
				return ItemRead::Skipped;
			return ItemRead::Taken;
		case API_PropertyStringValueType:
			return value.Get (variant.uniStringValue) ? ItemRead::Taken : ItemRead::Skipped;
		case API_PropertyBooleanValueType:
			return value.Get (variant.boolValue) ? ItemRead::Taken : ItemRead::Skipped;
		case API_PropertyGuidValueType: {
			GS::UniString text;
			if (!value.Get (text))
				return ItemRead::Skipped;
			variant.guidValue = GSGuid2APIGuid (GS::Guid (text.ToUTF8 ().c_str ()));
			return ItemRead::Taken;
		}
		default:
			return ItemRead::Skipped;
	}
}

// The collection type decides the expected shape: a plain value, an array, an object that names an
// option, or an array of such objects. Single and list collections accept a missing or mistyped
// value and return true, while both enumeration collections refuse it with a message.
bool ReadBasicValue (const GS::ObjectState& basic, API_PropertyDefinition& definition, GS::UniString& error)
{
	API_PropertyValue& value = definition.defaultValue.basicValue;
	const GS::ObjectState::Value* given = basic.GetValue ("value");
	switch (definition.collectionType) {
		case API_PropertySingleCollectionType: {
			// Without a value the variant stays as ParseDefaultValue prepared it, with its type
			// set and the status normal.
			if (given == nullptr)
				return true;
			API_Variant variant;
			const ItemRead read = ReadVariant (*given, definition.valueType, variant);
			if (read == ItemRead::OutOfRange) {
				error = OutOfRangeMessage (ValuePath);
				return false;
			}
			// The value is read into a local variant first, so a skipped read leaves the
			// definition's own variant untouched.
			if (read == ItemRead::Taken)
				value.singleVariant.variant = variant;
			return true;
		}
		case API_PropertyListCollectionType: {
			const GS::ObjectState::List* list = given != nullptr ? given->GetList () : nullptr;
			if (list == nullptr || definition.valueType == API_PropertyGuidValueType)
				return true;
			// Skipped items leave no gap: for "integerList", [1, "a", 3] gives the two variants 1
			// and 3. Items before an out of range one have already been pushed, so the definition
			// is partly filled when this returns false.
			for (const GS::ObjectState::Value& item : *list) {
				API_Variant variant;
				const ItemRead read = ReadVariant (item, definition.valueType, variant);
				if (read == ItemRead::OutOfRange) {
					error = OutOfRangeMessage (ValuePath);
					return false;
				}
				if (read == ItemRead::Taken)
					value.listVariant.variants.Push (variant);
			}
			return true;
		}
		case API_PropertySingleChoiceEnumerationCollectionType: {
			const GS::ObjectState* choice = given != nullptr ? given->GetObject () : nullptr;
			if (choice == nullptr) {
				error = "defaultValue/basicDefaultValue/value is missing";
				return false;
			}
			// The object names its own text field: in {"type": "displayValue", "displayValue":
			// "Red"} the key is "displayValue" and the text is "Red". The key also tells
			// FindEnumValueGuid which text of the options to compare.
			GS::UniString key;
			if (!choice->Get ("type", key) || key.IsEmpty ()) {
				error = "defaultValue/basicDefaultValue/value/type is missing or empty";
				return false;
			}
			GS::UniString text;
			choice->Get (key.ToUTF8 ().c_str (), text);
			// Replaces the value type that ParseDefaultValue put here, because an enumeration
			// default refers to its option by key guid and not by text.
			value.singleVariant.variant.type = API_PropertyGuidValueType;
			value.singleVariant.variant.guidValue = FindEnumValueGuid (definition.possibleEnumValues, key, text);
			if (value.singleVariant.variant.guidValue == APINULLGuid) {
				error = GS::UniString ("defaultValue/basicDefaultValue/value/") + key + " is missing or invalid";
				return false;
			}
			return true;
		}
		case API_PropertyMultipleChoiceEnumerationCollectionType: {
			const GS::ObjectState::List* list = given != nullptr ? given->GetList () : nullptr;
			// Every item is checked to be an object before the loop below, which dereferences
			// GetObject without a test. An empty array, or a single item of another type, refuses
			// the whole value.
			bool allObjects = list != nullptr && !list->empty ();
			if (allObjects)
				for (const GS::ObjectState::Value& item : *list)
					allObjects = allObjects && item.GetObject () != nullptr;
			if (!allObjects) {
				error = "defaultValue/basicDefaultValue/value is missing or empty";
				return false;
			}
			UIndex index = 0;
			for (const GS::ObjectState::Value& item : *list) {
				// The index counts from 0 and appears in the messages, so a fault in the second
				// item is reported at value[1]/enumValueId.
				const GS::UniString at = GS::UniString::Printf ("defaultValue/basicDefaultValue/value[%u]/enumValueId", static_cast<unsigned> (index++));
				const GS::ObjectState* enumValueId = item.GetObject ()->GetObject ("enumValueId");
				if (enumValueId == nullptr) {
					error = at + " is missing or empty";
					return false;
				}
				GS::UniString key;
				if (!enumValueId->Get ("type", key) || key.IsEmpty ()) {
					error = at + "/type is missing or empty";
					return false;
				}
				GS::UniString text;
				enumValueId->Get (key.ToUTF8 ().c_str (), text);
				API_Variant option;
				option.type = API_PropertyGuidValueType;
				option.guidValue = FindEnumValueGuid (definition.possibleEnumValues, key, text);
				if (option.guidValue == APINULLGuid) {
					error = at + "/" + key + " is missing or invalid";
					return false;
				}
				value.listVariant.variants.Push (option);
			}
			return true;
		}
		default:
			return true;
	}
}

// Keeps a missing list apart from an empty one. A missing or non-array field gives no value, while
// [] gives an empty array that counts as given, so "set": [] clears the availability.
GS::Optional<GS::Array<API_Guid>> ReadAvailabilityList (const GS::ObjectState& edits, const char* field)
{
	const GS::ObjectState::Value* given = edits.GetValue (field);
	const GS::ObjectState::List* list = given != nullptr ? given->GetList () : nullptr;
	if (list == nullptr)
		return GS::NoValue;
	return ReadClassificationItemGuids (*list);
}

}

// The reference stays valid while the add-on is loaded. Initializers of globals in other source
// files must not call this, since the order in which they run relative to the dictionary is not
// defined.
const GS::HashTable<GS::UniString, PropertyTypeTriple>& PropertyTypeDictionary ()
{
	return TheTypeDictionary;
}

// The first match in option order wins, so of two options with the same text the later one cannot
// be reached. Callers turn the null guid into their error message.
API_Guid FindEnumValueGuid (const GS::Array<API_SingleEnumerationVariant>& options, const GS::UniString& key, const GS::UniString& text)
{
	const bool nonLocalized = key == GS::UniString ("nonLocalizedValue");
	for (const API_SingleEnumerationVariant& option : options) {
		if (nonLocalized) {
			// HasValue must come first: an option without a non-localized text has nothing to get
			// and never matches this key.
			if (option.nonLocalizedValue.HasValue () && option.nonLocalizedValue.Get () == text)
				return option.keyVariant.guidValue;
		} else if (option.displayVariant.uniStringValue == text) {
			return option.keyVariant.guidValue;
		}
	}
	return APINULLGuid;
}

bool ParseDefaultValue (const GS::ObjectState& form, API_PropertyDefinition& definition, GS::UniString& error)
{
	API_PropertyDefaultValue& defaultValue = definition.defaultValue;
	GS::Array<GS::UniString> expressions;
	if (const GS::ObjectState::Value* given = form.GetValue ("expressions"))
		if (const GS::ObjectState::List* list = given->GetList ())
			for (const GS::ObjectState::Value& item : *list) {
				GS::UniString text;
				if (item.Get (text))
					expressions.Push (text);
			}
	// Expressions take precedence: with at least one text in the list, basicDefaultValue is not
	// looked at. An empty list, or one holding no texts, falls through to the basic value.
	if (!expressions.IsEmpty ()) {
		defaultValue.hasExpression = true;
		defaultValue.propertyExpressions = expressions;
		return true;
	}
	const GS::ObjectState* basic = form.GetObject ("basicDefaultValue");
	if (basic == nullptr) {
		error = "both defaultValue/basicDefaultValue and defaultValue/expressions are missing or empty";
		return false;
	}
	// Clears whatever default the definition held, so that old expressions or list items do not
	// mix with the new value; ReadBasicValue appends to the list and does not empty it.
	defaultValue.hasExpression = false;
	defaultValue.propertyExpressions.Clear ();
	defaultValue.basicValue = API_PropertyValue ();
	defaultValue.basicValue.singleVariant.variant.type = definition.valueType;
	GS::UniString status;
	if (!basic->Get ("status", status) || status.IsEmpty ()) {
		error = "defaultValue/basicDefaultValue/status is missing or empty";
		return false;
	}
	// The value is read only for "normal". "userUndefined" has its own status, and any other text
	// becomes the null status without an error.
	if (status != GS::UniString ("normal")) {
		defaultValue.basicValue.variantStatus = status == GS::UniString ("userUndefined") ? API_VariantStatusUserUndefined : API_VariantStatusNull;
		return true;
	}
	defaultValue.basicValue.variantStatus = API_VariantStatusNormal;
	return ReadBasicValue (*basic, definition, error);
}

GS::Array<API_Guid> ReadClassificationItemGuids (const GS::ObjectState::List& items)
{
	GS::Array<API_Guid> guids;
	for (const GS::ObjectState::Value& item : items)
		if (const GS::ObjectState* object = item.GetObject ())
			if (const GS::ObjectState* itemId = object->GetObject ("classificationItemId"))
				guids.Push (GetGuidFromObjectState (*itemId));
	return guids;
}

bool ApplyAvailabilityEdits (const GS::ObjectState& item, API_PropertyDefinition& definition, GS::UniString& error)
{
	const GS::ObjectState* edits = item.GetObject ("availability");
	if (edits == nullptr)
		return true;
	const GS::Optional<GS::Array<API_Guid>> set = ReadAvailabilityList (*edits, "set");
	const GS::Optional<GS::Array<API_Guid>> add = ReadAvailabilityList (*edits, "add");
	const GS::Optional<GS::Array<API_Guid>> remove = ReadAvailabilityList (*edits, "remove");
	// Checked before the definition is touched, so a refused combination leaves the availability
	// as it was. Lists that are given but empty count here too.
	if (set.HasValue () && (add.HasValue () || remove.HasValue ())) {
		error = "availability takes either set, or add and/or remove";
		return false;
	}
	if (set.HasValue ()) {
		definition.availability = *set;
		return true;
	}
	if (add.HasValue ())
		for (const API_Guid& guid : *add)
			if (!definition.availability.Contains (guid))
				definition.availability.Push (guid);
	// Removal follows adding, so a guid named in both lists ends up absent. With A and B present,
	// add [B, C] and remove [A] leave B and C.
	if (remove.HasValue ()) {
		// The remaining guids go to a second array, so the availability is not changed while it is
		// being walked.
		GS::Array<API_Guid> kept;
		for (const API_Guid& guid : definition.availability)
			if (!remove->Contains (guid))
				kept.Push (guid);
		definition.availability = kept;
	}
	return true;
}

API_SingleEnumerationVariant NewEnumOption (API_VariantType valueType, const GS::UniString& displayValue,
											const GS::Optional<GS::UniString>& nonLocalizedValue)
{
	API_SingleEnumerationVariant option;
	option.keyVariant.type = API_PropertyGuidValueType;
	// The key guid identifies the option, so options with equal display texts still remain
	// distinct.
	option.keyVariant.guidValue = GSGuid2APIGuid (GS::Guid::Generate ());
	option.displayVariant.type = valueType;
	option.displayVariant.uniStringValue = displayValue;
	option.nonLocalizedValue = nonLocalizedValue;
	return option;
}

GS::ObjectState AnswerCreationsOfUndoableStep (const GS::UniString& title, const char* field, const ObjectItems& items,
											   const std::function<GS::ObjectState (const GS::ObjectState&)>& createItem)
{
	GS::Array<GS::ObjectState> created;
	created.SetCapacity (items.GetSize ());
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode {
		// The step reports NoError whatever createItem answers: a failed item puts its error entry
		// in the list, and the following items are still created.
		for (const GS::ObjectState& item : items)
			created.Push (createItem (item));
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState answer;
	answer.Add (field, std::move (created));
	return answer;
}
