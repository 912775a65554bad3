// The 3D model library: a generated model, its elements, their tessellated bodies and the bodies'
// polygons. Elements, bodies and polygons are numbered from 1; an object filled from another
// keeps the model alive, so it stays readable after the model it came from is gone.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Optional.hpp"

#include <memory>

namespace acstub::model {
struct Model3DData;
struct ModelElement;
struct ModelBody;
struct BodyFace;
}

namespace ModelerAPI {

struct Vertex {
	double x;
	double y;
	double z;
};

// How a vertex is read: in the element's own coordinates or in the project's.
enum class CoordinateSystem : Int32 {
	ElemLocal = 0,
	World     = 1
};

// An edge of a body: the numbers of its two vertices in the body, from 1.
class Edge {
public:
	Int32 GetVertexIndex1 () const { return vertex1; }
	Int32 GetVertexIndex2 () const { return vertex2; }

private:
	friend class MeshBody;
	Int32 vertex1 = 0;
	Int32 vertex2 = 0;
};

class Polygon {
public:
	// 0 for a polygon that was never filled.
	Int32 GetPolygonId () const;
	Int32 GetVertexCount () const;
	// The polygon's edges as numbers of the body's edges, at positions from 1; 0 ends a contour.
	// A position outside 1 .. count answers 0.
	Int32 GetEdgeCount () const;
	Int32 GetEdgeIndex (Int32 position) const;

private:
	friend class MeshBody;
	std::shared_ptr<const acstub::model::Model3DData> model;
	const acstub::model::BodyFace* face = nullptr;
};

class MeshBody {
public:
	Int32 GetPolygonCount () const;
	Int32 GetVertexCount () const;
	// Numbers outside 1 .. count leave the output as it was.
	void  GetPolygon (Int32 index, Polygon* polygon) const;
	void  GetVertex (Int32 index, Vertex* vertex) const;
	void  GetVertex (Int32 index, Vertex* vertex, CoordinateSystem system) const;
	Int32 GetEdgeCount () const;
	// Numbers outside 1 .. count leave the output as it was.
	void  GetEdge (Int32 index, Edge* edge) const;

private:
	friend class Element;
	std::shared_ptr<const acstub::model::Model3DData> model;
	const acstub::model::ModelBody* body = nullptr;
};

class Element {
public:
	Int32    GetTessellatedBodyCount () const;
	void     GetTessellatedBody (Int32 index, MeshBody* body) const;
	API_Guid GetElemGuid () const;

private:
	friend class Model;
	std::shared_ptr<const acstub::model::Model3DData> model;
	const acstub::model::ModelElement* element = nullptr;
};

class Model {
public:
	Model ();
	~Model ();
	Model (const Model&);
	Model& operator= (const Model&);

	Int32                 GetElementCount () const;
	// The element's number in the model; no value for an element the model does not hold.
	GS::Optional<Int32>   GetElementIndex (const API_Guid& guid) const;
	void                  GetElement (Int32 index, Element* element) const;

	// The stand-in fills models from its sights.
	void Attach (std::shared_ptr<const acstub::model::Model3DData> data);
	const acstub::model::Model3DData* Data () const { return model.get (); }

private:
	std::shared_ptr<const acstub::model::Model3DData> model;
};

}
