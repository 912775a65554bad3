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

// Compiles a JSON schema into linked nodes, then walks a value over them to tell whether it
// plainly fits. The compiler makes nodes from the schema's parts and gives up on the whole schema
// at something it cannot read; a second pass marks simple nodes for shorter checks, and must end
// before the first check. The check templates serve both JSON values and request trees through
// overloads for kind, text and members. An unsure verdict starts with a string whose length cannot
// be counted here, and counts as not fitting in the final answer.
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

// One bit per type lets a list of types be a single number: "integer" with "null" gives 4 | 1 = 5.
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

// The quick look reads two trees alike: the library's, and the request tree a command is handed.
enum class Kind { Null, Boolean, Integer, Real, String, Array, Object, Other };

// A float stays Real even when its value is whole, as 2.0 is. What falls to Other, such as binary
// data, passes as no type at all.
Kind KindOf (const Value& value)
{
	switch (value.type ()) {
		case Value::value_t::null:				return Kind::Null;
		case Value::value_t::boolean:			return Kind::Boolean;
		case Value::value_t::number_integer:
		case Value::value_t::number_unsigned:	return Kind::Integer;
		case Value::value_t::number_float:		return Kind::Real;
		case Value::value_t::string:			return Kind::String;
		case Value::value_t::array:				return Kind::Array;
		case Value::value_t::object:			return Kind::Object;
		default:								return Kind::Other;
	}
}

// Callers look at KindOf before using these accessors, since the library throws when a number or
// string is asked of another kind. TextOf returns a view into the value's own string, so it must
// not outlive the value.
double NumberOf (const Value& value) { return value.get<double> (); }
std::string_view TextOf (const Value& value) { return value.get_ref<const std::string&> (); }
size_t ItemCount (const Value& value) { return value.size (); }
bool HasMember (const Value& value, const std::string& name) { return value.find (name) != value.end (); }

// False means that visit stopped the walk; an empty array gives true.
template <typename Visit>
bool EachItem (const Value& value, Visit&& visit)
{
	for (const Value& item : value)
		if (!visit (item))
			return false;
	return true;
}

template <typename Visit>
bool EachMember (const Value& value, Visit&& visit)
{
	for (const auto& [name, member] : value.items ())
		if (!visit (name, member))
			return false;
	return true;
}

// A value of the request tree; its root is an object without a value around it.
struct TreeValue {
	// Null for the root view that Fits builds, so code must rule out an object before reading
	// through it.
	const GS::ObjectState::Value* value = nullptr;
	const GS::ObjectState*        object = nullptr;
};

TreeValue ViewOf (const GS::ObjectState::Value& value) { return { &value, value.GetObject () }; }

[[gnu::always_inline]] inline Kind KindOf (const TreeValue& value)
{
	// Asked first because the root has no value: going on to GetType would dereference null.
	if (value.object != nullptr)
		return Kind::Object;
	switch (value.value->GetType ()) {
		case GS::ObjectState::Type::Bool:		return Kind::Boolean;
		case GS::ObjectState::Type::Integer:	return Kind::Integer;
		case GS::ObjectState::Type::Real:		return Kind::Real;
		case GS::ObjectState::Type::String:		return Kind::String;
		case GS::ObjectState::Type::List:		return Kind::Array;
		// A type not listed above counts as null, so a schema that names types accepts it only if
		// null is among them.
		default:								return Kind::Null;
	}
}

// Callers must have seen an Integer or Real kind first: when there is no integer, the result of
// GetReal is dereferenced directly.
double NumberOf (const TreeValue& value)
{
	const Int64* integer = value.value->GetInteger ();
	return integer != nullptr ? double (*integer) : *value.value->GetReal ();
}

std::string_view TextOf (const TreeValue& value) { return *value.value->GetString (); }
size_t ItemCount (const TreeValue& value) { return value.value->GetList ()->size (); }
bool HasMember (const TreeValue& value, const std::string& name) { return value.object->Contains (name); }

template <typename Visit>
bool EachItem (const TreeValue& value, Visit&& visit)
{
	for (const GS::ObjectState::Value& item : *value.value->GetList ())
		if (!visit (ViewOf (item)))
			return false;
	return true;
}

template <typename Visit>
bool EachMember (const TreeValue& value, Visit&& visit)
{
	const UIndex count = value.object->GetFieldCount ();
	for (UIndex i = 0; i < count; ++i)
		if (!visit (value.object->GetFieldName (i), ViewOf (value.object->GetFieldValue (i))))
			return false;
	return true;
}

