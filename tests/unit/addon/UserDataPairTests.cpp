// The stored key/value layout as bytes, and the change requests that are merged into it.
#include "Converters/UserDataPairs.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The handle belongs to the caller once it is returned, so its bytes are copied out before it is
// released. Unsigned bytes let values such as 0xC3 compare with the expected literals.
Bytes Serialized (const UserDataPairList& pairs)
{
	GSHandle handle = SerializeUserDataPairs (pairs);
	EXPECT_NE (handle, nullptr);
	// The null check needs its own return, because EXPECT_NE doesn't stop the function and the
	// next step dereferences the handle.
	if (handle == nullptr)
		return {};
	const Bytes bytes (*handle, *handle + BMGetHandleSize (handle));
	BMKillHandle (&handle);
	return bytes;
}

UserDataPairList Parsed (const Bytes& bytes)
{
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (bytes.size ()), ALLOCATE_CLEAR, 0);
	// With no bytes the handle has size zero, and its data pointer is left alone.
	if (!bytes.empty ())
		std::copy (bytes.begin (), bytes.end (), *handle);
	// The parser doesn't take the handle over: it is released here after the call.
	UserDataPairList pairs = ParseUserDataPairs (handle);
	BMKillHandle (&handle);
	return pairs;
}

// The texts are joined in list order, so a comparison also checks the position of each pair: a=1
// followed by k=v gives "a=1;k=v;".
std::string Text (const UserDataPairList& pairs)
{
	std::string text;
	for (const UserDataPair& pair : pairs)
		text += pair.key.ToUTF8 () + "=" + pair.value.ToUTF8 () + ";";
	return text;
}

TEST (UserDataPairLayout, SerializesToTheStoredBytes)
{
	// An empty list is stored as one zero byte, not as an empty handle.
	EXPECT_EQ (Serialized ({}), (Bytes { 0x00 }));
	// Each key and each value is closed by a zero byte: 61 00, 31 00, 62 00, and for the empty
	// value of "b" just 00, seven bytes in all.
	EXPECT_EQ (Serialized ({ { "a", "1" }, { "b", "" } }), (Bytes { 0x61, 0x00, 0x31, 0x00, 0x62, 0x00, 0x00 }));
	EXPECT_EQ (Serialized ({ { "\xC3\xA9", "\xE2\x9C\x93" } }), (Bytes { 0xC3, 0xA9, 0x00, 0xE2, 0x9C, 0x93, 0x00 }));
	// A text with a zero byte goes only up to it, so no payload parses into other pairs.
	const UserDataPairList cut { { GS::UniString (std::string ("x\0k", 3)), GS::UniString (std::string ("z\0y", 3)) } };
	// Both texts are built with an explicit length of 3 to keep their inner zero. Only "x" and "z"
	// are stored; written whole, they would read back as the pairs x=k and z=y.
	EXPECT_EQ (Serialized (cut), (Bytes { 0x78, 0x00, 0x7A, 0x00 }));
}

TEST (UserDataPairLayout, ParsesWhateverTheBytesHold)
{
	struct Case { const char* label; Bytes bytes; const char* pairs; };
	// Texts are taken in turn as key and value. A repeated key overwrites the value at its first
	// place, so a=1, b=x, a=2 gives "a=2;b=x;". An empty key is dropped together with its value
	// "z", which keeps the following k and v in step. The end of the bytes closes a text just as a
	// zero byte does.
	const std::vector<Case> cases {
		{ "no bytes", {}, "" },
		{ "one zero byte", { 0x00 }, "" },
		{ "key twice keeps its first place", { 'a', 0, '1', 0, 'b', 0, 'x', 0, 'a', 0, '2', 0 }, "a=2;b=x;" },
		{ "empty key is dropped", { 0, 'z', 0, 'k', 0, 'v', 0 }, "k=v;" },
		{ "last zero byte missing", { 'k' }, "k=;" },
		{ "value runs to the end", { 'k', 0, 'v' }, "k=v;" },
		{ "non-ASCII", { 0xC3, 0xA9, 0x00, 0xE2, 0x9C, 0x93, 0x00 }, "\xC3\xA9=\xE2\x9C\x93;" },
	};
	for (const Case& c : cases)
		EXPECT_EQ (Text (Parsed (c.bytes)), c.pairs) << c.label;
	EXPECT_TRUE (ParseUserDataPairs (nullptr).IsEmpty ());
}

