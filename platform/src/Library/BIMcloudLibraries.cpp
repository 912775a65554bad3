// BIMcloud servers as folders under the data folder, one per server address: the folders of a
// server are real folders, the libraries in them real library folders and container files. No
// network: uploading copies, removing deletes.
#include "ACAPI/APIBIMcloud.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/BIMcloud.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Not a server key: a key's "%" is always followed by two hex digits.
constexpr const char* StagingFolderName = "%staging";

fs::path ServersFolder ()
{
	return fs::path (acstub::GetDataFolder ()) / "BIMcloud";
}

// The address as one folder name: bytes outside the unreserved URL characters percent-encoded,
// so no address can name a path outside its own folder.
std::string ServerKey (const std::string& serverUrl)
{
	const bool onlyDots = serverUrl.find_first_not_of ('.') == std::string::npos;
	static const char* hex = "0123456789ABCDEF";
	std::string key;
	for (const unsigned char c : serverUrl) {
		if (!onlyDots && (std::isalnum (c) || c == '-' || c == '.' || c == '_' || c == '~')) {
			key += static_cast<char> (c);
		} else {
			key += '%';
			key += hex[c >> 4];
			key += hex[c & 15];
		}
	}
	return key;
}

bool IsRealFolder (const fs::path& path)
{
	std::error_code error;
	return fs::symlink_status (path, error).type () == fs::file_type::directory;
}

bool ExistsAsEntry (const fs::path& path)
{
	std::error_code error;
	const fs::file_status status = fs::symlink_status (path, error);
	return !error && status.type () != fs::file_type::not_found;
}

// A name that stays inside the folder it is looked up in.
bool IsPlainName (const std::string& name)
{
	return !name.empty () && name != "." && name != ".." && name.find ('/') == std::string::npos && name.find ('\0') == std::string::npos;
}

// The "/"-separated parts of a server folder path; none when a part could leave the server.
std::optional<std::vector<std::string>> FolderParts (const std::string& parentPath)
{
	std::vector<std::string> parts;
	size_t begin = 0;
	while (begin <= parentPath.size ()) {
		const size_t end = std::min (parentPath.find ('/', begin), parentPath.size ());
		const std::string part = parentPath.substr (begin, end - begin);
		if (!part.empty ()) {
			if (!IsPlainName (part))
				return std::nullopt;
			parts.push_back (part);
		}
		begin = end + 1;
	}
	return parts;
}

// The local folder of a folder on a known server, walked part by part so that no link leads out.
std::optional<fs::path> ServerFolder (const std::string& serverUrl, const std::string& parentPath)
{
	fs::path folder = ServersFolder () / ServerKey (serverUrl);
	const std::optional<std::vector<std::string>> parts = FolderParts (parentPath);
	if (serverUrl.empty () || !parts.has_value () || !IsRealFolder (folder))
		return std::nullopt;
	for (const std::string& part : *parts) {
		folder /= part;
		if (!IsRealFolder (folder))
			return std::nullopt;
	}
	return folder;
}

// Why a server call cannot begin at all: the server is unknown, or the folder is not on it.
GSErrCode FindServerFolder (const GS::UniString& serverUrl, const GS::UniString& parentPath, fs::path& folder)
{
	const std::string url = serverUrl.ToUTF8 ();
	if (url.empty () || !IsRealFolder (ServersFolder () / ServerKey (url)))
		return APIERR_GENERAL;
	const std::optional<fs::path> found = ServerFolder (url, parentPath.ToUTF8 ());
	if (!found.has_value ())
		return APIERR_BADNAME;
	folder = *found;
	return NoError;
}

bool IsContainerFile (const fs::path& path)
{
	std::string extension = path.extension ().string ();
	for (char& c : extension)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	std::error_code error;
	return extension == ".lcf" && fs::symlink_status (path, error).type () == fs::file_type::regular;
}

bool LiesWithin (const fs::path& inner, const fs::path& outer)
{
	std::error_code error;
	const fs::path a = fs::weakly_canonical (inner, error);
	const fs::path b = fs::weakly_canonical (outer, error);
	auto ai = a.begin ();
	for (auto bi = b.begin (); bi != b.end (); ++bi, ++ai)
		if (ai == a.end () || *ai != *bi)
			return false;
	return true;
}

