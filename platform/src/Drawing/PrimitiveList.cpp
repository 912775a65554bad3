// Building a drawing's primitives: lines, arcs, polylines, fills with their fill lines, texts.
#include "Drawing/PrimitiveList.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

constexpr double PrimitiveTolerance = 1e-9;
// More fill lines than this in one fill are not drawn: the spacing is too fine for the plan.
constexpr size_t MaxFillLines = 2000;

API_Coord RotatedBy (const API_Coord& point, double angle)
{
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	return { point.x * c - point.y * s, point.x * s + point.y * c };
}

size_t Utf8CharacterCount (const std::string& text)
{
	return static_cast<size_t> (std::count_if (text.begin (), text.end (), [] (char c) { return (static_cast<unsigned char> (c) & 0xC0) != 0x80; }));
}

// Where the parallel lines y = const cross the contours (their arcs taken as chords), in pairs
// that lie inside, for contours already turned so that the fill's lines run along x.
void AddScanLineSegments (const std::vector<std::vector<API_Coord>>& rings, double y, std::vector<std::pair<double, double>>& segments)
{
	std::vector<double> crossings;
	for (const std::vector<API_Coord>& ring : rings)
		for (size_t i = 0; i < ring.size (); ++i) {
			const API_Coord& a = ring[i];
			const API_Coord& b = ring[(i + 1) % ring.size ()];
			if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
				crossings.push_back (a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
		}
	std::sort (crossings.begin (), crossings.end ());
	for (size_t i = 0; i + 1 < crossings.size (); i += 2)
		segments.emplace_back (crossings[i], crossings[i + 1]);
}

}

DrawnPrimitive& PrimitiveList::Add (API_PrimTypeID type, short pen)
{
	DrawnPrimitive& primitive = primitives.emplace_back ();
	primitive.element.header = common;
	primitive.element.header.typeID = type;
	primitive.element.header.pen = pen;
	return primitive;
}

void PrimitiveList::Control (API_PrimTypeID type, short pen)
{
	Add (type, pen);
}

void PrimitiveList::Line (const API_Coord& a, const API_Coord& b, short pen, API_AttributeIndex lineType)
{
	Add (API_PrimLineID, pen).element.line = { lineType, 0, 0.0, a, b };
}

void PrimitiveList::Arc (const API_PrimArc& arc, short pen)
{
	Add (API_PrimArcID, pen).element.arc = arc;
}

void PrimitiveList::Edges (const ShapeContour& contour, short pen, API_AttributeIndex lineType)
{
	const size_t n = contour.corners.size ();
	for (size_t i = 0; i < n; ++i) {
		const API_Coord& a = contour.corners[i];
		const API_Coord& b = contour.corners[(i + 1) % n];
		const double angle = i < contour.arcAngles.size () ? contour.arcAngles[i] : 0.0;
		if (std::abs (angle) < PrimitiveTolerance) {
			Line (a, b, pen, lineType);
			continue;
		}
		const ArcGeometry geometry = ArcThrough (a, b, angle);
		API_PrimArc arc {};
		arc.lineType = lineType;
		arc.reflected = angle < 0.0;
		arc.orig = geometry.center;
		arc.r = geometry.radius;
		arc.begAng = std::atan2 (a.y - geometry.center.y, a.x - geometry.center.x);
		arc.endAng = std::atan2 (b.y - geometry.center.y, b.x - geometry.center.x);
		arc.ratio = 1.0;
		Arc (arc, pen);
	}
}

void PrimitiveList::PolyLine (const std::vector<API_Coord>& points, short pen, API_AttributeIndex lineType)
{
	DrawnPrimitive& primitive = Add (API_PrimPLineID, pen);
	primitive.coords.push_back ({ 0.0, 0.0 });
	primitive.coords.insert (primitive.coords.end (), points.begin (), points.end ());
	primitive.element.pline.lineType = lineType;
	primitive.element.pline.nCoords = static_cast<Int32> (points.size ());
}

void PrimitiveList::Point (const API_Coord& loc, short pen)
{
	Add (API_PrimPointID, pen).element.point.loc = loc;
}

void PrimitiveList::Picture (const API_Box& box, double angle, short pen)
{
	Add (API_PrimPictID, pen).element.pict = { angle, box };
}

