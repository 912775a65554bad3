// A body less cutting prisms, measured against what the prisms take worked out apart from the
// subtraction: the area of the profile within the box's face, clipped by hand, times the depth the
// prism reaches into the box. Profiles that are not convex are cut piece by convex piece, as the
// Opening elements and holes are, so the pieces meet the holes the earlier ones left along their
// shared planes.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Geometry/Polygon2D.hpp"
#include "BodyVolume.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

using acstub::model::BodyFace;
using acstub::model::CuttingPrismOf;
using acstub::model::CuttingSolid;
using acstub::model::ModelBody;
using acstub::model::Vec3;

struct Box {
	double x0, x1, y0, y1, z0, z1;
	double Volume () const { return (x1 - x0) * (y1 - y0) * (z1 - z0); }
};

ModelBody BoxBody (const Box& box)
{
	acstub::model::PrismSpec spec;
	spec.contours.push_back ({ { box.x0, box.y0 }, { box.x1, box.y0 }, { box.x1, box.y1 }, { box.x0, box.y1 } });
	spec.bottom.z0 = box.z0;
	spec.top.z0 = box.z1;
	Int32 id = 1;
	return acstub::model::MakePrismBody (spec, 1, id);
}

using acstub::test::ClosedBodyVolume;

// A profile in the plane of two of the box's axes, extruded along the third between two depths.
enum class Axis { X, Y, Z };
struct Cutter {
	std::vector<API_Coord> profile;
	Axis                   along;
	double                 from, to;
};

// The frame a cutter's profile stands in: (u, v, w) right-handed, w its extrusion.
void FrameOf (Axis along, Vec3& u, Vec3& v, Vec3& w)
{
	switch (along) {
		case Axis::X: u = { 0, 1, 0 }, v = { 0, 0, 1 }, w = { 1, 0, 0 }; break;
		case Axis::Y: u = { 0, 0, 1 }, v = { 1, 0, 0 }, w = { 0, 1, 0 }; break;
		case Axis::Z: u = { 1, 0, 0 }, v = { 0, 1, 0 }, w = { 0, 0, 1 }; break;
	}
}

// The body less the cutter, its convex pieces one after another; false when a step left it open
// or turned a face.
bool Subtract (ModelBody& body, const Cutter& cutter, std::string& problem)
{
	Vec3 u, v, w;
	FrameOf (cutter.along, u, v, w);
	Int32 id = 1000;
	for (const std::vector<API_Coord>& piece : acstub::model::ConvexPiecesOf (cutter.profile)) {
		const CuttingSolid solid = CuttingPrismOf (piece, { 0, 0, 0 }, u, v, w, cutter.from, cutter.to);
		if (std::optional<ModelBody> less = acstub::model::SubtractSolid (body, solid, APISurfaceType_HoleSide, id))
			body = std::move (*less);
		if (!body.faces.empty ()) {
			ClosedBodyVolume (body, problem);
			if (!problem.empty ())
				return false;
		}
	}
	return true;
}

// ---- what the cutter takes, worked out apart --------------------------------------------------

double SignedArea (const std::vector<API_Coord>& loop)
{
	double twice = 0.0;
	for (size_t i = 0; i < loop.size (); ++i)
		twice += loop[i].x * loop[(i + 1) % loop.size ()].y - loop[(i + 1) % loop.size ()].x * loop[i].y;
	return twice / 2.0;
}

