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
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace acstub::JsonInterface {

namespace {

using JsonType = valijson::constraints::TypeConstraint::JsonType;
using OrderedAdapter = valijson::adapters::OrderedNlohmannJsonAdapter;

// The enumerations of the schema being checked: the parsed schema keeps its enum values frozen
// and unreadable, so a refusal finds the names it can offer here.
thread_local const std::vector<nlohmann::json>* enumsOfTheCheck = nullptr;

const char* NameOf (JsonType type)
{
	switch (type) {
		case JsonType::kArray:		return "an array";
		case JsonType::kBoolean:	return "a boolean";
		case JsonType::kInteger:	return "an integer";
		case JsonType::kNull:		return "null";
		case JsonType::kNumber:		return "a number";
		case JsonType::kObject:		return "an object";
		case JsonType::kString:		return "a string";
		default:					return "any value";
	}
}

const char* TypeNameOf (const OrderedAdapter& value)
{
	if (value.isString ())	return "a string";
	if (value.isInteger ())	return "an integer";
	if (value.isDouble ())	return "a number";
	if (value.isBool ())	return "a boolean";
	if (value.isNull ())	return "null";
	if (value.isArray ())	return "an array";
	return "an object";
}

const char* TypeNameOf (const nlohmann::json& value)
{
	switch (value.type ()) {
		case nlohmann::json::value_t::string:			return "a string";
		case nlohmann::json::value_t::number_integer:
		case nlohmann::json::value_t::number_unsigned:	return "an integer";
		case nlohmann::json::value_t::number_float:		return "a number";
		case nlohmann::json::value_t::boolean:			return "a boolean";
		case nlohmann::json::value_t::null:				return "null";
		case nlohmann::json::value_t::array:			return "an array";
		default:										return "an object";
	}
}

// "a", "a or b", "a, b or c".
std::string Alternatives (const std::vector<std::string>& names, const char* last)
{
	std::string text;
	for (size_t i = 0; i < names.size (); ++i) {
		if (i > 0)
			text += i + 1 == names.size () ? last : ", ";
		text += names[i];
	}
	return text;
}

std::string Expected (const std::vector<std::string>& types, const OrderedAdapter& value)
{
	return "Expected " + Alternatives (types, " or ") + ", got " + TypeNameOf (value) + ".";
}

std::string TextOf (const OrderedAdapter& value)
{
	if (value.isString ())
		return nlohmann::json (value.asString ()).dump ();
	if (value.isInteger ())
		return std::to_string (value.asInteger ());
	if (value.isDouble ())
		return nlohmann::json (value.asDouble ()).dump ();
	if (value.isBool ())
		return value.asBool () ? "true" : "false";
	return "The value";
}

std::string Lower (std::string text)
{
	std::transform (text.begin (), text.end (), text.begin (), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
	return text;
}

size_t EditDistance (const std::string& a, const std::string& b)
{
	std::vector<size_t> row (b.size () + 1);
	for (size_t j = 0; j <= b.size (); ++j)
		row[j] = j;
	for (size_t i = 1; i <= a.size (); ++i) {
		size_t diagonal = row[0];
		row[0] = i;
		for (size_t j = 1; j <= b.size (); ++j) {
			const size_t above = row[j];
			row[j] = std::min ({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
			diagonal = above;
		}
	}
	return row[b.size ()];
}

// The allowed names nearest to a given one, ignoring case: at most three, each a few edits away
// or the start of the other ("Stair" for "Staircase").
std::vector<std::string> NearestNames (const std::string& given, const nlohmann::json& allowed)
{
	const std::string wanted = Lower (given);
	const size_t tolerance = std::max<size_t> (2, wanted.size () / 3);
	std::vector<std::pair<size_t, size_t>> near;	// distance, place in the list
	for (size_t i = 0; i < allowed.size (); ++i) {
		const std::string name = Lower (allowed[i].get<std::string> ());
		// No fewer edits than the lengths differ by, and exactly that many where one starts the
		// other: a long text given is not measured against every name letter by letter.
		const size_t apart = wanted.size () > name.size () ? wanted.size () - name.size () : name.size () - wanted.size ();
		const bool starts = !name.empty () && (wanted.starts_with (name) || name.starts_with (wanted));
		if (starts)
			near.emplace_back (apart, i);
		else if (apart <= tolerance) {
			if (const size_t distance = EditDistance (wanted, name); distance <= tolerance)
				near.emplace_back (distance, i);
		}
	}
	std::stable_sort (near.begin (), near.end ());
	std::vector<std::string> names;
	for (size_t i = 0; i < near.size () && i < 3; ++i)
		names.push_back (allowed[near[i].second].dump ());
	return names;
}

const nlohmann::json* FindEnumeration (const valijson::constraints::EnumConstraint& constraint)
{
	std::vector<const valijson::adapters::FrozenValue*> values;
	constraint.applyToValues ([&] (const valijson::adapters::FrozenValue& value) { values.push_back (&value); return true; });
	if (enumsOfTheCheck == nullptr)
		return nullptr;
	for (const nlohmann::json& candidate : *enumsOfTheCheck) {
		if (candidate.size () != values.size ())
			continue;
		size_t i = 0;
		while (i < values.size () && values[i]->equalTo (valijson::adapters::NlohmannJsonAdapter (candidate[i]), true))
			++i;
		if (i == values.size ())
			return &candidate;
	}
	return nullptr;
}

// The type every allowed value has (integers and other numbers together are numbers); empty for
// a mixed list.
std::string EnumerationType (const nlohmann::json& allowed)
{
	const auto all = [&] (auto test) { return std::all_of (allowed.begin (), allowed.end (), test); };
	if (all ([] (const nlohmann::json& item) { return item.is_number_integer (); }))
		return "an integer";
	if (all ([] (const nlohmann::json& item) { return item.is_number (); }))
		return "a number";
	const std::string first = TypeNameOf (allowed.front ());
	return all ([&] (const nlohmann::json& item) { return TypeNameOf (item) == first; }) ? first : std::string ();
}

std::string DescribeEnumMismatch (const valijson::constraints::EnumConstraint& constraint, const OrderedAdapter& value)
{
	const nlohmann::json* allowed = FindEnumeration (constraint);
	if (allowed == nullptr || allowed->empty ())
		return "Failed to match against any enum values.";
	const std::string type = EnumerationType (*allowed);
	const bool oneType = !type.empty ();
	const std::string given = TypeNameOf (value);
	// An integer is a number too.
	if (oneType && type != given && !(type == "a number" && given == "an integer"))
		return Expected ({ type }, value);
	const std::string refusal = TextOf (value) + " is not an allowed value; ";
	if (oneType && value.isString ()) {
		const std::vector<std::string> nearest = NearestNames (value.asString (), *allowed);
		if (!nearest.empty ())
			return refusal + "the nearest of the " + std::to_string (allowed->size ()) + " allowed: " + Alternatives (nearest, ", ") + ".";
	}
	const size_t shown = allowed->size () <= 8 ? allowed->size () : 5;
	std::vector<std::string> names;
	for (size_t i = 0; i < shown; ++i)
		names.push_back ((*allowed)[i].dump ());
	if (shown == allowed->size ())
		return refusal + "allowed: " + Alternatives (names, " or ") + ".";
	return refusal + "allowed: " + Alternatives (names, ", ") + " and " + std::to_string (allowed->size () - shown) + " more.";
}

void CollectEnumerations (const nlohmann::json& schema, std::vector<nlohmann::json>& enums)
{
	if (schema.is_object ()) {
		for (const auto& [key, member] : schema.items ()) {
			if (key == "enum" && member.is_array ())
				enums.push_back (member);
			else
				CollectEnumerations (member, enums);
		}
	} else if (schema.is_array ()) {
		for (const nlohmann::json& item : schema)
			CollectEnumerations (item, enums);
	}
}

}

}

// A refusal says what was expected: the type for a value of the wrong type, the nearest allowed
// names for a name outside an enumeration.
template <>
bool valijson::ValidationVisitor<valijson::adapters::OrderedNlohmannJsonAdapter>::visit (const valijson::constraints::EnumConstraint& constraint)
{
	unsigned int numValidated = 0;
	constraint.applyToValues (ValidateEquality (m_target, m_context, false, true, m_strictTypes, nullptr, &numValidated));
	if (numValidated == 0 && m_results)
		m_results->pushError (m_context, acstub::JsonInterface::DescribeEnumMismatch (constraint, m_target));
	return numValidated > 0;
}

template <>
bool valijson::ValidationVisitor<valijson::adapters::OrderedNlohmannJsonAdapter>::visit (const valijson::constraints::TypeConstraint& constraint)
{
	bool validated = false;
	constraint.applyToNamedTypes (ValidateNamedTypes (m_target, false, true, m_strictTypes, &validated));
	if (validated)
		return true;
	unsigned int numValidated = 0;
	constraint.applyToSchemaTypes (ValidateSubschemas (m_target, m_context, false, true, *this, nullptr, &numValidated, nullptr));
	if (numValidated > 0)
		return true;
	if (m_results) {
		std::vector<std::string> types;
		bool onlyNamed = true;
		constraint.applyToNamedTypes ([&] (constraints::TypeConstraint::JsonType type) { types.push_back (acstub::JsonInterface::NameOf (type)); return true; });
		constraint.applyToSchemaTypes ([&] (unsigned int, const Subschema*) { onlyNamed = false; return false; });
		// The library keeps the names sorted; "a string or null" reads better than the reverse.
		std::stable_partition (types.begin (), types.end (), [] (const std::string& type) { return type != "null"; });
		m_results->pushError (m_context, onlyNamed && !types.empty () ? acstub::JsonInterface::Expected (types, m_target)
																	   : "Value type not permitted by 'type' constraint.");
	}
	return false;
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
	std::vector<nlohmann::json>  enums;
};
using CompiledSchema = std::shared_ptr<const Checker>;

// Definitions are shared by content (every command of an add-on attaches the same text); compiled
// schemas are kept per command and use, a null one standing for "no schema".
struct SchemaCache {
	std::mutex mutex;
	std::map<std::string, Definitions> definitions;
	std::map<std::pair<UInt64, SchemaUse>, CompiledSchema> schemas;
	// A module loaded again registers its commands under new serials with the same texts: they are
	// compiled once.
	std::map<std::pair<std::string, const nlohmann::json*>, CompiledSchema> byText;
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
	CollectEnumerations (root, checker->enums);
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
		auto textKey = std::make_pair (*given.schema, definitions);
		if (auto known = cache.byText.find (textKey); known != cache.byText.end ()) {
			compiled = known->second;
		} else {
			compiled = Compile (*given.schema, definitions);
			cache.byText.emplace (std::move (textKey), compiled);
		}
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
		case GS::ObjectState::Type::String:		return std::string (*value.GetString ());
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
	struct EnumsInScope {
		explicit EnumsInScope (const std::vector<nlohmann::json>& enums) { enumsOfTheCheck = &enums; }
		~EnumsInScope () { enumsOfTheCheck = nullptr; }
	} enumsInScope (checker.enums);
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
