// The body builder: a morph body put together vertex by vertex, edge by edge and face by face, with
// the checks Archicad makes on each face, finished into a Modeler::MeshBody and a face material table.
#include "ACAPI/APIBody.hpp"

#include "ACAPI/APIElementRecords.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <string>
#include <vector>

namespace {

struct BodyBuilderState {
	Modeler::MeshBody                            body;		// edges keep -1 for a side no face has taken yet
	std::vector<APIOptional<API_AttributeIndex>> faceMaterials;
	APIOptional<API_AttributeIndex>              bodyMaterial;
};

BodyBuilderState* BodyBuilderOf (void* bodyData)
{
	return static_cast<BodyBuilderState*> (bodyData);
}

std::string BodyBuilderEdgeListKey (const GS::Array<Int32>& edges)
{
	std::string key;
	for (Int32 edge : edges) {
		if (!key.empty ())
			key += ',';
		key += std::to_string (edge);
	}
	return key;
}

// The two ends of an edge walked by its signed index: forwards from vert1, backwards from vert2.
struct BodyBuilderWalk {
	Int32 tail;
	Int32 head;
};

BodyBuilderWalk BodyBuilderWalkOf (const Modeler::MeshBodyEdge& edge, Int32 signedIndex)
{
	return signedIndex > 0 ? BodyBuilderWalk { edge.vert1, edge.vert2 } : BodyBuilderWalk { edge.vert2, edge.vert1 };
}

// Archicad's face checks: every index names an edge, 0 stands only between two contours, and each
// contour runs head to tail back to where it started. Fills the face's vertices and hole starts.
GSErrCode BodyBuilderFaceOf (const Modeler::MeshBody& body, const GS::Array<Int32>& edges, Modeler::MeshBodyPolygon& face)
{
	const Int64 edgeCount = static_cast<Int64> (body.edges.size ());
	const USize n = edges.GetSize ();
	if (n == 0 || edges[0] == 0 || edges[n - 1] == 0)
		return APIERR_IRREGULARPOLY;
	USize contourStart = 0;
	for (USize i = 0; i < n; ++i) {
		const Int32 index = edges[i];
		if (index == 0) {
			if (edges[i - 1] == 0)
				return APIERR_IRREGULARPOLY;
			face.holeStarts.push_back (static_cast<Int32> (face.vertices.size ()));
			contourStart = i + 1;
			continue;
		}
		const Int64 magnitude = index > 0 ? static_cast<Int64> (index) : -static_cast<Int64> (index);
		if (magnitude > edgeCount)
			return APIERR_BADINDEX;
		const BodyBuilderWalk walk = BodyBuilderWalkOf (body.edges[static_cast<size_t> (magnitude - 1)], index);
		face.vertices.push_back (walk.tail);
		const bool contourEnds = i + 1 == n || edges[i + 1] == 0;
		const Int32 nextIndex = contourEnds ? edges[contourStart] : edges[i + 1];
		const Int64 nextMagnitude = nextIndex > 0 ? static_cast<Int64> (nextIndex) : -static_cast<Int64> (nextIndex);
		if (nextMagnitude > edgeCount)
			return APIERR_BADINDEX;
		if (BodyBuilderWalkOf (body.edges[static_cast<size_t> (nextMagnitude - 1)], nextIndex).tail != walk.head)
			return APIERR_IRREGULARPOLY;
	}
	return NoError;
}

// The face is recorded on each side of its edges; a side another face took first keeps that face.
void BodyBuilderAttachFace (Modeler::MeshBody& body, const GS::Array<Int32>& edges, Int32 faceIndex)
{
	for (Int32 index : edges) {
		if (index == 0)
			continue;
		Modeler::MeshBodyEdge& edge = body.edges[static_cast<size_t> ((index > 0 ? index : -index) - 1)];
		Int32& side = index > 0 ? edge.pgon1 : edge.pgon2;
		if (side < 0)
			side = faceIndex;
	}
}

// Edges come out hard, and hidden unless the morph tool's default edge type shows them; a
// creation that asks for another edge type sets it afterwards.
UInt32 BodyBuilderDefaultEdgeStatus ()
{
	const Int32 edgeType = acstub::GetToolDefault (API_ElemType (API_MorphID)).morph.edgeType;
	UInt32 status = 0;
	if (edgeType != 0)
		status |= Modeler::MeshBodyEdgeHard;
	if (edgeType != 2)
		status |= Modeler::MeshBodyEdgeHidden;
	return status;
}

}

