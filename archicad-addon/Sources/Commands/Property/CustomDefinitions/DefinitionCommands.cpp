// The project's own property definitions: created, deleted and changed in place (keeping their
// guid, so the values under them stay), all items of a call in one undoable step titled with the
// command's name.
#include "Commands/Property/CustomDefinitions/CustomDefinitionsCommands.hpp"
#include "Commands/Property/CustomDefinitions/DefinitionForms.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

ObjectItems DefinitionItemsOf (const GS::ObjectState& parameters, const char* field)
{
	return GetLeadingObjectItems (parameters, field);
}

// Keeps "not given" apart from "given but empty": a missing field or one that is not text yields
// no value, while "" is returned as a text. The enumeration edits rely on this to tell a field to
// keep from a field to set.
GS::Optional<GS::UniString> TextOf (const GS::ObjectState& object, const char* field)
{
	GS::UniString text;
	if (const GS::ObjectState::Value* value = object.GetValue (field); value != nullptr && value->Get (text))
		return text;
	return GS::NoValue;
}

// The group by its id, or (only when no id is given) the first group of the name.
API_Guid ResolveGroupGuid (const GS::ObjectState& group)
{
	// An id wins over the name and is not looked up here. The caller refuses a null guid; any
	// other guid is left for the create call to judge.
	if (const GS::ObjectState* groupId = group.GetObject ("propertyGroupId"))
		return GetGuidFromObjectState (*groupId);
	GS::UniString name;
	if (!group.Get ("name", name) || name.IsEmpty ())
		return APINULLGuid;
	GS::Array<API_PropertyGroup> groups;
	// A failed listing ends like an unknown name: both give the null guid, which the caller
	// reports as a missing or invalid group.
	if (ACAPI_Property_GetPropertyGroups (groups) != NoError)
		return APINULLGuid;
	for (const API_PropertyGroup& candidate : groups)
		if (candidate.name == name)
			return candidate.guid;
	return APINULLGuid;
}

// Entries without an enumValue or displayValue are skipped here, whereas AddOptions refuses them
// during an update. The definition's valueType must be set before this call, because each new
// option is built with it.
void ReadNewOptions (const GS::ObjectState& given, API_PropertyDefinition& definition)
{
	const GS::ObjectState::Value* field = given.GetValue ("possibleEnumValues");
	const GS::ObjectState::List* list = field != nullptr ? field->GetList () : nullptr;
	if (list == nullptr)
		return;
	for (const GS::ObjectState::Value& entry : *list) {
		const GS::ObjectState* item = entry.GetObject ();
		const GS::ObjectState* enumValue = item != nullptr ? item->GetObject ("enumValue") : nullptr;
		if (enumValue == nullptr)
			continue;
		const GS::Optional<GS::UniString> displayValue = TextOf (*enumValue, "displayValue");
		if (displayValue.HasValue ())
			definition.possibleEnumValues.Push (NewEnumOption (definition.valueType, *displayValue, TextOf (*enumValue, "nonLocalizedValue")));
	}
}

