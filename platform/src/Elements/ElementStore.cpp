// The element store: putting and erasing elements with what follows from them (derived record
// counts, the openings a wall knows of), and which elements the current database reaches.
#include "Elements/ElementStore.hpp"
#include "Elements/ElementsFile.hpp"
#include "Elements/ElementAccess.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Teamwork.hpp"
#include "Elements/Groups.hpp"
#include "Elements/ElementLinks.hpp"
#include "Elements/TrimsAndMerges.hpp"
#include "Elements/SolidLinks.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/SharedParameters.hpp"
#include "Core/GuidLedger.hpp"

#include <algorithm>
#include <unordered_set>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

namespace acstub::model {

namespace {

// Two conditions: the type counts as a model type, and the element lies in no database of its own.
// A wall type placed in a detail's database is therefore not a model element, and neither is an
// element of an unknown type.
bool IsModelElement (const ElementData& element)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.element.header.type.typeID);
	return info != nullptr && info->model && IsNullGuid (element.database);
}

}

// Three cases in order: a model element is seen in any model view, another element without a
// database only on the floor plan itself, and one with a database only while that database is
// current.
bool IsSeenFromCurrentDatabase (const Session& session, const ElementData& element)
{
	const API_DatabaseInfo& current = CurrentDatabase (session);
	if (IsModelElement (element))
		return IsModelView (current.typeID);
	if (IsNullGuid (element.database))
		return current.typeID == APIWind_FloorPlanID && IsNullGuid (current.databaseUnId.elemSetId);
	return element.database == current.databaseUnId.elemSetId;
}

// Narrower than IsSeenFromCurrentDatabase for model elements, which are listed only on the floor
// plan and in the 3D window; for the others both functions agree.
bool IsListedInCurrentDatabase (const Session& session, const ElementData& element)
{
	const API_DatabaseInfo& current = CurrentDatabase (session);
	if (IsModelElement (element))
		return current.typeID == APIWind_FloorPlanID || current.typeID == APIWind_3DModelID;
	return IsSeenFromCurrentDatabase (session, element);
}

