// Dragging, rotating and mirroring elements: one plan transformation applied to the geometry of
// each listed element and of what lives in it, or to a copy of them.
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementEdits.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/NewDrawings.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIElementEdit.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>

using namespace acstub::model;

namespace acstub::model {
// DimensionCalls.cpp
void RefreshDimensionsOf (ProjectState& project, const API_Guid& changed);
// Model3D/BodySkylights.cpp
std::optional<std::vector<API_Coord>> SkylightHoleRectangle (const ProjectState& project, const ElementData& skylight);
std::vector<std::vector<API_Coord>> SkylightHoleContours (const ProjectState& project, const ElementData& skylight);
}

namespace {

constexpr double EditEps = 1e-9;

// p -> linear * p + shift in the plan, z -> z + lift; angles of directions follow the same map.
struct EditPlanMap {
	double    xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;
	API_Coord shift {};
	double    lift = 0.0;
	bool      reflects = false;
	double    turn = 0.0;	// rotation angle, or twice the mirror axis's angle

	API_Coord Point (const API_Coord& p) const { return { xx * p.x + xy * p.y + shift.x, yx * p.x + yy * p.y + shift.y }; }
	API_Coord Vector (const API_Coord& v) const { return { xx * v.x + xy * v.y, yx * v.x + yy * v.y }; }
	API_Coord3D Point (const API_Coord3D& p) const
	{
		const API_Coord plan = Point (API_Coord { p.x, p.y });
		return { plan.x, plan.y, p.z + lift };
	}
	API_Coord3D Vector (const API_Coord3D& v) const
	{
		const API_Coord plan = Vector (API_Coord { v.x, v.y });
		return { plan.x, plan.y, v.z };
	}
	double Angle (double angle) const { return reflects ? turn - angle : angle + turn; }
	// The angle of a placement whose reflection mirrors its own x axis (an object's, a lamp's):
	// the mirror image of that frame is the reflected frame turned half round.
	double PlacementAngle (double angle) const
	{
		return reflects ? std::remainder (turn - angle + std::numbers::pi, 2.0 * std::numbers::pi) : angle + turn;
	}
	// A signed arc angle (a curved wall's, a polygon arc's) turns the other way in a mirror image.
	double Arc (double angle) const { return reflects ? -angle : angle; }
	void   Flip (bool& flag) const
	{
		if (reflects)
			flag = !flag;
	}
	void Tranmat (API_Tranmat& matrix) const
	{
		double* m = matrix.tmx;
		for (int column = 0; column < 4; ++column) {
			const double x = m[column];
			const double y = m[4 + column];
			m[column] = xx * x + xy * y + (column == 3 ? shift.x : 0.0);
			m[4 + column] = yx * x + yy * y + (column == 3 ? shift.y : 0.0);
		}
		m[11] += lift;
	}
};

// How far from the origin an edit's points may lie: beyond it the model's coordinates lose the
// precision that keeps openings in their walls, so Archicad refuses such an edit.
constexpr double EditReach = 1.0e7;

bool WithinEditReach (double value)
{
	return std::isfinite (value) && std::abs (value) <= EditReach;
}

GSErrCode MakeEditPlanMap (const API_EditPars& pars, EditPlanMap& map)
{
	for (double value : { pars.begC.x, pars.begC.y, pars.begC.z, pars.endC.x, pars.endC.y, pars.endC.z, pars.origC.x, pars.origC.y })
		if (!WithinEditReach (value))
			return APIERR_BADPARS;
	const API_Coord beg { pars.begC.x, pars.begC.y };
	const API_Coord end { pars.endC.x, pars.endC.y };
	auto around = [&map] (const API_Coord& center) {
		map.shift = { center.x - (map.xx * center.x + map.xy * center.y), center.y - (map.yx * center.x + map.yy * center.y) };
	};
	switch (pars.typeID) {
		case APIEdit_Drag:
			map.shift = { end.x - beg.x, end.y - beg.y };
			map.lift = pars.endC.z - pars.begC.z;
			return NoError;
		case APIEdit_Rotate: {
			const double angle = std::atan2 (end.y - pars.origC.y, end.x - pars.origC.x) - std::atan2 (beg.y - pars.origC.y, beg.x - pars.origC.x);
			map.xx = std::cos (angle);
			map.xy = -std::sin (angle);
			map.yx = std::sin (angle);
			map.yy = std::cos (angle);
			map.turn = angle;
			around (pars.origC);
			return NoError;
		}
		case APIEdit_Mirror: {
			if (std::hypot (end.x - beg.x, end.y - beg.y) < EditEps)
				return APIERR_BADPARS;	// two equal points give no axis
			const double twice = 2.0 * std::atan2 (end.y - beg.y, end.x - beg.x);
			map.xx = std::cos (twice);
			map.xy = std::sin (twice);
			map.yx = std::sin (twice);
			map.yy = -std::cos (twice);
			map.reflects = true;
			map.turn = twice;
			around (beg);
			return NoError;
		}
	}
	return APIERR_BADPARS;
}

// Memo polygons count from 1 (index 0 is unused) when they come with contour ends.
void EditMapCoords (acstub::MemoPart<std::vector<API_Coord>>& coords, bool fromOne, const EditPlanMap& map)
{
	if (!coords.has_value ())
		return;
	for (size_t i = fromOne ? 1 : 0; i < coords->size (); ++i)
		(*coords)[i] = map.Point ((*coords)[i]);
}

void EditMapMemo (acstub::ElementMemoData& memo, const EditPlanMap& map)
{
	EditMapCoords (memo.coords, memo.pends.has_value (), map);
	EditMapCoords (memo.pivotPolyCoords, memo.pivotPolyEnds.has_value (), map);
	EditMapCoords (memo.sectionSegmentMainCoords, false, map);
	EditMapCoords (memo.sectionSegmentDepthCoords, false, map);
	if (memo.parcs.has_value ())
		for (API_PolyArc& arc : *memo.parcs)
			arc.arcAngle = map.Arc (arc.arcAngle);
	if (memo.meshLevelCoords.has_value ())
		for (API_Coord3D& point : *memo.meshLevelCoords) {
			const API_Coord plan = map.Point (API_Coord { point.x, point.y });
			point.x = plan.x;
			point.y = plan.y;
		}
	if (memo.dimElems.has_value ())
		for (API_DimElem& dimElem : *memo.dimElems) {
			dimElem.loc = map.Point (dimElem.loc);
			dimElem.pos = map.Point (dimElem.pos);
			dimElem.loc3D = map.Point (dimElem.loc3D);
		}
}

// The plan box of a roof's polygon corners; none without corners.
std::optional<std::pair<API_Coord, API_Coord>> EditRoofPlanBox (const ElementData& roof)
{
	const acstub::MemoPart<std::vector<API_Coord>>& coords = roof.memo.coords;
	const size_t first = roof.memo.pends.has_value () ? 1 : 0;
	if (!coords.has_value () || coords->size () <= first)
		return std::nullopt;
	API_Coord low = (*coords)[first], high = low;
	for (size_t i = first; i < coords->size (); ++i) {
		low = { std::min (low.x, (*coords)[i].x), std::min (low.y, (*coords)[i].y) };
		high = { std::max (high.x, (*coords)[i].x), std::max (high.y, (*coords)[i].y) };
	}
	return std::make_pair (low, high);
}

// A skylight is placed from the south-west corner of its roof's plan box: the map carries its
// rectangle along with the roof (or alone), placed anew from the roof's box as it is now, as the
// box of its image where the map turns it off the plan's axes.
void EditCarrySkylight (API_SkylightType& skylight, const ElementData& roofBefore, const ElementData& roofNow, const EditPlanMap& map)
{
	const auto before = EditRoofPlanBox (roofBefore), now = EditRoofPlanBox (roofNow);
	if (!before.has_value () || !now.has_value ())
		return;
	const double x = before->first.x + skylight.objLoc, y = before->first.y + skylight.lower;
	const double w = skylight.openingBase.width, h = skylight.openingBase.height;
	API_Coord low { 1e300, 1e300 };
	for (const API_Coord& corner : { API_Coord { x, y }, API_Coord { x + w, y }, API_Coord { x + w, y + h }, API_Coord { x, y + h } }) {
		const API_Coord image = map.Point (corner);
		low = { std::min (low.x, image.x), std::min (low.y, image.y) };
	}
	skylight.objLoc = low.x - now->first.x;
	skylight.lower = low.y - now->first.y;
}

void EditMapCurtainWallSegment (API_CWSegmentType& segment, const EditPlanMap& map)
{
	segment.begC = map.Point (segment.begC);
	segment.endC = map.Point (segment.endC);
	segment.extrusion = map.Vector (segment.extrusion);
	segment.gridOrigin = map.Point (segment.gridOrigin);
	segment.arcOrigin = map.Point (segment.arcOrigin);
	map.Flip (segment.isNegativeArc);
}

void EditMapCurtainWallFrame (API_CWFrameType& frame, const EditPlanMap& map)
{
	frame.begC = map.Point (frame.begC);
	frame.endC = map.Point (frame.endC);
	frame.orientation = map.Vector (frame.orientation);
}

void EditMapObject (API_ObjectType& object, const EditPlanMap& map)
{
	object.pos = map.Point (object.pos);
	object.angle = map.PlacementAngle (object.angle);
	object.level += map.lift;
	map.Flip (object.reflected);
}

// Text stays readable: a mirrored text is turned half round and anchored and justified from its
// other side, so that its block is the mirror image of the original's.
void EditMapText (API_TextType& text, const EditPlanMap& map)
{
	text.loc = map.Point (text.loc);
	text.angle = map.PlacementAngle (text.angle);
	if (!map.reflects)
		return;
	const int row = static_cast<int> (text.anchor) / 3;
	const int column = static_cast<int> (text.anchor) % 3;
	text.anchor = static_cast<API_AnchorID> (row * 3 + (2 - column));
	if (text.just == APIJust_Left)
		text.just = APIJust_Right;
	else if (text.just == APIJust_Right)
		text.just = APIJust_Left;
}

void EditMapArc (API_ArcType& arc, const EditPlanMap& map)
{
	arc.origC = map.Point (arc.origC);
	arc.angle = map.Angle (arc.angle);
	const double beg = arc.begAng;
	const double end = arc.endAng;
	// A mirrored arc runs the other way round: its ends swap.
	arc.begAng = map.Angle (map.reflects ? end : beg);
	arc.endAng = map.Angle (map.reflects ? beg : end);
}

void EditMapOpeningState (ElementData& data, const EditPlanMap& map)
{
	if (data.opening == nullptr)
		return;
	auto state = std::make_shared<ACAPI::Element::OpeningState> (*data.opening);
	ACAPI::Element::OpeningGeometryValues& geometry = state->geometry;
	geometry.anchor = map.Point (geometry.anchor);
	geometry.xAxis = map.Vector (geometry.xAxis);
	geometry.yAxis = map.Vector (geometry.yAxis);
	// The frame stays right-handed: the extrusion follows from the two axes.
	const API_Coord3D& x = geometry.xAxis;
	const API_Coord3D& y = geometry.yAxis;
	geometry.extrusion = { y.y * x.z - y.z * x.y, y.z * x.x - y.x * x.z, y.x * x.y - y.y * x.x };
	data.opening = std::move (state);
}

// The geometry of one element on record and memo: the mirror image of each element is the mirror
// image of its footprint. Windows and doors keep their place in their wall; a curtain wall panel's
// contour is in its own plane.
void EditMapElement (ElementData& data, const EditPlanMap& map)
{
	StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_WallID:
			e.wall.begC = map.Point (e.wall.begC);
			e.wall.endC = map.Point (e.wall.endC);
			e.wall.angle = map.Arc (e.wall.angle);
			e.wall.bottomOffset += map.lift;
			map.Flip (e.wall.flipped);
			break;
		case API_ColumnID:
			e.column.origoPos = map.Point (e.column.origoPos);
			e.column.axisRotationAngle = map.Angle (e.column.axisRotationAngle);
			e.column.slantDirectionAngle = map.Angle (e.column.slantDirectionAngle);
			e.column.bottomOffset += map.lift;
			map.Flip (e.column.isFlipped);
			// The section's own y axis is mirrored: it hangs from the other edge of its anchor row.
			if (map.reflects) {
				const int row = static_cast<int> (e.column.coreAnchor) / 3;
				e.column.coreAnchor = static_cast<API_AnchorID> ((2 - row) * 3 + static_cast<int> (e.column.coreAnchor) % 3);
			}
			break;
		case API_BeamID:
			e.beam.begC = map.Point (e.beam.begC);
			e.beam.endC = map.Point (e.beam.endC);
			e.beam.curveAngle = map.Arc (e.beam.curveAngle);
			e.beam.level += map.lift;
			map.Flip (e.beam.isFlipped);
			break;
		case API_WindowID:
		case API_DoorID:
			// Its place along the mirrored wall is kept, so the image turns it to the wall's other side.
			map.Flip ((e.header.type.typeID == API_DoorID ? e.door : e.window).openingBase.oSide);
			break;
		case API_SkylightID:
			map.Flip (e.skylight.openingBase.reflected);
			break;
		case API_ObjectID:	EditMapObject (e.object, map); break;
		case API_LampID:	EditMapObject (e.lamp, map); break;
		case API_SlabID:	e.slab.level += map.lift; break;
		case API_RoofID:
			e.roof.baseLineBeg = map.Point (e.roof.baseLineBeg);
			e.roof.baseLineEnd = map.Point (e.roof.baseLineEnd);
			e.roof.level += map.lift;
			map.Flip (e.roof.posSign);
			break;
		case API_MeshID:	e.mesh.level += map.lift; break;
		case API_ZoneID:
			e.zone.pos = map.Point (e.zone.pos);
			e.zone.refPos = map.Point (e.zone.refPos);
			if (!e.zone.fixedStampAngle)
				e.zone.stampAngle = map.PlacementAngle (e.zone.stampAngle);	// the stamp stays readable
			e.zone.bottomOffset += map.lift;
			break;
		case API_TextID:	EditMapText (e.text, map); break;
		case API_LabelID:
			e.label.begC = map.Point (e.label.begC);
			e.label.midC = map.Point (e.label.midC);
			e.label.endC = map.Point (e.label.endC);
			EditMapText (e.label.u, map);
			break;
		case API_LineID:
			e.line.begC = map.Point (e.line.begC);
			e.line.endC = map.Point (e.line.endC);
			break;
		case API_ArcID:		EditMapArc (e.arc, map); break;
		case API_CircleID:	EditMapArc (e.circle, map); break;
		case API_HotspotID:
			e.hotspot.pos = map.Point (e.hotspot.pos);
			e.hotspot.height += map.lift;
			break;
		case API_LevelDimensionID:
			e.levelDimension.loc = map.Point (e.levelDimension.loc);
			e.levelDimension.angle = map.PlacementAngle (e.levelDimension.angle);	// the marker stays upright
			break;
		case API_DimensionID:
			e.dimension.refC = map.Point (e.dimension.refC);
			e.dimension.direction = map.Vector (e.dimension.direction);
			break;
		case API_CutPlaneID:
			e.cutPlane.begC = map.Point (e.cutPlane.begC);
			e.cutPlane.endC = map.Point (e.cutPlane.endC);
			break;
		case API_DetailID:
		case API_WorksheetID: {
			API_DetailType& detail = e.header.type.typeID == API_DetailID ? e.detail : e.worksheet;
			detail.pos = map.Point (detail.pos);
			detail.angle = map.Angle (detail.angle);
			break;
		}
		case API_DrawingID:
			e.drawing.pos = map.Point (e.drawing.pos);
			e.drawing.angle = map.Angle (e.drawing.angle);
			break;
		case API_HotlinkID:	map.Tranmat (e.hotlink.transformation); break;
		case API_MorphID:	map.Tranmat (e.morph.tranmat); break;
		case API_ShellID:	map.Tranmat (e.shell.basePlane); break;	// profiles in the shell's own frame
		case API_CurtainWallID:
			e.curtainWall.storyRelLevel += map.lift;
			e.curtainWall.segmentStoryRelLevel += map.lift;
			map.Flip (e.curtainWall.flipped);
			break;
		case API_CurtainWallSegmentID:	EditMapCurtainWallSegment (e.cwSegment, map); break;
		case API_CurtainWallFrameID:	EditMapCurtainWallFrame (e.cwFrame, map); break;
		case API_CurtainWallPanelID:	return;	// contour in the panel's own plane
		case API_StairID: {
			// The base line points are relative to the offset: they only turn.
			e.stair.offset = map.Point (e.stair.offset);
			e.stair.zCoordinate += map.lift;
			if (data.memo.coords.has_value ())
				for (size_t i = data.memo.pends.has_value () ? 1 : 0; i < data.memo.coords->size (); ++i)
					(*data.memo.coords)[i] = map.Vector ((*data.memo.coords)[i]);
			return;
		}
		case API_RailingID:	e.railing.bottomOffset += map.lift; break;
		case API_OpeningID:	EditMapOpeningState (data, map); break;
		default:			break;
	}
	EditMapMemo (data.memo, map);
	if (data.memo.cWallSegments.has_value ())
		for (API_CWSegmentType& segment : *data.memo.cWallSegments)
			EditMapCurtainWallSegment (segment, map);
	if (data.memo.cWallFrames.has_value ())
		for (API_CWFrameType& frame : *data.memo.cWallFrames)
			EditMapCurtainWallFrame (frame, map);
}

