// The 3D model library's classes over the stand-in's generated models.
#include "ModelerAPI/Model.hpp"

#include "Model3D/ModelBodies.hpp"

namespace ModelerAPI {

using acstub::model::Model3DData;

// Without a face it returns 0, which stands apart from real ids because those are numbered from 1.
Int32 Polygon::GetPolygonId () const
{
	return face != nullptr ? face->polygonId : 0;
}

Int32 Polygon::GetVertexCount () const
{
	// Outline and hole corners share one list, so a square face with a square hole gives 8.
	return face != nullptr ? static_cast<Int32> (face->vertices.size ()) : 0;
}

Int32 MeshBody::GetPolygonCount () const
{
	return body != nullptr ? static_cast<Int32> (body->faces.size ()) : 0;
}

Int32 MeshBody::GetVertexCount () const
{
	return body != nullptr ? static_cast<Int32> (body->vertices.size ()) : 0;
}

void MeshBody::GetPolygon (Int32 index, Polygon* polygon) const
{
	// Indices run from 1: for a body of 6 faces, 1 to 6 are taken, while 0 and 7 leave the
	// caller's polygon as it was. The count is 0 without a body, so this test also keeps the null
	// body from being read below.
	if (polygon == nullptr || index < 1 || index > GetPolygonCount ())
		return;
	// The face pointer leads into the model's own storage and is good only while that model lives,
	// so the model goes along with it.
	polygon->model = model;
	polygon->face = &body->faces[static_cast<size_t> (index - 1)];
}

void MeshBody::GetVertex (Int32 index, Vertex* vertex) const
{
	if (vertex == nullptr || index < 1 || index > GetVertexCount ())
		return;
	const acstub::model::Vec3& v = body->vertices[static_cast<size_t> (index - 1)];
	*vertex = { v.x, v.y, v.z };
}

Int32 Element::GetTessellatedBodyCount () const
{
	return element != nullptr ? static_cast<Int32> (element->bodies.size ()) : 0;
}

void Element::GetTessellatedBody (Int32 index, MeshBody* body) const
{
	if (body == nullptr || index < 1 || index > GetTessellatedBodyCount ())
		return;
	body->model = model;
	body->body = &element->bodies[static_cast<size_t> (index - 1)];
}

API_Guid Element::GetElemGuid () const
{
	return element != nullptr ? element->guid : APINULLGuid;
}

Model::Model () = default;
Model::~Model () = default;
Model::Model (const Model&) = default;
Model& Model::operator= (const Model&) = default;

Int32 Model::GetElementCount () const
{
	return model != nullptr ? static_cast<Int32> (model->elements.size ()) : 0;
}

GS::Optional<Int32> Model::GetElementIndex (const API_Guid& guid) const
{
	if (model == nullptr)
		return GS::NoValue;
	const auto found = model->indexOf.find (guid);
	if (found == model->indexOf.end ())
		return GS::NoValue;
	// The map holds positions from 0 while GetElement counts from 1, so the element at position 0
	// gives 1. An element that produced no bodies is not in the map and gives no value.
	return static_cast<Int32> (found->second) + 1;
}

void Model::GetElement (Int32 index, Element* element) const
{
	if (element == nullptr || index < 1 || index > GetElementCount ())
		return;
	element->model = model;
	element->element = &model->elements[static_cast<size_t> (index - 1)];
}

// Takes over a share of the data. Elements, bodies and polygons filled earlier are not touched and
// go on referring to the model they were filled from.
void Model::Attach (std::shared_ptr<const Model3DData> data)
{
	model = std::move (data);
}

}
