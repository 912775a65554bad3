// What elements host and how they meet, worked out from the plan geometry: the hosted elements of
// an owner, the connections of walls and beams at their end points and reference lines, what
// surrounds a zone, the zones beside an opening and the zones under a roof or shell.
#include "ACAPI/APIElementRelations.hpp"
#include "Core/PlanGeometry.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/WallHosting.hpp"
#include "Elements/ZoneEdges.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Relations.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_set>

using namespace acstub::model;

namespace {

// Points at most this far apart count as one: ends 0.00005 apart meet, ends 0.0002 apart do not.
constexpr double RelationTolerance = 1e-4;

// The beam relation lists handed out and not yet disposed of: the leak accounting of the arrays.
struct RelationArrays {
	// Guards live only. The Fill functions take it while the session mutex is held, and nothing
	// asks for the session mutex while holding this one, which keeps the lock order one-way.
	std::mutex                      mutex;
	std::unordered_set<const void*> live;
};

RelationArrays& TheRelationArrays ()
{
	static RelationArrays arrays;
	return arrays;
}

// An empty list still gets an array, so a filled beam relation has no null pointers. Each array is
// entered in live and has to go back through RelationDeleteArray, which frees nothing that is not
// entered there.
GS::Array<API_ConnectionGuidItem>* RelationNewArray (const std::vector<API_ConnectionGuidItem>& items)
{
	auto* array = new GS::Array<API_ConnectionGuidItem> ();
	for (const API_ConnectionGuidItem& item : items)
		array->Push (item);
	RelationArrays& arrays = TheRelationArrays ();
	std::lock_guard lock (arrays.mutex);
	arrays.live.insert (array);
	return array;
}

void RelationDeleteArray (GS::Array<API_ConnectionGuidItem>*& array)
{
	if (array == nullptr)
		return;
	{
		RelationArrays& arrays = TheRelationArrays ();
		std::lock_guard lock (arrays.mutex);
		// Only what was handed out is freed: an unknown pointer is left alone, as BMKillHandle does.
		if (arrays.live.erase (array) == 0)
			return;
	}
	// The entry has already left live under the mutex, so no second call with the same pointer can
	// get this far. Setting the caller's pointer to null then makes a repeated dispose return at
	// the first test.
	delete array;
	array = nullptr;
}

// Copies the records as raw bytes, so Record must be a plain, trivially copyable type. A null
// result means either no records or a failed allocation; callers tell the two apart by comparing
// the handle with the record count.
template <typename Record>
Record** RelationNewHandle (const std::vector<Record>& records)
{
	if (records.empty ())
		return nullptr;
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (records.size () * sizeof (Record)), ALLOCATE_CLEAR, 0);
	if (handle != nullptr)
		std::memcpy (*handle, records.data (), records.size () * sizeof (Record));
	return reinterpret_cast<Record**> (handle);
}

// Takes the handle by reference and leaves it null, so the caller keeps no pointer to freed
// memory.
template <typename Record>
void RelationKillHandle (Record**& handle)
{
	GSHandle raw = reinterpret_cast<GSHandle> (handle);
	BMKillHandle (&raw);
	handle = nullptr;
}

std::string RelationCallKey (const API_Guid& guid, const API_ElemType& type)
{
	return ElementKey (guid) + " " + std::to_string (static_cast<Int32> (type.typeID));
}

// Compares the typeID alone: a variation or class set in the filter does not narrow the result.
bool RelationTypePasses (const API_ElemType& filter, API_ElemTypeID type)
{
	return filter.typeID == API_ZombieElemID || filter.typeID == type;
}

// ---- plan geometry --------------------------------------------------------------------------