// ---- what lives in an element -------------------------------------------------------------

// An associative label moves with what it labels; a copy of an element comes without labels.
API_Guid EditLabelledOf (const ElementData& data)
{
	return data.element.header.type.typeID == API_LabelID ? data.element.label.parent : APINULLGuid;
}

// The element and, depth first, what lives in it (openings, parts, segments, markers) and, when
// withLabels, the labels on any of them.
std::vector<API_Guid> EditWithInhabitants (const ProjectState& project, const API_Guid& root, bool withLabels)
{
	// The store lists what lives in each element, so an edit never walks the whole project.
	std::vector<API_Guid> result { root };
	const auto add = [&] (const API_Guid& guid) {
		if (std::find (result.begin (), result.end (), guid) == result.end ())
			result.push_back (guid);
	};
	for (size_t next = 0; next < result.size (); ++next) {
		const API_Guid host = result[next];
		const ElementData* data = FindElement (project, host);
		if (data == nullptr)
			continue;
		if (const API_Guid marker = MarkerGuidOf (*data); !IsNullGuid (marker) && FindElement (project, marker) != nullptr)
			add (marker);
		const auto listed = project.inhabitants.find (host);
		if (listed == project.inhabitants.end ())
			continue;
		for (const API_Guid& guid : listed->second) {
			const ElementData* inhabitant = FindElement (project, guid);
			if (inhabitant == nullptr)
				continue;
			const bool label = !IsNullGuid (EditLabelledOf (*inhabitant));
			const bool lives = !label && !IsOpeningMarker (*inhabitant) && HostElementOf (*inhabitant) == host;
			if (lives || (label && withLabels && EditLabelledOf (*inhabitant) == host))
				add (guid);
		}
	}
	return result;
}

