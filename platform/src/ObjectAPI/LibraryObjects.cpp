// ACAPI::Library: the library manager, libraries, loaded parts and part files, over the Library
// domain's list and tables.
#include "ACAPI/Library.hpp"
#include "ACAPI/APIUndo.hpp"

#include "Library/LibraryModel.hpp"
#include "Library/ParameterScriptText.hpp"
#include "Library/PartFiles.hpp"
#include "ObjectAPI/LibraryModifierContent.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "StandIn/Calls.hpp"

namespace ACAPI::Library {

using namespace acstub;
using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Serves libraries, loaded parts and part files as light handles that hold a path or file and, for
// the first two, an index; the session's data is looked up again under its lock rather than kept
// in the handle. The getters first give the object call a chance to refuse, then lock and read.
// Part files change through Modify: inside one undoable command it reads the file into a Content,
// lets the callback edit that copy through a Modifier, writes it back and reloads the part.
// Functions that lock for themselves, such as IsEditable, are called here before the caller takes
// the lock.
std::string PathOf (const GS::UniString& path)
{
	return path.ToUTF8 ();
}

// The object call of the function, with the key made only when someone looks: listings call
// these once per part.
template <typename Key>
std::optional<Error> Refused (const char* function, Key&& key)
{
	// With no observer the result is empty at once and key is never run, so the string copy is
	// saved. An injected refusal can therefore only come through while calls are observed.
	return acstub::IsCallObserved () ? ObjectCall (function, key ()) : std::nullopt;
}

// The loaded part at the index while it is still the one of the file.
const LibraryPartData* PartOfHandle (const ProjectState& project, const std::string& file, Int32 index)
{
	// The index is only a shortcut. Once the list has changed it may name another file's part, so
	// the file is compared before the part is accepted.
	const LibraryPartData* data = LoadedPart (project, index);
	if (data != nullptr && data->file == file)
		return data;
	// The search answers 0 for a file that is no longer loaded, and this relies on LoadedPart
	// giving null for 0; callers turn that null into APIERR_DELETED.
	return LoadedPart (project, LoadedPartByFile (project, file));
}

// The library of the list with the location: at its position while it stays there, else the
// first with the location, or null.
const LibraryEntry* FindLibrary (const ProjectState& project, const GS::UniString& path, size_t position)
{
	// FindLibraries makes the path with ToDisplayText, so a location built from that text has to
	// compare equal to the one in the list.
	const IO::Location location (path);
	const std::vector<LibraryEntry>& list = project.libraries.list;
	// The size test comes first because the list may have shrunk since the handle was made. For
	// example, a handle with position 2 whose library moved up to 1 fails here, by range or by
	// location, and the loop below finds it. Trying the position first also keeps two entries with
	// the same location apart while they stay in place.
	if (position < list.size () && list[position].info.location == location)
		return &list[position];
	for (const LibraryEntry& entry : list)
		if (entry.info.location == location)
			return &entry;
	return nullptr;
}

// Runs read while the session is locked, because the entry is a reference into the project's list.
// What read returns must be a copy that can outlive the lock. Callers name T themselves, as it
// cannot be deduced from a lambda passed for a std::function.
template <typename T>
Result<T> WithLibrary (const GS::UniString& path, size_t position, const std::function<Result<T> (const LibraryEntry&)>& read)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryEntry* entry = FindLibrary (session.project, path, position);
	if (entry == nullptr)
		return MakeError (APIERR_DELETED);
	return read (*entry);
}

// Adds the package test on top of WithLibrary, so a library that is gone answers APIERR_DELETED
// before the question of a package arises, and a plain one answers APIERR_BADPARS. Here read
// returns a bare T, since with a manifest at hand it has no error to report.
template <typename T>
Result<T> WithPackage (const GS::UniString& path, size_t position, const std::function<T (const PackageManifest&)>& read)
{
	return WithLibrary<T> (path, position, [&] (const LibraryEntry& entry) -> Result<T> {
		if (!entry.package.has_value ())
			return MakeError (APIERR_BADPARS, "The library is not a package.");
		return read (*entry.package);
	});
}

}

