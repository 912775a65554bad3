// Finding, testing and installing uv, the tool that runs the palette's Python scripts.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

// Everything here runs on the main thread and blocks it while uv or its installer runs.
class UvManager {
public:
	// A usable uv (0.7 or newer): the configured one, else the first one the search finds; empty
	// when there is none, the user having been told why (and offered an installation).
	static GS::UniString GetUvExecutablePath ();
	// Nothing, or "--python" and the configured interpreter.
	static GS::Array<GS::UniString> GetPythonSelectionArgs ();
	// Downloads uv's installer script, checks its digest and runs it; true when a usable uv is
	// found afterwards.
	static bool AttemptAutomaticInstallation ();

	// The version rule of the "--version" test, applied to uv's output.
	static bool IsSufficientVersion (const GS::UniString& versionText);
	// Forgets which once-only alerts were shown, as a fresh load of the add-on does (tests).
	static void ResetForTests ();
};
