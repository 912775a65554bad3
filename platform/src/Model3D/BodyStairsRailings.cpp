// The bodies of stairs and railings, part by part. A stair's flight follows its base line from the
// first riser up: riser k stands at (k - 1) tread depths along it, tread k lies k riser heights up,
// and the structure is a waist under the flight, its top through the rear lower edges of the
// treads. A railing stands on its reference line at its base level: a post at every node and,
// along every segment at that segment's height, a panel, a toprail and a handrail on its left.
// Thicknesses the records do not keep are fixed here.
#include "Model3D/BodyBuilders.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace acstub::model {

namespace {

constexpr double PartTolerance = 1e-9;
// Past this a step count is a broken record, as the plan drawing takes it.
constexpr Int32  MaxStairSteps = 1000;
constexpr double TreadThickness = 0.04;
constexpr double RiserThickness = 0.02;
constexpr double StructureWaist = 0.15;		// measured plumb
constexpr double PostSize = 0.05;
constexpr double ToprailSize = 0.05;
constexpr double HandrailSize = 0.04;
constexpr double HandrailOffset = 0.075;	// from the reference line to the handrail's axis
constexpr double HandrailDrop = 0.15;		// from the segment's height to the handrail's top
constexpr double PanelThickness = 0.01;
constexpr double PanelGap = 0.1;			// above the base and below the toprail's top
constexpr double MitredTurn = 0.5;			// radians: a path turning more at a point is mitred there

double PartStoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

API_Coord Plus (const API_Coord& a, const API_Coord& b, double t)
{
	return { a.x + b.x * t, a.y + b.y * t };
}

// The corners of a memo's first contour as an open line, from index 1, shifted by offset, with
// the arc angle of the leg each starts (0 for a straight one, and for the last).
struct OpenLine {
	std::vector<API_Coord> corners;
	std::vector<double>    angles;
};

OpenLine MemoLine (const ElementMemoData& memo, const API_Coord& offset)
{
	OpenLine line;
	if (!memo.coords.has_value () || memo.coords->size () < 2)
		return line;
	size_t n = memo.coords->size () - 1;
	if (memo.pends.has_value () && memo.pends->size () >= 2)
		n = (*memo.pends)[1] < 0 ? 0 : std::min (n, static_cast<size_t> ((*memo.pends)[1]));
	for (size_t i = 1; i <= n; ++i) {
		const API_Coord corner { (*memo.coords)[i].x + offset.x, (*memo.coords)[i].y + offset.y };
		// A point that is no number makes no line to lay bodies along.
		if (!std::isfinite (corner.x) || !std::isfinite (corner.y))
			return {};
		line.corners.push_back (corner);
	}
	line.angles.assign (line.corners.size (), 0.0);
	if (memo.parcs.has_value ())
		for (const API_PolyArc& arc : *memo.parcs)
			if (arc.begIndex >= 1 && arc.endIndex == arc.begIndex + 1 && static_cast<size_t> (arc.endIndex) <= line.corners.size () &&
				std::isfinite (arc.arcAngle))
				line.angles[static_cast<size_t> (arc.begIndex - 1)] = arc.arcAngle;
	if (!line.angles.empty ())
		line.angles.back () = 0.0;	// an open line has no closing leg
	return line;
}

// The open line with its arc legs divided into chords as bodies divide them.
std::vector<API_Coord> MemoPath (const ElementMemoData& memo, const API_Coord& offset)
{
	const OpenLine line = MemoLine (memo, offset);
	std::vector<API_Coord> path;
	for (const API_Coord& corner : ChordCorners (line.corners, line.angles))
		if (path.empty () || std::hypot (corner.x - path.back ().x, corner.y - path.back ().y) > PartTolerance)
			path.push_back (corner);
	return path;
}

// A polyline measured from its start; past either end it goes on straight.
class PlanPath {
public:
	explicit PlanPath (std::vector<API_Coord> points) : points (std::move (points))
	{
		starts.push_back (0.0);
		for (size_t i = 0; i + 1 < this->points.size (); ++i) {
			const double length = std::hypot (this->points[i + 1].x - this->points[i].x, this->points[i + 1].y - this->points[i].y);
			starts.push_back (starts.back () + length);
			directions.push_back ({ (this->points[i + 1].x - this->points[i].x) / length, (this->points[i + 1].y - this->points[i].y) / length });
		}
	}

