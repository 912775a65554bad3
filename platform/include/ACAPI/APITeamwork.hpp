// Teamwork: the members of a shared project, and the reservations of its elements reported to
// the handler an add-on installs.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/HashSet.hpp"
#include "GSRoot/HashTable.hpp"

// reserved: element to the id of the member who reserved it; deleted: elements deleted by others.
using APIReservationChangeHandlerProc = GSErrCode (const GS::HashTable<API_Guid, short>& reserved,
												   const GS::HashSet<API_Guid>& released,
												   const GS::HashSet<API_Guid>& deleted);

// Reservation changes of the listed elements (null: every element) go to handlerProc; a null
// handler removes it.
GSErrCode ACAPI_Notification_CatchElementReservationChange (APIReservationChangeHandlerProc* handlerProc,
															const GS::HashSet<API_Guid>* filterElementsInterestedOnly = nullptr);

// APIERR_BADID when no member has the id.
GSErrCode ACAPI_Teamwork_GetUsernameFromId (short userId, GS::UniString* username);

#include "GSRoot/Array.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/UniString.hpp"

struct API_DatabaseUnId;
namespace IO { class Location; }

// One member of the shared project, as the sharing record lists them.
struct API_UserInfo {
	GS::UniChar loginName[128];
	GS::UniChar fullName[128];
	short       userId;
	bool        connected;
};

// nUsers records in a handle the caller frees (BMKillHandle).
struct API_SharingInfo {
	Int32           nUsers;
	API_UserInfo**  users;
};

// Lockable status of a lockable object set.
enum API_LockableStatus {
	APILockableStatus_NotExist     = 0,
	APILockableStatus_Free         = 1,
	APILockableStatus_Editable     = 2,
	APILockableStatus_Locked       = 3,
	APILockableStatus_NotAvailable = 4
};

// Send and receive: APIERR_REFUSEDCMD in a solo project, APIERR_NOTDONE while offline.
GSErrCode ACAPI_Teamwork_SendChanges (const GS::UniString& comment);
GSErrCode ACAPI_Teamwork_ReceiveChanges ();
bool      ACAPI_Teamwork_HasConnection ();
// The server address, project name and the signed-in member's login name of the shared project at
// the location; APIERR_BADPARS for another location, APIERR_REFUSEDCMD when the project has no
// server address or project name.
GSErrCode ACAPI_Teamwork_GetTeamworkProjectDetails (const IO::Location& location, GS::UniString* serverUrl, GS::UniString* projectName,
													GS::UniString* userName);
// APIERR_REFUSEDCMD in a solo project.
GSErrCode ACAPI_Teamwork_ProjectSharing (API_SharingInfo* sharingInfo);
// The member who holds the Hotlink and XRef management; 0 for nobody.
GSErrCode ACAPI_Teamwork_GetHotlinkCacheManagementOwner (short* owner);
// The member who made the database (a layout or a view); 0 for none, and for the empty id.
GSErrCode ACAPI_Teamwork_GetTWOwner (const API_DatabaseUnId* dbUnId, short* owner);

// Element reservations. Each call checks the whole list first and changes nothing when it fails:
// APIERR_REFUSEDCMD in a solo project, APIERR_BADID for a guid of no element. conflicts: the
// elements other members hold, with their holder (those stay theirs).
GSErrCode ACAPI_Teamwork_ReserveElements (const GS::Array<API_Guid>& elements, GS::HashTable<API_Guid, short>* conflicts, bool withDialog = false);
GSErrCode ACAPI_Teamwork_ReleaseElements (const GS::Array<API_Guid>& elements, bool withDialog = false);
// Hands over what the signed-in member holds; APIERR_NOTMINE for an element it does not hold,
// APIERR_BADPARS for no member of the id or the signed-in member itself.
GSErrCode ACAPI_Teamwork_GrantElements (const GS::Array<API_Guid>& elements, short toUserId);

// Lockable object sets by name; the null guid for an unknown name.
API_Guid           ACAPI_Teamwork_FindLockableObjectSet (const GS::UniString& objectSetName);
// conflicts: the members who hold the set, filled also when the reservation fails.
GSErrCode          ACAPI_Teamwork_ReserveLockable (const API_Guid& objectId, GS::Array<short>* conflicts, bool withDialog = false);
GSErrCode          ACAPI_Teamwork_ReleaseLockable (const API_Guid& objectId, bool withDialog = false);
API_LockableStatus ACAPI_Teamwork_GetLockableStatus (const API_Guid& objectId, GS::Array<short>* conflicts);
// The Hotlink and XRef management is the "HotlinkManagement" set; blocker: the member holding it.
GSErrCode          ACAPI_Teamwork_ReserveHotlinkCacheManagement (short* blocker);
GSErrCode          ACAPI_Teamwork_ReleaseHotlinkCacheManagement ();
