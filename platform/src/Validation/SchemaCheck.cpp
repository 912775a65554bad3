// The schema checker over valijson: the one translation unit that includes it.
#include "Validation/SchemaCheck.hpp"
#include "Validation/QuickSchema.hpp"
#include "StandIn/JsonInterface.hpp"

// Without it valijson aborts the process on a bad schema instead of throwing.
#define VALIJSON_USE_EXCEPTIONS 1
// GCC 12 at -O3 sees an overlap in the library's in-place string replace that cannot happen, and
// reports it although every frame lies in a system header: the library's warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <OrderedJsonAdapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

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
	if (pattern == acstub::JsonInterface::GuidPattern) {
		matches = acstub::JsonInterface::IsGuidText (m_target.asString ());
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
// The full checker's schema, and the quick look of it where the quick look can read it.
struct Checker {
	valijson::Schema             full;
	std::unique_ptr<QuickSchema> quick;
};
using CompiledSchema = std::shared_ptr<const Checker>;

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
	auto checker = std::make_shared<Checker> ();
	try {
		valijson::SchemaParser parser;
		valijson::adapters::NlohmannJsonAdapter adapter (root);
		parser.populateSchema (adapter, checker->full);
	} catch (const std::exception& error) {
		throw InvalidSchema (error.what ());
	}
	checker->quick = QuickSchema::Compile (root);
	return checker;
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

Json JsonOf (const GS::ObjectState& object);

// The tree as the library's tree its text would have been read into, for the full checker.
// Non-negative integers are unsigned, as the library reads them.
Json JsonValueOf (const GS::ObjectState::Value& value)
{
	switch (value.GetType ()) {
		case GS::ObjectState::Type::Bool:		return *value.GetBool ();
		case GS::ObjectState::Type::Integer: {
			const Int64 integer = *value.GetInteger ();
			return integer >= 0 ? Json (UInt64 (integer)) : Json (integer);
		}
		case GS::ObjectState::Type::Real:		return *value.GetReal ();
		case GS::ObjectState::Type::String:		return *value.GetString ();
		case GS::ObjectState::Type::Object:		return JsonOf (*value.GetObject ());
		case GS::ObjectState::Type::List: {
			Json array = Json::array ();
			const GS::ObjectState::List& list = *value.GetList ();
			array.get_ref<Json::array_t&> ().reserve (list.size ());
			for (const GS::ObjectState::Value& item : list)
				array.push_back (JsonValueOf (item));
			return array;
		}
		default:								return nullptr;
	}
}

Json JsonOf (const GS::ObjectState& object)
{
	Json result = Json::object ();
	Json::object_t::Container& fields = result.get_ref<Json::object_t&> ();
	const UIndex count = object.GetFieldCount ();
	fields.reserve (count);
	for (UIndex i = 0; i < count; ++i)
		fields.emplace_back (object.GetFieldName (i), JsonValueOf (object.GetFieldValue (i)));
	return result;
}

std::string Describe (valijson::ValidationResults& results);

std::optional<std::string> FullCheck (const Checker& checker, const Json& value)
{
	valijson::Validator validator;
	valijson::ValidationResults results;
	valijson::adapters::OrderedNlohmannJsonAdapter adapter (value);
	if (validator.validate (checker.full, adapter, &results))
		return std::nullopt;
	return Describe (results);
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
	CompiledSchema checker = FindOrCompile (key, texts);
	if (checker == nullptr)
		return std::nullopt;
	if (checker->quick != nullptr && checker->quick->Fits (value))
		return std::nullopt;
	return FullCheck (*checker, value);
}

std::optional<std::string> FindSchemaMismatch (const SchemaKey& key, const SchemaTextSource& texts, const GS::ObjectState& value)
{
	CompiledSchema checker = FindOrCompile (key, texts);
	if (checker == nullptr)
		return std::nullopt;
	if (checker->quick != nullptr && checker->quick->Fits (value))
		return std::nullopt;
	return FullCheck (*checker, JsonOf (value));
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
