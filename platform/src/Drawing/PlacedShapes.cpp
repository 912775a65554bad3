// The floor-plan outlines of placed and built elements: objects, lamps and openings as the outline
// of their size, curtain walls with their panels, roofs, meshes, morphs, stairs and railings by
// their outlines (the cut fills of those the cut plane goes through come from their bodies).
#include "Drawing/PrimitiveList.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

constexpr double PlacedTolerance = 1e-9;

// The footprint's rectangle: the stored sizes when fixed, else the part's sizes scaled by them.
void DrawObjectFootprint (const ProjectState& project, const API_ObjectType& object, PrimitiveList& list)
{
	API_Coord size { object.xRatio, object.yRatio };
	if (!object.useXYFixSize && object.libInd >= 1 && static_cast<size_t> (object.libInd) <= project.libraryParts.size ()) {
		const LibraryPartData& part = project.libraryParts[static_cast<size_t> (object.libInd - 1)];
		size = { object.xRatio * part.a, object.yRatio * part.b };
	}
	const double c = std::cos (object.angle);
	const double s = std::sin (object.angle);
	const double mirror = object.reflected ? -1.0 : 1.0;
	const auto place = [&] (double x, double y) { return API_Coord { object.pos.x + mirror * x * c - y * s, object.pos.y + mirror * x * s + y * c }; };
	ShapeContour outline;
	outline.corners = { place (0, 0), place (size.x, 0), place (size.x, size.y), place (0, size.y) };
	outline.arcAngles.assign (4, 0.0);
	list.Edges (outline, object.pen, object.ltypeInd);
}

// A window or door: the stretch of its wall's body it takes, centred on its place along the wall.
void DrawWallOpening (const ProjectState& project, const API_WindowType& opening, PrimitiveList& list)
{
	const ElementData* wall = FindElement (project, opening.owner);
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
		return;
	const double half = opening.openingBase.width / 2.0;
	if (const std::optional<ShapeContour> outline = WallBodyBetween (wall->element.wall, opening.objLoc - half, opening.objLoc + half))
		list.Edges (*outline, opening.openingBase.pen, 1);
}

// Each segment is cut into panels at its vertical frames; every panel is a line between
// Ctrl_CWallPanelBeg and End.
void DrawCurtainWall (const ElementData& data, PrimitiveList& list)
{
	if (!data.memo.cWallSegments.has_value ())
		return;
	const std::vector<API_CWSegmentType>& segments = *data.memo.cWallSegments;
	for (size_t index = 0; index < segments.size (); ++index) {
		const API_Coord beg { segments[index].begC.x, segments[index].begC.y };
		const API_Coord end { segments[index].endC.x, segments[index].endC.y };
		const double length = std::hypot (end.x - beg.x, end.y - beg.y);
		if (length <= PlacedTolerance)
			continue;
		std::vector<double> cuts { 0.0, 1.0 };
		if (data.memo.cWallFrames.has_value ())
			for (const API_CWFrameType& frame : *data.memo.cWallFrames) {
				const bool vertical = std::abs (frame.begC.x - frame.endC.x) < PlacedTolerance && std::abs (frame.begC.y - frame.endC.y) < PlacedTolerance;
				if (frame.segmentID != index || !vertical)
					continue;
				const double t = ((frame.begC.x - beg.x) * (end.x - beg.x) + (frame.begC.y - beg.y) * (end.y - beg.y)) / (length * length);
				cuts.push_back (std::clamp (t, 0.0, 1.0));
			}
		std::sort (cuts.begin (), cuts.end ());
		cuts.erase (std::unique (cuts.begin (), cuts.end (), [] (double a, double b) { return b - a < 1e-6; }), cuts.end ());
		for (size_t i = 0; i + 1 < cuts.size (); ++i) {
			const API_Coord from { beg.x + (end.x - beg.x) * cuts[i], beg.y + (end.y - beg.y) * cuts[i] };
			const API_Coord to { beg.x + (end.x - beg.x) * cuts[i + 1], beg.y + (end.y - beg.y) * cuts[i + 1] };
			list.Control (API_PrimCtrl_CWallPanelBegID, 1);
			list.Line (from, to, 1, 1);
			list.Control (API_PrimCtrl_CWallPanelEndID, 1);
		}
	}
}

void DrawMemoOutline (const ElementData& data, short pen, API_AttributeIndex lineType, PrimitiveList& list)
{
	for (const ShapeContour& contour : ContoursOfMemo (data.memo))
		list.Edges (contour, pen, lineType);
}

