// The bodies of elements from their records: walls (one body per skin of a composite), slabs,
// columns, beams, roofs, zones, and the boxes of library part instances.
#include "Model3D/ModelBodies.hpp"

namespace acstub::model {

std::shared_ptr<const Model3DData> GenerateModel (const ProjectState&, const GS::Array<API_Guid>&)
{
	return std::make_shared<Model3DData> ();
}

}
