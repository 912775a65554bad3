#include "Services/WebPages.hpp"

#include "Services/ProcessControl.hpp"

namespace {

// "open" hands the address to the browser and returns at once.
constexpr UInt32 OpenToolTimeoutMsOfWebPages = 30000;

}

void OpenWebpage (const GS::UniString& address)
{
	RunAndWait ("/usr/bin/open", GS::Array<GS::UniString> { address }, OpenToolTimeoutMsOfWebPages);
}
