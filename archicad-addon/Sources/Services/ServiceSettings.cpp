// Addresses of the code hosting service, from settings.
#include "Services/ServiceSettings.hpp"

#include <cstdlib>
#include <string>

namespace {

GS::UniString AddressSetting (const char* variable, const char* fallback)
{
	const char* value = std::getenv (variable);
	std::string address = value != nullptr && *value != '\0' ? value : fallback;
	// Request paths begin with "/".
	while (!address.empty () && address.back () == '/')
		address.pop_back ();
	return GS::UniString (address);
}

}

GS::UniString GitHubApiEndpoint ()
{
	return AddressSetting ("ORVAK_GITHUB_API_URL", "https://api.github.com");
}

GS::UniString GitHubWebSite ()
{
	return AddressSetting ("ORVAK_GITHUB_WEB_URL", "https://github.com");
}

GS::UniString GitHubDownloadHost ()
{
	return AddressSetting ("ORVAK_GITHUB_DOWNLOAD_URL", "https://raw.githubusercontent.com");
}

GS::UniString UvInstallerAddress ()
{
	return AddressSetting ("ORVAK_UV_INSTALLER_URL", "https://astral.sh/uv/install.sh");
}

GS::UniString UvInstallerSha256 ()
{
	const char* value = std::getenv ("ORVAK_UV_INSTALLER_SHA256");
	GS::UniString digest (value != nullptr ? value : "");
	return digest.Trim ().ToLowerCase ();
}

GS::UniString UvSearchRoot ()
{
	return AddressSetting ("ORVAK_UV_SEARCH_ROOT", "");
}