API_Coord RelationSub (const API_Coord& a, const API_Coord& b) { return { a.x - b.x, a.y - b.y }; }
// Positive when b points to the left of a, negative to the right, zero when they are parallel.
// Divided by the length of a, its size is the distance of b's tip from the line along a.
double RelationCross (const API_Coord& a, const API_Coord& b) { return a.x * b.y - a.y * b.x; }
double RelationDot (const API_Coord& a, const API_Coord& b) { return a.x * b.x + a.y * b.y; }
double RelationLength (const API_Coord& a) { return std::hypot (a.x, a.y); }
bool RelationSamePoint (const API_Coord& a, const API_Coord& b) { return RelationLength (RelationSub (a, b)) <= RelationTolerance; }

struct RelationLine {
	API_Guid       guid;
	API_ElemTypeID type;
	API_Coord      beg;
	API_Coord      end;
};

// Whether p lies on the line strictly between its end points.
bool RelationOnInterior (const RelationLine& line, const API_Coord& p)
{
	const API_Coord d = RelationSub (line.end, line.beg);
	const double length = RelationLength (d);
	// A line shorter than the tolerance has no interior, and leaving here also avoids a division
	// by zero below. Points at either end are turned away because the beg and end lists report
	// those meetings.
	if (length <= RelationTolerance || RelationSamePoint (p, line.beg) || RelationSamePoint (p, line.end))
		return false;
	const API_Coord rel = RelationSub (p, line.beg);
	const double along = RelationDot (rel, d) / length;
	// Two tests: the distance from the line, then the position along it. For a line from (0, 0) to
	// (4, 0), the point (1, 0.00005) has distance 0.0002 / 4 = 0.00005 and along = 1, so it
	// passes; (5, 0) has along = 5 and fails.
	return std::abs (RelationCross (d, rel)) / length <= RelationTolerance && along > 0.0 && along < length;
}

// Whether the two lines cross at a point inside both, away from every end point.
bool RelationCrossing (const RelationLine& a, const RelationLine& b)
{
	const API_Coord r = RelationSub (a.end, a.beg);
	const API_Coord s = RelationSub (b.end, b.beg);
	const double denominator = RelationCross (r, s);
	// Parallel lines have no single crossing point, so two lines that overlap along their length
	// are not reported as crossing. The test also keeps the divisions below away from zero.
	if (std::abs (denominator) <= 1e-12)
		return false;
	const API_Coord qp = RelationSub (b.beg, a.beg);
	// Solves a.beg + t * r = b.beg + u * s. With a from (0, 0) to (4, 0) and b from (1, -1) to (1,
	// 3), the denominator is 16 and t = u = 4 / 16 = 0.25, which is the point (1, 0).
	const double t = RelationCross (qp, s) / denominator;
	const double u = RelationCross (qp, r) / denominator;
	// Turns the distance tolerance into a fraction of each line: 1e-4 on a length of 4 becomes
	// 0.000025. For a line no longer than the tolerance the fraction is 1, so no t can pass and
	// the line crosses nothing.
	const double ta = RelationTolerance / std::max (RelationLength (r), RelationTolerance);
	const double tb = RelationTolerance / std::max (RelationLength (s), RelationTolerance);
	return t > ta && t < 1.0 - ta && u > tb && u < 1.0 - tb;
}

// Only walls and beams have a line. The empty result for other types is what makes
// RelationConnectionsOf pass over them as neighbours.
std::optional<RelationLine> RelationLineOf (const ElementData& data)
{
	const StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_WallID: return RelationLine { e.header.guid, API_WallID, e.wall.begC, e.wall.endC };
		case API_BeamID: return RelationLine { e.header.guid, API_BeamID, e.beam.begC, e.beam.endC };
		default:         return std::nullopt;
	}
}

// beg and end hold elements with an end point at that end of the line, refToEnds those whose
// interior one of the line's ends touches, onRef those that end on the line's interior, and
// crossing those that cut through it. One element can stand in several lists.
struct RelationConnectionLists {
	std::vector<API_ConnectionGuidItem> beg, end, refToEnds, onRef, crossing;
};

