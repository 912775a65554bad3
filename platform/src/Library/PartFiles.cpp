// The part file format and the package manifest (README.md beside this file).
#include "Library/PartFiles.hpp"

#include "Core/FixedText.hpp"
#include "Library/StoredAddParFile.hpp"

#include <openssl/evp.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace acstub::model {

// ObjectCalls.cpp
void SaveLibraryPartPlacement (const LibraryPartData& data, Json& json);
void LoadLibraryPartPlacement (const Json& json, const std::string& where, LibraryPartData& data);
// MEPPlacementParts.cpp
void SaveLibraryPartMEPPorts (const LibraryPartData& data, Json& json);
void LoadLibraryPartMEPPorts (const Json& json, const std::string& where, LibraryPartData& data);

namespace {

// The section names of the scripts, in the order of PartScript.
const char* const ScriptNames[] = { "Master", "Parameter", "2D", "3D", "Properties", "Interface", "ForwardMigration", "BackwardMigration" };

// Seventeen significant digits are enough for NumberAttribute to get back the very same double, so
// sizes do not drift when a part is saved and loaded again and again. 0.1, for example, is written
// as 0.10000000000000001.
std::string NumberText (double value)
{
	// The longest result is a sign, 17 digits, a point and an exponent such as e-308: 24
	// characters, so 40 also holds the ending zero.
	char text[40];
	std::snprintf (text, sizeof (text), "%.17g", value);
	return text;
}

// The parts of the record and of placing a part that the stand-in keeps as JSON in the file.
Json BehaviourJson (const LibraryPartData& data)
{
	// Starts as an object without keys instead of null. The calls below add their keys to it, and
	// PartFileText leaves out the Behaviour element when it is still empty.
	Json json = Json::object ();
	SaveLibraryPartPlacement (data, json);
	SaveLibraryPartMEPPorts (data, json);
	PartScriptToJson (data, json);
	if (!data.criteriaTypes.empty ())
		json["criteriaTypes"] = data.criteriaTypes;
	if (!data.descriptors.empty ()) {
		Json list = Json::array ();
		for (const PropertyObjectDescriptor& descriptor : data.descriptors)
			list.push_back ({ { "setIndex", descriptor.setIndex }, { "index", descriptor.index }, { "status", descriptor.status } });
		json["descriptors"] = std::move (list);
	}
	return json;
}

// Appends to criteriaTypes and descriptors without clearing them, so data must come in with both
// lists empty. ParsePartFile sees to that by reading into a new LibraryPartData. The word
// "Behaviour" goes into the error messages as the place in the file.
void BehaviourFromJson (const Json& json, LibraryPartData& data)
{
	LoadLibraryPartPlacement (json, "Behaviour", data);
	LoadLibraryPartMEPPorts (json, "Behaviour", data);
	PartScriptFromJson (json, "Behaviour", data);
	ForEachListed (json, "criteriaTypes", [&] (const Json& type, const std::string& where) { data.criteriaTypes.push_back (ReadIntegerValue<Int32> (type, where)); });
	ForEachListed (json, "descriptors", [&] (const Json& item, const std::string& where) {
		PropertyObjectDescriptor descriptor;
		descriptor.setIndex = ReadIntegerValue<Int32> (Member (item, "setIndex", where), where + ".setIndex");
		descriptor.index = ReadIntegerValue<Int32> (Member (item, "index", where), where + ".index");
		descriptor.status = ReadIntegerValue<short> (Member (item, "status", where), where + ".status");
		data.descriptors.push_back (descriptor);
	});
}

// An empty picture gets no element, and ParseInto leaves the field empty when the element is
// missing, so both mean "no picture".
void AddPicture (pugi::xml_node parent, const char* name, const std::string& png)
{
	if (!png.empty ())
		parent.append_child (name).text ().set (EncodePartBytes (png).c_str ());
}

// A script holding "]]>" is saved as several CDATA sections in a row.
std::string AllText (pugi::xml_node node)
{
	// Plain text counts as well as CDATA, so a script written without a CDATA section also reads.
	// With the default parse flags pugixml drops text that is only white space, so indentation
	// between two sections does not get into the script.
	std::string text;
	for (pugi::xml_node child : node.children ())
		if (child.type () == pugi::node_cdata || child.type () == pugi::node_pcdata)
			text += child.value ();
	return text;
}

// Thrown by the helpers below and caught as std::exception in ParsePartFile and
// ParsePackageManifest, which turn it into their problem text. It must not leave this file, since
// callers expect a false result.
struct ParseError : std::runtime_error {
	using std::runtime_error::runtime_error;
};

// Also used for the bytes of custom sections, not only for pictures. An element without text gives
// empty bytes, not an error.
std::string PictureBytes (pugi::xml_node node)
{
	std::string bytes;
	if (!DecodePartBytes (node.text ().get (), bytes))
		throw ParseError (std::string (node.name ()) + ": not base64");
	return bytes;
}

// Takes the limits as Int64 so that the full UInt32 range can be checked before the caller narrows
// the value: 4294967296 is refused here instead of becoming 0 in a cast. A missing attribute is an
// error, unlike in FlagAttribute.
Int64 IntegerAttribute (pugi::xml_node node, const char* name, Int64 low, Int64 high)
{
	const pugi::xml_attribute attribute = node.attribute (name);
	if (!attribute)
		throw ParseError (std::string (node.name ()) + ": no " + name);
	const std::string text = attribute.value ();
	char* end = nullptr;
	// strtoll sets errno on overflow but does not clear it on success, so a value left by an
	// earlier call would make a good number fail.
	errno = 0;
	const long long value = std::strtoll (text.c_str (), &end, 10);
	// The empty text needs its own test, because strtoll then returns 0 with end already at the
	// closing zero. For "12x" end stops at the x, so trailing characters are refused.
	if (text.empty () || *end != '\0' || errno != 0 || value < low || value > high)
		throw ParseError (std::string (node.name ()) + "." + name + ": not an integer in range");
	return value;
}

// There is no range check here, only that the whole text is one number. An infinite value, which
// NumberText writes as "inf", therefore reads back as infinite.
double NumberAttribute (pugi::xml_node node, const char* name)
{
	const pugi::xml_attribute attribute = node.attribute (name);
	if (!attribute)
		throw ParseError (std::string (node.name ()) + ": no " + name);
	const std::string text = attribute.value ();
	char* end = nullptr;
	const double value = std::strtod (text.c_str (), &end);
	if (text.empty () || *end != '\0')
		throw ParseError (std::string (node.name ()) + "." + name + ": not a number");
	return value;
}

// Only the exact text "true" counts. "True", "1" and a missing attribute, whose value pugixml
// gives as an empty text, all read as false.
bool FlagAttribute (pugi::xml_node node, const char* name)
{
	return std::strcmp (node.attribute (name).value (), "true") == 0;
}

// Fills a new LibraryPartData in the order in which PartFileText writes. It throws at the first
// thing that does not read and leaves data half filled, which is why ParsePartFile does not pass
// the caller's own object.
void ParseInto (const pugi::xml_document& document, LibraryPartData& data)
{
	const pugi::xml_node root = document.child ("LibraryPart");
	if (!root)
		throw ParseError ("no LibraryPart element");
	// With 1 as both limits, a file of another format number stops here, before any other field is
	// looked at.
	if (IntegerAttribute (root, "format", 1, 1) != 1)
		throw ParseError ("LibraryPart.format: unknown");
	data.part.typeID = static_cast<API_LibTypeID> (IntegerAttribute (root, "type", 0, 1000));
	data.content.fileKind = static_cast<Int32> (IntegerAttribute (root, "fileKind", 0, 100));
	data.content.isSubtype = FlagAttribute (root, "subtype");
	// A file without the attribute is placeable, whereas a missing "subtype" means false. The
	// record holds a second copy of the flag, and the two must be set together.
	data.placeable = !root.attribute ("placeable") || FlagAttribute (root, "placeable");
	data.part.isPlaceable = data.placeable;
	CopyToFixedText (data.part.docu_UName, GS::UniString (root.child ("DocumentName").text ().get ()));
	CopyToFixedChars (data.part.ownUnID, GS::UniString (root.child ("OwnUnID").text ().get ()));
	CopyToFixedChars (data.part.parentUnID, GS::UniString (root.child ("ParentUnID").text ().get ()));
	for (pugi::xml_node script : root.child ("Scripts").children ("Script")) {
		const std::string name = script.attribute ("name").value ();
		// An unknown name is an error and not skipped, because a skipped script would be lost when
		// the part is saved again.
		const auto found = std::find (std::begin (ScriptNames), std::end (ScriptNames), name);
		if (found == std::end (ScriptNames))
			throw ParseError ("Script: unknown section " + name);
		// The position in ScriptNames is the index into the content's arrays: "3D" is the fourth
		// name and gives 3. Reordering the names would put scripts into the wrong sections.
		const size_t section = static_cast<size_t> (found - std::begin (ScriptNames));
		data.content.scripts[section] = AllText (script);
		// Marks a script that is there but has no text. PartFileText writes such a script again,
		// while a section without an element stays absent.
		data.content.emptyScripts[section] = data.content.scripts[section].empty ();
	}
	// Without the element, a and b are 0 and the loop below runs over nothing, since a null node
	// has no children. When the element is there, both attributes are required.
	const pugi::xml_node parameters = root.child ("Parameters");
	data.a = parameters ? NumberAttribute (parameters, "a") : 0.0;
	data.b = parameters ? NumberAttribute (parameters, "b") : 0.0;
	size_t at = 0;
	for (pugi::xml_node parameter : parameters.children ("Parameter")) {
		const std::string where = "Parameters[" + std::to_string (at++) + "]";
		// The last argument turns off the JSON parser's exceptions. Bad text then gives a
		// discarded value, and the message below can name the parameter by its number, such as
		// "Parameters[2]".
		const Json json = Json::parse (parameter.text ().get (), nullptr, false);
		if (json.is_discarded () || !json.is_object ())
			throw ParseError (where + ": not a parameter");
		data.params.push_back (LibraryParFromJson (json, where));
	}
	// The element may be missing: attributes of a null node read as empty texts, and the flags as
	// false.
	const pugi::xml_node metadata = root.child ("Metadata");
	data.content.author = metadata.attribute ("author").value ();
	data.content.keywords = metadata.attribute ("keywords").value ();
	data.content.license = metadata.attribute ("license").value ();
	data.content.licenseVersion = metadata.attribute ("licenseVersion").value ();
	// This is the digest as PasswordDigest made it. It is copied as it stands and must not be
	// digested a second time.
	data.content.password = metadata.attribute ("passwordDigest").value ();
	data.content.uiDefault = FlagAttribute (metadata, "uiDefault");
	data.content.hierarchicalPagesUsed = FlagAttribute (metadata, "hierarchicalPagesUsed");
	const pugi::xml_node pictures = root.child ("Pictures");
	if (pugi::xml_node preview = pictures.child ("Preview"))
		data.content.preview = PictureBytes (preview);
	if (pugi::xml_node preview = pictures.child ("DarkPreview"))
		data.content.darkPreview = PictureBytes (preview);
	// The order of the elements becomes the order of the list, and an element without text keeps
	// its place as an empty picture.
	for (pugi::xml_node picture : pictures.children ("GDLPicture"))
		data.content.gdlPictures.push_back (PictureBytes (picture));
	for (pugi::xml_node picture : pictures.children ("DarkGDLPicture"))
		data.content.darkGdlPictures.push_back (PictureBytes (picture));
	for (pugi::xml_node line : root.child ("Symbol2D").children ("Line"))
		data.content.symbolLines.push_back ({ { NumberAttribute (line, "x1"), NumberAttribute (line, "y1") }, { NumberAttribute (line, "x2"), NumberAttribute (line, "y2") } });
	for (pugi::xml_node section : root.children ("CustomSection")) {
		// The id and the index together are the key, so sections may share an id as long as the
		// index differs. Both are range checked before the casts, which therefore lose nothing.
		const auto key = std::make_pair (static_cast<UInt32> (IntegerAttribute (section, "id", 0, 0xFFFFFFFFll)),
										 static_cast<UInt16> (IntegerAttribute (section, "index", 0, 0xFFFF)));
		PartCustomSection content;
		content.dataVersion = static_cast<Int16> (IntegerAttribute (section, "dataVersion", -32768, 32767));
		content.bytes = PictureBytes (section);
		// emplace keeps the first entry and reports false for a key it already has. Without this
		// test the second section's bytes would vanish unnoticed.
		if (!data.content.customSections.emplace (key, std::move (content)).second)
			throw ParseError ("CustomSection: the same id and index twice");
	}
	if (pugi::xml_node behaviour = root.child ("Behaviour")) {
		const Json json = Json::parse (behaviour.text ().get (), nullptr, false);
		if (json.is_discarded () || !json.is_object ())
			throw ParseError ("Behaviour: not an object");
		BehaviourFromJson (json, data);
	}
}

// found tells whether the file could be opened, not whether it holds anything. An empty file gives
// true and an empty text, which ParsePartFile then refuses as not XML. Binary mode keeps the bytes
// of PNG files unchanged.
std::string ReadWholeFile (const std::string& path, bool& found)
{
	std::ifstream in (path, std::ios::binary);
	found = static_cast<bool> (in);
	std::ostringstream text;
	text << in.rdbuf ();
	return text.str ();
}

// The temporary file lies in the target's own folder, so the rename stays within one file system.
// The folder must already exist, because opening a stream does not create it.
GSErrCode WriteWholeFile (const std::string& path, const std::string& text)
{
	// A file of this process beside the target, renamed over it when complete.
	const std::string temporary = path + ".writing~";
	{
		// The inner block closes the stream before the rename below; Windows generally does not
		// rename a file that is still open.
		std::ofstream out (temporary, std::ios::binary | std::ios::trunc);
		if (!out)
			return APIERR_GENERAL;
		out.write (text.data (), static_cast<std::streamsize> (text.size ()));
		// Written data may still be in the stream's buffer, so a full disk can show up only at the
		// flush. The destructor would swallow that error, and a cut-off file would replace the
		// good one.
		if (!out.flush ()) {
			std::error_code ignored;
			std::filesystem::remove (temporary, ignored);
			return APIERR_GENERAL;
		}
	}
	std::error_code error;
	// std::filesystem::rename replaces a target that already exists, so there is no need to delete
	// the old file first, and no moment without either file.
	std::filesystem::rename (temporary, path, error);
	if (error) {
		std::filesystem::remove (temporary, error);
		return APIERR_GENERAL;
	}
	return NoError;
}

std::string GuidAttribute (const API_Guid& guid)
{
	return GuidText (guid);
}

}

