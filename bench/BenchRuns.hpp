// What every benchmark does: time a piece of work by its median over several runs, and run an
// add-on command in-process through the JSON interface.
#pragma once

#include "StandIn/JsonInterface.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

inline double MedianSeconds (int runs, const std::function<void ()>& work)
{
	work ();	// a warm-up run: first touches of memory are not what is compared
	std::vector<double> times;
	for (int i = 0; i < runs; ++i) {
		const auto start = std::chrono::steady_clock::now ();
		work ();
		times.push_back (std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ());
	}
	std::sort (times.begin (), times.end ());
	return times[times.size () / 2];
}

// The request text of an add-on command, as a client sends it.
inline std::string RequestText (const std::string& name, const nlohmann::json& parameters)
{
	const nlohmann::json request = { { "command", "API.ExecuteAddOnCommand" },
									 { "parameters", { { "addOnCommandId", { { "commandNamespace", "OrvakCommand" }, { "commandName", name } } },
													   { "addOnCommandParameters", parameters } } } };
	return request.dump ();
}

inline std::string ExecuteRequest (const std::string& name, const nlohmann::json& parameters)
{
	return acstub::HandleJsonRequest (RequestText (name, parameters));
}

// Like MedianSeconds for work that changes the project: between runs, untimed, reset puts the
// project back (the user's Undo, for one undoable step), so every run starts from the same project.
inline double MedianSecondsWithReset (int runs, const std::function<void ()>& work, const std::function<void ()>& reset)
{
	work ();
	reset ();
	std::vector<double> times;
	for (int i = 0; i < runs; ++i) {
		const auto start = std::chrono::steady_clock::now ();
		work ();
		times.push_back (std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ());
		reset ();
	}
	std::sort (times.begin (), times.end ());
	return times[times.size () / 2];
}
