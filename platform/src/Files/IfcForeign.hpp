// Opening and merging IFC files that other programs wrote (IFC2X3 and IFC4): what the file's
// products are, as walls, slabs, columns, beams, doors and windows, zones, morphs and objects of
// their sizes. Internal to acplatform.
#pragma once

#include "ACAPI/APIErrors.hpp"

#include <string>
#include <string_view>

namespace acstub {

// Reads the whole file first and changes the project only when it reads: open replaces the
// project with a new one of the file's stories and elements, merge adds them to the open project.
// A file that does not read answers APIERR_GENERAL and leaves the project as it was.
GSErrCode IfcOpenOrMergeForeign (std::string_view text, bool merge);

}
