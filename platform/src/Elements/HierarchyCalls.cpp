// Hierarchical elements: the headers of the parts an element's memo lists, the part lists of
// stairs and railings, external hierarchical elements with their subelements, the owners of
// subelements, and Archicad's one editing mode.
#include "Elements/Hierarchy.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/MemoFile.hpp"
#include "Elements/MemoParts.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Hierarchy.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <cstring>

namespace acstub::model {

namespace {

// The header a part's record carries: the part element's own, or for a part that is no element
// of the project (a railing segment) its guid and type on the owner's story.
API_Elem_Head HierarchyPartHead (const ProjectState& project, const API_Guid& guid, API_ElemTypeID type, const ElementData& owner)
{
	// The type argument plays no part here: an element found by the guid gives its own header,
	// whatever its type.
	if (const ElementData* part = FindElement (project, guid); part != nullptr)
		return part->element.header;
	// Zeroed first, so that fields other than type, guid, story and layer have a defined value.
	API_Elem_Head head {};
	head.type = API_ElemType (type);
	head.guid = guid;
	head.floorInd = owner.element.header.floorInd;
	head.layer = owner.element.header.layer;
	return head;
}

// The records carry no count, so it comes from the size of the memory block: a block of 3 * sizeof
// (Record) bytes gives 3. A null pointer counts as 0, which lets callers pass memo fields that
// were not filled.
template <typename Record>
size_t HierarchyRecordCount (const Record* records)
{
	return records == nullptr ? 0 : static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (records))) / sizeof (Record);
}

// Curtain wall parts and railing segments name their own guid in the record.
template <typename Record>
void HierarchyHeadsByGuid (const ProjectState& project, const ElementData& owner, Record* records, API_ElemTypeID type)
{
	// The guids must already be in the records, so this runs after the memo parts were handed out.
	for (size_t i = 0; i < HierarchyRecordCount (records); ++i)
		records[i].head = HierarchyPartHead (project, records[i].guid, type, owner);
}

// Beam and column segments are elements that name their owner; the owner's memo lists them in
// the order they were made. A record without an element keeps a null guid.
template <typename Record>
void HierarchyHeadsBySegment (const ProjectState& project, const ElementData& owner, Record* records, API_ElemTypeID type,
							  Record StoredRecord::* segmentRecord)
{
	const size_t count = HierarchyRecordCount (records);
	if (count == 0)
		return;
	// Records and segments are paired by position, as a segment record is not matched by a guid.
	// next is the first record still without a header.
	size_t next = 0;
	// The segments live in their owner: its inhabitants list them, in creation order.
	for (const ElementData* part : PartsOf (project, owner.element.header.guid, { type })) {
		// Segments beyond the number of records are ignored, so the loop cannot write past the
		// block.
		if (next == count)
			break;
		// The segment's own record must name this owner; other parts found with it do not use up a
		// record.
		if ((part->element.*segmentRecord).owner == owner.element.header.guid)
			records[next++].head = part->element.header;
	}
	// With 3 records and 2 segments found, the third gets a zero header with just the type and the
	// owner's story.
	for (; next < count; ++next) {
		records[next].head = {};
		records[next].head.type = API_ElemType (type);
		records[next].head.floorInd = owner.element.header.floorInd;
	}
}

// One further part list: the memo field, its file name, the mask bit and the parts' type.
struct HierarchyList {
	// Serves as the key in subelementLists and in the project file, so changing it cuts off lists
	// already saved under the old name.
	const char*    name;
	// Lists may share a bit: APIMemoMask_RailingRail asks for rails, toprails and handrails
	// together.
	UInt64         mask;
	API_ElemTypeID type;
	size_t         recordSize;
	// Lets GiveHierarchyList write the header through raw bytes, without knowing the record type
	// of the list.
	size_t         headOffset;
	// get and set reach the list's own field of a memo as an untyped pointer, so one loop can
	// serve all the record types.
	void* (*get) (const API_ElementMemo& memo);
	void (*set) (API_ElementMemo& memo, void* block);
};

// The memo field is a template argument rather than a function argument, so the two lambdas
// capture nothing and convert to the plain function pointers of HierarchyList. Size and header
// offset are taken from the same Record, which keeps them in step with the field.
template <typename Record, Record* API_ElementMemo::* Slot>
HierarchyList HierarchyListRow (const char* name, UInt64 mask, API_ElemTypeID type)
{
	return { name, mask, type, sizeof (Record), offsetof (Record, head),
			 [] (const API_ElementMemo& memo) -> void* { return memo.*Slot; },
			 [] (API_ElementMemo& memo, void* block) { memo.*Slot = static_cast<Record*> (block); } };
}

using HierarchyMemo = API_ElementMemo;

