// Favorites files of the stand-in's own: XML documents (pugixml) that hold each Favorite whole,
// its settings (type, record, memo, marker with its memo, classifications, category values and
// properties) in the project file's own form, so an import brings back exactly what an export
// wrote. Three layouts:
//
//   .prefs  <FavoritePreferences version="1"> one or more <Favorite name="...">, each with its
//           <Folder><Name>...</Name>...</Folder> (absent: the root) and <Settings>{json}</Settings>
//   .xml    <Favorite version="1" name="..."> with <Folder> and <Settings>: one file per Favorite
//   .prf    <FavoritesPRF version="1"> with <Entry name="...">{json}</Entry>: the older layout,
//           which keeps no folders
//
// An import reads and checks every file before anything changes: a file that is not of its layout,
// or whose settings do not read, imports nothing. What the project lacks of a Favorite from another
// project (classification items, category values, property definitions) is left out. An export
// writes every file beside its place first and then moves them in, so a failed write leaves no
// half file. File names come from the Favorites' names, with the characters no file name may hold
// replaced.
#include "Defaults/ToolDefaults.hpp"

#include "Core/ElementCategories.hpp"
#include "Core/PropertyValueForms.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Favorite.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unordered_set>

namespace acstub::model::favoritefiles {

namespace fs = std::filesystem;

// The layout picks the root element, the extension and the branch taken in ReadFavoritesFile and
// DocumentText. The ACAPI_Favorite_ functions use Preferences; FavoriteManager uses PerFavorite
// and Legacy.
enum class Layout { Preferences, PerFavorite, Legacy };

// What an import or export refuses: the code the call answers, and why.
struct Refused : std::runtime_error {
	// Thrown anywhere below and caught in the API functions at the end. The plain functions pass
	// on the code alone; FavoriteManager passes the text as well, through ErrorOf.
	Refused (GSErrCode code, const std::string& text) : std::runtime_error (text), code (code) {}
	GSErrCode code;
};

// An import under the Error policy that met a name the project or the import has already.
struct NameTaken : Refused {
	// Being a Refused, it must be caught before Refused where the name itself is wanted, as
	// ACAPI_Favorite_Import does. Elsewhere it passes as an ordinary refusal whose text holds the
	// name.
	explicit NameTaken (const GS::UniString& name)
		: Refused (APIERR_NAMEALREADYUSED, "A Favorite named '" + name.ToUTF8 () + "' exists already."), name (name) {}
	GS::UniString name;
};

// The common form of the two policy enums of the API. Each has its own ConflictsOf, so PlanImport
// has one set of cases to decide.
enum class Conflicts { Error, Skip, Overwrite, Rename };

// A Favorite as a file holds it: its settings and the folder path stored with it.
struct FileFavorite {
	FavoriteData               data;
	// Outermost folder first, the order in which FindOrMakeFolder walks it. Empty when the file
	// gives none.
	std::vector<GS::UniString> folder;
};

// Where the Favorites of an import go: below an existing folder, along the names given (each the
// first sibling of the name, made when missing), then along each Favorite's stored folder when kept.
struct Destination {
	// An id that may have gone stale in the caller's hands: Import looks it up before it reads a
	// file, unless it is the root.
	UInt64                     start = RootFavoriteFolder;
	std::vector<GS::UniString> path;
	bool                       storedFolders = false;
};

namespace {

// Written on export and compared as text on import, so "1.0" or a missing version is refused just
// as "2" is. Changing this value makes files exported before unreadable.
constexpr const char* FormatVersion = "1";
// Favorites files are small; anything near this is no Favorites file.
constexpr UInt64 MaxFileSize = 64ull << 20;
// Deeper JSON than this is refused before it is parsed: nothing real comes near it.
constexpr size_t MaxSettingsNesting = 256;
// Room left in a file name's 255 bytes for a number and the extension.
constexpr size_t MaxStemBytes = 200;

// Shared by writer and reader, so an exported root is the one the import looks for. The return
// after the switch is reached only by a value outside the enum.
const char* RootName (Layout layout)
{
	switch (layout) {
		case Layout::Preferences: return "FavoritePreferences";
		case Layout::PerFavorite: return "Favorite";
		case Layout::Legacy: return "FavoritesPRF";
	}
	return "";
}

// These must stay lower case and keep the dot: HasExtension lowers the path's extension and
// compares the whole of it with this.
const char* Extension (Layout layout)
{
	switch (layout) {
		case Layout::Preferences: return ".prefs";
		case Layout::PerFavorite: return ".xml";
		case Layout::Legacy: return ".prf";
	}
	return "";
}

std::string Lowered (std::string text)
{
	// The lambda takes unsigned char because std::tolower is undefined for negative values, which
	// the bytes of non-ASCII UTF-8 letters are where char is signed.
	std::transform (text.begin (), text.end (), text.begin (), [] (unsigned char c) { return char (std::tolower (c)); });
	return text;
}

bool HasExtension (const fs::path& path, Layout layout)
{
	return Lowered (path.extension ().string ()) == Extension (layout);
}

// The location as a path of the file system: absolute, without U+0000.
fs::path PathOf (const IO::Location& location)
{
	GS::UniString text;
	location.ToPath (&text);
	const std::string path = text.ToUTF8 ();
	// A zero byte inside the text would end the path early once it reaches the file system as a C
	// string. Relative paths are refused because their meaning would hang on the current directory
	// of the process.
	if (path.empty () || path.find ('\0') != std::string::npos || !fs::path (path).is_absolute ())
		throw Refused (APIERR_BADPARS, "'" + path + "' is no absolute path");
	return fs::path (path);
}

// ---- reading -------------------------------------------------------------------------------------

std::string ReadWholeFile (const fs::path& path)
{
	// The overloads with an error_code are used throughout, so that a file system failure becomes
	// a Refused. The API functions catch nothing else, and a filesystem_error would pass them by.
	std::error_code error;
	if (!fs::is_regular_file (path, error))
		throw Refused (APIERR_BADPARS, "'" + path.string () + "' is no file");
	// On failure file_size gives the largest value of its type, so the error is looked at before
	// the size means anything.
	const UInt64 size = fs::file_size (path, error);
	if (error || size > MaxFileSize)
		throw Refused (APIERR_BADPARS, "'" + path.string () + "' is too large for a Favorites file");
	std::ifstream in (path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf ();
	// A file that did not open has its fail bit set without end of file. An empty file passes
	// here, since inserting nothing marks the output stream and not this one; the XML parser then
	// refuses the empty text.
	if (!in && !in.eof ())
		throw Refused (APIERR_GENERAL, "'" + path.string () + "' could not be read");
	return text.str ();
}

[[noreturn]] void NotOfLayout (const std::string& where, const std::string& problem)
{
	throw Refused (APIERR_BADPARS, where + ": " + problem);
}

// Only the attributes and child elements named, and no text but white space unless it holds text.
void CheckShape (const pugi::xml_node& node, std::initializer_list<const char*> attributes, std::initializer_list<const char*> children,
				 const std::string& where, bool holdsText = false)
{
	// pugixml does not refuse a repeated attribute, and a lookup by name would quietly take the
	// first, so repeats are caught here.
	std::unordered_set<std::string> seen;
	for (const pugi::xml_attribute& attribute : node.attributes ()) {
		const std::string name = attribute.name ();
		if (std::none_of (attributes.begin (), attributes.end (), [&] (const char* known) { return name == known; }))
			NotOfLayout (where, "unknown attribute '" + name + "'");
		if (!seen.insert (name).second)
			NotOfLayout (where, "attribute '" + name + "' given twice");
	}
	// Only the names of child elements are checked, not how often they occur or whether one is
	// missing; OneChild does that for those that must be single.
	for (const pugi::xml_node& child : node.children ()) {
		if (child.type () == pugi::node_element) {
			const std::string name = child.name ();
			if (std::none_of (children.begin (), children.end (), [&] (const char* known) { return name == known; }))
				NotOfLayout (where, "unknown element '" + name + "'");
		} else if (!holdsText && (child.type () == pugi::node_pcdata || child.type () == pugi::node_cdata)) {
			// Line breaks and tabs between elements are mere indentation and pass; any other
			// character outside a text element refuses the file.
			const std::string text = child.value ();
			if (text.find_first_not_of (" \t\r\n") != std::string::npos)
				NotOfLayout (where, "unexpected text");
		}
	}
}

pugi::xml_node OneChild (const pugi::xml_node& node, const char* name, bool required, const std::string& where)
{
	// Starts as an empty handle, which pugixml treats as false. The loop runs on past the first
	// match just to catch a second, and an optional element that is missing comes back as the
	// empty handle.
	pugi::xml_node found;
	for (const pugi::xml_node& child : node.children (name)) {
		if (found)
			NotOfLayout (where, std::string ("a second '") + name + "'");
		found = child;
	}
	if (!found && required)
		NotOfLayout (where, std::string ("no '") + name + "'");
	return found;
}

// The element's text: its text and CDATA children, nothing else.
std::string TextContent (const pugi::xml_node& node, const std::string& where)
{
	// The text may come in several nodes, so they are joined in order: ab<![CDATA[c]]> gives
	// "abc". Comments between the pieces add nothing.
	std::string text;
	for (const pugi::xml_node& child : node.children ()) {
		if (child.type () == pugi::node_pcdata || child.type () == pugi::node_cdata)
			text += child.value ();
		else if (child.type () == pugi::node_element)
			NotOfLayout (where, std::string ("unexpected element '") + child.name () + "'");
	}
	return text;
}

// A scan of the raw text, done before parsing so that depth is bounded for all that follows. It
// need not see valid JSON: the parser reports broken text afterwards.
bool NestsTooDeep (const std::string& text)
{
	size_t depth = 0;
	bool inString = false;
	for (size_t i = 0; i < text.size (); ++i) {
		const char c = text[i];
		// Brackets inside a string do not count. A backslash skips the character after it, so the
		// quote in "a\"[" does not end the string and the bracket stays part of it.
		if (inString) {
			if (c == '\\')
				++i;
			else if (c == '"')
				inString = false;
		} else if (c == '"')
			inString = true;
		else if (c == '[' || c == '{') {
			// The 256th open bracket passes and the 257th refuses. Below, a closing bracket lowers
			// the depth only when it is above zero, since the unsigned count would otherwise wrap
			// to a huge value.
			if (++depth > MaxSettingsNesting)
				return true;
		} else if ((c == ']' || c == '}') && depth > 0)
			--depth;
	}
	return false;
}

// Leaves out what names something the project does not have: a Favorite of another project keeps
// what this one knows of it.
void DropUnknownReferences (const ProjectState& project, Json& settings, const std::string& where)
{
	// Rebuilds one list with the entries the project knows, in their old order. A missing list is
	// left missing, while one that is no array refuses the file. The place carries the index in
	// the file, not in the shortened list, so a message about classifications[3] can be found
	// there.
	const auto keepIf = [&] (const char* list, auto&& known) {
		const auto found = settings.find (list);
		if (found == settings.end ())
			return;
		if (!found->is_array ())
			NotOfLayout (where, std::string (list) + ": expected a list");
		Json kept = Json::array ();
		for (size_t i = 0; i < found->size (); ++i)
			if (known ((*found)[i], where + "." + list + "[" + std::to_string (i) + "]"))
				kept.push_back ((*found)[i]);
		*found = std::move (kept);
	};
	keepIf ("classifications", [&] (const Json& item, const std::string& at) {
		return ClassificationChoiceOf (project.classifications, ReadGuid (Member (item, "item", at), at + ".item")).has_value ();
	});
	// Both the category and the value within it must exist. The value is looked up only after the
	// category is found, since the lookup dereferences it.
	keepIf ("categoryValues", [&] (const Json& item, const std::string& at) {
		const CategoryData* category = FindCategory (project, ReadGuid (Member (item, "category", at), at + ".category"));
		return category != nullptr && FindCategoryValue (*category, ReadGuid (Member (item, "value", at), at + ".value")) != nullptr;
	});
	keepIf ("properties", [&] (const Json& item, const std::string& at) {
		return FindPropertyDefinition (project, ReadGuid (Member (item, "definition", at), at + ".definition")).has_value ();
	});
}

// Turns the JSON text of one Favorite into its data. The order matters: depth first, then parsing,
// then the object check, then removal of unknown references, and only then the conversion, which
// sees just what the project can resolve.
FavoriteData SettingsOf (const ProjectState& project, const GS::UniString& name, const std::string& text, const std::string& where)
{
	if (NestsTooDeep (text))
		NotOfLayout (where, "the settings nest too deep");
	Json settings;
	try {
		settings = Json::parse (text);
	} catch (const std::exception&) {
		NotOfLayout (where, "the settings are no JSON");
	}
	if (!settings.is_object ())
		NotOfLayout (where, "the settings are no JSON object");
	// The name lives in the XML attribute, as SettingsText takes it out on export. Setting it here
	// also overrides a "name" written inside the JSON.
	settings["name"] = name.ToUTF8 ();
	try {
		DropUnknownReferences (project, settings, where);
		return FavoriteFromFileJson (project, settings, where);
	} catch (const Refused&) {
		// Refused is a std::exception too. Without this clause the handler below would catch it,
		// put the place in front of its text a second time and replace its code with
		// APIERR_BADPARS.
		throw;
	} catch (const std::exception& problem) {
		// Errors of the JSON helpers become a refusal of the file here, so they reach the API
		// functions in the one form those catch.
		NotOfLayout (where, problem.what ());
	}
}

GS::UniString NameOf (const pugi::xml_node& node, const std::string& where)
{
	const pugi::xml_attribute name = node.attribute ("name");
	// A missing attribute and an empty one are treated alike: both refuse the file.
	if (!name || *name.value () == '\0')
		NotOfLayout (where, "a Favorite without a name");
	return GS::UniString (std::string (name.value ()));
}

// Without a Folder element, or with an empty one, the path is empty and the Favorite goes straight
// to the import's destination.
std::vector<GS::UniString> FolderOf (const pugi::xml_node& favorite, const std::string& where)
{
	std::vector<GS::UniString> path;
	const pugi::xml_node folder = OneChild (favorite, "Folder", false, where);
	if (!folder)
		return path;
	CheckShape (folder, {}, { "Name" }, where + "/Folder");
	for (const pugi::xml_node& name : folder.children ("Name")) {
		// The path's length so far plus one gives the place counted from 1, as in XPath: the
		// second name is Name[2].
		const std::string at = where + "/Folder/Name[" + std::to_string (path.size () + 1) + "]";
		CheckShape (name, {}, {}, at, true);
		const std::string text = TextContent (name, at);
		if (text.empty ())
			NotOfLayout (at, "an empty folder name");
		path.push_back (GS::UniString (text));
	}
	return path;
}

FileFavorite FavoriteOf (const ProjectState& project, const pugi::xml_node& node, bool isRoot, const std::string& where)
{
	FileFavorite favorite;
	// In the one-Favorite layout the root is itself the Favorite, so it carries the version as
	// well. Inside FavoritePreferences the version sits on the root, and one on a Favorite is an
	// unknown attribute.
	if (isRoot)
		CheckShape (node, { "version", "name" }, { "Folder", "Settings" }, where);
	else
		CheckShape (node, { "name" }, { "Folder", "Settings" }, where);
	const GS::UniString name = NameOf (node, where);
	favorite.folder = FolderOf (node, where);
	const pugi::xml_node settings = OneChild (node, "Settings", true, where);
	CheckShape (settings, {}, {}, where + "/Settings", true);
	favorite.data = SettingsOf (project, name, TextContent (settings, where + "/Settings"), where + "/Settings");
	return favorite;
}

// The settings are the entry's own text, with no Settings element around them. The folder stays
// empty.
FileFavorite LegacyEntryOf (const ProjectState& project, const pugi::xml_node& node, const std::string& where)
{
	FileFavorite favorite;
	CheckShape (node, { "name" }, {}, where, true);
	favorite.data = SettingsOf (project, NameOf (node, where), TextContent (node, where), where);
	return favorite;
}

// The Favorites of one file, in its order.
std::vector<FileFavorite> ReadFavoritesFile (const ProjectState& project, const fs::path& path, Layout layout)
{
	// A zero byte is refused before parsing, because pugixml hands out values as zero-terminated
	// strings and would cut the text there. UTF-16 files with plain Latin text hold such bytes and
	// end here as well.
	const std::string text = ReadWholeFile (path);
	const std::string file = path.string ();
	if (text.find ('\0') != std::string::npos)
		NotOfLayout (file, "not a Favorites file");
	pugi::xml_document document;
	// No DTD is read and no entity but XML's own is expanded.
	if (!document.load_buffer (text.data (), text.size (), pugi::parse_default, pugi::encoding_utf8))
		NotOfLayout (file, "not a Favorites file: not well-formed XML");
	// pugixml accepts several elements at the top level, so the single root is enforced by hand.
	pugi::xml_node root;
	for (const pugi::xml_node& child : document.children ())
		if (child.type () == pugi::node_element) {
			if (root)
				NotOfLayout (file, "not a Favorites file: a second root element");
			root = child;
		}
	if (!root || std::string (root.name ()) != RootName (layout))
		NotOfLayout (file, std::string ("not a Favorites file of this format: the root is not '") + RootName (layout) + "'");
	const std::string where = file + ": " + RootName (layout);
	// A missing attribute reads as an empty string and so counts as an unknown version.
	if (std::string (root.attribute ("version").value ()) != FormatVersion)
		NotOfLayout (where, "unknown version");
	std::vector<FileFavorite> favorites;
	switch (layout) {
		case Layout::PerFavorite:
			favorites.push_back (FavoriteOf (project, root, true, where));
			break;
		case Layout::Preferences:
			CheckShape (root, { "version" }, { "Favorite" }, where);
			// The number in the place comes from the Favorites read so far, counted from 1. A root
			// without any gives an empty list, and the import then changes nothing.
			for (const pugi::xml_node& node : root.children ("Favorite"))
				favorites.push_back (FavoriteOf (project, node, false, where + "/Favorite[" + std::to_string (favorites.size () + 1) + "]"));
			break;
		case Layout::Legacy:
			CheckShape (root, { "version" }, { "Entry" }, where);
			for (const pugi::xml_node& node : root.children ("Entry"))
				favorites.push_back (LegacyEntryOf (project, node, where + "/Entry[" + std::to_string (favorites.size () + 1) + "]"));
			break;
	}
	return favorites;
}

// The files of the layout directly in the folder, in the order of their names.
std::vector<fs::path> FilesOfFolder (const fs::path& folder, Layout layout)
{
	std::error_code error;
	if (!fs::is_directory (folder, error))
		throw Refused (APIERR_BADPARS, "'" + folder.string () + "' is no folder");
	std::vector<fs::path> files;
	for (fs::directory_iterator it (folder, error), end; !error && it != end; it.increment (error))
		if (HasExtension (it->path (), layout) && it->is_regular_file (error))
			files.push_back (it->path ());
	if (error)
		throw Refused (APIERR_GENERAL, "'" + folder.string () + "' could not be listed");
	// The listing order of a directory is unspecified, yet order decides results: the first of two
	// equal names is the one that keeps it under Rename, and the last one's settings win under
	// Overwrite.
	std::sort (files.begin (), files.end ());
	return files;
}

// ---- importing -----------------------------------------------------------------------------------

// The names the project has, and those the import adds before it changes anything.
struct TakenNames {
	// A reference, so this must not outlive the lock under which the plan is made.
	const ProjectState&             project;
	std::unordered_set<std::string> added;

	bool Holds (const GS::UniString& name) const { return FindFavorite (project, name) != nullptr || added.count (name.ToUTF8 ()) != 0; }

	// Tries numbers from 2 upward. With "Wall" and "Wall (2)" taken, "Wall" becomes "Wall (3)".
	// Names given out earlier in the same import count as taken too, provided the caller has put
	// them in added.
	GS::UniString FreeName (const GS::UniString& name) const
	{
		for (UInt32 number = 2;; ++number) {
			const GS::UniString candidate = name + GS::UniString (" (" + std::to_string (number) + ")");
			if (!Holds (candidate))
				return candidate;
		}
	}
};

// One change of the import: a new Favorite (replaced == 0) or new settings for an existing one.
struct Change {
	FavoriteData               data;
	UInt64                     replaced = 0;
	std::vector<GS::UniString> folder;		// below the destination's start, for new ones
};

// Filled without touching the project and then handed to ApplyPlan whole. An empty firstConflict
// means no name collided.
struct Plan {
	std::vector<Change> changes;
	GS::UniString       firstConflict;
};

// Decides what each incoming Favorite does; changes nothing. A conflict under Error refuses the
// whole import with the name.
Plan PlanImport (const ProjectState& project, std::vector<FileFavorite> incoming, Conflicts policy, const Destination& destination)
{
	Plan plan;
	TakenNames taken { project, {} };
	// Holds positions rather than pointers, since the vector of changes may move its elements as
	// it grows. Only the Overwrite case reads it.
	std::unordered_map<std::string, size_t> changed;		// name → its change
	for (FileFavorite& favorite : incoming) {
		const std::string name = favorite.data.name.ToUTF8 ();
		const bool conflict = taken.Holds (favorite.data.name);
		// Noted before the policy is applied, so a collision that Skip, Overwrite or Rename
		// settles is still reported.
		if (conflict && plan.firstConflict.IsEmpty ())
			plan.firstConflict = favorite.data.name;
		if (conflict && policy == Conflicts::Error)
			throw NameTaken (favorite.data.name);
		if (conflict && policy == Conflicts::Skip)
			continue;
		if (conflict && policy == Conflicts::Overwrite) {
			// The name was already dealt with in this import, so its change takes the later
			// settings and no second change is made. When two files both hold a new "Wall", one
			// Favorite results: the folder of the first, the settings of the last.
			if (const auto earlier = changed.find (name); earlier != changed.end ()) {
				plan.changes[earlier->second].data = std::move (favorite.data);
			} else {
				Change change;
				// The lookup finds something here: each name in added is also in changed, so a
				// conflict not found in changed must come from the project. The folder is left
				// empty because ApplyPlan reads it only for new Favorites.
				change.replaced = FindFavorite (project, favorite.data.name)->id;
				change.data = std::move (favorite.data);
				changed[name] = plan.changes.size ();
				plan.changes.push_back (std::move (change));
			}
			continue;
		}
		// Only Rename gets here with a conflict. If the project has "Wall" and the import brings
		// "Wall" and "Wall (2)", the first becomes "Wall (2)" and the second, now colliding with
		// it, "Wall (2) (2)".
		if (conflict)
			favorite.data.name = taken.FreeName (favorite.data.name);
		Change change;
		// The caller's path comes first and the stored one below it: path A with stored folders B,
		// C gives A/B/C.
		change.folder = destination.path;
		if (destination.storedFolders)
			change.folder.insert (change.folder.end (), favorite.folder.begin (), favorite.folder.end ());
		change.data = std::move (favorite.data);
		// The name is taken from the change, not from the string at the top of the loop: it may
		// have been renamed, and the incoming data has been moved from.
		taken.added.insert (change.data.name.ToUTF8 ());
		changed[change.data.name.ToUTF8 ()] = plan.changes.size ();
		plan.changes.push_back (std::move (change));
	}
	return plan;
}

// Walks down one name at a time, making what is missing, and gives the id of the last folder. An
// empty path gives the start itself.
UInt64 FindOrMakeFolder (ProjectState& project, UInt64 start, const std::vector<GS::UniString>& path)
{
	UInt64 folder = start;
	for (const GS::UniString& name : path) {
		// Fetched anew in each round. The found id is copied out before a folder is made, because
		// making one may alter this very list.
		const std::vector<UInt64>& subFolders = FindFavoriteFolder (project, folder)->subFolders;
		const auto found = std::find_if (subFolders.begin (), subFolders.end (),
										 [&] (UInt64 id) { return FindFavoriteFolder (project, id)->name == name; });
		folder = found != subFolders.end () ? *found : CreateFavoriteFolder (project, folder, name);
	}
	return folder;
}

void ApplyPlan (ProjectState& project, Plan&& plan, UInt64 start)
{
	for (Change& change : plan.changes) {
		if (change.replaced != 0) {
			// The existing Favorite's id makes this a change of settings under the same identity.
			// The folder path in the file plays no part.
			change.data.id = change.replaced;
			ReplaceFavorite (project, std::move (change.data));
		} else {
			change.data.folder = FindOrMakeFolder (project, start, change.folder);
			StoreNewFavorite (project, std::move (change.data));
		}
	}
}

// Reads the files, then adds what they hold in one undoable step (part of the caller's, inside one).
// Answers the first name that collided (also under the policies that resolve it).
GS::UniString Import (const std::function<std::vector<FileFavorite> (const ProjectState&)>& read, Conflicts policy, const Destination& destination)
{
	Session& session = TheSession ();
	std::optional<Plan> plan;
	{
		// Reading happens under the lock too, since the files are checked against the project's
		// classifications, categories and properties. Any refusal is thrown inside this block,
		// before the first change. The lock ends with the block, and the command below takes its
		// own.
		Lock lock (session.mutex);
		if (destination.start != RootFavoriteFolder && FindFavoriteFolder (session.project, destination.start) == nullptr)
			throw Refused (APIERR_BADID, "The Favorites folder does not exist.");
		plan = PlanImport (session.project, read (session.project), policy, destination);
	}
	// Copied now, because the plan is moved away inside the command.
	const GS::UniString firstConflict = plan->firstConflict;
	// With nothing to change, as when Skip passes over every Favorite, no undo step is opened.
	if (plan->changes.empty ())
		return firstConflict;
	const GSErrCode stepResult = ACAPI_CallUndoableCommand ("Import Favorites", [&] () -> GSErrCode {
		Lock lock (session.mutex);
		ApplyPlan (session.project, std::move (*plan), destination.start);
		return NoError;
	});
	if (stepResult != NoError)
		throw Refused (stepResult, "The import did not run.");
	return firstConflict;
}

// ---- writing -------------------------------------------------------------------------------------

std::string TextOf (const pugi::xml_document& document)
{
	std::ostringstream text;
	// White space is added between elements but not within those that hold text, so names and
	// settings read back as they were written.
	document.save (text, "\t", pugi::format_default, pugi::encoding_utf8);
	return text.str ();
}

// The settings without the name, which the document gives beside them.
std::string SettingsText (const FavoriteData& data)
{
	// SettingsOf puts the name back from the attribute, so it stands in the file once and cannot
	// disagree with itself.
	Json settings = FavoriteToJson (data);
	settings.erase ("name");
	return settings.dump ();
}

// The node is a handle taken by value; what is appended goes into the caller's document. A
// Favorite at the root has an empty path and gets no Folder element, which FolderOf reads back as
// the root.
void AddFolderAndSettings (pugi::xml_node node, const ProjectState& project, const FavoriteData& data)
{
	node.append_attribute ("name").set_value (data.name.ToUTF8 ().c_str ());
	const std::vector<GS::UniString> path = FavoriteFolderPath (project, data.folder);
	if (!path.empty ()) {
		pugi::xml_node folder = node.append_child ("Folder");
		for (const GS::UniString& name : path)
			folder.append_child ("Name").text ().set (name.ToUTF8 ().c_str ());
	}
	node.append_child ("Settings").text ().set (SettingsText (data).c_str ());
}

std::string DocumentText (const ProjectState& project, const std::vector<const FavoriteData*>& favorites, Layout layout)
{
	pugi::xml_document document;
	pugi::xml_node declaration = document.append_child (pugi::node_declaration);
	declaration.append_attribute ("version").set_value ("1.0");
	declaration.append_attribute ("encoding").set_value ("UTF-8");
	pugi::xml_node root = document.append_child (RootName (layout));
	root.append_attribute ("version").set_value (FormatVersion);
	for (const FavoriteData* data : favorites)
		switch (layout) {
			// Writes onto the root itself, so this layout needs a list of exactly one Favorite, as
			// ExportToFolder passes. A second would add a second Settings, which OneChild refuses
			// on import.
			case Layout::PerFavorite:
				AddFolderAndSettings (root, project, *data);
				break;
			case Layout::Preferences:
				AddFolderAndSettings (root.append_child ("Favorite"), project, *data);
				break;
			case Layout::Legacy: {
				pugi::xml_node entry = root.append_child ("Entry");
				entry.append_attribute ("name").set_value (data->name.ToUTF8 ().c_str ());
				entry.text ().set (SettingsText (*data).c_str ());
				break;
			}
		}
	return TextOf (document);
}

// The name as a file name: no separators, no characters file systems refuse, not hidden, cut on a
// character boundary; "(2)" and on for names that meet once made so.
std::string FileNameFor (const GS::UniString& name, Layout layout, std::unordered_set<std::string>& used)
{
	std::string stem;
	// Working byte by byte is sound for UTF-8: every byte of a non-ASCII character is 0x80 or
	// above and matches none of these. "A/B" becomes "A_B".
	for (const char c : name.ToUTF8 ())
		stem += (static_cast<unsigned char> (c) < 0x20 || std::string_view ("/\\:*?\"<>|").find (c) != std::string_view::npos) ? '_' : c;
	if (stem.size () > MaxStemBytes) {
		// Bytes of the form 10xxxxxx continue a character. If the first byte to be dropped is one,
		// the cut moves back to the character's start: 199 letters followed by a two-byte "é" are
		// cut to 199 bytes, not to 200 with half a character.
		size_t cut = MaxStemBytes;
		while (cut > 0 && (static_cast<unsigned char> (stem[cut]) & 0xC0) == 0x80)
			--cut;
		stem.resize (cut);
	}
	// Done after the replacing and cutting, so it judges the final text. It also takes care of the
	// names "." and "..", which stand for folders.
	if (stem.empty () || stem.front () == '.')
		stem.insert (stem.begin (), '_');
	std::string file = stem + Extension (layout);
	// Compared in lower case, since "Wall" and "wall" are one file on many file systems. "A/B" and
	// "A:B" both become "A_B", giving "A_B.xml" and "A_B (2).xml". The true names are in the
	// documents, so the import does not depend on these.
	for (UInt32 number = 2; used.count (Lowered (file)) != 0; ++number)
		file = stem + " (" + std::to_string (number) + ")" + Extension (layout);
	used.insert (Lowered (file));
	return file;
}

struct PlannedFile {
	fs::path    path;
	std::string text;
};

// Writes each file beside its place, then moves them all in; on a failure the files written so far
// are taken away again.
void WriteFiles (const std::vector<PlannedFile>& files)
{
	// Runs parallel to the files: the part at an index belongs to the file at the same index,
	// which the moving loop relies on.
	std::vector<fs::path> parts;
	// Errors are ignored here because the failure that led to the clean-up is the one to report.
	const auto removeParts = [&] () {
		std::error_code ignored;
		for (const fs::path& part : parts)
			fs::remove (part, ignored);
	};
	for (const PlannedFile& file : files) {
		if (GSErrCode busy = CheckFileNotInUse (file.path.string ()); busy != NoError) {
			removeParts ();
			throw Refused (busy, "'" + file.path.string () + "' is in use");
		}
		std::error_code error;
		// Checked before any file is moved, as renaming onto a folder would otherwise fail halfway
		// through the moves.
		if (fs::is_directory (file.path, error)) {
			removeParts ();
			throw Refused (APIERR_BADPARS, "'" + file.path.string () + "' is a folder");
		}
		fs::path part = file.path;
		part += ".part";
		// Listed before it is opened, so a part that was only half written is removed as well.
		parts.push_back (part);
		std::ofstream out (part, std::ios::binary | std::ios::trunc);
		out.write (file.text.data (), static_cast<std::streamsize> (file.text.size ()));
		// Closing flushes what is still buffered, so the check after it also sees a disk that
		// filled up at the very end.
		out.close ();
		if (!out) {
			removeParts ();
			throw Refused (APIERR_GENERAL, "'" + file.path.string () + "' could not be written");
		}
	}
	// Starts only when every part is complete. Renaming within the same folder replaces a file of
	// that name already there.
	for (size_t i = 0; i < files.size (); ++i) {
		std::error_code error;
		fs::rename (parts[i], files[i].path, error);
		if (error) {
			// The parts before this one have become real files, so they are dropped from the list.
			// If the third of five fails, i is 2: parts 2, 3 and 4 are removed, and the two files
			// moved in stay.
			parts.erase (parts.begin (), parts.begin () + static_cast<std::ptrdiff_t> (i));
			removeParts ();
			throw Refused (APIERR_GENERAL, "'" + files[i].path.string () + "' could not be written");
		}
	}
}

// Makes missing parent folders too; a folder that exists already is no error. The second check
// catches a path that is something other than a folder.
void MakeFolder (const fs::path& folder)
{
	std::error_code error;
	fs::create_directories (folder, error);
	if (error || !fs::is_directory (folder, error))
		throw Refused (APIERR_BADPARS, "'" + folder.string () + "' is no folder and cannot be made one");
}

// Every Favorite in its own file in the folder.
void ExportToFolder (const ProjectState& project, const std::vector<const FavoriteData*>& favorites, const fs::path& folder, Layout layout)
{
	MakeFolder (folder);
	// Knows only the names of this export. A file from an earlier export with the same name is
	// replaced, not numbered around.
	std::unordered_set<std::string> used;
	std::vector<PlannedFile> files;
	for (const FavoriteData* data : favorites)
		files.push_back ({ folder / FileNameFor (data->name, layout, used), DocumentText (project, { data }, layout) });
	WriteFiles (files);
}

// Unlike the folder export this makes no folders: the one that is to hold the file must exist.
void ExportToFile (const ProjectState& project, const std::vector<const FavoriteData*>& favorites, const fs::path& file, Layout layout)
{
	std::error_code error;
	if (!fs::is_directory (file.parent_path (), error))
		throw Refused (APIERR_BADPARS, "the folder of '" + file.string () + "' does not exist");
	WriteFiles ({ { file, DocumentText (project, favorites, layout) } });
}

}

}

using namespace acstub::model;
using namespace acstub::model::favoritefiles;

namespace {

// Used for the call keys, which are built before PathOf checks anything, so it must accept any
// location.
std::string LocationText (const IO::Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	return path.ToUTF8 ();
}

Conflicts ConflictsOf (API_FavoriteNameConflictResolutionPolicy policy)
{
	switch (policy) {
		case API_FavoriteError: return Conflicts::Error;
		case API_FavoriteSkip: return Conflicts::Skip;
		case API_FavoriteOverwrite: return Conflicts::Overwrite;
		case API_FavoriteAppend: return Conflicts::Rename;
	}
	// Reached by a number cast to the enum that is none of its values.
	throw Refused (APIERR_BADPARS, "unknown conflict policy");
}

// Each Favorite once, in the order given.
std::vector<const FavoriteData*> Distinct (std::vector<const FavoriteData*> favorites)
{
	std::unordered_set<UInt64> seen;
	// The set is captured by reference, so copies the algorithm makes of the predicate still share
	// it. The insertion fails for an id seen before, which drops the later repeats and keeps the
	// first.
	std::erase_if (favorites, [&] (const FavoriteData* data) { return !seen.insert (data->id).second; });
	return favorites;
}

}

GSErrCode ACAPI_Favorite_Import (const IO::Location& location, const API_FavoriteFolderHierarchy& folderPath, bool importFolders,
								 API_FavoriteNameConflictResolutionPolicy policy, GS::UniString* firstConflictName)
{
	const auto key = [&] () {
		Json folder = Json::array ();
		for (const GS::UniString& name : folderPath)
			folder.push_back (name.ToUTF8 ());
		return Json { { "path", LocationText (location) }, { "folder", folder }, { "importFolders", importFolders }, { "policy", Int32 (policy) } }.dump ();
	};
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Favorite_Import", key))
		return err;
	try {
		const Conflicts conflicts = ConflictsOf (policy);
		const fs::path path = PathOf (location);
		std::error_code error;
		// A path that does not exist counts as a file here and is refused when ReadWholeFile looks
		// for it.
		const bool isFolder = fs::is_directory (path, error);
		Destination destination;
		for (const GS::UniString& name : folderPath) {
			if (name.IsEmpty ())
				throw Refused (APIERR_BADPARS, "a folder of the path has no name");
			destination.path.push_back (name);
		}
		// Stored folders are followed only when a whole folder is imported. A single file puts its
		// Favorites straight into the folder path given, even with importFolders set.
		destination.storedFolders = importFolders && isFolder;
		// Called by Import under the session lock. All files are joined into one list, so names
		// that repeat across files collide like those within one.
		const auto read = [&] (const ProjectState& project) {
			std::vector<FileFavorite> favorites;
			for (const fs::path& file : isFolder ? FilesOfFolder (path, Layout::Preferences) : std::vector<fs::path> { path })
				for (FileFavorite& favorite : ReadFavoritesFile (project, file, Layout::Preferences))
					favorites.push_back (std::move (favorite));
			return favorites;
		};
		const GS::UniString firstConflict = Import (read, conflicts, destination);
		// Written on success too: empty when nothing collided, otherwise the first name the policy
		// settled.
		if (firstConflictName != nullptr)
			*firstConflictName = firstConflict;
		return NoError;
	} catch (const NameTaken& taken) {
		// This clause has to stand before the one for Refused, which would match as well and lose
		// the name. Other refusals leave the caller's string as it was.
		if (firstConflictName != nullptr)
			*firstConflictName = taken.name;
		return taken.code;
	} catch (const Refused& refused) {
		return refused.code;
	}
}

GSErrCode ACAPI_Favorite_Export (const IO::Location& location, const GS::Array<GS::UniString>* names)
{
	const auto key = [&] () {
		// No list and an empty list stay apart in the key, as null and []: the first exports every
		// Favorite, the second none.
		Json listed = nullptr;
		if (names != nullptr) {
			listed = Json::array ();
			for (const GS::UniString& name : *names)
				listed.push_back (name.ToUTF8 ());
		}
		return Json { { "path", LocationText (location) }, { "names", listed } }.dump ();
	};
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Favorite_Export", key))
		return err;
	try {
		const fs::path path = PathOf (location);
		Session& session = TheSession ();
		// Held until the files are written, because the list below points straight into the
		// project's Favorites.
		Lock lock (session.mutex);
		std::vector<const FavoriteData*> favorites;
		if (names == nullptr)
			for (const FavoritePtr& favorite : session.project.favorites)
				favorites.push_back (favorite.get ());
		else
			for (const GS::UniString& name : *names) {
				// All names are looked up before any file is written, so one unknown name means no
				// export at all.
				const FavoriteData* favorite = FindFavorite (session.project, name);
				if (favorite == nullptr)
					return APIERR_BADNAME;
				favorites.push_back (favorite);
			}
		favorites = Distinct (std::move (favorites));
		// The extension alone decides: "Set.prefs" is one file with all Favorites, any other path
		// a folder with a file for each.
		if (HasExtension (path, Layout::Preferences))
			ExportToFile (session.project, favorites, path, Layout::Preferences);
		else
			ExportToFolder (session.project, favorites, path, Layout::Preferences);
		return NoError;
	} catch (const Refused& refused) {
		return refused.code;
	}
}

namespace ACAPI::Favorite {

namespace {

// The call itself is registered first and may be refused there; the token is checked after that.
// No value means the caller goes on.
std::optional<Error> FileCall (const char* function, const API_Token& token, const std::string& key)
{
	if (std::optional<Error> refused = acstub::objectapi::ObjectCall (function, key))
		return refused;
	if (!acstub::objectapi::IsValidToken (token))
		return acstub::objectapi::MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
	return std::nullopt;
}

Error ErrorOf (const Refused& refused)
{
	return Error { refused.code, GS::UniString (std::string (refused.what ())) };
}

Conflicts ConflictsOf (FavoriteManager::ConflictPolicy policy)
{
	switch (policy) {
		case FavoriteManager::ConflictPolicy::Error: return Conflicts::Error;
		case FavoriteManager::ConflictPolicy::Skip: return Conflicts::Skip;
		case FavoriteManager::ConflictPolicy::OverwriteExisting: return Conflicts::Overwrite;
		case FavoriteManager::ConflictPolicy::RenameNew: return Conflicts::Rename;
	}
	throw Refused (APIERR_BADPARS, "Unknown conflict policy.");
}

// With a folder given, all Favorites go directly into it and their stored folders are ignored.
// Without one they follow their stored folders from the root, if the layout keeps any.
Destination DestinationOf (const std::optional<FavoriteFolder>& folder, bool storesFolders)
{
	Destination destination;
	if (folder.has_value ())
		destination.start = folder->GetId ();
	destination.storedFolders = !folder.has_value () && storesFolders;
	return destination;
}

// The paths come from a function so that PathOf and FilesOfFolder run inside the try, and a bad
// location becomes an error result rather than an exception in the add-on.
Result<void> ImportFiles (const std::function<std::vector<fs::path> ()>& files, Layout layout, FavoriteManager::ConflictPolicy policy,
						  const std::optional<FavoriteFolder>& folder)
{
	try {
		const Conflicts conflicts = ConflictsOf (policy);
		const std::vector<fs::path> paths = files ();
		const auto read = [&] (const acstub::model::ProjectState& project) {
			std::vector<FileFavorite> favorites;
			for (const fs::path& file : paths)
				for (FileFavorite& favorite : ReadFavoritesFile (project, file, layout))
					favorites.push_back (std::move (favorite));
			return favorites;
		};
		// The name Import answers is not passed on here. Under the Error policy the caller finds
		// it in the error's text.
		Import (read, conflicts, DestinationOf (folder, layout != Layout::Legacy));
		return Ok ();
	} catch (const Refused& refused) {
		return ErrorOf (refused);
	}
}

// The Favorites of the handles' ids, each once; an error for one that is gone.
Result<std::vector<const acstub::model::FavoriteData*>> DataOf (const acstub::model::ProjectState& project, const std::vector<UInt64>& ids)
{
	std::vector<const acstub::model::FavoriteData*> data;
	for (UInt64 id : ids) {
		const acstub::model::FavoriteData* found = FindFavoriteById (project, id);
		if (found == nullptr)
			return acstub::objectapi::MakeError (APIERR_BADID, "The Favorite does not exist.");
		data.push_back (found);
	}
	return Distinct (std::move (data));
}

}

std::vector<UInt64> FavoriteManager::IdsOf (const std::vector<Favorite>& favorites)
{
	std::vector<UInt64> ids;
	for (const Favorite& favorite : favorites)
		ids.push_back (favorite.id);
	return ids;
}

Result<void> FavoriteManager::ImportFavorites (const std::vector<IO::Location>& files, ConflictPolicy policy,
											   const std::optional<FavoriteFolder>& folder) const
{
	// The paths joined with semicolons, as in "/a.xml;/b.xml". An empty list gives an empty key,
	// and the import then has nothing to add.
	std::string key;
	for (const IO::Location& file : files)
		key += (key.empty () ? "" : ";") + LocationText (file);
	if (std::optional<Error> refused = FileCall ("ACAPI::Favorite::FavoriteManager::ImportFavorites", token, key))
		return *refused;
	return ImportFiles ([&] () {
		std::vector<fs::path> paths;
		for (const IO::Location& file : files)
			paths.push_back (PathOf (file));
		return paths;
	}, Layout::PerFavorite, policy, folder);
}

Result<void> FavoriteManager::ImportAllFavorites (const IO::Location& folderLocation, ConflictPolicy policy,
												  const std::optional<FavoriteFolder>& folder) const
{
	if (std::optional<Error> refused = FileCall ("ACAPI::Favorite::FavoriteManager::ImportAllFavorites", token, LocationText (folderLocation)))
		return *refused;
	return ImportFiles ([&] () { return FilesOfFolder (PathOf (folderLocation), Layout::PerFavorite); }, Layout::PerFavorite, policy, folder);
}

Result<void> FavoriteManager::ImportFavoritesFromLegacyPRF (const IO::Location& file, ConflictPolicy policy,
															const std::optional<FavoriteFolder>& folder) const
{
	if (std::optional<Error> refused = FileCall ("ACAPI::Favorite::FavoriteManager::ImportFavoritesFromLegacyPRF", token, LocationText (file)))
		return *refused;
	return ImportFiles ([&] () { return std::vector<fs::path> { PathOf (file) }; }, Layout::Legacy, policy, folder);
}

Result<void> FavoriteManager::ExportFavorites (const std::vector<Favorite>& favorites, const IO::Location& folderLocation) const
{
	if (std::optional<Error> refused = FileCall ("ACAPI::Favorite::FavoriteManager::ExportFavorites", token, LocationText (folderLocation)))
		return *refused;
	try {
		const fs::path folder = PathOf (folderLocation);
		acstub::model::Session& session = acstub::model::TheSession ();
		// Taken before the handles are resolved and kept until the files are written, so the
		// pointers from DataOf stay good.
		acstub::model::Lock lock (session.mutex);
		Result<std::vector<const acstub::model::FavoriteData*>> data = DataOf (session.project, IdsOf (favorites));
		if (data.IsErr ())
			return data.UnwrapErr ();
		ExportToFolder (session.project, data.Unwrap (), folder, Layout::PerFavorite);
		return Ok ();
	} catch (const Refused& refused) {
		return ErrorOf (refused);
	}
}

Result<void> FavoriteManager::ExportFavoritesToLegacyPRF (const std::vector<Favorite>& favorites, IO::Location& file) const
{
	if (std::optional<Error> refused = FileCall ("ACAPI::Favorite::FavoriteManager::ExportFavoritesToLegacyPRF", token, LocationText (file)))
		return *refused;
	try {
		fs::path path = PathOf (file);
		// The extension is added, not exchanged: "Set.xml" becomes "Set.xml.prf", while "Set.PRF"
		// stays as it is.
		if (!HasExtension (path, Layout::Legacy))
			path += Extension (Layout::Legacy);
		acstub::model::Session& session = acstub::model::TheSession ();
		acstub::model::Lock lock (session.mutex);
		Result<std::vector<const acstub::model::FavoriteData*>> data = DataOf (session.project, IdsOf (favorites));
		if (data.IsErr ())
			return data.UnwrapErr ();
		ExportToFile (session.project, data.Unwrap (), path, Layout::Legacy);
		// Tells the caller the path really written, with the extension that may have been added.
		// Set only after the write succeeded, so an error leaves the location as it was given.
		file = IO::Location (GS::UniString (path.string ()));
		return Ok ();
	} catch (const Refused& refused) {
		return ErrorOf (refused);
	}
}

}