// A case with a refusal never reaches the merge, so its merged text isn't read.
struct ChangeCase {
	const char* label;
	const char* parameters;
	const char* refusal;	// empty when accepted
	const char* merged;		// the result of merging into a=1;k=v;
};

TEST (UserDataPairChanges, AreReadAndMergedOrRefusedAsAWhole)
{
	// Pairs are set before keys are deleted: k first becomes w and is then removed, which leaves
	// "a=1;". Deleting the absent key "none" is no error. An empty keysToDelete counts as given
	// and changes nothing, while a request with neither field is refused.
	const std::vector<ChangeCase> cases {
		{ "nothing to change", R"({})", "Invalid input: pairs or keysToDelete is required.", "" },
		{ "no key deleted", R"({"keysToDelete": []})", "", "a=1;k=v;" },
		{ "set in place, then append", R"({"pairs": [{"key": "k", "value": "w"}, {"key": "n", "value": ""}]})", "", "a=1;k=w;n=;" },
		{ "later value wins", R"({"pairs": [{"key": "x", "value": "1"}, {"key": "x", "value": "2"}]})", "", "a=1;k=v;x=2;" },
		{ "set, then deleted", R"({"pairs": [{"key": "k", "value": "w"}], "keysToDelete": ["k", "none"]})", "", "a=1;" },
		{ "missing value", R"({"pairs": [{"key": "k"}]})", "Invalid input: every item of pairs needs a non-empty key and a value.", "" },
		{ "value not a text", R"({"pairs": [{"key": "k", "value": 1}]})", "Invalid input: every item of pairs needs a non-empty key and a value.", "" },
		{ "empty key", R"({"pairs": [{"key": "", "value": "1"}]})", "Invalid input: every item of pairs needs a non-empty key and a value.", "" },
		{ "zero in a key", R"({"pairs": [{"key": "x\u0000k", "value": "z"}]})", "Invalid input: keys and values must not contain the character U+0000.", "" },
		{ "zero in a value", R"({"pairs": [{"key": "x", "value": "\u0000"}]})", "Invalid input: keys and values must not contain the character U+0000.", "" },
		{ "zero in a key to delete", R"({"keysToDelete": ["a\u0000"]})", "Invalid input: keys and values must not contain the character U+0000.", "" },
	};
	for (const ChangeCase& c : cases) {
		GS::ObjectState parameters;
		ASSERT_TRUE (GS::ObjectStateFromJSON (c.parameters, parameters)) << c.label;
		// Both outputs start with an old entry, so the check after a refusal shows that they are
		// emptied and not just left unfilled.
		UserDataPairList pairsToSet { { "stale", "1" } };
		GS::Array<GS::UniString> keysToDelete { "stale" };
		GS::UniString message;
		const bool accepted = GetUserDataPairChanges (parameters, pairsToSet, keysToDelete, message);
		if (*c.refusal != '\0') {
			EXPECT_FALSE (accepted) << c.label;
			EXPECT_EQ (message.ToUTF8 (), c.refusal) << c.label;
			EXPECT_TRUE (pairsToSet.IsEmpty () && keysToDelete.IsEmpty ()) << c.label;
			continue;
		}
		ASSERT_TRUE (accepted) << c.label;
		// Each case merges into a fresh list, as the changes are applied in place.
		UserDataPairList pairs { { "a", "1" }, { "k", "v" } };
		ApplyUserDataPairChanges (pairs, pairsToSet, keysToDelete);
		EXPECT_EQ (Text (pairs), c.merged) << c.label;
	}
}

}
