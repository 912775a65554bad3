// The plain geometry under the reader of other programs' IFC files: bodies cut by a plane stay
// closed and hold the volume computed by hand (caps with holes, faces that are not convex), and
// arcs are divided within their bounds.
#include "Model3D/SolidGeometry.hpp"
#include "SphereMesh.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace {

using namespace acstub::ifcread;

// A prism over an outline (counter-clockwise) and its holes (clockwise), from z = 0 up `height`.
std::vector<Face> Prism (const std::vector<Loop>& contours, double height)
{
	const auto lifted = [] (Loop loop, double z) {
		for (Vec& p : loop)
			p.z = z;
		return loop;
	};
	Face bottom { lifted (contours[0], 0.0), {} }, top { lifted (contours[0], height), {} };
	std::reverse (bottom.outer.begin (), bottom.outer.end ());
	for (size_t h = 1; h < contours.size (); ++h) {
		Loop hole = lifted (contours[h], 0.0);
		std::reverse (hole.begin (), hole.end ());
		bottom.holes.push_back (hole);
		top.holes.push_back (lifted (contours[h], height));
	}
	std::vector<Face> faces { bottom, top };
	for (const Loop& contour : contours)
		for (size_t i = 0; i < contour.size (); ++i) {
			const Vec a = contour[i], b = contour[(i + 1) % contour.size ()];
			faces.push_back ({ { { a.x, a.y, 0 }, { b.x, b.y, 0 }, { b.x, b.y, height }, { a.x, a.y, height } }, {} });
		}
	return faces;
}

// Every edge walked once each way: the faces close a body.
bool Closed (const std::vector<Face>& faces)
{
	using Key = std::tuple<long long, long long, long long>;
	const auto key = [] (Vec p) { return Key { std::llround (p.x * 1e6), std::llround (p.y * 1e6), std::llround (p.z * 1e6) }; };
	std::map<std::pair<Key, Key>, int> walks;
	const auto walk = [&] (const Loop& loop) {
		for (size_t i = 0; i < loop.size (); ++i)
			++walks[{ key (loop[i]), key (loop[(i + 1) % loop.size ()]) }];
	};
	for (const Face& face : faces) {
		walk (face.outer);
		for (const Loop& hole : face.holes)
			walk (hole);
	}
	for (const auto& [edge, count] : walks) {
		const auto back = walks.find ({ edge.second, edge.first });
		if (count != 1 || back == walks.end () || back->second != 1)
			return false;
	}
	return !walks.empty ();
}

TEST (IfcForeignGeometry, APlaneCutLeavesAClosedBodyOfTheVolumeLeft)
{
	const Loop square { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } }, hole { { 0.5, 0.5 }, { 0.5, 1.5 }, { 1.5, 1.5 }, { 1.5, 0.5 } };
	const Loop ell { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } };
	struct Case {
		const char*       name;
		std::vector<Face> body;
		Vec               origin, outward;
		double            volume;
		size_t            capHoles;
	};
	const Case cases[] = {
		// Above z = 1 + x / 4 goes: the 3 m2 ring keeps 1 m of height plus a quarter of its first moment in x (3).
		{ "a sloped cut through a ring, its cap a ring too", Prism ({ square, hole }, 2.0), { 0, 0, 1 }, { -0.25, 0, 1 }, 3.0 + 0.25 * 3.0, 1 },
		// Upright through an L whose top and bottom are not convex: 0.5 x 2 x 1 stays.
		{ "a cut across faces that are not convex", Prism ({ ell }, 1.0), { 0.5, 0, 0 }, { 1, 0, 0 }, 1.0, 0 },
		{ "a cut that misses the body", Prism ({ ell }, 1.0), { 0, 0, 5 }, { 0, 0, 1 }, 3.0, 0 },
		{ "a cut along a face", Prism ({ ell }, 1.0), { 0, 0, 1 }, { 0, 0, 1 }, 3.0, 0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		const std::vector<Face> cut = ClipByPlane (c.body, c.origin, c.outward);
		EXPECT_NEAR (SignedVolume (cut), c.volume, 1e-9);
		EXPECT_TRUE (Closed (cut));
		size_t holes = 0;	// of the faces that look the cut's way
		for (const Face& face : cut) {
			Vec normal;
			for (size_t i = 0; i < face.outer.size (); ++i)
				normal = normal + Cross (face.outer[i], face.outer[(i + 1) % face.outer.size ()]);
			if (std::fabs (Dot (*Unit (c.outward), *Unit (normal)) - 1.0) < 1e-9)
				holes += face.holes.size ();
		}
		EXPECT_EQ (holes, c.capHoles);
	}
	EXPECT_TRUE (ClipByPlane (Prism ({ ell }, 1.0), { 0, 0, -1 }, { 0, 0, 1 }).empty ());
}

