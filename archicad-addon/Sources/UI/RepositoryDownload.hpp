// Listing and downloading the scripts of the configured repositories on the code hosting service.
#pragma once

#include "GSRoot/Exception.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"
#include "Services/Config.hpp"

#include <functional>
#include <map>

// The exception's message, or its class name when the message is empty.
GS::UniString GetExceptionText (const GS::GSException& exception);

// Every file under the folder (empty: the repository's relativeLoc) and its subfolders:
// path inside the repository -> download address. Failures are reported; what was gathered stays.
std::map<GS::UniString, GS::UniString> GetFilesFromGitHubInRelativeLocation (const Config::Repository& repository,
																			 const GS::UniString& folder);

// A downloaded script to list: its file, its path in the repository and the repository. Answers
// whether it was listed.
using ListDownloadedScript = std::function<bool (const IO::Location& file, const GS::UniString& path, const Config::Repository& repository)>;

// Downloads the configured repositories' files into the download folder, emptied first, and hands
// each script that the patterns leave in to the list; every step is reported.
void DownloadRepositoryScripts (const ListDownloadedScript& list);
