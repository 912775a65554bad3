// archicad-host's command line.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <cstddef>
#include <optional>
#include <string>

struct HostOptions {
	std::string                addOnModule;		// the OrvakAddOn-AC30 module beside the host unless given
	std::optional<std::string> projectFile;
	std::optional<UInt16>      port;
	std::optional<std::string> dataFolder;		// a fresh temporary folder unless given
	std::optional<UInt16>      mainVersion;		// the module's API version unless given
	std::optional<std::string> languageVersion;	// "INT" unless given; "GER" is the German version
	std::optional<std::string> toolFolder;		// where "/usr/bin/open" and "/usr/bin/ditto" are looked up; none unless given
	size_t                     maxRequestBytes = size_t (512) << 20;	// a larger request body is refused unread
	bool                       checkModel = false;	// the model checks after every step (also ORVAK_CHECK_MODEL=1)
	bool                       showHelp = false;
};

// Throws std::invalid_argument naming what is wrong.
HostOptions ParseHostOptions (int argc, char** argv);

extern const char* const HostUsage;