// Makes no object call, so checking a handle neither shows in the call log nor can be refused by
// injection.
GSErrCode Library::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindLibrary (session.project, path, position) != nullptr ? NoError : APIERR_DELETED;
}

// The path serves as the log key, which tells calls on different libraries apart.
Result<IO::Location> Library::GetLocation () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetLocation", PathOf (path)))
		return *refused;
	return WithLibrary<IO::Location> (path, position, [] (const LibraryEntry& entry) -> Result<IO::Location> { return entry.info.location; });
}

Result<GS::UniString> Library::GetName () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetName", PathOf (path)))
		return *refused;
	return WithLibrary<GS::UniString> (path, position, [] (const LibraryEntry& entry) -> Result<GS::UniString> { return entry.info.name; });
}

// A plain library is a valid answer here, false, whereas the GetPackage functions treat it as an
// error. Callers can ask this first to avoid APIERR_BADPARS.
Result<bool> Library::IsPackage () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::IsPackage", PathOf (path)))
		return *refused;
	return WithLibrary<bool> (path, position, [] (const LibraryEntry& entry) -> Result<bool> { return entry.package.has_value (); });
}

// The manifest keeps the id as an API_Guid; it is converted on the way out, as the dependency ids
// are in GetPackageDependencies.
Result<GS::Guid> Library::GetPackageID () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageID", PathOf (path)))
		return *refused;
	return WithPackage<GS::Guid> (path, position, [] (const PackageManifest& package) { return APIGuid2GSGuid (package.id); });
}

Result<UInt32> Library::GetPackageMainVersion () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageMainVersion", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, position, [] (const PackageManifest& package) { return package.mainVersion; });
}

Result<UInt32> Library::GetPackageSubVersion () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageSubVersion", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, position, [] (const PackageManifest& package) { return package.subVersion; });
}

Result<UInt32> Library::GetPackageMinACVersion () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageMinACVersion", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, position, [] (const PackageManifest& package) { return package.minArchicadVersion; });
}

Result<UInt32> Library::GetPackageMinACBuildNumber () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageMinACBuildNumber", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, position, [] (const PackageManifest& package) { return package.minArchicadBuildNumber; });
}

// Builds a new list in the manifest's order while the lock is held, so the caller's copy does not
// change when the libraries do. A package without dependencies gives an empty list, not an error.
Result<std::vector<Library::Dependency>> Library::GetPackageDependencies () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageDependencies", PathOf (path)))
		return *refused;
	return WithPackage<std::vector<Dependency>> (path, position, [] (const PackageManifest& package) {
		std::vector<Dependency> list;
		for (const PackageDependency& dependency : package.dependencies)
			list.push_back ({ dependency.name, APIGuid2GSGuid (dependency.packageId), dependency.version });
		return list;
	});
}

// A ready-made predicate for FindLibraries; passing an empty function there selects the same
// libraries.
bool SelectAllLibraries (const Library&)
{
	return true;
}

// Alive means still loaded: a part that moved to another index passes through the search by file,
// while one whose file has left the list answers APIERR_DELETED.
GSErrCode LibPart::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return PartOfHandle (session.project, file, index) != nullptr ? NoError : APIERR_DELETED;
}

Result<LibPartType> LibPart::GetType () const
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::LibPart::GetType", [&] { return file; }))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = PartOfHandle (session.project, file, index);
	if (data == nullptr)
		return MakeError (APIERR_DELETED);
	// The number is carried over unchanged, so LibPartType and the stored fileKind must number the
	// kinds alike.
	return static_cast<LibPartType> (data->content.fileKind);
}

// Unlike LibPart, this handle stands for a file on disk, so only the file's existence counts. It
// needs no session lock, and a file that no library has loaded is still alive.
GSErrCode GSMObject::CheckAlive () const
{
	IO::Location location (path);
	return IO::fileSystem.Exists (location) ? NoError : APIERR_DELETED;
}

