// Where walls and columns cover a zone: their plan footprints clipped to the zone's outline.
#include "Zones/ZoneReductionGeometry.hpp"
#include "Core/PlanGeometry.hpp"

#include "Elements/ElementStore.hpp"
#include "Elements/ZoneEdges.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

constexpr double ZoneReductionPi = 3.14159265358979323846;
// In square metres of plan area; it is compared with the whole clipped polygon, not with its
// width.
constexpr double ZoneReductionMinArea = 1e-6;	// slivers where a face only touches the outline



// Walks the corners and compares the direction of their turns, so either orientation passes.
// Corners that run straight on (a turn under 1e-12) are passed over, since a vertex in the middle
// of a side does not spoil convexity. An L-shaped room has one corner turning against the other
// five and gives false.
bool ZoneReductionIsConvex (const std::vector<API_Coord>& outline)
{
	const size_t n = outline.size ();
	int sign = 0;
	for (size_t i = 0; i < n; ++i) {
		const double turn = PlanCross (outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
		if (std::fabs (turn) < 1e-12)
			continue;
		const int s = turn > 0.0 ? 1 : -1;
		if (sign != 0 && s != sign)
			return false;
		sign = s;
	}
	return true;
}


// Sutherland-Hodgman against a convex counter-clockwise outline.
std::vector<API_Coord> ZoneReductionClip (std::vector<API_Coord> subject, const std::vector<API_Coord>& outline)
{
	// Each edge cuts what the edges before it left. The left side is the inside only for a
	// counter-clockwise outline; a clockwise one would keep the outside. The loop ends early once
	// nothing is left to cut.
	for (size_t i = 0; i < outline.size () && !subject.empty (); ++i) {
		const API_Coord& a = outline[i];
		const API_Coord& b = outline[(i + 1) % outline.size ()];
		subject = PlanKeepWhere (subject, [&] (const API_Coord& p) { return PlanCross (a, b, p); });
	}
	return subject;
}

// The part of a convex polygon on one side of the line through a and b: its left (inside a
// counter-clockwise polygon of that edge) or its right.
std::vector<API_Coord> ZoneReductionHalf (const std::vector<API_Coord>& subject, const API_Coord& a, const API_Coord& b, bool left)
{
	// Turning the sign of the cross product lets the same cut keep the right side instead of the
	// left.
	const double sign = left ? 1.0 : -1.0;
	return PlanKeepWhere (subject, [&] (const API_Coord& p) { return sign * PlanCross (a, b, p); });
}

// Convex pieces less a convex counter-clockwise polygon: each piece gives its part outside each of
// the polygon's edges in turn (of what lies inside the earlier edges); what lies inside all of
// them goes.
std::vector<std::vector<API_Coord>> ZoneReductionMinus (const std::vector<std::vector<API_Coord>>& pieces, const std::vector<API_Coord>& convex)
{
	// The parts handed out do not overlap, so their areas can be added. A 4 by 4 square less the 2
	// by 2 square in its middle gives strips of 4, 3, 3 and 2, together 12, which is 16 less 4.
	std::vector<std::vector<API_Coord>> result;
	for (const std::vector<API_Coord>& piece : pieces) {
		std::vector<API_Coord> rest = piece;
		for (size_t i = 0; i < convex.size () && rest.size () >= 3; ++i) {
			const API_Coord& a = convex[i];
			const API_Coord& b = convex[(i + 1) % convex.size ()];
			std::vector<API_Coord> outside = ZoneReductionHalf (rest, a, b, false);
			// Where the piece only touches the edge the cut leaves a line or a sliver; dropping it
			// keeps the list from growing with pieces of no area.
			if (outside.size () >= 3 && std::fabs (PlanSignedArea (outside)) > 1e-12)
				result.push_back (std::move (outside));
			rest = ZoneReductionHalf (rest, a, b, true);
		}
	}
	return result;
}

// The part of the footprint inside the outline: clipped when the outline is convex, else the
// footprint whole when all of it lies inside, else nothing.
std::vector<API_Coord> ZoneReductionInside (const std::vector<API_Coord>& footprint, std::vector<API_Coord> outline)
{
	// Fewer than three points enclose nothing. The outline is taken by value because it may be
	// reversed below, and the caller uses its own again for the next element.
	if (footprint.size () < 3 || outline.size () < 3)
		return {};
	if (ZoneReductionIsConvex (outline)) {
		if (PlanSignedArea (outline) < 0.0)
			std::reverse (outline.begin (), outline.end ());
		return ZoneReductionClip (footprint, outline);
	}
	const bool whole = std::all_of (footprint.begin (), footprint.end (), [&] (const API_Coord& p) { return PlanPointInside (outline, p); });
	return whole ? footprint : std::vector<API_Coord> {};
}

struct ZoneColumnShape {
	API_Coord center;
	double    width = 0.0;
	double    depth = 0.0;
	double    angle = 0.0;
	bool      round = false;
};

// Reads the first segment only. A column without segments keeps zero width and depth, and its
// rectangle is later dropped for having no area. The anchor shift needs the size and the angle, so
// it comes last.
ZoneColumnShape ZoneColumnShapeOf (const ElementData& column)
{
	ZoneColumnShape shape { column.element.column.origoPos };
	shape.angle = column.element.column.axisRotationAngle;
	if (column.memo.columnSegments.has_value () && !column.memo.columnSegments->empty ()) {
		const API_AssemblySegmentData& section = column.memo.columnSegments->front ().assemblySegmentData;
		shape.width = section.nominalWidth;
		shape.depth = section.nominalHeight;
		shape.round = section.circleBased;
		shape.center = PlanAnchoredCentre (shape.center, static_cast<int> (column.element.column.coreAnchor), shape.width, shape.depth, shape.angle);
	}
	return shape;
}

// The corners run counter-clockwise around the centre and are turned by the column's angle. With
// width 0.4, depth 0.2 and a quarter turn about the origin, the corner (-0.2, -0.1) lands at (0.1,
// -0.2).
std::vector<API_Coord> ZoneColumnRectangle (const ZoneColumnShape& shape)
{
	const double c = std::cos (shape.angle), s = std::sin (shape.angle);
	std::vector<API_Coord> corners;
	for (const auto& [u, v] : { std::pair { -1.0, -1.0 }, { 1.0, -1.0 }, { 1.0, 1.0 }, { -1.0, 1.0 } }) {
		const double x = u * shape.width / 2.0, y = v * shape.depth / 2.0;
		corners.push_back ({ shape.center.x + x * c - y * s, shape.center.y + x * s + y * c });
	}
	return corners;
}

// Takes an open contour and closes it by repeating its first point, so a rectangle is stored with
// five coordinates. Nothing is added for an empty clip or a sliver, so callers can pass a clip
// result unchecked.
void ZoneReductionAddPolygon (std::vector<ZoneReductionPolygon>& reductions, short type, std::vector<API_Coord> contour)
{
	const double area = std::fabs (PlanSignedArea (contour));
	if (contour.size () < 3 || area < ZoneReductionMinArea)
		return;
	ZoneReductionPolygon reduction;
	reduction.type = type;
	reduction.area = area;
	contour.push_back (contour.front ());
	reduction.coords = std::move (contour);
	reductions.push_back (std::move (reduction));
}

// A round column wholly inside the zone: two half circles over the diameter.
void ZoneReductionAddRoundColumn (std::vector<ZoneReductionPolygon>& reductions, const ZoneColumnShape& shape, const std::vector<API_Coord>& outline)
{
	// Written as not greater than zero so that a NaN width is refused too. One extreme point
	// outside the outline drops the whole column.
	const double r = shape.width / 2.0;
	const API_Coord east { shape.center.x + r, shape.center.y }, west { shape.center.x - r, shape.center.y };
	const API_Coord north { shape.center.x, shape.center.y + r }, south { shape.center.x, shape.center.y - r };
	const API_Coord extremes[] = { east, west, north, south };
	if (!(r > 0.0) || !std::all_of (std::begin (extremes), std::end (extremes), [&] (const API_Coord& p) { return PlanPointInside (outline, p); }))
		return;
	ZoneReductionPolygon reduction;
	reduction.type = 3;
	reduction.area = ZoneReductionPi * r * r;
	reduction.coords = { east, west, east };
	// Each arc joins two neighbouring coordinates by their index from 1: east to west, then west
	// back to east, half a turn each.
	reduction.arcs = { { 1, 2, ZoneReductionPi }, { 2, 3, ZoneReductionPi } };
	reductions.push_back (std::move (reduction));
}

// The outline's area less the holes'.
double ZoneGrossArea (const ElementMemoData& memo)
{
	// Coordinates count from 1, and each end index closes one contour. With ends 0, 5, 10 the
	// outer contour is 1 to 5 and a hole is 6 to 10. The bounds are clamped so that a bad index
	// cannot read outside the coordinates.
	if (!memo.coords.has_value () || !memo.pends.has_value ())
		return 0.0;
	const std::vector<API_Coord>& coords = *memo.coords;
	const std::vector<Int32>& ends = *memo.pends;
	double area = 0.0;
	for (size_t k = 1; k < ends.size (); ++k) {
		const Int32 first = std::max<Int32> (ends[k - 1], 0) + 1;
		const Int32 last = std::min<Int32> (ends[k], static_cast<Int32> (coords.size ()) - 1);
		std::vector<API_Coord> contour;
		for (Int32 i = first; i <= last; ++i)
			contour.push_back (coords[size_t (i)]);
		const double part = std::fabs (PlanSignedArea (contour));
		area += k == 1 ? part : -part;
	}
	return area;
}

}

