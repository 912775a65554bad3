// "Host." commands for element groups: the user's Auto Group toggle.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Groups.hpp"

namespace acstub::JsonInterface {

namespace {

// Edit > Grouping > Auto Group: whether what the user places together is grouped at once.
Json SetAutoGroupModeAsUser (const Json& parameters)
{
	const Json& on = ReadField (parameters, "on");
	if (!on.is_boolean ())
		ThrowInvalidParameter ("on", "a boolean");
	SetAutoGroupMode (on.get<bool> ());
	return { { "on", GetAutoGroupMode () } };
}

}

std::vector<CommandRow> HostGroupCommandRows ()
{
	return {
		{ "Host.SetAutoGroupMode", SetAutoGroupModeAsUser,
		  "Turns Edit > Grouping > Auto Group on or off, as the user does.",
		  { { "on", "boolean", true, "true: Auto Group on; false: off." } } },
	};
}

}
