// The library domain: loaded library parts with their defaults, the ACAPI_LibraryPart calls, and
// the "libraryParts" key of the project file.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Library/LibraryModel.hpp"
#include "Library/PartContentJson.hpp"
#include "Library/PartFiles.hpp"
#include "Library/StoredAddParFile.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

namespace acstub {

using namespace model;

// Only APIParT_CString puts the text into the record; every other type stores the number in
// value.real, APIParT_Title included, so LibraryParFromJson writes a title's text itself after
// calling this.
API_AddParType MakeAddPar (const char* name, API_AddParID type, double value, const GS::UniString& text)
{
	API_AddParType par {};
	par.typeID = type;
	// The record starts zeroed and at most sizeof - 1 characters are copied, so an overlong name
	// is cut and still ends in a zero.
	std::strncpy (par.name, name, sizeof (par.name) - 1);
	if (type == APIParT_CString)
		CopyToFixedText (par.value.uStr, text);
	else
		par.value.real = value;
	return par;
}

namespace {

// Clears the whole field first, then copies at most API_UnIDLen - 1 characters, so the result is
// terminated and no bytes of a longer earlier id remain behind it.
void CopyUnID (char (&target)[API_UnIDLen], const std::string& text)
{
	std::memset (target, 0, sizeof (target));
	std::memcpy (target, text.data (), std::min (text.size (), sizeof (target) - 1));
}

std::string FreshUnID ()
{
	return "{" + GuidText (NewGuid ()) + "}-{" + GuidText (NewGuid ()) + "}";
}

}

// Adds a part that has no file of its own. Null for either id means a freshly made one. The params
// leave out A and B, which are kept as a and b and put back in front by LibraryPartDefaults.
Int32 AddLibraryPart (API_LibTypeID kind, const GS::UniString& name, double a, double b,
					  const std::vector<StoredAddPar>& params, const char* ownUnID, const char* parentUnID)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	LibraryPartData data;
	data.part = {};
	data.part.typeID = kind;
	// Part indices count from 1 and equal the position in the list plus one: with three parts
	// held, the new one gets index 4 and lies at position 3. CheckLibraries reports a part that
	// breaks this.
	data.part.index = static_cast<Int32> (session.project.libraryParts.size ()) + 1;
	CopyToFixedText (data.part.docu_UName, name);
	CopyUnID (data.part.ownUnID, ownUnID != nullptr ? std::string (ownUnID) : FreshUnID ());
	CopyUnID (data.part.parentUnID, parentUnID != nullptr ? std::string (parentUnID) : FreshUnID ());
	data.a = a;
	data.b = b;
	data.params = params;
	CopyToFixedText (data.part.file_UName, name + PartFileExtension);
	session.project.libraryParts.push_back (data);
	// The look-ups go through tables built from the part list, so a part pushed without this step
	// would not be found by name, file or id.
	IndexLibraryParts (session.project);
	return data.part.index;
}

// Answers a position counted from 0, unlike part indices, and SetLibraryPartFile takes it as its
// library argument.
Int32 model::AppendHostLaidOutLibrary (LibraryEntry entry)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<LibraryEntry>& list = session.project.libraries.list;
	// The embedded library has to be in front before the new entry goes to the end, so that size -
	// 1 below is the new entry's position.
	if (list.empty () || list.front ().info.libraryType != API_EmbeddedLibrary)
		KeepEmbeddedLibraryFirst (list);
	list.push_back (std::move (entry));
	ResolveLibraries (list);
	return static_cast<Int32> (list.size ()) - 1;
}

Int32 AddHostLibrary (const GS::UniString& name, const std::string& dataFolder, const std::optional<PackageManifest>& package)
{
	LibraryEntry entry;
	entry.info.libraryType = API_BuiltInLibrary;
	entry.info.name = name;
	entry.info.readOnly = true;
	entry.dataFolder = dataFolder;
	entry.package = package;
	return AppendHostLaidOutLibrary (std::move (entry));
}

