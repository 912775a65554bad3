// Cutting 8-bit texts into fixed buffers and comparing them.
#include "GSRoot/CH.hpp"

#include <cctype>
#include <cstring>

void CHTruncate (const char* source, char* dest, Int32 destSize, Int32 /*charCode*/)
{
	if (dest == nullptr || destSize <= 0)
		return;
	if (source == nullptr) {
		dest[0] = '\0';
		return;
	}
	size_t length = std::strlen (source);
	const size_t room = static_cast<size_t> (destSize) - 1;
	if (length > room) {
		length = room;
		// Step back over continuation bytes so that the cut lands between two characters.
		while (length > 0 && (static_cast<unsigned char> (source[length]) & 0xC0) == 0x80)
			--length;
	}
	std::memmove (dest, source, length);
	dest[length] = '\0';
}

Int32 CHCompareTexts (const char* a, const char* b, Int32 caseComparison)
{
	const unsigned char* left = reinterpret_cast<const unsigned char*> (a == nullptr ? "" : a);
	const unsigned char* right = reinterpret_cast<const unsigned char*> (b == nullptr ? "" : b);
	for (;; ++left, ++right) {
		int l = *left;
		int r = *right;
		if (caseComparison == CHCaseInsensitive && l < 0x80 && r < 0x80) {
			l = std::tolower (l);
			r = std::tolower (r);
		}
		if (l != r)
			return l < r ? -1 : 1;
		if (l == 0)
			return 0;
	}
}
