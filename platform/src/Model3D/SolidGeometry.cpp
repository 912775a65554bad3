// Arcs, parametric profiles and plane cuts for the reader of other programs' IFC files. Arcs are
// divided so that no chord strays more than a millimetre from its arc, nor spans more than 5
// degrees: a profile's area and a body's volume then stay within a fraction of a percent of the
// curved shape's.
#include "Model3D/SolidGeometry.hpp"

#include "Core/PlanGeometry.hpp"
#include "Model3D/PlanRegionBoolean.hpp"
#include "Model3D/PolygonTriangulation.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace acstub::ifcread {

std::optional<Vec> Unit (Vec a)
{
	const double length = Length (a);
	if (!(length > 1e-12) || !std::isfinite (length))
		return std::nullopt;
	return a * (1.0 / length);
}

Frame Frame::Inverse () const
{
	const Vec rx { x.x, y.x, z.x }, ry { x.y, y.y, z.y }, rz { x.z, y.z, z.z };
	Frame inverse { {}, rx, ry, rz };
	inverse.o = inverse.Dir (o) * -1.0;
	return inverse;
}

bool Frame::Rigid () const
{
	constexpr double Slack = 1e-9;
	return std::fabs (Dot (x, x) - 1.0) < Slack && std::fabs (Dot (y, y) - 1.0) < Slack && std::fabs (Dot (z, z) - 1.0) < Slack &&
		   std::fabs (Dot (x, y)) < Slack && std::fabs (Dot (y, z)) < Slack && std::fabs (Dot (x, z)) < Slack && !Mirrors ();
}

Vec Frame::PlaneNormal () const
{
	const std::optional<Vec> normal = Unit (Cross (x, y));
	if (!normal.has_value ())
		return Unit (z).value_or (Vec { 0, 0, 1 });
	return Dot (*normal, z) < 0.0 ? *normal * -1.0 : *normal;
}

// ---- curves -------------------------------------------------------------------------------

int ArcSegments (double radius, double sweep)
{
	constexpr double MaxStep = 5.0 * std::numbers::pi / 180.0;
	constexpr double MaxDeviation = 0.001;
	constexpr int MaxSegments = 2048;		// a bound, so a huge radius cannot ask for millions of points
	const double span = std::fabs (sweep);
	if (!std::isfinite (span) || !std::isfinite (radius))
		return 1;
	double segments = std::ceil (span / MaxStep - 1e-9);
	if (radius > MaxDeviation)
		segments = std::max (segments, std::ceil (span / (2.0 * std::acos (1.0 - MaxDeviation / radius)) - 1e-9));
	return static_cast<int> (std::clamp (segments, 1.0, static_cast<double> (MaxSegments)));
}

std::vector<Vec> ArcPoints (const Frame& frame, double radiusX, double radiusY, double from, double sweep)
{
	const int segments = ArcSegments (std::max (radiusX, radiusY), sweep);
	std::vector<Vec> points;
	points.reserve (static_cast<size_t> (segments) + 1);
	for (int i = 0; i <= segments; ++i) {
		const double angle = from + sweep * i / segments;
		points.push_back (frame.At ({ radiusX * std::cos (angle), radiusY * std::sin (angle), 0.0 }));
	}
	return points;
}

std::vector<Vec> ArcThrough (Vec a, Vec b, Vec c)
{
	const Vec ab = b - a, ac = c - a, normal = Cross (ab, ac);
	const double twiceNormal = 2.0 * Dot (normal, normal);
	if (!(twiceNormal > 1e-24 * std::max (1.0, Dot (ab, ab) * Dot (ac, ac))))
		return { a, b, c };
	const Vec centre = a + (Cross (normal, ab) * Dot (ac, ac) + Cross (ac, normal) * Dot (ab, ab)) * (1.0 / twiceNormal);
	Frame frame;
	frame.o = centre;
	frame.x = *Unit (a - centre);
	frame.z = *Unit (normal);
	frame.y = Cross (frame.z, frame.x);
	// Seen from the normal, a, b and c follow each other counter-clockwise.
	double sweep = std::atan2 (Dot (c - centre, frame.y), Dot (c - centre, frame.x));
	if (sweep <= 0.0)
		sweep += 2.0 * std::numbers::pi;
	const double radius = Length (a - centre);
	return ArcPoints (frame, radius, radius, 0.0, sweep);
}

std::vector<Vec> RoundedCorners (const std::vector<Vec>& corners, const std::vector<double>& radii)
{
	std::vector<Vec> contour;
	const size_t count = corners.size ();
	for (size_t i = 0; i < count; ++i) {
		const Vec corner = corners[i], before = corners[(i + count - 1) % count], after = corners[(i + 1) % count];
		const double radius = i < radii.size () ? radii[i] : 0.0;
		const std::optional<Vec> toBefore = Unit (before - corner), toAfter = Unit (after - corner);
		const double opening = toBefore.has_value () && toAfter.has_value () ? std::acos (std::clamp (Dot (*toBefore, *toAfter), -1.0, 1.0)) : 0.0;
		if (!(radius > 0.0) || !(opening > 1e-9) || !(opening < std::numbers::pi - 1e-9)) {
			contour.push_back (corner);
			continue;
		}
		// Each leg may give half its length to the rounding at either end.
		const double room = std::min (Length (before - corner), Length (after - corner)) / 2.0;
		const double tangent = std::min (radius / std::tan (opening / 2.0), room);
		const double fitted = tangent * std::tan (opening / 2.0);
		const Vec start = corner + *toBefore * tangent, end = corner + *toAfter * tangent;
		const Vec centre = corner + *Unit (*toBefore + *toAfter) * (fitted / std::sin (opening / 2.0));
		const double from = std::atan2 (start.y - centre.y, start.x - centre.x);
		double sweep = std::atan2 (end.y - centre.y, end.x - centre.x) - from;
		while (sweep > std::numbers::pi)
			sweep -= 2.0 * std::numbers::pi;
		while (sweep <= -std::numbers::pi)
			sweep += 2.0 * std::numbers::pi;
		Frame at;
		at.o = centre;
		for (const Vec& p : ArcPoints (at, fitted, fitted, from, sweep))
			contour.push_back (p);
	}
	return contour;
}

double TwiceArea (const std::vector<Vec>& contour)
{
	return 2.0 * PlanSignedArea (contour);
}

// ---- parametric profiles ------------------------------------------------------------------

namespace {

void Require (bool sound)
{
	if (!sound)
		throw ProfileFault {};
}

bool Positive (std::initializer_list<double> sizes)
{
	return std::all_of (sizes.begin (), sizes.end (), [] (double size) { return size > 0.0 && std::isfinite (size); });
}

}

std::vector<Vec> RectangleContour (double xDim, double yDim, double radius)
{
	Require (Positive ({ xDim, yDim }));
	const double x = xDim / 2.0, y = yDim / 2.0;
	return RoundedCorners ({ { -x, -y }, { x, -y }, { x, y }, { -x, y } }, { radius, radius, radius, radius });
}

std::vector<Vec> EllipseContour (double radiusX, double radiusY)
{
	Require (Positive ({ radiusX, radiusY }));
	std::vector<Vec> points = ArcPoints (Frame {}, radiusX, radiusY, 0.0, 2.0 * std::numbers::pi);
	points.pop_back ();
	return points;
}

