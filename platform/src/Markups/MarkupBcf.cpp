// BCF 2.1 files of the Issue Manager: a zip of bcf.version and one folder per topic, named by its
// guid, holding markup.bcf (the topic, its comments) and viewpoint.bcfv (the attached elements as
// IFC components, each role its own coloring). Exporting reads the issues; importing makes one
// issue per topic, all of them or none.
#include "Markups/MarkupStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/FileValues.hpp"
#include "Files/ZipArchive.hpp"
#include "InputOutput/Location.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

using namespace acstub::model;
using acstub::ZipArchiveReader;
using acstub::ZipArchiveWriter;

namespace {

// The only entry at the root of the zip. ReadBcf looks for it first and reads no topic unless it
// names version 2.0 or 2.1. The other two names are relative to a topic's folder and are appended
// to the folder with its slash.
constexpr const char* BcfVersionEntry = "bcf.version";
constexpr const char* BcfMarkupName = "markup.bcf";
constexpr const char* BcfViewpointName = "viewpoint.bcfv";
// Whole files and single entries beyond these are not read.
constexpr std::uintmax_t BcfMaxFileSize = std::uintmax_t (1) << 28;
// 64 MiB for one entry, against 256 MiB for the whole file. The limit is handed to each
// archive.Read on its own, so it bounds an entry and not the sum of the entries.
constexpr size_t BcfMaxEntrySize = size_t (1) << 26;

// The coloring that marks each role's components, so that an import gives them their roles back.
constexpr const char* BcfRoleColors[MarkupRoleCount] = { "FF00B050", "FFFFC000", "FFFF0000", "FF0070C0" };

std::string LocationPath (const IO::Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	return path.ToUTF8 ();
}

// A file path the exchange may use: absolute, without U+0000.
bool UsablePath (const std::string& path)
{
	// The text goes on to calls that end a path at its first zero byte, so a path with one inside
	// would name another file than the caller passed. A relative path would depend on the
	// process's current folder.
	return !path.empty () && path.find ('\0') == std::string::npos && std::filesystem::path (path).is_absolute ();
}

// Writes UTC whatever the machine's time zone, so SecondsOfIsoTime gets the same number back. Zero
// becomes 1970-01-01T00:00:00Z and reads back as zero. Each Int32 falls in the years 1901 to 2038,
// so the text takes 20 characters and fits the buffer.
std::string IsoTime (Int32 seconds)
{
	const std::time_t time = seconds;
	std::tm utc {};
	gmtime_r (&time, &utc);
	char text[32];
	std::strftime (text, sizeof (text), "%Y-%m-%dT%H:%M:%SZ", &utc);
	return text;
}

// "2024-05-01T10:20:30Z", with or without the zone or fractions; 0 when unreadable.
Int32 SecondsOfIsoTime (const std::string& text)
{
	std::tm utc {};
	// get_time stops after the seconds, so a trailing fraction or Z stays unread and does not make
	// the stream fail.
	std::istringstream in (text);
	in >> std::get_time (&utc, "%Y-%m-%dT%H:%M:%S");
	if (in.fail ())
		return 0;
	// timegm takes the fields as UTC, where mktime would shift them by the local zone. The result
	// is held in a wider type, so that a date past January 2038 is seen as too large and gives 0
	// instead of wrapping.
	const long long seconds = static_cast<long long> (timegm (&utc));
	return seconds < 0 || seconds > INT32_MAX ? 0 : static_cast<Int32> (seconds);
}

// Derived guids keep the export free of the model's guid generator: the same issues give the same file.
API_Guid DerivedGuid (const API_Guid& guid, unsigned salt)
{
	// Only the first two hex digits change, and characters that are not hex digits are passed
	// over. XOR with a fixed salt can be undone, so two different guids never derive the same one,
	// and a salt with a bit set in its low byte gives a guid other than the source's.
	std::string text = GuidText (guid);
	static const char hex[] = "0123456789ABCDEF";
	for (size_t i = 0, done = 0; i < text.size () && done < 2; ++i) {
		const char* at = std::strchr (hex, std::toupper (static_cast<unsigned char> (text[i])));
		// strchr also finds the terminating zero of the digit list, so that hit is ruled out along
		// with no hit at all.
		if (at == nullptr || *at == '\0')
			continue;
		// The low half of the salt goes into the first digit and the high half into the second.
		// With 0x5A a guid starting 3F becomes 9A: 3 xor A is 9, F xor 5 is A.
		text[i] = hex[((at - hex) ^ (done == 0 ? salt & 15 : (salt >> 4) & 15)) & 15];
		++done;
	}
	return APIGuidFromString (text.c_str ());
}

std::string XmlText (const pugi::xml_document& document)
{
	std::ostringstream out;
	document.save (out, "  ", pugi::format_default, pugi::encoding_utf8);
	return out.str ();
}

void AddText (pugi::xml_node parent, const char* name, const std::string& text)
{
	parent.append_child (name).text ().set (text.c_str ());
}

// Splits the tag text at commas, trims spaces and tabs and drops blank pieces: "fire, ,  door "
// gives "fire" and "door". JoinLabels puts such a list together again on import as "fire, door".
std::vector<std::string> LabelsOf (const GS::UniString& tagText)
{
	std::vector<std::string> labels;
	std::stringstream in (tagText.ToUTF8 ());
	for (std::string label; std::getline (in, label, ',');) {
		const size_t first = label.find_first_not_of (" \t");
		if (first == std::string::npos)
			continue;
		// The piece holds at least one other character by now, so the search from the end finds
		// one too and the length is at least 1.
		labels.push_back (label.substr (first, label.find_last_not_of (" \t") - first + 1));
	}
	return labels;
}

// The GlobalId a component names an element by: its own, or with useExternalId the one it was
// merged from (its own when it has none).
std::string ComponentGlobalId (const ProjectState& project, const API_Guid& element, bool useExternalId)
{
	if (useExternalId)
		if (const ElementIfcData* data = ElementIfcDataOf (project, element); data != nullptr && !data->mergedFrom.empty ())
			return data->mergedFrom;
	return IfcGlobalIdOf (element);
}

// Builds markup.bcf for one issue. The viewpoint guid is passed in because ViewpointText must
// write the same one into the file this markup refers to. The children are appended in the
// sequence the BCF schema gives them, so moving a line can make the file invalid for strict
// readers.
std::string MarkupText (const MarkupIssueData& issue, const API_Guid& viewpoint)
{
	pugi::xml_document document;
	pugi::xml_node declaration = document.append_child (pugi::node_declaration);
	declaration.append_attribute ("version") = "1.0";
	declaration.append_attribute ("encoding") = "UTF-8";
	pugi::xml_node markup = document.append_child ("Markup");
	pugi::xml_node topic = markup.append_child ("Topic");
	topic.append_attribute ("Guid") = GuidText (issue.guid).c_str ();
	topic.append_attribute ("TopicType") = "Issue";
	topic.append_attribute ("TopicStatus") = "Open";
	AddText (topic, "Title", issue.name.ToUTF8 ());
	for (const std::string& label : LabelsOf (issue.tagText))
		AddText (topic, "Labels", label);
	AddText (topic, "CreationDate", IsoTime (issue.creaTime));
	// An issue has no author of its own here, so the first comment's author stands in, and a fixed
	// name when there are no comments. ReadTopic does not read this field back.
	AddText (topic, "CreationAuthor", issue.comments.empty () ? std::string ("Archicad") : issue.comments.front ().author.ToUTF8 ());
	AddText (topic, "ModifiedDate", IsoTime (issue.modiTime));
	if (!IsNullGuid (issue.parent))
		topic.append_child ("RelatedTopic").append_attribute ("Guid") = GuidText (issue.parent).c_str ();
	for (const MarkupCommentData& comment : issue.comments) {
		pugi::xml_node node = markup.append_child ("Comment");
		node.append_attribute ("Guid") = GuidText (comment.guid).c_str ();
		AddText (node, "Date", IsoTime (comment.creaTime));
		AddText (node, "Author", comment.author.ToUTF8 ());
		AddText (node, "Comment", comment.text.ToUTF8 ());
	}
	pugi::xml_node viewpoints = markup.append_child ("Viewpoints");
	viewpoints.append_attribute ("Guid") = GuidText (viewpoint).c_str ();
	AddText (viewpoints, "Viewpoint", BcfViewpointName);
	return XmlText (document);
}

// Builds viewpoint.bcfv. Each attached element is listed twice: under Selection, and under the
// color of its role, from which ReadViewpoint recovers the role. Attached guids that no longer
// have an element in the project are left out of both.
std::string ViewpointText (const ProjectState& project, const MarkupIssueData& issue, const API_Guid& viewpoint, bool useExternalId)
{
	pugi::xml_document document;
	pugi::xml_node declaration = document.append_child (pugi::node_declaration);
	declaration.append_attribute ("version") = "1.0";
	declaration.append_attribute ("encoding") = "UTF-8";
	pugi::xml_node info = document.append_child ("VisualizationInfo");
	info.append_attribute ("Guid") = GuidText (viewpoint).c_str ();
	pugi::xml_node components = info.append_child ("Components");
	pugi::xml_node selection = components.append_child ("Selection");
	// IfcGuid may be the id the element was merged from, while AuthoringToolId is always the
	// element's own guid. The import matches by IfcGuid alone.
	const auto addComponent = [&] (pugi::xml_node parent, const API_Guid& element) {
		pugi::xml_node component = parent.append_child ("Component");
		component.append_attribute ("IfcGuid") = ComponentGlobalId (project, element, useExternalId).c_str ();
		AddText (component, "OriginatingSystem", "Archicad");
		AddText (component, "AuthoringToolId", GuidText (element));
	};
	for (const auto& role : issue.attached)
		for (const API_Guid& element : role)
			if (FindElement (project, element) != nullptr)
				addComponent (selection, element);
	components.append_child ("Visibility").append_attribute ("DefaultVisibility") = "true";
	pugi::xml_node coloring = components.append_child ("Coloring");
	for (size_t role = 0; role < MarkupRoleCount; ++role) {
		pugi::xml_node color;
		for (const API_Guid& element : issue.attached[role]) {
			if (FindElement (project, element) == nullptr)
				continue;
			// The Color node is made at the role's first element that still exists, so a role
			// whose elements are all gone leaves no empty Color behind.
			if (!color) {
				color = coloring.append_child ("Color");
				color.append_attribute ("Color") = BcfRoleColors[role];
			}
			addComponent (color, element);
		}
	}
	return XmlText (document);
}

std::string VersionText ()
{
	pugi::xml_document document;
	pugi::xml_node declaration = document.append_child (pugi::node_declaration);
	declaration.append_attribute ("version") = "1.0";
	declaration.append_attribute ("encoding") = "UTF-8";
	pugi::xml_node version = document.append_child ("Version");
	version.append_attribute ("VersionId") = "2.1";
	AddText (version, "DetailedVersion", "2.1");
	return XmlText (document);
}

// Written beside the target first, so that a failed write leaves no half file and an old file stays.
GSErrCode WriteWholeFile (const std::string& path, const std::string& bytes)
{
	// Nothing is written beside a folder of that name or into a folder that is not there.
	std::error_code error;
	// The checks come before the temporary file is opened, so a refused path leaves nothing on the
	// disk.
	if (std::filesystem::is_directory (path, error) || !std::filesystem::is_directory (std::filesystem::path (path).parent_path (), error))
		return APIERR_GENERAL;
	// In the same folder as the target, so that the rename stays within one file system, where it
	// replaces the old file in a single step.
	const std::string temporary = path + ".part";
	{
		std::ofstream out (temporary, std::ios::binary | std::ios::trunc);
		out.write (bytes.data (), static_cast<std::streamsize> (bytes.size ()));
		// Closed before the state is tested, because buffered bytes may reach the disk only now
		// and a full disk shows up here. A stream that never opened fails the same test.
		out.close ();
		if (!out) {
			std::error_code ignored;
			std::filesystem::remove (temporary, ignored);
			return APIERR_GENERAL;
		}
	}
	std::filesystem::rename (temporary, path, error);
	if (error) {
		std::filesystem::remove (temporary, error);
		return APIERR_GENERAL;
	}
	return NoError;
}

std::optional<std::string> ReadWholeFile (const std::string& path)
{
	std::error_code error;
	if (!std::filesystem::is_regular_file (path, error) || error)
		return std::nullopt;
	// The size is checked before the buffer is allocated, so an oversized file costs no memory.
	const std::uintmax_t size = std::filesystem::file_size (path, error);
	if (error || size > BcfMaxFileSize)
		return std::nullopt;
	std::ifstream file (path, std::ios::binary);
	std::string bytes (static_cast<size_t> (size), '\0');
	// A read that ends early sets the fail state, so a file that shrank since its size was taken
	// is refused rather than padded with zeros.
	if (!file.read (bytes.data (), static_cast<std::streamsize> (size)))
		return std::nullopt;
	return bytes;
}

// ---- reading -------------------------------------------------------------------------------

struct BcfComment {
	// Empty when the file gives no guid or one that reads as null; GuidToUse then makes a new one.
	std::optional<API_Guid> guid;
	std::string author, text;
	Int32       time = 0;
};

struct BcfTopic {
	std::optional<API_Guid> guid, related;
	std::string title;
	std::vector<std::string> labels;
	Int32 creaTime = 0, modiTime = 0;
	std::vector<BcfComment> comments;
	// The components' GlobalIds with their roles, in the order listed.
	std::vector<std::pair<std::string, size_t>> components;
};

std::optional<API_Guid> GuidOfText (const char* text)
{
	const API_Guid guid = APIGuidFromString (text);
	if (IsNullGuid (guid))
		return std::nullopt;
	return guid;
}

// The document keeps its own copy of the bytes, so the buffer may go away afterwards. The encoding
// is detected from the data, and text made only of white space is dropped by the default parse
// options.
bool ParseXml (const std::string& bytes, pugi::xml_document& document)
{
	return document.load_buffer (bytes.data (), bytes.size (), pugi::parse_default, pugi::encoding_auto);
}

// A component's role is the role of its coloring; one only selected is highlighted.
void ReadViewpoint (const pugi::xml_document& document, BcfTopic& topic)
{
	// A child that is missing gives a null node, whose own children and values are empty, so a
	// viewpoint without components passes through here and adds nothing.
	const pugi::xml_node components = document.child ("VisualizationInfo").child ("Components");
	// The first coloring that names a component decides its role, since emplace keeps what is
	// there. Colors are compared letter for letter: under "ff00b050" no role is recorded, and the
	// component counts only if it is also selected, then as highlighted.
	std::map<std::string, size_t> roles;
	for (pugi::xml_node color : components.child ("Coloring").children ("Color"))
		for (size_t role = 0; role < MarkupRoleCount; ++role)
			if (std::string (color.attribute ("Color").value ()) == BcfRoleColors[role])
				for (pugi::xml_node component : color.children ("Component"))
					roles.emplace (component.attribute ("IfcGuid").value (), role);
	std::vector<std::string> listed;
	for (pugi::xml_node component : components.child ("Selection").children ("Component"))
		listed.emplace_back (component.attribute ("IfcGuid").value ());
	// Components that are colored but not selected follow the selected ones, sorted by GlobalId as
	// the map holds them.
	for (const auto& [globalId, role] : roles)
		if (std::find (listed.begin (), listed.end (), globalId) == listed.end ())
			listed.push_back (globalId);
	for (const std::string& globalId : listed) {
		const auto role = roles.find (globalId);
		topic.components.emplace_back (globalId, role != roles.end () ? role->second : size_t (APIMarkUpComponent_Highlight));
	}
}

// Reads one topic folder, given with its trailing slash. Markup that is missing, does not parse or
// has no Topic gives nothing, which makes ReadBcf give up the whole file. Fields that are absent
// come back as empty text or time 0.
std::optional<BcfTopic> ReadTopic (ZipArchiveReader& archive, const std::string& folder)
{
	const std::optional<std::string> bytes = archive.Read (folder + BcfMarkupName, BcfMaxEntrySize);
	pugi::xml_document document;
	if (!bytes.has_value () || !ParseXml (*bytes, document))
		return std::nullopt;
	const pugi::xml_node markup = document.child ("Markup");
	const pugi::xml_node topicNode = markup.child ("Topic");
	if (!topicNode)
		return std::nullopt;
	BcfTopic topic;
	topic.guid = GuidOfText (topicNode.attribute ("Guid").value ());
	topic.title = topicNode.child ("Title").text ().get ();
	for (pugi::xml_node label : topicNode.children ("Labels"))
		topic.labels.emplace_back (label.text ().get ());
	topic.creaTime = SecondsOfIsoTime (topicNode.child ("CreationDate").text ().get ());
	// A missing modification date falls back to the creation date; one that is there but
	// unreadable stays 0.
	topic.modiTime = topicNode.child ("ModifiedDate") ? SecondsOfIsoTime (topicNode.child ("ModifiedDate").text ().get ()) : topic.creaTime;
	if (pugi::xml_node related = topicNode.child ("RelatedTopic"))
		topic.related = GuidOfText (related.attribute ("Guid").value ());
	for (pugi::xml_node node : markup.children ("Comment")) {
		BcfComment comment;
		comment.guid = GuidOfText (node.attribute ("Guid").value ());
		comment.author = node.child ("Author").text ().get ();
		comment.text = node.child ("Comment").text ().get ();
		comment.time = SecondsOfIsoTime (node.child ("Date").text ().get ());
		topic.comments.push_back (std::move (comment));
	}
	// Each viewpoint the markup names adds its components; a missing or broken one adds none.
	for (pugi::xml_node viewpoints : markup.children ("Viewpoints")) {
		const std::string name = viewpoints.child ("Viewpoint").text ().get ();
		// A viewpoint has to lie directly in the topic's own folder, so a name with a slash is
		// passed over.
		if (name.empty () || name.find ('/') != std::string::npos)
			continue;
		const std::optional<std::string> viewpoint = archive.Read (folder + name, BcfMaxEntrySize);
		pugi::xml_document visualization;
		if (viewpoint.has_value () && ParseXml (*viewpoint, visualization))
			ReadViewpoint (visualization, topic);
	}
	return topic;
}

// The topics of a BCF 2.x zip in the archive's order; nothing when the bytes are no such zip or a
// topic's markup does not read.
std::optional<std::vector<BcfTopic>> ReadBcf (const std::string& bytes)
{
	ZipArchiveReader archive (bytes);
	if (!archive.IsOpen ())
		return std::nullopt;
	const std::optional<std::string> versionBytes = archive.Read (BcfVersionEntry, BcfMaxEntrySize);
	pugi::xml_document version;
	if (!versionBytes.has_value () || !ParseXml (*versionBytes, version))
		return std::nullopt;
	const std::string versionId = version.child ("Version").attribute ("VersionId").value ();
	if (versionId != "2.0" && versionId != "2.1")
		return std::nullopt;
	std::vector<BcfTopic> topics;
	for (const std::string& name : archive.EntryNames ()) {
		// Only a markup exactly one folder deep makes a topic: "X/markup.bcf" does, while
		// "markup.bcf", "/markup.bcf" and "X/Y/markup.bcf" are skipped. A file with no such entry
		// gives an empty list, which is not a failure, and the import then makes no issues.
		const size_t slash = name.find ('/');
		if (slash == std::string::npos || slash == 0 || name.substr (slash + 1) != BcfMarkupName)
			continue;
		std::optional<BcfTopic> topic = ReadTopic (archive, name.substr (0, slash + 1));
		if (!topic.has_value ())
			return std::nullopt;
		topics.push_back (std::move (*topic));
	}
	return topics;
}

// The element a component names: by its own GlobalId, else by one it was merged from.
std::vector<API_Guid> ElementsOfGlobalId (const ProjectState& project, const std::string& globalId)
{
	std::vector<API_Guid> found;
	// The element's own GlobalId wins, but only for an element whose database guid is null.
	// Otherwise the merged ids are tried, and since several elements can come from one id, the
	// result may hold more than one.
	if (const std::optional<API_Guid> guid = IfcGuidOfGlobalId (globalId); guid.has_value ()) {
		const ElementData* element = FindElement (project, *guid);
		if (element != nullptr && IsNullGuid (element->database))
			found.push_back (*guid);
	}
	if (found.empty ())
		if (const auto merged = project.ifcMergedFrom.find (globalId); merged != project.ifcMergedFrom.end ())
			for (const API_Guid& guid : merged->second)
				if (FindElement (project, guid) != nullptr)
					found.push_back (guid);
	return found;
}

// The file's guid when no object holds it yet, else a new one.
API_Guid GuidToUse (const ProjectState& project, const std::optional<API_Guid>& wanted)
{
	if (wanted.has_value () && !IsGuidInUse (project, *wanted))
		return *wanted;
	return NewGuid ();
}

std::string JoinLabels (const std::vector<std::string>& labels)
{
	std::string text;
	for (const std::string& label : labels) {
		if (label.empty ())
			continue;
		text += (text.empty () ? "" : ", ") + label;
	}
	return text;
}

// The two arrays run in parallel: the size at an index belongs to the key at the same index.
Json RelationshipTableKey (const API_IFCRelationshipTable& table)
{
	Json keys = Json::array ();
	Json sizes = Json::array ();
	for (const auto& [key, data] : table) {
		keys.push_back (key.ToUTF8 ());
		sizes.push_back (data.containmentTable.GetSize ());
	}
	return Json { { "keys", std::move (keys) }, { "containmentSizes", std::move (sizes) } };
}

}