// Fills a definition from nothing and creates it with one call, returning at the first failed
// check, so a refused item creates nothing. The order matters: the type comes before the options,
// and both come before the default value, which is parsed against the definition as filled so far.
GS::ObjectState CreateOneDefinition (const GS::ObjectState& item)
{
	const GS::ObjectState* given = item.GetObject ("propertyDefinition");
	if (given == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "property is missing");
	API_PropertyDefinition definition;
	definition.definitionType = API_PropertyCustomDefinitionType;
	definition.measureType = API_PropertyDefaultMeasureType;
	definition.canValueBeEditable = false;
	const GS::ObjectState* group = given->GetObject ("group");
	if (group == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "group is missing");
	definition.groupGuid = ResolveGroupGuid (*group);
	if (definition.groupGuid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "both group/name and group/propertyGroupId are missing or invalid");
	if (!given->Get ("name", definition.name) || definition.name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "name is missing or empty");
	given->Get ("description", definition.description);
	GS::UniString type;
	if (!given->Get ("type", type) || type.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "type is missing or empty");
	// One type text sets the collection, value and measure types together, so a caller cannot send
	// a mismatched combination of the three.
	const PropertyTypeTriple* types = PropertyTypeDictionary ().GetPtr (type);
	if (types == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString ("invalid type '") + type + "'");
	definition.collectionType = types->collectionType;
	definition.valueType = types->valueType;
	definition.measureType = types->measureType;
	if (const GS::ObjectState::Value* availability = given->GetValue ("availability"))
		if (const GS::ObjectState::List* list = availability->GetList ())
			definition.availability = ReadClassificationItemGuids (*list);
	ReadNewOptions (*given, definition);
	// The starting default is a plain value marked as undefined, with its variant typed like the
	// property. It stands when the item sends no defaultValue.
	definition.defaultValue.hasExpression = false;
	definition.defaultValue.basicValue.singleVariant.variant.type = definition.valueType;
	definition.defaultValue.basicValue.variantStatus = API_VariantStatusUserUndefined;
	if (const GS::ObjectState* defaultValue = given->GetObject ("defaultValue")) {
		GS::UniString error;
		if (!ParseDefaultValue (*defaultValue, definition, error))
			return CreateErrorResponse (APIERR_BADPARS, error);
	}
	// Optional: when it is absent, the false set at the top stays.
	given->Get ("isEditable", definition.canValueBeEditable);
	if (const GSErrCode err = ACAPI_Property_CreatePropertyDefinition (definition); err != NoError)
		return CreateErrorResponse (err, "failed to create the property");
	// The create call fills in the guid of the new definition, so it can be read only after that
	// call has succeeded.
	return CreateIdObjectState ("propertyId", definition.guid);
}

GS::ObjectState DeleteOneDefinition (const GS::ObjectState& item)
{
	const GS::ObjectState* propertyId = item.GetObject ("propertyId");
	if (propertyId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "propertyId is missing");
	if (const GSErrCode err = ACAPI_Property_DeletePropertyDefinition (GetGuidFromObjectState (*propertyId)); err != NoError)
		return CreateFailedExecutionResult (err, "failed to delete property");
	return CreateSuccessfulExecutionResult ();
}

// ---- the enumeration edits of an update ----------------------------------------------------------

// A list field takes part when it is a list, an empty one too.
const GS::ObjectState::List* GivenList (const GS::ObjectState& item, const char* field)
{
	// Null means the field takes no part; an empty list does take part. For example, an empty
	// "expressions" clears all expressions, an empty "enumOrder" fails on a property with three
	// options, and an empty "removeEnumValues" removes nothing but still requires an enumeration.
	const GS::ObjectState::Value* value = item.GetValue (field);
	return value != nullptr ? value->GetList () : nullptr;
}

// The result points into the given array, so use it before the array grows or is replaced.
API_SingleEnumerationVariant* FindOption (GS::Array<API_SingleEnumerationVariant>& options, const API_Guid& key)
{
	for (API_SingleEnumerationVariant& option : options)
		if (option.keyVariant.guidValue == key)
			return &option;
	return nullptr;
}

