// The key/value layout the add-on keeps in user data blocks: UTF-8 key, 0 byte, UTF-8 value,
// 0 byte, for each pair in order.
#pragma once

#include "GSRoot/GSRoot.hpp"
#include "GSRoot/MemoryHandles.hpp"

struct UserDataPair {
	GS::UniString key;
	GS::UniString value;
};

using UserDataPairList = GS::Array<UserDataPair>;

// The name of the pairs' list and the texts that refuse it, as each family of commands has them.
struct UserDataPairFields {
	const char* pairsField;
	const char* neitherMessage;		// neither the pairs nor "keysToDelete" is a list
	const char* badPairMessage;		// a pair lacks a non-empty "key" or a string "value"
};

// Reads the pairs' list and "keysToDelete" of the parameters. False, with the message set, when
// neither is there, a pair lacks a non-empty "key" or a string "value", or a key or value holds
// U+0000; a key given twice keeps the place of its first occurrence and the value of its last.
bool GetUserDataPairChanges (const GS::ObjectState& parameters, const UserDataPairFields& fields, UserDataPairList& pairsToSet,
							 GS::Array<GS::UniString>& keysToDelete, GS::UniString& message);
// The same for the group and attribute commands, whose list is "pairs".
bool GetUserDataPairChanges (const GS::ObjectState& parameters, UserDataPairList& pairsToSet,
							 GS::Array<GS::UniString>& keysToDelete, GS::UniString& message);
// Sets the given pairs in order, then removes the listed keys.
void ApplyUserDataPairChanges (UserDataPairList& pairs, const UserDataPairList& pairsToSet,
							   const GS::Array<GS::UniString>& keysToDelete);
// Replaces the value of the first pair with the key, else appends the pair.
void SetUserDataPair (UserDataPairList& pairs, const GS::UniString& key, const GS::UniString& value);
// Removes the first pair with the key; the others keep their order.
void DeleteUserDataPair (UserDataPairList& pairs, const GS::UniString& key);
// A new handle that the caller frees; each text goes up to its first zero byte; an empty list
// gives a single 0 byte; nullptr when the handle cannot be allocated.
GSHandle SerializeUserDataPairs (const UserDataPairList& pairs);
// The pairs of the handle (none for no handle), read only as far as the handle goes; pairs with an
// empty key are dropped. The handle stays the caller's.
UserDataPairList ParseUserDataPairs (GSConstHandle handle);
// Adds under the field an array of {"key", "value"} objects in list order, even when empty.
void AddUserDataPairsList (GS::ObjectState& object, const GS::String& field, const UserDataPairList& pairs);