// The result follows the project's element order, which ZoneNetArea relies on to decide which of
// two overlapping reductions counts in full. Elements of other stories or of a database other than
// the null one do not count.
std::vector<ZoneReductionPolygon> ZoneReductionsOf (const ProjectState& project, const ElementData& zone)
{
	const std::vector<API_Coord> outline = ZoneOutline (zone);
	std::vector<ZoneReductionPolygon> reductions;
	if (outline.size () < 3)
		return reductions;
	const short story = zone.element.header.floorInd;
	for (const API_Guid& guid : project.elementOrder) {
		const auto found = project.elements.find (guid);
		if (found == project.elements.end ())
			continue;
		const ElementData& data = *found->second;
		if (data.element.header.floorInd != story || !IsNullGuid (data.database))
			continue;
		switch (data.element.header.type.typeID) {
			case API_WallID:
				ZoneReductionAddPolygon (reductions, 2, ZoneReductionInside (WallPlanFootprint (data), outline));
				break;
			case API_ColumnID: {
				const ZoneColumnShape shape = ZoneColumnShapeOf (data);
				if (shape.round)
					ZoneReductionAddRoundColumn (reductions, shape, outline);
				else
					ZoneReductionAddPolygon (reductions, 3, ZoneReductionInside (ZoneColumnRectangle (shape), outline));
				break;
			}
			default:
				break;
		}
	}
	return reductions;
}

