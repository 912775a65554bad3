// Archicad's interactive input in the current window (a point, a line, a polygon, a click on an
// element) and the mapping between model coordinates and pixels of the current view window.
// Each input call returns only when the user has clicked or pressed Escape (APIERR_CANCEL).
#pragma once

#include "ACAPI/APISelection.hpp"
#include "ACAPI/APIValueTypes.hpp"

#include <cstddef>

constexpr Int32 API_InputPromptLen = 256;

// A pixel of the current view window: h from its left edge, v from its top edge.
struct API_Point {
	short v;
	short h;
};

struct API_GetPointType {
	char        prompt[API_InputPromptLen];
	bool        changeFilter;
	bool        changePlane;
	bool        disableDefaultFeedback;
	bool        enableQuickSelection;	// a click may pick an element under the cursor at once
	API_Coord3D pos;					// out: the clicked point
	API_Neig    neig;					// out: the element part under the click (null guid: empty space)
};
static_assert (offsetof (API_GetPointType, enableQuickSelection) == API_InputPromptLen + 3);

// What the feedback callback of a line or polygon input sees while the cursor moves.
struct API_RubberLineInfo {
	API_Coord3D actCoord;		// the cursor
	API_Coord3D startCoord;
};

using RubberLineInfoProc = void (const API_RubberLineInfo* info);
using Get3DComponentProc = void (const API_Coord3D* point);

struct API_GetLineType {
	char        prompt[API_InputPromptLen];
	API_Coord3D startCoord;		// in: where the line starts
	API_Coord3D pos;			// out: the clicked end point
};

// Input methods of a polygon input.
enum API_PolyInputMethod : Int32 {
	APIPolyGetMethod_General = 0,
	APIPolyGetMethod_Rect = 1,
	APIPolyGetMethod_RotRect = 2,
	APIPolyGetMethod_Polyline = 3
};

// The coordinates and arcs come back in memory handles that the caller frees (BMKillHandle);
// both are 1-based: coordinate 0 is left unused, arc indices count from 1.
struct API_GetPolyType {
	char          prompt[API_InputPromptLen];
	API_Coord3D   startCoord;
	Int32         method;
	Int32         nCoords;
	Int32         nArcs;
	API_Coord**   coords;
	API_PolyArc** parcs;
};

// One line of feedback drawn during an input; drawType 1 draws it in the feedback colour.
struct API_RubberLineType {
	API_Coord3D c1;
	API_Coord3D c2;
	Int32       drawType;
};

GSErrCode ACAPI_UserInput_GetPoint (API_GetPointType* pointInfo, RubberLineInfoProc* rubberLineInfoProc = nullptr,
									Get3DComponentProc* get3DComponentProc = nullptr);
GSErrCode ACAPI_UserInput_GetLine (API_GetLineType* lineInfo, RubberLineInfoProc* rubberLineInfoProc = nullptr);
GSErrCode ACAPI_UserInput_GetPoly (API_GetPolyType* polyInfo, RubberLineInfoProc* rubberLineInfoProc = nullptr);
// Only during an input, from its feedback callback.
GSErrCode ACAPI_UserInput_DrawRubberLine (const API_RubberLineType* rubberLine);

// The element a clicked element part belongs to; APIERR_BADID with the null guid when there is none.
GSErrCode ACAPI_Selection_GetSelectedElement (const API_Neig* neig, API_Guid* guid);
// The model point of a clicked element part.
GSErrCode ACAPI_Element_NeigToCoord (const API_Neig* neig, API_Coord3D* coord, API_Coord3D* extraCoord = nullptr);

// The current window's zoom: the model box it shows and its view transformation.
GSErrCode ACAPI_View_GetZoom (API_Box* zoomBox, API_Tranmat* transformation = nullptr);
// A model point as the current view shows it in the plane of the window (2D windows drop z).
GSErrCode ACAPI_View_ModelToScreen (const API_Coord3D* modelPoint, API_Coord* screenCoord);
// Between 2D coordinates of the current view and its pixels; APIERR_BADPARS for a coordinate
// whose pixel lies outside the 16-bit range.
GSErrCode ACAPI_View_CoordToPoint (const API_Coord* coord, API_Point* point);
GSErrCode ACAPI_View_PointToCoord (const API_Point* point, API_Coord* coord);
