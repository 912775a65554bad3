// Archicad's body builder: a morph body built vertex by vertex, edge by edge and face by face,
// then finished into an element memo's morph body and per-face material table.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"

namespace Modeler {
class MeshBody;
}

// Starts a builder, empty or from a copy of sourceBody; bodyMaterial (may be null) is the
// material of faces added without their own. bodyData receives the builder.
GSErrCode ACAPI_Body_Create (const Modeler::MeshBody* sourceBody, const APIOptional<API_AttributeIndex>* bodyMaterial, void** bodyData);
// index receives the new vertex's index, from 0.
GSErrCode ACAPI_Body_AddVertex (void* bodyData, const API_Coord3D& coord, UInt32& index);
// An edge from vertex1 to vertex2; index receives its index, from 1, so that a face can walk it
// backwards by its negated index.
GSErrCode ACAPI_Body_AddEdge (void* bodyData, UInt32 vertex1, UInt32 vertex2, Int32& index);
// A face from signed edge indices, its contours separated by 0 (the outer contour first); every
// contour must run head to tail into a closed loop. index receives the face's index, from 0.
GSErrCode ACAPI_Body_AddPolygon (void* bodyData, const GS::Array<Int32>& edges, Int32 normalIndex,
								 const APIOptional<API_AttributeIndex>& material, UInt32& index);
// The built body (allocated with new) and its per-face material table (a BMAllocatePtr block, one
// entry per face); the builder stays to be disposed of.
GSErrCode ACAPI_Body_Finish (void* bodyData, Modeler::MeshBody** body, APIOptional<API_AttributeIndex>** polygonMaterials);
// Frees the builder and nulls bodyData; safe on null.
GSErrCode ACAPI_Body_Dispose (void** bodyData);

// Sets the hidden and hard bits of every edge of a morph by the edge type (2 hard visible, 1 hard
// hidden, 0 soft hidden), as the morph's default edge type, inside an undoable step.
GSErrCode ACAPI_Element_ChangeMorphEdgeType (const API_Guid& morphGuid, Int32 edgeType);
