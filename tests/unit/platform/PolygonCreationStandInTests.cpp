// Polygons from outlines in the stand-in's geometry library: invalid outlines give none, a
// self-crossing one its simple loops, PopLargest the loop of the largest area, and user data stays.
#include "Geometry/Polygon2D.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Geometry::Point2D;

TEST (PolygonCreationStandInTest, OutlinesWithoutAreaGiveNoPolygon)
{
	const std::vector<std::vector<Point2D>> invalid {
		{},
		{ { 0, 0 }, { 1, 0 } },
		{ { 0, 0 }, { 1, 0 }, { 1, 0 }, { 0, 0 } },		// repeats only
		{ { 0, 0 }, { 1, 1 }, { 2, 2 } },				// on one line
		{ { 0, 0 }, { 1, 0 }, { 0, std::nan ("") } },
	};
	for (const std::vector<Point2D>& points : invalid)
		EXPECT_TRUE (Geometry::CustomPolygon2D::Create (points, 0).IsEmpty ()) << points.size () << " points";
}

TEST (PolygonCreationStandInTest, ARectangleKeepsItsVerticesOnceInOrder)
{
	Geometry::CustomMultiPolygon2D polygons = Geometry::CustomPolygon2D::Create ({ { 0, 0 }, { 0.6, 0 }, { 0.6, 0.8 }, { 0, 0.8 }, { 0, 0 } }, 0);
	ASSERT_EQ (polygons.GetPolygonCount (), 1u);
	const Geometry::CustomPolygon2D polygon = polygons.PopLargest ();
	EXPECT_TRUE (polygons.IsEmpty ());
	ASSERT_EQ (polygon.GetContourCount (), 1u);
	ASSERT_EQ (polygon.GetContour (0).GetVertexCount (), 4u);
	EXPECT_DOUBLE_EQ (polygon.GetContour (0).GetVertex (2).x, 0.6);
	EXPECT_DOUBLE_EQ (polygon.GetContour (0).GetVertex (2).y, 0.8);
	EXPECT_NEAR (polygon.GetArea (), 0.48, 1e-12);
}

TEST (PolygonCreationStandInTest, ASelfCrossingOutlineGivesItsLoopsAndTheLargestComesFirst)
{
	// A bow tie: a 2-wide triangle of area 2 on the left, one of 0.5 on the right, crossing at (2, 1).
	Geometry::CustomMultiPolygon2D polygons = Geometry::CustomPolygon2D::Create ({ { 0, 0 }, { 3, 1.5 }, { 3, 0.5 }, { 0, 2 } }, 0);
	ASSERT_EQ (polygons.GetPolygonCount (), 2u);
	const Geometry::CustomPolygon2D largest = polygons.PopLargest ();
	EXPECT_NEAR (largest.GetArea (), 2.0, 1e-9);
	EXPECT_NEAR (polygons.PopLargest ().GetArea (), 0.5, 1e-9);
	EXPECT_TRUE (polygons.IsEmpty ());
	EXPECT_EQ (polygons.PopLargest ().GetContourCount (), 0u);
}

TEST (PolygonCreationStandInTest, UserDataStaysWithContoursAndVertices)
{
	Geometry::CustomContour2D contour ({ { 0, 0 }, { 1, 0 }, { 0, 1 } });
	contour.SetUserData ({ 7 });
	contour.SetVertexUserData (1, { 42 });
	contour.SetVertexUserData (9, { 1 });	// past the vertices: ignored
	EXPECT_EQ (contour.GetUserData ().id, 7u);
	EXPECT_EQ (contour.GetVertexUserData (1).id, 42u);
	EXPECT_EQ (contour.GetVertexUserData (0).id, 0u);
	EXPECT_EQ (contour.GetVertexUserData (9).id, 0u);
}

}
