// Auxiliary programs that the add-on starts and waits for.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

// Starts a program without a shell (arguments passed unchanged, output not captured) and waits
// for it without a limit; true exactly when it ended with exit code 0, false when it could not run.
bool RunAndWait (const GS::UniString& program, const GS::Array<GS::UniString>& arguments);
