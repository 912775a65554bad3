// The configured repositories: list each script folder on the code hosting service, download its
// files below the temporary folder and hand those that pass the filters to the script list.
#include "UI/RepositoryDownload.hpp"

#include "Services/ServiceSettings.hpp"
#include "UI/ScriptFilters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "HTTP/Client.hpp"
#include "InputOutput/Location.hpp"
#include "JSON/JDOM.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* RepoListingUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/135.0.0.0 Safari/537.36";
constexpr const char* RepoDownloadUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/54.0.2840.99 Safari/537.36";
constexpr UInt32 RepoConnectionTimeoutMs = 15000;
constexpr USize  RepoReadChunkSize = 16384;
// A listing that nests deeper than this is not a script folder; it ends the walk there.
constexpr int    RepoMaxListingDepth = 16;

void WriteRepoReport (const GS::UniString& text)
{
	ACAPI_WriteReport ("%T", false, text.ToPrintf ());
}

GS::UniString RepoText (const char* utf8)
{
	return GS::UniString (std::string (utf8));
}

GS::UniString RepoFullName (const Config::Repository& repository)
{
	return repository.repoOwner + RepoText ("/") + repository.repoName;
}

// ---- addresses ------------------------------------------------------------------------------

struct RepoUrlOrigin {
	std::string scheme;
	std::string host;
	int         port = 0;

	bool operator== (const RepoUrlOrigin&) const = default;
};

std::string RepoLowerCase (std::string text)
{
	std::transform (text.begin (), text.end (), text.begin (), [] (unsigned char c) { return char (std::tolower (c)); });
	return text;
}

// Scheme, host and port of an absolute http(s) address; none for anything else, and for an
// address with user information, whose host is easily misread.
std::optional<RepoUrlOrigin> ParseRepoUrlOrigin (const std::string& url)
{
	const size_t schemeEnd = url.find ("://");
	if (schemeEnd == std::string::npos)
		return std::nullopt;
	RepoUrlOrigin origin;
	origin.scheme = RepoLowerCase (url.substr (0, schemeEnd));
	if (origin.scheme != "http" && origin.scheme != "https")
		return std::nullopt;
	const std::string rest = url.substr (schemeEnd + 3);
	const std::string authority = rest.substr (0, rest.find_first_of ("/?#"));
	if (authority.empty () || authority.find ('@') != std::string::npos)
		return std::nullopt;

	std::string portText;
	if (authority[0] == '[') {
		const size_t close = authority.find (']');
		if (close == std::string::npos)
			return std::nullopt;
		origin.host = authority.substr (0, close + 1);
		const std::string after = authority.substr (close + 1);
		if (!after.empty ()) {
			if (after[0] != ':')
				return std::nullopt;
			portText = after.substr (1);
		}
	} else {
		const size_t colon = authority.find (':');
		origin.host = authority.substr (0, colon);
		if (colon != std::string::npos) {
			portText = authority.substr (colon + 1);
			if (portText.find (':') != std::string::npos)
				return std::nullopt;
		}
	}
	origin.host = RepoLowerCase (origin.host);
	if (origin.host.empty ())
		return std::nullopt;
	if (portText.empty ()) {
		origin.port = origin.scheme == "https" ? 443 : 80;
	} else {
		if (portText.size () > 5 || !std::all_of (portText.begin (), portText.end (), [] (unsigned char c) { return std::isdigit (c); }))
			return std::nullopt;
		origin.port = std::stoi (portText);
		if (origin.port < 1 || origin.port > 65535)
			return std::nullopt;
	}
	return origin;
}

// The token is for the service alone: only its REST endpoint and its download host get it,
// never another host that a listing names, nor the same host over a weaker scheme.
bool MaySendRepoToken (const GS::UniString& address)
{
	const std::optional<RepoUrlOrigin> target = ParseRepoUrlOrigin (address.ToUTF8 ());
	if (!target.has_value ())
		return false;
	for (const GS::UniString& trusted : { GitHubApiEndpoint (), GitHubDownloadHost () }) {
		const std::optional<RepoUrlOrigin> origin = ParseRepoUrlOrigin (trusted.ToUTF8 ());
		if (origin.has_value () && *origin == *target)
			return true;
	}
	return false;
}

