// Compiled once per module with its API level; all other add-on code is shared by both modules.
#include "ApiLevel/ApiLevel.hpp"

#ifndef ORVAK_AC_VERSION
#error "ORVAK_AC_VERSION must be defined by the build"
#endif

int BuildArchicadVersion ()
{
	return ORVAK_AC_VERSION;
}
