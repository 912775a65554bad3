// The box body of morph creation.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

struct API_ElementMemo;

// Builds an axis-aligned box of sx by sy by sz in the morph's own coordinates into the memo's morph
// body, its top rectangle moved outwards by topExpansion on all four sides; every face gets
// faceSurface. False when the builder refuses any step, with the memo as it was.
bool BuildCuboidMorphMemo (double sx, double sy, double sz, const APIOptional<API_AttributeIndex>& faceSurface, API_ElementMemo& memo,
						   double topExpansion);