	bool Valid () const { return !directions.empty (); }
	double Length () const { return starts.back (); }
	size_t Legs () const { return directions.size (); }
	double LegStart (size_t leg) const { return starts[leg]; }
	double LegEnd (size_t leg) const { return starts[leg + 1]; }
	const API_Coord& Direction (size_t leg) const { return directions[leg]; }

	size_t LegAt (double along) const
	{
		size_t leg = 0;
		while (leg + 1 < directions.size () && along >= starts[leg + 1])
			++leg;
		return leg;
	}
	API_Coord At (double along) const
	{
		const size_t leg = LegAt (along);
		return Plus (points[leg], directions[leg], along - starts[leg]);
	}
	// The point half a width to the left (side 1) or right (side -1) at a distance along; at an
	// inner corner on the bisector, so that the bands of neighbouring stretches meet. A sharp
	// corner is mitred; the chord points of an arc keep half the width from it, so that the inner
	// side of a winder as wide as its radius stays on the arc's centre.
	API_Coord Side (double along, double halfWidth, double side) const
	{
		const size_t leg = LegAt (along);
		API_Coord normal { -directions[leg].y, directions[leg].x };
		double reach = halfWidth;
		const auto corner = [&] (size_t in) {
			const API_Coord a { -directions[in].y, directions[in].x };
			const API_Coord b { -directions[in + 1].y, directions[in + 1].x };
			const API_Coord mid { a.x + b.x, a.y + b.y };
			const double length = std::hypot (mid.x, mid.y);
			if (length < 1e-6)
				return;
			normal = { mid.x / length, mid.y / length };
			const double cosine = normal.x * a.x + normal.y * a.y;
			if (cosine < std::cos (MitredTurn / 2.0))
				reach = halfWidth / std::max (0.2, cosine);
		};
		if (leg > 0 && std::abs (along - starts[leg]) <= PartTolerance)
			corner (leg - 1);
		else if (leg + 1 < directions.size () && std::abs (along - starts[leg + 1]) <= PartTolerance)
			corner (leg);
		return Plus (At (along), normal, side * reach);
	}
	// The plan outline of the band of a width round the path between two distances along it.
	std::vector<API_Coord> Band (double from, double to, double halfWidth) const
	{
		std::vector<API_Coord> left { Side (from, halfWidth, 1.0) };
		std::vector<API_Coord> right { Side (from, halfWidth, -1.0) };
		for (size_t i = 1; i < points.size () - 1; ++i) {
			if (starts[i] > from + PartTolerance && starts[i] < to - PartTolerance) {
				left.push_back (Side (starts[i], halfWidth, 1.0));
				right.push_back (Side (starts[i], halfWidth, -1.0));
			}
		}
		left.push_back (Side (to, halfWidth, 1.0));
		right.push_back (Side (to, halfWidth, -1.0));
		std::vector<API_Coord> outline;
		const auto add = [&] (const API_Coord& p) {
			if (outline.empty () || std::hypot (p.x - outline.back ().x, p.y - outline.back ().y) > PartTolerance)
				outline.push_back (p);
		};
		std::for_each (right.begin (), right.end (), add);
		std::for_each (left.rbegin (), left.rend (), add);
		while (outline.size () > 1 && std::hypot (outline.back ().x - outline.front ().x, outline.back ().y - outline.front ().y) <= PartTolerance)
			outline.pop_back ();
		return outline;
	}

private:
	std::vector<API_Coord> points;
	std::vector<double>    starts;
	std::vector<API_Coord> directions;
};

// ---- the plan of a flight ------------------------------------------------------------------------

double PlanCrossOf (const API_Coord& a, const API_Coord& b)
{
	return a.x * b.y - a.y * b.x;
}

API_Coord Between (const API_Coord& a, const API_Coord& b, double t)
{
	return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
}

// Where segments pq and rs meet, as fractions along each (their ends count); false for parallel ones.
bool SegmentsMeet (const API_Coord& p, const API_Coord& q, const API_Coord& r, const API_Coord& s, double& alongFirst, double& alongSecond)
{
	constexpr double Slack = 1e-9;
	const API_Coord d1 { q.x - p.x, q.y - p.y };
	const API_Coord d2 { s.x - r.x, s.y - r.y };
	const double denominator = PlanCrossOf (d1, d2);
	if (std::abs (denominator) <= 1e-12 * std::max (1.0, std::hypot (d1.x, d1.y) * std::hypot (d2.x, d2.y)))
		return false;
	const API_Coord pr { r.x - p.x, r.y - p.y };
	alongFirst = PlanCrossOf (pr, d2) / denominator;
	alongSecond = PlanCrossOf (pr, d1) / denominator;
	if (alongFirst < -Slack || alongFirst > 1.0 + Slack || alongSecond < -Slack || alongSecond > 1.0 + Slack)
		return false;
	alongFirst = std::clamp (alongFirst, 0.0, 1.0);
	alongSecond = std::clamp (alongSecond, 0.0, 1.0);
	return true;
}

// A flight round its walking line, cut across at every distance along it: square to a straight
// leg, through the centre along an arc, on the bisector at a sharp corner. Each side is a line of
// knots (the side's points at distances along the walking line) between which the cut moves
// evenly. Where a side would run back over itself (the inner side round a turn tighter than half
// the width, or past the first or last cut of a flight shorter than that) it keeps to the point
// where it meets itself, so the cuts there fan out from that point and never cross: the pieces
// between cuts are simple polygons that tile the flight.
class FlightPlan {
public:
	FlightPlan (const OpenLine& line, double halfWidth)
	{
		Side raw[2];	// right, left
		for (size_t leg = 0; leg + 1 < line.corners.size (); ++leg)
			AddLeg (line.corners[leg], line.corners[leg + 1], line.angles[leg], halfWidth, raw);
		if (raw[0].size () < 2 || raw[1].size () < 2)
			return;
		// Each side runs from the other's start and back to the other's end, so a side that runs
		// past the flight's first or last cut meets it there; a side that moves its ends moves the
		// other's first and last cuts, so each is untangled again from the other's new ends.
		sides[0] = raw[0];
		sides[1] = raw[1];
		for (int round = 0; round < 2; ++round) {
			for (int side = 0; side < 2; ++side) {
				const Side& other = sides[1 - side];
				Side closed { other.front () };
				closed.insert (closed.end (), raw[side].begin (), raw[side].end ());
				closed.push_back (other.back ());
				closed = Untangled (std::move (closed));
				sides[side].assign (closed.begin () + 1, closed.end () - 1);
			}
		}
		startDirection = SquareTo (raw[0].front ().point, raw[1].front ().point);
		endDirection = SquareTo (raw[0].back ().point, raw[1].back ().point);
		length = walked;
	}

