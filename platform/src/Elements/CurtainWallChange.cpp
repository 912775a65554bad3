// What Archicad settles when a placed curtain wall or one of its segments changes: the segments
// follow the reference line, height and base, and a segment's frames and panels are laid out
// again from its own patterns. Also the test switch that keeps one field of the next change.
#include "Elements/CurtainWallBuild.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/ChangeOverrides.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <numbers>
#include <string>
#include <unordered_set>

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
	std::vector<bool>                unchanged;	// by part: a kept part the layout left as it was
	std::unordered_set<API_Guid>     kept;		// the parts of the old layout that stay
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
	spec.frameClasses = wall.memo.cWallFrameClasses.value_or (std::vector<API_CWFrameClassData> {});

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

// Where a frame or panel lies in its segment's grid plane: u along the segment from its start, v up
// from its base; a frame from its start to its end, a panel from its lower left to its upper
// right corner.
struct CWGridPlace {
	bool   known = false;
	double u0 = 0.0;
	double v0 = 0.0;
	double u1 = 0.0;
	double v1 = 0.0;
};

// A part laid out again within a micron of where it was, at its size, is the same part.
constexpr double CWSamePlace = 1e-6;

// The inverse of the layout's placing: how far along the segment's grid plane a point lies.
double CWAlongSegment (const API_CWSegmentType& segment, const API_Coord3D& point)
{
	const double bx = segment.begC.x;
	const double by = segment.begC.y;
	if (segment.segmentType == APICWSeT_Arc) {
		const double cx = segment.arcOrigin.x;
		const double cy = segment.arcOrigin.y;
		double turned = std::atan2 (point.y - cy, point.x - cx) - std::atan2 (by - cy, bx - cx);
		if (segment.isNegativeArc)
			turned = -turned;
		// The difference of two directions lies within a turn either way. The start itself may
		// come out a hair below zero: it stays the start, not a full turn.
		if (turned < -1e-9)
			turned += 2.0 * std::numbers::pi;
		if (turned >= 2.0 * std::numbers::pi - 1e-9)
			turned -= 2.0 * std::numbers::pi;
		return std::hypot (bx - cx, by - cy) * turned;
	}
	const double dx = segment.endC.x - bx;
	const double dy = segment.endC.y - by;
	const double length = std::hypot (dx, dy);
	return length > 0.0 ? ((point.x - bx) * dx + (point.y - by) * dy) / length : 0.0;
}

CWGridPlace CWFramePlace (const API_CWSegmentType& segment, const API_CWFrameType& frame)
{
	CWGridPlace place { true, CWAlongSegment (segment, frame.begC), frame.begC.z - segment.begC.z, CWAlongSegment (segment, frame.endC),
						frame.endC.z - segment.begC.z };
	place.known = std::isfinite (place.u0) && std::isfinite (place.v0) && std::isfinite (place.u1) && std::isfinite (place.v1);
	return place;
}

// A panel's contour lies in its own grid plane already.
CWGridPlace CWPanelPlace (const ElementMemoData& memo)
{
	CWGridPlace place;
	if (!memo.coords.has_value () || memo.coords->size () < 2)
		return place;
	const std::vector<API_Coord>& coords = *memo.coords;
	place = { true, coords[1].x, coords[1].y, coords[1].x, coords[1].y };
	for (size_t i = 2; i < coords.size (); ++i) {
		place.u0 = std::min (place.u0, coords[i].x);
		place.v0 = std::min (place.v0, coords[i].y);
		place.u1 = std::max (place.u1, coords[i].x);
		place.v1 = std::max (place.v1, coords[i].y);
	}
	place.known = std::isfinite (place.u0) && std::isfinite (place.v0) && std::isfinite (place.u1) && std::isfinite (place.v1);
	return place;
}

// The parts of a segment's old layout by their place, each to be taken once.
class CWPartsByPlace {
public:
	void Add (const CWGridPlace& place, const ElementData* part)
	{
		if (!place.known)
			return;
		buckets[Bucket (place.u0, place.v0)].push_back (entries.size ());
		entries.push_back ({ place, part, false });
	}

	const ElementData* Take (const CWGridPlace& place)
	{
		if (!place.known)
			return nullptr;
		const auto [bu, bv] = Bucket (place.u0, place.v0);
		for (long long du = -1; du <= 1; ++du)
			for (long long dv = -1; dv <= 1; ++dv) {
				const auto found = buckets.find ({ bu + du, bv + dv });
				if (found == buckets.end ())
					continue;
				for (size_t index : found->second) {
					Entry& entry = entries[index];
					if (!entry.taken && Same (entry.place, place)) {
						entry.taken = true;
						return entry.part;
					}
				}
			}
		return nullptr;
	}

private:
	struct Entry {
		CWGridPlace        place;
		const ElementData* part;
		bool               taken;
	};

	// Millimetre buckets: a part within CWSamePlace lies in the bucket or next to it.
	static std::pair<long long, long long> Bucket (double u, double v) { return { std::llround (u * 1000.0), std::llround (v * 1000.0) }; }

