// The parameter reading and the answer shared by the two BIMcloud library commands.
#pragma once

#include "Framework/CommandBase.hpp"

// True only when listName is a non-empty array of strings, "serverUrl" a non-empty string and
// "parentPath" a string (which may be empty); fills the outputs as it reads them.
bool GetBIMcloudLibrariesParameters (const GS::ObjectState& parameters, const char* listName, GS::Array<GS::UniString>& names,
									 GS::UniString& serverUrl, GS::UniString& parentPath);

// One execution result per name from Archicad's overall code and its per-library codes; the
// whole-command error when Archicad failed without a code for each library. verb: "upload" or "remove".
GS::ObjectState CreateBIMcloudLibrariesResponse (GSErrCode code, const GS::Array<GSErrCode>& codes, const GS::Array<GS::UniString>& names,
												 const char* verb);
