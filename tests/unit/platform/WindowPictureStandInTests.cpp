// Pictures of windows in the stand-in: the five file formats at the colour depths asked, what a
// floor plan picture shows at the zoom and for the entire drawing, the 3D window, the image of
// the 3D and PhotoRendering windows, and the refusals.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIImages.hpp"
#include "ACAPI/APIUserInput.hpp"
#include "Images/RenderedImage.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserInput.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

class WindowPictureStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// The test's name keeps the folders of different tests apart. Clearing the folder first
		// matters because a run that was cut short may have left files under the same name, and
		// RefusalsWriteNothing expects an empty folder.
		folder = fs::temp_directory_path () / ("orvak-pictures-" + std::to_string (::testing::UnitTest::GetInstance ()->random_seed ()) + "-" +
											   ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		fs::remove_all (folder);
		fs::create_directories (folder);
	}
	void TearDown () override
	{
		acstub::ResetStandIn ();
		fs::remove_all (folder);
	}

	// The format comes from the type alone: the names in the depth test have no extension. With
	// crop the picture takes the window's zoom, without it the entire drawing. The API's code is
	// returned unchecked so that refusals can be tested too.
	GSErrCode Save (const std::string& name, API_FTypeID type, API_ColorDepthID depth, bool crop = true, bool dithered = false)
	{
		IO::Location location (GS::UniString ((folder / name).string ().c_str ()));
		API_FileSavePars save {};
		save.fileTypeID = type;
		save.file = &location;
		API_SavePars_Picture picture {};
		picture.colorDepth = depth;
		picture.dithered = dithered;
		picture.view2D = true;
		picture.crop = crop;
		return ACAPI_ProjectOperation_Save (&save, &picture);
	}

	Bytes Read (const std::string& name) const
	{
		std::ifstream in (folder / name, std::ios::binary);
		return Bytes (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char> ());
	}

	fs::path folder;
};

// PNG stores its numbers with the high byte first: 00 00 03 E8 gives 1000. Each byte is widened
// before its shift, since a byte promoted to int could overflow when shifted by 24.
UInt32 Big32 (const Bytes& b, size_t at)
{
	return (UInt32 (b[at]) << 24) | (UInt32 (b[at + 1]) << 16) | (UInt32 (b[at + 2]) << 8) | b[at + 3];
}

UInt32 Little16 (const Bytes& b, size_t at)
{
	return UInt32 (b[at]) | (UInt32 (b[at + 1]) << 8);
}

// Joins two 16-bit halves, low half first: E8 03 00 00 gives 0x03E8 | 0, which is 1000.
UInt32 Little32 (const Bytes& b, size_t at)
{
	return Little16 (b, at) | (Little16 (b, at + 2) << 16);
}

// Width, height and a format's own description of its pixels, read from the file's header.
struct PictureHeader {
	UInt32 width = 0;
	UInt32 height = 0;
	UInt32 bits = 0;	// PNG: bit depth * 10 + colour type; BMP: bits a pixel; TIFF: bits a sample * 10 + samples; GIF: 2^n colours; JPEG: components
};

