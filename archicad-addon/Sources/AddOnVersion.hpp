#pragma once

// The add-on's own version: appended to its description, shown in the About dialog and the
// update alerts, and compared with the tags of published releases.
inline constexpr const char* AddOnVersion = "1.8.0";

// The Archicad API level this build is made for (one compile definition selects it).
#ifndef ORVAK_AC_VERSION
#error "ORVAK_AC_VERSION must be defined by the build"
#endif
inline constexpr int BuildArchicadVersion = ORVAK_AC_VERSION;
