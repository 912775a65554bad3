// The stand-in's project file: the whole ProjectState as JSON. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

Json ProjectToJson (const ProjectState& project, short activeStory);
// Throws std::runtime_error naming the place that does not read.
void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory);

// Makes the file the open project's own: the project is no longer untitled.
void SetProjectFilePath (const std::string& path);

}
