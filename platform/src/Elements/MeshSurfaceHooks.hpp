// The height of a mesh's surface at a plan point, which the level dimensions on the mesh show.
// The Model3D domain, which triangulates the surface, installs the hook; until it does, a mesh
// covers no point. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>

namespace acstub::model {

struct MeshSurfaceHooks {
	// The height above the mesh's level; none where its surface does not cover the point.
	std::optional<double> (*heightAt) (const ElementData& mesh, const API_Coord& point) = nullptr;
};

void SetMeshSurfaceHooks (const MeshSurfaceHooks& hooks);
const MeshSurfaceHooks& TheMeshSurfaceHooks ();

}