	bool Valid () const { return length > PartTolerance && sides[0].size () >= 2 && sides[1].size () >= 2; }
	double Length () const { return length; }

	// The outline between two distances along the walking line (counter-clockwise): the right
	// side forward, then the left side back. Before the start and past the end the flight goes on
	// straight, square to its first and last cuts.
	std::vector<API_Coord> Strip (double from, double to) const
	{
		std::vector<API_Coord> outline;
		const auto add = [&] (const API_Coord& p) {
			if (outline.empty () || std::hypot (p.x - outline.back ().x, p.y - outline.back ().y) > PartTolerance)
				outline.push_back (p);
		};
		const auto beyond = [&] (double along) {
			return along < 0.0 ? API_Coord { startDirection.x * along, startDirection.y * along }
				 : along > length ? API_Coord { endDirection.x * (along - length), endDirection.y * (along - length) }
								  : API_Coord { 0.0, 0.0 };
		};
		const double fromOn = std::clamp (from, 0.0, length);
		const double toOn = std::clamp (to, 0.0, length);
		const Side& right = sides[0];
		const Side& left = sides[1];
		const double rightFrom = Locate (right, fromOn), rightTo = Locate (right, toOn);
		const double leftFrom = Locate (left, fromOn), leftTo = Locate (left, toOn);
		add (Plus (PointAt (right, rightFrom), beyond (from), 1.0));
		for (size_t k = 0; k < right.size (); ++k)
			if (static_cast<double> (k) > rightFrom && static_cast<double> (k) < rightTo)
				add (right[k].point);
		add (Plus (PointAt (right, rightTo), beyond (to), 1.0));
		add (Plus (PointAt (left, leftTo), beyond (to), 1.0));
		for (size_t k = left.size (); k-- > 0;)
			if (static_cast<double> (k) > leftFrom && static_cast<double> (k) < leftTo)
				add (left[k].point);
		add (Plus (PointAt (left, leftFrom), beyond (from), 1.0));
		while (outline.size () > 1 && std::hypot (outline.back ().x - outline.front ().x, outline.back ().y - outline.front ().y) <= PartTolerance)
			outline.pop_back ();
		return outline;
	}

private:
	struct Knot {
		double    along;
		API_Coord point;
	};
	using Side = std::vector<Knot>;