// Writes what ParseInto reads, so the two must change together: an element or attribute name
// changed in one only is either refused or lost on the next load.
std::string PartFileText (const LibraryPartData& data)
{
	pugi::xml_document document;
	pugi::xml_node root = document.append_child ("LibraryPart");
	root.append_attribute ("format") = 1;
	root.append_attribute ("type") = static_cast<int> (data.part.typeID);
	root.append_attribute ("fileKind") = data.content.fileKind;
	root.append_attribute ("subtype") = data.content.isSubtype ? "true" : "false";
	root.append_attribute ("placeable") = data.placeable ? "true" : "false";
	root.append_child ("DocumentName").text ().set (Units (data.part.docu_UName, API_UniLibPartNameLen).c_str ());
	root.append_child ("OwnUnID").text ().set (FixedCharsText (data.part.ownUnID).c_str ());
	root.append_child ("ParentUnID").text ().set (FixedCharsText (data.part.parentUnID).c_str ());
	pugi::xml_node scripts = root.append_child ("Scripts");
	// The condition keeps scripts that were empty but present, through emptyScripts, and leaves
	// out sections the part does not have.
	for (size_t i = 0; i < data.content.scripts.size (); ++i)
		if (!data.content.scripts[i].empty () || data.content.emptyScripts[i]) {
			pugi::xml_node script = scripts.append_child ("Script");
			script.append_attribute ("name") = ScriptNames[i];
			script.append_child (pugi::node_cdata).set_value (data.content.scripts[i].c_str ());
		}
	pugi::xml_node parameters = root.append_child ("Parameters");
	parameters.append_attribute ("a") = NumberText (data.a).c_str ();
	parameters.append_attribute ("b") = NumberText (data.b).c_str ();
	// Each parameter is one JSON object in the element's text. pugixml escapes characters such as
	// < and & on saving and restores them on loading, so the JSON needs no CDATA.
	for (const StoredAddPar& par : data.params)
		parameters.append_child ("Parameter").text ().set (LibraryParToJson (par).dump ().c_str ());
	pugi::xml_node metadata = root.append_child ("Metadata");
	metadata.append_attribute ("author") = data.content.author.c_str ();
	metadata.append_attribute ("keywords") = data.content.keywords.c_str ();
	metadata.append_attribute ("license") = data.content.license.c_str ();
	metadata.append_attribute ("licenseVersion") = data.content.licenseVersion.c_str ();
	if (!data.content.password.empty ())
		metadata.append_attribute ("passwordDigest") = data.content.password.c_str ();
	metadata.append_attribute ("uiDefault") = data.content.uiDefault ? "true" : "false";
	metadata.append_attribute ("hierarchicalPagesUsed") = data.content.hierarchicalPagesUsed ? "true" : "false";
	pugi::xml_node pictures = root.append_child ("Pictures");
	AddPicture (pictures, "Preview", data.content.preview);
	AddPicture (pictures, "DarkPreview", data.content.darkPreview);
	// Empty pictures are written too, unlike in AddPicture: leaving one out would shift the place
	// of each picture after it.
	for (const std::string& png : data.content.gdlPictures)
		pictures.append_child ("GDLPicture").text ().set (EncodePartBytes (png).c_str ());
	for (const std::string& png : data.content.darkGdlPictures)
		pictures.append_child ("DarkGDLPicture").text ().set (EncodePartBytes (png).c_str ());
	pugi::xml_node symbol = root.append_child ("Symbol2D");
	for (const PartSymbolLine& line : data.content.symbolLines) {
		pugi::xml_node node = symbol.append_child ("Line");
		node.append_attribute ("x1") = NumberText (line.begC.x).c_str ();
		node.append_attribute ("y1") = NumberText (line.begC.y).c_str ();
		node.append_attribute ("x2") = NumberText (line.endC.x).c_str ();
		node.append_attribute ("y2") = NumberText (line.endC.y).c_str ();
	}
	for (const auto& [key, section] : data.content.customSections) {
		pugi::xml_node node = root.append_child ("CustomSection");
		node.append_attribute ("id") = static_cast<unsigned long long> (key.first);
		node.append_attribute ("index") = static_cast<unsigned int> (key.second);
		node.append_attribute ("dataVersion") = static_cast<int> (section.dataVersion);
		node.text ().set (EncodePartBytes (section.bytes).c_str ());
	}
	// The element is added only when there is something in it; ParseInto accepts a file without
	// one.
	const Json behaviour = BehaviourJson (data);
	if (!behaviour.empty ())
		root.append_child ("Behaviour").text ().set (behaviour.dump ().c_str ());
	std::ostringstream text;
	document.save (text, "\t", pugi::format_default, pugi::encoding_utf8);
	return text.str ();
}

