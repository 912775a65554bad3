// What a beam's holes take out of a round or profiled section: each hole goes square through the
// beam, so at each height of its profile it takes the section's breadth there. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <vector>

namespace acstub::model {

// The volume one hole takes out of a segment's section over the stretch between two distances
// along the beam (the part of the hole's profile lying there), its centre down from the top of the
// section: one volume per skin of a profiled section (turned by the beam's profile angle), one for a
// round one. No value for a rectangular section, which is as broad at every height of it.
std::optional<std::vector<double>> HoleVolumesThroughSection (const ProjectState& project, const API_AssemblySegmentData& segment,
															  double profileAngle, const API_Beam_Hole& hole, double from, double to);

}