// The one table that handing out, freeing, loading and checking the further lists all go by. A
// list without a row is not handed out, and its name is not accepted from the project file.
const std::vector<HierarchyList>& HierarchyLists ()
{
	static const std::vector<HierarchyList> lists {
		HierarchyListRow<API_CWJunctionType, &HierarchyMemo::cWallJunctions> ("cWallJunctions", APIMemoMask_CWallJunctions, API_CurtainWallJunctionID),
		HierarchyListRow<API_CWAccessoryType, &HierarchyMemo::cWallAccessories> ("cWallAccessories", APIMemoMask_CWallAccessories, API_CurtainWallAccessoryID),
		HierarchyListRow<API_StairRiserType, &HierarchyMemo::stairRisers> ("stairRisers", APIMemoMask_StairRiser, API_RiserID),
		HierarchyListRow<API_StairTreadType, &HierarchyMemo::stairTreads> ("stairTreads", APIMemoMask_StairTread, API_TreadID),
		HierarchyListRow<API_StairStructureType, &HierarchyMemo::stairStructures> ("stairStructures", APIMemoMask_StairStructure, API_StairStructureID),
		HierarchyListRow<API_RailingNodeType, &HierarchyMemo::railingNodes> ("railingNodes", APIMemoMask_RailingNode, API_RailingNodeID),
		HierarchyListRow<API_RailingPostType, &HierarchyMemo::railingPosts> ("railingPosts", APIMemoMask_RailingPost, API_RailingPostID),
		HierarchyListRow<API_RailingRailEndType, &HierarchyMemo::railingRailEnds> ("railingRailEnds", APIMemoMask_RailingRailEnd, API_RailingRailEndID),
		HierarchyListRow<API_RailingRailConnectionType, &HierarchyMemo::railingRailConnections> ("railingRailConnections", APIMemoMask_RailingRailConnection, API_RailingRailConnectionID),
		HierarchyListRow<API_RailingRailEndType, &HierarchyMemo::railingHandrailEnds> ("railingHandrailEnds", APIMemoMask_RailingRailEnd, API_RailingHandrailEndID),
		HierarchyListRow<API_RailingRailConnectionType, &HierarchyMemo::railingHandrailConnections> ("railingHandrailConnections", APIMemoMask_RailingRailConnection, API_RailingHandrailConnectionID),
		HierarchyListRow<API_RailingRailEndType, &HierarchyMemo::railingToprailEnds> ("railingToprailEnds", APIMemoMask_RailingRailEnd, API_RailingToprailEndID),
		HierarchyListRow<API_RailingRailConnectionType, &HierarchyMemo::railingToprailConnections> ("railingToprailConnections", APIMemoMask_RailingRailConnection, API_RailingToprailConnectionID),
		HierarchyListRow<API_RailingRailType, &HierarchyMemo::railingRails> ("railingRails", APIMemoMask_RailingRail, API_RailingRailID),
		HierarchyListRow<API_RailingToprailType, &HierarchyMemo::railingToprails> ("railingToprails", APIMemoMask_RailingRail, API_RailingToprailID),
		HierarchyListRow<API_RailingHandrailType, &HierarchyMemo::railingHandrails> ("railingHandrails", APIMemoMask_RailingRail, API_RailingHandrailID),
		HierarchyListRow<API_RailingPatternType, &HierarchyMemo::railingPatterns> ("railingPatterns", APIMemoMask_RailingPattern, API_RailingPatternID),
		HierarchyListRow<API_RailingInnerPostType, &HierarchyMemo::railingInnerPosts> ("railingInnerPosts", APIMemoMask_RailingInnerPost, API_RailingInnerPostID),
		HierarchyListRow<API_RailingPanelType, &HierarchyMemo::railingPanels> ("railingPanels", APIMemoMask_RailingPanel, API_RailingPanelID),
		HierarchyListRow<API_RailingBalusterSetType, &HierarchyMemo::railingBalusterSets> ("railingBalusterSets", APIMemoMask_RailingBaluster, API_RailingBalusterSetID),
		HierarchyListRow<API_RailingBalusterType, &HierarchyMemo::railingBalusters> ("railingBalusters", APIMemoMask_RailingBaluster, API_RailingBalusterID),
	};
	return lists;
}

// Compares by text, since the row holds a C string and the argument is a std::string. Callers must
// handle null, which is the answer for a name with no row.
const HierarchyList* FindHierarchyList (const std::string& name)
{
	for (const HierarchyList& list : HierarchyLists ())
		if (name == list.name)
			return &list;
	return nullptr;
}

// The stored record is copied first and guid, owner and header are set over it, because the copy
// also overwrites the header that the caller has just written. Without a stored record the rest
// stays zero.
template <typename Record>
void GiveCurtainWallPartRecord (char* record, const Record* stored, const API_Guid& guid, const API_Guid& owner, const API_Elem_Head& head)
{
	Record& given = *reinterpret_cast<Record*> (record);
	if (stored != nullptr)
		given = *stored;
	given.guid = guid;
	given.owner = owner;
	given.head = head;
}

// Every record is zero but for its header and the owner, which follows the header in the records
// of ACAPI/APIHierarchy.hpp and is a field of its own in the curtain wall's; a curtain wall's
// junctions and accessories hand out their whole records (their frames among them).
GSErrCode GiveHierarchyList (const ProjectState& project, const ElementData& owner, const HierarchyList& list,
							 const std::vector<API_Guid>& guids, API_ElementMemo& memo)
{
	// Cleared memory is what makes the fields that are not set below read as zero.
	GSPtr block = BMAllocatePtr (static_cast<GSSize> (guids.size () * list.recordSize), ALLOCATE_CLEAR, 0);
	if (block == nullptr)
		return APIERR_MEMFULL;
	for (size_t i = 0; i < guids.size (); ++i) {
		char* record = block + i * list.recordSize;
		const API_Elem_Head head = HierarchyPartHead (project, guids[i], list.type, owner);
		std::memcpy (record + list.headOffset, &head, sizeof (head));
		const ElementData* part = FindElement (project, guids[i]);
		// A guid may name an element of another type. Its junction or accessory record is then not
		// read, and the given record carries just guid, owner and header.
		const bool whole = part != nullptr && part->element.header.type.typeID == list.type;
		if (list.type == API_CurtainWallJunctionID) {
			GiveCurtainWallPartRecord (record, whole ? &part->element.cwJunction : nullptr, guids[i], owner.element.header.guid, head);
		} else if (list.type == API_CurtainWallAccessoryID) {
			GiveCurtainWallPartRecord (record, whole ? &part->element.cwAccessory : nullptr, guids[i], owner.element.header.guid, head);
		} else {
			// This relies on the owner's guid lying directly behind a header at the start of the
			// record. A record type laid out differently needs a branch of its own, as the curtain
			// wall's have.
			std::memcpy (record + sizeof (API_Elem_Head), &owner.element.header.guid, sizeof (API_Guid));
		}
	}
	// From here the block belongs to the memo, and DisposeSubelementParts frees it through the
	// same row.
	list.set (memo, block);
	return NoError;
}

// ---- owners ----------------------------------------------------------------------------------

