// The bounds of an element from its plan geometry and levels, as high as its bodies: what
// ACAPI_Element_CalcBounds gives an element the 3D window hides, and what placements on a host
// start from.
#include "Drawing/ElementShapes.hpp"
#include "Elements/ElementAccess.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <limits>

namespace acstub::model {

namespace {

class ElementBoundsBuilder {
public:
	void Add (const API_Coord& point)
	{
		box.xMin = std::min (box.xMin, point.x);
		box.yMin = std::min (box.yMin, point.y);
		box.xMax = std::max (box.xMax, point.x);
		box.yMax = std::max (box.yMax, point.y);
		any = true;
	}
	std::optional<API_Box3D> Finish (double bottom, double top) const
	{
		if (!any)
			return std::nullopt;
		API_Box3D result = box;
		result.zMin = std::min (bottom, top);
		result.zMax = std::max (bottom, top);
		return result;
	}

private:
	API_Box3D box { std::numeric_limits<double>::max (), std::numeric_limits<double>::max (), 0.0,
					std::numeric_limits<double>::lowest (), std::numeric_limits<double>::lowest (), 0.0 };
	bool      any = false;
};

double ElementBoundsStoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

}

std::optional<API_Box3D> ElementPlanBoundsOf (const ProjectState& project, const ElementData& data)
{
	ElementBoundsBuilder builder;
	if (const std::optional<ElementShape> shape = PlanShapeOf (project, data)) {
		for (const ShapeContour& contour : shape->contours)
			for (const API_Coord& corner : contour.corners)
				builder.Add (corner);
		return builder.Finish (shape->bottom, shape->top);
	}
	const StoredRecord& element = data.element;
	const double level = ElementBoundsStoryLevel (project, element.header.floorInd);
	for (const ShapeContour& contour : ContoursOfMemo (data.memo))
		for (const API_Coord& corner : contour.corners)
			builder.Add (corner);
	switch (element.header.type.typeID) {
		case API_TextID:	builder.Add (element.text.loc); break;
		case API_LabelID:	builder.Add (element.label.begC); break;
		case API_ObjectID:	builder.Add (element.object.pos); break;
		case API_LampID:	builder.Add (element.lamp.pos); break;
		case API_HotspotID:	builder.Add (element.hotspot.pos); break;
		case API_LineID:	builder.Add (element.line.begC); builder.Add (element.line.endC); break;
		case API_ArcID:
		case API_CircleID: {
			const API_ArcType& arc = element.header.type.typeID == API_ArcID ? element.arc : element.circle;
			builder.Add ({ arc.origC.x - arc.r, arc.origC.y - arc.r });
			builder.Add ({ arc.origC.x + arc.r, arc.origC.y + arc.r });
			break;
		}
		default: break;
	}
	return builder.Finish (level, level);
}

std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data)
{
	std::optional<API_Box3D> box = ElementPlanBoundsOf (project, data);
	switch (data.element.header.type.typeID) {
		// Their plan shapes stand between the levels of their bodies.
		case API_WallID: case API_ColumnID: case API_BeamID: case API_SlabID:
			return box;
		default: break;
	}
	const std::optional<API_Box3D> bodies = GrossBodyBoundsOf (project, data);
	if (!bodies.has_value ())
		return box;
	// A polygon gives the plan of a roof, zone or mesh; a placement point gives none: an object or
	// lamp takes the box of its body. Either way the box is as high as the bodies (a roof's planes
	// rise from its pivot lines, a zone stands its room height, a mesh follows its surface).
	if (!box.has_value () || !data.memo.coords.has_value () || data.memo.coords->empty ())
		return bodies;
	box->zMin = bodies->zMin;
	box->zMax = bodies->zMax;
	return box;
}

}