// The rectangle round the body's vertices as placed.
void DrawMorphOutline (const ElementData& data, PrimitiveList& list)
{
	if (!data.memo.morphBody.has_value () || data.memo.morphBody->vertices.empty ())
		return;
	const double* m = data.element.morph.tranmat.tmx;
	double xMin = HUGE_VAL, yMin = HUGE_VAL, xMax = -HUGE_VAL, yMax = -HUGE_VAL;
	for (const Modeler::MeshBodyVertex& v : data.memo.morphBody->vertices) {
		const double x = m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3];
		const double y = m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7];
		xMin = std::min (xMin, x);
		yMin = std::min (yMin, y);
		xMax = std::max (xMax, x);
		yMax = std::max (yMax, y);
	}
	ShapeContour outline;
	outline.corners = { { xMin, yMin }, { xMax, yMin }, { xMax, yMax }, { xMin, yMax } };
	outline.arcAngles.assign (4, 0.0);
	list.Edges (outline, data.element.morph.cutLinePen > 0 ? data.element.morph.cutLinePen : 1, 1);
}

// The points of an open memo line from index 1 to its last contour end, as far as they go.
std::vector<API_Coord> OpenMemoLine (const ElementMemoData& memo, const API_Coord& offset)
{
	std::vector<API_Coord> points;
	if (!memo.coords.has_value () || memo.coords->size () < 3)
		return points;
	Int32 last = static_cast<Int32> (memo.coords->size ()) - 1;
	if (memo.pends.has_value () && memo.pends->size () > 1)
		last = std::clamp (memo.pends->back (), 1, last);
	for (Int32 i = 1; i <= last; ++i)
		points.push_back ({ (*memo.coords)[static_cast<size_t> (i)].x + offset.x, (*memo.coords)[static_cast<size_t> (i)].y + offset.y });
	return points;
}

// The flight's outline round its base line, then a line across at every step.
void DrawStairFlight (const ElementData& data, PrimitiveList& list)
{
	const API_StairType& stair = data.element.stair;
	const std::vector<API_Coord> line = OpenMemoLine (data.memo, stair.offset);
	if (line.size () < 2)
		return;
	const API_Coord& beg = line.front ();
	const API_Coord& end = line.back ();
	const double length = std::hypot (end.x - beg.x, end.y - beg.y);
	if (length <= PlacedTolerance)
		return;
	const API_Coord side { -(end.y - beg.y) / length * stair.flightWidth / 2.0, (end.x - beg.x) / length * stair.flightWidth / 2.0 };
	ShapeContour outline;
	outline.corners = { { beg.x - side.x, beg.y - side.y }, { end.x - side.x, end.y - side.y }, { end.x + side.x, end.y + side.y }, { beg.x + side.x, beg.y + side.y } };
	outline.arcAngles.assign (4, 0.0);
	list.Edges (outline, 1, 1);
	// A step count past any real stair's is a broken record: its treads are not drawn.
	constexpr Int32 MaxDrawnSteps = 1000;
	for (Int32 step = 1; step < stair.stepNum && stair.stepNum <= MaxDrawnSteps; ++step) {
		const double t = static_cast<double> (step) / stair.stepNum;
		const API_Coord at { beg.x + (end.x - beg.x) * t, beg.y + (end.y - beg.y) * t };
		list.Line ({ at.x - side.x, at.y - side.y }, { at.x + side.x, at.y + side.y }, 1, 1);
	}
}

void DrawRailingLine (const ElementData& data, PrimitiveList& list)
{
	const std::vector<API_Coord> line = OpenMemoLine (data.memo, { 0.0, 0.0 });
	for (size_t i = 0; i + 1 < line.size (); ++i)
		list.Line (line[i], line[i + 1], 1, 1);
}

}

bool DrawPlacedElement (const ProjectState& project, const ElementData& element, PrimitiveList& list)
{
	const StoredRecord& record = element.element;
	switch (record.header.type.typeID) {
		case API_ObjectID:		DrawObjectFootprint (project, record.object, list); return true;
		case API_LampID:		DrawObjectFootprint (project, record.lamp, list); return true;
		case API_WindowID:		DrawWallOpening (project, record.window, list); return true;
		case API_DoorID:		DrawWallOpening (project, record.door, list); return true;
		case API_CurtainWallID:	DrawCurtainWall (element, list); return true;
		case API_RoofID:		DrawMemoOutline (element, 1, 1, list); return true;
		case API_MeshID:		DrawMemoOutline (element, record.mesh.contPen, record.mesh.ltypeInd, list); return true;
		case API_MorphID:		DrawMorphOutline (element, list); return true;
		case API_StairID:		DrawStairFlight (element, list); return true;
		case API_RailingID:		DrawRailingLine (element, list); return true;
		default:				return false;
	}
}

}
