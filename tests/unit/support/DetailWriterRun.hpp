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

// In written order; the story map is read from the project unless given. Without reads to fill,
// every read the writer makes must succeed.
inline nlohmann::ordered_json RunDetailWriter (const API_Guid& guid, ElementDetailWriter writer, const StoryMap* stories = nullptr,
											   ReadCheck* reads = nullptr)
{
	API_Element element {};
	element.header.guid = guid;
	EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
	const Int64 handles = acstub::LiveHandleCount ();
	const Int64 ptrs = acstub::LivePtrCount ();
	GS::ObjectState details;
	ReadCheck own;
	writer (element, stories != nullptr ? *stories : GetStories (), details, reads != nullptr ? *reads : own);
	EXPECT_FALSE (own.Failed ()) << "a read failed with " << own.Failure ();
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	EXPECT_EQ (acstub::LivePtrCount (), ptrs);
	return nlohmann::ordered_json::parse (GS::ObjectStateToJSON (details));
}

// The code of the first read that failed while the writer ran on the stored element; NoError
// when every read went through.
inline GSErrCode DetailWriterFailure (const API_Guid& guid, ElementDetailWriter writer)
{
	ReadCheck reads;
	RunDetailWriter (guid, writer, nullptr, &reads);
	return reads.Failure ();
}

// The keys of a JSON object in their written order.
inline std::vector<std::string> DetailKeysOf (const nlohmann::ordered_json& object)
{
	std::vector<std::string> keys;
	for (auto it = object.begin (); it != object.end (); ++it)
		keys.push_back (it.key ());
	return keys;
}
