// The markers that windows and doors keep as subelements.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"
#include "Elements/ChangeGate.hpp"

#include "ACAPI/APIDefaults.hpp"

namespace acstub::model {

// A window's or door's marker: an object owned by the opening. The project keeps it as an element
// of its own (Get, GetMemo and Change reach it by its guid) but outside the creation order, so
// that nothing that lists the user's elements shows it; it is saved, deleted and undone with its
// opening.
bool IsOpeningMarker (const ElementData& element);
// The marker guid the window or door record holds; null for any other element.
API_Guid MarkerGuidOf (const ElementData& element);
void     SetMarkerGuidOf (ElementData& element, const API_Guid& marker);

// Stores a new marker of the opening (its record an object record of the marker's part, its memo
// the marker's parameter list) and gives the opening its guid; answers the marker's guid, null
// when the opening is no window or door of the project.
API_Guid PutOpeningMarker (ProjectState& project, const API_Guid& opening, const API_Element& marker, const ElementMemoData& memo);
// The marker handed to ACAPI_Element_CreateExt with a new window or door: kept with it.
GSErrCode KeepOpeningMarker (Session& session, const API_Guid& opening, API_SubElement& marker);

// ElementChangeCalls.cpp: ACAPI_Element_Change's work on the open session.
GSErrCode ChangeStoredElement (Session& session, API_Element& element, const API_Element* mask, const API_ElementMemo* memo, UInt64 memoMask);

}
