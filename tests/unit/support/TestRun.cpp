// The API level and module a test process runs against, from its environment.
#include "TestRun.hpp"

#include <cstdlib>

int TestApiLevel ()
{
	const char* level = std::getenv ("ORVAK_AC_VERSION");
	return level != nullptr ? std::atoi (level) : 30;
}

std::string TestAddOnModule ()
{
	if (const char* module = std::getenv ("ORVAK_ADDON"))
		return module;
	return std::string (ORVAK_MODULE_FOLDER) + "/OrvakAddOn-AC" + std::to_string (TestApiLevel ()) + ".so";
}
