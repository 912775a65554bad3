// Plane transformations: a 2x2 matrix and an offset.
#pragma once

#include "Geometry/Point2.hpp"

#include <cmath>

namespace Geometry {

struct Vector2d {
	double x = 0.0;
	double y = 0.0;
};

class Matrix22 {
public:
	static Matrix22 ColVectorsMatrix (const Vector2d& first, const Vector2d& second)
	{
		Matrix22 matrix;
		matrix.m[0][0] = first.x;
		matrix.m[1][0] = first.y;
		matrix.m[0][1] = second.x;
		matrix.m[1][1] = second.y;
		return matrix;
	}

	double Get (int row, int column) const { return m[row][column]; }

private:
	double m[2][2] { { 1.0, 0.0 }, { 0.0, 1.0 } };
};

class Transformation2D {
public:
	void SetMatrix (const Matrix22& matrix) { this->matrix = matrix; }
	void SetOffset (const Vector2d& offset) { this->offset = offset; }
	const Matrix22& GetMatrix () const { return matrix; }
	const Vector2d& GetOffset () const { return offset; }

private:
	Matrix22 matrix;
	Vector2d offset;
};

// The angle by which the transformation turns the x axis, in radians (-pi to pi).
inline double TranAngle (const Transformation2D& transformation)
{
	const Matrix22& m = transformation.GetMatrix ();
	return std::atan2 (m.Get (1, 0), m.Get (0, 0));
}

}