bool IsMainHierarchicalType (API_ElemTypeID type)
{
	// These types head a hierarchy of their own. HierarchyParentOf seeks no listing owner for
	// them, and the owner call reports them as main elements even when they have no parts.
	switch (type) {
		case API_CurtainWallID:
		case API_StairID:
		case API_RailingID:
		case API_BeamID:
		case API_ColumnID:
		case API_ExternalElemID:
			return true;
		default:
			return false;
	}
}

// The element whose memo lists the guid among its further parts or its railing segments (the
// earliest made, should two list it): the part's entry of what goes with it names its owners.
std::optional<API_Guid> HierarchyListingOwner (const ProjectState& project, const API_Guid& guid)
{
	const ElementData* first = nullptr;
	// The dependents entry narrows the search to elements tied to the guid; TiedAsListedPart then
	// keeps those that list it as a part. Of two that do, with creation indices 12 and 7, the one
	// with 7 wins, whatever the order of the candidates.
	if (const auto listed = project.dependents.find (guid); listed != project.dependents.end ())
		for (const API_Guid& candidate : listed->second)
			if (const ElementData* element = FindElement (project, candidate);
				element != nullptr && TiedAsListedPart (*element, guid) && (first == nullptr || element->creationIndex < first->creationIndex))
				first = element;
	if (first != nullptr)
		return first->element.header.guid;
	// Reached when no element lists the guid: it may still be a subelement of an external element,
	// which has an index of its own.
	if (const auto owner = project.externalSubelementOwners.find (guid); owner != project.externalSubelementOwners.end ())
		return owner->second;
	return std::nullopt;
}

// The immediate parent: none for an element that is no part of another; APIERR_BADID for a guid
// that names nothing of the project.
GSErrCode HierarchyParentOf (const ProjectState& project, const API_Guid& guid, std::optional<API_Guid>& parent)
{
	parent.reset ();
	if (const ElementData* element = FindElement (project, guid); element != nullptr) {
		const StoredRecord& e = element->element;
		// The types named here carry their owner in their own record. For the others the owner has
		// to be found from the lists that name the part.
		switch (e.header.type.typeID) {
			case API_CurtainWallSegmentID: parent = e.cwSegment.owner; break;
			case API_CurtainWallFrameID: parent = e.cwFrame.owner; break;
			case API_CurtainWallPanelID: parent = e.cwPanel.owner; break;
			case API_CurtainWallJunctionID: parent = e.cwJunction.owner; break;
			case API_CurtainWallAccessoryID: parent = e.cwAccessory.owner; break;
			case API_BeamSegmentID: parent = e.beamSegment.owner; break;
			case API_ColumnSegmentID: parent = e.columnSegment.owner; break;
			default:
				if (!IsMainHierarchicalType (e.header.type.typeID))
					parent = HierarchyListingOwner (project, guid);
				break;
		}
		// A null owner or one that is the element itself counts as no parent, so a caller climbing
		// the chain does not stay on the same guid.
		if (parent.has_value () && (IsNullGuid (*parent) || *parent == guid))
			parent.reset ();
		return NoError;
	}
	// An external element is a root: it exists, so there is no error, and it has no parent.
	if (FindExternalElement (project, guid) != nullptr)
		return NoError;
	// The guid names neither an element nor an external element, but it may be a part that exists
	// just as a list entry, such as a railing segment or an external subelement. With no owner
	// there either, it is unknown.
	parent = HierarchyListingOwner (project, guid);
	return parent.has_value () ? NoError : APIERR_BADID;
}

// The guids of subelements count as taken too, not just those of the external elements themselves.
bool HoldsExternalGuid (const ProjectState& project, const API_Guid& guid)
{
	// Both look-ups are hashed: a check per new guid must not walk the external elements.
	return project.externalElements.Contains (guid) || project.externalSubelementOwners.contains (guid);
}

// ---- the project file ------------------------------------------------------------------------

void SaveExternalElements (const ProjectState& project, short, Json& file)
{
	if (project.externalElements.empty ())
		return;
	Json list = Json::array ();
	for (const ExternalElementData& external : project.externalElements) {
		// A subelement is saved with guid, type and memo alone; story and layer are written once
		// for the external element and given back to its subelements on loading.
		Json subs = Json::array ();
		for (const ExternalSubelementData& sub : external.subelements) {
			const ElemTypeInfo* info = FindElemTypeInfo (sub.element.header.type.typeID);
			subs.push_back ({ { "guid", GuidText (sub.element.header.guid) }, { "type", info != nullptr ? info->name : "" }, { "memo", MemoToJson (sub.memo) } });
		}
		Json item = { { "guid", GuidText (external.header.guid) } };
		// A null class is left out of the file, and the loader reads the class as optional to
		// match.
		if (!IsNullGuid (external.header.type.classID))
			item["classId"] = GuidText (external.header.type.classID);
		item["floorInd"] = external.header.floorInd;
		item["layer"] = external.header.layer.ToInt32_Deprecated ();
		item["subelements"] = std::move (subs);
		list.push_back (std::move (item));
	}
	file["externalElements"] = std::move (list);
}

void LoadExternalElements (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "externalElements", [&] (const Json& item, const std::string& where) {
		ExternalElementData external;
		external.header.type = API_ElemType (API_ExternalElemID);
		external.header.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
		external.header.type.classID = ReadOptionalGuid (item, "classId", where);
		if (item.contains ("floorInd"))
			external.header.floorInd = ReadIntegerValue<short> (item["floorInd"], where + ".floorInd");
		// A file that names no layer puts the element on layer 1, as
		// AddExternalHierarchicalElement does.
		external.header.layer = API_AttributeIndex (item.contains ("layer") ? ReadIntegerValue<Int32> (item["layer"], where + ".layer") : 1);
		ForEachListed (item, "subelements", [&] (const Json& subItem, const std::string& subPlace) {
			const std::string subWhere = where + "." + subPlace;
			// An unknown type name stops the load with its place in the file, since the
			// subelement's header could not be given a type.
			const std::optional<API_ElemTypeID> type = ElemTypeFromName (ReadText (Member (subItem, "type", subWhere), subWhere + ".type"));
			if (!type.has_value ())
				throw std::runtime_error (subWhere + ".type: not an element type");
			ExternalSubelementData sub {};
			sub.element.header.type = API_ElemType (*type);
			sub.element.header.guid = ReadGuid (Member (subItem, "guid", subWhere), subWhere + ".guid");
			// Story and layer come from the external header, which is why that header is read in
			// full before the list of subelements.
			sub.element.header.floorInd = external.header.floorInd;
			sub.element.header.layer = external.header.layer;
			if (subItem.contains ("memo"))
				sub.memo = MemoFromJson (subItem["memo"], subWhere + ".memo");
			external.subelements.push_back (std::move (sub));
		});
		// Goes through the common function so that the subelements are indexed as well; the owner
		// look-up and the guid check depend on that index.
		AddExternalElement (project, std::move (external));
	});
}

