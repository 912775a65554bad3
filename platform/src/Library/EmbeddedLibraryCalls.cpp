// Writing library parts and the embedded library's files: registering a copied file, creating a
// part section by section and saving it, and deleting, copying and creating items of the embedded
// library, all on its real folder. Every part these write or copy into a loaded library is loaded
// at once, keeping the index it had (Library/LibraryModel.hpp).
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Library/LibraryModel.hpp"
#include "Library/PartFiles.hpp"
#include "Library/StoredAddParFile.hpp"

#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

using namespace acstub;
using namespace acstub::model;

namespace {

namespace fs = std::filesystem;

std::string PathOf (const IO::Location& location)
{
	return location.ToDisplayText ().ToUTF8 ();
}

// Whether path is the embedded library folder or lies inside it, compared by their lexical forms,
// so a ".." cannot lead out of it.
bool IsInEmbeddedLibrary (const std::string& path, bool folderItself)
{
	if (path.empty () || !fs::path (path).is_absolute ())
		return false;
	const fs::path item = fs::path (path).lexically_normal ();
	const fs::path folder = fs::path (EmbeddedLibraryFolder ()).lexically_normal ();
	const fs::path relative = item.lexically_relative (folder);
	if (relative.empty ())
		return false;
	if (relative == ".")
		return folderItself;
	return *relative.begin () != "..";
}

// The part being written between ACAPI_LibraryPart_Create and _Save; one at a time.
struct PartInWriting {
	LibraryPartData data;
	std::string     path;
};

std::optional<PartInWriting>& OpenPart ()
{
	static std::optional<PartInWriting> part;
	return part;
}

// A part left open belongs to the project it was opened in.
void ForgetOpenPart (Session&, ResetDepth)
{
	OpenPart ().reset ();
}

const DomainRegistration PartWritingDomain ({ "partWriting", 251, nullptr, ForgetOpenPart });

std::string FreshUnID ()
{
	return "{" + GuidText (NewGuid ()) + "}-{" + GuidText (NewGuid ()) + "}";
}

std::optional<PartScript> ScriptOfSection (GSType type)
{
	switch (type) {
		case API_Sect1DScript: return PartScript::Master;
		case API_Sect2DScript: return PartScript::TwoD;
		case API_Sect3DScript: return PartScript::ThreeD;
		case API_SectVLScript: return PartScript::Parameter;
		case API_SectUIScript: return PartScript::Interface;
		case API_SectPRScript: return PartScript::Properties;
		default: return std::nullopt;
	}
}

std::string SectionName (const API_LibPartSection* section)
{
	if (section == nullptr)
		return {};
	std::string name;
	for (int shift = 24; shift >= 0; shift -= 8)
		name += static_cast<char> ((section->sectType >> shift) & 0xFF);
	return name;
}

std::string HandleText (GSConstHandle handle)
{
	if (handle == nullptr)
		return {};
	return std::string (*handle, static_cast<size_t> (BMGetHandleSize (handle)));
}

// The parameter section as the stand-in keeps it in a handle: A, B and the list as JSON text.
GSErrCode ParameterSectionFromHandle (GSConstHandle handle, LibraryPartData& data)
{
	const Json json = Json::parse (HandleText (handle), nullptr, false);
	if (json.is_discarded () || !json.is_object () || !json.contains ("a") || !json.contains ("b"))
		return APIERR_BADPARS;
	try {
		data.a = ReadNumber (json["a"], "a");
		data.b = ReadNumber (json["b"], "b");
		std::vector<StoredAddPar> params;
		ForEachListed (json, "params", [&] (const Json& par, const std::string& where) { params.push_back (LibraryParFromJson (par, where)); });
		data.params = std::move (params);
	} catch (const std::exception&) {
		return APIERR_BADPARS;
	}
	return NoError;
}

// Marks the parts whose files lay at or under path as no longer loaded; their indices stay taken.
void UnloadPartsUnder (ProjectState& project, const std::string& path)
{
	const fs::path removed = fs::path (path).lexically_normal ();
	for (LibraryPartData& data : project.libraryParts) {
		if (data.file.empty () || !data.loaded)
			continue;
		const fs::path relative = fs::path (data.file).lexically_relative (removed);
		if (!relative.empty () && *relative.begin () != "..")
			data.loaded = false;
	}
}

// What a delete of one item checks before anything is removed.
GSErrCode CheckDeletable (const IO::Location& location)
{
	const std::string path = PathOf (location);
	if (!IsInEmbeddedLibrary (path, false))
		return APIERR_BADPARS;
	std::error_code ec;
	if (!fs::exists (fs::symlink_status (path, ec)))
		return APIERR_BADNAME;
	return NoError;
}

GSErrCode DeleteItems (const std::vector<std::string>& paths)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const std::string& path : paths) {
		std::error_code ec;
		fs::remove_all (path, ec);
		if (ec)
			return APIERR_GENERAL;
		UnloadPartsUnder (session.project, path);
	}
	IndexLibraryParts (session.project);
	return NoError;
}

}