bool HasCorner (const std::vector<Vec>& contour, double x, double y)
{
	return std::any_of (contour.begin (), contour.end (), [&] (const Vec& p) { return std::abs (p.x - x) < 1e-12 && std::abs (p.y - y) < 1e-12; });
}

TEST (IfcForeignGeometry, SlopedFacesTurnAboutTheMiddleOfTheirFreePartWhereTheGivenThicknessHolds)
{
	struct Case {
		const char*      name;
		std::vector<Vec> contour;
		Vec              corners[2];	// where the sloped faces end, by hand
		double           area;			// 0: not checked
	};
	// I: flanges 15 mm at the middle of their 95 mm free part, 8 %: 3.8 mm thinner at the tips, as
	// much thicker at the web; the area stays the parallel one. U: 5 % over 70 mm. L: 2 % about the
	// middle of each free leg (5 mm from the inner corner), so 1.4 mm thinner at the upright's top and
	// 0.9 mm at the other's end. T: the web 1.8 mm narrower at its toe, the flange 0.7 mm thinner at
	// its tips.
	const Case cases[] = {
		{ "I", IShapeContour (0.2, 0.3, 0.01, 0.015, 0.0, 0.0, std::atan (0.08)), { { 0.1, -0.15 + 0.0112, 0 }, { 0.005, -0.15 + 0.0188, 0 } },
		  0.2 * 0.3 - 0.19 * 0.27 },
		{ "U", UShapeContour (0.2, 0.08, 0.01, 0.012, 0.0, 0.0, std::atan (0.05)), { { 0.04, -0.1 + 0.01025, 0 }, { -0.03, -0.1 + 0.01375, 0 } },
		  2 * 0.08 * 0.012 + 0.176 * 0.01 },
		{ "L", LShapeContour (0.15, 0.1, 0.01, 0.0, 0.0, std::atan (0.02)), { { -0.05 + 0.0086, 0.075, 0 }, { 0.05, -0.075 + 0.0091, 0 } }, 0.0 },
		{ "T", TShapeContour (0.2, 0.15, 0.01, 0.02, 0.0, 0.0, 0.0, std::atan (0.02), std::atan (0.02)), { { 0.0032, -0.1, 0 }, { 0.075, 0.0807, 0 } },
		  0.0 },
	};
	for (const Case& c : cases) {
		for (const Vec& corner : c.corners)
			EXPECT_TRUE (HasCorner (c.contour, corner.x, corner.y)) << c.name << " " << corner.x << " " << corner.y;
		if (c.area > 0.0) {
			EXPECT_NEAR (TwiceArea (c.contour) / 2, c.area, 1e-12) << c.name;
		}
		EXPECT_GT (TwiceArea (c.contour), 0.0) << c.name;
	}
	// A slope that thins a flange to nothing makes no profile.
	EXPECT_THROW (IShapeContour (0.2, 0.3, 0.01, 0.015, 0.0, 0.0, std::atan (0.4)), ProfileFault);
}

TEST (IfcForeignGeometry, ArcsAreDividedWithinAMillimetreAndFiveDegrees)
{
	// (radius, sweep, segments): 5 degrees rule small arcs, the millimetre large ones, and a bound rules both.
	const std::tuple<double, double, int> cases[] = {
		{ 0.02, std::numbers::pi / 2, 18 },
		{ 1.0, std::numbers::pi, 36 },
		{ 100.0, std::numbers::pi / 2, static_cast<int> (std::ceil ((std::numbers::pi / 2) / (2 * std::acos (1 - 0.001 / 100.0)))) },
		{ 1e9, 2 * std::numbers::pi, 2048 },
	};
	for (const auto& [radius, sweep, segments] : cases) {
		EXPECT_EQ (ArcSegments (radius, sweep), segments) << radius;
		if (segments < 2048) {
			EXPECT_LE (radius * (1 - std::cos (sweep / segments / 2)), 0.001 + 1e-12) << radius;
		}
	}
	// An I section's four fillets of 2 cm add a (1 - pi / 4) r2 each, less what the chords leave out.
	const double sharp = 0.2 * 0.3 - 0.19 * 0.27, fillets = 4 * (1 - std::numbers::pi / 4) * 0.02 * 0.02;
	EXPECT_NEAR (TwiceArea (IShapeContour (0.2, 0.3, 0.01, 0.015, 0.02, 0.0)) / 2, sharp + fillets, fillets * 0.01);
	EXPECT_THROW (IShapeContour (0.2, 0.3, 0.3, 0.015, 0.0, 0.0), ProfileFault);
	// Three points on a circle give its arc through the middle one, however they turn.
	for (const Vec& middle : { Vec { 0, 1, 0 }, Vec { 0, -1, 0 } }) {
		const std::vector<Vec> arc = ArcThrough ({ 1, 0, 0 }, middle, { -1, 0, 0 });
		EXPECT_EQ (arc.size (), 37u);
		for (const Vec& p : arc)
			EXPECT_NEAR (Length (p), 1.0, 1e-12);
		EXPECT_NEAR (arc[18].y, middle.y, 1e-12);
	}
}


