// The Teamwork user shape the Teamwork commands write.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"

#include <unordered_map>

struct API_SharingInfo;

// {"userId", "userName"}, the name as Archicad gives it (empty when it gives none).
GS::ObjectState CreateTeamworkUserObjectState (short userId);

// "conflicts": one user per id, in order; nothing for an empty list.
void AddConflictingUsers (GS::ObjectState& answer, const GS::Array<short>& userIds);

// Names asked from Archicad once per user id, for one command.
class TeamworkUserNames {
public:
	const GS::ObjectState& User (short userId);

private:
	std::unordered_map<short, GS::ObjectState> users;
};

// The members of a sharing record, {"userId", "userName" (login name), "fullName", "isConnected"}
// each, read only as far as its handle goes whatever its count says.
GS::Array<GS::ObjectState> ReadSharingUsers (const API_SharingInfo& sharing);
