// ACAPI::Library: the library manager, libraries, loaded parts and part files, over the Library
// domain's list and tables.
#include "ACAPI/Library.hpp"
#include "ACAPI/APIUndo.hpp"

#include "Library/LibraryModel.hpp"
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

std::string PathOf (const GS::UniString& path)
{
	return path.ToUTF8 ();
}

// The library of the list with the location, or null.
const LibraryEntry* FindLibrary (const ProjectState& project, const GS::UniString& path)
{
	const IO::Location location (path);
	for (const LibraryEntry& entry : project.libraries.list)
		if (entry.info.location == location)
			return &entry;
	return nullptr;
}

template <typename T>
Result<T> WithLibrary (const GS::UniString& path, const std::function<Result<T> (const LibraryEntry&)>& read)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryEntry* entry = FindLibrary (session.project, path);
	if (entry == nullptr)
		return MakeError (APIERR_DELETED);
	return read (*entry);
}

template <typename T>
Result<T> WithPackage (const GS::UniString& path, const std::function<T (const PackageManifest&)>& read)
{
	return WithLibrary<T> (path, [&] (const LibraryEntry& entry) -> Result<T> {
		if (!entry.package.has_value ())
			return MakeError (APIERR_BADPARS, "The library is not a package.");
		return read (*entry.package);
	});
}

}

GSErrCode Library::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindLibrary (session.project, path) != nullptr ? NoError : APIERR_DELETED;
}

Result<IO::Location> Library::GetLocation () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetLocation", PathOf (path)))
		return *refused;
	return WithLibrary<IO::Location> (path, [] (const LibraryEntry& entry) -> Result<IO::Location> { return entry.info.location; });
}

Result<GS::UniString> Library::GetName () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetName", PathOf (path)))
		return *refused;
	return WithLibrary<GS::UniString> (path, [] (const LibraryEntry& entry) -> Result<GS::UniString> { return entry.info.name; });
}

Result<bool> Library::IsPackage () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::IsPackage", PathOf (path)))
		return *refused;
	return WithLibrary<bool> (path, [] (const LibraryEntry& entry) -> Result<bool> { return entry.package.has_value (); });
}

Result<GS::Guid> Library::GetPackageID () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageID", PathOf (path)))
		return *refused;
	return WithPackage<GS::Guid> (path, [] (const PackageManifest& package) { return APIGuid2GSGuid (package.id); });
}

Result<UInt32> Library::GetPackageMainVersion () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageMainVersion", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, [] (const PackageManifest& package) { return package.mainVersion; });
}

Result<UInt32> Library::GetPackageSubVersion () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageSubVersion", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, [] (const PackageManifest& package) { return package.subVersion; });
}

Result<UInt32> Library::GetPackageMinACVersion () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageMinACVersion", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, [] (const PackageManifest& package) { return package.minArchicadVersion; });
}

Result<UInt32> Library::GetPackageMinACBuildNumber () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageMinACBuildNumber", PathOf (path)))
		return *refused;
	return WithPackage<UInt32> (path, [] (const PackageManifest& package) { return package.minArchicadBuildNumber; });
}

Result<std::vector<Library::Dependency>> Library::GetPackageDependencies () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Library::GetPackageDependencies", PathOf (path)))
		return *refused;
	return WithPackage<std::vector<Dependency>> (path, [] (const PackageManifest& package) {
		std::vector<Dependency> list;
		for (const PackageDependency& dependency : package.dependencies)
			list.push_back ({ dependency.name, APIGuid2GSGuid (dependency.packageId), dependency.version });
		return list;
	});
}

bool SelectAllLibraries (const Library&)
{
	return true;
}

GSErrCode LibPart::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return LoadedPartByFile (session.project, PathOf (path)) != 0 ? NoError : APIERR_DELETED;
}

Result<LibPartType> LibPart::GetType () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::LibPart::GetType", PathOf (path)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = LoadedPart (session.project, LoadedPartByFile (session.project, PathOf (path)));
	if (data == nullptr)
		return MakeError (APIERR_DELETED);
	return static_cast<LibPartType> (data->content.fileKind);
}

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
	if (const LibraryPartData* data = LoadedPart (session.project, LoadedPartByFile (session.project, PathOf (path))))
		return data->editable;
	// A file outside the loaded libraries is editable when it is a part file.
	LibraryPartData read;
	read.part = {};
	return ReadPartFile (PathOf (path), read) == NoError;
}