void CloseEditMode (Session& session, ResetDepth)
{
	// Drops the snapshot of the project held by the mode without restoring it, whatever the depth
	// of the reset.
	session.editMode.reset ();
}

// The parts a curtain wall lists are elements of their own: a list that names one gone hands a
// script a guid that reads nothing.
void CheckPartLists (const ProjectState& project, std::vector<std::string>& broken)
{
	std::unordered_set<API_Guid> listedParts;
	for (const auto& [guid, element] : project.elements) {
		// An entry of the map can be empty, so it is tested before its memo is read.
		if (element == nullptr)
			continue;
		const ElementMemoData& memo = element->memo;
		// A guid that names an element of the wrong type is reported just like one that names
		// nothing.
		const auto check = [&, owner = guid] (const char* list, const API_Guid& part, API_ElemTypeID type) {
			const ElementData* found = FindElement (project, part);
			if (found == nullptr || found->element.header.type.typeID != type)
				broken.push_back ("the " + std::string (list) + " of " + GuidText (owner) + " name " + GuidText (part) + ", which is no element of that kind");
		};
		// One generic helper for three record types; a list the memo does not have is passed over.
		const auto checkRecords = [&] (const auto& records, const char* list, API_ElemTypeID type) {
			if (records.has_value ())
				for (const auto& record : *records)
					check (list, record.guid, type);
		};
		checkRecords (memo.cWallSegments, "cWallSegments", API_CurtainWallSegmentID);
		checkRecords (memo.cWallFrames, "cWallFrames", API_CurtainWallFrameID);
		checkRecords (memo.cWallPanels, "cWallPanels", API_CurtainWallPanelID);
		for (const auto& [name, guids] : memo.subelementLists) {
			const HierarchyList* list = FindHierarchyList (name);
			// Of the further lists, those of junctions and accessories are tested for missing
			// elements. Names in the other lists raise no message here; their parts that do exist
			// are gathered below.
			if (list != nullptr && (list->type == API_CurtainWallJunctionID || list->type == API_CurtainWallAccessoryID))
				for (const API_Guid& part : guids)
					check (list->name, part, list->type);
		}
		// Gathered over the whole project first, because a part may come before its owner in the
		// element order that the second loop follows.
		for (const ElementData* part : ListedPartsOf (project, *element))
			listedParts.insert (part->element.header.guid);
	}
	// A stair or railing part names no owner of its own: one that no element lists was left behind
	// by an owner that went without it.
	for (const API_Guid& guid : project.elementOrder)
		if (const ElementData* part = FindElement (project, guid);
			part != nullptr && IsListedPartType (part->element.header.type.typeID) && listedParts.count (guid) == 0) {
			const ElemTypeInfo* info = FindElemTypeInfo (part->element.header.type.typeID);
			broken.push_back ("the element " + GuidText (guid) + " of type " + (info != nullptr ? info->name : "Unknown") +
							  " is a stair or railing part that no element lists");
		}
}

// The save and load hooks cover the external elements. The part lists travel with each element's
// memo instead, through SubelementPartsToJson and SubelementPartFromJson.
const DomainRegistration HierarchyDomain ({ "hierarchy", 405, nullptr, CloseEditMode, SaveExternalElements, LoadExternalElements, HoldsExternalGuid,
											nullptr, CheckPartLists });

}

bool IsListedPartType (API_ElemTypeID type)
{
	// A range test that leans on the order of the type ids: an id placed between the two ends
	// counts as a part unless it is excluded here, as the railing, itself an owner, is.
	return type >= API_RiserID && type <= API_RailingEndFinishID && type != API_RailingID;
}

std::vector<const ElementData*> ListedPartsOf (const ProjectState& project, const ElementData& owner)
{
	std::vector<const ElementData*> parts;
	const auto take = [&] (const API_Guid& guid) {
		// Skips the owner itself, so an element that lists its own guid does not become its own
		// part. A guid listed twice gives the part twice.
		if (const ElementData* part = FindElement (project, guid);
			part != nullptr && part != &owner && IsListedPartType (part->element.header.type.typeID))
			parts.push_back (part);
	};
	for (const auto& [name, guids] : owner.memo.subelementLists)
		for (const API_Guid& guid : guids)
			take (guid);
	// Railing segments are kept as records rather than as guids in subelementLists, so they need a
	// pass of their own.
	if (owner.memo.railingSegments.has_value ())
		for (const API_RailingSegmentType& segment : *owner.memo.railingSegments)
			take (segment.guid);
	return parts;
}

API_Guid WholeOwnerOf (const ProjectState& project, const ElementData& element)
{
	const API_ElemTypeID type = element.element.header.type.typeID;
	API_Guid owner = APINULLGuid;
	// Two ways to the owner: segments, frames and panels go by their host element, while stair and
	// railing parts are found through the element that lists them.
	switch (type) {
		case API_CurtainWallSegmentID:
		case API_CurtainWallFrameID:
		case API_CurtainWallPanelID:
		case API_BeamSegmentID:
		case API_ColumnSegmentID:
			owner = HostElementOf (element);
			break;
		default:
			if (IsListedPartType (type))
				owner = HierarchyListingOwner (project, element.element.header.guid).value_or (APINULLGuid);
			break;
	}
	// The owner has to exist and be another element. Otherwise the part counts as free, so one
	// whose owner is gone can still be deleted.
	return !IsNullGuid (owner) && owner != element.element.header.guid && FindElement (project, owner) != nullptr ? owner : APINULLGuid;
}

