// What was written to the debug output channel, for tests. The add-on never includes this.
#pragma once

#include <string>
#include <vector>

namespace acstub {

// The latest lines, oldest first; the channel keeps a bounded number of them.
std::vector<std::string> GetDebugOutput ();
void ClearDebugOutput ();

}
