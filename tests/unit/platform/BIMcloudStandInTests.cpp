// The stand-in's BIMcloud servers: folders under the data folder keyed by address, uploads that
// copy library folders and container files, removals by name, and the codes of each case.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/BIMcloud.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The address is also the key for the server's folder, so every helper below passes this same
// text.
const GS::UniString Server ("https://bimcloud.example.com:22000");

// Creates missing parent folders first, because an ofstream does not. The temporary stream closes
// at the end of its statement, so the file is complete on return.
void WriteFile (const fs::path& path, const std::string& text)
{
	fs::create_directories (path.parent_path ());
	std::ofstream (path, std::ios::binary) << text;
}

// Gives each test its own temporary folder, with "data" for the servers and "local" for the
// libraries to upload.
class BIMcloudStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		static int serial = 0;
		// The process id keeps parallel test runs apart, the counter keeps tests within one
		// process apart.
		folder = fs::temp_directory_path () / ("orvak-bimcloud-test-" + std::to_string (::getpid ()) + "-" + std::to_string (++serial));
		// Saved before the switch, so that TearDown can put the earlier data folder back.
		previousData = acstub::GetDataFolder ();
		acstub::SetDataFolder ((folder / "data").string ());
		fs::create_directories (folder / "data");
		// One path of each kind: a library folder with a nested file, a container file, and a
		// plain file that is no library.
		WriteFile (folder / "local" / "Office Library" / "Doors" / "Door.gsm", "door");
		WriteFile (folder / "local" / "Furniture.lcf", "container");
		WriteFile (folder / "local" / "notes.txt", "text");
		// Comes after SetDataFolder, since the server's folder is made under the data folder. The
		// path gives two levels, "Libraries" and "Office" within it.
		ASSERT_EQ (acstub::AddBIMcloudServer (Server.ToUTF8 (), { "Libraries/Office" }), NoError);
	}
	void TearDown () override
	{
		acstub::ClearFaults ();
		acstub::SetDataFolder (previousData);
		// With an error code remove_all does not throw, so a failed cleanup cannot fail the test.
		std::error_code ignored;
		fs::remove_all (folder, ignored);
	}

	// Returns the code of the call as a whole; codes receives one entry per path, in the order of
	// the paths.
	GSErrCode Upload (std::vector<fs::path> paths, const char* parentPath, GS::Array<GSErrCode>& codes, const GS::UniString& server = Server)
	{
		GS::Array<IO::Location> locations;
		for (const fs::path& path : paths)
			locations.Push (IO::Location (GS::UniString (path.string ().c_str ())));
		return ACAPI_Teamwork_UploadLibraries (locations, server, GS::UniString (parentPath), codes);
	}

	GSErrCode Remove (std::vector<const char*> names, const char* parentPath, GS::Array<GSErrCode>& codes)
	{
		GS::Array<GS::UniString> list;
		for (const char* name : names)
			list.Push (GS::UniString (name));
		return ACAPI_Teamwork_RemoveLibraries (list, Server, GS::UniString (parentPath), codes);
	}

	std::vector<std::string> Libraries (const char* parentPath)
	{
		// The marker tells an unknown server or folder apart from an empty one, which gives an
		// empty list.
		return acstub::ListBIMcloudLibraries (Server.ToUTF8 (), parentPath).value_or (std::vector<std::string> { "<unknown>" });
	}

	fs::path folder;
	std::string previousData;
};

// Copies into a std::vector, so that a test can compare all codes with one expected list.
std::vector<GSErrCode> CodesOf (const GS::Array<GSErrCode>& codes)
{
	return std::vector<GSErrCode> (codes.begin (), codes.end ());
}

TEST_F (BIMcloudStandInTest, AnUploadCopiesEachLibraryAndCodesEveryOtherPath)
{
	const fs::path local = folder / "local";
	GS::Array<GSErrCode> codes;
	// The two bad paths sit between and after good ones, which shows that a failing path neither
	// stops the others nor fails the call.
	ASSERT_EQ (Upload ({ local / "Office Library", local / "Missing", local / "Furniture.lcf", local / "notes.txt" }, "Libraries/Office", codes), NoError);
	EXPECT_EQ (CodesOf (codes), (std::vector<GSErrCode> { NoError, APIERR_BADNAME, NoError, APIERR_BADPARS }));
	// The list comes back sorted by name, not in upload order.
	EXPECT_EQ (Libraries ("Libraries/Office"), (std::vector<std::string> { "Furniture.lcf", "Office Library" }));
	const fs::path copied = fs::path (acstub::BIMcloudServerFolder (Server.ToUTF8 ())) / "Libraries" / "Office";
	std::ifstream door (copied / "Office Library" / "Doors" / "Door.gsm");
	EXPECT_EQ (std::string (std::istreambuf_iterator<char> (door), {}), "door");
	EXPECT_TRUE (fs::is_regular_file (copied / "Furniture.lcf"));
	EXPECT_TRUE (fs::exists (local / "Office Library" / "Doors" / "Door.gsm")) << "the local library stays";

	// The same name again is taken; the copy there stays as it was.
	WriteFile (local / "Office Library" / "Extra.gsm", "extra");
	// Slashes around the folder path are accepted. The codes array still holds four entries from
	// the first upload and must end with just one.
	ASSERT_EQ (Upload ({ local / "Office Library" }, "/Libraries/Office/", codes), NoError);
	EXPECT_EQ (CodesOf (codes), (std::vector<GSErrCode> { APIERR_NAMEALREADYUSED }));
	EXPECT_FALSE (fs::exists (copied / "Office Library" / "Extra.gsm"));
}