namespace {

// How much thicker a face sloped about the middle of a free part of that length is at its root
// (and thinner at its edge).
double SlopeGain (double freeLength, double slope)
{
	Require (std::isfinite (slope) && std::abs (slope) < std::numbers::pi / 2.0);
	return freeLength / 2.0 * std::tan (slope);
}

}

std::vector<Vec> IShapeContour (double width, double depth, double web, double flange, double fillet, double edge, double flangeSlope)
{
	Require (Positive ({ width, depth, web, flange }) && web < width && 2.0 * flange < depth);
	const double w = width / 2.0, d = depth / 2.0, a = web / 2.0;
	const double gain = SlopeGain (w - a, flangeSlope), root = flange + gain, tip = flange - gain;
	Require (tip > 0.0 && 2.0 * root < depth);
	return RoundedCorners ({ { -w, -d }, { w, -d }, { w, -d + tip }, { a, -d + root }, { a, d - root }, { w, d - tip }, { w, d },
							 { -w, d }, { -w, d - tip }, { -a, d - root }, { -a, -d + root }, { -w, -d + tip } },
						   { 0, 0, edge, fillet, fillet, edge, 0, 0, edge, fillet, fillet, edge });
}

// The leg of the depth on the left, the leg of the width at the bottom.
std::vector<Vec> LShapeContour (double depth, double width, double thickness, double fillet, double edge, double legSlope)
{
	Require (Positive ({ depth, width, thickness }) && thickness < depth && thickness < width);
	const double w = width / 2.0, d = depth / 2.0, t = thickness;
	const double k = std::tan (legSlope);
	Require (std::isfinite (k) && std::abs (k) < 1.0);
	// The upright leg's inner face x = -w + t + (yMid - y) k, the lying one's y = -d + t + (xMid - x) k,
	// each about the middle of its free part; they meet in the inner corner.
	const double yMid = t / 2.0, xMid = t / 2.0;
	const double x0 = -w + t + yMid * k, y0 = -d + t + xMid * k;	// both lines as x = x0 - y k, y = y0 - x k
	const double cx = (x0 - y0 * k) / (1.0 - k * k), cy = (y0 - x0 * k) / (1.0 - k * k);
	const double upTip = x0 - d * k, outTip = y0 - w * k;
	Require (upTip > -w && upTip < w && outTip > -d && outTip < d && cx > -w && cy > -d && cx < w && cy < d);
	return RoundedCorners ({ { -w, -d }, { w, -d }, { w, outTip }, { cx, cy }, { upTip, d }, { -w, d } }, { 0, 0, edge, fillet, edge, 0 });
}

// The flange on top.
std::vector<Vec> TShapeContour (double depth, double flangeWidth, double web, double flange, double fillet, double flangeEdge, double webEdge,
								double webSlope, double flangeSlope)
{
	Require (Positive ({ depth, flangeWidth, web, flange }) && web < flangeWidth && flange < depth);
	const double b = flangeWidth / 2.0, d = depth / 2.0, a = web / 2.0;
	const double kf = std::tan (flangeSlope), kw = std::tan (webSlope);
	Require (std::isfinite (kf) && std::isfinite (kw) && std::abs (kf * kw) < 1.0);
	// The flange's underside y = d - flange - (xMid - x) kf, the web's face x = a + (y - yMid) kw, each
	// about the middle of its free part; they meet at the root.
	const double xMid = (a + b) / 2.0, yMid = -flange / 2.0;
	const double rootX = (a + (d - flange - yMid - xMid * kf) * kw) / (1.0 - kf * kw);
	const double rootY = d - flange - (xMid - rootX) * kf;
	const double toe = a - (d + yMid) * kw, tipY = d - flange + (b - xMid) * kf;
	Require (toe > 0.0 && rootX < b && tipY < d && rootY > -d);
	return RoundedCorners ({ { -toe, -d }, { toe, -d }, { rootX, rootY }, { b, tipY }, { b, d }, { -b, d }, { -b, tipY }, { -rootX, rootY } },
						   { webEdge, webEdge, fillet, flangeEdge, 0, 0, flangeEdge, fillet });
}

// The web on the left, the flanges reaching to the right.
std::vector<Vec> UShapeContour (double depth, double flangeWidth, double web, double flange, double fillet, double edge, double flangeSlope)
{
	Require (Positive ({ depth, flangeWidth, web, flange }) && web < flangeWidth && 2.0 * flange < depth);
	const double b = flangeWidth / 2.0, d = depth / 2.0;
	const double gain = SlopeGain (flangeWidth - web, flangeSlope), root = flange + gain, tip = flange - gain;
	Require (tip > 0.0 && 2.0 * root < depth);
	return RoundedCorners ({ { -b, -d }, { b, -d }, { b, -d + tip }, { -b + web, -d + root }, { -b + web, d - root }, { b, d - tip },
							 { b, d }, { -b, d } },
						   { 0, 0, edge, fillet, fillet, edge, 0, 0 });
}

// A bent plate: the web on the left, its lips (of the girth) turned in at the flanges' ends; the
// bends are rounded inside by the fillet and outside by the fillet and the plate.
std::vector<Vec> CShapeContour (double depth, double width, double wall, double girth, double innerFillet)
{
	Require (Positive ({ depth, width, wall }) && 2.0 * wall < width && 2.0 * wall < depth && !(girth < 0.0) && 2.0 * girth < depth);
	const double w = width / 2.0, d = depth / 2.0, inner = innerFillet, outer = innerFillet > 0.0 ? innerFillet + wall : 0.0;
	if (!(girth > wall))
		return RoundedCorners ({ { -w, -d }, { w, -d }, { w, -d + wall }, { -w + wall, -d + wall }, { -w + wall, d - wall }, { w, d - wall }, { w, d }, { -w, d } },
							   { outer, 0, 0, inner, inner, 0, 0, outer });
	return RoundedCorners ({ { -w, -d }, { w, -d }, { w, -d + girth }, { w - wall, -d + girth }, { w - wall, -d + wall }, { -w + wall, -d + wall },
							 { -w + wall, d - wall }, { w - wall, d - wall }, { w - wall, d - girth }, { w, d - girth }, { w, d }, { -w, d } },
						   { outer, outer, 0, 0, inner, inner, inner, inner, 0, 0, outer, outer });
}

// The top flange reaching to the left, the bottom one to the right, as the letter.
std::vector<Vec> ZShapeContour (double depth, double flangeWidth, double web, double flange, double fillet, double edge)
{
	Require (Positive ({ depth, flangeWidth, web, flange }) && web < flangeWidth && 2.0 * flange < depth);
	const double b = flangeWidth, d = depth / 2.0, a = web / 2.0;
	return RoundedCorners ({ { -a, -d }, { b - a, -d }, { b - a, -d + flange }, { a, -d + flange }, { a, d }, { -b + a, d }, { -b + a, d - flange },
							 { -a, d - flange } },
						   { 0, 0, edge, fillet, 0, 0, edge, fillet });
}

// ---- bodies -------------------------------------------------------------------------------

