// "Host." commands for the Teamwork side of the project: whether it is shared, and what the
// signed-in member may change in it.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Teamwork.hpp"

namespace acstub::JsonInterface {

namespace {

bool ReadTeamworkFlag (const Json& parameters, const std::string& name, bool fallback)
{
	if (!parameters.contains (name))
		return fallback;
	const Json& value = parameters[name];
	if (!value.is_boolean ())
		ThrowInvalidParameter (name, "a boolean");
	return value.get<bool> ();
}

Json SetTeamworkProject (const Json& parameters)
{
	const Json& teamwork = ReadField (parameters, "teamwork");
	if (!teamwork.is_boolean ())
		ThrowInvalidParameter ("teamwork", "a boolean");
	acstub::SetTeamworkProject (teamwork.get<bool> (), ReadTeamworkFlag (parameters, "projectInfoRight", true));
	return Json::object ();
}

}

std::vector<CommandRow> HostTeamworkCommandRows ()
{
	return {
		{ "Host.SetTeamworkProject", SetTeamworkProject,
		  "Makes the open project a Teamwork project or a solo one again, with the rights of the signed-in member; opening, starting or closing a project makes it a solo one.",
		  { { "teamwork", "boolean", true, "Whether the project is shared through Teamwork." },
			{ "projectInfoRight", "boolean", false, "Whether the member may modify the Project Info; true unless given." } } },
	};
}

}
