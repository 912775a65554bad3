// What the element store asks of the Drawings domain about a Drawing: whether a new one can be
// placed, and what Archicad derives of it (its name, what it shows, its bounds on the layout, which
// follow every change and edit). Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Runs after the element's own checks, before it is stored: NoError, or why it cannot be placed.
using NewDrawingSettler = GSErrCode (*) (Session& session, ElementData& drawing);

// Set once by the Drawings domain during static initialization; until then a Drawing is stored as given.
void SetNewDrawingSettler (NewDrawingSettler settler);
GSErrCode SettleNewDrawing (Session& session, ElementData& drawing);

// The drawing's bounds on its layout as its placement, scale and frame now stand.
using DrawingBoundsSettler = void (*) (const ProjectState& project, ElementData& drawing);
void SetDrawingBoundsSettler (DrawingBoundsSettler settler);
void SettleDrawingBounds (const ProjectState& project, ElementData& drawing);

// Whether the record's placement and scale are ones a Drawing can hold: a finite position, angle
// and model offset, a positive ratio, and a drawing scale between 100:1 and 1:1000000. Checked
// before anything of a creation or change is stored; a change answers only for the fields it
// changes (before: the stored record; null for a new Drawing).
bool IsHoldableDrawingPlacement (const API_DrawingType& drawing, const API_DrawingType* before = nullptr);

// The key of a Drawing's creation call: what the caller hands Archicad of its placement, name and
// clip polygon (with the coordinates its memo really holds), as JSON.
std::string DrawingCreationKey (const API_Element& element, const API_ElementMemo* memo);

}
