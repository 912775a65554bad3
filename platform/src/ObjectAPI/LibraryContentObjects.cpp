// ACAPI::Library content of part files: pictures, the 2D symbol and custom sections as GSMObject
// reads them and its Modifier changes them, and new parts made from a subtype.
#include "ACAPI/Library.hpp"

#include "Core/FixedText.hpp"
#include "Library/LibraryModel.hpp"
#include "Library/PartFiles.hpp"
#include "ObjectAPI/LibraryModifierContent.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include <cstring>
#include <filesystem>

namespace ACAPI::Library {

using namespace acstub;
using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Section 12 with index 3 gives "12/3"; the slash keeps it apart from section 1 with index 23. The
// text only describes the call to ObjectCall or Refused, while the section map is searched by the
// number pair itself.
std::string SectionKey (UInt32 sectionId, UInt16 index)
{
	return std::to_string (sectionId) + "/" + std::to_string (index);
}

// The content of the part file: the loaded part's when the file is loaded (it was read from the
// file), else what the file holds.
Result<PartContent> ReadContent (const GS::UniString& path)
{
	const std::string file = path.ToUTF8 ();
	{
		// The lock spans both the lookup and the copy of the content into the result, since the
		// data belongs to the shared session. It ends with this block, so reading the file below
		// does not hold up other users of the session.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (const LibraryPartData* data = LoadedPart (session.project, LoadedPartByFile (session.project, file)))
			return data->content;
	}
	LibraryPartData read;
	read.part = {};
	// APIERR_BADID is reported as APIERR_DELETED and other codes pass unchanged. GetCustomSection
	// relies on this: it uses APIERR_BADID itself for a section that is not in the part.
	if (GSErrCode err = ReadPartFile (file, read); err != NoError)
		return MakeError (err == APIERR_BADID ? APIERR_DELETED : err, "The library part file cannot be read.");
	return read.content;
}

// A part without the picture is no error: empty bytes give an empty reference, so callers must
// test the reference as well as the result.
GS::Ref<GX::Image, GS::Counter> ImageOf (const std::string& png)
{
	if (png.empty ())
		return {};
	return GS::Ref<GX::Image, GS::Counter> (GS::NewRef<GX::Image> (png));
}

// Positions are kept: of three entries with the second empty, three references come back and the
// second is empty.
std::vector<GS::Ref<GX::Image, GS::Counter>> ImagesOf (const std::vector<std::string>& pngs)
{
	std::vector<GS::Ref<GX::Image, GS::Counter>> images;
	images.reserve (pngs.size ());
	for (const std::string& png : pngs)
		images.push_back (ImageOf (png));
	return images;
}

// The shared path of the picture and symbol getters: announce the call, get the content, then let
// the reader pick its part. T has to be spelled out by the caller, because it cannot be deduced
// from a lambda. The reader works on a local copy after the session lock is released, so it must
// return values and not references into the content.
template <typename T>
Result<T> ReadFromContent (const char* function, const GS::UniString& path, const std::function<T (const PartContent&)>& read)
{
	if (std::optional<Error> refused = ObjectCall (function, path.ToUTF8 ()))
		return *refused;
	Result<PartContent> content = ReadContent (path);
	if (content.IsErr ())
		return content.UnwrapErr ();
	return read (content.Unwrap ());
}

}

Result<GS::Ref<GX::Image, GS::Counter>> GSMObject::GetPreviewPicture () const
{
	return ReadFromContent<GS::Ref<GX::Image, GS::Counter>> ("ACAPI::Library::GSMObject::GetPreviewPicture", path,
		[] (const PartContent& content) { return ImageOf (content.preview); });
}

Result<GS::Ref<GX::Image, GS::Counter>> GSMObject::GetDarkPreviewPicture () const
{
	return ReadFromContent<GS::Ref<GX::Image, GS::Counter>> ("ACAPI::Library::GSMObject::GetDarkPreviewPicture", path,
		[] (const PartContent& content) { return ImageOf (content.darkPreview); });
}

