// Pictures, a 2D symbol and custom sections of the sample's chair, as a real part has them.
#include "SampleParts.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Graphix/NativeImage.hpp"
#include "StandIn/Project.hpp"

#include <string>

using namespace acstub;

namespace {

// A square picture of a frame on a ground, as a PNG file.
std::string FramePicture (UInt32 side, UInt32 ground, UInt32 frame)
{
	NewDisplay::NativeImage image (side, side, 32, nullptr, 1.0);
	image.Fill (ground);
	for (UInt32 i = 0; i < side; ++i) {
		image.SetPixel (i, 0, frame);
		image.SetPixel (i, side - 1, frame);
		image.SetPixel (0, i, frame);
		image.SetPixel (side - 1, i, frame);
	}
	GS::MemoryOChannel channel;
	image.Encode (channel, NewDisplay::NativeImage::Encoding::PNG);
	return std::string (channel.GetDestination (), static_cast<size_t> (channel.GetDataSize ()));
}

Int32 PartIndexNamed (const char* name)
{
	API_LibPart part {};
	const GS::UniString text (name);
	for (UIndex i = 0; i < text.GetLength () && i + 1 < API_UniLibPartNameLen; ++i)
		part.docu_UName[i] = text.ToUtf16 ()[i];
	if (ACAPI_LibraryPart_Search (&part, false, false) != NoError)
		return 0;
	delete part.location;
	return part.index;
}

}

void AddSampleLibraryContent ()
{
	const Int32 chair = PartIndexNamed ("Chair 30");
	SetLibraryPartPictures (chair, FramePicture (64, 0xFFF0E6D2, 0xFF6B4226), FramePicture (64, 0xFF2B2B2B, 0xFFD9A066),
						   { FramePicture (32, 0xFFFFFFFF, 0xFF000000), FramePicture (16, 0xFFC0C0C0, 0xFF202020) },
						   { FramePicture (32, 0xFF000000, 0xFFFFFFFF) });
	// The seat's outline, 0.45 m square, around the part's origin.
	SetLibraryPartSymbol (chair, { { 0.0, 0.0, 0.45, 0.0 }, { 0.45, 0.0, 0.45, 0.45 }, { 0.45, 0.45, 0.0, 0.45 }, { 0.0, 0.45, 0.0, 0.0 } });
	// 'ABCD' sections: one of data version -1, one empty.
	SetLibraryPartCustomSection (chair, 0x41424344, 0, -1, "Orvak chair");
	SetLibraryPartCustomSection (chair, 0x41424344, 1, 7, "");
}