namespace {

// Points into the given record, so the result lives no longer than the record does. A type missing
// here gets null, and UpdateDerivedFields then leaves its counts alone.
API_Polygon* PolygonOf (StoredRecord& element)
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
Int32 CountOf (const MemoPart<std::vector<T>>& part, Int32 skipped = 0)
{
	// An unset part counts 0, and the skipped leading entries never push the count below 0: six
	// entries with one skipped give 5, an empty list with one skipped gives 0.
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
	// Entry 0 of both lists is a filler, and contour k runs from pends[k-1]+1 to pends[k]. A 4 by
	// 3 outline with its first point repeated at the end has pends {0,5}: points 1 to 5 give twice
	// = 24, so an area of 12. A 1 by 1 hole in points 6 to 10 takes 1 off and leaves 11.
	for (size_t contour = 1; contour < pends.size (); ++contour) {
		const Int32 begin = pends[contour - 1] + 1;
		// Held to the last coordinate, so an end index past the list cannot read beyond it. No
		// edge is added from the last point to the first: each contour has to repeat its first
		// point.
		const Int32 end = std::min<Int32> (pends[contour], static_cast<Int32> (coords.size ()) - 1);
		double twice = 0.0;
		for (Int32 i = begin; i < end; ++i)
			twice += coords[i].x * coords[i + 1].y - coords[i + 1].x * coords[i].y;
		// The absolute value makes the direction in which a contour is drawn irrelevant; only its
		// place in the list makes it the outline or a hole.
		area += contour == 1 ? std::abs (twice) / 2.0 : -std::abs (twice) / 2.0;
	}
	return area;
}

// Sets the header's hasMemo. The parts are named by hand, so a new memo part that should count has
// to be added here too.
bool HasAnyPart (const ElementMemoData& memo)
{
	return memo.coords || memo.pends || memo.parcs || memo.vertexIDs || memo.edgeIDs || memo.contourIDs || memo.meshPolyZ ||
		   memo.meshLevelCoords || memo.meshLevelEnds || memo.params || memo.textContent || memo.beamHoles ||
		   memo.sideMaterials || memo.pivotPolyCoords || memo.pivotPolyEnds || memo.columnSegments || memo.beamSegments ||
		   memo.elemInfoString || memo.paragraphs || memo.textLineStarts || memo.cWallSegments || memo.cWallFrames ||
		   memo.cWallPanels || memo.cWSegGridMesh || memo.cWSegPanelGridIDTable || memo.sectionSegmentMainCoords ||
		   memo.sectionSegmentDepthCoords || memo.railingSegments || memo.morphBody || memo.morphMaterialMapTable || memo.edgeTrims ||
		   memo.cWallSegPrimaryPattern || memo.cWallSegSecondaryPattern || memo.cWallSegPatternCells || memo.cWallPanelClasses ||
		   memo.cWallFrameClasses || memo.intElevSegments || memo.dimElems || memo.shellProfileCoords ||
		   memo.shellProfileEnds || memo.shellProfileArcs;
}

// Windows and doors only; an element of type API_OpeningID is another kind, handled through its
// cutElements.
bool IsOpening (API_ElemTypeID type)
{
	return type == API_WindowID || type == API_DoorID;
}

// A wall knows whether windows and doors sit in it; its openings are listed in wallOpenings.
void RefreshWallOpenings (ProjectState& project, const API_Guid& wall)
{
	auto it = std::as_const (project.elements).find (wall);
	if (it == project.elements.end () || it->second->element.header.type.typeID != API_WallID)
		return;
	// Both flags are worked out afresh from the list, so a wall that loses one of two windows
	// keeps hasWindow. A listed guid no longer in the project counts as neither kind.
	bool hasWindow = false;
	bool hasDoor = false;
	if (const auto listed = std::as_const (project.wallOpenings).find (wall); listed != project.wallOpenings.end ()) {
		for (const API_Guid& guid : listed->second) {
			const ElementData* opening = FindElement (project, guid);
			const API_ElemTypeID type = opening != nullptr ? opening->element.header.type.typeID : API_ZombieElemID;
			hasWindow = hasWindow || type == API_WindowID;
			hasDoor = hasDoor || type == API_DoorID;
		}
	}
	// Nothing is stored and no stamp is spent when the flags already hold, so a needless call does
	// not make the wall look changed.
	if (it->second->element.wall.hasWindow == hasWindow && it->second->element.wall.hasDoor == hasDoor)
		return;
	// The wall's body loses or keeps a hole: a change of the wall like any other.
	ElementData changed = *it->second;
	changed.element.wall.hasWindow = hasWindow;
	changed.element.wall.hasDoor = hasDoor;
	changed.element.header.modiStamp = NextStamp (project);
	// Stored with ReplaceElement and not PutElement: only the flags and the stamp differ, so the
	// derived fields, wall ends and id counters need no second pass.
	ReplaceElement (project, std::move (changed));
}

void ListWallOpening (ProjectState& project, const API_Guid& wall, const API_Guid& opening)
{
	if (IsNullGuid (wall))
		return;
	ElementGuidList& openings = project.wallOpenings[wall];
	if (std::find (openings.begin (), openings.end (), opening) == openings.end ())
		openings.push_back (opening);
}

// The test for the key comes first because the subscript below would create an entry. A list that
// runs empty is erased, so an entry in wallOpenings means at least one opening.
void UnlistWallOpening (ProjectState& project, const API_Guid& wall, const API_Guid& opening)
{
	if (IsNullGuid (wall) || !project.wallOpenings.contains (wall))
		return;
	ElementGuidList& openings = project.wallOpenings[wall];
	openings.Remove (opening);
	if (openings.empty ())
		project.wallOpenings.erase (wall);
}

// Only ever raises a flag, from the opening's type alone and without reading the wall's list;
// lowering one is left to RefreshWallOpenings, which looks at all openings.
void MarkWallOpening (ProjectState& project, const API_Guid& wall, API_ElemTypeID type)
{
	auto it = std::as_const (project.elements).find (wall);
	if (it == project.elements.end () || it->second->element.header.type.typeID != API_WallID || !IsOpening (type))
		return;
	const API_WallType& stored = it->second->element.wall;
	if (type == API_WindowID ? stored.hasWindow : stored.hasDoor)
		return;
	ElementData changed = *it->second;
	(type == API_WindowID ? changed.element.wall.hasWindow : changed.element.wall.hasDoor) = true;
	ReplaceElement (project, std::move (changed));
}

using TieIndex = GuidListIndex;

// A null key stands for no tie and is ignored, so callers can pass an owner or host without
// testing it. A guid is listed once per key however often it is tied.
void ListTie (TieIndex& index, const API_Guid& key, const API_Guid& guid)
{
	if (IsNullGuid (key))
		return;
	ElementGuidList& listed = index[key];
	if (std::find (listed.begin (), listed.end (), guid) == listed.end ())
		listed.push_back (guid);
}

void UnlistTie (TieIndex& index, const API_Guid& key, const API_Guid& guid)
{
	if (IsNullGuid (key) || !index.contains (key))
		return;
	ElementGuidList& listed = index[key];
	listed.Remove (guid);
	if (listed.empty ())
		index.erase (key);
}

// Files a wall under the grid cells of its two ends, or takes it out of them. A wall whose ends
// share a cell is listed there once. Removal must be given the version that was listed, since the
// cells are worked out from its coordinates.
void ListWallEnds (ProjectState& project, const ElementData* wall, bool listed)
{
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
		return;
	const API_Guid& guid = wall->element.header.guid;
	for (const API_Coord& end : { wall->element.wall.begC, wall->element.wall.endC }) {
		const API_Guid cell = WallEndCellOf (end);
		if (listed) {
			ElementGuidList& walls = project.wallEnds[cell];
			if (std::find (walls.begin (), walls.end (), guid) == walls.end ())
				walls.push_back (guid);
		} else if (project.wallEnds.contains (cell)) {
			ElementGuidList& walls = project.wallEnds[cell];
			walls.Remove (guid);
			if (walls.empty ())
				project.wallEnds.erase (cell);
		}
	}
}

// True when the wallEnds index needs no change: neither version is a wall, or both are with each
// end still in its cell. A null `a` counts as no wall. Ends that swap places count as moved, which
// only costs a new listing.
bool SameWallEnds (const ElementData* a, const ElementData& b)
{
	const bool wallA = a != nullptr && a->element.header.type.typeID == API_WallID;
	const bool wallB = b.element.header.type.typeID == API_WallID;
	if (wallA != wallB)
		return false;
	if (!wallA)
		return true;
	const auto same = [] (const API_Coord& x, const API_Coord& y) { return WallEndCellOf (x) == WallEndCellOf (y); };
	return same (a->element.wall.begC, b.element.wall.begC) && same (a->element.wall.endC, b.element.wall.endC);
}

// Null for everything but windows and doors, and the wall-opening functions ignore a null wall, so
// PutElement and EraseElement call them for any element.
API_Guid OpeningOwner (const ElementData& element)
{
	switch (element.element.header.type.typeID) {
		case API_WindowID:	return element.element.window.owner;
		case API_DoorID:	return element.element.door.owner;
		default:			return APINULLGuid;
	}
}

}

