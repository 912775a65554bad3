// The floor-plan drawing of drafting elements: lines, arcs, circles, polylines, splines, fills,
// hotspots, and the markers and placed drawings of views.
#include "Drawing/PrimitiveList.hpp"

#include <algorithm>
#include <numbers>

namespace acstub::model {

namespace {

// Marker texts of views: 2.5 mm high, from their left baseline.
TextStyle MarkerTextStyle (const API_Coord& loc)
{
	return { loc, APIAnc_LB, APIJust_Left, 0.0, 2.5, 1.0, 1.0, 1.0, 1, 0, 0, 1 };
}

void DrawArcElement (const API_ArcType& record, bool circle, PrimitiveList& list)
{
	API_PrimArc arc {};
	arc.lineType = record.ltypeInd;
	arc.whole = circle || record.whole;
	arc.reflected = record.reflected;
	arc.orig = record.origC;
	arc.r = record.r;
	arc.begAng = arc.whole ? 0.0 : record.begAng;
	arc.endAng = arc.whole ? 2.0 * std::numbers::pi : record.endAng;
	arc.angle = record.angle;
	arc.ratio = record.ratio;
	list.Arc (arc, record.linePen.penIndex);
}

// A polyline's vertices run from memo index 1 to its last contour end, as far as they go.
void DrawPolyLineElement (const ElementData& data, PrimitiveList& list)
{
	const ElementMemoData& memo = data.memo;
	if (!memo.coords.has_value () || memo.coords->size () < 3)
		return;
	Int32 last = static_cast<Int32> (memo.coords->size ()) - 1;
	if (memo.pends.has_value () && memo.pends->size () > 1)
		last = std::clamp (memo.pends->back (), 1, last);
	const std::vector<API_Coord> points (memo.coords->begin () + 1, memo.coords->begin () + last + 1);
	const API_PolyLineType& polyLine = data.element.polyLine;
	list.PolyLine (points, polyLine.linePen.penIndex, polyLine.ltypeInd);
	DrawnPrimitive& drawn = list.primitives.back ();
	if (memo.parcs.has_value ()) {
		drawn.arcs = *memo.parcs;
		drawn.element.pline.nArcs = static_cast<Int32> (memo.parcs->size ());
	}
}

// A spline's points start at memo index 0; a closed one returns to its first point.
void DrawSplineElement (const ElementData& data, PrimitiveList& list)
{
	if (!data.memo.coords.has_value () || data.memo.coords->size () < 2)
		return;
	std::vector<API_Coord> points = *data.memo.coords;
	if (data.element.spline.closed)
		points.push_back (points.front ());
	list.PolyLine (points, data.element.spline.linePen.penIndex, data.element.spline.ltypeInd);
}

void DrawHatchElement (const ProjectState& project, const ElementData& data, PrimitiveList& list)
{
	const API_HatchType& hatch = data.element.hatch;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (contours.empty ())
		return;
	const FillStyle style { APIHatch_CoverFill, hatch.fillInd, hatch.fillPen.penIndex, hatch.fillBGPen, hatch.ltypeInd };
	list.FillBorder (contours, style);
	list.FillLines (project, contours, style);
	for (const ShapeContour& contour : contours)
		list.Edges (contour, hatch.contPen.penIndex, hatch.ltypeInd);
}

// The section line (its main line from the memo, else its two ends) and its id at the start.
void DrawCutPlaneMarker (const ElementData& data, PrimitiveList& list)
{
	const API_CutPlaneType& cutPlane = data.element.cutPlane;
	std::vector<API_Coord> line { cutPlane.begC, cutPlane.endC };
	if (data.memo.sectionSegmentMainCoords.has_value () && data.memo.sectionSegmentMainCoords->size () >= 2)
		line = *data.memo.sectionSegmentMainCoords;
	for (size_t i = 0; i + 1 < line.size (); ++i)
		list.Line (line[i], line[i + 1], 1, 1);
	list.TextBlock ({ GS::UniString (cutPlane.cutPlIdStr).ToUTF8 () }, MarkerTextStyle (line.front ()));
}

// The marker's frame from its polygon, then its id and name at its position.
void DrawViewMarker (const ElementData& data, PrimitiveList& list)
{
	const API_DetailType& detail = data.element.header.type.typeID == API_WorksheetID ? data.element.worksheet : data.element.detail;
	for (const ShapeContour& contour : ContoursOfMemo (data.memo))
		list.Edges (contour, 1, 1);
	list.TextBlock ({ GS::UniString (detail.detailIdStr).ToUTF8 (), GS::UniString (detail.detailName).ToUTF8 () }, MarkerTextStyle (detail.pos));
}

void DrawPlacedDrawing (const ElementData& data, PrimitiveList& list)
{
	const API_DrawingType& drawing = data.element.drawing;
	list.Picture (drawing.bounds, drawing.angle, drawing.borderPen);
	if (drawing.hasBorderLine)
		for (const ShapeContour& contour : ContoursOfMemo (data.memo))
			list.Edges (contour, drawing.borderPen, drawing.borderLineType);
}

}

bool DrawDraftingElement (const ProjectState& project, const ElementData& element, PrimitiveList& list)
{
	const StoredRecord& record = element.element;
	switch (record.header.type.typeID) {
		case API_LineID:		list.Line (record.line.begC, record.line.endC, record.line.linePen.penIndex, record.line.ltypeInd); return true;
		case API_ArcID:			DrawArcElement (record.arc, false, list); return true;
		case API_CircleID:		DrawArcElement (record.circle, true, list); return true;
		case API_PolyLineID:	DrawPolyLineElement (element, list); return true;
		case API_SplineID:		DrawSplineElement (element, list); return true;
		case API_HatchID:		DrawHatchElement (project, element, list); return true;
		case API_HotspotID:		list.Point (record.hotspot.pos, record.hotspot.pen); return true;
		case API_CutPlaneID:	DrawCutPlaneMarker (element, list); return true;
		case API_DetailID:
		case API_WorksheetID:	DrawViewMarker (element, list); return true;
		case API_DrawingID:		DrawPlacedDrawing (element, list); return true;
		default:				return false;
	}
}

}
