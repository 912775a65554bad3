/*
 * Checks a JSON value against a schema text with valijson and answers the first failure as
 * readable text. FindSchemaMismatch gets the compiled schema from a process-wide cache, which
 * parses and compiles a text on first use, and then validates without holding the cache's lock.
 * Unusable schema or definitions texts surface as InvalidSchema, while a value that does not fit
 * is an ordinary answer. The on/off switch is only stored and reported here: FindSchemaMismatch
 * validates whatever its setting.
 */
#include "JsonInterface/SchemaCheck.hpp"
#include "StandIn/JsonInterface.hpp"

// Without it valijson aborts the process on a bad schema instead of throwing.
#define VALIJSON_USE_EXCEPTIONS 1
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace acstub::JsonInterface {

namespace {

// Atomic, so one thread may switch validation while another asks for it.
std::atomic<bool> validationEnabled { true };

using Definitions = std::shared_ptr<const nlohmann::json>;
using CompiledSchema = std::shared_ptr<const valijson::Schema>;

// Keyed by content, not by command object: a test that registers a new command at a freed
// command's address must never meet the old command's schema.
struct SchemaCache {
	std::mutex mutex;
	std::map<std::string, Definitions> definitions;
	// The pointer is the address of the parsed definitions, or null for a command without any. It
	// can serve as a key because the definitions map holds those objects and drops none, so an
	// address is not reused. The same schema text with other definitions gets its own entry.
	std::map<std::pair<const nlohmann::json*, std::string>, CompiledSchema> schemas;
};

SchemaCache& TheCache ()
{
	static SchemaCache cache;
	return cache;
}

nlohmann::json ParseSchemaText (const std::string& text, const char* what)
{
	try {
		return nlohmann::json::parse (text);
	} catch (const nlohmann::json::exception& error) {
		throw InvalidSchema (std::string (what) + " is not valid JSON: " + error.what ());
	}
}

Definitions ParseDefinitions (const std::string& text)
{
	auto definitions = std::make_shared<nlohmann::json> (ParseSchemaText (text, "The schema definitions text"));
	if (!definitions->is_object ())
		throw InvalidSchema ("The schema definitions text is not a JSON object.");
	return definitions;
}

// The definitions become members of the schema's root, so "#/Name" is a plain JSON pointer into it.
CompiledSchema Compile (const std::string& schemaText, const nlohmann::json* definitions)
{
	// Parsed outside the try block below, so its InvalidSchema keeps its own wording.
	nlohmann::json root = ParseSchemaText (schemaText, "The schema");
	if (definitions != nullptr) {
		if (!root.is_object ())
			throw InvalidSchema ("The schema is not a JSON object.");
		// The schema's own members win: a definition named like one of them, say "type" beside an
		// existing "type", is left out.
		for (const auto& [name, definition] : definitions->items ())
			if (!root.contains (name))
				root[name] = definition;
	}
	auto schema = std::make_shared<valijson::Schema> ();
	try {
		valijson::SchemaParser parser;
		valijson::adapters::NlohmannJsonAdapter adapter (root);
		parser.populateSchema (adapter, *schema);
	} catch (const std::exception& error) {
		throw InvalidSchema (error.what ());
	}
	return schema;
}

CompiledSchema FindOrCompile (const std::string& schemaText, const std::optional<std::string>& definitionsText)
{
	SchemaCache& cache = TheCache ();
	// Held through parsing and compiling, so two threads asking for the same new schema compile it
	// once. If either step throws, nothing is entered for it and the next call tries again.
	std::lock_guard lock (cache.mutex);
	const nlohmann::json* definitions = nullptr;
	if (definitionsText.has_value ()) {
		auto known = cache.definitions.find (*definitionsText);
		if (known == cache.definitions.end ())
			known = cache.definitions.emplace (*definitionsText, ParseDefinitions (*definitionsText)).first;
		definitions = known->second.get ();
	}
	auto key = std::make_pair (definitions, schemaText);
	auto known = cache.schemas.find (key);
	if (known == cache.schemas.end ())
		known = cache.schemas.emplace (std::move (key), Compile (schemaText, definitions)).first;
	return known->second;
}

// valijson lists the innermost failure first: it names the offending field most exactly.
std::string Describe (valijson::ValidationResults& results)
{
	valijson::ValidationResults::Error error;
	if (!results.popError (error))
		return "the value does not match the schema.";
	std::string path;
	for (const std::string& part : error.context)
		path += part;
	return path + ": " + error.description;
}

}

std::optional<std::string> FindSchemaMismatch (const std::string& schemaText, const std::optional<std::string>& definitionsText, const Json& value)
{
	CompiledSchema schema = FindOrCompile (schemaText, definitionsText);
	// The adapter works on nlohmann::json, not the ordered Json, hence the copy. It must stay
	// alive while the adapter refers to it.
	const nlohmann::json document = value;
	valijson::Validator validator;
	valijson::ValidationResults results;
	valijson::adapters::NlohmannJsonAdapter adapter (document);
	if (validator.validate (*schema, adapter, &results))
		return std::nullopt;
	return Describe (results);
}

bool IsSchemaValidationEnabled ()
{
	return validationEnabled;
}

}

namespace acstub {

void SetInputSchemaValidation (bool enabled)
{
	JsonInterface::validationEnabled = enabled;
}

bool IsInputSchemaValidationEnabled ()
{
	return JsonInterface::validationEnabled;
}

}
