// Archicad's element flag filters by their JSON names.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace GS { class UniString; }

// The bit of Archicad's element filter that a filter name stands for ("IsEditable" ...); 0 for
// any other text, "IncludeSubElemObjects" included: that name switches a listing rule, no filter.
// Names compare exactly, case included.
GSFlags ConvertFilterStringToFlag (const GS::UniString& filter);
