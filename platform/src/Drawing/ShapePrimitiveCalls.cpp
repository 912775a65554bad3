// ACAPI_DrawingPrimitive_ShapePrimsExt: an element's floor-plan drawing as primitives.
// A construction element that its story's cut plane goes through draws its cut fill, then its
// contour; one the plane misses draws its outline only. Walls and columns are filled by their plan
// shape (a wall in the pieces between the openings the plane passes through, a column in the
// section of the segment the plane passes through, cut where it leans), the other
// construction types, and every target of a solid link, by the cut of their 3D bodies at the
// plane, one fill per body. The other
// types draw as their families do (drafting, annotation, placed elements); an MEP element is
// filled and outlined where the plane cuts its bodies (or, when its route asks for it, where the
// top of the plan's range does). One the window's renovation filter hides
// draws nothing.
#include "Drawing/PrimitiveList.hpp"

#include "Core/DesignOptionDisplay.hpp"
#include "Core/ElementCategories.hpp"
#include "Elements/Hierarchy.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

using namespace acstub::model;

namespace {

// The construction types whose plan symbol is a cut through their 3D bodies; walls and columns
// are cut through their plan shape.
bool TakesBodyCutFill (API_ElemTypeID type)
{
	switch (type) {
		case API_BeamID:
		case API_SlabID:
		case API_RoofID:
		case API_MeshID:
		case API_CurtainWallID:
		case API_CurtainWallSegmentID:
		case API_CurtainWallFrameID:
		case API_CurtainWallPanelID:
		case API_CurtainWallJunctionID:
		case API_CurtainWallAccessoryID:
		case API_ShellID:
		case API_MorphID:
		case API_StairID:
		case API_RiserID:
		case API_TreadID:
		case API_StairStructureID:
		case API_BeamSegmentID:
		case API_ColumnSegmentID:
			return true;
		default:
			return false;
	}
}

// A solid link changes its target's bodies, so the plan shows where they are cut.
bool IsSolidLinkTarget (const ProjectState& project, const API_Guid& guid)
{
	return std::any_of (project.solidLinks.begin (), project.solidLinks.end (), [&] (const SolidLinkData& link) { return link.target == guid; });
}

// The element's own cut fill pens where its record overrides its building material's.
struct CutFillPens {
	const APIOptional<short>* pen = nullptr;
	const APIOptional<short>* backgroundPen = nullptr;
};

CutFillPens CutFillPensOf (const StoredRecord& record)
{
	switch (record.header.type.typeID) {
		case API_BeamID:	return { &record.beam.cutFillPen, &record.beam.cutFillBackgroundPen };
		case API_SlabID:	return { &record.slab.cutFillPen, &record.slab.cutFillBackgroundPen };
		case API_MorphID:	return { &record.morph.cutFillPen, &record.morph.cutFillBackgroundPen };
		default:			return {};
	}
}

// Each body the plane goes through is filled with its building material's cut fill.
void DrawBodyCutFills (const ProjectState& project, const ElementData& element, double cutPlane, PrimitiveList& list)
{
	const CutFillPens overrides = CutFillPensOf (element.element);
	for (const PlanCutPolygon& polygon : BodyPlanCutOf (project, element, cutPlane)) {
		const AttributeData* attribute = FindAttribute (project, API_BuildingMaterialID, polygon.buildingMaterial);
		const API_BuildingMaterialType* material = attribute != nullptr ? &attribute->attribute.buildingMaterial : nullptr;
		const auto pen = [&] (const APIOptional<short>* own, short fromMaterial, short fallback) {
			return own != nullptr && own->HasValue () ? own->Get () : (material != nullptr ? fromMaterial : fallback);
		};
		FillStyle style { APIHatch_CutFill, material != nullptr ? material->cutFill : 0,
						  pen (overrides.pen, material != nullptr ? material->cutFillPen : 1, 1),
						  pen (overrides.backgroundPen, material != nullptr ? material->cutFillBackgroundPen : 0, 0), 1 };
		std::vector<ShapeContour> contours;
		for (const std::vector<API_Coord>& corners : polygon.contours)
			contours.push_back ({ corners, std::vector<double> (corners.size (), 0.0) });
		list.FillBorder (contours, style);
	}
}

// A wall the cut plane goes through is cut there by its windows and doors: each piece between them
// is filled and outlined on its own.
void DrawCutElementShape (const ProjectState& project, const ElementData& element, const ElementShape& shape, double cutPlane, bool linked,
						  PrimitiveList& list)
{
	const bool through = shape.bottom <= cutPlane && cutPlane <= shape.top;
	if (linked && through && shape.skins.empty ()) {
		for (const PlanCutPolygon& polygon : BodyPlanCutOf (project, element, cutPlane))
			for (const std::vector<API_Coord>& corners : polygon.contours)
				list.Edges ({ corners, std::vector<double> (corners.size (), 0.0) }, shape.contourPen, shape.contourLineType);
		return;
	}
	const bool cut = !TakesBodyCutFill (element.element.header.type.typeID) && !linked && shape.skins.empty () && through;
	// Opening elements of any shape and direction leave what the wall's bodies leave there.
	if (const std::optional<std::vector<std::vector<ShapeContour>>> cutPieces =
			cut && element.element.header.type.typeID == API_WallID ? WallPlanCutByOpeningElements (project, element, cutPlane) : std::nullopt) {
		for (const std::vector<ShapeContour>& piece : *cutPieces) {
			list.FillBorder (piece, { APIHatch_CutFill, shape.fill, shape.fillPen, shape.fillBackgroundPen, shape.contourLineType });
			for (const ShapeContour& contour : piece)
				list.Edges (contour, shape.contourPen, shape.contourLineType);
		}
		return;
	}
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
	const std::optional<ElementShape> shape = PlanShapeAt (project, element, cutPlane);
	// A profiled section is filled skin by skin, as its bodies are cut.
	const bool linked = IsSolidLinkTarget (project, header.guid);
	if (TakesBodyCutFill (header.type.typeID) || linked || (shape.has_value () && !shape->skins.empty ()))
		DrawBodyCutFills (project, element, cutPlane, list);
	if (shape.has_value ())
		DrawCutElementShape (project, element, *shape, cutPlane, linked, list);
	else if (!DrawPlacedElement (project, element, list) && !DrawDraftingElement (project, element, list))
		DrawAnnotationElement (project, element, list);
	return std::move (list.primitives);
}

// An MEP element the plane goes through is filled and outlined where it is cut, in its MEP
// system's fill and pens.
std::vector<DrawnPrimitive> DrawExternalElement (const ProjectState& project, const API_Elem_Head& header, const ExternalPlanCut& cut)
{
	PrimitiveList list ({ API_PrimPointID, header.layer, 1, header.drwIndex, API_UndefinedStatus }, DrawingScaleOf (project, APINULLGuid));
	const AttributeData* attribute = cut.mepSystem.ToInt32_Deprecated () > 0 ? FindAttribute (project, API_MEPSystemID, cut.mepSystem) : nullptr;
	const API_MEPSystemType* system = attribute != nullptr ? &attribute->attribute.mepSystem : nullptr;
	const FillStyle style { APIHatch_CutFill, system != nullptr ? system->fillInd : API_AttributeIndex (0), system != nullptr ? system->fillPen : short (1),
							system != nullptr ? system->fillBackgroundPen : short (0), 1 };
	const short contourPen = system != nullptr ? system->contourPen : short (1);
	for (const PlanCutPolygon& polygon : cut.polygons) {
		std::vector<ShapeContour> contours;
		for (const std::vector<API_Coord>& corners : polygon.contours)
			contours.push_back ({ corners, std::vector<double> (corners.size (), 0.0) });
		list.FillBorder (contours, style);
		for (const ShapeContour& contour : contours)
			list.Edges (contour, contourPen, 1);
	}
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
		const bool allStories = shapePrimsParams != nullptr && shapePrimsParams->allStories;
		if (element == nullptr) {
			API_Elem_Head external {};
			external.guid = elemHead.guid;
			if (!FindExternalElementHeader (session.project, external))
				return APIERR_BADID;
			if ((!allStories && external.floorInd != session.activeStory) || !ShownByDesignOptions (session.project, elemHead.guid, CurrentDatabase (session)))
				return NoError;
			const API_StoryType* story = FindStory (session.project, external.floorInd);
			const API_StoryType* above = FindStory (session.project, static_cast<short> (external.floorInd + 1));
			const PlanCutPlanes planes { (story != nullptr ? story->level : 0.0) + session.project.floorPlanCutPlaneHeight,
										 above != nullptr ? std::optional<double> (above->level) : std::nullopt };
			if (const std::optional<ExternalPlanCut> cut = ExternalPlanCutOf (session.project, elemHead.guid, planes))
				drawn = DrawExternalElement (session.project, external, *cut);
		} else {
			const API_Elem_Head& header = element->element.header;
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
	}
	// The callback runs without the project's lock, so that it may call back into the API freely.
	return DeliverPrimitives (drawn, shapePrimsProc);
}