std::vector<Face> Box (Vec low, Vec high)
{
	std::vector<Face> faces = Prism ({ { { low.x, low.y }, { high.x, low.y }, { high.x, high.y }, { low.x, high.y } } }, high.z - low.z);
	for (Face& face : faces)
		for (Vec& p : face.outer)
			p.z += low.z;
	return faces;
}

// How many faces of the body lie in the plane x = at.
size_t FacesAtX (const std::vector<Face>& faces, double at)
{
	return static_cast<size_t> (std::count_if (faces.begin (), faces.end (), [&] (const Face& face) {
		return std::all_of (face.outer.begin (), face.outer.end (), [&] (const Vec& p) { return std::fabs (p.x - at) < 1e-9; });
	}));
}

TEST (IfcForeignGeometry, BodiesCombineIntoAClosedBodyOfTheVolumeByHand)
{
	const Loop ell { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } };
	const std::vector<Face> wall = Box ({ 0, -0.15, 0 }, { 5, 0.15, 3 }), cube = Box ({ 0, 0, 0 }, { 2, 2, 2 });
	struct Case {
		const char*       name;
		std::vector<Face> first, second;
		BodyOperation     operation;
		double            volume;
		size_t            facesAtX1;	// faces left in the plane x = 1
	};
	const Case cases[] = {
		// A 1 m box through the middle of a 5 x 0.3 x 3 wall, out on both sides: a hole of 0.3 m3.
		{ "a hole through a wall", wall, Box ({ 2, -1, 1 }, { 3, 1, 2 }), BodyOperation::Difference, 4.5 - 0.3, 0 },
		{ "a box that overlaps a corner, taken away", cube, Box ({ 1, 1, 1 }, { 3, 3, 3 }), BodyOperation::Difference, 8 - 1, 1 },
		{ "two boxes overlapping at a corner, joined", cube, Box ({ 1, 1, 1 }, { 3, 3, 3 }), BodyOperation::Union, 8 + 8 - 1, 1 },
		{ "two boxes overlapping at a corner, what they share", cube, Box ({ 1, 1, 1 }, { 3, 3, 3 }), BodyOperation::Intersection, 1, 1 },
		// Side by side: the face they share goes.
		{ "two boxes joined at a face", Box ({ 0, 0, 0 }, { 1, 1, 1 }), Box ({ 1, 0, 0 }, { 2, 1, 1 }), BodyOperation::Union, 2, 0 },
		{ "a box touching from outside takes nothing", Box ({ 0, 0, 0 }, { 1, 1, 1 }), Box ({ 1, 0, 0 }, { 2, 1, 1 }), BodyOperation::Difference, 1, 1 },
		// A notch flush with the top face: faces in one plane facing the same way.
		{ "a notch from the top", cube, Box ({ 0.5, -1, 1 }, { 1.5, 3, 2 }), BodyOperation::Difference, 8 - 2, 0 },
		{ "a notch from the top, both sides flush", cube, Box ({ 0.5, 0, 1 }, { 1.5, 2, 2 }), BodyOperation::Difference, 8 - 2, 0 },
		// Faces that are not convex on either side: the L's inner corner cut by a box round it.
		{ "a box less an L", cube, Prism ({ ell }, 1.0), BodyOperation::Difference, 8 - 3, 1 },
		{ "an L less a box across its inner corner", Prism ({ ell }, 1.0), Box ({ 0.5, 0.5, -1 }, { 1.5, 1.5, 2 }), BodyOperation::Difference, 3 - 0.75, 1 },
		{ "a box round the body takes all of it", cube, Box ({ -1, -1, -1 }, { 3, 3, 3 }), BodyOperation::Difference, 0, 0 },
		{ "bodies apart share nothing", cube, Box ({ 5, 5, 5 }, { 6, 6, 6 }), BodyOperation::Intersection, 0, 0 },
		{ "bodies apart join as two", cube, Box ({ 5, 5, 5 }, { 6, 6, 6 }), BodyOperation::Union, 9, 0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		const std::optional<std::vector<Face>> result = CombineBodies (c.first, c.second, c.operation);
		ASSERT_TRUE (result.has_value ());
		EXPECT_NEAR (SignedVolume (*result), c.volume, 1e-9);
		if (c.volume > 0.0)
			EXPECT_TRUE (Closed (*result));
		else
			EXPECT_TRUE (result->empty ());
		EXPECT_EQ (FacesAtX (*result, 1.0), c.facesAtX1);
		// No sliver: every face keeps an area of its own.
		for (const Face& face : *result) {
			Vec twice;
			for (size_t i = 0; i < face.outer.size (); ++i)
				twice = twice + Cross (face.outer[i], face.outer[(i + 1) % face.outer.size ()]);
			EXPECT_GT (Length (twice) / 2.0, 0.01);
		}
	}
	// Faces that come to lie in one plane side by side are one face: two boxes joined end to end
	// are a box of six faces.
	const std::optional<std::vector<Face>> joined = CombineBodies (Box ({ 0, 0, 0 }, { 1, 1, 1 }), Box ({ 1, 0, 0 }, { 2, 1, 1 }), BodyOperation::Union);
	ASSERT_TRUE (joined.has_value ());
	EXPECT_EQ (joined->size (), 6u);
	// A body that is not closed combines with nothing.
	std::vector<Face> open = cube;
	open.pop_back ();
	EXPECT_FALSE (CombineBodies (open, Box ({ 1, 1, 1 }, { 3, 3, 3 }), BodyOperation::Difference).has_value ());
	EXPECT_FALSE (ClosedBody (open));
}