// The types a value of each kind passes as, by kind: a check per value of a large list is a look-up.
constexpr unsigned PassingTypes[] = { NullBit, BooleanBit, IntegerBit | NumberBit, NumberBit, StringBit, ArrayBit, ObjectBit, 0 };

template <typename V>
[[gnu::always_inline]] inline bool HasType (const V& value, unsigned bits)
{
	// The index is the number of the Kind, so PassingTypes must keep the order of that enum. An
	// integer gives 4 | 8 = 12 and passes as "integer" or "number"; a real gives 8, so 2.0 fails
	// "integer": 8 & 4 = 0.
	return (PassingTypes[size_t (KindOf (value))] & bits) != 0;
}

// Plain ASCII without a zero byte: its length is its byte count, as the full checker counts it.
std::optional<size_t> PlainLength (std::string_view text)
{
	// In UTF-8 "né" is two characters but three bytes, so a byte count would mislead. Such text
	// gives nothing, and CheckString answers Unsure.
	for (const char c : text)
		if (c == 0 || static_cast<unsigned char> (c) >= 0x80)
			return std::nullopt;
	return text.size ();
}

// Fits while every part fits; breaks as soon as one part does.
class AllOf {
public:
	// Returns false once the result is Breaks, and callers must then stop adding, because a later
	// Unsure would overwrite it. Unsure followed by Fits stays Unsure; Unsure followed by Breaks
	// becomes Breaks.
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

// Pointers to other nodes do not own them: the nodes belong to the QuickSchema, and recursive
// references may link them in cycles. The defaults ask nothing, so the schemas true and {} leave a
// node that accepts any value.
struct QuickSchema::Node {
	// The shapes most of a large request is made of, checked without the general walk: a bare type
	// (a coordinate's number, a vertex index) and an object of such members (a coordinate). Each
	// answers what the general walk would.
	enum class Shape { General, TypeOnly, Record };

	Shape                       shape = Shape::General;
	uint64_t                    requiredBits = 0;		// the required members' places in properties
	bool                        requiredByPlace = false;	// when requiredBits tells them all
	bool                        alwaysBreaks = false;	// the schema false
	unsigned                    types = 0;				// 0: any type
	std::vector<std::pair<std::string, const Node*>> properties;
	std::unordered_map<std::string, const Node*> propertyIndex;	// for objects with many properties
	bool                        additionalAllowed = true;
	// Null means that extra members need no check of their own; additionalAllowed tells whether
	// they may appear at all.
	const Node*                 additional = nullptr;
	std::vector<std::string>    required;
	const Node*                 items = nullptr;
	std::optional<size_t>       minItems, maxItems, minLength, maxLength;
	std::optional<double>       minimum, maximum, exclusiveMinimum, exclusiveMaximum;
	bool                        guidPattern = false;
	std::optional<std::regex>   pattern;
	// An enum without entries leaves this set but empty, and then no value fits; unset, it asks
	// nothing.
	std::optional<std::vector<std::string>> stringEnum;
	std::vector<const Node*>    allOf, anyOf, oneOf;
	const Node*                 notNode = nullptr;

	// Null means that the schema does not describe the name, not that it is refused: CheckObject
	// then turns to additionalAllowed and additional.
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

	// Sets the shape once the node and those it refers to are complete.
	void Classify ();
	bool HasOnlyType () const;

