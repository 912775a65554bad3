// The stand-in's zip archives: written entry by entry, read back by name, refused when damaged.
#include "Files/ZipArchive.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using acstub::ZipArchiveReader;
using acstub::ZipArchiveWriter;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Builds zip archives in memory, reads them back, and then damages chosen bytes to see where the
// reader refuses them. A writer takes entries through Add and gives up its archive once through
// Finish; failures show as false or an empty optional. A reader refuses at two levels: an archive
// whose directory doesn't hold together never opens and lists nothing, while one with damaged
// entry data opens and fails only in Read. ZipOf and Patched supply the good and the altered
// archives.
std::string ZipOf (const Entries& entries)
{
	ZipArchiveWriter writer;
	for (const auto& [name, bytes] : entries)
		EXPECT_TRUE (writer.Add (name, bytes)) << name;
	const std::optional<std::string> archive = writer.Finish ();
	EXPECT_TRUE (archive.has_value ());
	// A failed Finish has been recorded above, and the caller goes on with an empty string instead
	// of reading an empty optional.
	return archive.value_or ("");
}

// A little-endian value written into an archive's bytes.
std::string Patched (std::string bytes, size_t at, unsigned value, size_t width)
{
	// Writes the low byte first: 300 in a width of 2 becomes 2C 01. The string was taken by value,
	// so the caller's archive stays whole for the next case.
	for (size_t i = 0; i < width; ++i)
		bytes[at + i] = char ((value >> (8 * i)) & 0xFF);
	return bytes;
}

std::string AllByteValues ()
{
	// Holds 768 bytes, zeros among them, so an entry treated as a C string would come back cut
	// short.
	std::string bytes;
	for (int round = 0; round < 3; ++round)
		for (int value = 0; value < 256; ++value)
			bytes += char (value);
	return bytes;
}

TEST (ZipArchive, EntriesComeBackAsWritten)
{
	std::string text;
	for (int line = 0; line < 5000; ++line)
		text += "#" + std::to_string (line) + "=IFCWALL('x',$,'Wall',$,$,$,$,'y',.NOTDEFINED.);\n";
	const Entries entries {
		{ "model.ifc", text }, { "empty.txt", "" }, { "bin/all bytes", AllByteValues () }, { "d\xC3\xA9j\xC3\xA0/vu.txt", "accents" },
	};
	const std::string archive = ZipOf (entries);
	// The text repeats itself almost line by line, so even with the other entries the archive
	// stays under a tenth of its size.
	EXPECT_LT (archive.size (), text.size () / 10) << "the entries are deflated";

	ZipArchiveReader reader (archive);
	ASSERT_TRUE (reader.IsOpen ());
	std::vector<std::string> names;
	for (const auto& entry : entries)
		names.push_back (entry.first);
	EXPECT_EQ (reader.EntryNames (), names);
	for (const auto& [name, bytes] : entries) {
		// The second argument is the most bytes the caller accepts. A limit equal to the entry's
		// size is enough; one byte less gives nothing rather than a shortened entry.
		EXPECT_EQ (reader.Read (name, bytes.size ()), bytes) << name;
		// For an empty entry, size () - 1 would wrap around to the largest size_t and limit
		// nothing.
		if (!bytes.empty ()) {
			EXPECT_EQ (reader.Read (name, bytes.size () - 1), std::nullopt) << name << " is larger than the limit";
		}
	}
	EXPECT_EQ (reader.Read ("absent", 100), std::nullopt);
	// The explicit length of 11 keeps the zero byte and the x after it. A lookup that stopped at
	// the zero would wrongly find model.ifc.
	EXPECT_EQ (reader.Read (std::string ("model.ifc\0x", 11), text.size ()), std::nullopt);
}

TEST (ZipArchive, WriterTakesEachNameOnceAndNeedsAnEntry)
{
	ZipArchiveWriter writer;
	EXPECT_TRUE (writer.Add ("a.txt", "first"));
	// The refused second entry must not replace the first, whose bytes are read back below.
	EXPECT_FALSE (writer.Add ("a.txt", "second"));
	EXPECT_FALSE (writer.Add ("", "nameless"));
	EXPECT_FALSE (writer.Add (std::string ("b\0c", 3), "cut name"));
	const std::optional<std::string> archive = writer.Finish ();
	ASSERT_TRUE (archive.has_value ());
	ZipArchiveReader reader (*archive);
	EXPECT_EQ (reader.EntryNames (), std::vector<std::string> { "a.txt" });
	EXPECT_EQ (reader.Read ("a.txt", 100), "first");

	// Finished: nothing more goes in, nothing more comes out.
	EXPECT_FALSE (writer.Add ("late.txt", "x"));
	EXPECT_EQ (writer.Finish (), std::nullopt);
	EXPECT_EQ (ZipArchiveWriter ().Finish (), std::nullopt);
}

