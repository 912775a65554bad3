// Floor-plan cut-fill polygons: Archicad draws the element as primitives into the collector.
#include "Commands/Element/Details/FloorPlanPolygons.hpp"

#include "Converters/PolygonConverters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

FloorPlanCollectorContext* tl_floorPlanCtx = nullptr;

namespace {

// Archicad's hatch kind of the fill of a cut through the element.
constexpr Int16 CutFillHatchKind = 1;

// An arc edge is reported by points along it: no chord strays more than a millimetre from the arc
// or turns more than 5 degrees, and no arc gives more than MaxArcChords chords.
constexpr double ArcChordTolerance = 0.001;
constexpr double MaxArcChordAngle = std::numbers::pi / 36.0;
constexpr int    MaxArcChords = 256;

// The points strictly between a and b on the arc of the given angle (counter-clockwise positive).
void AppendArcInterior (const API_Coord& a, const API_Coord& b, double angle, GS::Array<API_Coord>& polygon)
{
	const double chord = std::hypot (b.x - a.x, b.y - a.y);
	const double turn = std::abs (angle);
	if (!(chord > 1e-9) || !(turn > 1e-9) || !(turn < 2.0 * std::numbers::pi))
		return;
	const double radius = chord / (2.0 * std::sin (turn / 2.0));
	const double toCenter = chord / 2.0 / std::tan (angle / 2.0);
	const API_Coord center { (a.x + b.x) / 2.0 - (b.y - a.y) / chord * toCenter, (a.y + b.y) / 2.0 + (b.x - a.x) / chord * toCenter };
	double step = MaxArcChordAngle;
	if (radius > ArcChordTolerance)
		step = std::min (step, 2.0 * std::acos (1.0 - ArcChordTolerance / radius));
	const int chords = static_cast<int> (std::clamp (std::ceil (turn / step), 1.0, static_cast<double> (MaxArcChords)));
	for (int k = 1; k < chords; ++k) {
		const double t = angle * k / chords;
		const double c = std::cos (t);
		const double s = std::sin (t);
		polygon.Push ({ center.x + (a.x - center.x) * c - (a.y - center.y) * s, center.y + (a.x - center.x) * s + (a.y - center.y) * c });
	}
}

// The arc angle of each edge by the index of its first coordinate. An arc joins two neighbouring
// coordinates; no more arcs are read than the polygon has coordinates.
std::unordered_map<Int32, double> ArcsByBegin (const API_PrimPoly& poly, const API_PolyArc* arcs)
{
	std::unordered_map<Int32, double> byBegin;
	if (arcs == nullptr)
		return byBegin;
	const Int32 count = std::min (poly.nArcs, poly.nCoords);
	for (Int32 i = 0; i < count; ++i)
		if (arcs[i].begIndex >= 1 && arcs[i].begIndex < poly.nCoords && arcs[i].endIndex == arcs[i].begIndex + 1 && std::isfinite (arcs[i].arcAngle))
			byBegin[arcs[i].begIndex] = arcs[i].arcAngle;
	return byBegin;
}

void CollectCutFillContours (const API_PrimPoly& poly, const API_Coord* coords, const Int32* contourEnds, const API_PolyArc* arcs,
							 FloorPlanCollectorContext& context)
{
	const Int32 coordCount = poly.nCoords;
	if (coords == nullptr || coordCount < 3 || poly.nSubPolys < 1)
		return;
	const std::unordered_map<Int32, double> arcAngles = ArcsByBegin (poly, arcs);
	// Each contour takes at least one coordinate, so no more contour ends are read than there are
	// coordinates; a contour end that does not advance is skipped and never moves the reading back.
	Int32 start = 1;
	for (Int32 contour = 1; contour <= poly.nSubPolys && start <= coordCount; ++contour) {
		const Int32 end = std::min (contourEnds != nullptr ? contourEnds[contour] : coordCount, coordCount);
		if (end < start)
			continue;
		if (end - start + 1 > 2) {
			GS::Array<API_Coord> polygon;
			for (Int32 i = start; i <= end; ++i) {
				polygon.Push (coords[i]);
				if (const auto arc = arcAngles.find (i); arc != arcAngles.end () && i < end)
					AppendArcInterior (coords[i], coords[i + 1], arc->second, polygon);
			}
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

GSErrCode CollectCutFillPolygons (const API_PrimElement* primitive, const void* par1, const void* par2, const void* par3)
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
			if (context->isInsideCutFill)
				CollectCutFillContours (primitive->poly, static_cast<const API_Coord*> (par1), static_cast<const Int32*> (par2),
										static_cast<const API_PolyArc*> (par3), *context);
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
