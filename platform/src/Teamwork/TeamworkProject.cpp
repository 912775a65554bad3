// Whether the open project is shared through Teamwork, and the member's right to change its
// Project Info there.
#include "Core/DomainHooks.hpp"

#include "StandIn/Teamwork.hpp"

#include <atomic>

namespace {

std::atomic<bool> teamworkProject { false };
std::atomic<bool> teamworkProjectInfoRight { true };

// Another project is a solo one until a test makes it shared again.
void ForgetTeamworkProject (acstub::model::Session&, acstub::model::ResetDepth)
{
	teamworkProject = false;
	teamworkProjectInfoRight = true;
}

void DescribeTeamworkProject (const acstub::model::Session&, acstub::model::Json& state)
{
	if (teamworkProject)
		state["teamworkProject"] = { { "projectInfoRight", teamworkProjectInfoRight.load () } };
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

}
