// Booleans of closed meshes as the IFC reader of other programs' files makes them: a sphere of
// 6,240 triangles with a copy of itself moved by a third of its radius (union and intersection),
// with itself unmoved, and less a box through it; and spheres of 1,560 to 24,960 triangles with
// their moved copy, to show how the cost grows with the faces (goal: near-linear).
#include "Model3D/SolidGeometry.hpp"
#include "SphereMesh.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace acstub::ifcread;

std::vector<Face> Box (Vec low, Vec high)
{
	const auto p = [&] (int x, int y, int z) { return Vec { x ? high.x : low.x, y ? high.y : low.y, z ? high.z : low.z }; };
	return { { { p (0, 0, 0), p (0, 1, 0), p (1, 1, 0), p (1, 0, 0) }, {} }, { { p (0, 0, 1), p (1, 0, 1), p (1, 1, 1), p (0, 1, 1) }, {} },
			 { { p (0, 0, 0), p (1, 0, 0), p (1, 0, 1), p (0, 0, 1) }, {} }, { { p (1, 1, 0), p (0, 1, 0), p (0, 1, 1), p (1, 1, 1) }, {} },
			 { { p (0, 1, 0), p (0, 0, 0), p (0, 0, 1), p (0, 1, 1) }, {} }, { { p (1, 0, 0), p (1, 1, 0), p (1, 1, 1), p (1, 0, 1) }, {} } };
}

void Combine (benchmark::State& state, const std::vector<Face>& first, const std::vector<Face>& second, BodyOperation operation)
{
	for (auto _ : state) {
		const std::optional<std::vector<Face>> result = CombineBodies (first, second, operation);
		if (!result.has_value () || result->empty ())
			std::abort ();
		benchmark::DoNotOptimize (result->size ());
	}
	state.counters["faces"] = static_cast<double> (first.size () + second.size ());
}

// Rings 20, 40, 80 and 160 with twice as many segments: 1,560, 6,240, 24,960 and 101,760 triangles.
int Rings (const benchmark::State& state) { return static_cast<int> (state.range (0)); }

void BM_SphereUnionMoved (benchmark::State& state)
{
	const int rings = Rings (state);
	Combine (state, Sphere ({ 0, 0, 0 }, 1.0, rings, 2 * rings), Sphere ({ 0.33, 0.1, 0.05 }, 1.0, rings, 2 * rings), BodyOperation::Union);
}

void BM_SphereIntersectionMoved (benchmark::State& state)
{
	const int rings = Rings (state);
	Combine (state, Sphere ({ 0, 0, 0 }, 1.0, rings, 2 * rings), Sphere ({ 0.33, 0.1, 0.05 }, 1.0, rings, 2 * rings), BodyOperation::Intersection);
}

void BM_SphereUnionItself (benchmark::State& state)
{
	const std::vector<Face> sphere = Sphere ({ 0, 0, 0 }, 1.0, Rings (state), 2 * Rings (state));
	Combine (state, sphere, sphere, BodyOperation::Union);
}

void BM_SphereLessBox (benchmark::State& state)
{
	const int rings = Rings (state);
	Combine (state, Sphere ({ 0, 0, 0 }, 1.0, rings, 2 * rings), Box ({ -0.3, -2, -0.2 }, { 0.4, 2, 0.3 }), BodyOperation::Difference);
}

}

BENCHMARK (BM_SphereUnionMoved)->Arg (20)->Arg (40)->Arg (80)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SphereIntersectionMoved)->Arg (40)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SphereUnionItself)->Arg (20)->Arg (40)->Arg (80)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SphereLessBox)->Arg (40)->Arg (80)->Unit (benchmark::kMillisecond);
BENCHMARK_MAIN ();
