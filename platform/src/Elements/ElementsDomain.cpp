// The elements domain: elements built in code, the element handlers the add-on installed, and
// the "elements" key of the project file (guid, type, floorInd, record, memo ...).
#include "Elements/HotlinkInstances.hpp"
#include "Elements/ChangeGate.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/ElementsFile.hpp"
#include "Elements/MemoFile.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/SharedParameters.hpp"
#include "Elements/WallHosting.hpp"
#include "Records/RecordFields.hpp"

#include <algorithm>

namespace acstub {

using namespace model;

// Defined out of line, so code that copies or destroys a memo calls these instead of expanding the
// work for each list. The noexcept moves let a growing std::vector move memos rather than copy
// them.
ElementMemoData::ElementMemoData () noexcept = default;
ElementMemoData::ElementMemoData (const ElementMemoData& other) = default;
ElementMemoData::ElementMemoData (ElementMemoData&& other) noexcept = default;
ElementMemoData& ElementMemoData::operator= (const ElementMemoData& other) = default;
ElementMemoData& ElementMemoData::operator= (ElementMemoData&& other) noexcept = default;
ElementMemoData::~ElementMemoData () = default;

// Points count from 1: coords and vertexIDs begin with a dummy entry, and pends begins with 0. One
// square of four points gives 6 coords, pends { 0, 5 } and vertexIDs { 4, 1, 2, 3, 4, 1 }. The
// arcs are taken as they stand, so their indices must already count the dummy and the closing
// points.
ElementMemoData PolygonMemo (const std::vector<std::vector<API_Coord>>& contours, const std::vector<API_PolyArc>& arcs)
{
	ElementMemoData memo;
	std::vector<API_Coord> coords { { 0.0, 0.0 } };
	std::vector<Int32> pends { 0 };
	std::vector<UInt32> ids { 0 };
	for (const std::vector<API_Coord>& contour : contours) {
		// An empty contour has no first point to close with, and it gets no entry in pends either.
		if (contour.empty ())
			continue;
		for (size_t i = 0; i < contour.size (); ++i) {
			coords.push_back (contour[i]);
			ids.push_back (static_cast<UInt32> (i + 1));
		}
		coords.push_back (contour.front ());
		ids.push_back (1);
		// Taken after the closing point is added, so the entry is the index of that point and not
		// of the contour's last own vertex.
		pends.push_back (static_cast<Int32> (coords.size ()) - 1);
		// IDs start again at 1 in each contour, so the highest ID in use is the size of the
		// largest contour; entry 0 holds it.
		ids[0] = std::max (ids[0], static_cast<UInt32> (contour.size ()));
	}
	memo.coords = std::move (coords);
	memo.pends = std::move (pends);
	memo.vertexIDs = std::move (ids);
	// Without arcs the list stays absent instead of present and empty; an empty one would be
	// written to the project file as "[]".
	if (!arcs.empty ())
		memo.parcs = arcs;
	return memo;
}

API_Element MakeElement (API_ElemTypeID type, short floorInd)
{
	// Zeroed first, so what the caller leaves alone is zero, and zero fields are left out of the
	// record in the file.
	API_Element element {};
	element.header.type = API_ElemType (type);
	element.header.floorInd = floorInd;
	element.header.layer = 1;
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	element.header.drwIndex = info != nullptr ? info->drwIndex : 7;
	return element;
}

// A guid the caller set is kept and a null one is replaced. Both stamps are overwritten with one
// new stamp, whatever the header held.
API_Guid AddElement (const API_Element& element, const ElementMemoData& memo, const API_Guid& database)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ElementData data { element, memo, database };
	API_Elem_Head& header = data.element.header;
	if (IsNullGuid (header.guid))
		header.guid = NewGuid ();
	header.creaStamp = header.modiStamp = NextStamp (session.project);
	PutElement (session.project, std::move (data));
	return header.guid;
}

