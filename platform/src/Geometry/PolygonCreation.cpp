// Polygons from outlines of points: duplicates dropped, a self-crossing outline split at its
// crossings into simple loops, loops without area left out, each loop counter-clockwise.
#include "Geometry/Polygon2D.hpp"
#include "Geometry/LoopSplitting.hpp"

namespace Geometry {

CustomMultiPolygon2D CustomPolygon2D::Create (const std::vector<Point2D>& points, UInt32 /*flags*/)
{
	loops::TaggedLoop tagged;
	tagged.reserve (points.size ());
	// The tags stay 0, since only the positions are used afterwards.
	for (const Point2D& p : points)
		tagged.push_back ({ p });
	CustomMultiPolygon2D result;
	for (loops::TaggedLoop& loop : loops::SimpleLoops (tagged)) {
		// SimpleLoops keeps the input's direction, so the two halves of a figure eight come out
		// with opposite signs and one of them is turned.
		if (loops::SignedArea (loop) < 0.0)
			loop = loops::Reversed (loop);
		std::vector<Point2D> vertices;
		vertices.reserve (loop.size ());
		for (const loops::TaggedPoint& p : loop)
			vertices.push_back (p.at);
		// Each loop becomes a polygon with a single contour; a loop inside another does not become
		// a hole.
		CustomPolygon2D polygon;
		polygon.AddContour (CustomContour2D (std::move (vertices)));
		result.AddPolygon (std::move (polygon));
	}
	return result;
}

double CustomPolygon2D::GetArea () const
{
	double area = 0.0;
	for (size_t i = 0; i < contours.size (); ++i) {
		loops::TaggedLoop loop;
		for (const Point2D& p : contours[i].GetVertices ())
			loop.push_back ({ p });
		const double contourArea = std::fabs (loops::SignedArea (loop));
		// The first contour counts as the outline and the rest as holes, whatever their direction:
		// 10 by 10 with a 2 by 2 hole gives 96.
		area += i == 0 ? contourArea : -contourArea;
	}
	return area;
}

CustomPolygon2D CustomMultiPolygon2D::PopLargest ()
{
	if (polygons.empty ())
		return {};
	size_t largest = 0;
	// The strict comparison keeps the earliest of several equally large polygons.
	for (size_t i = 1; i < polygons.size (); ++i)
		if (polygons[i].GetArea () > polygons[largest].GetArea ())
			largest = i;
	CustomPolygon2D result = std::move (polygons[largest]);
	polygons.erase (polygons.begin () + static_cast<std::ptrdiff_t> (largest));
	return result;
}

}
