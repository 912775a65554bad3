// The navigator's trees as the navigator commands read them: the JSON of an item with its subtree,
// the publisher sets by name, and the searches the editing commands stand on. Every read goes
// through Archicad's navigator calls; a failed call reads as "not found", never as an error here.
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/ObjectState.hpp"

// The type name of an item type ("StoryItem", "LayoutItem" ...); "UnknownItem" past the table.
const char* NavigatorItemTypeName (Int32 itemType);

// The item's name and ID as texts.
GS::UniString NavigatorItemName (const API_NavigatorItem& item);
GS::UniString NavigatorItemUiId (const API_NavigatorItem& item);

// The NavigatorItem JSON of the item and, depth first, everything below it in the map.
GS::ObjectState NavigatorItemToObjectState (API_NavigatorItem item, API_NavigatorMapID mapId, bool includeChildCount);

// Publisher set name to the guid of its root, for every set Archicad reads; where two sets share a
// name, the one it lists first.
GS::HashTable<GS::UniString, API_Guid> GetPublisherSetNameGuidTable ();

// Whether child is a direct child of parent in the View Map, the Layout Book, the publisher sets or
// the Project Map, searched in that order; then mapId is that map and children all of parent's
// direct children there. Neither output changes on false.
bool GetChildrenContaining (const API_Guid& parent, const API_Guid& child, API_NavigatorMapID& mapId, GS::Array<API_Guid>& children);
// Whether target lies below root in the map; parent is then its direct parent (the first match,
// depth first).
bool FindNavigatorItemParent (API_NavigatorItem root, API_NavigatorMapID mapId, const API_Guid& target, API_Guid& parent);
// Whether target is root or lies below it in the map.
bool ContainsNavigatorItem (API_NavigatorItem root, API_NavigatorMapID mapId, const API_Guid& target);
