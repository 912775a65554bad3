// Teamwork calls of the shared project: send and receive, the project's details and members,
// element reservations (reported to the reservation handler), lockable object sets and the
// Hotlink and XRef management, and the owners of databases.
#include "Core/DomainHooks.hpp"
#include "Teamwork/ObjectReservations.hpp"

#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APITeamwork.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace acstub::model;

namespace {

// Answers the ACAPI_Teamwork calls from the state kept in the other Teamwork files. A call is
// first announced through acstub::Call or CallWithKey, whose error, where the return type can
// express it, ends the call; then come the checks on arguments, project and connection, and only
// after them a change of state. Element reservations are stored with SetObjectHolder and reported
// through FireReservationChange, while lockable sets are stored by name and reported to no
// handler. GuidsKey joins guids with single spaces, and an empty list gives an empty key.
std::string GuidsKey (const GS::Array<API_Guid>& guids)
{
	std::string key;
	for (const API_Guid& guid : guids)
		key += (key.empty () ? "" : " ") + GuidText (guid);
	return key;
}

// APIERR_REFUSEDCMD in a solo project, APIERR_BADID when a guid names no element; the list once
// each, in the order given.
GSErrCode KnownElements (const GS::Array<API_Guid>& guids, std::vector<API_Guid>& elements)
{
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	Session& session = TheSession ();
	// Held only for the lookup and gone before the callers touch the reservation table or call the
	// handler.
	Lock lock (session.mutex);
	std::unordered_set<std::string> seen;
	for (const API_Guid& guid : guids) {
		// One unknown guid fails the whole call before the callers change anything. Elements found
		// earlier stay in the output, which the callers discard on an error.
		if (FindElement (session.project, guid) == nullptr)
			return APIERR_BADID;
		if (seen.insert (GuidText (guid)).second)
			elements.push_back (guid);
	}
	return NoError;
}

void CopyName (GS::UniChar (&target)[128], const GS::UniString& name)
{
	std::memset (target, 0, sizeof target);
	const std::u16string text = name.ToUtf16 ();
	// At most 127 units go into the zeroed array, so the last one stays 0 and ends the text: a
	// name of 200 units keeps its first 127.
	std::copy_n (text.begin (), std::min<size_t> (text.size (), 127), target);
}

}

GSErrCode ACAPI_Teamwork_SendChanges (const GS::UniString& comment)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_SendChanges", comment.ToUTF8 ()))
		return err;
	// Nothing is transferred: the outcome depends on the project state alone, APIERR_REFUSEDCMD
	// when solo and APIERR_NOTDONE when shared but offline. ACAPI_Teamwork_ReceiveChanges answers
	// by the same rule.
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	return acstub::IsTeamworkOnline () ? NoError : APIERR_NOTDONE;
}

GSErrCode ACAPI_Teamwork_ReceiveChanges ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_ReceiveChanges"))
		return err;
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	return acstub::IsTeamworkOnline () ? NoError : APIERR_NOTDONE;
}

bool ACAPI_Teamwork_HasConnection ()
{
	// The result is dropped, as a bool return has no room for an error code.
	acstub::Call ("ACAPI_Teamwork_HasConnection");
	return acstub::IsTeamworkOnline ();
}

GSErrCode ACAPI_Teamwork_GetTeamworkProjectDetails (const IO::Location& location, GS::UniString* serverUrl, GS::UniString* projectName,
													GS::UniString* userName)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_GetTeamworkProjectDetails", location.ToDisplayText ().ToUTF8 ()))
		return err;
	if (serverUrl == nullptr || projectName == nullptr || userName == nullptr || !acstub::IsTeamworkProject ())
		return APIERR_BADPARS;
	const GS::UniString server = acstub::TeamworkServerUrl ();
	const GS::UniString project = acstub::TeamworkProjectName ();
	// A project shared by SetTeamworkProject alone has no server or project name yet, and so no
	// details to give.
	if (server.IsEmpty () || project.IsEmpty ())
		return APIERR_REFUSEDCMD;
	// Locations are compared by their display text. The outputs are written only after this check,
	// so a failed call leaves them untouched.
	if (location.ToDisplayText () != acstub::TeamworkProjectLocationText ())
		return APIERR_BADPARS;
	*serverUrl = server;
	*projectName = project;
	*userName = acstub::TeamworkMemberName (acstub::CurrentTeamworkMember ());
	return NoError;
}

