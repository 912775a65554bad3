// The Issue Manager's files in the stand-in: BCF 2.1 zips written from the issues and read back
// into new ones (roles, comments, tree and external GlobalIds kept), the markup annotations of
// real PDF files, files that are neither refused whole, and the IFC relationship data the BCF
// import is handed.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIMarkups.hpp"
#include "ACAPI/APIUndo.hpp"
#include "Core/ProjectState.hpp"
#include "Files/ZipArchive.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the zip bytes unchanged. A file that cannot be opened gives an empty string,
// which then fails the checks on the archive.
std::string ReadFile (const fs::path& path)
{
	std::ifstream file (path, std::ios::binary);
	std::ostringstream text;
	text << file.rdbuf ();
	return text.str ();
}

void WriteFile (const fs::path& path, const std::string& bytes)
{
	// The temporary stream is closed at the end of the statement, so the bytes are on disk before
	// the next call opens the file.
	std::ofstream (path, std::ios::binary) << bytes;
}

// A PDF of one page whose annotations are the given dictionaries, with a true cross-reference table.
std::string PdfWithAnnotations (const std::vector<std::string>& annotations)
{
	// Objects are numbered from 1 in list order: catalog 1, page tree 2, page 3. The annotations
	// therefore start at 4, and two of them give the references "4 0 R 5 0 R ".
	std::vector<std::string> objects = { "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>" };
	std::string refs;
	for (size_t i = 0; i < annotations.size (); ++i)
		refs += std::to_string (4 + i) + " 0 R ";
	objects.push_back ("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [" + refs + "] >>");
	for (const std::string& annotation : annotations)
		objects.push_back (annotation);
	std::string pdf = "%PDF-1.7\n";
	std::vector<size_t> offsets;
	for (size_t i = 0; i < objects.size (); ++i) {
		// Taken before the object is appended, so it is the byte position where the object starts.
		// The header line is 9 bytes long, which puts object 1 at offset 9.
		offsets.push_back (pdf.size ());
		pdf += std::to_string (i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
	}
	const size_t xref = pdf.size ();
	// The table has one entry more than there are objects, for the free entry 0: five objects make
	// "0 6".
	pdf += "xref\n0 " + std::to_string (objects.size () + 1) + "\n0000000000 65535 f \n";
	for (size_t offset : offsets) {
		char line[32];
		// A cross-reference entry is exactly 20 bytes: ten digits, a space, five digits, a space,
		// the letter, a space and the line feed. Changing the spacing would break the fixed-width
		// table.
		std::snprintf (line, sizeof (line), "%010zu 00000 n \n", offset);
		pdf += line;
	}
	pdf += "trailer\n<< /Size " + std::to_string (objects.size () + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string (xref) + "\n%%EOF\n";
	return pdf;
}

class MarkupExchangeStandInTest : public ::testing::Test {
protected:
	// The process id in the folder name keeps test runs going on at the same time out of each
	// other's files.
	MarkupExchangeStandInTest () : folder (fs::temp_directory_path () / ("orvak-markup-exchange-" + std::to_string (::getpid ())))
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		fs::create_directories (folder);
		// Created after the reset, so that both elements belong to the fresh state the test starts
		// from.
		wall = acstub::AddElement (acstub::MakeElement (API_WallID));
		slab = acstub::AddElement (acstub::MakeElement (API_SlabID));
	}
	~MarkupExchangeStandInTest () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
		std::error_code ignored;
		// The overload with an error code does not throw, which matters in a destructor; a folder
		// that cannot be removed does not fail the test.
		fs::remove_all (folder, ignored);
	}

	// Creates the issue in an undoable step of its own and returns the guid that the call writes
	// back through the captured reference. A null parent makes a top-level issue.
	static API_Guid Create (const char* name, const char* tagText = "", const API_Guid& parent = APINULLGuid)
	{
		API_MarkUpType issue;
		issue.name = name;
		issue.tagText = tagText;
		issue.parentGuid = parent;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Create issue", [&] { return ACAPI_Markup_Create (issue); }), NoError);
		return issue.guid;
	}

	static void Comment (const API_Guid& issue, const char* author, const char* text)
	{
		API_MarkUpCommentType comment;
		comment.author = author;
		comment.text = text;
		comment.status = APIComment_Warning;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Add comment", [&] { return ACAPI_Markup_AddComment (issue, comment); }), NoError);
	}

	static void Attach (const API_Guid& issue, const API_Guid& element, API_MarkUpComponentTypeID role)
	{
		GS::Array<API_Guid> list;
		list.Push (element);
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Attach elements", [&] { return ACAPI_Markup_AttachElements (issue, list, role); }), NoError);
	}

	// Asks with a null guid and expects sub-issues in the same list: the import test finds parent
	// and child in it. The result is a copy, which later changes to the issues do not touch.
	static std::vector<API_MarkUpType> Issues ()
	{
		GS::Array<API_MarkUpType> issues;
		EXPECT_EQ (ACAPI_Markup_GetList (APINULLGuid, &issues), NoError);
		return std::vector<API_MarkUpType> (issues.begin (), issues.end ());
	}

	static std::vector<API_Guid> Attached (const API_Guid& issue, API_MarkUpComponentTypeID role)
	{
		GS::Array<API_Guid> elements;
		EXPECT_EQ (ACAPI_Markup_GetAttachedElements (issue, role, elements), NoError);
		return std::vector<API_Guid> (elements.begin (), elements.end ());
	}

	// Walks the copy that Issues returns, so deleting does not disturb the loop. Each deletion is
	// an undoable step of its own, which lies below later imports on the undo stack.
	static void DeleteAll ()
	{
		for (const API_MarkUpType& issue : Issues ())
			EXPECT_EQ (ACAPI_CallUndoableCommand ("Delete issue", [&] { return ACAPI_Markup_Delete (issue.guid, false); }), NoError);
	}

	// Returns the error unchecked, since tests also export to places that must be refused. Unlike
	// the import, it runs outside an undoable step.
	static GSErrCode Export (const fs::path& path, const std::vector<API_Guid>& issues, bool useExternalId = false)
	{
		GS::Array<API_Guid> list;
		for (const API_Guid& issue : issues)
			list.Push (issue);
		return ACAPI_Markup_ExportToBCF (IO::Location (GS::UniString (path.string ().c_str ())), list, useExternalId, false);
	}

	// The callback files the table under "model" and counts its calls.
	static GSErrCode Import (const fs::path& path, int* callbackCalls = nullptr)
	{
		// The callback is a plain function pointer, so its lambda can capture nothing; the counter
		// reaches it through the void pointer instead. It stays null when the caller does not
		// count.
		struct Context {
			int* calls;
		} context { callbackCalls };
		APIIFCRelationshipDataProc* callback = [] (API_IFCRelationshipTable* table, void* par) -> GSErrCode {
			Context* own = static_cast<Context*> (par);
			if (own->calls != nullptr)
				++*own->calls;
			table->Put ("model", API_IFCRelationshipData {});
			return NoError;
		};
		const IO::Location location (GS::UniString (path.string ().c_str ()));
		// The step's name is what UndoLastStep later reports as its title, and a test compares it.
		return ACAPI_CallUndoableCommand ("Import BCF Issues", [&] { return ACAPI_Markup_ImportFromBCF (location, true, callback, &context, false, false); });
	}

	static GSErrCode ImportPdf (const fs::path& path)
	{
		const IO::Location location (GS::UniString (path.string ().c_str ()));
		return ACAPI_CallUndoableCommand ("Import PDF markups", [&] { return ACAPI_Markup_ImportFromPDF (location, true, false); });
	}

	fs::path folder;
	API_Guid wall;
	API_Guid slab;
};

