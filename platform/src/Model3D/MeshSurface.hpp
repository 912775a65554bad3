// The surface of a mesh: the triangles through its polygon's and its level lines' points, which
// its body, and so its cuts, collisions and quantities, and the heights read off it share.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"
#include "Model3D/ModelBodies.hpp"

#include <array>
#include <optional>
#include <vector>

namespace acstub::model {

struct MeshSurface {
	// Plan x and y, and z the height above the mesh's level.
	std::vector<Vec3>                  points;
	// The outline counter-clockwise seen from above, then the holes clockwise, as point numbers;
	// level-line points that lie on a contour are corners of it.
	std::vector<std::vector<UInt32>>   contours;
	// Counter-clockwise seen from above.
	std::vector<std::array<UInt32, 3>> triangles;
};

// A constrained Delaunay triangulation of the points: the contours' edges and the level lines'
// segments inside the polygon are its edges. Where the Delaunay criterion leaves a cell open
// (four points on one circle) the mesh's ridges decide: sharp ridges split every such cell
// alike, along the diagonal from its corner lowest in x, then y; smooth and user-defined ones
// along the diagonal that bends the surface less. Level-line points outside the polygon or in a
// hole are not on the surface; one on a polygon point leaves that point's height.
MeshSurface MeshSurfaceOf (const API_MeshType& mesh, const ElementMemoData& memo);

// The height above the mesh's level at the plan point, when the surface covers it.
std::optional<double> MeshSurfaceHeightAt (const MeshSurface& surface, const API_Coord& point);

}