// Brings the fields that repeat other data back in line with their source, whatever the caller
// wrote to them. It reads the memo, so the memo has to be complete by then.
void UpdateDerivedFields (ElementData& data)
{
	StoredRecord& element = data.element;
	if (API_Polygon* poly = PolygonOf (element); poly != nullptr && data.memo.coords.has_value ()) {
		// Coordinates and contour ends lose their filler entry, arcs have none: a rectangle stored
		// as six coordinates and pends {0,5} gets nCoords 5 and nSubPolys 1. Without coordinates
		// the record's counts stay.
		poly->nCoords = CountOf (data.memo.coords, 1);
		poly->nSubPolys = CountOf (data.memo.pends, 1);
		poly->nArcs = CountOf (data.memo.parcs);
	}
	switch (element.header.type.typeID) {
		case API_ZoneID:
			// Written even without a polygon, and the area is then 0.
			element.zone.area = PolygonArea (data.memo);
			break;
		case API_ColumnID:
			element.column.nSegments = static_cast<UInt32> (CountOf (data.memo.columnSegments));
			break;
		case API_BeamID:
			element.beam.nSegments = static_cast<UInt32> (CountOf (data.memo.beamSegments));
			element.beam.nHoles = static_cast<UInt32> (CountOf (data.memo.beamHoles));
			break;
		// A straight wall has one thickness, and an opening one place along its wall: the other
		// field of each pair is derived, so no write can leave them apart.
		case API_WallID:
			if (element.wall.type == APIWtyp_Normal)
				element.wall.thickness1 = element.wall.thickness;
			break;
		case API_WindowID:
			element.window.centerOffset = element.window.objLoc;
			break;
		case API_DoorID:
			element.door.centerOffset = element.door.objLoc;
			break;
		default:
			break;
	}
	element.header.hasMemo = HasAnyPart (data.memo);
	element.header.databaseGuid = data.database;
}

// The number after the prefix, or 0 when there is none to count. With the prefix "W-", the id
// "W-012" gives 12, while "W-", "W-12a" and "D-12" give 0.
long AutomaticIdNumber (const ElementData& element, const std::string& prefix)
{
	// Nine digits reach at most 999999999, which fits a 32-bit long, so std::stol cannot overflow.
	constexpr size_t MaxDigits = 9;
	if (!element.memo.elemInfoString.has_value ())
		return 0;
	const std::string id = element.memo.elemInfoString->ToUTF8 ();
	if (id.size () <= prefix.size () || id.compare (0, prefix.size (), prefix) != 0 || id.size () > prefix.size () + MaxDigits)
		return 0;
	const std::string digits = id.substr (prefix.size ());
	if (!std::all_of (digits.begin (), digits.end (), [] (char c) { return c >= '0' && c <= '9'; }))
		return 0;
	return std::stol (digits);
}