bool ParsePartFile (const std::string& text, LibraryPartData& data, std::string& problem)
{
	pugi::xml_document document;
	// No DOCTYPE processing: a part file declares no entities.
	const pugi::xml_parse_result parsed = document.load_buffer (text.data (), text.size (), pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_utf8);
	if (!parsed) {
		problem = std::string ("not XML: ") + parsed.description ();
		return false;
	}
	// Everything is read into a separate object first, so an error halfway leaves the caller's
	// data as it was.
	LibraryPartData read;
	read.part = {};
	try {
		ParseInto (document, read);
	} catch (const std::exception& error) {
		problem = error.what ();
		return false;
	}
	// Only what the file holds; where the part lies and how it is loaded stay the caller's.
	read.part.index = data.part.index;
	// The pointer in the caller's record is not taken over; the new record starts without a
	// location.
	read.part.location = nullptr;
	// The file name is a fixed array inside the record, so the whole array is copied, including
	// what follows the ending zero.
	std::memcpy (read.part.file_UName, data.part.file_UName, sizeof (read.part.file_UName));
	read.file = data.file;
	read.origin = data.origin;
	read.loaded = data.loaded;
	read.editable = data.editable;
	// This replaces the whole part and does not merge. Parameters, value lists or pictures that
	// data held before and the file does not have are gone afterwards.
	data = std::move (read);
	return true;
}

