// The content of part files through ACAPI::Library: pictures as decoded PNG images, the 2D symbol
// and custom sections, their changes through the modifier (written to the file, rolled back by a
// failed step and by undo), and new parts of a subtype.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Library.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "Library/LibraryModel.hpp"
#include "Library/PartFiles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace ACAPI::Library;
namespace fs = std::filesystem;

class LibraryPartContentStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static GSMObject PartNamed (const char* fileName)
	{
		const LibraryManager manager = GetLibraryManager ().Unwrap ();
		return manager.GetGSMObjectOfLibPart (manager.GetLibPartByName (fileName).Unwrap ()).Unwrap ();
	}

	static std::string FileText (const GS::UniString& path)
	{
		std::ifstream in (path.ToUTF8 (), std::ios::binary);
		std::ostringstream text;
		text << in.rdbuf ();
		return text.str ();
	}

	// An editable part of the embedded library, made from the sample's subtype.
	static GSMObject EditablePart (const char* name)
	{
		const std::string path = (fs::path (acstub::model::EmbeddedLibraryFolder ()) / name).string ();
		return GSMObject::CreateNew (IO::Location (GS::UniString (path.c_str ())), PartNamed ("Generic Object 30.gsm")).Unwrap ();
	}

	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (acstub::model::TheSession ().project); }
};

TEST_F (LibraryPartContentStandInTest, PicturesAreTheDecodedPngsOfThePartFile)
{
	const GSMObject chair = PartNamed ("Chair 30.gsm");
	const GS::Ref<GX::Image, GS::Counter> preview = chair.GetPreviewPicture ().Unwrap ();
	ASSERT_NE (preview, nullptr);
	EXPECT_TRUE (preview->IsValid ());
	EXPECT_EQ (preview->GetWidth (), 64u);
	// The frame's colour at a corner, the ground's inside.
	const NewDisplay::NativeImage pixels = preview->ToNativeImage (1.0, false);
	EXPECT_EQ (pixels.GetPixel (0, 0), 0xFF6B4226u);
	EXPECT_EQ (pixels.GetPixel (10, 10), 0xFFF0E6D2u);

	const std::vector<GS::Ref<GX::Image, GS::Counter>> gdl = chair.GetGDLPictures ().Unwrap ();
	ASSERT_EQ (gdl.size (), 2u);
	EXPECT_EQ (gdl[0]->GetWidth (), 32u);
	EXPECT_EQ (gdl[1]->GetWidth (), 16u);
	EXPECT_EQ (chair.GetDarkGDLPictures ().Unwrap ().size (), 1u);
	EXPECT_EQ (chair.Get2DVectorImage ().Unwrap ().GetLines ().size (), 4u);

	const GSMObject subtype = PartNamed ("Generic Object 30.gsm");
	EXPECT_EQ (subtype.GetPreviewPicture ().Unwrap (), nullptr);
	EXPECT_TRUE (subtype.GetGDLPictures ().Unwrap ().empty ());
}

TEST_F (LibraryPartContentStandInTest, ContentIsReadFromTheFileOnDisk)
{
	// The built-in library's file holds what the part answers: its sections survive a reload.
	const GSMObject chair = PartNamed ("Chair 30.gsm");
	ASSERT_TRUE (chair.HasCustomSection (0x41424344, 0));
	ASSERT_EQ (ACAPI_ProjectOperation_ReloadLibraries (), NoError);
	const GSMSectionData section = PartNamed ("Chair 30.gsm").GetCustomSection (0x41424344, 0).Unwrap ();
	EXPECT_EQ (section.dataVersion, -1);
	EXPECT_EQ (std::string (reinterpret_cast<const char*> (section.data.data ()), section.data.size ()), "Orvak chair");
	EXPECT_FALSE (chair.HasCustomSection (0x41424344, 2));
	EXPECT_TRUE (chair.GetCustomSection (0x41424344, 2).IsErr ());
}