// Answers false and leaves element and memo untouched when the guid is unknown. A caller who needs
// no memo passes nullptr.
bool GetStoredElement (const API_Guid& guid, API_Element& element, ElementMemoData* memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, guid);
	if (data == nullptr)
		return false;
	// The found element belongs to the project, so it is copied out while the lock is still held.
	data->element.CopyTo (element, false);
	if (memo != nullptr)
		*memo = data->memo;
	return true;
}

// Replaces the element and its memo as a whole; a memo part the caller leaves out is gone
// afterwards. The database and the lock are carried over from the stored element, because
// API_Element does not bring them here.
bool SetStoredElement (const API_Element& element, const ElementMemoData& memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, element.header.guid);
	if (stored == nullptr)
		return false;
	ElementData changed { element, memo, stored->database, stored->locked };
	// An element keeps its type through a change: the type picks the field table by which its
	// record is read and written, so the two must stay together.
	changed.element.header.type = stored->element.header.type;
	PutElement (session.project, std::move (changed));
	return true;
}

bool RemoveElement (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, guid) == nullptr)
		return false;
	EraseElement (session.project, guid);
	return true;
}

std::vector<API_Guid> GetAllElementGuids ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.elementOrder.Guids ();
}

}

namespace acstub::model {

namespace {

// Members at their default are left out, and ElementFromJson gives the default back.
// WriteElementMembers writes the same members in the same order without a tree, so a change here
// needs the same change there and in both readers.
Json ElementToJson (const ElementData& data)
{
	const API_Elem_Head& head = data.element.header;
	const ElemTypeInfo* info = FindElemTypeInfo (head.type.typeID);
	Json json = { { "guid", GuidText (head.guid) }, { "type", info != nullptr ? info->name : "" } };
	if (head.type.variationID != 0)
		json["variation"] = head.type.variationID;
	if (!IsNullGuid (head.type.classID))
		json["classId"] = GuidText (head.type.classID);
	json["database"] = OptionalGuid (data.database);
	json["floorInd"] = head.floorInd;
	json["layer"] = head.layer.ToInt32_Deprecated ();
	json["drwIndex"] = head.drwIndex;
	json["creaStamp"] = head.creaStamp;
	json["modiStamp"] = head.modiStamp;
	if (!IsNullGuid (head.groupGuid))
		json["groupGuid"] = GuidText (head.groupGuid);
	if (!IsNullGuid (head.hotlinkGuid))
		json["hotlinkGuid"] = GuidText (head.hotlinkGuid);
	if (const RecordBinding* binding = FindRecordBinding (head.type.typeID)) {
		Json record = FieldsToJson (*binding->table, static_cast<const char*> (data.element.Record ()));
		if (!record.empty ())
			json["record"] = std::move (record);
	}
	Json memo = MemoToJson (data.memo);
	if (!memo.empty ())
		json["memo"] = std::move (memo);
	if (data.locked)
		json["locked"] = true;
	return json;
}

// Demands guid, type, floorInd, layer and drwIndex; the other members have defaults. A refusal is
// thrown with the path in it, such as "elements[3].floorInd". Whether the guid is free and the
// database exists is left to PutElementFileItem, which has the project.
ElementData ElementFromJson (const Json& json, const std::string& where)
{
	ElementData data {};
	API_Elem_Head& head = data.element.header;
	head.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	const std::string typeName = ReadText (Member (json, "type", where), where + ".type");
	const std::optional<API_ElemTypeID> type = ElemTypeFromName (typeName);
	if (!type.has_value ())
		throw std::runtime_error (where + ".type: unknown element type \"" + typeName + "\"");
	head.type = API_ElemType (*type, json.contains ("variation") ? ReadIntegerValue<Int32> (json["variation"], where + ".variation") : 0);
	// Set after head.type, because assigning the type replaces its classID as well.
	head.type.classID = ReadOptionalGuid (json, "classId", where);
	data.database = ReadOptionalGuid (json, "database", where);
	head.floorInd = ReadIntegerValue<short> (Member (json, "floorInd", where), where + ".floorInd");
	head.layer = ReadIntegerValue<Int32> (Member (json, "layer", where), where + ".layer");
	head.drwIndex = ReadIntegerValue<short> (Member (json, "drwIndex", where), where + ".drwIndex");
	head.creaStamp = json.contains ("creaStamp") ? ReadIntegerValue<UInt64> (json["creaStamp"], where + ".creaStamp") : 0;
	head.modiStamp = json.contains ("modiStamp") ? ReadIntegerValue<UInt64> (json["modiStamp"], where + ".modiStamp") : 0;
	head.groupGuid = ReadOptionalGuid (json, "groupGuid", where);
	head.hotlinkGuid = ReadOptionalGuid (json, "hotlinkGuid", where);
	if (json.contains ("record")) {
		const RecordBinding* binding = FindRecordBinding (*type);
		if (binding == nullptr)
			throw std::runtime_error (where + ".record: a " + typeName + " has no record");
		// The element starts zeroed, so a field the file leaves out stays zero.
		FieldsFromJson (*binding->table, static_cast<char*> (data.element.Record ()), json["record"], where + ".record");
	}
	if (json.contains ("memo"))
		data.memo = MemoFromJson (json["memo"], where + ".memo");
	if (json.contains ("locked")) {
		if (!json["locked"].is_boolean ())
			throw std::runtime_error (where + ".locked: expected true or false");
		data.locked = json["locked"].get<bool> ();
	}
	return data;
}

void ForgetElementObservers (Session& session, ResetDepth depth)
{
	session.observedElements.clear ();
	if (depth == ResetDepth::WholeStandIn) {
		session.newElementCatchers.clear ();
		session.observer = nullptr;
	}
}

void SaveElements (const ProjectState& project, short, Json& file)
{
	// Set before the loop, so a project without elements still gets its "elements" key with an
	// empty list.
	Json& elements = file["elements"] = Json::array ();
	ForEachElementFileItem (project, [&] (const Json& item) { elements.push_back (item); });
}

void LoadElements (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "elements", [&] (const Json& item, const std::string& where) {
		PutElementFileItem (ReadElementFileItem (item, where), where, project);
	});
}

bool HoldsElementGuid (const ProjectState& project, const API_Guid& guid)
{
	return FindElement (project, guid) != nullptr;
}

// Composites change outside the undo journal: a project put back from it takes their thickness.
// The open project follows them at every change of a composite, so only the elements the copy
// holds otherwise (those changed since, its walls of a composite changed since among them) can
// be behind.
void FollowCompositesOfRestored (ProjectState& restored, ProjectState& current)
{
	FollowCompositeChanges (restored, current);
}

// The file items follow the element records and the creation order alone.
bool SameElementStore (const ProjectState& a, const ProjectState& b)
{
	return a.elements.SharesAllBuckets (b.elements) && a.elementOrder.SharesAll (b.elementOrder);
}

// The user data domain takes 473, behind this 400, because its blocks look up their elements while
// loading.
const DomainRegistration ElementsDomain ({ "elements", 400, nullptr, ForgetElementObservers, SaveElements, LoadElements, HoldsElementGuid, nullptr,
										CheckWallHosting, FollowCompositesOfRestored, SameElementStore });

}