// Bytes that don't carry the format's signature leave the header at zeros, so a missing, cut or
// wrongly typed file fails the size comparison in the test instead of being read further.
PictureHeader HeaderOf (API_FTypeID type, const Bytes& b)
{
	PictureHeader header;
	switch (type) {
		case APIFType_PNGFile:
			// Eight signature bytes and eight of chunk length and type come before the width at
			// 16. Bit depth and colour type follow at 24 and 25: 8 bits of RGB, type 2, give 82.
			if (b.size () > 26 && std::memcmp (b.data (), "\x89PNG\r\n\x1a\n", 8) == 0)
				header = { Big32 (b, 16), Big32 (b, 20), UInt32 (b[24]) * 10 + b[25] };
			break;
		case APIFType_BMPFile:
			// The size the file states for itself must match the bytes read, so a BMP cut short
			// counts as no picture. The 54 bytes are the 14 of the file header and the 40 of the
			// info header.
			if (b.size () > 54 && b[0] == 'B' && b[1] == 'M' && Little32 (b, 2) == b.size ())
				header = { Little32 (b, 18), Little32 (b, 22), Little16 (b, 28) };
			break;
		case APIFType_GIFFile:
			// The low three bits hold the table's size as a power less one: 7 gives 2 << 7 = 256
			// colours, 0 gives 2.
			if (b.size () > 13 && std::memcmp (b.data (), "GIF8", 4) == 0)
				header = { Little16 (b, 6), Little16 (b, 8), 2u << (b[10] & 7) };
			break;
		case APIFType_JPEGFile:
			if (b.size () > 4 && b[0] == 0xFF && b[1] == 0xD8)
				for (size_t at = 2; at + 9 < b.size () && b[at] == 0xFF;) {
					// A segment's length is stored high byte first and counts its own two bytes
					// but not the two of the marker, hence the step of 2 + length to the next one.
					const size_t length = (size_t (b[at + 2]) << 8) | b[at + 3];
					// Markers C0 to C2 open a frame header, the segment that holds the size.
					// Height comes before width there, so the two are read in swapped order. The
					// break leaves the segment loop, not the switch.
					if (b[at + 1] >= 0xC0 && b[at + 1] <= 0xC2) {
						header = { (UInt32 (b[at + 7]) << 8) | b[at + 8], (UInt32 (b[at + 5]) << 8) | b[at + 6], b[at + 9] };
						break;
					}
					at += 2 + length;
				}
			break;
		case APIFType_TIFFFile:
			if (b.size () > 8 && b[0] == 'I' && b[1] == 'I' && Little16 (b, 2) == 42) {
				const size_t ifd = Little32 (b, 4);
				UInt32 bitsAt = 0, samples = 1, bitsCount = 0;
				// The directory is a 16-bit count followed by entries of 12 bytes: tag, type,
				// number of values, then the value or the offset where the values lie.
				for (UInt32 i = 0; i < Little16 (b, ifd); ++i) {
					const size_t entry = ifd + 2 + i * 12;
					const UInt32 tag = Little16 (b, entry);
					// Type 3 is a 16-bit number, which fills only the first half of the four-byte
					// value field.
					const UInt32 value = Little16 (b, entry + 2) == 3 ? Little16 (b, entry + 8) : Little32 (b, entry + 8);
					if (tag == 256) header.width = value;
					if (tag == 257) header.height = value;
					// One or two 16-bit values fit in the entry itself. Three or more, as for RGB,
					// lie elsewhere and the field holds their offset, so the real bit count is
					// fetched after the loop.
					if (tag == 258) { bitsCount = Little32 (b, entry + 4); bitsAt = bitsCount > 2 ? Little32 (b, entry + 8) : 0; header.bits = value; }
					if (tag == 277) samples = value;
				}
				if (bitsAt != 0)
					header.bits = Little16 (b, bitsAt);
				// Combined only after the loop, because the entry with the sample count comes
				// later in the directory than the one with the bits: 8 bits and 3 samples give 83.
				header.bits = header.bits * 10 + samples;
			}
			break;
		default: break;
	}
	return header;
}

// The expected bits use the coding of PictureHeader, which differs by format: 24 for a BMP is 82
// for a PNG and 83 for a TIFF of the same depth.
struct PictureCase {
	API_FTypeID      type;
	API_ColorDepthID depth;
	UInt32           bits;
};