// The walls and beams of the line's story in the floor plan that meet it, filtered by type.
RelationConnectionLists RelationConnectionsOf (const ProjectState& project, const ElementData& self, const RelationLine& line, const API_ElemType& filter)
{
	RelationConnectionLists lists;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* other = FindElement (project, guid);
		// The element itself is left out, as its own ends would match. Both the database and the
		// story must agree, since coordinates alone would join elements that lie above one
		// another.
		if (other == nullptr || guid == line.guid || other->database != APINULLGuid ||
			other->element.header.floorInd != self.element.header.floorInd)
			continue;
		const std::optional<RelationLine> o = RelationLineOf (*other);
		if (!o.has_value () || !RelationTypePasses (filter, o->type))
			continue;
		// The flag tells which end of the other element meets this point: true for its begin. If
		// both its ends lie here it is listed once, with true.
		if (RelationSamePoint (o->beg, line.beg) || RelationSamePoint (o->end, line.beg))
			lists.beg.push_back ({ guid, RelationSamePoint (o->beg, line.beg) });
		if (RelationSamePoint (o->beg, line.end) || RelationSamePoint (o->end, line.end))
			lists.end.push_back ({ guid, RelationSamePoint (o->beg, line.end) });
		// Here the flag speaks of this line's own end, not the other's: true when its begin
		// touches the other's interior. For a wall from (3, 0) to (3, 4) that starts on one from
		// (0, 0) to (6, 0), the first gets the second in refToEnds with true, and the second gets
		// the first in onRef with true.
		if (RelationOnInterior (*o, line.beg) || RelationOnInterior (*o, line.end))
			lists.refToEnds.push_back ({ guid, RelationOnInterior (*o, line.beg) });
		if (RelationOnInterior (line, o->beg) || RelationOnInterior (line, o->end))
			lists.onRef.push_back ({ guid, RelationOnInterior (line, o->beg) });
		// No end point takes part in a crossing, so the flag is simply false.
		if (RelationCrossing (line, *o))
			lists.crossing.push_back ({ guid, false });
	}
	return lists;
}

// A beam segment meets what its beam meets.
const ElementData* RelationLineElement (const ProjectState& project, const ElementData& data)
{
	// The owner lookup can give null, which FillBeamRelation turns into empty lists.
	if (data.element.header.type.typeID == API_BeamSegmentID)
		return FindElement (project, data.element.beamSegment.owner);
	return &data;
}

GSErrCode FillBeamRelation (const ProjectState& project, const ElementData& data, const API_ElemType& filter, API_BeamRelation& relation)
{
	const ElementData* lineElement = RelationLineElement (project, data);
	const std::optional<RelationLine> line = lineElement != nullptr ? RelationLineOf (*lineElement) : std::nullopt;
	RelationConnectionLists lists;
	if (line.has_value ())
		lists = RelationConnectionsOf (project, *lineElement, *line, filter);
	// The five pointers are overwritten without being read, so arrays from an earlier call have to
	// be disposed of before the same relation is filled again. Without a line they are empty
	// arrays, not null.
	relation.conBeg = RelationNewArray (lists.beg);
	relation.conEnd = RelationNewArray (lists.end);
	relation.conRef = RelationNewArray (lists.refToEnds);
	relation.con = RelationNewArray (lists.onRef);
	relation.conX = RelationNewArray (lists.crossing);
	return NoError;
}

