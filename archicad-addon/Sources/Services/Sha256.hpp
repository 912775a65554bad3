// SHA-256 digests of files, for checking downloads against a pinned value.
#pragma once

#include "InputOutput/Location.hpp"

#include <string>

// The digest of the file's bytes as 64 lowercase hex digits; empty when the file cannot be read.
std::string Sha256HexOfFile (const IO::Location& file);
