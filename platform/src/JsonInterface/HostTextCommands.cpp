// "Host." commands for autotexts in texts: whether Archicad shows their values.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

// The user's view choice of showing autotext values or their placeholders.
Json SetAutoTextFlagAsUser (const Json& parameters)
{
	const Json& on = ReadField (parameters, "on");
	if (!on.is_boolean ())
		ThrowInvalidParameter ("on", "a boolean");
	SetAutoTextFlag (on.get<bool> ());
	return { { "on", GetAutoTextFlag () } };
}

}

std::vector<CommandRow> HostTextCommandRows ()
{
	return {
		{ "Host.SetAutoTextFlag", SetAutoTextFlagAsUser,
		  "Shows autotexts in texts as their values (on) or as their placeholders such as <PROJECTNAME> (off), as the user does.",
		  { { "on", "boolean", true, "true: show the values; false: show the placeholders." } } },
	};
}

}
