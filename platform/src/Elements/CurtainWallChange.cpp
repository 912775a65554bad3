// What Archicad settles when a placed curtain wall or one of its segments changes: the segments
// follow the reference line, height and base, and a segment's frames and panels are laid out
// again from its own patterns. Also the test switch that keeps one field of the next change.
#include "Elements/CurtainWallBuild.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/ChangeOverrides.hpp"

#include <cmath>
#include <mutex>

namespace acstub {

namespace {

std::mutex  cwKeptFieldMutex;
std::string cwKeptField;

}

void KeepFieldOnNextChange (const std::string& field)
{
	std::lock_guard<std::mutex> lock (cwKeptFieldMutex);
	cwKeptField = field;
}

bool IsKeepableChangeField (const std::string& field)
{
	return field == "height" || field == "floorIndex" || field == "bottomOffset" || field == "referenceLine" || field == "pattern";
}

}

namespace acstub::model {

namespace {

constexpr double CWChangeMinSegment = 0.001;

CurtainWallPatternData CWEvenPattern (double total, UInt32 count)
{
	// One size that divides the length into count parts, laid out by best division.
	const double size = total / double (std::max<UInt32> (count, 1));
	return CurtainWallPatternData { 1, 0, { size }, { 0 }, 1, 0 };
}

CurtainWallPatternData CWSpecPattern (const std::vector<double>& sizes, Int32 logic)
{
	CurtainWallPatternData pattern { logic, 0, sizes, {}, 1, static_cast<Int32> (sizes.size ()) - 1 };
	for (UInt32 i = 0; i < sizes.size (); ++i)
		pattern.flexibleIndices.push_back (i);
	return pattern;
}

// The cell that Archicad uses when a pattern unit has none.
constexpr API_CWSegmentPatternCellData CWChangeDefaultCell { 0, 1, 1, 1, 1, 1 };

// The segment as it is built from the wall: its ends, base, extrusion and grid, not its identity.
void CWTakeSegmentGeometry (const API_CWSegmentType& built, API_CWSegmentType& segment)
{
	const API_Guid guid = segment.guid;
	const API_Guid owner = segment.owner;
	segment = built;
	segment.guid = guid;
	segment.owner = owner;
}

struct CWSegmentRebuild {
	API_CWSegmentType                segment {};
	std::optional<API_GridMesh>      mesh;
	std::vector<API_CWFrameType>     frames;
	std::vector<API_CWPanelType>     panels;
	std::vector<ElementData>         parts;	// frames, then panels
};

// Lays segment k out alone as a curtain wall of one segment, then makes its frames those of
// segment k of the whole wall: a corner frame where it meets the previous segment, and no end
// frames where the next segment's corner frames stand.
bool CWRebuildSegment (const ElementData& wall, const std::vector<API_Coord>& path, const std::vector<API_PolyArc>& arcs, UInt32 k, UInt32 count,
					   const ElementMemoData& unit, CWSegmentRebuild& out)
{
	const API_CurtainWallType& record = wall.element.curtainWall;
	CurtainWallSpec spec;
	spec.path = { path[k], path[k + 1] };
	for (const API_PolyArc& arc : arcs)
		if (arc.begIndex == Int32 (k) + 1 && arc.endIndex == Int32 (k) + 2)
			spec.arcAngles = { arc.arcAngle };
	spec.height = record.height;
	spec.bottom = record.storyRelLevel;
	spec.floorInd = wall.element.header.floorInd;
	if (unit.cWallSegPrimaryPattern.has_value ()) {
		spec.columnSizes = unit.cWallSegPrimaryPattern->sizes;
		spec.columnLogic = unit.cWallSegPrimaryPattern->logic;
	}
	if (unit.cWallSegSecondaryPattern.has_value ()) {
		spec.rowSizes = unit.cWallSegSecondaryPattern->sizes;
		spec.rowLogic = unit.cWallSegSecondaryPattern->logic;
	}
	spec.cells = unit.cWallSegPatternCells.value_or (std::vector<API_CWSegmentPatternCellData> {});
	for (const API_CWPanelClassData& panelClass : wall.memo.cWallPanelClasses.value_or (std::vector<API_CWPanelClassData> {}))
		spec.panelClassNames.push_back (GS::UniString (std::u16string (panelClass.className)));

	CurtainWallBuild build = BuildCurtainWall (spec, wall.element.header.guid);
	if (!build.fits || build.parts.empty ())
		return false;
	const API_CWSegmentType& built = build.wallMemo.cWallSegments->front ();
	out.segment = built;
	out.mesh = build.parts.front ().memo.cWSegGridMesh.ToOptional ();
	const API_Coord beg = path[k];
	const API_Coord end = path[k + 1];
	const auto at = [] (const API_Coord3D& c, const API_Coord& p) { return std::hypot (c.x - p.x, c.y - p.y) < CWChangeMinSegment; };
	for (size_t p = 1; p < build.parts.size (); ++p) {
		ElementData part = std::move (build.parts[p]);
		part.element.header.layer = wall.element.header.layer;
		part.database = wall.database;
		if (part.element.header.type.typeID == API_CurtainWallFrameID) {
			API_CWFrameType& frame = part.element.cwFrame;
			frame.segmentID = k;
			const bool vertical = frame.endRel.x == 0.0;
			if (vertical && k + 1 < count && at (frame.begC, end))
				continue;
			if (vertical && k > 0 && at (frame.begC, beg))
				frame.objectType = APICWFrObjectType_Corner;
			out.frames.push_back (frame);
		} else if (part.element.header.type.typeID == API_CurtainWallPanelID) {
			part.element.cwPanel.segmentID = k;
			out.panels.push_back (part.element.cwPanel);
		}
		out.parts.push_back (std::move (part));
	}
	return true;
}

// The patterns a segment carries: its own, else the wall's.
ElementMemoData CWSegmentUnit (const ProjectState& project, const ElementData& wall, const API_Guid& segment)
{
	ElementMemoData unit;
	const ElementData* stored = FindElement (project, segment);
	const ElementMemoData& source = stored != nullptr && stored->memo.cWallSegPrimaryPattern.has_value () ? stored->memo : wall.memo;
	unit.cWallSegPrimaryPattern = source.cWallSegPrimaryPattern;
	unit.cWallSegSecondaryPattern = source.cWallSegSecondaryPattern;
	unit.cWallSegPatternCells = source.cWallSegPatternCells;
	return unit;
}

// A wall saved without its reference line: the line its segments run along, arcs from their centres.
void CWPathOfSegments (const std::vector<API_CWSegmentType>& segments, std::vector<API_Coord>& path, std::vector<API_PolyArc>& arcs)
{
	constexpr double turn = 2.0 * 3.14159265358979323846;
	for (size_t k = 0; k < segments.size (); ++k) {
		const API_CWSegmentType& segment = segments[k];
		path.push_back ({ segment.begC.x, segment.begC.y });
		if (segment.segmentType != APICWSeT_Arc)
			continue;
		double angle = std::atan2 (segment.endC.y - segment.arcOrigin.y, segment.endC.x - segment.arcOrigin.x) -
					   std::atan2 (segment.begC.y - segment.arcOrigin.y, segment.begC.x - segment.arcOrigin.x);
		while (!segment.isNegativeArc && angle <= 0.0)
			angle += turn;
		while (segment.isNegativeArc && angle >= 0.0)
			angle -= turn;
		arcs.push_back ({ Int32 (k) + 1, Int32 (k) + 2, angle });
	}
	path.push_back ({ segments.back ().endC.x, segments.back ().endC.y });
}

void CWPutPart (Session& session, ElementData part)
{
	part.element.header.creaStamp = part.element.header.modiStamp = NextStamp (session.project);
	PutElement (session.project, std::move (part));
}

// Lays out again the segments of the wall (all of them, or the one given with its new unit) and
// replaces their frames and panels; the wall's lists and counts follow. changedSegment, when
// given, receives that segment's new geometry instead of the project.
GSErrCode CWRelayout (Session& session, ElementData& wall, bool lineGiven, std::optional<UInt32> only, const ElementMemoData* onlyUnit,
					  ElementData* changedSegment)
{
	ProjectState& project = session.project;
	if (!wall.memo.cWallSegments.has_value () || wall.memo.cWallSegments->empty ())
		return NoError;
	std::vector<API_CWSegmentType>& segments = *wall.memo.cWallSegments;
	const UInt32 count = static_cast<UInt32> (segments.size ());
	std::vector<API_Coord>   path;
	std::vector<API_PolyArc> arcs;
	const MemoPart<std::vector<API_Coord>>& coords = wall.memo.coords;
	if (coords.has_value () && coords->size () == size_t (count) + 2) {
		path.assign (coords->begin () + 1, coords->end ());
		arcs = wall.memo.parcs.value_or (std::vector<API_PolyArc> {});
	} else if (lineGiven) {
		// The segments stay: a reference line of another number of points is refused.
		return APIERR_BADPARS;
	} else {
		CWPathOfSegments (segments, path, arcs);
		wall.memo.coords = std::vector<API_Coord> { API_Coord {} };
		wall.memo.coords->insert (wall.memo.coords->end (), path.begin (), path.end ());
		if (!arcs.empty ())
			wall.memo.parcs = arcs;
	}
	for (size_t i = 0; i + 1 < path.size (); ++i)
		if (std::hypot (path[i + 1].x - path[i].x, path[i + 1].y - path[i].y) < CWChangeMinSegment)
			return APIERR_BADPARS;
	const API_CurtainWallType& record = wall.element.curtainWall;
	if (!std::isfinite (record.height) || record.height <= 0.0 || !std::isfinite (record.storyRelLevel))
		return APIERR_BADPARS;

	std::vector<CWSegmentRebuild> rebuilt (count);
	for (UInt32 k = 0; k < count; ++k) {
		if (only.has_value () && *only != k)
			continue;
		const ElementMemoData unit = onlyUnit != nullptr ? *onlyUnit : CWSegmentUnit (project, wall, segments[k].guid);
		if (!CWRebuildSegment (wall, path, arcs, k, count, unit, rebuilt[k]))
			return APIERR_BADPARS;
	}

	// Only now, when every layout fits, the old frames and panels of those segments go.
	const auto replaced = [&] (UInt32 segmentID) { return !only.has_value () || *only == segmentID; };
	std::vector<API_CWFrameType> frames;
	std::vector<API_CWPanelType> panels;
	for (const API_CWFrameType& frame : wall.memo.cWallFrames.value_or (std::vector<API_CWFrameType> {}))
		if (replaced (frame.segmentID))
			EraseElement (project, frame.guid);
	for (const API_CWPanelType& panel : wall.memo.cWallPanels.value_or (std::vector<API_CWPanelType> {}))
		if (replaced (panel.segmentID))
			EraseElement (project, panel.guid);
	for (UInt32 k = 0; k < count; ++k) {
		if (replaced (k)) {
			for (const API_CWFrameType& frame : rebuilt[k].frames)
				frames.push_back (frame);
		} else {
			for (const API_CWFrameType& frame : wall.memo.cWallFrames.value_or (std::vector<API_CWFrameType> {}))
				if (frame.segmentID == k)
					frames.push_back (frame);
		}
	}
	for (UInt32 k = 0; k < count; ++k) {
		if (replaced (k)) {
			for (const API_CWPanelType& panel : rebuilt[k].panels)
				panels.push_back (panel);
		} else {
			for (const API_CWPanelType& panel : wall.memo.cWallPanels.value_or (std::vector<API_CWPanelType> {}))
				if (panel.segmentID == k)
					panels.push_back (panel);
		}
	}
	for (UInt32 k = 0; k < count; ++k) {
		if (!replaced (k))
			continue;
		CWTakeSegmentGeometry (rebuilt[k].segment, segments[k]);
		for (ElementData& part : rebuilt[k].parts)
			CWPutPart (session, std::move (part));
		const ElementData* stored = FindElement (project, segments[k].guid);
		ElementData* target = changedSegment;
		ElementData  copy;
		if (target == nullptr) {
			if (stored == nullptr)
				continue;
			copy = *stored;
			target = &copy;
		}
		target->element.cwSegment = segments[k];
		target->element.header.floorInd = wall.element.header.floorInd;
		target->memo.cWSegGridMesh = rebuilt[k].mesh;
		if (target == &copy) {
			copy.element.header.modiStamp = NextStamp (project);
			PutElement (project, std::move (copy));
		}
	}
	wall.memo.cWallFrames = std::move (frames);
	wall.memo.cWallPanels = std::move (panels);
	wall.element.curtainWall.nSegments = count;
	wall.element.curtainWall.nFrames = static_cast<UInt32> (wall.memo.cWallFrames->size ());
	wall.element.curtainWall.nPanels = static_cast<UInt32> (wall.memo.cWallPanels->size ());
	wall.element.curtainWall.angle = segments.front ().gridAngle;
	return NoError;
}

bool CWGeometryChanged (const ElementData& changed, const ElementData& before, UInt64 memoMask)
{
	const API_CurtainWallType& now = changed.element.curtainWall;
	const API_CurtainWallType& was = before.element.curtainWall;
	return (memoMask & APIMemoMask_Polygon) != 0 || now.height != was.height || now.storyRelLevel != was.storyRelLevel ||
		   changed.element.header.floorInd != before.element.header.floorInd;
}

}

void GiveSegmentPatterns (const CurtainWallSpec& spec, double length, ElementMemoData& memo)
{
	memo.cWallSegPrimaryPattern = spec.columnSizes.empty () ? CWEvenPattern (length, spec.columns) : CWSpecPattern (spec.columnSizes, spec.columnLogic);
	memo.cWallSegSecondaryPattern = spec.rowSizes.empty () ? CWEvenPattern (spec.height, spec.rows) : CWSpecPattern (spec.rowSizes, spec.rowLogic);
	const size_t cells = memo.cWallSegPrimaryPattern->sizes.size () * memo.cWallSegSecondaryPattern->sizes.size ();
	memo.cWallSegPatternCells = spec.cells.size () == cells ? spec.cells : std::vector<API_CWSegmentPatternCellData> (cells, CWChangeDefaultCell);
}

void KeepOverriddenField (ElementData& changed, const ElementData& before)
{
	std::string field;
	{
		std::lock_guard<std::mutex> lock (cwKeptFieldMutex);
		field.swap (cwKeptField);
	}
	if (field.empty ())
		return;
	StoredRecord& element = changed.element;
	const StoredRecord& was = before.element;
	if (field == "floorIndex") {
		element.header.floorInd = was.header.floorInd;
	} else if (field == "referenceLine") {
		changed.memo.coords = before.memo.coords;
		changed.memo.parcs = before.memo.parcs;
		changed.memo.pends = before.memo.pends;
		changed.memo.vertexIDs = before.memo.vertexIDs;
	} else if (field == "pattern") {
		changed.memo.cWallSegPrimaryPattern = before.memo.cWallSegPrimaryPattern;
		changed.memo.cWallSegSecondaryPattern = before.memo.cWallSegSecondaryPattern;
		changed.memo.cWallSegPatternCells = before.memo.cWallSegPatternCells;
	} else if (element.header.type.typeID == API_CurtainWallID) {
		if (field == "height")
			element.curtainWall.height = was.curtainWall.height;
		else if (field == "bottomOffset") {
			element.curtainWall.storyRelLevel = was.curtainWall.storyRelLevel;
			element.curtainWall.segmentStoryRelLevel = was.curtainWall.segmentStoryRelLevel;
		}
	}
}

GSErrCode SettleChangedCurtainWallParts (Session& session, ElementData& changed, const ElementData& before, UInt64 memoMask)
{
	const API_ElemTypeID type = changed.element.header.type.typeID;
	if (type == API_CurtainWallID) {
		if (!CWGeometryChanged (changed, before, memoMask))
			return NoError;
		// The segments keep their number, whatever the record says.
		if (before.memo.cWallSegments.has_value ())
			changed.element.curtainWall.nSegments = static_cast<UInt32> (before.memo.cWallSegments->size ());
		return CWRelayout (session, changed, (memoMask & APIMemoMask_Polygon) != 0, std::nullopt, nullptr, nullptr);
	}
	if (type != API_CurtainWallSegmentID || (memoMask & (APIMemoMask_CWallPatterns | APIMemoMask_CWallSegPatterns)) == 0)
		return NoError;
	const ElementMemoData& memo = changed.memo;
	if (!memo.cWallSegPrimaryPattern.has_value () || !memo.cWallSegSecondaryPattern.has_value () ||
		memo.cWallSegPrimaryPattern->sizes.empty () || memo.cWallSegSecondaryPattern->sizes.empty ())
		return APIERR_BADPARS;
	for (const CurtainWallPatternData* pattern : { &*memo.cWallSegPrimaryPattern, &*memo.cWallSegSecondaryPattern })
		for (double size : pattern->sizes)
			if (!std::isfinite (size) || size <= 0.0)
				return APIERR_BADPARS;
	const ElementData* stored = FindElement (session.project, changed.element.cwSegment.owner);
	if (stored == nullptr || stored->element.header.type.typeID != API_CurtainWallID || !stored->memo.cWallSegments.has_value ())
		return NoError;
	ElementData wall = *stored;
	const std::vector<API_CWSegmentType>& segments = *wall.memo.cWallSegments;
	std::optional<UInt32> index;
	for (UInt32 k = 0; k < segments.size (); ++k)
		if (segments[k].guid == changed.element.header.guid)
			index = k;
	if (!index.has_value ())
		return NoError;
	if (GSErrCode err = CWRelayout (session, wall, false, index, &memo, &changed); err != NoError)
		return err;
	wall.element.header.modiStamp = NextStamp (session.project);
	PutElement (session.project, std::move (wall));
	return NoError;
}

}