GSErrCode FillWallRelation (const ProjectState& project, const ElementData& data, const API_ElemType& filter, API_WallRelation& relation)
{
	// The optional is dereferenced without a test: this function may be called for walls only,
	// which ACAPI_Element_GetRelations sees to by its switch.
	const RelationConnectionLists lists = RelationConnectionsOf (project, data, *RelationLineOf (data), filter);
	relation = {};
	relation.conBeg = RelationNewHandle (lists.beg);
	relation.conEnd = RelationNewHandle (lists.end);
	relation.conRef = RelationNewHandle (lists.refToEnds);
	relation.con = RelationNewHandle (lists.onRef);
	relation.conX = RelationNewHandle (lists.crossing);
	relation.nConBeg = static_cast<Int32> (lists.beg.size ());
	relation.nConEnd = static_cast<Int32> (lists.end.size ());
	relation.nConRef = static_cast<Int32> (lists.refToEnds.size ());
	relation.nCon = static_cast<Int32> (lists.onRef.size ());
	relation.nConX = static_cast<Int32> (lists.crossing.size ());
	// An empty list rightly has a null handle, so only a null handle beside a positive count shows
	// a failed allocation.
	if ((relation.nConBeg > 0 && relation.conBeg == nullptr) || (relation.nConEnd > 0 && relation.conEnd == nullptr) ||
		(relation.nConRef > 0 && relation.conRef == nullptr) || (relation.nCon > 0 && relation.con == nullptr) ||
		(relation.nConX > 0 && relation.conX == nullptr)) {
		// The result is all or nothing: handles that did succeed are released, and the caller gets
		// an empty relation with the error.
		for (API_ConnectionGuidItem*** handle : { &relation.conBeg, &relation.conEnd, &relation.conRef, &relation.con, &relation.conX })
			RelationKillHandle (*handle);
		relation = {};
		return APIERR_MEMFULL;
	}
	return NoError;
}

// ---- zones ----------------------------------------------------------------------------------

// Where an element stands on the plan, for the zone it stands in; none for elements without one.
std::optional<API_Coord> RelationStandingPoint (const ElementData& data)
{
	const StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_ColumnID:	return e.column.origoPos;
		// An object owned by another element has no standing point of its own, so it is not listed
		// among what stands in a zone.
		case API_ObjectID:	return e.object.owner == APINULLGuid ? std::optional<API_Coord> (e.object.pos) : std::nullopt;
		case API_LampID:	return e.lamp.pos;
		// Walls and beams stand at the midpoint between their end points: one from (0, 0) to (4,
		// 2) stands at (2, 1).
		case API_WallID:	return API_Coord { (e.wall.begC.x + e.wall.endC.x) / 2.0, (e.wall.begC.y + e.wall.endC.y) / 2.0 };
		case API_BeamID:	return API_Coord { (e.beam.begC.x + e.beam.endC.x) / 2.0, (e.beam.begC.y + e.beam.endC.y) / 2.0 };
		default:			return std::nullopt;
	}
}

// Keeps each guid once per type. A wall can border a zone along several runs and also have its
// midpoint inside, and each of these adds it again.
void RelationAddGrouped (API_RoomRelation& relation, API_ElemTypeID type, const API_Guid& guid)
{
	GS::Array<API_Guid>* list = relation.elementsGroupedByType.GetPtr (type);
	if (list == nullptr) {
		relation.elementsGroupedByType.Add (type, GS::Array<API_Guid> ());
		// The pointer was null, so the list has to be looked up again once the empty one has been
		// added.
		list = relation.elementsGroupedByType.GetPtr (type);
	}
	for (const API_Guid& present : *list)
		if (present == guid)
			return;
	list->Push (guid);
}

