// The start banner and the reason a port is refused, as archicad-host prints them.
#include "StartBanner.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The versions appear separately only when they differ: module version 27 with main version 28
// gives "for Archicad 27, run as Archicad 28", while 27 with 27 leaves the second part out. The
// full path closes the line, since stem () drops its folder and extension from the name.
std::string ModuleLine (const StartFacts& facts)
{
	const std::string name = std::filesystem::path (facts.addOnModule).stem ().string ();
	std::string line = "Add-on:  " + name + " for Archicad " + std::to_string (facts.moduleVersion);
	if (facts.mainVersion != facts.moduleVersion)
		line += ", run as Archicad " + std::to_string (facts.mainVersion);
	return line + " (" + facts.addOnModule + ")";
}

// Errno of a bind of our own to the loopback port, with the options the server uses; 0 if it binds.
int BindErrorOf (UInt16 port)
{
	const int probe = socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	// A failed socket call is reported through the same errno channel as a failed bind, so
	// PortProblem words both with strerror.
	if (probe < 0)
		return errno;
	int yes = 1;
	setsockopt (probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof (yes));
	sockaddr_in address {};
	address.sin_family = AF_INET;
	address.sin_port = htons (port);
	address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
	// errno is taken in the same expression as the bind, before close, which may overwrite it.
	const int error = bind (probe, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0 ? 0 : errno;
	close (probe);
	return error;
}

}

std::vector<std::string> StartBannerLines (const StartFacts& facts)
{
	const std::string address = "http://127.0.0.1:" + std::to_string (facts.port);
	return {
		ModuleLine (facts),
		"Project: " + facts.projectFile.value_or ("the embedded sample project"),
		"Port:    " + std::to_string (facts.port) + " on 127.0.0.1 only (" + address + ")",
		"Data:    " + facts.dataFolder + (facts.temporaryDataFolder ? " (temporary: removed when the host stops)" : ""),
		"Call:    curl -s " + address + " -H 'Content-Type: application/json' -d '{\"command\": \"API.IsAlive\", \"parameters\": {}}'",
		"Stop:    Ctrl+C, or kill -TERM " + std::to_string (facts.processId),
		"The report window's lines follow, unmarked.",
	};
}

// The port is probed afresh, so the answer describes its state now, not at the moment the server
// failed.
std::string PortProblem (UInt16 port)
{
	const int error = BindErrorOf (port);
	const std::string portText = "port " + std::to_string (port);
	if (error == EADDRINUSE)
		return portText + " is in use: another program listens on it. Choose another with --port, or leave --port out "
						  "to take the first free one from 19723 to 19744";
	if (error != 0)
		return "cannot listen on " + portText + ": " + std::strerror (error);
	// The probe itself could bind, for instance because the port was freed meanwhile, so no cause
	// can be given.
	return "cannot listen on " + portText;
}