GSErrCode ACAPI_Teamwork_ProjectSharing (API_SharingInfo* sharingInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_ProjectSharing"))
		return err;
	if (sharingInfo == nullptr)
		return APIERR_BADPARS;
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	const std::vector<acstub::TeamworkMemberInfo> members = acstub::TeamworkMembers ();
	sharingInfo->nUsers = static_cast<Int32> (members.size ());
	// The memory comes cleared, and a null handle counts as a failure only when there are members
	// to store. The handle is left to the caller; nothing here keeps or frees it.
	sharingInfo->users = reinterpret_cast<API_UserInfo**> (BMAllocateHandle (static_cast<GSSize> (members.size () * sizeof (API_UserInfo)), ALLOCATE_CLEAR, 0));
	if (sharingInfo->users == nullptr && !members.empty ())
		return APIERR_MEMFULL;
	for (size_t index = 0; index < members.size (); ++index) {
		API_UserInfo& user = (*sharingInfo->users)[index];
		CopyName (user.loginName, members[index].loginName);
		CopyName (user.fullName, members[index].fullName);
		user.userId = members[index].userId;
		user.connected = members[index].connected;
	}
	return NoError;
}

GSErrCode ACAPI_Teamwork_GetHotlinkCacheManagementOwner (short* owner)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_GetHotlinkCacheManagementOwner"))
		return err;
	if (owner == nullptr)
		return APIERR_BADPARS;
	*owner = acstub::IsTeamworkProject () ? acstub::LockableObjectSetHolder (acstub::HotlinkManagementSet) : 0;
	return NoError;
}

GSErrCode ACAPI_Teamwork_GetTWOwner (const API_DatabaseUnId* dbUnId, short* owner)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_GetTWOwner", dbUnId != nullptr ? GuidText (dbUnId->elemSetId) : std::string ()))
		return err;
	if (dbUnId == nullptr || owner == nullptr)
		return APIERR_BADPARS;
	if (dbUnId->elemSetId == APINULLGuid)
		return APIERR_BADDATABASE;
	{
		// The block releases the session lock before the project state is read. A database missing
		// from the project is an error, while a known one without a recorded creator gives owner 0
		// and NoError.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const auto& databases = session.project.databases;
		if (std::none_of (databases.begin (), databases.end (), [&] (const API_DatabaseInfo& db) { return db.databaseUnId.elemSetId == dbUnId->elemSetId; }))
			return APIERR_BADDATABASE;
	}
	*owner = acstub::IsTeamworkProject () ? acstub::DatabaseCreator (dbUnId->elemSetId) : 0;
	return NoError;
}

