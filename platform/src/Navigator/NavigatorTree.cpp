// The navigator's trees: parents, ordered children, roots.
#include "Navigator/NavigatorTree.hpp"

#include "Core/FixedText.hpp"

#include <algorithm>
#include <unordered_set>

namespace acstub::model {

namespace {

API_Guid FixedGuid (const char* text)
{
	return GSGuid2APIGuid (GS::Guid (GS::UniString (text)));
}

bool IsRootType (API_NavigatorMapID map, API_NavigatorItemTypeID type)
{
	// Decides what CompleteNavigatorTrees may take for a root. Maps outside these three answer
	// false, so their items are not made roots by type.
	switch (map) {
		case API_ProjectMap:
		case API_PublicViewMap: return type == API_ProjectNavItem;
		case API_LayoutMap: return type == API_BookNavItem;
		default: return false;
	}
}

std::vector<API_Guid>::iterator PlaceAmong (std::vector<API_Guid>& siblings, const NavigatorPlace& place)
{
	switch (place.kind) {
		case NavigatorPlace::Kind::First: return siblings.begin ();
		case NavigatorPlace::Kind::Last: return siblings.end ();
		case NavigatorPlace::Kind::After: {
			auto previous = std::find (siblings.begin (), siblings.end (), place.previous);
			// insert puts the item in front of the iterator, hence the step past previous: in A,
			// B, C, a place after A points at B. The end is returned as it is, because stepping
			// beyond it is undefined.
			return previous == siblings.end () ? previous : previous + 1;
		}
	}
	return siblings.end ();
}

bool PlaceIsAmong (const std::vector<API_Guid>& siblings, const NavigatorPlace& place)
{
	// The first and last places exist in any list, even an empty one; only a place after an item
	// depends on what is listed.
	return place.kind != NavigatorPlace::Kind::After ||
		   std::find (siblings.begin (), siblings.end (), place.previous) != siblings.end ();
}

// One shared empty list, so that the lookups can return a reference even when there is no entry to
// refer to.
const std::vector<API_Guid> NoChildren;

// Roots and folders hold items; a view, a story, a layout never does.
bool HoldsItems (const ProjectState& project, const API_NavigatorItem& item)
{
	switch (item.itemType) {
		case API_FolderNavItem:
		case API_SubSetNavItem:
		case API_MasterFolderNavItem:
		case API_CameraSetNavItem: return true;
		// For other types the place in the tree decides: the project item or a publisher set takes
		// items while it is a root.
		default: return IsNullGuid (NavigatorParentOf (project, item.guid));
	}
}

// The roots in the order the items were made, as the trees stand.
void IndexNavigatorRoots (ProjectState& project)
{
	// Rebuilt from nothing, so it can be called again after the trees change. Items without a
	// parent entry are passed over, as they have no place yet.
	project.navigatorTree.roots.clear ();
	for (const API_NavigatorItem& item : project.navigator)
		if (const auto parent = project.navigatorTree.parentOf.find (item.guid); parent != project.navigatorTree.parentOf.end () && IsNullGuid (parent->second))
			project.navigatorTree.roots.push_back (item.guid);
}

void IndexByDatabase (ProjectState& project, const API_NavigatorItem& item)
{
	// Items without a database stay out of the index, so looking up the null guid finds no items.
	if (!IsNullGuid (item.db.databaseUnId.elemSetId))
		project.navigatorTree.itemsOfDatabase[item.db.databaseUnId.elemSetId].push_back (item.guid);
}

}

// Keeps the index by database in step with the items. The parent, the children and the list of
// roots are left to the caller.
void AddToNavigator (ProjectState& project, const API_NavigatorItem& item)
{
	IndexByDatabase (project, item);
	project.navigator.push_back (item);
}

// The reference may point into the index, where RemoveNavigatorItem drops a list once it is empty,
// so it must not be kept across changes to the navigator.
const std::vector<API_Guid>& NavigatorItemGuidsOfDatabase (const ProjectState& project, const API_Guid& database)
{
	const auto found = project.navigatorTree.itemsOfDatabase.find (database);
	return found != project.navigatorTree.itemsOfDatabase.end () ? found->second : NoChildren;
}

// CompleteNavigatorTrees passes this for a view map root the project lacks, while for the Project
// Map it passes the null guid.
const API_Guid ViewMapRootGuid = FixedGuid ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C01");
const API_Guid LayoutBookRootGuid = FixedGuid ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C04");

// The pointers lead into project.navigator and hold only until items are added or removed.
std::vector<const API_NavigatorItem*> NavigatorRoots (const ProjectState& project, API_NavigatorMapID map)
{
	std::vector<const API_NavigatorItem*> roots;
	for (const API_Guid& guid : project.navigatorTree.roots)
		if (const API_NavigatorItem* item = project.navigator.Find (guid); item != nullptr && item->mapId == map)
			roots.push_back (item);
	return roots;
}

const API_NavigatorItem* NavigatorRoot (const ProjectState& project, API_NavigatorMapID map)
{
	for (const API_Guid& guid : project.navigatorTree.roots)
		if (const API_NavigatorItem* item = project.navigator.Find (guid); item != nullptr && item->mapId == map)
			return item;
	return nullptr;
}

// Gives the null guid for a root, for an item not yet placed and for an unknown guid. A caller
// that must tell them apart looks in parentOf or asks Contains.
API_Guid NavigatorParentOf (const ProjectState& project, const API_Guid& item)
{
	const auto found = project.navigatorTree.parentOf.find (item);
	return found != project.navigatorTree.parentOf.end () ? found->second : APINULLGuid;
}

const std::vector<API_Guid>& NavigatorChildrenOf (const ProjectState& project, const API_Guid& item)
{
	const auto found = project.navigatorTree.childrenOf.find (item);
	return found != project.navigatorTree.childrenOf.end () ? found->second : NoChildren;
}

bool IsNavigatorItemUnder (const ProjectState& project, const API_Guid& item, const API_Guid& ancestor)
{
	// The walk starts at the item itself, so an item counts as under itself, and
	// CheckNavigatorMove thereby also refuses a move into the moved item. It ends at the root,
	// whose parent is null.
	for (API_Guid at = item; !IsNullGuid (at); at = NavigatorParentOf (project, at))
		if (at == ancestor)
			return true;
	return false;
}

// The record is taken by value because a missing guid is filled in. The null guid is returned, and
// no item added, when the parent is unknown, lies in another map or does not list place.previous.
API_Guid InsertNavigatorItem (ProjectState& project, API_NavigatorItem item, const API_Guid& parent, NavigatorPlace place)
{
	const API_NavigatorItem* parentItem = project.navigator.Find (parent);
	if (parentItem == nullptr || parentItem->mapId != item.mapId)
		return APINULLGuid;
	// Creates the list when this is the parent's first child.
	std::vector<API_Guid>& siblings = project.navigatorTree.childrenOf[parent];
	if (!PlaceIsAmong (siblings, place))
		return APINULLGuid;
	if (IsNullGuid (item.guid))
		item.guid = NewGuid ();
	siblings.insert (PlaceAmong (siblings, place), item.guid);
	project.navigatorTree.parentOf[item.guid] = parent;
	// parent may refer to a guid inside project.navigator, as it does from AddNavigatorItem, so
	// its last use comes before the append to that container.
	AddToNavigator (project, item);
	// Marks the item as made since the project was opened, which exempts it from
	// ignoresReorderInParent in IgnoresNavigatorMove.
	project.navigatorItemsMadeHere.insert (item.guid);
	return item.guid;
}

// Does not ask whether the map already has a root, so a map can hold several, as NavigatorRoots
// allows.
API_Guid InsertNavigatorRoot (ProjectState& project, API_NavigatorItem item)
{
	if (IsNullGuid (item.guid))
		item.guid = NewGuid ();
	project.navigatorTree.parentOf[item.guid] = APINULLGuid;
	// Appended here and to the items together, which keeps the roots in the order of the items
	// that CheckNavigator expects.
	project.navigatorTree.roots.push_back (item.guid);
	AddToNavigator (project, item);
	project.navigatorItemsMadeHere.insert (item.guid);
	return item.guid;
}

// Only judges the move, so it also serves calls that report success without moving anything.
GSErrCode CheckNavigatorMove (const ProjectState& project, const API_Guid& item, const API_Guid& parent, NavigatorPlace place)
{
	const API_NavigatorItem* moved = project.navigator.Find (item);
	const API_NavigatorItem* parentItem = project.navigator.Find (parent);
	if (moved == nullptr || parentItem == nullptr)
		return APIERR_BADID;
	// Any item that holds items in the item's own map takes it (a publisher set's item may go to
	// another set), never one below the item itself.
	if (IsNullGuid (NavigatorParentOf (project, item)) || parentItem->mapId != moved->mapId || IsNavigatorItemUnder (project, parent, item) ||
		!HoldsItems (project, *parentItem))
		return APIERR_BADPARS;
	// previous must already be a child of the target. It cannot be the moved item, which
	// MoveNavigatorItem takes out of the list before it looks for previous.
	if (place.kind == NavigatorPlace::Kind::After &&
		(place.previous == item || NavigatorParentOf (project, place.previous) != parent))
		return APIERR_BADPARS;
	return NoError;
}

bool IgnoresNavigatorMove (const ProjectState& project, const API_Guid& item, const API_Guid& parent)
{
	// All three conditions must hold: the parent stays the same, the item has the quirk, and it
	// was not made since opening. A move to another parent is therefore carried out even with the
	// quirk set.
	return NavigatorParentOf (project, item) == parent && NavigatorQuirksOf (project, item).ignoresReorderInParent &&
		   !project.navigatorItemsMadeHere.contains (item);
}

GSErrCode MoveNavigatorItem (ProjectState& project, const API_Guid& item, const API_Guid& parent, NavigatorPlace place)
{
	if (GSErrCode err = CheckNavigatorMove (project, item, parent, place); err != NoError)
		return err;
	const API_Guid oldParent = NavigatorParentOf (project, item);
	// Worked on as a copy, so a move within one parent and a move between two go through the same
	// steps. Moving A after C in A, B, C leaves B, C in the copy, and the insertion makes it B, C,
	// A.
	std::vector<API_Guid> siblings = NavigatorChildrenOf (project, parent);
	std::erase (siblings, item);
	// When both parents are the same this changes the stored list as well, which the finished copy
	// then replaces.
	std::erase (project.navigatorTree.childrenOf[oldParent], item);
	// The place is looked up after the erasure, since removing the item shifts those behind it.
	siblings.insert (PlaceAmong (siblings, place), item);
	project.navigatorTree.childrenOf[parent] = std::move (siblings);
	project.navigatorTree.parentOf[item] = parent;
	return NoError;
}

namespace {

NavigatorRemovalFollower& RemovalFollower ()
{
	// Created on first use, so a follower can be set from another file's static initialisation
	// whatever the order.
	static NavigatorRemovalFollower follower = nullptr;
	return follower;
}

}

void SetNavigatorRemovalFollower (NavigatorRemovalFollower follower)
{
	// There is one follower at a time: a new one replaces the last, and nullptr ends the notice.
	RemovalFollower () = follower;
}

void RemoveNavigatorItem (ProjectState& project, const API_Guid& item)
{
	std::vector<API_Guid> doomed { item };
	// Goes by index because the list grows while it is walked, and growth may move its elements.
	// The item comes first, then its children, then theirs.
	for (size_t at = 0; at < doomed.size (); ++at)
		for (const API_Guid& child : NavigatorChildrenOf (project, doomed[at]))
			doomed.push_back (child);
	// What publisher sets list of the removed items goes with them, as in Archicad's Publisher.
	std::unordered_set<API_Guid> removed (doomed.begin (), doomed.end ());
	// A publisher item whose source is a removed view goes too, even though its own set may stay.
	for (const API_NavigatorItem& candidate : project.navigator)
		if (candidate.mapId == API_PublisherSets && removed.contains (candidate.sourceGuid) && !removed.contains (candidate.guid)) {
			removed.insert (candidate.guid);
			doomed.push_back (candidate.guid);
		}
	// Walks the list again for children of the publisher items just added. insert reports false
	// for a guid already taken, so the earlier items add nothing twice.
	for (size_t at = 0; at < doomed.size (); ++at)
		for (const API_Guid& child : NavigatorChildrenOf (project, doomed[at]))
			if (removed.insert (child).second)
				doomed.push_back (child);
	const API_Guid parent = NavigatorParentOf (project, item);
	if (!IsNullGuid (parent))
		std::erase (project.navigatorTree.childrenOf[parent], item);
	for (const API_Guid& guid : doomed) {
		// The database is read from the record, so the records themselves are erased only after
		// this loop.
		if (const API_NavigatorItem* gone = project.navigator.Find (guid); gone != nullptr && !IsNullGuid (gone->db.databaseUnId.elemSetId)) {
			auto of = project.navigatorTree.itemsOfDatabase.find (gone->db.databaseUnId.elemSetId);
			if (of != project.navigatorTree.itemsOfDatabase.end ()) {
				std::erase (of->second, guid);
				// Drops a database's entry once its last item is gone, so the index keeps no empty
				// lists.
				if (of->second.empty ())
					project.navigatorTree.itemsOfDatabase.erase (of);
			}
		}
		// Concerns the publisher items whose parent survives and would otherwise still list them.
		// Where the parent is removed as well, its whole list goes. The parent must be read before
		// the next line erases it.
		if (const API_Guid itsParent = NavigatorParentOf (project, guid); guid != item && !IsNullGuid (itsParent) && !removed.contains (itsParent))
			std::erase (project.navigatorTree.childrenOf[itsParent], guid);
		project.navigatorTree.parentOf.erase (guid);
		project.navigatorTree.childrenOf.erase (guid);
		// These tables are keyed by the same guid and would otherwise keep entries for an item
		// that no longer exists.
		project.subsets.erase (guid);
		project.navigatorQuirks.erase (guid);
		project.navigatorItemsMadeHere.erase (guid);
		project.publisherSetFolders.erase (guid);
		project.navigatorViews.erase (guid);
	}
	erase_if (project.navigator, [&] (const API_NavigatorItem& candidate) { return removed.contains (candidate.guid); });
	std::erase_if (project.navigatorTree.roots, [&] (const API_Guid& root) { return removed.contains (root); });
	// Called last, so the follower sees the project without the items and learns from removed
	// which guids have gone.
	if (const NavigatorRemovalFollower follower = RemovalFollower (); follower != nullptr)
		follower (project, removed);
}

// API_UndefinedMap takes items of any map. The pointers allow editing in place but hold only until
// items are added or removed.
std::vector<API_NavigatorItem*> NavigatorItemsOfDatabase (ProjectState& project, const API_Guid& database, API_NavigatorMapID map)
{
	std::vector<API_NavigatorItem*> items;
	for (const API_Guid& guid : NavigatorItemGuidsOfDatabase (project, database))
		if (API_NavigatorItem* item = project.navigator.Find (guid); item != nullptr && (map == API_UndefinedMap || item->mapId == map))
			items.push_back (item);
	return items;
}

// Covers story items in every map. Each is tested once, on its number before the shift: picking
// floors from 1 up with delta 1 turns 1 into 2 and 2 into 3, with no item moved twice.
void ShiftStoryItems (ProjectState& project, const std::function<bool (short)>& picks, short delta)
{
	for (API_NavigatorItem& item : project.navigator)
		if (item.itemType == API_StoryNavItem && picks (item.floorNum))
			item.floorNum = static_cast<short> (item.floorNum + delta);
}

void RemoveStoryItems (ProjectState& project, short floorNum)
{
	// Gathered first, because RemoveNavigatorItem erases from the very container this loop reads.
	std::vector<API_Guid> gone;
	for (const API_NavigatorItem& item : project.navigator)
		if (item.itemType == API_StoryNavItem && item.floorNum == floorNum)
			gone.push_back (item.guid);
	// Removing one item can take a later one along, such as a publisher item listing it, so each
	// is looked up again.
	for (const API_Guid& guid : gone)
		if (project.navigator.Contains (guid))
			RemoveNavigatorItem (project, guid);
}

void AddStoryItem (ProjectState& project, short floorNum, const GS::UniString& name)
{
	const API_NavigatorItem* root = NavigatorRoot (project, API_ProjectMap);
	if (root == nullptr)
		return;
	// Beside the story items next to it, in the order the Project Map lists them (top story first,
	// as Archicad does, or the other way round).
	const std::vector<API_Guid>& siblings = NavigatorChildrenOf (project, root->guid);
	// Pairs of position among all siblings and floor number, since other items may stand between
	// the stories.
	std::vector<std::pair<size_t, short>> stories;
	for (size_t at = 0; at < siblings.size (); ++at)
		if (const API_NavigatorItem* sibling = project.navigator.Find (siblings[at]); sibling != nullptr && sibling->itemType == API_StoryNavItem)
			stories.emplace_back (at, sibling->floorNum);
	// One story or none shows no direction, and the list then counts as running from the bottom
	// up.
	const bool topFirst = stories.size () > 1 && stories.front ().second > stories.back ().second;
	// The nearest story on each side. An item with the same floor number counts for neither.
	std::optional<std::pair<size_t, short>> below, above;
	for (const auto& story : stories) {
		if (story.second < floorNum && (!below.has_value () || story.second > below->second))
			below = story;
		if (story.second > floorNum && (!above.has_value () || story.second < above->second))
			above = story;
	}
	// With floors 2, 1, -1 listed top first, a new floor 0 has 1 above and -1 below. It goes after
	// the 1, which gives 2, 1, 0, -1.
	const std::optional<std::pair<size_t, short>>& after = topFirst ? above : below;
	const std::optional<std::pair<size_t, short>>& before = topFirst ? below : above;
	// Stays the end when no story lies below or above the new one.
	NavigatorPlace place = NavigatorPlace::AtEnd ();
	if (after.has_value ())
		place = NavigatorPlace::AfterItem (siblings[after->first]);
	else if (before.has_value ())
		place = before->first == 0 ? NavigatorPlace::AtStart () : NavigatorPlace::AfterItem (siblings[before->first - 1]);
	API_NavigatorItem item {};
	item.mapId = API_ProjectMap;
	item.itemType = API_StoryNavItem;
	item.db.typeID = APIWind_FloorPlanID;
	item.floorNum = floorNum;
	CopyToFixedText (item.uName, name);
	// siblings refers to the list this call inserts into, so its positions must not be used
	// afterwards.
	InsertNavigatorItem (project, item, root->guid, place);
}

void RenameStoryItems (ProjectState& project, short floorNum, const GS::UniString& name)
{
	// Items with a custom name keep it, and story items in other maps are not renamed.
	for (API_NavigatorItem& item : project.navigator)
		if (item.mapId == API_ProjectMap && item.itemType == API_StoryNavItem && item.floorNum == floorNum && !item.customName)
			CopyToFixedText (item.uName, name);
}

const NavigatorQuirks& NavigatorQuirksOf (const ProjectState& project, const API_Guid& item)
{
	// Shared by all items without quirks of their own, so the returned reference stays valid.
	static const NavigatorQuirks defaults;
	const auto found = project.navigatorQuirks.find (item);
	return found != project.navigatorQuirks.end () ? found->second : defaults;
}

void CompleteNavigatorTrees (ProjectState& project)
{
	// Adds a root only if the map has none. It does not enter it in the list of roots, which
	// IndexNavigatorRoots rebuilds once all three maps are done.
	auto ensureRoot = [&] (API_NavigatorMapID map, API_NavigatorItemTypeID type, const API_Guid& guid) {
		for (const API_NavigatorItem& item : project.navigator)
			if (item.mapId == map && IsRootType (map, item.itemType) && IsNullGuid (NavigatorParentOf (project, item.guid)))
				return;
		API_NavigatorItem root {};
		root.mapId = map;
		root.itemType = type;
		root.guid = GivenOrNewGuid (guid);
		CopyToFixedText (root.uName, project.name);
		project.navigatorTree.parentOf[root.guid] = APINULLGuid;
		AddToNavigator (project, root);
	};
	// The project item of an older file is the root it always was.
	for (const API_NavigatorItem& item : project.navigator)
		if (!project.navigatorTree.parentOf.contains (item.guid) && IsRootType (item.mapId, item.itemType))
			project.navigatorTree.parentOf[item.guid] = APINULLGuid;
	// Follows the loop above, so that an unplaced project item already counts as the root and no
	// second one is made.
	ensureRoot (API_ProjectMap, API_ProjectNavItem, APINULLGuid);
	ensureRoot (API_PublicViewMap, API_ProjectNavItem, ViewMapRootGuid);
	ensureRoot (API_LayoutMap, API_BookNavItem, LayoutBookRootGuid);
	// NavigatorRoot below reads the list of roots, which has to include the ones just added.
	IndexNavigatorRoots (project);
	for (const API_NavigatorItem& item : project.navigator) {
		if (project.navigatorTree.parentOf.contains (item.guid))
			continue;
		const API_NavigatorItem* root = NavigatorRoot (project, item.mapId);
		// In a map without a root the item becomes one itself. The list of roots is not rebuilt
		// until the loop ends, so two unplaced items in such a map both become roots, rather than
		// the second going under the first.
		const API_Guid parent = root != nullptr ? root->guid : APINULLGuid;
		project.navigatorTree.parentOf[item.guid] = parent;
		if (!IsNullGuid (parent))
			project.navigatorTree.childrenOf[parent].push_back (item.guid);
	}
	// Run again to take in the items the loop has just made roots.
	IndexNavigatorRoots (project);
}

}