// Any simple polygon clipped to a rectangle edge by edge: the pieces may be joined along the
// rectangle's sides, which adds no area.
double AreaWithin (std::vector<API_Coord> polygon, double u0, double u1, double v0, double v1)
{
	const auto clip = [&] (auto inside, auto cross) {
		std::vector<API_Coord> kept;
		for (size_t i = 0; i < polygon.size (); ++i) {
			const API_Coord& a = polygon[i];
			const API_Coord& b = polygon[(i + 1) % polygon.size ()];
			if (inside (a))
				kept.push_back (a);
			if (inside (a) != inside (b))
				kept.push_back (cross (a, b));
		}
		polygon = std::move (kept);
	};
	const auto atU = [] (double u) {
		return [u] (const API_Coord& a, const API_Coord& b) { return API_Coord { u, a.y + (b.y - a.y) * (u - a.x) / (b.x - a.x) }; };
	};
	const auto atV = [] (double v) {
		return [v] (const API_Coord& a, const API_Coord& b) { return API_Coord { a.x + (b.x - a.x) * (v - a.y) / (b.y - a.y), v }; };
	};
	clip ([&] (const API_Coord& p) { return p.x >= u0; }, atU (u0));
	clip ([&] (const API_Coord& p) { return p.x <= u1; }, atU (u1));
	clip ([&] (const API_Coord& p) { return p.y >= v0; }, atV (v0));
	clip ([&] (const API_Coord& p) { return p.y <= v1; }, atV (v1));
	return polygon.size () < 3 ? 0.0 : std::abs (SignedArea (polygon));
}

double TakenOf (const Box& box, const Cutter& cutter)
{
	const auto span = [&] (Axis axis, double& lo, double& hi) {
		lo = axis == Axis::X ? box.x0 : axis == Axis::Y ? box.y0 : box.z0;
		hi = axis == Axis::X ? box.x1 : axis == Axis::Y ? box.y1 : box.z1;
	};
	const Axis u = cutter.along == Axis::X ? Axis::Y : cutter.along == Axis::Y ? Axis::Z : Axis::X;
	const Axis v = cutter.along == Axis::X ? Axis::Z : cutter.along == Axis::Y ? Axis::X : Axis::Y;
	double u0, u1, v0, v1, w0, w1;
	span (u, u0, u1);
	span (v, v0, v1);
	span (cutter.along, w0, w1);
	const double depth = std::max (0.0, std::min (w1, cutter.to) - std::max (w0, cutter.from));
	return AreaWithin (cutter.profile, u0, u1, v0, v1) * depth;
}

// ---- by hand ----------------------------------------------------------------------------------

// A wall 4 m long, 0.3 m thick and 3 m high; its face is the plane of z up (u) and x along (v).
const Box Wall { 0.0, 4.0, 0.0, 0.3, 0.0, 3.0 };

struct HandCase {
	const char*            name;
	std::vector<API_Coord> profile;	// (z, x)
	double                 area;	// within the wall's face, by hand
};