GSErrCode FillRoomRelation (const ProjectState& project, const ElementData& zone, const API_ElemType& filter, API_RoomRelation& relation)
{
	std::vector<API_WallPart> wallParts;
	std::vector<API_CWSegmentPart> segmentParts;
	const std::vector<ZoneEdge> edges = ZoneEdgesOf (project, zone);
	// Each run along an edge becomes a part of its own, so one wall can give several parts. The
	// edge is stored as its zero-based index in what ZoneEdgesOf returns.
	for (size_t edge = 0; edge < edges.size (); ++edge) {
		for (const ZoneEdgeRun& run : edges[edge].runs) {
			const ElementData* element = FindElement (project, run.element);
			if (element == nullptr)
				continue;
			const API_ElemTypeID type = element->element.header.type.typeID;
			if (!RelationTypePasses (filter, type))
				continue;
			const API_WallPart part { run.element, static_cast<Int32> (edge), run.begin, run.end };
			(type == API_WallID ? wallParts : segmentParts).push_back (part);
			RelationAddGrouped (relation, type, run.element);
		}
	}
	// Then what stands in the zone, in creation order.
	const short story = zone.element.header.floorInd;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || element->database != APINULLGuid || element->element.header.floorInd != story)
			continue;
		const API_ElemTypeID type = element->element.header.type.typeID;
		const std::optional<API_Coord> point = RelationStandingPoint (*element);
		if (!point.has_value () || !RelationTypePasses (filter, type))
			continue;
		// The lookup names one zone for the point, and the element is added only if it is this
		// one. An element whose point lies in no zone is thus left out.
		if (ZoneContaining (project, story, *point) == zone.element.header.guid)
			RelationAddGrouped (relation, type, guid);
	}
	relation.wallPart = RelationNewHandle (wallParts);
	relation.nWallPart = static_cast<Int32> (wallParts.size ());
	relation.cwSegmentPart = RelationNewHandle (segmentParts);
	relation.nCWSegmentPart = static_cast<Int32> (segmentParts.size ());
	// As with walls, a null handle beside a positive count is a failed allocation; parts, counts
	// and grouped lists are then all dropped together.
	if ((relation.nWallPart > 0 && relation.wallPart == nullptr) || (relation.nCWSegmentPart > 0 && relation.cwSegmentPart == nullptr)) {
		RelationKillHandle (relation.wallPart);
		RelationKillHandle (relation.cwSegmentPart);
		relation.nWallPart = relation.nCWSegmentPart = 0;
		relation.elementsGroupedByType.Clear ();
		return APIERR_MEMFULL;
	}
	return NoError;
}

// ---- openings, roofs and shells ---------------------------------------------------------------

// The zones just off the two faces of the wall at the opening: the left side (looking from the
// wall's begin to its end) is the "from" side.
GSErrCode FillOpeningRelation (const ProjectState& project, const ElementData& opening, const API_ElemType& filter, API_OpeningRelation& relation)
{
	// Cleared first, so each early return below reports no zones on either side, with NoError.
	relation = {};
	const API_ElemTypeID type = opening.element.header.type.typeID;
	if (type != API_WindowID && type != API_DoorID)
		return NoError;	// skylights and panels: no wall to look past
	const API_WindowType& record = type == API_DoorID ? opening.element.door : opening.element.window;
	const ElementData* wall = FindElement (project, record.owner);
	// The results are zones, so a filter for another type leaves both sides empty, as does an
	// opening whose owner is not a live wall.
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID || !RelationTypePasses (filter, API_ZoneID))
		return NoError;
	// Across the wall where the opening stands: along an arc for a curved wall.
	const WallPlace place = WallPlaceAt (wall->element.wall, record.objLoc);
	// Without a usable direction across the wall its two sides cannot be told apart.
	if (RelationLength (place.left) <= RelationTolerance)
		return NoError;
	const std::pair<API_Guid, API_Guid> beside = ZonesBesideWall (project, *wall, place.point, place.left);
	relation.fromRoom = beside.first;
	relation.toRoom = beside.second;
	return NoError;
}


// The first contour of a polygon memo (1-based coordinates), without its closing repeat.
std::vector<API_Coord> RelationFirstContour (const ElementData& data)
{
	std::vector<API_Coord> contour;
	if (!data.memo.coords.has_value () || data.memo.coords->size () < 2)
		return contour;
	const std::vector<API_Coord>& coords = *data.memo.coords;
	size_t last = coords.size () - 1;
	// pends[1] is the index of the first contour's last point, held between 1 and the last
	// coordinate. With 10 coords and pends { 0, 5, 9 }, last is min (9, 5) = 5: points 1 to 5 are
	// taken, and the fifth, a repeat of the first, is dropped below, leaving four.
	if (data.memo.pends.has_value () && data.memo.pends->size () > 1)
		last = std::min<size_t> (last, static_cast<size_t> (std::max<Int32> ((*data.memo.pends)[1], 1)));
	for (size_t i = 1; i <= last; ++i)
		contour.push_back (coords[i]);
	if (contour.size () > 1 && RelationSamePoint (contour.front (), contour.back ()))
		contour.pop_back ();
	return contour;
}

