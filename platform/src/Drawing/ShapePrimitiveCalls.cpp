// ACAPI_DrawingPrimitive_ShapePrimsExt: an element's floor-plan drawing as primitives.
// A wall, column, beam or slab that its story's cut plane goes through draws its cut fill, then
// its contour; one the plane misses draws its outline only. The other types draw as their
// families do (drafting, annotation, placed elements). One the window's renovation filter hides
// draws nothing.
#include "Drawing/PrimitiveList.hpp"

#include "Core/DesignOptionDisplay.hpp"
#include "Core/ElementCategories.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// A wall the cut plane goes through is cut there by its windows and doors: each piece between them
// is filled and outlined on its own.
void DrawCutElementShape (const ProjectState& project, const ElementData& element, const ElementShape& shape, double cutPlane, PrimitiveList& list)
{
	const bool cut = shape.bottom <= cutPlane && cutPlane <= shape.top;
	const std::vector<ShapeContour> pieces =
		cut && element.element.header.type.typeID == API_WallID ? WallPlanAt (project, element, shape, cutPlane) : std::vector<ShapeContour> {};
	for (const ShapeContour& piece : pieces) {
		list.FillBorder ({ piece }, { APIHatch_CutFill, shape.fill, shape.fillPen, shape.fillBackgroundPen, shape.contourLineType });
		list.Edges (piece, shape.contourPen, shape.contourLineType);
	}
	if (!pieces.empty ())
		return;
	if (cut)
		list.FillBorder (shape.contours, { APIHatch_CutFill, shape.fill, shape.fillPen, shape.fillBackgroundPen, shape.contourLineType });
	for (const ShapeContour& contour : shape.contours)
		list.Edges (contour, shape.contourPen, shape.contourLineType);
}

std::vector<DrawnPrimitive> DrawElement (const ProjectState& project, const ElementData& element, double cutPlane)
{
	const API_Elem_Head& header = element.element.header;
	PrimitiveList list ({ API_PrimPointID, header.layer, 1, header.drwIndex, RenovationStatusOf (project, element) }, DrawingScaleOf (project, APINULLGuid));
	if (const std::optional<ElementShape> shape = PlanShapeOf (project, element))
		DrawCutElementShape (project, element, *shape, cutPlane, list);
	else if (!DrawPlacedElement (project, element, list) && !DrawDraftingElement (project, element, list))
		DrawAnnotationElement (project, element, list);
	return std::move (list.primitives);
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
		const API_Guid renovationFilter = RenovationFilterOfWindow (session.project, CurrentDatabase (session));
		if (RenovationDisplayOf (session.project, *element, renovationFilter) == acstub::RenovationDisplay::Hide ||
			!ShownByDesignOptions (session.project, elemHead.guid, CurrentDatabase (session)))
			return NoError;
		const API_StoryType* story = FindStory (session.project, header.floorInd);
		const double cutPlane = (story != nullptr ? story->level : 0.0) + session.project.floorPlanCutPlaneHeight;
		drawn = DrawElement (session.project, *element, cutPlane);
	}
	// The callback runs without the project's lock, so that it may call back into the API freely.
	return DeliverPrimitives (drawn, shapePrimsProc);
}
