// Morph bodies: the read side of Modeler::MeshBody.
#include "Modeler/MeshBody.hpp"

namespace Modeler {

// An index past the end gets one shared empty vertex instead of an error, so the returned
// reference is valid for every index.
const MeshBodyVertex& MeshBody::GetConstVertex (UInt32 index) const
{
	static const MeshBodyVertex none {};
	return index < vertices.size () ? vertices[index] : none;
}

const MeshBodyEdge& MeshBody::GetConstEdge (UInt32 index) const
{
	static const MeshBodyEdge none { 0, 0, -1, -1, 0 };
	return index < edges.size () ? edges[index] : none;
}

void MeshBody::GetPolygonVertices (UInt32 index, GS::Array<Int32>& vertexIndices, GS::Array<UInt32>& holeStarts) const
{
	// Cleared before the range check, so an index past the end leaves both lists empty and no
	// earlier polygon's entries remain.
	vertexIndices.Clear ();
	holeStarts.Clear ();
	if (index >= polygons.size ())
		return;
	for (Int32 vertex : polygons[index].vertices)
		vertexIndices.Push (vertex);
	for (Int32 start : polygons[index].holeStarts)
		holeStarts.Push (static_cast<UInt32> (start));
}

}