void ForEachElementFileItem (const ProjectState& project, const std::function<void (const Json&)>& take)
{
	for (const API_Guid& guid : project.elementOrder) {
		// Looked up without a check: each guid in the creation order must have its element in the
		// store.
		const ElementData& element = *project.elements.at (guid);
		Json item = ElementToJson (element);
		// A window's or door's marker is none of the user's elements: it is kept inside its opening.
		if (const ElementData* marker = FindElement (project, MarkerGuidOf (element)))
			item["marker"] = ElementToJson (*marker);
		take (item);
	}
}

// A fault in the element is thrown at once, but one in the marker is only kept in markerProblem.
// PutElementFileItem throws it after the opening has gone in, so the opening's own fault is
// reported first.
ElementFileItem ReadElementFileItem (const Json& item, const std::string& where)
{
	ElementFileItem read { ElementFromJson (item, where), std::nullopt, nullptr };
	if (!item.is_object () || !item.contains ("marker"))
		return read;
	try {
		ElementData marker = ElementFromJson (item["marker"], where + ".marker");
		const ElementData& opening = read.element;
		// The marker must be of a marker's kind, name this opening as its owner and carry the guid
		// the opening names.
		if (!IsOpeningMarker (marker) || marker.element.object.owner != opening.element.header.guid || marker.element.header.guid != MarkerGuidOf (opening))
			throw std::runtime_error (where + ".marker: not the marker its opening names");
		read.marker = std::move (marker);
	} catch (...) {
		read.markerProblem = std::current_exception ();
	}
	return read;
}

