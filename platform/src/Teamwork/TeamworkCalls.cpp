// Teamwork members and the reservation-change handler.
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APITeamwork.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <map>
#include <mutex>
#include <optional>

namespace {

struct TeamworkState {
	std::mutex                              mutex;
	std::map<short, acstub::TeamworkMemberInfo> members;
	short                                   currentMember = 1;
	APIReservationChangeHandlerProc*        handler = nullptr;
	std::optional<GS::HashSet<API_Guid>>    filter;		// empty: every element
};

TeamworkState& TheTeamwork ()
{
	static TeamworkState state;
	return state;
}

// The reservation handler is the add-on's: a fresh stand-in has none, and member 1 signed in.
// Members are the Teamwork project's and stay until the tests change them.
void ForgetReservationHandler (acstub::model::Session&, acstub::model::ResetDepth depth)
{
	if (depth != acstub::model::ResetDepth::WholeStandIn)
		return;
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	state.handler = nullptr;
	state.filter.reset ();
	state.currentMember = 1;
}

const acstub::model::DomainRegistration TeamworkDomain ({ "teamwork", 600, nullptr, ForgetReservationHandler, nullptr, nullptr, nullptr });

}

GSErrCode ACAPI_Notification_CatchElementReservationChange (APIReservationChangeHandlerProc* handlerProc,
															const GS::HashSet<API_Guid>* filterElementsInterestedOnly)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Notification_CatchElementReservationChange"))
		return err;
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	state.handler = handlerProc;
	// Cleared first, so that the filter of an earlier registration cannot outlive it; a null
	// handler drops the filter too. A null filter means every element, whereas an empty set lets
	// no element through.
	state.filter.reset ();
	if (handlerProc != nullptr && filterElementsInterestedOnly != nullptr)
		state.filter = *filterElementsInterestedOnly;
	return NoError;
}

GSErrCode ACAPI_Teamwork_GetUsernameFromId (short userId, GS::UniString* username)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_GetUsernameFromId", std::to_string (userId)))
		return err;
	if (username == nullptr)
		return APIERR_BADPARS;
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	auto member = state.members.find (userId);
	if (member == state.members.end ())
		return APIERR_BADID;
	*username = member->second.loginName;
	return NoError;
}

namespace acstub {

void SetTeamworkMember (short memberId, const GS::UniString& name, const GS::UniString& fullName, bool connected)
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	// Replaces a member already stored under this id. An empty full name falls back to the login
	// name.
	state.members[memberId] = { memberId, name, fullName.IsEmpty () ? name : fullName, connected };
}

std::vector<TeamworkMemberInfo> TeamworkMembers ()
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	std::vector<TeamworkMemberInfo> all;
	for (const auto& [id, member] : state.members)
		all.push_back (member);
	return all;
}

GS::UniString TeamworkMemberName (short memberId)
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	// An unknown id gives an empty name; IsTeamworkMember tells an unknown member from a nameless
	// one.
	auto member = state.members.find (memberId);
	return member != state.members.end () ? member->second.loginName : GS::UniString ();
}

bool IsTeamworkMember (short memberId)
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	return state.members.count (memberId) > 0;
}

void SetCurrentTeamworkMember (short memberId)
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	// Reservations keep their member numbers when somebody else signs in: what member 1 held now
	// counts as held by another once member 2 is current. The id is not checked against the
	// members.
	state.currentMember = memberId;
}

short CurrentTeamworkMember ()
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	return state.currentMember;
}

void ClearTeamworkMembers ()
{
	TeamworkState& state = TheTeamwork ();
	std::lock_guard lock (state.mutex);
	// The signed-in member number, the handler and its filter stay.
	state.members.clear ();
}

void FireReservationChange (const std::vector<std::pair<API_Guid, short>>& reserved, const std::vector<API_Guid>& released,
							const std::vector<API_Guid>& deleted)
{
	APIReservationChangeHandlerProc* handler = nullptr;
	GS::HashTable<API_Guid, short> reservedTable;
	GS::HashSet<API_Guid> releasedSet, deletedSet;
	{
		TeamworkState& state = TheTeamwork ();
		std::lock_guard lock (state.mutex);
		// The handler and the filtered changes are copied out under the lock, so a handler that
		// registers another one does not disturb this report. With a filter of A alone, reserved A
		// and B reach the handler as A.
		handler = state.handler;
		auto wanted = [&] (const API_Guid& guid) { return !state.filter.has_value () || state.filter->Contains (guid); };
		for (const auto& [guid, member] : reserved)
			if (wanted (guid))
				reservedTable.Put (guid, member);
		for (const API_Guid& guid : released)
			if (wanted (guid))
				releasedSet.Add (guid);
		for (const API_Guid& guid : deleted)
			if (wanted (guid))
				deletedSet.Add (guid);
	}
	// Called without the lock, so the handler may ask for member names.
	if (handler != nullptr)
		handler (reservedTable, releasedSet, deletedSet);
}

}
