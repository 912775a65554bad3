// What a new section shows: the floor-plan outlines of the model elements its band crosses.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

// The floor-plan outlines of a model element (closed contours by their corners; a single point for
// an element placed at one). The Drawing domain, which knows the elements' plan shapes, installs
// the reader; until it does, a section shows nothing.
using PlanOutlineReader = std::vector<std::vector<API_Coord>> (*) (const ProjectState& project, const ElementData& element);
void SetPlanOutlineReader (PlanOutlineReader reader);

// The model elements held apart from element records (MEP elements) that a section may show, each
// with its floor-plan outlines, in creation order. The 3D model, which builds their bodies,
// installs the reader.
struct ExternalPlanOutlines {
	API_Guid                            guid;
	API_AttributeIndex                  layer;
	std::vector<std::vector<API_Coord>> outlines;
};
using ExternalOutlineReader = std::vector<ExternalPlanOutlines> (*) (const ProjectState& project);
void SetExternalOutlineReader (ExternalOutlineReader reader);

}