namespace {

Vec AreaVector (const Loop& loop)
{
	Vec area;
	for (size_t i = 0; i < loop.size (); ++i)
		area = area + Cross (loop[i], loop[(i + 1) % loop.size ()]);
	return area * 0.5;
}

Vec FaceArea (const Face& face)
{
	Vec area = AreaVector (face.outer);
	for (const Loop& hole : face.holes)
		area = area + AreaVector (hole);
	return area;
}

constexpr double OnPlane = 1e-9;

using Key = std::tuple<long long, long long, long long>;

Key KeyOf (Vec p)
{
	return { std::llround (p.x * 1e7), std::llround (p.y * 1e7), std::llround (p.z * 1e7) };
}

// Where the plane cuts the edge, the same point whichever face the edge is walked from.
Vec Cut (Vec a, double da, Vec b, double db)
{
	// A corner on the plane is where the cut goes, exactly, whichever edge reaches it.
	if (std::fabs (da) <= OnPlane)
		return a;
	if (std::fabs (db) <= OnPlane)
		return b;
	if (std::tie (b.x, b.y, b.z) < std::tie (a.x, a.y, a.z)) {
		std::swap (a, b);
		std::swap (da, db);
	}
	return a + (b - a) * (da / (da - db));
}

bool Convex (const Loop& loop)
{
	const Vec normal = AreaVector (loop);
	for (size_t i = 0; i < loop.size (); ++i) {
		const Vec& a = loop[i];
		const Vec& b = loop[(i + 1) % loop.size ()];
		const Vec& c = loop[(i + 2) % loop.size ()];
		if (Dot (Cross (b - a, c - b), normal) < -1e-15)
			return false;
	}
	return true;
}

// The face as convex pieces: itself, or its triangles.
std::vector<Loop> ConvexPieces (const Face& face)
{
	if (face.holes.empty () && Convex (face.outer))
		return { face.outer };
	const std::optional<Vec> normal = Unit (FaceArea (face));
	if (!normal.has_value ())
		return {};
	const Vec origin = face.outer.front ();
	Vec first;
	for (const Vec& p : face.outer)
		if (const std::optional<Vec> along = Unit ((p - origin) - *normal * Dot (p - origin, *normal))) {
			first = *along;
			break;
		}
	const Vec second = Cross (*normal, first);
	std::map<std::pair<double, double>, Vec> corners;
	std::vector<std::vector<API_Coord>> contours;
	const auto flatten = [&] (const Loop& loop) {
		std::vector<API_Coord> flat;
		for (const Vec& p : loop) {
			const API_Coord c { Dot (p - origin, first), Dot (p - origin, second) };
			corners.emplace (std::pair (c.x, c.y), p);
			flat.push_back (c);
		}
		contours.push_back (std::move (flat));
	};
	flatten (face.outer);
	for (const Loop& hole : face.holes)
		flatten (hole);
	std::vector<Loop> pieces;
	for (const model::PlanTriangle& triangle : model::TriangulateContours (contours)) {
		Loop piece;
		for (const API_Coord& c : triangle) {
			const auto known = corners.find (std::pair (c.x, c.y));
			piece.push_back (known != corners.end () ? known->second : origin + first * c.x + second * c.y);
		}
		pieces.push_back (std::move (piece));
	}
	return pieces;
}

void Deduplicate (Loop& loop)
{
	Loop out;
	for (const Vec& p : loop)
		if (out.empty () || KeyOf (out.back ()) != KeyOf (p))
			out.push_back (p);
	while (out.size () > 1 && KeyOf (out.front ()) == KeyOf (out.back ()))
		out.pop_back ();
	loop = std::move (out);
}

// One convex piece cut: what stays, and the cut's edge in the direction the closing face walks it.
void ClipPiece (const Loop& piece, Vec origin, Vec normal, std::vector<Face>* kept, std::vector<std::pair<Vec, Vec>>& cuts)
{
	Loop out;
	std::optional<Vec> exit, entry;
	for (size_t i = 0; i < piece.size (); ++i) {
		const Vec a = piece[i], b = piece[(i + 1) % piece.size ()];
		const double da = Dot (a - origin, normal), db = Dot (b - origin, normal);
		const bool aIn = da <= OnPlane, bIn = db <= OnPlane;
		if (aIn)
			out.push_back (a);
		if (aIn != bIn) {
			const Vec at = Cut (a, da, b, db);
			out.push_back (at);
			(aIn ? exit : entry) = at;
		}
	}
	Deduplicate (out);
	if (kept != nullptr && out.size () >= 3 && Length (AreaVector (out)) > 1e-14)
		kept->push_back ({ std::move (out), {} });
	if (exit.has_value () && entry.has_value () && KeyOf (*exit) != KeyOf (*entry))
		cuts.emplace_back (*entry, *exit);
}

// The cut's edges chained into loops; outlines go counter-clockwise seen from `normal`, holes the other way.
std::vector<Face> Caps (const std::vector<std::pair<Vec, Vec>>& cuts, Vec normal)
{
	std::multimap<Key, size_t> from;
	for (size_t i = 0; i < cuts.size (); ++i)
		from.emplace (KeyOf (cuts[i].first), i);
	std::vector<bool> used (cuts.size (), false);
	std::vector<Loop> outlines, holes;
	for (size_t start = 0; start < cuts.size (); ++start) {
		if (used[start])
			continue;
		Loop loop;
		size_t at = start;
		bool closed = false;
		while (true) {
			used[at] = true;
			loop.push_back (cuts[at].first);
			const Key next = KeyOf (cuts[at].second);
			if (next == KeyOf (cuts[start].first)) {
				closed = true;
				break;
			}
			auto [low, high] = from.equal_range (next);
			while (low != high && used[low->second])
				++low;
			if (low == high)
				break;
			at = low->second;
		}
		Deduplicate (loop);
		if (!closed || loop.size () < 3)
			continue;
		const double area = Dot (AreaVector (loop), normal);
		if (std::fabs (area) > 1e-14)
			(area > 0.0 ? outlines : holes).push_back (std::move (loop));
	}
	std::vector<Face> caps;
	for (Loop& outline : outlines)
		caps.push_back ({ std::move (outline), {} });
	// Each hole in the smallest outline round it, judged in the plane.
	const Vec u = *Unit (std::fabs (normal.x) < 0.9 ? Cross (normal, Vec { 1, 0, 0 }) : Cross (normal, Vec { 0, 1, 0 }));
	const Vec v = Cross (normal, u);
	const auto inside = [&] (const Loop& loop, Vec p) {
		bool in = false;
		const double px = Dot (p, u), py = Dot (p, v);
		for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
			const double xi = Dot (loop[i], u), yi = Dot (loop[i], v), xj = Dot (loop[j], u), yj = Dot (loop[j], v);
			if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
				in = !in;
		}
		return in;
	};
	for (Loop& hole : holes) {
		Face* owner = nullptr;
		double ownerArea = 0.0;
		for (Face& cap : caps) {
			const double area = Dot (AreaVector (cap.outer), normal);
			if (inside (cap.outer, hole.front ()) && (owner == nullptr || area < ownerArea)) {
				owner = &cap;
				ownerArea = area;
			}
		}
		if (owner != nullptr)
			owner->holes.push_back (std::move (hole));
	}
	return caps;
}

}

double SignedVolume (const std::vector<Face>& faces)
{
	double volume = 0.0;
	for (const Face& face : faces)
		if (!face.outer.empty ())
			volume += Dot (face.outer.front (), FaceArea (face));
	return volume / 3.0;
}

namespace {

void Turn (Face& face)
{
	std::reverse (face.outer.begin (), face.outer.end ());
	for (Loop& hole : face.holes)
		std::reverse (hole.begin (), hole.end ());
}

}

void Reverse (std::vector<Face>& faces)
{
	for (Face& face : faces)
		Turn (face);
}

