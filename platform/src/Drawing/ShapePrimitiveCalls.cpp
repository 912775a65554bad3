// ACAPI_DrawingPrimitive_ShapePrimsExt: an element's floor-plan drawing as primitives.
// An element that its story's cut plane goes through draws its cut fill, then its contour; one
// the plane misses draws its outline only.
#include "Drawing/ElementShapes.hpp"

#include "ACAPI/APIDrawingPrimitives.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>

using namespace acstub::model;

namespace {

// One primitive with the data its callback is handed; the lists own what par1 to par3 point at.
struct DrawnPrimitive {
	API_PrimElement          element {};
	API_PrimHatchBorder      hatchBorder {};
	std::vector<API_Coord>   coords;
	std::vector<Int32>       contourEnds;
	std::vector<API_PolyArc> arcs;
};

API_Prim_Head PrimitiveHeader (API_PrimTypeID type, const API_Elem_Head& element, short pen)
{
	// The records keep no renovation status yet: every element is existing construction.
	return { type, element.layer, pen, element.drwIndex, API_ExistingStatus };
}

void DrawContourEdges (const ShapeContour& contour, const API_Elem_Head& header, short pen, API_AttributeIndex lineType,
					   std::vector<DrawnPrimitive>& drawn)
{
	const size_t n = contour.corners.size ();
	for (size_t i = 0; i < n; ++i) {
		const API_Coord& a = contour.corners[i];
		const API_Coord& b = contour.corners[(i + 1) % n];
		const double angle = contour.arcAngles[i];
		DrawnPrimitive& primitive = drawn.emplace_back ();
		if (std::abs (angle) < 1e-9) {
			primitive.element.header = PrimitiveHeader (API_PrimLineID, header, pen);
			primitive.element.line = { lineType, 0, 0.0, a, b };
			continue;
		}
		const ArcGeometry arc = ArcThrough (a, b, angle);
		API_PrimArc& record = primitive.element.arc;
		primitive.element.header = PrimitiveHeader (API_PrimArcID, header, pen);
		record.lineType = lineType;
		record.reflected = angle < 0.0;
		record.orig = arc.center;
		record.r = arc.radius;
		record.begAng = std::atan2 (a.y - arc.center.y, a.x - arc.center.x);
		record.endAng = std::atan2 (b.y - arc.center.y, b.x - arc.center.x);
		record.ratio = 1.0;
	}
}

// The fill polygon of every contour: closed, coordinates and contour ends from index 1.
DrawnPrimitive CutFillPolygon (const ElementShape& shape, const API_Elem_Head& header)
{
	DrawnPrimitive primitive;
	primitive.coords.push_back ({ 0.0, 0.0 });
	primitive.contourEnds.push_back (0);
	for (const ShapeContour& contour : shape.contours) {
		const Int32 first = static_cast<Int32> (primitive.coords.size ());
		for (size_t i = 0; i < contour.corners.size (); ++i) {
			if (std::abs (contour.arcAngles[i]) >= 1e-9) {
				const Int32 beg = first + static_cast<Int32> (i);
				primitive.arcs.push_back ({ beg, beg + 1, contour.arcAngles[i] });
			}
			primitive.coords.push_back (contour.corners[i]);
		}
		primitive.coords.push_back (contour.corners.front ());
		primitive.contourEnds.push_back (static_cast<Int32> (primitive.coords.size ()) - 1);
	}
	primitive.element.header = PrimitiveHeader (API_PrimPolyID, header, shape.fillPen);
	API_PrimPoly& poly = primitive.element.poly;
	poly.lineType = shape.contourLineType;
	poly.solid = true;
	poly.nCoords = static_cast<Int32> (primitive.coords.size ()) - 1;
	poly.nSubPolys = static_cast<Int32> (shape.contours.size ());
	poly.nArcs = static_cast<Int32> (primitive.arcs.size ());
	poly.fillPen = shape.fillPen;
	return primitive;
}

std::vector<DrawnPrimitive> DrawElementShape (const ElementShape& shape, const API_Elem_Head& header, double cutPlane)
{
	std::vector<DrawnPrimitive> drawn;
	const bool cut = shape.bottom <= cutPlane && cutPlane <= shape.top;
	if (cut) {
		DrawnPrimitive& begin = drawn.emplace_back ();
		begin.element.header = PrimitiveHeader (API_PrimCtrl_HatchBorderBegID, header, shape.fillPen);
		begin.hatchBorder = { begin.element.header, APIHatch_CutFill, false, shape.fill, shape.fillPen, shape.fillBackgroundPen, 0 };
		drawn.push_back (CutFillPolygon (shape, header));
		drawn.emplace_back ().element.header = PrimitiveHeader (API_PrimCtrl_HatchBorderEndID, header, shape.fillPen);
	}
	for (const ShapeContour& contour : shape.contours)
		DrawContourEdges (contour, header, shape.contourPen, shape.contourLineType, drawn);
	return drawn;
}

const void* PrimitiveFirstData (const DrawnPrimitive& primitive)
{
	switch (primitive.element.header.typeID) {
		case API_PrimCtrl_HatchBorderBegID:	return &primitive.hatchBorder;
		case API_PrimPolyID:				return primitive.coords.data ();
		default:							return nullptr;
	}
}

const void* PrimitiveSecondData (const DrawnPrimitive& primitive)
{
	return primitive.element.header.typeID == API_PrimPolyID ? primitive.contourEnds.data () : nullptr;
}

const void* PrimitiveThirdData (const DrawnPrimitive& primitive)
{
	return primitive.element.header.typeID == API_PrimPolyID && !primitive.arcs.empty () ? primitive.arcs.data () : nullptr;
}

}

GSErrCode ACAPI_DrawingPrimitive_ShapePrimsExt (const API_Elem_Head& elemHead, ShapePrimsProc* shapePrimsProc,
												 API_ShapePrimsParams* shapePrimsParams)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_DrawingPrimitive_ShapePrimsExt", [&] { return GuidText (elemHead.guid); }))
		return err;
	if (shapePrimsProc == nullptr)
		return APIERR_BADPARS;
	std::vector<DrawnPrimitive> drawn;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const ElementData* element = FindElement (session.project, elemHead.guid);
		if (element == nullptr)
			return APIERR_BADID;
		const API_Elem_Head& header = element->element.header;
		const bool allStories = shapePrimsParams != nullptr && shapePrimsParams->allStories;
		if (!allStories && header.floorInd != session.activeStory)
			return NoError;
		const std::optional<ElementShape> shape = PlanShapeOf (session.project, *element);
		if (!shape.has_value ())
			return NoError;
		const API_StoryType* story = FindStory (session.project, header.floorInd);
		const double cutPlane = (story != nullptr ? story->level : 0.0) + session.project.floorPlanCutPlaneHeight;
		drawn = DrawElementShape (*shape, header, cutPlane);
	}
	// The callback runs without the project's lock, so that it may call back into the API freely.
	for (const DrawnPrimitive& primitive : drawn)
		if (GSErrCode err = shapePrimsProc (&primitive.element, PrimitiveFirstData (primitive), PrimitiveSecondData (primitive), PrimitiveThirdData (primitive)))
			return err;
	return NoError;
}

GSErrCode ACAPI_DrawingPrimitive_DrawStoryControl (const API_DatabaseUnId*, ShapePrimsProc*)
{
	return APIERR_BADDATABASE;
}