GSErrCode ACAPI_LibraryPart_Register (API_LibPart* libPart)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryPart_Register", [&] {
			return libPart == nullptr || libPart->location == nullptr ? std::string () : PathOf (*libPart->location);
		}))
		return err;
	if (libPart == nullptr || libPart->location == nullptr)
		return APIERR_BADPARS;
	const std::string path = NormalPath (PathOf (*libPart->location));
	std::error_code ec;
	if (!fs::is_regular_file (path, ec))
		return APIERR_BADID;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (LibraryHolding (session.project, path) == nullptr)
		return APIERR_REFUSEDCMD;
	const Int32 index = LoadPartAt (session.project, path);
	const LibraryPartData* data = LoadedPart (session.project, index);
	if (data == nullptr)
		return APIERR_BADPARS;
	IO::Location* location = libPart->location;
	*libPart = data->part;
	libPart->location = location;
	return NoError;
}

GSErrCode ACAPI_LibraryPart_Create (const API_LibPart* libPart)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryPart_Create", [&] {
			return libPart == nullptr || libPart->location == nullptr ? std::string () : PathOf (*libPart->location);
		}))
		return err;
	if (libPart == nullptr || libPart->location == nullptr || libPart->typeID == API_ZombieLibID || libPart->docu_UName[0] == 0)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (OpenPart ().has_value ())
		return APIERR_REFUSEDCMD;
	const fs::path path = fs::path (PathOf (*libPart->location)).lexically_normal ();
	std::error_code ec;
	if (!path.is_absolute () || !path.has_filename () || !fs::is_directory (path.parent_path (), ec) || fs::is_directory (path, ec))
		return APIERR_BADPARS;
	PartInWriting part;
	part.path = path.string ();
	part.data.part = *libPart;
	part.data.part.location = nullptr;
	part.data.part.index = 0;
	if (part.data.part.ownUnID[0] == 0)
		CopyToFixedChars (part.data.part.ownUnID, GS::UniString (FreshUnID ().c_str ()));
	part.data.placeable = libPart->isPlaceable;
	part.data.a = 1.0;
	part.data.b = 1.0;
	OpenPart () = std::move (part);
	return NoError;
}

GSErrCode ACAPI_LibraryPart_AddSection (const API_LibPartSection* section, GSConstHandle sectionHandle, const GS::UniString* sectionText)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryPart_AddSection", [&] { return SectionName (section); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!OpenPart ().has_value ())
		return APIERR_GENERAL;
	if (section == nullptr)
		return APIERR_BADPARS;
	LibraryPartData& data = OpenPart ()->data;
	if (section->sectType == API_SectParamDef)
		return ParameterSectionFromHandle (sectionHandle, data);
	const std::optional<PartScript> script = ScriptOfSection (section->sectType);
	if (!script.has_value ())
		return APIERR_BADPARS;
	data.content.scripts[static_cast<size_t> (*script)] = sectionText != nullptr ? sectionText->ToUTF8 () : HandleText (sectionHandle);
	return NoError;
}

GSErrCode ACAPI_LibraryPart_GetSect_ParamDef (const API_LibPart* libPart, API_AddParType** addPars, double* a, double* b, GSConstHandle /*sect2DDrawHdl*/,
											  GSHandle* sectionHandle, const GS::UniString* /*password*/)
{
	if (GSErrCode err = Call ("ACAPI_LibraryPart_GetSect_ParamDef"))
		return err;
	if (libPart == nullptr || a == nullptr || b == nullptr || sectionHandle == nullptr)
		return APIERR_BADPARS;
	Json json = { { "a", *a }, { "b", *b }, { "params", Json::array () } };
	StoredAddPars pars = StoredParsFromHandle (addPars);
	for (size_t i = 0; i < pars.size (); ++i) {
		pars[i].index = static_cast<short> (i + 2);		// after A and B
		json["params"].push_back (LibraryParToJson (pars[i]));
	}
	const std::string text = json.dump ();
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (text.size ()), 0, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	if (!text.empty ())
		std::memcpy (*handle, text.data (), text.size ());
	*sectionHandle = handle;
	return NoError;
}

