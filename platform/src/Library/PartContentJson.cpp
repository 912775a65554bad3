// Pictures, the 2D symbol and custom sections of parts in the project file, and the calls that
// give a part such content.
#include "Library/PartContentJson.hpp"

#include "Library/LibraryModel.hpp"
#include "Library/PartFiles.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace acstub::model {

namespace {

// The path in where goes into the message, so a bad entry can be found in the project file.
std::string BytesFromJson (const Json& json, const std::string& where)
{
	std::string bytes;
	if (!DecodePartBytes (ReadText (json, where), bytes))
		throw std::runtime_error (where + ": not base64");
	return bytes;
}

// The list keeps the order of the pictures, and an empty picture keeps its place in it.
Json PictureList (const std::vector<std::string>& pictures)
{
	Json list = Json::array ();
	for (const std::string& png : pictures)
		list.push_back (EncodePartBytes (png));
	return list;
}

}

void SavePartContentJson (const LibraryPartData& data, Json& json)
{
	const PartContent& content = data.content;
	// Empty content writes no key at all, so a part without pictures has no "pictures" object; the
	// loader takes a missing key as none.
	if (!content.preview.empty () || !content.darkPreview.empty () || !content.gdlPictures.empty () || !content.darkGdlPictures.empty ()) {
		Json pictures = Json::object ();
		if (!content.preview.empty ())
			pictures["preview"] = EncodePartBytes (content.preview);
		if (!content.darkPreview.empty ())
			pictures["darkPreview"] = EncodePartBytes (content.darkPreview);
		if (!content.gdlPictures.empty ())
			pictures["gdl"] = PictureList (content.gdlPictures);
		if (!content.darkGdlPictures.empty ())
			pictures["darkGdl"] = PictureList (content.darkGdlPictures);
		json["pictures"] = std::move (pictures);
	}
	if (!content.symbolLines.empty ()) {
		Json lines = Json::array ();
		// A line from (0, 0) to (1, 2) is written as [0, 0, 1, 2], the order the loader reads it
		// back in.
		for (const PartSymbolLine& line : content.symbolLines)
			lines.push_back ({ line.begC.x, line.begC.y, line.endC.x, line.endC.y });
		json["symbol2D"] = std::move (lines);
	}
	if (!content.customSections.empty ()) {
		Json sections = Json::array ();
		// The sections are keyed by id and index together, so several may share an id. Their bytes
		// are encoded because JSON text cannot hold arbitrary binary data.
		for (const auto& [key, section] : content.customSections)
			sections.push_back ({ { "id", key.first }, { "index", key.second }, { "dataVersion", section.dataVersion }, { "data", EncodePartBytes (section.bytes) } });
		json["customSections"] = std::move (sections);
	}
}

// Expects content that is still empty: pictures and lines are appended, so a second load into the
// same part would double them, and its custom sections would fail as duplicates. An exception
// midway leaves what was read so far in place.
void LoadPartContentJson (const Json& json, const std::string& where, LibraryPartData& data)
{
	PartContent& content = data.content;
	if (json.contains ("pictures")) {
		const Json& pictures = json["pictures"];
		const std::string at = where + ".pictures";
		if (pictures.contains ("preview"))
			content.preview = BytesFromJson (pictures["preview"], at + ".preview");
		if (pictures.contains ("darkPreview"))
			content.darkPreview = BytesFromJson (pictures["darkPreview"], at + ".darkPreview");
		ForEachListed (pictures, "gdl", [&] (const Json& item, const std::string& itemWhere) { content.gdlPictures.push_back (BytesFromJson (item, at + "." + itemWhere)); });
		ForEachListed (pictures, "darkGdl", [&] (const Json& item, const std::string& itemWhere) { content.darkGdlPictures.push_back (BytesFromJson (item, at + "." + itemWhere)); });
	}
	ForEachListed (json, "symbol2D", [&] (const Json& line, const std::string& lineWhere) {
		// The size is checked before the four items are read by position.
		if (!line.is_array () || line.size () != 4)
			throw std::runtime_error (where + "." + lineWhere + ": a line is four numbers");
		content.symbolLines.push_back ({ { ReadNumber (line[0], lineWhere), ReadNumber (line[1], lineWhere) }, { ReadNumber (line[2], lineWhere), ReadNumber (line[3], lineWhere) } });
	});
	ForEachListed (json, "customSections", [&] (const Json& item, const std::string& itemWhere) {
		const std::string at = where + "." + itemWhere;
		const auto key = std::make_pair (ReadIntegerValue<UInt32> (Member (item, "id", at), at + ".id"), ReadIntegerValue<UInt16> (Member (item, "index", at), at + ".index"));
		PartCustomSection section;
		section.dataVersion = ReadIntegerValue<Int16> (Member (item, "dataVersion", at), at + ".dataVersion");
		section.bytes = BytesFromJson (Member (item, "data", at), at + ".data");
		// The emplace does not overwrite, so its result shows a repeated key, and the file is
		// refused instead of one section silently hiding the other.
		if (!content.customSections.emplace (key, std::move (section)).second)
			throw std::runtime_error (at + ": the same id and index twice");
	});
}

