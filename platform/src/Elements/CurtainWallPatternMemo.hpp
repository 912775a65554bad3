// A curtain wall's pattern unit in the memo: its two segment patterns, its cells and its panel and
// frame classes, between the project, the caller's memo blocks and the project file. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

// Fresh blocks for the parts of mask; false when a block could not be allocated.
bool GiveCurtainWallPatternParts (const ElementMemoData& data, API_ElementMemo& memo, UInt64 mask);
// Replaces the parts of mask with the memo's; every list is read only as far as its block goes.
void TakeCurtainWallPatternParts (const API_ElementMemo& memo, UInt64 mask, ElementMemoData& data);
void DisposeCurtainWallPatternParts (API_ElementMemo& memo);

void CurtainWallPatternPartsToJson (const ElementMemoData& memo, Json& json);
// False for a name that is not one of these parts.
bool CurtainWallPatternPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where);

// The Curtain Wall tool of a fresh project: 3 m high, a unit of two columns (1.5 m and 0.75 m) by
// one row (3 m), both laid out by best division, two panel classes and one frame class.
void FreshCurtainWallDefault (API_Element& element, ElementMemoData& memo);

}
