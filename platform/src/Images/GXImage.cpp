// GX::Image: PNG files decoded through libpng into 32-bit pixels.
#include "Graphix/Image.hpp"

#include <png.h>

#include <new>
#include <vector>

namespace GX {

namespace {

NewDisplay::NativeImage DecodePng (const std::string& file)
{
	png_image png {};
	png.version = PNG_IMAGE_VERSION;
	if (file.empty () || !png_image_begin_read_from_memory (&png, file.data (), file.size ()))
		return {};
	png.format = PNG_FORMAT_RGBA;		// the byte order NativeImage takes
	// A bounded size: a header may claim more than any picture of a part holds.
	constexpr png_uint_32 MaxSide = 8192;
	if (png.width == 0 || png.height == 0 || png.width > MaxSide || png.height > MaxSide) {
		png_image_free (&png);
		return {};
	}
	try {
		std::vector<unsigned char> pixels (static_cast<size_t> (png.width) * png.height * 4);
		if (!png_image_finish_read (&png, nullptr, pixels.data (), 0, nullptr)) {
			png_image_free (&png);
			return {};
		}
		return NewDisplay::NativeImage (png.width, png.height, 32, pixels.data (), 1.0);
	} catch (const std::bad_alloc&) {
		png_image_free (&png);
		return {};
	}
}

}

Image::Image (const std::string& pngFile) :
	native (DecodePng (pngFile))
{
}

NewDisplay::NativeImage Image::ToNativeImage (double /*scale*/, bool /*forceDeepCopy*/) const
{
	return native;
}

}
