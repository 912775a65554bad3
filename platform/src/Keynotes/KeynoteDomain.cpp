// The keynote store: its changes, its place in the project file ("keynotes": the folders in tree
// order, each after its parent, and the items in their folders' order) and its invariants.
#include "Keynotes/KeynoteStore.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"

#include <algorithm>
#include <stdexcept>

namespace acstub::model {

namespace {

// Just the guid is set. The root has no key, and CheckKeynotes reports a root that has a parent.
KeynoteFolderData RootFolderData ()
{
	KeynoteFolderData root;
	root.guid = KeynoteRootGuid ();
	return root;
}

// Even an empty store holds the root folder, so code that looks the root up with at() needs no
// special case.
const KeynoteData& EmptyKeynotes ()
{
	static const KeynoteData empty { { { KeynoteRootGuid (), RootFolderData () } }, {} };
	return empty;
}

// A null store means a project without keynotes. Reading through this function spares callers the
// null check.
const KeynoteData& KeynotesOf (const ProjectState& project)
{
	return project.keynotes != nullptr ? *project.keynotes : EmptyKeynotes ();
}

// The folders below the root in tree order (pre-order, siblings in order), without recursion, so
// that no depth of folders runs the stack out.
std::vector<const KeynoteFolderData*> FoldersInTreeOrder (const KeynoteData& data)
{
	std::vector<const KeynoteFolderData*> order;
	std::vector<const KeynoteFolderData*> pending { &data.folders.at (KeynoteRootGuid ()) };
	while (!pending.empty ()) {
		const KeynoteFolderData* folder = pending.back ();
		pending.pop_back ();
		order.push_back (folder);
		// Pushed in reverse because the stack gives back the last one first. With A and B below
		// the root and A1 below A, the root pushes B then A; A is taken and pushes A1, so the
		// order is A, A1, B.
		for (auto sub = folder->subFolders.rbegin (); sub != folder->subFolders.rend (); ++sub) {
			auto found = data.folders.find (*sub);
			if (found != data.folders.end ())
				pending.push_back (&found->second);
		}
	}
	// The walk started at the root, so the root is the first entry.
	order.erase (order.begin ());
	return order;
}

Json KeynoteTextJson (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// A member that is not there reads as empty text; ReadKeynoteKey turns that into an error for
// keys.
GS::UniString ReadKeynoteText (const Json& json, const char* name, const std::string& where)
{
	if (!json.contains (name))
		return {};
	return GS::UniString (ReadText (json[name], where + "." + name).c_str (), CC_UTF8);
}

void SaveKeynotes (const ProjectState& project, short, Json& file)
{
	// The root counts as one folder, so a size of 1 means no folders of the user's. Such a store
	// writes no "keynotes" member, and LoadKeynotes reads that back as a null store.
	if (project.keynotes == nullptr || (project.keynotes->folders.size () <= 1 && project.keynotes->items.empty ()))
		return;
	const KeynoteData& data = *project.keynotes;
	Json folders = Json::array ();
	Json items = Json::array ();
	const auto saveItems = [&] (const KeynoteFolderData& folder) {
		for (const API_Guid& guid : folder.items) {
			const KeynoteItemData& item = data.items.at (guid);
			// The root's own guid is not written: its place is taken by the null guid, which
			// ReadKeynoteParent turns back into the root.
			items.push_back ({ { "guid", GuidText (item.guid) }, { "folder", OptionalGuid (folder.guid == KeynoteRootGuid () ? APINULLGuid : folder.guid) },
							   { "key", KeynoteTextJson (item.key) }, { "title", KeynoteTextJson (item.title) },
							   { "description", KeynoteTextJson (item.description) }, { "reference", KeynoteTextJson (item.reference) } });
		}
	};
	// FoldersInTreeOrder leaves the root out, so its items are saved separately, ahead of the
	// others.
	saveItems (data.folders.at (KeynoteRootGuid ()));
	for (const KeynoteFolderData* folder : FoldersInTreeOrder (data)) {
		folders.push_back ({ { "guid", GuidText (folder->guid) }, { "parent", OptionalGuid (folder->parent == KeynoteRootGuid () ? APINULLGuid : folder->parent) },
							 { "key", KeynoteTextJson (folder->key) }, { "title", KeynoteTextJson (folder->title) },
							 { "reference", KeynoteTextJson (folder->reference) } });
		saveItems (*folder);
	}
	file["keynotes"] = { { "folders", std::move (folders) }, { "items", std::move (items) } };
}

// A null parent or folder is the root.
API_Guid ReadKeynoteParent (const Json& json, const char* name, const std::string& where)
{
	const API_Guid guid = ReadOptionalGuid (json, name, where);
	return guid == APINULLGuid ? KeynoteRootGuid () : guid;
}

GS::UniString ReadKeynoteKey (const Json& json, const std::string& where)
{
	GS::UniString key = ReadKeynoteText (json, "key", where);
	if (key.IsEmpty ())
		throw std::runtime_error (where + ".key: a keynote key must not be empty");
	return key;
}

void LoadKeynotes (const Json& file, ProjectState& project, short&)
{
	// Cleared first, so a file without keynotes does not keep the previous ones. The new store is
	// filled aside and assigned at the end; an error on the way leaves the project with none
	// rather than half of them.
	project.keynotes.reset ();
	auto found = file.find ("keynotes");
	if (found == file.end ())
		return;
	if (!found->is_object ())
		throw std::runtime_error ("keynotes: expected an object");
	// Starting from a copy of the empty store puts the root in place before the first folder looks
	// for its parent.
	auto data = std::make_shared<KeynoteData> (EmptyKeynotes ());
	// Folders and items share one set of guids. The root is already in the store, so its guid is
	// refused here as well.
	const auto takeGuid = [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (guid == APINULLGuid || data->folders.contains (guid) || data->items.contains (guid))
			throw std::runtime_error (where + ".guid: null or given twice");
		return guid;
	};
	ForEachListed (*found, "folders", [&] (const Json& json, const std::string& at) {
		const std::string where = "keynotes." + at;
		const API_Guid guid = takeGuid (json, where);
		const API_Guid parent = ReadKeynoteParent (json, "parent", where);
		// A folder is entered only after this check, so it can name neither itself nor a later
		// folder as parent, which rules out loops. A followed by its child A1 loads; A1 before A
		// throws.
		if (!data->folders.contains (parent))
			throw std::runtime_error (where + ".parent: no folder before it has this guid");
		KeynoteFolderData folder;
		folder.guid = guid;
		folder.parent = parent;
		folder.key = ReadKeynoteKey (json, where);
		folder.title = ReadKeynoteText (json, "title", where);
		folder.reference = ReadKeynoteText (json, "reference", where);
		// Appending in file order restores the order of the siblings, since saving wrote them in
		// that order.
		data->folders[parent].subFolders.push_back (guid);
		data->folders.emplace (guid, std::move (folder));
	});
	// Read after all the folders, so an item may name any of them.
	ForEachListed (*found, "items", [&] (const Json& json, const std::string& at) {
		const std::string where = "keynotes." + at;
		KeynoteItemData item;
		item.guid = takeGuid (json, where);
		item.folder = ReadKeynoteParent (json, "folder", where);
		auto folder = data->folders.find (item.folder);
		if (folder == data->folders.end ())
			throw std::runtime_error (where + ".folder: no folder has this guid");
		item.key = ReadKeynoteKey (json, where);
		item.title = ReadKeynoteText (json, "title", where);
		item.description = ReadKeynoteText (json, "description", where);
		item.reference = ReadKeynoteText (json, "reference", where);
		// The guid is listed before the item is moved into the map.
		folder->second.items.push_back (item.guid);
		data->items.emplace (item.guid, std::move (item));
	});
	project.keynotes = std::move (data);
}

// The root's guid counts as held too, even in a project with a null store, because the lookups
// fall back to the empty one.
bool HoldsKeynoteGuid (const ProjectState& project, const API_Guid& guid)
{
	return FindKeynoteFolder (project, guid) != nullptr || FindKeynoteItem (project, guid) != nullptr;
}

// Faults are collected as messages rather than thrown, so one pass can report several.
void CheckKeynotes (const ProjectState& project, std::vector<std::string>& broken)
{
	const KeynoteData& data = KeynotesOf (project);
	auto root = data.folders.find (KeynoteRootGuid ());
	if (root == data.folders.end () || root->second.parent != APINULLGuid) {
		broken.push_back ("keynotes: the root folder is missing or has a parent");
		// The tree walk at the end looks the root up with at(), which would throw without it.
		return;
	}
	size_t listedFolders = 0;
	size_t listedItems = 0;
	for (const auto& [guid, folder] : data.folders) {
		if (guid != folder.guid)
			broken.push_back ("keynote folder " + GuidText (guid) + ": stored under another guid");
		if (guid != KeynoteRootGuid ()) {
			auto parent = data.folders.find (folder.parent);
			// The count must be exactly 1, so both a folder missing from its parent's list and one
			// listed twice are reported.
			if (parent == data.folders.end () || std::count (parent->second.subFolders.begin (), parent->second.subFolders.end (), guid) != 1)
				broken.push_back ("keynote folder " + GuidText (guid) + ": its parent does not list it once");
			if (folder.key.IsEmpty ())
				broken.push_back ("keynote folder " + GuidText (guid) + ": an empty key");
		}
		for (const API_Guid& sub : folder.subFolders) {
			auto found = data.folders.find (sub);
			if (found == data.folders.end () || found->second.parent != guid)
				broken.push_back ("keynote folder " + GuidText (guid) + ": lists a subfolder that is not its own");
		}
		for (const API_Guid& itemGuid : folder.items) {
			auto found = data.items.find (itemGuid);
			if (found == data.items.end () || found->second.folder != guid)
				broken.push_back ("keynote folder " + GuidText (guid) + ": lists an item that is not its own");
		}
		// The totals feed the last check. If X and Y list each other away from the root, their
		// parent checks pass and 2 listed + 1 equals 3 stored folders; the walk from the root
		// finds neither, and 0 + 1 is not 3.
		listedFolders += folder.subFolders.size ();
		listedItems += folder.items.size ();
	}
	for (const auto& [guid, item] : data.items) {
		if (guid != item.guid || item.key.IsEmpty () || !data.folders.contains (item.folder))
			broken.push_back ("keynote item " + GuidText (guid) + ": another guid, an empty key or no folder");
	}
	// Every folder but the root hangs below the root once: no loops, nothing detached.
	if (listedFolders + 1 != data.folders.size () || listedItems != data.items.size () || FoldersInTreeOrder (data).size () + 1 != data.folders.size ())
		broken.push_back ("keynotes: folders or items lie outside the tree below the root");
}

// After the elements, with the other object interfaces' data.
// The file part follows the keynote store alone.
bool SameKeynoteStore (const ProjectState& a, const ProjectState& b)
{
	// Compares the pointers, not the contents: project copies that share a store are the same,
	// while two stores with equal contents count as different.
	return a.keynotes == b.keynotes;
}

// The functions are matched to their hooks by position, with nullptr for the hooks keynotes do not
// use.
const DomainRegistration KeynotesDomain ({ "keynotes", 880, nullptr, nullptr, SaveKeynotes, LoadKeynotes, HoldsKeynoteGuid, nullptr, CheckKeynotes,
										nullptr, SameKeynoteStore });

}

API_Guid KeynoteRootGuid ()
{
	static const API_Guid root = APIGuidFromString ("0B7E2D4C-61A9-4F3E-8C15-3D9A7B52E001");
	return root;
}

// The pointer leads into the project's store, or into the shared empty one. It does not follow a
// later EditKeynotes that gives the project a new copy, so look the folder up again after such a
// call.
const KeynoteFolderData* FindKeynoteFolder (const ProjectState& project, const API_Guid& guid)
{
	const KeynoteData& data = KeynotesOf (project);
	auto found = data.folders.find (guid);
	return found != data.folders.end () ? &found->second : nullptr;
}

const KeynoteItemData* FindKeynoteItem (const ProjectState& project, const API_Guid& guid)
{
	const KeynoteData& data = KeynotesOf (project);
	auto found = data.items.find (guid);
	return found != data.items.end () ? &found->second : nullptr;
}

KeynoteData& EditKeynotes (ProjectState& project)
{
	// Made by this function and held by the project alone: no copy of the project sees the change.
	if (project.keynotes != nullptr && project.keynotes.use_count () == 1)
		return const_cast<KeynoteData&> (*project.keynotes);
	// Copy on write: a store shared with another project state, or none at all, is replaced by a
	// fresh copy. Callers must therefore change keynotes through the reference returned here, not
	// through one taken earlier.
	auto copy = std::make_shared<KeynoteData> (KeynotesOf (project));
	KeynoteData& data = *copy;
	project.keynotes = std::move (copy);
	// Still valid after the move, which handed over ownership and left the object where it was.
	return data;
}

KeynoteFolderData& AddKeynoteFolder (KeynoteData& data, const API_Guid& parent, const GS::UniString& key, const GS::UniString& title)
{
	KeynoteFolderData folder;
	folder.guid = NewGuid ();
	folder.parent = parent;
	folder.key = key;
	folder.title = title;
	// An unknown parent makes at() throw before anything has changed. Listing the folder here and
	// storing it below belong together, as CheckKeynotes compares both sides. It also reports an
	// empty key, which this function does not refuse.
	data.folders.at (parent).subFolders.push_back (folder.guid);
	return data.folders.emplace (folder.guid, std::move (folder)).first->second;
}

KeynoteItemData& AddKeynoteItem (KeynoteData& data, const API_Guid& folder, const GS::UniString& key)
{
	KeynoteItemData item;
	item.guid = NewGuid ();
	item.folder = folder;
	item.key = key;
	// Throws for an unknown folder before the item is listed or stored.
	data.folders.at (folder).items.push_back (item.guid);
	return data.items.emplace (item.guid, std::move (item)).first->second;
}

// Removes the folder with everything below it; the root and unknown guids are left alone. The guid
// is taken by value because a reference into the parent's list or the folder itself would not
// survive the erasing.
void RemoveKeynoteFolder (KeynoteData& data, API_Guid guid)
{
	auto found = data.folders.find (guid);
	if (found == data.folders.end () || guid == KeynoteRootGuid ())
		return;
	// Only the topmost folder must be taken off a list that stays; the lists further down go with
	// their folders.
	std::erase (data.folders.at (found->second.parent).subFolders, guid);
	std::vector<API_Guid> pending { guid };
	while (!pending.empty ()) {
		auto folder = data.folders.find (pending.back ());
		pending.pop_back ();
		if (folder == data.folders.end ())
			continue;
		for (const API_Guid& item : folder->second.items)
			data.items.erase (item);
		// The subfolders are noted before the erase, which destroys the list that names them. The
		// explicit stack keeps deep trees from using up the call stack.
		pending.insert (pending.end (), folder->second.subFolders.begin (), folder->second.subFolders.end ());
		data.folders.erase (folder);
	}
}

// By value for the same reason as in RemoveKeynoteFolder. An unknown guid changes nothing.
void RemoveKeynoteItem (KeynoteData& data, API_Guid guid)
{
	auto found = data.items.find (guid);
	if (found == data.items.end ())
		return;
	// Taken off the folder's list while found is still valid, since it tells which folder that is.
	std::erase (data.folders.at (found->second.folder).items, guid);
	data.items.erase (found);
}

}
