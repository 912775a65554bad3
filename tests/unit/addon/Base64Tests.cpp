// The one-line base64 encoder and the lenient decoder.
#include "Converters/Base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

std::string Text (const std::vector<std::byte>& bytes)
{
	std::string text;
	for (std::byte b : bytes)
		text.push_back (static_cast<char> (b));
	return text;
}

TEST (Base64, DecodesStrictlyInCharactersAndLooselyInPadding)
{
	struct Case {
		std::u16string  text;
		bool            valid;
		std::string     bytes;		// what a valid text decodes to
	};
	const Case cases[] = {
		{ u"QQ==", true, "A" },
		{ u"QQ=", true, "A" },
		{ u"QQ", true, "A" },
		{ u"QQ===", true, "A" },
		{ u"QR==", true, "A" },			// the spare bits are dropped unchecked
		{ u"QUI=", true, "AB" },
		{ u"QUJD", true, "ABC" },
		{ u"aGVsbG8gd29ybGQ=", true, "hello world" },
		{ u"aGVs\nbG8g\r\nd29y bGQ\t=", true, "hello world" },	// blanks anywhere
		{ u"QQ== \n", true, "A" },
		{ u"", true, "" },
		{ u"=", true, "" },
		{ u"==\n=", true, "" },
		{ u" \t\r\n ", true, "" },
		{ u"+/+/", true, "\xfb\xff\xbf" },
		{ u"Q", false, "" },			// a lone character holds no byte
		{ u"QUJDR", false, "" },
		{ u"QUJDR===", false, "" },
		{ u"QQ==QQ==", false, "" },		// data after the padding
		{ u"QQ=Q", false, "" },
		{ u"QQ-_", false, "" },			// the URL alphabet is not this one
		{ u"QQ.=", false, "" },
		{ u"Q\u00e9==", false, "" },	// outside ASCII
		{ u"Q\u0000Q"s, false, "" },
	};
	for (const Case& c : cases) {
		std::vector<std::byte> bytes;
		EXPECT_EQ (DecodeBase64 (GS::UniString (c.text), bytes), c.valid) << GS::UniString (c.text).ToUTF8 ();
		if (c.valid) {
			EXPECT_EQ (Text (bytes), c.bytes) << GS::UniString (c.text).ToUTF8 ();
		}
	}
}

TEST (Base64, AnInvalidTextKeepsWhatWasDecodedBeforeTheFault)
{
	std::vector<std::byte> bytes { std::byte { 7 } };
	EXPECT_FALSE (DecodeBase64 (u"QUJD*", bytes));
	EXPECT_EQ (Text (bytes), "ABC");
}

TEST (Base64, EncodesOnOneLineAndDecodesBack)
{
	std::string data;
	for (int i = 0; i < 1000; ++i)
		data.push_back (static_cast<char> (i * 37));
	const GS::String text = EncodeBase64 (data.data (), data.size ());
	EXPECT_EQ (text.ToStd ().find ('\n'), std::string::npos);
	EXPECT_EQ (text.GetLength (), 1336u);	// 4 characters for every 3 bytes, padded
	std::vector<std::byte> bytes;
	ASSERT_TRUE (DecodeBase64 (GS::UniString (text), bytes));
	EXPECT_EQ (Text (bytes), data);
	EXPECT_EQ (EncodeBase64 (data.data (), 0).GetLength (), 0u);
	EXPECT_EQ (EncodeBase64 (static_cast<GSConstHandle> (nullptr)).GetLength (), 0u);
}

}