// A box of the half sizes round a centre, turned about z and then tilted about x.
std::vector<Face> TurnedBox (Vec centre, Vec half, double turn, double tilt)
{
	std::vector<Face> faces = Box ({ -half.x, -half.y, -half.z }, half);
	for (Face& face : faces)
		for (Vec& p : face.outer) {
			const Vec q { p.x * std::cos (turn) - p.y * std::sin (turn), p.x * std::sin (turn) + p.y * std::cos (turn), p.z };
			p = centre + Vec { q.x, q.y * std::cos (tilt) - q.z * std::sin (tilt), q.y * std::sin (tilt) + q.z * std::cos (tilt) };
		}
	return faces;
}

TEST (IfcForeignGeometry, UnionIntersectionAndDifferenceOfTurnedBodiesAddUp)
{
	const Loop ell { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } };
	struct Case {
		const char*       name;
		std::vector<Face> first, second;
		bool              overlap;
	};
	const Case cases[] = {
		{ "a box turned about z through a corner", Box ({ 0, 0, 0 }, { 2, 1, 1.5 }), TurnedBox ({ 2, 1, 0.5 }, { 0.5, 0.75, 0.5 }, 0.3, 0.0), true },
		{ "a box turned and tilted through a face", Box ({ 0, 0, 0 }, { 2, 1, 1.5 }), TurnedBox ({ 1, 0.5, 1.5 }, { 0.5, 0.5, 0.5 }, 0.7, 0.9), true },
		// Faces in one plane facing each other: the union joins them, nothing is shared.
		{ "a box standing on the top face, turned", Box ({ 0, 0, 0 }, { 2, 1, 1.5 }), TurnedBox ({ 1, 0.5, 2.0 }, { 0.3, 0.3, 0.5 }, 0.5, 0.0), false },
		{ "an L and a tilted box through its inner corner", Prism ({ ell }, 1.0), TurnedBox ({ 1, 1, 0.5 }, { 0.4, 0.4, 0.8 }, 0.2, 0.4), true },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		const std::optional<std::vector<Face>> joined = CombineBodies (c.first, c.second, BodyOperation::Union);
		const std::optional<std::vector<Face>> shared = CombineBodies (c.first, c.second, BodyOperation::Intersection);
		const std::optional<std::vector<Face>> less = CombineBodies (c.first, c.second, BodyOperation::Difference);
		ASSERT_TRUE (joined.has_value () && shared.has_value () && less.has_value ());
		const double first = SignedVolume (c.first), second = SignedVolume (c.second);
		EXPECT_EQ (!shared->empty (), c.overlap);
		EXPECT_NEAR (SignedVolume (*joined) + SignedVolume (*shared), first + second, 1e-9);
		EXPECT_NEAR (SignedVolume (*less), first - SignedVolume (*shared), 1e-9);
		for (const std::vector<Face>* body : { &*joined, &*shared, &*less })
			EXPECT_TRUE (body->empty () || Closed (*body));
		EXPECT_FALSE (joined->empty () || less->empty ());
	}
}