GSErrCode ACAPI_LibraryPart_Save (API_LibPart* libPart)
{
	// The open part is closed whatever the outcome, so a failed save never blocks the next one.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::optional<PartInWriting> part = std::move (OpenPart ());
	OpenPart ().reset ();
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryPart_Save", [&] { return part.has_value () ? part->path : std::string (); }))
		return err;
	if (libPart == nullptr)
		return APIERR_BADPARS;
	if (!part.has_value ())
		return APIERR_GENERAL;
	if (GSErrCode err = WritePartFile (part->path, part->data))
		return err;
	const Int32 index = LoadPartAt (session.project, part->path);
	libPart->index = index;
	CopyToFixedChars (libPart->ownUnID, GS::UniString (FixedCharsText (part->data.part.ownUnID).c_str ()));
	return NoError;
}

GSErrCode ACAPI_LibraryManagement_DeleteEmbeddedLibItem (const IO::Location* location, bool /*keepGSMFile*/, bool /*silentMode*/)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryManagement_DeleteEmbeddedLibItem", [&] { return location == nullptr ? std::string () : PathOf (*location); }))
		return err;
	if (location == nullptr)
		return APIERR_BADPARS;
	if (GSErrCode err = CheckDeletable (*location))
		return err;
	return DeleteItems ({ NormalPath (PathOf (*location)) });
}

GSErrCode ACAPI_LibraryManagement_DeleteEmbeddedLibItems (const GS::Array<IO::Location>* locations, bool /*keepGSMFile*/, bool /*silentMode*/)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryManagement_DeleteEmbeddedLibItems", [&] {
			return locations == nullptr ? std::string () : std::to_string (locations->GetSize ());
		}))
		return err;
	if (locations == nullptr)
		return APIERR_BADPARS;
	std::vector<std::string> paths;
	for (const IO::Location& location : *locations) {
		if (GSErrCode err = CheckDeletable (location))
			return err;
		paths.push_back (NormalPath (PathOf (location)));
	}
	return DeleteItems (paths);
}

GSErrCode ACAPI_LibraryManagement_CreateFolderInLibrary (const IO::Location* folder)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryManagement_CreateFolderInLibrary", [&] { return folder == nullptr ? std::string () : PathOf (*folder); }))
		return err;
	if (folder == nullptr || !IsInEmbeddedLibrary (PathOf (*folder), false))
		return APIERR_BADPARS;
	const fs::path path = fs::path (PathOf (*folder)).lexically_normal ();
	std::error_code ec;
	if (fs::is_directory (path, ec))
		return NoError;
	if (!fs::is_directory (path.parent_path (), ec) || fs::exists (fs::symlink_status (path, ec)))
		return APIERR_BADPARS;
	fs::create_directory (path, ec);
	return ec ? APIERR_GENERAL : NoError;
}

GSErrCode ACAPI_LibraryManagement_CopyFilesIntoLibrary (const IO::Location* folder, const GS::Array<IO::Location>* files, const bool* overwriteIfExists)
{
	if (GSErrCode err = CallWithKey ("ACAPI_LibraryManagement_CopyFilesIntoLibrary", [&] {
			return (folder == nullptr ? std::string () : PathOf (*folder)) + " <- " + (files == nullptr ? std::string () : std::to_string (files->GetSize ()));
		}))
		return err;
	if (folder == nullptr || files == nullptr || overwriteIfExists == nullptr || !IsInEmbeddedLibrary (PathOf (*folder), true))
		return APIERR_BADPARS;
	const fs::path target = fs::path (PathOf (*folder)).lexically_normal ();
	std::error_code ec;
	if (!fs::is_directory (target, ec))
		return APIERR_BADPARS;
	// Everything is checked before the first copy, so a refused batch copies nothing.
	std::vector<std::pair<std::string, std::string>> copies;
	std::set<std::string> names;
	for (const IO::Location& file : *files) {
		const fs::path source = fs::path (PathOf (file)).lexically_normal ();
		if (!fs::is_regular_file (source, ec))
			return APIERR_BADPARS;
		const fs::path destination = target / source.filename ();
		if (!names.insert (source.filename ().string ()).second)
			return APIERR_NAMEALREADYUSED;
		if (fs::exists (fs::symlink_status (destination, ec))) {
			if (!*overwriteIfExists || fs::is_directory (destination, ec))
				return APIERR_NAMEALREADYUSED;
			if (fs::equivalent (source, destination, ec))
				continue;		// the file is there already
		}
		copies.emplace_back (source.string (), destination.string ());
	}
	for (const auto& [source, destination] : copies) {
		fs::copy_file (source, destination, fs::copy_options::overwrite_existing, ec);
		if (ec)
			return APIERR_GENERAL;
	}
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const auto& [source, destination] : copies) {
		const Int32 index = LoadPartAt (session.project, destination);
		if (index > 0)
			session.project.libraryParts[static_cast<size_t> (index) - 1].origin = source;
	}
	return NoError;
}
