// The key/value layout of user data blocks, and the "pairs" / "keysToDelete" parameters that
// change it.
#include "Converters/UserDataPairs.hpp"

#include <cstring>

namespace {

bool ReadUserDataPairItem (const GS::ObjectState::Value& entry, UserDataPair& pair)
{
	const GS::ObjectState* item = entry.GetObject ();
	if (item == nullptr)
		return false;
	const GS::ObjectState::Value* key = item->GetValue ("key");
	const GS::ObjectState::Value* value = item->GetValue ("value");
	if (key == nullptr || value == nullptr || key->GetString () == nullptr || value->GetString () == nullptr || key->GetString ()->empty ())
		return false;
	pair.key = GS::UniString (*key->GetString ());
	pair.value = GS::UniString (*value->GetString ());
	return true;
}

}

bool GetUserDataPairChanges (const GS::ObjectState& parameters, UserDataPairList& pairsToSet,
							 GS::Array<GS::UniString>& keysToDelete, GS::UniString& message)
{
	pairsToSet.Clear ();
	keysToDelete.Clear ();
	const GS::ObjectState::Value* pairs = parameters.GetValue ("pairs");
	const GS::ObjectState::Value* keys = parameters.GetValue ("keysToDelete");
	const GS::ObjectState::List* pairList = pairs != nullptr ? pairs->GetList () : nullptr;
	const GS::ObjectState::List* keyList = keys != nullptr ? keys->GetList () : nullptr;
	if (pairList == nullptr && keyList == nullptr) {
		message = "Invalid input: pairs or keysToDelete is required.";
		return false;
	}
	if (pairList != nullptr) {
		for (const GS::ObjectState::Value& entry : *pairList) {
			UserDataPair pair;
			if (!ReadUserDataPairItem (entry, pair)) {
				pairsToSet.Clear ();
				message = "Invalid input: every item of pairs needs a non-empty key and a value.";
				return false;
			}
			SetUserDataPair (pairsToSet, pair.key, pair.value);
		}
	}
	if (keyList != nullptr)
		for (const GS::ObjectState::Value& entry : *keyList)
			if (const std::string* key = entry.GetString ())
				keysToDelete.Push (GS::UniString (*key));
	return true;
}

void ApplyUserDataPairChanges (UserDataPairList& pairs, const UserDataPairList& pairsToSet,
							   const GS::Array<GS::UniString>& keysToDelete)
{
	for (const UserDataPair& pair : pairsToSet)
		SetUserDataPair (pairs, pair.key, pair.value);
	for (const GS::UniString& key : keysToDelete)
		DeleteUserDataPair (pairs, key);
}

void SetUserDataPair (UserDataPairList& pairs, const GS::UniString& key, const GS::UniString& value)
{
	for (UserDataPair& pair : pairs) {
		if (pair.key == key) {
			pair.value = value;
			return;
		}
	}
	pairs.Push ({ key, value });
}

void DeleteUserDataPair (UserDataPairList& pairs, const GS::UniString& key)
{
	for (UIndex i = 0; i < pairs.GetSize (); ++i) {
		if (pairs[i].key == key) {
			pairs.Delete (i);
			return;
		}
	}
}

GSHandle SerializeUserDataPairs (const UserDataPairList& pairs)
{
	std::string bytes;
	for (const UserDataPair& pair : pairs) {
		bytes += pair.key.ToUTF8 ();
		bytes += '\0';
		bytes += pair.value.ToUTF8 ();
		bytes += '\0';
	}
	if (bytes.empty ())
		bytes += '\0';
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (bytes.size ()), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return nullptr;
	std::memcpy (*handle, bytes.data (), bytes.size ());
	return handle;
}

UserDataPairList ParseUserDataPairs (GSConstHandle handle)
{
	UserDataPairList pairs;
	if (handle == nullptr || *handle == nullptr)
		return pairs;
	const GSSize size = BMGetHandleSize (handle);
	const char* bytes = *handle;
	GSSize at = 0;
	const auto readField = [&] () {
		const GSSize start = at;
		while (at < size && bytes[at] != '\0')
			++at;
		std::string field (bytes + start, static_cast<size_t> (at - start));
		if (at < size)
			++at;	// the 0 byte that ends the field
		return field;
	};
	while (at < size) {
		const std::string key = readField ();
		const std::string value = readField ();
		if (!key.empty ())
			SetUserDataPair (pairs, GS::UniString (key), GS::UniString (value));
	}
	return pairs;
}

void AddUserDataPairsList (GS::ObjectState& object, const GS::String& field, const UserDataPairList& pairs)
{
	GS::Array<GS::ObjectState> list;
	for (const UserDataPair& pair : pairs) {
		GS::ObjectState entry;
		entry.Add ("key", pair.key);
		entry.Add ("value", pair.value);
		list.Push (entry);
	}
	object.Add (field, list);
}
