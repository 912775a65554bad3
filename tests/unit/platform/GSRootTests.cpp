// The stand-in's base library: strings, arrays, hash tables, guids, object states, threads.
#include "GSRoot/GSRoot.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <bit>
#include <cmath>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

using GS::UniString;

namespace {

// Injected faults, the call log and the main loop are shared by the whole process, so each test
// begins with all three cleared.
class GSRootTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ClearFaults ();
		acstub::ClearCallLog ();
		acstub::ResetMainLoop ();
	}

	// Faults and queued tasks must not outlive the test that made them. The call log may, since
	// the next SetUp clears it.
	void TearDown () override
	{
		acstub::ClearFaults ();
		acstub::ResetMainLoop ();
	}
};

// Lets a test compare and print a text as bytes.
std::string Utf8 (const UniString& s) { return s.ToUTF8 (); }

// ---- UniString --------------------------------------------------------------------------

TEST_F (GSRootTest, Utf8RoundTripCountsUtf16Units)
{
	// Lengths are in UTF-16 units, not bytes or characters: the last text is four characters, but
	// U+10348 takes two units, so 1 + 2 + 1 + 1 = 5.
	const struct { const char* utf8; USize units; } cases[] = {
		{ "", 0 },
		{ "plain", 5 },
		{ "3 \xC3\x97 4", 5 },					// multiplication sign
		{ "\xF0\x9F\x98\x80", 2 },				// U+1F600, a surrogate pair
		{ "a\xF0\x90\x8D\x88z\xE6\x97\xA5", 5 },	// U+10348 and a CJK character
	};
	for (const auto& c : cases) {
		const UniString s (c.utf8);
		EXPECT_EQ (s.GetLength (), c.units) << c.utf8;
		EXPECT_EQ (s.ToUTF8 (), c.utf8);
		EXPECT_STREQ (s.ToCStr ().Get (), c.utf8);
		EXPECT_EQ (UniString (s.ToUtf16 ()), s);
	}
}

TEST_F (GSRootTest, IllFormedTextBecomesReplacementCharacters)
{
	const std::string fffd = "\xEF\xBF\xBD";
	// Each longest valid beginning of a sequence becomes one U+FFFD, and each byte that cannot
	// continue one becomes its own. So F0 9F 98, which merely lacks its last byte, gives one,
	// while ED A0 80 gives three because A0 may not follow ED.
	const struct { const char* input; std::string expected; } cases[] = {
		{ "\xFF", fffd },
		{ "a\xC3", "a" + fffd },						// truncated at the end
		{ "\xC0\xAF", fffd + fffd },					// overlong
		{ "\xE0\x80x", fffd + fffd + "x" },
		{ "\xED\xA0\x80", fffd + fffd + fffd },			// an encoded surrogate
		{ "\xF0\x9F\x98" "b", fffd + "b" },				// one maximal subpart, one U+FFFD
	};
	for (const auto& c : cases)
		EXPECT_EQ (UniString (c.input).ToUTF8 (), c.expected) << c.input;

	// A high surrogate followed by a letter and a low one without a high before it: each is
	// replaced by itself and the letters around them stay.
	const UniString loneSurrogates (std::u16string { u'a', char16_t (0xD83D), u'b', char16_t (0xDE00) });
	EXPECT_EQ (loneSurrogates.ToUTF8 (), "a" + fffd + "b" + fffd);
}

TEST_F (GSRootTest, TruncationNeverSplitsASurrogatePair)
{
	// A limit of 2 would cut between the halves of the pair, so the result is one unit shorter
	// than allowed. A limit beyond the end leaves the text as it is.
	const UniString text ("a\xF0\x9F\x98\x80" "b");	// units: a, high, low, b
	const struct { USize maxUnits; const char* expected; } cases[] = {
		{ 0, "" }, { 1, "a" }, { 2, "a" }, { 3, "a\xF0\x9F\x98\x80" }, { 4, "a\xF0\x9F\x98\x80" "b" }, { 9, "a\xF0\x9F\x98\x80" "b" },
	};
	for (const auto& c : cases) {
		UniString s = text;
		EXPECT_EQ (s.TruncateToUtf16Units (c.maxUnits).ToUTF8 (), c.expected) << c.maxUnits;
	}
}

TEST_F (GSRootTest, PrintfFormatsEachKind)
{
	const UniString tag ("1.2 \xC3\x97");
	const GS::String narrow ("narrow");
	const std::string standard ("std");
	// 0x81060068 is 2164654184 as an unsigned number; %d takes the same 32 bits as signed, and
	// 2164654184 - 2^32 = -2130313112. In the last case a precision of one unit would split a
	// surrogate pair, so nothing is written.
	const struct { const char* expected; UniString actual; } cases[] = {
		{ "Orvak 1.2 \xC3\x97 is available, but not yet for Archicad 30.",
		  UniString::Printf ("Orvak %T is available, but not yet for Archicad %d.", tag.ToPrintf (), 30) },
		{ "[1.2 \xC3\x97]", UniString::Printf ("[%T]", tag) },
		{ "c narrow std", UniString::Printf ("%s %s %s", "c", narrow, standard) },
		{ "error -2130313112", UniString::Printf ("error %d", GSErrCode (0x81060068)) },
		{ "as C reads it: -2130313112", UniString::Printf ("as C reads it: %d", UInt32 (0x81060068)) },
		{ "4294967295 ff FF 17", UniString::Printf ("%u %x %X %o", Int32 (-1), 255, 255u, 15) },
		{ "-9223372036854775808 18446744073709551615",
		  UniString::Printf ("%lld %llu", std::numeric_limits<Int64>::min (), std::numeric_limits<UInt64>::max ()) },
		{ "[-0042] [   42] [42   ] [  +7]", UniString::Printf ("[%05d] [%5d] [%-5d] [%+4d]", -42, 42, 42, 7) },
		{ "[ab   ] [  ab] [abc]", UniString::Printf ("[%-5s] [%4s] [%.3s]", "ab", "ab", "abcdef") },
		{ "3.14 0.1 1.500000e+00 2.50", UniString::Printf ("%.2f %g %e %4.2f", 3.14159, 0.1, 1.5, 2.5f) },
		{ "A \xC3\x97 100%", UniString::Printf ("%c %c 100%%", 'A', char16_t (0xD7)) },
		{ "[  42]", UniString::Printf ("[%*d]", 4, 42) },
		{ "[]", UniString::Printf ("[%.1T]", UniString ("\xF0\x9F\x98\x80")) },
	};
	for (const auto& c : cases)
		EXPECT_EQ (Utf8 (c.actual), c.expected);
}

