// The self-update: the checks before the installer starts (archive entries, signature, the
// processor check), its command line through stand-in "ditto" and "open" tools, and the whole
// flow from the release check to the hand-off.
#include "UI/SelfUpdate.hpp"
#include "Services/ZipArchiveReader.hpp"
#include "Services/Config.hpp"
#include "Services/Sha256.hpp"
#include "Services/VersionChecker.hpp"
#include "LocalHttpServer.hpp"
#include "TestRun.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Files/ZipArchive.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestByte = unsigned char;
using Bytes = std::vector<unsigned char>;

std::string ReadSelfUpdateTestFile (const fs::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf ();
	return text.str ();
}

void WriteSelfUpdateTestFile (const fs::path& path, const std::string& bytes, bool executable = false)
{
	fs::create_directories (path.parent_path ());
	std::ofstream (path, std::ios::binary) << bytes;
	if (executable)
		fs::permissions (path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

std::vector<std::string> ReadLines (const fs::path& path)
{
	std::vector<std::string> lines;
	std::ifstream in (path);
	for (std::string line; std::getline (in, line);)
		lines.push_back (line);
	return lines;
}

std::string ShellQuoted (const std::string& text)
{
	std::string quoted = "'";
	for (char c : text)
		quoted += c == '\'' ? std::string ("'\\''") : std::string (1, c);
	return quoted + "'";
}

// A thin 64-bit Mach-O start with the given CPU type, or a universal file's with its entries.
Bytes ThinMachO (UInt32 cpu)
{
	Bytes bytes { 0xCF, 0xFA, 0xED, 0xFE, TestByte (cpu), TestByte (cpu >> 8), TestByte (cpu >> 16), TestByte (cpu >> 24) };
	bytes.resize (64, 0);
	return bytes;
}

Bytes FatMachO (UInt32 magic, const std::vector<UInt32>& cpus)
{
	auto put = [] (Bytes& bytes, UInt32 value) {
		for (int shift = 24; shift >= 0; shift -= 8)
			bytes.push_back (TestByte (value >> shift));
	};
	Bytes bytes;
	put (bytes, magic);
	put (bytes, UInt32 (cpus.size ()));
	const size_t entrySize = magic == 0xCAFEBABE ? 20 : 32;
	for (UInt32 cpu : cpus) {
		put (bytes, cpu);
		bytes.resize (bytes.size () + entrySize - 4, 0);
	}
	bytes.resize (std::max<size_t> (bytes.size (), 512), 0);
	return bytes;
}

Bytes Truncated (Bytes bytes, size_t size)
{
	bytes.resize (size);
	return bytes;
}

constexpr UInt32 CpuX86_64 = 0x01000007;
constexpr UInt32 CpuArm64 = 0x0100000C;

TEST (InstallerExecutableCheck, IntelMacsNeedAnX86Part)
{
	struct Case {
		const char* what;
		Bytes bytes;
		bool runs;
	} cases[] = {
		{ "fat with x86-64", FatMachO (0xCAFEBABE, { CpuArm64, CpuX86_64 }), true },
		{ "fat arm64 only", FatMachO (0xCAFEBABE, { CpuArm64 }), false },
		{ "fat64 with x86-64", FatMachO (0xCAFEBABF, { CpuArm64, CpuX86_64 }), true },
		{ "fat64 arm64 only", FatMachO (0xCAFEBABF, { CpuArm64, CpuArm64 }), false },
		{ "fat without entries", FatMachO (0xCAFEBABE, {}), true },
		{ "fat table longer than read", Truncated (FatMachO (0xCAFEBABE, { CpuArm64 }), 20), true },
		{ "fat count beyond 4096 bytes", Bytes { 0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x0C }, true },
		{ "thin x86-64", ThinMachO (CpuX86_64), true },
		{ "thin arm64", ThinMachO (CpuArm64), false },
		{ "seven bytes", Bytes { 0xCF, 0xFA, 0xED, 0xFE, 0x0C, 0x00, 0x00 }, true },
		{ "a script", Bytes { '#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n' }, true },
	};
	for (const Case& c : cases)
		EXPECT_EQ (ExecutableStartRunsOnIntel (c.bytes.data (), c.bytes.size ()), c.runs) << c.what;
}

class SelfUpdateTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		static std::atomic<int> counter { 0 };
		acstub::ResetStandIn ();
		acstub::ResetMainLoop ();
		Config::ResetForTests ();
		temp = fs::temp_directory_path () / ("orvak-self-update-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++));
		fs::create_directories (temp / "tools");
		acstub::SetDataFolder ((temp / "data").string ());
		acstub::SetToolFolder ((temp / "tools").string ());
		acstub::SetMainVersion (UInt16 (TestApiLevel ()));
		acstub::SetHttpPort (UInt16 (19730));
		// ditto -x -k ARCHIVE FOLDER, done by python's zipfile; each start is logged.
		WriteSelfUpdateTestFile (temp / "tools" / "ditto",
			"#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/ditto.log\"\n"
			"[ \"$1\" = -x ] && [ \"$2\" = -k ] || exit 2\n"
			"exec python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \"$3\" \"$4\"\n", true);
		WriteOpenTool (0);
	}

	void TearDown () override
	{
		if (started)
			acstub::StopAddOn ();
		VersionChecker::Shutdown ();
		Config::ResetForTests ();
		acstub::ResetStandIn ();
		acstub::ResetMainLoop ();
		for (const char* name : { "ORVAK_GITHUB_API_URL", "ORVAK_GITHUB_DOWNLOAD_URL", "ORVAK_GITHUB_WEB_URL" })
			unsetenv (name);
		std::error_code ec;
		fs::remove_all (temp, ec);
	}

	void WriteOpenTool (int exitCode)
	{
		WriteSelfUpdateTestFile (temp / "tools" / "open",
			"#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/open.log\"\nexit " + std::to_string (exitCode) + "\n", true);
	}

	fs::path OpenLog () const { return temp / "tools" / "open.log"; }
	fs::path DittoLog () const { return temp / "tools" / "ditto.log"; }

	// The installer bundle in a staging folder, signed by the team over what it holds now.
	fs::path MakeBundle (const std::string& team, const Bytes& executable = ThinMachO (CpuX86_64))
	{
		const fs::path app = temp / "stage" / "OrvakInstaller.app";
		fs::remove_all (temp / "stage");
		WriteSelfUpdateTestFile (app / "Contents" / "MacOS" / "OrvakInstaller", std::string (executable.begin (), executable.end ()), true);
		WriteSelfUpdateTestFile (app / "Contents" / "Info.plist", "<plist/>\n");
		WriteSelfUpdateTestFile (app / "Contents" / "Resources" / "Installer.json", "{}\n");
		Sign (app, team);
		return app;
	}

	static void Sign (const fs::path& app, const std::string& team)
	{
		nlohmann::json files = nlohmann::json::object ();
		for (const auto& entry : fs::recursive_directory_iterator (app))
			if (entry.is_regular_file () && entry.path ().filename () != "CodeResources")
				files[fs::relative (entry.path (), app).string ()] = Sha256HexOfFile (IO::Location (GS::UniString (entry.path ().string ())));
		WriteSelfUpdateTestFile (app / "Contents" / "_CodeSignature" / "CodeResources", nlohmann::json { { "team", team }, { "files", files } }.dump ());
	}

	// Zips the staged bundle the way the release does: entries below "OrvakInstaller.app/".
	fs::path ZipStage (const fs::path& archive)
	{
		fs::create_directories (archive.parent_path ());
		const std::string command = "cd " + ShellQuoted ((temp / "stage").string ()) + " && python3 -m zipfile -c " +
									ShellQuoted (archive.string ()) + " OrvakInstaller.app";
		EXPECT_EQ (std::system (command.c_str ()), 0);
		return archive;
	}

	// An archive holding the named entries as they are written, however odd.
	fs::path ZipNamed (const fs::path& archive, const std::vector<std::string>& names)
	{
		fs::create_directories (archive.parent_path ());
		std::string script = "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\nfor n in sys.argv[2:]:\n    z.writestr(n, 'x')\nz.close()\n";
		std::string command = "python3 -c " + ShellQuoted (script) + " " + ShellQuoted (archive.string ());
		for (const std::string& name : names)
			command += " " + ShellQuoted (name);
		EXPECT_EQ (std::system (command.c_str ()), 0);
		return archive;
	}

	// An archive of entries of the given kinds, as a Unix zip tool writes them; a link's bytes are
	// its target.
	struct KindedEntry {
		std::string        name;
		std::string        bytes;
		acstub::ZipEntryKind kind = acstub::ZipEntryKind::File;
	};
	fs::path ZipKinded (const fs::path& archive, const std::vector<KindedEntry>& entries)
	{
		acstub::ZipArchiveWriter writer;
		for (const KindedEntry& entry : entries)
			EXPECT_TRUE (writer.Add (entry.name, entry.bytes, entry.kind)) << entry.name;
		const std::optional<std::string> bytes = writer.Finish ();
		EXPECT_TRUE (bytes.has_value ());
		WriteSelfUpdateTestFile (archive, bytes.value_or (""));
		return archive;
	}

	fs::path Download () const { return temp / "download" / "OrvakInstaller_Mac.zip"; }

	bool Start (const fs::path& archive, std::string& error, const std::vector<std::string>& arguments = { "--addOnFile", "/x" })
	{
		GS::Array<GS::UniString> installerArguments;
		for (const std::string& argument : arguments)
			installerArguments.Push (GS::UniString (argument));
		GS::UniString text;
		const bool started = StartInstaller (IO::Location (GS::UniString (archive.string ())), installerArguments, text);
		error = text.ToUTF8 ();
		return started;
	}

	fs::path temp;
	bool started = false;
};

TEST_F (SelfUpdateTest, ArchiveEntriesThatLeaveTheFolderAreRefused)
{
	struct Case {
		std::vector<std::string> names;
		bool safe;
	} cases[] = {
		{ { "OrvakInstaller.app/", "OrvakInstaller.app/Contents/Info.plist" }, true },
		{ { "a/..b/c..", "..x" }, true },
		{ { "OrvakInstaller.app/Contents/../../evil" }, false },
		{ { "../evil" }, false },
		{ { "a/.." }, false },
		{ { "/etc/evil" }, false },
		{ { "a\\..\\evil" }, false },
	};
	int index = 0;
	for (const Case& c : cases) {
		const fs::path archive = ZipNamed (temp / ("names" + std::to_string (index++) + ".zip"), c.names);
		std::vector<std::string> names;
		GS::UniString reason;
		ASSERT_TRUE (ReadZipEntryNames (IO::Location (GS::UniString (archive.string ())), names, reason)) << reason.ToUTF8 ();
		EXPECT_EQ (names, c.names);
		EXPECT_EQ (CheckInstallerArchiveEntries (IO::Location (GS::UniString (archive.string ())), reason), c.safe) << c.names.front ();
		if (!c.safe) {
			EXPECT_NE (reason.ToUTF8 ().find ("holds an entry outside its folder"), std::string::npos) << reason.ToUTF8 ();
		}
	}
}

TEST_F (SelfUpdateTest, ArchiveEntriesThatAreNeitherFilesNorFoldersAreRefused)
{
	using Kind = acstub::ZipEntryKind;
	const std::string outside = (temp / "outside").string ();
	struct Case {
		const char* what;
		std::vector<KindedEntry> entries;
		std::vector<ZipEntryKind> kinds;
		const char* refusal;	// nullptr: safe
	} cases[] = {
		{ "files and folders", { { "OrvakInstaller.app/", "", Kind::Folder }, { "OrvakInstaller.app/Contents/Info.plist", "<plist/>", Kind::File } },
		  { ZipEntryKind::Folder, ZipEntryKind::File }, nullptr },
		{ "a link and a file below it",
		  { { "OrvakInstaller.app/Contents/link", outside, Kind::Link }, { "OrvakInstaller.app/Contents/link/evil.txt", "x", Kind::File } },
		  { ZipEntryKind::Link, ZipEntryKind::File }, " holds a symbolic link: OrvakInstaller.app/Contents/link" },
		{ "a link alone, deep in the bundle",
		  { { "OrvakInstaller.app/Contents/Info.plist", "<plist/>", Kind::File }, { "OrvakInstaller.app/Contents/Frameworks/Current", "A", Kind::Link } },
		  { ZipEntryKind::File, ZipEntryKind::Link }, " holds a symbolic link: OrvakInstaller.app/Contents/Frameworks/Current" },
		{ "a named pipe", { { "OrvakInstaller.app/Contents/pipe", "", Kind::Other } },
		  { ZipEntryKind::Other }, " holds an entry that is neither a file nor a folder: OrvakInstaller.app/Contents/pipe" },
	};
	int index = 0;
	for (const Case& c : cases) {
		const fs::path archive = ZipKinded (temp / ("kinds" + std::to_string (index++) + ".zip"), c.entries);
		std::vector<ZipEntry> entries;
		GS::UniString reason;
		ASSERT_TRUE (ReadZipEntries (IO::Location (GS::UniString (archive.string ())), entries, reason)) << c.what;
		ASSERT_EQ (entries.size (), c.kinds.size ()) << c.what;
		for (size_t i = 0; i < entries.size (); ++i) {
			EXPECT_EQ (entries[i].name, c.entries[i].name) << c.what;
			EXPECT_EQ (entries[i].kind, c.kinds[i]) << c.what << ": " << entries[i].name;
		}
		EXPECT_EQ (CheckInstallerArchiveEntries (IO::Location (GS::UniString (archive.string ())), reason), c.refusal == nullptr) << c.what;
		if (c.refusal != nullptr) {
			EXPECT_EQ (reason.ToUTF8 (), "The installer archive " + archive.string () + c.refusal) << c.what;
		}
	}

	// An archive made on another system keeps no Unix mode: its names tell folders from files.
	std::vector<ZipEntry> entries;
	GS::UniString reason;
	const fs::path named = ZipNamed (temp / "named.zip", { "OrvakInstaller.app/", "OrvakInstaller.app/x" });
	ASSERT_TRUE (ReadZipEntries (IO::Location (GS::UniString (named.string ())), entries, reason));
	ASSERT_EQ (entries.size (), 2u);
	EXPECT_EQ (entries[0].kind, ZipEntryKind::Folder);
	EXPECT_EQ (entries[1].kind, ZipEntryKind::File);
}

// Writes a little-endian value into an archive's bytes.
std::string PatchedZip (std::string bytes, size_t at, UInt32 value, size_t width)
{
	for (size_t i = 0; i < width; ++i)
		bytes[at + i] = char ((value >> (8 * i)) & 0xFF);
	return bytes;
}

TEST_F (SelfUpdateTest, DamagedArchivesAreRefused)
{
	const fs::path good = ZipNamed (temp / "good.zip", { "OrvakInstaller.app/Contents/Info.plist", "OrvakInstaller.app/x" });
	const std::string bytes = ReadSelfUpdateTestFile (good);
	const size_t directory = bytes.rfind ("PK\x01\x02");
	ASSERT_NE (directory, std::string::npos);
	const size_t end = bytes.size () - 22;
	std::string brokenEntry = bytes;
	brokenEntry[directory + 2] = 'X';
	std::string countTooHigh = bytes;
	countTooHigh[bytes.size () - 22 + 10] = 9;
	countTooHigh[bytes.size () - 22 + 8] = 9;

	// An unpacker takes every entry of the directory, and a streaming one the local headers'
	// names: neither may hide an entry from the check.
	const std::string hiding = ReadSelfUpdateTestFile (ZipNamed (temp / "hiding.zip", { "OrvakInstaller.app/x", "../escaped" }));
	const std::string countTooLow = PatchedZip (PatchedZip (hiding, hiding.size () - 22 + 8, 1, 2), hiding.size () - 22 + 10, 1, 2);
	std::string otherLocalName = ReadSelfUpdateTestFile (ZipNamed (temp / "local.zip", { "aa/evil" }));
	otherLocalName.replace (30, 7, "../evil");

	// Without a reason, any of them: libzip calls a broken directory entry "not a zip archive",
	// as it does a file without an end record.
	const char* const doesNotFit = "its central directory does not fit in the file";
	struct Case {
		const char* what;
		std::string content;
		const char* reason;
	} cases[] = {
		{ "not a zip", "this is not an archive at all, and long enough to be read as one", "its end of central directory record is missing" },
		{ "empty", "", "it is too short to be a zip archive" },
		{ "shorter than an end record", bytes.substr (bytes.size () - 21), "it is too short to be a zip archive" },
		{ "cut before its end record", bytes.substr (0, bytes.size () - 10), "its end of central directory record is missing" },
		{ "broken directory entry", brokenEntry, nullptr },
		{ "more entries than the directory holds", countTooHigh, doesNotFit },
		{ "fewer entries than the directory holds", countTooLow, doesNotFit },
		{ "directory past the end of the file", PatchedZip (bytes, end + 16, UInt32 (bytes.size ()), 4), doesNotFit },
		{ "directory longer than the file", PatchedZip (bytes, end + 12, 0x7FFFFF, 4), doesNotFit },
		{ "on several disks", PatchedZip (bytes, end + 4, 1, 2), "it spans several disks" },
		{ "a local header naming another entry", otherLocalName, nullptr },
	};
	for (const Case& c : cases) {
		WriteSelfUpdateTestFile (temp / "damaged.zip", c.content);
		GS::UniString reason;
		EXPECT_FALSE (CheckInstallerArchiveEntries (IO::Location (GS::UniString ((temp / "damaged.zip").string ())), reason)) << c.what;
		const std::string prefix = "The installer archive " + (temp / "damaged.zip").string () + " is damaged: ";
		EXPECT_EQ (reason.ToUTF8 ().rfind (prefix, 0), 0u) << c.what << ": " << reason.ToUTF8 ();
		if (c.reason != nullptr) {
			EXPECT_EQ (reason.ToUTF8 (), prefix + c.reason + ".") << c.what;
		}
	}
	GS::UniString reason;
	EXPECT_FALSE (CheckInstallerArchiveEntries (IO::Location (GS::UniString ((temp / "absent.zip").string ())), reason));
	EXPECT_EQ (reason.ToUTF8 (), "The installer archive " + (temp / "absent.zip").string () + " is damaged: it cannot be read.");
}

TEST_F (SelfUpdateTest, SignedInstallerStartsWithItsCommandLine)
{
	MakeBundle (InstallerSigningTeam ().ToUTF8 ());
	const fs::path archive = ZipStage (Download ());
	std::string error;
	const std::vector<std::string> arguments { "--addOnFile", "/a b/Orvak.bundle", "--versions", "30", "--archicadPort", "19723", "--archicadPid", "77" };
	ASSERT_TRUE (Start (archive, error, arguments)) << error;

	const std::string app = (temp / "download" / "OrvakInstaller.app").string ();
	std::vector<std::string> expected { "-n", app, "--args" };
	expected.insert (expected.end (), arguments.begin (), arguments.end ());
	EXPECT_EQ (ReadLines (OpenLog ()), expected);
	EXPECT_EQ (ReadLines (DittoLog ()), (std::vector<std::string> { "-x", "-k", archive.string (), (temp / "download").string () }));
}

TEST_F (SelfUpdateTest, InstallerWithoutAValidSignatureNeverStarts)
{
	const std::string team = InstallerSigningTeam ().ToUTF8 ();
	struct Case {
		const char* what;
		std::function<void (const fs::path& app)> spoil;
	} cases[] = {
		{ "no record", [] (const fs::path& app) { fs::remove (app / "Contents" / "_CodeSignature" / "CodeResources"); } },
		{ "a changed file", [] (const fs::path& app) { WriteSelfUpdateTestFile (app / "Contents" / "Info.plist", "<plist>changed</plist>\n"); } },
		{ "an added file", [] (const fs::path& app) { WriteSelfUpdateTestFile (app / "Contents" / "MacOS" / "helper", "#!/bin/sh\n"); } },
		{ "a missing file", [] (const fs::path& app) { fs::remove (app / "Contents" / "Resources" / "Installer.json"); } },
		{ "another team", [] (const fs::path& app) { Sign (app, "SOMEONEELSE"); } },
	};
	int index = 0;
	for (const Case& c : cases) {
		c.spoil (MakeBundle (team));
		const fs::path archive = ZipStage (temp / ("d" + std::to_string (index++)) / "OrvakInstaller_Mac.zip");
		std::string error;
		EXPECT_FALSE (Start (archive, error)) << c.what;
		EXPECT_EQ (error.rfind ("The signature of the Orvak Installer cannot be verified: ", 0), 0u) << c.what << ": " << error;
		EXPECT_FALSE (fs::exists (OpenLog ())) << c.what;
	}

	// A check that the system cannot make refuses as well.
	MakeBundle (team);
	const fs::path archive = ZipStage (temp / "unavailable" / "OrvakInstaller_Mac.zip");
	acstub::InjectFault ("OS::VerifyBundleSignature", APIERR_GENERAL);
	std::string error;
	EXPECT_FALSE (Start (archive, error));
	EXPECT_EQ (error.rfind ("The signature of the Orvak Installer cannot be verified", 0), 0u) << error;
	EXPECT_FALSE (fs::exists (OpenLog ()));
}

TEST_F (SelfUpdateTest, UnsafeArchiveIsNotUnpacked)
{
	const fs::path archive = ZipNamed (Download (), { "OrvakInstaller.app/Contents/Info.plist", "OrvakInstaller.app/../../escaped" });
	std::string error;
	EXPECT_FALSE (Start (archive, error));
	EXPECT_NE (error.find ("holds an entry outside its folder: OrvakInstaller.app/../../escaped"), std::string::npos) << error;
	EXPECT_FALSE (fs::exists (DittoLog ()));
	EXPECT_FALSE (fs::exists (temp / "download" / "OrvakInstaller.app"));
	EXPECT_FALSE (fs::exists (temp / "escaped"));
}

// A real unpacker recreates the link and writes the next entry through it, outside the folder.
TEST_F (SelfUpdateTest, ArchiveWithALinkIsNotUnpacked)
{
	fs::create_directories (temp / "outside");
	const fs::path archive = ZipKinded (Download (), {
		{ "OrvakInstaller.app/Contents/Info.plist", "<plist/>" },
		{ "OrvakInstaller.app/Contents/link", (temp / "outside").string (), acstub::ZipEntryKind::Link },
		{ "OrvakInstaller.app/Contents/link/evil.txt", "x" },
	});
	std::string error;
	EXPECT_FALSE (Start (archive, error));
	EXPECT_EQ (error, "The installer archive " + archive.string () + " holds a symbolic link: OrvakInstaller.app/Contents/link");
	EXPECT_FALSE (fs::exists (DittoLog ()));
	EXPECT_FALSE (fs::exists (temp / "download" / "OrvakInstaller.app"));
	EXPECT_FALSE (fs::exists (temp / "outside" / "evil.txt"));
	EXPECT_FALSE (fs::exists (OpenLog ()));
}

TEST_F (SelfUpdateTest, EachLaterStepFailsWithItsReason)
{
	const std::string team = InstallerSigningTeam ().ToUTF8 ();
	const std::string app = (temp / "download" / "OrvakInstaller.app").string ();
	std::string error;

	// Unpacked, but no application came out of it.
	ZipNamed (Download (), { "Something.app/Contents/Info.plist" });
	EXPECT_FALSE (Start (Download (), error));
	EXPECT_EQ (error, "Failed to extract " + Download ().string ());

	// The unpacker itself fails.
	fs::remove (temp / "tools" / "ditto");
	MakeBundle (team);
	ZipStage (Download ());
	EXPECT_FALSE (Start (Download (), error));
	EXPECT_EQ (error, "Failed to extract " + Download ().string ());
	EXPECT_FALSE (fs::exists (OpenLog ()));
}

TEST_F (SelfUpdateTest, IntelCheckAndOpenFailure)
{
	const std::string team = InstallerSigningTeam ().ToUTF8 ();
	std::string error;
	MakeBundle (team, ThinMachO (CpuArm64));
	EXPECT_FALSE (Start (ZipStage (temp / "arm" / "OrvakInstaller_Mac.zip"), error));
	EXPECT_EQ (error, "This Orvak Installer does not run on Macs with an Intel processor.");
	EXPECT_FALSE (fs::exists (OpenLog ()));
	EXPECT_FALSE (acstub::GetCalls ("sysctlbyname").empty ());

	MakeBundle (team, FatMachO (0xCAFEBABE, { CpuArm64, CpuX86_64 }));
	WriteOpenTool (1);
	EXPECT_FALSE (Start (ZipStage (temp / "fat" / "OrvakInstaller_Mac.zip"), error));
	EXPECT_EQ (error, "Failed to open " + (temp / "fat" / "OrvakInstaller.app").string ());
}

// ---- the whole flow --------------------------------------------------------------------------

constexpr const char* ReleasePathOfTest = "/repos/Fernholt/orvak-archicad-automation/releases/latest";
constexpr const char* ReleasePageOfTest = "https://web.test/Fernholt/orvak-archicad-automation/releases/latest";

class UpdateFlowTest : public SelfUpdateTest {
protected:
	void SetUp () override
	{
		SelfUpdateTest::SetUp ();
		setenv ("ORVAK_GITHUB_API_URL", server.BaseUrl ().c_str (), 1);
		setenv ("ORVAK_GITHUB_DOWNLOAD_URL", "http://127.0.0.1:9", 1);
		setenv ("ORVAK_GITHUB_WEB_URL", "https://web.test", 1);
		WriteSelfUpdateTestFile (fs::path (acstub::GetSpecialFolder ("ApplicationSupport")) / "Orvak" / "config.json",
			R"({"repositories": [], "localFolders": [], "askUpdatingAddOnBeforeEachExecution": false, "uvLocation": "", "pythonLocation": ""})");
		// The installer sits behind two redirects.
		server.Answer ("/dl/first", CannedAnswer { 302, "", "text/plain", false, false, { { "Location", "/dl/second" } } });
		server.Answer ("/dl/second", CannedAnswer { 302, "", "text/plain", false, false, { { "Location", "/assets/OrvakInstaller_Mac.zip" } } });
	}

	void AnswerRelease (bool withInstaller)
	{
		nlohmann::json assets = nlohmann::json::array ();
		assets.push_back ({ { "name", "Orvak_AC" + std::to_string (TestApiLevel ()) + "_Mac.zip" }, { "browser_download_url", server.BaseUrl () + "/assets/addon.zip" } });
		if (withInstaller)
			assets.push_back ({ { "name", "OrvakInstaller_Mac.zip" }, { "browser_download_url", server.BaseUrl () + "/dl/first" } });
		server.Answer (ReleasePathOfTest, CannedAnswer { 200, nlohmann::json { { "tag_name", "9.9.9" }, { "assets", assets } }.dump () });
	}

	void ServeInstaller (const std::string& team)
	{
		MakeBundle (team);
		server.Answer ("/assets/OrvakInstaller_Mac.zip", CannedAnswer { 200, ReadSelfUpdateTestFile (ZipStage (temp / "release.zip")), "application/zip" });
	}

	// Starts the add-on, whose initialization runs the release check, and waits for its answer.
	void StartAddOn ()
	{
		acstub::StartAddOn (acstub::LinkedAddOn ());
		started = true;
		const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (20);
		while (!VersionChecker::IsCheckCompleted () && std::chrono::steady_clock::now () < deadline)
			std::this_thread::sleep_for (std::chrono::milliseconds (2));
		ASSERT_TRUE (VersionChecker::IsCheckCompleted ());
		acstub::ClearAlerts ();
		acstub::ClearProcessWindows ();
	}

	std::vector<acstub::AlertRecord> ErrorAlerts () const
	{
		std::vector<acstub::AlertRecord> errors;
		for (const acstub::AlertRecord& alert : acstub::GetAlerts ())
			if (alert.kind == DG_ERROR)
				errors.push_back (alert);
		return errors;
	}

	size_t InstallerRequests () const
	{
		size_t count = 0;
		for (const RecordedRequest& request : server.Requests ())
			count += request.path.rfind ("/dl/", 0) == 0 || request.path.rfind ("/assets/", 0) == 0;
		return count;
	}

	LocalHttpServer server;
};

TEST_F (UpdateFlowTest, AcceptedUpdateStartsTheSignedInstaller)
{
	AnswerRelease (true);
	ServeInstaller (InstallerSigningTeam ().ToUTF8 ());
	StartAddOn ();

	EXPECT_TRUE (UpdateAddOn ());

	const std::vector<acstub::AlertRecord> alerts = acstub::GetAlerts ();
	ASSERT_EQ (alerts.size (), 1u);
	EXPECT_EQ (alerts[0].kind, DG_WARNING);
	EXPECT_NE (alerts[0].message.find ("1.8.0"), std::string::npos) << alerts[0].message;
	EXPECT_NE (alerts[0].message.find ("9.9.9"), std::string::npos) << alerts[0].message;
	EXPECT_LT (alerts[0].message.find ("1.8.0"), alerts[0].message.find ("9.9.9"));

	const std::vector<acstub::ProcessWindowRecord> windows = acstub::GetProcessWindows ();
	ASSERT_EQ (windows.size (), 1u);
	EXPECT_EQ (windows[0].title, "Orvak Update");
	EXPECT_EQ (windows[0].phaseCount, 1);
	EXPECT_EQ (windows[0].controlType, 1);
	ASSERT_EQ (windows[0].phases.size (), 1u);
	EXPECT_EQ (windows[0].phases[0].text, "Downloading the Orvak Installer...");
	EXPECT_EQ (windows[0].phases[0].maxValue, 100);
	EXPECT_TRUE (windows[0].phases[0].showPercent);
	ASSERT_FALSE (windows[0].values.empty ());
	EXPECT_EQ (windows[0].values.back (), 100);
	EXPECT_TRUE (windows[0].closed);

	IO::Location own;
	ASSERT_EQ (ACAPI_GetOwnLocation (&own), NoError);
	GS::UniString ownPath;
	own.ToPath (&ownPath);
	const std::vector<std::string> lines = ReadLines (OpenLog ());
	ASSERT_EQ (lines.size (), 11u);
	EXPECT_EQ (lines[0], "-n");
	EXPECT_EQ (fs::path (lines[1]).filename (), "OrvakInstaller.app");
	EXPECT_EQ (fs::path (lines[1]).parent_path ().parent_path (), fs::path (acstub::GetSpecialFolder ("Temporary")) / "OrvakInstaller");
	EXPECT_EQ (std::vector<std::string> (lines.begin () + 2, lines.end ()),
			   (std::vector<std::string> { "--args", "--addOnFile", ownPath.ToUTF8 (), "--versions", std::to_string (TestApiLevel ()),
										   "--archicadPort", "19730", "--archicadPid", std::to_string (::getpid ()) }));
	const std::string folderName = fs::path (lines[1]).parent_path ().filename ().string ();
	EXPECT_EQ (folderName.substr (folderName.find ('_')), "_" + std::to_string (::getpid ()));
}

TEST_F (UpdateFlowTest, UnsignedInstallerIsReportedWithTheAdvice)
{
	AnswerRelease (true);
	ServeInstaller ("SOMEONEELSE");
	StartAddOn ();

	EXPECT_FALSE (UpdateAddOn ());
	const std::vector<acstub::AlertRecord> errors = ErrorAlerts ();
	ASSERT_EQ (errors.size (), 1u);
	EXPECT_EQ (errors[0].title, "Orvak Update");
	EXPECT_EQ (errors[0].message, "Failed to start the Orvak Installer.");
	EXPECT_EQ (errors[0].detail.rfind ("The signature of the Orvak Installer cannot be verified: ", 0), 0u) << errors[0].detail;
	const std::string advice = std::string ("\n\nYou can also download the new version from ") + ReleasePageOfTest + " and replace the Add-On manually.";
	EXPECT_EQ (errors[0].detail.substr (errors[0].detail.size () - advice.size ()), advice);
	EXPECT_EQ (errors[0].button1, "OK");
	EXPECT_FALSE (fs::exists (OpenLog ()));
}

// A second update right after a refused one, within the same second: it unpacks into a folder of
// its own, so the first installer's files cannot spoil the second one's signature.
TEST_F (UpdateFlowTest, AnUpdateRightAfterAnotherUnpacksIntoAFolderOfItsOwn)
{
	AnswerRelease (true);
	const fs::path app = MakeBundle ("SOMEONEELSE");
	WriteSelfUpdateTestFile (app / "Contents" / "Resources" / "Stray.txt", "left over\n");
	Sign (app, "SOMEONEELSE");
	server.Answer ("/assets/OrvakInstaller_Mac.zip", CannedAnswer { 200, ReadSelfUpdateTestFile (ZipStage (temp / "release.zip")), "application/zip" });
	StartAddOn ();

	EXPECT_FALSE (UpdateAddOn ());
	ASSERT_EQ (ErrorAlerts ().size (), 1u);
	EXPECT_EQ (ErrorAlerts ()[0].detail.rfind ("The signature of the Orvak Installer cannot be verified", 0), 0u) << ErrorAlerts ()[0].detail;

	acstub::ClearAlerts ();
	ServeInstaller (InstallerSigningTeam ().ToUTF8 ());
	EXPECT_TRUE (UpdateAddOn ());
	EXPECT_TRUE (ErrorAlerts ().empty ()) << ErrorAlerts ()[0].detail;
	const std::vector<std::string> lines = ReadLines (OpenLog ());
	ASSERT_GE (lines.size (), 2u);
	EXPECT_FALSE (fs::exists (fs::path (lines[1]) / "Contents" / "Resources" / "Stray.txt"));

	std::vector<fs::path> folders;
	for (const auto& entry : fs::directory_iterator (fs::path (acstub::GetSpecialFolder ("Temporary")) / "OrvakInstaller"))
		folders.push_back (entry.path ());
	EXPECT_EQ (folders.size (), 2u);
}

TEST_F (UpdateFlowTest, NothingHappensWithoutAnAcceptedNewerRelease)
{
	// Before the check has completed: nothing at all.
	EXPECT_FALSE (UpdateAddOn ());
	EXPECT_TRUE (acstub::GetAlerts ().empty ());

	AnswerRelease (true);
	ServeInstaller (InstallerSigningTeam ().ToUTF8 ());
	StartAddOn ();
	acstub::ScriptAlertAnswer (2);
	EXPECT_FALSE (UpdateAddOn ());
	EXPECT_EQ (acstub::GetAlerts ().size (), 1u);
	EXPECT_EQ (InstallerRequests (), 0u);
	EXPECT_TRUE (acstub::GetProcessWindows ().empty ());
}

TEST_F (UpdateFlowTest, ReleaseWithoutInstallerPointsToTheReleasePage)
{
	AnswerRelease (false);
	StartAddOn ();
	EXPECT_FALSE (UpdateAddOn ());
	const std::vector<acstub::AlertRecord> errors = ErrorAlerts ();
	ASSERT_EQ (errors.size (), 1u);
	EXPECT_EQ (errors[0].message, "The Orvak Installer is missing from the latest release.");
	EXPECT_EQ (errors[0].detail, std::string ("Download the update from ") + ReleasePageOfTest);
}

TEST_F (UpdateFlowTest, DownloadFailuresAndCancel)
{
	AnswerRelease (true);
	StartAddOn ();

	// Nothing behind the redirects: 404.
	EXPECT_FALSE (UpdateAddOn ());
	std::vector<acstub::AlertRecord> errors = ErrorAlerts ();
	ASSERT_EQ (errors.size (), 1u);
	EXPECT_EQ (errors[0].message, "Failed to download the Orvak Installer.");
	EXPECT_EQ (errors[0].detail, "HTTP status 404 from " + server.BaseUrl ());
	ASSERT_EQ (acstub::GetProcessWindows ().size (), 1u);
	EXPECT_TRUE (acstub::GetProcessWindows ()[0].closed);

	// The download folder cannot be made.
	acstub::ClearAlerts ();
	acstub::InjectFault ("IO::FileSystem::CreateFolderTree", APIERR_GENERAL);
	EXPECT_FALSE (UpdateAddOn ());
	errors = ErrorAlerts ();
	ASSERT_EQ (errors.size (), 1u);
	EXPECT_EQ (errors[0].message, "Failed to download the Orvak Installer.");
	EXPECT_EQ (errors[0].detail.rfind ("Cannot create ", 0), 0u) << errors[0].detail;

	// The user cancels in the process window: no alert, no installer.
	ServeInstaller (InstallerSigningTeam ().ToUTF8 ());
	acstub::ClearAlerts ();
	acstub::ClearProcessWindows ();
	acstub::CancelProcessWindow ();
	EXPECT_FALSE (UpdateAddOn ());
	EXPECT_TRUE (ErrorAlerts ().empty ());
	EXPECT_FALSE (fs::exists (OpenLog ()));
	ASSERT_EQ (acstub::GetProcessWindows ().size (), 1u);
	EXPECT_TRUE (acstub::GetProcessWindows ()[0].canceled);
}

TEST_F (UpdateFlowTest, DownloadRunsWhenTheProcessWindowCannotOpen)
{
	AnswerRelease (true);
	ServeInstaller (InstallerSigningTeam ().ToUTF8 ());
	StartAddOn ();
	acstub::InjectFault ("ACAPI_ProcessWindow_InitProcessWindow", APIERR_GENERAL);
	acstub::CancelProcessWindow ();		// no window asks, so nothing cancels
	EXPECT_TRUE (UpdateAddOn ());
	EXPECT_TRUE (fs::exists (OpenLog ()));
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_ProcessWindow_SetProcessValue").empty ());
}

TEST_F (UpdateFlowTest, SecondRequestDuringTheDownloadLeavesTheRunningUpdateAlone)
{
	AnswerRelease (true);
	ServeInstaller (InstallerSigningTeam ().ToUTF8 ());
	StartAddOn ();

	// The process window keeps Archicad's events flowing: a request made meanwhile arrives as a task.
	std::vector<bool> answers;
	acstub::PostToMainLoop ([&answers] {
		answers.push_back (UpdateAddOn ());
		answers.push_back (UpdateAddOn ());
	});
	EXPECT_TRUE (UpdateAddOn ());
	EXPECT_EQ (answers, (std::vector<bool> { true, true }));
	// One prompt, one window, one installer: the inner requests did nothing.
	EXPECT_EQ (acstub::GetAlerts ().size (), 1u);
	EXPECT_EQ (acstub::GetProcessWindows ().size (), 1u);
	EXPECT_TRUE (fs::exists (OpenLog ()));

	// Once it is over, the next request runs again (declined here).
	acstub::ScriptAlertAnswer (2);
	EXPECT_FALSE (UpdateAddOn ());
}

}
