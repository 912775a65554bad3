// Values of the stand-in's project file, shared by the domains that each write and read their own
// top-level keys. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace acstub::model {

using Json = nlohmann::ordered_json;

// Value readers; each names the place that does not read.
const Json& Member (const Json& object, const char* name, const std::string& where);
std::string ReadText (const Json& json, const std::string& where);
API_Guid ReadGuid (const Json& json, const std::string& where);
double ReadNumber (const Json& json, const std::string& where);
template <typename T>
T ReadIntegerValue (const Json& json, const std::string& where);

// Fixed-size UTF-16 fields as UTF-8 text.
std::string Units (const GS::uchar_t* units, size_t capacity);
// The null guid is written as null, and a missing or null member reads as the null guid.
Json OptionalGuid (const API_Guid& guid);
API_Guid ReadOptionalGuid (const Json& object, const char* name, const std::string& where);

// Calls read (item, where) for each item of the list member; a missing member is an empty list.
template <typename Read>
void ForEachListed (const Json& json, const char* name, Read&& read)
{
	auto it = json.find (name);
	if (it == json.end ())
		return;
	if (!it->is_array ())
		throw std::runtime_error (std::string (name) + ": expected a list");
	for (size_t i = 0; i < it->size (); ++i)
		read ((*it)[i], std::string (name) + "[" + std::to_string (i) + "]");
}

// Enumerations are written by name, from one table per enumeration.
template <typename Id>
struct FileName {
	Id          id;
	const char* name;
};

template <typename Id, size_t N>
const char* FileNameOf (const FileName<Id> (&table)[N], Id id)
{
	for (const FileName<Id>& row : table)
		if (row.id == id)
			return row.name;
	return "";
}

template <typename Id, size_t N>
Id FileIdOf (const FileName<Id> (&table)[N], const Json& json, const std::string& where)
{
	const std::string name = ReadText (json, where);
	for (const FileName<Id>& row : table)
		if (name == row.name)
			return row.id;
	throw std::runtime_error (where + ": unknown name \"" + name + "\"");
}

}
