/*
 * Holds the one session and the rules for reading and changing its project, which the API calls
 * and the builder functions share. Lookups return pointers into the project, with null for not
 * found, and these stay good only until the entry is replaced or erased. Element changes go
 * through PutElement and EraseElement, which keep the derived fields, the element order and the
 * window and door flags of walls in step. Events wait in the session until DeliverPendingEvents
 * runs outside an undo scope. Most functions here take no lock themselves and expect the caller to
 * hold the session's mutex.
 */
#include "Model/ProjectState.hpp"
#include "Model/ElementTypes.hpp"
#include "Model/SelectionState.hpp"
#include "Model/ElementOrders.hpp"

#include <algorithm>

namespace acstub::model {

Session& TheSession ()
{
	// Built on the first call and shared from then on. The function does not lock; callers lock
	// session.mutex before using the fields.
	static Session session;
	return session;
}

std::string GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// ---- reading ----------------------------------------------------------------------------

const ElementData* FindElement (const ProjectState& project, const API_Guid& guid)
{
	// The map owns the element through a shared pointer, so the raw pointer returned does not keep
	// it alive. PutElement or EraseElement on the same guid may free it.
	auto it = project.elements.find (guid);
	return it != project.elements.end () ? it->second.get () : nullptr;
}

const API_DatabaseInfo* FindDatabase (const ProjectState& project, const API_Guid& guid)
{
	// The floor plan and the 3D model carry null guids, so without this test a null guid would
	// return whichever of them comes first.
	if (IsNullGuid (guid))
		return nullptr;
	for (const API_DatabaseInfo& database : project.databases)
		if (database.databaseUnId.elemSetId == guid)
			return &database;
	return nullptr;
}

// A database with a guid is matched by guid alone, one without by type as well. With a null
// current guid and APIWind_3DModelID as current type, the floor plan fails on its type and the 3D
// model is returned.
const API_DatabaseInfo& CurrentDatabase (const Session& session)
{
	for (const API_DatabaseInfo& database : session.project.databases) {
		const bool fixed = IsNullGuid (database.databaseUnId.elemSetId);
		if (fixed ? IsNullGuid (session.currentDatabase) && database.typeID == session.currentType
				  : database.databaseUnId.elemSetId == session.currentDatabase)
			return database;
	}
	// A current guid that is no longer in the list falls back to the first database, the floor
	// plan in a fresh project. The list must not be empty.
	return session.project.databases.front ();
}

bool IsModelView (API_WindowTypeID type)
{
	switch (type) {
		case APIWind_FloorPlanID:
		case APIWind_3DModelID:
		case APIWind_SectionID:
		case APIWind_ElevationID:
		case APIWind_InteriorElevationID:
		case APIWind_DocumentFrom3DID:
			return true;
		default:
			return false;
	}
}

namespace {

// Both conditions count: the type table marks the type as a model type, and the element belongs to
// no particular database. A wall stored under a database guid is therefore handled like that
// database's drafting.
bool IsModelElement (const ElementData& element)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.element.header.type.typeID);
	return info != nullptr && info->model && IsNullGuid (element.database);
}

}

bool IsSeenFromCurrentDatabase (const Session& session, const ElementData& element)
{
	const API_DatabaseInfo& current = CurrentDatabase (session);
	if (IsModelElement (element))
		return IsModelView (current.typeID);
	// A non-model element without a database belongs to the floor plan itself, so it is not seen
	// in the 3D model, whose guid is null too.
	if (IsNullGuid (element.database))
		return current.typeID == APIWind_FloorPlanID && IsNullGuid (current.databaseUnId.elemSetId);
	return element.database == current.databaseUnId.elemSetId;
}

// Narrower than IsSeenFromCurrentDatabase for model elements. With a section current, a wall is
// seen but not listed; non-model elements get the same answer from both.
bool IsListedInCurrentDatabase (const Session& session, const ElementData& element)
{
	const API_DatabaseInfo& current = CurrentDatabase (session);
	if (IsModelElement (element))
		return current.typeID == APIWind_FloorPlanID || current.typeID == APIWind_3DModelID;
	return IsSeenFromCurrentDatabase (session, element);
}

