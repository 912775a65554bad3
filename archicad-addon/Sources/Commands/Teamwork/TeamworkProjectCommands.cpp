// Send and receive, the shared project's details, members and Hotlink and XRef holder, and the
// owners of databases.
#include "Commands/Teamwork/TeamworkCommands.hpp"
#include "Commands/Teamwork/TeamworkProjectInfo.hpp"
#include "Commands/Teamwork/TeamworkUsers.hpp"
#include "Commands/Element/Listing/ElementListing.hpp"
#include "Framework/Databases.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APITeamwork.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>

// Sends and receives Teamwork changes and reports on the shared project, its members and the
// owners of its databases. The two project reports start by filling a local record through Read
// and return an error item if that fails. The record owns the four objects its pointers lead to
// and frees them here when the command ends, on early returns too; it cannot be copied, since two
// copies would delete the same objects. The pointers start as null, and deleting null does
// nothing. A project that is not shared gets a short answer before any Teamwork details are asked
// for.
TeamworkProjectInfo::~TeamworkProjectInfo ()
{
	delete info.location;
	delete info.location_team;
	delete info.projectPath;
	delete info.projectName;
}

// Meant to be called once per record, because the destructor frees only the pointers held at the
// end. What must outlive the record has to be copied out of it.
GSErrCode TeamworkProjectInfo::Read ()
{
	return ACAPI_ProjectOperation_Project (&info);
}

GS::ObjectState CreateProjectInfoError (GSErrCode code)
{
	return CreateErrorResponse (code, "Failed to retrieve project information. Check the opened project!");
}

