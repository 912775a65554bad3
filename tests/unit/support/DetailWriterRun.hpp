// Runs one "details" writer on a stored element for the add-on's unit tests, checking that the
// writer released every memo part it fetched.
#pragma once

#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// In written order; the story map is read from the project unless given.
inline nlohmann::ordered_json RunDetailWriter (const API_Guid& guid, ElementDetailWriter writer, const StoryMap* stories = nullptr)
{
	API_Element element {};
	element.header.guid = guid;
	EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
	const Int64 handles = acstub::LiveHandleCount ();
	const Int64 ptrs = acstub::LivePtrCount ();
	GS::ObjectState details;
	writer (element, stories != nullptr ? *stories : GetStories (), details);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	EXPECT_EQ (acstub::LivePtrCount (), ptrs);
	return nlohmann::ordered_json::parse (GS::ObjectStateToJSON (details));
}

// The keys of a JSON object in their written order.
inline std::vector<std::string> DetailKeysOf (const nlohmann::ordered_json& object)
{
	std::vector<std::string> keys;
	for (auto it = object.begin (); it != object.end (); ++it)
		keys.push_back (it.key ());
	return keys;
}