const AttributeData* FindAttribute (const ProjectState& project, API_AttrTypeID type, API_AttributeIndex index)
{
	auto it = project.attributes.find (type);
	if (it == project.attributes.end ())
		return nullptr;
	for (const AttributeData& attribute : it->second)
		if (attribute.attribute.header.index == index)
			return &attribute;
	return nullptr;
}

// API_ZombieAttrID as the type searches the attributes of all types; another value limits the
// search to that type. The null guid is refused before the search.
const AttributeData* FindAttributeByGuid (const ProjectState& project, API_AttrTypeID type, const API_Guid& guid)
{
	if (IsNullGuid (guid))
		return nullptr;
	for (const auto& [attrType, attributes] : project.attributes) {
		if (type != API_ZombieAttrID && attrType != type)
			continue;
		for (const AttributeData& attribute : attributes)
			if (attribute.attribute.header.guid == guid)
				return &attribute;
	}
	return nullptr;
}

const API_StoryType* FindStory (const ProjectState& project, short index)
{
	for (const API_StoryType& story : project.stories)
		if (story.index == index)
			return &story;
	return nullptr;
}

// ---- changing ---------------------------------------------------------------------------

API_Guid NewGuid ()
{
	return GSGuid2APIGuid (GS::Guid::Generate ());
}

UInt64 NextStamp (ProjectState& project)
{
	// Increments first, so the stamp returned is higher than those given out before it in this
	// project.
	return ++project.stamp;
}

