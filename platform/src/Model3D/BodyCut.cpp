// The cut of a body by a plane: the closed section polygons in the plane's 2D coordinates, holes
// told from outlines by containment, and the section's area.
#include "Model3D/ModelBodies.hpp"

#include "Geometry/Polygon2D.hpp"

namespace acstub::model {

void CutBody (const ModelBody&, const API_Plane3D&, GS::Array<Geometry::CustomMultiPolygon2D>&, double& area)
{
	area = 0.0;
}

}