TEST_F (LibraryPartContentStandInTest, ModificationsAreWrittenAndUndone)
{
	const GSMObject part = EditablePart ("Content.gsm");
	const std::string before = FileText (part.GetPath ());
	const auto sectionOf = [] (const char* bytes) {
		GSMSectionData data;
		for (const char* c = bytes; *c != 0; ++c)
			data.data.push_back (static_cast<std::byte> (*c));
		data.dataVersion = 5;
		return data;
	};
	VectorImage symbol;
	symbol.AddLine ({ 0.0, 0.0, 1.0, 1.0 });
	ASSERT_TRUE (part.Modify ([&] (Modifier& modifier) {
		return modifier.SetCustomSection (7, 1, sectionOf ("abc")).IsOk () && modifier.Set2DVectorImage (symbol).IsOk () ? 0 : 1;
	}, "Change").IsOk ());
	EXPECT_TRUE (part.HasCustomSection (7, 1));
	EXPECT_EQ (part.Get2DVectorImage ().Unwrap (), symbol);
	EXPECT_NE (FileText (part.GetPath ()), before);
	EXPECT_EQ (Broken (), std::vector<std::string> ());

	// The step is undone like any other: the file holds what it held before.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Change");
	EXPECT_FALSE (PartNamed ("Content.gsm").HasCustomSection (7, 1));
	EXPECT_EQ (FileText (part.GetPath ()), before);
}

TEST_F (LibraryPartContentStandInTest, AFailedStepLeavesTheFileAsItWas)
{
	const GSMObject part = EditablePart ("Failing.gsm");
	const std::string before = FileText (part.GetPath ());
	acstub::InjectFault ("ACAPI::Library::Modifier::DeleteDarkGDLPictures", APIERR_GENERAL, acstub::FaultMode::Next);
	const ACAPI::Result<void> result = part.Modify ([&] (Modifier& modifier) {
		modifier.SetCustomSection (1, 0, {});
		modifier.DeleteDarkGDLPictures ();
		return 0;
	}, "Change");
	ASSERT_TRUE (result.IsErr ());
	EXPECT_EQ (FileText (part.GetPath ()), before);
	EXPECT_FALSE (part.HasCustomSection (1, 0));

	// Deleting a section the part does not have fails the modification too.
	EXPECT_TRUE (part.Modify ([] (Modifier& modifier) { return modifier.DeleteCustomSection (3, 0).IsOk () ? 0 : 1; }, "Delete").IsErr ());
}

TEST_F (LibraryPartContentStandInTest, NewPartsOfASubtype)
{
	Int32 before = 0;
	ACAPI_LibraryPart_GetNum (&before);
	const GSMObject subtype = PartNamed ("Generic Object 30.gsm");
	const GSMObject inside = EditablePart ("Derived.gsm");
	// Loaded at the next index, with the subtype as its parent and its parameters.
	const Int32 index = acstub::model::LoadedPartByFile (acstub::model::TheSession ().project, inside.GetPath ().ToUTF8 ());
	EXPECT_EQ (index, before + 1);
	API_LibPart record {};
	record.index = index;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&record), NoError);
	delete record.location;
	API_LibPart parent {};
	parent.index = acstub::model::LoadedPartByFile (acstub::model::TheSession ().project, subtype.GetPath ().ToUTF8 ());
	ASSERT_EQ (ACAPI_LibraryPart_Get (&parent), NoError);
	delete parent.location;
	EXPECT_STREQ (record.parentUnID, parent.ownUnID);
	EXPECT_EQ (GS::UniString (record.docu_UName), GS::UniString ("Derived"));
	EXPECT_TRUE (inside.IsEditable ().Unwrap ());

	// Outside the libraries the file is written but not loaded.
	const fs::path outside = fs::path (acstub::GetDataFolder ()) / "Outside.gsm";
	const ACAPI::Result<GSMObject> made = GSMObject::CreateNew (IO::Location (GS::UniString (outside.string ().c_str ())), subtype);
	ASSERT_TRUE (made.IsOk ());
	EXPECT_TRUE (fs::exists (outside));
	EXPECT_TRUE (GetLibraryManager ().Unwrap ().GetLibPartByGSMObject (made.Unwrap ()).IsErr ());

	// A part that is no subtype is refused, and nothing is at the location after.
	const fs::path refused = fs::path (acstub::model::EmbeddedLibraryFolder ()) / "Refused.gsm";
	EXPECT_TRUE (GSMObject::CreateNew (IO::Location (GS::UniString (refused.string ().c_str ())), PartNamed ("Chair 30.gsm")).IsErr ());
	EXPECT_FALSE (fs::exists (refused));
	// Nor is a location that is taken.
	EXPECT_TRUE (GSMObject::CreateNew (IO::Location (GS::UniString (outside.string ().c_str ())), subtype).IsErr ());
	EXPECT_EQ (Broken (), std::vector<std::string> ());
}

}