GSErrCode ACAPI_Markup_ExportToBCF (const IO::Location& bcfFile, const GS::Array<API_Guid>& markupIds, bool useExternalId, bool alignBySurveyPoint)
{
	const std::string path = LocationPath (bcfFile);
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Markup_ExportToBCF", [&] {
			Json ids = Json::array ();
			for (const API_Guid& guid : markupIds)
				ids.push_back (GuidText (guid));
			return Json { { "path", path }, { "markupIds", std::move (ids) }, { "useExternalId", useExternalId }, { "alignBySurveyPoint", alignBySurveyPoint } }.dump ();
		}))
		return err;
	if (!UsablePath (path))
		return APIERR_BADPARS;
	if (GSErrCode err = acstub::CheckFileNotInUse (path); err != NoError)
		return err;
	// Declared outside the block so that the lock covers only the reading of the project; packing
	// the zip and writing the file happen after it is released.
	ZipArchiveWriter archive;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!session.projectOpen)
			return APIERR_NOPLAN;
		const ProjectState& project = session.project;
		const MarkupData* data = MarkupsOf (project);
		// Pointers into the project's own issues, valid only while the lock is held. An id that is
		// not found ends the export before any file is written.
		std::vector<const MarkupIssueData*> issues;
		for (const API_Guid& guid : markupIds) {
			const MarkupIssueData* issue = data != nullptr ? data->issues.Find (guid) : nullptr;
			if (issue == nullptr)
				return APIERR_BADID;
			// An issue listed twice is one topic.
			if (std::find (issues.begin (), issues.end (), issue) == issues.end ())
				issues.push_back (issue);
		}
		// In the project's order, parents before their sub-issues, so that an import meets a
		// topic's parent before the topic.
		std::sort (issues.begin (), issues.end (), [&] (const MarkupIssueData* a, const MarkupIssueData* b) {
			// data cannot be null here: without markup data the first id has already returned an
			// error, and with no ids the comparison is never called.
			return data->issues.PositionOf (a->guid) < data->issues.PositionOf (b->guid);
		});
		if (!archive.Add (BcfVersionEntry, VersionText ()))
			return APIERR_GENERAL;
		for (const MarkupIssueData* issue : issues) {
			// The views carry no camera, so where they are aligned changes nothing in them.
			const API_Guid viewpoint = DerivedGuid (issue->guid, 0x5A);
			const std::string folder = GuidText (issue->guid) + "/";
			if (!archive.Add (folder + BcfMarkupName, MarkupText (*issue, viewpoint)) ||
				!archive.Add (folder + BcfViewpointName, ViewpointText (project, *issue, viewpoint, useExternalId)))
				return APIERR_GENERAL;
		}
	}
	// With no issues asked for, the archive still holds bcf.version, and the import accepts such a
	// file.
	const std::optional<std::string> bytes = archive.Finish ();
	if (!bytes.has_value ())
		return APIERR_GENERAL;
	return WriteWholeFile (path, *bytes);
}

