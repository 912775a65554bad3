// The pieces of a script run that read what the script writes.
#pragma once

#include "GSRoot/UniString.hpp"

#include <cstddef>

// Decodes a script's output as UTF-8 and keeps invalid input visible: every byte that is not
// part of a well-formed sequence lying wholly inside the given bytes becomes one "?".
GS::UniString DecodeScriptOutput (const char* bytes, size_t count);

// The report kind of a chunk of standard error: error (-1) for "error:", "failed" or a Python
// traceback in any case, else warning (-2) for "warning:", else information (-3).
short StandardErrorReportKind (const GS::UniString& text);
