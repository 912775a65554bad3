// The plan geometry of zones: their outlines, the elements along each outline edge, and the zone
// around a point. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace acstub::model {

// A stretch of an outline edge that one element lies along, in meters from the edge's first point.
struct ZoneEdgeRun {
	API_Guid element;
	double   begin = 0.0;
	double   end = 0.0;
};

// The edge from outline point i to point i + 1 (the last edge closes back to the first point).
struct ZoneEdge {
	API_Coord                beg {};
	API_Coord                end {};
	API_Coord                outward {};	// unit normal pointing away from the zone
	double                   length = 0.0;
	std::vector<ZoneEdgeRun> runs;			// in order along the edge; gaps have no element
};

// The first contour of the zone's polygon as the zone holds it, without its closing repeat.
std::vector<API_Coord> ZoneOutline (const ElementData& zone);
// The outline's edges with the walls and curtain wall segments of the zone's story along them: a
// face on the edge (within a millimetre), or a wall the edge runs inside of, to its reference line
// or axis.
std::vector<ZoneEdge> ZoneEdgesOf (const ProjectState& project, const ElementData& zone);
// The zone on the other side of a run's element; null when none lies there (an external boundary).
API_Guid ZoneAcross (const ProjectState& project, const ElementData& zone, const ZoneEdge& edge, const ZoneEdgeRun& run);
// Whether a point of a wall's reference line (where an opening of the wall stands) faces the zone
// through a run of that wall: its place along the edge falls inside the run, and the wall there
// lies along the edge rather than meeting it with an end.
bool ZoneRunFaces (const ZoneEdge& edge, const ZoneEdgeRun& run, const ElementData& wall, const API_Coord& at);
// The zones just off the two faces of a wall across a point of its reference line: first the one
// on the side of `left` (a unit vector across the wall), then the one on the other side; null
// where none is. A zone counts where its outline reaches a face as closely as a bounding edge.
std::pair<API_Guid, API_Guid> ZonesBesideWall (const ProjectState& project, const ElementData& wall, const API_Coord& at, const API_Coord& left);
// The floor-plan zone of the story whose polygon holds p (holes excluded), other than `except`;
// null when there is none.
API_Guid ZoneContaining (const ProjectState& project, short story, const API_Coord& p, const API_Guid& except = APINULLGuid);
// The room around p among the floor-plan walls of the story, as an automatic zone is found when it
// is placed and again when zones are updated (ZoneOutlines.cpp); empty when p lies in a wall or
// the room is open to some side.
std::optional<std::vector<API_Coord>> ZoneOutlineAround (const ProjectState& project, short story, const API_Coord& p);
// Makes the outline the zone's whole polygon: one contour, no holes or arcs.
void SetZoneOutline (ElementData& zone, const std::vector<API_Coord>& outline);
// The plan footprint of a wall (ZoneOutlines.cpp): one closed contour, empty for a degenerate wall.
std::vector<API_Coord> WallPlanFootprint (const ElementData& wall);

}
