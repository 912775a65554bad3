// The quick look: the schema compiled into nodes once, then one walk of the value per check.
#include "Validation/QuickSchema.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
// Under the sanitizers GCC warns inside <regex> of a std::function that its regex compiler copies
// before setting: the header is not ours, and the copy is never called.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace acstub::JsonInterface {

namespace {

using Value = nlohmann::ordered_json;

enum class Verdict { Fits, Breaks, Unsure };

// Keywords the full checker acts on that the quick look does not read: a schema with any of them
// is left to the full checker. Any other unknown member is no keyword to either, and is passed by.
const std::set<std::string>& KeywordsNotRead ()
{
	static const std::set<std::string> keywords = {
		"additionalItems", "const", "contains", "dependencies", "divisibleBy", "else", "format", "id", "if",
		"maxProperties", "minProperties", "multipleOf", "patternProperties", "propertyNames", "then", "uniqueItems"
	};
	return keywords;
}

enum TypeBit : unsigned {
	NullBit = 1, BooleanBit = 2, IntegerBit = 4, NumberBit = 8, StringBit = 16, ArrayBit = 32, ObjectBit = 64
};

std::optional<unsigned> TypeBitOf (const std::string& name)
{
	static const std::map<std::string, unsigned> bits = {
		{ "null", NullBit }, { "boolean", BooleanBit }, { "integer", IntegerBit }, { "number", NumberBit },
		{ "string", StringBit }, { "array", ArrayBit }, { "object", ObjectBit }
	};
	const auto found = bits.find (name);
	return found == bits.end () ? std::nullopt : std::optional<unsigned> (found->second);
}

bool HasType (const Value& value, unsigned bits)
{
	switch (value.type ()) {
		case Value::value_t::null:				return (bits & NullBit) != 0;
		case Value::value_t::boolean:			return (bits & BooleanBit) != 0;
		case Value::value_t::number_integer:
		case Value::value_t::number_unsigned:	return (bits & (IntegerBit | NumberBit)) != 0;
		case Value::value_t::number_float:		return (bits & NumberBit) != 0;
		case Value::value_t::string:			return (bits & StringBit) != 0;
		case Value::value_t::array:				return (bits & ArrayBit) != 0;
		case Value::value_t::object:			return (bits & ObjectBit) != 0;
		default:								return false;
	}
}

// Plain ASCII without a zero byte: its length is its byte count, as the full checker counts it.
std::optional<size_t> PlainLength (const std::string& text)
{
	for (const char c : text)
		if (c == 0 || static_cast<unsigned char> (c) >= 0x80)
			return std::nullopt;
	return text.size ();
}

// Fits while every part fits; breaks as soon as one part does.
class AllOf {
public:
	bool Add (Verdict verdict)
	{
		if (verdict == Verdict::Breaks)
			result = Verdict::Breaks;
		else if (verdict == Verdict::Unsure)
			result = Verdict::Unsure;
		return result != Verdict::Breaks;
	}
	Verdict Result () const { return result; }

private:
	Verdict result = Verdict::Fits;
};

}

struct QuickSchema::Node {
	bool                        alwaysBreaks = false;	// the schema false
	unsigned                    types = 0;				// 0: any type
	std::vector<std::pair<std::string, const Node*>> properties;
	std::unordered_map<std::string, const Node*> propertyIndex;	// for objects with many properties
	bool                        additionalAllowed = true;
	const Node*                 additional = nullptr;
	std::vector<std::string>    required;
	const Node*                 items = nullptr;
	std::optional<size_t>       minItems, maxItems, minLength, maxLength;
	std::optional<double>       minimum, maximum, exclusiveMinimum, exclusiveMaximum;
	bool                        guidPattern = false;
	std::optional<std::regex>   pattern;
	std::optional<std::vector<std::string>> stringEnum;
	std::vector<const Node*>    allOf, anyOf, oneOf;
	const Node*                 notNode = nullptr;

	const Node* Property (const std::string& name) const
	{
		if (!propertyIndex.empty ()) {
			const auto found = propertyIndex.find (name);
			return found == propertyIndex.end () ? nullptr : found->second;
		}
		for (const auto& [known, node] : properties)
			if (known == name)
				return node;
		return nullptr;
	}

