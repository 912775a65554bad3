// Publisher sets: trees of the publisher sets map whose items refer to layouts and views of the
// other maps, each set with its output folder; publishing writes one small PDF file per item. The
// "publisherSets" key of the project file holds the folders (the trees are the navigator's).
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Navigator/NavigatorTree.hpp"

#include "ACAPI/APIProjectOperations.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_set>

using namespace acstub::model;

namespace acstub {

// Every item is checked before the root is inserted, so a refused list answers APINULLGuid and
// leaves the project unchanged. Items of the publisher sets map itself are refused as sources. A
// guid listed twice gives two items in the set.
API_Guid AddPublisherSet (const GS::UniString& name, const std::vector<API_Guid>& items, const std::string& folder)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_Guid& guid : items) {
		const API_NavigatorItem* source = session.project.navigator.Find (guid);
		if (source == nullptr || source->mapId == API_PublisherSets)
			return APINULLGuid;
	}
	const API_Guid root = InsertNavigatorRoot (session.project, MakeNavigatorItem (API_PublisherSets, API_ProjectNavItem, name));
	for (const API_Guid& guid : items) {
		// This is a copy, so the source keeps its own map and guid. The copy gives up the guid and
		// remembers it in sourceGuid, through which publishing finds the view again.
		API_NavigatorItem item = *session.project.navigator.Find (guid);
		item.mapId = API_PublisherSets;
		item.guid = APINULLGuid;
		item.sourceGuid = guid;
		InsertNavigatorItem (session.project, item, root);
	}
	// The folder is kept as given, relative or even empty; it is resolved only when the set is
	// published.
	session.project.publisherSetFolders[root] = folder;
	return root;
}

}

