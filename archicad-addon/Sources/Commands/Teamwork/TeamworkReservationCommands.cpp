// Reservations: elements (reserve, release, grant, status), lockable object sets by name and the
// Hotlink and XRef management. Reservations are no model changes, so no undoable step is opened.
#include "Commands/Teamwork/TeamworkCommands.hpp"
#include "Commands/Teamwork/TeamworkProjectInfo.hpp"
#include "Commands/Teamwork/TeamworkUsers.hpp"
#include "Converters/ElementIdItems.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APITeamwork.hpp"

#include <cmath>
#include <cstdio>

namespace {

// A missing or malformed list reads as no elements (the schema makes it required).
GS::Array<API_Guid> ReadElementGuids (const GS::ObjectState& parameters)
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::Array<API_Guid> guids;
	// One guid goes in for each item, in input order, and duplicates are kept.
	for (const GS::ObjectState& item : items)
		guids.Push (GetGuidFromElementsArrayItem (item));
	return guids;
}

GS::UniString ReadObjectSetName (const GS::ObjectState& parameters)
{
	GS::UniString name;
	parameters.Get ("objectSetName", name);
	return name;
}

// Shared by the three object set commands: reserve and release wrap it in a failed execution
// result, while the status command returns it as its whole answer.
GS::ObjectState CreateUnknownLockableObjectSetError (const GS::UniString& name)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString ("No lockable object set named '") + name +
													"' was found. Check the name and that the project is a Teamwork project.");
}

const char* LockableStatusName (API_LockableStatus status)
{
	switch (status) {
		case APILockableStatus_Free:			return "Free";
		case APILockableStatus_Editable:		return "Editable";
		case APILockableStatus_Locked:			return "Locked";
		case APILockableStatus_NotAvailable:	return "NotAvailable";
		// Any status not listed above, a value added later included, ends up as "NotExist".
		default:								return "NotExist";
	}
}

}

// Elements held by somebody else do not fail the command: the execution result says success and
// the held ones are listed under "conflicts" with their holder. A caller has to read both parts to
// know what was reserved.
GS::ObjectState ReserveElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<API_Guid> guids = ReadElementGuids (parameters);
	GS::HashTable<API_Guid, short> conflicts;
	GS::ObjectState answer;
	if (const GSErrCode err = ACAPI_Teamwork_ReserveElements (guids, &conflicts, false); err != NoError) {
		answer.Add ("executionResult", CreateFailedExecutionResult (err, "Failed to reserve elements."));
		return answer;
	}
	answer.Add ("executionResult", CreateSuccessfulExecutionResult ());
	// Without conflicts the key is left out altogether rather than written as an empty list.
	if (conflicts.IsEmpty ())
		return answer;
	TeamworkUserNames names;
	// This first pass puts each holder into the cache, so the second pass finds them all there;
	// ten elements held by user 3 cost one name look-up.
	for (const auto& [guid, holder] : conflicts)
		names.User (holder);
	const auto addConflict = answer.AddList<GS::ObjectState> ("conflicts");
	for (const auto& [guid, holder] : conflicts) {
		GS::ObjectState conflict = CreateIdObjectState ("elementId", guid);
		conflict.Add ("user", names.User (holder));
		addConflict (conflict);
	}
	return answer;
}

GS::ObjectState ReleaseElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (const GSErrCode err = ACAPI_Teamwork_ReleaseElements (ReadElementGuids (parameters), false); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to release elements.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetReservationStatusOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The project record has to be read first, because it tells both whether the project is a
	// Teamwork one and which user id counts as the current user.
	TeamworkProjectInfo project;
	if (const GSErrCode err = project.Read (); err != NoError)
		return CreateProjectInfoError (err);
	if (!project.info.teamwork)
		return CreateErrorResponse (static_cast<GSErrCode> (0x810600D3), "The opened project is not a Teamwork project, so its elements have no reservation status.");
	const short currentUser = project.info.userId;
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	TeamworkUserNames names;
	GS::ObjectState answer;
	const auto addStatus = answer.AddList<GS::ObjectState> ("reservationStatuses");
	for (const GS::ObjectState& item : items) {
		// The guid is the one field filled in before the call; Archicad completes the record,
		// reservation holder and owner included.
		API_Elem_Head header {};
		header.guid = GetGuidFromArrayItem ("elementId", item);
		// An element that cannot be read gets an error object in its own place, so entry n of the
		// answer still belongs to item n of the input and the rest is processed.
		if (const GSErrCode err = ACAPI_Element_GetHeader (&header, 0); err != NoError) {
			addStatus (CreateErrorResponse (err, "Failed to find the element."));
			continue;
		}
		GS::ObjectState status;
		const short holder = header.lockingUserId;
		// With current user 2, holder 0 gives "Free", holder 2 "Editable" and holder 5 "Locked"; 0
		// means that nobody holds the element.
		status.Add ("status", holder == 0 ? "Free" : holder == currentUser ? "Editable" : "Locked");
		if (holder != 0)
			status.Add ("reservedBy", names.User (holder));
		// Owner and holder are separate: an element owned by user 5 and held by nobody reads as
		// "Free" with an "owner" but no "reservedBy".
		if (header.userId != 0)
			status.Add ("owner", names.User (header.userId));
		addStatus (status);
	}
	return answer;
}