// ---- copies ---------------------------------------------------------------------------------

using EditGuidMap = std::map<API_Guid, API_Guid, bool (*) (const API_Guid&, const API_Guid&)>;

void EditRemap (API_Guid& guid, const EditGuidMap& renamed)
{
	if (const auto found = renamed.find (guid); found != renamed.end ())
		guid = found->second;
}

// A copy refers to the copies of its companions, never to the originals.
void EditRemapReferences (ElementData& data, const EditGuidMap& renamed)
{
	StoredRecord& e = data.element;
	EditRemap (e.header.guid, renamed);
	for (API_WindowType* opening : { &e.window, &e.door, &e.skylight }) {
		EditRemap (opening->owner, renamed);
		EditRemap (opening->openingBase.markerGuid, renamed);
	}
	EditRemap (e.object.owner, renamed);
	EditRemap (e.lamp.owner, renamed);
	for (API_Guid* guid : { &e.cwSegment.guid, &e.cwSegment.owner, &e.cwFrame.guid, &e.cwFrame.owner, &e.cwPanel.guid, &e.cwPanel.owner,
							&e.cwJunction.guid, &e.cwJunction.owner, &e.cwJunction.frame1, &e.cwJunction.frame2, &e.cwAccessory.guid,
							&e.cwAccessory.owner, &e.cwAccessory.frame, &e.columnSegment.owner,
							&e.beamSegment.owner })
		EditRemap (*guid, renamed);
	acstub::ElementMemoData& memo = data.memo;
	if (memo.cWallSegments.has_value ())
		for (API_CWSegmentType& segment : *memo.cWallSegments) {
			EditRemap (segment.guid, renamed);
			EditRemap (segment.owner, renamed);
		}
	if (memo.cWallFrames.has_value ())
		for (API_CWFrameType& frame : *memo.cWallFrames) {
			EditRemap (frame.guid, renamed);
			EditRemap (frame.owner, renamed);
		}
	if (memo.cWallPanels.has_value ())
		for (API_CWPanelType& panel : *memo.cWallPanels) {
			EditRemap (panel.guid, renamed);
			EditRemap (panel.owner, renamed);
		}
	// A copied curtain wall lists its own copies of its junctions and accessories.
	for (const char* list : { "cWallJunctions", "cWallAccessories" })
		if (const auto found = memo.subelementLists.find (list); found != memo.subelementLists.end ())
			for (API_Guid& guid : found->second)
				EditRemap (guid, renamed);
	if (memo.columnSegments.has_value ())
		for (API_ColumnSegmentType& segment : *memo.columnSegments)
			EditRemap (segment.owner, renamed);
	if (memo.beamSegments.has_value ())
		for (API_BeamSegmentType& segment : *memo.beamSegments)
			EditRemap (segment.owner, renamed);
	if (memo.railingSegments.has_value ())
		for (API_RailingSegmentType& segment : *memo.railingSegments)
			segment.guid = NewGuid ();
	if (data.opening != nullptr) {
		auto state = std::make_shared<ACAPI::Element::OpeningState> (*data.opening);
		if (state->parent.has_value ())
			EditRemap (*state->parent, renamed);
		for (API_Guid& cut : state->cutElements)
			EditRemap (cut, renamed);
		data.opening = std::move (state);
	}
}

