// The parameter lists of placed library parts as Archicad shows them, and the small parameter
// script each part runs on them. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

const LibraryPartData* FindPartData (const ProjectState& project, Int32 libInd);
// The part an element places: windows, doors, skylights, objects, lamps, symbol labels and zones;
// 0 for any other element (a wall, a text label).
Int32 LibraryPartOfElement (const StoredRecord& element);

// The element's own list: its stored parameters (its part's defaults when it has none), with A
// and B as the element's sizes and a symbol label's text size from its text settings; a and b are
// the sizes that come with the list (an opening's width and height, an object's size fields).
std::vector<StoredAddPar> ElementParameterList (const ProjectState& project, const ElementData& data, double& a, double& b);

// The first record of the name that is not a separator; null when none.
StoredAddPar* FindStoredPar (std::vector<StoredAddPar>& list, const char* name);
const ParameterValueList* FindValueList (const LibraryPartData& part, const char* name);

// The part's parameter script: derived parameters recomputed, single numbers outside every entry
// of their value list clamped into its nearest closed range.
void RunPartScript (const LibraryPartData& part, std::vector<StoredAddPar>& list);

// What Archicad sets from the element's own settings whenever it is changed: a symbol label's
// text size parameter follows the label's text size.
void SettleLabelTextSize (ElementData& data);

}
