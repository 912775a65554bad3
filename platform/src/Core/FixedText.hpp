// Texts in the fixed-size UTF-16 fields of Archicad's records. Internal to the stand-in's model.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/UniString.hpp"

#include <algorithm>
#include <iterator>

namespace acstub::model {

// Copies the text into the field, cut to fit on a character boundary (never inside a surrogate
// pair) and zero-filled after it.
template <size_t N>
void CopyToFixedText (GS::uchar_t (&target)[N], const GS::UniString& source)
{
	GS::UniString text = source;
	text.TruncateToUtf16Units (N - 1);
	std::fill (std::begin (target), std::end (target), GS::uchar_t (0));
	std::copy (text.ToUtf16 ().begin (), text.ToUtf16 ().end (), target);
}

}