namespace {

bool IsPublisherSetRoot (const ProjectState& project, const API_Guid& guid)
{
	const API_NavigatorItem* item = project.navigator.Find (guid);
	// A null parent counts only together with an entry in parentOf, so an item that has no place
	// in the tree is not taken for a root.
	return item != nullptr && item->mapId == API_PublisherSets && IsNullGuid (NavigatorParentOf (project, guid)) &&
		   project.navigatorTree.parentOf.contains (guid);
}

// The items below the given one that stand for a layout or view (folders stand for what they hold),
// depth first in their order; each once.
void CollectPublishedItems (const ProjectState& project, const API_Guid& from, std::vector<const API_NavigatorItem*>& items,
							std::unordered_set<API_Guid>& seen)
{
	const API_NavigatorItem* item = project.navigator.Find (from);
	// The caller's seen set is shared between calls, so when a folder and one of its children are
	// both selected, the child is still published once. It also ends the recursion on an item
	// already visited.
	if (item == nullptr || !seen.insert (from).second)
		return;
	// An item with a source is collected and its children are walked as well; one without a source
	// only passes the walk on.
	if (!IsNullGuid (item->sourceGuid))
		items.push_back (item);
	for (const API_Guid& child : NavigatorChildrenOf (project, from))
		CollectPublishedItems (project, child, items, seen);
}

// A PDF string literal: the text's bytes, with what PDF reserves and every non-ASCII byte escaped.
std::string PdfString (const std::string& text)
{
	std::string out = "(";
	// The bytes must be unsigned: with a signed char, those from 0x80 up would be negative and
	// print as far more than three octal digits.
	for (unsigned char c : text) {
		if (c == '(' || c == ')' || c == '\\') {
			out += '\\';
			out += static_cast<char> (c);
		} else if (c < 0x20 || c >= 0x7F) {
			// An escape takes a backslash, three octal digits and the terminator, five of the
			// eight chars. A UTF-8 "é", bytes C3 A9, becomes \303\251.
			char escaped[8];
			std::snprintf (escaped, sizeof (escaped), "\\%03o", c);
			out += escaped;
		} else {
			out += static_cast<char> (c);
		}
	}
	return out + ")";
}

// A one-page A4 document showing the lines, titled with the first.
std::string PdfDocument (const std::vector<std::string>& lines)
{
	// Td moves relative to the start of the current line, so the first line stands at height 790
	// and the next ones at 768 and 746.
	std::string content = "BT /F1 14 Tf 50 790 Td";
	for (size_t i = 0; i < lines.size (); ++i)
		content += (i == 0 ? " " : " 0 -22 Td ") + PdfString (lines[i]) + " Tj";
	content += " ET\n";
	// An object's number is its place here plus one, and references such as "5 0 R", as well as
	// Root 1 and Info 6 in the trailer, are written out by hand. Reordering or inserting an object
	// means renumbering them all.
	const std::string objects[] = {
		"<< /Type /Catalog /Pages 2 0 R >>",
		"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
		"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
		"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
		"<< /Length " + std::to_string (content.size ()) + " >>\nstream\n" + content + "endstream",
		"<< /Title " + PdfString (lines.empty () ? std::string () : lines[0]) + " /Producer (Archicad stand-in) >>",
	};
	std::string pdf = "%PDF-1.4\n";
	std::vector<size_t> offsets;
	for (size_t i = 0; i < std::size (objects); ++i) {
		// The offset is taken before the object's header is appended, as the cross-reference table
		// must give the byte where "1 0 obj" and its like begin.
		offsets.push_back (pdf.size ());
		pdf += std::to_string (i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
	}
	const size_t xref = pdf.size ();
	// The count includes the free entry 0 that heads the table, so six objects give "0 7".
	pdf += "xref\n0 " + std::to_string (offsets.size () + 1) + "\n0000000000 65535 f \n";
	for (size_t offset : offsets) {
		char entry[24];
		// An entry must be exactly 20 bytes: ten digits, a space, five digits, a space, "n", a
		// space and the newline. The space before the newline is part of that length.
		std::snprintf (entry, sizeof (entry), "%010zu 00000 n \n", offset);
		pdf += entry;
	}
	pdf += "trailer\n<< /Size " + std::to_string (offsets.size () + 1) + " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + std::to_string (xref) +
		   "\n%%EOF\n";
	return pdf;
}

// The item's name as a file name: separators and control characters become "_"; unique among
// the names already taken in this publish.
std::string PublishedFileName (const std::string& itemName, std::set<std::string>& taken)
{
	std::string base;
	for (unsigned char c : itemName)
		base += (c == '/' || c == '\\' || c == ':' || c < 0x20) ? '_' : static_cast<char> (c);
	// An empty name would leave a bare ".pdf", so it gets a placeholder, as do the two directory
	// names.
	if (base.empty () || base == "." || base == "..")
		base = "Untitled";
	std::string name = base + ".pdf";
	// The insertion is itself the test: it fails while the name is taken, and the next number is
	// tried. Three items called "Plan" give "Plan.pdf", "Plan (2).pdf" and "Plan (3).pdf".
	for (int n = 2; !taken.insert (name).second; ++n)
		name = base + " (" + std::to_string (n) + ").pdf";
	return name;
}

const char* ViewKindText (API_NavigatorItemTypeID type)
{
	switch (type) {
		case API_LayoutNavItem: return "Layout";
		case API_MasterLayoutNavItem: return "Master Layout";
		case API_StoryNavItem: return "Story";
		case API_SectionNavItem: return "Section";
		case API_ElevationNavItem: return "Elevation";
		case API_InteriorElevationNavItem: return "Interior Elevation";
		case API_DetailDrawingNavItem: return "Detail";
		case API_WorksheetDrawingNavItem: return "Worksheet";
		case API_DocumentFrom3DNavItem: return "3D Document";
		case API_PerspectiveNavItem:
		case API_AxonometryNavItem:
		case API_CameraNavItem: return "3D";
		default: return "View";
	}
}

// The item's own name comes first because PdfDocument also makes the first line the title. The
// view line is built from the source, for example "View: Story 1 Ground", and reads "(missing)"
// when the source is not found.
std::vector<std::string> PublishedLines (const ProjectState& project, const API_NavigatorItem& setRoot, const API_NavigatorItem& item)
{
	const std::string name = Units (item.uName, API_NavigatorItemNameLen);
	std::string view = "(missing)";
	if (const API_NavigatorItem* source = project.navigator.Find (item.sourceGuid)) {
		const std::string id = FixedCharsText (source->uiId);
		view = std::string (ViewKindText (source->itemType)) + " " + (id.empty () ? std::string () : id + " ") + Units (source->uName, API_NavigatorItemNameLen);
	}
	return { name, "View: " + view, "Publisher set: " + Units (setRoot.uName, API_NavigatorItemNameLen) };
}

// The text is built before the arguments are checked, so null parameters, path and selection must
// all be tolerated here.
std::string PublishRequestText (const API_PublishPars* pars, const GS::Array<API_Guid>* selected)
{
	if (pars == nullptr)
		return {};
	std::string text = "set=" + GuidText (pars->guid);
	if (pars->path != nullptr) {
		GS::UniString path;
		pars->path->ToPath (&path);
		text += " path=" + path.ToUTF8 ();
	}
	if (selected != nullptr) {
		text += " items=";
		for (UIndex i = 0; i < selected->GetSize (); ++i)
			text += (i == 0 ? "" : ",") + GuidText ((*selected)[i]);
	}
	return text;
}

}

GSErrCode ACAPI_ProjectOperation_Publish (const API_PublishPars* publishPars, const GS::Array<API_Guid>* selectedLinks)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ProjectOperation_Publish", [&] { return PublishRequestText (publishPars, selectedLinks); }))
		return err;
	if (publishPars == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// The collected items are pointers into this project's navigator, so the lock has to stay held
	// until the last file is written.
	const ProjectState& project = session.project;
	if (!IsPublisherSetRoot (project, publishPars->guid))
		return APIERR_BADID;

	std::vector<const API_NavigatorItem*> items;
	std::unordered_set<API_Guid> seen;
	if (selectedLinks != nullptr && !selectedLinks->IsEmpty ()) {
		// The whole selection is checked first, so one item outside the set refuses the call
		// before any folder or file is made. A null or empty selection publishes the entire set.
		for (const API_Guid& selected : *selectedLinks)
			if (!project.navigator.Contains (selected) || !IsNavigatorItemUnder (project, selected, publishPars->guid))
				return APIERR_BADPARS;
		for (const API_Guid& selected : *selectedLinks)
			CollectPublishedItems (project, selected, items, seen);
	} else {
		CollectPublishedItems (project, publishPars->guid, items, seen);
	}

	std::string folder;
	// A path from the caller wins over the set's stored folder and is used as it stands, without
	// being joined to the data folder.
	if (publishPars->path != nullptr) {
		GS::UniString path;
		publishPars->path->ToPath (&path);
		folder = path.ToUTF8 ();
	} else if (const auto stored = project.publisherSetFolders.find (publishPars->guid); stored != project.publisherSetFolders.end ()) {
		// A set's folder that is not absolute lies in the host's data folder, as the sample's does.
		folder = stored->second;
		// An empty folder must stay empty: joined to the data folder it would name that folder
		// itself and slip past the check below.
		if (!folder.empty () && std::filesystem::path (folder).is_relative ())
			folder = (std::filesystem::path (acstub::GetDataFolder ()) / folder).string ();
	}
	if (folder.empty ())
		return APIERR_BADPARS;
	std::error_code error;
	// The returned bool is ignored because it is also false when the folder already exists; the
	// error code and the directory test decide. The error_code overloads report failure without
	// throwing.
	std::filesystem::create_directories (folder, error);
	if (error || !std::filesystem::is_directory (folder, error))
		return APIERR_GENERAL;

	const API_NavigatorItem& setRoot = *project.navigator.Find (publishPars->guid);
	// Names are unique within this one call only, so publishing the set again overwrites the files
	// of the same names.
	std::set<std::string> taken;
	for (const API_NavigatorItem* item : items) {
		const std::filesystem::path file = std::filesystem::path (folder) / PublishedFileName (Units (item->uName, API_NavigatorItemNameLen), taken);
		// The first file that fails ends the publish, and those written before it stay on disk.
		if (GSErrCode err = acstub::CheckFileNotInUse (file.string ()); err != NoError)
			return err;
		// Binary mode keeps each newline one byte; translated line ends on Windows would shift the
		// offsets stored in the PDF.
		std::ofstream out (file, std::ios::binary | std::ios::trunc);
		out << PdfDocument (PublishedLines (project, setRoot, *item));
		// Closing flushes the buffer, so the test after it also catches a write that fails only at
		// the end, such as on a full disk.
		out.close ();
		if (!out)
			return APIERR_GENERAL;
	}
	return NoError;
}

namespace acstub::model {

namespace {

void SavePublisherSets (const ProjectState& project, short, Json& file)
{
	Json list = Json::array ();
	// Walking the navigator writes the folders in its order and leaves out any whose root is no
	// longer in it.
	for (const API_NavigatorItem& item : project.navigator)
		if (const auto folder = project.publisherSetFolders.find (item.guid); folder != project.publisherSetFolders.end ())
			list.push_back ({ { "root", GuidText (item.guid) }, { "folder", folder->second } });
	if (!list.empty ())
		file["publisherSets"] = std::move (list);
}

// The trees must be loaded already, since roots and sources are looked up in them. A missing
// "folder" is read as empty, and such a set can then be published only with a path from the
// caller.
void LoadPublisherSets (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "publisherSets", [&] (const Json& json, const std::string& where) {
		const API_Guid root = ReadGuid (Member (json, "root", where), where + ".root");
		if (!IsPublisherSetRoot (project, root))
			throw std::runtime_error (where + ".root: names no root of the publisher sets map");
		project.publisherSetFolders[root] = json.contains ("folder") ? ReadText (json["folder"], where + ".folder") : std::string ();
	});
	// This runs over all items, whether or not their set is listed in the key; folders inside a
	// set have no source and pass.
	for (const API_NavigatorItem& item : project.navigator)
		if (item.mapId == API_PublisherSets && !IsNullGuid (item.sourceGuid)) {
			const API_NavigatorItem* source = project.navigator.Find (item.sourceGuid);
			if (source == nullptr || source->mapId == API_PublisherSets)
				throw std::runtime_error ("navigator: publisher set item " + GuidText (item.guid) + " refers to no layout or view");
		}
}

// These are the rules the loader enforces by throwing, but here each breach is added to the list
// and the check goes on.
void CheckPublisherSets (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const auto& [root, folder] : project.publisherSetFolders)
		if (!IsPublisherSetRoot (project, root))
			broken.push_back ("the output folder of " + GuidText (root) + " names no publisher set");
	for (const API_NavigatorItem& item : project.navigator) {
		if (item.mapId != API_PublisherSets || IsNullGuid (item.sourceGuid))
			continue;
		const API_NavigatorItem* source = project.navigator.Find (item.sourceGuid);
		if (source == nullptr || source->mapId == API_PublisherSets)
			broken.push_back ("publisher set item " + GuidText (item.guid) + " refers to no layout or view");
	}
}

// After the navigator, whose trees the sets are.
const DomainRegistration PublisherSetDomain ({ "publisherSets", 202, nullptr, nullptr, SavePublisherSets, LoadPublisherSets, nullptr, nullptr,
											   CheckPublisherSets });

}

}