	// The walking direction at a cut from its right to its left end.
	static API_Coord SquareTo (const API_Coord& right, const API_Coord& left)
	{
		const API_Coord d { left.y - right.y, right.x - left.x };
		const double size = std::hypot (d.x, d.y);
		return size > 0.0 ? API_Coord { d.x / size, d.y / size } : API_Coord { 0.0, 0.0 };
	}

	static void Put (Side& side, double along, const API_Coord& point)
	{
		if (side.empty () || side.back ().along < along || std::hypot (point.x - side.back ().point.x, point.y - side.back ().point.y) > PartTolerance)
			side.push_back ({ along, point });
	}

	// The knots of one leg; a sharp corner before it gets its outer side's mitre.
	void AddLeg (const API_Coord& a, const API_Coord& b, double angle, double halfWidth, Side (&raw)[2])
	{
		const double chord = std::hypot (b.x - a.x, b.y - a.y);
		if (!(chord > PartTolerance))
			return;
		const ArcGeometry arc = angle != 0.0 ? ArcThrough (a, b, angle) : ArcGeometry { {}, 0.0 };
		const bool curved = arc.radius > 0.0 && std::isfinite (arc.radius);
		// The stations along the leg, each with its left normal.
		std::vector<std::pair<API_Coord, API_Coord>> stations;
		if (curved) {
			const int steps = ChordStepsOf (angle);
			const double start = std::atan2 (a.y - arc.center.y, a.x - arc.center.x);
			for (int k = 0; k <= steps; ++k) {
				const double t = start + angle * k / steps;
				const API_Coord out { std::cos (t), std::sin (t) };
				const API_Coord point = k == 0 ? a : k == steps ? b : Plus (arc.center, out, arc.radius);
				stations.push_back ({ point, angle > 0.0 ? API_Coord { -out.x, -out.y } : out });
			}
		} else {
			const API_Coord d { (b.x - a.x) / chord, (b.y - a.y) / chord };
			stations = { { a, { -d.y, d.x } }, { b, { -d.y, d.x } } };
		}
		if (lastNormal.has_value ())
			AddMitre (a, *lastNormal, stations.front ().second, halfWidth, raw);
		for (size_t k = 0; k < stations.size (); ++k) {
			if (k > 0)
				walked += std::hypot (stations[k].first.x - stations[k - 1].first.x, stations[k].first.y - stations[k - 1].first.y);
			const auto& [point, normal] = stations[k];
			for (int side = 0; side < 2; ++side) {
				const double sign = side == 0 ? -1.0 : 1.0;
				// Toward an arc's centre a side goes no further than the centre.
				const bool inward = curved && (angle > 0.0) == (sign > 0.0);
				Put (raw[side], walked, inward && halfWidth >= arc.radius ? arc.center : Plus (point, normal, sign * halfWidth));
			}
		}
		lastNormal = stations.back ().second;
	}