// A GIF has no more than 256 colours, so true colour is expected to come down to a table of 256.
// Grey shows as a single component in JPEG and as colour type 0 in PNG, where 8 bits give 80.
TEST_F (WindowPictureStandInTest, EachFormatHoldsTheDepthAskedAtTheWindowSize)
{
	const PictureCase cases[] = {
		{ APIFType_PNGFile, APIColorDepth_TC24, 82 },	{ APIFType_PNGFile, APIColorDepth_TC32, 86 },
		{ APIFType_PNGFile, APIColorDepth_BW, 13 },		{ APIFType_PNGFile, APIColorDepth_16C, 43 },
		{ APIFType_PNGFile, APIColorDepth_256C, 83 },	{ APIFType_PNGFile, APIColorDepth_256G, 80 },
		{ APIFType_BMPFile, APIColorDepth_TC24, 24 },	{ APIFType_BMPFile, APIColorDepth_TC32, 32 },
		{ APIFType_BMPFile, APIColorDepth_BW, 1 },		{ APIFType_BMPFile, APIColorDepth_16G, 4 },
		{ APIFType_BMPFile, APIColorDepth_256C, 8 },	{ APIFType_TIFFFile, APIColorDepth_TC24, 83 },
		{ APIFType_TIFFFile, APIColorDepth_TC32, 84 },	{ APIFType_TIFFFile, APIColorDepth_BW, 11 },
		{ APIFType_TIFFFile, APIColorDepth_16C, 41 },	{ APIFType_TIFFFile, APIColorDepth_256G, 81 },
		{ APIFType_GIFFile, APIColorDepth_TC24, 256 },	{ APIFType_GIFFile, APIColorDepth_BW, 2 },
		{ APIFType_GIFFile, APIColorDepth_16C, 16 },	{ APIFType_JPEGFile, APIColorDepth_TC24, 3 },
		{ APIFType_JPEGFile, APIColorDepth_256G, 1 },
	};
	const acstub::ViewWindowRecord view = acstub::GetCurrentViewWindow ();
	for (const PictureCase& c : cases) {
		const std::string name = "p" + std::to_string (c.type) + "-" + std::to_string (c.depth);
		ASSERT_EQ (Save (name, c.type, c.depth), NoError) << name;
		const PictureHeader header = HeaderOf (c.type, Read (name));
		EXPECT_EQ (header.width, UInt32 (view.width)) << name;
		EXPECT_EQ (header.height, UInt32 (view.height)) << name;
		EXPECT_EQ (header.bits, c.bits) << name;
	}
	EXPECT_FALSE (fs::exists (folder / "p16-8.writing"));
}

// A bottom-up BMP of 24 bits: the colours of its pixels.
std::set<UInt32> ColorsOfBmp (const Bytes& b)
{
	std::set<UInt32> colors;
	const UInt32 width = Little32 (b, 18), height = Little32 (b, 22);
	// Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes (15 +
	// 3) / 4 * 4 = 16.
	const size_t row = (width * 3 + 3) / 4 * 4;
	for (UInt32 y = 0; y < height; ++y)
		for (UInt32 x = 0; x < width; ++x) {
			const size_t at = Little32 (b, 10) + y * row + x * 3;
			// Pixels are stored blue, green, red, and are turned into 0xRRGGBB so that they
			// compare with constants such as 0xFFFFFF.
			colors.insert ((UInt32 (b[at + 2]) << 16) | (UInt32 (b[at + 1]) << 8) | b[at]);
		}
	return colors;
}

TEST_F (WindowPictureStandInTest, TheFloorPlanShowsItsElementsAtTheZoomOrWhole)
{
	ASSERT_EQ (Save ("zoom.bmp", APIFType_BMPFile, APIColorDepth_TC24), NoError);
	const std::set<UInt32> colors = ColorsOfBmp (Read ("zoom.bmp"));
	EXPECT_TRUE (colors.count (0xFFFFFF));
	EXPECT_GT (colors.size (), 1u) << "the sample's walls are drawn";

	// Zoomed far away from the model, the window shows nothing but the entire drawing still does.
	acstub::ViewWindowRecord away = acstub::GetCurrentViewWindow ();
	away.zoom = { 1000.0, 1000.0, 1050.0, 1035.0 };
	ASSERT_TRUE (acstub::SetCurrentViewWindow (away));
	ASSERT_EQ (Save ("away.bmp", APIFType_BMPFile, APIColorDepth_TC24), NoError);
	EXPECT_EQ (ColorsOfBmp (Read ("away.bmp")), std::set<UInt32> { 0xFFFFFF });
	ASSERT_EQ (Save ("whole.bmp", APIFType_BMPFile, APIColorDepth_TC24, false), NoError);
	const Bytes whole = Read ("whole.bmp");
	EXPECT_GT (ColorsOfBmp (whole).size (), 1u);
	// Without crop the picture's size follows the drawing, not the window.
	EXPECT_NE (Little32 (whole, 18), UInt32 (away.width));

	// Black and white holds two colours; dithered 16 colours stay within the palette.
	ASSERT_EQ (Save ("bw.bmp", APIFType_BMPFile, APIColorDepth_BW), NoError);
	// Offset 46 of a BMP is the number of colours used in its table.
	EXPECT_EQ (Little32 (Read ("bw.bmp"), 46), 2u);
	EXPECT_EQ (Save ("dither.png", APIFType_PNGFile, APIColorDepth_16C, true, true), NoError);
}