TEST_F (GSRootTest, PrintfSubstitutesNothingForMissingOrMismatchedArguments)
{
	// An argument of the wrong kind leaves its place empty but is still used up: in "[%f] %d" the
	// 1 is consumed and %d gets the 2. An unknown conversion and a lone % at the end are copied as
	// they stand, and surplus arguments are ignored.
	const struct { const char* expected; UniString actual; } cases[] = {
		{ "1 and ", UniString::Printf ("%d and %d", 1) },
		{ "[] [] []", UniString::Printf ("[%d] [%s] [%T]", "text", 5, "narrow") },
		{ "[] 2", UniString::Printf ("[%f] %d", 1, 2) },
		{ "%y and 100% and %", UniString::Printf ("%y and 100%% and %", 3) },
		{ "1 and ", UniString::CheckedPrintf ("%d and %s", 1) },
		{ "[] ok", UniString::CheckedPrintf ("[%T] %s", 7, "ok") },
		{ "null: []", UniString::Printf ("null: [%s%T]", static_cast<const char*> (nullptr), static_cast<const UniString*> (nullptr)) },
	};
	for (const auto& c : cases)
		EXPECT_EQ (Utf8 (c.actual), c.expected);
}

TEST_F (GSRootTest, UniStringSearchCaseAndEditing)
{
	EXPECT_TRUE (UniString ("\xC3\x84" "BC").IsEqual ("\xC3\xA4" "bc", GS::CaseInsensitive));
	EXPECT_FALSE (UniString ("\xC3\x84" "BC").IsEqual ("\xC3\xA4" "bc"));
	EXPECT_FALSE (UniString ("\xC3\x97").IsEqual ("\xC3\xB7", GS::CaseInsensitive));	// x and division sign are no pair

	UniString s ("  Stra\xC3\x9F" "e \xC3\xA9t\xC3\xA9\t\n");
	// Trim changes s itself, and the lines after it build on that. The case changes work on copies
	// so that both start from the same text.
	EXPECT_EQ (Utf8 (s.Trim ()), "Stra\xC3\x9F" "e \xC3\xA9t\xC3\xA9");
	// The sharp s has no single capital here and stays as it is, while the accented letters do
	// change.
	EXPECT_EQ (Utf8 (UniString (s).ToUpperCase ()), "STRA\xC3\x9F" "E \xC3\x89T\xC3\x89");
	EXPECT_EQ (Utf8 (UniString (s).ToLowerCase ()), "stra\xC3\x9F" "e \xC3\xA9t\xC3\xA9");

	const UniString path ("a/b/c");
	EXPECT_EQ (path.FindFirst ("/"), 1u);
	EXPECT_EQ (path.FindFirst ("/", 2), 3u);
	// MaxUIndex means not found, and a start beyond the end is answered the same way instead of
	// failing.
	EXPECT_EQ (path.FindFirst ("x"), MaxUIndex);
	EXPECT_EQ (path.FindFirst ("a", 99), MaxUIndex);
	// A range reaching past the end is cut to what is there, and one that starts past it gives an
	// empty text.
	EXPECT_EQ (Utf8 (path.GetSubstring (2, 99)), "b/c");
	EXPECT_EQ (Utf8 (path.GetSubstring (9, 1)), "");
	EXPECT_EQ (Utf8 (path.GetSuffix (3)), "b/c");
	EXPECT_TRUE (path.BeginsWith ("a/") && path.EndsWith ("/c") && path.Contains ("b"));

	UniString r ("aXbXXc");
	// The result is the number of replacements. An empty pattern matches nowhere and gives 0,
	// where a naive search would never get past it.
	EXPECT_EQ (r.ReplaceAll ("X", "--"), 3u);
	EXPECT_EQ (Utf8 (r), "a--b----c");
	EXPECT_EQ (r.ReplaceAll ("", "y"), 0u);
}

// ---- Guid -------------------------------------------------------------------------------

