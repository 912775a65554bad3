// The stand-in's native images and base64 text, and the preview and room image calls that draw
// into them: what is drawn where, in which colour, and how each call refuses.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/Base64.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/MemoryOChannel.hpp"
#include "Graphix/NativeImage.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using NewDisplay::NativeImage;

// Pixels are 32-bit values with alpha in the top byte, then red, green and blue, so opaque white
// has all bits set and opaque red is 0xFFFF0000.
constexpr UInt32 White = 0xFFFFFFFFu;

class ImageStandInTest : public ::testing::Test {
protected:
	// Tests here set pens and add elements to a project shared by the whole process. Resetting on
	// both sides keeps a test from seeing what an earlier one left, and leaves nothing behind for
	// the next.
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Encodes into a channel local to this call and copies the bytes out, since the channel ends with
// the call. The outcome goes to ok when the caller passes it; without it a failed encoding goes
// unnoticed here.
std::vector<unsigned char> Encoded (const NativeImage& image, NativeImage::Encoding encoding, bool* ok = nullptr)
{
	GS::MemoryOChannel channel;
	const bool encoded = image.Encode (channel, encoding);
	if (ok != nullptr)
		*ok = encoded;
	return std::vector<unsigned char> (channel.GetDestination (), channel.GetDestination () + channel.GetDataSize ());
}

// Reads four bytes, most significant first, as PNG stores its numbers: 00 00 00 07 gives 7. There
// is no range check, so the caller must first make sure that at + 3 lies within the bytes.
UInt32 BigEndian32 (const std::vector<unsigned char>& bytes, size_t at)
{
	return (UInt32 (bytes[at]) << 24) | (UInt32 (bytes[at + 1]) << 16) | (UInt32 (bytes[at + 2]) << 8) | bytes[at + 3];
}

// Width and height from the first start-of-frame segment of a JPEG file; 0, 0 when there is none.
std::pair<UInt32, UInt32> JpegSize (const std::vector<unsigned char>& bytes)
{
	// Starts behind the two-byte start-of-image marker and goes from segment to segment. The bound
	// keeps at + 8 readable, the last byte taken from a frame segment.
	for (size_t at = 2; at + 9 < bytes.size ();) {
		if (bytes[at] != 0xFF)
			break;
		const unsigned char marker = bytes[at + 1];
		const size_t length = (size_t (bytes[at + 2]) << 8) | bytes[at + 3];
		// After the marker and the length come one precision byte, two bytes of height and two of
		// width. Height comes first in the file, so the pair is built from the later bytes to
		// return width before height.
		if (marker >= 0xC0 && marker <= 0xC2)
			return { (UInt32 (bytes[at + 7]) << 8) | bytes[at + 8], (UInt32 (bytes[at + 5]) << 8) | bytes[at + 6] };
		// The stored length counts its own two bytes but not the two of the marker, hence the
		// extra 2. Without it the next step would land inside the segment and stop at a byte that
		// is not 0xFF.
		at += 2 + length;
	}
	return { 0, 0 };
}

struct Census {
	size_t white = 0;
	size_t ofColor = 0;
	size_t other = 0;
};

// Puts each pixel in exactly one counter, so the three add up to width times height. White is
// tested first: asked to count white, it would report all of it under white and none under
// ofColor.
Census Count (const NativeImage& image, UInt32 color)
{
	Census census;
	for (UInt32 y = 0; y < image.GetHeight (); ++y)
		for (UInt32 x = 0; x < image.GetWidth (); ++x) {
			const UInt32 pixel = image.GetPixel (x, y);
			(pixel == White ? census.white : pixel == color ? census.ofColor : census.other)++;
		}
	return census;
}

}

