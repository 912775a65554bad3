// Image file type names ("png", "jpg", "bmp", "tiff", "gif") and the file types they stand for.
#pragma once

#include "ACAPI/APIFileTypes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <optional>

// True, and the type, when the name is one of the five names exactly (names are case-sensitive);
// false, the type untouched, otherwise.
bool ParseImageFileType (const GS::UniString& name, API_FTypeID& type);

// The type the path's extension names, in any letter case, "jpeg" read as "jpg" and "tif" as
// "tiff"; false, the type untouched, for a path without a "." or with another extension.
bool ParseImageFileTypeFromExtension (const GS::UniString& path, API_FTypeID& type);

// One side of an image the request asks for ("width", "height"): the default when absent, else 1
// to 4096 pixels, bounded before any memory is asked for the image; an error answer for anything
// else ("Invalid <field> parameter: it must be between 1 and 4096.").
std::optional<GS::ObjectState> ReadImageSide (const GS::ObjectState& parameters, const char* field, UInt32 defaultValue, UInt32& side);
