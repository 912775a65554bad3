// Wall bodies: one prism per skin across the wall's thickness, and the mitres that make two walls
// meeting end to end at a corner share one vertical face instead of overlapping.
#include "Model3D/BodyBuilders.hpp"
#include "Elements/ElementStore.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

namespace acstub::model {

namespace {

constexpr double WallTolerance = 1e-9;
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

// ---- walls cut by their openings ------------------------------------------------------------

// The skin is divided into a grid of cells: columns between the wall's ends, the openings' sides
// along the wall and the chord points of a curved wall, rows between its bottom, top and the
// openings' sills and heads; the cells an opening covers are empty. Each face is a run of cell
// sides between a filled and an empty (or outside) cell, listing every grid vertex along its edges,
// so that neighbouring faces share their edges and the body stays closed. Side faces are traced
// chord by chord, so each lies in the plane of its chord.
class CutSkinBuilder {
public:
	CutSkinBuilder (const std::vector<API_Coord>& corners, const WallAxis& axis, API_AttributeIndex material)
		: corners (corners), axis (axis)
	{
		body.buildingMaterial = material;
	}

	bool Build (double bottom, double top, const std::vector<WallCut>& cuts, Int32& nextPolygonId);
	ModelBody Take () { return std::move (body); }

private:
	double Along (const API_Coord& p) const { return axis.Along (p); }
	double AlongAt (size_t column) const;
	API_Coord OnSide (bool near, size_t column) const;
	UInt32 Vertex (bool near, size_t column, size_t row);
	bool Filled (size_t column, size_t row) const { return filled[column * rows + row]; }
	void AddFace (std::vector<UInt32> outline, const Vec3& outward, API_SurfaceTypeID type, Int32& nextPolygonId,
				  const std::vector<std::vector<UInt32>>& holes = {});
	void AddSideFaces (bool near, size_t firstColumn, size_t lastColumn, Int32& nextPolygonId);

