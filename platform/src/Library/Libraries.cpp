// The project's libraries: the ordered list, the folders the host lays out, loading part files with
// stable indices, and the ACAPI_LibraryManagement list calls.
#include "Library/LibraryModel.hpp"
#include "Library/PartFiles.hpp"

#include "Core/FileValues.hpp"
#include "Core/FixedText.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

namespace acstub::model {

namespace fs = std::filesystem;

std::string EmbeddedLibraryFolder ()
{
	return GetSpecialFolder ("EmbeddedProjectLibrary");
}

// Works on the text alone, without asking the disk: "/Libs/./A/../B" becomes "/Libs/B". PlacePart
// keys byFile by this form, so two spellings of one path reach the same part index.
std::string NormalPath (const std::string& path)
{
	return fs::path (path).lexically_normal ().string ();
}

namespace {

std::string PathText (const IO::Location& location)
{
	return location.ToDisplayText ().ToUTF8 ();
}

// The folder is worked out anew at each call, so embedded and host libraries follow the host's
// folders even when info.location is out of date. Server and web libraries give an empty string,
// which IsFolder and IsWithin both answer with false.
std::string FolderOf (const LibraryEntry& entry)
{
	if (entry.info.libraryType == API_EmbeddedLibrary)
		return EmbeddedLibraryFolder ();
	if (!entry.dataFolder.empty ())
		return (fs::path (GetDataFolder ()) / entry.dataFolder).string ();
	if (entry.info.libraryType == API_ServerLibrary || entry.info.libraryType == API_UrlLibrary || entry.info.libraryType == API_UrlOtherObject)
		return {};
	return PathText (entry.info.location);
}

bool IsFolder (const std::string& path)
{
	// The error_code overload keeps a failing disk query from throwing; the folder then counts as
	// absent.
	std::error_code error;
	return !path.empty () && fs::is_directory (path, error);
}

// Whether path lies inside folder (or is it), compared by their lexical forms.
bool IsWithin (const std::string& path, const std::string& folder)
{
	if (folder.empty ())
		return false;
	const fs::path a = fs::path (path).lexically_normal ();
	const fs::path b = fs::path (folder).lexically_normal ();
	// Compared name by name, not as text: "/Libs/AB" is not inside "/Libs/A", though the string
	// starts the same. Links are not resolved, so a folder reached by another route counts as a
	// different one.
	auto ai = a.begin ();
	for (auto bi = b.begin (); bi != b.end (); ++bi, ++ai) {
		if (bi->empty () && std::next (bi) == b.end ())
			break;		// a trailing separator
		if (ai == a.end () || *ai != *bi)
			return false;
	}
	return true;
}

std::string FileNameOf (const std::string& path)
{
	return fs::path (path).filename ().string ();
}

// The extension must match exactly, letter case included; pictures are parts too, by the test of
// IsPictureFile.
bool IsPartFile (const fs::path& path)
{
	return path.extension () == PartFileExtension || IsPictureFile (path.string ());
}

// A library is a folder tree of parts, not a disk: a folder given by mistake (the root, a home
// folder) is walked only this far, so loading it cannot take the host down with it.
constexpr int MaxLibraryDepth = 32;
// Counts each entry the walk meets, folders and unrelated files included, not just the part files
// it keeps.
constexpr size_t MaxLibraryEntries = 200000;

// The part files under a folder, in path order, so every load walks them alike. Links to folders
// are not followed.
std::vector<std::string> PartFilesUnder (const std::string& folder)
{
	std::vector<std::string> files;
	std::error_code error;
	size_t visited = 0;
	// A folder that is missing or cannot be opened sets error at once and gives an empty list. The
	// increment overwrites error after each entry, so an entry whose type cannot be read is
	// skipped without ending the walk.
	for (fs::recursive_directory_iterator it (folder, fs::directory_options::skip_permission_denied, error), end;
		 !error && it != end && visited < MaxLibraryEntries; it.increment (error), ++visited) {
		// Entries directly in the folder have depth 0, so files are still taken at depth 32, but a
		// folder found there is not entered.
		if (it.depth () >= MaxLibraryDepth)
			it.disable_recursion_pending ();
		if (it->is_regular_file (error) && IsPartFile (it->path ()))
			files.push_back (it->path ().string ());
	}
	std::sort (files.begin (), files.end ());
	return files;
}

// Reads the file into data; false when it is no part file.
bool ReadAnyPartFile (const std::string& path, LibraryPartData& data)
{
	if (IsPictureFile (path))
		return ReadPictureFile (path, data) == NoError;
	return ReadPartFile (path, data) == NoError;
}

// Ties a part to its file once its data is in place. Setting loaded is what lets IndexLibraryParts
// enter it in the name tables.
void SetFileOfPart (LibraryPartData& data, const std::string& path, const LibraryEntry* library)
{
	data.file = path;
	CopyToFixedText (data.part.file_UName, GS::UniString (FileNameOf (path).c_str ()));
	// A part in a read-only library or in one with a package is not editable; a part that no
	// library holds is.
	data.editable = library == nullptr || (!library->info.readOnly && !library->package.has_value ());
	data.loaded = true;
}

// Puts what was read into the part list: at the file's index when it had one, else at the next.
// written: the file was just written by the project (an undo of that step writes it back), not
// merely read again.
Int32 PlacePart (ProjectState& project, LibraryPartData&& read, const std::string& givenPath, const LibraryEntry* library, bool written)
{
	const std::string path = NormalPath (givenPath);
	const auto known = project.libraries.byFile.find (path);
	// An index outside the part list counts as unknown: the part is appended below and its byFile
	// entry replaced.
	if (known != project.libraries.byFile.end () && known->second >= 1 && static_cast<size_t> (known->second) <= project.libraryParts.size ()) {
		LibraryPartData& slot = project.libraryParts[static_cast<size_t> (known->second) - 1];
		// The slot is overwritten as a whole further down, so what the file does not decide must
		// be carried over from it first.
		read.origin = slot.origin;
		// A property object's criteria and descriptors are the project's ("propertyObjectParts"),
		// whatever its file says once it is loaded.
		if (!slot.criteriaTypes.empty () || !slot.descriptors.empty ()) {
			read.criteriaTypes = slot.criteriaTypes;
			read.descriptors = slot.descriptors;
		}
		// RestoreLibraries compares revisions to tell whether a step wrote the file. A plain
		// reload must therefore leave the number alone, or an undo would rewrite files that no
		// step had changed.
		read.revision = slot.revision + (written ? 1 : 0);
		read.part.index = known->second;
		slot = std::move (read);
		// Comes after the move, since the move replaces the slot's file, editable and loaded
		// fields with those of the freshly read data.
		SetFileOfPart (slot, path, library);
		return known->second;
	}
	// Part indices start at 1 and equal the position in libraryParts plus one: with five parts in
	// the list, a new one is stored at position 5 and gets index 6.
	read.part.index = static_cast<Int32> (project.libraryParts.size ()) + 1;
	SetFileOfPart (read, path, library);
	project.libraryParts.push_back (std::move (read));
	project.libraries.byFile[path] = static_cast<Int32> (project.libraryParts.size ());
	return static_cast<Int32> (project.libraryParts.size ());
}

}

// Brings location, available and package in line with the disk and the current data folder. Those
// fields are only as fresh as the last call, so it runs before they are reported, checked or used
// for loading.
void ResolveLibraries (std::vector<LibraryEntry>& list)
{
	for (LibraryEntry& entry : list) {
		const std::string folder = FolderOf (entry);
		// Only these two kinds have their location derived; other libraries keep the location they
		// were given.
		if (entry.info.libraryType == API_EmbeddedLibrary || !entry.dataFolder.empty ())
			entry.info.location = IO::Location (GS::UniString (folder.c_str ()));
		const bool remote = entry.info.libraryType == API_ServerLibrary || entry.info.libraryType == API_UrlLibrary ||
							entry.info.libraryType == API_UrlOtherObject;
		// A server or web library is there while it has an address: nothing here can reach one.
		entry.info.available = remote ? !entry.info.twServerUrl.IsEmpty () : IsFolder (folder);
		// Overrides the folder test above: the embedded library counts as available even before
		// its folder exists.
		if (entry.info.libraryType == API_EmbeddedLibrary)
			entry.info.available = true;
		PackageManifest manifest;
		// A manifest found in the folder wins over the package the entry held. Without one, an
		// ordinary library loses its package, and with it the bar on editing its parts.
		if (entry.info.available && !remote && ReadPackageManifest (folder, manifest))
			entry.package = manifest;
		else if (!entry.dataFolder.empty () && entry.package.has_value ())
			;	// the host's package keeps what the project says until its folder is laid out
		else
			entry.package.reset ();
	}
}

// With nested libraries the innermost one wins: for "/Libs/A/Chair" the library at "/Libs/A" beats
// the one at "/Libs". Of two entries with the same folder, the later is taken. The pointer goes
// into the project's list and lasts only until that list changes.
const LibraryEntry* LibraryHolding (const ProjectState& project, const std::string& path)
{
	const LibraryEntry* best = nullptr;
	size_t bestLength = 0;
	for (const LibraryEntry& entry : project.libraries.list) {
		if (!entry.info.available)
			continue;
		const std::string folder = FolderOf (entry);
		if (IsWithin (path, folder) && folder.size () >= bestLength) {
			best = &entry;
			bestLength = folder.size ();
		}
	}
	return best;
}

// Must run after parts are loaded, unloaded or renamed, as the lookups by name and ID read these
// tables without checking the parts again.
void IndexLibraryParts (ProjectState& project)
{
	// byFile is left out of the clearing: it remembers the index of files no longer loaded, so a
	// library that is added back finds its parts under their old indices.
	LibraryModel& tables = project.libraries;
	tables.byFileName.clear ();
	tables.byDocumentName.clear ();
	tables.byUnID.clear ();
	tables.byMainGuid.clear ();
	tables.byMEPTool.clear ();
	for (LibraryPartData& data : project.libraryParts) {
		// Entered before the loaded test, so an unloaded part keeps its path; LoadedPartByFile
		// does the filtering.
		if (!data.file.empty ())
			tables.byFile[data.file] = data.part.index;
		if (!data.loaded)
			continue;
		const std::string fileName = Units (data.part.file_UName, API_UniLibPartNameLen);
		// emplace leaves an existing key as it is, so among loaded parts with the same name the
		// one with the lowest index is found. The same holds for the tables below.
		if (!fileName.empty ())
			tables.byFileName.emplace (fileName, data.part.index);
		tables.byDocumentName.emplace (Units (data.part.docu_UName, API_UniLibPartNameLen), data.part.index);
		if (data.part.ownUnID[0] != 0)
			tables.byUnID.emplace (FixedCharsText (data.part.ownUnID), data.part.index);
		if (!data.mepKind.empty ()) {
			tables.byMainGuid.emplace (MEPPartGuid (data), data.part.index);
			tables.byMEPTool.emplace (data.mepKind + "/" + std::to_string (data.mepDomain), data.part.index);
		}
	}
}

// Moves the stored paths along when the data folder changes, without reading the part files again.
// Indices and loaded flags stay as they are. The first call, with no earlier folder on record,
// only notes the current one.
void FollowDataFolder (ProjectState& project)
{
	const std::string now = GetDataFolder ();
	const std::string before = project.libraries.dataFolder;
	project.libraries.dataFolder = now;
	if (before.empty () || before == now)
		return;
	// The folders have to be laid out before ResolveLibraries looks for them below, or the host's
	// libraries would be marked missing.
	LayOutHostLibraries ();
	// With the folder moved from "/old" to "/new", "/old/Lib/Chair" becomes "/new/Lib/Chair"; a
	// path outside "/old" is returned unchanged.
	const auto rebased = [&] (const std::string& path) {
		return IsWithin (path, before) ? NormalPath (now + "/" + fs::path (path).lexically_relative (before).string ()) : path;
	};
	std::unordered_map<std::string, Int32> byFile;
	for (const auto& [path, index] : project.libraries.byFile)
		byFile[rebased (path)] = index;
	project.libraries.byFile = std::move (byFile);
	for (LibraryPartData& data : project.libraryParts) {
		if (!data.file.empty ())
			data.file = rebased (data.file);
		if (!data.origin.empty ())
			data.origin = rebased (data.origin);
	}
	ResolveLibraries (project.libraries.list);
	IndexLibraryParts (project);
}

// One text that differs when the libraries' folders, availability, part paths or file contents
// differ. It reads the files from disk at each call, so its cost grows with the size of the
// libraries.
std::string LibraryFilesListing (const ProjectState& project)
{
	const std::string dataFolder = GetDataFolder ();
	// Paths under the data folder are written relative to it, so moving that folder does not by
	// itself change the listing.
	const auto named = [&] (const std::string& path) {
		return IsWithin (path, dataFolder) ? fs::path (path).lexically_relative (dataFolder).string () : path;
	};
	std::string listing;
	const auto add = [&] (const std::string& text) {
		// The byte count in front keeps the pieces apart whatever they contain: "available" is
		// added as "9:available", and "ab" then "c" cannot be mistaken for "a" then "bc".
		listing += std::to_string (text.size ());
		listing += ':';
		listing += text;
	};
	for (const LibraryEntry& entry : project.libraries.list) {
		const std::string folder = FolderOf (entry);
		add (named (folder));
		add (entry.info.available ? "available" : "missing");
		// Server and web libraries can be available yet have no folder to walk, so they end here
		// too.
		if (!entry.info.available || folder.empty ())
			continue;
		for (const std::string& path : PartFilesUnder (folder)) {
			add (named (path));
			std::ifstream file (path, std::ios::binary);
			std::string text ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char> ());
			add (file.bad () ? std::string ("unreadable") : text);
		}
	}
	return listing;
}