TEST_F (GSRootTest, GuidParsesCaseInsensitivelyAndRejectsMalformedText)
{
	const char* upper = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";
	for (const char* text : { upper, "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "0a1B2c3D-4e5F-6071-8293-A4b5C6d7E8f9" }) {
		const GS::Guid guid (text);
		EXPECT_FALSE (guid.IsNull ()) << text;
		// Whatever case was read, the text form is written in capitals, so two spellings of one
		// guid are equal in both forms.
		EXPECT_EQ (Utf8 (guid.ToUniString ()), upper);
		EXPECT_EQ (GS::Guid (UniString (text)), guid);
	}
	// Several of these have the right length of 36, so a length check alone would let them
	// through: the shifted dash, the letter G, the leading space and the plus sign, which number
	// parsers often accept. A failed parse shows as the null guid.
	for (const char* bad : { "", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F90",
							 "0A1B2C3D4E5F-6071-8293-A4B5C6D7E8F9-", "0A1B2C3G-4E5F-6071-8293-A4B5C6D7E8F9",
							 "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", " 0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F", "+A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9" })
		EXPECT_TRUE (GS::Guid (bad).IsNull ()) << bad;
	EXPECT_TRUE (GS::Guid (static_cast<const char*> (nullptr)).IsNull ());
	EXPECT_EQ (Utf8 (GS::Guid ().ToUniString ()), "00000000-0000-0000-0000-000000000000");
}

TEST_F (GSRootTest, GeneratedGuidsAreReproducibleAfterSeeding)
{
	// The generator's state is shared, so each run seeds it first; the 50 guids then depend on the
	// seed alone.
	auto generate = [] (UInt64 seed) {
		GS::Guid::SeedGenerator (seed);
		std::vector<GS::Guid> guids;
		for (int i = 0; i < 50; ++i)
			guids.push_back (GS::Guid::Generate ());
		return guids;
	};
	const std::vector<GS::Guid> first = generate (7);
	EXPECT_EQ (generate (7), first);
	EXPECT_NE (generate (8), first);
	GS::HashSet<GS::Guid> distinct;
	for (const GS::Guid& guid : first) {
		EXPECT_FALSE (guid.IsNull ());
		// Index 14 is the first digit of the third group (8 + 1 + 4 + 1), where a random guid
		// carries its version, 4.
		EXPECT_EQ (Utf8 (guid.ToUniString ())[14], '4');
		EXPECT_EQ (GS::Guid (guid.ToUniString ()), guid);
		distinct.Add (guid);
	}
	EXPECT_EQ (distinct.GetSize (), first.size ());
}

// ---- containers -------------------------------------------------------------------------

template <typename Table>
std::vector<int> KeysOf (const Table& table)
{
	// Collects the keys in iteration order, for any table whose entries have a first, so it serves
	// HashTable and BiHashTable alike.
	std::vector<int> keys;
	for (const auto& entry : table)
		keys.push_back (entry.first);
	return keys;
}

TEST_F (GSRootTest, HashTableKeepsInsertionOrderThroughDeletes)
{
	GS::HashTable<int, GS::String> table;
	for (int key = 1; key <= 6; ++key)
		EXPECT_TRUE (table.Add (key, GS::String (std::to_string (key))));
	// Add refuses a key that is present and leaves its value alone; Put, further down, replaces
	// it.
	EXPECT_FALSE (table.Add (3, "other"));
	EXPECT_EQ (table.Get (3), GS::String ("3"));
	EXPECT_TRUE (table.Delete (2));
	EXPECT_TRUE (table.Delete (4));
	EXPECT_FALSE (table.Delete (4));
	// Replacing keeps the key's place, while a new or re-added key goes to the end: 1 3 5 6 after
	// the deletes, then 7, then 2.
	table.Put (3, "three");
	table.Put (7, "7");
	table.Add (2, "2");
	EXPECT_EQ (KeysOf (table), (std::vector<int> { 1, 3, 5, 6, 7, 2 }));
	EXPECT_EQ (table.Values ()[1], GS::String ("three"));
	EXPECT_EQ (table.GetPtr (4), nullptr);

	// The copy must not share storage with the table, which is emptied right after.
	GS::HashTable<int, GS::String> copy = table;
	table.Delete (1);
	table.Clear ();
	EXPECT_EQ (copy.Keys (), (GS::Array<int> { 1, 3, 5, 6, 7, 2 }));
	ASSERT_NE (copy.GetPtr (6), nullptr);
	// Entries are references, so values can be changed while iterating.
	for (auto& entry : copy)
		entry.second = "x";
	EXPECT_EQ (copy.Get (6), GS::String ("x"));
	// Get throws for a missing key where GetPtr answers nullptr.
	EXPECT_THROW (copy.Get (42), std::out_of_range);
}

TEST_F (GSRootTest, HashSetAndBiHashTableKeepInsertionOrder)
{
	GS::HashSet<UniString> set;
	// The second "a" adds nothing and does not move the first. "c" is then deleted and added
	// again, so it ends up last.
	for (const char* s : { "c", "a", "b", "a" })
		set.Add (s);
	set.Delete ("c");
	set.Add ("c");
	std::vector<std::string> order;
	for (const UniString& s : set)
		order.push_back (Utf8 (s));
	EXPECT_EQ (order, (std::vector<std::string> { "a", "b", "c" }));

	// Both sides are unique: a pair is refused when either its key or its value is already there,
	// and nothing of it is stored.
	GS::BiHashTable<int, GS::Guid> bi;
	const GS::Guid g1 ("00000000-0000-0000-0000-000000000001"), g2 ("00000000-0000-0000-0000-000000000002");
	EXPECT_TRUE (bi.Add (1, g1));
	EXPECT_FALSE (bi.Add (1, g2));		// key taken
	EXPECT_FALSE (bi.Add (2, g1));		// value taken
	EXPECT_TRUE (bi.Add (2, g2));
	EXPECT_EQ (bi.GetKey (g2), 2);
	EXPECT_EQ (bi.GetValue (1), g1);
	// Deleting by key must free the value too, or g1 could not be added again under 3.
	EXPECT_TRUE (bi.Delete (1));
	EXPECT_FALSE (bi.ContainsValue (g1));
	EXPECT_TRUE (bi.Add (3, g1));
	EXPECT_EQ (KeysOf (bi), (std::vector<int> { 2, 3 }));
}

// ---- ObjectState ------------------------------------------------------------------------

TEST_F (GSRootTest, ObjectStateKeepsOrderAndReplacesInPlace)
{
	GS::ObjectState os;
	os.Add ("b", 1);
	os.Add ("a", UniString ("x"));
	os.Add ("c", true);
	// The same name again replaces the value where it stands, even by one of another kind: "a" was
	// a text and stays second as a real.
	os.Add ("a", 2.5);
	EXPECT_EQ (GS::ObjectStateToJSON (os), R"({"b":1,"a":2.5,"c":true})");
	EXPECT_TRUE (os.Remove ("b"));
	EXPECT_FALSE (os.Remove ("b"));
	GS::Array<GS::String> names;
	os.GetFieldNames (names);
	EXPECT_EQ (names, (GS::Array<GS::String> { "a", "c" }));
}

// Built field by field with Add, or as answers are built (no name index): the same object.
TEST_F (GSRootTest, ObjectStateWithManyFieldsFindsThemAfterRemoval)
{
	// One result for each way of building, indexed by the flag, to be compared after the loop.
	std::string texts[2];
	for (const bool asAnswer : { false, true }) {
		SCOPED_TRACE (asAnswer ? "built as an answer" : "built with Add");
		GS::ObjectState os;
		for (int i = 0; i < 40; ++i)
			if (asAnswer)
				AddAnswerField (os, "f" + std::to_string (i), GS::ObjectState::Value (i));
			else
				os.Add (GS::String ("f" + std::to_string (i)), i);
		// Writes f7 a second time. It must replace the first and not be appended, so the count
		// stays 40.
		if (asAnswer)
			AddAnswerField (os, "f7", GS::ObjectState::Value (-7));
		else
			os.Add ("f7", -7);
		EXPECT_EQ (os.GetFieldCount (), 40u);
		EXPECT_TRUE (os.Remove ("f5"));
		Int32 value = 0;
		EXPECT_TRUE (os.Get ("f30", value));
		EXPECT_EQ (value, 30);
		EXPECT_TRUE (os.Get ("f7", value));
		EXPECT_EQ (value, -7);
		EXPECT_FALSE (os.Contains ("f5"));
		EXPECT_EQ (os.GetFieldCount (), 39u);
		// The fields behind a removed one move up: with f5 gone, f6 is at position 5. If lookups
		// still used old positions, f30 and f7 above would read a neighbour's value.
		EXPECT_EQ (os.GetFieldName (5), "f6");
		// A removed name added again is a new field and goes last, to position 39.
		os.Add ("f5", 5);
		EXPECT_EQ (os.GetFieldName (39), "f5");
		// Finds the existing f39 although its position has changed, so the count does not grow.
		os.Add ("f39", 39);
		EXPECT_EQ (os.GetFieldCount (), 40u);
		EXPECT_TRUE (os.Get ("f39", value));
		EXPECT_EQ (value, 39);
		texts[asAnswer] = GS::ObjectStateToJSON (os);
	}
	EXPECT_EQ (texts[0], texts[1]);
}

TEST_F (GSRootTest, ObjectStateCopiesAreDeep)
{
	GS::ObjectState original;
	GS::ObjectState& nested = original.AddObject ("nested");
	original.Add ("after", 1);			// growing the parent keeps the nested reference valid
	nested.Add ("value", 1);
	auto items = original.AddList<GS::ObjectState> ("items");
	// Puts a copy of nested as it is now into the list; the two are separate from here on.
	items (nested);

	GS::ObjectState copy = original;
	copy.Add ("success", false);
	// GetObject gives a const pointer, so the cast is needed to change the copy's nested object.
	// If the copy shared it, the original would show 2 as well.
	const_cast<GS::ObjectState*> (copy.GetObject ("nested"))->Add ("value", 2);
	// The adder still writes to the original's list after the copy was made, so only the original
	// gets the empty object.
	items (GS::ObjectState ());

	EXPECT_EQ (GS::ObjectStateToJSON (original), R"({"nested":{"value":1},"after":1,"items":[{"value":1},{}]})");
	EXPECT_EQ (GS::ObjectStateToJSON (copy), R"({"nested":{"value":2},"after":1,"items":[{"value":1}],"success":false})");
	EXPECT_FALSE (copy == original);
	copy = original;
	EXPECT_TRUE (copy == original);
}

// A text value keeps its bytes in its own block: every size, from empty to beyond the pooled
// blocks, with a zero byte inside, reads, copies, compares and writes as the text it was given.
TEST_F (GSRootTest, ObjectStateTextsOfEverySizeKeepTheirBytes)
{
	// The lengths lie just below, on and just above sizes where the storage may change, and one is
	// far beyond them.
	for (const size_t length : { 0, 1, 15, 16, 36, 479, 480, 495, 496, 497, 511, 512, 513, 70000 }) {
		std::string text;
		for (size_t i = 0; i < length; ++i)
			text += char ('a' + i % 26);
		// A zero byte in the middle would cut the text short wherever it is handled as a C string.
		if (length > 2)
			text[length / 2] = '\0';
		GS::ObjectState os;
		os.Add ("t", text);
		GS::ObjectState copy = os;
		os.Add ("t", std::string_view (text));		// replaced in place by a text of the same bytes
		ASSERT_NE (copy.GetValue ("t")->GetString (), nullptr);
		EXPECT_EQ (*copy.GetValue ("t")->GetString (), text) << length;
		// The byte behind the text must be zero, so that its data can also be read as a C string.
		EXPECT_EQ (copy.GetValue ("t")->GetString ()->data ()[length], '\0') << length;
		EXPECT_TRUE (copy == os) << length;
		std::string read;
		GS::String readString;
		UniString readUnicode;
		ASSERT_TRUE (copy.Get ("t", read) && copy.Get ("t", readString) && copy.Get ("t", readUnicode));
		EXPECT_EQ (read, text);
		EXPECT_EQ (readString.ToStd (), text);
		EXPECT_EQ (readUnicode.ToUTF8 (), text);
		const std::string written = GS::ObjectStateToJSON (copy);
		// The JSON library's own output is the reference, including how it escapes the zero byte.
		EXPECT_EQ (written, "{\"t\":" + nlohmann::json (text).dump () + "}") << length;
		GS::ObjectState back;
		ASSERT_TRUE (GS::ObjectStateFromJSON (written, back));
		EXPECT_TRUE (back == copy) << length;
	}
	GS::ObjectState literals;
	literals.Add ("literal", "a literal longer than any small buffer");
	// A null pointer is stored as an empty text and not as a JSON null.
	literals.Add ("none", static_cast<const char*> (nullptr));
	EXPECT_EQ (GS::ObjectStateToJSON (literals), R"({"literal":"a literal longer than any small buffer","none":""})");
}

// Objects and lists held by values live in blocks of their own, with their first members inline:
// references handed out stay put while the tree grows or its root moves, a sub-tree moved into a
// parent is the same sub-tree there, and a value may be replaced by one of its own members.
TEST_F (GSRootTest, ObjectStateMembersStayPutAndMovesNeverCopy)
{
	GS::ObjectState root;
	// This reference and the adder below are taken before 40 fields are added to the root and
	// before the root is moved; both must keep working through that.
	GS::ObjectState& first = root.AddObject ("first");
	auto numbers = root.AddList<int> ("numbers");
	for (int i = 0; i < 40; ++i)				// past the inline room and the name index
		root.Add (GS::String ("f" + std::to_string (i)), i);
	for (int i = 0; i < 6; ++i) {
		first.Add (GS::String ("g" + std::to_string (i)), i);
		numbers (i);
	}
	// Writes through first and numbers after this line must land in moved, since the objects they
	// refer to now belong to it.
	GS::ObjectState moved = std::move (root);
	first.Add ("after", true);
	numbers (6);
	EXPECT_TRUE (root.IsEmpty ());
	EXPECT_EQ (moved.GetObject ("first"), &first);
	EXPECT_EQ (GS::ObjectStateToJSON (*moved.GetObject ("first")), R"({"g0":0,"g1":1,"g2":2,"g3":3,"g4":4,"g5":5,"after":true})");
	GS::Array<int> read;
	EXPECT_TRUE (moved.Get ("numbers", read));
	EXPECT_EQ (read, (GS::Array<int> { 0, 1, 2, 3, 4, 5, 6 }));

	GS::ObjectState child;
	child.AddObject ("deep").Add ("v", 1);
	// The address is remembered before the move: finding it again under the parent shows that the
	// sub-tree was handed over and not copied.
	const GS::ObjectState* deep = child.GetObject ("deep");
	GS::ObjectState parent;
	parent.Add ("child", std::move (child));
	EXPECT_EQ (parent.GetObject ("child")->GetObject ("deep"), deep);

	// A tree read from text has its members inline; moving and copying it out keeps every value.
	GS::ObjectState readTree;
	ASSERT_TRUE (GS::ObjectStateFromJSON (R"({"a":{"b":[1,{"c":"a text longer than the small buffer"}],"d":{}},"e":[[],[2]]})", readTree));
	// A copy made before the move, to compare what was taken with what had been there.
	GS::ObjectState inner = *readTree.GetObject ("a");
	GS::ObjectState taken = std::move (*const_cast<GS::ObjectState*> (readTree.GetObject ("a")));
	EXPECT_TRUE (inner == taken);
	EXPECT_TRUE (readTree.GetObject ("a")->IsEmpty ());
	taken.Add ("more", 3);
	EXPECT_EQ (GS::ObjectStateToJSON (taken), R"({"b":[1,{"c":"a text longer than the small buffer"}],"d":{},"more":3})");

	GS::ObjectState::Value nested = GS::ObjectState::List { GS::ObjectState::Value (1), GS::ObjectState::List { GS::ObjectState::Value ("x") } };
	// The source lies inside the value being replaced, so it has to be taken out before the old
	// list is destroyed. The result is the inner list, [ "x" ].
	nested = std::move ((*nested.GetList ())[1]);
	ASSERT_NE (nested.GetList (), nullptr);
	GS::ObjectState::List& list = *nested.GetList ();
	// The argument refers to an element of the same list, which moves when the list grows; it must
	// be copied before the old block is given up. One element and ten pushes make 11.
	for (int i = 0; i < 10; ++i)				// each time from a member, while the list regrows
		list.push_back (list[0]);
	EXPECT_EQ (list.size (), 11u);
	EXPECT_EQ (*list.back ().GetString (), "x");
}

TEST_F (GSRootTest, AddListExistsAsEmptyListAtOnce)
{
	GS::ObjectState os;
	// The field exists as soon as the adder does, so a list that never gets an item is still
	// written as [].
	auto adder = os.AddList<GS::UniString> ("names");
	EXPECT_EQ (os.GetType ("names"), GS::ObjectState::Type::List);
	EXPECT_EQ (GS::ObjectStateToJSON (os), R"({"names":[]})");
	for (int i = 0; i < 20; ++i)			// the index is built on the way
		os.Add (GS::String ("k" + std::to_string (i)), i);
	// The adder is used only after 20 more fields were added to its object, and must still reach
	// its own list.
	adder (UniString ("z"));
	GS::Array<GS::UniString> names;
	EXPECT_TRUE (os.Get ("names", names));
	EXPECT_EQ (names, (GS::Array<GS::UniString> { "z" }));
}

TEST_F (GSRootTest, ObjectStateGetAnswersFalseAndKeepsTargetForWrongKinds)
{
	GS::ObjectState os;
	os.Add ("int", 7);
	os.Add ("big", Int64 (5000000000));
	os.Add ("negative", -1);
	os.Add ("whole", 3.0);
	os.Add ("half", 2.5);
	os.Add ("huge", 1e300);
	os.Add ("text", "7");
	os.Add ("flag", true);
	os.AddNull ("null");
	os.Add ("object", GS::ObjectState ());
	os.Add ("mixed", GS::ObjectState::List { GS::ObjectState::Value (1), GS::ObjectState::Value ("x") });
	os.Add ("ints", GS::Array<Int32> { 1, 2 });
	os.Add ("short", Int64 (40000));

	// A value that no field holds: a failed Get has to leave the target as it was, which is what
	// lets callers preset a default.
	const Int32 sentinel = -99;
	// Only numbers that fit without loss are read: 3.0 is, but not 2.5, nor 5000000000, which is
	// beyond Int32. The text "7" and true are not turned into numbers.
	const struct { const char* field; bool read; Int32 value; } int32Cases[] = {
		{ "int", true, 7 }, { "whole", true, 3 }, { "negative", true, -1 },
		{ "missing", false, 0 }, { "big", false, 0 }, { "half", false, 0 }, { "huge", false, 0 },
		{ "text", false, 0 }, { "flag", false, 0 }, { "null", false, 0 }, { "object", false, 0 }, { "ints", false, 0 },
	};
	for (const auto& c : int32Cases) {
		Int32 target = sentinel;
		EXPECT_EQ (os.Get (c.field, target), c.read) << c.field;
		EXPECT_EQ (target, c.read ? c.value : sentinel) << c.field;
	}

	UInt32 unsignedTarget = 5;
	EXPECT_FALSE (os.Get ("negative", unsignedTarget));
	short shortTarget = 5;
	// 40000 is above 32767, the largest short, and above 255 for the byte that follows.
	EXPECT_FALSE (os.Get ("short", shortTarget));
	UInt8 byteTarget = 5;
	EXPECT_FALSE (os.Get ("short", byteTarget));
	// All three targets began as 5, so the sum is 15 only if none of them was written.
	EXPECT_EQ (unsignedTarget + shortTarget + byteTarget, 15u);

	double real = 0.0;
	EXPECT_TRUE (os.Get ("int", real));
	EXPECT_EQ (real, 7.0);
	EXPECT_FALSE (os.Get ("text", real));
	bool flag = false;
	EXPECT_FALSE (os.Get ("int", flag));
	EXPECT_TRUE (os.Get ("flag", flag) && flag);
	UniString text ("keep");
	EXPECT_FALSE (os.Get ("int", text));
	EXPECT_FALSE (os.Get ("null", text));
	EXPECT_EQ (Utf8 (text), "keep");
	// A null field is there but holds no value: it is contained and has type Null, whereas a
	// missing one is Undefined.
	EXPECT_TRUE (os.Contains ("null"));
	EXPECT_EQ (os.GetType ("null"), GS::ObjectState::Type::Null);
	EXPECT_EQ (os.GetType ("missing"), GS::ObjectState::Type::Undefined);
	EXPECT_EQ (os.GetObject ("int"), nullptr);

	GS::Array<Int32> ints { 42 };
	// The first item would read as a number and the second not. The array must keep its 42 and not
	// be left half filled.
	EXPECT_FALSE (os.Get ("mixed", ints));
	EXPECT_EQ (ints, (GS::Array<Int32> { 42 }));
	EXPECT_TRUE (os.Get ("ints", ints));
	EXPECT_EQ (ints, (GS::Array<Int32> { 1, 2 }));
	GS::Array<GS::ObjectState> objects;
	EXPECT_FALSE (os.Get ("ints", objects));
}

TEST_F (GSRootTest, UnsignedAboveInt64IsStoredAsReal)
{
	GS::ObjectState os;
	// The largest UInt64 does not fit a signed 64-bit integer; as a double it rounds up to 2^64,
	// one more than UInt64 can hold, so it cannot be read back as one.
	os.Add ("max", std::numeric_limits<UInt64>::max ());
	os.Add ("fits", UInt64 (std::numeric_limits<Int64>::max ()));
	EXPECT_EQ (os.GetType ("max"), GS::ObjectState::Type::Real);
	EXPECT_EQ (os.GetType ("fits"), GS::ObjectState::Type::Integer);
	UInt64 value = 0;
	EXPECT_FALSE (os.Get ("max", value));		// 2^64 does not fit
	EXPECT_TRUE (os.Get ("fits", value));
	EXPECT_EQ (value, UInt64 (std::numeric_limits<Int64>::max ()));
}

TEST_F (GSRootTest, JsonRoundTripKeepsKindsAndOrder)
{
	// Written back, the escaped characters become plain UTF-8 while the quotes and the line break
	// stay escaped. 1.0 keeps its decimal, without which it would read back as an integer.
	const std::string text =
		R"({"code":-2130313112,"tenth":0.1,"one":1.0,"exp":1e+300,"s":"\u00d7 \"q\"\n\ud83d\ude00",)"
		R"("n":null,"t":true,"nested":{"z":1,"a":[]},"lists":[[1,2],["x",{"k":false}],[]]})";
	GS::ObjectState os;
	std::string error;
	ASSERT_TRUE (GS::ObjectStateFromJSON (text, os, &error)) << error;
	EXPECT_EQ (os.GetType ("code"), GS::ObjectState::Type::Integer);
	EXPECT_EQ (os.GetType ("one"), GS::ObjectState::Type::Real);
	EXPECT_EQ (os.GetType ("n"), GS::ObjectState::Type::Null);
	GS::Array<GS::Array<Int32>> lists;
	// The inner lists hold more than numbers, so the whole list of lists is refused.
	EXPECT_FALSE (os.Get ("lists", lists));

	const std::string written = GS::ObjectStateToJSON (os);
	EXPECT_EQ (written,
		"{\"code\":-2130313112,\"tenth\":0.1,\"one\":1.0,\"exp\":1e+300,\"s\":\"\xC3\x97 \\\"q\\\"\\n\xF0\x9F\x98\x80\","
		R"("n":null,"t":true,"nested":{"z":1,"a":[]},"lists":[[1,2],["x",{"k":false}],[]]})");
	GS::ObjectState again;
	ASSERT_TRUE (GS::ObjectStateFromJSON (written, again));
	EXPECT_TRUE (again == os);
	// With an indent of 1 each level is set in by one space; position 0 means that the text begins
	// this way.
	EXPECT_EQ (GS::ObjectStateToJSON (again, 1).find ("{\n \"code\": -2130313112,\n"), 0u);
}