API_PrimHatchBorder PrimitiveList::HatchRecord (const FillStyle& style) const
{
	API_Prim_Head head = common;
	head.typeID = API_PrimCtrl_HatchBorderBegID;
	head.pen = style.fillPen;
	return { head, style.kind, false, style.fill, style.fillPen, style.backgroundPen, 0 };
}

void PrimitiveList::FillBorder (const std::vector<ShapeContour>& contours, const FillStyle& style)
{
	Add (API_PrimCtrl_HatchBorderBegID, style.fillPen).hatchBorder = HatchRecord (style);
	DrawnPrimitive& primitive = Add (API_PrimPolyID, style.fillPen);
	primitive.coords.push_back ({ 0.0, 0.0 });
	primitive.contourEnds.push_back (0);
	for (const ShapeContour& contour : contours) {
		const Int32 first = static_cast<Int32> (primitive.coords.size ());
		for (size_t i = 0; i < contour.corners.size (); ++i) {
			const double angle = i < contour.arcAngles.size () ? contour.arcAngles[i] : 0.0;
			if (std::abs (angle) >= PrimitiveTolerance) {
				const Int32 beg = first + static_cast<Int32> (i);
				primitive.arcs.push_back ({ beg, beg + 1, angle });
			}
			primitive.coords.push_back (contour.corners[i]);
		}
		primitive.coords.push_back (contour.corners.front ());
		primitive.contourEnds.push_back (static_cast<Int32> (primitive.coords.size ()) - 1);
	}
	API_PrimPoly& poly = primitive.element.poly;
	poly.lineType = style.contourLineType;
	poly.solid = true;
	poly.nCoords = static_cast<Int32> (primitive.coords.size ()) - 1;
	poly.nSubPolys = static_cast<Int32> (contours.size ());
	poly.nArcs = static_cast<Int32> (primitive.arcs.size ());
	poly.fillPen = style.fillPen;
	Add (API_PrimCtrl_HatchBorderEndID, style.fillPen);
}

void PrimitiveList::FillLines (const ProjectState& project, const std::vector<ShapeContour>& contours, const FillStyle& style)
{
	DrawnPrimitive& begin = Add (API_PrimCtrl_HatchLinesBegID, style.fillPen);
	begin.hatchBorder = HatchRecord (style);
	begin.hatchBorder.head.typeID = API_PrimCtrl_HatchLinesBegID;
	const AttributeData* fill = FindAttribute (project, API_FilltypeID, style.fill);
	const double spacing = fill != nullptr ? fill->attribute.Filltype ().hYSpac * modelPerPaperMM : 0.0;
	if (fill != nullptr && fill->attribute.Filltype ().subType == APIFill_Vector && spacing > PrimitiveTolerance) {
		const double angle = fill->attribute.Filltype ().hAngle;
		std::vector<std::vector<API_Coord>> rings;
		double yMin = HUGE_VAL;
		double yMax = -HUGE_VAL;
		for (const ShapeContour& contour : contours) {
			std::vector<API_Coord>& ring = rings.emplace_back ();
			for (const API_Coord& corner : contour.corners) {
				ring.push_back (RotatedBy (corner, -angle));
				yMin = std::min (yMin, ring.back ().y);
				yMax = std::max (yMax, ring.back ().y);
			}
		}
		// Lines on the fill's grid (multiples of its spacing), so that fills side by side line up.
		const double firstLine = std::floor (yMin / spacing) + 1.0;
		const double lastLine = std::ceil (yMax / spacing) - 1.0;
		if (yMin <= yMax && lastLine - firstLine < static_cast<double> (MaxFillLines)) {
			const size_t count = lastLine >= firstLine ? static_cast<size_t> (lastLine - firstLine) + 1 : 0;
			for (size_t line = 0; line < count; ++line) {
				const double y = (firstLine + static_cast<double> (line)) * spacing;
				std::vector<std::pair<double, double>> segments;
				AddScanLineSegments (rings, y, segments);
				for (const auto& [from, to] : segments)
					Line (RotatedBy ({ from, y }, angle), RotatedBy ({ to, y }, angle), style.fillPen, 1);
			}
		}
	}
	Add (API_PrimCtrl_HatchLinesEndID, style.fillPen);
}