namespace {

// Keeps a looked-up counter true across one change of an element.
void UpdateAutomaticIds (ProjectState& project, const ElementData* previous, const ElementData* next)
{
	// The old version's number is taken out before the new one's is added, so a changed id moves
	// from one number to the other. Null stands for a side that does not exist: no previous when
	// an element is made, no next when it is erased.
	for (const ElementData* element : { previous, next }) {
		if (element == nullptr)
			continue;
		const auto counter = project.automaticIds.find (element->element.header.type.typeID);
		// A type whose counter was never looked up has nothing to keep true and is passed over.
		if (counter == project.automaticIds.end ())
			continue;
		const long number = AutomaticIdNumber (*element, counter->second.Prefix ());
		if (element == previous)
			counter->second.Remove (number);
		else
			counter->second.Add (number);
	}
}

}

// The key of the inhabitants index: a label's parent, otherwise the host. An opening's marker gets
// none, although it is tied to its window or door.
API_Guid InhabitedElementOf (const ElementData& data)
{
	if (data.element.header.type.typeID == API_LabelID)
		return data.element.label.parent;
	return IsOpeningMarker (data) ? APINULLGuid : HostElementOf (data);
}

// The first match wins, so a window brought in by a hotlink instance goes with that instance and
// not with its wall.
API_Guid DeletionOwnerOf (const ElementData& data)
{
	const StoredRecord& element = data.element;
	if (!IsNullGuid (element.header.hotlinkGuid))
		return element.header.hotlinkGuid;	// what a hotlink instance brought in
	if (element.header.type.typeID == API_SectElemID)
		return element.sectElem.parentGuid;
	if (element.header.type.typeID == API_LabelID)
		return element.label.parent;	// an associative label goes with what it labels
	return HostElementOf (data);
}

// The keys under which an element is filed in the dependents index, without null or repeated
// guids. The order follows from the element's data alone, so FollowTies can compare two results
// directly.
std::vector<API_Guid> DependentTiesOf (const ElementData& data)
{
	std::vector<API_Guid> ties;
	if (IsOpeningMarker (data))
		return ties;	// a marker goes with its window or door, and nothing goes with it
	const auto add = [&] (const API_Guid& guid) {
		if (!IsNullGuid (guid) && std::find (ties.begin (), ties.end (), guid) == ties.end ())
			ties.push_back (guid);
	};
	// A tie that the inhabitants index already holds is not repeated here: a plain label goes with
	// its parent and adds nothing, while a label from a hotlink instance adds the instance.
	if (const API_Guid owner = DeletionOwnerOf (data); owner != InhabitedElementOf (data))
		add (owner);
	if (data.element.header.type.typeID == API_DimensionID && data.memo.dimElems.has_value ())
		for (const API_DimElem& point : *data.memo.dimElems)
			add (point.base.guid);
	// An Opening changes the bodies of what it cuts beyond its parent: those find it here.
	if (data.element.header.type.typeID == API_OpeningID && data.opening != nullptr)
		for (const API_Guid& cut : data.opening->cutElements)
			if (cut != InhabitedElementOf (data))
				add (cut);
	// The parts a memo lists name no owner in their records (railing segments are no elements at
	// all): their entries name it, so a part finds its owner without a walk over the project.
	if (ListsParts (data)) {
		// A set replaces the linear search of `add`, as part lists can be long. It starts from the
		// ties found so far, and the element's own guid is left out so that nothing depends on
		// itself.
		std::unordered_set<API_Guid> tied (ties.begin (), ties.end ());
		const auto addPart = [&] (const API_Guid& guid) {
			if (!IsNullGuid (guid) && guid != data.element.header.guid && tied.insert (guid).second)
				ties.push_back (guid);
		};
		for (const auto& [name, guids] : data.memo.subelementLists)
			for (const API_Guid& guid : guids)
				addPart (guid);
		if (data.memo.railingSegments.has_value ())
			for (const API_RailingSegmentType& segment : *data.memo.railingSegments)
				addPart (segment.guid);
	}
	return ties;
}

// Dimensions and Openings are left out because they tie themselves to measured points and cut
// elements, which are no parts. TiedAsListedPart relies on this.
bool ListsParts (const ElementData& data)
{
	const API_ElemTypeID type = data.element.header.type.typeID;
	return type != API_DimensionID && type != API_OpeningID && !IsOpeningMarker (data) &&
		   (!data.memo.subelementLists.empty () || data.memo.railingSegments.has_value ());
}

