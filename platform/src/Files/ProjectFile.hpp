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

// Reads the project file at the path into project, leaving the open project alone: the reader
// of OpenProject, for files that another project takes content from. Empty on success, else what
// is wrong.
std::string ReadProjectFileAt (const std::string& path, ProjectState& project, short& activeStory);
// Whether the file starts as a stand-in project file does; false for what cannot be read.
bool LooksLikeProjectFile (const std::string& path);

// Makes the file the open project's own: the project is no longer untitled.
void SetProjectFilePath (const std::string& path);

}