TEST_F (GSRootTest, JsonNumbersAndTextEdges)
{
	GS::ObjectState os;
	// 2^63 - 1 is the last whole number kept as an integer; 2^63 becomes a real.
	ASSERT_TRUE (GS::ObjectStateFromJSON (R"({"u":9223372036854775807,"v":9223372036854775808,"w":-0})", os));
	EXPECT_EQ (os.GetType ("u"), GS::ObjectState::Type::Integer);
	EXPECT_EQ (os.GetType ("v"), GS::ObjectState::Type::Real);

	GS::ObjectState invalid;
	// A byte that is not UTF-8 is replaced on writing, and NaN, for which JSON has no number, is
	// written as null.
	invalid.Add ("bad", "a\xFF" "b");
	invalid.Add ("nan", std::numeric_limits<double>::quiet_NaN ());
	EXPECT_EQ (GS::ObjectStateToJSON (invalid), "{\"bad\":\"a\xEF\xBF\xBD" "b\",\"nan\":null}");
}

// Reals take a quicker way when whole and short: the text must be the general conversion's.
TEST_F (GSRootTest, JsonRealsAreTheirShortestRoundTripText)
{
	// to_chars gives the shortest text that reads back as the same double. A text with neither
	// point nor exponent gets ".0" so that it stays a real: 9999 becomes "9999.0", while 1e+16 is
	// left alone.
	const auto reference = [] (double value) {
		char buffer[40];
		std::string text (buffer, std::to_chars (buffer, buffer + sizeof (buffer), value).ptr);
		return text.find_first_of (".e") == std::string::npos ? text + ".0" : text;
	};
	std::vector<double> values = { -0.0, 0.5, -0.5, 9999.5, 1e4 - 1e-12, 1e15, 1e16, 123456789.0, 1e-7, 5e-324,
								   std::numeric_limits<double>::max (), -std::numeric_limits<double>::max () };
	for (int whole = -12000; whole <= 12000; ++whole)
		values.push_back (double (whole));
	for (const double value : values) {
		GS::ObjectState os;
		os.Add ("r", value);
		EXPECT_EQ (GS::ObjectStateToJSON (os), "{\"r\":" + reference (value) + "}") << value;
	}
	EXPECT_EQ (GS::ObjectStateToJSON (GS::ObjectState ()), "{}");

	// So do reals of few decimals (coordinates in metres, mostly), in fixed and in exponent
	// notation, and their neighbours a few steps away, which need the general conversion: every
	// decimal scale and length, the edges of the quicker way (10^7, 10^-6) and powers of two.
	std::mt19937_64 random (97);
	std::vector<double> reals = { 1e7, 1e7 - 1e-9, 9999999.999999, 1e-6, 1e-7, 1.5e-6, 0.001, 0.00015, 1e5, 1e6, 123456.0,
								  0.1, 0.3, 2.675, 1.0 / 3.0, 4503599627370496.0, 0.5e-6, 8388608.000001 };
	for (int power = -30; power <= 30; ++power)
		reals.push_back (std::ldexp (1.0, power));
	for (int scale = 0; scale <= 8; ++scale) {
		for (int i = 0; i < 20000; ++i) {
			// Up to seven digits for the scales 0 to 6 and up to twelve for 7 and 8. The digits
			// 1234567 at scale 3 become 1234.567.
			const uint64_t digits = random () % (scale < 7 ? uint64_t (10000000) : uint64_t (1000000000000));
			reals.push_back (double (digits) / std::pow (10.0, scale));
		}
	}
	// Any bit pattern may come up, infinities and NaN among them; those are skipped when the list
	// is written.
	for (int i = 0; i < 20000; ++i)
		reals.push_back (std::bit_cast<double> (random ()) );
	// The count is fixed before the loop because the loop appends to the same vector and would
	// otherwise never reach its end.
	const size_t decimals = reals.size ();
	for (size_t i = 0; i < decimals; ++i) {
		double below = reals[i], above = reals[i];
		// Two steps to either side: these doubles look like a short decimal but need nearly all
		// their digits to be told from it.
		for (int step = 0; step < 2; ++step) {
			below = std::nextafter (below, -INFINITY);
			above = std::nextafter (above, INFINITY);
			reals.push_back (below);
			reals.push_back (above);
		}
	}
	GS::ObjectState all;
	const auto add = all.AddList<double> ("r");
	std::string expected = "{\"r\":[";
	size_t written = 0;
	for (const double value : reals) {
		if (!std::isfinite (value))
			continue;
		// Each value with both signs, so that zero is also written as -0.0.
		for (const double signed_ : { value, -value }) {
			add (signed_);
			expected += (written++ > 0 ? "," : "") + reference (signed_);
		}
	}
	expected += "]}";
	const std::string text = GS::ObjectStateToJSON (all);
	// The sizes must agree first, since the loop below indexes both texts by the same position.
	ASSERT_EQ (text.size (), expected.size ());
	// Compared character by character so that a failure shows the 80 characters around it and not
	// the whole text.
	for (size_t at = 0; at < text.size (); ++at)
		ASSERT_EQ (text[at], expected[at]) << "at " << at << ": " << text.substr (at > 40 ? at - 40 : 0, 80);

	// A large answer repeats its reals (shared vertices, levels): a repeated real, near or far from
	// where it was last written, and one whose bits differ by the sign or the last place from it,
	// is written as the first time.
	GS::ObjectState repeated;
	const auto addRepeated = repeated.AddList<double> ("r");
	std::string expectedRepeated = "{\"r\":[";
	written = 0;
	// 7919 shares no factor with 300, so each run of 300 steps visits the first 300 values once in
	// a scattered order, and every value comes back 200 times.
	for (size_t i = 0; i < 60000; ++i) {
		const double value = reals[(i * 7919) % 300] * (i % 3 == 0 ? -1.0 : 1.0);
		// The value, its next neighbour, then the value again: the neighbour differs in the last
		// place only and must not be given the remembered text. The fourth comes from a wider set,
		// so that other values are written in between.
		for (const double next : { value, std::nextafter (value, INFINITY), value, reals[i % 5000] }) {
			if (!std::isfinite (next))
				continue;
			addRepeated (next);
			expectedRepeated += (written++ > 0 ? "," : "") + reference (next);
		}
	}
	expectedRepeated += "]}";
	EXPECT_EQ (GS::ObjectStateToJSON (repeated), expectedRepeated);
}

