// The resource manager over the add-on's own resource file. The module carries its resource
// folder as entries; "*.rc.json" describes string lists, menus, dialogs, icons and file resources.
#include "StandIn/State.hpp"
#include "StandIn/Calls.hpp"

#include <nlohmann/json.hpp>

#include <cstring>

namespace acstub {

namespace {

constexpr GSResModule OwnResModule = 1;

// Throws if the key does not start with a number. The exception leaves RegisterResources before
// the new resources are stored.
short ToResId (const std::string& key)
{
	return static_cast<short> (std::stoi (key));
}

void ReadStrings (const nlohmann::json& rc, Resources& res)
{
	if (rc.contains ("strings"))
		for (auto& [key, list] : rc["strings"].items ())
			res.stringLists[ToResId (key)] = list.get<std::vector<std::string>> ();
}

void ReadMenus (const nlohmann::json& rc, Resources& res)
{
	if (rc.contains ("menus"))
		for (auto& [key, menu] : rc["menus"].items ())
			res.menus[ToResId (key)] = ResourceMenu { menu.value ("title", ""), menu.value ("items", std::vector<std::string> ()) };
}

// Items are numbered from 1 in file order, and missing fields fall back to empty texts and zero
// sizes.
void ReadDialogs (const nlohmann::json& rc, Resources& res)
{
	if (!rc.contains ("dialogs"))
		return;
	for (auto& [key, dialog] : rc["dialogs"].items ()) {
		ResourceDialog record;
		record.title = dialog.value ("title", "");
		record.width = dialog.value<short> ("width", 0);
		record.height = dialog.value<short> ("height", 0);
		short index = 1;
		for (auto& item : dialog.value ("items", nlohmann::json::array ())) {
			// An item without a rectangle gets a null value here and fails the array test, so it
			// has no entry in itemRects but still takes up an index.
			const nlohmann::json rect = item.value ("rect", nlohmann::json ());
			if (rect.is_array () && rect.size () == 4)
				record.itemRects[index] = ResourceRect { rect[0].get<short> (), rect[1].get<short> (), rect[2].get<short> (), rect[3].get<short> () };
			// Raises the index for the next item, so the rectangle above must be stored first.
			record.items.push_back (DialogItemRecord { index++, item.value ("type", ""), item.value ("text", "") });
		}
		res.dialogs[ToResId (key)] = record;
	}
}

// For icons only the name is kept. For files the content itself is copied, and a file name not
// among the entries is skipped, so loading that resource later returns null.
void ReadFiles (const nlohmann::json& rc, Resources& res, const std::map<std::string, std::string>& entries)
{
	if (rc.contains ("icons"))
		for (auto& [key, name] : rc["icons"].items ())
			res.icons[ToResId (key)] = name.get<std::string> ();
	if (!rc.contains ("files"))
		return;
	for (auto& [type, files] : rc["files"].items ()) {
		if (type.size () != 4)
			continue;
		// Packs the four characters with the first one highest: "ABCD" becomes 0x41424344. The
		// cast to UInt8 keeps characters above 127 from spilling sign bits into the others.
		GSType resType = (GSType (UInt8 (type[0])) << 24) | (GSType (UInt8 (type[1])) << 16) | (GSType (UInt8 (type[2])) << 8) | GSType (UInt8 (type[3]));
		for (auto& [key, fileName] : files.items ()) {
			auto entry = entries.find (fileName.get<std::string> ());
			if (entry != entries.end ())
				res.files[{ resType, ToResId (key) }] = entry->second;
		}
	}
}

}

void RegisterResources (const ResourceEntry* entries, size_t count)
{
	// All entries are gathered before a description is read, since a description may name a file
	// that comes later in the list.
	std::map<std::string, std::string> contents;
	for (size_t i = 0; i < count && entries[i].name != nullptr; ++i)
		contents[entries[i].name] = std::string (reinterpret_cast<const char*> (entries[i].data), entries[i].size);

	// Filled aside and stored in one step under the lock. If parsing throws, the earlier resources
	// stay in place.
	Resources res;
	for (auto& [name, content] : contents) {
		// The length test comes first because size () - 8 would wrap around for shorter names.
		if (name.size () < 8 || name.compare (name.size () - 8, 8, ".rc.json") != 0)
			continue;
		nlohmann::json rc = nlohmann::json::parse (content);
		ReadStrings (rc, res);
		ReadMenus (rc, res);
		ReadDialogs (rc, res);
		ReadFiles (rc, res, contents);
	}
	res.loaded = true;
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().resources = std::move (res);
}

}

GSResModule ACAPI_GetOwnResModule ()
{
	// The result is dropped: a fault injected here is logged and used up, but the module id is
	// still returned.
	acstub::Call ("ACAPI_GetOwnResModule");
	return acstub::OwnResModule;
}

// Indexes start at 1, so in a list of three strings index 3 reads element 2, and 0 or 4 returns
// false. On failure the result is left untouched.
bool RSGetIndString_ParamAdapter (GS::UniString* result, GSResID listId, Int32 index, GSResModule resModule)
{
	if (acstub::Call ("RSGetIndString", std::to_string (listId) + "/" + std::to_string (index)) != NoError || result == nullptr)
		return false;
	std::lock_guard lock (acstub::TheApp ().mutex);
	const auto& lists = acstub::TheApp ().resources.stringLists;
	auto list = lists.find (listId);
	if (resModule != acstub::OwnResModule || list == lists.end () || index < 1 || size_t (index) > list->second.size ())
		return false;
	*result = GS::UniString (list->second[size_t (index - 1)].c_str ());
	return true;
}

GSHandle RSLoadResource_ParamAdapter (GSType resType, GSResModule resModule, GSResID resId, const char* /*sourceFile*/, int /*sourceLine*/)
{
	if (acstub::Call ("RSLoadResource", std::to_string (resId)) != NoError)
		return nullptr;
	std::string content;
	{
		std::lock_guard lock (acstub::TheApp ().mutex);
		const auto& files = acstub::TheApp ().resources.files;
		auto file = files.find ({ resType, resId });
		if (resModule != acstub::OwnResModule || file == files.end ())
			return nullptr;
		// Copied so that the handle can be allocated and filled without holding the lock.
		content = file->second;
	}
	// An empty resource still asks for a handle, of size 0, and only the copy is skipped.
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (content.size ()), 0, 0);
	if (handle != nullptr && !content.empty ())
		std::memcpy (*handle, content.data (), content.size ());
	return handle;
}
