// The BIMcloud servers the stand-in knows: one folder per server address under the data folder
// ("BIMcloud/<address, percent-encoded>"), its folders and the libraries in them as real entries.
// The add-on never includes this.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <optional>
#include <string>
#include <vector>

namespace acstub {

// The local folder of the server at the address (whether it exists or not).
std::string BIMcloudServerFolder (const std::string& serverUrl);
// Makes the server known with the given folders on it ("a/b" paths, made with their parents);
// APIERR_BADPARS for an empty address or a folder path that leaves the server.
GSErrCode AddBIMcloudServer (const std::string& serverUrl, const std::vector<std::string>& folders);
// The names of the libraries in a folder of the server, in name order; none when the server or
// the folder is unknown.
std::optional<std::vector<std::string>> ListBIMcloudLibraries (const std::string& serverUrl, const std::string& parentPath);

}