// The kinds a Unix zip tool records come back from the entries' external attributes; entries
// written as plain files read as files, or as folders when their name ends in "/".
TEST (ZipArchive, EntryKindsComeBackFromTheirUnixModes)
{
	using acstub::ZipEntryKind;
	ZipArchiveWriter writer;
	EXPECT_TRUE (writer.Add ("plain.txt", "x"));
	EXPECT_TRUE (writer.Add ("plain/", ""));
	// This name has no trailing slash, so only the recorded mode can make it a folder.
	EXPECT_TRUE (writer.Add ("folder", "", ZipEntryKind::Folder));
	EXPECT_TRUE (writer.Add ("link", "/tmp", ZipEntryKind::Link));
	EXPECT_TRUE (writer.Add ("pipe", "", ZipEntryKind::Other));
	EXPECT_TRUE (writer.Add ("file", "y", ZipEntryKind::File));
	const std::optional<std::string> archive = writer.Finish ();
	ASSERT_TRUE (archive.has_value ());
	ZipArchiveReader reader (*archive);
	ASSERT_TRUE (reader.IsOpen ());
	EXPECT_EQ (reader.EntryKinds (), (std::vector<ZipEntryKind> { ZipEntryKind::File, ZipEntryKind::Folder, ZipEntryKind::Folder, ZipEntryKind::Link,
																  ZipEntryKind::Other, ZipEntryKind::File }));
	EXPECT_EQ (reader.Read ("link", 100), "/tmp") << "a link's bytes are its target";
	EXPECT_TRUE (ZipArchiveReader ("not an archive").EntryKinds ().empty ());
}

// libzip dates an entry by the local zone: the archive must not change with it.
TEST (ZipArchive, SameEntriesGiveTheSameBytesInEveryZone)
{
	const char* before = std::getenv ("TZ");
	// Copied into a string because setenv below may invalidate the pointer getenv returned.
	const std::optional<std::string> saved = before != nullptr ? std::optional<std::string> (before) : std::nullopt;
	std::vector<std::string> archives;
	// The sign in these strings counts hours west of UTC: JST-9 is nine hours ahead, HST10 ten
	// behind.
	for (const char* zone : { "UTC0", "JST-9", "HST10", "EST5EDT" }) {
		setenv ("TZ", zone, 1);
		tzset ();
		archives.push_back (ZipOf ({ { "a.ifc", "ISO-10303-21;" }, { "b.txt", "b" } }));
	}
	// An unset variable must end up unset again, not empty, so that later tests in this process
	// see the zone they started with.
	if (saved.has_value ())
		setenv ("TZ", saved->c_str (), 1);
	else
		unsetenv ("TZ");
	tzset ();
	for (size_t i = 1; i < archives.size (); ++i)
		EXPECT_EQ (archives[i], archives[0]) << i;
}

TEST (ZipArchive, DamagedArchivesAreRefused)
{
	const std::string text = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n";
	const std::string archive = ZipOf ({ { "a.ifc", text } });
	// The end record takes 22 bytes when it has no comment. Within it the entry counts lie at 8
	// and 10 and the directory's offset at 16, the fields patched below.
	const size_t end = archive.size () - 22;
	// With a single entry, the last directory header is also the only one.
	const size_t directory = archive.rfind ("PK\x01\x02");
	ASSERT_NE (directory, std::string::npos);

	// The directory itself does not hold together: the archive does not open.
	const std::vector<std::pair<const char*, std::string>> unopened {
		{ "empty", "" },
		{ "not an archive", text },
		{ "cut before its end record", archive.substr (0, archive.size () - 10) },
		{ "more entries than the directory holds", Patched (Patched (archive, end + 8, 2, 2), end + 10, 2, 2) },
		{ "directory past the end", Patched (archive, end + 16, unsigned (archive.size ()), 4) },
		{ "local header with another name", Patched (archive, 30, 'b', 1) },
	};
	for (const auto& [what, bytes] : unopened) {
		ZipArchiveReader reader (bytes);
		EXPECT_FALSE (reader.IsOpen ()) << what;
		EXPECT_TRUE (reader.EntryNames ().empty ()) << what;
		// Read must refuse by itself on an unopened archive, even when asked for a name the
		// undamaged one holds.
		EXPECT_EQ (reader.Read ("a.ifc", 1000), std::nullopt) << what;
	}

	// The directory holds, the entry's data does not: it opens, and the entry does not read.
	const size_t data = 30 + 5;
	// The data follows the local header's 30 fixed bytes and the five letters of a.ifc.
	std::string flipped = archive;
	// XOR with a value other than zero changes the byte whatever it was.
	flipped[data + 3] = char (flipped[data + 3] ^ 0x55);
	// Size and checksum are patched in both the local header and the directory, so the two agree
	// and the archive opens. Only reading the data can reveal the mismatch.
	const unsigned larger = unsigned (text.size () + 1);
	const std::vector<std::pair<const char*, std::string>> unread {
		{ "a changed data byte", flipped },
		{ "a size larger than the data", Patched (Patched (archive, 22, larger, 4), directory + 24, larger, 4) },
		{ "another checksum", Patched (Patched (archive, 14, 0x12345678, 4), directory + 16, 0x12345678, 4) },
	};
	for (const auto& [what, bytes] : unread) {
		ZipArchiveReader reader (bytes);
		ASSERT_TRUE (reader.IsOpen ()) << what;
		// The limit of 1000 is well above the text's size, so the refusal comes from the damage
		// and not from the limit.
		EXPECT_EQ (reader.Read ("a.ifc", 1000), std::nullopt) << what;
	}
}

}
