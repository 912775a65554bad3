/*
 * Turns bytes into one-line base64 text and reads such text back into bytes. The handle and image
 * encoders both end in the pointer overload, which calls the platform's encoder and drops its line
 * feeds. The decoder works character by character, gathering six bits at a time and giving out a
 * byte once eight are there.
 */
#include "Converters/Base64.hpp"

#include "GSRoot/Base64.hpp"
#include "GSRoot/MemoryOChannel.hpp"

#include <algorithm>
#include <new>

namespace {

// The value of a base64 character, -1 for a character outside the alphabet.
int Base64Value (char16_t ch)
{
	if (ch >= 'A' && ch <= 'Z')
		return ch - 'A';
	if (ch >= 'a' && ch <= 'z')
		return ch - 'a' + 26;
	if (ch >= '0' && ch <= '9')
		return ch - '0' + 52;
	if (ch == '+')
		return 62;
	if (ch == '/')
		return 63;
	return -1;
}

bool IsBlank (char16_t ch)
{
	return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

}

GS::String EncodeBase64 (const void* data, UInt64 size)
{
	if (data == nullptr || size == 0)
		return {};
	std::string text = Base64Converter::Encode (data, size).ToStd ();
	std::erase (text, '\n');
	return GS::String (std::move (text));
}

GS::String EncodeBase64 (GSConstHandle handle)
{
	if (handle == nullptr || *handle == nullptr)
		return {};
	const GSSize size = BMGetHandleSize (handle);
	return size > 0 ? EncodeBase64 (*handle, static_cast<UInt64> (size)) : GS::String ();
}

bool DecodeBase64 (const GS::UniString& text, std::vector<std::byte>& bytes)
{
	bytes.clear ();
	try {
		// An upper bound for the content, so the pushes below do not reallocate.
		bytes.reserve (text.GetLength () / 4 * 3 + 3);
		UInt32 acc = 0;			// the pending bits, in the low bits
		UInt32 pending = 0;		// how many bits acc holds
		bool paddingSeen = false;
		for (const char16_t ch : text.ToUtf16 ()) {
			if (IsBlank (ch))
				continue;
			if (ch == '=') {
				paddingSeen = true;
				continue;
			}
			const int value = Base64Value (ch);
			if (value < 0 || paddingSeen)
				return false;
			// For "TWE=": T is 19 and leaves 6 bits pending; W is 22, making acc 1238, whose top 8
			// of 12 bits give 77 and leave 6 in 4 bits; E is 4, making acc 388, which gives 97
			// with 2 bits left.
			acc = (acc << 6) | static_cast<UInt32> (value);
			if (pending < 2) {
				pending += 6;
			} else {
				pending -= 2;
				bytes.push_back (static_cast<std::byte> ((acc >> pending) & 0xFF));
				acc &= (1u << pending) - 1;
			}
		}
		// Six bits left over: the last group held one character, which holds no whole byte.
		return pending != 6;
	} catch (const std::bad_alloc&) {
		return false;
	}
}

std::optional<GS::String> EncodeImageAsBase64 (const NewDisplay::NativeImage& image, NewDisplay::NativeImage::Encoding encoding)
{
	GS::MemoryOChannel channel;
	if (!image.Encode (channel, encoding))
		return std::nullopt;
	return EncodeBase64 (channel.GetDestination (), channel.GetDataSize ());
}
