// The points that witness references name on section elements, for dimensions drawn in a section.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// The point that a witness reference (line flag, index, node type, status and id) names on a
// section element, in the section's own plane (x along the cut line, y the height, z 0); false
// when the reference names no point of it.
bool ResolveSectionElementPoint (const ProjectState& project, const ElementData& sectionElement, bool line, Int32 inIndex,
								 Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point);

}
