// The plan outlines that a new section tests its band against: an element's plan shape, its memo
// polygon, a stair's flight or a railing's reference line, or the insertion point of an object or
// lamp.
#include "Drawing/ElementShapes.hpp"
#include "Elements/SectionViews.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

// The base line or reference line of a stair or railing, from memo index 1; a stair's points are
// relative to its offset.
std::vector<API_Coord> SectionMemoLine (const ElementMemoData& memo, const API_Coord& offset)
{
	std::vector<API_Coord> line;
	if (!memo.coords.has_value ())
		return line;
	size_t n = memo.coords->empty () ? 0 : memo.coords->size () - 1;
	if (memo.pends.has_value () && memo.pends->size () >= 2)
		n = (*memo.pends)[1] < 0 ? 0 : std::min (n, static_cast<size_t> ((*memo.pends)[1]));
	for (size_t i = 1; i <= n; ++i)
		line.push_back ({ (*memo.coords)[i].x + offset.x, (*memo.coords)[i].y + offset.y });
	return line;
}

// A stair's flight leg by leg, as wide as the flight; a railing's legs as lines.
std::vector<std::vector<API_Coord>> SectionLegsOf (const std::vector<API_Coord>& line, double halfWidth)
{
	std::vector<std::vector<API_Coord>> legs;
	for (size_t i = 0; i + 1 < line.size (); ++i) {
		const API_Coord& a = line[i];
		const API_Coord& b = line[i + 1];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (!(length > 0.0) || !std::isfinite (length))
			continue;
		if (!(halfWidth > 0.0)) {
			legs.push_back ({ a, b });
			continue;
		}
		const API_Coord side { -(b.y - a.y) / length * halfWidth, (b.x - a.x) / length * halfWidth };
		legs.push_back ({ { a.x - side.x, a.y - side.y }, { b.x - side.x, b.y - side.y }, { b.x + side.x, b.y + side.y }, { a.x + side.x, a.y + side.y } });
	}
	return legs;
}

std::vector<std::vector<API_Coord>> SectionPlanOutlinesOf (const ProjectState& project, const ElementData& element)
{
	switch (element.element.header.type.typeID) {
		case API_StairID:
			return SectionLegsOf (SectionMemoLine (element.memo, element.element.stair.offset), element.element.stair.flightWidth / 2.0);
		case API_RailingID:
			return SectionLegsOf (SectionMemoLine (element.memo, { 0.0, 0.0 }), 0.0);
		default:
			break;
	}
	std::vector<std::vector<API_Coord>> outlines;
	if (const std::optional<ElementShape> shape = PlanShapeOf (project, element); shape.has_value ()) {
		for (const ShapeContour& contour : shape->contours)
			outlines.push_back (contour.corners);
		return outlines;
	}
	const API_ElemTypeID type = element.element.header.type.typeID;
	if (type == API_ObjectID || type == API_LampID) {
		outlines.push_back ({ element.element.object.pos });
		return outlines;
	}
	for (const ShapeContour& contour : ContoursOfMemo (element.memo))
		outlines.push_back (contour.corners);
	return outlines;
}

const bool SectionOutlinesInstalled = (SetPlanOutlineReader (&SectionPlanOutlinesOf), true);

}

}