// Expects `part` to be a guid the owner is already tied to, as when the owner was found under it
// in the dependents index. It searches no list, so an unrelated guid would also give true.
bool TiedAsListedPart (const ElementData& owner, const API_Guid& part)
{
	// Of the ties of an element that lists parts, only what it goes with is not a part.
	return ListsParts (owner) && !IsNullGuid (part) && part != owner.element.header.guid && part != DeletionOwnerOf (owner);
}

namespace {

// The inhabitants and dependents indexes follow each stored version of an element, whichever path
// stored it.
void FollowTies (ProjectState& project, const ElementData* previous, const ElementData& next)
{
	const API_Guid& guid = next.element.header.guid;
	const API_Guid host = InhabitedElementOf (next);
	const API_Guid previousHost = previous != nullptr ? InhabitedElementOf (*previous) : APINULLGuid;
	// Two null hosts are equal too, so an element without a host never touches the index.
	if (host != previousHost) {
		UnlistTie (project.inhabitants, previousHost, guid);
		ListTie (project.inhabitants, host, guid);
	}
	const std::vector<API_Guid> ties = DependentTiesOf (next);
	const std::vector<API_Guid> previousTies = previous != nullptr ? DependentTiesOf (*previous) : std::vector<API_Guid> {};
	if (ties == previousTies)
		return;
	// Only ties that are gone are taken out, and ListTie skips those already there. From {A,B} to
	// {B,C}, A is removed, B stays in place and C is added.
	for (const API_Guid& tie : previousTies)
		if (std::find (ties.begin (), ties.end (), tie) == ties.end ())
			UnlistTie (project.dependents, tie, guid);
	for (const API_Guid& tie : ties)
		ListTie (project.dependents, tie, guid);
}

}

// Moves an element into a block that may be shorter than ElementData, so the record is copied only
// as far as its own type reaches; a full copy would write past the block. A new field of
// ElementData has to be named in this list, or a stored element loses it.
ElementData::ElementData (InCompactBlock, ElementData&& other)
	: memo (std::move (other.memo)), database (other.database), locked (other.locked), creationIndex (other.creationIndex),
	  opening (std::move (other.opening)), element (StoredRecord::UpToOwnRecord {}, other.element)
{
}

namespace {

// A stored element: the reference count and the element in one block, as long as the element's
// fields and its own type's record need, in steps of 64 bytes. A column and its segment take a
// third of what two blocks of the largest record (a zone's) would.
constexpr size_t CompactStep = 64;
constexpr size_t RecordOffset = sizeof (ElementData) - sizeof (StoredRecord);	// the record is last
// The smallest block holds at least everything in front of the type's own record; the added 1
// leaves room beyond that point even when it falls exactly on a step.
constexpr size_t FewestSteps = (RecordOffset + offsetof (StoredRecord, wall)) / CompactStep + 1;
// Rounds up, so the largest block takes a whole element: a size of 1000 would need (1000 + 63) /
// 64 = 16 steps.
constexpr size_t MostSteps = (sizeof (ElementData) + CompactStep - 1) / CompactStep;

void* PlaceIn (std::byte* bytes)
{
	return bytes;
}

// Raw storage for one element, cut to a number of steps. The element is built in place, so the
// destructor has to end its life by hand, and copying is barred because copied bytes would not be
// an element.
template <size_t Steps>
struct CompactBlock {
	explicit CompactBlock (ElementData&& element) { new (PlaceIn (bytes)) ElementData (ElementData::InCompactBlock {}, std::move (element)); }
	~CompactBlock () { Element ()->~ElementData (); }
	CompactBlock (const CompactBlock&) = delete;
	CompactBlock& operator= (const CompactBlock&) = delete;
	// The object was built inside a byte array, so std::launder is needed to get a valid pointer
	// to it.
	const ElementData* Element () const { return std::launder (reinterpret_cast<const ElementData*> (bytes)); }