// Options are found by key and only their texts change, so the keys that values and defaults refer
// to stay the same. Two options can swap texts in one list. A failure midway leaves earlier
// renames in the definition; that is harmless because UpdateOneDefinition then drops its local
// copy unwritten.
bool RenameOptions (const GS::ObjectState::List& entries, API_PropertyDefinition& definition, GS::UniString& error)
{
	for (const GS::ObjectState::Value& value : entries) {
		const GS::ObjectState* entry = value.GetObject ();
		const GS::ObjectState* enumValueId = entry != nullptr ? entry->GetObject ("enumValueId") : nullptr;
		const GS::Optional<GS::UniString> displayValue = entry != nullptr ? TextOf (*entry, "displayValue") : GS::NoValue;
		if (enumValueId == nullptr || !displayValue.HasValue ()) {
			error = "a renameEnumValues entry needs enumValueId and displayValue";
			return false;
		}
		API_SingleEnumerationVariant* option = FindOption (definition.possibleEnumValues, GetGuidFromObjectState (*enumValueId));
		if (option == nullptr) {
			error = "renameEnumValues: enumValueId is not an option of this property";
			return false;
		}
		option->displayVariant.uniStringValue = *displayValue;
		// The non-localized text changes only when it is sent; otherwise the option keeps the one
		// it had.
		if (const GS::Optional<GS::UniString> nonLocalized = TextOf (*entry, "nonLocalizedValue"); nonLocalized.HasValue ())
			option->nonLocalizedValue = nonLocalized;
	}
	return true;
}

// The option list is rebuilt for each entry, so every entry sees the removals before it. An id
// listed twice therefore fails the second time: with options A and B and removals A, A, the second
// pass finds only B and reports an unknown option.
bool RemoveOptions (const GS::ObjectState::List& entries, API_PropertyDefinition& definition, GS::UniString& error)
{
	for (const GS::ObjectState::Value& value : entries) {
		const GS::ObjectState* entry = value.GetObject ();
		const GS::ObjectState* enumValueId = entry != nullptr ? entry->GetObject ("enumValueId") : nullptr;
		if (enumValueId == nullptr) {
			error = "a removeEnumValues entry needs enumValueId";
			return false;
		}
		const API_Guid key = GetGuidFromObjectState (*enumValueId);
		GS::Array<API_SingleEnumerationVariant> kept;
		bool found = false;
		for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues) {
			// Once a match is found the rest is kept unchecked, so one entry removes one option.
			if (!found && option.keyVariant.guidValue == key)
				found = true;
			else
				kept.Push (option);
		}
		if (!found) {
			error = "removeEnumValues: enumValueId is not an option of this property";
			return false;
		}
		definition.possibleEnumValues = kept;
	}
	return true;
}

// Adding an option that already exists is not an error, so the same list can be sent again. With
// the option Red present, adding Red, Blue, Blue leaves Red, Blue: each addition is checked
// against the list as it has grown so far.
bool AddOptions (const GS::ObjectState::List& entries, API_PropertyDefinition& definition, GS::UniString& error)
{
	for (const GS::ObjectState::Value& value : entries) {
		const GS::ObjectState* entry = value.GetObject ();
		const GS::ObjectState* enumValue = entry != nullptr ? entry->GetObject ("enumValue") : nullptr;
		const GS::Optional<GS::UniString> displayValue = enumValue != nullptr ? TextOf (*enumValue, "displayValue") : GS::NoValue;
		if (!displayValue.HasValue ()) {
			error = "an enumValue is missing or has no displayValue";
			return false;
		}
		const GS::Optional<GS::UniString> nonLocalized = TextOf (*enumValue, "nonLocalizedValue");
		// The non-localized text is checked first: an entry that matches an existing option by it
		// is skipped even when its display text is new, and that option's display text stays as it
		// is.
		if (nonLocalized.HasValue () && FindEnumValueGuid (definition.possibleEnumValues, "nonLocalizedValue", *nonLocalized) != APINULLGuid)
			continue;
		if (FindEnumValueGuid (definition.possibleEnumValues, "displayValue", *displayValue) != APINULLGuid)
			continue;
		definition.possibleEnumValues.Push (NewEnumOption (definition.valueType, *displayValue, nonLocalized));
	}
	return true;
}