bool EditGuidLess (const API_Guid& a, const API_Guid& b)
{
	return std::memcmp (&a, &b, sizeof (API_Guid)) < 0;
}

// ---- the edit -------------------------------------------------------------------------------

// A window or door edited alone slides along its wall to where the edit takes its place in the
// wall; it never leaves the wall. Answers how far its place moved.
GSErrCode EditSlideInWall (const ProjectState& project, API_WindowType& opening, const EditPlanMap& map, API_Coord& shift)
{
	const ElementData* wall = FindElement (project, opening.owner);
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
		return APIERR_BADID;
	const API_Coord beg = wall->element.wall.begC;
	const API_Coord end = wall->element.wall.endC;
	const double length = std::hypot (end.x - beg.x, end.y - beg.y);
	if (length < EditEps)
		return APIERR_BADPARS;
	const API_Coord along { (end.x - beg.x) / length, (end.y - beg.y) / length };
	const API_Coord place { beg.x + along.x * opening.objLoc, beg.y + along.y * opening.objLoc };
	const API_Coord moved = map.Point (place);
	const double objLoc = (moved.x - beg.x) * along.x + (moved.y - beg.y) * along.y;
	API_WindowType slid = opening;
	slid.objLoc = objLoc;
	slid.lower += map.lift;
	// The whole opening stays in the wall, not only its centre.
	if (!OpeningFitsWall (slid, wall->element.wall))
		return APIERR_BADPARS;
	shift = { along.x * (objLoc - opening.objLoc), along.y * (objLoc - opening.objLoc) };
	opening.objLoc = objLoc;
	opening.lower = slid.lower;
	map.Flip (opening.openingBase.reflected);
	return NoError;
}

