// What Archicad settles itself when a zone is created: the outline of an automatic zone, found
// around its reference point among the walls of the active story.
#include "Core/ProjectState.hpp"
#include "Elements/ZoneEdges.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace acstub::model {

namespace {

// Distances to the nearest wall face from the reference point, one per axis direction.
struct ZoneOutlineReach {
	std::optional<double> east, west, north, south;
	bool                  insideWall = false;
};

void ZoneOutlineKeepNearest (std::optional<double>& nearest, double distance)
{
	if (distance > 0.0 && (!nearest.has_value () || distance < *nearest))
		nearest = distance;
}

// The plan outline of a wall: its faces beside the reference line (positive distances to the left
// of begC -> endC), curved walls in short chords, fine enough for a room's curved wall.
std::vector<API_Coord> ZoneOutlineWallFootprint (const ElementData& data)
{
	const API_WallType& wall = data.element.wall;
	if (wall.type == APIWtyp_Poly) {
		const std::vector<API_Coord> coords = data.memo.coords.value_or (std::vector<API_Coord> {});
		const std::vector<Int32> ends = data.memo.pends.value_or (std::vector<Int32> {});
		const size_t last = ends.size () > 1 ? std::min<size_t> (size_t (std::max<Int32> (ends[1], 0)), coords.size () ? coords.size () - 1 : 0) : 0;
		// The outline from entry 1, its closing coordinate left out.
		return last > 2 ? std::vector<API_Coord> (coords.begin () + 1, coords.begin () + last) : std::vector<API_Coord> {};
	}
	const double begThickness = wall.thickness;
	const double endThickness = wall.type == APIWtyp_Trapez ? wall.thickness1 : wall.thickness;
	double nearBeg = 0.0, nearEnd = 0.0, farBeg = begThickness, farEnd = endThickness;
	if (wall.referenceLineLocation == APIWallRefLine_Center || wall.referenceLineLocation == APIWallRefLine_CoreCenter) {
		nearBeg = -begThickness / 2.0, nearEnd = -endThickness / 2.0, farBeg = begThickness / 2.0, farEnd = endThickness / 2.0;
	} else if (wall.referenceLineLocation == APIWallRefLine_Inside || wall.referenceLineLocation == APIWallRefLine_CoreInside) {
		farBeg = -begThickness, farEnd = -endThickness;
	}
	const double sign = wall.flipped ? -1.0 : 1.0;
	nearBeg = sign * nearBeg + wall.offset, nearEnd = sign * nearEnd + wall.offset;
	farBeg = sign * farBeg + wall.offset, farEnd = sign * farEnd + wall.offset;

	const API_Coord beg = wall.begC, end = wall.endC;
	const double chord = std::hypot (end.x - beg.x, end.y - beg.y);
	if (!(chord > 0.0))
		return {};
	const API_Coord left { -(end.y - beg.y) / chord, (end.x - beg.x) / chord };
	const bool curved = std::fabs (wall.angle) > 1e-9;
	const int steps = curved ? 32 : 1;
	API_Coord center {};
	if (curved) {
		const double toCenter = chord / 2.0 / std::tan (wall.angle / 2.0);
		center = { (beg.x + end.x) / 2.0 + left.x * toCenter, (beg.y + end.y) / 2.0 + left.y * toCenter };
	}
	// The reference point at step k and the direction its distances are measured in.
	const auto pointAt = [&] (int k, API_Coord& side) {
		if (!curved) {
			side = left;
			return k == 0 ? beg : end;
		}
		const double turn = wall.angle * k / steps;
		const double dx = beg.x - center.x, dy = beg.y - center.y;
		const API_Coord p { center.x + dx * std::cos (turn) - dy * std::sin (turn), center.y + dx * std::sin (turn) + dy * std::cos (turn) };
		const double radius = std::hypot (p.x - center.x, p.y - center.y);
		// Toward the centre is the left of a counter-clockwise arc and the right of a clockwise one.
		const double towards = wall.angle > 0.0 ? 1.0 : -1.0;
		side = { towards * (center.x - p.x) / radius, towards * (center.y - p.y) / radius };
		return p;
	};
	std::vector<API_Coord> nearFace, farFace;
	for (int k = 0; k <= steps; ++k) {
		API_Coord side {};
		const API_Coord p = pointAt (k, side);
		const double t = double (k) / steps;
		const double nearDistance = nearBeg + (nearEnd - nearBeg) * t, farDistance = farBeg + (farEnd - farBeg) * t;
		nearFace.push_back ({ p.x + side.x * nearDistance, p.y + side.y * nearDistance });
		farFace.push_back ({ p.x + side.x * farDistance, p.y + side.y * farDistance });
	}
	nearFace.insert (nearFace.end (), farFace.rbegin (), farFace.rend ());
	return nearFace;
}

// The faces of one wall contour crossed by the four axis rays from p. An edge's start is
// included, its end not, so a ray through a corner crosses once.
void ZoneOutlineCrossContour (const std::vector<API_Coord>& corners, const API_Coord& p, ZoneOutlineReach& reach)
{
	const size_t n = corners.size ();
	int eastCrossings = 0;
	for (size_t i = 0; i < n; ++i) {
		const API_Coord& a = corners[i];
		const API_Coord& b = corners[(i + 1) % n];
		if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) {
			const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
			ZoneOutlineKeepNearest (reach.east, x - p.x);
			ZoneOutlineKeepNearest (reach.west, p.x - x);
			if (x > p.x)
				++eastCrossings;
		}
		if ((a.x <= p.x && p.x < b.x) || (b.x <= p.x && p.x < a.x)) {
			const double y = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
			ZoneOutlineKeepNearest (reach.north, y - p.y);
			ZoneOutlineKeepNearest (reach.south, p.y - y);
		}
	}
	if (eastCrossings % 2 == 1)
		reach.insideWall = true;
}

}