GSErrCode WritePartFile (const std::string& path, const LibraryPartData& data)
{
	return WriteWholeFile (path, PartFileText (data));
}

// problem may be null, and it is written only when the text does not parse. After APIERR_BADID it
// still holds what the caller had in it.
GSErrCode ReadPartFile (const std::string& path, LibraryPartData& data, std::string* problem)
{
	bool found = false;
	const std::string text = ReadWholeFile (path, found);
	if (!found)
		return APIERR_BADID;
	std::string why;
	if (!ParsePartFile (text, data, why)) {
		if (problem != nullptr)
			*problem = path + ": " + why;
		return APIERR_BADPARS;
	}
	return NoError;
}

// Looks at the name only, so "Door.PNG" is true even if no such file exists. ReadPictureFile is
// the one that checks the content.
bool IsPictureFile (const std::string& path)
{
	std::string extension = std::filesystem::path (path).extension ().string ();
	// tolower is undefined for negative values, and bytes of non-ASCII names can be negative where
	// char is signed, hence the cast to unsigned char.
	for (char& c : extension)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	return extension == ".png";
}

GSErrCode ReadPictureFile (const std::string& path, LibraryPartData& data)
{
	bool found = false;
	std::string bytes = ReadWholeFile (path, found);
	if (!found)
		return APIERR_BADID;
	static const char Signature[] = "\x89PNG\r\n\x1a\n";
	// A file shorter than eight bytes compares as different, so it needs no length check. Up to
	// this point data is untouched, so a refused file changes nothing.
	if (bytes.compare (0, 8, Signature, 8) != 0)
		return APIERR_BADPARS;
	data.part.typeID = APILib_PictID;
	// stem drops only the last extension: "chair.v2.png" becomes "chair.v2".
	CopyToFixedText (data.part.docu_UName, GS::UniString (std::filesystem::path (path).stem ().string ().c_str ()));
	// Clears scripts, pictures and metadata left from before. The parameters and the other fields
	// of the record stay as the caller passed them.
	data.content = {};
	data.content.fileKind = 1;
	// The preview is the file's bytes as they are, without decoding the image.
	data.content.preview = std::move (bytes);
	data.placeable = false;
	data.part.isPlaceable = false;
	return NoError;
}