// A throw can leave the project changed, for instance with an opening put in before its marker is
// refused. The caller must then give up the project it was filling.
void PutElementFileItem (ElementFileItem&& item, const std::string& where, ProjectState& project, bool parametersShared)
{
	const auto put = [&] (ElementData element, const std::string& at) {
		if (FindElement (project, element.element.header.guid) != nullptr || IsNullGuid (element.element.header.guid))
			throw std::runtime_error (at + ".guid: missing or used twice");
		if (!IsNullGuid (element.database) && FindDatabase (project, element.database) == nullptr)
			throw std::runtime_error (at + ".database: no such database");
		// A file holds what its own Archicad refuses only when it was written elsewhere: it does not open.
		if (const std::optional<ContentFault> fault = FindStoredElementFault (element))
			throw std::runtime_error (at + (fault->code == APIERR_IRREGULARPOLY ? ".memo" : "") + ": the " + std::string (FindElemTypeInfo (element.element.header.type.typeID)->name) + " " + fault->what);
		// Raises the project's stamp to the highest one read: a project at 10 that takes an
		// element with stamps 12 and 15 goes on from 15.
		project.stamp = std::max ({ project.stamp, element.element.header.creaStamp, element.element.header.modiStamp });
		PutElement (project, std::move (element), parametersShared);
	};
	put (std::move (item.element), where);
	if (item.markerProblem)
		std::rethrow_exception (item.markerProblem);
	if (item.marker.has_value ())
		put (std::move (*item.marker), where + ".marker");
}

ReadElementList::Item ReadElementList::Compacted (ElementFileItem&& item)
{
	// Equal parameter lists share one block from here on: the items read ahead hold a window's
	// list once, not once a window. The pool keeps its own lock, so workers may share too.
	ShareEqualParameters (item.element.memo.params);
	if (item.marker.has_value ())
		ShareEqualParameters (item.marker->memo.params);
	Item kept { CompactElement (std::move (item.element)), nullptr, item.markerProblem };
	if (item.marker.has_value ())
		kept.marker = CompactElement (std::move (*item.marker));
	return kept;
}

void ReadElementList::Keep (ElementFileItem&& item)
{
	items.push_back (Compacted (std::move (item)));
}

// Puts the items in file order and throws the list's own problem last, so a fault in an earlier
// item is the one reported. The index in the path is the item's place in the list.
void PutElementList (ReadElementList&& list, ProjectState& project)
{
	for (size_t i = 0; i < list.items.size (); ++i) {
		ReadElementList::Item& kept = list.items[i];
		ElementFileItem item { ElementData (*kept.element), std::nullopt, kept.markerProblem };
		if (kept.marker != nullptr)
			item.marker = ElementData (*kept.marker);
		// Lets go of the compact form as soon as the full one exists, so the list shrinks while
		// the project grows.
		kept = {};
		// The last argument tells that Compacted has already shared the parameter lists.
		PutElementFileItem (std::move (item), "elements[" + std::to_string (i) + "]", project, true);
	}
	list.items.clear ();
	if (list.problem)
		std::rethrow_exception (list.problem);
}

// The tree of one element alone; ForEachElementFileItem is what adds a marker.
Json ElementFileValue (const ElementData& data)
{
	return ElementToJson (data);
}

ElementData ElementFromFileValue (const Json& json, const std::string& where)
{
	return ElementFromJson (json, where);
}

}