Result<bool> GSMObject::IsEditable () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::GSMObject::IsEditable", PathOf (path)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// For a loaded part the flag kept in the list decides, and the file is not read.
	if (const LibraryPartData* data = LoadedPart (session.project, LoadedPartByFile (session.project, PathOf (path))))
		return data->editable;
	// A file outside the loaded libraries is editable when it is a part file.
	LibraryPartData read;
	// Clears the part record before reading, so that fields the reader does not fill hold no stray
	// values.
	read.part = {};
	// The reason for a failed read is dropped: a file that cannot be read answers false, not an
	// error. Modify then reports it as APIERR_NOTEDITABLE.
	return ReadPartFile (PathOf (path), read) == NoError;
}

// The callback works on a copy in memory and the file is written only after it has succeeded, so a
// failure before that point leaves the file as it was. The callback answers 0 for success; another
// number becomes the error code.
Result<void> GSMObject::Modify (const std::function<int (Modifier&)>& modify, const GS::UniString& undoName) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::GSMObject::Modify", PathOf (path)))
		return *refused;
	if (!modify)
		return MakeError (APIERR_BADPARS);
	// This is the public call, so it makes its own object call, and a refusal injected for
	// IsEditable ends Modify too. It comes before the command, so a part that is not editable
	// opens no undoable step.
	const Result<bool> editable = IsEditable ();
	if (editable.IsErr ())
		return editable.UnwrapErr ();
	if (!editable.Unwrap ())
		return MakeError (APIERR_NOTEDITABLE, "The library part is not editable.");
	// The command passes only a code back, so the body leaves its full error, with the text, here.
	std::optional<Error> failure;
	const GSErrCode stepResult = ACAPI_CallUndoableCommand (undoName, [&] () -> GSErrCode {
		// The content must outlive the modifier, whose setters change this very object; it is what
		// gets written below.
		Modifier::Content content;
		content.data.part = {};
		std::string problem;
		if (GSErrCode read = ReadPartFile (PathOf (path), content.data, &problem); read != NoError) {
			failure = MakeError (read, "The library part file cannot be read.");
			return read;
		}
		Modifier modifier (content);
		const int answer = modify (modifier);
		// The failed flag catches a setter that was refused while the callback ignored its result.
		// If SetAuthor is refused and the callback still answers 0, the error is APIERR_GENERAL;
		// if it answers 5, the code is 5. Neither case writes the file.
		if (answer != 0 || modifier.failed) {
			failure = MakeError (answer != 0 ? static_cast<GSErrCode> (answer) : APIERR_GENERAL, "The modification of the library part failed.");
			return failure->code;
		}
		// The body locks only now, after the callback has returned, and holds the lock over both
		// the write and the reload so that other users of the lock do not see one without the
		// other.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (GSErrCode written = WritePartFile (PathOf (path), content.data); written != NoError) {
			failure = MakeError (written, "The library part file cannot be written.");
			return written;
		}
		// Must follow the write, because the part is loaded again by its path and would otherwise
		// get the old content.
		LoadPartAt (session.project, PathOf (path));
		return NoError;
	});
	if (failure.has_value ())
		return *failure;
	// Each failing way out of the body sets failure, so a bad code without one comes from the
	// command itself.
	if (stepResult != NoError)
		return Error { stepResult, "The undoable command could not be opened." };
	return Ok ();
}

Modifier::~Modifier () = default;

// Within Modifier this hides the free function of the same name. It also remembers the refusal:
// nothing here clears failed again, so one refused setter makes Modify drop the whole change, even
// if later setters succeed.
std::optional<Error> Modifier::Refused (const char* function, const std::string& key)
{
	std::optional<Error> refused = ObjectCall (function, key);
	if (refused.has_value ())
		failed = true;
	return refused;
}

