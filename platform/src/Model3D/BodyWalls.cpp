// Wall bodies: one prism per skin across the wall's thickness, and the mitres that make two walls
// meeting end to end at a corner share one vertical face instead of overlapping.
#include "Model3D/BodyBuilders.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace acstub::model {

namespace {

constexpr double WallTolerance = 1e-9;
constexpr double WallEndGrid = 1e6;			// end points meet when they agree to a micrometre
constexpr double MinMitreSine = 0.0175;		// about a degree: straighter joints are left as they are
constexpr double MaxMitreReach = 8.0;		// in wall thicknesses from the corner: sharper ones are left too

API_Coord WallLerp (const API_Coord& a, const API_Coord& b, double t)
{
	return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
}

API_Coord WallMinus (const API_Coord& a, const API_Coord& b)
{
	return { a.x - b.x, a.y - b.y };
}

double WallCross (const API_Coord& a, const API_Coord& b)
{
	return a.x * b.y - a.y * b.x;
}

double WallDot (const API_Coord& a, const API_Coord& b)
{
	return a.x * b.x + a.y * b.y;
}

double WallDistance (const API_Coord& a, const API_Coord& b)
{
	return std::hypot (a.x - b.x, a.y - b.y);
}

// Walls meet only on the same story of the same database.
struct WallEndKey {
	Int64    x;
	Int64    y;
	short    floorInd;
	API_Guid database;

