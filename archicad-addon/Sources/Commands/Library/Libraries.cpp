// The project's libraries: listing them with their package data, replacing or extending the local
// ones, and Archicad's reload, check and reset.
#include "Commands/Library/LibraryCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Library.hpp"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr GSErrCode LibraryListUnreadable = static_cast<GSErrCode> (0x8106038C);

const char* LibraryTypeName (Int32 type)
{
	static const char* const Names[] = { "Undefined", "LocalLibrary", "UrlLibrary", "BuiltInLibrary", "EmbeddedLibrary", "OtherObject", "UrlOtherObject", "ServerLibrary" };
	return type >= 0 && type < Int32 (std::size (Names)) ? Names[type] : "";
}

// One new local library record per item with a non-empty "path", in input order.
GS::Array<API_LibraryInfo> LocalLibrariesFromParameters (const GS::ObjectState& parameters)
{
	GS::Array<API_LibraryInfo> libraries;
	GS::Array<GS::ObjectState> items;
	parameters.Get ("libraries", items);
	for (const GS::ObjectState& item : items) {
		GS::UniString path;
		if (!item.Get ("path", path) || path.IsEmpty ())
			continue;
		API_LibraryInfo library;
		library.location = IO::Location (path);
		library.libraryType = API_LocalLibrary;
		library.available = false;
		library.readOnly = false;
		IO::Name name;
		if (library.location.GetLastLocalName (&name) == NoError)
			library.name = name.ToString ();
		libraries.Push (library);
	}
	return libraries;
}

// The library objects with what the search reads of each, read once: their location and name.
struct LibraryObjectData {
	const ACAPI::Library::Library* object;
	std::optional<GS::UniString>   name;		// none when it cannot be read
};

// The objects whose location can be read, by that location (its display text), in their order.
using LibraryObjectsByLocation = std::unordered_map<std::string, std::vector<LibraryObjectData>>;

LibraryObjectsByLocation IndexLibraryObjects (const std::vector<ACAPI::Library::Library>& objects)
{
	LibraryObjectsByLocation index;
	for (const ACAPI::Library::Library& object : objects) {
		const ACAPI::Result<IO::Location> location = object.GetLocation ();
		if (location.IsErr ())
			continue;
		const ACAPI::Result<GS::UniString> name = object.GetName ();
		index[location.Unwrap ().ToDisplayText ().ToUTF8 ()].push_back ({ &object, name.IsOk () ? std::optional (name.Unwrap ()) : std::nullopt });
	}
	return index;
}

// The library object of the record: the one of its location and name, else the only one of its
// location (none when several share the location and none has the name).
const ACAPI::Library::Library* FindLibraryObject (const LibraryObjectsByLocation& objects, const API_LibraryInfo& record)
{
	const auto found = objects.find (record.location.ToDisplayText ().ToUTF8 ());
	if (found == objects.end ())
		return nullptr;
	const ACAPI::Library::Library* candidate = nullptr;
	bool ambiguous = false;
	for (const LibraryObjectData& data : found->second) {
		if (data.name.has_value () && *data.name == record.name)
			return data.object;
		if (candidate != nullptr)
			ambiguous = true;
		candidate = data.object;
	}
	return ambiguous ? nullptr : candidate;
}

GS::ObjectState PackageOf (const ACAPI::Library::Library& library)
{
	GS::ObjectState package;
	if (const auto id = library.GetPackageID (); id.IsOk ())
		package.Add ("packageId", id.Unwrap ().ToUniString ());
	if (const auto version = library.GetPackageMainVersion (); version.IsOk ())
		package.Add ("mainVersion", version.Unwrap ());
	if (const auto version = library.GetPackageSubVersion (); version.IsOk ())
		package.Add ("subVersion", version.Unwrap ());
	if (const auto version = library.GetPackageMinACVersion (); version.IsOk ())
		package.Add ("minArchicadVersion", version.Unwrap ());
	if (const auto build = library.GetPackageMinACBuildNumber (); build.IsOk ())
		package.Add ("minArchicadBuildNumber", build.Unwrap ());
	if (const auto dependencies = library.GetPackageDependencies (); dependencies.IsOk ()) {
		const auto add = package.AddList<GS::ObjectState> ("dependencies");
		for (const ACAPI::Library::Library::Dependency& dependency : dependencies.Unwrap ()) {
			GS::ObjectState item;
			item.Add ("name", dependency.name);
			item.Add ("packageId", dependency.packageId.ToUniString ());
			item.Add ("version", dependency.version);
			add (item);
		}
	}
	return package;
}

