// Where the bodies of two elements touch: faces in one plane, facing each other, and the overlap
// of their polygons there.
#include "Model3D/ModelBodies.hpp"

namespace acstub::model {

std::vector<ElementConnection> ConnectionsOf (const Model3DData&, const GS::HashSet<API_Guid>&)
{
	return {};
}

}