// Percent-encodes everything but unreserved characters (and "/" when it separates folders), so a
// name from a listing cannot change which resource is asked for.
std::string EncodeRepoPath (const GS::UniString& text, bool keepSlashes)
{
	static const char* hex = "0123456789ABCDEF";
	std::string encoded;
	for (unsigned char c : text.ToUTF8 ()) {
		if (std::isalnum (c) || c == '-' || c == '.' || c == '_' || c == '~' || (keepSlashes && c == '/')) {
			encoded += char (c);
		} else {
			encoded += '%';
			encoded += hex[c >> 4];
			encoded += hex[c & 0x0F];
		}
	}
	return encoded;
}

// ---- paths ----------------------------------------------------------------------------------

// No file system takes a path longer than this; a listing that names one is broken or hostile.
constexpr size_t RepoMaxPathBytes = 4096;
// How much of an overlong path a report shows.
constexpr UIndex RepoShownPathLength = 120;

std::optional<GS::UniString> OverlongRepoPathReason (const GS::UniString& path)
{
	const size_t bytes = path.ToUTF8 ().size ();
	if (bytes <= RepoMaxPathBytes)
		return std::nullopt;
	return GS::UniString ("the path is " + std::to_string (bytes) + " bytes long, longer than a file system allows (" +
						  std::to_string (RepoMaxPathBytes) + ")");
}

// The beginning of a path too long to report whole, cut between characters.
GS::UniString ShortenedRepoPath (const GS::UniString& path)
{
	if (path.GetLength () <= RepoShownPathLength)
		return path;
	UIndex length = RepoShownPathLength;
	if (path[length - 1] >= 0xD800 && path[length - 1] <= 0xDBFF)
		--length;
	return path.GetPrefix (length) + RepoText ("...");
}

// Why a path from a listing cannot be used below a local folder; none when it can.
std::optional<GS::UniString> UnsafeRepoPathReason (const GS::UniString& path)
{
	if (const std::optional<GS::UniString> reason = OverlongRepoPathReason (path))
		return reason;
	if (path.IsEmpty ())
		return RepoText ("the path is empty");
	if (path[0] == '/')
		return RepoText ("the path is absolute");
	for (UIndex i = 0; i < path.GetLength (); ++i) {
		if (path[i] == '\\')
			return RepoText ("the path holds a backslash");
		if (path[i] < 0x20)
			return RepoText ("the path holds a control character");
	}
	GS::Array<GS::UniString> parts;
	path.Split (RepoText ("/"), &parts, GS::UniString::KeepEmptyParts);
	for (const GS::UniString& part : parts) {
		if (part.IsEmpty ())
			return RepoText ("the path has an empty part");
		if (part == RepoText (".") || part == RepoText (".."))
			return RepoText ("the path has a \".\" or \"..\" part");
	}
	return std::nullopt;
}

IO::Location RepoDownloadFolder ()
{
	IO::Location folder;
	IO::fileSystem.GetSpecialLocation (IO::FileSystem::TemporaryFolder, &folder);
	folder.AppendToLocal (IO::Name (RepoText ("Orvak")));
	return folder;
}

// The rule without patterns: a .py file (any case) directly in the repository's script folder.
bool IsDefaultRepoScript (const Config::Repository& repository, const GS::UniString& path)
{
	GS::UniString folder = repository.relativeLoc;
	while (!folder.IsEmpty () && folder[folder.GetLength () - 1] == '/')
		folder = folder.GetPrefix (folder.GetLength () - 1);
	GS::UniString name = path;
	if (!folder.IsEmpty ()) {
		const GS::UniString prefix = folder + RepoText ("/");
		if (!path.BeginsWith (prefix))
			return false;
		name = path.GetSubstring (prefix.GetLength (), path.GetLength () - prefix.GetLength ());
	}
	if (name.Contains (RepoText ("/")))
		return false;
	return HasPythonExtension (name);
}

// ---- listing --------------------------------------------------------------------------------

struct RepoListingWalk {
	const Config::Repository& repository;
	std::set<GS::UniString>   visitedFolders;
};