// A skylight edited alone slides over its roof or shell: its rectangle goes to the plan box of
// the edit's image of it, and its height stays its host's surface there, whatever the edit lifts.
// It may reach past its host's outline but never leaves it. Answers how far its corner moved.
GSErrCode EditSlideInHost (const ProjectState& project, ElementData& skylight, const EditPlanMap& map, API_Coord& shift)
{
	const std::optional<std::vector<API_Coord>> rectangle = SkylightHoleRectangle (project, skylight);
	if (!rectangle.has_value ())
		return FindElement (project, skylight.element.skylight.owner) == nullptr ? APIERR_BADID : APIERR_BADPARS;
	const bool cutBefore = !SkylightHoleContours (project, skylight).empty ();
	API_Coord low { 1e300, 1e300 };
	for (const API_Coord& corner : *rectangle) {
		const API_Coord image = map.Point (corner);
		low = { std::min (low.x, image.x), std::min (low.y, image.y) };
	}
	shift = { low.x - rectangle->front ().x, low.y - rectangle->front ().y };
	API_SkylightType& record = skylight.element.skylight;
	record.objLoc += shift.x;
	record.lower += shift.y;
	map.Flip (record.openingBase.reflected);
	if (cutBefore && SkylightHoleContours (project, skylight).empty ())
		return APIERR_BADPARS;
	return NoError;
}

