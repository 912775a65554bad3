// Archicad's current 3D model, read component by component: the bodies of every element of the
// project, their polygons, polygon edges, edges, vertices and normals, the model's material table
// and the lights of lamps. The model is made when it is first read and stays until the project
// changes.
//
// Indices are 1-based. Bodies, materials (Umat) and lights are counted over the whole model;
// polygons, polygon edges, edges, vertices and normals within one body, the current body: reading
// a Body component makes that body current.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"

enum API_3DTypeID : Int32 {
	API_Undefined3DID = 0,
	API_BodyID = 1,
	API_PgonID = 2,
	API_PedgID = 3,
	API_EdgeID = 4,
	API_VertID = 5,
	API_VectID = 6,
	API_UmatID = 7,
	API_LghtID = 8
};

// The element's bodies and lights in the current model; none when the first exceeds the last.
struct API_ElemInfo3D {
	Int32 fbody;
	Int32 lbody;
	Int32 flight;
	Int32 llight;
};

struct API_3DHeader {
	API_3DTypeID typeID;
	Int32        index;
};

struct API_BodyType {
	Int32       nVert;
	Int32       nPgon;
	Int32       nEdge;
	Int32       nVect;
	API_Tranmat tranmat;		// the body's own coordinates to the project's
	Int32       textureRefs[2];	// 1-based; 0 when the body carries no texture mapping
	API_Box3D   bounds;			// in the project's coordinates, in double precision: a face at -0.2 is bounded at -0.2
	API_Guid    elemGuid;		// the element the body belongs to
};

struct API_PgonType {
	Int32 fpedg;				// first and last polygon edge, inclusive
	Int32 lpedg;
	Int32 iumat;				// the model's material table; 0: none
	Int32 ivect;				// the body's normals
};

// A polygon edge: the body's edge, negative when walked from its second vertex to its first;
// 0 ends a contour (the outline first, then the holes).
struct API_PedgType {
	Int32 pedg;
};

struct API_EdgeType {
	Int32 vert1;
	Int32 vert2;
};

struct API_VertType {			// in the body's own coordinates
	double x;
	double y;
	double z;
};

struct API_VectType {			// a unit normal, in the body's own coordinates
	double x;
	double y;
	double z;
};

struct API_UmatType {
	API_AttributeIndex surfaceIndex;	// the surface attribute
};

struct API_LghtType {
	API_Guid     lampGuid;
	API_Coord3D  position;		// in the project's coordinates
	API_RGBColor color;
};

// Set header.typeID and header.index; the member of that type is filled.
struct API_Component3D {
	API_3DHeader header;
	API_BodyType body;
	API_PgonType pgon;
	API_PedgType pedg;
	API_EdgeType edge;
	API_VertType vert;
	API_VectType vect;
	API_UmatType umat;
	API_LghtType lght;
};

// Planar texture projection: the body's texture references (each minus 1), a polygon of that
// body and a point of it in the body's own coordinates.
struct API_TexCoordPars {
	Int32       textureRefs[2];
	Int32       pgonIndex;
	API_Coord3D surfacePoint;
};

struct API_UVCoord {
	double u;
	double v;
};

// APIERR_BADID for an unknown element, APIERR_BADELEMENTTYPE for one of a type without a 3D model
// (2D elements); an element of a 3D type that gives no body answers fbody > lbody.
GSErrCode ACAPI_ModelAccess_Get3DInfo (const API_Elem_Head& elemHead, API_ElemInfo3D* info3D);
// APIERR_BADINDEX for an index outside its table (a body's parts with no current body included),
// APIERR_BADPARS for a null record or an unknown type.
GSErrCode ACAPI_ModelAccess_GetComponent (API_Component3D* component);
// The number of components of the type in the whole model.
GSErrCode ACAPI_ModelAccess_GetNum (API_3DTypeID typeID, Int32* count);
// Convex parts of a polygon of the current body, in a new handle the caller frees (BMKillHandle):
// [-nParts, -c, c vertex indices (1-based), -c, ...].
GSErrCode ACAPI_ModelAccess_DecomposePgon (Int32 ipgon, Int32*** cpoly);
GSErrCode ACAPI_ModelAccess_GetTextureCoord (const API_TexCoordPars* pars, API_UVCoord* uv);