// The rectangle bounded by the nearest wall faces around p on the story; empty when p is in a
// wall or open to some side.
std::optional<std::vector<API_Coord>> ZoneOutlineAround (const ProjectState& project, short story, const API_Coord& p)
{
	ZoneOutlineReach reach;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData& data = *project.elements.at (guid);
		if (data.element.header.type.typeID != API_WallID || data.element.header.floorInd != story || !IsNullGuid (data.database))
			continue;
		ZoneOutlineCrossContour (ZoneOutlineWallFootprint (data), p, reach);
	}
	if (reach.insideWall || !reach.east || !reach.west || !reach.north || !reach.south)
		return std::nullopt;
	const double x0 = p.x - *reach.west, x1 = p.x + *reach.east;
	const double y0 = p.y - *reach.south, y1 = p.y + *reach.north;
	return std::vector<API_Coord> { { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } };
}

std::vector<API_Coord> WallPlanFootprint (const ElementData& wall)
{
	return ZoneOutlineWallFootprint (wall);
}

void SetZoneOutline (ElementData& zone, const std::vector<API_Coord>& outline)
{
	const ElementMemoData polygon = PolygonMemo ({ outline });
	zone.memo.coords = polygon.coords;
	zone.memo.pends = polygon.pends;
	zone.memo.parcs = polygon.parcs;
	zone.memo.vertexIDs = polygon.vertexIDs;
}

// An automatic zone is found on the story active in the floor plan, and lives there; a manual
// zone keeps the polygon it was given.
GSErrCode SettleNewZone (const Session& session, ElementData& data)
{
	API_ZoneType& zone = data.element.zone;
	if (zone.manual)
		return NoError;
	if (!std::isfinite (zone.refPos.x) || !std::isfinite (zone.refPos.y))
		return APIERR_BADPARS;
	const std::optional<std::vector<API_Coord>> outline = ZoneOutlineAround (session.project, session.activeStory, zone.refPos);
	if (!outline.has_value ())
		return APIERR_IRREGULARPOLY;
	data.element.header.floorInd = session.activeStory;
	SetZoneOutline (data, *outline);
	return NoError;
}

}
