// The stand-in's project file: the whole ProjectState as JSON. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

Json ProjectToJson (const ProjectState& project, short activeStory);
// Throws std::runtime_error naming the place that does not read.
void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory);

// The file's text as every project file is written: tab-indented, flat lists on one line.
std::string ProjectFileText (const Json& file);
// Writes the text to the path so that a failure leaves no half file, replacing only a project
// file; empty on success, else what is wrong.
std::string WriteProjectFile (const std::string& path, const std::string& text);

// Makes the file the open project's own: the project is no longer untitled.
void SetProjectFilePath (const std::string& path);

}
