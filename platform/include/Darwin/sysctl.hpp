// The kernel's named system values. This machine has none of them: every query fails with
// -1 and errno ENOENT, as it does for a name the kernel does not know.
#pragma once

#include <cstddef>

int sysctlbyname (const char* name, void* oldp, size_t* oldlenp, void* newp, size_t newlen);
