// Listing and downloading the scripts of the configured repositories on the code hosting service.
#pragma once

#include "GSRoot/Exception.hpp"
#include "GSRoot/UniString.hpp"
#include "Services/Config.hpp"

#include <map>

// The exception's message, or its class name when the message is empty.
GS::UniString GetExceptionText (const GS::GSException& exception);

// Every file under the folder (empty: the repository's relativeLoc) and its subfolders:
// path inside the repository -> download address. Failures are reported; what was gathered stays.
std::map<GS::UniString, GS::UniString> GetFilesFromGitHubInRelativeLocation (const Config::Repository& repository,
																			 const GS::UniString& folder);