std::vector<Face> ClipByPlane (const std::vector<Face>& faces, Vec origin, Vec outward)
{
	const std::optional<Vec> normal = Unit (outward);
	if (!normal.has_value ())
		return faces;
	std::vector<Face> kept;
	std::vector<std::pair<Vec, Vec>> cuts;
	for (const Face& face : faces) {
		bool allIn = true, allOut = true;
		const auto judge = [&] (const Loop& loop) {
			for (const Vec& p : loop) {
				const double d = Dot (p - origin, *normal);
				allIn = allIn && d <= OnPlane;
				allOut = allOut && d > OnPlane;
			}
		};
		judge (face.outer);
		for (const Loop& hole : face.holes)
			judge (hole);
		if (allIn) {
			kept.push_back (face);
			continue;
		}
		if (allOut)
			continue;
		for (const Loop& piece : ConvexPieces (face))
			ClipPiece (piece, origin, *normal, &kept, cuts);
	}
	for (Face& cap : Caps (cuts, *normal))
		kept.push_back (std::move (cap));
	return kept;
}

// ---- bodies combined ----------------------------------------------------------------------

namespace {

constexpr double Weld = 1e-6;	// corners this close are one

// A plane's own axes, u x v along its normal n: a loop counter-clockwise about n has a positive area.
struct PlaneAxes {
	Vec origin, u, v, n;

	API_Coord To (Vec p) const
	{
		const Vec r = p - origin;
		return { Dot (r, u), Dot (r, v) };
	}
	Vec From (const API_Coord& p) const { return origin + u * p.x + v * p.y; }
};

PlaneAxes AxesOf (Vec origin, Vec normal)
{
	const Vec u = *Unit (Cross (std::fabs (normal.x) < 0.9 ? Vec { 1, 0, 0 } : Vec { 0, 1, 0 }, normal));
	return { origin, u, Cross (normal, u), normal };
}

struct Bounds {
	Vec low { HUGE_VAL, HUGE_VAL, HUGE_VAL }, high { -HUGE_VAL, -HUGE_VAL, -HUGE_VAL };

	void Add (Vec p)
	{
		low = { std::min (low.x, p.x), std::min (low.y, p.y), std::min (low.z, p.z) };
		high = { std::max (high.x, p.x), std::max (high.y, p.y), std::max (high.z, p.z) };
	}
	bool Meets (const Bounds& other, double slack) const
	{
		return low.x <= other.high.x + slack && other.low.x <= high.x + slack && low.y <= other.high.y + slack && other.low.y <= high.y + slack &&
			   low.z <= other.high.z + slack && other.low.z <= high.z + slack;
	}
	// Whether the plane passes through the box, or within slack of it.
	bool Crosses (Vec origin, Vec normal, double slack) const
	{
		double lowest = HUGE_VAL, highest = -HUGE_VAL;
		for (int corner = 0; corner < 8; ++corner) {
			const Vec p { corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z };
			const double d = Dot (p - origin, normal);
			lowest = std::min (lowest, d);
			highest = std::max (highest, d);
		}
		return lowest <= slack && highest >= -slack;
	}
};

Bounds BoundsOf (const Loop& loop)
{
	Bounds bounds;
	for (const Vec& p : loop)
		bounds.Add (p);
	return bounds;
}

// A body ready to be cut by the planes of the other body's faces: its faces in convex pieces, and
// a tree of boxes over them, so that a plane finds the pieces it crosses without a walk of all.
struct Pieces {
	struct Node {
		Bounds   box;
		uint32_t first = 0, count = 0;	// a leaf's pieces in `order`; else its children follow it and start at `second`
		uint32_t second = 0;
	};

	std::vector<Loop>     loops;
	std::vector<Bounds>   bounds;
	Bounds                all;
	std::vector<Node>     nodes;
	std::vector<uint32_t> order;

	// Walks down the nodes whose boxes `enter` takes, handing the pieces of each leaf reached to
	// `piece` until it answers false.
	template <typename Enter, typename Piece>
	void Visit (const Enter& enter, const Piece& piece) const
	{
		uint32_t stack[64];
		size_t depth = 0;
		if (!nodes.empty ())
			stack[depth++] = 0;
		while (depth > 0) {
			const Node& node = nodes[stack[--depth]];
			if (!enter (node.box))
				continue;
			if (node.count == 0) {
				stack[depth++] = static_cast<uint32_t> (&node - nodes.data ()) + 1;
				stack[depth++] = node.second;
				continue;
			}
			for (uint32_t i = node.first; i < node.first + node.count; ++i)
				if (!piece (order[i]))
					return;
		}
	}

	// The pieces whose boxes the plane crosses (within slack), in their own order.
	std::vector<uint32_t> Crossed (Vec origin, Vec normal, double slack) const
	{
		std::vector<uint32_t> found;
		const auto crosses = [&] (const Bounds& box) { return box.Crosses (origin, normal, slack); };
		Visit (crosses, [&] (uint32_t i) {
			if (crosses (bounds[i]))
				found.push_back (i);
			return true;
		});
		std::sort (found.begin (), found.end ());
		return found;
	}

	// Whether a piece the plane crosses (within slack) has a box that meets `box` (within slack).
	bool CrossedNear (Vec origin, Vec normal, const Bounds& box, double slack) const
	{
		bool near = false;
		const auto meets = [&] (const Bounds& other) { return other.Meets (box, slack) && other.Crosses (origin, normal, slack); };
		Visit (meets, [&] (uint32_t i) { return !(near = meets (bounds[i])); });
		return near;
	}

	// Whether the point lies within the body, by the pieces a ray from it passes through; none when
	// every ray tried runs through an edge or along a piece, or starts on one.
	std::optional<bool> Contains (Vec p) const
	{
		constexpr double Margin = 1e-9;
		static const Vec rays[] = { { 0.5773, 0.5778, 0.5768 }, { -0.6123, 0.4471, 0.6521 }, { 0.3319, -0.8117, 0.4806 }, { -0.2213, -0.3719, -0.9015 } };
		for (const Vec& ray : rays) {
			bool clean = true, inside = false;
			Visit ([&] (const Bounds& box) { return Hits (box, p, ray, Margin); }, [&] (uint32_t i) {
				const Loop& piece = loops[i];
				const std::optional<Vec> normal = Unit (AreaVector (piece));
				if (!normal.has_value ())
					return true;
				const double across = Dot (ray, *normal), height = Dot (piece.front () - p, *normal);
				if (std::fabs (across) < 1e-9)
					return clean = !Hits (bounds[i], p, ray, Margin);
				const double t = height / across;
				if (t < -Margin)
					return true;
				// How far inside the piece the ray passes: ambiguous on an edge or at the start.
				const Vec at = p + ray * t;
				double nearest = HUGE_VAL;
				for (size_t k = 0; k < piece.size (); ++k) {
					const Vec a = piece[k], b = piece[(k + 1) % piece.size ()];
					if (const double length = Length (b - a); length > 0.0)
						nearest = std::min (nearest, Dot (Cross (b - a, at - a), *normal) / length);
				}
				if (std::fabs (nearest) <= Margin || t <= Margin)
					return clean = nearest < -Margin;
				if (nearest > 0.0)
					inside = !inside;
				return true;
			});
			if (clean)
				return inside;
		}
		return std::nullopt;
	}

