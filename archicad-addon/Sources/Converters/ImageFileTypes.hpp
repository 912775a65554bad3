// Image file type names ("png", "jpg", "bmp", "tiff", "gif") and the file types they stand for.
#pragma once

#include "ACAPI/APIFileTypes.hpp"
#include "GSRoot/UniString.hpp"

// True, and the type, when the name is one of the five names exactly (names are case-sensitive);
// false, the type untouched, otherwise.
bool ParseImageFileType (const GS::UniString& name, API_FTypeID& type);

// The type the path's extension names, in any letter case, "jpeg" read as "jpg" and "tif" as
// "tiff"; false, the type untouched, for a path without a "." or with another extension.
bool ParseImageFileTypeFromExtension (const GS::UniString& path, API_FTypeID& type);
