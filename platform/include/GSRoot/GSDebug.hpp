// The debug output channel: text for the developer's console, never shown to the user.
#pragma once

#include "GSRoot/UniString.hpp"

void DBPrint (const GS::UniString& text);