std::string PackageManifestText (const PackageManifest& manifest)
{
	pugi::xml_document document;
	pugi::xml_node root = document.append_child ("Package");
	root.append_attribute ("id") = GuidAttribute (manifest.id).c_str ();
	root.append_attribute ("mainVersion") = manifest.mainVersion;
	root.append_attribute ("subVersion") = manifest.subVersion;
	root.append_attribute ("minArchicadVersion") = manifest.minArchicadVersion;
	root.append_attribute ("minArchicadBuildNumber") = manifest.minArchicadBuildNumber;
	for (const PackageDependency& dependency : manifest.dependencies) {
		pugi::xml_node node = root.append_child ("Dependency");
		node.append_attribute ("name") = dependency.name.ToUTF8 ().c_str ();
		node.append_attribute ("id") = GuidAttribute (dependency.packageId).c_str ();
		node.append_attribute ("version") = dependency.version;
	}
	std::ostringstream text;
	document.save (text, "\t", pugi::format_default, pugi::encoding_utf8);
	return text.str ();
}

// Works like ParsePartFile: it reads into a separate object and hands it over only at the end, so
// manifest is unchanged when the result is false.
bool ParsePackageManifest (const std::string& text, PackageManifest& manifest, std::string& problem)
{
	pugi::xml_document document;
	if (!document.load_buffer (text.data (), text.size (), pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_utf8)) {
		problem = "not XML";
		return false;
	}
	const pugi::xml_node root = document.child ("Package");
	PackageManifest read;
	try {
		if (!root)
			throw ParseError ("no Package element");
		const auto guidOf = [] (pugi::xml_node node) {
			// APINULLGuid serves as the sign of a text that is not a guid, so a package or
			// dependency that really has the null guid is refused as well.
			const API_Guid guid = APIGuidFromString (node.attribute ("id").value ());
			if (guid == APINULLGuid)
				throw ParseError (std::string (node.name ()) + ".id: not a guid");
			return guid;
		};
		read.id = guidOf (root);
		read.mainVersion = static_cast<UInt32> (IntegerAttribute (root, "mainVersion", 0, 0xFFFFFFFFll));
		read.subVersion = static_cast<UInt32> (IntegerAttribute (root, "subVersion", 0, 0xFFFFFFFFll));
		read.minArchicadVersion = static_cast<UInt32> (IntegerAttribute (root, "minArchicadVersion", 0, 0xFFFFFFFFll));
		read.minArchicadBuildNumber = static_cast<UInt32> (IntegerAttribute (root, "minArchicadBuildNumber", 0, 0xFFFFFFFFll));
		// One dependency with a bad id or version refuses the whole manifest. A missing name is
		// accepted and becomes an empty text.
		for (pugi::xml_node node : root.children ("Dependency"))
			read.dependencies.push_back ({ GS::UniString (node.attribute ("name").value ()), guidOf (node),
										   static_cast<UInt32> (IntegerAttribute (node, "version", 0, 0xFFFFFFFFll)) });
	} catch (const std::exception& error) {
		problem = error.what ();
		return false;
	}
	manifest = std::move (read);
	return true;
}

