// Which elements bound a zone: each outline edge is probed across, and the wall or curtain wall
// that lies along that stretch is the one whose face lies on the edge, or, for a zone drawn to a
// wall's reference line or axis, the wall the edge runs inside of.
#include "Elements/ZoneEdges.hpp"
#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace acstub::model {

namespace {

constexpr double ZoneEdgeOnFace = 0.001;	// a face this close to an edge lies on it
constexpr double ZoneEdgeSlant = 1.05;		// how much wider than its thickness a wall along an edge may be crossed
constexpr double ZoneEdgeStep = 0.05;		// probe spacing before the run ends are refined
constexpr double ZoneEdgeAcross = 0.02;		// past the far face, where the neighbour is looked for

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

// How thick a wall is across; a polygonal wall has no one thickness, so only its faces bound.
double ZoneEdgeThickness (const ElementData& data)
{
	if (data.element.header.type.typeID != API_WallID)
		return 0.0;
	const API_WallType& wall = data.element.wall;
	if (wall.type == APIWtyp_Poly)
		return 0.0;
	return std::max (wall.thickness, wall.type == APIWtyp_Trapez ? wall.thickness1 : wall.thickness);
}

API_Coord ZoneEdgeMinus (const API_Coord& a, const API_Coord& b)
{
	return { a.x - b.x, a.y - b.y };
}

double ZoneEdgeDot (const API_Coord& a, const API_Coord& b)
{
	return a.x * b.x + a.y * b.y;
}

// Where the line through p along `across` runs inside the contour, in distances along `across`
// from p; a two-point contour is a line, met at single points.
struct ZoneEdgeSpan {
	double from = 0.0;
	double to = 0.0;
};

std::vector<ZoneEdgeSpan> ZoneEdgeSpans (const std::vector<API_Coord>& contour, const API_Coord& p, const API_Coord& across)
{
	const API_Coord side { -across.y, across.x };
	const size_t n = contour.size ();
	const size_t edges = n == 2 ? 1 : n;
	std::vector<double> crossings;
	for (size_t i = 0; i < edges; ++i) {
		const API_Coord a = ZoneEdgeMinus (contour[i], p);
		const API_Coord b = ZoneEdgeMinus (contour[(i + 1) % n], p);
		const double sa = ZoneEdgeDot (a, side), sb = ZoneEdgeDot (b, side);
		// Half-open, so that a corner on the line is crossed once.
		if ((sa <= 0.0) == (sb <= 0.0))
			continue;
		const double f = sa / (sa - sb);
		const double ua = ZoneEdgeDot (a, across), ub = ZoneEdgeDot (b, across);
		crossings.push_back (ua + (ub - ua) * f);
	}
	std::sort (crossings.begin (), crossings.end ());
	std::vector<ZoneEdgeSpan> spans;
	if (n == 2) {
		for (double u : crossings)
			spans.push_back ({ u, u });
	} else {
		for (size_t i = 0; i + 1 < crossings.size (); i += 2)
			spans.push_back ({ crossings[i], crossings[i + 1] });
	}
	return spans;
}

struct ZoneEdgeCandidate {
	API_Guid               guid;
	std::vector<API_Coord> footprint;
	double                 thickness = 0.0;
};

// The stretch of the element across p that bounds the zone there: one that begins on the edge
// and lies outside it (a face on the edge), or one the edge runs inside of along the wall (a zone
// drawn to its reference line or axis). A wall met along its length, as one that runs into the
// zone or stands inside it with an end on the edge, does not bound it.
std::optional<ZoneEdgeSpan> ZoneEdgeBounding (const ZoneEdgeCandidate& candidate, const API_Coord& p, const API_Coord& outward)
{
	const bool line = candidate.footprint.size () == 2;
	for (const ZoneEdgeSpan& span : ZoneEdgeSpans (candidate.footprint, p, outward)) {
		if (std::fabs (span.from) <= ZoneEdgeOnFace && (line || span.to > span.from))
			return span;
		const bool holdsEdge = span.from <= ZoneEdgeOnFace && span.to >= -ZoneEdgeOnFace;
		if (holdsEdge && span.to - span.from <= candidate.thickness * ZoneEdgeSlant + 2.0 * ZoneEdgeOnFace)
			return span;
	}
	return std::nullopt;
}

std::vector<ZoneEdgeCandidate> ZoneEdgeCandidates (const ProjectState& project, short story)
{
	std::vector<ZoneEdgeCandidate> candidates;
	for (const API_Guid& guid : project.elementOrder) {
		const auto found = project.elements.find (guid);
		if (found == project.elements.end () || !ZoneEdgeIsFloorPlanOf (*found->second, story))
			continue;
		std::vector<API_Coord> footprint = ZoneEdgeFootprint (*found->second);
		if (footprint.size () >= 2)
			candidates.push_back ({ guid, std::move (footprint), ZoneEdgeThickness (*found->second) });
	}
	return candidates;
}

// The element bounding the edge at p: of several, the one reaching least far into the zone, the
// earliest of equals.
API_Guid ZoneEdgeProbe (const std::vector<ZoneEdgeCandidate>& candidates, const API_Coord& p, const API_Coord& outward)
{
	API_Guid nearest = APINULLGuid;
	double   depth = std::numeric_limits<double>::infinity ();
	for (const ZoneEdgeCandidate& candidate : candidates) {
		const std::optional<ZoneEdgeSpan> span = ZoneEdgeBounding (candidate, p, outward);
		if (span.has_value () && std::fabs (span->from) < depth) {
			depth = std::fabs (span->from);
			nearest = candidate.guid;
		}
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
	return ZoneEdgeProbe (candidates, ZoneEdgePointAt (edge, t), edge.outward);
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
	const ZoneEdgeCandidate candidate { run.element, ZoneEdgeFootprint (*found->second), ZoneEdgeThickness (*found->second) };
	const API_Coord middle = ZoneEdgePointAt (edge, (run.begin + run.end) / 2.0);
	const std::optional<ZoneEdgeSpan> span = ZoneEdgeBounding (candidate, middle, edge.outward);
	if (!span.has_value ())
		return APINULLGuid;
	const double beyond = std::max (span->to, 0.0) + ZoneEdgeAcross;
	const API_Coord p { middle.x + edge.outward.x * beyond, middle.y + edge.outward.y * beyond };
	return ZoneContaining (project, zone.element.header.floorInd, p, zone.element.header.guid);
}

bool ZoneRunFaces (const ZoneEdge& edge, const ZoneEdgeRun& run, const ElementData& wall, const API_Coord& at)
{
	if (!(edge.length > 0.0))
		return false;
	const API_Coord from = ZoneEdgeMinus (at, edge.beg);
	const API_Coord direction { (edge.end.x - edge.beg.x) / edge.length, (edge.end.y - edge.beg.y) / edge.length };
	const double along = ZoneEdgeDot (from, direction);
	// The wall lies along the edge within its thickness; a point farther off is down the length of a
	// wall whose end meets the edge.
	const API_WallType& record = wall.element.wall;
	const double reach = std::max (record.thickness, record.thickness1) + std::fabs (record.offset) + ZoneEdgeOnFace;
	return along >= run.begin && along <= run.end && std::fabs (ZoneEdgeDot (from, edge.outward)) <= reach;
}

std::pair<API_Guid, API_Guid> ZonesBesideWall (const ProjectState& project, const ElementData& wall, const API_Coord& at, const API_Coord& left)
{
	// The wall's faces across the point: the stretch of its footprint holding it, else the nearest.
	double leftFace = 0.0, rightFace = 0.0, miss = std::numeric_limits<double>::infinity ();
	for (const ZoneEdgeSpan& span : ZoneEdgeSpans (WallPlanFootprint (wall), at, left)) {
		const double off = std::max ({ span.from, -span.to, 0.0 });
		if (off < miss) {
			miss = off;
			leftFace = span.to;
			rightFace = span.from;
		}
	}
	const short story = wall.element.header.floorInd;
	const auto off = [&] (double u) { return API_Coord { at.x + left.x * u, at.y + left.y * u }; };
	// Just as far off each face as a zone's edge may lie from the face it runs along.
	return { ZoneContaining (project, story, off (leftFace + ZoneEdgeOnFace)), ZoneContaining (project, story, off (rightFace - ZoneEdgeOnFace)) };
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