	Verdict Check (const Value& value) const;
	Verdict CheckObject (const Value& value) const;
	Verdict CheckArray (const Value& value) const;
	Verdict CheckNumber (const Value& value) const;
	Verdict CheckString (const Value& value) const;
	Verdict CheckCombinations (const Value& value) const;
};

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

Verdict QuickSchema::Node::Check (const Value& value) const
{
	if (alwaysBreaks)
		return Verdict::Breaks;
	if (types != 0 && !HasType (value, types))
		return Verdict::Breaks;
	AllOf all;
	if (value.is_object ())
		all.Add (CheckObject (value));
	else if (value.is_array ())
		all.Add (CheckArray (value));
	else if (value.is_number ())
		all.Add (CheckNumber (value));
	else if (value.is_string ())
		all.Add (CheckString (value));
	if (stringEnum.has_value () && !(value.is_string () && std::find (stringEnum->begin (), stringEnum->end (), value.get_ref<const std::string&> ()) != stringEnum->end ()))
		all.Add (Verdict::Breaks);
	if (all.Result () == Verdict::Breaks)
		return Verdict::Breaks;
	all.Add (CheckCombinations (value));
	return all.Result ();
}

Verdict QuickSchema::Node::CheckObject (const Value& value) const
{
	for (const std::string& name : required)
		if (value.find (name) == value.end ())
			return Verdict::Breaks;
	AllOf all;
	for (const auto& [name, member] : value.items ()) {
		const Node* node = Property (name);
		if (node == nullptr) {
			if (!additionalAllowed)
				return Verdict::Breaks;
			node = additional;
		}
		if (node != nullptr && !all.Add (node->Check (member)))
			return Verdict::Breaks;
	}
	return all.Result ();
}

Verdict QuickSchema::Node::CheckArray (const Value& value) const
{
	if ((minItems.has_value () && value.size () < *minItems) || (maxItems.has_value () && value.size () > *maxItems))
		return Verdict::Breaks;
	AllOf all;
	if (items != nullptr)
		for (const Value& item : value)
			if (!all.Add (items->Check (item)))
				return Verdict::Breaks;
	return all.Result ();
}

Verdict QuickSchema::Node::CheckNumber (const Value& value) const
{
	const double number = value.get<double> ();
	if ((minimum.has_value () && number < *minimum) || (maximum.has_value () && number > *maximum) ||
		(exclusiveMinimum.has_value () && number <= *exclusiveMinimum) || (exclusiveMaximum.has_value () && number >= *exclusiveMaximum))
		return Verdict::Breaks;
	return Verdict::Fits;
}

Verdict QuickSchema::Node::CheckString (const Value& value) const
{
	const std::string& text = value.get_ref<const std::string&> ();
	AllOf all;
	if (minLength.has_value () || maxLength.has_value ()) {
		const std::optional<size_t> length = PlainLength (text);
		if (!length.has_value ())
			all.Add (Verdict::Unsure);
		else if ((minLength.has_value () && *length < *minLength) || (maxLength.has_value () && *length > *maxLength))
			return Verdict::Breaks;
	}
	if (guidPattern && !IsGuidText (text))
		return Verdict::Breaks;
	if (pattern.has_value () && !std::regex_search (text, *pattern))
		return Verdict::Breaks;
	return all.Result ();
}

Verdict QuickSchema::Node::CheckCombinations (const Value& value) const
{
	AllOf all;
	for (const Node* node : allOf)
		if (!all.Add (node->Check (value)))
			return Verdict::Breaks;
	if (!anyOf.empty ()) {
		Verdict any = Verdict::Breaks;
		for (const Node* node : anyOf) {
			const Verdict verdict = node->Check (value);
			if (verdict == Verdict::Fits) {
				any = Verdict::Fits;
				break;
			}
			if (verdict == Verdict::Unsure)
				any = Verdict::Unsure;
		}
		if (!all.Add (any))
			return Verdict::Breaks;
	}
	if (!oneOf.empty ()) {
		size_t fitting = 0;
		bool unsure = false;
		for (const Node* node : oneOf) {
			const Verdict verdict = node->Check (value);
			fitting += verdict == Verdict::Fits ? 1 : 0;
			unsure = unsure || verdict == Verdict::Unsure;
		}
		if (fitting > 1 || (fitting == 0 && !unsure))
			return Verdict::Breaks;
		all.Add (unsure ? Verdict::Unsure : Verdict::Fits);
	}
	if (notNode != nullptr) {
		const Verdict verdict = notNode->Check (value);
		if (verdict == Verdict::Fits)
			return Verdict::Breaks;
		all.Add (verdict == Verdict::Breaks ? Verdict::Fits : Verdict::Unsure);
	}
	return all.Result ();
}