// Meshes and turned boxes placed at random (seeded): whatever the two overlap, the union and the
// intersection hold the volume of both, the difference what the intersection leaves of the first,
// and every result is closed. A mesh with a copy of itself, every face shared, is among them.
TEST (IfcForeignGeometry, BooleansOfMeshesAtRandomAddUpAndStayClosed)
{
	std::mt19937 random (20270101);
	std::uniform_real_distribution<double> offset (-0.8, 0.8), size (0.2, 0.9), angle (0.0, std::numbers::pi);
	for (int trial = 0; trial < 24; ++trial) {
		SCOPED_TRACE (trial);
		const std::vector<Face> first = Sphere ({ 0, 0, 0 }, 1.0, 8 + trial % 5, 10 + trial % 7);
		std::vector<Face> second;
		switch (trial % 3) {
			case 0: second = TurnedBox ({ offset (random), offset (random), offset (random) }, { size (random), size (random), size (random) }, angle (random), angle (random)); break;
			case 1: second = Sphere ({ offset (random), offset (random), offset (random) }, size (random), 6 + trial % 4, 8 + trial % 5); break;
			default: second = first; break;
		}
		const std::optional<std::vector<Face>> joined = CombineBodies (first, second, BodyOperation::Union);
		const std::optional<std::vector<Face>> shared = CombineBodies (first, second, BodyOperation::Intersection);
		const std::optional<std::vector<Face>> less = CombineBodies (first, second, BodyOperation::Difference);
		ASSERT_TRUE (joined.has_value () && shared.has_value () && less.has_value ());
		const double a = SignedVolume (first), b = SignedVolume (second);
		EXPECT_NEAR (SignedVolume (*joined) + SignedVolume (*shared), a + b, 1e-9);
		EXPECT_NEAR (SignedVolume (*less), a - SignedVolume (*shared), 1e-9);
		for (const std::vector<Face>* body : { &*joined, &*shared, &*less })
			EXPECT_TRUE (body->empty () || Closed (*body));
	}
}

// The faces by the indices of their corners, welded as the body's mesh welds them.
struct Indexed {
	std::vector<Vec>                              points;
	std::vector<std::vector<std::vector<size_t>>> faces;
};

Indexed IndexedOf (const std::vector<Face>& faces)
{
	using Key = std::tuple<long long, long long, long long>;
	std::map<Key, size_t> corner;
	Indexed indexed;
	for (const Face& face : faces) {
		std::vector<std::vector<size_t>>& loops = indexed.faces.emplace_back ();
		std::vector<const Loop*> all { &face.outer };
		for (const Loop& hole : face.holes)
			all.push_back (&hole);
		for (const Loop* loop : all) {
			std::vector<size_t>& out = loops.emplace_back ();
			for (const Vec& p : *loop) {
				const auto [at, added] = corner.emplace (Key { std::llround (p.x * 1e6), std::llround (p.y * 1e6), std::llround (p.z * 1e6) }, corner.size ());
				if (added)
					indexed.points.push_back (p);
				out.push_back (at->second);
			}
		}
	}
	return indexed;
}

// The faces of each shell.
std::vector<std::vector<Face>> Shells (const std::vector<Face>& faces)
{
	const std::vector<size_t> shell = ShellsOf (IndexedOf (faces).faces);
	std::vector<std::vector<Face>> shells;
	for (size_t f = 0; f < faces.size (); ++f) {
		if (shell[f] >= shells.size ())
			shells.resize (shell[f] + 1);
		shells[shell[f]].push_back (faces[f]);
	}
	return shells;
}

