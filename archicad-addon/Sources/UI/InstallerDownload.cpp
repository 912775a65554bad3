// The installer download of the self-update: the download folders under the temporary folder,
// one HTTP download that follows redirects itself, and the chunked read of a response body.
#include "UI/InstallerDownload.hpp"

#include "Framework/AddOnVersion.hpp"
#include "UI/RepositoryDownload.hpp"

#include "HTTP/Client.hpp"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* InstallerBaseFolderName = "OrvakInstaller";
constexpr long long InstallerFolderMaxAgeSeconds = 86400;
// Downloads in one second that each need a folder of their own; far more than ever happen.
constexpr int InstallerFolderNameAttempts = 1000;
constexpr UInt32 InstallerReadBufferSize = 65536;
constexpr UInt32 InstallerConnectionTimeoutMs = 60000;
// The first request and up to ten redirects.
constexpr int InstallerMaxRequests = 11;

GS::UniString InstallerText (const std::string& utf8)
{
	return GS::UniString (utf8);
}

GS::UniString InstallerPathText (const IO::Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	return path;
}

// A folder stamped by a download: its name begins with a number directly followed by "_".
bool InstallerFolderStamp (const std::string& name, long long& stamp)
{
	errno = 0;
	char* end = nullptr;
	const long long value = std::strtoll (name.c_str (), &end, 10);
	if (end == name.c_str () || *end != '_')
		return false;
	stamp = value;
	return true;
}

void PurgeOldInstallerFolders (const IO::Location& base, long long now)
{
	if (!IO::fileSystem.IsFolder (base))
		return;
	std::vector<IO::Location> old;
	IO::Folder (base).Enumerate ([&] (const IO::Name& name, bool isFolder) {
		long long stamp = 0;
		// Compared this way round so that no stamp, however small, can overflow the subtraction.
		if (isFolder && InstallerFolderStamp (name.ToString ().ToUTF8 (), stamp) && stamp < now - InstallerFolderMaxAgeSeconds) {
			IO::Location entry = base;
			if (entry.AppendToLocal (name) == NoError)
				old.push_back (entry);
		}
	});
	// A folder that cannot go now is tried again by the next update.
	for (const IO::Location& folder : old)
		IO::fileSystem.Delete (folder);
}

bool IsInstallerRedirectStatus (Int32 status)
{
	return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string InstallerLowerCase (std::string text)
{
	for (char& c : text)
		c = char (std::tolower (static_cast<unsigned char> (c)));
	return text;
}

bool InstallerHasScheme (const std::string& url, const char* scheme)
{
	return InstallerLowerCase (url.substr (0, std::string (scheme).size ())) == scheme;
}

// Scheme, host and port; then the path from the first "/" after the "://", query included.
bool SplitInstallerDownloadUrl (const std::string& url, std::string& serverPart, std::string& path)
{
	const size_t schemeEnd = url.find ("://");
	if (schemeEnd == std::string::npos)
		return false;
	const size_t slash = url.find ('/', schemeEnd + 3);
	if (slash == std::string::npos) {
		serverPart = url;
		path = "/";
	} else {
		serverPart = url.substr (0, slash);
		path = url.substr (slash);
	}
	return true;
}

// Aborts the connection unless the request ended cleanly; an abort that throws changes nothing more.
class InstallerConnectionGuard {
public:
	explicit InstallerConnectionGuard (HTTP::Client::ClientConnection& connection) : connection (connection) {}
	~InstallerConnectionGuard ()
	{
		if (armed) {
			try {
				connection.Abort ();
			} catch (...) {
			}
		}
	}
	void Disarm () { armed = false; }

private:
	HTTP::Client::ClientConnection& connection;
	bool armed = true;
};

DownloadOutcome InstallerFail (GS::UniString& error, const GS::UniString& reason)
{
	error = reason;
	return DownloadOutcome::Failed;
}

// The body of a 200 answer into the target file.
DownloadOutcome ReceiveInstallerBody (HTTP::Client::ClientConnection& connection, InstallerConnectionGuard& guard,
									  HTTP::Client::BodyChannel& body, const HTTP::Client::Response& response,
									  const IO::Location& target,
									  const std::function<bool (unsigned long long, unsigned long long)>& progress,
									  GS::UniString& error)
{
	UInt64 contentLength = 0;
	const bool lengthKnown = response.GetContentLength (contentLength);
	const unsigned long long total = lengthKnown ? contentLength : 0;

	IO::File file (target, IO::File::Create);
	if (file.GetStatus () != NoError || file.Open (IO::File::WriteMode) != NoError)
		return InstallerFail (error, GS::UniString ("Cannot write ") + InstallerPathText (target));

	// One buffer for the whole download: the body never sits in memory.
	std::unique_ptr<char[]> buffer (new char[InstallerReadBufferSize]);
	unsigned long long received = 0;
	GS::UniString reason;
	for (USize count = ReadBodyChunk (body, buffer.get (), InstallerReadBufferSize, lengthKnown, reason); count > 0;
		 count = ReadBodyChunk (body, buffer.get (), InstallerReadBufferSize, lengthKnown, reason)) {
		if (file.WriteBin (buffer.get (), count) != NoError)
			return InstallerFail (error, "Failed to write the downloaded file.");
		received += count;
		if (!progress (received, total))
			return DownloadOutcome::Cancelled;
	}
	if (file.Close () != NoError)
		return InstallerFail (error, "Failed to write the downloaded file.");

	if (lengthKnown && received != contentLength) {
		GS::UniString text ("The download is incomplete.");
		if (!reason.IsEmpty ())
			text += GS::UniString (" ") + reason;
		return InstallerFail (error, text);
	}
	if (received == 0)
		return InstallerFail (error, "The downloaded file is empty.");

	connection.FinishReceive ();
	connection.Close (false);
	guard.Disarm ();
	return DownloadOutcome::Done;
}

}

