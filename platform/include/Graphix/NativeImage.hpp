// An in-memory image that Archicad renders into and that encodes itself as PNG or JPEG.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/MemoryOChannel.hpp"

#include <vector>

namespace NewDisplay {

class NativeImage {
public:
	// Archicad's encoder numbers.
	enum class Encoding {
		JPEG = 0,
		PNG = 1
	};

	// An empty image (0 by 0, not valid), for Archicad to fill.
	NativeImage () : width (0), height (0), bitsPerPixel (32), scaleFactor (1.0) {}

	// 32 bits per pixel (red, green, blue, alpha bytes) is the one depth made here; pixels, when
	// given, are width x height such values, row by row from the top; otherwise every pixel starts
	// transparent black. An image whose pixels could not be allocated (or of another depth) is
	// not valid: it has no pixels, and drawing into it or encoding it fails.
	NativeImage (UInt32 width, UInt32 height, UInt32 bitsPerPixel, const void* pixels, double scaleFactor = 1.0);

	bool   IsValid () const { return valid; }
	UInt32 GetWidth () const { return width; }
	UInt32 GetHeight () const { return height; }
	UInt32 GetBitsPerPixel () const { return bitsPerPixel; }
	double GetScaleFactor () const { return scaleFactor; }

	// 0xAARRGGBB; points outside the image are ignored, and read 0.
	void   SetPixel (UInt32 x, UInt32 y, UInt32 argb);
	UInt32 GetPixel (UInt32 x, UInt32 y) const;
	void   Fill (UInt32 argb);

	// Appends the encoded file to the channel; false when the image is not valid or the encoder
	// failed (the channel may then hold a part of the file).
	bool Encode (GS::MemoryOChannel& channel, Encoding encoding) const;

private:
	UInt32              width;
	UInt32              height;
	UInt32              bitsPerPixel;
	double              scaleFactor;
	bool                valid = false;
	std::vector<UInt32> pixels;
};

}