void PrimitiveList::TextBlock (const std::vector<std::string>& lines, const TextStyle& style)
{
	const double height = style.heightMM * modelPerPaperMM;
	const double advance = height * (style.spacing > 0.0 ? style.spacing : 1.0);
	const double widthFactor = style.widthFactor > 0.0 ? style.widthFactor : 1.0;
	const double charSpace = style.charSpaceFactor > 0.0 ? style.charSpaceFactor : 1.0;
	// Characters are taken as 0.6 of the height wide.
	std::vector<double> widths;
	for (const std::string& line : lines)
		widths.push_back (static_cast<double> (Utf8CharacterCount (line)) * height * 0.6 * widthFactor * charSpace);
	const double widest = widths.empty () ? 0.0 : *std::max_element (widths.begin (), widths.end ());
	const double blockHeight = lines.empty () ? 0.0 : height + advance * static_cast<double> (lines.size () - 1);
	const int column = static_cast<int> (style.anchor) % 3;
	const int row = static_cast<int> (style.anchor) / 3;
	const double left = -widest / 2.0 * column;
	const double top = blockHeight / 2.0 * row;

	Control (API_PrimCtrl_TextBegID, style.pen);
	for (size_t i = 0; i < lines.size (); ++i) {
		double x = left;
		if (style.just == APIJust_Center)
			x += (widest - widths[i]) / 2.0;
		else if (style.just == APIJust_Right)
			x += widest - widths[i];
		const API_Coord offset = RotatedBy ({ x, top - height - advance * static_cast<double> (i) }, style.angle);
		DrawnPrimitive& primitive = Add (API_PrimTextID, style.pen);
		primitive.text = lines[i];
		primitive.text.push_back ('\0');
		API_PrimText& text = primitive.element.text;
		text.font = style.font;
		text.faceBits = style.faceBits;
		text.effectBits = style.effectBits;
		text.anchor = style.anchor;
		text.just = style.just;
		text.loc = { style.loc.x + offset.x, style.loc.y + offset.y };
		text.heightMM = style.heightMM;
		text.widthMM = widths[i] / modelPerPaperMM;
		text.angle = style.angle;
		text.widthFactor = widthFactor;
		text.charSpaceFactor = charSpace;
		text.contentSize = static_cast<UInt32> (primitive.text.size ());
	}
	Control (API_PrimCtrl_TextEndID, style.pen);
}

namespace {

const void* PrimitiveFirstData (const DrawnPrimitive& primitive)
{
	switch (primitive.element.header.typeID) {
		case API_PrimCtrl_HatchBorderBegID:
		case API_PrimCtrl_HatchLinesBegID:	return &primitive.hatchBorder;
		case API_PrimPolyID:
		case API_PrimPLineID:				return primitive.coords.data ();
		case API_PrimTextID:				return primitive.text.data ();
		default:							return nullptr;
	}
}

const void* PrimitiveSecondData (const DrawnPrimitive& primitive)
{
	return primitive.element.header.typeID == API_PrimPolyID ? primitive.contourEnds.data () : nullptr;
}

const void* PrimitiveThirdData (const DrawnPrimitive& primitive)
{
	const API_PrimTypeID type = primitive.element.header.typeID;
	return (type == API_PrimPolyID || type == API_PrimPLineID) && !primitive.arcs.empty () ? primitive.arcs.data () : nullptr;
}

}

GSErrCode DeliverPrimitives (const std::vector<DrawnPrimitive>& primitives, ShapePrimsProc* callback)
{
	for (const DrawnPrimitive& primitive : primitives)
		if (GSErrCode err = callback (&primitive.element, PrimitiveFirstData (primitive), PrimitiveSecondData (primitive), PrimitiveThirdData (primitive)))
			return err;
	return NoError;
}

std::vector<std::string> TextLinesOf (const GS::UniString& content)
{
	std::vector<std::string> lines;
	const std::u16string& text = content.ToUtf16 ();
	size_t start = 0;
	for (size_t i = 0; i <= text.size (); ++i) {
		if (i < text.size () && text[i] != u'\n' && text[i] != u'\r')
			continue;
		lines.push_back (GS::UniString (text.substr (start, i - start).c_str ()).ToUTF8 ());
		if (i + 1 < text.size () && text[i] == u'\r' && text[i + 1] == u'\n')
			++i;
		start = i + 1;
	}
	return lines;
}

}
