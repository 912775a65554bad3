// The vector arithmetic the body builders share. Internal to acplatform.
#pragma once

#include "Model3D/ModelBodies.hpp"

#include <cmath>

namespace acstub::model::vec3 {

inline Vec3 Add (const Vec3& a, const Vec3& b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
inline Vec3 Sub (const Vec3& a, const Vec3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
inline Vec3 Scale (const Vec3& a, double s) { return { a.x * s, a.y * s, a.z * s }; }
inline double Dot (const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross (const Vec3& a, const Vec3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
inline double Length (const Vec3& a) { return std::sqrt (Dot (a, a)); }

// Zero for a vector too short (1e-9) to give a direction.
inline Vec3 Unit (const Vec3& a)
{
	const double length = Length (a);
	return length > 1e-9 ? Scale (a, 1.0 / length) : Vec3 { 0.0, 0.0, 0.0 };
}

}
