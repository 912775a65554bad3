// The JSON form of a user data block of a group or an element set.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "Converters/UserDataHolders.hpp"

// Base64 of every byte of the handle with the line feeds taken out; empty for no handle or no bytes.
GS::UniString UserDataBase64 (GSConstHandle handle);

enum class UserDataFlags { Reported, Left };

// {"dataVersion" (sign-extended), "platformSign" (0 .. 65535), "flags" (unless left out), "data"}.
// Reads the block's handle; does not free it.
GS::ObjectState CreateUserDataObjectState (const API_UserData& block, UserDataFlags flags);
