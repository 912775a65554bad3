// Plane loops split into simple ones: the shared geometry of polygon creation and regularization.
// Each point carries two tags the caller chooses (where the vertex and the edge that starts at it
// came from); the tags travel with the points, and a vertex made at a crossing gets vertex tag 0.
#pragma once

#include "Geometry/Polygon2D.hpp"

#include <vector>

namespace Geometry::loops {

struct TaggedPoint {
	Point2D at;
	Int32   vertexTag = 0;
	Int32   edgeTag = 0;
};

using TaggedLoop = std::vector<TaggedPoint>;

bool SamePoint (const Point2D& a, const Point2D& b);
double SignedArea (const TaggedLoop& loop);
// The same loop run the other way round; each edge keeps its tag.
TaggedLoop Reversed (const TaggedLoop& loop);

// The simple loops of a closed loop: repeated points dropped, the loop split at each crossing of
// two of its edges, loops of fewer than 3 points or without area left out. Each keeps the
// direction it had in the input. Non-finite coordinates give no loop.
std::vector<TaggedLoop> SimpleLoops (const TaggedLoop& loop);

}