// Reads the files of the available libraries again while keeping part indices. Parts whose files
// are gone stay in the list as unloaded, because removing them would shift the indices of the
// parts behind them.
void ReloadLibraryParts (ProjectState& project)
{
	project.libraries.dataFolder = GetDataFolder ();
	LayOutHostLibraries ();
	ResolveLibraries (project.libraries.list);
	// Parts that have no file are not touched, as the walk below could not load them again.
	// PlacePart sets the flag again for each file it reads.
	for (LibraryPartData& data : project.libraryParts)
		if (!data.file.empty ())
			data.loaded = false;
	std::set<std::string> seen;
	for (const LibraryEntry& entry : project.libraries.list) {
		if (!entry.info.available)
			continue;
		for (const std::string& path : PartFilesUnder (FolderOf (entry))) {
			if (!seen.insert (path).second)
				continue;	// a library inside another lists its files once
			LibraryPartData read;
			read.part = {};
			// The holding library is looked up afresh instead of using entry: an outer library may
			// list the file first, but the innermost one decides whether the part is editable.
			if (ReadAnyPartFile (path, read))
				PlacePart (project, std::move (read), path, LibraryHolding (project, path), false);
		}
	}
	IndexLibraryParts (project);
}

// Loads one file that the project has just written. Returns 0 when no available library holds the
// path or the file cannot be read; otherwise the part's index, with the revision of an already
// known part raised by one.
Int32 LoadPartAt (ProjectState& project, const std::string& path)
{
	const LibraryEntry* library = LibraryHolding (project, path);
	if (library == nullptr)
		return 0;
	LibraryPartData read;
	read.part = {};
	if (!ReadAnyPartFile (path, read))
		return 0;
	const Int32 index = PlacePart (project, std::move (read), path, library, true);
	IndexLibraryParts (project);
	return index;
}