// With the corners made apart: the pieces the faces make joined by the vertices they share, none
// unless every edge is walked once each way, between the points it was.
size_t PiecesApart (const std::vector<Face>& faces)
{
	const Indexed indexed = IndexedOf (faces);
	const SeparatedCorners apart = SeparateCorners (indexed.points, indexed.faces);
	std::map<std::pair<size_t, size_t>, int> walks;
	for (size_t f = 0; f < apart.faces.size (); ++f)
		for (size_t l = 0; l < apart.faces[f].size (); ++l) {
			const std::vector<size_t>& loop = apart.faces[f][l];
			for (size_t i = 0; i < loop.size (); ++i) {
				if (apart.point[loop[i]] != indexed.faces[f][l][i])
					return 0;
				++walks[{ loop[i], loop[(i + 1) % loop.size ()] }];
			}
		}
	for (const auto& [edge, count] : walks)
		if (count != 1 || walks.count ({ edge.second, edge.first }) != 1 || walks.at ({ edge.second, edge.first }) != 1)
			return 0;
	std::vector<size_t> owner (apart.point.size ());
	for (size_t v = 0; v < owner.size (); ++v)
		owner[v] = v;
	const auto root = [&] (size_t v) {
		while (owner[v] != v)
			v = owner[v] = owner[owner[v]];
		return v;
	};
	for (const auto& [edge, count] : walks)
		owner[root (edge.first)] = root (edge.second);
	size_t pieces = 0;
	for (size_t v = 0; v < owner.size (); ++v)
		pieces += root (v) == v ? 1 : 0;
	return pieces;
}

TEST (IfcForeignGeometry, BodiesThatTouchAlongAnEdgeOrAtACornerAreClosedShellsApart)
{
	const std::vector<Face> low = Box ({ 0, 0, 0 }, { 1, 1, 1 });
	const std::vector<Face> slab = Box ({ 0, 0, 0 }, { 2, 2, 1 });
	// Two unit cubes along the edge x = y = 1, 0 <= z <= 1: left of a 2 x 2 x 1 slab less the other two.
	const std::optional<std::vector<Face>> less = CombineBodies (slab, Box ({ 1, 0, -1 }, { 3, 1, 2 }), BodyOperation::Difference);
	ASSERT_TRUE (less.has_value ());
	const std::optional<std::vector<Face>> checkers = CombineBodies (*less, Box ({ -1, 1, -1 }, { 1, 3, 2 }), BodyOperation::Difference);
	// A box across that edge, 1 x 1 x 0.5, holds a quarter of itself in each cube.
	const std::vector<Face> across = Box ({ 0.5, 0.5, 0.25 }, { 1.5, 1.5, 0.75 });
	ASSERT_TRUE (checkers.has_value ());
	struct Case {
		const char*                      name;
		std::optional<std::vector<Face>> body;
		double                           volume;
		size_t                           shells;
	};
	const Case cases[] = {
		{ "two cubes joined along an edge", CombineBodies (low, Box ({ 1, 1, 0 }, { 2, 2, 1 }), BodyOperation::Union), 2, 2 },
		{ "two cubes joined at a corner", CombineBodies (low, Box ({ 1, 1, 1 }, { 2, 2, 2 }), BodyOperation::Union), 2, 2 },
		{ "a slab less two of its quarters, crosswise", checkers, 2, 2 },
		// Touching bodies combine further: the box across the edge joins them into one (that still
		// touches itself along the edge's ends), cuts the edge shorter or keeps the quarters that
		// touch along the edge's middle half.
		{ "the cubes and the box across their edge, joined", CombineBodies (*checkers, across, BodyOperation::Union), 2 + 0.5 - 0.25, 1 },
		{ "the cubes less the box across their edge", CombineBodies (*checkers, across, BodyOperation::Difference), 2 - 0.25, 2 },
		{ "what the cubes and the box share", CombineBodies (*checkers, across, BodyOperation::Intersection), 0.25, 2 },
		{ "the box less the cubes", CombineBodies (across, *checkers, BodyOperation::Difference), 0.5 - 0.25, 2 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		ASSERT_TRUE (c.body.has_value ());
		EXPECT_NEAR (SignedVolume (*c.body), c.volume, 1e-9);
		EXPECT_TRUE (ClosedBody (*c.body));
		// A mesh of it whose every edge has its two faces, where it touches itself too, in as many
		// pieces as it has shells.
		EXPECT_EQ (PiecesApart (*c.body), c.shells);
		const std::vector<std::vector<Face>> shells = Shells (*c.body);
		EXPECT_EQ (shells.size (), c.shells);
		for (const std::vector<Face>& shell : shells) {
			EXPECT_TRUE (shells.size () == 1 || Closed (shell));
			EXPECT_GT (SignedVolume (shell), 0.0);
		}
	}
}
}
