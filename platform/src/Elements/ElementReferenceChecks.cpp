// The model checks of the element store's references: every owner, group member, link, trim,
// merge, solid link and per-element table names a live element of the right kind, and the fields
// that a record repeats agree with the store; an associative label names a live parent, a witness
// point a live base element, and a dimension measures between at least two points. The hosts of
// windows and doors are checked with the rest of what a wall keeps true of its openings. Every
// element holds what the change gate lets it hold: attributes that exist, coordinates within the
// model's range.
#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace {

// The element that owns this one as a part, with the type it must have (API_ZombieElemID: any).
struct PartOwner {
	API_Guid       owner;
	API_ElemTypeID type = API_ZombieElemID;
};

std::optional<PartOwner> PartOwnerOf (const StoredRecord& e)
{
	switch (e.header.type.typeID) {
		case API_ObjectID:					return PartOwner { e.object.owner };
		case API_LampID:					return PartOwner { e.lamp.owner };
		case API_CurtainWallSegmentID:		return PartOwner { e.cwSegment.owner, API_CurtainWallID };
		case API_CurtainWallFrameID:		return PartOwner { e.cwFrame.owner, API_CurtainWallID };
		case API_CurtainWallPanelID:		return PartOwner { e.cwPanel.owner, API_CurtainWallID };
		case API_CurtainWallJunctionID:		return PartOwner { e.cwJunction.owner, API_CurtainWallID };
		case API_CurtainWallAccessoryID:	return PartOwner { e.cwAccessory.owner, API_CurtainWallID };
		case API_ColumnSegmentID:			return PartOwner { e.columnSegment.owner, API_ColumnID };
		case API_BeamSegmentID:				return PartOwner { e.beamSegment.owner, API_BeamID };
		default:							return std::nullopt;
	}
}

class ReferenceCheck {
public:
	ReferenceCheck (const ProjectState& project, std::vector<std::string>& broken) : project (project), broken (broken)
	{
		for (const GroupData& group : project.groups.list)
			groups.insert (group.guid);
	}

	// The reference names a live element (of the type, unless any will do).
	void Element (const API_Guid& guid, const std::string& what, API_ElemTypeID type = API_ZombieElemID)
	{
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr)
			broken.push_back (what + " names " + GuidText (guid) + ", which is no element");
		else if (type != API_ZombieElemID && element->element.header.type.typeID != type)
			broken.push_back (what + " names " + GuidText (guid) + ", an element of type " +
							  std::to_string (element->element.header.type.typeID) + " where type " + std::to_string (type) + " belongs");
	}

	void Member (const API_Guid& guid, const std::string& what)
	{
		if (groups.count (guid) == 0)
			Element (guid, what);
	}

private:
	const ProjectState&          project;
	std::vector<std::string>&    broken;
	std::unordered_set<API_Guid> groups;
};

// What hangs on other elements names live ones: an associative label its parent, a section
// element shown of an MEP element that element, a witness point its base element; and a dimension
// measures between at least two points.
void CheckLabelsAndDimensions (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* found = FindElement (project, guid);
		if (found == nullptr)
			continue;	// the core's check names it
		const ElementData& data = *found;
		const StoredRecord& element = data.element;
		if (element.header.type.typeID == API_LabelID && !IsNullGuid (element.label.parent) && FindElement (project, element.label.parent) == nullptr)
			broken.push_back ("label " + GuidText (guid) + ": its parent " + GuidText (element.label.parent) + " is not a live element");
		if (element.header.type.typeID == API_SectElemID && element.sectElem.parentType == API_ExternalElemID &&
			FindExternalElement (project, element.sectElem.parentGuid) == nullptr)
			broken.push_back ("section element " + GuidText (guid) + ": its parent " + GuidText (element.sectElem.parentGuid) + " is not a live element");
		if (element.header.type.typeID != API_DimensionID)
			continue;
		const size_t count = data.memo.dimElems.has_value () ? data.memo.dimElems->size () : 0;
		if (count < 2)
			broken.push_back ("dimension " + GuidText (guid) + ": " + std::to_string (count) + " witness point(s), fewer than two");
		for (size_t i = 0; i < count; ++i) {
			const API_Guid& base = (*data.memo.dimElems)[i].base.guid;
			if (!IsNullGuid (base) && FindElement (project, base) == nullptr)
				broken.push_back ("dimension " + GuidText (guid) + ": witness point " + std::to_string (i) + " is on " + GuidText (base) + ", not a live element");
		}
	}
}


