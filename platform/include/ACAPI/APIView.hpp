// The current view: rebuilding it, and Auto-Intersection, a setting of the running Archicad.
#pragma once

#include "GSRoot/Definitions.hpp"

// Rebuilds the current view; regenerate: also the model views' cached drawings. APIERR_NOPLAN
// when no project is open.
GSErrCode ACAPI_View_Rebuild (const bool* regenerate);
GSErrCode ACAPI_View_IsAutoIntersectOn (bool* isOn);
GSErrCode ACAPI_View_ChangeAutoIntersect (const bool* isOn);