// Replaces the text of one section. The log key is the section's number, not the script. The
// section indexes both tables directly, so it must be a PartScript value.
Result<void> Modifier::SetScript (int section, const GS::UniString& script)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetScript", std::to_string (section)))
		return *refused;
	const size_t at = static_cast<size_t> (section);
	content.data.content.scripts[at] = script.ToUTF8 ();
	// Marks a script that is present but empty. Setting an empty master script leaves an empty
	// text with the mark true, while deleting it leaves the same text with the mark false; the
	// mark is the only difference.
	content.data.content.emptyScripts[at] = script.IsEmpty ();
	// The parameter script also affects other data of the part. The function receives only the
	// data, so the new text has to be stored before this call.
	if (section == static_cast<int> (PartScript::Parameter))
		ApplyParameterScriptText (content.data);
	return Ok ();
}

Result<void> Modifier::DeleteScript (int section)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::DeleteScript", std::to_string (section)))
		return *refused;
	const size_t at = static_cast<size_t> (section);
	content.data.content.scripts[at].clear ();
	content.data.content.emptyScripts[at] = false;
	// Removing the parameter script needs the same update as setting it, again after the text is
	// cleared.
	if (section == static_cast<int> (PartScript::Parameter))
		ApplyParameterScriptText (content.data);
	return Ok ();
}

// These wrappers only choose the section. The object call is made inside SetScript or
// DeleteScript, so the log shows those names with the section number, and a refusal must be
// injected under them.
Result<void> Modifier::SetMasterScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Master), script); }
Result<void> Modifier::SetParameterScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Parameter), script); }
Result<void> Modifier::Set2DScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::TwoD), script); }
Result<void> Modifier::Set3DScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::ThreeD), script); }
Result<void> Modifier::SetPropertiesScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Properties), script); }
Result<void> Modifier::SetInterfaceScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Interface), script); }
Result<void> Modifier::SetForwardMigrationScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::ForwardMigration), script); }
Result<void> Modifier::SetBackwardMigrationScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::BackwardMigration), script); }
Result<void> Modifier::DeleteMasterScript () { return DeleteScript (static_cast<int> (PartScript::Master)); }
Result<void> Modifier::DeleteParameterScript () { return DeleteScript (static_cast<int> (PartScript::Parameter)); }
Result<void> Modifier::Delete2DScript () { return DeleteScript (static_cast<int> (PartScript::TwoD)); }
Result<void> Modifier::Delete3DScript () { return DeleteScript (static_cast<int> (PartScript::ThreeD)); }
Result<void> Modifier::DeletePropertiesScript () { return DeleteScript (static_cast<int> (PartScript::Properties)); }
Result<void> Modifier::DeleteInterfaceScript () { return DeleteScript (static_cast<int> (PartScript::Interface)); }
Result<void> Modifier::DeleteForwardMigrationScript () { return DeleteScript (static_cast<int> (PartScript::ForwardMigration)); }
Result<void> Modifier::DeleteBackwardMigrationScript () { return DeleteScript (static_cast<int> (PartScript::BackwardMigration)); }

// ---- metadata and flags -----------------------------------------------------------------------

Result<void> Modifier::SetAuthor (const GS::UniString& author)
{
	// The text setters give no key, so the log shows that the author was set but not the value.
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetAuthor"))
		return *refused;
	content.data.content.author = author.ToUTF8 ();
	return Ok ();
}

Result<void> Modifier::SetKeywords (const GS::UniString& keywords)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetKeywords"))
		return *refused;
	content.data.content.keywords = keywords.ToUTF8 ();
	return Ok ();
}

Result<void> Modifier::SetLicense (const GS::UniString& license)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetLicense"))
		return *refused;
	content.data.content.license = license.ToUTF8 ();
	return Ok ();
}

Result<void> Modifier::SetLicenseVersion (const GS::UniString& licenseVersion)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetLicenseVersion"))
		return *refused;
	content.data.content.licenseVersion = licenseVersion.ToUTF8 ();
	return Ok ();
}

Result<void> Modifier::SetPassword (const GS::UniString& password)
{
	// The call log never sees the password.
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetPassword"))
		return *refused;
	// Only the digest goes into the content, and so into the file.
	content.data.content.password = PasswordDigest (password);
	return Ok ();
}

