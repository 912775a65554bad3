// The key/value layout of user data blocks, and the "pairs" / "keysToDelete" parameters that
// change it.
#include "Converters/UserDataPairs.hpp"

#include <cstring>

namespace {

// The stored layout cannot hold U+0000: a cut key could overwrite another one, so such input is
// refused as a whole rather than stored in part.
const char* const ZeroCharacterMessage = "Invalid input: keys and values must not contain the character U+0000.";

// The view carries its own length, so a zero in the middle of the text is found, where a C string
// function would stop at it.
bool HoldsZeroCharacter (std::string_view text)
{
	return text.find ('\0') != std::string::npos;
}

// A zero byte ends a string in the stored layout, so the text goes only up to it.
void AppendUpToZeroByte (std::string& bytes, const GS::UniString& text)
{
	// The copy must be a named variable: c_str points into it and is used twice.
	const std::string utf8 = text.ToUTF8 ();
	bytes.append (utf8.c_str (), std::strlen (utf8.c_str ()));
}

const UserDataPairFields HolderPairFields {
	"pairs", "Invalid input: pairs or keysToDelete is required.", "Invalid input: every item of pairs needs a non-empty key and a value."
};

// Nothing when the item is a usable pair, else the message that refuses the input.
const char* ReadUserDataPairItem (const GS::ObjectState::Value& entry, const UserDataPairFields& fields, UserDataPair& pair)
{
	// Each lookup depends on the one before, so an item that is not an object ends up with null
	// key and value and is refused below.
	const GS::ObjectState* item = entry.GetObject ();
	const GS::ObjectState::Value* key = item != nullptr ? item->GetValue ("key") : nullptr;
	const GS::ObjectState::Value* value = item != nullptr ? item->GetValue ("value") : nullptr;
	// An empty value is allowed, an empty key is not: ParseUserDataPairs drops pairs with an empty
	// key, so one would vanish after being stored.
	if (key == nullptr || value == nullptr || key->GetString () == nullptr || value->GetString () == nullptr || key->GetString ()->empty ())
		return fields.badPairMessage;
	if (HoldsZeroCharacter (*key->GetString ()) || HoldsZeroCharacter (*value->GetString ()))
		return ZeroCharacterMessage;
	pair.key = GS::UniString (std::string (*key->GetString ()));
	pair.value = GS::UniString (std::string (*value->GetString ()));
	return nullptr;
}

}

bool GetUserDataPairChanges (const GS::ObjectState& parameters, UserDataPairList& pairsToSet,
							 GS::Array<GS::UniString>& keysToDelete, GS::UniString& message)
{
	return GetUserDataPairChanges (parameters, HolderPairFields, pairsToSet, keysToDelete, message);
}

bool GetUserDataPairChanges (const GS::ObjectState& parameters, const UserDataPairFields& fields, UserDataPairList& pairsToSet,
							 GS::Array<GS::UniString>& keysToDelete, GS::UniString& message)
{
	// Cleared first, so the lists hold nothing from an earlier call, whatever the outcome.
	pairsToSet.Clear ();
	keysToDelete.Clear ();
	const GS::ObjectState::Value* pairs = parameters.GetValue (fields.pairsField);
	const GS::ObjectState::Value* keys = parameters.GetValue ("keysToDelete");
	const GS::ObjectState::List* pairList = pairs != nullptr ? pairs->GetList () : nullptr;
	const GS::ObjectState::List* keyList = keys != nullptr ? keys->GetList () : nullptr;
	// A field that is present but is not a list counts as missing. One list is enough, and it may
	// be empty.
	if (pairList == nullptr && keyList == nullptr) {
		message = fields.neitherMessage;
		return false;
	}
	if (pairList != nullptr) {
		for (const GS::ObjectState::Value& entry : *pairList) {
			UserDataPair pair;
			if (const char* refusal = ReadUserDataPairItem (entry, fields, pair)) {
				// Only this list needs clearing, since keysToDelete is not filled until the pairs
				// are through.
				pairsToSet.Clear ();
				message = refusal;
				return false;
			}
			// Merging instead of appending keeps keys unique: a=1, b=2, a=3 gives a=3, b=2.
			SetUserDataPair (pairsToSet, pair.key, pair.value);
		}
	}
	if (keyList != nullptr) {
		for (const GS::ObjectState::Value& entry : *keyList) {
			const std::string_view* key = entry.GetString ();
			// An item that is not text is skipped without refusing the input, unlike a bad item of
			// pairs.
			if (key == nullptr)
				continue;
			if (HoldsZeroCharacter (*key)) {
				pairsToSet.Clear ();
				keysToDelete.Clear ();
				message = ZeroCharacterMessage;
				return false;
			}
			keysToDelete.Push (GS::UniString (std::string (*key)));
		}
	}
	return true;
}

// Deletions come last, so a key found in both lists ends up removed. Deleting a key that is not
// there does nothing.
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
	// A new key goes to the end, while a changed one keeps its place, so the stored order is
	// stable.
	pairs.Push ({ key, value });
}

void DeleteUserDataPair (UserDataPairList& pairs, const GS::UniString& key)
{
	for (UIndex i = 0; i < pairs.GetSize (); ++i) {
		if (pairs[i].key == key) {
			pairs.Delete (i);
			// Stopping at the first match is enough for lists built through SetUserDataPair, which
			// holds a key once. It also avoids going on with indices that the deletion has
			// shifted.
			return;
		}
	}
}

// Each string is followed by a zero byte: the pair a=1 becomes the four bytes a, 0, 1, 0. The
// caller owns the returned handle and must free it; null means that the allocation failed.
GSHandle SerializeUserDataPairs (const UserDataPairList& pairs)
{
	std::string bytes;
	for (const UserDataPair& pair : pairs) {
		AppendUpToZeroByte (bytes, pair.key);
		bytes += '\0';
		AppendUpToZeroByte (bytes, pair.value);
		bytes += '\0';
	}
	// An empty list still gets a payload of one byte, which ParseUserDataPairs reads as an empty
	// key and drops, giving an empty list again.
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
	// Reads up to the next zero byte or the end of the data, so a last field without its zero byte
	// is still taken and nothing past size is read.
	const auto readField = [&] () {
		const GSSize start = at;
		while (at < size && bytes[at] != '\0')
			++at;
		std::string field (bytes + start, static_cast<size_t> (at - start));
		if (at < size)
			++at;	// the 0 byte that ends the field
		return field;
	};
	// The loop ends because readField moves at least one byte on while data is left. Data that
	// stops after a key gives that key an empty value.
	while (at < size) {
		const std::string key = readField ();
		const std::string value = readField ();
		// If stored data repeats a key, the later value wins and the list still holds the key
		// once.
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
	// Added even without pairs, so the field is then present as an empty list.
	object.Add (field, list);
}