// The list of each wall's openings names exactly the windows and doors that sit in it.
void CheckWallOpeningLists (const ProjectState& project, std::vector<std::string>& broken)
{
	size_t listed = 0;
	for (const auto& [wall, openings] : project.wallOpenings) {
		for (const API_Guid& guid : openings) {
			const ElementData* opening = FindElement (project, guid);
			bool sits = opening != nullptr && IsWallOpening (opening->element.header.type.typeID);
			// An opening whose host is no live wall is named by the check of hosts.
			if (sits && WallOpeningRecord (opening->element).owner != wall) {
				const ElementData* host = FindElement (project, WallOpeningRecord (opening->element).owner);
				sits = host == nullptr || host->element.header.type.typeID != API_WallID;
			}
			if (!sits)
				broken.push_back ("the openings of the wall " + GuidText (wall) + " list " + GuidText (guid) + ", which does not sit in it");
		}
		listed += openings.size ();
	}
	size_t sitting = 0;
	for (const auto& [guid, element] : project.elements)
		if (element != nullptr && IsWallOpening (element->element.header.type.typeID) && !IsNullGuid (WallOpeningRecord (element->element).owner))
			++sitting;
	if (sitting != listed)
		broken.push_back ("the walls list " + std::to_string (listed) + " openings, the project holds " + std::to_string (sitting));
}

// The walls-by-end lists name each wall at the cells of its two ends and nothing else: the mitres
// read no other walls.
void CheckWallEndLists (const ProjectState& project, std::vector<std::string>& broken)
{
	size_t listed = 0;
	for (const auto& [cell, walls] : project.wallEnds)
		for (const API_Guid& guid : walls) {
			++listed;
			const ElementData* wall = FindElement (project, guid);
			if (wall == nullptr || wall->element.header.type.typeID != API_WallID ||
				(WallEndCellOf (wall->element.wall.begC) != cell && WallEndCellOf (wall->element.wall.endC) != cell))
				broken.push_back ("the walls by end list " + GuidText (guid) + " at a point where it has no end");
		}
	size_t ends = 0;
	for (const auto& [guid, element] : project.elements)
		if (element != nullptr && element->element.header.type.typeID == API_WallID)
			ends += WallEndCellOf (element->element.wall.begC) == WallEndCellOf (element->element.wall.endC) ? 1 : 2;
	if (ends != listed)
		broken.push_back ("the walls by end list " + std::to_string (listed) + " wall ends, the project's walls have " + std::to_string (ends));
}

// The indexes of what lives in and goes with elements name each element under each of its ties,
// once, and nothing else: a deletion finds what goes with an element in them alone.
void CheckTieLists (const ProjectState& project, std::vector<std::string>& broken)
{
	using TieIndex = SharedBucketMap<std::vector<API_Guid>>;
	const auto listedUnder = [] (const TieIndex& index, const API_Guid& key, const API_Guid& guid) {
		const auto listed = index.find (key);
		return listed != index.end () && std::count (listed->second.begin (), listed->second.end (), guid) == 1;
	};
	size_t inhabitants = 0, dependents = 0;
	for (const auto& [guid, element] : project.elements) {
		if (element == nullptr)
			continue;
		if (const API_Guid host = InhabitedElementOf (*element); !IsNullGuid (host)) {
			++inhabitants;
			if (!listedUnder (project.inhabitants, host, guid))
				broken.push_back ("the inhabitants of " + GuidText (host) + " do not list " + GuidText (guid) + " once, which lives in it");
		}
		for (const API_Guid& tie : DependentTiesOf (*element)) {
			++dependents;
			if (!listedUnder (project.dependents, tie, guid))
				broken.push_back ("the dependents of " + GuidText (tie) + " do not list " + GuidText (guid) + " once, which goes with it");
		}
	}
	const auto entries = [] (const TieIndex& index) {
		size_t count = 0;
		for (const auto& [key, listed] : index)
			count += listed.size ();
		return count;
	};
	if (entries (project.inhabitants) != inhabitants)
		broken.push_back ("the inhabitants lists hold " + std::to_string (entries (project.inhabitants)) + " entries, the elements have " +
						  std::to_string (inhabitants) + " hosts");
	if (entries (project.dependents) != dependents)
		broken.push_back ("the dependents lists hold " + std::to_string (entries (project.dependents)) + " entries, the elements have " +
						  std::to_string (dependents) + " ties");
}

