// The floor-plan drawing of annotations: texts, labels, level dimensions and zones with their stamps.
#include "Drawing/PrimitiveList.hpp"

#include "Elements/LabelText.hpp"
#include "Elements/MemoParts.hpp"

#include <cmath>
#include <cstdio>

namespace acstub::model {

namespace {

// The values fill TextStyle by position, so their order must follow that struct's fields. A
// label's own text record goes through here too, after which DrawLabelElement replaces the
// position.
TextStyle StyleOfText (const API_TextType& text)
{
	return { text.loc, text.anchor, text.just, text.angle, text.size, text.widthFactor, text.charSpaceFactor, text.spacing,
			 text.font, text.faceBits, text.effectBits, text.pen };
}

// The content as GetMemo shows it, autotexts resolved for the element.
void DrawTextElement (const ProjectState& project, const ElementData& data, PrimitiveList& list)
{
	// An element without text content draws nothing, yet DrawAnnotationElement still reports it as
	// handled.
	if (!data.memo.textContent.has_value ())
		return;
	list.TextBlock (TextLinesOf (ShownTextContentOf (project, data)), StyleOfText (data.element.text));
}

// An open arrowhead at tip, pointing away from from: two strokes of size millimetres.
void DrawArrowhead (const API_Coord& tip, const API_Coord& from, double sizeMM, short pen, PrimitiveList& list)
{
	// When both points coincide there is no direction to point in, and the divisions below would
	// be by zero, so no arrowhead is drawn.
	const double length = std::hypot (tip.x - from.x, tip.y - from.y);
	if (length <= 0.0)
		return;
	const double size = sizeMM * list.ModelPerPaperMM ();
	// A step back from the tip towards from, as long as the arrow size in model units.
	const API_Coord back { (from.x - tip.x) / length * size, (from.y - tip.y) / length * size };
	const double spread = 0.35;
	// The step back turned a quarter turn and scaled by 0.35. For an arrow of size 1 pointing
	// right, the strokes end 1 behind the tip and 0.35 above and below it.
	const API_Coord side { -back.y * spread, back.x * spread };
	// The two controls bracket the strokes, so that they stand in the list as one arrow.
	list.Control (API_PrimCtrl_ArrowBegID, pen);
	list.Line (tip, { tip.x + back.x + side.x, tip.y + back.y + side.y }, pen, 1);
	list.Line (tip, { tip.x + back.x - side.x, tip.y + back.y - side.y }, pen, 1);
	list.Control (API_PrimCtrl_ArrowEndID, pen);
}

void DrawLabelElement (const ProjectState& project, const ElementData& data, PrimitiveList& list)
{
	const API_LabelType& label = data.element.label;
	// The leader bends at midC and its arrowhead sits at begC, turned away from midC. It is drawn
	// before the text check, so a label without text still shows its leader.
	if (label.hasLeaderLine) {
		list.Line (label.begC, label.midC, label.pen, label.ltypeInd);
		list.Line (label.midC, label.endC, label.pen, label.ltypeInd);
		if (label.arrowData.arrowVisible)
			DrawArrowhead (label.begC, label.midC, label.arrowData.arrowSize, label.arrowData.arrowPen, list);
	}
	if (label.labelClass != APILblClass_Text || !data.memo.textContent.has_value ())
		return;
	TextStyle style = StyleOfText (label.u);
	// Only the position is replaced; font, size, angle and pens stay those of the label's text
	// record.
	style.loc = LabelTextPosition (label);
	list.TextBlock (TextLinesOf (ShownTextContentOf (project, data)), style);
}

// The marker (a triangle standing on the level's point) as the dimension's arrow, then its value.
void DrawLevelDimension (const ElementData& data, PrimitiveList& list)
{
	const API_LevelDimensionType& dimension = data.element.levelDimension;
	const double size = dimension.markerSize * list.ModelPerPaperMM ();
	const double c = std::cos (dimension.angle);
	const double s = std::sin (dimension.angle);
	// Turns a point of the marker's own frame by the dimension's angle and moves it to loc. At 90
	// degrees, (size, size) lands at (-size, size) from loc.
	const auto place = [&] (double x, double y) { return API_Coord { dimension.loc.x + x * c - y * s, dimension.loc.y + x * s + y * c }; };
	const API_Coord tip = place (0.0, 0.0);
	const API_Coord left = place (-size / 2.0, size);
	const API_Coord right = place (size / 2.0, size);
	list.Control (API_PrimCtrl_ArrowBegID, dimension.pen);
	list.Line (tip, right, dimension.pen, 1);
	list.Line (right, left, dimension.pen, 1);
	list.Line (left, tip, dimension.pen, 1);
	list.Control (API_PrimCtrl_ArrowEndID, dimension.pen);
	// The value starts at the height of the triangle's base, half a marker size beyond its right
	// corner, and turns with the marker.
	const TextStyle style { place (size, size), APIAnc_LB, APIJust_Left, dimension.angle, dimension.textHeight, 1.0, 1.0, 1.0, 1, 0, 0, dimension.textPen };
	list.TextBlock ({ LevelText (dimension.level, dimension.needPlus) }, style);
}

// A linear dimension as a sketch: its line through the points' positions, a witness line from
// each measured point to the line and a slanted tick across it.
void DrawLinearDimension (const ElementData& data, PrimitiveList& list)
{
	const API_DimensionType& dimension = data.element.dimension;
	// One point alone spans no line, so fewer than two draw nothing.
	if (!data.memo.dimElems.has_value () || data.memo.dimElems->size () < 2)
		return;
	const double length = std::hypot (dimension.direction.x, dimension.direction.y);
	// Written as a negation so that a length that is not a number is turned away as well as zero.
	if (!(length > 0.0) || !std::isfinite (length))
		return;
	const double ux = dimension.direction.x / length;
	const double uy = dimension.direction.y / length;
	// Half the marker size, because the tick reaches this far to both sides of the point.
	const double tick = dimension.markerSize * list.ModelPerPaperMM () / 2.0;
	const std::vector<API_DimElem>& points = *data.memo.dimElems;
	list.Line (points.front ().pos, points.back ().pos, dimension.linPen, 1);
	for (const API_DimElem& point : points) {
		list.Line (point.loc, point.pos, dimension.linPen, 1);
		// The tick runs along the direction turned by 45 degrees. For a level dimension, (ux, uy)
		// is (1, 0) and the tick goes from (-tick, -tick) to (tick, tick) about the point.
		list.Line ({ point.pos.x - (ux - uy) * tick, point.pos.y - (uy + ux) * tick }, { point.pos.x + (ux - uy) * tick, point.pos.y + (uy + ux) * tick },
				   dimension.linPen, 1);
	}
}

// The zone's fill, its contour when it has one, then its stamp: name and number.
void DrawZoneElement (const ProjectState& project, const ElementData& data, PrimitiveList& list)
{
	const API_ZoneType& zone = data.element.zone;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	// A zone whose memo gives no contour skips fill and edges but still gets its stamp.
	if (!contours.empty ()) {
		const FillStyle style { APIHatch_CoverFill, zone.fillInd, zone.fillForegroundPen, zone.fillBackgroundPen, zone.contourLineType };
		list.FillBorder (contours, style);
		list.FillLines (project, contours, style);
		if (zone.useContourLine)
			for (const ShapeContour& contour : contours)
				list.Edges (contour, zone.contourPen, zone.contourLineType);
	}
	const TextStyle stamp { zone.pos, APIAnc_MM, APIJust_Center, zone.stampAngle, 2.5, 1.0, 1.0, 1.0, 1, 0, 0, 1 };
	list.TextBlock ({ GS::UniString (zone.roomName).ToUTF8 (), GS::UniString (zone.roomNoStr).ToUTF8 () }, stamp);
}

}

std::string LevelText (double level, bool needPlus)
{
	char text[64];
	// The plus needs more than 0.005, so a level that prints as 0.00 carries none: 0.004 gives
	// "0.00" and 0.006 gives "+0.01". snprintf cuts an overlong number to the buffer and still
	// ends it.
	std::snprintf (text, sizeof (text), "%s%.2f", needPlus && level > 0.005 ? "+" : "", level);
	return text;
}

bool DrawAnnotationElement (const ProjectState& project, const ElementData& element, PrimitiveList& list)
{
	// False tells the caller that the type is not an annotation and nothing was drawn. True means
	// only that the type was recognised, since the functions above may return without drawing.
	switch (element.element.header.type.typeID) {
		case API_TextID:			DrawTextElement (project, element, list); return true;
		case API_LabelID:			DrawLabelElement (project, element, list); return true;
		case API_LevelDimensionID:	DrawLevelDimension (element, list); return true;
		case API_DimensionID:		DrawLinearDimension (element, list); return true;
		case API_ZoneID:			DrawZoneElement (project, element, list); return true;
		default:					return false;
	}
}

}
