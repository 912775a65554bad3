// The native image: 32-bit pixels, PNG through libpng and JPEG through libjpeg into a memory
// channel; the memory channel and the base64 text beside it.
#include "Graphix/NativeImage.hpp"

#include "GSRoot/Base64.hpp"
#include "StandIn/Calls.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <new>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace {

std::string NativeImageKey (UInt32 width, UInt32 height)
{
	return std::to_string (width) + "x" + std::to_string (height);
}

// Red, green, blue (and alpha) bytes of each pixel, row by row from the top.
std::vector<unsigned char> NativeImageBytes (const NewDisplay::NativeImage& image, bool withAlpha)
{
	const size_t channels = withAlpha ? 4 : 3;
	// The cast comes before the multiplication because a 32-bit product would wrap: 65536 by 65536
	// pixels would give 0.
	std::vector<unsigned char> bytes (static_cast<size_t> (image.GetWidth ()) * image.GetHeight () * channels);
	size_t at = 0;
	for (UInt32 y = 0; y < image.GetHeight (); ++y)
		for (UInt32 x = 0; x < image.GetWidth (); ++x) {
			const UInt32 argb = image.GetPixel (x, y);
			// The narrowing casts keep the low byte alone, so 0x80FF4020 is written as FF 40 20
			// and, with alpha, 80.
			bytes[at++] = static_cast<unsigned char> (argb >> 16);
			bytes[at++] = static_cast<unsigned char> (argb >> 8);
			bytes[at++] = static_cast<unsigned char> (argb);
			if (withAlpha)
				bytes[at++] = static_cast<unsigned char> (argb >> 24);
		}
	return bytes;
}

bool EncodePng (const NewDisplay::NativeImage& image, GS::MemoryOChannel& channel)
{
	const std::vector<unsigned char> bytes = NativeImageBytes (image, true);
	png_image png {};
	png.version = PNG_IMAGE_VERSION;
	png.width = image.GetWidth ();
	png.height = image.GetHeight ();
	png.format = PNG_FORMAT_RGBA;
	png_alloc_size_t size = 0;
	// With a null target libpng just reports the size the file needs; the second call below does
	// the writing. The row stride of 0 stands for tightly packed rows.
	if (!png_image_write_to_memory (&png, nullptr, &size, 0, bytes.data (), 0, nullptr)) {
		png_image_free (&png);
		return false;
	}
	std::vector<unsigned char> file (size);
	const bool written = png_image_write_to_memory (&png, file.data (), &size, 0, bytes.data (), 0, nullptr) != 0;
	png_image_free (&png);
	return written && channel.Write (file.data (), size);
}

// The output buffer lives here, beside the jump point, so a jump back finds what libjpeg allocated.
struct JpegErrorManager {
	// Has to stay the first member: JpegErrorExit gets a pointer to it and casts that to the whole
	// structure.
	jpeg_error_mgr base;
	std::jmp_buf   jump;
	unsigned char* buffer = nullptr;
	unsigned long  bufferSize = 0;
};

void JpegErrorExit (j_common_ptr info)
{
	// libjpeg requires that its error exit does not return, and its default one ends the process.
	// The jump lands at the setjmp in EncodeJpeg instead.
	std::longjmp (reinterpret_cast<JpegErrorManager*> (info->err)->jump, 1);
}

void JpegSilence (j_common_ptr /*info*/, int /*level*/)
{
}

// Everything that must outlive a jump back from libjpeg's error exit is made before the jump point.
bool EncodeJpeg (const NewDisplay::NativeImage& image, GS::MemoryOChannel& channel)
{
	std::vector<unsigned char> bytes = NativeImageBytes (image, false);
	jpeg_compress_struct info {};
	JpegErrorManager errors {};
	// Fills in all handlers, so the two replacements have to be assigned after it.
	info.err = jpeg_std_error (&errors.base);
	errors.base.error_exit = JpegErrorExit;
	errors.base.emit_message = JpegSilence;
	// Zero on the first pass, non-zero when JpegErrorExit jumps back. The buffer may still be null
	// then, which std::free accepts.
	if (setjmp (errors.jump) != 0) {
		jpeg_destroy_compress (&info);
		std::free (errors.buffer);
		return false;
	}
	jpeg_create_compress (&info);
	// Starting from a null buffer, libjpeg allocates the output with malloc and leaves it to the
	// caller to release.
	jpeg_mem_dest (&info, &errors.buffer, &errors.bufferSize);
	info.image_width = image.GetWidth ();
	info.image_height = image.GetHeight ();
	info.input_components = 3;
	info.in_color_space = JCS_RGB;
	// Chooses its defaults from in_color_space, so that has to be set before, while the quality
	// has to follow or it would be overwritten.
	jpeg_set_defaults (&info);
	jpeg_set_quality (&info, 90, TRUE);
	jpeg_start_compress (&info, TRUE);
	const size_t stride = static_cast<size_t> (image.GetWidth ()) * 3;
	// jpeg_write_scanlines advances next_scanline, which ends the loop. In an image 4 pixels wide
	// the stride is 12, so row 2 starts at byte 24.
	while (info.next_scanline < info.image_height) {
		JSAMPROW row = bytes.data () + info.next_scanline * stride;
		jpeg_write_scanlines (&info, &row, 1);
	}
	jpeg_finish_compress (&info);
	jpeg_destroy_compress (&info);
	// Destroying the compressor does not release the output buffer, so it can still be copied
	// here; it is freed whether or not the channel took it.
	const bool written = channel.Write (errors.buffer, errors.bufferSize);
	std::free (errors.buffer);
	return written;
}

}