	alignas (ElementData) std::byte bytes[std::min (Steps * CompactStep, sizeof (ElementData))];
};

template <size_t Steps>
ElementPtr MakeCompact (ElementData&& element)
{
	// make_shared puts the count and the block into one allocation. The returned pointer shares
	// ownership of the block but points to the element within it, so the block lives as long as
	// any holder of the element.
	auto block = std::make_shared<const CompactBlock<Steps>> (std::move (element));
	return ElementPtr (block, block->Element ());
}

// A table with one maker for each block size; entry k makes a block of FewestSteps + k steps. The
// size is a template argument, so a size known only at run time has to be turned into an index.
template <size_t... Steps>
constexpr std::array<ElementPtr (*) (ElementData&&), sizeof... (Steps)> CompactMakers (std::index_sequence<Steps...>)
{
	return { &MakeCompact<FewestSteps + Steps>... };
}

ElementPtr Compact (ElementData&& element)
{
	// The layout is measured once, on the first call. Every size here assumes that the record is
	// the last field, so a field added after it stops all storing with an exception instead of
	// being cut off.
	static const bool recordIsLast = [] {
		const ElementData probe;
		return reinterpret_cast<const char*> (&probe.element) - reinterpret_cast<const char*> (&probe) == std::ptrdiff_t (RecordOffset);
	} ();
	if (!recordIsLast)
		throw std::logic_error ("the element's record is not the last of its fields");
	static constexpr auto makers = CompactMakers (std::make_index_sequence<MostSteps - FewestSteps + 1> {});
	// With 500 bytes used, (500 + 63) / 64 gives 8 steps, a block of 512 bytes. The cap at the
	// full size and the raise to FewestSteps keep the index within the table.
	const size_t used = RecordOffset + StoredRecord::UsedSize (element.element.header.type.typeID);
	const size_t steps = (std::min (used, sizeof (ElementData)) + CompactStep - 1) / CompactStep;
	return makers[std::max (steps, FewestSteps) - FewestSteps] (std::move (element));
}

}

ElementPtr CompactElement (ElementData&& element)
{
	return Compact (std::move (element));
}

// Stores a finished version and updates the ties, the held guids and the order's stamp. The caller
// answers for the rest: derived fields, creation index, user id, wall ends and id counters, which
// PutElement takes care of.
void ReplaceElement (ProjectState& project, ElementData&& element)
{
	const API_Guid guid = element.element.header.guid;
	const ElementData* before = FindElement (project, guid);
	// However the element's guid came (handed out, read, derived or given), NewGuid knows it from here on.
	if (before == nullptr)
		RecordHeldGuid (guid);
	// Has to run before the new version is stored, because `before` points to the old one, which
	// the assignment below may release.
	FollowTies (project, before, element);
	// Reads the element, so it stands before the line that moves it away.
	project.elementOrder.SetStamp (guid, element.creationIndex, element.element.header.modiStamp);
	project.elements[guid] = Compact (std::move (element));
}

void ReplaceElement (ProjectState& project, ElementPtr element)
{
	// Works on a copy, because a stored version is const and may have other holders.
	ReplaceElement (project, ElementData (*element));
}

namespace {

// The thickness of a composite structure: its skins' together; none for a composite the project
// lacks or one without a skin of thickness, where the record's own thickness stands.
std::optional<double> CompositeThicknessOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex composite)
{
	if (structure != API_CompositeStructure)
		return std::nullopt;
	const AttributeData* attribute = FindAttribute (project, API_CompWallID, composite);
	if (attribute == nullptr)
		return std::nullopt;
	double total = 0.0;
	// A skin of negative thickness counts as none, so it cannot thin the others.
	for (const acstub::CompositeSkin& skin : attribute->skins)
		total += skin.thickness > 0.0 ? skin.thickness : 0.0;
	// To the nanometre, so that skins of 0.02, 0.10 and 0.03 make a wall of 0.15, not of the sum's
	// last binary digit.
	total = std::round (total * 1e9) / 1e9;
	return total > 0.0 ? std::optional<double> (total) : std::nullopt;
}

}

namespace {

// The structure and composite are copies, but the thickness is a pointer into the record, so
// writing through it changes the record and it must not outlive it.
struct ThicknessFields {
	API_ModelElemStructureType structure;
	API_AttributeIndex         composite;
	double*                    thickness;
};

std::optional<ThicknessFields> ThicknessFieldsOf (StoredRecord& element)
{
	switch (element.header.type.typeID) {
		case API_WallID:	return ThicknessFields { element.wall.modelElemStructureType, element.wall.composite, &element.wall.thickness };
		case API_SlabID:	return ThicknessFields { element.slab.modelElemStructureType, element.slab.composite, &element.slab.thickness };
		case API_RoofID:	return ThicknessFields { element.roof.modelElemStructureType, element.roof.composite, &element.roof.thickness };
		case API_ShellID:	return ThicknessFields { element.shell.modelElemStructureType, element.shell.composite, &element.shell.thickness };
		default:			return std::nullopt;
	}
}

}

