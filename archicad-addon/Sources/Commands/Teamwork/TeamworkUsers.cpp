/*
 * Turns Teamwork user ids into id and name objects for the answers, asking Archicad anew for each
 * id in a conflict list but once per id through the TeamworkUserNames cache.
 */
#include "Commands/Teamwork/TeamworkUsers.hpp"

#include "ACAPI/APITeamwork.hpp"

GS::ObjectState CreateTeamworkUserObjectState (short userId)
{
	GS::UniString name;
	// Its code is not looked at: an unknown user keeps the empty name.
	ACAPI_Teamwork_GetUsernameFromId (userId, &name);
	GS::ObjectState user;
	user.Add ("userId", static_cast<Int32> (userId));
	user.Add ("userName", name);
	return user;
}

void AddConflictingUsers (GS::ObjectState& answer, const GS::Array<short>& userIds)
{
	if (userIds.IsEmpty ())
		return;
	const auto addUser = answer.AddList<GS::ObjectState> ("conflicts");
	for (const short userId : userIds)
		addUser (CreateTeamworkUserObjectState (userId));
}

const GS::ObjectState& TeamworkUserNames::User (short userId)
{
	auto found = users.find (userId);
	if (found == users.end ())
		found = users.emplace (userId, CreateTeamworkUserObjectState (userId)).first;
	// Entries of an unordered_map stay in place when others are added, so the reference holds for
	// the life of this object.
	return found->second;
}
