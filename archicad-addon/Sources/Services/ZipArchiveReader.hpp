// Reading zip archives through libzip: what the add-on looks at in an archive before anything
// unpacks it.
#pragma once

#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <string>
#include <vector>

// What an entry unpacks to. An archive made on Unix keeps each entry's Unix mode in the high 16
// bits of its external attributes, and an unpacker recreates the type the mode gives: a symbolic
// link, a named pipe or a device as much as a file. An entry made elsewhere, or without a file
// type in its mode, is a folder when its name ends in "/" and a file otherwise; so is an entry
// whose mode says file.
enum class ZipEntryKind { File, Folder, Link, Other };

struct ZipEntry {
	std::string  name;	// as stored
	ZipEntryKind kind = ZipEntryKind::File;
};

// The entries of a zip archive in its central directory's order; false with the reason when the
// archive cannot be read or is damaged. The archive is opened with libzip's consistency checks: a
// directory that disagrees with its end record or with the entries' own headers counts as damaged.
bool ReadZipEntries (const IO::Location& archive, std::vector<ZipEntry>& entries, GS::UniString& reason);

// The same, names only.
bool ReadZipEntryNames (const IO::Location& archive, std::vector<std::string>& names, GS::UniString& reason);
