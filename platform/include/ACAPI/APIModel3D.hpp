// Sights (3D viewing contexts) and the 3D model generated in the selected one, with what Archicad
// computes from that model: the building material of a body, the surface type of a polygon, the
// cut of a body by a plane and the surfaces where elements touch.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/HashSet.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/Pair.hpp"

struct API_Element;

namespace ModelerAPI {
class Model;
}

namespace Geometry {
class CustomMultiPolygon2D;
}

// ---- sights -----------------------------------------------------------------------------

// An opaque handle; the 3D window has one of its own, which is selected unless a caller selects
// another one.
using API_SightPtr = void*;

// A new sight holds no model until one is generated in it.
GSErrCode ACAPI_Sight_CreateSight (API_SightPtr* sight);
// Selects the sight and answers the one selected before. APIERR_BADPARS for an unknown sight.
GSErrCode ACAPI_Sight_SelectSight (API_SightPtr sight, API_SightPtr* previous);
// The 3D window's sight and the selected one cannot be deleted (APIERR_BADPARS).
GSErrCode ACAPI_Sight_DeleteSight (API_SightPtr sight);
// The model of the selected sight: empty while it holds none.
GSErrCode ACAPI_Sight_GetSelectedSightModel (ModelerAPI::Model* model);

// ---- the model --------------------------------------------------------------------------

// Generates in the selected sight the bodies of exactly these elements, one body per skin of a
// composite structure, replacing the model it held. APIERR_BADID when an element does not exist.
GSErrCode ACAPI_ModelAccess_GenerateModelWithSeparateComponents (const GS::Array<API_Guid>& elements);

// The element and body are counted from 0 in the selected sight's model. APIERR_BADINDEX when
// there is no such body.
GSErrCode ACAPI_ModelAccess_GetBuildingMaterial (Int32 elementIndex, Int32 bodyIndex, API_AttributeIndex* buildingMaterial);

enum API_SurfaceTypeID : Int32 {
	APISurfaceType_Unknown = 0,
	APISurfaceType_Top = 1,
	APISurfaceType_Bottom = 2,
	APISurfaceType_ReferenceSide = 3,	// the reference line's side of a wall or beam
	APISurfaceType_OppositeSide = 4,
	APISurfaceType_BeginEnd = 5,		// the end face at the reference line's start
	APISurfaceType_EndEnd = 6,
	APISurfaceType_Side = 7,			// an edge face of a slab, roof, zone or column, or a side of a box
	APISurfaceType_HoleSide = 8			// a face around a hole of a slab, roof or zone, or a reveal of a wall's opening
};

// The surface type of the polygon with this id in the element's body in the selected sight's
// model. APIERR_BADID when the model holds no such element or polygon.
GSErrCode ACAPI_Polygon_PolygonId2SurfaceType (const API_Element* element, const Int32* polygonId, API_SurfaceTypeID* surfaceType);

// ---- cutting ----------------------------------------------------------------------------

// A plane and its 2D coordinate system: a point of it, the x and y axes of its coordinates and its
// normal, taken as given (not normalised).
struct API_Plane3D {
	API_Coord3D basePoint;
	API_Coord3D axisX;
	API_Coord3D axisY;
	API_Coord3D axisZ;
};

// Where the plane crosses the body, in the plane's 2D coordinates: outlines with their holes,
// each vertex once, and the area of the cut. Nothing and 0 when the plane misses the body.
GSErrCode ACAPI_CuttingPlane_GetCutPolygonInfo_New (Int32 elementIndex, Int32 bodyIndex, const API_Plane3D& plane,
													GS::Array<Geometry::CustomMultiPolygon2D>& polygons, double* area);

// ---- connections ------------------------------------------------------------------------

// The plane of a polygon: a point (u, v) of it stands for origin + u * xAxis + v * yAxis.
struct API_PolygonPlane {
	API_Coord3D origin;
	API_Coord3D xAxis;
	API_Coord3D yAxis;
};

// A closed 2D polygon in its plane: polygon counts, the memo's coords, pends and parcs laid out as
// an element's polygon (from index 1, each contour closed by a copy of its first point).
struct API_PolygonExt {
	API_Polygon      polygon;
	API_ElementMemo  memo;
	API_PolygonPlane plane;
};

using API_ConnectionTable = GS::HashTable<GS::Pair<API_Guid, API_Guid>, GS::Array<API_PolygonExt>>;

// Each pair of the given elements whose bodies in the selected sight's model touch, once, with the
// surfaces where they touch. The caller disposes each polygon's memo.
GSErrCode ACAPI_ModelAccess_GetConnectionTable (const GS::HashSet<API_Guid>& elements, API_ConnectionTable& table);