TEST_F (MarkupExchangeStandInTest, ExportWritesOneTopicFolderPerIssueWithItsComponents)
{
	const API_Guid leak = Create ("Leak", "MEP, Roof");
	// The angle brackets and the ampersand check that text is escaped in the XML: the file must
	// hold &lt;, &gt; and &amp;.
	Comment (leak, "Ann", "Check the <flashing> & gutter");
	Attach (leak, wall, APIMarkUpComponent_Highlight);
	// A second issue left out of the list shows that the export takes the listed ones, not the
	// whole project.
	Create ("Not exported");
	const fs::path path = folder / "issues.bcfzip";
	ASSERT_EQ (Export (path, { leak }), NoError);

	acstub::ZipArchiveReader archive (ReadFile (path));
	ASSERT_TRUE (archive.IsOpen ());
	const std::string topic = acstub::model::GuidText (leak);
	// The comparison covers order as well as names: bcf.version first, then the topic's markup and
	// its viewpoint.
	EXPECT_EQ (archive.EntryNames (), (std::vector<std::string> { "bcf.version", topic + "/markup.bcf", topic + "/viewpoint.bcfv" }));
	EXPECT_NE (archive.Read ("bcf.version", 1 << 20).value_or ("").find ("VersionId=\"2.1\""), std::string::npos);
	const std::string markup = archive.Read (topic + "/markup.bcf", 1 << 20).value_or ("");
	for (const char* part : { "<Title>Leak</Title>", "<Labels>MEP</Labels>", "<Labels>Roof</Labels>", "<Author>Ann</Author>",
							  "<Comment>Check the &lt;flashing&gt; &amp; gutter</Comment>" })
		EXPECT_NE (markup.find (part), std::string::npos) << part << " in " << markup;
	const std::string viewpoint = archive.Read (topic + "/viewpoint.bcfv", 1 << 20).value_or ("");
	EXPECT_NE (viewpoint.find ("IfcGuid=\"" + acstub::model::IfcGlobalIdOf (wall) + "\""), std::string::npos) << viewpoint;
	// The slab is attached to nothing, so its GlobalId must not appear among the components.
	EXPECT_EQ (viewpoint.find (acstub::model::IfcGlobalIdOf (slab)), std::string::npos);
}