GSErrCode EditCheckEditable (const Session& session, const API_Neig& neig)
{
	const ElementData* data = FindElement (session.project, neig.guid);
	if (data == nullptr) {
		const ExternalElementData* external = FindExternalElement (session.project, neig.guid);
		if (external == nullptr)
			return APIERR_BADID;
		if (!IsModelView (CurrentDatabase (session).typeID))
			return APIERR_BADDATABASE;
		if (TheExternalElementHooks ().edit == nullptr)
			return APIERR_BADELEMENTTYPE;
		return CheckExternalElementEditable (session.project, *external);
	}
	if (IsOpeningMarker (*data))
		return APIERR_BADID;
	if (!IsSeenFromCurrentDatabase (session, *data))
		return APIERR_BADDATABASE;
	const API_ElemTypeID type = data->element.header.type.typeID;
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	// Parts, segments and section elements move only with what they belong to.
	if (info == nullptr || (info->dependent && !IsWallOpening (type) && type != API_SkylightID) || type == API_SectElemID)
		return APIERR_BADELEMENTTYPE;
	return CheckElementEditable (session.project, *data);
}

struct EditOutcome {
	std::vector<API_Guid> changed;
	std::vector<API_Guid> created;
};

// The labels on an opening that slid along its wall slide with it.
void EditSlideLabelsOf (ProjectState& project, const API_Guid& opening, const API_Coord& shift, EditOutcome& outcome)
{
	EditPlanMap slide;
	slide.shift = shift;
	std::vector<ElementData> moved;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData& data = *project.elements.at (guid);
		if (EditLabelledOf (data) != opening || std::find (outcome.changed.begin (), outcome.changed.end (), guid) != outcome.changed.end ())
			continue;
		ElementData edited = data;
		EditMapElement (edited, slide);
		edited.element.header.modiStamp = NextStamp (project);
		moved.push_back (std::move (edited));
	}
	for (ElementData& edited : moved) {
		outcome.changed.push_back (edited.element.header.guid);
		PutElement (project, std::move (edited));
	}
}

// The plan map as a placement matrix, for the domains that keep their own geometry.
API_Tranmat EditMatrix (const EditPlanMap& map)
{
	API_Tranmat matrix {};
	matrix.tmx[0] = matrix.tmx[5] = matrix.tmx[10] = 1.0;
	map.Tranmat (matrix);
	return matrix;
}

