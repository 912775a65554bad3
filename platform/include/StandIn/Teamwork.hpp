// The Teamwork side of the stand-in: the members of the shared project, and their reservations
// as Archicad reports them to the add-on. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

#include <utility>
#include <vector>

namespace acstub {

// A member: its login name, full name (the login name unless given) and whether it has joined.
void SetTeamworkMember (short memberId, const GS::UniString& name, const GS::UniString& fullName = {}, bool connected = true);
struct TeamworkMemberInfo {
	short         userId = 0;
	GS::UniString loginName;
	GS::UniString fullName;
	bool          connected = true;
};
// Every member, by id.
std::vector<TeamworkMemberInfo> TeamworkMembers ();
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
// The connection of the shared project: online (true unless a test says otherwise), its server
// address and project name (empty until given).
void SetTeamworkConnection (bool online, const GS::UniString& serverUrl, const GS::UniString& projectName);
// Teamwork project and online.
bool IsTeamworkOnline ();
GS::UniString TeamworkServerUrl ();
GS::UniString TeamworkProjectName ();
// The text of the shared project's location (API_ProjectInfo's location_team).
GS::UniString TeamworkProjectLocationText ();
// The guid of a known lockable object set, the null guid for another name; and back.
API_Guid LockableObjectSetGuid (const GS::UniString& name);
GS::UniString LockableObjectSetName (const API_Guid& guid);
// Who holds a lockable object set, any member; 0 for nobody.
void SetLockableObjectSetHolder (const GS::UniString& name, short member);
short LockableObjectSetHolder (const GS::UniString& name);
// The member who made a database in the Teamwork project; 0 for a database of the solo project.
void RecordDatabaseCreator (const API_Guid& database);
short DatabaseCreator (const API_Guid& database);
// Element reservations, by another member (or member 0 letting it go): APIERR_BADID for no element.
GSErrCode SetElementReservation (const API_Guid& element, short memberId, bool reserved);
short ElementHolder (const API_Guid& element);
// What the signed-in member makes in a Teamwork project is reserved for them at once, as Archicad
// reserves new elements for their maker; nothing in a solo project.
void ReserveForMaker (const API_Guid& made);

// The lockable object sets (named settings such as "PreferencesDialog") the signed-in member holds
// in the Teamwork project; none until a test reserves one, and none again with another project.
// Releasing all lets go only of the signed-in member's.
void SetLockableObjectSetReserved (const GS::UniString& name, bool reserved);
bool IsLockableObjectSetReserved (const GS::UniString& name);
void ReleaseLockableObjectSets ();
// The right a change of what a lockable object set guards needs: none in a solo project, the set
// held by the signed-in member in a Teamwork project (APIERR_NOACCESSRIGHT otherwise). Every change
// of classification systems and items, and of the property catalogue, asks here, whoever makes it.
GSErrCode CheckLockableObjectSetRight (const GS::UniString& name);
GSErrCode CheckClassificationsRight ();
GSErrCode CheckPropertiesRight ();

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
