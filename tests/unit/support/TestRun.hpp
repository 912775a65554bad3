// What a test process runs against, told at run time: the API level and the add-on module.
#pragma once

#include <string>

// ORVAK_AC_VERSION of the environment; 30 when it is not set.
int TestApiLevel ();
// ORVAK_ADDON of the environment, or else this build's module of the API level.
std::string TestAddOnModule ();