// The reason for a failure is dropped, so callers cannot tell a folder without a manifest from one
// whose manifest does not read.
bool ReadPackageManifest (const std::string& folder, PackageManifest& manifest)
{
	bool found = false;
	const std::string text = ReadWholeFile ((std::filesystem::path (folder) / PackageManifestName).string (), found);
	std::string problem;
	return found && ParsePackageManifest (text, manifest, problem);
}

GSErrCode WritePackageManifest (const std::string& folder, const PackageManifest& manifest)
{
	return WriteWholeFile ((std::filesystem::path (folder) / PackageManifestName).string (), PackageManifestText (manifest));
}

// The same password gives the same text each time, so two digests can be compared as strings. An
// empty password gives an empty text, for which PartFileText writes no attribute.
std::string PasswordDigest (const GS::UniString& password)
{
	if (password.IsEmpty ())
		return {};
	// The prefix is hashed together with the password. Changing it, or the "sha256:" below, would
	// stop digests already saved in part files from matching.
	const std::string text = "orvak-part-password:" + password.ToUTF8 ();
	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	if (EVP_Digest (text.data (), text.size (), digest, &length, EVP_sha256 (), nullptr) != 1)
		return {};
	static const char Hex[] = "0123456789abcdef";
	std::string hex = "sha256:";
	// Each byte becomes two digits, high half first: 0xA7 gives "a7". The 32 bytes of SHA-256 make
	// 64 digits after the prefix.
	for (unsigned int i = 0; i < length; ++i) {
		hex += Hex[digest[i] >> 4];
		hex += Hex[digest[i] & 15];
	}
	return hex;
}