TEST_F (MarkupExchangeStandInTest, ImportBringsIssuesBackWithCommentsRolesAndTreeAndUndoTakesThemAway)
{
	const API_Guid parent = Create ("Leak", "MEP, Roof");
	Comment (parent, "Ann", "Check the flashing");
	Attach (parent, wall, APIMarkUpComponent_Highlight);
	// Wall and slab get different roles, so an import that mixed up the roles or put both under
	// one would be noticed.
	Attach (parent, slab, APIMarkUpComponent_Deletion);
	const API_Guid child = Create ("Gutter", "", parent);
	const fs::path path = folder / "issues.bcf";
	// Listed child first: the file still holds the parent's topic before its sub-issue's.
	ASSERT_EQ (Export (path, { child, parent }), NoError);
	DeleteAll ();
	ASSERT_TRUE (Issues ().empty ());

	int calls = 0;
	ASSERT_EQ (Import (path, &calls), NoError);
	// One call for the whole file, although it holds two topics.
	EXPECT_EQ (calls, 1);
	const std::vector<API_MarkUpType> issues = Issues ();
	ASSERT_EQ (issues.size (), 2u);
	EXPECT_EQ (issues[0].name, "Leak");
	EXPECT_EQ (issues[0].tagText, "MEP, Roof");
	EXPECT_EQ (issues[1].name, "Gutter");
	// Compared with the parent's guid as it is after the import, so the link has to lead to the
	// imported parent.
	EXPECT_EQ (issues[1].parentGuid, issues[0].guid);
	EXPECT_EQ (Attached (issues[0].guid, APIMarkUpComponent_Highlight), std::vector<API_Guid> { wall });
	EXPECT_EQ (Attached (issues[0].guid, APIMarkUpComponent_Deletion), std::vector<API_Guid> { slab });
	EXPECT_TRUE (Attached (issues[0].guid, APIMarkUpComponent_Creation).empty ());
	GS::Array<API_MarkUpCommentType> comments;
	ASSERT_EQ (ACAPI_Markup_GetComments (issues[0].guid, &comments), NoError);
	ASSERT_EQ (comments.GetSize (), 1u);
	EXPECT_EQ (comments[0].author, "Ann");
	EXPECT_EQ (comments[0].text, "Check the flashing");
	const auto table = acstub::GetCalls ("ACAPI_Markup_ImportFromBCF/relationshipTable");
	ASSERT_EQ (table.size (), 1u);
	EXPECT_NE (table[0].key.find ("\"model\""), std::string::npos);

	// Importing again makes copies with guids of their own.
	ASSERT_EQ (Import (path), NoError);
	EXPECT_EQ (Issues ().size (), 4u);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// The two imports are two steps. The first undo goes from four issues back to two, the second
	// to none, and the title is that of the step undone last.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Import BCF Issues");
	EXPECT_TRUE (Issues ().empty ());
}

