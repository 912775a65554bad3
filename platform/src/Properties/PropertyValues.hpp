// What the value calls of elements, attributes and tool defaults share: the records they answer
// and the checks of a value to write. Internal to acplatform; callers hold the session lock.
#pragma once

#include "Properties/PropertyDefinitions.hpp"

#include <unordered_map>

namespace acstub::model {

// The owner's own values by definition.
using OwnValues = std::unordered_map<API_Guid, const API_PropertyValue*>;
OwnValues IndexOwnValues (const std::vector<StoredPropertyValue>* values);

// The record of a custom definition for an owner: its own value, else the default (status rule).
API_Property CustomValueRecord (const API_PropertyDefinition& definition, bool available, const API_PropertyValue* own);

// Whether the record may be written to the owner: APIERR_BADID for no such definition,
// APIERR_BADPARS for one that is not available for the owner or not editable, and for a value
// that does not fit it (built-ins take normal values only, and no return to a default).
GSErrCode CheckPropertyWrite (const ProjectState& project, const PropertyOwner& owner, const API_Property& record,
							  std::optional<API_PropertyDefinition>& definition);

// Gives values the record's value of the definition (a default record drops the own one).
void KeepOwnValue (std::vector<StoredPropertyValue>& values, const API_Guid& definition, const API_Property& record);

// The call-log key of a tool default: its type's English name, as the Defaults domain writes it.
std::string ToolDefaultKey (const API_ElemType& type);

}
