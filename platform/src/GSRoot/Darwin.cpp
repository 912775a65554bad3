// macOS kernel queries that have no counterpart on this machine.
#include "Darwin/sysctl.hpp"
#include "StandIn/Calls.hpp"

#include <cerrno>

int sysctlbyname (const char* name, void*, size_t*, void*, size_t)
{
	acstub::Call ("sysctlbyname", name != nullptr ? name : "");
	errno = ENOENT;
	return -1;
}