	template <typename V> Verdict Check (const V& value) const;
	template <typename V> Verdict CheckRecord (const V& value) const;
	template <typename V> Verdict CheckObject (const V& value) const;
	template <typename V> Verdict CheckArray (const V& value) const;
	template <typename V> Verdict CheckNumber (const V& value) const;
	template <typename V> Verdict CheckString (const V& value) const;
	template <typename V> Verdict CheckCombinations (const V& value) const;
};

bool IsGuidText (std::string_view text)
{
	constexpr size_t Length = 36;
	if (text.size () != Length)
		return false;
	for (size_t i = 0; i < Length; ++i) {
		const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
		// The cast matters because isxdigit is undefined for a negative char, which bytes of
		// non-ASCII text can be. Digits of either case pass, in groups of 8-4-4-4-12 without
		// braces.
		if (dash ? text[i] != '-' : !std::isxdigit (static_cast<unsigned char> (text[i])))
			return false;
	}
	return true;
}

// Nothing but "type" (and keywords neither checker reads, such as "description").
bool QuickSchema::Node::HasOnlyType () const
{
	// A new constraint field must be added here and to the record test in Classify; otherwise a
	// node carrying it could take a short path that never reads it.
	return !alwaysBreaks && types != 0 && properties.empty () && additionalAllowed && additional == nullptr && required.empty () &&
		   items == nullptr && !minItems && !maxItems && !minLength && !maxLength && !minimum && !maximum && !exclusiveMinimum &&
		   !exclusiveMaximum && !guidPattern && !pattern && !stringEnum && allOf.empty () && anyOf.empty () && oneOf.empty () &&
		   notNode == nullptr;
}

void QuickSchema::Node::Classify ()
{
	if (HasOnlyType ()) {
		shape = Shape::TypeOnly;
		return;
	}
	// The members' places fit in a word of bits, and a short list is searched faster than an index;
	// an object's required members are then told by their places as its members are walked.
	constexpr size_t MaxPlacedMembers = 12;
	// After this return the shape stays General and requiredByPlace false, so CheckObject looks up
	// each required name instead. An index exists from 12 properties up, so nodes that get places
	// have at most 11.
	if (properties.size () > MaxPlacedMembers || !propertyIndex.empty ())
		return;
	// With properties x, y, z and required x and z, the places are 0 and 2, and the bits 1 | 4 =
	// 5. A name listed twice sets the same bit again.
	uint64_t bits = 0;
	for (const std::string& name : required) {
		const auto place = std::find_if (properties.begin (), properties.end (), [&] (const auto& property) { return property.first == name; });
		if (place == properties.end ())
			return;		// required but not described: the general walk decides
		bits |= uint64_t (1) << size_t (place - properties.begin ());
	}
	// Set before the record test, so that a node which is no record can still have its required
	// members checked by place in CheckObject.
	requiredBits = bits;
	requiredByPlace = true;
	// A record: an object of typed members, nothing else asked of it.
	if (alwaysBreaks || types != ObjectBit || additional != nullptr || items != nullptr || minItems || maxItems || minLength ||
		maxLength || minimum || maximum || exclusiveMinimum || exclusiveMaximum || guidPattern || pattern || stringEnum ||
		!allOf.empty () || !anyOf.empty () || !oneOf.empty () || notNode != nullptr)
		return;
	// Asks HasOnlyType rather than the shape, because nodes are classified in the order they were
	// made and a member may not have its shape yet.
	for (const auto& [name, node] : properties)
		if (!node->HasOnlyType ())
			return;
	shape = Shape::Record;
}

template <typename V>
Verdict QuickSchema::Node::CheckRecord (const V& value) const
{
	if (KindOf (value) != Kind::Object)
		return Verdict::Breaks;
	uint64_t present = 0;
	// Comparing the type alone is enough, since Classify admits no member with further
	// constraints. For the same reason nothing here can be Unsure.
	const bool passable = EachMember (value, [&] (const std::string& name, const V& member) {
		for (size_t i = 0; i < properties.size (); ++i)
			if (properties[i].first == name) {
				present |= uint64_t (1) << i;
				return HasType (member, properties[i].second->types);
			}
		return additionalAllowed;
	});
	// With required bits 5, members x and z give 5 and fit; members x and y give 3, and 3 & 5 = 1
	// breaks because z is absent.
	return passable && (present & requiredBits) == requiredBits ? Verdict::Fits : Verdict::Breaks;
}

template <typename V>
Verdict QuickSchema::Node::Check (const V& value) const
{
	if (shape == Shape::TypeOnly)
		return HasType (value, types) ? Verdict::Fits : Verdict::Breaks;
	if (shape == Shape::Record)
		return CheckRecord (value);
	if (alwaysBreaks)
		return Verdict::Breaks;
	if (types != 0 && !HasType (value, types))
		return Verdict::Breaks;
	AllOf all;
	const Kind kind = KindOf (value);
	// Constraints for one kind ask nothing of another: minLength does not touch a number, and null
	// or a boolean skips these four checks.
	if (kind == Kind::Object)
		all.Add (CheckObject (value));
	else if (kind == Kind::Array)
		all.Add (CheckArray (value));
	else if (kind == Kind::Integer || kind == Kind::Real)
		all.Add (CheckNumber (value));
	else if (kind == Kind::String)
		all.Add (CheckString (value));
	// The enum holds only strings, so a value of another kind breaks it. The kind is tested before
	// TextOf, which needs a string.
	if (stringEnum.has_value () && !(kind == Kind::String && std::find (stringEnum->begin (), stringEnum->end (), TextOf (value)) != stringEnum->end ()))
		all.Add (Verdict::Breaks);
	// Stops before the combinations, which may walk the whole value again and whose Unsure would
	// replace this Breaks.
	if (all.Result () == Verdict::Breaks)
		return Verdict::Breaks;
	all.Add (CheckCombinations (value));
	return all.Result ();
}

template <typename V>
Verdict QuickSchema::Node::CheckObject (const V& value) const
{
	if (requiredByPlace) {
		uint64_t present = 0;
		AllOf all;
		const bool passable = EachMember (value, [&] (const std::string& name, const V& member) {
			for (size_t i = 0; i < properties.size (); ++i)
				if (properties[i].first == name) {
					present |= uint64_t (1) << i;
					return all.Add (properties[i].second->Check (member));
				}
			return additionalAllowed && (additional == nullptr || all.Add (additional->Check (member)));
		});
		// A missing required member breaks the object even when another member was Unsure, because
		// no closer look could bring it back.
		return passable && (present & requiredBits) == requiredBits ? all.Result () : Verdict::Breaks;
	}
	for (const std::string& name : required)
		if (!HasMember (value, name))
			return Verdict::Breaks;
	AllOf all;
	const bool passable = EachMember (value, [&] (const std::string& name, const V& member) {
		const Node* node = Property (name);
		// An undescribed member is refused, checked against additional, or, with additional null,
		// accepted as it is.
		if (node == nullptr) {
			if (!additionalAllowed)
				return false;
			node = additional;
		}
		return node == nullptr || all.Add (node->Check (member));
	});
	return passable ? all.Result () : Verdict::Breaks;
}

template <typename V>
Verdict QuickSchema::Node::CheckArray (const V& value) const
{
	const size_t count = ItemCount (value);
	if ((minItems.has_value () && count < *minItems) || (maxItems.has_value () && count > *maxItems))
		return Verdict::Breaks;
	// A type-only item is never Unsure, so yes or no per item is enough. This depends on the items
	// node having been classified.
	if (items != nullptr && items->shape == Shape::TypeOnly) {
		const unsigned itemTypes = items->types;
		return EachItem (value, [itemTypes] (const V& item) { return HasType (item, itemTypes); }) ? Verdict::Fits : Verdict::Breaks;
	}
	AllOf all;
	if (items != nullptr && !EachItem (value, [&] (const V& item) { return all.Add (items->Check (item)); }))
		return Verdict::Breaks;
	return all.Result ();
}

template <typename V>
Verdict QuickSchema::Node::CheckNumber (const V& value) const
{
	const double number = NumberOf (value);
	// The bound itself fits minimum and maximum but breaks the exclusive ones: 0 passes a minimum
	// of 0 and fails an exclusiveMinimum of 0.
	if ((minimum.has_value () && number < *minimum) || (maximum.has_value () && number > *maximum) ||
		(exclusiveMinimum.has_value () && number <= *exclusiveMinimum) || (exclusiveMaximum.has_value () && number >= *exclusiveMaximum))
		return Verdict::Breaks;
	return Verdict::Fits;
}

template <typename V>
Verdict QuickSchema::Node::CheckString (const V& value) const
{
	const std::string_view text = TextOf (value);
	AllOf all;
	if (minLength.has_value () || maxLength.has_value ()) {
		const std::optional<size_t> length = PlainLength (text);
		// Unsure does not end the check, since the pattern tests below may still break the text
		// for certain.
		if (!length.has_value ())
			all.Add (Verdict::Unsure);
		else if ((minLength.has_value () && *length < *minLength) || (maxLength.has_value () && *length > *maxLength))
			return Verdict::Breaks;
	}
	if (guidPattern && !IsGuidText (text))
		return Verdict::Breaks;
	// A match anywhere in the text is enough; a pattern binds the whole text only through its own
	// anchors.
	if (pattern.has_value () && !std::regex_search (text.begin (), text.end (), *pattern))
		return Verdict::Breaks;
	return all.Result ();
}

template <typename V>
Verdict QuickSchema::Node::CheckCombinations (const V& value) const
{
	AllOf all;
	for (const Node* node : allOf)
		if (!all.Add (node->Check (value)))
			return Verdict::Breaks;
	if (!anyOf.empty ()) {
		// One Fits settles anyOf. Without it a single Unsure keeps the answer open: Breaks,
		// Unsure, Breaks gives Unsure.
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
		// Two fits break oneOf whatever the unsure ones would turn out to be. One Fits beside an
		// Unsure stays open, because the unsure node might be a second fit; no fit and nothing
		// unsure breaks.
		if (fitting > 1 || (fitting == 0 && !unsure))
			return Verdict::Breaks;
		all.Add (unsure ? Verdict::Unsure : Verdict::Fits);
	}
	if (notNode != nullptr) {
		const Verdict verdict = notNode->Check (value);
		if (verdict == Verdict::Fits)
			return Verdict::Breaks;
		// Only a certain Breaks inside "not" becomes Fits; Unsure cannot be turned round and stays
		// Unsure.
		all.Add (verdict == Verdict::Breaks ? Verdict::Fits : Verdict::Unsure);
	}
	return all.Result ();
}

// Reads schema nodes as the full checker does: a "$ref" stands for the node it points to, whatever
// else stands beside it, and a node reached twice is compiled once, so references may recurse.
struct QuickSchema::Compiler {
	QuickSchema&                                  target;
	const nlohmann::json&                         root;
	// Keyed by the address of each schema part inside root, so root must not change while
	// compiling.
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
		// Nodes are held by pointer, so the reference taken below stays valid while nested Compile
		// calls make the vector grow.
		target.nodes.push_back (std::make_unique<Node> ());
		Node& result = *target.nodes.back ();
		// Entered before its keywords are read, so a schema that refers back to itself finds this
		// entry instead of compiling without end. The pointer it gets may lead to a half-filled
		// node, which must not be looked into until compiling is over.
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
		// A reference gets no entry in compiled, so two that point only at each other would be
		// followed forever; the limit ends that. An ordinary subschema starts again from 0.
		constexpr int MaxReferenceChain = 64;
		if (!ref.is_string () || refDepth > MaxReferenceChain)
			return nullptr;
		const std::string& text = ref.get_ref<const std::string&> ();
		// Only pointers into this same document are followed. Percent escapes are not decoded
		// here, so a reference holding one makes the schema unreadable.
		if (text.size () < 2 || text.compare (0, 2, "#/") != 0 || text.find ('%') != std::string::npos)
			return nullptr;
		// "#/definitions/Point/" becomes "/definitions/Point/" and then, without the closing
		// slash, "/definitions/Point". A lone "/" is kept.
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

