// The content of a part beyond its record and parameters (pictures, the 2D symbol, custom
// sections) in the project file's "libraryParts" entries, so the parts the host lays out as files
// carry it. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"
#include "Core/ProjectState.hpp"

namespace acstub::model {

// Adds "pictures", "symbol2D" and "customSections" where the part has them.
void SavePartContentJson (const LibraryPartData& data, Json& json);
void LoadPartContentJson (const Json& json, const std::string& where, LibraryPartData& data);

}
