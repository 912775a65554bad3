// "Host." commands for the Teamwork side of the project: whether it is shared, who its members
// are, what the signed-in member may change in it and what the other members hold.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGuid.hpp"

#include "StandIn/Teamwork.hpp"

namespace acstub::JsonInterface {

namespace {

// The fallback stands in only for an absent field. A field that is present must be a boolean, so
// null is refused and does not count as absent.
bool ReadTeamworkFlag (const Json& parameters, const std::string& name, bool fallback)
{
	if (!parameters.contains (name))
		return fallback;
	const Json& value = parameters[name];
	if (!value.is_boolean ())
		ThrowInvalidParameter (name, "a boolean");
	return value.get<bool> ();
}

// Holds a member between reading and applying, so that SetTeamworkProject can check all its
// parameters before it touches the member table.
struct TeamworkMember {
	// From 1 up, as ReadTeamworkMember ensures; SetReservation uses 0 for no member.
	short         userId;
	GS::UniString userName;
	// Empty when the request gives none.
	GS::UniString fullName;
	bool          connected;
};

// Absence gives an empty text, while a present value of another type, null included, is an error.
GS::UniString ReadTeamworkText (const Json& parameters, const std::string& name)
{
	if (!parameters.contains (name))
		return {};
	if (!parameters[name].is_string ())
		ThrowInvalidParameter (name, "a text");
	return GS::UniString (parameters[name].get<std::string> ());
}

// Reads one member, for "currentMember" as well as for the items of "members"; name only labels
// errors, so a bad id in the list is reported as "members.userId". Only userId and userName are
// required.
TeamworkMember ReadTeamworkMember (const Json& member, const std::string& name)
{
	if (!member.is_object () || !member.contains ("userName") || !member["userName"].is_string ())
		ThrowInvalidParameter (name, "a member with userId and userName");
	const short userId = ReadInteger<short> (member, "userId");
	// Refuses 0 and negative ids, so that no member can share the 0 that stands for no holder.
	if (userId < 1)
		ThrowInvalidParameter (name + ".userId", "an id from 1 to 32767");
	return { userId, GS::UniString (member["userName"].get<std::string> ()), ReadTeamworkText (member, "fullName"),
			 ReadTeamworkFlag (member, "connected", true) };
}

// Works in two parts: first all parameters are read and checked into locals, then the state is
// changed. Keep new checks in the first part, because a throw between the setters would leave the
// project half changed.
Json SetTeamworkProject (const Json& parameters)
{
	const Json& teamwork = ReadField (parameters, "teamwork");
	if (!teamwork.is_boolean ())
		ThrowInvalidParameter ("teamwork", "a boolean");
	// Read early but applied by the last call, after the lockable object sets have been released;
	// applied sooner, the right would be let go with them.
	const bool projectInfoRight = ReadTeamworkFlag (parameters, "projectInfoRight", true);
	const bool online = ReadTeamworkFlag (parameters, "online", true);
	const GS::UniString serverUrl = ReadTeamworkText (parameters, "serverUrl");
	const GS::UniString projectName = ReadTeamworkText (parameters, "projectName");
	// Stays empty both for an absent list and for an empty one, and either way the member ends up
	// holding none of the sets through this list.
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
	// An empty array counts the same as no list: the test further down asks whether there are
	// members, so "members": [] without a currentMember leaves the table as it is.
	std::vector<TeamworkMember> members;
	if (parameters.contains ("members")) {
		const Json& list = parameters["members"];
		if (!list.is_array ())
			ThrowInvalidParameter ("members", "a list of members");
		for (const Json& member : list)
			members.push_back (ReadTeamworkMember (member, "members"));
	}
	acstub::SetTeamworkConnection (online, serverUrl, projectName);
	// Members given make the member table whole: the signed-in one and the others, nobody else.
	if (current.has_value () || !members.empty ()) {
		// Without this, members from an earlier call would stay beside the new ones.
		acstub::ClearTeamworkMembers ();
		for (const TeamworkMember& member : members)
			acstub::SetTeamworkMember (member.userId, member.userName, member.fullName, member.connected);
		if (current.has_value ()) {
			// Entered in the table first and made the current one after, so the current id names a
			// member that is there.
			acstub::SetTeamworkMember (current->userId, current->userName, current->fullName, current->connected);
			acstub::SetCurrentTeamworkMember (current->userId);
		}
	}
	// The list given is what the member holds now; the sets it leaves out are released.
	acstub::ReleaseLockableObjectSets ();
	// Must follow the release. If the member held A and B and the list is ["B"], the release frees
	// both and this loop takes B again.
	for (const GS::UniString& name : reserved)
		acstub::SetLockableObjectSetReserved (name, true);
	// "projectInfoRight" is the shorthand for holding "ProjectInfo".
	acstub::SetTeamworkProject (teamwork.get<bool> (), projectInfoRight);
	return Json::object ();
}

// Checks the request's form first, then the project, then the target, and then takes one of three
// branches, each with its own setter and return. The last branch needs no test of its own, since
// exactly one target was given and the other two are ruled out by then.
Json SetReservation (const Json& parameters)
{
	// Each key present adds 1: objectId with elementId gives 2 and no target gives 0, and both are
	// refused.
	const int given = static_cast<int> (parameters.contains ("objectId")) + static_cast<int> (parameters.contains ("elementId")) +
					  static_cast<int> (parameters.contains ("lockableObjectSet"));
	if (given != 1)
		ThrowInvalidParameter ("objectId", "exactly one of objectId, elementId and lockableObjectSet");
	const bool reserved = ReadTeamworkFlag (parameters, "reserved", true);
	// A release needs no memberId, because it applies to whoever holds the object; the 0 used then
	// is only a filler.
	const short member = reserved ? ReadInteger<short> (parameters, "memberId") : ReadOptionalInteger<short> (parameters, "memberId", 0);
	// Comes after the reads above, so a malformed request is reported as such even in a solo
	// project.
	if (!acstub::IsTeamworkProject ())
		throw RequestError { APIERR_REFUSEDCMD, "The project is not a Teamwork project." };
	// The signed-in member's own holdings are set by SetTeamworkProject. A release skips this
	// test, since its memberId names nobody who is to hold something.
	if (reserved && member == acstub::CurrentTeamworkMember ())
		ThrowInvalidParameter ("memberId", "another member than the signed-in one");
	if (parameters.contains ("lockableObjectSet")) {
		const GS::UniString name (ReadString (parameters, "lockableObjectSet"));
		// An unknown name is recognised by the null guid it gives.
		if (acstub::LockableObjectSetGuid (name) == APINULLGuid)
			ThrowInvalidParameter ("lockableObjectSet", "a known lockable object set name");
		// Checked here for sets, whereas for elements and objects an unknown member comes back as
		// an error code from the setter.
		if (reserved && !acstub::IsTeamworkMember (member))
			ThrowInvalidParameter ("memberId", "a member of the project");
		// Releasing lets go of whoever holds it, as for the other objects.
		acstub::SetLockableObjectSetHolder (name, reserved ? member : 0);
		return Json::object ();
	}
	if (parameters.contains ("elementId")) {
		const API_Guid element = APIGuidFromString (ReadString (ReadObject (parameters, "elementId"), "guid").c_str ());
		// A code of zero is success, so the condition holds only on failure. APIERR_BADID means
		// the element was not found, and other codes are answered as an unknown member.
		if (const GSErrCode err = acstub::SetElementReservation (element, member, reserved))
			throw RequestError { err, err == APIERR_BADID ? "No element has this elementId." : "An unknown member." };
		return Json::object ();
	}
	const API_Guid object = APIGuidFromString (ReadString (ReadObject (parameters, "objectId"), "guid").c_str ());
	// The same scheme as for elements, except that a code other than APIERR_BADID may also mean a
	// client-only object, which the message therefore mentions.
	if (const GSErrCode err = acstub::SetObjectReservation (object, member, reserved))
		throw RequestError { err, err == APIERR_BADID ? "No add-on object of the add-on, navigator item or design option object has this objectId." : "A client-only object or an unknown member." };
	return Json::object ();
}

// Keeps the order of GetAddOnObjectRequests. Both arrays are created explicitly, so no requests,
// or a request without objects, give [] and not null.
Json GetTeamworkRequests (const Json&)
{
	Json requests = Json::array ();
	for (const acstub::AddOnObjectRequest& request : acstub::GetAddOnObjectRequests ()) {
		Json objects = Json::array ();
		for (const API_Guid& guid : request.objects)
			objects.push_back ({ { "guid", APIGuidToString (guid).ToUTF8 () } });
		// objects is made anew in each round, so it can be moved out here instead of copied.
		requests.push_back ({ { "objectIds", std::move (objects) }, { "mailText", request.mailText.ToUTF8 () }, { "fromMemberId", request.fromMember } });
	}
	return { { "requests", std::move (requests) } };
}

}

// The defaults named in these texts repeat the fallbacks passed in the handlers, such as true for
// "online", "projectInfoRight" and "reserved"; change both together.
std::vector<CommandRow> HostTeamworkCommandRows ()
{
	return {
		{ "Host.SetTeamworkProject", SetTeamworkProject,
		  "Makes the open project a Teamwork project or a solo one again, with the rights of the signed-in member; opening, starting or closing a project makes it a solo one. In a Teamwork project an element changes only once the signed-in member holds it (what the member makes is theirs at once), and an attribute once the member holds its type's lockable object set (layers and layer combinations: \"LayerSettingsDialog\").",
		  { { "teamwork", "boolean", true, "Whether the project is shared through Teamwork." },
			{ "projectInfoRight", "boolean", false, "Whether the member may modify the Project Info; true unless given." },
			{ "reservedLockableObjectSets", "array", false, "The lockable object sets the member holds, such as \"PreferencesDialog\" or \"HotlinkManagement\" (breaking and deleting hotlink nodes); none unless given." },
			{ "currentMember", "object", false, "The signed-in member, {\"userId\", \"userName\" (the login name), \"fullName\" (the login name unless given), \"connected\" (true unless given)}; unless given, member 1 as before." },
			{ "members", "array", false, "The other members, each like currentMember. With currentMember or members the member table holds exactly these; unless either is given it stays as it is." },
			{ "online", "boolean", false, "Whether the Teamwork project is connected to its server; true unless given." },
			{ "serverUrl", "string", false, "The address of the project's BIMcloud server; none unless given (the project details are then unavailable)." },
			{ "projectName", "string", false, "The project's name on the server; none unless given." } } },
		{ "Host.SetReservation", SetReservation,
		  "Lets another member of the Teamwork project hold an object (an add-on object of the add-on, a navigator item, a design option set, option or combination, an element or a lockable object set), or lets it go; another project starts with no reservations. Exactly one of objectId, elementId and lockableObjectSet.",
		  { { "objectId", "object", false, "The add-on object (not a client-only one), the navigator item or the design option set, option or combination, {\"guid\"}." },
			{ "elementId", "object", false, "The element, {\"guid\"}." },
			{ "lockableObjectSet", "string", false, "The name of a lockable object set; \"HotlinkManagement\" is the Hotlink and XRef management." },
			{ "memberId", "integer", false, "The member who holds it; needed when reserved." },
			{ "reserved", "boolean", false, "True (the default) to reserve, false to release whoever holds it." } } },
		{ "Host.GetTeamworkRequests", GetTeamworkRequests,
		  "Lists the requests for add-on objects the signed-in member sent, oldest first: {\"requests\": [{\"objectIds\", \"mailText\", \"fromMemberId\"}]}.",
		  {} },
	};
}

}
