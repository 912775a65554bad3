// Property values as the project keeps them: whether a value fits its definition, and the project
// file's form of a value, read by the definition's collection and value type. The Defaults domain
// keeps the values of tool defaults and favorites in this form, the Properties domain those of
// elements and attributes. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include "ACAPI/APIProperties.hpp"

#include <optional>
#include <string>

namespace acstub::model {

// The definition of the guid as the project has it: a built-in one (completed from the project,
// the options of Renovation Status from its category) or one of the project's own (the Properties
// domain answers this).
std::optional<API_PropertyDefinition> FindPropertyDefinition (const ProjectState& project, const API_Guid& guid);

// Whether the variant fits the definition's collection and value type; an option key must be one
// of the definition's options. Null and user undefined values fit every definition.
bool PropertyValueFits (const API_PropertyDefinition& definition, const API_PropertyValue& value);

// The file's VALUE: a number, text, boolean or guid text for a single value, an option's guid for
// a single choice, a list of those for lists and multiple choices, null for a null value and
// {"userUndefined": true} for a user undefined one.
Json PropertyValueToJson (const API_PropertyDefinition& definition, const API_PropertyValue& value);
// Throws std::runtime_error naming where for a value not of the definition's type or an option
// that is not among its options.
API_PropertyValue PropertyValueFromJson (const Json& json, const API_PropertyDefinition& definition, const std::string& where);

}