TEST_F (BIMcloudStandInTest, AnUnknownServerOrFolderFailsAsAWholeWithoutCodes)
{
	const fs::path library = folder / "local" / "Office Library";
	struct Case {
		const char*   what;
		GS::UniString server;
		const char*   parentPath;
		GSErrCode     code;
	};
	const Case cases[] = {
		{ "unknown server", "https://other.example.com:22000", "", APIERR_GENERAL },
		{ "address that climbs out", "..", "", APIERR_GENERAL },
		{ "no such folder", Server, "Libraries/Home", APIERR_BADNAME },
		{ "a folder path that leaves the server", Server, "Libraries/../..", APIERR_BADNAME },
	};
	for (const Case& c : cases) {
		// Fresh for each case, so an empty array afterwards means that the call added nothing.
		GS::Array<GSErrCode> codes;
		EXPECT_EQ (Upload ({ library }, c.parentPath, codes, c.server), c.code) << c.what;
		EXPECT_TRUE (codes.IsEmpty ()) << c.what;
	}
	EXPECT_EQ (Libraries (""), (std::vector<std::string> { "Libraries" })) << "nothing was copied anywhere";
	// Looks above the server's own folder, where a parent path with ".." could have put the copy.
	EXPECT_FALSE (fs::exists (folder / "data" / "Office Library"));
}

TEST_F (BIMcloudStandInTest, ARemovalDeletesByNameAndCodesUnknownNames)
{
	GS::Array<GSErrCode> codes;
	ASSERT_EQ (Upload ({ folder / "local" / "Office Library", folder / "local" / "Furniture.lcf" }, "Libraries", codes), NoError);
	// Names are matched as entries of the parent folder; ".." and a name with slashes are coded as
	// unknown and not resolved as paths.
	ASSERT_EQ (Remove ({ "Furniture.lcf", "Nothing", "..", "Office/../Furniture.lcf" }, "Libraries", codes), NoError);
	EXPECT_EQ (CodesOf (codes), (std::vector<GSErrCode> { NoError, APIERR_BADNAME, APIERR_BADNAME, APIERR_BADNAME }));
	// "Office" is the folder made in SetUp: the list shows every entry of the parent, not just
	// uploads.
	EXPECT_EQ (Libraries ("Libraries"), (std::vector<std::string> { "Office", "Office Library" }));
	EXPECT_TRUE (fs::exists (folder / "local" / "Furniture.lcf"));
}

TEST_F (BIMcloudStandInTest, LinksAreNotFollowedAndALibraryIsNotCopiedIntoItself)
{
	const fs::path library = folder / "local" / "Office Library";
	// The link points at the data folder, which holds the server itself. Following it would copy
	// the server's files into the upload.
	fs::create_directory_symlink (folder / "data", library / "Data");
	GS::Array<GSErrCode> codes;
	ASSERT_EQ (Upload ({ library }, "Libraries", codes), NoError);
	ASSERT_EQ (CodesOf (codes), (std::vector<GSErrCode> { NoError }));
	const fs::path copied = fs::path (acstub::BIMcloudServerFolder (Server.ToUTF8 ())) / "Libraries" / "Office Library";
	EXPECT_TRUE (fs::exists (copied / "Doors" / "Door.gsm"));
	// symlink_status looks at the entry itself, so a link copied as a link would be found as well.
	EXPECT_FALSE (fs::exists (fs::symlink_status (copied / "Data")));

	// Uploads the server's own "Libraries" into "Office" below it. A recursive copy would meet its
	// own output, so the path is refused with a code while the call succeeds.
	ASSERT_EQ (Upload ({ fs::path (acstub::BIMcloudServerFolder (Server.ToUTF8 ())) / "Libraries" }, "Libraries/Office", codes), NoError);
	EXPECT_EQ (CodesOf (codes), (std::vector<GSErrCode> { APIERR_BADPARS }));
}

TEST_F (BIMcloudStandInTest, BothCallsAreLoggedAndTakeInjectedFaults)
{
	// Empties the log so that the counts below cover only this test's calls.
	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_Teamwork_UploadLibraries", APIERR_REFUSEDCMD);
	GS::Array<GSErrCode> codes;
	EXPECT_EQ (Upload ({ folder / "local" / "Furniture.lcf" }, "", codes), APIERR_REFUSEDCMD);
	EXPECT_TRUE (codes.IsEmpty ());
	// The fault comes before any work: nothing was copied, and the removal below leaves
	// "Libraries" although that name exists.
	EXPECT_EQ (Libraries (""), (std::vector<std::string> { "Libraries" }));
	acstub::InjectFault ("ACAPI_Teamwork_RemoveLibraries", APIERR_REFUSEDCMD);
	EXPECT_EQ (Remove ({ "Libraries" }, "", codes), APIERR_REFUSEDCMD);
	EXPECT_EQ (Libraries (""), (std::vector<std::string> { "Libraries" }));
	// A call that fails by an injected fault is still logged, here exactly once and with the
	// server address as the removal's key.
	ASSERT_EQ (acstub::GetCalls ("ACAPI_Teamwork_UploadLibraries").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Teamwork_RemoveLibraries").at (0).key, Server.ToUTF8 ());
}

}
