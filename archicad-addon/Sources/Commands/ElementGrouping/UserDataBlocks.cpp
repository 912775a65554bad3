// The JSON form of user data blocks, shared by groups and element sets.
#include "Commands/ElementGrouping/UserDataBlocks.hpp"

#include "Converters/Base64.hpp"

GS::UniString UserDataBase64 (GSConstHandle handle)
{
	return GS::UniString (EncodeBase64 (handle));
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
