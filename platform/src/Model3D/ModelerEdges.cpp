// The edges of ModelerAPI bodies and polygons, and bodies made outside a generated model.
#include "ModelerAPI/Model.hpp"
#include "StandIn/MeshBodies.hpp"

#include "Model3D/ModelBodies.hpp"

#include <memory>

namespace ModelerAPI {

// The 0 entries that end contours are counted too: a square with a triangular hole, { 1, 2, 3, 4,
// 0, 5, 6, 7, 0 }, gives 9. A face can have vertices and still give 0 here.
Int32 Polygon::GetEdgeCount () const
{
	return face != nullptr ? static_cast<Int32> (face->edges.size ()) : 0;
}

Int32 Polygon::GetEdgeIndex (Int32 position) const
{
	// The 0 for a position out of range is also what a contour end reads as; only GetEdgeCount
	// tells them apart.
	if (position < 1 || position > GetEdgeCount ())
		return 0;
	return face->edges[static_cast<size_t> (position - 1)];
}

// The stand-in's bodies are placed in project coordinates already, so both systems read alike.
void MeshBody::GetVertex (Int32 index, Vertex* vertex, CoordinateSystem) const
{
	GetVertex (index, vertex);
}

Int32 MeshBody::GetEdgeCount () const
{
	return body != nullptr ? static_cast<Int32> (body->edges.size ()) : 0;
}

void MeshBody::GetEdge (Int32 index, Edge* edge) const
{
	if (edge == nullptr || index < 1 || index > GetEdgeCount ())
		return;
	const std::pair<UInt32, UInt32>& ends = body->edges[static_cast<size_t> (index - 1)];
	// These numbers already count from 1, so they go to GetVertex without a shift.
	edge->vertex1 = static_cast<Int32> (ends.first);
	edge->vertex2 = static_cast<Int32> (ends.second);
}

}

namespace acstub {

ModelerAPI::MeshBody MakeMeshBody (const MeshBodySpec& spec)
{
	auto data = std::make_shared<model::Model3DData> ();
	model::ModelElement element {};
	model::ModelBody body {};
	for (const ModelerAPI::Vertex& v : spec.vertices)
		body.vertices.push_back ({ v.x, v.y, v.z });
	for (const auto& [first, second] : spec.edges)
		body.edges.emplace_back (static_cast<UInt32> (first), static_cast<UInt32> (second));
	Int32 polygonId = 0;
	for (const std::vector<Int32>& edges : spec.polygons) {
		model::BodyFace face {};
		face.polygonId = ++polygonId;
		// The list is kept whole, while the loop below skips numbers that name no edge: with four
		// edges, { 1, 2, 3, 4, 0 } keeps five entries but gives four vertices.
		face.edges = edges;
		// The vertices where the polygon's edges start, for its vertex count.
		for (Int32 e : edges)
			if (e >= 1 && static_cast<size_t> (e) <= body.edges.size ())
				face.vertices.push_back (body.edges[static_cast<size_t> (e - 1)].first);
		body.faces.push_back (std::move (face));
	}
	element.bodies.push_back (std::move (body));
	data->elements.push_back (std::move (element));
	data->indexOf[APINULLGuid] = 0;
	ModelerAPI::Model model;
	// Going through the model's own getters gives the body its model as well as its data pointer.
	// The local model ends with this function, and the returned body still needs the data.
	model.Attach (data);
	ModelerAPI::Element modelElement;
	model.GetElement (1, &modelElement);
	ModelerAPI::MeshBody meshBody;
	modelElement.GetTessellatedBody (1, &meshBody);
	return meshBody;
}

}
