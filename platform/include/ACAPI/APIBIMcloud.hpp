// Libraries on a BIMcloud or Teamwork server: uploading local library folders and container files
// to a folder of the server, and removing them from it by name.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

// Each answers an overall code; when it fills codes, one per library in input order (0 for a
// library done), the overall code is 0. A server or folder that cannot be reached fails as a whole,
// with no codes.
GSErrCode ACAPI_Teamwork_UploadLibraries (const GS::Array<IO::Location>& libraries, const GS::UniString& serverUrl,
										  const GS::UniString& parentPath, GS::Array<GSErrCode>& codes);
GSErrCode ACAPI_Teamwork_RemoveLibraries (const GS::Array<GS::UniString>& libraryNames, const GS::UniString& serverUrl,
										  const GS::UniString& parentPath, GS::Array<GSErrCode>& codes);