TEST (Base64Converter, EncodesStandardBase64WithALineFeedAfterEvery76Characters)
{
	// One, two and three bytes cover both lengths of padding and none. The last case reaches the
	// characters beyond letters and digits, and its explicit length of 4 keeps the string from
	// ending at the zero byte.
	const struct {
		std::string bytes;
		std::string text;
	} cases[] = {
		{ "", "" },
		{ "f", "Zg==" },
		{ "fo", "Zm8=" },
		{ "foo", "Zm9v" },
		{ std::string ("\xFF\xFE\x00\x10", 4), "//4AEA==" },	// a zero byte inside
	};
	for (const auto& c : cases)
		EXPECT_EQ (Base64Converter::Encode (c.bytes.data (), c.bytes.size ()).ToStd (), c.text) << c.text;

	// 57 bytes make exactly one full line; one byte more starts a second.
	const std::string full (57, 'a');
	// 57 bytes are 19 groups of three and give 19 * 4 = 76 characters. The line feed stands
	// between lines, not after the last, so a text of exactly one line has none.
	EXPECT_EQ (Base64Converter::Encode (full.data (), full.size ()).ToStd ().find ('\n'), std::string::npos);
	const std::string more (58, 'a');
	const std::string text = Base64Converter::Encode (more.data (), more.size ()).ToStd ();
	ASSERT_EQ (text.size (), 76u + 1u + 4u);
	EXPECT_EQ (text[76], '\n');
	EXPECT_EQ (text.substr (77), "YQ==");
}

TEST_F (ImageStandInTest, AnImageEncodesAsPngAndJpegOfItsSize)
{
	// Width and height differ so that an encoder or a reader that swapped them would fail the size
	// checks below.
	NativeImage image (7, 3, 32, nullptr, 1.0);
	ASSERT_TRUE (image.IsValid ());
	EXPECT_EQ (image.GetScaleFactor (), 1.0);
	image.Fill (White);
	image.SetPixel (6, 2, 0xFFFF0000u);
	EXPECT_EQ (image.GetPixel (6, 2), 0xFFFF0000u);
	EXPECT_EQ (image.GetPixel (7, 2), 0u);		// outside: read as nothing, written nowhere

	bool ok = false;
	const std::vector<unsigned char> png = Encoded (image, NativeImage::Encoding::PNG, &ok);
	ASSERT_TRUE (ok);
	// 33 bytes are the 8 of the signature and the whole header chunk: 4 of length, 4 of type, 13
	// of data and 4 of checksum. The reads up to byte 23 below rely on this check.
	ASSERT_GT (png.size (), 33u);
	EXPECT_EQ (std::string (png.begin (), png.begin () + 8), "\x89PNG\r\n\x1A\n");
	EXPECT_EQ (std::string (png.begin () + 12, png.begin () + 16), "IHDR");
	EXPECT_EQ (BigEndian32 (png, 16), 7u);
	EXPECT_EQ (BigEndian32 (png, 20), 3u);

	const std::vector<unsigned char> jpeg = Encoded (image, NativeImage::Encoding::JPEG, &ok);
	ASSERT_TRUE (ok);
	ASSERT_GT (jpeg.size (), 4u);
	EXPECT_EQ (jpeg[0], 0xFF);
	EXPECT_EQ (jpeg[1], 0xD8);
	EXPECT_EQ (jpeg[jpeg.size () - 2], 0xFF);
	EXPECT_EQ (jpeg.back (), 0xD9);
	// The size is read back from the frame segment, because the start and end markers above say
	// nothing about the dimensions.
	EXPECT_EQ (JpegSize (jpeg), std::make_pair (7u, 3u));
}

TEST_F (ImageStandInTest, AFailedAllocationOrEncoderIsObservable)
{
	// The fault hits the next image made. It is spent by the time the last image of this test is
	// built, which must be valid again.
	acstub::InjectFault ("NewDisplay::NativeImage", APIERR_MEMFULL);
	const NativeImage failed (16, 16, 32, nullptr, 1.0);
	EXPECT_FALSE (failed.IsValid ());
	// Starts as true so that the false below can come only from the failed encoding.
	bool ok = true;
	Encoded (failed, NativeImage::Encoding::PNG, &ok);
	EXPECT_FALSE (ok);
	EXPECT_FALSE (NativeImage (16, 16, 24, nullptr, 1.0).IsValid ());

	const NativeImage image (16, 16, 32, nullptr, 1.0);
	ASSERT_TRUE (image.IsValid ());
	// The last argument limits the fault to JPEG. The PNG encoding in between neither fails nor
	// uses the fault up, so the JPEG one after it still does.
	acstub::InjectFault ("NewDisplay::NativeImage::Encode", APIERR_GENERAL, acstub::FaultMode::Next, 1, "JPEG");
	Encoded (image, NativeImage::Encoding::PNG, &ok);
	EXPECT_TRUE (ok);
	Encoded (image, NativeImage::Encoding::JPEG, &ok);
	EXPECT_FALSE (ok);
}