	const std::vector<API_Coord>& corners;	// nearBeg, nearEnd, farEnd, farBeg
	const WallAxis&               axis;
	std::vector<double>           breaks;	// the column boundaries inside the wall, along it
	std::vector<size_t>           chordColumns;	// the column boundaries at chord points, ascending
	std::vector<double>           levels;	// the row boundaries, bottom to top
	size_t                        columns = 0;
	size_t                        rows = 0;
	std::vector<bool>             filled;
	std::unordered_map<size_t, UInt32> vertexOf;
	ModelBody                     body {};
};

// The reference line's ends stand for the wall's ends, which a mitre may slant.
double CutSkinBuilder::AlongAt (size_t column) const
{
	return column == 0 ? 0.0 : column == columns ? axis.Length () : breaks[column - 1];
}

API_Coord CutSkinBuilder::OnSide (bool near, size_t column) const
{
	if (column == 0)
		return near ? corners[0] : corners[3];
	if (column == columns)
		return near ? corners[1] : corners[2];
	return axis.OnSide (near ? corners[0] : corners[3], breaks[column - 1]);
}

UInt32 CutSkinBuilder::Vertex (bool near, size_t column, size_t row)
{
	const size_t key = ((column * (rows + 1)) + row) * 2 + (near ? 0 : 1);
	const auto [it, added] = vertexOf.emplace (key, static_cast<UInt32> (body.vertices.size ()));
	if (added) {
		const API_Coord p = OnSide (near, column);
		body.vertices.push_back ({ p.x, p.y, levels[row] });
	}
	return it->second;
}

void CutSkinBuilder::AddFace (std::vector<UInt32> outline, const Vec3& outward, API_SurfaceTypeID type, Int32& nextPolygonId,
							  const std::vector<std::vector<UInt32>>& holes)
{
	const auto newell = [&] {
		Vec3 n { 0.0, 0.0, 0.0 };
		for (size_t i = 0; i < outline.size (); ++i) {
			const Vec3& a = body.vertices[outline[i]];
			const Vec3& b = body.vertices[outline[(i + 1) % outline.size ()]];
			n = { n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y) };
		}
		return n;
	};
	Vec3 n = newell ();
	const bool reversed = n.x * outward.x + n.y * outward.y + n.z * outward.z < 0.0;
	if (reversed) {
		std::reverse (outline.begin (), outline.end ());
		n = { -n.x, -n.y, -n.z };
	}
	const double length = std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
	if (length <= WallTolerance)
		return;
	BodyFace face {};
	face.vertices = std::move (outline);
	for (std::vector<UInt32> hole : holes) {
		if (reversed)
			std::reverse (hole.begin (), hole.end ());
		face.holeStarts.push_back (static_cast<UInt32> (face.vertices.size ()));
		face.vertices.insert (face.vertices.end (), hole.begin (), hole.end ());
	}
	face.normal = { n.x / length, n.y / length, n.z / length };
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

// The filled cells of one side between two column boundaries (one chord of a curved wall) traced
// into loops: outlines run counter-clockwise in the wall's elevation (along, up), holes clockwise;
// where two cells touch only at a corner the loops turn left there, so each stays simple.
void CutSkinBuilder::AddSideFaces (bool near, size_t firstColumn, size_t lastColumn, Int32& nextPolygonId)
{
	using GridPoint = std::pair<size_t, size_t>;	// column boundary, row boundary
	std::map<GridPoint, std::vector<GridPoint>> outgoing;
	const auto edge = [&] (GridPoint from, GridPoint to) { outgoing[from].push_back (to); };
	for (size_t k = firstColumn; k < lastColumn; ++k)
		for (size_t j = 0; j < rows; ++j) {
			if (!Filled (k, j))
				continue;
			if (j == 0 || !Filled (k, j - 1))
				edge ({ k, j }, { k + 1, j });
			if (k + 1 == lastColumn || !Filled (k + 1, j))
				edge ({ k + 1, j }, { k + 1, j + 1 });
			if (j + 1 == rows || !Filled (k, j + 1))
				edge ({ k + 1, j + 1 }, { k, j + 1 });
			if (k == firstColumn || !Filled (k - 1, j))
				edge ({ k, j + 1 }, { k, j });
		}
	// Out of the side: across the wall from the other side, halfway along this stretch.
	const double middle = (AlongAt (firstColumn) + AlongAt (lastColumn)) / 2.0;
	const API_Coord here = axis.OnSide (near ? corners[0] : corners[3], middle);
	const API_Coord there = axis.OnSide (near ? corners[3] : corners[0], middle);
	const Vec3 outward { here.x - there.x, here.y - there.y, 0.0 };
	const auto u = [&] (size_t column) {
		return column == 0 ? std::min (Along (corners[0]), Along (corners[3])) - 1.0
						   : column == columns ? std::max (Along (corners[1]), Along (corners[2])) + 1.0 : breaks[column - 1];
	};
	std::vector<std::vector<GridPoint>> outlines;
	std::vector<std::vector<GridPoint>> holes;
	while (!outgoing.empty ()) {
		const GridPoint start = outgoing.begin ()->first;
		std::vector<GridPoint> loop { start };
		GridPoint at = start;
		GridPoint from = start;
		for (;;) {
			std::vector<GridPoint>& next = outgoing[at];
			if (next.empty ()) {
				outgoing.erase (at);
				break;
			}
			size_t pick = 0;
			if (next.size () > 1 && loop.size () > 1) {
				// Turn left: the candidate whose direction is furthest counter-clockwise from the way in.
				const double inU = u (at.first) - u (from.first), inZ = levels[at.second] - levels[from.second];
				double best = -HUGE_VAL;
				for (size_t c = 0; c < next.size (); ++c) {
					const double outU = u (next[c].first) - u (at.first), outZ = levels[next[c].second] - levels[at.second];
					const double turn = std::atan2 (inU * outZ - inZ * outU, inU * outU + inZ * outZ);
					if (turn > best) {
						best = turn;
						pick = c;
					}
				}
			}
			const GridPoint to = next[pick];
			next.erase (next.begin () + static_cast<std::ptrdiff_t> (pick));
			if (next.empty ())
				outgoing.erase (at);
			from = at;
			at = to;
			if (at == start)
				break;
			loop.push_back (at);
		}
		double twice = 0.0;
		for (size_t i = 0; i < loop.size (); ++i) {
			const GridPoint& a = loop[i];
			const GridPoint& b = loop[(i + 1) % loop.size ()];
			twice += u (a.first) * levels[b.second] - u (b.first) * levels[a.second];
		}
		(twice > 0.0 ? outlines : holes).push_back (std::move (loop));
	}
	const auto inside = [&] (const GridPoint& p, const std::vector<GridPoint>& loop) {
		const double pu = u (p.first), pz = levels[p.second];
		bool in = false;
		for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
			const double au = u (loop[i].first), az = levels[loop[i].second], bu = u (loop[j].first), bz = levels[loop[j].second];
			if ((az > pz) != (bz > pz) && pu < (bu - au) * (pz - az) / (bz - az) + au)
				in = !in;
		}
		return in;
	};
	const auto vertices = [&] (const std::vector<GridPoint>& loop) {
		std::vector<UInt32> result;
		for (const GridPoint& p : loop)
			result.push_back (Vertex (near, p.first, p.second));
		return result;
	};
	for (const std::vector<GridPoint>& outline : outlines) {
		std::vector<std::vector<UInt32>> own;
		for (const std::vector<GridPoint>& hole : holes)
			if (outlines.size () == 1 || inside (hole.front (), outline))
				own.push_back (vertices (hole));
		AddFace (vertices (outline), outward, near ? APISurfaceType_ReferenceSide : APISurfaceType_OppositeSide, nextPolygonId, own);
	}
}

bool CutSkinBuilder::Build (double bottom, double top, const std::vector<WallCut>& cuts, Int32& nextPolygonId)
{
	// Openings are kept to the stretch where both sides of the skin run: a mitred end is not cut.
	const double inner0 = std::max (Along (corners[0]), Along (corners[3]));
	const double inner1 = std::min (Along (corners[1]), Along (corners[2]));
	std::vector<WallCut> kept;
	for (const WallCut& cut : cuts) {
		WallCut clipped { cut.type, std::max (cut.from, inner0), std::min (cut.to, inner1), std::max (cut.bottom, bottom), std::min (cut.top, top) };
		if (clipped.to - clipped.from > WallTolerance && clipped.top - clipped.bottom > WallTolerance)
			kept.push_back (clipped);
	}
	if (kept.empty ())
		return false;
	const auto addUnique = [] (std::vector<double>& values) {
		std::sort (values.begin (), values.end ());
		values.erase (std::unique (values.begin (), values.end (), [] (double a, double b) { return b - a <= 1e-7; }), values.end ());
	};
	const bool squareBeg = std::abs (Along (corners[0]) - Along (corners[3])) <= 1e-7;
	const bool squareEnd = std::abs (Along (corners[1]) - Along (corners[2])) <= 1e-7;
	levels = { bottom, top };
	for (const WallCut& cut : kept) {
		// A square end is itself a column boundary: an opening reaching it adds none.
		if (!(squareBeg && cut.from - inner0 <= 1e-7))
			breaks.push_back (cut.from);
		if (!(squareEnd && inner1 - cut.to <= 1e-7))
			breaks.push_back (cut.to);
		levels.push_back (cut.bottom);
		levels.push_back (cut.top);
	}
	addUnique (breaks);
	addUnique (levels);
	// A chord point is a column boundary of its own, and an opening's side at one is that boundary.
	const std::vector<double>& chords = axis.ChordBreaks ();
	breaks.erase (std::remove_if (breaks.begin (), breaks.end (),
								  [&] (double b) {
									  return std::any_of (chords.begin (), chords.end (), [&] (double c) { return std::abs (b - c) <= 1e-7; });
								  }),
				  breaks.end ());
	breaks.insert (breaks.end (), chords.begin (), chords.end ());
	std::sort (breaks.begin (), breaks.end ());
	for (const double chord : chords)
		chordColumns.push_back (static_cast<size_t> (std::find (breaks.begin (), breaks.end (), chord) - breaks.begin ()) + 1);
	columns = breaks.size () + 1;
	rows = levels.size () - 1;
	filled.assign (columns * rows, true);
	for (size_t k = 0; k < columns; ++k) {
		const double lo = k == 0 ? inner0 : breaks[k - 1];
		const double hi = k + 1 == columns ? inner1 : breaks[k];
		const double u = (lo + hi) / 2.0;
		for (size_t j = 0; j < rows; ++j) {
			const double z = (levels[j] + levels[j + 1]) / 2.0;
			for (const WallCut& cut : kept)
				if (cut.from < u && u < cut.to && cut.bottom < z && z < cut.top)
					filled[k * rows + j] = false;
		}
	}

	const auto along = [&] (size_t column) {
		const API_Coord tangent = axis.TangentAt (column == 0 ? inner0 : column == columns ? inner1 : breaks[column - 1]);
		return Vec3 { tangent.x, tangent.y, 0.0 };
	};
	const auto negate = [] (const Vec3& v) { return Vec3 { -v.x, -v.y, -v.z }; };
	// A strip of grid vertices from first to last (inclusive) on one line, back along another.
	const auto strip = [&] (size_t first, size_t last, const std::function<UInt32 (size_t, bool)>& at) {
		std::vector<UInt32> outline;
		for (size_t i = first; i <= last; ++i)
			outline.push_back (at (i, false));
		for (size_t i = last + 1; i-- > first;)
			outline.push_back (at (i, true));
		return outline;
	};
	// Runs of consecutive cells sharing one face kind (0: none) become one face each.
	const auto runs = [&] (size_t count, const std::function<int (size_t)>& kindAt, const std::function<void (size_t, size_t, int)>& emit) {
		for (size_t i = 0; i < count;) {
			const int kind = kindAt (i);
			size_t end = i;
			while (end + 1 < count && kindAt (end + 1) == kind)
				++end;
			if (kind != 0)
				emit (i, end, kind);
			i = end + 1;
		}
	};

	std::vector<size_t> spans { 0 };
	spans.insert (spans.end (), chordColumns.begin (), chordColumns.end ());
	spans.push_back (columns);
	for (const bool near : { true, false })
		for (size_t s = 0; s + 1 < spans.size (); ++s)
			AddSideFaces (near, spans[s], spans[s + 1], nextPolygonId);
	// Level faces: 1 up, 2 down; the wall's own top and bottom, or an opening's sill or head.
	for (size_t j = 0; j <= rows; ++j)
		runs (columns, [&] (size_t k) {
			const bool below = j > 0 && Filled (k, j - 1);
			const bool above = j < rows && Filled (k, j);
			return below == above ? 0 : below ? 1 : 2;
		}, [&] (size_t k0, size_t k1, int kind) {
			const API_SurfaceTypeID type = kind == 1 ? (j == rows ? APISurfaceType_Top : APISurfaceType_HoleSide)
													 : (j == 0 ? APISurfaceType_Bottom : APISurfaceType_HoleSide);
			AddFace (strip (k0, k1 + 1, [&] (size_t i, bool far) { return Vertex (!far, i, j); }), Vec3 { 0.0, 0.0, kind == 1 ? 1.0 : -1.0 }, type,
					 nextPolygonId);
		});
	// Cross faces: 1 facing the wall's end, 2 its start; its end faces, or an opening's jambs.
	for (size_t i = 0; i <= columns; ++i)
		runs (rows, [&] (size_t j) {
			const bool before = i > 0 && Filled (i - 1, j);
			const bool after = i < columns && Filled (i, j);
			return before == after ? 0 : before ? 1 : 2;
		}, [&] (size_t j0, size_t j1, int kind) {
			const API_SurfaceTypeID type = kind == 1 ? (i == columns ? APISurfaceType_EndEnd : APISurfaceType_HoleSide)
													 : (i == 0 ? APISurfaceType_BeginEnd : APISurfaceType_HoleSide);
			AddFace (strip (j0, j1 + 1, [&] (size_t row, bool far) { return Vertex (!far, i, row); }), kind == 1 ? along (i) : negate (along (i)), type,
					 nextPolygonId);
		});
	static constexpr API_SurfaceTypeID order[] { APISurfaceType_Top, APISurfaceType_Bottom, APISurfaceType_ReferenceSide, APISurfaceType_EndEnd,
												 APISurfaceType_OppositeSide, APISurfaceType_BeginEnd, APISurfaceType_HoleSide };
	const auto rank = [] (API_SurfaceTypeID type) { return std::find (std::begin (order), std::end (order), type) - std::begin (order); };
	std::stable_sort (body.faces.begin (), body.faces.end (), [&] (const BodyFace& a, const BodyFace& b) { return rank (a.surfaceType) < rank (b.surfaceType); });
	Int32 id = body.faces.empty () ? nextPolygonId : body.faces.front ().polygonId;
	for (const BodyFace& face : body.faces)
		id = std::min (id, face.polygonId);
	for (BodyFace& face : body.faces)
		face.polygonId = id++;
	return true;
}

std::optional<ModelBody> CutWallSkin (const std::vector<API_Coord>& corners, const WallAxis& axis, double bottom, double top,
									  const std::vector<WallCut>& cuts, API_AttributeIndex material, Int32& nextPolygonId)
{
	CutSkinBuilder builder (corners, axis, material);
	if (!builder.Build (bottom, top, cuts, nextPolygonId))
		return std::nullopt;
	return builder.Take ();
}

}