TEST (BodySubtractTest, NotConvexProfilesThroughAWallTakeTheirAreaTimesItsThickness)
{
	const std::vector<HandCase> cases {
		// Convex: a unit square with a gable of 0.5 on it.
		{ "house", { { 0.5, 1.0 }, { 0.5, 2.0 }, { 1.5, 2.0 }, { 2.0, 1.5 }, { 1.5, 1.0 } }, 1.25 },
		// A pentagon: the 2 by 1 rectangle less the notch of base 2 and depth 0.5 in one side.
		{ "notched", { { 0.5, 1.0 }, { 0.5, 2.0 }, { 2.5, 2.0 }, { 2.5, 1.0 }, { 1.5, 1.5 } }, 2.0 - 0.5 },
		// An L of three unit squares.
		{ "L", { { 0.5, 1.0 }, { 0.5, 3.0 }, { 1.5, 3.0 }, { 1.5, 2.0 }, { 2.5, 2.0 }, { 2.5, 1.0 } }, 3.0 },
		// A U: a 3 by 2 rectangle less the unit square in the middle of its top.
		{ "U", { { 0.5, 0.5 }, { 0.5, 3.5 }, { 2.5, 3.5 }, { 2.5, 2.5 }, { 1.5, 2.5 }, { 1.5, 1.5 }, { 2.5, 1.5 }, { 2.5, 0.5 } }, 5.0 },
		// An arrowhead: the triangle of base 2 and height 2 less the one of base 2 and height 0.5.
		{ "arrowhead", { { 0.5, 1.0 }, { 1.0, 2.0 }, { 0.5, 3.0 }, { 2.5, 2.0 } }, 2.0 - 0.5 },
		// A hexagon with three corners on the line x = 2, along which its convex pieces meet one
		// another and the corner of the next: by the shoelace, 4.25 / 2.
		{ "three corners in a line", { { 2.5, 2.0 }, { 1.0, 2.5 }, { 1.0, 2.0 }, { 0.0, 3.0 }, { 0.0, 2.0 }, { 0.5, 1.0 } }, 2.125 },
		// The same L reaching over the wall's top: only what is inside counts.
		{ "L over the top", { { 2.0, 1.0 }, { 2.0, 3.0 }, { 3.0, 3.0 }, { 3.0, 2.0 }, { 4.0, 2.0 }, { 4.0, 1.0 } }, 2.0 },
	};
	for (const HandCase& c : cases) {
		SCOPED_TRACE (c.name);
		const Cutter cutter { c.profile, Axis::Y, -1.0, 1.3 };
		ASSERT_NEAR (TakenOf (Wall, cutter), c.area * 0.3, 1e-12);
		ModelBody body = BoxBody (Wall);
		std::string problem;
		EXPECT_TRUE (Subtract (body, cutter, problem)) << problem;
		EXPECT_NEAR (ClosedBodyVolume (body, problem), Wall.Volume () - c.area * 0.3, 1e-9);
		EXPECT_EQ (problem, "");
	}
}

// ---- at random, on a grid ---------------------------------------------------------------------

bool Crosses (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const auto orient = [] (const API_Coord& p, const API_Coord& q, const API_Coord& r) {
		const double value = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
		return value > 1e-12 ? 1 : value < -1e-12 ? -1 : 0;
	};
	const auto within = [] (const API_Coord& p, const API_Coord& q, const API_Coord& r) {
		return std::min (p.x, q.x) - 1e-12 <= r.x && r.x <= std::max (p.x, q.x) + 1e-12 && std::min (p.y, q.y) - 1e-12 <= r.y &&
			   r.y <= std::max (p.y, q.y) + 1e-12;
	};
	const int o1 = orient (a, b, c), o2 = orient (a, b, d), o3 = orient (c, d, a), o4 = orient (c, d, b);
	if (o1 != o2 && o3 != o4)
		return true;
	return (o1 == 0 && within (a, b, c)) || (o2 == 0 && within (a, b, d)) || (o3 == 0 && within (c, d, a)) || (o4 == 0 && within (c, d, b));
}

