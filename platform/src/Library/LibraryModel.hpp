// The project's libraries as folders of part files: resolving the list, loading the parts with
// stable indices, and the tables the look-ups use. Internal to acplatform; the calls that change
// parts (saving, registering, creating, modifying) load what they wrote through LoadPartAt.
#pragma once

#include "Core/FileValues.hpp"

#include <string>

namespace acstub::model {

// The form of a path the tables use.
std::string NormalPath (const std::string& path);
// The folder of special folder 13: the project's own library.
std::string EmbeddedLibraryFolder ();
// The libraries a new project starts with: the embedded library, the built-in one and the package
// the host lays out under its data folder (the sample's).
std::vector<LibraryEntry> DefaultLibraries ();
// Writes the built-in library and the package under the data folder when they are not there yet.
void LayOutHostLibraries ();

// Fills each entry's location (for the embedded and host libraries), availability and package data.
void ResolveLibraries (std::vector<LibraryEntry>& list);
// Loads every part file of the available libraries: a part that was loaded before keeps its index
// (by its file), a new one takes the next; parts no longer found stay as unloaded indices. Parts the
// project holds without a file stay loaded as they are.
void ReloadLibraryParts (ProjectState& project);
// A project read under another data folder (a cached read installed again) takes its paths below
// the data folder from the current one.
void FollowDataFolder (ProjectState& project);
// The project's libraries with the part files they hold (by their paths, below the data folder
// where they lie in it, with their texts): what a read of the project finds of them. Where the
// answer is the same, a project reads into the same libraries.
std::string LibraryFilesListing (const ProjectState& project);
// Rebuilds the look-up tables from the part list.
void IndexLibraryParts (ProjectState& project);
// The main guid of the part's unique id: what MEP elements name their library part by.
API_Guid MEPPartGuid (const LibraryPartData& data);

// The library whose folder holds the path (the deepest one), or null; only available ones.
const LibraryEntry* LibraryHolding (const ProjectState& project, const std::string& path);
// Loads (or loads again) the part file at path when it lies in an available library, keeping its
// index; answers the index, or 0 when the file is in no loaded library or does not read. For a file
// the project has just written (saved, registered, created, modified): an undo of the step writes
// back what the file held before.
Int32 LoadPartAt (ProjectState& project, const std::string& path);

// Look-ups of loaded parts through the tables (0 / null: none).
const LibraryPartData* LoadedPart (const ProjectState& project, Int32 index);
Int32 LoadedPartByFile (const ProjectState& project, const std::string& path);
Int32 LoadedPartByFileName (const ProjectState& project, const std::string& fileName);
Int32 LoadedPartByDocumentName (const ProjectState& project, const std::string& name);
Int32 LoadedPartByUnID (const ProjectState& project, const std::string& unID);

// Where a part's file is: its own, or for a part held without a file, a place in the embedded
// library named after it.
std::string PartLocationPath (const LibraryPartData& data);

// The list in the project file ("libraries"); a host library by its folder under the data folder.
Json LibraryToJson (const LibraryEntry& entry);
LibraryEntry LibraryFromJson (const Json& json, const std::string& where);
// The embedded library is always in the list, first.
void KeepEmbeddedLibraryFirst (std::vector<LibraryEntry>& list);
// Appends a library the host lays out under its data folder to the project's list (the embedded
// library staying first) and resolves its folder; answers its position in the list.
Int32 AppendHostLaidOutLibrary (LibraryEntry entry);

// The project's library state after an undo or redo: the list stays as it is now (it changes
// outside undoable steps), the part files get back the content of the restored project, and parts
// loaded since keep their indices.
void RestoreLibraries (ProjectState& restored, ProjectState& current);

}
