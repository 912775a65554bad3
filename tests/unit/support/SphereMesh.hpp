// A closed triangle mesh of a sphere, as meshes come from other programs: for the tests and the
// benchmark of combining bodies.
#pragma once

#include "Model3D/SolidGeometry.hpp"

#include <cmath>
#include <numbers>
#include <vector>

// A sphere of `rings` bands and `segments` around, in triangles (2 x segments x (rings - 1)).
inline std::vector<acstub::ifcread::Face> Sphere (acstub::ifcread::Vec centre, double radius, int rings, int segments)
{
	using acstub::ifcread::Vec;
	const auto at = [&] (int ring, int segment) {
		const double polar = std::numbers::pi * ring / rings, around = 2.0 * std::numbers::pi * segment / segments;
		return centre + Vec { std::sin (polar) * std::cos (around), std::sin (polar) * std::sin (around), std::cos (polar) } * radius;
	};
	std::vector<acstub::ifcread::Face> faces;
	for (int r = 0; r < rings; ++r)
		for (int s = 0; s < segments; ++s) {
			const Vec a = at (r, s), b = at (r + 1, s), c = at (r + 1, s + 1), d = at (r, s + 1);
			if (r > 0)
				faces.push_back ({ { a, b, d }, {} });
			if (r < rings - 1)
				faces.push_back ({ { b, c, d }, {} });
		}
	return faces;
}
