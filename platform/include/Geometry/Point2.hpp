// Plane points, arcs on polygon edges and boxes of the geometry library.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace Geometry {

template <typename T>
struct Point2 {
	T x {};
	T y {};

	constexpr Point2 () = default;
	constexpr Point2 (T x, T y) : x (x), y (y) {}

	constexpr T GetX () const { return x; }
	constexpr T GetY () const { return y; }
	void        SetX (T value) { x = value; }
	void        SetY (T value) { y = value; }

	friend constexpr Point2 operator+ (Point2 a, Point2 b) { return { a.x + b.x, a.y + b.y }; }
	friend constexpr Point2 operator- (Point2 a, Point2 b) { return { a.x - b.x, a.y - b.y }; }
	friend constexpr Point2 operator* (Point2 a, T factor) { return { a.x * factor, a.y * factor }; }
	friend constexpr bool   operator== (Point2 a, Point2 b) { return a.x == b.x && a.y == b.y; }
};

// An axis-aligned box; an empty one has every bound 0.
struct Box2DData {
	double xMin = 0.0;
	double yMin = 0.0;
	double xMax = 0.0;
	double yMax = 0.0;
};

}

// An arc on the polygon edge from begIndex to endIndex; a positive angle turns counter-clockwise.
struct PolyArcRec {
	Int32  begIndex = 0;
	Int32  endIndex = 0;
	double arcAngle = 0.0;

	friend bool operator== (const PolyArcRec& a, const PolyArcRec& b)
	{
		return a.begIndex == b.begIndex && a.endIndex == b.endIndex && a.arcAngle == b.arcAngle;
	}
};