GSErrCode CheckDeletableAlone (const ProjectState& project, const ElementData& element, const std::unordered_set<API_Guid>& deleted)
{
	// With a beam B and its segment S, deleting S alone is refused, while deleting S and B in one
	// go passes.
	const API_Guid owner = WholeOwnerOf (project, element);
	return IsNullGuid (owner) || deleted.count (owner) != 0 ? NoError : APIERR_REFUSEDCMD;
}

void DropGoneParts (ProjectState& project, const std::unordered_set<API_Guid>& gone, std::vector<API_Guid>& changed)
{
	std::vector<const ElementData*> owners;
	for (const API_Guid& guid : gone) {
		// The parts must still be in the project when this runs, since their owners are read from
		// them. A guid already erased is skipped, and its entry in an owner's list would stay.
		const ElementData* part = FindElement (project, guid);
		if (part == nullptr)
			continue;
		const API_Guid owner = HostElementOf (*part);
		// An owner that goes as well needs no change to its lists.
		if (IsNullGuid (owner) || gone.count (owner) != 0)
			continue;
		if (const ElementData* found = FindElement (project, owner);
			found != nullptr && !found->memo.subelementLists.empty () && std::find (owners.begin (), owners.end (), found) == owners.end ())
			owners.push_back (found);
	}
	// The gone set has no order of its own: the owners change in creation order.
	std::sort (owners.begin (), owners.end (), [] (const ElementData* a, const ElementData* b) { return a->creationIndex < b->creationIndex; });
	for (const ElementData* owner : owners) {
		// Works on a copy and stores it with PutElement at the end, so the stored element is left
		// alone if nothing turns out to be dropped.
		ElementData copy = *owner;
		bool dropped = false;
		for (auto list = copy.memo.subelementLists.begin (); list != copy.memo.subelementLists.end ();) {
			std::vector<API_Guid>& guids = list->second;
			// remove_if moves the guids that stay to the front in their order: A, B, C without B
			// becomes A, C. When it returns the end, this list named none of those gone.
			const auto kept = std::remove_if (guids.begin (), guids.end (), [&] (const API_Guid& guid) { return gone.count (guid) != 0; });
			if (kept == guids.end ()) {
				++list;
				continue;
			}
			dropped = true;
			guids.erase (kept, guids.end ());
			// A list emptied goes as a whole: an owner without such parts lists none.
			list = guids.empty () ? copy.memo.subelementLists.erase (list) : std::next (list);
		}
		// An owner whose lists named none of the parts keeps its stamp and is not reported as
		// changed.
		if (!dropped)
			continue;
		// The guid is noted before the copy is moved into the project.
		changed.push_back (copy.element.header.guid);
		copy.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (copy));
	}
}

// ---- memo parts ------------------------------------------------------------------------------

GSErrCode GiveSubelementParts (const ProjectState& project, const ElementData& element, API_ElementMemo& memo, UInt64 mask)
{
	// These headers are filled without a look at mask: a part the caller did not ask for is a null
	// field in the memo, and the helpers do nothing for null.
	HierarchyHeadsByGuid (project, element, memo.cWallSegments, API_CurtainWallSegmentID);
	HierarchyHeadsByGuid (project, element, memo.cWallFrames, API_CurtainWallFrameID);
	HierarchyHeadsByGuid (project, element, memo.cWallPanels, API_CurtainWallPanelID);
	HierarchyHeadsByGuid (project, element, memo.railingSegments, API_RailingSegmentID);
	HierarchyHeadsBySegment (project, element, memo.beamSegments, API_BeamSegmentID, &StoredRecord::beamSegment);
	HierarchyHeadsBySegment (project, element, memo.columnSegments, API_ColumnSegmentID, &StoredRecord::columnSegment);
	for (const auto& [name, guids] : element.memo.subelementLists) {
		const HierarchyList* list = FindHierarchyList (name);
		// Skips a list with no row in the table and one whose bit the caller did not set.
		if (list == nullptr || (list->mask & mask) == 0)
			continue;
		if (GSErrCode err = GiveHierarchyList (project, element, *list, guids, memo); err != NoError) {
			// Frees the lists handed out before the failure too, so the caller is not left with a
			// half-filled memo to clean up.
			DisposeMemoParts (memo);
			return err;
		}
	}
	return NoError;
}

void DisposeSubelementParts (API_ElementMemo& memo)
{
	for (const HierarchyList& list : HierarchyLists ()) {
		GSPtr block = static_cast<GSPtr> (list.get (memo));
		BMKillPtr (&block);
		// The field is cleared after the block is freed, so freeing the same memo again finds no
		// stale pointer.
		list.set (memo, nullptr);
	}
}

template <typename Record>
void HierarchyClearHeads (MemoPart<std::vector<Record>>& records)
{
	if (records.has_value ())
		for (Record& record : *records)
			record.head = {};
}

void ClearSubelementHeads (ElementMemoData& data)
{
	// The same six record lists whose headers GiveSubelementParts fills. The two must stay in
	// step: a list cleared here but not filled there would be handed out with empty headers.
	HierarchyClearHeads (data.cWallSegments);
	HierarchyClearHeads (data.cWallFrames);
	HierarchyClearHeads (data.cWallPanels);
	HierarchyClearHeads (data.railingSegments);
	HierarchyClearHeads (data.beamSegments);
	HierarchyClearHeads (data.columnSegments);
}

void SubelementPartsToJson (const ElementMemoData& memo, Json& json)
{
	// Each list goes directly into the memo's own object under its name, as plain guids. Headers
	// are not saved, because they are made anew when the memo is handed out.
	for (const auto& [name, guids] : memo.subelementLists) {
		Json list = Json::array ();
		for (const API_Guid& guid : guids)
			list.push_back (GuidText (guid));
		json[name] = std::move (list);
	}
}

