// Inputs for a command made from its input schema: valid instances, and mutations of them that
// the schema refuses or that sit at the edges of what it allows.
#pragma once

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace robustness {

using Json = nlohmann::ordered_json;

// Ids of the open project, so that id fields name real objects as often as not.
struct IdPools {
	std::vector<std::string> elements;
	std::vector<std::string> databases;
	std::vector<std::string> attributes;
	std::vector<std::string> others;	// navigator items and whatever else has a guid
	std::vector<std::string> deleted;	// objects that existed once
	std::string              scratchFolder;	// the absolute folder that path fields name
};

// Text markers that the caller turns into JSON escapes no JSON library lets a string hold.
inline const std::string UnpairedSurrogateMarker = "@@unpaired-surrogate@@";

struct NamedInput {
	std::string name;	// what was done to the valid instance, for the report
	Json        value;
};

class InstanceMaker {
public:
	// manyItems: the length of the overlong arrays among the mutations.
	InstanceMaker (Json definitions, IdPools ids, std::uint64_t seed, size_t manyItems = 10000);

	// A valid instance; successive calls take other branches, lengths and optional fields.
	Json Valid (const Json& schema);
	// Variants of a valid instance that break the schema or stress the command.
	std::vector<NamedInput> Mutations (const Json& valid);

private:
	const Json& Resolve (const Json& schema, std::string& refName) const;
	Json Make (const Json& schema, const std::string& context, int depth);
	Json MakeObject (const Json& schema, const std::string& context, int depth);
	Json MakeArray (const Json& schema, const std::string& context, int depth);
	Json MakeString (const Json& schema, const std::string& context);
	Json MakeNumber (const Json& schema, bool integer);
	std::string PickGuid (const std::string& context);
	bool Chance (int percent);

	Json          definitions;
	IdPools       ids;
	std::mt19937_64 random;
	size_t        manyItems;
};

// Every path into a value (JSON pointers), for picking mutation sites.
std::vector<Json::json_pointer> PathsOf (const Json& value);

}