// The flag setters log the new value as the key, unlike the text setters above.
Result<void> Modifier::SetPlaceable (bool placeable)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetPlaceable", placeable ? "true" : "false"))
		return *refused;
	// The flag is kept twice, in the data and in its API part record; both must change together or
	// readers of the two would disagree.
	content.data.placeable = placeable;
	content.data.part.isPlaceable = placeable;
	return Ok ();
}

Result<void> Modifier::SetUIDefault (bool uiDefault)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetUIDefault", uiDefault ? "true" : "false"))
		return *refused;
	content.data.content.uiDefault = uiDefault;
	return Ok ();
}

Result<void> Modifier::SetIsSubtype (bool isSubtype)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetIsSubtype", isSubtype ? "true" : "false"))
		return *refused;
	content.data.content.isSubtype = isSubtype;
	return Ok ();
}

Result<void> Modifier::SetHierarchicalPagesUsed (bool used)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetHierarchicalPagesUsed", used ? "true" : "false"))
		return *refused;
	content.data.content.hierarchicalPagesUsed = used;
	return Ok ();
}

// Works in two passes: handles are collected under the lock, then filtered after it is released.
// An empty predicate keeps them all.
std::vector<Library> LibraryManager::FindLibraries (const std::function<bool (const Library&)>& predicate) const
{
	// The answer is not used, as the return type has no room for an error: an injected refusal
	// still gives the list.
	ObjectCall ("ACAPI::Library::LibraryManager::FindLibraries");
	std::vector<Library> all;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		// Runs before the locations are read, since entries whose location is still empty are left
		// out below.
		ResolveLibraries (session.project.libraries.list);
		const std::vector<LibraryEntry>& list = session.project.libraries.list;
		for (size_t i = 0; i < list.size (); ++i)
			if (!list[i].info.location.IsEmpty ())
				all.push_back (Library (list[i].info.location.ToDisplayText (), i));
	}
	// The predicate runs without the lock, so it may call getters that take it. A library can
	// disappear in between, and a getter then answers APIERR_DELETED.
	std::vector<Library> libraries;
	for (const Library& library : all)
		if (!predicate || predicate (library))
			libraries.push_back (library);
	return libraries;
}

Result<LibPart> LibraryManager::GetLibPartByName (const GS::UniString& fileName) const
{
	const std::string name = fileName.ToUTF8 ();
	if (std::optional<Error> refused = Refused ("ACAPI::Library::LibraryManager::GetLibPartByName", [&] { return name; }))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Int32 index = LoadedPartByFileName (session.project, name);
	const LibraryPartData* data = LoadedPart (session.project, index);
	// A part without a file counts as not found, because the handle recognizes its part by the
	// file.
	if (data == nullptr || data->file.empty ())
		return MakeError (APIERR_BADNAME, "No loaded library part has the name.");
	return LibPart (data->file, index);
}

Result<GSMObject> LibraryManager::GetGSMObjectOfLibPart (const LibPart& libPart) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::LibraryManager::GetGSMObjectOfLibPart", libPart.file))
		return *refused;
	// CheckAlive takes the lock itself. It tests that the part is loaded, not that its file still
	// exists; GSMObject's own CheckAlive does that.
	if (GSErrCode gone = libPart.CheckAlive (); gone != NoError)
		return MakeError (gone);
	return GSMObject (GS::UniString (libPart.file.c_str ()));
}

Result<LibPart> LibraryManager::GetLibPartByGSMObject (const GSMObject& object) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::LibraryManager::GetLibPartByGSMObject", PathOf (object.path)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Int32 index = LoadedPartByFile (session.project, PathOf (object.path));
	// Indices start at 1, so 0 is free to mean none. Index 3, for example, is the element at 2 in
	// the vector below.
	if (index == 0)
		return MakeError (APIERR_BADID, "The file is not among the loaded library parts.");
	// The handle takes the file as the list spells it, because PartOfHandle compares the two
	// strings exactly.
	return LibPart (session.project.libraryParts[static_cast<size_t> (index) - 1].file, index);
}

// The open project is checked only when the manager is handed out; the manager's own methods do
// not check it again.
Result<LibraryManager> GetLibraryManager ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::GetLibraryManager"))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	return LibraryManager ();
}

}