// An opening edited as a copy: a new element of its own, unlocked.
void EditBecomeCopy (ProjectState& project, ElementData& edited)
{
	edited.element.header.guid = NewGuid ();
	edited.element.header.creaStamp = NextStamp (project);
	edited.locked = false;
}

// The edited element (or its copy) goes into the model when the model takes it.
GSErrCode EditStore (ProjectState& project, ElementData edited, bool withDelete, EditOutcome& outcome)
{
	if (GSErrCode err = CheckElementContent (project, edited); err != NoError)
		return err;
	edited.element.header.modiStamp = NextStamp (project);
	const API_Guid stored = edited.element.header.guid;
	PutElement (project, std::move (edited));
	(withDelete ? outcome.changed : outcome.created).push_back (stored);
	return NoError;
}

// A copy is a new skylight in the same host; labels stay with the original.
GSErrCode EditSkylightAlone (ProjectState& project, const ElementData& root, const EditPlanMap& map, bool withDelete, EditOutcome& outcome)
{
	ElementData edited = root;
	if (!withDelete)
		EditBecomeCopy (project, edited);
	API_Coord shift {};
	if (GSErrCode err = EditSlideInHost (project, edited, map, shift); err != NoError)
		return err;
	const API_Guid stored = edited.element.header.guid;
	if (GSErrCode err = EditStore (project, std::move (edited), withDelete, outcome); err != NoError)
		return err;
	if (withDelete)
		EditSlideLabelsOf (project, stored, shift, outcome);
	RefreshDimensionsOf (project, stored);
	return NoError;
}

GSErrCode EditOne (ProjectState& project, const API_Guid& guid, const EditPlanMap& map, bool withDelete, EditOutcome& outcome)
{
	if (FindElement (project, guid) == nullptr)
		return TheExternalElementHooks ().edit (project, guid, EditMatrix (map), withDelete, outcome.changed, outcome.created);
	const ElementData& root = *FindElement (project, guid);
	if (IsWallOpening (root.element.header.type.typeID)) {
		ElementData edited = root;
		if (!withDelete)
			EditBecomeCopy (project, edited);
		API_WindowType& opening = WallOpeningRecord (edited.element);
		API_Coord shift {};
		if (GSErrCode err = EditSlideInWall (project, opening, map, shift); err != NoError)
			return err;
		// The marker stays at the opening's place in the wall; a copy gets a marker of its own.
		const ElementData* marker = FindElement (project, MarkerGuidOf (root));
		std::optional<ElementData> placed;
		if (marker != nullptr && IsOpeningMarker (*marker)) {
			placed = *marker;
			placed->element.object.pos.x += shift.x;
			placed->element.object.pos.y += shift.y;
			map.Flip (placed->element.object.reflected);
			placed->element.header.modiStamp = NextStamp (project);
			if (!withDelete) {
				placed->element.header.guid = NewGuid ();
				placed->element.header.creaStamp = placed->element.header.modiStamp;
				placed->element.object.owner = edited.element.header.guid;
			}
		}
		SetMarkerGuidOf (edited, placed.has_value () ? placed->element.header.guid : APINULLGuid);
		for (const ElementData* result : { &edited, placed.has_value () ? &*placed : nullptr })
			if (GSErrCode err = result != nullptr ? CheckElementContent (project, *result) : NoError; err != NoError)
				return err;
		edited.element.header.modiStamp = NextStamp (project);
		const API_Guid stored = edited.element.header.guid;
		PutElement (project, std::move (edited));
		if (placed.has_value ())
			PutElement (project, std::move (*placed));
		(withDelete ? outcome.changed : outcome.created).push_back (stored);
		if (withDelete)
			EditSlideLabelsOf (project, stored, shift, outcome);
		RefreshDimensionsOf (project, stored);
		return NoError;
	}

	if (root.element.header.type.typeID == API_SkylightID)
		return EditSkylightAlone (project, root, map, withDelete, outcome);

	const std::vector<API_Guid> members = EditWithInhabitants (project, guid, withDelete);
	EditGuidMap renamed (EditGuidLess);
	if (!withDelete)
		for (const API_Guid& member : members)
			renamed.emplace (member, NewGuid ());
	// Owners before what lives in them, so each member finds its owner when it is stored.
	std::map<API_Guid, ElementData, bool (*) (const API_Guid&, const API_Guid&)> roofsBefore (EditGuidLess);
	for (const API_Guid& member : members) {
		// A label listed beside its parent moves once in one edit.
		if (withDelete && std::find (outcome.changed.begin (), outcome.changed.end (), member) != outcome.changed.end ())
			continue;
		ElementData edited = *FindElement (project, member);
		const API_ElemTypeID type = edited.element.header.type.typeID;
		if (type == API_RoofID)
			roofsBefore.emplace (member, edited);
		const API_Guid ownerBefore = edited.element.skylight.owner;
		EditMapElement (edited, map);
		if (!withDelete) {
			EditRemapReferences (edited, renamed);
			edited.locked = false;
			edited.element.header.creaStamp = NextStamp (project);
		}
		if (type == API_SkylightID)
			if (const ElementData* roofNow = FindElement (project, edited.element.skylight.owner); roofNow != nullptr) {
				const auto before = roofsBefore.find (ownerBefore);
				EditCarrySkylight (edited.element.skylight, before != roofsBefore.end () ? before->second : *roofNow, *roofNow, map);
			}
		SettleDrawingBounds (project, edited);
		// A drag far enough takes the element out of the model's range.
		if (GSErrCode err = EditStore (project, std::move (edited), withDelete, outcome); err != NoError)
			return err;
	}
	for (const API_Guid& member : outcome.changed)
		RefreshDimensionsOf (project, member);
	return NoError;
}

