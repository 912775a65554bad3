// The user data blocks that groups and attributes hold: taken from and handed to callers as
// Archicad does (its own copy of the handle each way), and their form in the project file, where
// both keep {"dataVersion", "platformSign", "flags", "dataHex"}. Internal to acplatform.
#pragma once

#include "ACAPI/APIUserData.hpp"
#include "Core/FileValues.hpp"

namespace acstub::model {

// A copy of the caller's block and of the bytes its handle holds.
StoredUserData TakeUserDataBlock (const API_UserData& block);
// The stored block into the caller's record with a handle of its own; APIERR_MEMFULL when that
// cannot be allocated (the record is then cleared).
GSErrCode HandOutUserDataBlock (const StoredUserData& stored, API_UserData& block);

Json UserDataBlockToJson (const StoredUserData& stored);
// "dataHex", or "data" as text read as its UTF-8 bytes; neither: a block without a handle.
StoredUserData UserDataBlockFromJson (const Json& block, const std::string& where);

}