// Ties a part to a file in a library of the list. libInd counts from 1 and library from 0; when
// either is out of range the answer is false and the project is unchanged.
bool SetLibraryPartFile (Int32 libInd, Int32 library, const GS::UniString& relativePath)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (libInd < 1 || static_cast<size_t> (libInd) > project.libraryParts.size () || library < 0 ||
		static_cast<size_t> (library) >= project.libraries.list.size ())
		return false;
	const LibraryEntry& entry = project.libraries.list[static_cast<size_t> (library)];
	LibraryPartData& data = project.libraryParts[static_cast<size_t> (libInd) - 1];
	data.file = (std::filesystem::path (entry.info.location.ToDisplayText ().ToUTF8 ()) / relativePath.ToUTF8 ()).string ();
	CopyToFixedText (data.part.file_UName, GS::UniString (std::filesystem::path (data.file).filename ().string ().c_str ()));
	// A part can be edited only when its library is neither read-only nor a package;
	// LoadLibraryParts applies the same rule to the parts of older project files.
	data.editable = !entry.info.readOnly && !entry.package.has_value ();
	// The file table is keyed by data.file, which has just changed, so the old entry must go and
	// the new one come in.
	IndexLibraryParts (project);
	return true;
}

bool SetLibraryPartSubtype (Int32 libInd, bool isSubtype)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (libInd < 1 || static_cast<size_t> (libInd) > session.project.libraryParts.size ())
		return false;
	session.project.libraryParts[static_cast<size_t> (libInd) - 1].content.isSubtype = isSubtype;
	return true;
}

// Gives the full parameter list as a caller sees it: A and B from the part's own sizes, then the
// stored parameters. An index out of range gives an empty list, while a valid one gives at least
// the two sizes.
std::vector<StoredAddPar> LibraryPartDefaults (Int32 libInd)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto& parts = session.project.libraryParts;
	if (libInd < 1 || static_cast<size_t> (libInd) > parts.size ())
		return {};
	const LibraryPartData& part = parts[static_cast<size_t> (libInd) - 1];
	std::vector<StoredAddPar> params { MakeAddPar ("A", APIParT_Length, part.a), MakeAddPar ("B", APIParT_Length, part.b) };
	params.insert (params.end (), part.params.begin (), part.params.end ());
	// Stored indices are replaced by the position in the combined list: with three stored
	// parameters the records run from 0 to 4, and the first stored one gets 2.
	for (size_t i = 0; i < params.size (); ++i)
		params[i].index = static_cast<short> (i);
	return params;
}

}