std::optional<WallAxis> WallAxis::Of (const API_WallType& wall)
{
	const double chord = WallDistance (wall.begC, wall.endC);
	if (wall.type == APIWtyp_Poly || !(chord > WallTolerance))
		return std::nullopt;
	WallAxis axis;
	axis.begC = wall.begC;
	axis.direction = { (wall.endC.x - wall.begC.x) / chord, (wall.endC.y - wall.begC.y) / chord };
	axis.length = chord;
	if (std::abs (wall.angle) < WallTolerance)
		return axis;
	const ArcGeometry arc = ArcThrough (wall.begC, wall.endC, wall.angle);
	if (!(arc.radius > WallTolerance) || !std::isfinite (arc.radius))
		return std::nullopt;
	axis.curved = true;
	axis.center = arc.center;
	axis.radius = arc.radius;
	axis.startAngle = std::atan2 (wall.begC.y - arc.center.y, wall.begC.x - arc.center.x);
	axis.sign = wall.angle > 0.0 ? 1.0 : -1.0;
	axis.length = arc.radius * std::abs (wall.angle);
	const int steps = ChordStepsOf (wall.angle);
	axis.chordAngle = std::abs (wall.angle) / steps;
	for (int k = 1; k < steps; ++k)
		axis.chordBreaks.push_back (axis.length * k / steps);
	return axis;
}