bool CreateInstallerFolder (const GS::UniString& processIdText, IO::Location& folder, GS::UniString& error)
{
	IO::Location base;
	if (IO::fileSystem.GetSpecialLocation (IO::FileSystem::TemporaryFolder, &base) != NoError ||
		base.AppendToLocal (IO::Name (InstallerBaseFolderName)) != NoError) {
		error = GS::UniString ("Cannot create ") + InstallerPathText (base);
		return false;
	}
	const long long now = static_cast<long long> (std::time (nullptr));
	PurgeOldInstallerFolders (base, now);

	const GS::UniString name = InstallerText (std::to_string (now) + "_") + processIdText;
	if (IO::fileSystem.CreateFolderTree (base) == NoError) {
		// Each download gets a folder no earlier one had: two within one second take the second's
		// name with a counter after it, so an unpacker never meets an earlier attempt's files.
		for (int attempt = 0; attempt < InstallerFolderNameAttempts; ++attempt) {
			const GS::UniString candidate = attempt == 0 ? name : name + InstallerText ("_" + std::to_string (attempt));
			IO::Location made = base;
			if (made.AppendToLocal (IO::Name (candidate)) != NoError)
				break;
			if (IO::fileSystem.CreateFolder (made) == NoError) {
				folder = made;
				return true;
			}
			bool taken = false;
			if (IO::fileSystem.Contains (made, &taken) != NoError || !taken)
				break;
		}
	}
	error = GS::UniString ("Cannot create ") + InstallerPathText (base) + GS::UniString ("/") + name;
	return false;
}

bool ResolveRedirectLocation (const GS::UniString& serverPartText, const GS::UniString& pathText, const GS::UniString& locationText,
							  GS::UniString& nextUrl, GS::UniString& error)
{
	const std::string serverPart = serverPartText.ToUTF8 ();
	const std::string path = pathText.ToUTF8 ();
	const std::string location = locationText.ToUTF8 ();
	if (location.empty ()) {
		error = GS::UniString ("Redirect without a location from ") + serverPartText;
		return false;
	}
	std::string next;
	if (InstallerHasScheme (location, "https://") || InstallerHasScheme (location, "http://")) {
		next = location;
	} else if (location.rfind ("//", 0) == 0) {
		next = serverPart.substr (0, serverPart.find (':') + 1) + location;
	} else if (location[0] == '/') {
		next = serverPart + location;
	} else {
		const std::string directory = path.substr (0, path.find ('?'));
		next = serverPart + directory.substr (0, directory.rfind ('/') + 1) + location;
	}
	// The installer is started after the download: once fetched over TLS it must not come over plain http.
	if (InstallerHasScheme (serverPart, "https://") && InstallerHasScheme (next, "http://")) {
		error = GS::UniString ("Refused a redirect from https to http: ") + InstallerText (next);
		return false;
	}
	nextUrl = InstallerText (next);
	return true;
}

USize ReadBodyChunk (HTTP::Client::BodyChannel& body, char* buffer, UInt32 size, bool lengthKnown, GS::UniString& reason)
{
	try {
		return body.Read (buffer, size);
	} catch (const GS::GSException& exception) {
		if (!lengthKnown)
			throw;
		reason = GetExceptionText (exception);
		return 0;
	}
}

DownloadOutcome DownloadBinaryFile (const GS::UniString& url, const IO::Location& target,
									const std::function<bool (unsigned long long, unsigned long long)>& progress,
									GS::UniString& error)
{
	try {
		GS::UniString currentUrl = url;
		for (int request = 0; request < InstallerMaxRequests; ++request) {
			std::string serverPart, path;
			if (!SplitInstallerDownloadUrl (currentUrl.ToUTF8 (), serverPart, path))
				return InstallerFail (error, GS::UniString ("Invalid download URL: ") + currentUrl);
			if (!progress (0, 0))
				return DownloadOutcome::Cancelled;

			HTTP::Client::ClientConnection connection (InstallerText (serverPart));
			InstallerConnectionGuard guard (connection);
			connection.SetFollowRedirect (false);
			connection.SetTimeout (InstallerConnectionTimeoutMs);
			connection.Connect ();
			HTTP::Client::Request get (HTTP::MessageHeader::Method::Get, InstallerText (path), HTTP::MessageHeader::HTTPVersion::V1_1);
			get.GetRequestHeaderFieldCollection ().Add ("User-Agent", InstallerText (std::string ("Orvak-Archicad-AddOn/") + AddOnVersion));
			connection.Send (get);
			HTTP::Client::Response response;
			HTTP::Client::BodyChannel& body = connection.BeginReceive (response);
			const Int32 status = response.GetStatusCode ();

			if (IsInstallerRedirectStatus (status)) {
				GS::UniString location;
				response.GetResponseHeaderFieldCollection ().Get ("Location", location);
				connection.FinishReceive ();
				connection.Close (false);
				guard.Disarm ();
				if (!ResolveRedirectLocation (InstallerText (serverPart), InstallerText (path), location, currentUrl, error))
					return DownloadOutcome::Failed;
				continue;
			}
			if (status == 200)
				return ReceiveInstallerBody (connection, guard, body, response, target, progress, error);
			return InstallerFail (error, GS::UniString::Printf ("HTTP status %d from %T", int (status), InstallerText (serverPart).ToPrintf ()));
		}
		return InstallerFail (error, "Too many redirects.");
	} catch (const GS::GSException& exception) {
		return InstallerFail (error, GetExceptionText (exception));
	} catch (...) {
		return InstallerFail (error, "Unexpected error while downloading.");
	}
}