	void AddMitre (const API_Coord& at, const API_Coord& in, const API_Coord& out, double halfWidth, Side (&raw)[2]) const
	{
		const API_Coord mid { in.x + out.x, in.y + out.y };
		const double size = std::hypot (mid.x, mid.y);
		if (std::hypot (in.x - out.x, in.y - out.y) <= 1e-9 || size < 1e-6)
			return;
		const API_Coord bisector { mid.x / size, mid.y / size };
		const double cosine = bisector.x * in.x + bisector.y * in.y;
		// Turning left (the normals turn counter-clockwise) the right side is outside.
		const int outer = PlanCrossOf (in, out) > 0.0 ? 0 : 1;
		const double sign = outer == 0 ? -1.0 : 1.0;
		Put (raw[outer], walked, Plus (at, bisector, sign * halfWidth / std::max (0.2, cosine)));
	}

	// The side with each stretch where it runs back over itself replaced by the point where it
	// meets itself first along it; the knots at that stretch's ends keep their distances.
	static Side Untangled (Side knots)
	{
		for (size_t i = 0; i + 1 < knots.size (); ++i) {
			double nearest = 2.0, onLater = 0.0;
			size_t later = 0;
			for (size_t j = i + 2; j + 1 < knots.size (); ++j) {
				// The first and last cuts crossing is the flight overlapping itself: no side mends it.
				if (i == 0 && j + 2 == knots.size ())
					continue;
				double a = 0.0, b = 0.0;
				if (SegmentsMeet (knots[i].point, knots[i + 1].point, knots[j].point, knots[j + 1].point, a, b) && a < nearest) {
					nearest = a;
					onLater = b;
					later = j;
				}
			}
			if (nearest > 1.0)
				continue;
			const API_Coord meet = Between (knots[i].point, knots[i + 1].point, nearest);
			Side kept (knots.begin (), knots.begin () + static_cast<std::ptrdiff_t> (i) + 1);
			kept.push_back ({ knots[i].along + (knots[i + 1].along - knots[i].along) * nearest, meet });
			kept.push_back ({ knots[later].along + (knots[later + 1].along - knots[later].along) * onLater, meet });
			kept.insert (kept.end (), knots.begin () + static_cast<std::ptrdiff_t> (later) + 1, knots.end ());
			knots = std::move (kept);
		}
		return knots;
	}

	// The position of a distance among a side's knots: knot k plus the fraction to the next. At a
	// distance several knots share, the last of them.
	static double Locate (const Side& side, double along)
	{
		std::optional<size_t> last;
		for (size_t k = 0; k + 1 < side.size (); ++k) {
			if (!(side[k + 1].along > side[k].along))
				continue;
			last = k;
			if (along < side[k + 1].along)
				return static_cast<double> (k) + std::max (0.0, along - side[k].along) / (side[k + 1].along - side[k].along);
		}
		return last.has_value () ? static_cast<double> (*last + 1) : 0.0;
	}

	static API_Coord PointAt (const Side& side, double position)
	{
		const size_t k = std::min (static_cast<size_t> (std::max (0.0, std::floor (position))), side.size () - 2);
		return Between (side[k].point, side[k + 1].point, position - static_cast<double> (k));
	}

