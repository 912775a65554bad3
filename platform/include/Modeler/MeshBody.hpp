// The body of a morph as the element memo hands it out: vertices, faces with hole contours,
// edges with the faces on their two sides, and status words.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"

#include <vector>

namespace Modeler {

struct MeshBodyVertex {
	double x;
	double y;
	double z;
};

struct MeshBodyEdge {
	Int32  vert1;
	Int32  vert2;
	Int32  pgon1;		// negative: no face on that side
	Int32  pgon2;
	UInt32 status;		// bit 0 hidden, bit 1 silhouette only, bit 18 hard
};

// A face: its vertex indices, the outer contour first and then each hole; holeStarts are the
// positions in vertices where the holes begin.
struct MeshBodyPolygon {
	std::vector<Int32> vertices;
	std::vector<Int32> holeStarts;
};

constexpr UInt32 MeshBodyEdgeHidden = 1u << 0;
constexpr UInt32 MeshBodyEdgeSilhouette = 1u << 1;
constexpr UInt32 MeshBodyEdgeHard = 1u << 18;
constexpr UInt32 MeshBodyClosed = 1u << 0;

class MeshBody {
public:
	UInt32 GetVertexCount () const { return static_cast<UInt32> (vertices.size ()); }
	UInt32 GetEdgeCount () const { return static_cast<UInt32> (edges.size ()); }
	UInt32 GetPolygonCount () const { return static_cast<UInt32> (polygons.size ()); }
	UInt32 GetStatus () const { return status; }

	// Indices outside the lists answer a zero entry.
	const MeshBodyVertex& GetConstVertex (UInt32 index) const;
	const MeshBodyEdge&   GetConstEdge (UInt32 index) const;
	UInt32                GetEdgeStatus (UInt32 index) const { return GetConstEdge (index).status; }
	// The face's vertex indices and the positions in them where its holes start.
	void GetPolygonVertices (UInt32 index, GS::Array<Int32>& vertexIndices, GS::Array<UInt32>& holeStarts) const;

	std::vector<MeshBodyVertex>  vertices;
	std::vector<MeshBodyEdge>    edges;
	std::vector<MeshBodyPolygon> polygons;
	UInt32                       status = 0;
};

}
