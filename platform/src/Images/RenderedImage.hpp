// The PhotoRendering window's image, and drawing the 3D model into an image file. Internal to
// acplatform.
#pragma once

#include "Graphix/NativeImage.hpp"

#include <vector>

namespace IO { class Location; }
namespace acstub::model { struct Session; }

namespace acstub::images {

// What a photo rendering leaves in the PhotoRendering window, for ACAPI_View_GetCurrentImage to
// give until the project is closed or reset. Takes the session's lock.
void StorePhotoRenderingImage (const NewDisplay::NativeImage& image);

// The model's bodies seen as the 3D window sees them, fitted into an image of this size; the
// caller holds the session's lock. APIERR_MEMFULL for a size no image can have.
GSErrCode DrawModelPicture (const model::Session& session, UInt32 width, UInt32 height, UInt32 background, NewDisplay::NativeImage& image);

// Writes the file beside its place and moves it over, so a failed write leaves what was there.
GSErrCode WritePictureFile (const IO::Location& location, const std::vector<unsigned char>& bytes);

}
