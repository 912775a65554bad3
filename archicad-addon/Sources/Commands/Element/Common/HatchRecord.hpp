// The values of a hatch record's colour flags and fill kind, shared by its readers and writers.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

namespace HatchRecord {

// hatchFlags: which fill colours replace their pens.
inline constexpr UInt32 ForegroundColorFlag = 2;
inline constexpr UInt32 BackgroundColorFlag = 1;
// fillKind: drawn with the fill attribute, or with the building material's fill.
inline constexpr Int32 FillKindAttribute = 0;
inline constexpr Int32 FillKindBuildingMaterial = 1;

}
