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
	const bool projectInfoRight = ReadTeamworkFlag (parameters, "projectInfoRight", true);
	std::vector<GS::UniString> reserved;
	if (parameters.contains ("reservedLockableObjectSets")) {
		const Json& names = parameters["reservedLockableObjectSets"];
		if (!names.is_array ())
			ThrowInvalidParameter ("reservedLockableObjectSets", "a list of names");
		for (const Json& name : names) {
			if (!name.is_string ())
				ThrowInvalidParameter ("reservedLockableObjectSets", "a list of names");
			reserved.push_back (GS::UniString (name.get<std::string> ()));
		}
	}
	acstub::SetTeamworkProject (teamwork.get<bool> (), projectInfoRight);
	// The list given is what the member holds now; the sets it leaves out are released.
	acstub::ReleaseLockableObjectSets ();
	for (const GS::UniString& name : reserved)
		acstub::SetLockableObjectSetReserved (name, true);
	return Json::object ();
}

}

std::vector<CommandRow> HostTeamworkCommandRows ()
{
	return {
		{ "Host.SetTeamworkProject", SetTeamworkProject,
		  "Makes the open project a Teamwork project or a solo one again, with the rights of the signed-in member; opening, starting or closing a project makes it a solo one.",
		  { { "teamwork", "boolean", true, "Whether the project is shared through Teamwork." },
			{ "projectInfoRight", "boolean", false, "Whether the member may modify the Project Info; true unless given." },
			{ "reservedLockableObjectSets", "array", false, "The lockable object sets the member holds, such as \"PreferencesDialog\" or \"HotlinkManagement\" (breaking and deleting hotlink nodes); none unless given." } } },
	};
}

}