// Accepts only a full permutation of the options, given by display text. For options A, B, C the
// list C, A, B is taken; A, B fails on the count; A, A, B passes the count but fails when the
// second A is found already placed.
bool ReorderOptions (const GS::ObjectState::List& texts, API_PropertyDefinition& definition, GS::UniString& error)
{
	// A reference to the live list, which match points into as well. The new order is therefore
	// collected separately and assigned only after the loop.
	const GS::Array<API_SingleEnumerationVariant>& options = definition.possibleEnumValues;
	if (texts.size () != options.GetSize ()) {
		error = "enumOrder must list every option exactly once";
		return false;
	}
	GS::Array<API_SingleEnumerationVariant> ordered;
	for (const GS::ObjectState::Value& value : texts) {
		GS::UniString text;
		value.Get (text);
		const API_SingleEnumerationVariant* match = nullptr;
		for (const API_SingleEnumerationVariant& option : options) {
			if (option.displayVariant.uniStringValue != text)
				continue;
			// The search goes on after a hit to find a second option with the same text, since the
			// text alone could not tell which of the two is meant.
			if (match != nullptr) {
				error = GS::UniString ("enumOrder: two options share the text '") + text + "'";
				return false;
			}
			match = &option;
		}
		if (match == nullptr) {
			error = GS::UniString ("enumOrder: '") + text + "' is not an option of this property";
			return false;
		}
		// Equal counts and known texts do not rule out a repeat, which would silently push another
		// option out of the list. Comparing keys catches it.
		for (const API_SingleEnumerationVariant& placed : ordered)
			if (placed.keyVariant.guidValue == match->keyVariant.guidValue) {
				error = "enumOrder must list every option exactly once";
				return false;
			}
		ordered.Push (*match);
	}
	definition.possibleEnumValues = ordered;
	return true;
}

bool ApplyEnumEdits (const GS::ObjectState& item, API_PropertyDefinition& definition, GS::UniString& error)
{
	const GS::ObjectState::List* renames = GivenList (item, "renameEnumValues");
	const GS::ObjectState::List* removals = GivenList (item, "removeEnumValues");
	const GS::ObjectState::List* additions = GivenList (item, "possibleEnumValues");
	const GS::ObjectState::List* order = GivenList (item, "enumOrder");
	// Without any enumeration field the definition passes untouched, so the check below does not
	// block a plain rename of a property that is not an enumeration.
	if (renames == nullptr && removals == nullptr && additions == nullptr && order == nullptr)
		return true;
	if (definition.collectionType != API_PropertySingleChoiceEnumerationCollectionType &&
		definition.collectionType != API_PropertyMultipleChoiceEnumerationCollectionType) {
		error = "property is not an enumeration";
		return false;
	}
	// The order is fixed, and the first failure stops the chain with its own message. Renames and
	// removals work by key, additions are compared with what is left, and the order comes last, so
	// it must use the final texts. From Red, Green, renaming Red to Crimson, removing Green and
	// adding Blue calls for an enumOrder of exactly Crimson and Blue.
	return (renames == nullptr || RenameOptions (*renames, definition, error)) && (removals == nullptr || RemoveOptions (*removals, definition, error)) &&
		   (additions == nullptr || AddOptions (*additions, definition, error)) && (order == nullptr || ReorderOptions (*order, definition, error));
}

bool ApplyDefaultEdits (const GS::ObjectState& item, API_PropertyDefinition& definition, GS::UniString& error)
{
	const GS::ObjectState::List* expressions = GivenList (item, "expressions");
	const GS::ObjectState* defaultValue = item.GetObject ("defaultValue");
	if (expressions != nullptr && defaultValue != nullptr) {
		error = "send expressions or defaultValue, not both";
		return false;
	}
	if (expressions != nullptr) {
		// An update can replace the expressions of a property that already has them, but cannot
		// turn a plain default into an expression.
		if (!definition.defaultValue.hasExpression) {
			error = "property is not expression-based";
			return false;
		}
		// The sent list replaces the old one as a whole; entries that are not text are left out.
		definition.defaultValue.propertyExpressions.Clear ();
		for (const GS::ObjectState::Value& value : *expressions) {
			GS::UniString text;
			if (value.Get (text))
				definition.defaultValue.propertyExpressions.Push (text);
		}
	}
	// Without a defaultValue the current default stays. A new one is parsed against a definition
	// that already carries the enumeration edits of the same item.
	return defaultValue == nullptr || ParseDefaultValue (*defaultValue, definition, error);
}

