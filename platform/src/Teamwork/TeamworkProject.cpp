// Whether the open project is shared through Teamwork, whether it is online, where it lives on the
// server, and who holds its lockable object sets (every Teamwork right is such a set).
#include "Core/DomainHooks.hpp"

#include "StandIn/Teamwork.hpp"

#include <array>
#include <cstdio>
#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

// Stores whether the project is shared and online, plus maps from set names and database guids to
// member numbers, and answers right checks from them. A right counts as held when the set's holder
// is the signed-in member of TeamworkCalls.cpp, so changing that member changes the answers
// without touching the maps. Functions here call others that lock the same mutex only while it is
// free, since a std::mutex must not be locked twice by one thread.
struct TeamworkProjectState {
	std::mutex                   mutex;
	bool                         teamwork = false;
	bool                         online = true;
	GS::UniString                serverUrl;
	GS::UniString                projectName;
	std::map<std::string, short> setHolders;		// set name to the member who holds it
	std::unordered_map<std::string, short> databaseCreators;	// database guid text to its creator
};

TeamworkProjectState& TheProject ()
{
	static TeamworkProjectState state;
	return state;
}

constexpr const char* ProjectInfoSet = "ProjectInfo";

// Another project is a solo one until a test makes it shared again.
void ForgetTeamworkProject (acstub::model::Session&, acstub::model::ResetDepth)
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	state.teamwork = false;
	state.online = true;
	state.serverUrl = GS::UniString ();
	state.projectName = GS::UniString ();
	state.setHolders.clear ();
	state.databaseCreators.clear ();
}

void DescribeTeamworkProject (const acstub::model::Session&, acstub::model::Json& described)
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	// Connection data and holders can be stored while the project is solo, but they are described
	// only once it is shared.
	if (!state.teamwork)
		return;
	// This takes the members' lock inside the project's lock. Code in TeamworkCalls.cpp that
	// called into this file under its own lock would reverse the order and could deadlock.
	const short current = acstub::CurrentTeamworkMember ();
	acstub::model::Json reserved = acstub::model::Json::array ();
	acstub::model::Json holders = acstub::model::Json::object ();
	for (const auto& [name, holder] : state.setHolders) {
		if (holder == current)
			reserved.push_back (name);
		holders[name] = holder;
	}
	const auto projectInfo = state.setHolders.find (ProjectInfoSet);
	described["teamworkProject"] = { { "projectInfoRight", projectInfo != state.setHolders.end () && projectInfo->second == current },
									 { "online", state.online },
									 { "serverUrl", state.serverUrl.ToUTF8 () },
									 { "projectName", state.projectName.ToUTF8 () } };
	// The first key names the signed-in member's sets, the second every held set with its holder;
	// either is left out when empty.
	if (!reserved.empty ())
		described["teamworkProject"]["reservedLockableObjectSets"] = reserved;
	if (!holders.empty ())
		described["teamworkProject"]["lockableObjectSetHolders"] = holders;
}

const acstub::model::DomainRegistration TeamworkProjectDomain ({ "teamworkProject", 601, nullptr, ForgetTeamworkProject, nullptr, nullptr, nullptr,
																  DescribeTeamworkProject });

// The lockable object sets Archicad knows by name; the guid of each is fixed by its place here.
constexpr std::array<const char*, 25> KnownSets {
	"BuildingMaterials", "Cities", "Composites", "Favorites", "FillTypes", "LayerSettingsDialog", "LineTypes", "MarkupStyles",
	"MEPSystems", "ModelViewOptions", "OperationProfiles", "PenTables", "Profiles", "ProjectInfo", "GeoLocation",
	"PreferencesDialog", "GraphicOverrides", "Surfaces", "ZoneCategories", "HotlinkManagement", "DesignOptions", "Properties",
	"Classifications", "Keynotes", "RevisionManagement"
};

// The last twelve hex digits are the index plus one: index 0, BuildingMaterials, ends in
// 000000000001 and index 13, ProjectInfo, in 00000000000E. A name inserted in the middle of
// KnownSets would shift the guid of every later one. The 36 characters and the terminator fit into
// the buffer.
API_Guid SetGuid (size_t index)
{
	char text[40];
	std::snprintf (text, sizeof text, "6A1D70C5-3B2E-4F11-9C0D-%012zX", index + 1);
	return APIGuidFromString (text);
}

}