GS::ObjectState TeamworkSendCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	if (const GSErrCode err = ACAPI_Teamwork_SendChanges (GS::UniString ()); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to send changes.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState TeamworkReceiveCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	if (const GSErrCode err = ACAPI_Teamwork_ReceiveChanges (); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to receive changes.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetTeamworkProjectInfoCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	TeamworkProjectInfo project;
	if (const GSErrCode err = project.Read (); err != NoError)
		return CreateProjectInfoError (err);
	GS::ObjectState answer;
	answer.Add ("isTeamwork", project.info.teamwork);
	// A project that is not shared has no user or server to report, so the answer ends with these
	// two fields.
	if (!project.info.teamwork) {
		answer.Add ("isOnline", false);
		return answer;
	}
	answer.Add ("isOnline", ACAPI_Teamwork_HasConnection ());
	answer.Add ("userId", static_cast<Int32> (project.info.userId));
	GS::UniString serverUrl, projectName, userName;
	bool detailsRead = false;
	// The location is dereferenced for the call, so it is tested first; without one the details
	// count as unread.
	if (project.info.location_team != nullptr)
		detailsRead = ACAPI_Teamwork_GetTeamworkProjectDetails (*project.info.location_team, &serverUrl, &projectName, &userName) == NoError;
	// The name comes from the project details if possible and is otherwise looked up by user id.
	// It is emptied first so that nothing left by a failed read can be taken for the answer.
	if (!detailsRead || userName.IsEmpty ()) {
		userName = GS::UniString ();
		ACAPI_Teamwork_GetUsernameFromId (project.info.userId, &userName);
	}
	// The result of the lookup is not checked; an empty name is the sign that none was found, and
	// the field is then left out.
	if (!userName.IsEmpty ())
		answer.Add ("userName", userName);
	if (detailsRead) {
		answer.Add ("serverUrl", serverUrl);
		answer.Add ("projectName", projectName);
	}
	return answer;
}

namespace {

// Takes the text up to the first zero, or all 128 characters when there is none, so it never reads
// past the array. "abc" followed by a zero gives 3 characters.
GS::UniString FixedText (const GS::UniChar (&text)[128])
{
	const GS::UniChar* end = std::find (std::begin (text), std::end (text), GS::UniChar (0));
	return GS::UniString (std::u16string (std::begin (text), end));
}

}

// The count is trusted only as far as the handle really goes.
GS::Array<GS::ObjectState> ReadSharingUsers (const API_SharingInfo& sharing)
{
	GS::Array<GS::ObjectState> users;
	if (sharing.users == nullptr || sharing.nUsers <= 0)
		return users;
	const GSSize handleSize = BMGetHandleSize (reinterpret_cast<GSConstHandle> (sharing.users));
	// Counts only whole records, since the division drops a remainder, and a negative size counts
	// as 0. If the handle has room for 2 records and nUsers says 4, 2 are read; if nUsers says 1,
	// 1 is read.
	const Int32 stored = static_cast<Int32> (std::max<GSSize> (handleSize, 0) / static_cast<GSSize> (sizeof (API_UserInfo)));
	const Int32 count = std::min (sharing.nUsers, stored);
	for (Int32 index = 0; index < count; ++index) {
		const API_UserInfo& member = (*sharing.users)[index];
		GS::ObjectState user;
		user.Add ("userId", static_cast<Int32> (member.userId));
		user.Add ("userName", FixedText (member.loginName));
		user.Add ("fullName", FixedText (member.fullName));
		user.Add ("isConnected", member.connected);
		users.Push (user);
	}
	return users;
}

GS::ObjectState GetTeamworkStatusCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	TeamworkProjectInfo project;
	if (const GSErrCode err = project.Read (); err != NoError)
		return CreateProjectInfoError (err);
	const bool shared = project.info.teamwork;
	GS::ObjectState answer;
	answer.Add ("isShared", shared);
	// The connection is asked about only for a shared project; for others the answer is false
	// without a call.
	answer.Add ("isOnline", shared && ACAPI_Teamwork_HasConnection ());
	if (!shared)
		return answer;
	// Zeroed so that the users handle is null until Archicad fills it.
	API_SharingInfo sharing {};
	// When the members cannot be read, "users" is missing from the answer, which differs from an
	// empty list, and the command still succeeds.
	if (ACAPI_Teamwork_ProjectSharing (&sharing) == NoError) {
		const auto addUser = answer.AddList<GS::ObjectState> ("users");
		for (const GS::ObjectState& user : ReadSharingUsers (sharing))
			addUser (user);
	}
	// Released outside the branch above, so it happens whether or not the read succeeded, and only
	// after the members have been copied into the answer.
	GSHandle users = reinterpret_cast<GSHandle> (sharing.users);
	BMKillHandle (&users);
	short owner = 0;
	// An owner of 0 is treated as no owner, and the field is left out, as it is when the read
	// fails.
	if (ACAPI_Teamwork_GetHotlinkCacheManagementOwner (&owner) == NoError && owner != 0)
		answer.Add ("hotlinkCacheManagementOwner", CreateTeamworkUserObjectState (owner));
	return answer;
}

GS::ObjectState GetTeamworkOwnersOfDatabasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// A missing or malformed list reads as no databases.
	ObjectItems databases;
	GetObjectItems (parameters, "databases", databases);
	GS::ObjectState answer;
	const auto addOwner = answer.AddList<GS::ObjectState> ("owners");
	for (const GS::ObjectState& database : databases) {
		// The fixed floor plan and 3D ids resolve to a record without a unique id: Archicad is
		// asked about the empty id and its answer reported.
		const API_WindowInfo resolved = DatabaseIdResolver::Instance ().GetDatabaseWithId (GetGuidFromDatabaseArrayItem (database));
		// Declared inside the loop, so a database never inherits the owner of the one before it.
		short owner = 0;
		// A failed database gets an error item in its own place and the loop goes on, so the
		// owners stay in line with the databases asked about. Unlike in the status command, an
		// owner of 0 is passed on here and still gets an item.
		if (const GSErrCode err = ACAPI_Teamwork_GetTWOwner (&resolved.databaseUnId, &owner); err != NoError)
			addOwner (CreateErrorResponse (err, "Failed to get the Teamwork owner of the database."));
		else
			addOwner (CreateTeamworkUserObjectState (owner));
	}
	return answer;
}
