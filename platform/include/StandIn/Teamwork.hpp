// The Teamwork side of the stand-in: the members of the shared project, and their reservations
// as Archicad reports them to the add-on. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <utility>
#include <vector>

namespace acstub {

void SetTeamworkMember (short memberId, const GS::UniString& name);
void ClearTeamworkMembers ();

// Reports reservation changes to the installed handler, as Archicad does when members reserve
// and release elements; elements outside the handler's filter are left out.
void FireReservationChange (const std::vector<std::pair<API_Guid, short>>& reserved, const std::vector<API_Guid>& released,
							const std::vector<API_Guid>& deleted = {});

}
