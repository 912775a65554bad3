// What Archicad checks when an interior elevation is created on the floor plan: its node points
// and one segment record between each two of them.
#include "Core/ProjectState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>

namespace acstub::model {

GSErrCode SettleNewInteriorElevation (const Session& session, ElementData& data)
{
	if (CurrentDatabase (session).typeID != APIWind_FloorPlanID)
		return APIERR_BADDATABASE;
	const API_InteriorElevationType& elevation = data.element.interiorElevation;
	const std::vector<API_Coord> nodes = data.memo.sectionSegmentMainCoords.value_or (std::vector<API_Coord> {});
	const size_t segments = data.memo.intElevSegments.has_value () ? data.memo.intElevSegments->size () : 0;
	// The record's count is what Archicad reads the node points by, so it must describe them.
	if (nodes.size () < 2 || elevation.nMainCoord != static_cast<Int32> (nodes.size ()) || segments != nodes.size () - 1)
		return APIERR_BADPARS;
	if (!std::isfinite (elevation.depth))
		return APIERR_BADPARS;
	for (size_t i = 0; i < nodes.size (); ++i) {
		if (!std::isfinite (nodes[i].x) || !std::isfinite (nodes[i].y))
			return APIERR_BADPARS;
		// A segment needs a length to have a direction to look in.
		if (i > 0 && std::hypot (nodes[i].x - nodes[i - 1].x, nodes[i].y - nodes[i - 1].y) <= 0.0)
			return APIERR_BADPARS;
	}
	return NoError;
}

}
