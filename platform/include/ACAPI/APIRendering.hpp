// PhotoRendering: the project's rendering scenes and rendering the 3D model into an image file.
#pragma once

#include "ACAPI/APIFileTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

namespace IO { class Location; }
struct API_PrintPars;

// fileTypeID: one of the picture file types (png, bmp, tiff, jpg, gif); the location stays the caller's.
struct API_PhotoRenderPars {
	API_FTypeID   fileTypeID;
	IO::Location* file;
};

// The scenes in the order of the PhotoRendering Settings palette's Scene list.
GSErrCode ACAPI_Rendering_GetRenderingSceneNames (GS::Array<GS::UniString>* sceneNames);
// APIERR_BADNAME when no scene has the name (compared exactly).
GSErrCode ACAPI_Rendering_SetCurrentRenderingScene (const GS::UniString* sceneName);
// Renders the 3D model with the current scene at its image size into the file; printing the
// rendering (printPars) is not offered and must be null.
GSErrCode ACAPI_Rendering_PhotoRender (const API_PhotoRenderPars* photoPars, const API_PrintPars* printPars);
