/*
 * Moves text between GS::UniString and the fixed-size, zero-terminated character arrays of
 * records, both 8-bit and UTF-16. Most writers cut text that is too long, while SetUCharName
 * refuses it. The readers stop at the first zero or at the capacity.
 */
#include "Converters/CharFields.hpp"

#include "GSRoot/CH.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <algorithm>

void CopyTextToChars (const GS::UniString& text, char* buffer, USize bufferSize)
{
	// Clears the whole buffer, so no earlier content stays behind the new text.
	std::fill (buffer, buffer + bufferSize, '\0');
	CHTruncate (text.ToCStr ().Get (), buffer, static_cast<Int32> (bufferSize));
}

bool CopyStringFieldToChars (const GS::ObjectState& object, const GS::String& field, char* buffer, USize bufferSize)
{
	GS::UniString value;
	if (!object.Get (field, value))
		return false;
	CHTruncate (value.ToCStr ().Get (), buffer, static_cast<Int32> (bufferSize));
	return true;
}

void CopyTextToUChars (const GS::UniString& source, GS::uchar_t* target, USize units)
{
	GS::UniString text = source;
	// One unit is kept for the terminator, so units must be at least 1: with 8, at most 7 units of
	// text remain.
	text.TruncateToUtf16Units (units - 1);
	const std::u16string& utf16 = text.ToUtf16 ();
	std::copy (utf16.begin (), utf16.end (), target);
	std::fill (target + utf16.size (), target + units, u'\0');
}

bool SetUCharName (const GS::UniString& name, GS::uchar_t* target, USize units)
{
	const std::u16string& utf16 = name.ToUtf16 ();
	// A name exactly units long is refused too, since its zero would have no place.
	if (units == 0 || utf16.size () >= units || utf16.find (u'\0') != std::u16string::npos)
		return false;
	std::copy (utf16.begin (), utf16.end (), target);
	std::fill (target + utf16.size (), target + units, u'\0');
	return true;
}

bool SetUCharProperty (const GS::ObjectState& object, const GS::String& field, GS::uchar_t* target, USize units)
{
	GS::UniString text;
	// Zero units must stop here, because CopyTextToUChars subtracts 1.
	if (units == 0 || !object.Get (field, text))
		return false;
	CopyTextToUChars (text, target, units);
	return true;
}

GS::UniString FixedFieldText (const GS::uchar_t* text, USize capacity)
{
	return GS::UniString (std::u16string (text, std::find (text, text + capacity, GS::uchar_t (0))));
}

GS::UniString FixedCharsText (const char* text, USize capacity)
{
	return GS::UniString (std::string (text, std::find (text, text + capacity, '\0')).c_str ());
}
