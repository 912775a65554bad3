// What Archicad checks and settles itself when a roof is created or changed: body, slope, levels, pivot line and polygon, attributes.
#include "Core/ProjectState.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace acstub::model {

namespace {

constexpr short  RoofMaxLevels = 16;
constexpr double RoofMinPivotLength = 1e-6;

bool RoofAngleIsSound (double angle)
{
	return std::isfinite (angle) && angle > 0.0 && angle < M_PI / 2.0;
}

bool RoofLevelsAreSound (const API_RoofType& roof)
{
	if (roof.levelNum < 1 || roof.levelNum > RoofMaxLevels)
		return false;
	for (short i = 0; i < roof.levelNum; ++i) {
		const API_RoofLevelData& level = roof.levelData[i];
		if (!std::isfinite (level.levelHeight) || !RoofAngleIsSound (level.levelAngle))
			return false;
		if (i > 0 && level.levelHeight < roof.levelData[i - 1].levelHeight)
			return false;
	}
	return std::isfinite (roof.eavesOverhang);
}

bool RoofPlaneIsSound (const API_RoofType& roof)
{
	const double length = std::hypot (roof.baseLineEnd.x - roof.baseLineBeg.x, roof.baseLineEnd.y - roof.baseLineBeg.y);
	return std::isfinite (length) && length >= RoofMinPivotLength && RoofAngleIsSound (roof.angle);
}

bool RoofAttributeIsKnown (const ProjectState& project, API_AttrTypeID type, API_AttributeIndex index)
{
	return index == API_AttributeIndex (0) || FindAttribute (project, type, index) != nullptr;
}

bool RoofSurfaceIsKnown (const ProjectState& project, const APIOptional<API_AttributeIndex>& surface)
{
	return !surface.HasValue () || RoofAttributeIsKnown (project, API_MaterialID, surface.Get ());
}

bool RoofAttributesAreKnown (const ProjectState& project, const API_RoofType& roof)
{
	const bool structure = roof.modelElemStructureType == API_CompositeStructure
							   ? RoofAttributeIsKnown (project, API_CompWallID, roof.composite)
							   : RoofAttributeIsKnown (project, API_BuildingMaterialID, roof.buildingMaterial);
	return structure && RoofSurfaceIsKnown (project, roof.topMat) && RoofSurfaceIsKnown (project, roof.sideMat) &&
		   RoofSurfaceIsKnown (project, roof.botMat);
}

// A multi-plane roof handed over with its footprint only pivots along the footprint's outline.
void RoofTakeOutlineAsPivotPolygon (ElementMemoData& memo)
{
	if (memo.pivotPolyCoords.has_value () || !memo.coords.has_value () || memo.coords->size () < 2)
		return;
	const std::vector<API_Coord>& coords = *memo.coords;
	size_t end = coords.size () - 1;
	if (memo.pends.has_value () && memo.pends->size () >= 2 && (*memo.pends)[1] > 0)
		end = std::min<size_t> (static_cast<size_t> ((*memo.pends)[1]), end);
	memo.pivotPolyCoords = std::vector<API_Coord> (coords.begin (), coords.begin () + static_cast<std::ptrdiff_t> (end) + 1);
	memo.pivotPolyEnds = std::vector<Int32> { 0, static_cast<Int32> (end) };
}

// A roof needs a positive thickness; a single-plane roof a pivot line and a slope that rises, a
// multi-plane roof 1 to 16 levels going up, each with such a slope.
GSErrCode RoofRecordError (const API_RoofType& roof)
{
	if (!std::isfinite (roof.thickness) || !(roof.thickness > 0.0) || !std::isfinite (roof.level))
		return APIERR_BADPARS;
	switch (roof.roofClass) {
		case API_PlaneRoofID: return RoofPlaneIsSound (roof) ? NoError : APIERR_BADPARS;
		case API_PolyRoofID:  return RoofLevelsAreSound (roof) ? NoError : APIERR_BADPARS;
		default:              return APIERR_BADPARS;
	}
}

}

// The polygon itself is checked with every other polygon's.
GSErrCode SettleNewRoof (const Session& session, ElementData& data)
{
	const API_RoofType& roof = data.element.roof;
	if (GSErrCode err = RoofRecordError (roof); err != NoError)
		return err;
	if (roof.roofClass == API_PolyRoofID)
		RoofTakeOutlineAsPivotPolygon (data.memo);
	if (!RoofAttributesAreKnown (session.project, roof))
		return APIERR_BADINDEX;
	return NoError;
}

namespace {

bool RoofSameContour (const ElementMemoData& a, const ElementMemoData& b)
{
	const auto sameCoords = [] (const MemoPart<std::vector<API_Coord>>& x, const MemoPart<std::vector<API_Coord>>& y) {
		return x.has_value () == y.has_value () &&
			   (!x.has_value () || std::equal (x->begin (), x->end (), y->begin (), y->end (), [] (const API_Coord& p, const API_Coord& q) {
				   return p.x == q.x && p.y == q.y;
			   }));
	};
	const auto sameArcs = [] (const MemoPart<std::vector<API_PolyArc>>& x, const MemoPart<std::vector<API_PolyArc>>& y) {
		const std::vector<API_PolyArc> none;
		const std::vector<API_PolyArc>& p = x.has_value () ? *x : none;
		const std::vector<API_PolyArc>& q = y.has_value () ? *y : none;
		return std::equal (p.begin (), p.end (), q.begin (), q.end (), [] (const API_PolyArc& m, const API_PolyArc& n) {
			return m.begIndex == n.begIndex && m.endIndex == n.endIndex && m.arcAngle == n.arcAngle;
		});
	};
	return sameCoords (a.coords, b.coords) && a.pends == b.pends && sameArcs (a.parcs, b.parcs);
}

}

// A changed roof must stand as a new one must. A multi-plane roof given a new contour without a
// pivot polygon of its own pivots along the new outline, and a per-edge list that no longer fits
// the contour starts afresh, so nothing derived from the old contour stays behind. The contour it
// already has, given again, is no new contour: the roof keeps its pivot polygon.
GSErrCode SettleChangedRoof (const Session& session, ElementData& data, const ElementData& before, UInt64 memoMask)
{
	const API_RoofType& roof = data.element.roof;
	if (GSErrCode err = RoofRecordError (roof); err != NoError)
		return err;
	if ((memoMask & APIMemoMask_Polygon) != 0 && !RoofSameContour (data.memo, before.memo)) {
		ElementMemoData& memo = data.memo;
		if (roof.roofClass == API_PolyRoofID && (memoMask & APIMemoMask_PivotPolygon) == 0) {
			memo.pivotPolyCoords.reset ();
			memo.pivotPolyEnds.reset ();
			RoofTakeOutlineAsPivotPolygon (memo);
		}
		const size_t coordCount = memo.coords.has_value () ? memo.coords->size () : 0;
		if ((memoMask & APIMemoMask_SideMaterials) == 0 && memo.sideMaterials.has_value () && memo.sideMaterials->size () != coordCount)
			memo.sideMaterials = std::vector<API_AttributeIndex> (coordCount, API_AttributeIndex (0));
	}
	if (!RoofAttributesAreKnown (session.project, roof))
		return APIERR_BADINDEX;
	return NoError;
}

}