// Texts take a quicker way when they hold nothing to escape: a character to escape or a non-ASCII
// one at any place of an eight-byte step must still be written as the JSON library writes it.
TEST_F (GSRootTest, JsonTextsAreEscapedWhereverTheCharacterFalls)
{
	for (const std::string special : { "\"", "\\", "\n", "\x01", "\x1f", "\x7f", "\xC3\xA9", "\xF0\x9F\x98\x80" }) {
		for (size_t length = 0; length <= 20; ++length) {
			// With lengths up to 20 and every position, the character falls on each place of an
			// eight-byte step, on its borders, and in the rest after the last full step.
			for (size_t at = 0; at <= length; ++at) {
				const std::string text = std::string (at, 'a') + special + std::string (length - at, 'b');
				GS::ObjectState os;
				// Used as name and as value, because both have to be escaped.
				os.Add (text, text);
				const std::string quoted = nlohmann::json (text).dump ();
				ASSERT_EQ (GS::ObjectStateToJSON (os), "{" + quoted + ":" + quoted + "}") << quoted;
			}
		}
	}
	GS::ObjectState nested;
	nested.AddObject ("o").Add ("t", "a\tb");
	nested.AddList<Int32> ("l") (3);
	// The tab is still escaped in nested members, and each level is set in by two spaces.
	EXPECT_EQ (GS::ObjectStateToJSON (nested, 2), "{\n  \"o\": {\n    \"t\": \"a\\tb\"\n  },\n  \"l\": [\n    3\n  ]\n}");
}

