// Locations and files over the real file system.
#include "InputOutput/Location.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <cstdio>
#include <filesystem>

namespace IO {

FileSystem fileSystem;

namespace {

// No file system takes a NUL inside a path; read as a C string it would name another file.
bool HoldsNul (const std::string& text)
{
	return text.find ('\0') != std::string::npos;
}

// A path with a NUL reads as the empty path, which no file operation accepts.
std::filesystem::path ToFsPath (const Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	const std::string text = path.ToUTF8 ();
	return HoldsNul (text) ? std::filesystem::path () : std::filesystem::path (text);
}

}

Location::Location (const GS::UniString& path) : path (path) {}

GSErrCode Location::AppendToLocal (const Name& localName)
{
	const GS::UniString& name = localName.ToString ();
	const std::string baseText = path.ToUTF8 ();
	const std::string nameText = name.ToUTF8 ();
	if (name.IsEmpty () || name.Contains (GS::UniString ("/")) || HoldsNul (baseText) || HoldsNul (nameText))
		return APIERR_BADNAME;
	std::filesystem::path base (baseText);
	path = GS::UniString ((base / nameText).string ().c_str ());
	return NoError;
}

GSErrCode Location::DeleteLastLocalName ()
{
	std::filesystem::path base (path.ToUTF8 ());
	if (!base.has_parent_path ())
		return APIERR_BADNAME;
	path = GS::UniString (base.parent_path ().string ().c_str ());
	return NoError;
}

GSErrCode Location::GetLastLocalName (Name* name) const
{
	if (name == nullptr)
		return APIERR_BADPARS;
	*name = Name (GS::UniString (std::filesystem::path (path.ToUTF8 ()).filename ().string ().c_str ()));
	return NoError;
}

GSErrCode Location::ToPath (GS::UniString* result) const
{
	if (result == nullptr)
		return APIERR_BADPARS;
	*result = path;
	return NoError;
}

GS::UniString Location::ToDisplayText () const { return path; }

File::File (const Location& location, OnNotFound onNotFound) : location (location), status (NoError)
{
	std::error_code ec;
	std::filesystem::path fsPath = ToFsPath (location);
	if (!std::filesystem::exists (fsPath, ec)) {
		if (onNotFound == Fail)
			status = APIERR_BADNAME;
		else if (fsPath.has_parent_path () && !std::filesystem::is_directory (fsPath.parent_path (), ec))
			status = APIERR_BADNAME;
	}
}

File::~File ()
{
	Close ();
}

GSErrCode File::Open (OpenMode mode)
{
	if (GSErrCode err = acstub::Call ("IO::File::Open", ToFsPath (location).string ()))
		return err;
	if (status != NoError)
		return status;
	Close ();
	const char* fopenMode = mode == ReadMode ? "rb" : mode == WriteMode ? "wb" : mode == AppendMode ? "ab" : "r+b";
	std::FILE* file = std::fopen (ToFsPath (location).string ().c_str (), fopenMode);
	if (file == nullptr)
		return APIERR_GENERAL;
	stream = file;
	return NoError;
}

GSErrCode File::Close ()
{
	if (stream == nullptr)
		return NoError;
	int result = std::fclose (static_cast<std::FILE*> (stream));
	stream = nullptr;
	return result == 0 ? NoError : APIERR_GENERAL;
}

GSErrCode File::WriteBin (const char* source, USize nOfCharToWrite, USize* written)
{
	if (GSErrCode err = acstub::Call ("IO::File::WriteBin", ToFsPath (location).string ()))
		return err;
	if (stream == nullptr)
		return APIERR_GENERAL;
	size_t count = nOfCharToWrite == 0 ? 0 : std::fwrite (source, 1, nOfCharToWrite, static_cast<std::FILE*> (stream));
	if (written != nullptr)
		*written = USize (count);
	if (count != nOfCharToWrite || std::fflush (static_cast<std::FILE*> (stream)) != 0)
		return APIERR_GENERAL;
	return NoError;
}

GSErrCode File::ReadBin (char* destination, USize nOfCharToRead, USize* read)
{
	if (stream == nullptr)
		return APIERR_GENERAL;
	size_t count = std::fread (destination, 1, nOfCharToRead, static_cast<std::FILE*> (stream));
	if (read != nullptr)
		*read = USize (count);
	return count == nOfCharToRead ? NoError : APIERR_GENERAL;
}

GSErrCode File::GetDataLength (UInt64* length) const
{
	std::error_code ec;
	auto size = std::filesystem::file_size (ToFsPath (location), ec);
	if (ec || length == nullptr)
		return APIERR_GENERAL;
	*length = size;
	return NoError;
}

GSErrCode FileSystem::GetSpecialLocation (SpecialFolderID folderId, Location* location) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::GetSpecialLocation", std::to_string (folderId)))
		return err;
	if (location == nullptr || folderId != TemporaryFolder)
		return APIERR_BADPARS;
	*location = Location (GS::UniString (acstub::GetSpecialFolder ("Temporary").c_str ()));
	return NoError;
}

GSErrCode FileSystem::CreateFolder (const Location& folder) const
{
	std::error_code ec;
	return std::filesystem::create_directory (ToFsPath (folder), ec) && !ec ? NoError : APIERR_GENERAL;
}

GSErrCode FileSystem::CreateFolderTree (const Location& folder) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::CreateFolderTree", ToFsPath (folder).string ()))
		return err;
	std::error_code ec;
	std::filesystem::create_directories (ToFsPath (folder), ec);
	return !ec && std::filesystem::is_directory (ToFsPath (folder), ec) ? NoError : APIERR_GENERAL;
}

GSErrCode FileSystem::Delete (const Location& location) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::Delete", ToFsPath (location).string ()))
		return err;
	std::error_code ec;
	return std::filesystem::remove_all (ToFsPath (location), ec) > 0 && !ec ? NoError : APIERR_GENERAL;
}

bool FileSystem::Exists (const Location& location) const
{
	std::error_code ec;
	return std::filesystem::exists (ToFsPath (location), ec);
}

bool FileSystem::IsFolder (const Location& location) const
{
	std::error_code ec;
	return std::filesystem::is_directory (ToFsPath (location), ec);
}

}
