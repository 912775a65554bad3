/*
 * Walks Archicad's navigator maps by asking for the children of one item at a time and descending
 * from there. An item's children depend on the map it is looked up in, so the map is written into
 * the item before each request. The tree export, the parent search and the containment test share
 * one listing helper and end a branch where it yields nothing. The direct-child search instead
 * tries several maps on one parent, and the publisher set table reads the sets by index without
 * walking any tree.
 */
#include "Commands/Navigator/NavigatorTree.hpp"

#include "Converters/CharFields.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The position in this table is the item type's number, so the order must follow the API's
// numbering: 2 gives "StoryItem" and 25, the last entry, gives "DrawingItem". A name inserted in
// the middle would shift all those after it.
constexpr const char* ItemTypeNames[] = {
	"UndefinedItem", "ProjectItem", "StoryItem", "SectionItem", "DetailDrawingItem", "PerspectiveItem", "AxonometryItem",
	"ListItem", "ScheduleItem", "TocItem", "CameraItem", "CameraSetItem", "InfoItem", "HelpItem", "LayoutItem",
	"MasterLayoutItem", "BookItem", "MasterFolderItem", "SubSetItem", "TextListItem", "ElevationItem",
	"InteriorElevationItem", "WorksheetDrawingItem", "DocumentFrom3DItem", "FolderItem", "DrawingItem"
};

// Writes mapId into the caller's item. False covers both a failed call and an item without
// children, so the recursive callers can stop on either.
bool ListChildren (API_NavigatorItem& item, API_NavigatorMapID mapId, GS::Array<API_NavigatorItem>& children)
{
	item.mapId = mapId;
	return ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children) == NoError && !children.IsEmpty ();
}

}

const char* NavigatorItemTypeName (Int32 itemType)
{
	// Both ends are checked before indexing: -1 and 26 fall outside the 26 names and give the
	// fallback.
	return itemType >= 0 && itemType < static_cast<Int32> (std::size (ItemTypeNames)) ? ItemTypeNames[itemType] : "UnknownItem";
}

GS::UniString NavigatorItemName (const API_NavigatorItem& item)
{
	return FixedFieldText (item.uName);
}

GS::UniString NavigatorItemUiId (const API_NavigatorItem& item)
{
	return FixedCharsText (item.uiId);
}

GS::ObjectState NavigatorItemToObjectState (API_NavigatorItem item, API_NavigatorMapID mapId, bool includeChildCount)
{
	GS::ObjectState object;
	object.Add ("type", NavigatorItemTypeName (item.itemType));
	object.Add ("name", NavigatorItemName (item));
	object.Add ("navigatorItemId", CreateGuidObjectState (item.guid));
	// The key is present for all types, but only a story fills it: floor -1 gives "-1", a layout
	// gives an empty text.
	object.Add ("prefix", item.itemType == API_StoryNavItem ? GS::UniString::Printf ("%d", static_cast<int> (item.floorNum)) : GS::UniString ());
	object.Add ("uiId", NavigatorItemUiId (item));
	object.Add ("customUiId", item.customUiId);
	object.Add ("customName", item.customName);
	object.Add ("isIndependent", item.isIndependent);
	if (item.sourceGuid != APINULLGuid)
		object.Add ("sourceNavigatorItemId", CreateGuidObjectState (item.sourceGuid));

	// Needed before the child count, which runs ahead of ListChildren and would otherwise ask with
	// the map the item came with. The item is a copy, so the caller's stays as it was.
	item.mapId = mapId;
	if (includeChildCount) {
		Int32 count = 0;
		// A failed count leaves the key out, so it can't be mistaken for a real 0.
		if (ACAPI_Navigator_GetNavigatorChildNum (&item, &count) == NoError)
			object.Add ("childCount", static_cast<Int64> (count));
	}
	GS::Array<API_NavigatorItem> children;
	// A leaf gets no "children" key at all. Each child is wrapped in an object of its own under
	// "navigatorItem", which readers must unwrap at each level.
	if (ListChildren (item, mapId, children)) {
		const auto& list = object.AddList<GS::ObjectState> ("children");
		for (const API_NavigatorItem& child : children) {
			GS::ObjectState entry;
			entry.Add ("navigatorItem", NavigatorItemToObjectState (child, mapId, includeChildCount));
			list (std::move (entry));
		}
	}
	return object;
}

GS::HashTable<GS::UniString, API_Guid> GetPublisherSetNameGuidTable ()
{
	GS::HashTable<GS::UniString, API_Guid> table;
	Int32 count = 0;
	if (ACAPI_Navigator_GetNavigatorSetNum (&count) != NoError)
		return table;
	API_NavigatorSet set {};
	for (Int32 index = 0; index < count; ++index) {
		// Set again in each round because the call fills the same record.
		set.mapId = API_PublisherSets;
		// The call takes the index by pointer, so it gets a copy and the loop counter stays out of
		// its reach.
		Int32 at = index;
		if (ACAPI_Navigator_GetNavigatorSet (&set, &at) != NoError)
			continue;
		const GS::UniString name (set.name);
		if (!table.ContainsKey (name))
			table.Add (name, set.rootGuid);
	}
	return table;
}

bool GetChildrenContaining (const API_Guid& parent, const API_Guid& child, API_NavigatorMapID& mapId, GS::Array<API_Guid>& children)
{
	API_NavigatorItem parentItem {};
	if (ACAPI_Navigator_GetNavigatorItem (&parent, &parentItem) != NoError)
		return false;
	for (const API_NavigatorMapID map : { API_PublicViewMap, API_LayoutMap, API_PublisherSets, API_ProjectMap }) {
		parentItem.mapId = map;
		GS::Array<API_NavigatorItem> items;
		if (ACAPI_Navigator_GetNavigatorChildrenItems (&parentItem, &items) != NoError)
			continue;
		// The guids are gathered locally and in full, even after the match, because the caller
		// needs the siblings behind it too. The outputs are written only once the match is
		// certain.
		GS::Array<API_Guid> guids;
		bool found = false;
		for (const API_NavigatorItem& item : items) {
			guids.Push (item.guid);
			found = found || item.guid == child;
		}
		if (found) {
			mapId = map;
			children = std::move (guids);
			return true;
		}
	}
	return false;
}

// The root itself is not compared, so a target equal to root gives false, unlike in
// ContainsNavigatorItem. Each child is tested before its own subtree is entered.
bool FindNavigatorItemParent (API_NavigatorItem root, API_NavigatorMapID mapId, const API_Guid& target, API_Guid& parent)
{
	GS::Array<API_NavigatorItem> children;
	if (!ListChildren (root, mapId, children))
		return false;
	for (const API_NavigatorItem& child : children) {
		if (child.guid == target) {
			parent = root.guid;
			return true;
		}
		if (FindNavigatorItemParent (child, mapId, target, parent))
			return true;
	}
	return false;
}

bool ContainsNavigatorItem (API_NavigatorItem root, API_NavigatorMapID mapId, const API_Guid& target)
{
	// Tested first, so a match on the item itself costs no navigator call.
	if (root.guid == target)
		return true;
	GS::Array<API_NavigatorItem> children;
	if (!ListChildren (root, mapId, children))
		return false;
	for (const API_NavigatorItem& child : children)
		if (ContainsNavigatorItem (child, mapId, target))
			return true;
	return false;
}