std::string EditKey (const GS::Array<API_Neig>& neigs, const API_EditPars& pars)
{
	static const std::map<Int32, const char*> Names { { APIEdit_Drag, "DRAG" }, { APIEdit_Rotate, "ROTZ" }, { APIEdit_Mirror, "MIRR" } };
	const auto name = Names.find (pars.typeID);
	std::string key = name != Names.end () ? name->second : std::to_string (pars.typeID);
	key += pars.withDelete ? ":move" : ":copy";
	for (const API_Neig& neig : neigs)
		key += ":" + GuidText (neig.guid);
	return key;
}

// The header an event of the edit reports: the element's, or the external element's.
const API_Elem_Head* EditedHeader (const ProjectState& project, const API_Guid& guid)
{
	if (const ElementData* element = FindElement (project, guid))
		return IsOpeningMarker (*element) ? nullptr : &element->element.header;
	const ExternalElementData* external = FindExternalElement (project, guid);
	return external != nullptr ? &external->header : nullptr;
}

}

namespace acstub::model {

GSErrCode EditElements (Session& session, const std::vector<API_Guid>& guids, const API_EditPars& pars)
{
	EditPlanMap map;
	if (GSErrCode err = MakeEditPlanMap (pars, map); err != NoError)
		return err;
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (guids.empty ())
		return APIERR_BADPARS;
	for (const API_Guid& guid : guids) {
		API_Neig neig {};
		neig.guid = guid;
		if (GSErrCode err = EditCheckEditable (session, neig); err != NoError)
			return err;
	}
	// All or none: the edits work on a copy of the project that replaces it when all went well.
	ProjectState work = session.project;
	EditOutcome outcome;
	for (const API_Guid& guid : guids)
		if (GSErrCode err = EditOne (work, guid, map, pars.withDelete, outcome); err != NoError)
			return err;
	session.project = std::move (work);
	for (const API_Guid& guid : outcome.changed)
		if (const API_Elem_Head* header = EditedHeader (session.project, guid))
			QueueEvent (session, APINotifyElement_Change, *header);
	for (const API_Guid& guid : outcome.created)
		if (const API_Elem_Head* header = EditedHeader (session.project, guid))
			QueueEvent (session, APINotifyElement_New, *header);
	return NoError;
}

}

GSErrCode ACAPI_Element_Edit (const GS::Array<API_Neig>& elemNeigs, const API_EditPars& pars)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Edit", [&] { return EditKey (elemNeigs, pars); }))
		return err;
	std::vector<API_Guid> guids;
	for (const API_Neig& neig : elemNeigs)
		guids.push_back (neig.guid);
	const GSErrCode result = EditElements (TheSession (), guids, pars);
	DeliverPendingEvents ();
	return result;
}

namespace acstub::model {

void MapElementByTranmat (ElementData& data, const API_Tranmat& matrix)
{
	const double* m = matrix.tmx;
	EditPlanMap map;
	map.xx = m[0];
	map.xy = m[1];
	map.yx = m[4];
	map.yy = m[5];
	map.shift = { m[3], m[7] };
	map.lift = m[11];
	map.reflects = m[0] * m[5] - m[1] * m[4] < 0.0;
	// A rotation's angle, or twice a mirror axis's: both read the same off the first column.
	map.turn = std::atan2 (m[4], m[0]);
	EditMapElement (data, map);
}

void RemapElementReferences (ElementData& data, const std::vector<std::pair<API_Guid, API_Guid>>& renamed)
{
	EditGuidMap map (EditGuidLess);
	for (const auto& [from, to] : renamed)
		map[from] = to;
	EditRemapReferences (data, map);
}

}
