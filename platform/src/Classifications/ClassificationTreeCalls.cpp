// The classification systems and their item trees: read, created, changed and deleted inside an
// undoable step, refused as Archicad refuses them. A deletion takes the subtree with it, and
// whatever was classified with a removed item becomes unclassified in that system.
#include "Classifications/ClassificationStore.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>

using namespace acstub::model;

namespace {

// Copies the stored fields into an API record. The top-level items are not part of that record;
// callers get them from ACAPI_Classification_GetClassificationSystemRootItems.
API_ClassificationSystem SystemRecordOf (const ClassificationSystemData& data)
{
	API_ClassificationSystem system;
	system.guid = data.guid;
	system.name = data.name;
	system.description = data.description;
	system.source = data.source;
	system.editionVersion = data.editionVersion;
	system.editionDate.year = data.year;
	system.editionDate.month = data.month;
	system.editionDate.day = data.day;
	return system;
}

// Takes over the descriptive fields but leaves the guid and rootItems alone. Creation can
// therefore assign a fresh guid beforehand, and a change keeps the system's identity and its item
// tree.
void TakeSystemRecord (ClassificationSystemData& data, const API_ClassificationSystem& system)
{
	data.name = system.name;
	data.description = system.description;
	data.source = system.source;
	data.editionVersion = system.editionVersion;
	data.year = system.editionDate.year;
	data.month = system.editionDate.month;
	data.day = system.editionDate.day;
}

// A system's name is its key in the Classification Manager: no two systems share one.
GSErrCode CheckSystemName (const ClassificationStore& store, const GS::UniString& name, const API_Guid& self)
{
	// An empty name is a bad parameter, reported before the search for duplicates.
	if (name.IsEmpty ())
		return APIERR_BADPARS;
	// The system named by self is passed over, so a change that keeps its own name is accepted.
	// Creation passes the null guid, so its name is compared with those of the systems already
	// stored.
	for (const ClassificationSystemData& system : store.systems)
		if (system.guid != self && system.name == name)
			return APIERR_NAMEALREADYUSED;
	return NoError;
}

// Joins the three guids that say where a new item goes into one key text, in the order system,
// parent, next.
std::string ItemPlaceKey (const API_Guid& system, const API_Guid& parent, const API_Guid& next)
{
	return GuidText (system) + " " + GuidText (parent) + " " + GuidText (next);
}

// A read of the system or item a guid names, under the session's lock: APIERR_BADID where it names none.
template <typename List, typename Read>
GSErrCode ReadOne (const char* function, const API_Guid& guid, List ClassificationStore::* list, Read&& read)
{
	// A nonzero code ends the call here, before the session is locked or the project is read.
	if (GSErrCode err = acstub::CallWithKey (function, [&] { return GuidText (guid); }))
		return err;
	Session& session = TheSession ();
	// Held until read has returned, because found points into the project's own list.
	Lock lock (session.mutex);
	const ClassificationStore& store = session.project.classifications;
	// The list is chosen by a pointer to member, so the same lookup serves both systems and items.
	const auto* found = (store.*list).Find (guid);
	if (found == nullptr)
		return APIERR_BADID;
	// The store is passed along with the record because some readers follow guids from it into the
	// other list, such as from an item to its system.
	read (store, *found);
	return NoError;
}

// A change of systems or items, under the session's lock, once Archicad would take one at all.
template <typename Key, typename Change>
GSErrCode ChangeTree (const char* function, Key&& key, Change&& change)
{
	if (GSErrCode err = acstub::CallWithKey (function, key))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Checked under the same lock as the change that follows, so the state it judged is the state
	// that is changed. A refusal returns before the change callback sees the store.
	if (GSErrCode err = CheckClassificationChange (session); err != NoError)
		return err;
	return change (session, session.project.classifications);
}

}

// There is no guid to look up, so this goes through the steps of ReadOne itself: the call check,
// the lock, then the copy.
GSErrCode ACAPI_Classification_GetClassificationSystems (GS::Array<API_ClassificationSystem>& systems)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationSystems"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Cleared after the call has been admitted, so a refused call leaves the caller's array as it
	// was.
	systems.Clear ();
	for (const ClassificationSystemData& system : session.project.classifications.systems)
		systems.Push (SystemRecordOf (system));
	return NoError;
}

