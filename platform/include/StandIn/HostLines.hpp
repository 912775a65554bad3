// The mark on lines the host prints of its own (debug output, diagnostics, the start banner),
// so the report window's lines stay recognisable among them.
#pragma once

namespace acstub {

inline constexpr const char* HostLinePrefix = "[host] ";

}
