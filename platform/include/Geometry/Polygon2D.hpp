// Plane polygons of the geometry library: a polygon is its contours (the outline first, then the
// holes), a contour its vertices in order, each once; a multipolygon is a list of polygons.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <utility>
#include <vector>

namespace Geometry {

struct Point2D {
	double x;
	double y;
};

class CustomContour2D {
public:
	CustomContour2D () = default;
	explicit CustomContour2D (std::vector<Point2D> vertices) : vertices (std::move (vertices)) {}

	USize          GetVertexCount () const { return static_cast<USize> (vertices.size ()); }
	const Point2D& GetVertex (UIndex index) const { return vertices[index]; }
	const std::vector<Point2D>& GetVertices () const { return vertices; }

private:
	std::vector<Point2D> vertices;
};

class CustomPolygon2D {
public:
	USize                  GetContourCount () const { return static_cast<USize> (contours.size ()); }
	const CustomContour2D& GetContour (UIndex index) const { return contours[index]; }
	void                   AddContour (CustomContour2D contour) { contours.push_back (std::move (contour)); }

private:
	std::vector<CustomContour2D> contours;
};

class CustomMultiPolygon2D {
public:
	USize                  GetPolygonCount () const { return static_cast<USize> (polygons.size ()); }
	const CustomPolygon2D& GetPolygon (UIndex index) const { return polygons[index]; }
	void                   AddPolygon (CustomPolygon2D polygon) { polygons.push_back (std::move (polygon)); }
	bool                   IsEmpty () const { return polygons.empty (); }

private:
	std::vector<CustomPolygon2D> polygons;
};

}
