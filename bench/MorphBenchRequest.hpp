// The request of CreateMorphs for one closed triangulated torus, shared by the benchmarks that
// create it and the one that reads its text.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <numbers>

// A torus of rings × segments quads, each split into two triangles: closed, every edge shared by
// two faces, 2 × rings × segments triangles over rings × segments vertices.
struct MorphBenchTorus {
	size_t rings;
	size_t segments;

	size_t Vertex (size_t ring, size_t segment) const { return (ring % rings) * segments + (segment % segments); }
	size_t FaceCount () const { return 2 * rings * segments; }

	API_Coord3D Point (size_t ring, size_t segment) const
	{
		const double u = 2.0 * std::numbers::pi * double (ring) / double (rings);
		const double v = 2.0 * std::numbers::pi * double (segment) / double (segments);
		const double r = 4.0 + 1.0 * std::cos (v);
		return { r * std::cos (u), r * std::sin (u), std::sin (v) };
	}

	// The two triangles of quad (ring, segment), wound the same way.
	void Triangles (size_t ring, size_t segment, size_t (&t)[2][3]) const
	{
		const size_t a = Vertex (ring, segment), b = Vertex (ring + 1, segment);
		const size_t c = Vertex (ring + 1, segment + 1), d = Vertex (ring, segment + 1);
		t[0][0] = a, t[0][1] = b, t[0][2] = c;
		t[1][0] = a, t[1][1] = c, t[1][2] = d;
	}
};

inline nlohmann::json MorphBenchRequest (const MorphBenchTorus& torus)
{
	nlohmann::json vertices = nlohmann::json::array ();
	for (size_t i = 0; i < torus.rings; ++i)
		for (size_t j = 0; j < torus.segments; ++j) {
			const API_Coord3D p = torus.Point (i, j);
			vertices.push_back ({ { "x", p.x }, { "y", p.y }, { "z", p.z } });
		}
	nlohmann::json polygons = nlohmann::json::array ();
	for (size_t i = 0; i < torus.rings; ++i)
		for (size_t j = 0; j < torus.segments; ++j) {
			size_t t[2][3];
			torus.Triangles (i, j, t);
			for (const auto& tri : t)
				polygons.push_back ({ { "vertexIds", { tri[0], tri[1], tri[2] } } });
		}
	nlohmann::json body = { { "vertices", vertices }, { "polygons", polygons } };
	return { { "morphsData", { { { "basePoint", { { "x", 0.0 }, { "y", 0.0 }, { "z", 0.0 } } }, { "body", body } } } } };
}