GSErrCode ACAPI_Classification_GetClassificationSystem (API_ClassificationSystem& system)
{
	// The argument is both key and result: its guid selects the system, then the whole record is
	// overwritten. On an error it keeps what the caller put in.
	return ReadOne ("ACAPI_Classification_GetClassificationSystem", system.guid, &ClassificationStore::systems,
					[&] (const ClassificationStore&, const ClassificationSystemData& found) { system = SystemRecordOf (found); });
}

GSErrCode ACAPI_Classification_CreateClassificationSystem (API_ClassificationSystem& system)
{
	return ChangeTree ("ACAPI_Classification_CreateClassificationSystem", [&] { return system.name.ToUTF8 (); },
					   [&] (Session&, ClassificationStore& store) {
		if (GSErrCode err = CheckSystemName (store, system.name, APINULLGuid); err != NoError)
			return err;
		ClassificationSystemData data;
		// The guid is made here, and whatever guid the caller's record carried is ignored.
		data.guid = NewGuid ();
		TakeSystemRecord (data, system);
		store.systems.push_back (std::move (data));
		// The local data was moved from, so the guid is read back from the stored record.
		system.guid = store.systems.back ().guid;
		return NoError;
	});
}

GSErrCode ACAPI_Classification_ChangeClassificationSystem (const API_ClassificationSystem& system)
{
	return ChangeTree ("ACAPI_Classification_ChangeClassificationSystem", [&] { return GuidText (system.guid); },
					   [&] (Session&, ClassificationStore& store) {
		ClassificationSystemData* found = store.systems.Find (system.guid);
		if (found == nullptr)
			return APIERR_BADID;
		// The system's own guid is passed so that its present name does not count as taken.
		if (GSErrCode err = CheckSystemName (store, system.name, system.guid); err != NoError)
			return err;
		TakeSystemRecord (*found, system);
		return NoError;
	});
}

GSErrCode ACAPI_Classification_DeleteClassificationSystem (const API_Guid& systemGuid)
{
	return ChangeTree ("ACAPI_Classification_DeleteClassificationSystem", [&] { return GuidText (systemGuid); },
					   [&] (Session& session, ClassificationStore& store) {
		const ClassificationSystemData* found = store.systems.Find (systemGuid);
		if (found == nullptr)
			return APIERR_BADID;
		// The items are removed while the system's record still exists, since its rootItems are
		// the starting points of the removal.
		RemoveClassificationItems (session, found->rootItems);
		// Erases the record that found points to, so found must not be used after this.
		erase_if (store.systems, [&] (const ClassificationSystemData& system) { return system.guid == systemGuid; });
		return NoError;
	});
}

GSErrCode ACAPI_Classification_GetClassificationSystemRootItems (const API_Guid& systemGuid, GS::Array<API_ClassificationItem>& items)
{
	return ReadOne ("ACAPI_Classification_GetClassificationSystemRootItems", systemGuid, &ClassificationStore::systems,
					[&] (const ClassificationStore& store, const ClassificationSystemData& found) {
		items.Clear ();
		// Gives the top level in its stored order. The lookup is dereferenced directly, relying on
		// the rule that a listed guid names a live item, which CheckClassTrees verifies.
		for (const API_Guid& root : found.rootItems)
			items.Push (ItemRecordOf (*store.items.Find (root)));
	});
}

GSErrCode ACAPI_Classification_GetClassificationItem (API_ClassificationItem& item)
{
	return ReadOne ("ACAPI_Classification_GetClassificationItem", item.guid, &ClassificationStore::items,
					[&] (const ClassificationStore&, const ClassificationItemData& found) { item = ItemRecordOf (found); });
}

