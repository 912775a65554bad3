// Archicad's regularization of polygons and polylines given in handles: repeated points dropped,
// the outline counter-clockwise and the holes clockwise, a self-crossing contour split at its
// crossings, contours without area dropped.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"

// Coordinates are 1-based (entry 0 unused); each contour ends with a closing copy of its first
// vertex, and contourEnds[k] (k >= 1) is the position of the k-th contour's closing vertex, with
// contourEnds[0] = 0. Arcs name positions. On output the ancestry handles hold one entry per
// coordinate position: the input position the vertex (or the edge starting at it) came from,
// 0 for one made by the regularization. A polyline is one contour without a closing vertex.
struct API_RegularizedPoly {
	API_Coord**   coords = nullptr;
	Int32**       contourEnds = nullptr;
	API_PolyArc** arcs = nullptr;
	bool          needVertexAncestry = false;
	bool          needEdgeAncestry = false;
	Int32**       vertexAncestry = nullptr;
	Int32**       edgeAncestry = nullptr;
};

// The valid polygons made of the input, in a new handle of *nResult records; an input with nothing
// valid left gives none. Release each record with ACAPI_Polygon_DisposeRegularizedPoly and the
// handle with BMKillHandle. APIERR_BADPARS for a missing record or contour ends that do not fit
// the coordinates.
GSErrCode ACAPI_Polygon_RegularizePolygon (const API_RegularizedPoly* poly, Int32* nResult, API_RegularizedPoly*** regularizedPolys);
// The polyline less its repeated consecutive points, into *result (release with
// ACAPI_Polygon_DisposeRegularizedPoly). An arc stays on its edge; an edge that is dropped
// loses its arc.
GSErrCode ACAPI_Polygon_RegularizePolyline (const API_RegularizedPoly* polyline, API_RegularizedPoly* result);
// Kills the record's handles and leaves them null.
GSErrCode ACAPI_Polygon_DisposeRegularizedPoly (API_RegularizedPoly* poly);