// The zones of the roof's or shell's story whose outline's centre lies under its plan polygon.
GS::Array<API_Guid> RelationZonesUnder (const ProjectState& project, const ElementData& cover, const API_ElemType& filter)
{
	GS::Array<API_Guid> zones;
	const std::vector<API_Coord> plan = RelationFirstContour (cover);
	// Fewer than three points enclose no area, so nothing can lie under the cover.
	if (plan.size () < 3 || !RelationTypePasses (filter, API_ZoneID))
		return zones;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* zone = FindElement (project, guid);
		if (zone == nullptr || zone->element.header.type.typeID != API_ZoneID || zone->database != APINULLGuid ||
			zone->element.header.floorInd != cover.element.header.floorInd)
			continue;
		const std::vector<API_Coord> outline = ZoneOutline (*zone);
		// Without this test an empty outline would leave the centre at (0, 0), and the zone would
		// be listed whenever the cover lies over the origin.
		if (outline.empty ())
			continue;
		// The centre is the mean of the corner points, not of the area: (0, 0), (4, 0), (4, 2),
		// (0, 2) give (2, 1), while more corners on one side pull it that way.
		API_Coord centre {};
		for (const API_Coord& p : outline) {
			centre.x += p.x / outline.size ();
			centre.y += p.y / outline.size ();
		}
		if (PlanPointInside (plan, centre))
			zones.Push (guid);
	}
	return zones;
}

// A null pointer receives a new array, which the caller then owns; an existing array has its
// contents replaced. Neither is entered in the live set, so RelationDeleteArray would not free it
// and LiveRelationArrayCount does not count it.
GSErrCode FillCoverRelation (const ProjectState& project, const ElementData& cover, const API_ElemType& filter, GS::Array<API_Guid>*& zones)
{
	GS::Array<API_Guid> found = RelationZonesUnder (project, cover, filter);
	if (zones == nullptr)
		zones = new GS::Array<API_Guid> (std::move (found));
	else
		*zones = std::move (found);
	return NoError;
}

}

namespace acstub {

// Each filled beam relation adds five to this count, empty lists included, and disposing of it
// takes the five off again.
Int64 LiveRelationArrayCount ()
{
	RelationArrays& arrays = TheRelationArrays ();
	std::lock_guard lock (arrays.mutex);
	return static_cast<Int64> (arrays.live.size ());
}

}

GSErrCode ACAPI_Grouping_GetConnectedElements (const API_Guid& owner, const API_ElemType& type, GS::Array<API_Guid>* connected,
											   API_ElemFilterFlags filterBits, const API_Guid& renovationFilterGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Grouping_GetConnectedElements", [&] { return RelationCallKey (owner, type); }))
		return err;
	if (connected == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, owner) == nullptr)
		return APIERR_BADID;
	// Cleared only after the checks, so a failed call leaves the caller's list as it was.
	connected->Clear ();
	for (const API_Guid& guid : session.project.elementOrder) {
		const ElementData* element = FindElement (session.project, guid);
		// An element counts as connected when HostElementOf names the owner; the plan geometry
		// used for relations plays no part here.
		if (element != nullptr && HostElementOf (*element) == owner && RelationTypePasses (type, element->element.header.type.typeID) &&
			PassesFilter (session, *element, filterBits, renovationFilterGuid))
			connected->Push (guid);
	}
	return NoError;
}