TEST_F (ImageStandInTest, APreviewDrawsTheElementInItsPenColourOnWhiteInEveryView)
{
	acstub::SetPen (5, { 0.0, 0.0, 1.0 }, 0.18);
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	// The element is read with its memo, changed in one field and stored whole again, so the pen
	// is the one thing that differs from the wall as it was added.
	ASSERT_TRUE (acstub::GetStoredElement (wall, record, &memo));
	record.wall.contPen = 5;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));

	for (API_ImageViewID view : { APIImage_Model2D, APIImage_Model3D, APIImage_Section }) {
		NativeImage image (64, 48, 32, nullptr, 1.0);
		API_VisualOverriddenImage request {};
		request.view = view;
		request.nativeImagePtr = &image;
		ASSERT_EQ (ACAPI_GraphicalOverride_GetVisualOverriddenImage (wall, &request), NoError) << view;
		// Pen 5 was set to pure blue, which is 0xFF0000FF as a pixel. As no other colour may
		// occur, blended edge pixels would fail the test too.
		const Census census = Count (image, 0xFF0000FFu);
		EXPECT_GT (census.ofColor, 40u) << view;	// the 10 m wall spans the width
		EXPECT_EQ (census.other, 0u) << view;
		EXPECT_GT (census.white, census.ofColor) << view;
		// The margin stays free: nothing is drawn on the border rows and columns.
		for (UInt32 x = 0; x < 64; ++x)
			EXPECT_EQ (image.GetPixel (x, 0), White) << view;
		// On success the call hands over a handle holding the guids of what it drew, here a single
		// one. The caller owns it, so it is freed at the end of each pass, before the request goes
		// out of scope.
		ASSERT_NE (request.drawnElements, nullptr);
		ASSERT_EQ (BMGetHandleSize (request.drawnElements), GSSize (sizeof (API_Guid)));
		API_Guid drawn;
		std::memcpy (&drawn, *request.drawnElements, sizeof drawn);
		EXPECT_EQ (drawn, wall);
		BMKillHandle (&request.drawnElements);
	}
}

TEST_F (ImageStandInTest, APreviewRefusesWhatItCannotDraw)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0);
	NativeImage image (8, 8, 32, nullptr, 1.0);
	API_VisualOverriddenImage request {};
	// View and image are valid here, so the two refusals that follow are due to the guid alone:
	// first the null guid, then a well-formed one that no element has.
	request.view = APIImage_Model3D;
	request.nativeImagePtr = &image;
	EXPECT_EQ (ACAPI_GraphicalOverride_GetVisualOverriddenImage (APINULLGuid, &request), APIERR_BADID);
	EXPECT_EQ (ACAPI_GraphicalOverride_GetVisualOverriddenImage (APIGuidFromString ("0BADF00D-0000-4000-8000-000000000001"), &request), APIERR_BADID);
	EXPECT_EQ (request.drawnElements, nullptr);

	acstub::InjectFault ("NewDisplay::NativeImage", APIERR_MEMFULL);
	// The injected fault leaves this image without pixels. The call must notice that by itself and
	// refuse, although the pointer is not null and the wall exists.
	NativeImage failed (8, 8, 32, nullptr, 1.0);
	request.nativeImagePtr = &failed;
	EXPECT_EQ (ACAPI_GraphicalOverride_GetVisualOverriddenImage (wall, &request), APIERR_BADPARS);
	request.nativeImagePtr = &image;
	// The good image is back in the request, so this refusal comes from a view outside the three
	// that the preview test draws.
	request.view = static_cast<API_ImageViewID> (3);
	EXPECT_EQ (ACAPI_GraphicalOverride_GetVisualOverriddenImage (wall, &request), APIERR_BADPARS);
	EXPECT_EQ (request.drawnElements, nullptr);
}