TEST_F (GSRootTest, MalformedJsonLeavesTargetUnchanged)
{
	// The brackets balance, so this text is refused for its depth alone.
	const std::string deep = std::string ("{\"a\":") + std::string (1000, '[') + std::string (1000, ']') + "}";
	// The outermost value must be an object with nothing after it. A byte that is not UTF-8 is
	// refused on reading, although a text given to Add has it replaced on writing.
	for (const std::string& text : { std::string ("[]"), std::string ("5"), std::string (""), std::string ("{"),
									 std::string (R"({"a":})"), std::string (R"({"a":1} {})"), std::string ("{\"a\":\"\xFF\"}"), deep }) {
		GS::ObjectState os;
		os.Add ("kept", 1);
		std::string error;
		EXPECT_FALSE (GS::ObjectStateFromJSON (text, os, &error)) << text.substr (0, 20);
		EXPECT_FALSE (error.empty ());
		// The target is changed only when the whole text has been read, so the object keeps its
		// earlier field.
		EXPECT_EQ (GS::ObjectStateToJSON (os), R"({"kept":1})");
	}
}

// ---- threads and the main loop ----------------------------------------------------------

class Gate {
public:
	// The flag is set under the lock, and the waiters are woken after the inner block has released
	// it. The gate stays open, so a later Wait returns at once.
	void Open () { { std::lock_guard lock (mutex); open = true; } changed.notify_all (); }
	// Waits on the flag and not on the signal alone, which covers a wake-up without cause and a
	// gate opened before the wait began.
	void Wait () { std::unique_lock lock (mutex); changed.wait (lock, [this] { return open; }); }
private:
	std::mutex mutex;
	std::condition_variable changed;
	bool open = false;
};

