// Valid instances of a JSON schema and their mutations, deterministic for a seed.
#include "SchemaInstances.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

namespace robustness {

namespace {

// Builds random JSON values from a schema, then derives altered copies of one such value. Valid
// starts a recursion in Make, which follows references, settles constants, choices and branches,
// and hands the rest to a maker for the type; the object and array makers call Make again for
// their children. A context string of key and reference names travels down with the recursion and
// steers which id, folder or host a string gets. All random choices, the picking of mutation sites
// included, draw from one generator, so the order of calls is part of what a seed reproduces.
constexpr int MaxInstanceDepth = 12;
const std::string NullGuid = "00000000-0000-0000-0000-000000000000";

std::string Lower (std::string text)
{
	// std::tolower is undefined for negative values other than EOF, and plain char may be signed,
	// hence the unsigned char parameter.
	std::transform (text.begin (), text.end (), text.begin (), [] (unsigned char c) { return char (std::tolower (c)); });
	return text;
}

bool Mentions (const std::string& context, const char* word)
{
	// Only the context is lowered, so the word must be passed in lower case or it can never match.
	return Lower (context).find (word) != std::string::npos;
}

// The JSON type names a schema allows, in its own order.
std::vector<std::string> TypesOf (const Json& schema)
{
	// Stays empty when "type" is missing or neither a string nor an array; Make then infers the
	// type from other keywords.
	std::vector<std::string> types;
	auto type = schema.find ("type");
	if (type == schema.end ())
		return types;
	if (type->is_string ())
		types.push_back (*type);
	else if (type->is_array ())
		for (const Json& name : *type)
			if (name.is_string ())
				types.push_back (name);
	return types;
}

void CollectPaths (const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& paths)
{
	// A parent is listed before its children, and the root comes first as the empty pointer:
	// {"a":[1]} gives "", "/a" and "/a/0".
	paths.push_back (at);
	if (value.is_object ()) {
		for (const auto& [key, child] : value.items ())
			CollectPaths (child, at / key, paths);
	} else if (value.is_array ()) {
		for (size_t i = 0; i < value.size (); ++i)
			CollectPaths (value[i], at / i, paths);
	}
}

// Returns a value of another JSON type than the one given. Numbers and booleans become text that
// spells a number or a boolean, which a reader that converts text would still accept. Null falls
// through to false.
Json WrongTypeFor (const Json& value)
{
	if (value.is_string ())
		return 12;
	if (value.is_number ())
		return "12";
	if (value.is_boolean ())
		return "true";
	if (value.is_array ())
		return Json::object ();
	if (value.is_object ())
		return Json::array ({ 1 });
	return false;
}

Json DeeplyNested (int levels)
{
	Json value = Json::object ();
	// Wraps from the inside out, without recursion: 2 levels give {"nested":{"nested":{}}}, and 0
	// gives an empty object.
	for (int i = 0; i < levels; ++i)
		value = Json { { "nested", std::move (value) } };
	return value;
}

}

std::vector<Json::json_pointer> PathsOf (const Json& value)
{
	std::vector<Json::json_pointer> paths;
	CollectPaths (value, Json::json_pointer (), paths);
	return paths;
}

// The definitions must be laid out so that the part of a reference after "#", such as /Name, leads
// to its target from their root.
InstanceMaker::InstanceMaker (Json definitions, IdPools ids, std::uint64_t seed, size_t manyItems) :
	definitions (std::move (definitions)),
	ids (std::move (ids)),
	random (seed),
	manyItems (manyItems)
{
}

bool InstanceMaker::Chance (int percent)
{
	// The draw is 0 to 99, so 0 percent never succeeds and 100 always does. Each call uses up one
	// draw.
	return int (random () % 100) < percent;
}

// "$ref": "#/Name" points into the shared definitions, which the host merges into each schema's root.
const Json& InstanceMaker::Resolve (const Json& schema, std::string& refName) const
{
	const Json* current = &schema;
	// References may lead to further references. The limit of 16 hops ends a cycle such as A to B
	// to A.
	for (int hops = 0; hops < 16 && current->is_object () && current->contains ("$ref"); ++hops) {
		const Json& ref = (*current)["$ref"];
		if (!ref.is_string ())
			break;
		std::string pointer = ref.get<std::string> ();
		if (pointer.rfind ("#", 0) != 0)
			break;
		// "#/Name" becomes the JSON pointer "/Name".
		pointer.erase (0, 1);
		try {
			// Both a malformed pointer and a missing target throw, and the catch then keeps the
			// last schema reached. refName is set after the look-up, so it names a target that was
			// found.
			const Json& target = definitions.at (Json::json_pointer (pointer));
			refName = pointer;
			current = &target;
		} catch (const Json::exception&) {
			break;
		}
	}
	return *current;
}

std::string InstanceMaker::PickGuid (const std::string& context)
{
	// The first matching word decides, so a context that mentions both a database and an element
	// draws from the databases.
	const std::vector<std::string>* pool = &ids.others;
	if (Mentions (context, "database"))
		pool = &ids.databases;
	else if (Mentions (context, "attribute") || Mentions (context, "layer") || Mentions (context, "material"))
		pool = &ids.attributes;
	else if (Mentions (context, "element") || Mentions (context, "owner"))
		pool = &ids.elements;
	// Mostly real ids of the right kind; now and then a deleted one, one of another kind or the null guid.
	const int roll = int (random () % 100);
	if (roll < 6 && !ids.deleted.empty ())
		return ids.deleted[random () % ids.deleted.size ()];
	// With no deleted ids, rolls 0 to 5 land here as well, and the null guid's share grows from 4
	// to 10 percent.
	if (roll < 10)
		return NullGuid;
	if (roll < 16) {
		// The kind drawn may be the right one by chance; if its pool is empty, the normal choice
		// below applies.
		const std::vector<std::string>* kinds[] = { &ids.elements, &ids.databases, &ids.attributes, &ids.others };
		const std::vector<std::string>& other = *kinds[random () % 4];
		if (!other.empty ())
			return other[random () % other.size ()];
	}
	if (pool->empty ())
		pool = &ids.elements;
	if (pool->empty ())
		return NullGuid;
	return (*pool)[random () % pool->size ()];
}

Json InstanceMaker::Valid (const Json& schema)
{
	return Make (schema, "", 0);
}

Json InstanceMaker::Make (const Json& schemaIn, const std::string& contextIn, int depth)
{
	std::string refName;
	const Json& schema = Resolve (schemaIn, refName);
	// Names run from the innermost outwards: a property elementId that refers to "#/ElementId"
	// gives "/ElementId elementId ". PickGuid and MakeString search this text for words.
	const std::string context = refName.empty () ? contextIn : refName + " " + contextIn;
	// The depth limit ends schemas that contain themselves; past 12 levels the value is null. A
	// schema that is no object, such as true, gives null too.
	if (!schema.is_object () || depth > MaxInstanceDepth)
		return nullptr;
	if (auto constant = schema.find ("const"); constant != schema.end ())
		return *constant;
	if (auto choices = schema.find ("enum"); choices != schema.end () && choices->is_array () && !choices->empty ())
		return (*choices)[random () % choices->size ()];
	for (const char* branches : { "oneOf", "anyOf" }) {
		auto found = schema.find (branches);
		if (found != schema.end () && found->is_array () && !found->empty ()) {
			// Error items stand as branches of answers, never of inputs: any branch will do.
			return Make ((*found)[random () % found->size ()], context, depth + 1);
		}
	}
	// The parts are merged into one schema, from which a single value is made. The second argument
	// of update merges nested objects, so the "properties" of two parts join rather than the later
	// replacing the earlier.
	if (auto all = schema.find ("allOf"); all != schema.end () && all->is_array ()) {
		Json merged = Json::object ();
		for (const Json& part : *all) {
			std::string partRef;
			const Json& resolved = Resolve (part, partRef);
			if (resolved.is_object ())
				merged.update (resolved, true);
		}
		// Leaving out allOf matters: copied along, it would send Make through the same merge until
		// the depth limit.
		for (const auto& [key, value] : schema.items ())
			if (key != "allOf")
				merged[key] = value;
		return Make (merged, context, depth + 1);
	}

	std::vector<std::string> types = TypesOf (schema);
	std::string type;
	if (!types.empty ())
		type = types[random () % types.size ()];
	else if (schema.contains ("properties"))
		type = "object";
	else if (schema.contains ("items"))
		type = "array";
	if (type == "object")
		return MakeObject (schema, context, depth);
	if (type == "array")
		return MakeArray (schema, context, depth);
	if (type == "string")
		return MakeString (schema, context);
	if (type == "integer" || type == "number")
		return MakeNumber (schema, type == "integer");
	if (type == "boolean")
		return Chance (50);
	if (type == "null")
		return nullptr;
	// Reached when no type is given or inferred, or when its name is none of those above.
	return Json::object ();
}

Json InstanceMaker::MakeObject (const Json& schema, const std::string& context, int depth)
{
	Json object = Json::object ();
	std::vector<std::string> required;
	if (auto found = schema.find ("required"); found != schema.end () && found->is_array ())
		for (const Json& name : *found)
			if (name.is_string ())
				required.push_back (name);
	auto properties = schema.find ("properties");
	if (properties == schema.end () || !properties->is_object ())
		return object;
	for (const auto& [key, property] : properties->items ()) {
		// Required properties are always made and use no draw; an optional one appears about 6
		// times in 10.
		const bool isRequired = std::find (required.begin (), required.end (), key) != required.end ();
		if (!isRequired && !Chance (60))
			continue;
		// The kind of id comes from the names around the object, not from the key "guid": for
		// {"databaseId":{"guid":...}} the context holds "databaseId", so a database id is picked.
		if (key == "guid") {
			std::string refName;
			const Json& resolved = Resolve (property, refName);
			if (resolved.is_object () && resolved.value ("type", "") == "string") {
				object[key] = PickGuid (context);
				continue;
			}
		}
		object[key] = Make (property, key + " " + context, depth + 1);
	}
	return object;
}

Json InstanceMaker::MakeArray (const Json& schema, const std::string& context, int depth)
{
	size_t minItems = schema.value ("minItems", size_t (0));
	size_t maxItems = schema.value ("maxItems", size_t (4));
	// std::clamp needs a lower bound no greater than the upper one.
	if (maxItems < minItems)
		maxItems = minItems;
	const size_t lengths[] = { 0, 1, 3 };
	// With minItems 2 and maxItems 9 the bounds are 2 and 6, so the drawn 0, 1 or 3 becomes 2, 2
	// or 3.
	size_t length = std::clamp (lengths[random () % 3], minItems, std::min (maxItems, minItems + 4));
	Json array = Json::array ();
	// When "items" is an array, its schemas are used in turn by position, starting over when the
	// array is longer; an empty one gives empty objects.
	const Json items = schema.value ("items", Json::object ());
	for (size_t i = 0; i < length; ++i)
		array.push_back (Make (items.is_array () ? (items.empty () ? Json::object () : items[i % items.size ()]) : items,
							   context, depth + 1));
	return array;
}

Json InstanceMaker::MakeString (const Json& schema, const std::string& context)
{
	const size_t minLength = schema.value ("minLength", size_t (0));
	const size_t maxLength = schema.value ("maxLength", size_t (64));
	// The id test comes first, so a context that mentions both a guid and a path gets an id.
	if (schema.value ("format", "") == "uuid" || Mentions (context, "guid"))
		return PickGuid (context);
	if (Mentions (context, "folder") || Mentions (context, "path"))
		return ids.scratchFolder;
	if (Mentions (context, "host"))
		return "127.0.0.1";
	std::string text = "Text";
	// A minLength of 6 gives "Textxx" and a maxLength of 2 gives "Te".
	while (text.size () < minLength)
		text += "x";
	if (text.size () > maxLength)
		text.resize (maxLength);
	return text;
}

Json InstanceMaker::MakeNumber (const Json& schema, bool integer)
{
	double low = schema.value ("minimum", integer ? 0.0 : -10.0);
	double high = schema.value ("maximum", integer ? 10.0 : 10.0);
	// An exclusive bound moves inwards by 1 for integers and by 0.5 otherwise: above 0 starts at 1
	// or at 0.5. The contains test must come first, because operator[] on a const object requires
	// the key to exist.
	if (schema.contains ("exclusiveMinimum") && schema["exclusiveMinimum"].is_number ())
		low = schema["exclusiveMinimum"].get<double> () + (integer ? 1.0 : 0.5);
	if (schema.contains ("exclusiveMaximum") && schema["exclusiveMaximum"].is_number ())
		high = schema["exclusiveMaximum"].get<double> () - (integer ? 1.0 : 0.5);
	// A minimum of 20 without a maximum meets the default high of 10; raising high to 20 makes the
	// result 20.
	if (high < low)
		high = low;
	// Stay near the low end: counts and indices of a small project are small.
	const double span = std::min (high - low, 10.0);
	// The factor runs from 0 to 0.999. For integers from 0 to 10 the largest draw gives 9.99,
	// which the cast below cuts to 9.
	const double value = low + span * double (random () % 1000) / 1000.0;
	if (integer)
		return Json (static_cast<std::int64_t> (value));
	return value;
}

std::vector<NamedInput> InstanceMaker::Mutations (const Json& valid)
{
	std::vector<NamedInput> mutations;

	if (valid.is_object ()) {
		for (const auto& [key, value] : valid.items ()) {
			Json without = valid;
			without.erase (key);
			mutations.push_back ({ "without " + key, std::move (without) });
		}
		Json extra = valid;
		extra["unexpectedField"] = 1;
		mutations.push_back ({ "with an extra field", std::move (extra) });
	}
	mutations.push_back ({ "parameters of the wrong type", WrongTypeFor (valid) });

	const std::vector<Json::json_pointer> paths = PathsOf (valid);
	// Picks at most three random sites whose value passes the test. The root is left out, as its
	// wrong-type variant is already in the list.
	auto pick = [&] (auto accept) -> std::vector<Json::json_pointer> {
		std::vector<Json::json_pointer> chosen;
		for (const Json::json_pointer& path : paths)
			if (!path.empty () && accept (valid.at (path)))
				chosen.push_back (path);
		std::shuffle (chosen.begin (), chosen.end (), random);
		if (chosen.size () > 3)
			chosen.resize (3);
		return chosen;
	};
	// Works on a fresh copy, so each mutation differs from the valid instance at one site.
	auto with = [&] (const Json::json_pointer& path, Json value) {
		Json changed = valid;
		changed[path] = std::move (value);
		return changed;
	};

	for (const Json::json_pointer& path : pick ([] (const Json&) { return true; }))
		mutations.push_back ({ path.to_string () + " of the wrong type", with (path, WrongTypeFor (valid.at (path))) });

	// Values at and just past the signed 16-bit and 32-bit limits. 65536 and 4294967296 have all
	// low bits zero, so a careless narrowing would turn them into a plausible 0.
	const Json limits[] = { 32767, 32768, -32769, 65536, 2147483647LL, 2147483648LL, -2147483649LL, 4294967296LL,
							-1, 1e308, -1e308, 0.5 };
	for (const Json::json_pointer& path : pick ([] (const Json& v) { return v.is_number (); }))
		for (const Json& limit : limits)
			mutations.push_back ({ path.to_string () + " = " + limit.dump (), with (path, limit) });

	for (const Json::json_pointer& path : pick ([] (const Json& v) { return v.is_string (); })) {
		mutations.push_back ({ path.to_string () + " empty", with (path, "") });
		mutations.push_back ({ path.to_string () + " 100000 characters", with (path, std::string (100000, 'x')) });
		// The explicit length of 3 keeps the NUL and the b; without it the text would end after
		// the a.
		mutations.push_back ({ path.to_string () + " with NUL", with (path, std::string ("a\0b", 3)) });
		mutations.push_back ({ path.to_string () + " unpaired surrogate", with (path, "a" + UnpairedSurrogateMarker) });
	}

	for (const Json::json_pointer& path : pick ([] (const Json& v) { return v.is_array (); })) {
		const Json& array = valid.at (path);
		// Repeats the first item, so the length is what changes; an empty array is filled with
		// empty objects.
		Json item = array.empty () ? Json::object () : array[0];
		mutations.push_back ({ path.to_string () + " with " + std::to_string (manyItems) + " items", with (path, Json (std::vector<Json> (manyItems, item))) });
	}

	if (valid.is_object ()) {
		Json deep = valid;
		deep["nested"] = DeeplyNested (400);
		mutations.push_back ({ "nested 400 deep", std::move (deep) });
		// The nesting also goes under a field the instance already has. An empty object has no
		// first key to take.
		if (!valid.empty ()) {
			Json deepField = valid;
			deepField[valid.begin ().key ()] = DeeplyNested (400);
			mutations.push_back ({ "/" + valid.begin ().key () + " nested 400 deep", std::move (deepField) });
		}
	}
	return mutations;
}

}