void AddRepoRequestHeaders (HTTP::Client::Request& request, const char* userAgent, bool withAccept, const GS::UniString& token)
{
	HTTP::MessageHeader::HeaderFieldCollection& headers = request.GetRequestHeaderFieldCollection ();
	headers.Add (RepoText ("User-Agent"), RepoText (userAgent));
	if (withAccept)
		headers.Add (RepoText ("Accept"), RepoText ("application/vnd.github+json"));
	if (!token.IsEmpty ())
		headers.Add (RepoText ("Authorization"), RepoText ("Bearer ") + token);
}

void ReportRepoListingFailure (const Config::Repository& repository, const GS::UniString& reason)
{
	WriteRepoReport (RepoText ("Orvak: Failed to list ") + RepoFullName (repository) + RepoText (" on GitHub: ") + reason);
}

void ListRepoFolder (RepoListingWalk& walk, const GS::UniString& folder, int depth, std::map<GS::UniString, GS::UniString>& result);

void ReadRepoListing (RepoListingWalk& walk, const JSON::ValueRef& root, int depth, std::map<GS::UniString, GS::UniString>& result)
{
	for (const JSON::ValueRef& item : *JSON::Cast<JSON::ArrayValue> (root)) {
		const JSON::ObjectValue& entry = *JSON::Cast<JSON::ObjectValue> (item);
		const GS::UniString& type = JSON::Cast<JSON::StringValue> (entry.GetMandatoryMember (RepoText ("type")))->Get ();
		const GS::UniString& path = JSON::Cast<JSON::StringValue> (entry.GetMandatoryMember (RepoText ("path")))->Get ();
		if (type == RepoText ("dir")) {
			std::map<GS::UniString, GS::UniString> inner;
			ListRepoFolder (walk, path, depth + 1, inner);
			result.insert (inner.begin (), inner.end ());
		} else {
			result[path] = JSON::Cast<JSON::StringValue> (entry.GetMandatoryMember (RepoText ("download_url")))->Get ();
		}
	}
}

// A failure is reported here and ends this folder's listing; the parent goes on with its next entry.
void ListRepoFolder (RepoListingWalk& walk, const GS::UniString& folder, int depth, std::map<GS::UniString, GS::UniString>& result)
{
	const Config::Repository& repository = walk.repository;
	if (depth > 0) {
		if (const std::optional<GS::UniString> reason = UnsafeRepoPathReason (folder)) {
			ReportRepoListingFailure (repository, RepoText ("the folder ") + ShortenedRepoPath (folder) + RepoText (" cannot be listed: ") + *reason);
			return;
		}
		if (depth > RepoMaxListingDepth) {
			ReportRepoListingFailure (repository, RepoText ("the folder ") + folder + GS::UniString (" lies more than " + std::to_string (RepoMaxListingDepth) + " levels deep"));
			return;
		}
	}
	// A listing that names a folder again (a loop) gets nothing more from it.
	if (!walk.visitedFolders.insert (folder).second)
		return;

	try {
		HTTP::Client::ClientConnection connection (GitHubApiEndpoint ());
		connection.SetTimeout (RepoConnectionTimeoutMs);
		connection.Connect ();

		const std::string path = "/repos/" + EncodeRepoPath (repository.repoOwner, false) + "/" + EncodeRepoPath (repository.repoName, false) +
								 "/contents/" + EncodeRepoPath (folder, true);
		HTTP::Client::Request request (HTTP::MessageHeader::Method::Get, GS::UniString (path), HTTP::MessageHeader::HTTPVersion::V1_1);
		AddRepoRequestHeaders (request, RepoListingUserAgent, true, repository.token);
		connection.Send (request);

		HTTP::Client::Response response;
		const JSON::ValueRef root = JSON::JDOMParser ().Parse (connection.BeginReceive (response));
		if (response.GetStatusCode () == HTTP::MessageHeader::StatusCode::OK)
			ReadRepoListing (walk, root, depth, result);
		connection.Close (false);
	} catch (const GS::GSException& exception) {
		ReportRepoListingFailure (repository, GetExceptionText (exception));
	} catch (...) {
		WriteRepoReport (RepoText ("Orvak: Failed to list ") + RepoFullName (repository) + RepoText (" on GitHub."));
	}
}

