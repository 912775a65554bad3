// The plan outlines that a new section tests its band against: an element's plan shape, its memo
// polygon, or the insertion point of an object or lamp.
#include "Drawing/ElementShapes.hpp"
#include "Elements/SectionViews.hpp"

namespace acstub::model {

namespace {

std::vector<std::vector<API_Coord>> SectionPlanOutlinesOf (const ProjectState& project, const ElementData& element)
{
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
