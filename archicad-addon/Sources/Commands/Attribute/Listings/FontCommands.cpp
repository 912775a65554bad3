// Fonts by name: the index that text and label fields take, for a font name.
#include "Commands/Attribute/Listings/ListingsCommands.hpp"

#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIAttributes.hpp"

namespace {

// Finds the font index for each requested name and answers one entry per name in the same order,
// an error taking the place of a font that is not found.
GS::ObjectState FontOfName (const GS::UniString& name)
{
	GS::UniString searched = name;
	API_FontType font {};
	// The header takes a pointer to a modifiable string, so the search gets a local copy that
	// outlives the call.
	font.head.uniStringNamePtr = &searched;
	if (const GSErrCode err = ACAPI_Font_SearchFont (font); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("No loaded font is named '%T'.", name.ToPrintf ()));
	const short index = static_cast<short> (font.head.index.ToInt32_Deprecated ());
	const GS::Optional<GS::UniString> storedName = GetFontNameFromIndex (index);
	GS::ObjectState item;
	item.Add ("fontIndex", static_cast<Int32> (index));
	// The name stored under the index is preferred; the requested one stands in when none is
	// found.
	item.Add ("fontName", storedName.HasValue () ? storedName.Get () : name);
	return item;
}

}

GS::ObjectState GetFontsByNameCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	parameters.Get ("fontNames", names);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("fonts");
	for (const GS::UniString& name : names)
		add (FontOfName (name));
	return response;
}