namespace acstub::model {

// ObjectCalls.cpp
void SaveLibraryPartPlacement (const LibraryPartData& data, Json& json);
void LoadLibraryPartPlacement (const Json& json, const std::string& where, LibraryPartData& data);
// MEPPlacementParts.cpp
void SaveLibraryPartMEPPorts (const LibraryPartData& data, Json& json);
void LoadLibraryPartMEPPorts (const Json& json, const std::string& where, LibraryPartData& data);

// The type decides the form of "value": text for strings and titles, a number for the rest.
// LibraryParFromJson chooses by the same test, so a new text type has to be added in both.
Json LibraryParToJson (const StoredAddPar& par)
{
	// The name is read with a bound, so a field filled to its last byte without a terminator is
	// not read past its end.
	Json json = { { "name", std::string (par.name, strnlen (par.name, sizeof (par.name))) }, { "typeID", par.typeID } };
	if (par.typeID == APIParT_CString || par.typeID == APIParT_Title)
		json["value"] = Units (par.value.uStr, API_UniLongNameLen);
	else
		json["value"] = par.value.real;
	// Only when there is one, so the parts written before descriptions read the same.
	if (par.uDescname[0] != 0)
		json["description"] = Units (par.uDescname, API_UniLongNameLen);
	AddParExtrasToJson (par, json);
	return json;
}

// The where text is the path of this entry in the file and is extended per member, so that an
// error can name the exact place, such as the entry's ".typeID".
StoredAddPar LibraryParFromJson (const Json& json, const std::string& where)
{
	const std::string name = ReadText (Member (json, "name", where), where + ".name");
	const auto type = static_cast<API_AddParID> (ReadIntegerValue<Int32> (Member (json, "typeID", where), where + ".typeID"));
	const Json& value = Member (json, "value", where);
	StoredAddPar par;
	// The text is copied in here for both text types, because MakeAddPar would take it for
	// APIParT_CString but not for APIParT_Title.
	if (type == APIParT_CString || type == APIParT_Title) {
		par = MakeAddPar (name.c_str (), type, 0.0);
		CopyToFixedText (par.value.uStr, GS::UniString (ReadText (value, where + ".value")));
	} else {
		par = MakeAddPar (name.c_str (), type, ReadNumber (value, where + ".value"));
	}
	if (json.contains ("description"))
		CopyToFixedText (par.uDescname, GS::UniString (ReadText (json["description"], where + ".description")));
	AddParExtrasFromJson (json, where, par);
	return par;
}

namespace {

// Compares two fixed-size text fields up to the terminator; what lies behind it does not count.
// Two fields that are full to the given length without a terminator are equal when all their units
// are.
bool SameUnits (const GS::uchar_t* a, const GS::uchar_t* b, size_t length)
{
	for (size_t i = 0; i < length; ++i) {
		if (a[i] != b[i])
			return false;
		if (a[i] == 0)
			return true;
	}
	return true;
}

const LibraryPartData* FindLibraryPart (const ProjectState& project, Int32 index)
{
	return LoadedPart (project, index);
}

// Where the part's file lies: in a library of the list, relative to its folder, or as it stands.
void SavePartFile (const ProjectState& project, const LibraryPartData& data, Json& json)
{
	if (data.file.empty ())
		return;
	// File and folder are both brought to normal form, because the match below compares plain
	// characters and "a/../b" would not match "b".
	const std::string file = std::filesystem::path (data.file).lexically_normal ().string ();
	for (size_t i = 0; i < project.libraries.list.size (); ++i) {
		const std::string folder = std::filesystem::path (project.libraries.list[i].info.location.ToDisplayText ().ToUTF8 ()).lexically_normal ().string ();
		// The separator is tested so that the folder "/data/Lib" does not claim "/data/Library/x".
		// For "/data/Lib/a/b" the folder has 9 characters, the one at position 9 is '/', and "a/b"
		// from position 10 is stored. The first library in the list that matches wins.
		if (!folder.empty () && file.size () > folder.size () + 1 && file.compare (0, folder.size (), folder) == 0 && file[folder.size ()] == '/') {
			// The position in the list is stored, so the "libraries" array must keep the order of
			// project.libraries.list; LoadLibraryParts uses the number to find the folder again.
			json["library"] = i;
			json["file"] = file.substr (folder.size () + 1);
			return;
		}
	}
	// Outside every listed folder the whole path is written and no "library" key, which the reader
	// takes as a path to use unchanged.
	json["file"] = file;
}

void SaveLibraryParts (const ProjectState& project, short, Json& file)
{
	// With parts the list is always written, so that a project of no libraries reads back as one.
	if (!project.libraries.list.empty () || !project.libraryParts.empty ()) {
		// The presence of this key also tells LoadLibraryParts which form of file it reads:
		// without it the libraries are not reloaded from their folders.
		Json& libraries = file["libraries"] = Json::array ();
		for (const LibraryEntry& entry : project.libraries.list)
			libraries.push_back (LibraryToJson (entry));
	}
	if (project.libraryParts.empty ())
		return;
	// No index is written: the reader numbers the parts by their order here, so parts must not be
	// skipped or sorted, not even unloaded ones.
	Json& parts = file["libraryParts"] = Json::array ();
	for (const LibraryPartData& data : project.libraryParts) {
		Json params = Json::array ();
		for (const StoredAddPar& par : data.params)
			params.push_back (LibraryParToJson (par));
		parts.push_back ({ { "kind", data.part.typeID }, { "name", Units (data.part.docu_UName, API_UniLibPartNameLen) },
						   { "ownUnID", std::string (data.part.ownUnID) }, { "parentUnID", std::string (data.part.parentUnID) },
						   { "a", data.a }, { "b", data.b }, { "params", params } });
		Json& part = parts.back ();
		SaveLibraryPartPlacement (data, part);
		SaveLibraryPartMEPPorts (data, part);
		PartScriptToJson (data, part);
		SavePartFile (project, data, part);
		// This and the flags below are written only when they differ from the defaults in
		// LibraryPartFromJson: loaded and placeable default to true, subtype to false. Changing a
		// default on one side alone would change how existing files read.
		if (!data.loaded)
			part["loaded"] = false;
		if (!data.origin.empty ())
			part["origin"] = data.origin;
		if (data.content.isSubtype)
			part["subtype"] = true;
		if (!data.placeable)
			part["placeable"] = false;
		SavePartContentJson (data, part);
	}
}

// One entry of "libraryParts" as the file holds it; where its file lies is left to the caller.
LibraryPartData LibraryPartFromJson (const Json& json, const std::string& where, Int32 index)
{
	LibraryPartData data;
	data.part = {};
	data.part.typeID = static_cast<API_LibTypeID> (ReadIntegerValue<Int32> (Member (json, "kind", where), where + ".kind"));
	data.part.index = index;
	CopyToFixedText (data.part.docu_UName, GS::UniString (ReadText (Member (json, "name", where), where + ".name")));
	CopyUnID (data.part.ownUnID, ReadText (Member (json, "ownUnID", where), where + ".ownUnID"));
	CopyUnID (data.part.parentUnID, ReadText (Member (json, "parentUnID", where), where + ".parentUnID"));
	data.a = ReadNumber (Member (json, "a", where), where + ".a");
	data.b = ReadNumber (Member (json, "b", where), where + ".b");
	ForEachListed (json, "params", [&] (const Json& par, const std::string& parWhere) { data.params.push_back (LibraryParFromJson (par, parWhere)); });
	LoadLibraryPartPlacement (json, where, data);
	LoadLibraryPartMEPPorts (json, where, data);
	PartScriptFromJson (json, where, data);
	data.loaded = json.value ("loaded", true);
	data.content.isSubtype = json.value ("subtype", false);
	data.placeable = json.value ("placeable", true);
	// The flag is held twice, and the copy in the API record is the one ACAPI_LibraryPart_Get and
	// ACAPI_LibraryPart_Search hand to callers.
	data.part.isPlaceable = data.placeable;
	if (json.contains ("origin"))
		data.origin = ReadText (json["origin"], where + ".origin");
	LoadPartContentJson (json, where, data);
	return data;
}

// What the host lays out under its data folder: the libraries and parts of the sample project.
struct HostContent {
	// The parts and places lists run in parallel, and byUnID gives a position valid in both. The
	// library positions in places refer to this libraries list in the sample's own order.
	std::vector<LibraryEntry> libraries;
	std::vector<LibraryPartData> parts;
	std::vector<std::pair<size_t, std::string>> places;		// per part: library position, path in it ("": none)
	std::unordered_map<std::string, size_t> byUnID;
};

// The sample project is parsed once, on the first call, and shared read-only afterwards. Callers
// that need to reorder or complete the entries work on a copy.
const HostContent& TheHostContent ()
{
	static const HostContent content = [] {
		HostContent read;
		const Json file = Json::parse (SampleProjectText ());
		ForEachListed (file, "libraries", [&] (const Json& json, const std::string& where) { read.libraries.push_back (LibraryFromJson (json, where)); });
		ForEachListed (file, "libraryParts", [&] (const Json& json, const std::string& where) {
			read.parts.push_back (LibraryPartFromJson (json, where, static_cast<Int32> (read.parts.size ()) + 1));
			// An entry without "library" counts as library 0; one without "file" gets an empty
			// path, which the users of places treat as having no file.
			const size_t library = json.contains ("library") ? json["library"].get<size_t> () : 0;
			read.places.emplace_back (library, json.value ("file", std::string ()));
			// When two parts share a unique id, emplace keeps the first and the later one cannot
			// be found through this map.
			read.byUnID.emplace (std::string (read.parts.back ().part.ownUnID), read.parts.size () - 1);
		});
		return read;
	}();
	return content;
}

// Joined with the data folder at each call rather than kept, so the result belongs to the data
// folder set at that moment.
std::string HostLibraryFolder (const LibraryEntry& entry)
{
	return (std::filesystem::path (GetDataFolder ()) / entry.dataFolder).string ();
}

// The host's file of a part that the sample holds, by its unique id and name; "" when it has none.
std::string HostFileOf (const LibraryPartData& data)
{
	const HostContent& content = TheHostContent ();
	// The id alone is not enough: a project's part with the same id but another document name gets
	// no host file and keeps the data the project holds.
	const auto found = content.byUnID.find (std::string (data.part.ownUnID));
	if (found == content.byUnID.end () || !SameUnits (content.parts[found->second].part.docu_UName, data.part.docu_UName, API_UniLibPartNameLen))
		return {};
	const auto& [library, relative] = content.places[found->second];
	if (relative.empty () || library >= content.libraries.size () || content.libraries[library].dataFolder.empty ())
		return {};
	return (std::filesystem::path (HostLibraryFolder (content.libraries[library])) / relative).string ();
}

// Reads both forms of the project file. The order matters: libraries are resolved first because
// part paths build on their locations, then the parts are read and numbered, and the tables are
// built last.
void LoadLibraryParts (const Json& file, ProjectState& project, short&)
{
	std::vector<LibraryEntry> libraries;
	ForEachListed (file, "libraries", [&] (const Json& json, const std::string& where) { libraries.push_back (LibraryFromJson (json, where)); });
	// A file of before the library list: with parts, those of the libraries a new project has;
	// without, none, as it held none before.
	if (!file.contains ("libraries") && file.contains ("libraryParts"))
		libraries = DefaultLibraries ();
	// An empty list is left alone, so a project saved without libraries does not gain an embedded
	// one here.
	if (!libraries.empty ())
		KeepEmbeddedLibraryFirst (libraries);
	ResolveLibraries (libraries);
	// Resetting the whole state drops the look-up tables of the project held before as well as its
	// list.
	project.libraries = {};
	project.libraries.list = libraries;
	// Parts a project held before its parts were files keep their data until the libraries are
	// loaded again; those of the host's libraries take their file there.
	std::vector<size_t> heldAsBefore;
	ForEachListed (file, "libraryParts", [&] (const Json& json, const std::string& where) {
		LibraryPartData data = LibraryPartFromJson (json, where, static_cast<Int32> (project.libraryParts.size ()) + 1);
		if (json.contains ("file")) {
			std::filesystem::path path (ReadText (json["file"], where + ".file"));
			if (json.contains ("library")) {
				const size_t library = ReadIntegerValue<size_t> (json["library"], where + ".library");
				// With two libraries, 0 and 1 are accepted and 2 stops the read with an error
				// naming the entry, before the position is used.
				if (library >= libraries.size ())
					throw std::runtime_error (where + ".library: names no library");
				path = std::filesystem::path (libraries[library].info.location.ToDisplayText ().ToUTF8 ()) / path;
			}
			data.file = path.lexically_normal ().string ();
		} else {
			// May be empty when the sample has no matching part. The position noted next is taken
			// before the part is pushed, so it is the part's own place in the list.
			data.file = HostFileOf (data);
			heldAsBefore.push_back (project.libraryParts.size ());
		}
		// A part without a file is named as the embedded library would hold it.
		const std::string fileName = std::filesystem::path (PartLocationPath (data)).filename ().string ();
		CopyToFixedText (data.part.file_UName, GS::UniString (fileName.c_str ()));
		project.libraryParts.push_back (std::move (data));
	});
	// A file of before loads its own parts only, as it did; its libraries are read when they are
	// loaded again. A file of now reads the parts' files and what its libraries hold beside them.
	if (!file.contains ("libraries")) {
		LayOutHostLibraries ();
		project.libraries.dataFolder = GetDataFolder ();
		for (size_t i : heldAsBefore) {
			LibraryPartData& data = project.libraryParts[i];
			// A part with no file, or with a file in no library, counts as the project's own and
			// stays editable; otherwise the holding library decides.
			const LibraryEntry* library = data.file.empty () ? nullptr : LibraryHolding (project, data.file);
			data.editable = library == nullptr || (!library->info.readOnly && !library->package.has_value ());
		}
		IndexLibraryParts (project);
		return;
	}
	// The tables describe the list just read before the reload starts, which matches part files to
	// parts by path so that they keep their indices.
	IndexLibraryParts (project);
	ReloadLibraryParts (project);
}

// Tests the rules the part list and its tables must keep and adds one line of text per break,
// changing nothing in the project.
void CheckLibraries (const ProjectState& project, std::vector<std::string>& broken)
{
	for (size_t i = 0; i < project.libraryParts.size (); ++i) {
		const LibraryPartData& data = project.libraryParts[i];
		const std::string where = "library part " + std::to_string (i + 1);
		if (data.part.index != static_cast<Int32> (i) + 1)
			broken.push_back (where + ": its record names index " + std::to_string (data.part.index));
		// Each part with a file must be found under its own index, so two parts naming the same
		// file are reported too.
		if (!data.file.empty ()) {
			const auto found = project.libraries.byFile.find (data.file);
			if (found == project.libraries.byFile.end () || found->second != data.part.index)
				broken.push_back (where + ": the file table does not name it");
		}
		// Names may repeat, and the table must then hold the lowest index among the loaded parts.
		// If parts 2 and 5 share a name, an entry of 2 suits both, while 5 is reported for part 2.
		// Unloaded parts need no entry.
		if (data.loaded) {
			const auto found = project.libraries.byDocumentName.find (Units (data.part.docu_UName, API_UniLibPartNameLen));
			if (found == project.libraries.byDocumentName.end () || found->second > data.part.index)
				broken.push_back (where + ": the name table does not find it");
		}
	}
	// The other direction: entries left over from a part that has gone or whose file has changed
	// are found here, which the loop over the parts would miss.
	for (const auto& [path, index] : project.libraries.byFile)
		if (index < 1 || static_cast<size_t> (index) > project.libraryParts.size () || project.libraryParts[static_cast<size_t> (index) - 1].file != path)
			broken.push_back ("library file " + path + ": the table names index " + std::to_string (index));
	if (!project.libraries.list.empty () && project.libraries.list.front ().info.libraryType != API_EmbeddedLibrary)
		broken.push_back ("libraries: the embedded library is not first");
}

// Looks by document name first and by unique id only when the name gives nothing. API_ZombieLibID
// as the wanted kind accepts any kind.
const LibraryPartData* SearchLibraryPart (const ProjectState& project, const API_LibPart& wanted)
{
	if (wanted.docu_UName[0] != 0) {
		// An unknown name gives index 0, for which LoadedPart answers null, so both tests below
		// are skipped and the search goes on to the unique id.
		const Int32 index = LoadedPartByDocumentName (project, Units (wanted.docu_UName, API_UniLibPartNameLen));
		const LibraryPartData* data = LoadedPart (project, index);
		if (data != nullptr && (wanted.typeID == API_ZombieLibID || wanted.typeID == data->part.typeID))
			return data;
		// Several parts may share a document name; the kind decides among them.
		if (data != nullptr)
			for (const LibraryPartData& other : project.libraryParts)
				if (other.loaded && other.part.typeID == wanted.typeID && SameUnits (wanted.docu_UName, other.part.docu_UName, API_UniLibPartNameLen))
					return &other;
	}
	// A part renamed in its library is still the part of its unique id.
	if (wanted.ownUnID[0] != 0)
		return LoadedPart (project, LoadedPartByUnID (project, FixedCharsText (wanted.ownUnID)));
	return nullptr;
}

// The part's file, a new location that the caller deletes.
IO::Location* NewLibraryPartLocation (const LibraryPartData& data)
{
	return new IO::Location (GS::UniString (PartLocationPath (data).c_str ()));
}

// The parts a new project loads: those the sample project is built from, in its order.
const std::vector<LibraryPartData>& BuiltInLibraryParts ()
{
	static const std::vector<LibraryPartData> parts = [] {
		// Works on a copy because the shared content is const and its parts carry no file path
		// yet; HostFileOf supplies it, or leaves it empty.
		std::vector<LibraryPartData> list = TheHostContent ().parts;
		for (LibraryPartData& data : list)
			data.file = HostFileOf (data);
		return list;
	}();
	return parts;
}

void FollowDataFolderOfOpenedProject (Session& session, ResetDepth)
{
	FollowDataFolder (session.project);
}

// The hooks are told apart by position alone, so each nullptr keeps the place of one this domain
// does not use.
const DomainRegistration LibraryDomain ({ "libraryParts", 250, nullptr, FollowDataFolderOfOpenedProject, SaveLibraryParts, LoadLibraryParts, nullptr, nullptr, CheckLibraries, RestoreLibraries });

}

std::vector<LibraryEntry> DefaultLibraries ()
{
	// The copy is reordered, not the shared list: the places in the host content count positions
	// in the original order.
	std::vector<LibraryEntry> list = TheHostContent ().libraries;
	KeepEmbeddedLibraryFirst (list);
	ResolveLibraries (list);
	return list;
}

// Has its own mutex for the static set of folders already done, and does not touch the session.
void LayOutHostLibraries ()
{
	static std::mutex mutex;
	static std::set<std::string> laidOut;
	std::lock_guard lock (mutex);
	const HostContent& content = TheHostContent ();
	// Once per data folder, and again when its libraries were taken away.
	const bool present = std::all_of (content.libraries.begin (), content.libraries.end (), [] (const LibraryEntry& entry) {
		// The error_code form makes a folder that cannot be examined count as absent instead of
		// throwing.
		std::error_code ignored;
		return entry.dataFolder.empty () || std::filesystem::is_directory (HostLibraryFolder (entry), ignored);
	});
	// A data folder seen for the first time is written even when its library folders exist. One
	// seen before is skipped only when all of them are still there; a single missing folder has
	// everything written again.
	if (!laidOut.insert (GetDataFolder ()).second && present)
		return;
	for (const LibraryEntry& entry : content.libraries) {
		if (entry.dataFolder.empty ())
			continue;
		std::error_code ignored;
		std::filesystem::create_directories (HostLibraryFolder (entry), ignored);
		if (entry.package.has_value ())
			WritePackageManifest (HostLibraryFolder (entry), *entry.package);
	}
	for (size_t i = 0; i < content.parts.size (); ++i) {
		const auto& [library, relative] = content.places[i];
		// The same conditions as in HostFileOf, so each path that function gives out is one this
		// loop writes a file for.
		if (relative.empty () || library >= content.libraries.size () || content.libraries[library].dataFolder.empty ())
			continue;
		const std::filesystem::path path = std::filesystem::path (HostLibraryFolder (content.libraries[library])) / relative;
		std::error_code ignored;
		// The relative path may contain subfolders, which have to exist before the part file can
		// be written.
		std::filesystem::create_directories (path.parent_path (), ignored);
		WritePartFile (path.string (), content.parts[i]);
	}
}

}

