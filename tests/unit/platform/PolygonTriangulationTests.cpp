// The stand-in's triangulation: concave outlines, holes in either orientation and arcs keep their
// area, and the call hands the triangles out after a leading dummy coordinate.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Model3D/PolygonTriangulation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Contours = std::vector<std::vector<API_Coord>>;

// Sums the triangles' areas and expects each to be counter-clockwise with a real area. Without
// that check a flipped triangle could cancel out an overlap and the sum would still look right.
double TrianglesArea (const std::vector<acstub::model::PlanTriangle>& triangles)
{
	double area = 0.0;
	for (const acstub::model::PlanTriangle& t : triangles) {
		// The cross product of two edges, twice the signed area: (0, 0), (4, 0), (4, 1) gives 4 *
		// 1 - 0 * 4 = 4, an area of 2.
		const double twice = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
		EXPECT_GT (twice, 0.0);
		area += twice / 2.0;
	}
	return area;
}

// The returned handle belongs to the caller; the test hangs it on a memo that is disposed of at
// the end.
template <typename T>
T** PolygonTriangulationHandle (const std::vector<T>& values)
{
	T** handle = reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (values.size () * sizeof (T)), ALLOCATE_CLEAR, 0));
	for (size_t i = 0; i < values.size (); ++i)
		(*handle)[i] = values[i];
	return handle;
}

}

TEST (PolygonTriangulationTest, AreasAddUpToTheOutlineLessItsHoles)
{
	struct Case {
		const char* name;
		Contours    contours;
		double      area;
	};
	// The L is 4 x 1 plus 1 x 2, the comb 3 x 2 less a 1 x 1 notch. For the points on one line a
	// sum of 0 means no triangles at all, as each one must have an area above 0.
	const std::vector<Case> cases = {
		{ "concave L", { { { 0, 0 }, { 4, 0 }, { 4, 1 }, { 1, 1 }, { 1, 3 }, { 0, 3 } } }, 6.0 },
		{ "clockwise comb", { { { 0, 0 }, { 0, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 3, 2 }, { 3, 0 } } }, 5.0 },
		{ "two holes side by side, one counter-clockwise",
		  { { { 0, 0 }, { 10, 0 }, { 10, 4 }, { 0, 4 } }, { { 1, 1 }, { 1, 3 }, { 3, 3 }, { 3, 1 } }, { { 6, 1 }, { 8, 1 }, { 8, 3 }, { 6, 3 } } },
		  40.0 - 8.0 },
		{ "hole sharing the outline's rightmost x", { { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, { { 1, 1 }, { 3, 1 }, { 3, 3 }, { 1, 3 } } }, 12.0 },
		{ "no area", { { { 0, 0 }, { 1, 1 }, { 2, 2 } } }, 0.0 },
	};
	for (const Case& c : cases)
		EXPECT_NEAR (TrianglesArea (acstub::model::TriangulateContours (c.contours)), c.area, 1e-9) << c.name;
}

TEST (PolygonTriangulationTest, TheCallChordsArcsAndLeadsWithADummy)
{
	// A 2 x 2 square whose top edge bulges out as a half circle of radius 1.
	API_ElementMemo memo {};
	memo.coords = PolygonTriangulationHandle<API_Coord> ({ { 0, 0 }, { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 }, { 0, 0 } });
	memo.pends = PolygonTriangulationHandle<Int32> ({ 0, 5 });
	memo.parcs = PolygonTriangulationHandle<API_PolyArc> ({ { 3, 4, std::numbers::pi } });
	API_Coord** triangles = nullptr;
	ASSERT_EQ (ACAPI_Polygon_TriangulatePoly (&memo, &triangles), NoError);
	const size_t count = static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (triangles))) / sizeof (API_Coord);
	// One dummy and three corners per triangle leave a remainder of 1.
	ASSERT_EQ (count % 3, 1u);
	double area = 0.0;
	// Starts at 1 to step over the dummy.
	for (size_t i = 1; i + 2 < count; i += 3) {
		const API_Coord& a = (*triangles)[i];
		const API_Coord& b = (*triangles)[i + 1];
		const API_Coord& c = (*triangles)[i + 2];
		area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
	}
	// The chords cut a little off the half circle, as arcs are divided everywhere.
	const int chords = acstub::model::ChordStepsOf (std::numbers::pi);
	// Each chord spans a triangle from the centre with two sides of 1 and an angle of pi / chords.
	// Six chords would give 6 * 0.5 * sin (30°) = 1.5, against about 1.571 for the true half
	// circle.
	const double chordedHalfCircle = chords * 0.5 * std::sin (std::numbers::pi / chords);
	EXPECT_NEAR (area, 4.0 + chordedHalfCircle, 1e-9);
	// The triangles are the caller's and no part of the memo, so they are freed apart from it.
	GSHandle raw = reinterpret_cast<GSHandle> (triangles);
	BMKillHandle (&raw);
	ACAPI_DisposeElemMemoHdls (&memo);
}
