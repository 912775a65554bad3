// A digest of the project state. Part of the stand-in's public interface.
#pragma once

#include <string>

namespace acstub {

// A digest of ProjectStateText's state, a line per domain: equal digests, equal texts. Cheaper
// than the text when little has changed since the last digest, so a test comparing the project
// with an earlier state many times compares digests and reads the text only where they differ.
std::string ProjectStateDigest ();

}
