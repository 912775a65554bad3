// An image as the graphics library holds it: pixels decoded from a PNG file, shared by reference.
#pragma once

#include "GSRoot/Ref.hpp"
#include "Graphix/NativeImage.hpp"

#include <string>

namespace GX {

class Image {
public:
	// Decodes the bytes of a PNG file; an image whose bytes do not decode is not valid, and its
	// native image is not valid either (so encoding it fails).
	explicit Image (const std::string& pngFile);

	bool   IsValid () const { return native.IsValid (); }
	UInt32 GetWidth () const { return native.GetWidth (); }
	UInt32 GetHeight () const { return native.GetHeight (); }

	// The pixels at the scale (1.0: as they are; other scales are taken as 1.0 here).
	NewDisplay::NativeImage ToNativeImage (double scale, bool forceDeepCopy) const;

private:
	NewDisplay::NativeImage native;
};

}
