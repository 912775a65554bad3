// Where elements are and what they hit: the placement of library part instances, the reveal
// offsets of windows and doors in their walls, the bottom of curtain walls, the element under a
// floor plan point, and the collisions between the 3D bodies of two groups of elements.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Pair.hpp"

// ---- placement of library part instances -------------------------------------------------

// Where the part's own coordinate system lies on the plan: moved to loc, turned by angle, then
// scaled along its turned axes (a negative ratio mirrors that axis).
struct API_SyTran {
	API_Coord loc;
	double    angle;
	double    xRatio;
	double    yRatio;
};

// Windows, doors, objects, lamps and zones (their stamp). APIERR_BADELEMENTTYPE for other types,
// APIERR_BADID for an unknown element, APIERR_GENERAL for a window or door without its wall.
GSErrCode ACAPI_Element_GetSyTran (const API_Elem_Head* header, API_SyTran* syTran);

// ---- reveal offsets ----------------------------------------------------------------------

// Converts the reveal depth offset of a window or door between its two references: measured from
// the core of its wall, or from the side of the wall the reveal is measured from. APIERR_BADID for
// an unknown element, APIERR_BADELEMENTTYPE for one that is not a window or door, APIERR_GENERAL for
// one that is not placed in a wall.
GSErrCode ACAPI_Element_CalcCoreOffsetToSideOffset (const API_Guid& guid, double coreOffset, double* sideOffset);
GSErrCode ACAPI_Element_CalcSideOffsetToCoreOffset (const API_Guid& guid, double sideOffset, double* coreOffset);

// ---- curtain walls -----------------------------------------------------------------------

// The absolute level of the curtain wall's base; a segment, frame, panel, junction or accessory
// answers its curtain wall's. APIERR_BADELEMENTTYPE for other types.
GSErrCode ACAPI_CurtainWall_GetCWAbsoluteBottom (const API_Guid& guid, double* absoluteBottom);

// ---- picking -----------------------------------------------------------------------------

struct API_ElemSearchPars {
	API_ElemType        type;
	API_ElemFilterFlags filterBits;
	API_Coord           loc;
	double              z;		// above the current story's level
};

// The element of the polygonal type (Slab, Roof, Mesh, Zone, Hatch) on the current story whose
// plan polygon holds the point and whose height range holds z: NoError with its guid,
// APIERR_BADPARS when there is none, APIERR_NOTDONE for a type without a plan polygon.
GSErrCode ACAPI_Element_SearchElementByCoord (const API_ElemSearchPars* pars, API_Guid* foundGuid);

// ---- collisions --------------------------------------------------------------------------

struct API_CollisionElem {
	API_Guid collidedElemGuid;
	bool     hasBodyCollision;
	bool     hasClearenceCollision;
};

struct API_CollisionDetectionSettings {
	double volumeTolerance;
	bool   performSurfaceCheck;
	double surfaceTolerance;
};

// Pairs of an element of the first group and one of the second whose 3D bodies overlap by more
// than the volume tolerance, or, with the surface check, touch over more than the surface
// tolerance. Each pair once, an element never with itself; elements without a 3D body take no part.
GSErrCode ACAPI_Element_GetCollisions (const GS::Array<API_Guid>& group1, const GS::Array<API_Guid>& group2,
									   GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>>& result,
									   const API_CollisionDetectionSettings& settings);
