// The Project Preferences pages of a project, for the stand-in's own code (unit conversion, the
// preferences calls). Internal to acplatform; the caller holds the session's lock.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// The pages as the project holds them now; changed only through ACAPI_ProjectSetting_SetPreferences.
inline const ProjectPreferencesData& PreferenceRecordsOf (const ProjectState& project)
{
	return project.preferences;
}

}
