// Folder paths as the folder commands take them: the names from the root down.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

// Whether target is the folder itself or lies inside it: whole names, compared exactly.
bool IsPathWithin (const GS::Array<GS::UniString>& target, const GS::Array<GS::UniString>& folder);
