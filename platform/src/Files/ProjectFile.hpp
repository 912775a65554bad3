// The stand-in's project file: the whole ProjectState as JSON. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <functional>

namespace acstub::model {

struct ReadElementList;

Json ProjectToJson (const ProjectState& project, short activeStory);
// Without elementsToo, "elements" is an empty list in its place, for a writer that streams them.
Json ProjectToJsonBesideElements (const ProjectState& project, short activeStory, bool elementsToo);
// Throws std::runtime_error naming the place that does not read. A streaming reader hands the
// elements list it read ahead, which then stands for the file's "elements".
void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory, ReadElementList* elements = nullptr);

// The file's text as every project file is written: tab-indented, flat lists on one line.
std::string ProjectFileText (const Json& file);
// Writes the text to the path so that a failure leaves no half file, replacing only a project
// file; empty on success, else what is wrong.
std::string WriteProjectFile (const std::string& path, const std::string& text);
// As WriteProjectFile with the text of ProjectToJson and the members of extra after its own, the
// elements written one by one so that no tree or text of the whole file is held.
std::string WriteProjectStateFile (const std::string& path, const ProjectState& project, short activeStory, const Json& extra);

// Reads the project file at the path into project, leaving the open project alone: the reader
// of OpenProject, for files that another project takes content from. Empty on success, else what
// is wrong.
std::string ReadProjectFileAt (const std::string& path, ProjectState& project, short& activeStory);
// Opens the project file as OpenProjectFile does, once accept agrees to the file's top-level
// "archive" object (null when it holds none): File > Open reads a plan or an archive only as such.
std::string OpenProjectFileIf (const std::string& path, const std::function<bool (const Json* archive)>& accept);
// Whether the file starts as a stand-in project file does; false for what cannot be read.
bool LooksLikeProjectFile (const std::string& path);

// Makes the file the open project's own: the project is no longer untitled.
void SetProjectFilePath (const std::string& path);

}