bool SubelementPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where)
{
	// False says that the name is no part list and leaves it to the caller. This comes before the
	// test of the value's shape, so an unrelated entry does not raise an error here.
	if (FindHierarchyList (name) == nullptr)
		return false;
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list of guids");
	// Creates the list even when the array is empty, so an empty list in the file stays an empty
	// list in the memo.
	std::vector<API_Guid>& guids = memo.subelementLists[name];
	for (size_t i = 0; i < json.size (); ++i)
		guids.push_back (ReadGuid (json[i], where + "[" + std::to_string (i) + "]"));
	return true;
}

void AddExternalElement (ProjectState& project, ExternalElementData external)
{
	// The index is filled before the move, which empties external. emplace keeps the first owner
	// if a subelement guid is already indexed.
	for (const ExternalSubelementData& sub : external.subelements)
		project.externalSubelementOwners.emplace (sub.element.header.guid, external.header.guid);
	project.externalElements.push_back (std::move (external));
}

const ExternalElementData* FindExternalElement (const ProjectState& project, const API_Guid& guid)
{
	return project.externalElements.Find (guid);
}

ExternalElementHooks& TheExternalElementHooks ()
{
	// One record for the whole process, with null function pointers until a domain sets them;
	// callers test each pointer before they use it.
	static ExternalElementHooks hooks;
	return hooks;
}

namespace {

std::unordered_map<API_Guid, ExternalClassHooks>& ExternalClasses ()
{
	// A static inside a function is built on its first use, so a domain may register while other
	// files' static objects are still being set up.
	static std::unordered_map<API_Guid, ExternalClassHooks> classes;
	return classes;
}

}

void RegisterExternalClass (const API_Guid& classId, const ExternalClassHooks& hooks)
{
	// Registering a class id again replaces its earlier hooks.
	ExternalClasses ()[classId] = hooks;
}

const ExternalClassHooks* FindExternalClass (const API_Guid& classId)
{
	const auto found = ExternalClasses ().find (classId);
	// The pointer leads into the map itself, so a later registration of the same class shows
	// through it.
	return found != ExternalClasses ().end () ? &found->second : nullptr;
}

std::vector<API_Guid> ExternalDependentsOf (const ProjectState& project, const std::unordered_set<API_Guid>& gone)
{
	std::vector<API_Guid> dependents;
	// One domain may register the same function for several classes. The set lets each distinct
	// function run once: three classes sharing one give a single call, where three calls would
	// list the same dependents three times.
	std::unordered_set<std::vector<API_Guid> (*) (const ProjectState&, const std::unordered_set<API_Guid>&)> asked;
	for (const auto& [classId, hooks] : ExternalClasses ())
		if (hooks.dependents != nullptr && asked.insert (hooks.dependents).second)
			for (const API_Guid& guid : hooks.dependents (project, gone))
				dependents.push_back (guid);
	return dependents;
}

void ListExternalElements (const ProjectState& project, const API_ElemType& type, GS::Array<API_Guid>& list)
{
	if (type.typeID != API_ExternalElemID)
		return;
	// A null class id asks for external elements of all classes, another one for its own class,
	// both in the project's order.
	for (const ExternalElementData& external : project.externalElements)
		if (IsNullGuid (type.classID) || external.header.type.classID == type.classID)
			list.Push (external.header.guid);
}

GSErrCode CheckExternalChangeable (const ProjectState& project, const ExternalElementData& external)
{
	return CheckExternalElementEditable (project, external);
}

GSErrCode CheckExternalDeletable (const ProjectState& project, const API_Guid& guid)
{
	const ExternalElementData* external = FindExternalElement (project, guid);
	if (external == nullptr)
		return APIERR_BADID;
	// The layer's lock is tested before the domain is asked, so a hook sees just elements that may
	// be changed. With no hook set, passing the lock is enough.
	if (GSErrCode locked = CheckExternalChangeable (project, *external); locked != NoError)
		return locked;
	const ExternalElementHooks& hooks = TheExternalElementHooks ();
	return hooks.checkDeletable != nullptr ? hooks.checkDeletable (project, guid) : NoError;
}

void EraseExternalElements (ProjectState& project, const std::vector<API_Guid>& guids)
{
	std::vector<API_Guid> externals;
	// Guids of ordinary elements are dropped here, so the hooks receive external elements alone.
	// Nothing left means no hook is called.
	for (const API_Guid& guid : guids)
		if (project.externalElements.Contains (guid))
			externals.push_back (guid);
	if (externals.empty ())
		return;
	const ExternalElementHooks& hooks = TheExternalElementHooks ();
	// Asked while the elements are still in the project. The answer replaces the list, so it has
	// to contain the elements passed in as well as their parts.
	if (hooks.withParts != nullptr)
		externals = hooks.withParts (project, externals);
	const std::unordered_set<API_Guid> gone (externals.begin (), externals.end ());
	// The index entries go first, because the subelement guids can be read only as long as the
	// external elements exist.
	for (const API_Guid& guid : externals)
		if (const ExternalElementData* external = project.externalElements.Find (guid); external != nullptr)
			for (const ExternalSubelementData& sub : external->subelements)
				project.externalSubelementOwners.erase (sub.element.header.guid);
	erase_if (project.externalElements, [&] (const ExternalElementData& external) { return gone.contains (external.header.guid); });
	for (const API_Guid& guid : externals)
		ForgetIfcDataOf (project, guid);
	// The erase hooks run when the elements are already out of the project, so they have to work
	// from the guids alone.
	if (hooks.erase != nullptr)
		hooks.erase (project, externals);
	// As in ExternalDependentsOf, a function shared by several classes is called once, with the
	// whole list rather than the elements of one class.
	std::unordered_set<void (*) (ProjectState&, const std::vector<API_Guid>&)> erasers;
	for (const auto& [classId, classHooks] : ExternalClasses ())
		if (classHooks.erase != nullptr && erasers.insert (classHooks.erase).second)
			classHooks.erase (project, externals);
}