	bool operator== (const WallEndKey& other) const
	{
		return x == other.x && y == other.y && floorInd == other.floorInd && database == other.database;
	}
};

struct WallEndKeyHash {
	size_t operator() (const WallEndKey& key) const
	{
		size_t hash = std::hash<Int64> {} (key.x);
		hash = hash * 1000003u ^ std::hash<Int64> {} (key.y);
		hash = hash * 1000003u ^ std::hash<short> {} (key.floorInd);
		return hash * 1000003u ^ std::hash<API_Guid> {} (key.database);
	}
};

struct WallEndRef {
	UInt32 wall;
	bool   atEnd;
};

// More than two ends at one point (a T or a cross) are counted but not mitred.
struct WallEndSlot {
	UInt32     count = 0;
	WallEndRef ends[2];
};

struct MitreCandidate {
	const ElementData* data;
	ShapeContour       footprint;	// nearBeg, nearEnd, farEnd, farBeg
};

// Footprint corners: 0 and 3 at the start (near and far side), 1 and 2 at the end; each corner's
// side runs to the corner of the other end on the same side.
size_t WallSideOther (size_t corner)
{
	static constexpr size_t other[4] = { 1, 0, 3, 2 };
	return other[corner];
}

struct MitreMove {
	UInt32    wall;
	size_t    corner;
	API_Coord to;
};

struct WallJunction {
	UInt32    first;
	UInt32    second;
	MitreMove moves[4];
};

// One wall end at a corner, seen from the corner: the direction into the wall and its two corners
// there, left and right of that direction.
struct WallEndView {
	API_Coord point;
	API_Coord inward;
	size_t    left;
	size_t    right;
	double    thickness;
};

WallEndView ViewOfEnd (const MitreCandidate& wall, bool atEnd)
{
	const API_WallType& record = wall.data->element.wall;
	const API_Coord point = atEnd ? record.endC : record.begC;
	const API_Coord other = atEnd ? record.begC : record.endC;
	const double length = WallDistance (point, other);
	const API_Coord inward { (other.x - point.x) / length, (other.y - point.y) / length };
	const size_t nearCorner = atEnd ? 1 : 0;
	const size_t farCorner = atEnd ? 2 : 3;
	const std::vector<API_Coord>& corners = wall.footprint.corners;
	const bool nearIsLeft = WallCross (inward, WallMinus (corners[nearCorner], point)) > WallCross (inward, WallMinus (corners[farCorner], point));
	return { point, inward, nearIsLeft ? nearCorner : farCorner, nearIsLeft ? farCorner : nearCorner,
			 WallDistance (corners[nearCorner], corners[farCorner]) };
}

bool SideLinesMeet (const std::vector<API_Coord>& a, size_t cornerA, const std::vector<API_Coord>& b, size_t cornerB, API_Coord& meet)
{
	const API_Coord p = a[cornerA];
	const API_Coord d = WallMinus (p, a[WallSideOther (cornerA)]);
	const API_Coord q = b[cornerB];
	const API_Coord e = WallMinus (q, b[WallSideOther (cornerB)]);
	const double denominator = WallCross (d, e);
	if (std::abs (denominator) <= 1e-12 * std::hypot (d.x, d.y) * std::hypot (e.x, e.y))
		return false;
	const double s = WallCross (WallMinus (q, p), e) / denominator;
	meet = { p.x + d.x * s, p.y + d.y * s };
	return true;
}

// A moved corner must stay on its side of the wall's other end.
bool KeepsSide (const std::vector<API_Coord>& corners, size_t corner, const API_Coord& to)
{
	const API_Coord& other = corners[WallSideOther (corner)];
	return WallDot (WallMinus (to, other), WallMinus (corners[corner], other)) > WallTolerance;
}

// Walking into the corner along the first wall and out along the second, the side on the walk's
// left meets the second wall's left side, and the right the right: those two meeting points are
// the shared face.
std::optional<WallJunction> MitreOf (const std::vector<MitreCandidate>& walls, const WallEndRef& a, const WallEndRef& b)
{
	const WallEndView first = ViewOfEnd (walls[a.wall], a.atEnd);
	const WallEndView second = ViewOfEnd (walls[b.wall], b.atEnd);
	if (std::abs (WallCross (first.inward, second.inward)) < MinMitreSine)
		return std::nullopt;
	const std::vector<API_Coord>& ca = walls[a.wall].footprint.corners;
	const std::vector<API_Coord>& cb = walls[b.wall].footprint.corners;
	API_Coord walkLeft {};
	API_Coord walkRight {};
	if (!SideLinesMeet (ca, first.right, cb, second.left, walkLeft) || !SideLinesMeet (ca, first.left, cb, second.right, walkRight))
		return std::nullopt;
	const double reach = MaxMitreReach * std::max (first.thickness, second.thickness);
	if (WallDistance (walkLeft, first.point) > reach || WallDistance (walkRight, first.point) > reach)
		return std::nullopt;
	WallJunction junction { a.wall, b.wall, { { a.wall, first.right, walkLeft }, { a.wall, first.left, walkRight },
											  { b.wall, second.left, walkLeft }, { b.wall, second.right, walkRight } } };
	for (const MitreMove& move : junction.moves)
		if (!KeepsSide (walls[move.wall].footprint.corners, move.corner, move.to))
			return std::nullopt;
	return junction;
}

double FootprintArea (const std::vector<API_Coord>& corners)
{
	double twice = 0.0;
	for (size_t i = 0; i < corners.size (); ++i)
		twice += WallCross (corners[i], corners[(i + 1) % corners.size ()]);
	return twice / 2.0;
}

bool SegmentsCross (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const double d1 = WallCross (WallMinus (b, a), WallMinus (c, a));
	const double d2 = WallCross (WallMinus (b, a), WallMinus (d, a));
	const double d3 = WallCross (WallMinus (d, c), WallMinus (a, c));
	const double d4 = WallCross (WallMinus (d, c), WallMinus (b, c));
	return ((d1 > WallTolerance && d2 < -WallTolerance) || (d1 < -WallTolerance && d2 > WallTolerance)) &&
		   ((d3 > WallTolerance && d4 < -WallTolerance) || (d3 < -WallTolerance && d4 > WallTolerance));
}

// Mitres at both ends of a short wall may cross: the footprint must keep its sides' directions,
// its winding, and its end faces apart.
bool FootprintStaysSound (const std::vector<API_Coord>& before, const std::vector<API_Coord>& after)
{
	return WallDot (WallMinus (after[1], after[0]), WallMinus (before[1], before[0])) > WallTolerance &&
		   WallDot (WallMinus (after[2], after[3]), WallMinus (before[2], before[3])) > WallTolerance &&
		   (FootprintArea (after) > 0.0) == (FootprintArea (before) > 0.0) && std::abs (FootprintArea (after)) > WallTolerance &&
		   !SegmentsCross (after[3], after[0], after[1], after[2]);
}

std::vector<MitreCandidate> MitreCandidates (const ProjectState& project, const std::vector<const ElementData*>& walls)
{
	std::vector<MitreCandidate> candidates;
	candidates.reserve (walls.size ());
	for (const ElementData* data : walls) {
		const API_WallType& wall = data->element.wall;
		if ((wall.type != APIWtyp_Normal && wall.type != APIWtyp_Trapez) || std::abs (wall.angle) > WallTolerance ||
			WallDistance (wall.begC, wall.endC) <= WallTolerance)
			continue;
		std::optional<ElementShape> shape = PlanShapeOf (project, *data);
		if (!shape.has_value () || shape->contours.size () != 1 || shape->contours.front ().corners.size () != 4)
			continue;
		candidates.push_back ({ data, std::move (shape->contours.front ()) });
	}
	return candidates;
}

WallEndKey KeyOfEnd (const ElementData& data, const API_Coord& point)
{
	return { std::llround (point.x * WallEndGrid), std::llround (point.y * WallEndGrid), data.element.header.floorInd, data.database };
}

}