	// Whether the ray from p meets the box grown by slack.
	static bool Hits (const Bounds& box, Vec p, Vec ray, double slack)
	{
		double low = 0.0, high = HUGE_VAL;
		const double from[] = { p.x, p.y, p.z }, along[] = { ray.x, ray.y, ray.z };
		const double lows[] = { box.low.x - slack, box.low.y - slack, box.low.z - slack }, highs[] = { box.high.x + slack, box.high.y + slack, box.high.z + slack };
		for (int axis = 0; axis < 3; ++axis) {
			if (along[axis] == 0.0) {
				if (from[axis] < lows[axis] || from[axis] > highs[axis])
					return false;
				continue;
			}
			double t0 = (lows[axis] - from[axis]) / along[axis], t1 = (highs[axis] - from[axis]) / along[axis];
			if (t0 > t1)
				std::swap (t0, t1);
			low = std::max (low, t0);
			high = std::min (high, t1);
			if (low > high)
				return false;
		}
		return true;
	}

	// Halves at the middle piece along the longest side of the centres' box, down to leaves of four.
	uint32_t Build (uint32_t first, uint32_t count, int level)
	{
		const uint32_t at = static_cast<uint32_t> (nodes.size ());
		nodes.emplace_back ();
		Bounds box, centres;
		for (uint32_t i = first; i < first + count; ++i) {
			const Bounds& b = bounds[order[i]];
			box.Add (b.low);
			box.Add (b.high);
			centres.Add ((b.low + b.high) * 0.5);
		}
		nodes[at].box = box;
		if (count <= 4 || level >= 60) {
			nodes[at].first = first;
			nodes[at].count = count;
			return at;
		}
		const Vec size = centres.high - centres.low;
		const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
		const auto centre = [&] (uint32_t piece) {
			const Bounds& b = bounds[piece];
			return axis == 0 ? b.low.x + b.high.x : axis == 1 ? b.low.y + b.high.y : b.low.z + b.high.z;
		};
		const uint32_t half = count / 2;
		std::nth_element (order.begin () + first, order.begin () + first + half, order.begin () + first + count,
						  [&] (uint32_t a, uint32_t b) { return centre (a) < centre (b); });
		Build (first, half, level + 1);
		const uint32_t second = Build (first + half, count - half, level + 1);
		nodes[at].second = second;
		return at;
	}
};

Pieces PiecesOf (const std::vector<Face>& faces)
{
	Pieces pieces;
	for (const Face& face : faces)
		for (Loop& piece : ConvexPieces (face)) {
			pieces.bounds.push_back (BoundsOf (piece));
			for (const Vec& p : piece)
				pieces.all.Add (p);
			pieces.loops.push_back (std::move (piece));
		}
	pieces.order.resize (pieces.loops.size ());
	for (uint32_t i = 0; i < pieces.order.size (); ++i)
		pieces.order[i] = i;
	if (!pieces.loops.empty ())
		pieces.Build (0, static_cast<uint32_t> (pieces.loops.size ()), 0);
	return pieces;
}

using Region = std::vector<std::vector<API_Coord>>;	// an outline, then its holes

// The body's section by the plane as it is just behind the plane (against its normal) or just in
// front of it, in the plane's axes: a face of the body lying in the plane belongs to the side the
// body lies on.
std::vector<std::vector<API_Coord>> SectionSeen (const Pieces& body, const PlaneAxes& axes, bool behind)
{
	std::vector<std::vector<API_Coord>> loops;
	constexpr double Slack = 1e-7;
	if (!body.all.Crosses (axes.origin, axes.n, Slack))
		return loops;
	// A corner on the plane counts as lying on the side away from `towards`: as if the plane stood
	// a little way towards it.
	const Vec towards = behind ? axes.n * -1.0 : axes.n;
	std::vector<std::pair<Vec, Vec>> cuts;
	for (const uint32_t i : body.Crossed (axes.origin, axes.n, Slack)) {
		// A piece whose corners all lie on one side makes no cut.
		const Loop& piece = body.loops[i];
		const bool firstIn = Dot (piece.front () - axes.origin, towards) <= OnPlane;
		if (std::any_of (piece.begin () + 1, piece.end (), [&] (const Vec& p) { return (Dot (p - axes.origin, towards) <= OnPlane) != firstIn; }))
			ClipPiece (piece, axes.origin, towards, nullptr, cuts);
	}
	for (const Face& cap : Caps (cuts, towards)) {
		std::vector<const Loop*> capLoops { &cap.outer };
		for (const Loop& hole : cap.holes)
			capLoops.push_back (&hole);
		for (const Loop* loop : capLoops) {
			std::vector<API_Coord>& flat = loops.emplace_back ();
			for (const Vec& p : *loop)
				flat.push_back (axes.To (p));
			if (behind)
				std::reverse (flat.begin (), flat.end ());
		}
	}
	return loops;
}

std::vector<Region> Combined (const std::vector<Region>& regions, const std::vector<std::vector<API_Coord>>& other, model::RegionOperation operation)
{
	if (other.empty ())
		return operation == model::RegionOperation::Difference ? regions : std::vector<Region> {};
	std::vector<Region> out;
	for (const Region& region : regions)
		for (Region& part : model::CombinePlanRegions (region, other, operation))
			out.push_back (std::move (part));
	return out;
}

// A piece of a face is kept by where the other body lies just behind it and just in front of it.
// First body: a union keeps what has none of the other in front (a face both bodies share, once);
// an intersection what has the other behind; a difference what has none of it behind (so that a
// face where the second body touches from outside stays). Second body: a union keeps what lies
// clear of the first, an intersection and a difference what lies within it, the difference
// turned to face into the hole it makes.
struct Step {
	bool                   behind;
	model::RegionOperation operation;
};

std::vector<Step> StepsOf (bool first, BodyOperation operation)
{
	using model::RegionOperation;
	if (first)
		switch (operation) {
			case BodyOperation::Union: return { { false, RegionOperation::Difference } };
			case BodyOperation::Intersection: return { { true, RegionOperation::Intersection } };
			case BodyOperation::Difference: return { { true, RegionOperation::Difference } };
		}
	if (operation == BodyOperation::Union)
		return { { true, RegionOperation::Difference }, { false, RegionOperation::Difference } };
	return { { true, RegionOperation::Intersection }, { false, RegionOperation::Intersection } };
}

// The face as it was, not its corners turned through the plane's axes and back.
void KeepWhole (const Face& face, bool turn, std::vector<Face>& out)
{
	out.push_back (face);
	if (turn)
		Turn (out.back ());
}

void KeepOfFace (const Face& face, const Pieces& other, bool first, BodyOperation operation, std::vector<Face>& out)
{
	const std::optional<Vec> normal = Unit (FaceArea (face));
	if (!normal.has_value () || face.outer.size () < 3)
		return;
	const std::vector<Step> steps = StepsOf (first, operation);
	const bool turn = !first && operation == BodyOperation::Difference;
	const bool clear = !BoundsOf (face.outer).Meets (other.all, 1e-7);
	const PlaneAxes axes = AxesOf (face.outer.front (), *normal);
	std::vector<std::vector<std::vector<API_Coord>>> kept;
	bool untouched = true;
	{
		Region own;
		const auto flatten = [&] (const Loop& loop) {
			std::vector<API_Coord>& flat = own.emplace_back ();
			for (const Vec& p : loop)
				flat.push_back (axes.To (p));
		};
		flatten (face.outer);
		for (const Loop& hole : face.holes)
			flatten (hole);
		kept.push_back (std::move (own));
	}
	// Where no piece of the other body crosses the face's plane within the face's box, the section
	// there is all of the box or none of it, just behind the plane as in front: the whole face is
	// kept or left by whether a point of it lies within the other body.
	const Bounds box = BoundsOf (face.outer);
	if (!clear && !other.CrossedNear (axes.origin, axes.n, box, 1e-7)) {
		Vec middle;
		for (const Vec& p : face.outer)
			middle = middle + p;
		if (const std::optional<bool> within = other.Contains (middle * (1.0 / static_cast<double> (face.outer.size ())))) {
			bool keep = true;
			for (const Step& step : steps)
				keep = keep && (step.operation == model::RegionOperation::Intersection) == *within;
			if (keep)
				KeepWhole (face, turn, out);
			return;
		}
	}
	for (const Step& step : steps) {
		const std::vector<std::vector<API_Coord>> section = clear ? std::vector<std::vector<API_Coord>> {} : SectionSeen (other, axes, step.behind);
		if (section.empty () && step.operation == model::RegionOperation::Difference)
			continue;
		untouched = false;
		kept = Combined (kept, section, step.operation);
		if (kept.empty ())
			return;
	}
	if (untouched) {
		KeepWhole (face, turn, out);
		return;
	}
	for (const Region& region : kept) {
		Face piece;
		for (size_t c = 0; c < region.size (); ++c) {
			Loop loop;
			for (const API_Coord& p : region[c])
				loop.push_back (axes.From (p));
			if (turn)
				std::reverse (loop.begin (), loop.end ());
			(c == 0 ? piece.outer : piece.holes.emplace_back ()) = std::move (loop);
		}
		out.push_back (std::move (piece));
	}
}

using IndexLoop = std::vector<size_t>;

std::uint64_t EdgeKey (size_t a, size_t b)
{
	return (static_cast<std::uint64_t> (a) << 32) | static_cast<std::uint64_t> (b);
}

std::unordered_map<std::uint64_t, int> Walks (const std::vector<std::vector<IndexLoop>>& faces)
{
	std::unordered_map<std::uint64_t, int> walks;
	for (const std::vector<IndexLoop>& face : faces)
		for (const IndexLoop& loop : face)
			for (size_t i = 0; i < loop.size (); ++i)
				++walks[EdgeKey (loop[i], loop[(i + 1) % loop.size ()])];
	return walks;
}

Vec NormalOf (const IndexLoop& loop, const Welder& welder)
{
	Vec area;
	for (size_t i = 0; i < loop.size (); ++i)
		area = area + Cross (welder.At (loop[i]), welder.At (loop[(i + 1) % loop.size ()]));
	return Unit (area).value_or (Vec {});
}

size_t Root (std::vector<size_t>& parent, size_t at)
{
	while (parent[at] != at)
		at = parent[at] = parent[parent[at]];
	return at;
}

// Bodies that touch along an edge leave it walked several times each way; across such an edge a
// face is not of the shell of the faces beside it unless its shell closes only with theirs.
std::vector<size_t> ShellsOfIndexed (const std::vector<std::vector<IndexLoop>>& faces)
{
	const std::unordered_map<std::uint64_t, int> walks = Walks (faces);
	const auto touching = [&] (std::uint64_t key) {
		const auto back = walks.find (EdgeKey (static_cast<size_t> (key & 0xffffffffu), static_cast<size_t> (key >> 32)));
		return walks.at (key) > 1 && back != walks.end () && back->second == walks.at (key);
	};
	std::vector<size_t> parent (faces.size ());
	for (size_t f = 0; f < faces.size (); ++f)
		parent[f] = f;
	std::unordered_map<std::uint64_t, size_t> firstOfEdge;	// by the edge either way
	std::unordered_map<std::uint64_t, std::vector<size_t>> touchingFaces;
	for (size_t f = 0; f < faces.size (); ++f)
		for (const IndexLoop& loop : faces[f])
			for (size_t i = 0; i < loop.size (); ++i) {
				const size_t a = loop[i], b = loop[(i + 1) % loop.size ()];
				const std::uint64_t key = EdgeKey (a, b), either = EdgeKey (std::min (a, b), std::max (a, b));
				if (touching (key)) {
					touchingFaces[either].push_back (f);
					continue;
				}
				const auto [at, added] = firstOfEdge.emplace (either, f);
				if (!added && Root (parent, at->second) != Root (parent, f))
					parent[Root (parent, at->second)] = Root (parent, f);
			}
	// A shell that walks a touching edge unevenly closes only with the others there.
	for (const auto& [either, members] : touchingFaces) {
		const size_t low = static_cast<size_t> (either >> 32), high = static_cast<size_t> (either & 0xffffffffu);
		std::unordered_map<size_t, int> balance;
		for (const size_t f : members)
			for (const IndexLoop& loop : faces[f])
				for (size_t i = 0; i < loop.size (); ++i) {
					const size_t a = loop[i], b = loop[(i + 1) % loop.size ()];
					if (a == low && b == high)
						++balance[Root (parent, f)];
					else if (a == high && b == low)
						--balance[Root (parent, f)];
				}
		if (std::any_of (balance.begin (), balance.end (), [] (const auto& entry) { return entry.second != 0; }))
			for (const size_t f : members)
				if (Root (parent, f) != Root (parent, members.front ()))
					parent[Root (parent, f)] = Root (parent, members.front ());
	}
	std::vector<size_t> shell (faces.size ());
	std::unordered_map<size_t, size_t> number;
	for (size_t f = 0; f < faces.size (); ++f)
		shell[f] = number.emplace (Root (parent, f), number.size ()).first->second;
	return shell;
}

// Faces of a closed body that meet at an edge in one plane made one face: the edges they share go,
// the others are chained into its outline and holes, turning furthest left where a corner has
// several ways on (faces that touch at a corner only stay apart).
void JoinFacesInOnePlane (std::vector<std::vector<IndexLoop>>& faces, const Welder& welder)
{
	std::vector<Vec> normals;
	for (const std::vector<IndexLoop>& face : faces)
		normals.push_back (NormalOf (face.front (), welder));
	std::unordered_map<std::uint64_t, size_t> faceOfEdge;
	for (size_t f = 0; f < faces.size (); ++f)
		for (const IndexLoop& loop : faces[f])
			for (size_t i = 0; i < loop.size (); ++i)
				faceOfEdge[EdgeKey (loop[i], loop[(i + 1) % loop.size ()])] = f;
	std::vector<size_t> parent (faces.size ());
	for (size_t f = 0; f < faces.size (); ++f)
		parent[f] = f;
	bool joined = false;
	for (const auto& [key, f] : faceOfEdge) {
		const auto other = faceOfEdge.find (EdgeKey (static_cast<size_t> (key & 0xffffffffu), static_cast<size_t> (key >> 32)));
		if (other == faceOfEdge.end () || other->second == f || Dot (normals[f], normals[other->second]) < 1.0 - 1e-9)
			continue;
		const Vec origin = welder.At (faces[f].front ().front ());
		const bool inPlane = std::all_of (faces[other->second].front ().begin (), faces[other->second].front ().end (),
										  [&] (size_t c) { return std::fabs (Dot (welder.At (c) - origin, normals[f])) <= Weld; });
		if (inPlane && Root (parent, f) != Root (parent, other->second)) {
			parent[Root (parent, f)] = Root (parent, other->second);
			joined = true;
		}
	}
	if (!joined)
		return;
	std::unordered_map<size_t, std::vector<size_t>> groups;
	for (size_t f = 0; f < faces.size (); ++f)
		groups[Root (parent, f)].push_back (f);
	std::vector<std::vector<IndexLoop>> out;
	for (size_t f = 0; f < faces.size (); ++f) {
		const std::vector<size_t>& group = groups[Root (parent, f)];
		if (group.size () == 1) {
			out.push_back (std::move (faces[f]));
			continue;
		}
		if (group.front () != f)
			continue;
		// The group's edges that no other face of it walks back.
		std::unordered_map<std::uint64_t, int> walks;
		for (const size_t member : group)
			for (const IndexLoop& loop : faces[member])
				for (size_t i = 0; i < loop.size (); ++i)
					++walks[EdgeKey (loop[i], loop[(i + 1) % loop.size ()])];
		std::vector<std::pair<size_t, size_t>> edges;
		std::unordered_map<size_t, std::vector<size_t>> outgoing;
		for (const auto& [key, count] : walks) {
			const size_t a = static_cast<size_t> (key >> 32), b = static_cast<size_t> (key & 0xffffffffu);
			if (walks.count (EdgeKey (b, a)) != 0)
				continue;
			outgoing[a].push_back (edges.size ());
			edges.emplace_back (a, b);
		}
		const PlaneAxes axes = AxesOf (welder.At (faces[f].front ().front ()), normals[f]);
		std::vector<bool> used (edges.size (), false);
		std::vector<IndexLoop> outlines, holes;
		bool chained = true;
		for (size_t first = 0; first < edges.size () && chained; ++first) {
			if (used[first])
				continue;
			IndexLoop loop;
			size_t at = first;
			while (true) {
				used[at] = true;
				loop.push_back (edges[at].first);
				const size_t from = edges[at].first, to = edges[at].second;
				if (to == edges[first].first)
					break;
				const API_Coord p = axes.To (welder.At (from)), q = axes.To (welder.At (to));
				size_t pick = edges.size ();
				double best = -10.0;
				for (const size_t candidate : outgoing[to]) {
					if (used[candidate])
						continue;
					const API_Coord r = axes.To (welder.At (edges[candidate].second));
					const double inX = q.x - p.x, inY = q.y - p.y, outX = r.x - q.x, outY = r.y - q.y;
					const double turn = std::atan2 (inX * outY - inY * outX, inX * outX + inY * outY);
					if (turn > best) {
						best = turn;
						pick = candidate;
					}
				}
				if (pick == edges.size ()) {
					chained = false;
					break;
				}
				at = pick;
			}
			Loop points;
			for (const size_t c : loop)
				points.push_back (welder.At (c));
			(Dot (AreaVector (points), normals[f]) > 0.0 ? outlines : holes).push_back (std::move (loop));
		}
		if (!chained) {
			for (const size_t member : group)
				out.push_back (std::move (faces[member]));
			continue;
		}
		std::vector<std::vector<IndexLoop>> made;
		for (IndexLoop& outline : outlines)
			made.push_back ({ std::move (outline) });
		const auto inside = [&] (const IndexLoop& loop, Vec point) {
			const API_Coord p = axes.To (point);
			bool in = false;
			for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
				const API_Coord a = axes.To (welder.At (loop[i])), b = axes.To (welder.At (loop[j]));
				if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
					in = !in;
			}
			return in;
		};
		for (IndexLoop& hole : holes) {
			// Judged at the middle of a hole's edge, which lies on no outline.
			const Vec probe = (welder.At (hole[0]) + welder.At (hole[1])) * 0.5;
			std::vector<IndexLoop>* owner = nullptr;
			double ownerArea = 0.0;
			for (std::vector<IndexLoop>& face : made) {
				Loop points;
				for (const size_t c : face.front ())
					points.push_back (welder.At (c));
				const double area = Length (AreaVector (points));
				if (inside (face.front (), probe) && (owner == nullptr || area < ownerArea)) {
					owner = &face;
					ownerArea = area;
				}
			}
			if (owner != nullptr)
				owner->push_back (std::move (hole));
		}
		for (std::vector<IndexLoop>& face : made)
			out.push_back (std::move (face));
	}
	faces = std::move (out);
}

