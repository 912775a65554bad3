// Hierarchical elements: the part lists of element memos, external hierarchical elements and
// Archicad's editing mode. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include "ACAPI/APIHierarchy.hpp"

namespace acstub::model {

// After GiveMemoParts: the headers of the listed parts (segments, frames, panels ...) and the
// further part lists of mask; on failure the whole memo is freed.
GSErrCode GiveSubelementParts (const ProjectState& project, const ElementData& element, API_ElementMemo& memo, UInt64 mask);
void DisposeSubelementParts (API_ElementMemo& memo);
// The project keeps the headers of the subelement records zero: GetMemo fills them anew.
void ClearSubelementHeads (ElementMemoData& data);

const ExternalElementData* FindExternalElement (const ProjectState& project, const API_Guid& guid);
// Fills the header of the external element with header.guid; false when there is none.
bool FindExternalElementHeader (const ProjectState& project, API_Elem_Head& header);

}
