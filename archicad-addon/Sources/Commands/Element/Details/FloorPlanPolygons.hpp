// The cut-fill polygons the floor plan draws for an element, as "floorPlanPolygons" of its details.
// The shape-primitive collector, its context, and the reader that GetDetailsOfElements calls.
#pragma once

#include "ACAPI/APIDrawingPrimitives.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"

// What one floor-plan polygon request collects.
struct FloorPlanCollectorContext {
	GS::Array<GS::Array<API_Coord>> polygons;			// in drawing order, each of 3 coordinates or more
	bool                            isInsideCutFill = false;	// between the begin and end of a cut-fill hatch border
};

// The collection running now (commands run on the main thread, one at a time); Archicad's
// primitive callback carries no user data.
extern FloorPlanCollectorContext* tl_floorPlanCtx;

// The shape-primitive callback: keeps the contours of the polygons drawn inside a cut-fill hatch
// border, an arc edge as points along its arc. Always answers 0, so that Archicad goes on drawing.
GSErrCode CollectCutFillPolygons (const API_PrimElement* primitive, const void* par1, const void* par2, const void* par3);

// Walls, columns, beams, slabs, roofs, meshes, shells, morphs, curtain walls and their parts,
// stairs and their parts, beam and column segments.
bool CanHaveFloorPlanCutFill (API_ElemTypeID type);

// Adds "floorPlanPolygons" to entry when the element's floor-plan drawing has cut-fill polygons;
// a failed drawing request adds nothing.
void AddFloorPlanPolygonsIfAvailable (const API_Guid& element, GS::ObjectState& entry);
// The same for a type that CanHaveFloorPlanCutFill accepts; other types are not drawn.
void AddFloorPlanPolygonsIfAvailable (const API_Guid& element, API_ElemTypeID type, GS::ObjectState& entry);