// Reads schema nodes as the full checker does: a "$ref" stands for the node it points to, whatever
// else stands beside it, and a node reached twice is compiled once, so references may recurse.
struct QuickSchema::Compiler {
	QuickSchema&                                  target;
	const nlohmann::json&                         root;
	std::map<const nlohmann::json*, const Node*>  compiled;

	// Nothing: the quick look cannot read this schema.
	const Node* Compile (const nlohmann::json& node, int refDepth = 0)
	{
		if (node.is_object ()) {
			if (const auto ref = node.find ("$ref"); ref != node.end ())
				return CompileReference (*ref, refDepth);
		}
		if (const auto known = compiled.find (&node); known != compiled.end ())
			return known->second;
		target.nodes.push_back (std::make_unique<Node> ());
		Node& result = *target.nodes.back ();
		compiled.emplace (&node, &result);
		if (node.is_boolean ()) {
			result.alwaysBreaks = !node.get<bool> ();
			return &result;
		}
		if (!node.is_object ())
			return nullptr;
		for (const auto& [keyword, value] : node.items ())
			if (!Read (result, keyword, value))
				return nullptr;
		return &result;
	}

	const Node* CompileReference (const nlohmann::json& ref, int refDepth)
	{
		constexpr int MaxReferenceChain = 64;
		if (!ref.is_string () || refDepth > MaxReferenceChain)
			return nullptr;
		const std::string& text = ref.get_ref<const std::string&> ();
		if (text.size () < 2 || text.compare (0, 2, "#/") != 0 || text.find ('%') != std::string::npos)
			return nullptr;
		std::string pointer = text.substr (1);
		while (pointer.size () > 1 && pointer.back () == '/')
			pointer.pop_back ();
		try {
			const nlohmann::json::json_pointer path (pointer);
			if (!root.contains (path))
				return nullptr;
			return Compile (root.at (path), refDepth + 1);
		} catch (const nlohmann::json::exception&) {
			return nullptr;
		}
	}

	static std::optional<size_t> Count (const nlohmann::json& value)
	{
		if (value.is_number_unsigned () || (value.is_number_integer () && value.get<std::int64_t> () >= 0))
			return value.get<size_t> ();
		return std::nullopt;
	}

	static std::optional<double> Number (const nlohmann::json& value)
	{
		return value.is_number () ? std::optional<double> (value.get<double> ()) : std::nullopt;
	}

	bool ReadList (std::vector<const Node*>& into, const nlohmann::json& value)
	{
		if (!value.is_array () || value.empty ())
			return false;
		for (const nlohmann::json& item : value) {
			const Node* node = Compile (item);
			if (node == nullptr)
				return false;
			into.push_back (node);
		}
		return true;
	}

	bool ReadType (Node& node, const nlohmann::json& value)
	{
		if (value.is_string ()) {
			const std::optional<unsigned> bit = TypeBitOf (value.get<std::string> ());
			node.types = bit.value_or (0);
			return bit.has_value ();
		}
		if (!value.is_array ())
			return false;
		for (const nlohmann::json& name : value) {
			const std::optional<unsigned> bit = name.is_string () ? TypeBitOf (name.get<std::string> ()) : std::nullopt;
			if (!bit.has_value ())
				return false;
			node.types |= *bit;
		}
		return node.types != 0;
	}