bool IsOptionKey (const API_PropertyDefinition& definition, const API_Guid& key)
{
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
		if (option.keyVariant.guidValue == key)
			return true;
	return false;
}

// A default that names an option no longer there would leave the definition inconsistent.
bool DefaultIsAnOption (const API_PropertyDefinition& definition)
{
	const API_PropertyValue& basic = definition.defaultValue.basicValue;
	// With an expression, or without a normal value, there is no chosen option to check.
	if (definition.defaultValue.hasExpression || basic.variantStatus != API_VariantStatusNormal)
		return true;
	if (definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType)
		return IsOptionKey (definition, basic.singleVariant.variant.guidValue);
	if (definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType) {
		// One missing key is enough to refuse the whole default; an empty choice passes.
		for (const API_Variant& chosen : basic.listVariant.variants)
			if (!IsOptionKey (definition, chosen.guidValue))
				return false;
	}
	return true;
}

// Reads the current definition, edits that local copy and writes it back with a single call. Every
// check comes before the write, so an item is applied as a whole or not at all, and fields it does
// not send keep their present values.
GS::ObjectState UpdateOneDefinition (const GS::ObjectState& item)
{
	const GS::ObjectState* propertyId = item.GetObject ("propertyId");
	if (propertyId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "propertyId is missing");
	API_PropertyDefinition definition;
	// The guid is the lookup key: the call below uses it to fill in the rest of the definition.
	definition.guid = GetGuidFromObjectState (*propertyId);
	if (ACAPI_Property_GetPropertyDefinition (definition) != NoError)
		return CreateFailedExecutionResult (APIERR_BADPARS, "property not found");
	if (definition.definitionType != API_PropertyCustomDefinitionType)
		return CreateFailedExecutionResult (APIERR_BADPARS, "built-in properties cannot be changed");
	item.Get ("name", definition.name);
	item.Get ("description", definition.description);
	if (const GS::ObjectState* groupId = item.GetObject ("groupId"))
		definition.groupGuid = GetGuidFromObjectState (*groupId);
	GS::UniString error;
	// The enumeration edits must run before the default edits, so that a new default is matched
	// with the options as they will be.
	if (!ApplyEnumEdits (item, definition, error) || !ApplyAvailabilityEdits (item, definition, error) || !ApplyDefaultEdits (item, definition, error))
		return CreateFailedExecutionResult (APIERR_BADPARS, error);
	// Checked only after all edits, because the same item may remove the default option and send
	// another default. With options Red and Blue and the default Red, removing Red alone is
	// refused, while removing it with Blue as the new defaultValue passes this check.
	if (!DefaultIsAnOption (definition))
		return CreateFailedExecutionResult (APIERR_BADPARS, "the default value is an option being removed; send a new defaultValue in the same item");
	if (const GSErrCode err = ACAPI_Property_ChangePropertyDefinition (definition); err != NoError)
		return CreateFailedExecutionResult (err, DescribeDefinitionChangeError (err));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreatePropertyDefinitionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Creation answers a list of new ids under "propertyIds", so its item function returns an id
	// or an error object, not an execution result as the other two do.
	return AnswerCreationsOfUndoableStep ("CreatePropertyDefinitions", "propertyIds", DefinitionItemsOf (parameters, "propertyDefinitions"), CreateOneDefinition);
}

GS::ObjectState DeletePropertyDefinitionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Each item needs a propertyId object, which is also what CreateOneDefinition returns on
	// success.
	return RunItemsInUndoableStep ("DeletePropertyDefinitions", DefinitionItemsOf (parameters, "propertyIds"), DeleteOneDefinition);
}

GS::ObjectState UpdatePropertyDefinitionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return RunItemsInUndoableStep ("UpdatePropertyDefinitions", DefinitionItemsOf (parameters, "propertyDefinitions"), UpdateOneDefinition);
}