Result<std::vector<GS::Ref<GX::Image, GS::Counter>>> GSMObject::GetGDLPictures () const
{
	return ReadFromContent<std::vector<GS::Ref<GX::Image, GS::Counter>>> ("ACAPI::Library::GSMObject::GetGDLPictures", path,
		[] (const PartContent& content) { return ImagesOf (content.gdlPictures); });
}

Result<std::vector<GS::Ref<GX::Image, GS::Counter>>> GSMObject::GetDarkGDLPictures () const
{
	return ReadFromContent<std::vector<GS::Ref<GX::Image, GS::Counter>>> ("ACAPI::Library::GSMObject::GetDarkGDLPictures", path,
		[] (const PartContent& content) { return ImagesOf (content.darkGdlPictures); });
}

Result<VectorImage> GSMObject::Get2DVectorImage () const
{
	return ReadFromContent<VectorImage> ("ACAPI::Library::GSMObject::Get2DVectorImage", path, [] (const PartContent& content) {
		VectorImage image;
		// A part without symbol lines yields an empty image and still succeeds. Begin and end map
		// to the first and second point, the same order in which Set2DVectorImage stores them.
		for (const PartSymbolLine& line : content.symbolLines)
			image.AddLine ({ line.begC.x, line.begC.y, line.endC.x, line.endC.y });
		return image;
	});
}

bool GSMObject::HasCustomSection (UInt32 sectionId, UInt16 index) const
{
	ObjectCall ("ACAPI::Library::GSMObject::HasCustomSection", SectionKey (sectionId, index));
	// Content that cannot be read answers false, just like a missing section; GetCustomSection
	// gives an error that tells the two apart.
	Result<PartContent> content = ReadContent (path);
	return content.IsOk () && content.Unwrap ().customSections.count ({ sectionId, index }) != 0;
}

Result<GSMSectionData> GSMObject::GetCustomSection (UInt32 sectionId, UInt16 index) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::GSMObject::GetCustomSection", SectionKey (sectionId, index)))
		return *refused;
	Result<PartContent> content = ReadContent (path);
	if (content.IsErr ())
		return content.UnwrapErr ();
	const auto found = content.Unwrap ().customSections.find ({ sectionId, index });
	if (found == content.Unwrap ().customSections.end ())
		return MakeError (APIERR_BADID, "The library part has no such custom section.");
	GSMSectionData section;
	section.dataVersion = found->second.dataVersion;
	section.data.resize (found->second.bytes.size ());
	// An empty vector may have a null data pointer, which memcpy must not be given even for zero
	// bytes.
	if (!section.data.empty ())
		std::memcpy (section.data.data (), found->second.bytes.data (), section.data.size ());
	return section;
}

// Makes a placeable part from a subtype's type, size and parameters. Everything that can be
// rejected is checked before the file is written, and the part is loaded only once the write has
// succeeded. The ancestor's pictures, symbol lines and custom sections are not carried over, as
// its content is never copied.
Result<GSMObject> GSMObject::CreateNew (const IO::Location& location, const GSMObject& ancestor)
{
	const std::string file = location.ToDisplayText ().ToUTF8 ();
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Library::GSMObject::CreateNew", file))
		return *refused;
	LibraryPartData parent;
	parent.part = {};
	if (GSErrCode err = ReadPartFile (ancestor.path.ToUTF8 (), parent); err != NoError)
		return MakeError (APIERR_BADPARS, "The ancestor is not a library part file.");
	if (!parent.content.isSubtype)
		return MakeError (APIERR_BADPARS, "The ancestor is not a subtype.");
	std::error_code error;
	// The order matters: exists fills in the error code, which is tested after it. When the check
	// itself fails, exists returns false, so without the last test an unreadable location would
	// pass as free.
	if (file.empty () || std::filesystem::exists (std::filesystem::path (file), error) || error)
		return MakeError (APIERR_BADPARS, "Something is at the location already.");

	const API_Guid main = NewGuid ();
	const API_Guid revision = NewGuid ();
	LibraryPartData made;
	made.part = {};
	made.part.typeID = parent.part.typeID;
	// The name is the file name without its last extension: "Chair.v2.gsm" gives "Chair.v2".
	CopyToFixedText (made.part.docu_UName, GS::UniString (std::filesystem::path (file).stem ().string ().c_str ()));
	// Two fresh GUIDs form the part's own identity, so it shares neither half with the ancestor.
	CopyToFixedChars (made.part.ownUnID, GS::UniString (("{" + GuidText (main) + "}-{" + GuidText (revision) + "}").c_str ()));
	// This ties the new part to its subtype. The whole fixed field is copied, so ownUnID must be
	// at least as large as parentUnID.
	std::memcpy (made.part.parentUnID, parent.part.ownUnID, sizeof (made.part.parentUnID));
	made.a = parent.a;
	made.b = parent.b;
	made.params = parent.params;
	made.placeable = true;
	made.part.isPlaceable = true;

	// Held across writing and loading, so that a reader taking the same lock does not look up the
	// part between the two steps.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode written = WritePartFile (file, made); written != NoError)
		return MakeError (written, "The library part file cannot be written.");
	LoadPartAt (session.project, file);
	return GSMObject (location.ToDisplayText ());
}