namespace acstub {

GSErrCode CheckLockableObjectSetRight (const GS::UniString& name)
{
	// A solo project passes whoever holds the set. In a shared one the signed-in member must hold
	// it, so a free set is refused too.
	return IsTeamworkProject () && !IsLockableObjectSetReserved (name) ? APIERR_NOACCESSRIGHT : NoError;
}

GSErrCode CheckClassificationsRight ()
{
	return CheckLockableObjectSetRight ("Classifications");
}

GSErrCode CheckPropertiesRight ()
{
	return CheckLockableObjectSetRight ("Properties");
}

void SetTeamworkProject (bool teamwork, bool projectInfoRight)
{
	{
		TeamworkProjectState& state = TheProject ();
		std::lock_guard lock (state.mutex);
		state.teamwork = teamwork;
	}
	// Runs after the block has released the mutex, because the functions behind it lock it again.
	SetLockableObjectSetReserved (ProjectInfoSet, projectInfoRight);
}

bool IsTeamworkProject ()
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	return state.teamwork;
}

void SetTeamworkConnection (bool online, const GS::UniString& serverUrl, const GS::UniString& projectName)
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	state.online = online;
	state.serverUrl = serverUrl;
	state.projectName = projectName;
}

bool IsTeamworkOnline ()
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	// The online flag starts as true, so it counts only together with the shared flag.
	return state.teamwork && state.online;
}

GS::UniString TeamworkServerUrl ()
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	return state.serverUrl;
}

GS::UniString TeamworkProjectName ()
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	return state.projectName;
}

bool MayModifyProjectInfo ()
{
	return !IsTeamworkProject () || IsLockableObjectSetReserved (ProjectInfoSet);
}

void SetLockableObjectSetHolder (const GS::UniString& name, short member)
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	// Zero is never stored; LockableObjectSetHolder gives it for a missing name.
	if (member == 0)
		state.setHolders.erase (name.ToUTF8 ());
	else
		state.setHolders[name.ToUTF8 ()] = member;
}

short LockableObjectSetHolder (const GS::UniString& name)
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	const auto found = state.setHolders.find (name.ToUTF8 ());
	return found == state.setHolders.end () ? 0 : found->second;
}

void SetLockableObjectSetReserved (const GS::UniString& name, bool reserved)
{
	// Reserving overwrites an earlier holder without a check. Letting go works only on the
	// signed-in member's own hold: with member 1 signed in and holder 2, nothing changes.
	const short current = CurrentTeamworkMember ();
	if (reserved)
		SetLockableObjectSetHolder (name, current);
	else if (LockableObjectSetHolder (name) == current)
		SetLockableObjectSetHolder (name, 0);
}

bool IsLockableObjectSetReserved (const GS::UniString& name)
{
	const short holder = LockableObjectSetHolder (name);
	return holder != 0 && holder == CurrentTeamworkMember ();
}

void ReleaseLockableObjectSets ()
{
	const short current = CurrentTeamworkMember ();
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	// The erase call returns the entry after the removed one, so the loop advances only through
	// this assignment. With Cities held by 1, Favorites by 2 and Surfaces by 1, a release by
	// member 1 leaves just Favorites.
	for (auto set = state.setHolders.begin (); set != state.setHolders.end ();)
		set = set->second == current ? state.setHolders.erase (set) : std::next (set);
}

API_Guid LockableObjectSetGuid (const GS::UniString& name)
{
	static const std::unordered_map<std::string, size_t> indexByName = [] {
		std::unordered_map<std::string, size_t> table;
		for (size_t index = 0; index < KnownSets.size (); ++index)
			table.emplace (KnownSets[index], index);
		return table;
	}();
	// The name must match exactly, letter case included; any other gives the null guid.
	const auto found = indexByName.find (name.ToUTF8 ());
	return found == indexByName.end () ? APINULLGuid : SetGuid (found->second);
}

GS::UniString LockableObjectSetName (const API_Guid& guid)
{
	static const std::unordered_map<std::string, const char*> nameByGuid = [] {
		std::unordered_map<std::string, const char*> table;
		// The keys go through APIGuidToString just as the guid looked up below does, so both sides
		// are spelled alike.
		for (size_t index = 0; index < KnownSets.size (); ++index)
			table.emplace (APIGuidToString (SetGuid (index)).ToUTF8 (), KnownSets[index]);
		return table;
	}();
	const auto found = nameByGuid.find (APIGuidToString (guid).ToUTF8 ());
	return found == nameByGuid.end () ? GS::UniString () : GS::UniString (found->second);
}

void RecordDatabaseCreator (const API_Guid& database)
{
	// A database made in a solo project gets no creator, and DatabaseCreator then answers 0 for
	// it.
	if (!IsTeamworkProject ())
		return;
	const short current = CurrentTeamworkMember ();
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	state.databaseCreators[APIGuidToString (database).ToUTF8 ()] = current;
}

short DatabaseCreator (const API_Guid& database)
{
	TeamworkProjectState& state = TheProject ();
	std::lock_guard lock (state.mutex);
	const auto found = state.databaseCreators.find (APIGuidToString (database).ToUTF8 ());
	return found == state.databaseCreators.end () ? 0 : found->second;
}

}