GSErrCode ChangeExternalHeader (ProjectState& project, const API_Elem_Head& header, const API_Elem_Head& mask)
{
	ExternalElementData* external = project.externalElements.Find (header.guid);
	if (external == nullptr)
		return APIERR_BADID;
	// The zombie type is accepted as well as the external one; another type does not fit what the
	// guid names.
	if (header.type.typeID != API_ZombieElemID && header.type.typeID != API_ExternalElemID)
		return APIERR_BADELEMENTTYPE;
	// Tested even when the mask asks for no change, so an element on a locked layer gives the
	// error in that case too.
	if (GSErrCode locked = CheckExternalChangeable (project, *external); locked != NoError)
		return locked;
	// Only the layer of a header changes; its new layer must exist and not be locked.
	if (mask.layer.ToInt32_Deprecated () != 0) {
		// The target layer is checked in full before the first write, so a refusal leaves the
		// element and its subelements on their old layer.
		const AttributeData* layer = FindAttribute (project, API_LayerID, header.layer);
		if (layer == nullptr)
			return APIERR_BADINDEX;
		if ((layer->attribute.header.flags & APILay_Locked) != 0)
			return APIERR_LAYERLOCKED;
		external->header.layer = header.layer;
		// The subelements carry a layer of their own and have to follow, so that they stay on the
		// layer of the whole as they are after loading.
		for (ExternalSubelementData& sub : external->subelements)
			sub.element.header.layer = header.layer;
	}
	return NoError;
}

bool FindExternalElementHeader (const ProjectState& project, API_Elem_Head& header)
{
	// The header is both question and answer: its guid is read here, and the rest is overwritten
	// when the element is found. On false it is unchanged.
	const ExternalElementData* external = FindExternalElement (project, header.guid);
	if (external == nullptr)
		return false;
	header = external->header;
	return true;
}

}

// ---- the stand-in's builders -------------------------------------------------------------------

namespace acstub {

API_Guid AddExternalHierarchicalElement (const std::vector<ExternalSubelementSpec>& subelements, short floorInd, const API_Guid& guid)
{
	using namespace model;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ExternalElementData external;
	external.header.type = API_ElemType (API_ExternalElemID);
	// A null guid asks for a new one; the same goes for the subelements below.
	external.header.guid = GivenOrNewGuid (guid);
	external.header.floorInd = floorInd;
	external.header.layer = API_AttributeIndex (1);
	for (const ExternalSubelementSpec& spec : subelements) {
		ExternalSubelementData sub {};
		sub.element = spec.element;
		if (IsNullGuid (sub.element.header.guid))
			sub.element.header.guid = NewGuid ();
		// The story given for the whole element wins over the one in the subelement's own header.
		sub.element.header.floorInd = floorInd;
		sub.memo = spec.memo;
		external.subelements.push_back (std::move (sub));
	}
	// Kept aside because the move in the next step takes the header along.
	const API_Guid added = external.header.guid;
	model::AddExternalElement (session.project, std::move (external));
	return added;
}

bool IsInHierarchicalEditMode ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	return session.editMode.has_value ();
}

API_Guid HierarchicalEditModeElement ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	return session.editMode.has_value () ? session.editMode->element : APINULLGuid;
}

}

// ---- the calls -------------------------------------------------------------------------------

using namespace acstub::model;

namespace {

// The add-on's call and the user's double click open the mode alike.
GSErrCode HierarchyOpenEditMode (Session& session, const API_Guid& guid)
{
	// One mode at a time: a second request is refused before its guid is even looked at. The
	// caller holds the session lock, as none is taken here.
	if (session.editMode.has_value ())
		return APIERR_REFUSEDCMD;
	const ElementData* element = FindElement (session.project, guid);
	// An element that cannot be seen from the current database is treated as unknown. An external
	// element does exist but has no editing mode, so it gets the type error instead.
	if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element))
		return FindExternalElement (session.project, guid) != nullptr ? APIERR_BADELEMENTTYPE : APIERR_BADID;
	switch (element->element.header.type.typeID) {
		case API_CurtainWallID:
		case API_StairID:
		case API_RailingID:
		case API_BeamID:
		case API_ColumnID:
			break;
		default:
			return APIERR_BADELEMENTTYPE;
	}
	// Keeps the project as it is now and the number of undo steps so far;
	// ACAPI_HierarchicalEditing_CancelHierarchicalElem goes back to both.
	session.editMode = EditModeState { guid, session.project, session.undoHistory.size () };
	return NoError;
}

// Whether the open mode is the one of the type; the edited element comes back with it.
GSErrCode HierarchyEditModeOfType (const char* function, API_ElemTypeID type, bool* isInEditMode, API_Guid* element)
{
	if (GSErrCode err = acstub::Call (function))
		return err;
	if (isInEditMode == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*isInEditMode = false;
	// Both results are set to "not in the mode" before the tests, so each early return below
	// leaves defined values. The guid is optional, the flag is not.
	if (element != nullptr)
		*element = APINULLGuid;
	if (!session.editMode.has_value ())
		return NoError;
	const ElementData* edited = FindElement (session.project, session.editMode->element);
	// A mode open on another type answers false with NoError, and so does one whose element is no
	// longer in the project.
	if (edited == nullptr || edited->element.header.type.typeID != type)
		return NoError;
	*isInEditMode = true;
	if (element != nullptr)
		*element = session.editMode->element;
	return NoError;
}

}

namespace acstub {

GSErrCode EnterHierarchicalEditMode (const API_Guid& element)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return HierarchyOpenEditMode (session, element);
}

GSErrCode LeaveHierarchicalEditMode ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.editMode.has_value ())
		return APIERR_REFUSEDCMD;
	// Leaving keeps what was done: the snapshot is dropped, and the project and its undo steps
	// stay as they are.
	session.editMode.reset ();
	return NoError;
}

}

