// Image files of a window picture: the picture reduced to a colour depth and written as PNG,
// JPEG, BMP, TIFF or GIF. Internal to acplatform.
#pragma once

#include "ACAPI/APIImages.hpp"
#include "Graphix/NativeImage.hpp"

#include <vector>

namespace acstub::images {

// The picture at a colour depth: one byte per pixel (a palette index, or a grey level) or three
// (red, green, blue) or four (with alpha), row by row from the top.
struct ReducedPicture {
	enum class Kind {
		Palette,
		Gray,
		RGB,
		RGBA
	};

	UInt32                     width = 0;
	UInt32                     height = 0;
	Kind                       kind = Kind::RGB;
	UInt32                     bitsPerIndex = 8;	// palettes: 1, 4 or 8
	bool                       grayPalette = false;	// every palette entry is a grey
	std::vector<UInt32>        palette;			// 0xRRGGBB
	std::vector<unsigned char> samples;
};

// What the image shows at the depth; transparency is laid over white for every depth but true
// colour with alpha. Dithering spreads each pixel's colour error over its neighbours
// (Floyd-Steinberg) where the depth drops colours.
ReducedPicture ReducePicture (const NewDisplay::NativeImage& image, API_ColorDepthID depth, bool dithered);

bool IsPictureDepth (Int32 depth);
bool IsPictureFileType (Int32 type);

// The bytes of the file; false when the encoder failed. A format that cannot hold the depth
// holds the nearest it can: JPEG has no palette and no alpha (palettes are written as their
// colours, greys as a grey JPEG), GIF has at most 256 colours and no alpha (true colour is
// reduced to the 256 colour palette).
bool EncodePicture (const NewDisplay::NativeImage& image, API_ColorDepthID depth, bool dithered, API_FTypeID type, std::vector<unsigned char>& file);

}
