// What an element's 3D model is made of, reduced to one number.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Changes when the element's geometry changes (position, sizes, polygons, story, shape
// parameters), and only then: layers, pens, line types, surfaces and texts leave it alone.
UInt64 GeometryStamp (const ElementData& element);

}