GSErrCode ACAPI_HierarchicalEditing_IsInEditMode (bool* isInEditMode)
{
	if (GSErrCode err = acstub::Call ("ACAPI_HierarchicalEditing_IsInEditMode"))
		return err;
	if (isInEditMode == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*isInEditMode = session.editMode.has_value ();
	return NoError;
}

GSErrCode ACAPI_HierarchicalEditing_IsInCurtainWallEditMode (bool* isInEditMode, API_Guid* curtainWallGuid)
{
	return HierarchyEditModeOfType ("ACAPI_HierarchicalEditing_IsInCurtainWallEditMode", API_CurtainWallID, isInEditMode, curtainWallGuid);
}

GSErrCode ACAPI_HierarchicalEditing_IsInStairEditMode (bool* isInEditMode, API_Guid* stairGuid)
{
	return HierarchyEditModeOfType ("ACAPI_HierarchicalEditing_IsInStairEditMode", API_StairID, isInEditMode, stairGuid);
}

GSErrCode ACAPI_HierarchicalEditing_IsInBeamEditMode (bool* isInEditMode, API_Guid* beamGuid)
{
	return HierarchyEditModeOfType ("ACAPI_HierarchicalEditing_IsInBeamEditMode", API_BeamID, isInEditMode, beamGuid);
}

GSErrCode ACAPI_HierarchicalEditing_IsInColumnEditMode (bool* isInEditMode, API_Guid* columnGuid)
{
	return HierarchyEditModeOfType ("ACAPI_HierarchicalEditing_IsInColumnEditMode", API_ColumnID, isInEditMode, columnGuid);
}

GSErrCode ACAPI_Element_GetMemo_ExternalHierarchical (const API_Guid& guid, std::vector<API_SubElement>* subElements, UInt64 mask)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetMemo_ExternalHierarchical", ElementKey (guid)))
		return err;
	if (subElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ExternalElementData* external = FindExternalElement (session.project, guid);
	if (external == nullptr)
		return APIERR_BADID;
	// Emptied after the guid is known to be good, so an unknown element leaves the caller's list
	// as it was.
	subElements->clear ();
	for (const ExternalSubelementData& sub : external->subelements) {
		API_SubElement& out = subElements->emplace_back ();
		out.subElem = sub.element;
		// What was handed out so far stays the caller's to dispose.
		if (GSErrCode err = GiveMemoParts (sub.memo, out.memo, mask); err != NoError)
			return err;
	}
	return NoError;
}

GSErrCode ACAPI_HierarchicalEditing_GetHierarchicalElementOwner (const API_Guid* elemGuid, const API_HierarchicalOwnerType* ownerType,
																 API_HierarchicalElemType* elemType, API_Guid* ownerElemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_HierarchicalEditing_GetHierarchicalElementOwner",
									  elemGuid != nullptr ? ElementKey (*elemGuid) : std::string ()))
		return err;
	if (elemGuid == nullptr || ownerType == nullptr || elemType == nullptr || ownerElemGuid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::optional<API_Guid> parent;
	if (GSErrCode err = HierarchyParentOf (session.project, *elemGuid, parent); err != NoError)
		return err;
	// Without a parent the element is its own owner. The type then tells whether it heads a
	// hierarchy or stands alone.
	if (!parent.has_value ()) {
		API_Elem_Head head {};
		head.guid = *elemGuid;
		const ElementData* element = FindElement (session.project, *elemGuid);
		// A guid that is no element can still be an external element, which counts as a main one;
		// its header is fetched just to see whether it exists.
		const bool main = element != nullptr ? IsMainHierarchicalType (element->element.header.type.typeID)
											 : FindExternalElementHeader (session.project, head);
		*elemType = main ? API_MainElemInMultipleElem : API_SingleElem;
		*ownerElemGuid = *elemGuid;
		return NoError;
	}
	*elemType = API_ChildElemInMultipleElem;
	API_Guid owner = *parent;
	// A railing's posts may sit in its segments: the root is the last owner up the chain.
	for (int depth = 0; *ownerType == API_RootHierarchicalOwner && depth < 8; ++depth) {
		std::optional<API_Guid> next;
		if (HierarchyParentOf (session.project, owner, next) != NoError || !next.has_value ())
			break;
		owner = *next;
	}
	*ownerElemGuid = owner;
	return NoError;
}

GSErrCode ACAPI_HierarchicalEditing_EditHierarchicalElem (const API_Guid* elemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_HierarchicalEditing_EditHierarchicalElem", elemGuid != nullptr ? ElementKey (*elemGuid) : std::string ()))
		return err;
	if (elemGuid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return HierarchyOpenEditMode (session, *elemGuid);
}

GSErrCode ACAPI_HierarchicalEditing_OkHierarchicalElem ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_HierarchicalEditing_OkHierarchicalElem"))
		return err;
	// No lock is held at this point, as the function called takes the session lock itself.
	return acstub::LeaveHierarchicalEditMode ();
}

GSErrCode ACAPI_HierarchicalEditing_CancelHierarchicalElem ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_HierarchicalEditing_CancelHierarchicalElem"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Refused inside an undo scope, because the step in progress would lose the project state it
	// started from.
	if (!session.editMode.has_value () || InUndoScope (session))
		return APIERR_REFUSEDCMD;
	// The steps made in the mode go with what they changed; attributes stay, as an undo leaves them.
	RestoreProject (session, std::move (session.editMode->before));
	// Cuts off the steps made since the mode was opened: 5 before and 8 now leaves the first 5. A
	// history that is already shorter is left as it is.
	if (session.undoHistory.size () > session.editMode->undoHistoryBefore)
		session.undoHistory.resize (session.editMode->undoHistoryBefore);
	// A redo step would build on a state that has just been thrown away.
	session.redoHistory.clear ();
	// Comes last, because the number of earlier undo steps is still read from the mode after its
	// snapshot was moved out.
	session.editMode.reset ();
	return NoError;
}