// Returns null for an index out of range and for a part whose file is not loaded. The pointer goes
// into a vector, so it must not be kept across a call that can append parts.
const LibraryPartData* LoadedPart (const ProjectState& project, Int32 index)
{
	if (index < 1 || static_cast<size_t> (index) > project.libraryParts.size ())
		return nullptr;
	const LibraryPartData& data = project.libraryParts[static_cast<size_t> (index) - 1];
	return data.loaded ? &data : nullptr;
}

namespace {

// 0 means not found, which is unambiguous because part indices start at 1.
Int32 FindIn (const std::unordered_map<std::string, Int32>& table, const std::string& key)
{
	const auto found = table.find (key);
	return found == table.end () ? 0 : found->second;
}

}

Int32 LoadedPartByFile (const ProjectState& project, const std::string& path)
{
	// The tables hold the normal form; most callers hand it over already.
	Int32 index = FindIn (project.libraries.byFile, path);
	if (index == 0)
		index = FindIn (project.libraries.byFile, NormalPath (path));
	// byFile also holds unloaded parts, so a hit counts only when the part is loaded. The three
	// lookups below need no such test, since their tables are filled from loaded parts alone.
	return LoadedPart (project, index) != nullptr ? index : 0;
}

Int32 LoadedPartByFileName (const ProjectState& project, const std::string& fileName)
{
	return FindIn (project.libraries.byFileName, fileName);
}