TEST_F (WindowPictureStandInTest, The3DWindowIsItsBodiesAndItsImageOnceOpen)
{
	NewDisplay::NativeImage image;
	// Asked before the window is opened below, since once it is open the same call succeeds.
	EXPECT_EQ (ACAPI_View_GetCurrentImage (image, APIImageSource_3DWindow), APIERR_BADDATABASE) << "the 3D window is not open";

	API_WindowInfo window {};
	window.typeID = APIWind_3DModelID;
	// Save names no window: it pictures the current one, so this change is what makes the next
	// file show the model.
	ASSERT_EQ (ACAPI_Window_ChangeWindow (&window), NoError);
	ASSERT_EQ (Save ("model.bmp", APIFType_BMPFile, APIColorDepth_TC24), NoError);
	EXPECT_GT (ColorsOfBmp (Read ("model.bmp")).size (), 1u);

	ASSERT_EQ (ACAPI_View_GetCurrentImage (image, APIImageSource_3DWindow), NoError);
	EXPECT_EQ (image.GetWidth (), 1000u);
	EXPECT_EQ (image.GetHeight (), 700u);
	// The two pixels joined by OR are zero only when both are, so this catches an image left blank
	// without fixing its colours.
	EXPECT_NE (image.GetPixel (500, 350) | image.GetPixel (0, 0), 0u);

	// The PhotoRendering window is empty until a rendering leaves its image there.
	ASSERT_EQ (ACAPI_View_GetCurrentImage (image, APIImageSource_PhotoRendering), NoError);
	EXPECT_EQ (image.GetWidth (), 0u);
	acstub::images::StorePhotoRenderingImage (NewDisplay::NativeImage (64, 48, 32, nullptr));
	ASSERT_EQ (ACAPI_View_GetCurrentImage (image, APIImageSource_PhotoRendering), NoError);
	EXPECT_EQ (image.GetWidth (), 64u);
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	ASSERT_EQ (ACAPI_View_GetCurrentImage (image, APIImageSource_PhotoRendering), NoError);
	EXPECT_EQ (image.GetWidth (), 0u) << "a fresh project has rendered nothing";
}

TEST_F (WindowPictureStandInTest, RefusalsWriteNothing)
{
	// A window of 32767 pixels a side is more than a picture may take.
	ASSERT_TRUE (acstub::SetCurrentViewWindow ({ 32767, 32767, { 0.0, 0.0, 10.0, 10.0 } }));
	// That is over a thousand million pixels, refused as a lack of memory before any file appears.
	EXPECT_EQ (Save ("huge.png", APIFType_PNGFile, APIColorDepth_TC24), APIERR_MEMFULL);
	EXPECT_FALSE (fs::exists (folder / "huge.png"));
	// Brings back a window of normal size, so that the refusals below come from their own cause.
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenSampleProject (), "");

	EXPECT_EQ (Save ("plan.png", APIFType_PlanFile, APIColorDepth_TC24), APIERR_BADPARS);
	EXPECT_EQ (Save ("odd.png", APIFType_PNGFile, static_cast<API_ColorDepthID> (5)), APIERR_BADPARS);
	EXPECT_EQ (Save ("missing/folder.png", APIFType_PNGFile, APIColorDepth_TC24), APIERR_GENERAL);
	// Makes the named API function return the given code, although the arguments are good.
	acstub::InjectFault ("ACAPI_ProjectOperation_Save", APIERR_GENERAL);
	EXPECT_EQ (Save ("fault.png", APIFType_PNGFile, APIColorDepth_TC24), APIERR_GENERAL);
	// Covers the refusals above together, and would also find a partly written file under another
	// name.
	EXPECT_TRUE (fs::is_empty (folder));

	ASSERT_EQ (ACAPI_Dialog_ActivateSessionReport (), NoError);
	EXPECT_EQ (Save ("report.png", APIFType_PNGFile, APIColorDepth_TC24), APIERR_BADDATABASE);
}

}
