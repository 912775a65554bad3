// Reading zip archives through libzip: what the add-on looks at in an archive before anything
// unpacks it.
#pragma once

#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <string>
#include <vector>

// The entry names of a zip archive in its central directory's order, as stored; false with the
// reason when the archive cannot be read or is damaged. The archive is opened with libzip's
// consistency checks: a directory that disagrees with its end record or with the entries' own
// headers counts as damaged.
bool ReadZipEntryNames (const IO::Location& archive, std::vector<std::string>& names, GS::UniString& reason);