	bool Read (Node& node, const std::string& keyword, const nlohmann::json& value)
	{
		using Reader = bool (*) (Compiler&, Node&, const nlohmann::json&);
		static const std::map<std::string, Reader> readers = {
			{ "type", [] (Compiler& c, Node& n, const nlohmann::json& v) { return c.ReadType (n, v); } },
			{ "properties", [] (Compiler& c, Node& n, const nlohmann::json& v) {
				if (!v.is_object ())
					return false;
				for (const auto& [name, schema] : v.items ()) {
					const Node* property = c.Compile (schema);
					if (property == nullptr)
						return false;
					n.properties.emplace_back (name, property);
				}
				constexpr size_t IndexedProperties = 12;
				if (n.properties.size () >= IndexedProperties)
					for (const auto& [name, property] : n.properties)
						n.propertyIndex.emplace (name, property);
				return true;
			} },
			{ "additionalProperties", [] (Compiler& c, Node& n, const nlohmann::json& v) {
				if (v.is_boolean ()) {
					n.additionalAllowed = v.get<bool> ();
					return true;
				}
				n.additional = c.Compile (v);
				return n.additional != nullptr;
			} },
			{ "required", [] (Compiler&, Node& n, const nlohmann::json& v) {
				if (!v.is_array ())
					return false;
				for (const nlohmann::json& name : v) {
					if (!name.is_string ())
						return false;
					n.required.push_back (name.get<std::string> ());
				}
				return true;
			} },
			{ "items", [] (Compiler& c, Node& n, const nlohmann::json& v) {
				if (v.is_array ())
					return false;
				n.items = c.Compile (v);
				return n.items != nullptr;
			} },
			{ "minItems", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.minItems = Count (v)).has_value (); } },
			{ "maxItems", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.maxItems = Count (v)).has_value (); } },
			{ "minLength", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.minLength = Count (v)).has_value (); } },
			{ "maxLength", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.maxLength = Count (v)).has_value (); } },
			{ "minimum", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.minimum = Number (v)).has_value (); } },
			{ "maximum", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.maximum = Number (v)).has_value (); } },
			{ "exclusiveMinimum", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.exclusiveMinimum = Number (v)).has_value (); } },
			{ "exclusiveMaximum", [] (Compiler&, Node& n, const nlohmann::json& v) { return (n.exclusiveMaximum = Number (v)).has_value (); } },
			{ "pattern", [] (Compiler&, Node& n, const nlohmann::json& v) {
				if (!v.is_string ())
					return false;
				if (v.get_ref<const std::string&> () == GuidPattern) {
					n.guidPattern = true;
					return true;
				}
				try {
					n.pattern.emplace (v.get<std::string> ());
				} catch (const std::regex_error&) {
					return false;
				}
				return true;
			} },
			{ "enum", [] (Compiler&, Node& n, const nlohmann::json& v) {
				if (!v.is_array ())
					return false;
				n.stringEnum.emplace ();
				for (const nlohmann::json& item : v) {
					if (!item.is_string ())
						return false;
					n.stringEnum->push_back (item.get<std::string> ());
				}
				return true;
			} },
			{ "allOf", [] (Compiler& c, Node& n, const nlohmann::json& v) { return c.ReadList (n.allOf, v); } },
			{ "anyOf", [] (Compiler& c, Node& n, const nlohmann::json& v) { return c.ReadList (n.anyOf, v); } },
			{ "oneOf", [] (Compiler& c, Node& n, const nlohmann::json& v) { return c.ReadList (n.oneOf, v); } },
			{ "not", [] (Compiler& c, Node& n, const nlohmann::json& v) { return (n.notNode = c.Compile (v)) != nullptr; } },
		};
		if (const auto reader = readers.find (keyword); reader != readers.end ())
			return reader->second (*this, node, value);
		return KeywordsNotRead ().count (keyword) == 0;
	}
};

QuickSchema::QuickSchema () = default;
QuickSchema::~QuickSchema () = default;

std::unique_ptr<QuickSchema> QuickSchema::Compile (const nlohmann::json& root)
{
	std::unique_ptr<QuickSchema> schema (new QuickSchema ());
	Compiler compiler { *schema, root, {} };
	const Node* top = compiler.Compile (root);
	if (top == nullptr)
		return nullptr;
	schema->top = top;
	return schema;
}

bool QuickSchema::Fits (const nlohmann::ordered_json& value) const
{
	return top->Check (value) == Verdict::Fits;
}

}