// Holds its thread inside Run until the test opens the gate, so that a test decides when the
// thread is still running and when it may end.
class GatedTask : public GS::Runnable {
public:
	Gate gate;
	// Atomic because the test's thread reads it. nameSeen is a plain member and may be read only
	// after a join.
	std::atomic<bool> ran { false };
	GS::UniString nameSeen;
	bool throwAtEnd = false;

	void Run () override
	{
		nameSeen = GS::Thread::GetCurrentName ();
		gate.Wait ();
		// Set before the throw, so that a test can tell a task that failed at its end from one
		// that never got there.
		ran = true;
		if (throwAtEnd)
			throw GS::Exception ("escapes the task");
	}
};

TEST_F (GSRootTest, ThreadJoinWithTimeout)
{
	auto task = std::make_shared<GatedTask> ();
	// The exception leaves Run. It must end only the task: the join below still answers true and
	// the process goes on.
	task->throwAtEnd = true;
	GS::Thread thread (task, "OrvakVersionCheck");
	// There is nothing to wait for before Start, so this counts as joined.
	EXPECT_TRUE (thread.Join (std::chrono::milliseconds (0)));		// not started yet
	thread.Start ();
	EXPECT_THROW (thread.Start (), GS::LogicErrorException);
	EXPECT_TRUE (thread.IsRunning ());
	// The closed gate keeps the task running, so the 20 ms must run out and give false.
	EXPECT_FALSE (thread.Join (std::chrono::milliseconds (20)));
	task->gate.Open ();
	EXPECT_TRUE (thread.Join (std::chrono::seconds (10)));
	EXPECT_FALSE (thread.IsRunning ());
	EXPECT_TRUE (task->ran);
	EXPECT_EQ (Utf8 (task->nameSeen), "OrvakVersionCheck");
	EXPECT_EQ (Utf8 (thread.GetName ()), "OrvakVersionCheck");
}

TEST_F (GSRootTest, ThreadStartFailureIsInjectable)
{
	// The key limits the fault to the thread named "Sender", and it is used up by one call: the
	// first Start fails and the second, on the same object, goes through.
	acstub::InjectFault ("GS::Thread::Start", -1, acstub::FaultMode::Next, 1, "Sender");
	auto task = std::make_shared<GatedTask> ();
	// Opened beforehand, so Run passes the gate without waiting.
	task->gate.Open ();
	GS::Thread thread (task, "Sender");
	EXPECT_THROW (thread.Start (), GS::Exception);
	EXPECT_FALSE (thread.IsRunning ());
	thread.Start ();
	thread.Join ();
	EXPECT_TRUE (task->ran);
	// A thread without a task cannot be started.
	EXPECT_THROW (GS::Thread ().Start (), GS::Exception);
}

TEST_F (GSRootTest, ReplacingARunningThreadWaitsForIt)
{
	auto task = std::make_shared<GatedTask> ();
	GS::Thread thread (task, "Worker");
	thread.Start ();
	// The gate has to be opened from another thread, because the assignment below blocks this one
	// until the task ends.
	std::thread opener ([&] { std::this_thread::sleep_for (std::chrono::milliseconds (20)); task->gate.Open (); });
	thread = GS::Thread ();
	// Already true right after the assignment, without a Join: replacing the thread has waited for
	// it.
	EXPECT_TRUE (task->ran);
	// A std::thread destroyed while it can still be joined ends the process.
	opener.join ();
}

TEST_F (GSRootTest, MainLoopRunsInPostOrderAndDropsAfterShutdown)
{
	std::vector<int> order;
	acstub::PostToMainLoop ([&] { order.push_back (1); acstub::PostToMainLoop ([&] { order.push_back (3); }); });
	GS::MessageLoopExecutor ().Execute ([&] { order.push_back (2); });
	acstub::PostToMainLoop ([] { throw std::runtime_error ("a faulty task"); });
	EXPECT_TRUE (order.empty ());
	// Three tasks were posted and the first posts a fourth, which runs in the same call, behind
	// the others. The one that throws is counted too and does not stop those after it.
	EXPECT_EQ (acstub::RunPendingTasks (), 4);
	EXPECT_EQ (order, (std::vector<int> { 1, 2, 3 }));

	// Posted from another thread but run on this one, so order needs no lock.
	std::thread poster ([&] { acstub::PostToMainLoop ([&] { order.push_back (4); }); });
	poster.join ();
	EXPECT_EQ (acstub::WaitAndRunPendingTasks (std::chrono::seconds (10)), 1);

	acstub::PostToMainLoop ([&] { order.push_back (5); });
	// The shutdown drops 5, which was already waiting, and 6, posted later, is not taken. Only
	// after the reset are tasks accepted again, so 7 follows 4.
	acstub::ShutdownMainLoop ();
	acstub::PostToMainLoop ([&] { order.push_back (6); });
	EXPECT_TRUE (acstub::IsMainLoopShutDown ());
	EXPECT_EQ (acstub::RunPendingTasks (), 0);
	acstub::ResetMainLoop ();
	EXPECT_FALSE (acstub::IsMainLoopShutDown ());
	acstub::PostToMainLoop ([&] { order.push_back (7); });
	acstub::RunPendingTasks ();
	EXPECT_EQ (order, (std::vector<int> { 1, 2, 3, 4, 7 }));
}

