// The IFC side of the stand-in that tests drive directly: the project's IFC export translators.
#pragma once

#include <string>
#include <vector>

namespace acstub {

// Replaces the project's translator list (names may repeat); the list is kept in the project file.
void SetIfcExportTranslators (const std::vector<std::string>& names);
std::vector<std::string> GetIfcExportTranslators ();

}
