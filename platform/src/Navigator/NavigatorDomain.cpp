// The navigator domain: building items in code, the fresh project's Project Map, and the
// "navigator" key of the project file.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Navigator/NavigatorTree.hpp"

namespace acstub {

using namespace model;

namespace {

// The kind of database an item shows: that of its own database, else what its type opens.
API_WindowTypeID DatabaseTypeOfItem (const API_NavigatorItem& item)
{
	// itemType must be set before this is called. Perspectives, axonometries and cameras share the
	// 3D window, and a type not listed, such as a folder, gives APIWind_NoneID.
	switch (item.itemType) {
		case API_StoryNavItem: return APIWind_FloorPlanID;
		case API_PerspectiveNavItem:
		case API_AxonometryNavItem:
		case API_CameraNavItem: return APIWind_3DModelID;
		case API_SectionNavItem: return APIWind_SectionID;
		case API_DetailDrawingNavItem: return APIWind_DetailID;
		case API_WorksheetDrawingNavItem: return APIWind_WorksheetID;
		case API_ElevationNavItem: return APIWind_ElevationID;
		case API_InteriorElevationNavItem: return APIWind_InteriorElevationID;
		case API_DocumentFrom3DNavItem: return APIWind_DocumentFrom3DID;
		case API_LayoutNavItem: return APIWind_LayoutID;
		case API_MasterLayoutNavItem: return APIWind_MasterLayoutID;
		default: return APIWind_NoneID;
	}
}

}

// Only builds the record: the guid stays null and no tree is touched. AddNavigatorItem then gives
// it a guid and a place.
API_NavigatorItem MakeNavigatorItem (API_NavigatorMapID map, API_NavigatorItemTypeID type, const GS::UniString& name,
									 const API_Guid& database, const GS::UniString& id)
{
	API_NavigatorItem item {};
	item.mapId = map;
	item.itemType = type;
	item.db.databaseUnId.elemSetId = database;
	// Derived from itemType, so it has to come after that assignment.
	item.db.typeID = DatabaseTypeOfItem (item);
	CopyToFixedText (item.uName, name);
	CopyToFixedChars (item.uiId, id);
	return item;
}

// Returns the guid the item got, or the null guid when the named parent is unknown or belongs to
// another map.
API_Guid AddNavigatorItem (const API_NavigatorItem& item, const API_Guid& parent)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsNullGuid (parent))
		return InsertNavigatorItem (session.project, item, parent);
	// With no parent named, the item goes under the first root of its map, or becomes that root if
	// the map has none. Of two publisher items added this way to a map without roots, the first
	// becomes the root and the second its child.
	const API_NavigatorItem* root = NavigatorRoot (session.project, item.mapId);
	return root != nullptr ? InsertNavigatorItem (session.project, item, root->guid) : InsertNavigatorRoot (session.project, item);
}

}

