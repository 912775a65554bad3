// Whether the open project is shared through Teamwork, and the member's right to change its
// Project Info there.
#include "Core/DomainHooks.hpp"

#include "StandIn/Teamwork.hpp"

#include <atomic>
#include <mutex>
#include <set>

namespace {

std::atomic<bool> teamworkProject { false };
std::atomic<bool> teamworkProjectInfoRight { true };
std::mutex        reservedSetsMutex;
std::set<GS::UniString> reservedLockableObjectSets;

// Another project is a solo one until a test makes it shared again.
void ForgetTeamworkProject (acstub::model::Session&, acstub::model::ResetDepth)
{
	teamworkProject = false;
	teamworkProjectInfoRight = true;
	std::lock_guard<std::mutex> lock (reservedSetsMutex);
	reservedLockableObjectSets.clear ();
}

void DescribeTeamworkProject (const acstub::model::Session&, acstub::model::Json& state)
{
	if (!teamworkProject)
		return;
	acstub::model::Json reserved = acstub::model::Json::array ();
	{
		std::lock_guard<std::mutex> lock (reservedSetsMutex);
		for (const GS::UniString& name : reservedLockableObjectSets)
			reserved.push_back (name.ToUTF8 ());
	}
	state["teamworkProject"] = { { "projectInfoRight", teamworkProjectInfoRight.load () } };
	if (!reserved.empty ())
		state["teamworkProject"]["reservedLockableObjectSets"] = reserved;
}

const acstub::model::DomainRegistration TeamworkProjectDomain ({ "teamworkProject", 601, nullptr, ForgetTeamworkProject, nullptr, nullptr, nullptr,
																  DescribeTeamworkProject });

}

namespace acstub {

void SetTeamworkProject (bool teamwork, bool projectInfoRight)
{
	teamworkProject = teamwork;
	teamworkProjectInfoRight = projectInfoRight;
}

bool IsTeamworkProject ()
{
	return teamworkProject;
}

bool MayModifyProjectInfo ()
{
	return !teamworkProject || teamworkProjectInfoRight;
}

void SetLockableObjectSetReserved (const GS::UniString& name, bool reserved)
{
	std::lock_guard<std::mutex> lock (reservedSetsMutex);
	if (reserved)
		reservedLockableObjectSets.insert (name);
	else
		reservedLockableObjectSets.erase (name);
}

bool IsLockableObjectSetReserved (const GS::UniString& name)
{
	std::lock_guard<std::mutex> lock (reservedSetsMutex);
	return reservedLockableObjectSets.count (name) > 0;
}

void ReleaseLockableObjectSets ()
{
	std::lock_guard<std::mutex> lock (reservedSetsMutex);
	reservedLockableObjectSets.clear ();
}

}
