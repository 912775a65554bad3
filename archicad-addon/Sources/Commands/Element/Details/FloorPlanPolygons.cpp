// Floor-plan cut-fill polygons: Archicad draws the element as primitives into the collector.
#include "Commands/Element/Details/FloorPlanPolygons.hpp"

#include "Converters/PolygonConverters.hpp"

#include <algorithm>

FloorPlanCollectorContext* tl_floorPlanCtx = nullptr;

namespace {

// Archicad's hatch kind of the fill of a cut through the element.
constexpr Int16 CutFillHatchKind = 1;

void CollectCutFillContours (const API_PrimPoly& poly, const API_Coord* coords, const Int32* contourEnds, FloorPlanCollectorContext& context)
{
	const Int32 coordCount = poly.nCoords;
	if (coords == nullptr || coordCount < 3 || poly.nSubPolys < 1)
		return;
	// Each contour takes at least one coordinate, so no more contour ends are read than there are
	// coordinates; a contour end that does not advance is skipped and never moves the reading back.
	Int32 start = 1;
	for (Int32 contour = 1; contour <= poly.nSubPolys && start <= coordCount; ++contour) {
		const Int32 end = std::min (contourEnds != nullptr ? contourEnds[contour] : coordCount, coordCount);
		if (end < start)
			continue;
		if (end - start + 1 > 2) {
			GS::Array<API_Coord> polygon;
			for (Int32 i = start; i <= end; ++i)
				polygon.Push (coords[i]);
			context.polygons.Push (std::move (polygon));
		}
		start = end + 1;
	}
}

// Restores the collection pointer on every way out of a request.
class FloorPlanCollectionScope {
public:
	explicit FloorPlanCollectionScope (FloorPlanCollectorContext& context) : previous (tl_floorPlanCtx) { tl_floorPlanCtx = &context; }
	~FloorPlanCollectionScope () { tl_floorPlanCtx = previous; }
	FloorPlanCollectionScope (const FloorPlanCollectionScope&) = delete;
	FloorPlanCollectionScope& operator= (const FloorPlanCollectionScope&) = delete;

private:
	FloorPlanCollectorContext* previous;
};

}

GSErrCode CollectCutFillPolygons (const API_PrimElement* primitive, const void* par1, const void* par2, const void* /*par3*/)
{
	FloorPlanCollectorContext* context = tl_floorPlanCtx;
	if (context == nullptr || primitive == nullptr)
		return NoError;
	switch (primitive->header.typeID) {
		case API_PrimCtrl_HatchBorderBegID:
			context->isInsideCutFill = par1 != nullptr && static_cast<const API_PrimHatchBorder*> (par1)->kind == CutFillHatchKind;
			break;
		case API_PrimCtrl_HatchBorderEndID:
			context->isInsideCutFill = false;
			break;
		case API_PrimPolyID:
			// Arcs are not followed: a contour is reported by its vertices.
			if (context->isInsideCutFill)
				CollectCutFillContours (primitive->poly, static_cast<const API_Coord*> (par1), static_cast<const Int32*> (par2), *context);
			break;
		default:
			break;
	}
	return NoError;
}

bool CanHaveFloorPlanCutFill (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID:
		case API_ColumnID:
		case API_BeamID:
		case API_SlabID:
		case API_RoofID:
		case API_MeshID:
		case API_CurtainWallID:
		case API_CurtainWallSegmentID:
		case API_CurtainWallFrameID:
		case API_CurtainWallPanelID:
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

void AddFloorPlanPolygonsIfAvailable (const API_Guid& element, GS::ObjectState& entry)
{
	FloorPlanCollectorContext context;
	const FloorPlanCollectionScope scope (context);
	API_Elem_Head header {};
	header.guid = element;
	API_ShapePrimsParams params {};
	params.allStories = true;
	params.dontClip = true;
	if (ACAPI_DrawingPrimitive_ShapePrimsExt (header, CollectCutFillPolygons, &params) != NoError || context.polygons.IsEmpty ())
		return;
	const auto addPolygon = entry.AddList<GS::ObjectState> ("floorPlanPolygons");
	for (const GS::Array<API_Coord>& polygon : context.polygons) {
		GS::Array<GS::ObjectState> coordinates;
		for (const API_Coord& coord : polygon)
			coordinates.Push (Create2DCoordinateObjectState (coord));
		GS::ObjectState item;
		item.Add ("coordinates", coordinates);
		addPolygon (std::move (item));
	}
}

void AddFloorPlanPolygonsIfAvailable (const API_Guid& element, API_ElemTypeID type, GS::ObjectState& entry)
{
	if (CanHaveFloorPlanCutFill (type))
		AddFloorPlanPolygonsIfAvailable (element, entry);
}