GSErrCode ACAPI_Element_GetRelations (const API_Guid& guid, const API_ElemType& otherType, void* relData, UInt32 /*mask*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetRelations", [&] { return RelationCallKey (guid, otherType); }))
		return err;
	if (relData == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr)
		return APIERR_BADID;
	const ProjectState& project = session.project;
	// The element's type alone decides what relData is cast to, and a void pointer cannot be
	// checked. The caller must pass the structure that fits the element; for a roof or shell that
	// is the address of an array pointer.
	switch (element->element.header.type.typeID) {
		case API_WallID:
			return FillWallRelation (project, *element, otherType, *static_cast<API_WallRelation*> (relData));
		case API_BeamID:
		case API_BeamSegmentID:
			return FillBeamRelation (project, *element, otherType, *static_cast<API_BeamRelation*> (relData));
		case API_ZoneID:
			return FillRoomRelation (project, *element, otherType, *static_cast<API_RoomRelation*> (relData));
		case API_WindowID:
		case API_DoorID:
		// Skylights and curtain wall panels are accepted, but FillOpeningRelation only clears the
		// relation for them.
		case API_SkylightID:
		case API_CurtainWallPanelID:
			return FillOpeningRelation (project, *element, otherType, *static_cast<API_OpeningRelation*> (relData));
		case API_RoofID:
		case API_ShellID:
			return FillCoverRelation (project, *element, otherType, *static_cast<GS::Array<API_Guid>**> (relData));
		default:
			return APIERR_BADELEMENTTYPE;
	}
}

GSErrCode ACAPI_DisposeWallRelationHdls (API_WallRelation* relation)
{
	// The error is kept and returned at the end instead of at once, so the memory is released even
	// when the call layer reports one. The other dispose calls do the same.
	const GSErrCode err = acstub::Call ("ACAPI_DisposeWallRelationHdls");
	if (relation != nullptr) {
		for (API_ConnectionGuidItem*** handle : { &relation->conBeg, &relation->conEnd, &relation->conRef, &relation->con, &relation->conX })
			RelationKillHandle (*handle);
		// The counts go to zero with the handles, so no count is left that promises items behind a
		// null handle.
		relation->nConBeg = relation->nConEnd = relation->nConRef = relation->nCon = relation->nConX = 0;
	}
	return err;
}

GSErrCode ACAPI_DisposeBeamRelationHdls (API_BeamRelation* relation)
{
	const GSErrCode err = acstub::Call ("ACAPI_DisposeBeamRelationHdls");
	if (relation != nullptr)
		for (GS::Array<API_ConnectionGuidItem>** array : { &relation->conBeg, &relation->conEnd, &relation->conRef, &relation->con, &relation->conX })
			RelationDeleteArray (*array);
	return err;
}

GSErrCode ACAPI_DisposeBeamSegmentRelationHdls (API_BeamSegmentRelation* relation)
{
	const GSErrCode err = acstub::Call ("ACAPI_DisposeBeamSegmentRelationHdls");
	if (relation != nullptr)
		for (GS::Array<API_ConnectionGuidItem>** array : { &relation->conBeg, &relation->conEnd, &relation->conRef, &relation->con, &relation->conX })
			RelationDeleteArray (*array);
	return err;
}

GSErrCode ACAPI_DisposeRoomRelationHdls (API_RoomRelation* relation)
{
	const GSErrCode err = acstub::Call ("ACAPI_DisposeRoomRelationHdls");
	if (relation != nullptr) {
		RelationKillHandle (relation->wallPart);
		RelationKillHandle (relation->beamPart);
		RelationKillHandle (relation->cwSegmentPart);
		RelationKillHandle (relation->niches);
		relation->nWallPart = relation->nBeamPart = relation->nCWSegmentPart = relation->nNiches = 0;
		// FillRoomRelation adds to these lists without emptying them first, so clearing them here
		// lets the same relation be filled again for another zone.
		relation->elementsGroupedByType.Clear ();
	}
	return err;
}
