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

// uv's official installer script: ORVAK_UV_INSTALLER_URL, or "https://astral.sh/uv/install.sh".
GS::UniString UvInstallerAddress ();

// The SHA-256 (hex) that the downloaded installer script must have before it runs:
// ORVAK_UV_INSTALLER_SHA256, empty by default. Empty means no script is trusted, so the automatic
// installation refuses to run until the digest of a reviewed script is configured.
GS::UniString UvInstallerSha256 ();

// A folder put in front of the system folders searched for uv (/opt/homebrew/bin, /usr/local/bin,
// /usr/bin): ORVAK_UV_SEARCH_ROOT, empty by default (the folders themselves); never ends with "/".
GS::UniString UvSearchRoot ();
