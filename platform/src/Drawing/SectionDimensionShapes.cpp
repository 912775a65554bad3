// The outlines and heights that section dimensions resolve their witness points on: an element's
// plan shape, or for a window or door the stretch of its wall's body it takes.
#include "Drawing/ElementShapes.hpp"
#include "Elements/SectionDimensionPoints.hpp"

namespace acstub::model {

namespace {

std::optional<SectionParentShape> SectionDimShapeOf (const ProjectState& project, const ElementData& element)
{
	const API_ElemTypeID type = element.element.header.type.typeID;
	if (type == API_WindowID || type == API_DoorID) {
		const API_WindowType& opening = type == API_DoorID ? element.element.door : element.element.window;
		const ElementData* wall = FindElement (project, opening.owner);
		if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
			return std::nullopt;
		const std::optional<ElementShape> wallShape = PlanShapeOf (project, *wall);
		const double half = opening.openingBase.width / 2.0;
		const std::optional<ShapeContour> hole = WallBodyBetween (wall->element.wall, opening.objLoc - half, opening.objLoc + half);
		if (!wallShape.has_value () || !hole.has_value ())
			return std::nullopt;
		const double sill = wallShape->bottom + opening.lower;
		return SectionParentShape { hole->corners, sill, sill + opening.openingBase.height };
	}
	const std::optional<ElementShape> shape = PlanShapeOf (project, element);
	if (!shape.has_value () || shape->contours.empty ())
		return std::nullopt;
	return SectionParentShape { shape->contours.front ().corners, shape->bottom, shape->top };
}

const bool SectionDimShapesInstalled = (SetSectionParentShapeReader (&SectionDimShapeOf), true);

}

}