namespace {

// The type decides which member of the element holds the polygon. A type not listed gives null,
// and UpdateDerivedFields then leaves the polygon counts alone.
API_Polygon* PolygonOf (API_Element& element)
{
	switch (element.header.type.typeID) {
		case API_WallID:		return &element.wall.poly;
		case API_SlabID:		return &element.slab.poly;
		case API_RoofID:		return &element.roof.poly;
		case API_MeshID:		return &element.mesh.poly;
		case API_ZoneID:		return &element.zone.poly;
		case API_HatchID:		return &element.hatch.poly;
		case API_PolyLineID:	return &element.polyLine.poly;
		case API_DetailID:		return &element.detail.poly;
		case API_WorksheetID:	return &element.worksheet.poly;
		case API_DrawingID:		return &element.drawing.poly;
		default:				return nullptr;
	}
}

template <typename T>
Int32 CountOf (const std::optional<std::vector<T>>& part, Int32 skipped = 0)
{
	// An absent part counts as 0. The skipped entries are taken off for lists that start with a
	// placeholder, and the maximum keeps an empty list at 0 instead of -1.
	return part.has_value () ? std::max<Int32> (static_cast<Int32> (part->size ()) - skipped, 0) : 0;
}

// The outline's area less the holes', by the straight edges.
double PolygonArea (const ElementMemoData& memo)
{
	if (!memo.coords.has_value () || !memo.pends.has_value ())
		return 0.0;
	const std::vector<API_Coord>& coords = *memo.coords;
	const std::vector<Int32>& pends = *memo.pends;
	double area = 0.0;
	// Entry 0 of coords and pends is a placeholder, so contours count from 1. A unit square has
	// pends 0 and 5: begin is 1, end is 5, the cross products add up to 2 and the area is 1. A
	// second contour of 0.5 by 0.5 brings it down to 0.75.
	for (size_t contour = 1; contour < pends.size (); ++contour) {
		const Int32 begin = pends[contour - 1] + 1;
		// Held to the last coordinate, so that coords[i + 1] below stays inside the list.
		const Int32 end = std::min<Int32> (pends[contour], static_cast<Int32> (coords.size ()) - 1);
		double twice = 0.0;
		for (Int32 i = begin; i < end; ++i)
			twice += coords[i].x * coords[i + 1].y - coords[i + 1].x * coords[i].y;
		// The absolute value makes the result independent of the direction in which a contour is
		// drawn.
		area += contour == 1 ? std::abs (twice) / 2.0 : -std::abs (twice) / 2.0;
	}
	return area;
}

// Tests whether a part is present, not how long it is, so an empty coords list still counts. A
// part added to the memo has to be added here too, or an element holding nothing else would report
// hasMemo as false.
bool HasAnyPart (const ElementMemoData& memo)
{
	return memo.coords || memo.pends || memo.parcs || memo.vertexIDs || memo.edgeIDs || memo.contourIDs || memo.meshPolyZ ||
		   memo.meshLevelCoords || memo.meshLevelEnds || memo.params || memo.textContent || memo.beamHoles ||
		   memo.sideMaterials || memo.pivotPolyCoords || memo.pivotPolyEnds || memo.columnSegments || memo.beamSegments ||
		   memo.elemInfoString;
}

bool IsOpening (API_ElemTypeID type)
{
	return type == API_WindowID || type == API_DoorID;
}

// A wall knows whether windows and doors sit in it.
void RefreshWallOpenings (ProjectState& project, const API_Guid& wall)
{
	auto it = project.elements.find (wall);
	if (it == project.elements.end () || it->second->element.header.type.typeID != API_WallID)
		return;
	bool hasWindow = false;
	bool hasDoor = false;
	// Openings point to their wall and the wall keeps no list of them, so the flags are found by
	// going through all the elements.
	for (const auto& [guid, element] : project.elements) {
		const API_ElemTypeID type = element->element.header.type.typeID;
		if (IsOpening (type) && element->element.window.owner == wall && type == API_WindowID)
			hasWindow = true;
		if (IsOpening (type) && element->element.door.owner == wall && type == API_DoorID)
			hasDoor = true;
	}
	// Returning here avoids a new copy of the wall when neither flag changes.
	if (it->second->element.wall.hasWindow == hasWindow && it->second->element.wall.hasDoor == hasDoor)
		return;
	// Stored elements are const and may be shared with other holders, so the wall is copied,
	// changed and put back under the same guid. Those holders keep the old flags.
	auto changed = std::make_shared<ElementData> (*it->second);
	changed->element.wall.hasWindow = hasWindow;
	changed->element.wall.hasDoor = hasDoor;
	it->second = std::move (changed);
}

// A type other than window or door has no owner and gives the null guid.
API_Guid OpeningOwner (const ElementData& element)
{
	switch (element.element.header.type.typeID) {
		case API_WindowID:	return element.element.window.owner;
		case API_DoorID:	return element.element.door.owner;
		default:			return APINULLGuid;
	}
}

}

// PutElement runs this before storing, so counts set by the caller give way to those of the memo.
void UpdateDerivedFields (ElementData& data)
{
	API_Element& element = data.element;
	if (API_Polygon* poly = PolygonOf (element); poly != nullptr && data.memo.coords.has_value ()) {
		// coords and pends lose their placeholder entry in the count, while parcs has none. A
		// closed square with 6 coords and 2 pends gives nCoords 5 and nSubPolys 1.
		poly->nCoords = CountOf (data.memo.coords, 1);
		poly->nSubPolys = CountOf (data.memo.pends, 1);
		poly->nArcs = CountOf (data.memo.parcs);
	}
	switch (element.header.type.typeID) {
		case API_ZoneID:
			element.zone.area = PolygonArea (data.memo);
			break;
		case API_ColumnID:
			element.column.nSegments = static_cast<UInt32> (CountOf (data.memo.columnSegments));
			break;
		case API_BeamID:
			element.beam.nSegments = static_cast<UInt32> (CountOf (data.memo.beamSegments));
			element.beam.nHoles = static_cast<UInt32> (CountOf (data.memo.beamHoles));
			break;
		default:
			break;
	}
	element.header.hasMemo = HasAnyPart (data.memo);
	element.header.databaseGuid = data.database;
}

