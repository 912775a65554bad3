// What the windows show of the design options, for the readers that follow it (element lists,
// filters, the floor-plan drawing, the 3D model); the DesignOptions domain answers it. Internal
// to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace acstub::model {

// What a window shows of the design options: the active options of the combination its view
// settings name, or nothing when it names none (then it shows every option).
std::optional<std::vector<API_Guid>> DesignOptionsShownIn (const ProjectState& project, const API_DatabaseInfo& window);
// An element of the main model shows in every window; one in an option only where that option
// shows, and one whose option was deleted only where every option shows.
bool ShownByDesignOptions (const ProjectState& project, const API_Guid& element, const API_DatabaseInfo& window);
// The key of a window in the per-window choices: its type and its database.
std::string WindowChoiceKey (const API_DatabaseInfo& window);

}
