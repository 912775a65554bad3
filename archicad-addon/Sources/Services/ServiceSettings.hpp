// Addresses of the code hosting service. They are settings so that tests can point them at a
// local server.
#pragma once

#include "GSRoot/UniString.hpp"

// The REST endpoint: ORVAK_GITHUB_API_URL, or "https://api.github.com"; never ends with "/".
GS::UniString GitHubApiEndpoint ();

// The web site: ORVAK_GITHUB_WEB_URL, or "https://github.com"; never ends with "/".
GS::UniString GitHubWebSite ();

// The host that serves the raw files of repositories: ORVAK_GITHUB_DOWNLOAD_URL, or
// "https://raw.githubusercontent.com"; never ends with "/".
GS::UniString GitHubDownloadHost ();
