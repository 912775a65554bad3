// Reading and changing the key/value pairs of one user data holder (a group, an attribute, an
// element) through the holder's own get and set calls: the one place that knows the stored
// record's rules.
#pragma once

#include "Converters/UserDataPairs.hpp"

#include "ACAPI/APIUserData.hpp"

#include <functional>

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

// One kind of holder: its calls, and the texts its failures carry.
struct UserDataHolder {
	std::function<GSErrCode (API_UserData&)>       read;
	std::function<GSErrCode (const API_UserData&)> store;
	const char* readFailure;	// with Archicad's code
	const char* layoutFailure;	// printf form; %d is the stored layout version
	const char* storeFailure;	// with Archicad's code, or APIERR_MEMFULL when no payload could be made
};

// NoError and the holder's pairs (none when it holds no user data or no handle), or the failure's
// code with its message; a payload of another layout is not decoded.
GSErrCode ReadUserDataPairsOf (const UserDataHolder& holder, UserDataPairList& pairs, GS::UniString& message);

// Reads, merges the changes in and stores the result as layout 1 (an empty list as one zero byte).
// A failed read or a foreign layout stores nothing, so such data is never overwritten.
GSErrCode ChangeUserDataPairsOf (const UserDataHolder& holder, const UserDataPairList& pairsToSet,
								 const GS::Array<GS::UniString>& keysToDelete, GS::UniString& message);
