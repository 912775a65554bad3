// The stand-in's project file: the whole ProjectState as JSON. Internal to acplatform.
#pragma once

#include "Model/ProjectState.hpp"
#include "Model/RecordFields.hpp"

namespace acstub::model {

Json ProjectToJson (const ProjectState& project, short activeStory);
// Throws std::runtime_error naming the place that does not read.
void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory);

Json MemoToJson (const ElementMemoData& memo);
ElementMemoData MemoFromJson (const Json& json, const std::string& where);

// Value readers shared by the file's parts; each names the place that does not read.
const Json& Member (const Json& object, const char* name, const std::string& where);
std::string ReadText (const Json& json, const std::string& where);
API_Guid ReadGuid (const Json& json, const std::string& where);
double ReadNumber (const Json& json, const std::string& where);
template <typename T>
T ReadIntegerValue (const Json& json, const std::string& where);

}
