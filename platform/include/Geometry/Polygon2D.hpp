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

// The user data of vertices and contours: an id the caller gives (0: none), kept by the library.
struct PolyId {
	UIndex id = 0;
};

class CustomContour2D {
public:
	CustomContour2D () = default;
	explicit CustomContour2D (std::vector<Point2D> vertices) : vertices (std::move (vertices)) {}

	USize          GetVertexCount () const { return static_cast<USize> (vertices.size ()); }
	const Point2D& GetVertex (UIndex index) const { return vertices[index]; }
	const std::vector<Point2D>& GetVertices () const { return vertices; }

	PolyId GetUserData () const { return userData; }
	void   SetUserData (PolyId id) { userData = id; }
	// A vertex without an id of its own answers the empty id.
	PolyId GetVertexUserData (UIndex index) const { return index < vertexUserData.size () ? vertexUserData[index] : PolyId {}; }
	void   SetVertexUserData (UIndex index, PolyId id)
	{
		if (index >= vertices.size ())
			return;
		if (vertexUserData.size () < vertices.size ())
			vertexUserData.resize (vertices.size ());
		vertexUserData[index] = id;
	}

private:
	std::vector<Point2D> vertices;
	std::vector<PolyId>  vertexUserData;
	PolyId               userData;
};

class CustomMultiPolygon2D;

class CustomPolygon2D {
public:
	// The polygons an outline of points makes (flags: 0, nothing else is supported): none for fewer
	// than 3 distinct points or no area, one per simple loop of a self-crossing outline.
	static CustomMultiPolygon2D Create (const std::vector<Point2D>& points, UInt32 flags = 0);

	// The area inside the outline less the holes.
	double GetArea () const;
	PolyId GetUserData () const { return userData; }
	void   SetUserData (PolyId id) { userData = id; }

	USize                  GetContourCount () const { return static_cast<USize> (contours.size ()); }
	const CustomContour2D& GetContour (UIndex index) const { return contours[index]; }
	void                   AddContour (CustomContour2D contour) { contours.push_back (std::move (contour)); }

private:
	std::vector<CustomContour2D> contours;
	PolyId                       userData;
};

class CustomMultiPolygon2D {
public:
	USize                  GetPolygonCount () const { return static_cast<USize> (polygons.size ()); }
	const CustomPolygon2D& GetPolygon (UIndex index) const { return polygons[index]; }
	void                   AddPolygon (CustomPolygon2D polygon) { polygons.push_back (std::move (polygon)); }
	bool                   IsEmpty () const { return polygons.empty (); }
	// Takes out the polygon of the largest area; an empty polygon when there is none.
	CustomPolygon2D        PopLargest ();

private:
	std::vector<CustomPolygon2D> polygons;
};

}