	static bool Same (const CWGridPlace& a, const CWGridPlace& b)
	{
		return std::abs (a.u0 - b.u0) <= CWSamePlace && std::abs (a.v0 - b.v0) <= CWSamePlace && std::abs (a.u1 - b.u1) <= CWSamePlace &&
			   std::abs (a.v1 - b.v1) <= CWSamePlace;
	}

	std::vector<Entry>                                          entries;
	std::map<std::pair<long long, long long>, std::vector<size_t>> buckets;
};

bool CWSameCoord (const API_Coord3D& a, const API_Coord3D& b)
{
	return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool CWSameClassName (const GS::uchar_t (&a)[API_UniLongNameLen], const GS::uchar_t (&b)[API_UniLongNameLen])
{
	return std::memcmp (a, b, sizeof (a)) == 0;
}

// A frame that stays is the element it was, on its place of the new grid: what the layout decides
// (its kind, grid record, ends and facing) and the class its cell gives it, with that class's
// profile, follow the grid.
bool CWKeepFrame (const ElementData& old, ElementData& laidOut)
{
	const API_CWFrameType& now = laidOut.element.cwFrame;
	ElementData kept = old;
	API_CWFrameType& frame = kept.element.cwFrame;
	const bool unchanged = frame.segmentID == now.segmentID && frame.objectType == now.objectType && frame.gridID == now.gridID &&
						   frame.begRel.x == now.begRel.x && frame.begRel.y == now.begRel.y && frame.endRel.x == now.endRel.x &&
						   frame.endRel.y == now.endRel.y && CWSameCoord (frame.begC, now.begC) && CWSameCoord (frame.endC, now.endC) &&
						   CWSameCoord (frame.orientation, now.orientation) && CWSameClassName (frame.className, now.className) &&
						   frame.a1 == now.a1 && frame.a2 == now.a2 && frame.b1 == now.b1 && frame.b2 == now.b2 &&
						   kept.element.header.floorInd == laidOut.element.header.floorInd;
	frame.segmentID = now.segmentID;
	frame.objectType = now.objectType;
	frame.gridID = now.gridID;
	frame.begRel = now.begRel;
	frame.endRel = now.endRel;
	frame.begC = now.begC;
	frame.endC = now.endC;
	frame.orientation = now.orientation;
	std::memcpy (frame.className, now.className, sizeof (frame.className));
	frame.a1 = now.a1;
	frame.a2 = now.a2;
	frame.b1 = now.b1;
	frame.b2 = now.b2;
	kept.element.header.floorInd = laidOut.element.header.floorInd;
	laidOut = std::move (kept);
	return unchanged;
}

// A panel that stays is the element it was, with the contour, cell and class of its cell in the
// new grid.
bool CWKeepPanel (const ElementData& old, ElementData& laidOut)
{
	const API_CWPanelType& now = laidOut.element.cwPanel;
	ElementData kept = old;
	API_CWPanelType& panel = kept.element.cwPanel;
	GS::Array<UInt64> cells;
	if (laidOut.memo.cWSegPanelGridIDTable.has_value () && laidOut.memo.cWSegPanelGridIDTable->ContainsKey (now.guid))
		cells = laidOut.memo.cWSegPanelGridIDTable->Get (now.guid);
	API_PanelGridIDTable table;
	table.Put (panel.guid, cells);
	const auto sameCells = [&] {
		if (!old.memo.cWSegPanelGridIDTable.has_value () || !old.memo.cWSegPanelGridIDTable->ContainsKey (panel.guid))
			return false;
		const GS::Array<UInt64>& was = old.memo.cWSegPanelGridIDTable->Get (panel.guid);
		if (was.GetSize () != cells.GetSize ())
			return false;
		for (UInt32 i = 0; i < cells.GetSize (); ++i)
			if (was[i] != cells[i])
				return false;
		return true;
	};
	const auto sameContour = [&] {
		if (!old.memo.coords.has_value () || !laidOut.memo.coords.has_value () || old.memo.coords->size () != laidOut.memo.coords->size ())
			return false;
		for (size_t i = 0; i < old.memo.coords->size (); ++i)
			if ((*old.memo.coords)[i].x != (*laidOut.memo.coords)[i].x || (*old.memo.coords)[i].y != (*laidOut.memo.coords)[i].y)
				return false;
		return true;
	};
	const bool unchanged = panel.segmentID == now.segmentID && panel.edgesNum == now.edgesNum && CWSameClassName (panel.className, now.className) &&
						   kept.element.header.floorInd == laidOut.element.header.floorInd && sameContour () && sameCells ();
	panel.segmentID = now.segmentID;
	panel.edgesNum = now.edgesNum;
	std::memcpy (panel.className, now.className, sizeof (panel.className));
	kept.element.header.floorInd = laidOut.element.header.floorInd;
	kept.memo.coords = laidOut.memo.coords;
	kept.memo.pends = laidOut.memo.pends;
	kept.memo.parcs = laidOut.memo.parcs;
	kept.memo.vertexIDs = laidOut.memo.vertexIDs;
	kept.memo.cWSegPanelGridIDTable = std::move (table);
	laidOut = std::move (kept);
	return unchanged;
}

// The frames and panels of the new layout of segment k that lie where a part of its old layout
// lay, at its size, are that part: they keep its guid and with it what is kept by element (its
// properties, classifications, reservation, labels and links). The rest are new.
void CWKeepUnmovedParts (const ProjectState& project, const ElementData& wall, const API_CWSegmentType& oldSegment, UInt32 k, CWSegmentRebuild& out)
{
	CWPartsByPlace frames;
	CWPartsByPlace panels;
	for (const API_CWFrameType& frame : wall.memo.cWallFrames.value_or (std::vector<API_CWFrameType> {}))
		if (frame.segmentID == k)
			if (const ElementData* stored = FindElement (project, frame.guid);
				stored != nullptr && stored->element.header.type.typeID == API_CurtainWallFrameID)
				frames.Add (CWFramePlace (oldSegment, stored->element.cwFrame), stored);
	for (const API_CWPanelType& panel : wall.memo.cWallPanels.value_or (std::vector<API_CWPanelType> {}))
		if (panel.segmentID == k)
			if (const ElementData* stored = FindElement (project, panel.guid);
				stored != nullptr && stored->element.header.type.typeID == API_CurtainWallPanelID)
				panels.Add (CWPanelPlace (stored->memo), stored);

	out.unchanged.assign (out.parts.size (), false);
	out.frames.clear ();
	out.panels.clear ();
	for (size_t p = 0; p < out.parts.size (); ++p) {
		ElementData& part = out.parts[p];
		const bool frame = part.element.header.type.typeID == API_CurtainWallFrameID;
		const ElementData* old = frame ? frames.Take (CWFramePlace (out.segment, part.element.cwFrame)) : panels.Take (CWPanelPlace (part.memo));
		if (old != nullptr) {
			out.kept.insert (old->element.header.guid);
			out.unchanged[p] = frame ? CWKeepFrame (*old, part) : CWKeepPanel (*old, part);
		}
		if (frame)
			out.frames.push_back (part.element.cwFrame);
		else
			out.panels.push_back (part.element.cwPanel);
	}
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

// The junctions and accessories standing on a frame that goes go with it: they leave the wall's
// lists and join the gone.
void DropPartsOnGoneFrames (const ProjectState& project, ElementData& wall, std::vector<API_Guid>& gone)
{
	const std::unordered_set<API_Guid> goneFrames (gone.begin (), gone.end ());
	for (const char* list : { "cWallJunctions", "cWallAccessories" }) {
		const auto found = wall.memo.subelementLists.find (list);
		if (found == wall.memo.subelementLists.end ())
			continue;
		std::vector<API_Guid>& parts = found->second;
		parts.erase (std::remove_if (parts.begin (), parts.end (),
									 [&] (const API_Guid& guid) {
										 const ElementData* part = FindElement (project, guid);
										 if (part == nullptr)
											 return false;
										 const StoredRecord& e = part->element;
										 const bool onGone = e.header.type.typeID == API_CurtainWallJunctionID
																 ? goneFrames.count (e.cwJunction.frame1) > 0 || goneFrames.count (e.cwJunction.frame2) > 0
																 : goneFrames.count (e.cwAccessory.frame) > 0;
										 if (onGone)
											 gone.push_back (guid);
										 return onGone;
									 }),
					 parts.end ());
		if (parts.empty ())
			wall.memo.subelementLists.erase (found);
	}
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

	for (UInt32 k = 0; k < count; ++k)
		if (!only.has_value () || *only == k)
			CWKeepUnmovedParts (project, wall, segments[k], k, rebuilt[k]);

	// Only now, when every layout fits, the old frames and panels of those segments that the new
	// layout has no place for go, with what hangs on them.
	const auto replaced = [&] (UInt32 segmentID) { return !only.has_value () || *only == segmentID; };
	std::vector<API_CWFrameType> frames;
	std::vector<API_CWPanelType> panels;
	std::vector<API_Guid> gone;
	for (const API_CWFrameType& frame : wall.memo.cWallFrames.value_or (std::vector<API_CWFrameType> {}))
		if (replaced (frame.segmentID) && (frame.segmentID >= count || rebuilt[frame.segmentID].kept.count (frame.guid) == 0))
			gone.push_back (frame.guid);
	for (const API_CWPanelType& panel : wall.memo.cWallPanels.value_or (std::vector<API_CWPanelType> {}))
		if (replaced (panel.segmentID) && (panel.segmentID >= count || rebuilt[panel.segmentID].kept.count (panel.guid) == 0))
			gone.push_back (panel.guid);
	DropPartsOnGoneFrames (project, wall, gone);
	if (!gone.empty ())
		EraseWithDependents (session, gone);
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
		for (size_t p = 0; p < rebuilt[k].parts.size (); ++p) {
			ElementData& part = rebuilt[k].parts[p];
			if (rebuilt[k].unchanged[p])
				continue;
			if (FindElement (project, part.element.header.guid) != nullptr) {
				part.element.header.modiStamp = NextStamp (project);
				PutElement (project, std::move (part));
			} else
				CWPutPart (session, std::move (part));
		}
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