Int32 LoadedPartByDocumentName (const ProjectState& project, const std::string& name)
{
	return FindIn (project.libraries.byDocumentName, name);
}

Int32 LoadedPartByUnID (const ProjectState& project, const std::string& unID)
{
	return FindIn (project.libraries.byUnID, unID);
}

// A part without a file gets the path it would have in the embedded library, built from its
// document name; nothing checks that such a file exists.
std::string PartLocationPath (const LibraryPartData& data)
{
	if (!data.file.empty ())
		return data.file;
	return (fs::path (EmbeddedLibraryFolder ()) / (Units (data.part.docu_UName, API_UniLibPartNameLen) + PartFileExtension)).string ();
}

// Fits a project state taken from the undo history to the libraries as they are now. The library
// list and the file indices are not undone; the content of part files is, by writing them back to
// disk.
void RestoreLibraries (ProjectState& restored, ProjectState& current)
{
	restored.libraries.list = current.libraries.list;
	restored.libraries.byFile = current.libraries.byFile;
	for (size_t i = 0; i < current.libraryParts.size (); ++i) {
		if (i >= restored.libraryParts.size ()) {
			// Parts added since the restored state are kept at the same positions, so the indices
			// in byFile, just copied from current, still point at the right parts.
			restored.libraryParts.push_back (current.libraryParts[i]);
			continue;
		}
		LibraryPartData& back = restored.libraryParts[i];
		const LibraryPartData& now = current.libraryParts[i];
		if (back.file != now.file || back.loaded != now.loaded) {
			// Tested as unequal rather than greater, so it works in both directions: restoring
			// revision 3 over 4 writes the file just as restoring 4 over 3 does.
			back = now;		// the libraries changed since: what is loaded now holds
		} else if (back.revision != now.revision && !back.file.empty ()) {
			// The step changed the part's file: it gets back what it held before.
			if (WritePartFile (back.file, back) != NoError)
				back = now;
		}
	}
	// The name tables still describe the restored state's old parts and must be rebuilt from the
	// merged list.
	IndexLibraryParts (restored);
}