TEST_F (ImageStandInTest, ARoomImageDrawsTheZoneAtTheScaleOnTheBackground)
{
	API_Attribute category {};
	category.zoneCat.rgb = { 0.0, 1.0, 0.0 };
	const API_AttributeIndex categoryIndex = acstub::AddAttribute (API_ZoneCatID, "Office", &category);
	acstub::SetPen (1, { 0.0, 0.0, 0.0 }, 0.18);
	const API_Guid zone = acstub::AddZone ({ { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, "Office", "1");
	API_Element record {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (zone, record, &memo));
	// Ties the zone to the green category, from which its fill colour is taken. Without this the
	// colour checked at the centre would not be known.
	record.zone.catInd = categoryIndex;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));

	NativeImage image (256, 256, 32, nullptr, 1.0);
	API_RoomImage request {};
	request.guid = zone;
	request.offset = 0.001;
	request.scale = 0.005;
	request.backgroundColor = { 1.0, 0.0, 0.0 };
	request.nativeImagePtr = &image;
	ASSERT_EQ (ACAPI_Element_GetRoomImage (&request), NoError);
	EXPECT_EQ (image.GetPixel (0, 0), 0xFFFF0000u);
	// Tinted means halfway to white: green stays at 0xFF while red and blue rise from 0 to 0x80.
	// The zone is centred, so the middle pixel lies well inside it.
	EXPECT_EQ (image.GetPixel (128, 128), 0xFF80FF80u);	// the green category, tinted
	// At 1:200 and 72 dpi a metre is 14.2 pixels: the 4 m zone spans about 57 of them, outline included.
	UInt32 first = 256, last = 0;
	// Walks the middle row and keeps the first and last pixel that is not background. If nothing
	// were drawn, last - first would wrap to a huge number and the width check would fail.
	for (UInt32 x = 0; x < 256; ++x)
		if (image.GetPixel (x, 128) != 0xFFFF0000u) {
			first = std::min (first, x);
			last = x;
		}
	// 4 m at 0.005 are 0.02 m on paper, or 0.787 inch, which at 72 dpi makes 56.7 pixels. The
	// tolerance of 2 leaves room for rounding and the outline.
	EXPECT_NEAR (double (last - first + 1), 4.0 * 0.005 / 0.0254 * 72.0, 2.0);
	EXPECT_EQ (image.GetPixel (first, 128), 0xFF000000u);	// the outline

	// A clip polygon inside the zone leaves its edge and outline out.
	request.offset = -0.5;
	// Draws into the same image again. Column first was black a moment ago, so finding the
	// background there shows that the call repaints the whole image and does not draw over the old
	// one.
	ASSERT_EQ (ACAPI_Element_GetRoomImage (&request), NoError);
	EXPECT_EQ (image.GetPixel (first, 128), 0xFFFF0000u);
	EXPECT_EQ (image.GetPixel (128, 128), 0xFF80FF80u);
}

TEST_F (ImageStandInTest, ARoomImageRefusesWhatIsNoZoneAndBadRequests)
{
	const API_Guid zone = acstub::AddZone ({ { 0, 0 }, { 4, 0 }, { 4, 4 } }, "Z", "1");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0);
	NativeImage image (8, 8, 32, nullptr, 1.0);
	// Builds a fresh request on each call, so the cases differ only in guid and scale. The first
	// of them succeeds, which shows that the rest of the request is acceptable.
	const auto call = [&] (const API_Guid& guid, double scale) {
		API_RoomImage request {};
		request.guid = guid;
		request.scale = scale;
		request.nativeImagePtr = &image;
		return ACAPI_Element_GetRoomImage (&request);
	};
	EXPECT_EQ (call (zone, 0.005), NoError);
	// An element that exists but is no zone gets another error than a guid that names nothing, so
	// a caller can tell the two apart.
	EXPECT_EQ (call (wall, 0.005), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (call (APINULLGuid, 0.005), APIERR_BADID);
	EXPECT_EQ (call (zone, 0.0), APIERR_BADPARS);
	EXPECT_EQ (call (zone, -1.0), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Element_GetRoomImage (nullptr), APIERR_BADPARS);
}