// Gives the wall a GlobalId from outside, exports with useExternalId set and imports again. The
// file must name the wall by that id alone, and the import must find the wall through it.
TEST_F (MarkupExchangeStandInTest, ExternalGlobalIdsGoOutAndComeBackToTheirElement)
{
	{
		acstub::model::Session& session = acstub::model::TheSession ();
		// The lock ends with this block, so it is released before the API calls that follow.
		acstub::model::Lock lock (session.mutex);
		acstub::model::ElementIfcData data;
		data.mergedFrom = "2O2Fr$t4X7Zf8NOew3FLOH";
		acstub::model::SetElementIfcData (session.project, wall, std::move (data));
		// The link is entered both ways: on the wall as the id it came from, and in the project as
		// the elements that belong to this id. Both entries must name the same id.
		session.project.ifcMergedFrom["2O2Fr$t4X7Zf8NOew3FLOH"] = { wall };
	}
	const API_Guid issue = Create ("Merged");
	Attach (issue, wall, APIMarkUpComponent_Modification);
	const fs::path path = folder / "external.bcf";
	ASSERT_EQ (Export (path, { issue }, true), NoError);
	acstub::ZipArchiveReader archive (ReadFile (path));
	const std::string viewpoint = archive.Read (acstub::model::GuidText (issue) + "/viewpoint.bcfv", 1 << 20).value_or ("");
	EXPECT_NE (viewpoint.find ("IfcGuid=\"2O2Fr$t4X7Zf8NOew3FLOH\""), std::string::npos) << viewpoint;
	// The wall's own GlobalId must be absent, so the external id replaces it and is not written
	// beside it.
	EXPECT_EQ (viewpoint.find (acstub::model::IfcGlobalIdOf (wall)), std::string::npos);
	DeleteAll ();
	ASSERT_EQ (Import (path), NoError);
	ASSERT_EQ (Issues ().size (), 1u);
	EXPECT_EQ (Attached (Issues ()[0].guid, APIMarkUpComponent_Modification), std::vector<API_Guid> { wall });
}

TEST_F (MarkupExchangeStandInTest, FilesThatAreNoBcfAreRefusedWholeAndWrongRequestsWriteNothing)
{
	const API_Guid issue = Create ("Kept");
	const fs::path text = folder / "note.bcf";
	WriteFile (text, "not a zip");
	acstub::ZipArchiveWriter writer;
	// A well-formed zip, so what makes it no BCF file is the missing bcf.version.
	writer.Add ("other.txt", "zip without bcf.version");
	const fs::path plainZip = folder / "plain.bcf";
	WriteFile (plainZip, writer.Finish ().value_or (""));
	const fs::path good = folder / "good.bcf";
	ASSERT_EQ (Export (good, { issue }), NoError);
	// A topic whose markup is no XML spoils the whole file.
	acstub::ZipArchiveReader source (ReadFile (good));
	// Copies the entries of the good file before adding the bad one. The good topic could be
	// imported by itself, so an issue count that stays at one shows that nothing was taken from
	// it.
	acstub::ZipArchiveWriter broken;
	for (const std::string& name : source.EntryNames ())
		broken.Add (name, source.Read (name, 1 << 20).value_or (""));
	broken.Add ("ABCDEF00-0000-4000-8000-000000000001/markup.bcf", "<Markup><Topic");
	const fs::path brokenPath = folder / "broken.bcf";
	WriteFile (brokenPath, broken.Finish ().value_or (""));

	// Five kinds of bad source: no zip, a zip of something else, a spoiled topic, a missing file
	// and a folder. Their paths are absolute, unlike the one below, which gets APIERR_BADPARS
	// instead.
	for (const fs::path& path : { text, plainZip, brokenPath, folder / "missing.bcf", folder })
		EXPECT_EQ (Import (path), APIERR_GENERAL) << path;
	EXPECT_EQ (Import ("relative.bcf"), APIERR_BADPARS);
	EXPECT_EQ (Issues ().size (), 1u);

	const IO::Location location (GS::UniString (good.string ().c_str ()));
	// The file is a good one and the call is made outside an undoable step, so the missing step is
	// the reason for the error.
	EXPECT_EQ (ACAPI_Markup_ImportFromBCF (location, true, nullptr, nullptr, false, false), APIERR_NEEDSUNDOSCOPE);
	const fs::path unknown = folder / "unknown.bcf";
	// The wall's guid is no issue. One wrong guid refuses the whole list although the first entry
	// is valid, and no file is written.
	EXPECT_EQ (Export (unknown, { issue, wall }), APIERR_BADID);
	EXPECT_EQ (Export ("relative.bcf", { issue }), APIERR_BADPARS);
	EXPECT_EQ (Export (folder, { issue }), APIERR_GENERAL);
	EXPECT_EQ (Export (folder / "no-folder" / "x.bcf", { issue }), APIERR_GENERAL);
	// The refused exports leave neither a ".part" file beside the target nor a newly made folder.
	EXPECT_FALSE (fs::exists (folder.string () + ".part"));
	EXPECT_FALSE (fs::exists (folder / "no-folder"));
	EXPECT_FALSE (fs::exists (unknown));
	EXPECT_FALSE (fs::exists ("relative.bcf"));
}

