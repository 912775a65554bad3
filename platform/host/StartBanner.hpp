// What archicad-host tells its user once it listens, and why a port could not be listened on.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <optional>
#include <string>
#include <vector>

struct StartFacts {
	std::string                addOnModule;			// the module's path
	int                        moduleVersion = 0;	// the Archicad version the module is built for
	UInt16                     mainVersion = 0;		// the version the host reports
	std::optional<std::string> projectFile;			// empty: the embedded sample project
	UInt16                     port = 0;
	std::string                dataFolder;
	bool                       temporaryDataFolder = false;
	long                       processId = 0;
};

// The banner's lines, unmarked: the add-on and its version, the project, the port, the data
// folder, a curl line to call the host and how to stop it.
std::vector<std::string> StartBannerLines (const StartFacts& facts);

// Why nothing listens on the port: "port N is in use ..." when another socket holds it.
std::string PortProblem (UInt16 port);