void LoadNewLibraryPartFiles (ProjectState& project)
{
	namespace fs = std::filesystem;
	ResolveLibraries (project.libraries.list);
	// Paths are collected first and loaded after the walk, because the order in which a directory
	// iterator visits files is unspecified and parts get their indexes from the order of loading.
	std::vector<std::string> found;
	for (const LibraryEntry& entry : project.libraries.list) {
		if (!entry.info.available || entry.info.location.IsEmpty ())
			continue;
		// With an error code the file system calls report failure instead of throwing, so an
		// unreadable library is passed over and the others are still searched.
		std::error_code error;
		const fs::path folder (entry.info.location.ToDisplayText ().ToUTF8 ());
		if (!fs::is_directory (folder, error))
			continue;
		// An error while stepping ends the walk of this folder only; files found before it are
		// still loaded.
		for (fs::recursive_directory_iterator it (folder, fs::directory_options::skip_permission_denied, error), end; !error && it != end; it.increment (error)) {
			const std::string path = NormalPath (it->path ().string ());
			// Only part files and pictures count, and a file that already has a loaded part is
			// left out, so calling this again adds just what is new.
			if (it->is_regular_file (error) && (it->path ().extension () == PartFileExtension || IsPictureFile (path)) &&
				LoadedPartByFile (project, path) == 0)
				found.push_back (path);
		}
	}
	// In path order, as a load of the libraries takes them.
	std::sort (found.begin (), found.end ());
	for (const std::string& path : found)
		LoadPartAt (project, path);
}

}

namespace acstub {

using namespace model;

namespace {

// The setters below all go through here. The lock is held over both the change and the writing of
// the file, so the two stay in step for other callers that take it.
bool ChangePart (Int32 libInd, const std::function<void (PartContent&)>& change)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Part indexes count from 1; one out of range changes nothing and gives false.
	if (libInd < 1 || static_cast<size_t> (libInd) > session.project.libraryParts.size ())
		return false;
	LibraryPartData& data = session.project.libraryParts[static_cast<size_t> (libInd) - 1];
	change (data.content);
	// A part that has its file gets the content there too, so loading it again keeps it.
	if (!data.file.empty () && LibraryHolding (session.project, data.file) != nullptr)
		WritePartFile (data.file, data);
	// True means that the part was found. Without a file in one of the libraries its content
	// changes in memory only.
	return true;
}

}

bool SetLibraryPartPictures (Int32 libInd, const std::string& preview, const std::string& darkPreview,
							 const std::vector<std::string>& gdlPictures, const std::vector<std::string>& darkGdlPictures)
{
	// All four are replaced together, so an empty argument clears that picture or list; a caller
	// changing one has to pass the others again.
	return ChangePart (libInd, [&] (PartContent& content) {
		content.preview = preview;
		content.darkPreview = darkPreview;
		content.gdlPictures = gdlPictures;
		content.darkGdlPictures = darkGdlPictures;
	});
}

bool SetLibraryPartSymbol (Int32 libInd, const std::vector<LibraryPartSymbolLine>& lines)
{
	return ChangePart (libInd, [&] (PartContent& content) {
		// The new lines replace the old symbol, and an empty list removes it.
		content.symbolLines.clear ();
		for (const LibraryPartSymbolLine& line : lines)
			content.symbolLines.push_back ({ { line.x1, line.y1 }, { line.x2, line.y2 } });
	});
}

bool SetLibraryPartCustomSection (Int32 libInd, UInt32 sectionId, UInt16 index, Int16 dataVersion, const std::string& bytes)
{
	// An existing section with this id and index is overwritten, otherwise one is added; setting
	// id 5, index 0 twice keeps the second.
	return ChangePart (libInd, [&] (PartContent& content) { content.customSections[{ sectionId, index }] = { dataVersion, bytes }; });
}

}