GSErrCode ACAPI_Classification_CreateClassificationItem (API_ClassificationItem& item, const API_Guid& systemGuid, const API_Guid& parentGuid, const API_Guid& nextGuid)
{
	return ChangeTree ("ACAPI_Classification_CreateClassificationItem", [&] { return ItemPlaceKey (systemGuid, parentGuid, nextGuid); },
					   [&] (Session&, ClassificationStore& store) {
		if (!store.systems.Contains (systemGuid))
			return APIERR_BADID;
		// A null parentGuid asks for a place at the system's top level. Otherwise the parent must
		// exist and belong to the system named in the call.
		const ClassificationItemData* parent = IsNullGuid (parentGuid) ? nullptr : store.items.Find (parentGuid);
		if (!IsNullGuid (parentGuid) && (parent == nullptr || parent->system != systemGuid))
			return APIERR_BADID;
		const std::vector<API_Guid>& siblings = parent != nullptr ? parent->children : store.systems.Find (systemGuid)->rootItems;
		// A null nextGuid puts the new item at the end of the list.
		const auto before = IsNullGuid (nextGuid) ? siblings.end () : std::find (siblings.begin (), siblings.end (), nextGuid);
		if (!IsNullGuid (nextGuid) && before == siblings.end ())
			return APIERR_BADID;	// the next item must be a sibling at that place
		// The place is kept as an index, which still holds after the push below. With siblings A
		// and B, a next item B gives 1 and the result A, new, B; a null next gives 2 and A, B,
		// new.
		const size_t position = size_t (before - siblings.begin ());
		ClassificationItemData data;
		data.guid = NewGuid ();
		data.system = systemGuid;
		data.parent = parentGuid;
		data.id = item.id;
		data.name = item.name;
		data.description = item.description;
		store.items.push_back (std::move (data));	// first: the push may move the parent the pointer names
		const API_Guid created = store.items.back ().guid;
		// The list is looked up afresh, because siblings may refer to a record that the push has
		// moved.
		std::vector<API_Guid>& list = IsNullGuid (parentGuid) ? store.systems.Find (systemGuid)->rootItems : store.items.Find (parentGuid)->children;
		list.insert (list.begin () + std::ptrdiff_t (position), created);
		item.guid = created;
		return NoError;
	});
}

GSErrCode ACAPI_Classification_ChangeClassificationItem (const API_ClassificationItem& item)
{
	return ChangeTree ("ACAPI_Classification_ChangeClassificationItem", [&] { return GuidText (item.guid); },
					   [&] (Session&, ClassificationStore& store) {
		ClassificationItemData* found = store.items.Find (item.guid);
		if (found == nullptr)
			return APIERR_BADID;
		// The record's system, parent, children and hiddenFor lists are left alone, so this call
		// cannot move an item within the tree.
		found->id = item.id;
		found->name = item.name;
		found->description = item.description;
		return NoError;
	});
}

GSErrCode ACAPI_Classification_DeleteClassificationItem (const API_Guid& itemGuid)
{
	return ChangeTree ("ACAPI_Classification_DeleteClassificationItem", [&] { return GuidText (itemGuid); },
					   [&] (Session& session, ClassificationStore& store) {
		const ClassificationItemData* found = store.items.Find (itemGuid);
		if (found == nullptr)
			return APIERR_BADID;
		// The list that holds the item belongs to the system for a top-level item and to the
		// parent item otherwise.
		std::vector<API_Guid>& siblings = IsNullGuid (found->parent) ? store.systems.Find (found->system)->rootItems : store.items.Find (found->parent)->children;
		// Unlinked before the removal, while found can still tell which list to edit; otherwise
		// the parent would go on listing an item that is gone. Deleting a whole system skips this
		// step because its root list goes with it.
		std::erase (siblings, itemGuid);
		RemoveClassificationItems (session, { itemGuid });
		return NoError;
	});
}

GSErrCode ACAPI_Classification_GetClassificationItemSystem (const API_Guid& itemGuid, API_ClassificationSystem& system)
{
	// An item at any depth stores its system's guid, so there is no need to climb to the top
	// level.
	return ReadOne ("ACAPI_Classification_GetClassificationItemSystem", itemGuid, &ClassificationStore::items,
					[&] (const ClassificationStore& store, const ClassificationItemData& found) { system = SystemRecordOf (*store.systems.Find (found.system)); });
}

GSErrCode ACAPI_Classification_GetClassificationItemParent (const API_Guid& itemGuid, API_ClassificationItem& parent)
{
	// A top-level item has no parent: the record names none.
	return ReadOne ("ACAPI_Classification_GetClassificationItemParent", itemGuid, &ClassificationStore::items,
					[&] (const ClassificationStore& store, const ClassificationItemData& found) {
		parent = IsNullGuid (found.parent) ? API_ClassificationItem {} : ItemRecordOf (*store.items.Find (found.parent));
	});
}

GSErrCode ACAPI_Classification_GetClassificationItemChildren (const API_Guid& itemGuid, GS::Array<API_ClassificationItem>& children)
{
	return ReadOne ("ACAPI_Classification_GetClassificationItemChildren", itemGuid, &ClassificationStore::items,
					[&] (const ClassificationStore& store, const ClassificationItemData& found) {
		children.Clear ();
		// Gives the direct children in their stored order, without their descendants. An item
		// without children yields an empty array.
		for (const API_Guid& child : found.children)
			children.Push (ItemRecordOf (*store.items.Find (child)));
	});
}