// Clients that keep posting must not keep the host's loop from seeing a stop request.
TEST_F (GSRootTest, MainLoopLooksUpAtAStopRequestUnderEndlessPosting)
{
	int runs = 0;
	// Each run posts itself again, so the queue is never empty. The task captures the local
	// function by reference and may only run while this test does.
	std::function<void ()> again = [&] {
		++runs;
		acstub::PostToMainLoop (again);
	};
	acstub::PostToMainLoop (again);
	acstub::PostToMainLoop (again);
	acstub::RequestHostStop ();
	// With a stop requested, a call runs only the two tasks that were waiting and leaves those
	// they post to the next call. Otherwise it would never return.
	EXPECT_EQ (acstub::RunPendingTasks (), 2);
	EXPECT_EQ (acstub::RunPendingTasks (), 2);
	EXPECT_EQ (runs, 4);
	acstub::ResetMainLoop ();
	EXPECT_FALSE (acstub::IsHostStopRequested ());
}

// ---- fault injection, memory and numbers ------------------------------------------------

TEST_F (GSRootTest, FaultsFireForTheChosenCall)
{
	// The third call of F fails whatever its key, and calls answered by another fault count as
	// well. The second call gets 22 from the keyed fault, the third is F's third and gets 11, and
	// the fourth finds both used up.
	acstub::InjectFault ("F", 11, acstub::FaultMode::Nth, 3);
	acstub::InjectFault ("F", 22, acstub::FaultMode::Next, 1, "k");
	acstub::InjectFault ("G", 33, acstub::FaultMode::Always);
	const struct { const char* function; const char* key; GSErrCode expected; } calls[] = {
		{ "F", "", 0 }, { "F", "k", 22 }, { "F", "k", 11 }, { "F", "k", 0 }, { "G", "", 33 }, { "G", "x", 33 },
	};
	for (const auto& c : calls)
		EXPECT_EQ (acstub::Call (c.function, c.key), c.expected) << c.function << "/" << c.key;
	// Failed calls are logged with the successful ones, in order and with the result they gave.
	const auto log = acstub::GetCalls ("F");
	ASSERT_EQ (log.size (), 4u);
	EXPECT_EQ (log[1].key, "k");
	EXPECT_EQ (log[2].result, 11);
	acstub::ClearFaults ();
	EXPECT_EQ (acstub::Call ("G"), 0);
	// Clearing the faults leaves the log alone: six calls from the table and the one after.
	EXPECT_EQ (acstub::GetCallLog ().size (), 7u);
}

TEST_F (GSRootTest, HandlesAreZeroFilledAccountedAndInjectable)
{
	// Other handles may be live already, so the test compares with the counts from before and not
	// with zero.
	const Int64 handlesBefore = acstub::LiveHandleCount ();
	const Int64 ptrsBefore = acstub::LivePtrCount ();

	// Fails one allocation only. The second null comes from the negative size.
	acstub::InjectFault ("BMAllocateHandle", -108);
	EXPECT_EQ (BMAllocateHandle (16, ALLOCATE_CLEAR, 0), nullptr);
	EXPECT_EQ (BMAllocateHandle (-1, 0, 0), nullptr);

	GSHandle handle = BMAllocateHandle (8, ALLOCATE_CLEAR, 0);
	ASSERT_NE (handle, nullptr);
	EXPECT_EQ (BMGetHandleSize (handle), 8);
	std::memset (*handle, 'x', 8);
	ASSERT_EQ (BMReallocHandle (handle, 16, 0, 0), NoError);
	EXPECT_EQ (BMGetHandleSize (handle), 16);
	// Growing keeps the first eight bytes and fills the new eight with zeros, although
	// ALLOCATE_CLEAR was not passed.
	EXPECT_EQ (std::string (*handle, 16), std::string (8, 'x') + std::string (8, '\0'));

	GSHandle copy = nullptr;
	ASSERT_EQ (BMHandleToHandle (handle, &copy), NoError);
	EXPECT_EQ (std::string (*copy, 16), std::string (*handle, 16));
	// The copy is a handle of its own with its own account, so both must be released.
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore + 2);

	GSPtr ptr = BMAllocatePtr (24, ALLOCATE_CLEAR, 0);
	ASSERT_NE (ptr, nullptr);
	EXPECT_EQ (BMGetPtrSize (ptr), 24);
	EXPECT_EQ (acstub::LivePtrCount (), ptrsBefore + 1);

	EXPECT_EQ (BMKillHandle (&handle), NoError);
	// Killing sets the caller's variable to null, so a second call finds nothing to release and
	// succeeds, as does a null address.
	EXPECT_EQ (handle, nullptr);
	EXPECT_EQ (BMKillHandle (&handle), NoError);
	EXPECT_EQ (BMKillHandle (nullptr), NoError);
	EXPECT_EQ (BMKillHandle (&copy), NoError);
	EXPECT_EQ (BMKillPtr (&ptr), NoError);
	EXPECT_EQ (ptr, nullptr);
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);
	EXPECT_EQ (acstub::LivePtrCount (), ptrsBefore);
}

TEST_F (GSRootTest, ValueToStrWritesDecimalOrFails)
{
	// The size has to include the closing zero: the smallest Int64 has 20 characters and needs 21,
	// and "-123" fits in 5 but not in 4.
	const struct { Int64 value; USize size; bool ok; const char* text; } cases[] = {
		{ 0, 256, true, "0" }, { -2130313112, 256, true, "-2130313112" },
		{ std::numeric_limits<Int64>::min (), 21, true, "-9223372036854775808" },
		{ -123, 5, true, "-123" }, { -123, 4, false, "" },
	};
	for (const auto& c : cases) {
		// Filled beforehand, so that the empty text after a failure is seen to have been written.
		char buffer[256] = "junk";
		EXPECT_EQ (GS::valuetostr (c.value, buffer, c.size), c.ok) << c.value;
		EXPECT_STREQ (buffer, c.text);
	}
	acstub::InjectFault ("GS::valuetostr", -1);
	char buffer[256];
	EXPECT_FALSE (GS::valuetostr (5, buffer, sizeof (buffer)));
	EXPECT_STREQ (buffer, "");
}

TEST_F (GSRootTest, OptionalAndOwner)
{
	GS::Optional<UniString> none = GS::NoValue;
	GS::Optional<UniString> empty = UniString ();
	EXPECT_TRUE (none.IsEmpty ());
	EXPECT_TRUE (empty.HasValue ());
	// No value and an empty text are different answers and must not compare equal.
	EXPECT_FALSE (none == empty);
	auto literal = [] () -> GS::Optional<UniString> { return "schema"; };
	EXPECT_EQ (Utf8 (*literal ()), "schema");
	EXPECT_THROW (none.Get (), std::bad_optional_access);

	// The destructor is virtual because the object, made as a Derived, is deleted through a
	// pointer to Base.
	struct Base { virtual ~Base () = default; virtual int Id () const { return 1; } };
	struct Derived : Base { int Id () const override { return 2; } };
	GS::Owner<Base> owner = GS::NewOwned<Derived> ();
	EXPECT_EQ (owner->Id (), 2);
	GS::Owner<Base> moved = std::move (owner);
	EXPECT_TRUE (owner.IsNull ());
	// Release gives the object up without deleting it and leaves the owner null, so from here the
	// unique_ptr alone deletes it.
	std::unique_ptr<Base> taken (moved.Release ());
	EXPECT_FALSE (moved);
	EXPECT_EQ (taken->Id (), 2);
}

}