void CheckElementReferences (const ProjectState& project, std::vector<std::string>& broken)
{
	ReferenceCheck check (project, broken);
	// The creation order holds every element but the markers of windows and doors, which go with their opening.
	std::unordered_set<API_Guid> listed (project.elementOrder.begin (), project.elementOrder.end ());
	for (const auto& [guid, element] : project.elements)
		if (element != nullptr && listed.count (guid) == 0 && !IsOpeningMarker (*element))
			broken.push_back ("the element " + GuidText (guid) + " is missing from the creation order");
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr)
			continue;	// the core's check names it
		const std::string element = "the element " + GuidText (guid);
		if (const std::optional<PartOwner> owner = PartOwnerOf (data->element); owner.has_value () && !IsNullGuid (owner->owner))
			check.Element (owner->owner, "the owner of " + element, owner->type);
		// A junction or accessory stands on frames of its curtain wall (one that names none sits
		// nowhere); its frames go, it goes.
		const auto frameOf = [&] (const API_Guid& frame, const char* what) {
			if (!IsNullGuid (frame))
				check.Element (frame, what + element, API_CurtainWallFrameID);
		};
		if (data->element.header.type.typeID == API_CurtainWallJunctionID) {
			frameOf (data->element.cwJunction.frame1, "a frame of ");
			frameOf (data->element.cwJunction.frame2, "a frame of ");
		}
		if (data->element.header.type.typeID == API_CurtainWallAccessoryID)
			frameOf (data->element.cwAccessory.frame, "the frame of ");
		if (data->element.header.databaseGuid != data->database)
			broken.push_back ("the header of " + element + " names the database " + GuidText (data->element.header.databaseGuid) +
							  ", the store " + GuidText (data->database));
		if (!IsNullGuid (data->database) && FindDatabase (project, data->database) == nullptr)
			broken.push_back (element + " lives in the database " + GuidText (data->database) + ", which the project lacks");
	}
	CheckLabelsAndDimensions (project, broken);
	CheckWallOpeningLists (project, broken);
	CheckWallEndLists (project, broken);
	CheckTieLists (project, broken);
	for (const GroupData& group : project.groups.list)
		for (const API_Guid& member : group.members)
			check.Member (member, "a member of the group " + GuidText (group.guid));
	for (const auto& [from, links] : project.elementLinks) {
		check.Element (from, "an element link");
		for (const ElementLink& link : links)
			check.Element (link.to, "the link from " + GuidText (from));
	}
	for (const auto& [guid, reference] : project.urlReferences)
		check.Element (guid, "a web link");
	for (const auto& [guid, block] : project.elementUserData)
		check.Element (guid, "a user data block");
	for (const auto& [guid, values] : project.elementCategoryValues)
		check.Element (guid, "a set category value");
	for (const ElementTrim& trim : project.elementTrims) {
		check.Element (trim.element, "a trim");
		check.Element (trim.trimmingElement, "the trimming element of a trim");
	}
	for (const auto& [first, second] : project.elementMerges) {
		check.Element (first, "a merge");
		check.Element (second, "a merge");
	}
	for (const SolidLinkData& link : project.solidLinks) {
		check.Element (link.target, "the target of a solid link");
		check.Element (link.operatorElem, "the operator of a solid link");
	}
}

// The checks run after every step: an element already found sound is looked at again only when it
// changed (another record) or the attributes did. The record found sound is kept, so that its
// address stays its own.
struct SoundElements {
	std::mutex                                   mutex;
	const void*                                  attributes = nullptr;
	UInt64                                       attributeRevision = 0;
	std::unordered_map<API_Guid, ElementPtr>     records;
};

void CheckElementContents (const ProjectState& project, std::vector<std::string>& broken)
{
	static SoundElements sound;
	std::lock_guard<std::mutex> lock (sound.mutex);
	if (sound.attributes != &project.attributes || sound.attributeRevision != project.attributeRevision) {
		sound.records.clear ();
		sound.attributes = &project.attributes;
		sound.attributeRevision = project.attributeRevision;
	}
	for (const auto& [guid, element] : project.elements) {
		if (element == nullptr)
			continue;
		const auto known = sound.records.find (guid);
		if (known != sound.records.end () && known->second == element)
			continue;
		if (const std::optional<ContentFault> fault = FindContentFault (project, *element)) {
			broken.push_back ("the element " + GuidText (guid) + " " + fault->what);
			sound.records.erase (guid);
		} else {
			sound.records[guid] = element;
		}
	}
	// Elements that are gone let go of their records now and then.
	if (sound.records.size () > 2 * project.elements.size () + 1024)
		std::erase_if (sound.records, [&] (const auto& entry) { return !project.elements.contains (entry.first); });
}

const DomainRegistration ElementContentChecks ({ "elementContents", 402, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CheckElementContents });
const DomainRegistration ElementReferenceChecks ({ "elementReferences", 401, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CheckElementReferences });

}

}