std::unordered_map<API_Guid, ShapeContour> MitredWallFootprints (const ProjectState& project, const std::vector<const ElementData*>& walls)
{
	std::unordered_map<API_Guid, ShapeContour> result;
	std::vector<MitreCandidate> candidates = MitreCandidates (project, walls);
	if (candidates.size () < 2)
		return result;

	std::unordered_map<WallEndKey, WallEndSlot, WallEndKeyHash> ends;
	ends.reserve (candidates.size () * 2);
	for (UInt32 i = 0; i < candidates.size (); ++i)
		for (const bool atEnd : { false, true }) {
			const API_WallType& wall = candidates[i].data->element.wall;
			WallEndSlot& slot = ends[KeyOfEnd (*candidates[i].data, atEnd ? wall.endC : wall.begC)];
			if (slot.count < 2)
				slot.ends[slot.count] = { i, atEnd };
			++slot.count;
		}

	std::vector<WallJunction> junctions;
	for (const auto& [key, slot] : ends)
		if (slot.count == 2 && slot.ends[0].wall != slot.ends[1].wall)
			if (std::optional<WallJunction> junction = MitreOf (candidates, slot.ends[0], slot.ends[1]))
				junctions.push_back (*junction);
	if (junctions.empty ())
		return result;
	// Each wall end sits in one slot, so each corner moves at most once and the hash's order decides
	// nothing.
	const auto apply = [&] (const std::vector<bool>& skipped) {
		std::vector<std::vector<API_Coord>> corners (candidates.size ());
		std::vector<bool> moved (candidates.size (), false);
		for (const WallJunction& junction : junctions) {
			if (skipped[junction.first] || skipped[junction.second])
				continue;
			for (const MitreMove& move : junction.moves) {
				if (!moved[move.wall]) {
					corners[move.wall] = candidates[move.wall].footprint.corners;
					moved[move.wall] = true;
				}
				corners[move.wall][move.corner] = move.to;
			}
		}
		return std::make_pair (std::move (corners), std::move (moved));
	};
	std::vector<bool> unsound (candidates.size (), false);
	auto [corners, moved] = apply (unsound);
	bool anyUnsound = false;
	for (size_t i = 0; i < candidates.size (); ++i)
		if (moved[i] && !FootprintStaysSound (candidates[i].footprint.corners, corners[i]))
			unsound[i] = anyUnsound = true;
	// A wall whose mitres cross keeps its plan footprint, and so do its partners at those corners;
	// each partner's other mitre alone was checked against the original footprints.
	if (anyUnsound)
		std::tie (corners, moved) = apply (unsound);

	for (size_t i = 0; i < candidates.size (); ++i)
		if (moved[i]) {
			ShapeContour footprint = candidates[i].footprint;
			footprint.corners = std::move (corners[i]);
			result.emplace (candidates[i].data->element.header.guid, std::move (footprint));
		}
	return result;
}

std::vector<ModelBody> WallBodies (const ProjectState& project, const ElementData& data, const ShapeContour* footprint, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const std::optional<ElementShape> shape = PlanShapeOf (project, data);
	if (!shape.has_value () || shape->contours.empty () || !(shape->top > shape->bottom))
		return bodies;
	const API_WallType& wall = data.element.wall;
	PrismSpec spec;
	spec.bottom = { shape->bottom, 0.0, 0.0 };
	spec.top = { shape->top, 0.0, 0.0 };
	if (wall.type == APIWtyp_Poly) {
		// A polygonal wall has no reference line to lay skins along: one body over its polygon.
		for (size_t c = 0; c < shape->contours.size (); ++c)
			spec.contours.push_back (ChordContour (shape->contours[c], {}, c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide).corners);
		ModelBody body = MakePrismBody (spec, wall.buildingMaterial, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
		return bodies;
	}
	const ShapeContour& outline = footprint != nullptr ? *footprint : shape->contours.front ();
	if (outline.corners.size () != 4)
		return bodies;
	const std::vector<API_Coord>& c = outline.corners;
	const std::vector<double> arcs = outline.arcAngles.size () == 4 ? outline.arcAngles : std::vector<double> (4, 0.0);
	// Skins lie from the near side of the footprint (the side the reference line runs on; for a
	// centred reference line its right) across to the far side, each facing its reference side
	// toward the near side.
	static const std::vector<API_SurfaceTypeID> wallEdges { APISurfaceType_ReferenceSide, APISurfaceType_EndEnd, APISurfaceType_OppositeSide,
															APISurfaceType_BeginEnd };
	for (const SkinSpan& skin : SkinSpansOf (project, wall.modelElemStructureType, wall.composite, wall.buildingMaterial)) {
		ShapeContour layer;
		layer.corners = { WallLerp (c[0], c[3], skin.from), WallLerp (c[1], c[2], skin.from), WallLerp (c[1], c[2], skin.to),
						  WallLerp (c[0], c[3], skin.to) };
		layer.arcAngles = arcs;
		const ChordedContour chorded = ChordContour (layer, wallEdges, APISurfaceType_Side);
		spec.contours = { chorded.corners };
		spec.sideTypes = { chorded.types };
		ModelBody body = MakePrismBody (spec, skin.buildingMaterial, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	return bodies;
}

}
