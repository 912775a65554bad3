// The self-update's hand-off to the installer application, and the checks it makes before that.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <cstddef>

// Unpacks the archive beside itself and starts "OrvakInstaller.app" with the installer arguments
// after "--args", once the archive, the signature and the executable have passed; false with the
// reason otherwise.
bool StartInstaller (const IO::Location& archive, const GS::Array<GS::UniString>& installerArguments, GS::UniString& error);

// The update of the add-on itself, as the user asks for it (the menu, or before a script run when
// config.json says so): asks, downloads the installer with a progress window and starts it.
// True when the installer was started, and for a second request while one update runs.
bool UpdateAddOn ();
// Whether an update runs now: script runs wait for its end.
bool IsUpdatingAddOn ();

// The signing team that the installer's signature must name (a build setting).
GS::UniString InstallerSigningTeam ();

// False, with the reason, for an archive that cannot be read or that names an absolute path or a
// ".." component: unpacking it could write outside its folder.
bool CheckInstallerArchiveEntries (const IO::Location& archive, GS::UniString& reason);

// Whether an executable that begins with these bytes (at most 4096 of them) runs on an Intel
// Mac: single-architecture x86-64 or a universal file with an x86-64 part; what cannot be told passes.
bool ExecutableStartRunsOnIntel (const unsigned char* bytes, size_t count);
