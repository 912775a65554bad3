// Shared shapes of the JSON interface's command handlers. Internal to acplatform.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace acstub::JsonInterface {

// Ordered, so answers keep the field order their builders chose.
using Json = nlohmann::ordered_json;

// Thrown by a handler (or the readers it calls) to answer an error envelope.
struct RequestError {
	GSErrCode   code;
	std::string message;
};

// Takes the request's "parameters" (an object) and answers the "result" object.
using CommandHandler = Json (*) (const Json& parameters);

struct CommandRow {
	const char*    name;
	CommandHandler handler;
};

std::vector<CommandRow> ApiCommandRows ();
std::vector<CommandRow> HostUserCommandRows ();
std::vector<CommandRow> HostControlCommandRows ();
std::vector<CommandRow> HostProjectCommandRows ();
std::vector<CommandRow> HostSelectionCommandRows ();
std::vector<CommandRow> HostModelCommandRows ();

Json SucceededAnswer (Json result);

// The whole answer envelope of "API.ExecuteAddOnCommand" as text, written without a detour
// through the JSON library's tree.
std::string ExecuteAddOnCommandAnswerText (const Json& parameters);
Json FailedAnswer (GSErrCode code, const std::string& message);

}
