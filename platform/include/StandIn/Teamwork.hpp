// The Teamwork side of the stand-in: the members of the shared project, and their reservations
// as Archicad reports them to the add-on. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

#include <utility>
#include <vector>

namespace acstub {

void SetTeamworkMember (short memberId, const GS::UniString& name);
void ClearTeamworkMembers ();
bool IsTeamworkMember (short memberId);
// The member's name; empty for no member of the id.
GS::UniString TeamworkMemberName (short memberId);
// The member signed in on this client (1 until a test chooses another); its reservations are the
// ones the add-on makes.
void SetCurrentTeamworkMember (short memberId);
short CurrentTeamworkMember ();

// Whether the open project is a Teamwork project, and whether the signed-in member may modify its
// Project Info there. A project is a solo one with every right until a test says otherwise; a
// reset of the project makes it one again.
void SetTeamworkProject (bool teamwork, bool projectInfoRight = true);
bool IsTeamworkProject ();
// False only in a Teamwork project whose member lacks the right.
bool MayModifyProjectInfo ();

// The lockable object sets (named settings such as "PreferencesDialog") the signed-in member holds
// in the Teamwork project; none until a test reserves one, and none again with another project.
void SetLockableObjectSetReserved (const GS::UniString& name, bool reserved);
bool IsLockableObjectSetReserved (const GS::UniString& name);
void ReleaseLockableObjectSets ();

// Reservations of non-element objects (add-on objects of the add-on, navigator items), one table
// keyed by guid: a member other than the signed-in one holds an object, or lets it go (memberId is
// then ignored). APIERR_BADID for no such object of the guid, APIERR_BADPARS for a client-only
// add-on object (which takes no reservation) or an unknown member. Teamwork state, not the
// project's: another project starts with none.
GSErrCode SetObjectReservation (const API_Guid& object, short memberId, bool reserved);

// The requests sent with ACAPI_AddOnObject_RequestObjects, oldest first.
struct AddOnObjectRequest {
	std::vector<API_Guid> objects;
	GS::UniString         mailText;
	short                 fromMember = 0;
};
std::vector<AddOnObjectRequest> GetAddOnObjectRequests ();

// Reports reservation changes to the installed handler, as Archicad does when members reserve
// and release elements; elements outside the handler's filter are left out.
void FireReservationChange (const std::vector<std::pair<API_Guid, short>>& reserved, const std::vector<API_Guid>& released,
							const std::vector<API_Guid>& deleted = {});

}