using namespace acstub::model;

GSErrCode ACAPI_LibraryPart_Get (API_LibPart* libPart)
{
	// The key is built ahead of the null check below, so it has to cope with a null pointer
	// itself.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_Get", [&] { return libPart == nullptr ? std::string () : std::to_string (libPart->index); }))
		return err;
	if (libPart == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = FindLibraryPart (session.project, libPart->index);
	if (data == nullptr)
		return APIERR_BADINDEX;
	*libPart = data->part;
	// Must follow the copy of the record, which overwrites the location along with everything
	// else. The caller owns the new location and deletes it.
	libPart->location = NewLibraryPartLocation (*data);
	return NoError;
}

// The four results are written only once the handle has been built, so a failing call leaves the
// caller's variables as they were. The sizes come back twice: in a and b, and as the first two
// records of the list.
GSErrCode ACAPI_LibraryPart_GetParams (Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_GetParams", [&] { return std::to_string (libInd); }))
		return err;
	if (a == nullptr || b == nullptr || addParNum == nullptr || addPars == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = FindLibraryPart (session.project, libInd);
	if (data == nullptr)
		return APIERR_BADINDEX;
	API_AddParType** handle = nullptr;
	// LibraryPartDefaults locks the session mutex again while this call holds it, so the mutex
	// must allow the same thread to lock it twice. The count given back is the handle's size in
	// bytes divided by the record size and includes A and B: three stored parameters give 5.
	if (GSErrCode err = acstub::StoredParsToHandle (acstub::LibraryPartDefaults (libInd), &handle); err != NoError)
		return err;
	*a = data->a;
	*b = data->b;
	*addParNum = handle == nullptr ? 0 : static_cast<Int32> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle)) / sizeof (API_AddParType));
	*addPars = handle;
	return NoError;
}

