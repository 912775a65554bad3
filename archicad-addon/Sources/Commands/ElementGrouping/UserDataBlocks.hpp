// The JSON form of a user data block of a group or an element set.
#pragma once

#include "ACAPI/ACAPinc.hpp"

// Base64 of every byte of the handle with the line feeds taken out; empty for no handle or no bytes.
GS::UniString UserDataBase64 (GSConstHandle handle);

enum class UserDataFlags { Reported, Left };

// {"dataVersion" (sign-extended), "platformSign" (0 .. 65535), "flags" (unless left out), "data"}.
// Reads the block's handle; does not free it.
GS::ObjectState CreateUserDataObjectState (const API_UserData& block, UserDataFlags flags);

// Frees the block's data handle (if any) when it goes, on every path.
class UserDataHandleGuard {
public:
	explicit UserDataHandleGuard (API_UserData& block) : block (block) {}
	~UserDataHandleGuard () { BMKillHandle (&block.dataHdl); }
	UserDataHandleGuard (const UserDataHandleGuard&) = delete;
	UserDataHandleGuard& operator= (const UserDataHandleGuard&) = delete;

private:
	API_UserData& block;
};