double WallAxis::Along (const API_Coord& point) const
{
	if (!curved)
		return WallDot (WallMinus (point, begC), direction);
	double turned = std::remainder (sign * (std::atan2 (point.y - center.y, point.x - center.x) - startAngle), 2.0 * std::numbers::pi);
	if (turned < -1e-7)
		turned += 2.0 * std::numbers::pi;		// an arc of more than half a turn
	return turned * radius;
}

API_Coord WallAxis::OnSide (const API_Coord& sideStart, double along) const
{
	if (!curved) {
		const double offset = along - Along (sideStart);
		return { sideStart.x + direction.x * offset, sideStart.y + direction.y * offset };
	}
	const double sideRadius = WallDistance (sideStart, center);
	const auto onArc = [&] (double angle, double distance) {
		return API_Coord { center.x + distance * std::cos (angle), center.y + distance * std::sin (angle) };
	};
	for (const double chordPoint : chordBreaks)
		if (std::abs (along - chordPoint) <= 1e-9)
			return onArc (AngleAt (chordPoint), sideRadius);
	// On the chord's line, where the radius at this angle meets it.
	const double steps = static_cast<double> (chordBreaks.size () + 1);
	const double chord = std::clamp (std::floor (along / length * steps), 0.0, steps - 1.0);
	const double angle = AngleAt (along);
	const double middle = AngleAt ((chord + 0.5) * length / steps);
	return onArc (angle, sideRadius * std::cos (chordAngle / 2.0) / std::cos (angle - middle));
}

