// Zone calls of the C interface: the polygons that reduce a zone's area, and Archicad's internal
// commands (the zone update 'UPDR' among them).
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"

// One polygon by which Archicad reduces a zone's area. coords and subPolys are addressed from 1
// (entry 0 unused; subPolys[k] is the last coordinate of contour k, which repeats its first);
// arcs from 0, their indices from 1. The receiving callback owns the three handles.
struct API_RoomReductionPolyType {
	short         type;			// 1 rest, 2 wall, 3 column, 4 hatch, 5 gable
	short         percent;
	Int32         nCoords;
	Int32         nSubPolys;
	Int32         nArcs;
	API_Coord**   coords;
	Int32**       subPolys;
	API_PolyArc** arcs;
	double        area;
};

using RoomRedPolyProc = void (const API_RoomReductionPolyType* roomRed);

// Calls roomRedProc once for each reduction polygon of the zone, then returns.
GSErrCode ACAPI_Element_RoomReductions (const API_Guid* guid, RoomRedPolyProc* roomRedProc);

// Archicad's internal commands, by four-character code; what the parameters mean is the code's.
// 'UPDR' (par1: three bytes keepStampPosition, undoTopTrim, undoBottomTrim) updates every zone.
GSErrCode ACAPI_Internal (GSType code, void* par1, void* par2, void* par3);