// Reserves what is free and hands back the rest as conflicts, so NoError does not mean that
// everything was reserved. With member 1 signed in, A free, B held by 3 and C held by 1, A goes to
// 1 and is reported to the handler, B comes back as a conflict with 3, and C appears in neither.
GSErrCode ACAPI_Teamwork_ReserveElements (const GS::Array<API_Guid>& elements, GS::HashTable<API_Guid, short>* conflicts, bool /*withDialog*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Teamwork_ReserveElements", [&] { return GuidsKey (elements); }))
		return err;
	std::vector<API_Guid> known;
	if (GSErrCode err = KnownElements (elements, known))
		return err;
	const short me = acstub::CurrentTeamworkMember ();
	GS::HashTable<API_Guid, short> heldByOthers;
	std::vector<std::pair<API_Guid, short>> reserved;
	for (const API_Guid& guid : known) {
		const short holder = ObjectHolder (guid);
		if (holder != 0 && holder != me) {
			heldByOthers.Put (guid, holder);
		} else if (holder == 0) {
			SetObjectHolder (guid, me);
			reserved.emplace_back (guid, me);
		}
	}
	// Replaced even when there is no conflict, so entries of an earlier call do not linger.
	if (conflicts != nullptr)
		*conflicts = heldByOthers;
	if (!reserved.empty ())
		acstub::FireReservationChange (reserved, {});
	return NoError;
}

GSErrCode ACAPI_Teamwork_ReleaseElements (const GS::Array<API_Guid>& elements, bool /*withDialog*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Teamwork_ReleaseElements", [&] { return GuidsKey (elements); }))
		return err;
	std::vector<API_Guid> known;
	if (GSErrCode err = KnownElements (elements, known))
		return err;
	const short me = acstub::CurrentTeamworkMember ();
	std::vector<API_Guid> released;
	// Elements that are free or held by others are passed over without an error, and the handler
	// hears only of those let go.
	for (const API_Guid& guid : known)
		if (ObjectHolder (guid) == me) {
			SetObjectHolder (guid, 0);
			released.push_back (guid);
		}
	if (!released.empty ())
		acstub::FireReservationChange ({}, released);
	return NoError;
}

GSErrCode ACAPI_Teamwork_GrantElements (const GS::Array<API_Guid>& elements, short toUserId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Teamwork_GrantElements", [&] { return GuidsKey (elements) + " " + std::to_string (toUserId); }))
		return err;
	std::vector<API_Guid> known;
	if (GSErrCode err = KnownElements (elements, known))
		return err;
	const short me = acstub::CurrentTeamworkMember ();
	if (!acstub::IsTeamworkMember (toUserId) || toUserId == me)
		return APIERR_BADPARS;
	// All holders are checked before one is changed, so a single element not held by the signed-in
	// member refuses the whole grant. A free element, with holder 0, refuses it as well.
	for (const API_Guid& guid : known)
		if (ObjectHolder (guid) != me)
			return APIERR_NOTMINE;
	std::vector<std::pair<API_Guid, short>> granted;
	// The receiver replaces the giver in one step, so the handler sees a reservation for the new
	// member and no release.
	for (const API_Guid& guid : known) {
		SetObjectHolder (guid, toUserId);
		granted.emplace_back (guid, toUserId);
	}
	if (!granted.empty ())
		acstub::FireReservationChange (granted, {});
	return NoError;
}

API_Guid ACAPI_Teamwork_FindLockableObjectSet (const GS::UniString& objectSetName)
{
	if (acstub::Call ("ACAPI_Teamwork_FindLockableObjectSet", objectSetName.ToUTF8 ()) != NoError)
		return APINULLGuid;
	return acstub::LockableObjectSetGuid (objectSetName);
}

GSErrCode ACAPI_Teamwork_ReserveLockable (const API_Guid& objectId, GS::Array<short>* conflicts, bool /*withDialog*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Teamwork_ReserveLockable", [&] { return GuidText (objectId); }))
		return err;
	// Holders are stored by name, so the guid is turned back into one; an empty name means no
	// known set. This comes before the project checks, so an unknown guid gives APIERR_BADID even
	// in a solo project.
	const GS::UniString name = acstub::LockableObjectSetName (objectId);
	if (name.IsEmpty ())
		return APIERR_BADID;
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	if (!acstub::IsTeamworkOnline ())
		return APIERR_NOTDONE;
	const short holder = acstub::LockableObjectSetHolder (name);
	const short me = acstub::CurrentTeamworkMember ();
	// Unlike in ACAPI_Teamwork_ReserveElements, a conflict fails the call. Reserving a set the
	// signed-in member already holds succeeds again.
	if (holder != 0 && holder != me) {
		if (conflicts != nullptr)
			conflicts->Push (holder);
		return APIERR_NOACCESSRIGHT;
	}
	acstub::SetLockableObjectSetHolder (name, me);
	return NoError;
}

GSErrCode ACAPI_Teamwork_ReleaseLockable (const API_Guid& objectId, bool /*withDialog*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Teamwork_ReleaseLockable", [&] { return GuidText (objectId); }))
		return err;
	const GS::UniString name = acstub::LockableObjectSetName (objectId);
	if (name.IsEmpty ())
		return APIERR_BADID;
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	if (!acstub::IsTeamworkOnline ())
		return APIERR_NOTDONE;
	// Leaves a set held by another member as it is, and the call still returns NoError.
	acstub::SetLockableObjectSetReserved (name, false);
	return NoError;
}

API_LockableStatus ACAPI_Teamwork_GetLockableStatus (const API_Guid& objectId, GS::Array<short>* conflicts)
{
	if (acstub::CallWithKey ("ACAPI_Teamwork_GetLockableStatus", [&] { return GuidText (objectId); }) != NoError)
		return APILockableStatus_NotExist;
	const GS::UniString name = acstub::LockableObjectSetName (objectId);
	// A status has no error code, so an unknown guid and a solo project give the same answer.
	if (name.IsEmpty () || !acstub::IsTeamworkProject ())
		return APILockableStatus_NotExist;
	if (!acstub::IsTeamworkOnline ())
		return APILockableStatus_NotAvailable;
	const short holder = acstub::LockableObjectSetHolder (name);
	if (holder == 0)
		return APILockableStatus_Free;
	if (conflicts != nullptr)
		conflicts->Push (holder);
	return holder == acstub::CurrentTeamworkMember () ? APILockableStatus_Editable : APILockableStatus_Locked;
}

GSErrCode ACAPI_Teamwork_ReserveHotlinkCacheManagement (short* blocker)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_ReserveHotlinkCacheManagement"))
		return err;
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	if (!acstub::IsTeamworkOnline ())
		return APIERR_NOTDONE;
	// Follows the rules of ACAPI_Teamwork_ReserveLockable, but finds the set by its name. The
	// blocker is written only on a refusal.
	const short holder = acstub::LockableObjectSetHolder (acstub::HotlinkManagementSet);
	const short me = acstub::CurrentTeamworkMember ();
	if (holder != 0 && holder != me) {
		if (blocker != nullptr)
			*blocker = holder;
		return APIERR_NOACCESSRIGHT;
	}
	acstub::SetLockableObjectSetHolder (acstub::HotlinkManagementSet, me);
	return NoError;
}

GSErrCode ACAPI_Teamwork_ReleaseHotlinkCacheManagement ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_ReleaseHotlinkCacheManagement"))
		return err;
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	if (!acstub::IsTeamworkOnline ())
		return APIERR_NOTDONE;
	acstub::SetLockableObjectSetReserved (acstub::HotlinkManagementSet, false);
	return NoError;
}

namespace acstub {

GSErrCode SetElementReservation (const API_Guid& element, short memberId, bool reserved)
{
	{
		// The block releases the session lock before the handler is called further down.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (FindElement (session.project, element) == nullptr)
			return APIERR_BADID;
	}
	if (reserved && !IsTeamworkMember (memberId))
		return APIERR_BADPARS;
	// On a release memberId is ignored, and whoever held the element loses it. The entry is stored
	// in a solo project too, where ElementHolder still answers 0.
	SetObjectHolder (element, reserved ? memberId : 0);
	if (reserved)
		FireReservationChange ({ { element, memberId } }, {});
	else
		FireReservationChange ({}, { element });
	return NoError;
}

short ElementHolder (const API_Guid& element)
{
	return IsTeamworkProject () ? ObjectHolder (element) : 0;
}

void ReserveForMaker (const API_Guid& made)
{
	// The maker gets the new object silently: no reservation change is fired.
	if (IsTeamworkProject ())
		SetObjectHolder (made, CurrentTeamworkMember ());
}

GS::UniString TeamworkProjectLocationText ()
{
	// ACAPI_Teamwork_GetTeamworkProjectDetails compares locations with this text, so a change of
	// its form makes locations written the old way fail with APIERR_BADPARS.
	return GS::UniString ("teamwork://") + TeamworkServerUrl () + "/" + TeamworkProjectName ();
}

}