// ---- the list in the project file ------------------------------------------------------------

Json LibraryToJson (const LibraryEntry& entry)
{
	Json json = { { "type", static_cast<Int32> (entry.info.libraryType) }, { "name", entry.info.name.ToUTF8 () } };
	// Host libraries are saved by their place under the data folder, so the project file still
	// fits when that folder is elsewhere. The embedded library gets neither key, as its folder
	// comes from the host.
	if (!entry.dataFolder.empty ())
		json["dataFolder"] = entry.dataFolder;
	else if (entry.info.libraryType != API_EmbeddedLibrary && !entry.info.location.IsEmpty ())
		json["path"] = PathText (entry.info.location);
	if (entry.info.readOnly)
		json["readOnly"] = true;
	if (!entry.info.twServerUrl.IsEmpty ())
		json["address"] = entry.info.twServerUrl.ToUTF8 ();
	// The package is saved for host libraries only; for others ResolveLibraries takes it from the
	// manifest in the folder.
	if (entry.package.has_value () && !entry.dataFolder.empty ()) {
		Json package = { { "id", GuidText (entry.package->id) }, { "mainVersion", entry.package->mainVersion },
						 { "subVersion", entry.package->subVersion }, { "minArchicadVersion", entry.package->minArchicadVersion },
						 { "minArchicadBuildNumber", entry.package->minArchicadBuildNumber }, { "dependencies", Json::array () } };
		for (const PackageDependency& dependency : entry.package->dependencies)
			package["dependencies"].push_back ({ { "name", dependency.name.ToUTF8 () }, { "id", GuidText (dependency.packageId) }, { "version", dependency.version } });
		json["package"] = std::move (package);
	}
	return json;
}