// The faces with their corners welded, faces that fold to no area left out, and each edge walked
// one way only given the corners lying on it (where a face beside it was divided): none unless
// every edge is then walked once each way. With join, faces that meet in one plane become one.
std::optional<std::vector<Face>> Sealed (const std::vector<Face>& faces, bool join = false)
{
	Welder welder (Weld);
	std::vector<std::vector<IndexLoop>> indexed;
	for (const Face& face : faces) {
		std::vector<IndexLoop> loops;
		std::vector<const Loop*> all { &face.outer };
		for (const Loop& hole : face.holes)
			all.push_back (&hole);
		for (const Loop* loop : all) {
			IndexLoop out;
			for (const Vec& p : *loop)
				if (const size_t index = welder.Index (p); out.empty () || out.back () != index)
					out.push_back (index);
			while (out.size () > 1 && out.front () == out.back ())
				out.pop_back ();
			Loop at;
			for (const size_t index : out)
				at.push_back (welder.At (index));
			if (out.size () < 3 || !(Length (AreaVector (at)) > 1e-12)) {
				if (loop == &face.outer)
					break;
				continue;
			}
			loops.push_back (std::move (out));
		}
		if (!loops.empty () && loops.front ().size () >= 3 && !face.outer.empty ())
			indexed.push_back (std::move (loops));
	}
	std::unordered_map<std::uint64_t, int> walks = Walks (indexed);
	std::vector<size_t> loose;
	for (const auto& [key, count] : walks) {
		const size_t a = static_cast<size_t> (key >> 32), b = static_cast<size_t> (key & 0xffffffffu);
		if (walks.count (EdgeKey (b, a)) == 0) {
			loose.push_back (a);
			loose.push_back (b);
		}
	}
	std::sort (loose.begin (), loose.end ());
	loose.erase (std::unique (loose.begin (), loose.end ()), loose.end ());
	if (!loose.empty ()) {
		for (std::vector<IndexLoop>& face : indexed)
			for (IndexLoop& loop : face) {
				IndexLoop mended;
				for (size_t i = 0; i < loop.size (); ++i) {
					const size_t a = loop[i], b = loop[(i + 1) % loop.size ()];
					mended.push_back (a);
					if (walks.count (EdgeKey (b, a)) != 0)
						continue;
					const Vec from = welder.At (a), along = welder.At (b) - from;
					const double length2 = Dot (along, along);
					std::vector<std::pair<double, size_t>> between;
					for (const size_t c : loose) {
						if (c == a || c == b)
							continue;
						const Vec r = welder.At (c) - from;
						const double t = Dot (r, along) / length2;
						if (t > 0.0 && t < 1.0 && Length (r - along * t) <= Weld)
							between.emplace_back (t, c);
					}
					std::sort (between.begin (), between.end ());
					for (const auto& [t, c] : between)
						mended.push_back (c);
				}
				loop = std::move (mended);
			}
		walks = Walks (indexed);
	}
	bool touching = false;
	for (const auto& [key, count] : walks) {
		const auto back = walks.find (EdgeKey (static_cast<size_t> (key & 0xffffffffu), static_cast<size_t> (key >> 32)));
		if (back == walks.end () || back->second != count)
			return std::nullopt;
		touching = touching || count > 1;
	}
	if (join && !touching)
		JoinFacesInOnePlane (indexed, welder);
	else if (join) {
		// Each shell joined on its own, where its own edges are walked once each way; the faces by shell.
		const std::vector<size_t> shell = ShellsOfIndexed (indexed);
		std::vector<std::vector<std::vector<IndexLoop>>> shells;
		for (size_t f = 0; f < indexed.size (); ++f) {
			if (shell[f] >= shells.size ())
				shells.resize (shell[f] + 1);
			shells[shell[f]].push_back (std::move (indexed[f]));
		}
		indexed.clear ();
		for (std::vector<std::vector<IndexLoop>>& faces : shells) {
			const std::unordered_map<std::uint64_t, int> own = Walks (faces);
			if (std::all_of (own.begin (), own.end (), [] (const auto& entry) { return entry.second == 1; }))
				JoinFacesInOnePlane (faces, welder);
			for (std::vector<IndexLoop>& face : faces)
				indexed.push_back (std::move (face));
		}
	}
	std::vector<Face> sealed;
	for (const std::vector<IndexLoop>& face : indexed) {
		Face& out = sealed.emplace_back ();
		for (size_t c = 0; c < face.size (); ++c) {
			Loop loop;
			for (const size_t index : face[c])
				loop.push_back (welder.At (index));
			(c == 0 ? out.outer : out.holes.emplace_back ()) = std::move (loop);
		}
	}
	return sealed;
}

}

