// The embedded library as its commands address it: the folder, item and folder paths relative to
// it, and the names of the library part types.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIApplicationInfo.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "InputOutput/Location.hpp"

// The type of a JSON type name ("Window", "Door", ..., "Pict" or "Picture", ...), compared exactly;
// false, and type untouched, for any other text.
bool LibPartTypeIdFromString (const GS::UniString& name, API_LibTypeID& type);

// The embedded library folder of the open project; false when the host gives none or it is not there.
bool GetEmbeddedLibraryFolder (IO::Location& folder);

// Whether an item path stays inside the embedded library: relative (not beginning with a separator),
// without ":" and without a part that is exactly "..", with "/" and "\" both separating parts.
bool IsEmbeddedItemPath (const GS::UniString& path);

// Whether a file (not a folder) is at the location: what overwriting may replace.
bool IsFileAt (const IO::Location& location);

// Walks the folder path ("/" or "\" between names) from the embedded library folder down, creating
// each missing folder; empty on success with folder set to the deepest one, else the failed
// execution result to answer.
GS::Optional<GS::ObjectState> CreateEmbeddedLibraryFolderTree (const GS::UniString& folderPath, IO::Location& folder);
