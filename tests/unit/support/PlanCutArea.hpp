// The area a level cut of an element's 3D bodies shows at an elevation: outlines less their holes,
// with the reach of its corners along y when asked.
#pragma once

#include "Model3D/ModelBodies.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::test {

inline double PlanCutAreaOf (const API_Guid& guid, double elevation, double* minY = nullptr, double* maxY = nullptr)
{
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const auto& project = acstub::model::TheSession ().project;
	double area = 0.0;
	for (const acstub::model::PlanCutPolygon& polygon : acstub::model::PlanCutOf (project, *acstub::model::FindElement (project, guid), elevation))
		for (size_t c = 0; c < polygon.contours.size (); ++c) {
			const std::vector<API_Coord>& loop = polygon.contours[c];
			double twice = 0.0;
			for (size_t i = 0; i < loop.size (); ++i) {
				twice += loop[i].x * loop[(i + 1) % loop.size ()].y - loop[(i + 1) % loop.size ()].x * loop[i].y;
				if (minY != nullptr)
					*minY = std::min (*minY, loop[i].y);
				if (maxY != nullptr)
					*maxY = std::max (*maxY, loop[i].y);
			}
			area += (c == 0 ? 1.0 : -1.0) * std::abs (twice) / 2.0;
		}
	return area;
}

}