std::string EncodePartBytes (const std::string& bytes)
{
	static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	std::string text;
	// Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
	text.reserve ((bytes.size () + 2) / 3 * 4);
	for (size_t i = 0; i < bytes.size (); i += 3) {
		const size_t left = std::min<size_t> (3, bytes.size () - i);
		UInt32 group = 0;
		// Missing bytes of the last group count as zero, so the group has 24 bits in any case and
		// the shifts below stay the same.
		for (size_t k = 0; k < 3; ++k)
			group = (group << 8) | (k < left ? static_cast<unsigned char> (bytes[i + k]) : 0u);
		// left bytes need left + 1 characters, the rest is padding. The single byte 0x4D gives the
		// group 0x4D0000, whose first two six-bit parts are 19 and 16, so the text is "TQ==".
		for (size_t k = 0; k < 4; ++k)
			text += k <= left ? Alphabet[(group >> (18 - 6 * k)) & 63] : '=';
	}
	return text;
}

// Spaces and line breaks are skipped, so text wrapped by hand also reads. The padding may be left
// out: "TQ" gives the same byte as "TQ==".
bool DecodePartBytes (const std::string& text, std::string& bytes)
{
	std::string out;
	UInt32 acc = 0;
	int bits = 0;
	bool padding = false;
	for (char c : text) {
		int value = -1;
		if (c >= 'A' && c <= 'Z') value = c - 'A';
		else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
		else if (c >= '0' && c <= '9') value = c - '0' + 52;
		else if (c == '+') value = 62;
		else if (c == '/') value = 63;
		else if (c == '=') { padding = true; continue; }
		else if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
		else return false;
		// Once a "=" has been seen, only more "=" or white space may follow.
		if (padding)
			return false;
		// Old bits run out at the top of acc, which does no harm: only the lowest bits, counted by
		// bits, are still waiting to be used. For "TQ", acc is 19 * 64 + 16 = 1232 with 12 bits,
		// and 1232 >> 4 is 0x4D.
		acc = (acc << 6) | static_cast<UInt32> (value);
		bits += 6;
		if (bits >= 8) {
			bits -= 8;
			out += static_cast<char> ((acc >> bits) & 0xFF);
		}
	}
	// Two or four bits left over are the filler of a short last group. Six mean a single character
	// on its own, as in "T", which is too little for a byte.
	if (bits >= 6)
		return false;
	bytes = std::move (out);
	return true;
}

}
