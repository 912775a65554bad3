// The "API." commands of Archicad's JSON interface.
#include "JsonInterface/AddOnCommandCall.hpp"
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

struct AddOnCommandId {
	std::string nameSpace;
	std::string name;
};

// Works on both the JSON tree and the request tree. For {"addOnCommandId": {"commandNamespace":
// "A", "commandName": "B"}} it gives the pair "A", "B", copied into strings of its own.
template <typename Tree>
AddOnCommandId ReadAddOnCommandId (const Tree& parameters)
{
	const auto& id = ReadObject (parameters, "addOnCommandId");
	return { ReadString (id, "commandNamespace"), ReadString (id, "commandName") };
}

Json IsAlive (const Json&)
{
	return { { "isAlive", true } };
}

Json GetProductInfo (const Json&)
{
	return { { "version", GetMainVersion () }, { "buildNumber", GetBuildNumber () }, { "languageCode", GetLanguageVersion () } };
}

// An unknown command is a normal answer here, "available": false, whereas executing it fails with
// APIERR_BADID.
Json IsAddOnCommandAvailable (const Json& parameters)
{
	AddOnCommandId id = ReadAddOnCommandId (parameters);
	return { { "available", IsAddOnCommandRegistered (id.nameSpace, id.name) } };
}

// Returns a reference without copying the parameters. The empty object is static because the
// reference outlives this call. Left-out parameters count as {}, so they still go through the
// input schema check.
const Json& ReadCommandParameters (const Json& parameters)
{
	static const Json noParameters = Json::object ();
	return parameters.contains ("addOnCommandParameters") ? ReadObject (parameters, "addOnCommandParameters") : noParameters;
}

Json ExecuteAddOnCommand (const Json& parameters)
{
	AddOnCommandId id = ReadAddOnCommandId (parameters);
	return { { "addOnCommandResponse", CallAddOnCommand (id.nameSpace, id.name, ReadCommandParameters (parameters)) } };
}

const GS::ObjectState& ReadCommandParameters (const GS::ObjectState& parameters)
{
	static const GS::ObjectState noParameters;
	return parameters.Contains ("addOnCommandParameters") ? ReadObject (parameters, "addOnCommandParameters") : noParameters;
}

// Puts the success envelope around the answer as plain text, so a large answer is not parsed just
// to be wrapped. The answer {"a":1} becomes
// {"succeeded":true,"result":{"addOnCommandResponse":{"a":1}}}, the same shape that
// SucceededAnswer builds, and the two must stay alike. A failing command throws before any text is
// returned, so no partial envelope gets out.
template <typename Tree>
std::string AnswerTextOf (const Tree& parameters)
{
	AddOnCommandId id = ReadAddOnCommandId (parameters);
	const Tree& commandParameters = ReadCommandParameters (parameters);
	return R"({"succeeded":true,"result":{"addOnCommandResponse":)" + CallAddOnCommandAsText (id.nameSpace, id.name, commandParameters) + "}}";
}

}

std::string ExecuteAddOnCommandAnswerText (const Json& parameters)
{
	return AnswerTextOf (parameters);
}

std::string ExecuteAddOnCommandAnswerText (const GS::ObjectState& parameters)
{
	return AnswerTextOf (parameters);
}

// A parameter entry gives name, type, whether it is required, and a description. Text requests
// with a parameters object reach ExecuteAddOnCommandAnswerText without this table; the
// API.ExecuteAddOnCommand row serves those that arrive through Dispatch, such as requests handed
// over as an ObjectState.
std::vector<CommandRow> ApiCommandRows ()
{
	return {
		{ "API.IsAlive", IsAlive, "Answers {\"isAlive\": true} while Archicad serves requests.", {} },
		{ "API.GetProductInfo", GetProductInfo, "Archicad's main version, build number and language code.", {} },
		{ "API.IsAddOnCommandAvailable", IsAddOnCommandAvailable, "Whether an add-on has registered the command.",
		  { { "addOnCommandId", "object", true, "{\"commandNamespace\", \"commandName\"} of the add-on command." } } },
		{ "API.ExecuteAddOnCommand", ExecuteAddOnCommand,
		  "Runs an add-on command; its answer comes back as {\"addOnCommandResponse\": ...}.",
		  { { "addOnCommandId", "object", true, "{\"commandNamespace\", \"commandName\"} of the add-on command." },
			{ "addOnCommandParameters", "object", false, "The command's parameters, checked against its input schema before it runs." } } },
	};
}

}