	Side                     sides[2];	// right, left
	API_Coord                startDirection {}, endDirection {};
	double                   length = 0.0;
	double                   walked = 0.0;
	std::optional<API_Coord> lastNormal;
};

ModelBody FlatPrism (const std::vector<API_Coord>& outline, double bottom, double top, Int32& nextPolygonId)
{
	PrismSpec spec;
	spec.contours.push_back (outline);
	spec.bottom = { bottom, 0.0, 0.0 };
	spec.top = { top, 0.0, 0.0 };
	return MakePrismBody (spec, 0, nextPolygonId);
}

// A closed body swept from a planar profile along a straight vector: its two caps and one side
// per profile edge, every face turned outward.
ModelBody SweptBody (std::vector<Vec3> profile, const Vec3& sweep, Int32& nextPolygonId)
{
	ModelBody body {};
	const size_t n = profile.size ();
	if (n < 3)
		return body;
	body.vertices = profile;
	const std::vector<UInt32> start = [&] {
		std::vector<UInt32> ids (n);
		for (size_t i = 0; i < n; ++i)
			ids[i] = static_cast<UInt32> (i);
		return ids;
	} ();
	const Vec3 normal = FaceUnitNormal (body, start);
	if (normal.x * sweep.x + normal.y * sweep.y + normal.z * sweep.z < 0.0)
		std::reverse (profile.begin (), profile.end ());
	body.vertices.clear ();
	for (const Vec3& v : profile)
		body.vertices.push_back (v);
	for (const Vec3& v : profile)
		body.vertices.push_back ({ v.x + sweep.x, v.y + sweep.y, v.z + sweep.z });
	const auto addFace = [&] (std::vector<UInt32> outline, API_SurfaceTypeID type) {
		BodyFace face {};
		face.normal = FaceUnitNormal (body, outline);
		face.vertices = std::move (outline);
		face.polygonId = nextPolygonId++;
		face.surfaceType = type;
		body.faces.push_back (std::move (face));
	};
	// The profile winds about the sweep: its cap at the start faces back, the far one forward.
	addFace (std::vector<UInt32> (start.rbegin (), start.rend ()), APISurfaceType_BeginEnd);
	std::vector<UInt32> far;
	for (size_t i = 0; i < n; ++i)
		far.push_back (static_cast<UInt32> (n + i));
	addFace (far, APISurfaceType_EndEnd);
	for (size_t i = 0; i < n; ++i) {
		const UInt32 a = static_cast<UInt32> (i);
		const UInt32 b = static_cast<UInt32> ((i + 1) % n);
		addFace ({ a, b, b + static_cast<UInt32> (n), a + static_cast<UInt32> (n) }, APISurfaceType_Side);
	}
	return body;
}

void AddPart (std::vector<PartBody>& parts, const char* list, size_t index, ModelBody body)
{
	if (!body.faces.empty ())
		parts.push_back ({ list, index, std::move (body) });
}

// ---- stairs ------------------------------------------------------------------------------------

std::vector<PartBody> StairParts (const ElementData& data, Int32& nextPolygonId)
{
	std::vector<PartBody> parts;
	const API_StairType& stair = data.element.stair;
	const PlanPath path (MemoPath (data.memo, stair.offset));
	const Int32 risers = stair.stepNum;
	const double rise = stair.riserHeight;
	const double halfWidth = stair.flightWidth / 2.0;
	if (!path.Valid () || risers < 1 || risers > MaxStairSteps || !(rise > 0.0) || !std::isfinite (rise) || !(halfWidth > PartTolerance) ||
		!std::isfinite (halfWidth) || !std::isfinite (stair.zCoordinate))
		return parts;
	const FlightPlan flightPlan (MemoLine (data.memo, stair.offset), halfWidth);
	if (!flightPlan.Valid ())
		return parts;
	double going = stair.treadDepth;
	if (!(going > PartTolerance) || !std::isfinite (going))
		going = risers > 1 ? path.Length () / (risers - 1) : 0.0;
	if (risers > 1 && !(going > PartTolerance))
		return parts;
	const double base = stair.zCoordinate;
	const double flight = going * (risers - 1);
	if (!std::isfinite (flight) || !std::isfinite (base + risers * rise))
		return parts;
	const double tread = std::min (TreadThickness, rise / 2.0);
	const double slope = risers > 1 ? rise / going : 0.0;
	// Risers stay clear of the structure below them and of the next riser.
	const double riser = risers > 1 ? std::min ({ RiserThickness, going / 2.0, tread / slope / 2.0 }) : RiserThickness;

	for (Int32 k = 1; k <= risers; ++k) {
		const double front = (k - 1) * going;
		const bool last = k == risers;
		const double from = last ? flight - riser : front;
		const double top = base + k * rise - (last ? 0.0 : tread);
		AddPart (parts, "stairRisers", static_cast<size_t> (k - 1),
				 FlatPrism (flightPlan.Strip (from, from + riser), base + (k - 1) * rise, top, nextPolygonId));
	}
	for (Int32 k = 1; k < risers; ++k) {
		const double top = base + k * rise;
		AddPart (parts, "stairTreads", static_cast<size_t> (k - 1),
				 FlatPrism (flightPlan.Strip ((k - 1) * going, k * going), top - tread, top, nextPolygonId));
	}
	if (risers < 2)
		return parts;
	// The waist, leg by leg: its profile in the leg's upright plane, swept across the flight.
	size_t piece = 0;
	for (size_t leg = 0; leg < path.Legs (); ++leg) {
		const bool lastLeg = leg + 1 == path.Legs ();
		const double from = std::max (0.0, path.LegStart (leg));
		const double to = lastLeg ? flight : std::min (flight, path.LegEnd (leg));
		if (!(to - from > PartTolerance))
			continue;
		const auto topAt = [&] (double along) { return slope * along - tread; };
		std::vector<API_Coord> profile { { from, topAt (from) }, { to, topAt (to) }, { to, topAt (to) - StructureWaist },
										 { from, topAt (from) - StructureWaist } };
		profile = PlanKeepWhere (profile, [] (const API_Coord& p) { return p.y; });
		if (profile.size () < 3 || std::abs (PlanSignedArea (profile)) <= PartTolerance)
			continue;
		const API_Coord& direction = path.Direction (leg);
		const API_Coord normal { -direction.y, direction.x };
		const API_Coord legStart = path.At (path.LegStart (leg));
		std::vector<Vec3> upright;
		for (const API_Coord& p : profile) {
			const API_Coord plan = Plus (Plus (legStart, direction, p.x - path.LegStart (leg)), normal, -halfWidth);
			upright.push_back ({ plan.x, plan.y, base + p.y });
		}
		AddPart (parts, "stairStructures", piece++,
				 SweptBody (std::move (upright), { normal.x * 2.0 * halfWidth, normal.y * 2.0 * halfWidth, 0.0 }, nextPolygonId));
	}
	return parts;
}

// ---- railings ----------------------------------------------------------------------------------

std::vector<PartBody> RailingParts (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<PartBody> parts;
	const API_RailingType& railing = data.element.railing;
	const std::vector<API_Coord> nodes = MemoPath (data.memo, { 0.0, 0.0 });
	const double base = PartStoryLevel (project, data.element.header.floorInd) + railing.bottomOffset;
	if (nodes.size () < 2 || !std::isfinite (base))
		return parts;
	const size_t legs = nodes.size () - 1;
	std::vector<double> heights (legs, railing.height);
	if (data.memo.railingSegments.has_value ())
		for (size_t i = 0; i < legs && i < data.memo.railingSegments->size (); ++i)
			if ((*data.memo.railingSegments)[i].height > 0.0)
				heights[i] = (*data.memo.railingSegments)[i].height;
	const auto legPath = [&] (size_t leg) { return PlanPath ({ nodes[leg], nodes[leg + 1] }); };
	const auto valid = [] (double height) { return height > PartTolerance && std::isfinite (height); };

	const double half = PostSize / 2.0;
	for (size_t node = 0; node < nodes.size (); ++node) {
		double height = 0.0;
		if (node > 0 && valid (heights[node - 1]))
			height = heights[node - 1];
		if (node < legs && valid (heights[node]))
			height = std::max (height, heights[node]);
		if (!(height > 0.0))
			continue;
		// Square to the leg it starts, the last to the leg it ends.
		const PlanPath leg = legPath (std::min (node, legs - 1));
		const double at = node < legs ? 0.0 : leg.Length ();
		AddPart (parts, "railingPosts", node, FlatPrism (leg.Band (at - half, at + half, half), base, base + height, nextPolygonId));
	}
	for (size_t i = 0; i < legs; ++i) {
		const PlanPath leg = legPath (i);
		const double height = heights[i];
		if (!valid (height) || !(leg.Length () > PostSize))
			continue;
		const double top = base + height;
		if (height > 2.0 * PanelGap + ToprailSize)
			AddPart (parts, "railingPanels", i,
					 FlatPrism (leg.Band (half, leg.Length () - half, PanelThickness / 2.0), base + PanelGap, top - PanelGap, nextPolygonId));
		AddPart (parts, "railingToprails", i,
				 FlatPrism (leg.Band (half, leg.Length () - half, ToprailSize / 2.0), top - std::min (ToprailSize, height), top, nextPolygonId));
		if (height > HandrailDrop + HandrailSize) {
			const API_Coord& d = leg.Direction (0);
			for (const double side : { 1.0, -1.0 }) {
				std::vector<API_Coord> outline = leg.Band (0.0, leg.Length (), HandrailSize / 2.0);
				for (API_Coord& corner : outline)
					corner = Plus (corner, { -d.y, d.x }, side * HandrailOffset);
				AddPart (parts, "railingHandrails", 2 * i + (side > 0.0 ? 0 : 1),
						 FlatPrism (outline, top - HandrailDrop - HandrailSize, top - HandrailDrop, nextPolygonId));
			}
		}
	}
	return parts;
}

// The type of the elements each part list holds.
API_ElemTypeID PartListType (const char* list)
{
	static const std::pair<const char*, API_ElemTypeID> lists[] = {
		{ "stairRisers", API_RiserID },			{ "stairTreads", API_TreadID },			{ "stairStructures", API_StairStructureID },
		{ "railingPosts", API_RailingPostID },	{ "railingPanels", API_RailingPanelID },	{ "railingToprails", API_RailingToprailID },
		{ "railingHandrails", API_RailingHandrailID },
	};
	for (const auto& [name, type] : lists)
		if (std::strcmp (name, list) == 0)
			return type;
	return API_ZombieElemID;
}

// The part element the owner's memo lists for a part body: one of the project of the list's type.
const ElementData* PartElementOf (const ProjectState& project, const ElementData& owner, const PartBody& part)
{
	const auto list = owner.memo.subelementLists.find (part.list);
	if (list == owner.memo.subelementLists.end () || part.index >= list->second.size ())
		return nullptr;
	const ElementData* element = FindElement (project, list->second[part.index]);
	return element != nullptr && element->element.header.type.typeID == PartListType (part.list) ? element : nullptr;
}

void Renumber (ModelBody& body, Int32& nextPolygonId)
{
	for (BodyFace& face : body.faces)
		face.polygonId = nextPolygonId++;
}

}

