// What the generation of the analytical members shares between its files: the node builder and
// the contour and hole helpers. Internal to the Analytical domain.
#pragma once

#include "Analytical/AnalyticalModel.hpp"

#include <unordered_map>
#include <vector>

namespace acstub::model::generation {

constexpr double NodeTolerance = 1e-3;	// meters: ends closer than this share a node

class Builder;

using OpeningsByHost = std::unordered_map<API_Guid, std::vector<const ElementData*>>;

double StoryLevel (const ProjectState& project, short floorInd);
const std::vector<const ElementData*>& OpeningsOf (const OpeningsByHost& openings, const API_Guid& host);

// arcAngles, when given, turns edge i (from point i to the next) into an arc of that angle.
void AddContour (GeneratedSurfaceMember& surface, Builder& builder, const std::vector<API_Coord3D>& points, bool hole,
				 const std::vector<double>& arcAngles = {});
// An arc from a to b turning by angle (counter-clockwise positive): its point halfway along.
API_Coord3D ArcMiddle (const API_Coord3D& a, const API_Coord3D& b, double angle);

// A hole's outline on a member's plane; arcAngles as for AddContour.
struct HoleOutline {
	std::vector<API_Coord3D> points;
	std::vector<double>      arcAngles;
};
// Where the Openings' extrusions meet the plane through base with the given normal.
std::vector<HoleOutline> OpeningOutlinesOnPlane (const std::vector<const ElementData*>& openings, const API_Coord3D& base, const API_Coord3D& normal);
void AddOpeningHoles (GeneratedSurfaceMember& surface, Builder& builder, const std::vector<const ElementData*>& openings, const API_Coord3D& base,
					  const API_Coord3D& normal);

void AddRoof (GeneratedAnalyticalModel& model, Builder& builder, const ProjectState& project, const ElementData& data, const OpeningsByHost& openings);

}