// ---- the modifier ----------------------------------------------------------------------------

Result<void> Modifier::DeletePreviewPicture ()
{
	// Like the other edits below, this asks Refused before touching anything and then changes only
	// the content held by the modifier; no file is written here. Deleting a picture that is not
	// there succeeds.
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::DeletePreviewPicture"))
		return *refused;
	content.data.content.preview.clear ();
	return Ok ();
}

Result<void> Modifier::DeleteDarkPreviewPicture ()
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::DeleteDarkPreviewPicture"))
		return *refused;
	content.data.content.darkPreview.clear ();
	return Ok ();
}

Result<void> Modifier::DeleteGDLPictures ()
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::DeleteGDLPictures"))
		return *refused;
	content.data.content.gdlPictures.clear ();
	return Ok ();
}

Result<void> Modifier::DeleteDarkGDLPictures ()
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::DeleteDarkGDLPictures"))
		return *refused;
	content.data.content.darkGdlPictures.clear ();
	return Ok ();
}

Result<void> Modifier::Delete2DVectorImage ()
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::Delete2DVectorImage"))
		return *refused;
	content.data.content.symbolLines.clear ();
	return Ok ();
}

// Replaces the whole symbol and adds nothing to the old lines; an image without lines therefore
// leaves the same state as Delete2DVectorImage.
Result<void> Modifier::Set2DVectorImage (const VectorImage& image)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::Set2DVectorImage", std::to_string (image.GetLines ().size ())))
		return *refused;
	std::vector<PartSymbolLine> lines;
	lines.reserve (image.GetLines ().size ());
	for (const VectorImage::Line& line : image.GetLines ())
		lines.push_back ({ { line.x1, line.y1 }, { line.x2, line.y2 } });
	content.data.content.symbolLines = std::move (lines);
	return Ok ();
}

Result<void> Modifier::SetCustomSection (UInt32 sectionId, UInt16 index, const GSMSectionData& section)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::SetCustomSection", SectionKey (sectionId, index)))
		return *refused;
	PartCustomSection stored;
	stored.dataVersion = section.dataVersion;
	stored.bytes.assign (reinterpret_cast<const char*> (section.data.data ()), section.data.size ());
	// Indexing the map by the pair creates the section or overwrites the one already stored there,
	// data version included.
	content.data.content.customSections[{ sectionId, index }] = std::move (stored);
	return Ok ();
}

Result<void> Modifier::DeleteCustomSection (UInt32 sectionId, UInt16 index)
{
	if (std::optional<Error> refused = Refused ("ACAPI::Library::Modifier::DeleteCustomSection", SectionKey (sectionId, index)))
		return *refused;
	// erase returns the number of entries removed, so zero means there was no such section. Unlike
	// the picture and symbol deletes, this is an error, and it also sets the failed flag on the
	// modifier.
	if (content.data.content.customSections.erase ({ sectionId, index }) == 0) {
		failed = true;
		return MakeError (APIERR_BADID, "The library part has no such custom section.");
	}
	return Ok ();
}

}