namespace acstub::model {

namespace {

Json NavigatorQuirksToJson (const NavigatorQuirks& quirks)
{
	return { { "ignoresReorderInParent", quirks.ignoresReorderInParent }, { "ignoresChanges", quirks.ignoresChanges },
			 { "staysAfterDeletion", quirks.staysAfterDeletion }, { "deletionError", quirks.deletionError } };
}

NavigatorQuirks NavigatorQuirksFromJson (const Json& json, const std::string& where)
{
	// Checked first, since the lookups by key below need an object.
	if (!json.is_object ())
		throw std::runtime_error (where + ": an object of switches");
	NavigatorQuirks quirks;
	// Each key is paired with the address of its field, so one loop can check and store all three.
	// A key that is absent leaves the default in place, and one of the wrong type throws with its
	// full path, such as "….ignoresChanges: a boolean".
	for (const auto& [key, flag] : { std::pair { "ignoresReorderInParent", &quirks.ignoresReorderInParent },
									 std::pair { "ignoresChanges", &quirks.ignoresChanges },
									 std::pair { "staysAfterDeletion", &quirks.staysAfterDeletion } })
		if (json.contains (key)) {
			if (!json[key].is_boolean ())
				throw std::runtime_error (where + "." + key + ": a boolean");
			*flag = json[key].get<bool> ();
		}
	if (json.contains ("deletionError"))
		quirks.deletionError = ReadIntegerValue<GSErrCode> (json["deletionError"], where + ".deletionError");
	return quirks;
}

Json NavigatorItemToJson (const ProjectState& project, const API_NavigatorItem& item)
{
	// The parent comes from the tree because the record does not hold it. db.typeID is not
	// written, as NavigatorItemFromJson derives it again from itemType.
	Json json = { { "guid", GuidText (item.guid) }, { "parent", OptionalGuid (NavigatorParentOf (project, item.guid)) },
			 { "map", item.mapId }, { "itemType", item.itemType },
			 { "database", OptionalGuid (item.db.databaseUnId.elemSetId) }, { "source", OptionalGuid (item.sourceGuid) },
			 { "floorNum", item.floorNum }, { "name", Units (item.uName, API_NavigatorItemNameLen) },
			 { "id", FixedCharsText (item.uiId) } };
	// The flags and Archicad's quirks only where they are set, so older files read the same.
	for (const auto& [key, flag] : { std::pair { "customName", item.customName }, std::pair { "customUiId", item.customUiId },
									 std::pair { "isIndependent", item.isIndependent } })
		if (flag)
			json[key] = true;
	// Quirks are kept in the project under the item's guid, not in the record, so LoadNavigator
	// reads them separately from NavigatorItemFromJson.
	if (const auto quirks = project.navigatorQuirks.find (item.guid); quirks != project.navigatorQuirks.end ())
		json["quirks"] = NavigatorQuirksToJson (quirks->second);
	return json;
}

// Builds the record alone; LoadNavigator gives it its parent and quirks. Where floorNum, name, id
// or a flag is absent, the field keeps the zero it starts with.
API_NavigatorItem NavigatorItemFromJson (const Json& json, const std::string& where)
{
	API_NavigatorItem item {};
	item.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	item.mapId = static_cast<API_NavigatorMapID> (ReadIntegerValue<Int32> (Member (json, "map", where), where + ".map"));
	item.itemType = static_cast<API_NavigatorItemTypeID> (ReadIntegerValue<Int32> (Member (json, "itemType", where), where + ".itemType"));
	item.db.databaseUnId.elemSetId = ReadOptionalGuid (json, "database", where);
	// Has to follow the reading of itemType, which it is worked out from.
	item.db.typeID = DatabaseTypeOfItem (item);
	item.sourceGuid = ReadOptionalGuid (json, "source", where);
	if (json.contains ("floorNum"))
		item.floorNum = ReadIntegerValue<short> (json["floorNum"], where + ".floorNum");
	if (json.contains ("name"))
		CopyToFixedText (item.uName, GS::UniString (ReadText (json["name"], where + ".name")));
	if (json.contains ("id"))
		CopyToFixedChars (item.uiId, GS::UniString (ReadText (json["id"], where + ".id")));
	for (const auto& [key, flag] : { std::pair { "customName", &item.customName }, std::pair { "customUiId", &item.customUiId },
									 std::pair { "isIndependent", &item.isIndependent } })
		if (json.contains (key)) {
			if (!json[key].is_boolean ())
				throw std::runtime_error (where + "." + key + ": a boolean");
			*flag = json[key].get<bool> ();
		}
	return item;
}

void AddDefaultProjectMap (Session& session)
{
	// No parent is named and the map is still empty, so this item becomes the root of the Project
	// Map that the stories go under.
	AddNavigatorItem (MakeNavigatorItem (API_ProjectMap, API_ProjectNavItem, "Untitled"));
	// Finds the Project Map's root in place and adds the roots of the view map and the layout
	// book.
	CompleteNavigatorTrees (session.project);
	// The ground floor is listed first, so AddStoryItem later sees floors 0 and 1 in rising order
	// and keeps placing new stories from the bottom up.
	for (short index : { 0, 1 }) {
		API_NavigatorItem story = MakeNavigatorItem (API_ProjectMap, API_StoryNavItem, index == 0 ? "Ground Floor" : "First Floor");
		story.floorNum = index;
		AddNavigatorItem (story);
	}
	// A new project's own items are where it starts, as an opened project's are.
	session.project.navigatorItemsMadeHere.clear ();
}

void SaveNavigator (const ProjectState& project, short, Json& file)
{
	// Each tree top down, so that reading the file back lists every item's children in their order.
	Json& navigator = file["navigator"] = Json::array ();
	// A stack of the items still to write. Taking from its end gives a depth-first walk in which a
	// parent is written before its children, as LoadNavigator demands.
	std::vector<API_Guid> pending;
	for (const API_NavigatorItem& item : project.navigator)
		if (IsNullGuid (NavigatorParentOf (project, item.guid)))
			pending.push_back (item.guid);
	// Reversed so that the first root lies at the end and is taken first, which keeps the roots in
	// order.
	std::reverse (pending.begin (), pending.end ());
	while (!pending.empty ()) {
		const API_Guid guid = pending.back ();
		pending.pop_back ();
		if (const API_NavigatorItem* item = project.navigator.Find (guid))
			navigator.push_back (NavigatorItemToJson (project, *item));
		const std::vector<API_Guid>& children = NavigatorChildrenOf (project, guid);
		// Pushed last child first, for the same reason. With children A and B under R, and A1
		// under A, the items are written as R, A, A1, B.
		pending.insert (pending.end (), children.rbegin (), children.rend ());
	}
}

void LoadNavigator (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "navigator", [&] (const Json& json, const std::string& where) {
		const API_NavigatorItem item = NavigatorItemFromJson (json, where);
		// Guids key the tree's maps, so a second item with the same one would share the first
		// one's place.
		if (project.navigator.Contains (item.guid))
			throw std::runtime_error (where + ": a second navigator item with this guid");
		// An absent key and a null parent differ. Without the key the item gets no place yet and
		// CompleteNavigatorTrees finds one; a null parent makes it a root.
		if (json.contains ("parent")) {
			const API_Guid parent = ReadOptionalGuid (json, "parent", where);
			// Since a parent must already have been read, an item cannot name itself or one
			// further down the file, and so no cycle can form.
			if (!IsNullGuid (parent) && !project.navigator.Contains (parent))
				throw std::runtime_error (where + ".parent: names no navigator item before it");
			if (!IsNullGuid (parent) && project.navigator.Find (parent)->mapId != item.mapId)
				throw std::runtime_error (where + ".parent: names an item of another map");
			// Children are appended as they are read, so their order in the file becomes their
			// order in the tree.
			project.navigatorTree.parentOf[item.guid] = parent;
			if (!IsNullGuid (parent))
				project.navigatorTree.childrenOf[parent].push_back (item.guid);
		}
		AddToNavigator (project, item);
		if (json.contains ("quirks"))
			project.navigatorQuirks[item.guid] = NavigatorQuirksFromJson (json["quirks"], where + ".quirks");
	});
	// Waits until the whole list is read: it places the items that have no parent entry, adds
	// missing roots and builds the list of roots, which the loop above does not fill.
	CompleteNavigatorTrees (project);
}

// Changes nothing; each disagreement between the items and the lookup tables adds one message to
// broken.
void CheckNavigator (const ProjectState& project, std::vector<std::string>& broken)
{
	size_t placed = 0;
	for (const API_NavigatorItem& item : project.navigator) {
		// Looked up directly, because NavigatorParentOf would give the null guid for an item
		// without a place and make it look like a root.
		const auto parent = project.navigatorTree.parentOf.find (item.guid);
		if (parent == project.navigatorTree.parentOf.end ()) {
			broken.push_back ("navigator item " + GuidText (item.guid) + " has no place in a tree");
			continue;
		}
		++placed;
		if (IsNullGuid (parent->second))
			continue;
		const API_NavigatorItem* parentItem = project.navigator.Find (parent->second);
		// The link must hold both ways: the parent exists in the same map and lists the item
		// exactly once.
		const std::vector<API_Guid>& siblings = NavigatorChildrenOf (project, parent->second);
		if (parentItem == nullptr || parentItem->mapId != item.mapId ||
			std::count (siblings.begin (), siblings.end (), item.guid) != 1)
			broken.push_back ("navigator item " + GuidText (item.guid) + " is not among its parent's children");
	}
	// Counts the child entries whose item names that same parent in return.
	size_t listed = 0;
	for (const auto& [parent, children] : project.navigatorTree.childrenOf)
		for (const API_Guid& child : children)
			listed += NavigatorParentOf (project, child) == parent ? 1 : 0;
	const size_t roots = std::count_if (project.navigator.begin (), project.navigator.end (),
										[&] (const API_NavigatorItem& item) { return IsNullGuid (NavigatorParentOf (project, item.guid)); });
	// One root with three children gives placed 4 and listed 3 + roots 1 = 4. A parent entry left
	// behind by a removed item makes parentOf larger than 4, and a child listed twice makes the
	// sum 5.
	if (placed != project.navigatorTree.parentOf.size () || listed + roots != placed)
		broken.push_back ("the navigator trees list items that are gone or list one twice");
	// An entry counts when its item exists and still shows that database. If five items have a
	// database and only four entries agree, the index is reported.
	size_t indexed = 0;
	for (const auto& [database, items] : project.navigatorTree.itemsOfDatabase)
		for (const API_Guid& guid : items) {
			const API_NavigatorItem* item = project.navigator.Find (guid);
			indexed += item != nullptr && item->db.databaseUnId.elemSetId == database ? 1 : 0;
		}
	const size_t withDatabase = std::count_if (project.navigator.begin (), project.navigator.end (),
											   [] (const API_NavigatorItem& item) { return !IsNullGuid (item.db.databaseUnId.elemSetId); });
	if (indexed != withDatabase)
		broken.push_back ("the navigator's index by database disagrees with its items");
	// Rebuilt in the order of the items and compared as a sequence, so roots listed in another
	// order are reported too.
	std::vector<API_Guid> rootGuids;
	for (const API_NavigatorItem& item : project.navigator)
		if (IsNullGuid (NavigatorParentOf (project, item.guid)) && project.navigatorTree.parentOf.contains (item.guid))
			rootGuids.push_back (item.guid);
	if (rootGuids != project.navigatorTree.roots)
		broken.push_back ("the navigator's list of roots disagrees with its trees");
	for (const API_Guid& made : project.navigatorItemsMadeHere)
		if (!project.navigator.Contains (made))
			broken.push_back ("the navigator's items made since opening list " + GuidText (made) + ", which is gone");
}

bool HoldsNavigatorGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.navigator.Contains (guid);
}

// The hooks are told apart by position, so their order must be kept; nullptr stands where the
// navigator supplies none.
const DomainRegistration NavigatorDomain ({ "navigator", 200, AddDefaultProjectMap, nullptr, SaveNavigator, LoadNavigator, HoldsNavigatorGuid,
											nullptr, CheckNavigator });

}

}