// Reverses LibraryToJson. Availability and the location of host libraries are not in the file, so
// ResolveLibraries has to run before the entry is used.
LibraryEntry LibraryFromJson (const Json& json, const std::string& where)
{
	LibraryEntry entry;
	const Int32 type = ReadIntegerValue<Int32> (Member (json, "type", where), where + ".type");
	entry.info.libraryType = static_cast<API_LibraryTypeID> (type);
	entry.info.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name").c_str ());
	if (json.contains ("dataFolder")) {
		entry.dataFolder = ReadText (json["dataFolder"], where + ".dataFolder");
		const fs::path relative (entry.dataFolder);
		// Any ".." is refused, even in "A/../B", which would end up inside; the test looks at the
		// names and does not resolve the path.
		if (relative.is_absolute () || std::any_of (relative.begin (), relative.end (), [] (const fs::path& part) { return part == ".."; }))
			throw std::runtime_error (where + ".dataFolder: must stay inside the data folder");
	}
	if (json.contains ("path"))
		entry.info.location = IO::Location (GS::UniString (ReadText (json["path"], where + ".path").c_str ()));
	entry.info.readOnly = json.value ("readOnly", false);
	if (json.contains ("address")) {
		entry.info.twServerUrl = GS::UniString (ReadText (json["address"], where + ".address").c_str ());
		// Only one address is saved, so it fills both fields of the record.
		entry.info.urlWebLibrary = entry.info.twServerUrl;
	}
	if (json.contains ("package")) {
		const Json& package = json["package"];
		const std::string at = where + ".package";
		PackageManifest manifest;
		manifest.id = ReadGuid (Member (package, "id", at), at + ".id");
		manifest.mainVersion = ReadIntegerValue<UInt32> (Member (package, "mainVersion", at), at + ".mainVersion");
		manifest.subVersion = ReadIntegerValue<UInt32> (Member (package, "subVersion", at), at + ".subVersion");
		manifest.minArchicadVersion = ReadIntegerValue<UInt32> (Member (package, "minArchicadVersion", at), at + ".minArchicadVersion");
		manifest.minArchicadBuildNumber = ReadIntegerValue<UInt32> (Member (package, "minArchicadBuildNumber", at), at + ".minArchicadBuildNumber");
		ForEachListed (package, "dependencies", [&] (const Json& item, const std::string& itemWhere) {
			const std::string place = at + "." + itemWhere;
			manifest.dependencies.push_back ({ GS::UniString (ReadText (Member (item, "name", place), place + ".name").c_str ()),
											   ReadGuid (Member (item, "id", place), place + ".id"),
											   ReadIntegerValue<UInt32> (Member (item, "version", place), place + ".version") });
		});
		entry.package = std::move (manifest);
	}
	return entry;
}

// The embedded library is always in the list, first.
void KeepEmbeddedLibraryFirst (std::vector<LibraryEntry>& list)
{
	// Existing embedded entries are dropped and a fresh one inserted, so duplicates, another
	// position or altered fields do not survive. Its location and availability are filled in later
	// by ResolveLibraries.
	std::erase_if (list, [] (const LibraryEntry& entry) { return entry.info.libraryType == API_EmbeddedLibrary; });
	LibraryEntry embedded;
	embedded.info.libraryType = API_EmbeddedLibrary;
	embedded.info.name = "Embedded Library";
	list.insert (list.begin (), embedded);
}

}

using namespace acstub;
using namespace acstub::model;

namespace {

// Whether the record names a library that the project can hold: local folders by an absolute path,
// server and web libraries by an address.
bool IsUsableRecord (const API_LibraryInfo& info)
{
	switch (info.libraryType) {
		case API_ServerLibrary:
		case API_UrlLibrary:
		case API_UrlOtherObject:
			return !info.twServerUrl.IsEmpty () || !info.urlWebLibrary.IsEmpty ();
		case API_EmbeddedLibrary:
			return true;
		default:
			// An empty location is not absolute, so a local library without one is refused as
			// well.
			return fs::path (info.location.ToDisplayText ().ToUTF8 ()).is_absolute ();
	}
}

}

