// The records of property values and the checks of a value to write, shared by every owner.
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Elements/ElementTypes.hpp"

#include <algorithm>

namespace acstub::model {

// The index points into the given vector, so it holds only until that vector changes or goes away.
// Null gives an empty index, and of two entries for one definition the first stays, since emplace
// does not replace.
OwnValues IndexOwnValues (const std::vector<StoredPropertyValue>* values)
{
	OwnValues index;
	if (values == nullptr)
		return index;
	index.reserve (values->size ());
	for (const StoredPropertyValue& stored : *values)
		index.emplace (stored.definition, &stored.value);
	return index;
}

API_Property CustomValueRecord (const API_PropertyDefinition& definition, bool available, const API_PropertyValue* own)
{
	// An own value counts only while the definition is available; otherwise the default record is
	// answered even if a value is held.
	if (available && own != nullptr)
		return OwnValueRecord (definition, *own);
	return DefaultValueRecord (definition, available);
}

// The lookup fills definition before the other checks, so it holds the definition found even when
// APIERR_BADPARS comes back.
GSErrCode CheckPropertyWrite (const ProjectState& project, const PropertyOwner& owner, const API_Property& record,
							  std::optional<API_PropertyDefinition>& definition)
{
	definition = FindPropertyDefinition (project, record.definition.guid);
	if (!definition.has_value ())
		return APIERR_BADID;
	if (!definition->canValueBeEditable || !IsPropertyAvailable (project, *definition, owner))
		return APIERR_BADPARS;
	if (definition->definitionType != API_PropertyCustomDefinitionType) {
		// A built-in's value is the model's: it has no default to return to and no undefined state.
		if (record.isDefault && definition->guid != BuiltInProperty::RenovationStatus)
			return APIERR_BADPARS;
		if (!record.isDefault && record.value.variantStatus != API_VariantStatusNormal)
			return APIERR_BADPARS;
	}
	// A default record skips this check because its value is not used: KeepOwnValue only erases
	// for it.
	if (!record.isDefault && !PropertyValueFits (*definition, record.value))
		return APIERR_BADPARS;
	return NoError;
}

// Replacing in place keeps one entry per definition. Erasing or appending moves entries, which
// ends any index made by IndexOwnValues.
void KeepOwnValue (std::vector<StoredPropertyValue>& values, const API_Guid& definition, const API_Property& record)
{
	const auto held = std::find_if (values.begin (), values.end (), [&] (const StoredPropertyValue& stored) { return stored.definition == definition; });
	if (record.isDefault) {
		if (held != values.end ())
			values.erase (held);
	} else if (held != values.end ())
		held->value = record.value;
	else
		values.push_back ({ definition, record.value });
}

std::string ToolDefaultKey (const API_ElemType& type)
{
	// A type without an entry in the table is keyed by its number in decimal.
	const ElemTypeInfo* info = FindElemTypeInfo (type.typeID);
	return info != nullptr ? info->name : std::to_string (Int32 (type.typeID));
}

}