GS::ObjectState GrantElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Checked before any narrowing, so that 32768 or 1.5 never wraps into another member's id.
	double userId = 0;
	// The range test is written as a negation so that NaN, for which each comparison is false, is
	// refused too. It also keeps floor to values within 1 to 32767.
	if (!parameters.Get ("userId", userId) || !(userId >= 1 && userId <= 32767) || userId != std::floor (userId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "The userId must be a positive Teamwork user id.");
	if (const GSErrCode err = ACAPI_Teamwork_GrantElements (ReadElementGuids (parameters), static_cast<short> (userId)); err != NoError) {
		// The longest text, with a five-digit id, takes 43 characters and the closing null, so it
		// fits the buffer.
		char message[64];
		std::snprintf (message, sizeof message, "Failed to grant the elements to user %d.", static_cast<int> (userId));
		return CreateFailedExecutionResult (err, message);
	}
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ReserveLockableObjectSetCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString name = ReadObjectSetName (parameters);
	const API_Guid set = ACAPI_Teamwork_FindLockableObjectSet (name);
	GS::ObjectState answer;
	// The null guid is how the look-up reports an unknown name; stopping here keeps it from
	// reaching the reserve call.
	if (set == APINULLGuid) {
		answer.Add ("executionResult", CreateFailedExecutionResult (CreateUnknownLockableObjectSetError (name)));
		return answer;
	}
	GS::Array<short> holders;
	if (const GSErrCode err = ACAPI_Teamwork_ReserveLockable (set, &holders, false); err != NoError)
		answer.Add ("executionResult", CreateFailedExecutionResult (err, GS::UniString ("Failed to reserve the lockable object set '") + name + "'."));
	else
		answer.Add ("executionResult", CreateSuccessfulExecutionResult ());
	// Runs after success and failure alike, so a refused reservation can still name its holders;
	// an empty list adds no key.
	AddConflictingUsers (answer, holders);
	return answer;
}

GS::ObjectState ReleaseLockableObjectSetCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString name = ReadObjectSetName (parameters);
	const API_Guid set = ACAPI_Teamwork_FindLockableObjectSet (name);
	if (set == APINULLGuid)
		return CreateFailedExecutionResult (CreateUnknownLockableObjectSetError (name));
	if (const GSErrCode err = ACAPI_Teamwork_ReleaseLockable (set, false); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString ("Failed to release the lockable object set '") + name + "'.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetLockableObjectSetStatusCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString name = ReadObjectSetName (parameters);
	const API_Guid set = ACAPI_Teamwork_FindLockableObjectSet (name);
	if (set == APINULLGuid)
		return CreateUnknownLockableObjectSetError (name);
	GS::Array<short> holders;
	GS::ObjectState answer;
	// The status call also fills holders, so it has to come before the conflicts are written.
	answer.Add ("status", LockableStatusName (ACAPI_Teamwork_GetLockableStatus (set, &holders)));
	AddConflictingUsers (answer, holders);
	return answer;
}

GS::ObjectState ReserveHotlinkCacheManagementCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	short blocker = 0;
	GS::ObjectState answer;
	if (const GSErrCode err = ACAPI_Teamwork_ReserveHotlinkCacheManagement (&blocker); err != NoError)
		answer.Add ("executionResult", CreateFailedExecutionResult (err, "Failed to reserve the Hotlink and XRef management."));
	else
		answer.Add ("executionResult", CreateSuccessfulExecutionResult ());
	// The single id goes out as a one-element list, so the answer has the same "conflicts" shape
	// as for object sets, whether or not the call succeeded.
	if (blocker != 0)
		AddConflictingUsers (answer, { blocker });
	return answer;
}

GS::ObjectState ReleaseHotlinkCacheManagementCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	if (const GSErrCode err = ACAPI_Teamwork_ReleaseHotlinkCacheManagement (); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to release the Hotlink and XRef management.");
	return CreateSuccessfulExecutionResult ();
}