GSErrCode ACAPI_LibraryManagement_GetLibraries (GS::Array<API_LibraryInfo>* activeLibs, Int32* embeddedLibraryIndex)
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_GetLibraries"))
		return err;
	if (activeLibs == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Refreshed first, so that available tells whether a folder is there now, not when the
	// libraries were last loaded.
	ResolveLibraries (session.project.libraries.list);
	activeLibs->Clear ();
	for (const LibraryEntry& entry : session.project.libraries.list) {
		// The size before the push is the zero-based position of this entry. Without an embedded
		// entry the caller's value is left unchanged.
		if (embeddedLibraryIndex != nullptr && entry.info.libraryType == API_EmbeddedLibrary)
			*embeddedLibraryIndex = static_cast<Int32> (activeLibs->GetSize ());
		activeLibs->Push (entry.info);
	}
	return NoError;
}

// Replaces the whole list or nothing: the new one is built aside, and a single unusable record
// returns an error before the project is touched.
GSErrCode ACAPI_LibraryManagement_SetLibraries (const GS::Array<API_LibraryInfo>* activeLibs)
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_SetLibraries", activeLibs == nullptr ? std::string () : std::to_string (activeLibs->GetSize ())))
		return err;
	if (activeLibs == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// These pointers go into the current list, so they are valid only until that list is replaced
	// at the end.
	std::vector<const LibraryEntry*> hostLibraries;
	for (const LibraryEntry& known : session.project.libraries.list)
		if (!known.dataFolder.empty ())
			hostLibraries.push_back (&known);
	std::vector<LibraryEntry> list;
	for (const API_LibraryInfo& info : *activeLibs) {
		if (!IsUsableRecord (info))
			return APIERR_BADPARS;
		LibraryEntry entry;
		entry.info = info;
		// A host library keeps its place under the data folder, found by its location.
		for (const LibraryEntry* known : hostLibraries)
			if (known->info.location == info.location) {
				// The read-only flag and the package come from the known entry, so a caller cannot
				// make a host library writable through the record it passes.
				entry.dataFolder = known->dataFolder;
				entry.info.readOnly = known->info.readOnly;
				entry.package = known->package;
			}
		// An unnamed library is called after the last part of its location: "/Libs/Mine" gives
		// "Mine".
		if (entry.info.name.IsEmpty () && info.libraryType != API_EmbeddedLibrary) {
			IO::Name last;
			if (info.location.GetLastLocalName (&last) == NoError)
				entry.info.name = last.ToString ();
		}
		// Either address field may be given; these two steps copy it to the other, so later code
		// can test twServerUrl alone.
		if (entry.info.twServerUrl.IsEmpty ())
			entry.info.twServerUrl = info.urlWebLibrary;
		if (entry.info.urlWebLibrary.IsEmpty ())
			entry.info.urlWebLibrary = entry.info.twServerUrl;
		list.push_back (std::move (entry));
	}
	KeepEmbeddedLibraryFirst (list);
	session.project.libraries.list = std::move (list);
	ReloadLibraryParts (session.project);
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_ReloadLibraries ()
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_ReloadLibraries"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ReloadLibraryParts (session.project);
	return NoError;
}

// Parts of libraries that are not in the default list become unloaded but keep their indices,
// ready for when the library returns.
GSErrCode ACAPI_LibraryManagement_ResetLibraries ()
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_ResetLibraries"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.libraries.list = DefaultLibraries ();
	ReloadLibraryParts (session.project);
	return NoError;
}

// Reports a general error when a library is unavailable or when two loaded parts share a file
// name, since a lookup by that name would reach only one of them.
GSErrCode ACAPI_LibraryManagement_CheckLibraries ()
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_CheckLibraries"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ResolveLibraries (session.project.libraries.list);
	for (const LibraryEntry& entry : session.project.libraries.list)
		if (!entry.info.available)
			return APIERR_GENERAL;
	std::set<std::string> names;
	// Parts with an empty file name may repeat without counting as duplicates.
	for (const LibraryPartData& data : session.project.libraryParts)
		if (data.loaded && !names.insert (Units (data.part.file_UName, API_UniLibPartNameLen)).second && data.part.file_UName[0] != 0)
			return APIERR_GENERAL;
	return NoError;
}