std::vector<PartBody> StairRailingPartBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	switch (data.element.header.type.typeID) {
		case API_StairID:	return StairParts (data, nextPolygonId);
		case API_RailingID:	return RailingParts (project, data, nextPolygonId);
		default:			return {};
	}
}

std::vector<ModelBody> StairRailingBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_ElemTypeID type = data.element.header.type.typeID;
	Int32 partPolygonId = 1;
	if (type == API_StairID || type == API_RailingID) {
		// A part the project holds as an element of its own answers its body itself.
		for (PartBody& part : StairRailingPartBodies (project, data, partPolygonId)) {
			if (PartElementOf (project, data, part) != nullptr)
				continue;
			Renumber (part.body, nextPolygonId);
			bodies.push_back (std::move (part.body));
		}
		return bodies;
	}
	const bool stairPart = type == API_RiserID || type == API_TreadID || type == API_StairStructureID;
	const API_Guid& guid = data.element.header.guid;
	for (const API_Guid& candidate : project.elementOrder) {
		const ElementData* owner = FindElement (project, candidate);
		if (owner == nullptr || owner->element.header.type.typeID != (stairPart ? API_StairID : API_RailingID))
			continue;
		bool listed = false;
		for (const auto& [name, guids] : owner->memo.subelementLists)
			listed = listed || std::find (guids.begin (), guids.end (), guid) != guids.end ();
		if (!listed)
			continue;
		for (PartBody& part : StairRailingPartBodies (project, *owner, partPolygonId)) {
			if (PartElementOf (project, *owner, part) == &data) {
				Renumber (part.body, nextPolygonId);
				bodies.push_back (std::move (part.body));
			}
		}
		break;
	}
	return bodies;
}

}