double ZoneNetArea (const ProjectState& project, const ElementData& zone)
{
	// Starts from the gross area of the memo and takes the reductions off in order. Two walls of
	// 1.0 that share 0.1 reduce a zone of 20 to 18.1: the first takes 1.0, the second 0.9.
	double area = ZoneGrossArea (zone.memo);
	std::vector<std::vector<API_Coord>> covered;
	for (const ZoneReductionPolygon& reduction : ZoneReductionsOf (project, zone)) {
		double uncovered = reduction.area;
		// The subtraction needs a straight-edged convex contour; more than three coordinates means
		// at least three corners and the closing one. A reduction that does not qualify comes off
		// with its own area and is not remembered for later ones.
		if (reduction.arcs.empty () && reduction.coords.size () > 3 &&
			ZoneReductionIsConvex ({ reduction.coords.begin (), reduction.coords.end () - 1 })) {
			// Walls overlap where they meet and columns stand in walls: what an earlier reduction
			// already took off is not taken off again.
			std::vector<API_Coord> contour (reduction.coords.begin (), reduction.coords.end () - 1);
			// ZoneReductionMinus takes the left of each edge as the inside, so the contour must
			// run counter-clockwise before it is stored.
			if (PlanSignedArea (contour) < 0.0)
				std::reverse (contour.begin (), contour.end ());
			std::vector<std::vector<API_Coord>> pieces { contour };
			for (const std::vector<API_Coord>& earlier : covered)
				pieces = ZoneReductionMinus (pieces, earlier);
			uncovered = 0.0;
			for (const std::vector<API_Coord>& piece : pieces)
				uncovered += std::fabs (PlanSignedArea (piece));
			// The whole contour is remembered, not just its uncovered pieces: one convex polygon
			// is what the next subtraction needs.
			covered.push_back (std::move (contour));
		}
		area -= uncovered * reduction.percent / 100.0;
	}
	// Reductions can add up to more than the gross area; the result stops at zero.
	return std::max (area, 0.0);
}

}
