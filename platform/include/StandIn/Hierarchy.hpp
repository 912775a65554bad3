// Hierarchical elements in the stand-in's project: external hierarchical elements (the elements
// other add-ons define), and Archicad's editing mode as a person enters and leaves it.
#pragma once

#include "StandIn/Project.hpp"

#include <vector>

namespace acstub {

// A subelement of an external element: its record (type and, when set, guid) and its memo.
struct ExternalSubelementSpec {
	API_Element     element {};
	ElementMemoData memo;
};

// An element of type API_ExternalElemID on the story, with its subelements in the given order;
// the guid is generated when null. Answers it. Outside any undoable step, like the other builders.
API_Guid AddExternalHierarchicalElement (const std::vector<ExternalSubelementSpec>& subelements, short floorInd = 0,
										 const API_Guid& guid = APINULLGuid);

// Whether an editing mode is open, and the element it was opened on (null when none).
bool     IsInHierarchicalEditMode ();
API_Guid HierarchicalEditModeElement ();

// The user opens the element (curtain wall, stair, railing, beam or column) in its editing mode,
// as a double click does; Archicad's refusals are those of ACAPI_HierarchicalEditing_EditHierarchicalElem.
GSErrCode EnterHierarchicalEditMode (const API_Guid& element);
// The user leaves the open editing mode, keeping what changed in it; APIERR_REFUSEDCMD when none is open.
GSErrCode LeaveHierarchicalEditMode ();

}