std::vector<size_t> ShellsOf (const std::vector<std::vector<std::vector<size_t>>>& faces)
{
	return ShellsOfIndexed (faces);
}

SeparatedCorners SeparateCorners (const std::vector<Vec>& points, const std::vector<std::vector<std::vector<size_t>>>& faces)
{
	// One node for each corner of each loop; nodes joined are one vertex.
	std::vector<std::vector<size_t>> start (faces.size ());
	size_t nodes = 0;
	for (size_t f = 0; f < faces.size (); ++f)
		for (const std::vector<size_t>& loop : faces[f]) {
			start[f].push_back (nodes);
			nodes += loop.size ();
		}
	std::vector<size_t> parent (nodes);
	for (size_t n = 0; n < nodes; ++n)
		parent[n] = n;
	const auto join = [&] (size_t a, size_t b) {
		if (Root (parent, a) != Root (parent, b))
			parent[Root (parent, a)] = Root (parent, b);
	};
	struct Walk {
		size_t face, low, high;		// the nodes at the edge's lower and higher point
		bool   up;					// from the lower point to the higher
	};
	std::unordered_map<std::uint64_t, std::vector<Walk>> walksOf;
	for (size_t f = 0; f < faces.size (); ++f)
		for (size_t l = 0; l < faces[f].size (); ++l) {
			const std::vector<size_t>& loop = faces[f][l];
			for (size_t i = 0; i < loop.size (); ++i) {
				const size_t j = (i + 1) % loop.size (), a = loop[i], b = loop[j];
				if (a == b)
					continue;
				const size_t here = start[f][l] + i, next = start[f][l] + j;
				walksOf[EdgeKey (std::min (a, b), std::max (a, b))].push_back (a < b ? Walk { f, here, next, true } : Walk { f, next, here, false });
			}
		}
	std::vector<Vec> normals;
	for (const std::vector<std::vector<size_t>>& face : faces) {
		Loop outline;
		for (const size_t c : face.front ())
			outline.push_back (points[c]);
		normals.push_back (Unit (AreaVector (outline)).value_or (Vec {}));
	}
	const auto joinWalks = [&] (const Walk& a, const Walk& b) {
		join (a.low, b.low);
		join (a.high, b.high);
	};
	for (auto& [key, walks] : walksOf) {
		const size_t ups = static_cast<size_t> (std::count_if (walks.begin (), walks.end (), [] (const Walk& w) { return w.up; }));
		bool paired = false;
		if (walks.size () > 2 && ups * 2 == walks.size ()) {
			// Round the edge by angle; each face goes with its neighbour on the side of its body.
			const Vec low = points[static_cast<size_t> (key >> 32)], high = points[static_cast<size_t> (key & 0xffffffffu)];
			const std::optional<Vec> along = Unit (high - low);
			if (along.has_value ()) {
				const PlaneAxes axes = AxesOf (low, *along);
				std::vector<std::pair<double, size_t>> round;
				std::vector<bool> bodyAhead (walks.size ());
				for (size_t w = 0; w < walks.size (); ++w) {
					const Vec n = normals[walks[w].face], inward = Cross (n, walks[w].up ? *along : *along * -1.0);
					round.emplace_back (std::atan2 (Dot (inward, axes.v), Dot (inward, axes.u)), w);
					bodyAhead[w] = Dot (Cross (*along, inward), n) < 0.0;
				}
				std::sort (round.begin (), round.end ());
				const size_t m = round.size ();
				std::vector<size_t> partner (m);
				for (size_t k = 0; k < m; ++k)
					partner[round[k].second] = round[bodyAhead[round[k].second] ? (k + 1) % m : (k + m - 1) % m].second;
				paired = true;
				for (size_t w = 0; w < m; ++w)
					paired = paired && partner[partner[w]] == w && walks[partner[w]].up != walks[w].up;
				if (paired)
					for (size_t w = 0; w < m; ++w)
						if (w < partner[w])
							joinWalks (walks[w], walks[partner[w]]);
			}
		}
		// Elsewhere the faces at an edge share its corners, as they come.
		if (!paired)
			for (size_t w = 1; w < walks.size (); ++w)
				joinWalks (walks.front (), walks[w]);
	}
	SeparatedCorners out;
	std::unordered_map<size_t, size_t> vertexOf;
	for (size_t f = 0; f < faces.size (); ++f) {
		std::vector<std::vector<size_t>>& face = out.faces.emplace_back ();
		for (size_t l = 0; l < faces[f].size (); ++l) {
			std::vector<size_t>& loop = face.emplace_back ();
			for (size_t i = 0; i < faces[f][l].size (); ++i) {
				const auto [at, added] = vertexOf.emplace (Root (parent, start[f][l] + i), out.point.size ());
				if (added)
					out.point.push_back (faces[f][l][i]);
				loop.push_back (at->second);
			}
		}
	}
	return out;
}

bool ClosedBody (const std::vector<Face>& faces)
{
	return !faces.empty () && Sealed (faces).has_value ();
}

std::optional<std::vector<Face>> CombineBodies (const std::vector<Face>& first, const std::vector<Face>& second, BodyOperation operation)
{
	const std::optional<std::vector<Face>> a = Sealed (first), b = Sealed (second);
	if (!a.has_value () || !b.has_value () || a->empty () || b->empty () || !(SignedVolume (*a) > 0.0) || !(SignedVolume (*b) > 0.0))
		return std::nullopt;
	const Pieces piecesA = PiecesOf (*a), piecesB = PiecesOf (*b);
	std::vector<Face> kept;
	for (const Face& face : *a)
		KeepOfFace (face, piecesB, true, operation, kept);
	for (const Face& face : *b)
		KeepOfFace (face, piecesA, false, operation, kept);
	if (kept.empty ())
		return kept;
	std::optional<std::vector<Face>> result = Sealed (kept, true);
	if (result.has_value () && !result->empty () && !(SignedVolume (*result) > 0.0))
		return std::nullopt;
	return result;
}

}
