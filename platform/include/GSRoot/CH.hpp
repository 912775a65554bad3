// Character helpers on zero-terminated 8-bit texts: cutting a text into a fixed buffer and
// comparing two texts.
#pragma once

#include "GSRoot/Definitions.hpp"

// The letter-case rule of CHCompareTexts.
constexpr Int32 CHCaseSensitive = 0;
constexpr Int32 CHCaseInsensitive = 1;

// Copies source into dest, a buffer of destSize bytes: at most destSize - 1 bytes and a zero, cut
// before a UTF-8 sequence that would not fit whole. charCode is the text's code page (0: the
// default, UTF-8 here).
void CHTruncate (const char* source, char* dest, Int32 destSize, Int32 charCode = 0);
// 0 when the texts are equal under the rule, else negative or positive as a sorts before or
// after b.
Int32 CHCompareTexts (const char* a, const char* b, Int32 caseComparison = CHCaseSensitive);