// A polygon is simple when no two of its edges meet but neighbours at their shared corner, and it
// has no corner on a straight run (which the pieces' corners need not keep).
bool Simple (const std::vector<API_Coord>& polygon)
{
	const size_t n = polygon.size ();
	if (n < 3 || std::abs (SignedArea (polygon)) < 1e-9)
		return false;
	for (size_t i = 0; i < n; ++i) {
		const API_Coord& a = polygon[(i + n - 1) % n];
		const API_Coord& b = polygon[i];
		const API_Coord& c = polygon[(i + 1) % n];
		if (std::abs ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-12)
			return false;
	}
	for (size_t i = 0; i < n; ++i)
		for (size_t j = i + 1; j < n; ++j) {
			if (j == i + 1 || (i == 0 && j == n - 1))
				continue;
			if (Crosses (polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
				return false;
		}
	return true;
}

// A star-shaped polygon about a point, its corners on a grid: many of its edges and its pieces'
// planes fall on the box's faces, its grid lines and one another's corners.
std::vector<API_Coord> RandomProfile (std::mt19937& random, double grid, double uMax, double vMax)
{
	std::uniform_int_distribution<int> corners (3, 8);
	std::uniform_real_distribution<double> unit (0.0, 1.0);
	while (true) {
		const int n = corners (random);
		const API_Coord centre { std::round (unit (random) * uMax / grid) * grid, std::round (unit (random) * vMax / grid) * grid };
		std::vector<double> angles;
		for (int i = 0; i < n; ++i)
			angles.push_back (unit (random) * 2.0 * 3.14159265358979);
		std::sort (angles.begin (), angles.end ());
		std::vector<API_Coord> polygon;
		for (const double angle : angles) {
			const double r = 0.2 + unit (random) * 1.6;
			polygon.push_back ({ std::round ((centre.x + r * std::cos (angle)) / grid) * grid, std::round ((centre.y + r * std::sin (angle)) / grid) * grid });
		}
		polygon.erase (std::unique (polygon.begin (), polygon.end (), [] (const API_Coord& a, const API_Coord& b) { return a.x == b.x && a.y == b.y; }),
					   polygon.end ());
		if (Simple (polygon))
			return polygon;
	}
}

TEST (BodySubtractTest, RandomCuttersOnAGridTakeExactlyWhatTheyHoldOfTheBox)
{
	std::mt19937 random (20270101);
	const std::vector<Box> boxes { Wall, { 0.0, 0.3, 0.0, 4.0, 0.0, 3.0 }, { -0.5, 1.5, -0.5, 0.5, 0.0, 2.0 } };
	const std::vector<double> grids { 0.5, 0.25, 0.1 };
	std::uniform_int_distribution<int> pick (0, 1000);
	int notConvex = 0, failed = 0;
	for (int round = 0; round < 2000; ++round) {
		const Box& box = boxes[round % boxes.size ()];
		const double grid = grids[(round / 3) % grids.size ()];
		const Axis along = static_cast<Axis> ((round / 9) % 3);
		Vec3 u, v, w;
		FrameOf (along, u, v, w);
		const auto extent = [&] (const Vec3& axis) { return axis.x * box.x1 + axis.y * box.y1 + axis.z * box.z1; };
		const auto start = [&] (const Vec3& axis) { return axis.x * box.x0 + axis.y * box.y0 + axis.z * box.z0; };
		Cutter cutter { RandomProfile (random, grid, extent (u) + 0.5, extent (v) + 0.5), along, 0.0, 0.0 };
		// Through, from a face in, to a face, or a pocket: the depths on the grid too.
		const double w0 = start (w), w1 = extent (w);
		const double inside = w0 + std::round ((w1 - w0) / 3.0 / 0.05) * 0.05;
		switch (pick (random) % 4) {
			case 0: cutter.from = w0 - 1.0, cutter.to = w1 + 1.0; break;
			case 1: cutter.from = w0 - 1.0, cutter.to = inside; break;
			case 2: cutter.from = inside, cutter.to = w1; break;
			case 3: cutter.from = inside, cutter.to = w1 - (inside - w0) / 2.0; break;
		}
		if (acstub::model::ConvexPiecesOf (cutter.profile).size () > 1)
			++notConvex;
		ModelBody body = BoxBody (box);
		std::string problem;
		const bool closed = Subtract (body, cutter, problem);
		const double left = body.faces.empty () ? 0.0 : ClosedBodyVolume (body, problem);
		const double expected = box.Volume () - TakenOf (box, cutter);
		if (closed && problem.empty () && std::abs (left - expected) <= 1e-9)
			continue;
		if (++failed > 5)
			continue;
		std::ostringstream profile;
		profile << std::setprecision (17);
		for (const API_Coord& p : cutter.profile)
			profile << " " << p.x << " " << p.y;
		ADD_FAILURE () << std::setprecision (17) << "round " << round << ": " << (problem.empty () ? "volume off by " + std::to_string (left - expected) : problem)
					   << "; box " << round % boxes.size () << ", along " << int (along) << " from " << cutter.from << " to " << cutter.to << ", profile"
					   << profile.str ();
	}
	EXPECT_EQ (failed, 0);
	EXPECT_GT (notConvex, 800);
}

}

namespace {

// A profile through a 2 by 1 by 2 box along y, one corner of it on the box's face x = -0.5 and one
// on its top: the later pieces' planes pass through the vertex the corner leaves there, where the
// section's strips on either side of that corner meet. Within the face (z, x) it keeps the
// hexagon (1, 1.25), (0.75, 0.5), (0.75, -0.5), (1.25, -0.5), (2, -0.25), (2, 0.5): by the
// shoelace, 3.25 / 2 = 1.625, times the depth of 1.
TEST (BodySubtractTest, ACornerOnTheFaceWhereSectionStripsMeetLeavesTheBodyClosed)
{
	const Box box { -0.5, 1.5, -0.5, 0.5, 0.0, 2.0 };
	const Cutter cutter { { { 1.0, 1.25 }, { 0.75, 0.5 }, { 0.75, -1.25 }, { 1.25, -0.5 }, { 2.0, -0.25 }, { 3.0, -0.25 } }, Axis::Y, -1.5, 1.5 };
	ASSERT_NEAR (TakenOf (box, cutter), 1.625, 1e-12);
	ModelBody body = BoxBody (box);
	std::string problem;
	EXPECT_TRUE (Subtract (body, cutter, problem)) << problem;
	EXPECT_NEAR (ClosedBodyVolume (body, problem), 4.0 - 1.625, 1e-9);
	EXPECT_EQ (problem, "");
}

}

namespace {

double HorizontalCutArea (const ModelBody& body, double z, size_t& polygons)
{
	const API_Plane3D plane { { 0, 0, z }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
	GS::Array<Geometry::CustomMultiPolygon2D> sections;
	double area = -1.0;
	acstub::model::CutBody (body, plane, sections, area);
	polygons = 0;
	double fromPolygons = 0.0;
	for (const Geometry::CustomMultiPolygon2D& section : sections)
		for (UIndex p = 0; p < section.GetPolygonCount (); ++p, ++polygons)
			for (UIndex c = 0; c < section.GetPolygon (p).GetContourCount (); ++c) {
				std::vector<API_Coord> loop;
				for (const Geometry::Point2D& vertex : section.GetPolygon (p).GetContour (c).GetVertices ())
					loop.push_back ({ vertex.x, vertex.y });
				fromPolygons += SignedArea (loop);
			}
	EXPECT_NEAR (fromPolygons, area, 1e-12);
	return area;
}

// A 2 by 1 by 2 box with a V notched through its top along y, the notch's foot at x = 1, z = 1.
// The plan cut at the foot, seen just below it, is the whole 2 by 1 footprint, met along the
// foot's edge by the strips either side of the notch; at z = 1.5 the notch's sides are at
// x = 0.75 and 1.25, leaving two strips of 0.75 by 1.
TEST (BodySubtractTest, APlanCutThroughTheFootOfANotchFillsBothSides)
{
	const Box box { 0.0, 2.0, 0.0, 1.0, 0.0, 2.0 };
	const Cutter notch { { { 1.0, 1.0 }, { 3.0, 2.0 }, { 3.0, 0.0 } }, Axis::Y, -1.0, 2.0 };
	ModelBody body = BoxBody (box);
	std::string problem;
	ASSERT_TRUE (Subtract (body, notch, problem)) << problem;
	ASSERT_NEAR (ClosedBodyVolume (body, problem), 4.0 - 0.5, 1e-12);
	size_t polygons = 0;
	EXPECT_NEAR (HorizontalCutArea (body, 1.0, polygons), 2.0, 1e-12);
	EXPECT_GE (polygons, 1u);
	EXPECT_NEAR (HorizontalCutArea (body, 1.5, polygons), 1.5, 1e-12);
	EXPECT_EQ (polygons, 2u);
	EXPECT_NEAR (HorizontalCutArea (body, 0.5, polygons), 2.0, 1e-12);
	EXPECT_EQ (polygons, 1u);
}

}
