// "Host." commands for the Teamwork side of the project: whether it is shared, who its members
// are, what the signed-in member may change in it and what the other members hold.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGuid.hpp"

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

struct TeamworkMember {
	short         userId;
	GS::UniString userName;
};

TeamworkMember ReadTeamworkMember (const Json& member, const std::string& name)
{
	if (!member.is_object () || !member.contains ("userName") || !member["userName"].is_string ())
		ThrowInvalidParameter (name, "a member with userId and userName");
	const short userId = ReadInteger<short> (member, "userId");
	if (userId < 1)
		ThrowInvalidParameter (name + ".userId", "an id from 1 to 32767");
	return { userId, GS::UniString (member["userName"].get<std::string> ()) };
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
	std::optional<TeamworkMember> current;
	if (parameters.contains ("currentMember"))
		current = ReadTeamworkMember (parameters["currentMember"], "currentMember");
	std::vector<TeamworkMember> members;
	if (parameters.contains ("members")) {
		const Json& list = parameters["members"];
		if (!list.is_array ())
			ThrowInvalidParameter ("members", "a list of members");
		for (const Json& member : list)
			members.push_back (ReadTeamworkMember (member, "members"));
	}
	acstub::SetTeamworkProject (teamwork.get<bool> (), projectInfoRight);
	// Members given make the member table whole: the signed-in one and the others, nobody else.
	if (current.has_value () || !members.empty ()) {
		acstub::ClearTeamworkMembers ();
		for (const TeamworkMember& member : members)
			acstub::SetTeamworkMember (member.userId, member.userName);
		if (current.has_value ()) {
			acstub::SetTeamworkMember (current->userId, current->userName);
			acstub::SetCurrentTeamworkMember (current->userId);
		}
	}
	// The list given is what the member holds now; the sets it leaves out are released.
	acstub::ReleaseLockableObjectSets ();
	for (const GS::UniString& name : reserved)
		acstub::SetLockableObjectSetReserved (name, true);
	return Json::object ();
}

Json SetReservation (const Json& parameters)
{
	const API_Guid object = APIGuidFromString (ReadString (ReadObject (parameters, "objectId"), "guid").c_str ());
	const bool reserved = ReadTeamworkFlag (parameters, "reserved", true);
	const short member = reserved ? ReadInteger<short> (parameters, "memberId") : ReadOptionalInteger<short> (parameters, "memberId", 0);
	if (!acstub::IsTeamworkProject ())
		throw RequestError { APIERR_REFUSEDCMD, "The project is not a Teamwork project." };
	if (reserved && member == acstub::CurrentTeamworkMember ())
		ThrowInvalidParameter ("memberId", "another member than the signed-in one");
	if (const GSErrCode err = acstub::SetObjectReservation (object, member, reserved))
		throw RequestError { err, err == APIERR_BADID ? "No add-on object of the add-on and no navigator item has this objectId." : "A client-only object or an unknown member." };
	return Json::object ();
}

Json GetTeamworkRequests (const Json&)
{
	Json requests = Json::array ();
	for (const acstub::AddOnObjectRequest& request : acstub::GetAddOnObjectRequests ()) {
		Json objects = Json::array ();
		for (const API_Guid& guid : request.objects)
			objects.push_back ({ { "guid", APIGuidToString (guid).ToUTF8 () } });
		requests.push_back ({ { "objectIds", std::move (objects) }, { "mailText", request.mailText.ToUTF8 () }, { "fromMemberId", request.fromMember } });
	}
	return { { "requests", std::move (requests) } };
}

}

std::vector<CommandRow> HostTeamworkCommandRows ()
{
	return {
		{ "Host.SetTeamworkProject", SetTeamworkProject,
		  "Makes the open project a Teamwork project or a solo one again, with the rights of the signed-in member; opening, starting or closing a project makes it a solo one.",
		  { { "teamwork", "boolean", true, "Whether the project is shared through Teamwork." },
			{ "projectInfoRight", "boolean", false, "Whether the member may modify the Project Info; true unless given." },
			{ "reservedLockableObjectSets", "array", false, "The lockable object sets the member holds, such as \"PreferencesDialog\" or \"HotlinkManagement\" (breaking and deleting hotlink nodes); none unless given." },
			{ "currentMember", "object", false, "The signed-in member, {\"userId\", \"userName\"}; unless given, member 1 as before." },
			{ "members", "array", false, "The other members, each {\"userId\", \"userName\"}. With currentMember or members the member table holds exactly these; unless either is given it stays as it is." } } },
		{ "Host.SetReservation", SetReservation,
		  "Lets another member of the Teamwork project hold a non-element object (an add-on object of the add-on or a navigator item), or lets it go; another project starts with no reservations.",
		  { { "objectId", "object", true, "The add-on object (not a client-only one) or the navigator item, {\"guid\"}." },
			{ "memberId", "integer", false, "The member who holds it; needed when reserved." },
			{ "reserved", "boolean", false, "True (the default) to reserve, false to release whoever holds it." } } },
		{ "Host.GetTeamworkRequests", GetTeamworkRequests,
		  "Lists the requests for add-on objects the signed-in member sent, oldest first: {\"requests\": [{\"objectIds\", \"mailText\", \"fromMemberId\"}]}.",
		  {} },
	};
}

}