namespace NewDisplay {

// Sets valid as its last step, so a refused format, a zero side or a failed allocation returns
// before that. Width and height keep the requested values even then, which is why the pixel
// accessors test valid as well as the ranges.
NativeImage::NativeImage (UInt32 width, UInt32 height, UInt32 bitsPerPixel, const void* initialPixels, double scaleFactor) :
	width (width),
	height (height),
	bitsPerPixel (bitsPerPixel),
	scaleFactor (scaleFactor)
{
	// An injected fault stands for memory that cannot be had.
	if (acstub::Call ("NewDisplay::NativeImage", NativeImageKey (width, height)) != NoError || bitsPerPixel != 32 || width == 0 || height == 0)
		return;
	try {
		// Starts out as transparent black. A count beyond what a vector can hold raises
		// length_error instead of bad_alloc, hence the two handlers.
		pixels.assign (static_cast<size_t> (width) * height, 0u);
	} catch (const std::bad_alloc&) {
		return;
	} catch (const std::length_error&) {
		return;
	}
	if (initialPixels != nullptr) {
		const unsigned char* source = static_cast<const unsigned char*> (initialPixels);
		// The source is read as red, green, blue, alpha bytes without row padding: 10 20 30 FF
		// becomes 0xFF102030. It must hold four bytes for each pixel.
		for (size_t i = 0; i < pixels.size (); ++i, source += 4)
			pixels[i] = (static_cast<UInt32> (source[3]) << 24) | (static_cast<UInt32> (source[0]) << 16) | (static_cast<UInt32> (source[1]) << 8) | source[2];
	}
	valid = true;
}

void NativeImage::SetPixel (UInt32 x, UInt32 y, UInt32 argb)
{
	// Writes outside the image are dropped, and GetPixel answers 0 there, so a caller may run over
	// the edges.
	if (valid && x < width && y < height)
		pixels[static_cast<size_t> (y) * width + x] = argb;
}

UInt32 NativeImage::GetPixel (UInt32 x, UInt32 y) const
{
	return valid && x < width && y < height ? pixels[static_cast<size_t> (y) * width + x] : 0u;
}

void NativeImage::Fill (UInt32 argb)
{
	std::fill (pixels.begin (), pixels.end (), argb);
}

bool NativeImage::Encode (GS::MemoryOChannel& channel, Encoding encoding) const
{
	// The call is registered before valid is looked at, so an invalid image still shows up there.
	// An encoding other than PNG is taken as JPEG.
	if (acstub::Call ("NewDisplay::NativeImage::Encode", encoding == Encoding::PNG ? "PNG" : "JPEG") != NoError || !valid)
		return false;
	try {
		return encoding == Encoding::PNG ? EncodePng (*this, channel) : EncodeJpeg (*this, channel);
	} catch (const std::bad_alloc&) {
		return false;
	}
}

}

namespace GS {

bool MemoryOChannel::Write (const void* data, UInt64 size)
{
	// Returns before data is touched, so a null pointer is fine for an empty write.
	if (size == 0)
		return true;
	try {
		const char* from = static_cast<const char*> (data);
		// Appends, so successive writes join up in the channel.
		bytes.insert (bytes.end (), from, from + size);
	} catch (const std::bad_alloc&) {
		return false;
	} catch (const std::length_error&) {
		return false;
	}
	return true;
}

}

GS::String Base64Converter::Encode (const void* data, UInt64 size)
{
	static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	constexpr size_t LineLength = 76;
	const unsigned char* bytes = static_cast<const unsigned char*> (data);
	std::string text;
	// Rounded up, since an incomplete last group still takes four characters: 4 bytes make 2
	// groups and 8 characters.
	const UInt64 groups = (size + 2) / 3;
	text.reserve (static_cast<size_t> (groups * 4 + groups * 4 / LineLength));
	size_t onLine = 0;
	const auto put = [&] (char c) {
		// The break goes in ahead of the 77th character rather than after the 76th, so the text
		// does not end with a newline: 57 bytes fill one line exactly, and the 58th starts
		// another.
		if (onLine == LineLength) {
			text.push_back ('\n');
			onLine = 0;
		}
		text.push_back (c);
		++onLine;
	};
	for (UInt64 i = 0; i < size; i += 3) {
		const UInt32 remaining = static_cast<UInt32> (std::min<UInt64> (3, size - i));
		// Three bytes form 24 bits that are cut into four 6-bit indices. The bytes of "Man" give
		// "TWFu"; "M" alone gives "TQ==", its absent bytes counting as zero bits and the unused
		// places filled with '='.
		UInt32 triple = static_cast<UInt32> (bytes[i]) << 16;
		if (remaining > 1)
			triple |= static_cast<UInt32> (bytes[i + 1]) << 8;
		if (remaining > 2)
			triple |= bytes[i + 2];
		put (Alphabet[(triple >> 18) & 0x3F]);
		put (Alphabet[(triple >> 12) & 0x3F]);
		put (remaining > 1 ? Alphabet[(triple >> 6) & 0x3F] : '=');
		put (remaining > 2 ? Alphabet[triple & 0x3F] : '=');
	}
	return GS::String (std::move (text));
}
