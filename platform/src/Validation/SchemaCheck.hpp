// JSON-schema checks of add-on command parameters and answers, with "$ref": "#/Name" resolved
// against the command's schema definitions. Compiled schemas are kept per command: a command's
// texts never change, so they are asked for and compiled once.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/ObjectState.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace acstub::JsonInterface {

using Json = nlohmann::ordered_json;

// The schema (or its definitions) is not usable JSON schema.
struct InvalidSchema : std::runtime_error {
	using std::runtime_error::runtime_error;
};

enum class SchemaUse {
	Input,
	Response
};

// Which schema of which command: the command's registration serial, never reused in a process.
struct SchemaKey {
	UInt64    command;
	SchemaUse use;
};

// A command's texts, asked for only the first time its schema is needed.
struct SchemaTexts {
	std::optional<std::string> schema;		// none: nothing to check
	std::optional<std::string> definitions;
};
using SchemaTextSource = std::function<SchemaTexts ()>;

// Whether the command has such a schema at all.
bool HasSchema (const SchemaKey& key, const SchemaTextSource& texts);

// Answers where and why the value breaks the schema, or nothing when it fits (or there is none).
std::optional<std::string> FindSchemaMismatch (const SchemaKey& key, const SchemaTextSource& texts, const Json& value);
// The same for a request tree. The quick look reads the tree itself; only a value it cannot pass
// is written out as the library's tree for the full checker, which words the mismatch.
std::optional<std::string> FindSchemaMismatch (const SchemaKey& key, const SchemaTextSource& texts, const GS::ObjectState& value);

bool IsSchemaValidationEnabled ();

}
