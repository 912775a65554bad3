// The navigator's trees: where each item stands, for the domains that make, move and remove
// items (databases, layouts, subsets, publisher sets, views). Internal to acplatform; callers hold
// the session's lock. Include through a domain that DEPENDS on Navigator.
#pragma once

#include "Core/ProjectState.hpp"

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace acstub::model {

// The fixed guids of the roots that every project has beside the Project Map's project item.
extern const API_Guid ViewMapRootGuid;
extern const API_Guid LayoutBookRootGuid;

// The roots of a map's trees in the order they were made: one for the Project Map, the View Map
// and the Layout Book, one per publisher set.
std::vector<const API_NavigatorItem*> NavigatorRoots (const ProjectState& project, API_NavigatorMapID map);
// The first root of the map; null when the map has none.
const API_NavigatorItem* NavigatorRoot (const ProjectState& project, API_NavigatorMapID map);

// Null for a root and for an item the navigator does not hold.
API_Guid NavigatorParentOf (const ProjectState& project, const API_Guid& item);
const std::vector<API_Guid>& NavigatorChildrenOf (const ProjectState& project, const API_Guid& item);
// Whether the item is ancestor itself or lies below it.
bool IsNavigatorItemUnder (const ProjectState& project, const API_Guid& item, const API_Guid& ancestor);

// Where an item goes among its new siblings: last, first, or right after a sibling.
struct NavigatorPlace {
	enum class Kind { Last, First, After } kind = Kind::Last;
	API_Guid previous {};

	static NavigatorPlace AtEnd () { return {}; }
	static NavigatorPlace AtStart () { return { Kind::First, {} }; }
	static NavigatorPlace AfterItem (const API_Guid& previous) { return { Kind::After, previous }; }
};

// Adds the item under the parent (which must be an item of the same map) at the place; its guid
// is made when null. Answers the guid, or null when the parent is no item of the map or the place's
// sibling is not one of the parent's children (nothing is added then).
API_Guid InsertNavigatorItem (ProjectState& project, API_NavigatorItem item, const API_Guid& parent,
							  NavigatorPlace place = NavigatorPlace::AtEnd ());
// Adds the root of a new tree of the item's map (a publisher set); its guid is made when null.
API_Guid InsertNavigatorRoot (ProjectState& project, API_NavigatorItem item);
// Whether an item (never a root) may move under the parent: an item of the same map that holds
// items and is not below the item, the place's sibling one of the parent's children.
// APIERR_BADID for an unknown item or parent, APIERR_BADPARS for a move the trees do not allow.
GSErrCode CheckNavigatorMove (const ProjectState& project, const API_Guid& item, const API_Guid& parent, NavigatorPlace place);
// Moves the item as CheckNavigatorMove allows; its error and nothing changed otherwise.
GSErrCode MoveNavigatorItem (ProjectState& project, const API_Guid& item, const API_Guid& parent, NavigatorPlace place);
// Whether Archicad accepts the move without carrying it out: a reorder within the item's present
// parent while the item's quirk says so, unless the item was made since the project was opened.
bool IgnoresNavigatorMove (const ProjectState& project, const API_Guid& item, const API_Guid& parent);
// Removes the item with everything below it.
void RemoveNavigatorItem (ProjectState& project, const API_Guid& item);
// What shows navigator items elsewhere (Drawings) hears of every removal, with all items removed;
// set once during static initialization.
using NavigatorRemovalFollower = void (*) (ProjectState& project, const std::unordered_set<API_Guid>& removed);
void SetNavigatorRemovalFollower (NavigatorRemovalFollower follower);
// Adds the item to the navigator's list and indexes (not to a tree): for loading a file.
void AddToNavigator (ProjectState& project, const API_NavigatorItem& item);
// The guids of the items that show the database, in the order they were made.
const std::vector<API_Guid>& NavigatorItemGuidsOfDatabase (const ProjectState& project, const API_Guid& database);
// The items of a database in the map (all maps for API_UndefinedMap), in the order they were made.
std::vector<API_NavigatorItem*> NavigatorItemsOfDatabase (ProjectState& project, const API_Guid& database,
														  API_NavigatorMapID map = API_UndefinedMap);

// Story items follow the stories: floor numbers shifted by delta where picks says so, a deleted
// story's items gone, a new story's item in the Project Map among the others by floor number, and
// a renamed story's item renamed (unless it has a name of its own).
void ShiftStoryItems (ProjectState& project, const std::function<bool (short)>& picks, short delta);
void RemoveStoryItems (ProjectState& project, short floorNum);
void AddStoryItem (ProjectState& project, short floorNum, const GS::UniString& name);
void RenameStoryItems (ProjectState& project, short floorNum, const GS::UniString& name);

// Archicad's quirks for the item, as its project file sets them (the defaults when it sets none).
const NavigatorQuirks& NavigatorQuirksOf (const ProjectState& project, const API_Guid& item);

// The roots every project has (the project item, the View Map's and the Layout Book's), made when
// missing, and a place in its map's tree for every item that has none (items of older files).
void CompleteNavigatorTrees (ProjectState& project);

}
