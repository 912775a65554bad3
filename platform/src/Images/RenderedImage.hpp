// The PhotoRendering window's image. Internal to acplatform.
#pragma once

#include "Graphix/NativeImage.hpp"

namespace acstub::images {

// What a photo rendering leaves in the PhotoRendering window, for ACAPI_View_GetCurrentImage to
// give until the project is closed or reset. Takes the session's lock.
void StorePhotoRenderingImage (const NewDisplay::NativeImage& image);

}