GSErrCode ACAPI_DisposeAddParHdl (API_AddParType*** addPars)
{
	// An injected failure is answered, but the list is released all the same, as the memo
	// disposal does: a caller has no way to release it otherwise.
	const GSErrCode err = acstub::Call ("ACAPI_DisposeAddParHdl");
	// With nothing to release, an injected failure still takes precedence over APIERR_BADPARS.
	if (addPars == nullptr)
		return err != NoError ? err : APIERR_BADPARS;
	// The records' array and description handles go with the list.
	acstub::DisposeAddParHandle (addPars);
	return err;
}

// The record is both question and answer: its name, kind and id are read for the search, and it is
// overwritten only when a part is found, so after APIERR_BADNAME it still holds the question. The
// third argument has no effect.
GSErrCode ACAPI_LibraryPart_Search (API_LibPart* ancestor, bool createIfMissing, bool /*onlyPlaceable*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_Search", [&] {
			return ancestor == nullptr ? std::string () : Units (ancestor->docu_UName, API_UniLibPartNameLen);
		}))
		return err;
	if (ancestor == nullptr)
		return APIERR_BADPARS;
	// Creating a part is refused before the search starts, even when a matching part exists.
	if (createIfMissing)
		return APIERR_NOTSUPPORTED;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = SearchLibraryPart (session.project, *ancestor);
	if (data == nullptr)
		return APIERR_BADNAME;
	*ancestor = data->part;
	ancestor->location = NewLibraryPartLocation (*data);
	return NoError;
}

namespace acstub {

// The project is reset first, then given the default libraries and the sample's parts. Indexing
// comes before the reload, so that these parts keep their indices when their files are read.
void NewProject ()
{
	ResetProject ();
	Session& session = model::TheSession ();
	Lock lock (session.mutex);
	session.project.libraries = {};
	session.project.libraries.list = model::DefaultLibraries ();
	session.project.libraryParts = model::BuiltInLibraryParts ();
	model::IndexLibraryParts (session.project);
	model::ReloadLibraryParts (session.project);
}

}
