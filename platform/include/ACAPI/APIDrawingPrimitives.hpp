// Drawing primitives: an element's 2D drawing handed to a callback piece by piece.
// Lines, arcs and filled polygons come with control items that open and close sub-parts (hatch borders ...).
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIElements.hpp"

enum API_PrimTypeID : Int32 {
	API_PrimPointID = 1,
	API_PrimLineID,
	API_PrimArcID,
	API_PrimTextID,
	API_PrimPLineID,
	API_PrimTriID,
	API_PrimPolyID,
	API_PrimPictID,
	API_PrimCtrl_BegID,
	API_PrimCtrl_HatchBorderBegID,
	API_PrimCtrl_HatchBorderEndID,
	API_PrimCtrl_HatchLinesBegID,
	API_PrimCtrl_HatchLinesEndID,
	API_PrimCtrl_HoledimLinesBegID,
	API_PrimCtrl_HoledimLinesEndID,
	API_PrimCtrl_ArrowBegID,
	API_PrimCtrl_ArrowEndID,
	API_PrimCtrl_ElementRefID,
	API_PrimCtrl_EndID,
	API_PrimCtrl_PlacedBorderBegID,
	API_PrimCtrl_PlacedBorderEndID,
	API_PrimCtrl_TextBegID,
	API_PrimCtrl_TextEndID,
	API_PrimCtrl_CWallPanelBegID,
	API_PrimCtrl_CWallPanelEndID,
	API_PrimCtrl_BackgroundFillBegID,
	API_PrimCtrl_BackgroundFillEndID,
	API_PrimCtrl_FrameBegID,
	API_PrimCtrl_FrameEndID
};

static_assert (API_PrimCtrl_FrameEndID == 29);

enum API_RenovationStatusType : Int32 {
	API_UndefinedStatus = 0,
	API_ExistingStatus = 1,
	API_NewStatus = 2,
	API_DemolishedStatus = 3
};

// What every primitive carries.
struct API_Prim_Head {
	API_PrimTypeID           typeID;
	API_AttributeIndex       layer;
	short                    pen;
	short                    drwIndex;
	API_RenovationStatusType renovationStatus;
};

struct API_PrimLine {
	API_AttributeIndex lineType;
	Int32              determination;	// how the line type is chosen: 0 own, 1 inner line, 2 contour line
	double             penWeight;
	API_Coord          c1;
	API_Coord          c2;
};

struct API_PrimArc {
	API_AttributeIndex lineType;
	bool               solid;
	bool               whole;
	Int32              determination;
	bool               reflected;		// the arc runs clockwise
	double             penWeight;
	API_Coord          orig;
	double             r;
	double             begAng;
	double             endAng;
	double             angle;			// of the ellipse's main axis
	double             ratio;			// of the ellipse's axes; 1 for a circle
};

// A filled polygon. Its coordinates (callback par1) run from index 1, each contour closed with a
// copy of its first coordinate; its contour ends (par2) too: [0] = 0, [i] = the last coordinate of
// contour i; its arcs (par3) are nArcs records from index 0 whose indices name coordinates.
struct API_PrimPoly {
	API_AttributeIndex lineType;
	bool               solid;
	bool               useRgb;
	Int32              determination;
	double             penWeight;
	Int32              nCoords;
	Int32              nSubPolys;
	Int32              nArcs;
	short              fillPen;
	API_RGBColor       rgbColor;
};

struct API_PrimPoint {
	API_Coord loc;
};

// One line of text. Its content (callback par1) is UTF-8 in a buffer of contentSize bytes, the
// terminating zero included.
struct API_PrimText {
	short        font;
	UInt16       faceBits;
	UInt16       effectBits;
	API_AnchorID anchor;
	API_JustID   just;
	API_Coord    loc;			// the left end of the baseline
	double       heightMM;
	double       widthMM;
	double       angle;
	double       widthFactor;
	double       charSpaceFactor;
	UInt32       contentSize;
};

// An open polyline. Its coordinates (callback par1) run from index 1 to nCoords.
struct API_PrimPLine {
	API_AttributeIndex lineType;
	Int32              determination;
	Int32              drawSegmentMode;
	Int32              nCoords;
	Int32              nArcs;
	double             penWeight;
};

struct API_PrimTri {
	API_AttributeIndex lineType;
	bool               solid;
	Int32              determination;
	double             penWeight;
	API_Coord          c[3];
};

struct API_PrimPict {
	double  rotAngle;
	API_Box destBox;
};

// Archicad's record is a union of the kinds; here each kind has its own member, and the one that
// header.typeID names is filled.
struct API_PrimElement {
	API_Prim_Head header;
	API_PrimPoint point;
	API_PrimLine  line;
	API_PrimArc   arc;
	API_PrimText  text;
	API_PrimPLine pline;
	API_PrimTri   tri;
	API_PrimPoly  poly;
	API_PrimPict  pict;
};

constexpr Int16 APIHatch_CutFill = 1;	// the fill of a cut through the element
constexpr Int16 APIHatch_CoverFill = 2;

// The fill that a hatch border begins (par1 of Ctrl_HatchBorderBeg and Ctrl_HatchLinesBeg).
struct API_PrimHatchBorder {
	API_Prim_Head      head;
	Int16              kind;
	bool               doFrame;
	API_AttributeIndex fillInd;
	short              fillPen;
	short              fillbkgPen;
	Int32              determination;
};

// The first two flags ask for the element as drawn on every story it shows on and unclipped by
// the view; the add-ons set both and leave the rest zero.
struct API_ShapePrimsParams {
	bool  allStories;
	bool  dontClip;
	bool  reserved1;
	Int32 reserved2;
};

using ShapePrimsProc = GSErrCode (const API_PrimElement* primElem, const void* par1, const void* par2, const void* par3);

// Draws the element of elemHead.guid primitive by primitive into shapePrimsProc, synchronously, on
// the caller's thread. A callback answer other than 0 stops the drawing and is answered. Without
// allStories only elements of the active story draw. APIERR_BADID for no such element,
// APIERR_BADPARS without a callback.
GSErrCode ACAPI_DrawingPrimitive_ShapePrimsExt (const API_Elem_Head& elemHead, ShapePrimsProc* shapePrimsProc,
												 API_ShapePrimsParams* shapePrimsParams);

// Draws the story levels of a section, elevation or interior elevation database (a story line per
// story across the view with its marker texts) into shapePrimsProc, synchronously. Any other
// database answers APIERR_BADDATABASE; an unknown one APIERR_BADDATABASE as well; APIERR_BADPARS
// without a database id or a callback.
GSErrCode ACAPI_DrawingPrimitive_DrawStoryControl (const API_DatabaseUnId* databaseUnId, ShapePrimsProc* shapePrimsProc);
