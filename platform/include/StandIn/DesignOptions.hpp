// What a person chooses of the design options in a window's view settings.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Definitions.hpp"

namespace acstub {

// The current window shows the combination from now on: elements of the options that are not
// active in it leave its listings, its drawing and (for the 3D window) the 3D model. The null
// guid: the window shows no combination, so every option shows. APIERR_BADID for a guid that
// names no combination.
GSErrCode ShowDesignOptionCombination (const API_Guid& combination);

}