	// Negative numbers and floats, even 2.0, give nothing, and the schema is then refused.
	static std::optional<size_t> Count (const nlohmann::json& value)
	{
		if (value.is_number_unsigned () || (value.is_number_integer () && value.get<std::int64_t> () >= 0))
			return value.get<size_t> ();
		return std::nullopt;
	}

	// A boolean gives nothing, so a schema with the draft 4 form of exclusiveMinimum is refused.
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
		// An empty list of types is refused, because 0 would be taken as any type.
		return node.types != 0;
	}

	bool Read (Node& node, const std::string& keyword, const nlohmann::json& value)
	{
		using Reader = bool (*) (Compiler&, Node&, const nlohmann::json&);
		// The lambdas capture nothing, so they convert to plain function pointers; compiler and
		// node come in as arguments.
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
				// From this size on Property uses the index. It is filled with all properties at
				// once, so a name missing from it is not described.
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
				// An array here gives each position its own schema, while a node has one schema
				// for all items, so this form is refused.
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
				// This one pattern is checked by IsGuidText, which spares running a regular
				// expression on each such string.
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
		// A keyword without a reader is passed by, unless it is listed as one the full checker
		// acts on; then false makes the whole compile fail.
		return KeywordsNotRead ().count (keyword) == 0;
	}
};

// Constructor and destructor are defined here, where Node is complete, as destroying a unique_ptr
// to it requires.
QuickSchema::QuickSchema () = default;
QuickSchema::~QuickSchema () = default;

std::unique_ptr<QuickSchema> QuickSchema::Compile (const nlohmann::json& root)
{
	std::unique_ptr<QuickSchema> schema (new QuickSchema ());
	Compiler compiler { *schema, root, {} };
	const Node* top = compiler.Compile (root);
	if (top == nullptr)
		return nullptr;
	// Runs only after the whole schema is compiled, since Classify looks into member nodes that
	// recursion may have left half filled until then.
	for (const std::unique_ptr<Node>& node : schema->nodes)
		node->Classify ();
	schema->top = top;
	return schema;
}

// False covers both Breaks and Unsure, so it does not prove that the value breaks the schema.
bool QuickSchema::Fits (const nlohmann::ordered_json& value) const
{
	return top->Check (value) == Verdict::Fits;
}

bool QuickSchema::Fits (const GS::ObjectState& value) const
{
	// The root is an object with no value around it, hence the null; KindOf tests the object first
	// and never reads it.
	return top->Check (TreeValue { nullptr, &value }) == Verdict::Fits;
}

}