// A composite wall, slab, roof or shell is as thick as its composite: the thickness of its record
// follows the skins, whatever was written to it (the thickness of a request is a basic element's).
void FollowCompositeThickness (const ProjectState& project, StoredRecord& element)
{
	if (const std::optional<ThicknessFields> fields = ThicknessFieldsOf (element))
		if (const std::optional<double> total = CompositeThicknessOf (project, fields->structure, fields->composite))
			*fields->thickness = *total;
}

namespace {

// Has to name the same types as ThicknessFieldsOf: FollowedComposite uses that function's result
// without testing it, so it may only be called where this is true.
bool HasThickness (const ElementData& data)
{
	const API_ElemTypeID type = data.element.header.type.typeID;
	return type == API_WallID || type == API_SlabID || type == API_RoofID || type == API_ShellID;
}

// The element with its record's thickness taken from its composite; none when that is already so.
std::optional<ElementData> FollowedComposite (const ProjectState& project, const ElementData& data)
{
	// The trial is made on a copy of the record alone; the whole element with its memo is copied
	// only when the thickness really changes.
	StoredRecord record = data.element;
	const std::optional<ThicknessFields> fields = ThicknessFieldsOf (record);
	const double was = *fields->thickness;
	FollowCompositeThickness (project, record);
	if (*fields->thickness == was)
		return std::nullopt;
	std::optional<ElementData> changed (data);
	changed->element = record;
	return changed;
}

// Runs after the walk that gathered the elements, since PutElement writes to the very map being
// walked. Each element gets a new stamp, as for any other change.
void PutFollowed (ProjectState& project, std::vector<ElementData>& changed)
{
	for (ElementData& element : changed) {
		element.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (element));
	}
}

}

// Checks every element with a thickness, so it holds whichever composite changed.
void FollowCompositeChanges (ProjectState& project)
{
	std::vector<ElementData> changed;
	for (const auto& [guid, data] : project.elements)
		if (data != nullptr && HasThickness (*data))
			if (std::optional<ElementData> followed = FollowedComposite (project, *data))
				changed.push_back (std::move (*followed));
	PutFollowed (project, changed);
}

// Looks only at elements whose stored version differs from the one in `following`. A version
// shared by both states is skipped, so it has to agree with the project's composites already.
void FollowCompositeChanges (ProjectState& project, const ProjectState& following)
{
	using Buckets = SharedBucketMap<ElementPtr>;
	std::vector<ElementData> changed;
	for (size_t i = 0; i < Buckets::BucketCount; ++i) {
		const Buckets::Bucket* mine = project.elements.BucketAt (i);
		const Buckets::Bucket* theirs = following.elements.BucketAt (i);
		// A bucket shared by both states holds the same elements and is passed over whole.
		if (mine == nullptr || mine == theirs)
			continue;
		for (const auto& [guid, data] : *mine) {
			// The type first: most elements have no thickness, and the look-up costs more.
			if (data == nullptr || !HasThickness (*data))
				continue;
			// The same pointer means the same stored version. Without a bucket on the other side,
			// every element of this one is looked at.
			if (theirs != nullptr)
				if (const auto found = theirs->find (guid); found != theirs->end () && found->second == data)
					continue;
			if (std::optional<ElementData> followed = FollowedComposite (project, *data))
				changed.push_back (std::move (*followed));
		}
	}
	PutFollowed (project, changed);
}

// Packs the nearest grid point into a guid, x in the first eight bytes and y in the last, so that
// the end cells can use an index keyed by guid. Two points close together may still round to
// neighbouring cells. The flipped bit is the same for all cells, so different cells keep different
// keys.
API_Guid WallEndCellOf (const API_Coord& point)
{
	const Int64 cell[2] = { std::llround (point.x * WallEndGrid), std::llround (point.y * WallEndGrid) };
	API_Guid guid {};
	static_assert (sizeof (cell) == sizeof (guid.bytes));
	std::memcpy (guid.bytes.data (), cell, sizeof (cell));
	guid.bytes[15] ^= 0x80;		// the cell of the origin is no null guid
	return guid;
}

