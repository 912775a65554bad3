// The hook through which the Model3D domain answers heights on a mesh's surface.
#include "Elements/MeshSurfaceHooks.hpp"

namespace acstub::model {

namespace {

MeshSurfaceHooks& MeshSurfaceHookTable ()
{
	static MeshSurfaceHooks hooks;
	return hooks;
}

}

void SetMeshSurfaceHooks (const MeshSurfaceHooks& hooks)
{
	MeshSurfaceHookTable () = hooks;
}

const MeshSurfaceHooks& TheMeshSurfaceHooks ()
{
	return MeshSurfaceHookTable ();
}

}
