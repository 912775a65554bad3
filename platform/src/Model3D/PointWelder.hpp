// Points within a tolerance of each other made one, found through a grid of cells and their
// neighbours. The points stay in the caller's list: a point is numbered by the first one given
// near it, else appended.
#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace acstub {

template <typename Point, typename Index>
class PointWelder {
public:
	// The cell must be no smaller than the tolerance, so that a match lies in a neighbouring cell.
	PointWelder (double tolerance, double cell) : tolerance (tolerance), cell (cell) {}

	Index Of (std::vector<Point>& points, const Point& p)
	{
		const long long cx = std::llround (p.x / cell), cy = std::llround (p.y / cell), cz = std::llround (p.z / cell);
		for (long long dx = -1; dx <= 1; ++dx)
			for (long long dy = -1; dy <= 1; ++dy)
				for (long long dz = -1; dz <= 1; ++dz) {
					const auto found = cells.find (Key (cx + dx, cy + dy, cz + dz));
					if (found == cells.end ())
						continue;
					for (const Index index : found->second) {
						const Point& q = points[static_cast<size_t> (index)];
						if (std::fabs (q.x - p.x) <= tolerance && std::fabs (q.y - p.y) <= tolerance && std::fabs (q.z - p.z) <= tolerance)
							return index;
					}
				}
		const Index index = static_cast<Index> (points.size ());
		points.push_back (p);
		cells[Key (cx, cy, cz)].push_back (index);
		return index;
	}

private:
	// Cells that share a key are told apart by the comparison of coordinates.
	static std::uint64_t Key (long long x, long long y, long long z)
	{
		return static_cast<std::uint64_t> (x) * 73856093u ^ static_cast<std::uint64_t> (y) * 19349663u ^ static_cast<std::uint64_t> (z) * 83492791u;
	}

	double                                                tolerance;
	double                                                cell;
	std::unordered_map<std::uint64_t, std::vector<Index>> cells;
};

}
