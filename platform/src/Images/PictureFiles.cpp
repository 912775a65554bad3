// Colour reduction and the five picture file formats: PNG through libpng, JPEG through libjpeg,
// GIF through giflib; BMP and TIFF are simple enough to write here.
#include "Images/PictureFiles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace acstub::images {

namespace {

using Kind = ReducedPicture::Kind;

// ---- colour reduction ------------------------------------------------------------------------

struct PictureRgb {
	// Channels on the scale 0 to 255, kept as doubles because dithering adds fractions to them and
	// can push them outside that range.
	double r;
	double g;
	double b;
};

// Ignores the top byte, so it takes image pixels with alpha as well as palette entries without.
PictureRgb PictureColorOf (UInt32 rgb)
{
	return { static_cast<double> ((rgb >> 16) & 0xFF), static_cast<double> ((rgb >> 8) & 0xFF), static_cast<double> (rgb & 0xFF) };
}

double PictureLuminance (const PictureRgb& c)
{
	// The weights add up to 1, so a grey keeps its level: 100, 100, 100 gives 100. Full green
	// alone gives about 149.7.
	return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

UInt32 PictureGray (UInt32 level)
{
	return (level << 16) | (level << 8) | level;
}

// The sixteen colours of the classic 4-bit palettes.
const std::array<UInt32, 16> PictureSixteenColors = {
	0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
	0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF
};

// 256 colours: a 6 x 6 x 6 cube and 40 greys between its own.
std::vector<UInt32> PictureColorCube ()
{
	// The loop order puts a colour at r * 36 + g * 6 + b, which NearestInCube computes directly.
	// Steps 1, 2, 3 land at 51 as 0x336699. The greys must follow from 216 on.
	std::vector<UInt32> palette;
	for (UInt32 r = 0; r < 6; ++r)
		for (UInt32 g = 0; g < 6; ++g)
			for (UInt32 b = 0; b < 6; ++b)
				palette.push_back (((r * 51) << 16) | ((g * 51) << 8) | (b * 51));
	// Integer division spreads the levels from 3 over 9 up to 246, filling the gaps of 51 between
	// the cube's own greys.
	for (UInt32 i = 0; i < 40; ++i)
		palette.push_back (PictureGray ((i * 255 + 20) / 41 + 3));
	return palette;
}

std::vector<UInt32> PictureGrays (UInt32 count)
{
	std::vector<UInt32> palette;
	// A count of 2 gives 0 and 255, 16 gives steps of 17, and 256 makes each index its own level.
	// The count must be at least 2, or the divisor would be zero.
	for (UInt32 i = 0; i < count; ++i)
		palette.push_back (PictureGray (i * 255 / (count - 1)));
	return palette;
}

// The squared distance is enough, since it is just compared with others.
double PictureDistance (const PictureRgb& a, UInt32 entry)
{
	const PictureRgb b = PictureColorOf (entry);
	return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The nearest entry of a palette; grey palettes compare brightness only.
class PictureQuantizer {
public:
	// Keeps a reference, so the palette must outlive the quantizer. A gray palette has to be
	// evenly spaced as PictureGrays makes it, and a cube one laid out as in PictureColorCube,
	// because indices are calculated from those layouts.
	PictureQuantizer (const std::vector<UInt32>& palette, bool gray, bool cube) : palette (palette), gray (gray), cube (cube) {}

	UInt32 Nearest (const PictureRgb& c) const
	{
		if (gray) {
			// Carried dithering errors can leave the range, so the level is clamped before it
			// becomes an index. With 16 entries, level 100 gives 5.88 and picks entry 6, which is
			// level 102.
			const double level = std::clamp (PictureLuminance (c), 0.0, 255.0);
			return static_cast<UInt32> (std::lround (level * (palette.size () - 1) / 255.0));
		}
		if (cube)
			return NearestInCube (c);
		return Search (c, 0, static_cast<UInt32> (palette.size ()));
	}

private:
	// Needs at least one entry between first and end. The strict comparison keeps the lowest index
	// among equally near entries.
	UInt32 Search (const PictureRgb& c, UInt32 first, UInt32 end) const
	{
		UInt32 best = first;
		double bestDistance = PictureDistance (c, palette[first]);
		for (UInt32 i = first + 1; i < end; ++i) {
			const double distance = PictureDistance (c, palette[i]);
			if (distance < bestDistance) {
				best = i;
				bestDistance = distance;
			}
		}
		return best;
	}

	// The cube's nearest entry is found per channel; a grey may lie nearer still.
	UInt32 NearestInCube (const PictureRgb& c) const
	{
		// Cube levels are multiples of 51, so dividing and rounding finds the nearest one without
		// a search: 130 gives 2.55 and becomes step 3, level 153.
		const auto step = [] (double v) { return static_cast<UInt32> (std::lround (std::clamp (v, 0.0, 255.0) / 51.0)); };
		const UInt32 inCube = step (c.r) * 36 + step (c.g) * 6 + step (c.b);
		const UInt32 grey = Search (c, 216, static_cast<UInt32> (palette.size ()));
		// For the colour 130, 130, 130 the cube offers 153 while the greys offer 127 at index 236,
		// so the grey is taken. A tie goes to the cube.
		return PictureDistance (c, palette[grey]) < PictureDistance (c, palette[inCube]) ? grey : inCube;
	}

	const std::vector<UInt32>& palette;
	bool                       gray;
	bool                       cube;
};

// Each pixel laid over white unless the alpha is kept.
PictureRgb PicturePixel (const NewDisplay::NativeImage& image, UInt32 x, UInt32 y)
{
	const UInt32 argb = image.GetPixel (x, y);
	const double alpha = ((argb >> 24) & 0xFF) / 255.0;
	const PictureRgb c = PictureColorOf (argb);
	// Black with alpha 128 comes out as level 127, and a fully transparent pixel as plain white
	// whatever its colour bytes hold.
	return { c.r * alpha + 255.0 * (1.0 - alpha), c.g * alpha + 255.0 * (1.0 - alpha), c.b * alpha + 255.0 * (1.0 - alpha) };
}

// Fills samples with palette indices, with Floyd-Steinberg error diffusion when dithered. The
// caller must have set the palette, of at most 256 entries as an index is stored in a byte, and
// sized samples to width times height.
void PictureToPalette (const NewDisplay::NativeImage& image, ReducedPicture& picture, bool dithered, bool cube)
{
	const PictureQuantizer quantizer (picture.palette, picture.grayPalette, cube);
	const UInt32 width = picture.width;
	// The errors carried to this row and the next, one more pixel on each side.
	std::vector<PictureRgb> current (width + 2, PictureRgb { 0, 0, 0 });
	std::vector<PictureRgb> next (width + 2, PictureRgb { 0, 0, 0 });
	for (UInt32 y = 0; y < picture.height; ++y) {
		// After the swap this buffer still holds the errors of a row already finished, so it has
		// to be emptied before it collects new ones.
		std::fill (next.begin (), next.end (), PictureRgb { 0, 0, 0 });
		for (UInt32 x = 0; x < width; ++x) {
			PictureRgb c = PicturePixel (image, x, y);
			if (dithered) {
				// Slot x + 1 belongs to pixel x. The shift lets the spreading below reach one
				// pixel to the left and right without testing for the row's ends.
				c.r += current[x + 1].r;
				c.g += current[x + 1].g;
				c.b += current[x + 1].b;
			}
			const UInt32 index = quantizer.Nearest (c);
			picture.samples[static_cast<size_t> (y) * width + x] = static_cast<unsigned char> (index);
			if (!dithered)
				continue;
			const PictureRgb chosen = PictureColorOf (picture.palette[index]);
			// Measured from the colour with its carried errors, so what was not settled here moves
			// on. With black and white, level 100 becomes black and leaves an error of 100, of
			// which 43.75 goes to the right.
			const PictureRgb error { c.r - chosen.r, c.g - chosen.g, c.b - chosen.b };
			const auto spread = [&] (PictureRgb& to, double part) {
				to.r += error.r * part;
				to.g += error.g * part;
				to.b += error.b * part;
			};
			// The four shares add up to 1: the pixel to the right, then below left, below and
			// below right. They go just to pixels that are still to be visited.
			spread (current[x + 2], 7.0 / 16.0);
			spread (next[x], 3.0 / 16.0);
			spread (next[x + 1], 5.0 / 16.0);
			spread (next[x + 2], 1.0 / 16.0);
		}
		// The errors gathered for the row below become the current ones; exchanging the vectors
		// avoids copying.
		std::swap (current, next);
	}
}

// ---- PNG -------------------------------------------------------------------------------------

bool PictureEncodePng (const ReducedPicture& picture, std::vector<unsigned char>& file)
{
	png_image png {};
	png.version = PNG_IMAGE_VERSION;
	png.width = picture.width;
	png.height = picture.height;
	std::vector<unsigned char> colormap;
	switch (picture.kind) {
		case Kind::Palette:
			// libpng packs a palette of 2 or 16 entries into 1 or 4 bits a pixel.
			png.format = PNG_FORMAT_RGB_COLORMAP;
			// The entries are written as three bytes in red, green, blue order, which is how the
			// colormap format chosen above reads them.
			png.colormap_entries = static_cast<png_uint_32> (picture.palette.size ());
			for (UInt32 entry : picture.palette) {
				colormap.push_back (static_cast<unsigned char> (entry >> 16));
				colormap.push_back (static_cast<unsigned char> (entry >> 8));
				colormap.push_back (static_cast<unsigned char> (entry));
			}
			break;
		case Kind::Gray: png.format = PNG_FORMAT_GRAY; break;
		case Kind::RGB: png.format = PNG_FORMAT_RGB; break;
		case Kind::RGBA: png.format = PNG_FORMAT_RGBA; break;
	}
	// Stays null for the formats without a palette.
	const void* map = colormap.empty () ? nullptr : colormap.data ();
	png_alloc_size_t size = 0;
	// The first pass measures the file with a null target; the vector is then sized and the second
	// pass fills it.
	if (!png_image_write_to_memory (&png, nullptr, &size, 0, picture.samples.data (), 0, map)) {
		png_image_free (&png);
		return false;
	}
	file.resize (size);
	const bool written = png_image_write_to_memory (&png, file.data (), &size, 0, picture.samples.data (), 0, map) != 0;
	png_image_free (&png);
	// The second pass sets size to the bytes it really wrote, so the file is trimmed to that.
	file.resize (size);
	return written;
}

// ---- JPEG ------------------------------------------------------------------------------------

struct PictureJpegErrors {
	// Stays first, because PictureJpegExit casts the pointer libjpeg holds to this member into the
	// whole structure.
	jpeg_error_mgr base;
	std::jmp_buf   jump;
	unsigned char* buffer = nullptr;
	unsigned long  bufferSize = 0;
};

void PictureJpegExit (j_common_ptr info)
{
	// A jump runs no destructors on its way, so nothing that owns memory may be created between
	// the setjmp and the last libjpeg call.
	std::longjmp (reinterpret_cast<PictureJpegErrors*> (info->err)->jump, 1);
}

void PictureJpegSilence (j_common_ptr, int)
{
}

// Rows of grey or red-green-blue bytes, made before the jump point so a jump back leaks nothing.
bool PictureEncodeJpeg (const std::vector<unsigned char>& rows, UInt32 width, UInt32 height, bool gray, std::vector<unsigned char>& file)
{
	jpeg_compress_struct info {};
	PictureJpegErrors errors {};
	info.err = jpeg_std_error (&errors.base);
	errors.base.error_exit = PictureJpegExit;
	errors.base.emit_message = PictureJpegSilence;
	// Entered a second time, with a non-zero result, after an error. A side beyond libjpeg's limit
	// is such an error and so ends as false.
	if (setjmp (errors.jump) != 0) {
		jpeg_destroy_compress (&info);
		std::free (errors.buffer);
		return false;
	}
	jpeg_create_compress (&info);
	jpeg_mem_dest (&info, &errors.buffer, &errors.bufferSize);
	info.image_width = width;
	info.image_height = height;
	info.input_components = gray ? 1 : 3;
	info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
	jpeg_set_defaults (&info);
	jpeg_set_quality (&info, 90, TRUE);
	jpeg_start_compress (&info, TRUE);
	// The rows must hold this many bytes times the height, without padding between them.
	const size_t stride = static_cast<size_t> (width) * info.input_components;
	while (info.next_scanline < info.image_height) {
		// libjpeg's row type is not const, though compressing just reads the samples.
		JSAMPROW row = const_cast<unsigned char*> (rows.data ()) + info.next_scanline * stride;
		jpeg_write_scanlines (&info, &row, 1);
	}
	jpeg_finish_compress (&info);
	jpeg_destroy_compress (&info);
	// Copied after libjpeg has finished, because the buffer pointer and size are final from then
	// on.
	file.assign (errors.buffer, errors.buffer + errors.bufferSize);
	std::free (errors.buffer);
	return true;
}

bool PictureJpegOf (const ReducedPicture& picture, std::vector<unsigned char>& file)
{
	const size_t pixels = static_cast<size_t> (picture.width) * picture.height;
	// Gray palettes, such as black and white, become a one-channel JPEG as well. Their entries
	// have three equal bytes, so the low byte of an entry is its level.
	const bool gray = picture.kind == Kind::Gray || (picture.kind == Kind::Palette && picture.grayPalette);
	std::vector<unsigned char> rows;
	rows.reserve (pixels * (gray ? 1 : 3));
	for (size_t i = 0; i < pixels; ++i) {
		switch (picture.kind) {
			case Kind::Gray: rows.push_back (picture.samples[i]); break;
			case Kind::Palette: {
				const UInt32 entry = picture.palette[picture.samples[i]];
				if (gray)
					rows.push_back (static_cast<unsigned char> (entry));
				else {
					rows.push_back (static_cast<unsigned char> (entry >> 16));
					rows.push_back (static_cast<unsigned char> (entry >> 8));
					rows.push_back (static_cast<unsigned char> (entry));
				}
				break;
			}
			case Kind::RGB:
			case Kind::RGBA: {
				const size_t channels = picture.kind == Kind::RGB ? 3 : 4;
				// Copies three bytes and steps by the channel count, so alpha is left out: pixel 2
				// of an RGBA picture starts at byte 8.
				rows.insert (rows.end (), picture.samples.begin () + i * channels, picture.samples.begin () + i * channels + 3);
				break;
			}
		}
	}
	return PictureEncodeJpeg (rows, picture.width, picture.height, gray, file);
}

// ---- little-endian writing -------------------------------------------------------------------

void PicturePut16 (std::vector<unsigned char>& to, UInt32 value)
{
	// The low byte goes first: 0x1234 is written as 34 12.
	to.push_back (static_cast<unsigned char> (value));
	to.push_back (static_cast<unsigned char> (value >> 8));
}

void PicturePut32 (std::vector<unsigned char>& to, UInt32 value)
{
	PicturePut16 (to, value & 0xFFFF);
	PicturePut16 (to, value >> 16);
}

// A row of palette indices or grey levels packed at the bit depth, most significant bits first.
void PicturePackRow (const ReducedPicture& picture, UInt32 y, UInt32 bits, std::vector<unsigned char>& to)
{
	// Expects one sample per pixel, so it suits palette and gray pictures but not RGB or RGBA.
	const unsigned char* row = picture.samples.data () + static_cast<size_t> (y) * picture.width;
	if (bits == 8) {
		to.insert (to.end (), row, row + picture.width);
		return;
	}
	// The bit depth must divide 8, so that no value is split between two bytes.
	const UInt32 perByte = 8 / bits;
	for (UInt32 x = 0; x < picture.width; x += perByte) {
		unsigned char packed = 0;
		for (UInt32 k = 0; k < perByte; ++k) {
			// Places beyond the row's end are filled with 0, so each row starts on a byte of its
			// own. At 4 bits, indices 3 and 10 pack into 0x3A; at 1 bit, the row 1, 0, 1 gives
			// 0xA0.
			const unsigned char value = x + k < picture.width ? row[x + k] : 0;
			packed |= static_cast<unsigned char> (value << (8 - bits * (k + 1)));
		}
		to.push_back (packed);
	}
}

// ---- BMP -------------------------------------------------------------------------------------

// Palettes and greys as 1, 4 or 8 bit indices, true colour as 24 bits, with alpha as 32; rows
// bottom-up, each padded to four bytes.
bool PictureEncodeBmp (const ReducedPicture& picture, std::vector<unsigned char>& file)
{
	std::vector<UInt32> palette = picture.palette;
	UInt32 bits = picture.bitsPerIndex;
	if (picture.kind == Kind::Gray) {
		// BMP has no kind for plain grey levels, so they get a palette in which entry i is level
		// i, and the samples serve as indices unchanged.
		palette = PictureGrays (256);
		bits = 8;
	} else if (picture.kind == Kind::RGB)
		bits = 24;
	else if (picture.kind == Kind::RGBA)
		bits = 32;
	// Rounded up to whole 32-bit units: 5 pixels at 24 bits are 120 bits and take 16 bytes, the
	// last one padding. The 64-bit type keeps wide rows from wrapping.
	const UInt64 rowBytes = (static_cast<UInt64> (picture.width) * bits + 31) / 32 * 4;
	// The file header, the information header and four bytes for each palette entry; true colour
	// has an empty palette, so its pixels start at 54.
	const UInt64 headerBytes = 14 + 40 + palette.size () * 4;
	const UInt64 fileBytes = headerBytes + rowBytes * picture.height;
	// The header stores the file size in 32 bits, so a larger picture is refused before a byte is
	// written.
	if (fileBytes > 0xFFFFFFFFull)
		return false;
	file.clear ();
	file.reserve (static_cast<size_t> (fileBytes));
	file.push_back ('B');
	file.push_back ('M');
	PicturePut32 (file, static_cast<UInt32> (fileBytes));
	PicturePut32 (file, 0);
	PicturePut32 (file, static_cast<UInt32> (headerBytes));
	PicturePut32 (file, 40);
	PicturePut32 (file, picture.width);
	PicturePut32 (file, picture.height);	// positive: bottom-up
	PicturePut16 (file, 1);
	PicturePut16 (file, bits);
	PicturePut32 (file, 0);					// no compression
	PicturePut32 (file, static_cast<UInt32> (rowBytes * picture.height));
	PicturePut32 (file, 2835);				// 72 dots per inch
	PicturePut32 (file, 2835);
	PicturePut32 (file, static_cast<UInt32> (palette.size ()));
	PicturePut32 (file, 0);
	for (UInt32 entry : palette)
		PicturePut32 (file, entry);			// blue, green, red, 0
	std::vector<unsigned char> row;
	// The test comes before the decrement, so an unsigned y counts from height - 1 down to 0 and
	// stops without wrapping.
	for (UInt32 y = picture.height; y-- > 0;) {
		row.clear ();
		if (bits <= 8)
			PicturePackRow (picture, y, bits, row);
		else {
			const size_t channels = bits / 8;
			const unsigned char* source = picture.samples.data () + static_cast<size_t> (y) * picture.width * channels;
			for (UInt32 x = 0; x < picture.width; ++x, source += channels) {
				// The samples run red, green, blue, while BMP stores the blue byte first.
				row.push_back (source[2]);
				row.push_back (source[1]);
				row.push_back (source[0]);
				if (channels == 4)
					row.push_back (source[3]);
			}
		}
		row.resize (static_cast<size_t> (rowBytes), 0);
		file.insert (file.end (), row.begin (), row.end ());
	}
	return true;
}

// ---- TIFF ------------------------------------------------------------------------------------

struct PictureTiffEntry {
	// One directory entry of a TIFF. The count is the number of values, not of bytes, and the
	// value bytes decide by their size whether they fit into the entry itself.
	UInt32 tag;
	UInt32 type;	// 3 SHORT, 4 LONG, 5 RATIONAL
	UInt32 count;
	std::vector<unsigned char> value;	// little-endian
};

// Keeps the low 16 bits of each value. Up to two values fit into the entry's four bytes; the three
// bit depths of an RGB picture take six and go behind the directory.
PictureTiffEntry PictureTiffShorts (UInt32 tag, const std::vector<UInt32>& values)
{
	PictureTiffEntry entry { tag, 3, static_cast<UInt32> (values.size ()), {} };
	for (UInt32 value : values)
		PicturePut16 (entry.value, value);
	return entry;
}

PictureTiffEntry PictureTiffLong (UInt32 tag, UInt32 value)
{
	PictureTiffEntry entry { tag, 4, 1, {} };
	PicturePut32 (entry.value, value);
	return entry;
}

// Two 32-bit numbers make eight bytes, so a rational lands behind the directory.
PictureTiffEntry PictureTiffRational (UInt32 tag, UInt32 numerator, UInt32 denominator)
{
	PictureTiffEntry entry { tag, 5, 1, {} };
	PicturePut32 (entry.value, numerator);
	PicturePut32 (entry.value, denominator);
	return entry;
}

// A baseline TIFF, uncompressed, in one strip: black and white as bilevel, other palettes as
// palette colour, greys as greyscale, true colour as RGB (with unassociated alpha).
bool PictureEncodeTiff (const ReducedPicture& picture, std::vector<unsigned char>& file)
{
	std::vector<unsigned char> pixels;
	UInt32 samplesPerPixel = 1;
	UInt32 bits = 8;
	UInt32 photometric = 1;	// grey, black is zero
	// Greyscale with black as zero suits two entries because PictureGrays puts black at 0 and
	// white at 1. A palette of 16 greys still goes out as palette colour with a map.
	const bool bilevel = picture.kind == Kind::Palette && picture.palette.size () == 2;
	switch (picture.kind) {
		case Kind::Palette:
			bits = picture.bitsPerIndex;
			photometric = bilevel ? 1 : 3;
			for (UInt32 y = 0; y < picture.height; ++y)
				PicturePackRow (picture, y, bits, pixels);
			break;
		case Kind::Gray: pixels = picture.samples; break;
		case Kind::RGB:
		case Kind::RGBA:
			samplesPerPixel = picture.kind == Kind::RGB ? 3 : 4;
			photometric = 2;
			pixels = picture.samples;
			break;
	}
	// Offsets in the file are 32 bits wide. The 4096 bytes held back cover the header, the
	// directory and its values, the largest being the 1536-byte colour map.
	if (pixels.size () > 0xFFFFFFF0ull - 4096)
		return false;
	std::vector<PictureTiffEntry> entries;
	// TIFF wants the tags in ascending order, so new ones have to be put in by number. The
	// optional 320 and 338 come last for that reason.
	entries.push_back (PictureTiffLong (256, picture.width));
	entries.push_back (PictureTiffLong (257, picture.height));
	entries.push_back (PictureTiffShorts (258, std::vector<UInt32> (samplesPerPixel, bits)));
	entries.push_back (PictureTiffShorts (259, { 1 }));
	entries.push_back (PictureTiffShorts (262, { photometric }));
	// This is entries[5], which is patched by that index once the layout is known. An entry added
	// before it would shift the index.
	entries.push_back (PictureTiffLong (273, 0));	// the strip's offset, set below
	entries.push_back (PictureTiffShorts (277, { samplesPerPixel }));
	entries.push_back (PictureTiffLong (278, picture.height));
	entries.push_back (PictureTiffLong (279, static_cast<UInt32> (pixels.size ())));
	entries.push_back (PictureTiffRational (282, 72, 1));
	entries.push_back (PictureTiffRational (283, 72, 1));
	entries.push_back (PictureTiffShorts (296, { 2 }));
	if (photometric == 3) {
		// All reds, then all greens, then all blues, 16 bits each, for every possible index.
		std::vector<UInt32> map (3u << bits, 0);
		const UInt32 size = 1u << bits;
		for (UInt32 i = 0; i < picture.palette.size () && i < size; ++i) {
			// Multiplying by 257 repeats the byte and so stretches 8 bits to 16: 255 becomes 65535
			// and 0x80 becomes 0x8080. At 8 bits, the green of index i is at 256 + i and its blue
			// at 512 + i.
			map[i] = ((picture.palette[i] >> 16) & 0xFF) * 257;
			map[size + i] = ((picture.palette[i] >> 8) & 0xFF) * 257;
			map[2 * size + i] = (picture.palette[i] & 0xFF) * 257;
		}
		entries.push_back (PictureTiffShorts (320, map));
	}
	if (samplesPerPixel == 4)
		entries.push_back (PictureTiffShorts (338, { 2 }));
	// Header, the directory, the values that do not fit into their entry, then the pixels.
	const UInt32 directoryBytes = 2 + static_cast<UInt32> (entries.size ()) * 12 + 4;
	// The header takes 8 bytes. A grey picture has 12 entries, so its directory takes 2 + 144 + 4
	// = 150 bytes and the values start at 158; its two resolutions add 16, which puts the pixels
	// at 174.
	UInt32 extraAt = 8 + directoryBytes;
	UInt32 extraBytes = 0;
	// Adds up the values as they will be written, rounded to an even size. The padding in the
	// writing loop has to follow the same rule, or the strip's offset would be wrong.
	for (const PictureTiffEntry& entry : entries)
		if (entry.value.size () > 4)
			extraBytes += static_cast<UInt32> ((entry.value.size () + 1) / 2 * 2);
	const UInt32 pixelsAt = extraAt + extraBytes;
	std::memcpy (entries[5].value.data (), &pixelsAt, 4);	// little-endian hosts only, as everywhere here
	file.clear ();
	file.reserve (pixelsAt + pixels.size ());
	file.insert (file.end (), { 'I', 'I', 42, 0 });
	// The directory starts right behind this 8-byte header.
	PicturePut32 (file, 8);
	PicturePut16 (file, static_cast<UInt32> (entries.size ()));
	std::vector<unsigned char> extra;
	for (const PictureTiffEntry& entry : entries) {
		PicturePut16 (file, entry.tag);
		PicturePut16 (file, entry.type);
		PicturePut32 (file, entry.count);
		if (entry.value.size () <= 4) {
			std::vector<unsigned char> value = entry.value;
			// Short values sit at the front of the four bytes, with zeros behind them.
			value.resize (4, 0);
			file.insert (file.end (), value.begin (), value.end ());
		} else {
			// The offset is taken before the value is appended, so it points to the value's first
			// byte.
			PicturePut32 (file, extraAt + static_cast<UInt32> (extra.size ()));
			extra.insert (extra.end (), entry.value.begin (), entry.value.end ());
			if (extra.size () % 2 != 0)
				extra.push_back (0);
		}
	}
	PicturePut32 (file, 0);	// no further directory
	file.insert (file.end (), extra.begin (), extra.end ());
	file.insert (file.end (), pixels.begin (), pixels.end ());
	return true;
}

// ---- GIF -------------------------------------------------------------------------------------

int PictureGifWrite (GifFileType* gif, const GifByteType* bytes, int size)
{
	// UserData is the vector that PictureEncodeGif passed to EGifOpen. The exception is stopped
	// here because it must not travel through giflib's C code; a returned count other than size
	// tells giflib that the write failed.
	std::vector<unsigned char>& file = *static_cast<std::vector<unsigned char>*> (gif->UserData);
	try {
		file.insert (file.end (), bytes, bytes + size);
	} catch (const std::bad_alloc&) {
		return 0;
	}
	return size;
}

// Palettes only; the map's size is a power of two, as GIF wants.
bool PictureEncodeGif (const ReducedPicture& picture, std::vector<unsigned char>& file)
{
	// GIF stores its sides in 16 bits, and its pixels are indices into a map of at most 256
	// colours.
	if (picture.kind != Kind::Palette || picture.width > 0xFFFF || picture.height > 0xFFFF)
		return false;
	// The sizes 2, 16 and 256 stay as they are; 5 entries would get a map of 8, the rest of it
	// black.
	int mapSize = 2;
	while (mapSize < static_cast<int> (picture.palette.size ()))
		mapSize *= 2;
	std::vector<GifColorType> colors (mapSize, GifColorType { 0, 0, 0 });
	for (size_t i = 0; i < picture.palette.size (); ++i)
		colors[i] = { static_cast<GifByteType> (picture.palette[i] >> 16), static_cast<GifByteType> (picture.palette[i] >> 8),
					  static_cast<GifByteType> (picture.palette[i]) };
	file.clear ();
	int error = 0;
	GifFileType* gif = EGifOpen (&file, PictureGifWrite, &error);
	if (gif == nullptr)
		return false;
	ColorMapObject* map = GifMakeMapObject (mapSize, colors.data ());
	// The chain stops at the first failure and the loop below is then skipped, but the code still
	// goes on to release the map and close the file.
	bool written = map != nullptr &&
				   EGifPutScreenDesc (gif, static_cast<int> (picture.width), static_cast<int> (picture.height), 8, 0, map) == GIF_OK &&
				   EGifPutImageDesc (gif, 0, 0, static_cast<int> (picture.width), static_cast<int> (picture.height), false, nullptr) == GIF_OK;
	for (UInt32 y = 0; written && y < picture.height; ++y) {
		GifPixelType* row = const_cast<GifPixelType*> (picture.samples.data () + static_cast<size_t> (y) * picture.width);
		written = EGifPutLine (gif, row, static_cast<int> (picture.width)) == GIF_OK;
	}
	// giflib made its own copy of the map for the screen, so this one can go before the file is
	// closed. A null map is accepted.
	GifFreeMapObject (map);
	// Closing writes the end of the file and releases gif, so it has to run after a failure too,
	// and its own failure spoils the picture.
	const bool closed = EGifCloseFile (gif, &error) == GIF_OK;
	return written && closed;
}

}

// Keeps unknown depths away from ReducePicture, which would treat them as 24-bit colour.
bool IsPictureDepth (Int32 depth)
{
	switch (depth) {
		case APIColorDepth_BW:
		case APIColorDepth_16C:
		case APIColorDepth_256C:
		case APIColorDepth_16G:
		case APIColorDepth_256G:
		case APIColorDepth_TC24:
		case APIColorDepth_TC32: return true;
		default: return false;
	}
}

bool IsPictureFileType (Int32 type)
{
	// Relies on the picture types being numbered without a gap from PNG to GIF; EncodePicture has
	// a case for five of them.
	return type >= APIFType_PNGFile && type <= APIFType_GIFFile;
}

// Settles the kind and palette from the depth, then fills samples row by row from the top.
// Dithering applies to palettes alone; the other kinds ignore the flag.
ReducedPicture ReducePicture (const NewDisplay::NativeImage& image, API_ColorDepthID depth, bool dithered)
{
	ReducedPicture picture;
	picture.width = image.GetWidth ();
	picture.height = image.GetHeight ();
	const size_t pixels = static_cast<size_t> (picture.width) * picture.height;
	switch (depth) {
		case APIColorDepth_BW:
		case APIColorDepth_16G:
			picture.kind = Kind::Palette;
			picture.grayPalette = true;
			picture.bitsPerIndex = depth == APIColorDepth_BW ? 1 : 4;
			picture.palette = PictureGrays (depth == APIColorDepth_BW ? 2 : 16);
			break;
		case APIColorDepth_16C:
			picture.kind = Kind::Palette;
			picture.bitsPerIndex = 4;
			picture.palette.assign (PictureSixteenColors.begin (), PictureSixteenColors.end ());
			break;
		case APIColorDepth_256C:
			picture.kind = Kind::Palette;
			picture.palette = PictureColorCube ();
			break;
		case APIColorDepth_256G: picture.kind = Kind::Gray; break;
		case APIColorDepth_TC32: picture.kind = Kind::RGBA; break;
		default: picture.kind = Kind::RGB; break;
	}
	const size_t channels = picture.kind == Kind::RGB ? 3 : picture.kind == Kind::RGBA ? 4 : 1;
	// Sized in advance because both ways of filling it write by index.
	picture.samples.assign (pixels * channels, 0);
	if (picture.kind == Kind::Palette) {
		PictureToPalette (image, picture, dithered, depth == APIColorDepth_256C);
		return picture;
	}
	size_t at = 0;
	for (UInt32 y = 0; y < picture.height; ++y)
		for (UInt32 x = 0; x < picture.width; ++x) {
			if (picture.kind == Kind::RGBA) {
				const UInt32 argb = image.GetPixel (x, y);
				// Alpha is kept here, so the colour goes out as stored and is not laid over white.
				picture.samples[at++] = static_cast<unsigned char> (argb >> 16);
				picture.samples[at++] = static_cast<unsigned char> (argb >> 8);
				picture.samples[at++] = static_cast<unsigned char> (argb);
				picture.samples[at++] = static_cast<unsigned char> (argb >> 24);
				continue;
			}
			const PictureRgb c = PicturePixel (image, x, y);
			if (picture.kind == Kind::Gray) {
				picture.samples[at++] = static_cast<unsigned char> (std::lround (std::clamp (PictureLuminance (c), 0.0, 255.0)));
				continue;
			}
			// A colour laid over white stays within 0 to 255, so it is rounded without clamping.
			picture.samples[at++] = static_cast<unsigned char> (std::lround (c.r));
			picture.samples[at++] = static_cast<unsigned char> (std::lround (c.g));
			picture.samples[at++] = static_cast<unsigned char> (std::lround (c.b));
		}
	return picture;
}

// On false the content of file is not defined by this function, so the result has to be checked
// before the bytes are used. Running out of memory while reducing or encoding also ends as false.
bool EncodePicture (const NewDisplay::NativeImage& image, API_ColorDepthID depth, bool dithered, API_FTypeID type, std::vector<unsigned char>& file)
{
	if (!image.IsValid () || !IsPictureDepth (depth))
		return false;
	try {
		switch (type) {
			case APIFType_PNGFile: return PictureEncodePng (ReducePicture (image, depth, dithered), file);
			case APIFType_JPEGFile: return PictureJpegOf (ReducePicture (image, depth, dithered), file);
			case APIFType_BMPFile: return PictureEncodeBmp (ReducePicture (image, depth, dithered), file);
			case APIFType_TIFFFile: return PictureEncodeTiff (ReducePicture (image, depth, dithered), file);
			case APIFType_GIFFile: {
				// Greys keep their 256 levels; true colour takes the 256 colour palette.
				ReducedPicture picture = ReducePicture (image, depth == APIColorDepth_TC24 || depth == APIColorDepth_TC32 ? APIColorDepth_256C : depth, dithered);
				// With 256 greys, entry i is level i, so the samples already are the right indices
				// and just the description of the picture changes. PictureEncodeGif accepts no
				// other kind than a palette.
				if (picture.kind == Kind::Gray) {
					picture.kind = Kind::Palette;
					picture.grayPalette = true;
					picture.palette = PictureGrays (256);
				}
				return PictureEncodeGif (picture, file);
			}
			default: return false;
		}
	} catch (const std::bad_alloc&) {
		return false;
	} catch (const std::length_error&) {
		return false;
	}
}

}