// Copies one library next to its place first and moves it in only when the whole copy is there,
// so a failed upload leaves nothing behind. Links inside a library are not followed.
GSErrCode UploadOne (const fs::path& source, const fs::path& folder)
{
	std::error_code error;
	const fs::path library = source.lexically_normal ().has_filename () ? source.lexically_normal () : source.lexically_normal ().parent_path ();
	if (library.empty () || !ExistsAsEntry (library))
		return APIERR_BADNAME;
	const bool isFolder = IsRealFolder (library);
	if (!isFolder && !IsContainerFile (library))
		return APIERR_BADPARS;
	const std::string name = library.filename ().string ();
	if (!IsPlainName (name))
		return APIERR_BADPARS;
	const fs::path target = folder / name;
	if (ExistsAsEntry (target))
		return APIERR_NAMEALREADYUSED;
	if (isFolder && LiesWithin (folder, library))
		return APIERR_BADPARS;		// a library cannot be copied into itself

	const fs::path staging = ServersFolder () / StagingFolderName / name;
	fs::remove_all (staging, error);
	fs::create_directories (staging.parent_path (), error);
	if (isFolder)
		fs::copy (library, staging, fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
	else
		fs::copy_file (library, staging, error);
	if (!error)
		fs::rename (staging, target, error);
	if (error) {
		std::error_code ignored;
		fs::remove_all (staging, ignored);
		return APIERR_GENERAL;
	}
	return NoError;
}

GSErrCode RemoveOne (const std::string& name, const fs::path& folder)
{
	if (!IsPlainName (name) || !ExistsAsEntry (folder / name))
		return APIERR_BADNAME;
	std::error_code error;
	fs::remove_all (folder / name, error);
	return error ? APIERR_GENERAL : NoError;
}

std::string LocationPath (const IO::Location& location)
{
	GS::UniString path;
	return location.ToPath (&path) == NoError ? path.ToUTF8 () : std::string ();
}

}

GSErrCode ACAPI_Teamwork_UploadLibraries (const GS::Array<IO::Location>& libraries, const GS::UniString& serverUrl,
										  const GS::UniString& parentPath, GS::Array<GSErrCode>& codes)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_UploadLibraries", serverUrl.ToUTF8 ()))
		return err;
	fs::path folder;
	if (GSErrCode err = FindServerFolder (serverUrl, parentPath, folder))
		return err;
	codes.Clear ();
	for (const IO::Location& library : libraries) {
		const std::string path = LocationPath (library);
		codes.Push (path.empty () ? APIERR_BADNAME : UploadOne (fs::path (path), folder));
	}
	return NoError;
}

GSErrCode ACAPI_Teamwork_RemoveLibraries (const GS::Array<GS::UniString>& libraryNames, const GS::UniString& serverUrl,
										  const GS::UniString& parentPath, GS::Array<GSErrCode>& codes)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Teamwork_RemoveLibraries", serverUrl.ToUTF8 ()))
		return err;
	fs::path folder;
	if (GSErrCode err = FindServerFolder (serverUrl, parentPath, folder))
		return err;
	codes.Clear ();
	for (const GS::UniString& name : libraryNames)
		codes.Push (RemoveOne (name.ToUTF8 (), folder));
	return NoError;
}

namespace acstub {

std::string BIMcloudServerFolder (const std::string& serverUrl)
{
	return (ServersFolder () / ServerKey (serverUrl)).string ();
}

GSErrCode AddBIMcloudServer (const std::string& serverUrl, const std::vector<std::string>& folders)
{
	if (serverUrl.empty ())
		return APIERR_BADPARS;
	std::error_code error;
	const fs::path server = ServersFolder () / ServerKey (serverUrl);
	fs::create_directories (server, error);
	if (error || !IsRealFolder (server))
		return APIERR_BADPARS;
	for (const std::string& path : folders) {
		const std::optional<std::vector<std::string>> parts = FolderParts (path);
		if (!parts.has_value ())
			return APIERR_BADPARS;
		fs::path folder = server;
		for (const std::string& part : *parts)
			folder /= part;
		fs::create_directories (folder, error);
		if (error || !ServerFolder (serverUrl, path).has_value ())
			return APIERR_BADPARS;
	}
	return NoError;
}

std::optional<std::vector<std::string>> ListBIMcloudLibraries (const std::string& serverUrl, const std::string& parentPath)
{
	const std::optional<fs::path> folder = ServerFolder (serverUrl, parentPath);
	if (!folder.has_value ())
		return std::nullopt;
	std::vector<std::string> names;
	std::error_code error;
	for (fs::directory_iterator it (*folder, error), end; !error && it != end; it.increment (error))
		names.push_back (it->path ().filename ().string ());
	std::sort (names.begin (), names.end ());
	return names;
}

}