// ---- one file -------------------------------------------------------------------------------

struct RepoPatterns {
	ScriptPattern excludeFromDownload;
	ScriptPattern exclude;
	ScriptPattern include;
};

// Compiles the repository's patterns; a pattern that is not a regular expression is reported and
// the repository skipped.
std::optional<RepoPatterns> CompileRepoPatterns (const Config::Repository& repository)
{
	RepoPatterns patterns;
	const struct {
		const GS::UniString& text;
		ScriptPattern& target;
		const char* kind;
	} fields[] = {
		{ repository.excludeFromDownloadPattern, patterns.excludeFromDownload, "exclude from download" },
		{ repository.excludePattern, patterns.exclude, "exclude" },
		{ repository.includePattern, patterns.include, "include" },
	};
	for (const auto& field : fields) {
		if (!CompileScriptPattern (field.text, field.target)) {
			WriteRepoReport (RepoText ("Orvak: Invalid ") + RepoText (field.kind) + RepoText (" pattern, skipping GitHub repository ") +
							 RepoFullName (repository) + RepoText (": ") + field.text);
			return std::nullopt;
		}
	}
	return patterns;
}

// The download filter first (on the display path), then the listing rule (on the path inside
// the repository). Empty: the file is not downloaded.
std::optional<ScriptUse> DecideRepoFileUse (const Config::Repository& repository, const RepoPatterns& patterns, const GS::UniString& path,
											const GS::UniString& displayPath)
{
	if (patterns.excludeFromDownload != nullptr && MatchesWholeText (*patterns.excludeFromDownload, displayPath))
		return std::nullopt;
	return DecideScriptUse (patterns.exclude, patterns.include, path,
							patterns.exclude == nullptr && patterns.include == nullptr && IsDefaultRepoScript (repository, path));
}

// The whole body of a 200 answer; a reason otherwise. A body that breaks off is a failure, not a file.
std::optional<GS::UniString> FetchRepoFile (const GS::UniString& address, const GS::UniString& token, std::string& body)
{
	HTTP::Client::ClientConnection connection (address);
	connection.SetTimeout (RepoConnectionTimeoutMs);
	connection.Connect ();

	HTTP::Client::Request request (HTTP::MessageHeader::Method::Get, address, HTTP::MessageHeader::HTTPVersion::V1_1);
	AddRepoRequestHeaders (request, RepoDownloadUserAgent, false, MaySendRepoToken (address) ? token : GS::UniString ());
	connection.Send (request);

	HTTP::Client::Response response;
	HTTP::Client::BodyChannel& channel = connection.BeginReceive (response);
	if (response.GetStatusCode () != HTTP::MessageHeader::StatusCode::OK) {
		connection.Close (false);
		return GS::UniString ("the server answered with status " + std::to_string (response.GetStatusCode ()));
	}
	std::vector<char> chunk (RepoReadChunkSize);
	while (const USize read = channel.Read (chunk.data (), RepoReadChunkSize))
		body.append (chunk.data (), read);
	connection.FinishReceive ();
	connection.Close (false);
	return std::nullopt;
}

// Writes the file whole, or removes what was begun of it.
bool SaveRepoFile (const IO::Location& target, const std::string& body)
{
	IO::Location folder = target;
	if (folder.DeleteLastLocalName () != NoError || IO::fileSystem.CreateFolderTree (folder) != NoError)
		return false;
	IO::File file (target, IO::File::Create);
	if (file.GetStatus () != NoError || file.Open (IO::File::WriteMode) != NoError)
		return false;
	USize written = 0;
	GSErrCode err = body.empty () ? NoError : file.WriteBin (body.data (), USize (body.size ()), &written);
	if (err == NoError && written != body.size ())
		err = APIERR_GENERAL;
	const GSErrCode closeError = file.Close ();
	if (err == NoError && closeError == NoError)
		return true;
	IO::fileSystem.Delete (target);
	return false;
}

void ReportRepoDownloadFailure (const GS::UniString& displayPath, const GS::UniString& reason)
{
	WriteRepoReport (RepoText ("Orvak: Failed to download ") + displayPath + RepoText (": ") + reason);
}

