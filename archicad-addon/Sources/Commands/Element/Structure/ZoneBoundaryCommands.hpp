// The outline of one zone boundary, as GetZoneBoundaries reports it.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "ModelerAPI/Model.hpp"

// The first contour of the boundary's polygon as {"x","y","z"} points, closed by repeating its
// first point; empty when the polygon ends a contour before any edge.
GS::Array<GS::ObjectState> ZoneBoundaryOutline (const ModelerAPI::MeshBody& body, const ModelerAPI::Polygon& polygon);
