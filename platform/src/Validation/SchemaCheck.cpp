// The schema checker over valijson: the one translation unit that includes it.
#include "Validation/SchemaCheck.hpp"
#include "StandIn/JsonInterface.hpp"

// Without it valijson aborts the process on a bad schema instead of throwing.
#define VALIJSON_USE_EXCEPTIONS 1
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <OrderedJsonAdapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr const char* GuidPattern = "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$";

bool IsGuidText (const std::string& text)
{
	constexpr size_t Length = 36;
	if (text.size () != Length)
		return false;
	for (size_t i = 0; i < Length; ++i) {
		const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
		if (dash ? text[i] != '-' : !std::isxdigit (static_cast<unsigned char> (text[i])))
			return false;
	}
	return true;
}

}

// Every id of a request meets the guid pattern, and std::regex made that most of the time a check
// takes: that one pattern is matched by hand, with the same result; any other goes to std::regex
// as before.
template <>
bool valijson::ValidationVisitor<valijson::adapters::OrderedNlohmannJsonAdapter>::visit (const valijson::constraints::PatternConstraint& constraint)
{
	if ((m_strictTypes && !m_target.isString ()) || !m_target.maybeString ())
		return true;
	const std::string pattern (constraint.getPattern<std::string::allocator_type> ());
	bool matches = false;
	if (pattern == GuidPattern) {
		matches = IsGuidText (m_target.asString ());
	} else {
		auto it = m_regexesCache.find (pattern);
		if (it == m_regexesCache.end ())
			it = m_regexesCache.emplace (pattern, std::regex (pattern)).first;
		matches = std::regex_search (m_target.asString (), it->second);
	}
	if (!matches && m_results)
		m_results->pushError (m_context, "Failed to match regex specified by 'pattern' constraint.");
	return matches;
}

namespace acstub::JsonInterface {

namespace {

std::atomic<bool> validationEnabled { true };

using Definitions = std::shared_ptr<const nlohmann::json>;
using CompiledSchema = std::shared_ptr<const valijson::Schema>;

// Definitions are shared by content (every command of an add-on attaches the same text); compiled
// schemas are kept per command and use, a null one standing for "no schema".
struct SchemaCache {
	std::mutex mutex;
	std::map<std::string, Definitions> definitions;
	std::map<std::pair<UInt64, SchemaUse>, CompiledSchema> schemas;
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
	} catch (const nlohmann::json::parse_error& error) {
		throw InvalidSchema (std::string (what) + " is not valid JSON (at byte " + std::to_string (error.byte) + ").");
	} catch (const nlohmann::json::exception&) {
		throw InvalidSchema (std::string (what) + " is not valid JSON: a number is out of range.");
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
	nlohmann::json root = ParseSchemaText (schemaText, "The schema");
	if (definitions != nullptr) {
		if (!root.is_object ())
			throw InvalidSchema ("The schema is not a JSON object.");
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

CompiledSchema FindOrCompile (const SchemaKey& key, const SchemaTextSource& texts)
{
	SchemaCache& cache = TheCache ();
	std::lock_guard lock (cache.mutex);
	const auto cacheKey = std::make_pair (key.command, key.use);
	if (auto known = cache.schemas.find (cacheKey); known != cache.schemas.end ())
		return known->second;
	const SchemaTexts given = texts ();
	CompiledSchema compiled;
	if (given.schema.has_value ()) {
		const nlohmann::json* definitions = nullptr;
		if (given.definitions.has_value ()) {
			auto known = cache.definitions.find (*given.definitions);
			if (known == cache.definitions.end ())
				known = cache.definitions.emplace (*given.definitions, ParseDefinitions (*given.definitions)).first;
			definitions = known->second.get ();
		}
		compiled = Compile (*given.schema, definitions);
	}
	cache.schemas.emplace (cacheKey, compiled);
	return compiled;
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

bool HasSchema (const SchemaKey& key, const SchemaTextSource& texts)
{
	return FindOrCompile (key, texts) != nullptr;
}

std::optional<std::string> FindSchemaMismatch (const SchemaKey& key, const SchemaTextSource& texts, const Json& value)
{
	CompiledSchema schema = FindOrCompile (key, texts);
	if (schema == nullptr)
		return std::nullopt;
	valijson::Validator validator;
	valijson::ValidationResults results;
	valijson::adapters::OrderedNlohmannJsonAdapter adapter (value);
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
