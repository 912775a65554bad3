// The zoom of the current database's window: setting it, fitting everything or some elements in
// it, and stepping back through its history; and the extent of the current database's elements.
// Each database's window has its own zoom, rotation and history. No zoom change needs an undoable
// step: the zoom is no model data.
#pragma once

#include "ACAPI/APIUserInput.hpp"
#include "GSRoot/Array.hpp"

// A rectangle of the window in pixels.
struct API_Rect {
	short left;
	short top;
	short right;
	short bottom;
};

// Zooms to the box (model coordinates) with the rotation of the matrix (none: the window's own
// rotation is kept). The window keeps its pixel aspect ratio, so it shows at least the box, centred.
// APIERR_BADPARS for a box without area, APIERR_BADDATABASE when the database shows no model.
GSErrCode ACAPI_View_SetZoom (const API_Box* zoomBox, const API_Tranmat* tranmat = nullptr);
// With no box, no rectangle and no matrix: fit in window, the box of every element seen from the
// current database (an empty database keeps its zoom). A box zooms as SetZoom does; a rectangle
// of the window's pixels zooms to what it shows.
GSErrCode ACAPI_View_Zoom (const API_Box* zoomBox = nullptr, const API_Rect* zoomRect = nullptr, const API_Tranmat* tranmat = nullptr);
// Zooms to the box of the given elements' extents; elements not seen from the current database
// are left out, and APIERR_BADPARS answers a list of which none is seen.
GSErrCode ACAPI_View_ZoomToElements (const GS::Array<API_Guid>& elements);
// Zooms to the box of the selected elements' extents; APIERR_NOSEL when nothing is selected.
GSErrCode ACAPI_View_ZoomToSelected ();
// Zoom Back: the zoom the window had that many zoom changes ago; APIERR_GENERAL when its history
// is shorter than asked (nothing changes), APIERR_BADPARS for fewer than one step.
GSErrCode ACAPI_View_ResetZoom (short nSteps = 1);

// The box of every element seen from the current database, from the elements' plan geometry; an
// empty database answers a box of zero size at the origin.
GSErrCode ACAPI_Element_GetExtent (API_Box* extent);