GSErrCode ACAPI_Body_Create (const Modeler::MeshBody* sourceBody, const APIOptional<API_AttributeIndex>* bodyMaterial, void** bodyData)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Body_Create", sourceBody != nullptr ? "source" : ""))
		return err;
	if (bodyData == nullptr)
		return APIERR_BADPARS;
	auto* builder = new BodyBuilderState;
	if (bodyMaterial != nullptr)
		builder->bodyMaterial = *bodyMaterial;
	if (sourceBody != nullptr) {
		builder->body = *sourceBody;
		builder->body.status = 0;
		builder->faceMaterials.assign (sourceBody->polygons.size (), builder->bodyMaterial);
	}
	*bodyData = builder;
	return NoError;
}

GSErrCode ACAPI_Body_AddVertex (void* bodyData, const API_Coord3D& coord, UInt32& index)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Body_AddVertex", [&] {
			return std::to_string (coord.x) + "," + std::to_string (coord.y) + "," + std::to_string (coord.z);
		}))
		return err;
	BodyBuilderState* builder = BodyBuilderOf (bodyData);
	if (builder == nullptr)
		return APIERR_BADPARS;
	index = static_cast<UInt32> (builder->body.vertices.size ());
	builder->body.vertices.push_back ({ coord.x, coord.y, coord.z });
	return NoError;
}

GSErrCode ACAPI_Body_AddEdge (void* bodyData, UInt32 vertex1, UInt32 vertex2, Int32& index)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Body_AddEdge", [&] { return std::to_string (vertex1) + "-" + std::to_string (vertex2); }))
		return err;
	BodyBuilderState* builder = BodyBuilderOf (bodyData);
	if (builder == nullptr)
		return APIERR_BADPARS;
	const size_t vertexCount = builder->body.vertices.size ();
	if (vertex1 >= vertexCount || vertex2 >= vertexCount)
		return APIERR_BADINDEX;
	if (vertex1 == vertex2)
		return APIERR_BADPARS;
	builder->body.edges.push_back ({ static_cast<Int32> (vertex1), static_cast<Int32> (vertex2), -1, -1, 0 });
	index = static_cast<Int32> (builder->body.edges.size ());
	return NoError;
}

GSErrCode ACAPI_Body_AddPolygon (void* bodyData, const GS::Array<Int32>& edges, Int32 /*normalIndex*/,
								 const APIOptional<API_AttributeIndex>& material, UInt32& index)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Body_AddPolygon", [&] { return BodyBuilderEdgeListKey (edges); }))
		return err;
	BodyBuilderState* builder = BodyBuilderOf (bodyData);
	if (builder == nullptr)
		return APIERR_BADPARS;
	Modeler::MeshBodyPolygon face;
	if (GSErrCode err = BodyBuilderFaceOf (builder->body, edges, face))
		return err;
	const Int32 faceIndex = static_cast<Int32> (builder->body.polygons.size ());
	BodyBuilderAttachFace (builder->body, edges, faceIndex);
	builder->body.polygons.push_back (std::move (face));
	builder->faceMaterials.push_back (material.HasValue () ? material : builder->bodyMaterial);
	index = static_cast<UInt32> (faceIndex);
	return NoError;
}

GSErrCode ACAPI_Body_Finish (void* bodyData, Modeler::MeshBody** body, APIOptional<API_AttributeIndex>** polygonMaterials)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Body_Finish"))
		return err;
	const BodyBuilderState* builder = BodyBuilderOf (bodyData);
	if (builder == nullptr || body == nullptr)
		return APIERR_BADPARS;
	APIOptional<API_AttributeIndex>* materials = nullptr;
	if (polygonMaterials != nullptr) {
		const size_t bytes = builder->faceMaterials.size () * sizeof (APIOptional<API_AttributeIndex>);
		materials = reinterpret_cast<APIOptional<API_AttributeIndex>*> (BMAllocatePtr (static_cast<GSSize> (bytes), ALLOCATE_CLEAR, 0));
		if (materials == nullptr)
			return APIERR_MEMFULL;
		for (size_t i = 0; i < builder->faceMaterials.size (); ++i)
			materials[i] = builder->faceMaterials[i];
	}
	auto* built = new Modeler::MeshBody (builder->body);
	const UInt32 edgeStatus = BodyBuilderDefaultEdgeStatus ();
	bool closed = !built->edges.empty ();
	for (Modeler::MeshBodyEdge& edge : built->edges) {
		edge.status = edgeStatus;
		closed = closed && edge.pgon1 >= 0 && edge.pgon2 >= 0;
	}
	built->status = closed ? Modeler::MeshBodyClosed : 0;
	*body = built;
	if (polygonMaterials != nullptr)
		*polygonMaterials = materials;
	return NoError;
}

GSErrCode ACAPI_Body_Dispose (void** bodyData)
{
	// The builder is freed even when the call is made to fail, so a failure never leaks it.
	const GSErrCode err = acstub::Call ("ACAPI_Body_Dispose");
	if (bodyData != nullptr) {
		delete BodyBuilderOf (*bodyData);
		*bodyData = nullptr;
	}
	return err;
}
