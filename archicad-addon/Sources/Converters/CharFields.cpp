#include "Converters/CharFields.hpp"

#include "GSRoot/CH.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <algorithm>

bool CopyStringFieldToChars (const GS::ObjectState& object, const GS::String& field, char* buffer, USize bufferSize)
{
	GS::UniString value;
	if (!object.Get (field, value))
		return false;
	CHTruncate (value.ToCStr ().Get (), buffer, static_cast<Int32> (bufferSize));
	return true;
}

bool SetUCharProperty (const GS::ObjectState& object, const GS::String& field, GS::uchar_t* target, USize units)
{
	GS::UniString text;
	if (units == 0 || !object.Get (field, text))
		return false;
	text.TruncateToUtf16Units (units - 1);
	const std::u16string& utf16 = text.ToUtf16 ();
	std::copy (utf16.begin (), utf16.end (), target);
	std::fill (target + utf16.size (), target + units, u'\0');
	return true;
}

GS::UniString FixedFieldText (const GS::uchar_t* text, USize capacity)
{
	return GS::UniString (std::u16string (text, std::find (text, text + capacity, GS::uchar_t (0))));
}
