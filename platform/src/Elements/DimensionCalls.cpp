// What Archicad works out for a linear dimension: the point each witness reference names, its
// place on the dimension line and the measured values, and whether the current database shows
// what the dimension refers to.
#include "Core/PlanGeometry.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/SectionDimensionPoints.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <optional>

namespace acstub::model {

namespace {

double DimensionStoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

// The two faces of a wall as offsets along the left normal of its reference line, as the plan
// draws them.
std::pair<double, double> DimensionWallFaceOffsets (const API_WallType& wall)
{
	const double t = wall.thickness;
	double nearFace = 0.0;
	double farFace = t;
	switch (wall.referenceLineLocation) {
		case APIWallRefLine_Center:
		case APIWallRefLine_CoreCenter: nearFace = -t / 2.0, farFace = t / 2.0; break;
		case APIWallRefLine_Inside:
		case APIWallRefLine_CoreInside: nearFace = 0.0, farFace = -t; break;
		default: break;
	}
	const double sign = wall.flipped ? -1.0 : 1.0;
	return { sign * nearFace + wall.offset, sign * farFace + wall.offset };
}

// Index 1 and 2: the reference line's ends; 11 and 21: the two faces at its begin point.
std::optional<API_Coord> DimensionWallPoint (const API_WallType& wall, Int32 inIndex)
{
	if (inIndex == 1)
		return wall.begC;
	if (inIndex == 2)
		return wall.endC;
	if (inIndex != 11 && inIndex != 21)
		return std::nullopt;
	const double dx = wall.endC.x - wall.begC.x;
	const double dy = wall.endC.y - wall.begC.y;
	const double length = std::hypot (dx, dy);
	if (length == 0.0)
		return wall.begC;
	const auto [nearFace, farFace] = DimensionWallFaceOffsets (wall);
	const double side = inIndex == 11 ? nearFace : farFace;
	return API_Coord { wall.begC.x - dy / length * side, wall.begC.y + dx / length * side };
}

// Node id 0: the reference point; 1 to 4: the plan box corners counter-clockwise from its
// lower left one.
std::optional<API_Coord> DimensionBoxPoint (const API_Coord& reference, const API_Box& box, UInt32 nodeId)
{
	switch (nodeId) {
		case 0: return reference;
		case 1: return API_Coord { box.xMin, box.yMin };
		case 2: return API_Coord { box.xMax, box.yMin };
		case 3: return API_Coord { box.xMax, box.yMax };
		case 4: return API_Coord { box.xMin, box.yMax };
		default: return std::nullopt;
	}
}

API_Box DimensionBoxOfCorners (const std::vector<API_Coord>& corners, const API_Coord& fallback)
{
	API_Box box { fallback.x, fallback.y, fallback.x, fallback.y };
	if (corners.empty ())
		return box;
	box = { std::numeric_limits<double>::max (), std::numeric_limits<double>::max (), std::numeric_limits<double>::lowest (),
			std::numeric_limits<double>::lowest () };
	for (const API_Coord& c : corners) {
		box.xMin = std::min (box.xMin, c.x), box.yMin = std::min (box.yMin, c.y);
		box.xMax = std::max (box.xMax, c.x), box.yMax = std::max (box.yMax, c.y);
	}
	return box;
}

// A rectangle of the given size round a centre, its width along angle.
API_Box DimensionRectangleBox (const API_Coord& centre, double width, double depth, double angle)
{
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	std::vector<API_Coord> corners;
	for (const auto& [u, v] : { std::pair { -0.5, -0.5 }, { 0.5, -0.5 }, { 0.5, 0.5 }, { -0.5, 0.5 } })
		corners.push_back ({ centre.x + u * width * c - v * depth * s, centre.y + u * width * s + v * depth * c });
	return DimensionBoxOfCorners (corners, centre);
}

// A column's box: its first segment's section, standing at its origin by its core anchor.
API_Box DimensionColumnBox (const ElementData& target)
{
	const API_ColumnType& column = target.element.column;
	const auto& segments = target.memo.columnSegments;
	if (!segments.has_value () || segments->empty ())
		return DimensionBoxOfCorners ({}, column.origoPos);
	const API_AssemblySegmentData& section = segments->front ().assemblySegmentData;
	const API_Coord centre = PlanAnchoredCentre (column.origoPos, static_cast<int> (column.coreAnchor), section.nominalWidth, section.nominalHeight,
												 column.axisRotationAngle);
	return DimensionRectangleBox (centre, section.nominalWidth, section.nominalHeight, column.axisRotationAngle);
}

// A beam's box: its reference line widened by its first segment's width on both sides.
API_Box DimensionBeamBox (const ElementData& target)
{
	const API_BeamType& beam = target.element.beam;
	const auto& segments = target.memo.beamSegments;
	const double width = segments.has_value () && !segments->empty () ? segments->front ().assemblySegmentData.nominalWidth : 0.0;
	const API_Coord centre { (beam.begC.x + beam.endC.x) / 2.0, (beam.begC.y + beam.endC.y) / 2.0 };
	const double length = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	return DimensionRectangleBox (centre, length, width, std::atan2 (beam.endC.y - beam.begC.y, beam.endC.x - beam.begC.x));
}

// An object's box: xRatio by yRatio from its origin, turned by its angle.
API_Box DimensionObjectBox (const API_ObjectType& object)
{
	const double c = std::cos (object.angle);
	const double s = std::sin (object.angle);
	std::vector<API_Coord> corners;
	for (const auto& [u, v] : { std::pair { 0.0, 0.0 }, { object.xRatio, 0.0 }, { object.xRatio, object.yRatio }, { 0.0, object.yRatio } })
		corners.push_back ({ object.pos.x + u * c - v * s, object.pos.y + u * s + v * c });
	return DimensionBoxOfCorners (corners, object.pos);
}

std::optional<API_Coord3D> ResolveDimensionReference (const ProjectState& project, const ElementData& target, const API_Base& base)
{
	const StoredRecord& element = target.element;
	const double z = DimensionStoryLevel (project, element.header.floorInd);
	std::optional<API_Coord> point;
	switch (element.header.type.typeID) {
		case API_WallID: point = DimensionWallPoint (element.wall, base.inIndex); break;
		case API_ColumnID:
			point = DimensionBoxPoint (element.column.origoPos, DimensionColumnBox (target), base.node_id);
			break;
		case API_BeamID:
			point = DimensionBoxPoint (element.beam.begC, DimensionBeamBox (target), base.node_id);
			break;
		case API_ObjectID:
		case API_LampID: {
			const API_ObjectType& object = element.header.type.typeID == API_LampID ? element.lamp : element.object;
			point = DimensionBoxPoint (object.pos, DimensionObjectBox (object), base.node_id);
			break;
		}
		case API_SectElemID: {
			API_Coord3D sectionPoint {};
			if (ResolveSectionElementPoint (project, target, base.line, base.inIndex, base.node_typ, base.node_status, base.node_id, sectionPoint))
				return sectionPoint;
			return std::nullopt;
		}
		default: break;
	}
	if (!point.has_value ())
		return std::nullopt;
	return API_Coord3D { point->x, point->y, z };
}

// Each point's place on the line through refC along direction, and its distance from the
// previous point along the direction.
void PlaceDimensionPoints (const API_DimensionType& dimension, std::vector<API_DimElem>& points)
{
	const double length = std::hypot (dimension.direction.x, dimension.direction.y);
	if (!(length > 0.0) || !std::isfinite (length))
		return;
	const double ux = dimension.direction.x / length;
	const double uy = dimension.direction.y / length;
	double previous = 0.0;
	for (size_t i = 0; i < points.size (); ++i) {
		API_DimElem& point = points[i];
		const double along = (point.loc.x - dimension.refC.x) * ux + (point.loc.y - dimension.refC.y) * uy;
		point.pos = { dimension.refC.x + along * ux, dimension.refC.y + along * uy };
		point.dimVal = i == 0 ? 0.0 : std::abs (along - previous);
		previous = along;
	}
}

void ResolveDimensionPoints (const ProjectState& project, ElementData& data)
{
	const double level = DimensionStoryLevel (project, data.element.header.floorInd);
	for (API_DimElem& point : *data.memo.dimElems) {
		std::optional<API_Coord3D> resolved;
		if (!IsNullGuid (point.base.guid))
			if (const ElementData* target = FindElement (project, point.base.guid); target != nullptr)
				resolved = ResolveDimensionReference (project, *target, point.base);
		if (resolved.has_value ()) {
			point.loc = { resolved->x, resolved->y };
			point.loc3D = *resolved;
		} else {
			// a fixed point, or a reference that names no point: it stays where it was given
			point.loc3D = { point.loc.x, point.loc.y, level };
		}
	}
	PlaceDimensionPoints (data.element.dimension, *data.memo.dimElems);
}

// Model elements are dimensioned on the floor plan only; drawing elements in their own database.
bool IsDimensionReferenceShown (const Session& session, const API_Guid& guid)
{
	const ElementData* target = FindElement (session.project, guid);
	if (target == nullptr)
		return false;
	const ElemTypeInfo* info = FindElemTypeInfo (target->element.header.type.typeID);
	if (info != nullptr && info->model)
		return CurrentDatabase (session).typeID == APIWind_FloorPlanID;
	return IsSeenFromCurrentDatabase (session, *target);
}

}

// A new dimension needs at least two witness points, as many in the memo as the record counts,
// and a direction. shown turns false when the current database does not show every element
// the points refer to: Archicad then drops the dimension right after creating it.
GSErrCode SettleNewDimension (const Session& session, ElementData& data, bool& shown)
{
	API_DimensionType& dimension = data.element.dimension;
	const Int32 count = dimension.nDimElem;
	if (count < 2 || !data.memo.dimElems.has_value () || data.memo.dimElems->size () < static_cast<size_t> (count))
		return APIERR_BADPARS;
	if (!std::isfinite (dimension.direction.x) || !std::isfinite (dimension.direction.y) ||
		(dimension.direction.x == 0.0 && dimension.direction.y == 0.0))
		return APIERR_BADPARS;
	data.memo.dimElems->resize (static_cast<size_t> (count));
	ResolveDimensionPoints (session.project, data);
	shown = true;
	for (const API_DimElem& point : *data.memo.dimElems)
		if (!IsNullGuid (point.base.guid) && !IsDimensionReferenceShown (session, point.base.guid))
			shown = false;
	return NoError;
}

// Dimensions follow the elements they measure, and their own line when they are changed.
void RefreshDimensionsOf (ProjectState& project, const API_Guid& changed)
{
	// A plain walk over the store: this runs on every change, so it does no look-ups of its own.
	std::vector<ElementData> refreshed;
	for (const auto& [guid, stored] : project.elements) {
		const ElementData& element = *stored;
		if (element.element.header.type.typeID != API_DimensionID || !element.memo.dimElems.has_value ())
			continue;
		const auto& points = *element.memo.dimElems;
		if (guid != changed && std::none_of (points.begin (), points.end (), [&] (const API_DimElem& point) { return point.base.guid == changed; }))
			continue;
		ElementData copy = element;
		ResolveDimensionPoints (project, copy);
		copy.element.header.modiStamp = NextStamp (project);	// what shows the dimension is made anew
		refreshed.push_back (std::move (copy));
	}
	for (ElementData& element : refreshed)
		PutElement (project, std::move (element));
}

// A witness point on an element that is gone leaves its dimension, as in Archicad; a dimension left
// with fewer than two points goes too. Answers the dimensions that lost points and those dropped.
DimensionsAfterDeletion DropDimensionPointsOn (ProjectState& project, const std::unordered_set<API_Guid>& gone)
{
	DimensionsAfterDeletion outcome;
	const auto onGone = [&] (const API_DimElem& point) { return !IsNullGuid (point.base.guid) && gone.count (point.base.guid) > 0; };
	// The dimensions on what goes, from the index of what goes with elements, in creation order.
	std::vector<std::pair<UInt32, API_Guid>> measuring;
	std::unordered_set<API_Guid> seen;
	for (const API_Guid& guid : gone) {
		const auto listed = project.dependents.find (guid);
		if (listed == project.dependents.end ())
			continue;
		for (const API_Guid& dimension : listed->second)
			if (const ElementData* element = FindElement (project, dimension);
				element != nullptr && element->element.header.type.typeID == API_DimensionID && seen.insert (dimension).second)
				measuring.emplace_back (element->creationIndex, dimension);
	}
	std::sort (measuring.begin (), measuring.end (), [] (const auto& a, const auto& b) { return a.first < b.first; });
	for (const auto& [creationIndex, guid] : measuring) {
		const ElementData* found = FindElement (project, guid);
		if (found == nullptr || gone.count (guid) > 0 || !found->memo.dimElems.has_value ())
			continue;
		const ElementData& element = *found;
		const std::vector<API_DimElem>& points = *element.memo.dimElems;
		if (std::none_of (points.begin (), points.end (), onGone))
			continue;
		std::vector<API_DimElem> kept;
		std::copy_if (points.begin (), points.end (), std::back_inserter (kept), [&] (const API_DimElem& point) { return !onGone (point); });
		if (kept.size () < 2) {
			outcome.dropped.push_back (guid);
			continue;
		}
		ElementData copy = element;
		copy.memo.dimElems = std::move (kept);
		copy.element.dimension.nDimElem = static_cast<Int32> (copy.memo.dimElems->size ());
		copy.element.header.modiStamp = NextStamp (project);
		ResolveDimensionPoints (project, copy);
		outcome.changed.push_back (guid);
		PutElement (project, std::move (copy));
	}
	return outcome;
}

}
