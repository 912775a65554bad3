// Bodies of their own, outside any generated 3D model: what the zone boundary query hands out,
// and what tests build to feed the readers of ModelerAPI bodies.
#pragma once

#include "ModelerAPI/Model.hpp"

#include <utility>
#include <vector>

namespace acstub {

struct MeshBodySpec {
	std::vector<ModelerAPI::Vertex>         vertices;
	std::vector<std::pair<Int32, Int32>>    edges;		// vertex numbers from 1
	std::vector<std::vector<Int32>>         polygons;	// per polygon its edge numbers, 0 ending a contour
};

// A body with these vertices, edges and polygons, each numbered from 1 in the order given.
ModelerAPI::MeshBody MakeMeshBody (const MeshBodySpec& spec);

}
