// Fetching the self-update's installer archive: its download folder under the temporary folder
// and the download itself, which follows redirects on its own and streams the body to disk.
#pragma once

#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <functional>

namespace HTTP::Client { class BodyChannel; }

enum class DownloadOutcome {
	Done,
	Failed,		// the reason is in the error text
	Cancelled	// the progress callback said stop; the error text is left alone
};

// Makes "OrvakInstaller/<seconds since 1970>_<processIdText>" in the temporary folder, after
// removing the folders of downloads older than a day.
bool CreateInstallerFolder (const GS::UniString& processIdText, IO::Location& folder, GS::UniString& error);

// Downloads the URL into the target file (its folder must exist). progress gets the bytes received
// so far and the expected total (0 when unknown) and answers false to cancel; it is asked once
// before every request, so a cancel before the first one sends nothing and creates no file.
DownloadOutcome DownloadBinaryFile (const GS::UniString& url, const IO::Location& target,
									const std::function<bool (unsigned long long, unsigned long long)>& progress,
									GS::UniString& error);

// Reads up to size bytes of the body; 0 at its end. When the total length is known, a broken
// transfer ends the read with its reason in reason (the length check then reports it); without a
// known length the exception passes on.
USize ReadBodyChunk (HTTP::Client::BodyChannel& body, char* buffer, UInt32 size, bool lengthKnown, GS::UniString& reason);

// The URL that a redirect's location leads to from the server part ("scheme://host[:port]") and
// the path that was asked for. False, with the reason, for an empty location and for a location
// that would leave https for plain http.
bool ResolveRedirectLocation (const GS::UniString& serverPart, const GS::UniString& path, const GS::UniString& location,
							  GS::UniString& nextUrl, GS::UniString& error);