// Downloads one file into the download folder; the saved location, or none after a report.
std::optional<IO::Location> DownloadRepoFile (const Config::Repository& repository, const IO::Location& downloadFolder,
											  const GS::UniString& path, const GS::UniString& address, const GS::UniString& displayPath)
{
	const GS::UniString relative = RepoFullName (repository) + RepoText ("/") + path;
	if (const std::optional<GS::UniString> reason = UnsafeRepoPathReason (relative)) {
		ReportRepoDownloadFailure (displayPath, *reason);
		return std::nullopt;
	}

	std::string body;
	try {
		if (const std::optional<GS::UniString> reason = FetchRepoFile (address, repository.token, body)) {
			ReportRepoDownloadFailure (displayPath, *reason);
			return std::nullopt;
		}
	} catch (const GS::GSException& exception) {
		ReportRepoDownloadFailure (displayPath, GetExceptionText (exception));
		return std::nullopt;
	} catch (...) {
		WriteRepoReport (RepoText ("Orvak: Failed to download ") + displayPath);
		return std::nullopt;
	}

	IO::Location target = downloadFolder;
	target.AppendToLocal (IO::RelativeLocation (relative));
	if (!SaveRepoFile (target, body)) {
		ReportRepoDownloadFailure (displayPath, RepoText ("the file could not be written: ") + target.ToDisplayText ());
		return std::nullopt;
	}
	return target;
}

}

GS::UniString GetExceptionText (const GS::GSException& exception)
{
	const GS::UniString message = exception.GetMessage ();
	return !message.IsEmpty () ? message : RepoText (exception.GetName ());
}

std::map<GS::UniString, GS::UniString> GetFilesFromGitHubInRelativeLocation (const Config::Repository& repository,
																			 const GS::UniString& folder)
{
	RepoListingWalk walk { repository, {} };
	std::map<GS::UniString, GS::UniString> result;
	ListRepoFolder (walk, !folder.IsEmpty () ? folder : repository.relativeLoc, 0, result);
	return result;
}

void DownloadRepositoryScripts (const ListDownloadedScript& list)
{
	const IO::Location downloadFolder = RepoDownloadFolder ();
	// Files of earlier loads never survive; a folder that cannot go is no reason to stop.
	IO::fileSystem.Delete (downloadFolder);

	// A copy: a reload of the configuration replaces its entries.
	const GS::Array<Config::Repository> repositories = Config::Instance ().repositories;
	for (const Config::Repository& repository : repositories) {
		const std::optional<RepoPatterns> patterns = CompileRepoPatterns (repository);
		if (!patterns.has_value ())
			continue;

		WriteRepoReport (RepoText ("Orvak is downloading content from GitHub repository: ") + RepoFullName (repository));
		const std::map<GS::UniString, GS::UniString> files = GetFilesFromGitHubInRelativeLocation (repository, GS::UniString ());

		for (const auto& [path, address] : files) {
			const GS::UniString displayPath = RepoFullName (repository) + RepoText ("/") + path;
			if (const std::optional<GS::UniString> reason = OverlongRepoPathReason (displayPath)) {
				ReportRepoDownloadFailure (ShortenedRepoPath (displayPath), *reason);
				continue;
			}
			const std::optional<ScriptUse> use = DecideRepoFileUse (repository, *patterns, path, displayPath);
			if (!use.has_value ()) {
				WriteRepoReport (RepoText ("Skipping download of ") + displayPath + RepoText (" due to exclude pattern"));
				continue;
			}

			const std::optional<IO::Location> saved = DownloadRepoFile (repository, downloadFolder, path, address, displayPath);
			if (!saved.has_value ())
				continue;
			WriteRepoReport (RepoText ("Downloaded ") + displayPath);

			if (*use == ScriptUse::SkippedByExclude) {
				WriteRepoReport (RepoText ("Skipping use of ") + displayPath + RepoText (" due to exclude pattern"));
			} else if (*use == ScriptUse::SkippedByInclude) {
				WriteRepoReport (RepoText ("Skipping use of ") + displayPath + RepoText (" due to include pattern"));
			} else if (*use == ScriptUse::Listed) {
				if (list (*saved, path, repository))
					WriteRepoReport (RepoText ("Added to the popup: ") + displayPath);
			}
		}
	}
}
