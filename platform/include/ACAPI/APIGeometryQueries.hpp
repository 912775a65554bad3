// Plan geometry that Archicad computes for elements: the triangles of a memo polygon, the hole a
// skylight cuts into its roof or shell, and whether an element keeps a skin in a Partial Structure
// Display mode.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIGuid.hpp"
#include "Geometry/Polygon2D.hpp"

enum API_StructureDisplayModeID : Int32 {
	API_EntireStructure = 0,
	API_CoreOnly = 1,
	API_WithoutFinishes = 2,
	API_StructureOnly = 3
};

struct API_StructureDisplay {
	API_StructureDisplayModeID structureDisplay;
};

// The triangles of the memo's polygon (outline less holes, arcs as chords) in a new handle of
// API_Coord, three coordinates per triangle, counter-clockwise. The handle is 1-based like the
// memo's coordinates: coordinate 0 is a dummy (0, 0) before the first triangle, so a handle holds
// 3k + 1 coordinates. Free it with BMKillHandle. APIERR_IRREGULARPOLY when the memo has no outline.
GSErrCode ACAPI_Polygon_TriangulatePoly (const API_ElementMemo* memo, API_Coord*** coords);

// The plan rectangle a skylight cuts into its roof or shell: width along x and height along y from
// its corner at objLoc and lower past the south-west corner of the host's box (where the skylight
// sits in 3D); one contour, each corner once. A skylight of no width or height cuts nothing: the
// polygon is left without contours.
GSErrCode ACAPI_Element_GetSkylightHolePolygon (const API_Guid& guid, Geometry::CustomPolygon2D& polygon);

// Whether any skin of the element shows in the mode: EntireStructure every skin, CoreOnly and
// StructureOnly the core skins, WithoutFinishes every skin but the finishes. A basic or profiled
// element has one core skin; walls, slabs, roofs and shells of a composite structure have the
// composite's skins. Other types: APIERR_BADELEMENTTYPE.
GSErrCode ACAPI_Element_ElemHasVisibleSkin (const API_Guid& guid, API_StructureDisplay structureDisplay, bool* hasVisibleSkin);