GSErrCode ACAPI_Markup_ImportFromBCF (const IO::Location& bcfFile, bool silentMode, APIIFCRelationshipDataProc* ifcRelationshipDataProc, void* par1,
									  bool openMarkupPalette, bool alignBySurveyPoint)
{
	const std::string path = LocationPath (bcfFile);
	bool takesEffect = true;
	const std::string key = Json { { "path", path }, { "silentMode", silentMode }, { "openMarkupPalette", openMarkupPalette },
								   { "alignBySurveyPoint", alignBySurveyPoint }, { "callback", ifcRelationshipDataProc != nullptr } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_ImportFromBCF", key, takesEffect))
		return err;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		// Checked early so that a call outside an undo scope fails before the file is read, then
		// again below, because the lock is released in between and the callback runs in that gap.
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
	}
	if (!UsablePath (path))
		return APIERR_BADPARS;
	const std::optional<std::string> bytes = ReadWholeFile (path);
	if (!bytes.has_value ())
		return APIERR_GENERAL;
	const std::optional<std::vector<BcfTopic>> topics = ReadBcf (*bytes);
	if (!topics.has_value ())
		return APIERR_GENERAL;

	// Called outside the lock: the callback may ask the platform for more.
	API_IFCRelationshipTable relationships;
	// Runs only once the whole file has been read, and before the project is touched, so an error
	// from it ends the import with no issue made.
	if (ifcRelationshipDataProc != nullptr) {
		if (GSErrCode err = ifcRelationshipDataProc (&relationships, par1); err != NoError)
			return err;
		// What the callback filed, for tests to read; a fault on it stands for a refusal of the table.
		if (GSErrCode err = acstub::Call ("ACAPI_Markup_ImportFromBCF/relationshipTable", RelationshipTableKey (relationships).dump ()))
			return err;
	}
	if (!takesEffect)
		return NoError;

	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The last check that can fail. Nothing below returns an error, which is what makes the import
	// all or none; a new check that can fail belongs above the loop.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	ProjectState& project = session.project;
	// Needed because a topic may get another guid than the file gives. If the project already
	// holds G1 and its child G2, importing them again makes N1 and N2, and N2's parent is found
	// here as N1, ahead of the old G1. A topic listed before its parent does not find it here.
	std::map<API_Guid, API_Guid> madeOfTopic;	// a topic's guid in the file: the issue made of it
	for (const BcfTopic& topic : *topics) {
		MarkupIssueData issue;
		issue.guid = GuidToUse (project, topic.guid);
		issue.name = GS::UniString (topic.title.c_str ());
		issue.tagText = GS::UniString (JoinLabels (topic.labels).c_str ());
		issue.creaTime = topic.creaTime;
		issue.modiTime = topic.modiTime;
		// A related topic of the same file, or an issue of the project, is the parent.
		if (topic.related.has_value ()) {
			if (const auto made = madeOfTopic.find (*topic.related); made != madeOfTopic.end ())
				issue.parent = made->second;
			else if (const MarkupData* data = MarkupsOf (project); data != nullptr && data->issues.Contains (*topic.related))
				issue.parent = *topic.related;
		}
		// Neither this issue nor its comments are in the project yet, so GuidToUse cannot see
		// their guids, and this list catches clashes among them.
		std::vector<API_Guid> commentGuids;
		for (const BcfComment& comment : topic.comments) {
			MarkupCommentData stored;
			stored.guid = GuidToUse (project, comment.guid);
			// Two comments of one topic that share a guid in the file each get their own.
			if (stored.guid == issue.guid || std::find (commentGuids.begin (), commentGuids.end (), stored.guid) != commentGuids.end ())
				stored.guid = NewGuid ();
			commentGuids.push_back (stored.guid);
			stored.author = GS::UniString (comment.author.c_str ());
			stored.text = GS::UniString (comment.text.c_str ());
			stored.status = APIComment_Unknown;	// BCF comments carry no status
			stored.creaTime = comment.time;
			issue.comments.push_back (std::move (stored));
		}
		// An element can be reached more than once, through several viewpoints or ids. The first
		// role stays, and attached grows only when roleOf took the element, so the two agree and
		// no element is attached twice.
		for (const auto& [globalId, role] : topic.components)
			for (const API_Guid& element : ElementsOfGlobalId (project, globalId))
				if (issue.roleOf.emplace (element, role).second)
					issue.attached[role].push_back (element);
		// Recorded after the parent lookup, so a topic related to itself does not become its own
		// parent. When two topics share a guid, later references go to the first.
		if (topic.guid.has_value ())
			madeOfTopic.emplace (*topic.guid, issue.guid);
		MarkupData& data = EditMarkups (project);
		// The comment guids are taken before the issue is moved into the list, since the move
		// leaves its comments unusable. Storing the issue within the loop lets the next topic's
		// GuidToUse see the guids already given out.
		for (const MarkupCommentData& comment : issue.comments)
			data.commentGuids.insert (comment.guid);
		data.issues.push_back (std::move (issue));
	}
	return NoError;
}
