// Which elements bound a zone: each outline edge is probed outward along its normal, and the
// nearest wall or curtain wall face within reach is the element lying along that stretch.
#include "Elements/ZoneEdges.hpp"
#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace acstub::model {

namespace {

constexpr double ZoneEdgeReach = 1.0;		// how far outside an edge a bounding face may lie
constexpr double ZoneEdgeBehind = 0.01;		// faces this little inside the zone still count
constexpr double ZoneEdgeStep = 0.05;		// probe spacing before the run ends are refined
constexpr double ZoneEdgeAcross = 0.02;		// past the far face, where the neighbour is looked for

struct ZoneEdgeHit {
	API_Guid guid;
	double   entry = std::numeric_limits<double>::infinity ();
	double   exit = -std::numeric_limits<double>::infinity ();
};

bool ZoneEdgeIsFloorPlanOf (const ElementData& data, short story)
{
	return data.element.header.floorInd == story && IsNullGuid (data.database);
}

// The plan contour of an element that can bound a zone; a curtain wall segment is its line.
std::vector<API_Coord> ZoneEdgeFootprint (const ElementData& data)
{
	switch (data.element.header.type.typeID) {
		case API_WallID:
			return WallPlanFootprint (data);
		case API_CurtainWallSegmentID: {
			const API_CWSegmentType& segment = data.element.cwSegment;
			return { { segment.begC.x, segment.begC.y }, { segment.endC.x, segment.endC.y } };
		}
		default:
			return {};
	}
}

// Distances along the ray from p in direction d at which it crosses the contour's edges.
void ZoneEdgeCrossings (const std::vector<API_Coord>& contour, const API_Coord& p, const API_Coord& d, ZoneEdgeHit& hit)
{
	const size_t n = contour.size ();
	const size_t edges = n == 2 ? 1 : n;
	for (size_t i = 0; i < edges; ++i) {
		const API_Coord& a = contour[i];
		const API_Coord& b = contour[(i + 1) % n];
		const double ex = b.x - a.x, ey = b.y - a.y;
		const double denom = d.x * ey - d.y * ex;
		if (std::fabs (denom) < 1e-12)
			continue;
		const double wx = a.x - p.x, wy = a.y - p.y;
		const double u = (wx * ey - wy * ex) / denom;	// along the ray
		const double s = (wx * d.y - wy * d.x) / denom;	// along the contour edge
		if (s < -1e-9 || s > 1.0 + 1e-9)
			continue;
		hit.entry = std::min (hit.entry, u);
		hit.exit = std::max (hit.exit, u);
	}
}

struct ZoneEdgeCandidate {
	API_Guid               guid;
	std::vector<API_Coord> footprint;
};

std::vector<ZoneEdgeCandidate> ZoneEdgeCandidates (const ProjectState& project, short story)
{
	std::vector<ZoneEdgeCandidate> candidates;
	for (const API_Guid& guid : project.elementOrder) {
		const auto found = project.elements.find (guid);
		if (found == project.elements.end () || !ZoneEdgeIsFloorPlanOf (*found->second, story))
			continue;
		std::vector<API_Coord> footprint = ZoneEdgeFootprint (*found->second);
		if (footprint.size () >= 2)
			candidates.push_back ({ guid, std::move (footprint) });
	}
	return candidates;
}

// The nearest bounding face outward from p, if one lies within reach.
std::optional<ZoneEdgeHit> ZoneEdgeProbe (const std::vector<ZoneEdgeCandidate>& candidates, const API_Coord& p, const API_Coord& outward)
{
	std::optional<ZoneEdgeHit> nearest;
	for (const ZoneEdgeCandidate& candidate : candidates) {
		ZoneEdgeHit hit { candidate.guid };
		ZoneEdgeCrossings (candidate.footprint, p, outward, hit);
		// A face behind the edge only counts when the element reaches out past it.
		if (hit.exit < -ZoneEdgeBehind)
			continue;
		const double entry = std::max (hit.entry, -ZoneEdgeBehind);
		if (entry > ZoneEdgeReach || (nearest.has_value () && entry >= nearest->entry))
			continue;
		hit.entry = entry;
		nearest = hit;
	}
	return nearest;
}

API_Coord ZoneEdgePointAt (const ZoneEdge& edge, double t)
{
	const double f = edge.length > 0.0 ? t / edge.length : 0.0;
	return { edge.beg.x + (edge.end.x - edge.beg.x) * f, edge.beg.y + (edge.end.y - edge.beg.y) * f };
}

API_Guid ZoneEdgeElementAt (const std::vector<ZoneEdgeCandidate>& candidates, const ZoneEdge& edge, double t)
{
	const std::optional<ZoneEdgeHit> hit = ZoneEdgeProbe (candidates, ZoneEdgePointAt (edge, t), edge.outward);
	return hit.has_value () ? hit->guid : APINULLGuid;
}

// Where along (lo, hi) the element found at lo gives way, to a tenth of a millimetre.
double ZoneEdgeRefine (const std::vector<ZoneEdgeCandidate>& candidates, const ZoneEdge& edge, double lo, double hi, const API_Guid& atLo)
{
	while (hi - lo > 1e-4) {
		const double mid = (lo + hi) / 2.0;
		if (ZoneEdgeElementAt (candidates, edge, mid) == atLo)
			lo = mid;
		else
			hi = mid;
	}
	return (lo + hi) / 2.0;
}

void ZoneEdgeFindRuns (const std::vector<ZoneEdgeCandidate>& candidates, ZoneEdge& edge)
{
	const size_t steps = std::max<size_t> (1, size_t (std::ceil (edge.length / ZoneEdgeStep)));
	const double step = edge.length / double (steps);
	API_Guid current = APINULLGuid;
	double   runBegin = 0.0, lastProbe = 0.0;
	for (size_t k = 0; k < steps; ++k) {
		const double t = (double (k) + 0.5) * step;
		const API_Guid here = ZoneEdgeElementAt (candidates, edge, t);
		if (k > 0 && here != current) {
			const double boundary = ZoneEdgeRefine (candidates, edge, lastProbe, t, current);
			if (!IsNullGuid (current))
				edge.runs.push_back ({ current, runBegin, boundary });
			runBegin = boundary;
		}
		current = here;
		lastProbe = t;
	}
	if (!IsNullGuid (current))
		edge.runs.push_back ({ current, runBegin, edge.length });
}


bool ZoneEdgeSame (const API_Coord& a, const API_Coord& b)
{
	return std::fabs (a.x - b.x) < 1e-9 && std::fabs (a.y - b.y) < 1e-9;
}

// Even-odd over every contour of the polygon, so a point in a hole is outside.
bool ZoneEdgePolygonHolds (const ElementData& zone, const API_Coord& p)
{
	if (!zone.memo.coords.has_value ())
		return false;
	const std::vector<API_Coord>& coords = *zone.memo.coords;
	const std::vector<Int32> ends = zone.memo.pends.value_or (std::vector<Int32> { 0, Int32 (coords.size ()) - 1 });
	bool inside = false;
	for (size_t k = 1; k < ends.size (); ++k) {
		const size_t first = size_t (std::max<Int32> (ends[k - 1], 0)) + 1;
		const size_t last = std::min<size_t> (size_t (std::max<Int32> (ends[k], 0)), coords.size () ? coords.size () - 1 : 0);
		for (size_t i = first; i < last; ++i) {
			const API_Coord& a = coords[i];
			const API_Coord& b = coords[i + 1];
			if ((a.y <= p.y) != (b.y <= p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
				inside = !inside;
		}
	}
	return inside;
}

}

std::vector<API_Coord> ZoneOutline (const ElementData& zone)
{
	if (!zone.memo.coords.has_value () || zone.memo.coords->size () < 2)
		return {};
	const std::vector<API_Coord>& coords = *zone.memo.coords;
	// Entry 0 is unused; the first contour ends at pends[1] (all coordinates when there are no ends).
	size_t last = coords.size () - 1;
	if (zone.memo.pends.has_value () && zone.memo.pends->size () > 1)
		last = std::min (last, size_t (std::max<Int32> ((*zone.memo.pends)[1], 0)));
	std::vector<API_Coord> outline (coords.begin () + 1, coords.begin () + std::max<size_t> (last, 1) + 1);
	if (outline.size () > 1 && ZoneEdgeSame (outline.front (), outline.back ()))
		outline.pop_back ();
	return outline;
}

std::vector<ZoneEdge> ZoneEdgesOf (const ProjectState& project, const ElementData& zone)
{
	const std::vector<API_Coord> outline = ZoneOutline (zone);
	if (outline.size () < 3)
		return {};
	const double turn = PlanSignedArea (outline) >= 0.0 ? 1.0 : -1.0;
	const std::vector<ZoneEdgeCandidate> candidates = ZoneEdgeCandidates (project, zone.element.header.floorInd);
	std::vector<ZoneEdge> edges;
	for (size_t i = 0; i < outline.size (); ++i) {
		ZoneEdge edge;
		edge.beg = outline[i];
		edge.end = outline[(i + 1) % outline.size ()];
		const double dx = edge.end.x - edge.beg.x, dy = edge.end.y - edge.beg.y;
		edge.length = std::hypot (dx, dy);
		if (edge.length > 0.0) {
			// The right of a counter-clockwise outline is its outside.
			edge.outward = { turn * dy / edge.length, -turn * dx / edge.length };
			ZoneEdgeFindRuns (candidates, edge);
		}
		edges.push_back (std::move (edge));
	}
	return edges;
}

API_Guid ZoneAcross (const ProjectState& project, const ElementData& zone, const ZoneEdge& edge, const ZoneEdgeRun& run)
{
	const auto found = project.elements.find (run.element);
	if (found == project.elements.end ())
		return APINULLGuid;
	ZoneEdgeHit hit { run.element };
	const API_Coord middle = ZoneEdgePointAt (edge, (run.begin + run.end) / 2.0);
	ZoneEdgeCrossings (ZoneEdgeFootprint (*found->second), middle, edge.outward, hit);
	if (!std::isfinite (hit.exit))
		return APINULLGuid;
	const double beyond = std::max (hit.exit, 0.0) + ZoneEdgeAcross;
	const API_Coord p { middle.x + edge.outward.x * beyond, middle.y + edge.outward.y * beyond };
	return ZoneContaining (project, zone.element.header.floorInd, p, zone.element.header.guid);
}

API_Guid ZoneContaining (const ProjectState& project, short story, const API_Coord& p, const API_Guid& except)
{
	for (const API_Guid& guid : project.elementOrder) {
		const auto found = project.elements.find (guid);
		if (found == project.elements.end () || guid == except)
			continue;
		const ElementData& data = *found->second;
		if (data.element.header.type.typeID == API_ZoneID && ZoneEdgeIsFloorPlanOf (data, story) && ZoneEdgePolygonHolds (data, p))
			return guid;
	}
	return APINULLGuid;
}

}
