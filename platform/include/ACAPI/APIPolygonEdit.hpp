// Edits of an element memo's polygon in place: contours and vertices removed or inserted, with the
// arcs, contour ends, vertex ids and per-edge lists of the memo kept in step.
#pragma once

#include "ACAPI/APIElementMemo.hpp"

// Removes contour subPolyIndex (1-based; the outline, contour 1, cannot be removed).
GSErrCode ACAPI_Polygon_DeleteSubPoly (API_ElementMemo* memo, Int32 subPolyIndex);
// Removes the vertex at coordinate *nodeIndex; a contour keeps at least 3 vertices. *nodeIndex
// then names the vertex that took its place.
GSErrCode ACAPI_Polygon_DeletePolyNode (API_ElementMemo* memo, Int32* nodeIndex);
// Inserts a vertex at *coord so that it becomes coordinate *nodeIndex, on the edge that ended at
// the coordinate there before; it gets a fresh vertex id.
GSErrCode ACAPI_Polygon_InsertPolyNode (API_ElementMemo* memo, Int32* nodeIndex, API_Coord* coord);
// Appends the one closed contour of inserted (coords, pends and parcs) to the memo's polygon.
GSErrCode ACAPI_Polygon_InsertSubPoly (API_ElementMemo* memo, const API_ElementMemo* inserted);