API_Coord WallAxis::TangentAt (double along) const
{
	if (!curved)
		return direction;
	const double angle = AngleAt (along);
	return { -sign * std::sin (angle), sign * std::cos (angle) };
}

std::vector<API_Coord> WallAxis::Stretch (const API_Coord& nearStart, const API_Coord& farStart, double from, double to) const
{
	std::vector<double> stops { from };
	for (const double chordPoint : chordBreaks)
		if (from + 1e-7 < chordPoint && chordPoint < to - 1e-7)
			stops.push_back (chordPoint);
	stops.push_back (to);
	std::vector<API_Coord> outline;
	for (const double stop : stops)
		outline.push_back (OnSide (nearStart, stop));
	for (size_t i = stops.size (); i-- > 0;)
		outline.push_back (OnSide (farStart, stops[i]));
	return outline;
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

std::vector<ModelBody> WallBodies (const ProjectState& project, const ElementData& data, const ShapeContour* footprint,
								   const std::vector<WallCut>& cuts, Int32& nextPolygonId)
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
	const bool straight = std::all_of (arcs.begin (), arcs.end (), [] (double a) { return std::abs (a) <= WallTolerance; });
	// Openings cut the skins laid along the reference line: straight along a straight one, chord by
	// chord along an arc.
	const std::optional<WallAxis> axis = WallAxis::Of (wall);
	const bool cutAlongAxis = !cuts.empty () && axis.has_value () && straight != axis->Curved ();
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
		if (cutAlongAxis) {
			if (std::optional<ModelBody> cut = CutWallSkin (layer.corners, *axis, shape->bottom, shape->top, cuts, skin.buildingMaterial, nextPolygonId)) {
				bodies.push_back (std::move (*cut));
				continue;
			}
		}
		const ChordedContour chorded = ChordContour (layer, wallEdges, APISurfaceType_Side);
		spec.contours = { chorded.corners };
		spec.sideTypes = { chorded.types };
		ModelBody body = MakePrismBody (spec, skin.buildingMaterial, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	MarkFacesBetweenSkins (bodies, APISurfaceType_ReferenceSide, APISurfaceType_OppositeSide);
	return bodies;
}

}