GS::ObjectState LibraryObject (const API_LibraryInfo& record, const LibraryObjectsByLocation& objects)
{
	GS::ObjectState library;
	library.Add ("name", record.name);
	library.Add ("path", record.location.ToDisplayText ());
	library.Add ("type", GS::UniString (LibraryTypeName (record.libraryType)));
	library.Add ("available", record.available);
	library.Add ("readOnly", record.readOnly);
	// The library's address is in the record's first address text, whichever the type.
	const bool server = record.libraryType == API_ServerLibrary;
	const bool web = record.libraryType == API_UrlLibrary || record.libraryType == API_UrlOtherObject;
	library.Add ("twServerUrl", server ? record.twServerUrl : GS::UniString ());
	library.Add ("urlWebLibrary", web ? record.twServerUrl : GS::UniString ());
	if (const ACAPI::Library::Library* object = FindLibraryObject (objects, record)) {
		const ACAPI::Result<bool> package = object->IsPackage ();
		if (package.IsOk () && package.Unwrap ())
			library.Add ("package", PackageOf (*object));
	}
	return library;
}

GS::ObjectState SetLibraryList (const GS::Array<API_LibraryInfo>& libraries)
{
	if (const GSErrCode err = ACAPI_LibraryManagement_SetLibraries (&libraries); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the libraries.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState AnswerOfCall (GSErrCode err, const char* failure)
{
	return err == NoError ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (err, failure);
}

}

GS::ObjectState GetLibrariesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_LibraryInfo> records;
	if (const GSErrCode err = ACAPI_LibraryManagement_GetLibraries (&records, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to retrive libraries.");
	std::vector<ACAPI::Library::Library> objects;
	if (ACAPI::Result<ACAPI::Library::LibraryManager> manager = ACAPI::Library::GetLibraryManager (); manager.IsOk ())
		objects = manager.Unwrap ().FindLibraries (ACAPI::Library::SelectAllLibraries);
	const LibraryObjectsByLocation index = IndexLibraryObjects (objects);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("libraries");
	for (const API_LibraryInfo& record : records)
		add (LibraryObject (record, index));
	return answer;
}

GS::ObjectState SetLibrariesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_LibraryInfo> current;
	if (ACAPI_LibraryManagement_GetLibraries (&current, nullptr) != NoError)
		return CreateFailedExecutionResult (LibraryListUnreadable, "Failed to read the libraries.");
	GS::Array<API_LibraryInfo> libraries;
	for (const API_LibraryInfo& record : current)
		if (record.libraryType != API_LocalLibrary)
			libraries.Push (record);
	for (const API_LibraryInfo& record : LocalLibrariesFromParameters (parameters))
		libraries.Push (record);
	return SetLibraryList (libraries);
}

GS::ObjectState AddLibrariesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_LibraryInfo> libraries;
	if (ACAPI_LibraryManagement_GetLibraries (&libraries, nullptr) != NoError)
		return CreateFailedExecutionResult (LibraryListUnreadable, "Failed to read the libraries.");
	// The locations of the list, with those appended so far.
	std::unordered_set<std::string> listed;
	for (const API_LibraryInfo& known : libraries)
		listed.insert (known.location.ToDisplayText ().ToUTF8 ());
	bool appended = false;
	for (const API_LibraryInfo& record : LocalLibrariesFromParameters (parameters)) {
		if (listed.insert (record.location.ToDisplayText ().ToUTF8 ()).second) {
			libraries.Push (record);
			appended = true;
		}
	}
	if (!appended)
		return CreateSuccessfulExecutionResult ();
	return SetLibraryList (libraries);
}

GS::ObjectState ReloadLibrariesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return AnswerOfCall (ACAPI_ProjectOperation_ReloadLibraries (), "Failed to reload libraries.");
}

GS::ObjectState CheckLibrariesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return AnswerOfCall (ACAPI_LibraryManagement_CheckLibraries (), "Failed to check libraries.");
}

GS::ObjectState ResetLibrariesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return AnswerOfCall (ACAPI_LibraryManagement_ResetLibraries (), "Failed to reset libraries.");
}
