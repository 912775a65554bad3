// The JSON form of user data blocks, shared by groups and element sets.
#include "Commands/ElementGrouping/UserDataBlocks.hpp"

#include "GSRoot/Base64.hpp"

#include <algorithm>

GS::UniString UserDataBase64 (GSConstHandle handle)
{
	if (handle == nullptr || *handle == nullptr)
		return {};
	const GSSize size = BMGetHandleSize (handle);
	if (size <= 0)
		return {};
	std::string text = Base64Converter::Encode (*handle, static_cast<UInt64> (size)).ToStd ();
	text.erase (std::remove (text.begin (), text.end (), '\n'), text.end ());
	return GS::UniString (text);
}

GS::ObjectState CreateUserDataObjectState (const API_UserData& block, UserDataFlags flags)
{
	GS::ObjectState userData;
	userData.Add ("dataVersion", static_cast<Int32> (block.dataVersion));
	userData.Add ("platformSign", static_cast<Int32> (block.platformSign));
	if (flags == UserDataFlags::Reported)
		userData.Add ("flags", static_cast<UInt32> (block.flags));
	userData.Add ("data", UserDataBase64 (block.dataHdl));
	return userData;
}
