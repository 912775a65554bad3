// Shared shapes of the JSON interface's command handlers. Internal to acplatform.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace GS {
class ObjectState;
}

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

// One parameter of a command as Host.ListCommands gives it, beside the handler that reads it.
struct ParameterRow {
	const char* name;
	const char* type;		// the JSON type: "string", "integer", "number", "boolean", "object" or "array"
	bool        required;
	const char* description;
};

struct CommandRow {
	// No member may be left out: a row without its description would not compile.
	CommandRow (const char* name, CommandHandler handler, const char* description, std::vector<ParameterRow> parameters) :
		name (name), handler (handler), description (description), parameters (std::move (parameters))
	{
	}

	const char*               name;
	CommandHandler            handler;
	const char*               description;
	std::vector<ParameterRow> parameters;
};

// Every command of the interface, in the order Host.ListCommands gives them: the dispatcher's table.
const std::vector<CommandRow>& AllCommandRows ();

std::vector<CommandRow> ApiCommandRows ();
std::vector<CommandRow> HostUserCommandRows ();
std::vector<CommandRow> HostBrowserCommandRows ();
std::vector<CommandRow> HostControlCommandRows ();
std::vector<CommandRow> HostProjectCommandRows ();
std::vector<CommandRow> HostSelectionCommandRows ();
std::vector<CommandRow> HostModelCommandRows ();
std::vector<CommandRow> HostTextCommandRows ();
std::vector<CommandRow> HostGroupCommandRows ();
std::vector<CommandRow> HostViewCommandRows ();
std::vector<CommandRow> HostUserInputCommandRows ();
std::vector<CommandRow> HostUndoCommandRows ();
std::vector<CommandRow> HostCreationCommandRows ();
std::vector<CommandRow> HostEditModeCommandRows ();
std::vector<CommandRow> HostElementSetCommandRows ();
std::vector<CommandRow> HostTeamworkCommandRows ();
std::vector<CommandRow> HostHotlinkCommandRows ();
std::vector<CommandRow> HostLibraryCommandRows ();
std::vector<CommandRow> HostLibraryPartFileCommandRows ();
std::vector<CommandRow> HostRevisionCommandRows ();

Json SucceededAnswer (Json result);

// The whole answer envelope of "API.ExecuteAddOnCommand" as text, written without a detour
// through the JSON library's tree.
std::string ExecuteAddOnCommandAnswerText (const Json& parameters);
// The same for the parameters read into the request tree, which the command is handed as they are.
std::string ExecuteAddOnCommandAnswerText (const GS::ObjectState& parameters);
Json FailedAnswer (GSErrCode code, const std::string& message);

}
