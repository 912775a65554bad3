// What Archicad settles itself when a curtain wall is created: the check of its reference line,
// height and patterns, and the segments, frames and panels of its grid.
#include "Elements/CurtainWallBuild.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/FixedText.hpp"

#include <cmath>

namespace acstub::model {

namespace {

constexpr double CWSettleMinSegment = 0.001;

bool IsSoundCWPattern (const MemoPart<CurtainWallPatternData>& pattern)
{
	if (!pattern.has_value ())
		return true;
	if (pattern->sizes.empty ())
		return false;
	for (double size : pattern->sizes)
		if (!std::isfinite (size) || size <= 0.0)
			return false;
	for (UInt32 index : pattern->flexibleIndices)
		if (index >= pattern->sizes.size ())
			return false;
	return true;
}

// A pattern's sizes and logic for the layout; without a pattern, one even division.
void CWSettleDirection (const MemoPart<CurtainWallPatternData>& pattern, std::vector<double>& sizes, Int32& logic, UInt32& evenCount)
{
	evenCount = 1;
	if (!pattern.has_value ())
		return;
	sizes = pattern->sizes;
	logic = pattern->logic;
}

}

GSErrCode SettleNewCurtainWall (ElementData& data, std::vector<ElementData>& parts)
{
	API_CurtainWallType& curtainWall = data.element.curtainWall;
	ElementMemoData& memo = data.memo;
	// The reference line is 1-based: entry 0 is empty, entries 1..n the points, a segment between
	// each two of them.
	const MemoPart<std::vector<API_Coord>>& coords = memo.coords;
	if (!coords.has_value () || coords->size () < 3 || size_t (curtainWall.nSegments) + 2 != coords->size ())
		return APIERR_BADPARS;
	for (size_t i = 1; i + 1 < coords->size (); ++i)
		if (std::hypot ((*coords)[i + 1].x - (*coords)[i].x, (*coords)[i + 1].y - (*coords)[i].y) < CWSettleMinSegment)
			return APIERR_BADPARS;
	if (!std::isfinite (curtainWall.height) || curtainWall.height <= 0.0 || !std::isfinite (curtainWall.storyRelLevel))
		return APIERR_BADPARS;
	if (!IsSoundCWPattern (memo.cWallSegPrimaryPattern) || !IsSoundCWPattern (memo.cWallSegSecondaryPattern))
		return APIERR_BADPARS;

	CurtainWallSpec spec;
	spec.path.assign (coords->begin () + 1, coords->end ());
	spec.height = curtainWall.height;
	spec.bottom = curtainWall.storyRelLevel;
	spec.floorInd = data.element.header.floorInd;
	CWSettleDirection (memo.cWallSegPrimaryPattern, spec.columnSizes, spec.columnLogic, spec.columns);
	CWSettleDirection (memo.cWallSegSecondaryPattern, spec.rowSizes, spec.rowLogic, spec.rows);
	spec.cells = memo.cWallSegPatternCells.value_or (std::vector<API_CWSegmentPatternCellData> {});
	for (const API_CWPanelClassData& panelClass : memo.cWallPanelClasses.value_or (std::vector<API_CWPanelClassData> {}))
		spec.panelClassNames.push_back (GS::UniString (std::u16string (panelClass.className)));
	spec.frameClasses = memo.cWallFrameClasses.value_or (std::vector<API_CWFrameClassData> {});

	CurtainWallBuild build = BuildCurtainWall (spec, data.element.header.guid);
	if (!build.fits)
		return APIERR_BADPARS;
	curtainWall.angle = build.wall.curtainWall.angle;
	curtainWall.nFrames = build.wall.curtainWall.nFrames;
	curtainWall.nPanels = build.wall.curtainWall.nPanels;
	if (memo.cWallPanelClasses.has_value ())
		curtainWall.nPanelClasses = static_cast<UInt32> (memo.cWallPanelClasses->size ());
	if (memo.cWallFrameClasses.has_value ())
		curtainWall.nFrameClasses = static_cast<UInt32> (memo.cWallFrameClasses->size ());
	memo.cWallSegments = std::move (build.wallMemo.cWallSegments);
	memo.cWallFrames = std::move (build.wallMemo.cWallFrames);
	memo.cWallPanels = std::move (build.wallMemo.cWallPanels);
	// The parts live where the wall does; the segments carry the wall's pattern unit.
	for (ElementData& part : build.parts) {
		part.element.header.layer = data.element.header.layer;
		part.database = data.database;
		if (part.element.header.type.typeID == API_CurtainWallSegmentID && memo.cWallSegPrimaryPattern.has_value () &&
			memo.cWallSegSecondaryPattern.has_value ()) {
			part.memo.cWallSegPrimaryPattern = memo.cWallSegPrimaryPattern;
			part.memo.cWallSegSecondaryPattern = memo.cWallSegSecondaryPattern;
			if (memo.cWallSegPatternCells.has_value ())
				part.memo.cWallSegPatternCells = memo.cWallSegPatternCells;
		}
	}
	parts = std::move (build.parts);
	return NoError;
}

}
