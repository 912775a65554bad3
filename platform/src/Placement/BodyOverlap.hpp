// The common volume of two elements' generated bodies and the area where they touch. Internal to
// acplatform.
#pragma once

#include "Model3D/ModelBodies.hpp"

namespace acstub::model {

// The volume that the bodies of both elements fill, computed exactly for closed bodies with planar
// faces, however concave and with whatever holes.
double OverlapVolume (const ModelElement& a, const ModelElement& b);

// The area of a touching surface: its outline less its holes.
double TouchingArea (const TouchingSurface& surface);

}