void PutElement (ProjectState& project, ElementData element)
{
	const API_Guid guid = element.element.header.guid;
	UpdateDerivedFields (element);
	// Read before the element is moved into the map below.
	const API_Guid owner = OpeningOwner (element);
	const ElementData* previous = FindElement (project, guid);
	// previous points at the stored element, which the assignment below may free, so its owner is
	// copied out now.
	const API_Guid previousOwner = previous != nullptr ? OpeningOwner (*previous) : APINULLGuid;
	// Replacing an element keeps its place in elementOrder; a new guid goes to the end.
	if (previous == nullptr)
		project.elementOrder.push_back (guid);
	project.elements[guid] = std::make_shared<const ElementData> (std::move (element));
	// Follows the store because the refresh reads the owners from project.elements. A window moved
	// from one wall to another needs both refreshed: the new one may gain the flag and the old one
	// lose it.
	RefreshWallOpenings (project, owner);
	if (previousOwner != owner)
		RefreshWallOpenings (project, previousOwner);
}

void EraseElement (ProjectState& project, const API_Guid& guid)
{
	const ElementData* element = FindElement (project, guid);
	if (element == nullptr)
		return;
	// Copied before the erase, after which element may dangle. The wall is refreshed last, when
	// the opening is no longer among the elements.
	const API_Guid owner = OpeningOwner (*element);
	project.elements.erase (guid);
	project.elementOrder.erase (std::remove (project.elementOrder.begin (), project.elementOrder.end (), guid), project.elementOrder.end ());
	RefreshWallOpenings (project, owner);
}

// ---- undo scope and events --------------------------------------------------------------

bool InUndoScope (const Session& session)
{
	return session.undoDepth > 0;
}

void QueueEvent (Session& session, API_ElementDBEventID event, const API_Elem_Head& header)
{
	session.pendingEvents.push_back ({ event, header });
}

namespace {

// A handler with its own copy of the record, so the call can be made after the session's lock is
// released.
struct Delivery {
	APIElementEventHandlerProc* handler;
	API_NotifyElementType       record;
};

std::vector<Delivery> CollectDeliveries (Session& session)
{
	std::vector<Delivery> deliveries;
	for (const PendingEvent& pending : session.pendingEvents) {
		API_NotifyElementType record {};
		record.notifID = pending.event;
		record.elemHead = pending.header;
		// New and copied elements go to the catchers and not to the observer. A catcher registered
		// for API_ZombieElemID receives elements of every type.
		if (pending.event == APINotifyElement_New || pending.event == APINotifyElement_Copy) {
			for (const NewElementCatcher& catcher : session.newElementCatchers)
				if (catcher.type.typeID == API_ZombieElemID || catcher.type.typeID == pending.header.type.typeID)
					deliveries.push_back ({ catcher.handler, record });
			continue;
		}
		const bool observed = std::find (session.observedElements.begin (), session.observedElements.end (), pending.header.guid) !=
							  session.observedElements.end ();
		if (observed && session.observer != nullptr)
			deliveries.push_back ({ session.observer, record });
		// The deletion itself is still delivered; later events for that guid, even in this batch,
		// no longer reach the observer.
		if (pending.event == APINotifyElement_Delete && observed)
			std::erase (session.observedElements, pending.header.guid);
	}
	session.pendingEvents.clear ();
	return deliveries;
}

}

void DeliverPendingEvents ()
{
	std::vector<Delivery> deliveries;
	{
		// The inner block ends this function's lock before the handlers are called. Inside an undo
		// scope it returns with the queue intact, and the events wait for a later call.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (InUndoScope (session))
			return;
		deliveries = CollectDeliveries (session);
	}
	for (const Delivery& delivery : deliveries)
		delivery.handler (&delivery.record);
}

// Leaves the project, the observer and the new element catchers as they are. Run it after the
// stories are in place, since the first of them becomes the active story.
void ResetSession (Session& session)
{
	session.currentDatabase = APINULLGuid;
	session.currentType = APIWind_FloorPlanID;
	session.activeStory = session.project.stories.empty () ? 0 : session.project.stories.front ().index;
	session.undoDepth = 0;
	session.undoSteps.clear ();
	session.pendingEvents.clear ();
	session.observedElements.clear ();
	ResetSelectionState ();
	ResetElementOrderState ();
}

}