TEST_F (MarkupExchangeStandInTest, PdfMarkupAnnotationsBecomeIssuesNamedByTextOrKind)
{
	const fs::path path = folder / "markups.pdf";
	// Five annotations, of which three become issues. The Link and the Widget are skipped although
	// they have contents; the Ink has none and is named by its kind. The last one's contents are a
	// hex string starting with the UTF-16 byte order mark FEFF, expected back as UTF-8 with its
	// first letter in the two bytes C3 84.
	WriteFile (path, PdfWithAnnotations ({ "<< /Type /Annot /Subtype /Square /Rect [10 10 50 50] /Contents (Crack in slab) >>",
										  "<< /Type /Annot /Subtype /Link /Rect [0 0 5 5] /Contents (a link) >>",
										  "<< /Type /Annot /Subtype /Ink /Rect [60 60 90 90] >>",
										  "<< /Type /Annot /Subtype /Widget /Rect [0 0 5 5] /Contents (a field) >>",
										  "<< /Type /Annot /Subtype /FreeText /Rect [20 20 80 40] /Contents <FEFF00C4006E0064> >>" }));
	const API_Guid before = Create ("Before");
	ASSERT_EQ (ImportPdf (path), NoError);
	std::vector<std::string> names;
	for (const API_MarkUpType& issue : Issues ())
		names.push_back (issue.name.ToUTF8 ());
	EXPECT_EQ (names, (std::vector<std::string> { "Before", "Crack in slab", "Ink", "\xC3\x84nd" }));
	EXPECT_EQ (Issues ()[0].guid, before);

	std::string title;
	// One undo takes back the three issues together and leaves "Before".
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (Issues ().size (), 1u);

	const fs::path empty = folder / "empty.pdf";
	WriteFile (empty, PdfWithAnnotations ({}));
	// A valid PDF without annotations imports nothing and is no error, in contrast to the
	// unreadable files below.
	EXPECT_EQ (ImportPdf (empty), NoError);
	const fs::path notPdf = folder / "note.pdf";
	WriteFile (notPdf, "just text, no PDF");
	const fs::path truncated = folder / "truncated.pdf";
	// It starts like a PDF but ends within its first object and has no cross-reference table, so a
	// check of the header alone would let it through.
	WriteFile (truncated, "%PDF-1.7\n1 0 obj\n<< /Type /Catalog");
	for (const fs::path& bad : { notPdf, truncated, folder / "missing.pdf", folder })
		EXPECT_EQ (ImportPdf (bad), APIERR_GENERAL) << bad;
	EXPECT_EQ (Issues ().size (), 1u);
}

// Follows the containment table from the wall upwards. The table maps an element's GlobalId to
// that of its container, so a lookup that finds nothing marks the top.
TEST_F (MarkupExchangeStandInTest, RelationshipDataChainsElementsUpToTheProject)
{
	GS::Array<API_IFCTranslatorIdentifier> translators;
	ASSERT_EQ (ACAPI_IFC_GetIFCExportTranslatorsList (translators), NoError);
	ASSERT_FALSE (translators.IsEmpty ());
	API_IFCRelationshipData data;
	ASSERT_EQ (ACAPI_IFC_GetIFCRelationshipData (translators[0], data), NoError);
	const GS::UniString* storey = data.containmentTable.GetPtr (GS::UniString (acstub::model::IfcGlobalIdOf (wall).c_str ()));
	ASSERT_NE (storey, nullptr);
	// Up from the wall: storey, building, site, project, which holds nothing above it.
	GS::UniString at = *storey;
	// Starts at 1 because the lookup of the wall already reached the storey; building, site and
	// project make it 4.
	int steps = 1;
	while (const GS::UniString* next = data.containmentTable.GetPtr (at)) {
		at = *next;
		++steps;
	}
	EXPECT_EQ (steps, 4);
	EXPECT_EQ (at.ToUTF8 (), acstub::model::IfcGlobalIdOf (APIGuidFromString ("0F1C0000-0000-4000-8000-000000000001")));
	// The handles in the list are the caller's to free. The loop goes by reference because
	// BMKillHandle takes the address of the handle.
	for (API_IFCTranslatorIdentifier& translator : translators)
		BMKillHandle (&translator.innerReference);
	// The name alone does not identify a translator: with a null innerReference the request is
	// refused.
	API_IFCTranslatorIdentifier stale { nullptr, "General Translator" };
	EXPECT_EQ (ACAPI_IFC_GetIFCRelationshipData (stale, data), APIERR_BADPARS);
}

}
