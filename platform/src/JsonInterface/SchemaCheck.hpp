// JSON-schema checks of add-on command parameters and answers, with "$ref": "#/Name" resolved
// against the command's schema definitions. Compiled schemas are kept: a command's texts never change.
#pragma once

#include "JsonInterface/JsonRequest.hpp"

#include <optional>
#include <stdexcept>
#include <string>

namespace acstub::JsonInterface {

// The schema (or its definitions) is not usable JSON schema.
struct InvalidSchema : std::runtime_error {
	using std::runtime_error::runtime_error;
};

// Answers where and why the value breaks the schema, or nothing when it fits.
std::optional<std::string> FindSchemaMismatch (const std::string& schemaText, const std::optional<std::string>& definitionsText, const Json& value);

bool IsSchemaValidationEnabled ();

}
