// Generated projects for the benchmarks: walls, slabs and a third kind of element in turn, spread
// over a grid, each on the ground floor of an otherwise empty project.
#pragma once

#include "StandIn/Project.hpp"

#include <vector>

// addThird (x, y) adds the third kind at its grid place and answers its guid.
template <typename AddThird>
std::vector<API_Guid> MakeGridProject (size_t elementCount, AddThird&& addThird)
{
	std::vector<API_Guid> guids;
	guids.reserve (elementCount);
	for (size_t i = 0; i < elementCount; ++i) {
		const double x = double (i % 1000) * 2.0;
		const double y = double (i / 1000) * 2.0;
		switch (i % 3) {
			case 0:
				guids.push_back (acstub::AddWall ({ x, y }, { x + 0.9, y }, 0.3, 3.0));
				break;
			case 1:
				guids.push_back (acstub::AddSlab ({ { { x, y }, { x + 1, y }, { x + 1, y + 1 }, { x, y + 1 } } }, 0.2, 0.0));
				break;
			default:
				guids.push_back (addThird (x, y));
				break;
		}
	}
	return guids;
}
