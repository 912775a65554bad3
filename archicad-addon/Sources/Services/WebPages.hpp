// Opening a web page in the user's browser: below both the services that point the user at a page
// and the palettes whose buttons do.
#pragma once

#include "GSRoot/UniString.hpp"

// Opens an address in the default browser; the outcome is not looked at.
void OpenWebpage (const GS::UniString& address);
