// The add-on's own version: appended to its description, shown in the About dialog and the
// update alerts, and compared with the tags of published releases.
#pragma once

inline constexpr const char* AddOnVersion = "1.8.0";