// The full way to store an element, new or changed: it settles the fields, takes identity from the
// stored version, then moves each index from the old version to the new one. Guids and types
// needed later are read before the element is moved away.
void PutElement (ProjectState& project, ElementData element, bool parametersShared)
{
	const API_Guid guid = element.element.header.guid;
	// Comes before UpdateDerivedFields, which copies a straight wall's thickness to thickness1: a
	// composite of 0.15 sets the thickness first, and thickness1 then follows it.
	FollowCompositeThickness (project, element.element);
	UpdateDerivedFields (element);
	// Skipped when the caller says that the parameters are shared already.
	if (!parametersShared)
		ShareEqualParameters (element.memo.params);
	const ElementData* existing = FindElement (project, guid);
	// An element made in the Teamwork project is its maker's; one from the solo project nobody's.
	if (existing == nullptr) {
		element.element.header.userId = acstub::IsTeamworkProject () ? acstub::CurrentTeamworkMember () : 0;
		acstub::ReserveForMaker (guid);
		element.creationIndex = project.nextCreationIndex++;
	} else {
		// A change keeps the maker and the creation index of the stored version, whatever the
		// given element carries.
		element.element.header.userId = existing->element.header.userId;
		element.creationIndex = existing->creationIndex;
	}
	const API_Guid owner = OpeningOwner (element);
	const ElementData* previous = existing;
	const API_Guid previousOwner = previous != nullptr ? OpeningOwner (*previous) : APINULLGuid;
	const API_Guid host = InhabitedElementOf (element);
	UpdateAutomaticIds (project, previous, &element);
	// Opening markers are not entered in the element order.
	if (previous == nullptr && !IsOpeningMarker (element))
		project.elementOrder.Append (guid, element.creationIndex, element.element.header.modiStamp);
	const API_ElemTypeID type = element.element.header.type.typeID;
	const bool endsMove = !SameWallEnds (previous, element);
	// The old ends are taken out while the old version still exists; the new ones are listed below
	// from the version just stored.
	if (endsMove)
		ListWallEnds (project, previous, false);
	ReplaceElement (project, std::move (element));
	if (endsMove)
		ListWallEnds (project, FindElement (project, guid), true);
	// An opening now in the wall sets its flag at once: no walk over the project per opening.
	if (previousOwner != owner) {
		UnlistWallOpening (project, previousOwner, guid);
		ListWallOpening (project, owner, guid);
	}
	// Costs one look-up when the flag is already set, so it runs on every put and not only when
	// the owner changes.
	MarkWallOpening (project, owner, type);
	// The wall left behind is refreshed after the opening is off its list. When the only window
	// moves from wall A to wall B, A loses hasWindow here, and B gained it one step earlier.
	if (previousOwner != owner)
		RefreshWallOpenings (project, previousOwner);
	FollowHostDesignOption (project, guid, host);
}

// Takes out one element and whatever is kept under its guid; an unknown guid does nothing. Its
// inhabitants and dependents are not erased along with it, only the marker of a window or door is.
void EraseElement (ProjectState& project, const API_Guid& guid)
{
	const ElementData* element = FindElement (project, guid);
	if (element == nullptr)
		return;
	// The owner and the marker are copied now because they are needed after the element is gone.
	const API_Guid owner = OpeningOwner (*element);
	const API_Guid marker = MarkerGuidOf (*element);
	project.elementOrder.Erase (guid, element->creationIndex);
	// The keys are worked out by the same functions that listed the element, so each entry made
	// for the stored version is found again.
	UnlistTie (project.inhabitants, InhabitedElementOf (*element), guid);
	for (const API_Guid& tie : DependentTiesOf (*element))
		UnlistTie (project.dependents, tie, guid);
	ListWallEnds (project, element, false);
	UpdateAutomaticIds (project, element, nullptr);
	NextStamp (project);	// a removal changes what the 3D model and the drawings are made of
	// From here on `element` may point to nothing; what follows uses only the copied guids.
	project.elements.erase (guid);
	ForgetLinksOf (project, guid);
	ForgetGroupMembership (project, guid);
	ForgetTrimsAndMergesOf (project, guid);
	ForgetSolidLinksOf (project, guid);
	// What is kept by element goes with it; an undo brings both back.
	project.elementCategoryValues.erase (guid);
	SetElementClassifications (project, guid, {});
	project.elementPropertyValues.erase (guid);
	project.urlReferences.erase (guid);
	project.elementUserData.erase (guid);
	project.drawingSourceBoxes.erase (guid);
	ForgetIfcDataOf (project, guid);
	ForgetDesignOptionOf (project, guid);
	ForgetHotlinkTiesOf (project, guid);
	// A window's or door's marker goes with it.
	if (const ElementData* kept = FindElement (project, marker); kept != nullptr && IsOpeningMarker (*kept)) {
		// Erased directly, without a second round through this function: a marker has no host, no
		// ties and no place in the element order, so only these stores are cleared.
		project.elements.erase (marker);
		SetElementClassifications (project, marker, {});
		project.elementUserData.erase (marker);
		ForgetLinksOf (project, marker);
		ForgetGroupMembership (project, marker);
	}
	// Taken off the list before the flags are worked out again, so the wall does not count the
	// erased opening. If the wall is gone as well, the refresh finds nothing and returns.
	UnlistWallOpening (project, owner, guid);
	RefreshWallOpenings (project, owner);
}

}