Result<void> GSMObject::Modify (const std::function<int (Modifier&)>& modify, const GS::UniString& undoName) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::GSMObject::Modify", PathOf (path)))
		return *refused;
	if (!modify)
		return MakeError (APIERR_BADPARS);
	const Result<bool> editable = IsEditable ();
	if (editable.IsErr ())
		return editable.UnwrapErr ();
	if (!editable.Unwrap ())
		return MakeError (APIERR_NOTEDITABLE, "The library part is not editable.");
	std::optional<Error> failure;
	const GSErrCode stepResult = ACAPI_CallUndoableCommand (undoName, [&] () -> GSErrCode {
		Modifier::Content content;
		content.data.part = {};
		std::string problem;
		if (GSErrCode read = ReadPartFile (PathOf (path), content.data, &problem); read != NoError) {
			failure = MakeError (read, "The library part file cannot be read.");
			return read;
		}
		Modifier modifier (content);
		const int answer = modify (modifier);
		if (answer != 0 || modifier.failed) {
			failure = MakeError (answer != 0 ? static_cast<GSErrCode> (answer) : APIERR_GENERAL, "The modification of the library part failed.");
			return failure->code;
		}
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (GSErrCode written = WritePartFile (PathOf (path), content.data); written != NoError) {
			failure = MakeError (written, "The library part file cannot be written.");
			return written;
		}
		LoadPartAt (session.project, PathOf (path));
		return NoError;
	});
	if (failure.has_value ())
		return *failure;
	if (stepResult != NoError)
		return Error { stepResult, "The undoable command could not be opened." };
	return Ok ();
}

Modifier::~Modifier () = default;

Result<void> Modifier::SetScript (int section, const GS::UniString& script)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::Modifier::SetScript", std::to_string (section))) {
		failed = true;
		return *refused;
	}
	content.data.content.scripts[static_cast<size_t> (section)] = script.ToUTF8 ();
	return Ok ();
}

Result<void> Modifier::SetMasterScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Master), script); }
Result<void> Modifier::SetParameterScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Parameter), script); }
Result<void> Modifier::Set2DScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::TwoD), script); }
Result<void> Modifier::Set3DScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::ThreeD), script); }
Result<void> Modifier::SetPropertiesScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Properties), script); }
Result<void> Modifier::SetInterfaceScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::Interface), script); }
Result<void> Modifier::SetForwardMigrationScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::ForwardMigration), script); }
Result<void> Modifier::SetBackwardMigrationScript (const GS::UniString& script) { return SetScript (static_cast<int> (PartScript::BackwardMigration), script); }
Result<void> Modifier::DeleteMasterScript () { return SetScript (static_cast<int> (PartScript::Master), {}); }
Result<void> Modifier::DeleteParameterScript () { return SetScript (static_cast<int> (PartScript::Parameter), {}); }
Result<void> Modifier::Delete2DScript () { return SetScript (static_cast<int> (PartScript::TwoD), {}); }
Result<void> Modifier::Delete3DScript () { return SetScript (static_cast<int> (PartScript::ThreeD), {}); }
Result<void> Modifier::DeletePropertiesScript () { return SetScript (static_cast<int> (PartScript::Properties), {}); }
Result<void> Modifier::DeleteInterfaceScript () { return SetScript (static_cast<int> (PartScript::Interface), {}); }
Result<void> Modifier::DeleteForwardMigrationScript () { return SetScript (static_cast<int> (PartScript::ForwardMigration), {}); }
Result<void> Modifier::DeleteBackwardMigrationScript () { return SetScript (static_cast<int> (PartScript::BackwardMigration), {}); }

std::vector<Library> LibraryManager::FindLibraries (const std::function<bool (const Library&)>& predicate) const
{
	ObjectCall ("ACAPI::Library::LibraryManager::FindLibraries");
	std::vector<GS::UniString> paths;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		ResolveLibraries (session.project.libraries.list);
		for (const LibraryEntry& entry : session.project.libraries.list)
			if (!entry.info.location.IsEmpty ())
				paths.push_back (entry.info.location.ToDisplayText ());
	}
	std::vector<Library> libraries;
	for (const GS::UniString& path : paths) {
		Library library (path);
		if (!predicate || predicate (library))
			libraries.push_back (library);
	}
	return libraries;
}

Result<LibPart> LibraryManager::GetLibPartByName (const GS::UniString& fileName) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::LibraryManager::GetLibPartByName", fileName.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = LoadedPart (session.project, LoadedPartByFileName (session.project, fileName.ToUTF8 ()));
	if (data == nullptr || data->file.empty ())
		return MakeError (APIERR_BADNAME, "No loaded library part has the name.");
	return LibPart (GS::UniString (data->file.c_str ()));
}

Result<GSMObject> LibraryManager::GetGSMObjectOfLibPart (const LibPart& libPart) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::LibraryManager::GetGSMObjectOfLibPart", PathOf (libPart.path)))
		return *refused;
	if (GSErrCode gone = libPart.CheckAlive (); gone != NoError)
		return MakeError (gone);
	return GSMObject (libPart.path);
}

Result<LibPart> LibraryManager::GetLibPartByGSMObject (const GSMObject& object) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::LibraryManager::GetLibPartByGSMObject", PathOf (object.path)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (LoadedPartByFile (session.project, PathOf (object.path)) == 0)
		return MakeError (APIERR_BADID, "The file is not among the loaded library parts.");
	return LibPart (object.path);
}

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
