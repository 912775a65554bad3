// The image file type names and extensions.
#include "Converters/ImageFileTypes.hpp"

#include <gtest/gtest.h>

namespace {

// One table drives both image type parsers: names must match exactly in lower case, while
// extensions are taken from a path in any case and with the aliases jpeg and tif.
TEST (ImageFileTypes, NamesAreExactAndExtensionsTakeAnyCaseAndAliases)
{
	struct Case {
		const char* text;
		bool        byName;			// ParseImageFileType, else ParseImageFileTypeFromExtension
		bool        parsed;
		API_FTypeID type;
	};
	// The name jpeg is refused although the extension is accepted, and /tmp/a.b.gif shows that the
	// part after the last dot decides.
	const Case cases[] = {
		{ "png", true, true, APIFType_PNGFile },
		{ "jpg", true, true, APIFType_JPEGFile },
		{ "bmp", true, true, APIFType_BMPFile },
		{ "tiff", true, true, APIFType_TIFFFile },
		{ "gif", true, true, APIFType_GIFFile },
		{ "PNG", true, false, APIFType_None },
		{ "jpeg", true, false, APIFType_None },
		{ "", true, false, APIFType_None },
		{ "/tmp/a.JPEG", false, true, APIFType_JPEGFile },
		{ "/tmp/a.Tif", false, true, APIFType_TIFFFile },
		{ "/tmp/a.b.gif", false, true, APIFType_GIFFile },
		{ "C:\\x\\plan.PNG", false, true, APIFType_PNGFile },
		{ "/tmp/noextension", false, false, APIFType_None },
		{ "/tmp/a.", false, false, APIFType_None },
		{ "/tmp/a.pln", false, false, APIFType_None },
	};
	for (const Case& c : cases) {
		// Set anew for each row, so a type parsed in an earlier row cannot show up in a refused
		// one.
		API_FTypeID type = APIFType_None;
		const bool parsed = c.byName ? ParseImageFileType (c.text, type) : ParseImageFileTypeFromExtension (c.text, type);
		EXPECT_EQ (parsed, c.parsed) << c.text;
		EXPECT_EQ (type, c.type) << c.text << ": a refused text leaves the type untouched";
	}
}

}
