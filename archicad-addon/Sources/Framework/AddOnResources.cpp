// Texts and ids from the add-on's own resource file.
#include "Framework/AddOnResources.hpp"

GS::UniString LoadResourceString (short listId, Int32 index)
{
	GS::UniString text;
	RSGetIndString_ParamAdapter (&text, listId, index, ACAPI_GetOwnResModule ());
	return text;
}

Int32 PaletteReferenceId (const GS::Guid& guid)
{
	const auto& bytes = guid.GetBytes ();
	UInt32 sum = 0;
	for (size_t i = 0; i < bytes.size (); ++i)
		sum += UInt32 (bytes[i]) << (8 * (i % 4));
	return Int32 (sum);
}
