// Saving and opening project files, and the embedded sample project.
#include "Files/ProjectFile.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/FileLists.hpp"
#include "Core/FileText.hpp"
#include "Core/GuidLedger.hpp"
#include "Elements/ElementsFile.hpp"
#include "Files/ProjectFileEvents.hpp"
#include "Files/StreamedFileText.hpp"
#include "GSRoot/GuidStream.hpp"
#include "Library/LibraryModel.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <openssl/evp.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

extern "C" const char ACStandIn_SampleProjectText[];

namespace acstub {

using namespace model;

namespace {

constexpr const char* RefusedFile = "the file is not of the kind it was opened as";

// A project file is text of a few megabytes at most; anything far larger is not one.
constexpr std::uintmax_t MaxProjectFileSize = 256u * 1024u * 1024u;

// In the host's own words: the JSON library's texts name its internals, not the file.
std::string ProjectReadProblem (const Json::exception& error)
{
	if (const auto* parseError = dynamic_cast<const Json::parse_error*> (&error))
		return "the file is not valid JSON (at byte " + std::to_string (parseError->byte) + ")";
	// 406: a number too large for a double, which the reader reports apart from syntax errors.
	if (error.id == 406)
		return "the file is not valid JSON (a number is out of range)";
	if (dynamic_cast<const Json::type_error*> (&error) != nullptr)
		return "the file does not hold a valid project: a value has the wrong type";
	if (dynamic_cast<const Json::out_of_range*> (&error) != nullptr)
		return "the file does not hold a valid project: a value is missing or out of range";
	return "the file does not hold a valid project";
}

bool IsProjectFile (const std::filesystem::path& path)
{
	std::ifstream file (path);
	std::string start (512, '\0');
	file.read (start.data (), static_cast<std::streamsize> (start.size ()));
	start.resize (static_cast<size_t> (file.gcount ()));
	return start.find ("\"format\"") != std::string::npos && start.find ("archicad-standin-project") != std::string::npos;
}

// The project's file: its members as ProjectToJson gives them with the elements item by item in
// their place, then the members of extra.
void WriteProjectText (FileTextWriter& writer, std::string& out, const ProjectState& project, short activeStory, const Json& extra)
{
	Json file;
	{
		const WritingFileTextScope straightLists;
		file = ProjectToJsonBesideElements (project, activeStory, false);
	}
	for (const auto& [key, value] : extra.items ())
		file[key] = value;
	out += "{\n";
	const Json::object_t& members = file.get_ref<const Json::object_t&> ();
	size_t i = 0;
	for (const auto& [key, value] : members) {
		writer.Member (key, 1);
		const ElementFileListShape* list = value.is_null () ? FindElementFileList (key) : nullptr;
		if (key == "elements")
			WriteElementFileItems (project, writer, 1);
		else if (list != nullptr)
			WriteElementFileList (*list, project, writer, 1);
		else
			writer.Value (value, 1);
		out += ++i < members.size () ? ",\n" : "\n";
		writer.Flush (false);
	}
	out += "}\n";
}

}

std::string model::ProjectFileText (const Json& file)
{
	std::string text;
	FileTextWriter writer (text);
	writer.Value (file, 0);
	return text + "\n";
}

std::string SaveProjectText ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::string text;
	FileTextWriter writer (text);
	WriteProjectText (writer, text, session.project, session.activeStory, Json::object ());
	return text;
}

std::string ProjectStateText ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	Json shown = Json::object ();
	DescribeDomains (session, shown);
	const Json state = { { "project", ProjectToJson (session.project, session.activeStory) }, { "session", std::move (shown) } };
	return state.dump (-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Every guid the file names, as a value or as a key, whatever it names: the objects it holds, and
// those of other files it refers to (the sources of its hotlinks).
void CollectFileGuids (const Json& json, std::vector<API_Guid>& guids)
{
	constexpr size_t GuidTextLength = 36;
	const auto take = [&] (const std::string& text) {
		if (text.size () != GuidTextLength)
			return;
		const GS::Guid guid (text.c_str ());
		if (!guid.IsNull ())
			guids.push_back (GSGuid2APIGuid (guid));
	};
	if (json.is_string ()) {
		take (json.get_ref<const std::string&> ());
	} else if (json.is_object ()) {
		for (const auto& [key, value] : json.items ()) {
			take (key);
			CollectFileGuids (value, guids);
		}
	} else if (json.is_array ()) {
		for (const Json& item : json)
			CollectFileGuids (item, guids);
	}
}

// A value built from the reader's events as the JSON library's own tree builder builds it.
class TreeBuilder {
public:
	// Whether the value is whole: nothing of it is still open.
	bool Whole () const { return open.empty (); }
	size_t Depth () const { return open.size (); }
	bool InObject () const { return !open.empty () && open.back ()->is_object (); }
	Json& Root () { return root; }

	template <typename Value>
	void Put (Value&& value)
	{
		Place (std::forward<Value> (value));
	}
	void StartObject ()
	{
		const bool top = open.empty ();
		open.push_back (Place (Json::value_t::object));
		// The file's own members hold whole domains: growing their list would copy each one.
		if (top)
			open.back ()->get_ref<Json::object_t&> ().reserve (512);
	}
	void StartArray () { open.push_back (Place (Json::value_t::array)); }
	void End () { open.pop_back (); }
	void Key (const std::string& key) { member = &(*open.back ())[key]; }

private:
	template <typename Value>
	Json* Place (Value&& value)
	{
		if (open.empty ()) {
			root = Json (std::forward<Value> (value));
			return &root;
		}
		if (open.back ()->is_array ()) {
			open.back ()->emplace_back (std::forward<Value> (value));
			return &open.back ()->back ();
		}
		*member = Json (std::forward<Value> (value));
		return member;
	}

	Json               root;
	std::vector<Json*> open;
	Json*              member = nullptr;
};

// Reads a project file's text into its tree, except the top-level "elements" list: each of its
// items is kept as its flat values until it is whole, read into an element and dropped, so that no
// tree of the list or of an item is built. An item that does not read stops the reading of
// elements, not of the text, so that a syntax error later in the text is still the one reported.
class ProjectTextReader {
public:
	using number_integer_t = Json::number_integer_t;
	using number_unsigned_t = Json::number_unsigned_t;
	using number_float_t = Json::number_float_t;
	using string_t = Json::string_t;
	using binary_t = Json::binary_t;

	ProjectTextReader (ReadElementList& elements, StreamedFileLists& lists, std::vector<API_Guid>& fileGuids) :
		elements (elements), lists (lists), fileGuids (fileGuids)
	{
	}

	Json& File () { return file.Root (); }
	size_t ElementItemsTaken () const { return elementItemsTaken; }
	bool StreamedElements () const { return streamed; }

	bool null ()
	{
		return Put ([] (FileTokens& item) { item.Null (); }, nullptr);
	}
	bool boolean (bool value)
	{
		return Put ([&] (FileTokens& item) { item.Bool (value); }, value);
	}
	bool number_integer (number_integer_t value)
	{
		return Put ([&] (FileTokens& item) { item.Integer (value); }, value);
	}
	bool number_unsigned (number_unsigned_t value)
	{
		return Put ([&] (FileTokens& item) { item.Unsigned (value); }, value);
	}
	bool number_float (number_float_t value, const string_t&)
	{
		return Put ([&] (FileTokens& item) { item.Real (value); }, value);
	}
	bool string (string_t& value)
	{
		if (streaming != Streamed::None) {
			item.String (value);
			return Taken ();
		}
		return Put ([] (FileTokens&) {}, std::move (value));
	}
	bool binary (binary_t& value)
	{
		return Put ([] (FileTokens& item) { item.Null (); }, std::move (value));
	}

	bool start_object (std::size_t)
	{
		if (streaming != Streamed::None) {
			item.Start (FileToken::Kind::Object);
			return true;
		}
		NotAList ();
		file.StartObject ();
		return true;
	}
	bool start_array (std::size_t)
	{
		if (next != Streamed::None) {
			streaming = next;
			next = Streamed::None;
			if (streaming == Streamed::Elements)
				reading.emplace (elements, fileGuids);
			if (streaming == Streamed::List) {
				lists.lists.emplace_back (listShape->name, ElementFileListItems {});
				list = &lists.lists.back ().second;
			}
			return true;
		}
		if (streaming != Streamed::None)
			item.Start (FileToken::Kind::Array);
		else
			file.StartArray ();
		return true;
	}
	bool end_object () { return End (); }
	bool end_array ()
	{
		if (streaming != Streamed::None && !item.InContainer ()) {
			streaming = Streamed::None;
			return true;
		}
		return End ();
	}
	bool key (string_t& name)
	{
		if (streaming != Streamed::None) {
			item.Key (name);
			return true;
		}
		file.Key (name);
		if (file.Depth () != 1)
			return true;
		// A second member of the same name replaces the first, as in the library's tree.
		if (name == "elements") {
			next = Streamed::Elements;
			streamed = true;
			FinishElements ();
			elements = {};
			itemCount = 0;
		} else if (const ElementFileListShape* shape = FindElementFileList (name)) {
			std::erase_if (lists.lists, [&] (const auto& held) { return held.first == name; });
			next = Streamed::List;
			listShape = shape;
			itemCount = 0;
		}
		return true;
	}

	// Waits for the elements still being read: the list is whole after it.
	void FinishElements ()
	{
		if (reading.has_value ())
			reading->Finish ();
		reading.reset ();
	}

	template <typename Problem>
	bool parse_error (std::size_t, const std::string&, const Problem& problem)
	{
		throw problem;
	}

private:
	template <typename PutToken, typename Value>
	bool Put (PutToken&& putToken, Value&& value)
	{
		if (streaming != Streamed::None) {
			putToken (item);
			return Taken ();
		}
		NotAList ();
		file.Put (std::forward<Value> (value));
		return true;
	}

	// A value other than a list stays in the tree, where reading the list refuses it.
	void NotAList ()
	{
		if (next == Streamed::Elements)
			streamed = false;
		next = Streamed::None;
	}

	bool End ()
	{
		if (streaming == Streamed::None) {
			file.End ();
			return true;
		}
		item.End ();
		return Taken ();
	}

	bool Taken ()
	{
		if (item.Whole ())
			TakeItem ();
		return true;
	}

	void TakeItem ()
	{
		if (streaming == Streamed::List) {
			TakeListItem ();
			item.Clear ();
			return;
		}
		reading->Take (item);
		++itemCount;
		++elementItemsTaken;
	}

	// The guid of a text of a guid's length, or null.
	API_Guid GuidOf (const FileToken& token) const
	{
		constexpr size_t GuidTextLength = 36;
		if (token.kind != FileToken::Kind::String || token.length != GuidTextLength)
			return APINULLGuid;
		return APIGuidFromString (item.CText (token));
	}

	// An item of the shape its list is written in is kept as its guids; any other as its tree.
	void TakeListItem ()
	{
		ElementFileListItem read;
		if (!ReadListItem (read)) {
			CollectItemGuids (item, fileGuids);
			read.guids.clear ();
			read.tree = std::make_unique<Json> (item.ToJson ());
		} else {
			fileGuids.push_back (read.element);
			fileGuids.insert (fileGuids.end (), read.guids.begin (), read.guids.end ());
		}
		list->push_back (std::move (read));
		++itemCount;
	}

	bool ReadListItem (ElementFileListItem& read) const
	{
		const std::vector<FileToken>& tokens = item.Tokens ();
		const auto isKey = [&] (size_t at, std::string_view name) {
			return tokens[at].kind == FileToken::Kind::Key && item.Text (tokens[at]) == name;
		};
		const size_t end = tokens.size ();
		if (end < 5 || tokens[0].kind != FileToken::Kind::Object || tokens[0].length != end || !isKey (1, "element") ||
			!isKey (3, listShape->member) || tokens[4].kind != FileToken::Kind::Array || tokens[4].length != end)
			return false;
		read.element = GuidOf (tokens[2]);
		if (IsNullGuid (read.element))
			return false;
		const size_t fields = listShape->fields.size ();
		const size_t step = fields == 0 ? 1 : 1 + 2 * fields;
		if ((end - 5) % step != 0)
			return false;
		read.guids.reserve ((end - 5) / step * std::max<size_t> (fields, 1));
		for (size_t at = 5; at < end; at += step) {
			if (fields == 0) {
				read.guids.push_back (GuidOf (tokens[at]));
			} else {
				if (tokens[at].kind != FileToken::Kind::Object || tokens[at].length != at + step)
					return false;
				for (size_t f = 0; f < fields; ++f) {
					if (!isKey (at + 1 + 2 * f, listShape->fields[f]))
						return false;
					read.guids.push_back (GuidOf (tokens[at + 2 + 2 * f]));
				}
			}
			if (IsNullGuid (read.guids.back ()))
				return false;
		}
		return true;
	}

	enum class Streamed : UInt8 { None, Elements, List };

	ReadElementList&            elements;
	StreamedFileLists&          lists;
	std::vector<API_Guid>&      fileGuids;
	TreeBuilder                 file;
	FileTokens                  item;
	Streamed                    next = Streamed::None;	// what the value after a top-level key goes to
	Streamed                    streaming = Streamed::None;
	const ElementFileListShape* listShape = nullptr;
	ElementFileListItems*       list = nullptr;
	bool                        streamed = false;	// the elements were read item by item
	size_t                      itemCount = 0;
	size_t                      elementItemsTaken = 0;	// of every "elements" list
	// Last: its workers stop before what they read into goes.
	std::optional<ElementItemReading> reading;
};

// A digest of a file's text, so that the last text need not be kept to know it again.
std::string TextDigest (const std::string& text)
{
	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	if (EVP_Digest (text.data (), text.size (), digest, &length, EVP_sha256 (), nullptr) != 1)
		return {};
	return std::string (reinterpret_cast<const char*> (digest), length) + std::to_string (text.size ());
}

// What a project file's text reads into.
struct ReadFile {
	ProjectState          project;
	short                 activeStory = 0;
	std::vector<API_Guid> fileGuids;
	std::optional<Json>   archive;	// the top-level "archive" object of an archive file
	std::string           digest;	// of the text, when asked for and the file is small enough to keep
};

// A project of more elements is not kept after it is read: its copy would take the time of a
// reading at every opening and its memory for the whole session.
constexpr size_t KeptElementLimit = 20000;


// The text a read takes: a text in memory, or a file read as the reader comes to it.
struct ProjectText {
	const std::string* whole = nullptr;
	StreamedFileText*  file = nullptr;

	size_t Size () const { return whole != nullptr ? whole->size () : file->Size (); }
	std::string Digest () const
	{
		return whole != nullptr ? TextDigest (*whole) : StreamedFileText::DigestOfFile (file->Path (), MaxProjectFileSize);
	}
};

// The fast reader's events of the text; false where the library is to read it instead. A file is
// read as the reader goes and given back as it passes, so that it is never held whole beside the
// open project and the elements read.
bool ReadTextEvents (const ProjectText& text, ProjectTextReader& reader)
{
	if (text.whole != nullptr)
		return ReadFileEvents (*text.whole, reader);
	StreamedFileText& file = *text.file;
	fileevents::TextFeed feed;
	feed.more = [&] (size_t had) { return file.More (had); };
	feed.tell = [&] (size_t at) {
		// A project of more elements is not kept, so its text needs no digest.
		if (reader.ElementItemsTaken () > KeptElementLimit)
			file.StopDigest ();
		file.Passed (at);
	};
	feed.step = StreamedFileText::Step;
	return ReadFileEvents (file.Read (), reader, &feed);
}

// The allocator keeps what the session freed for its own reuse, much of it in arenas that the
// elements read on the reading's workers do not take from: before a text of tens of thousands of
// elements is read beside the open project, that memory is given back.
void ReturnFreedMemoryBeforeReading (const ProjectText& text)
{
	constexpr size_t LargeText = size_t (32) << 20;
#ifdef __GLIBC__
	if (text.Size () >= LargeText)
		malloc_trim (0);
#endif
}

// Reads a project file's text; answers what is wrong with it, or nothing. With digestIfKept, a
// project that may be kept gets the text's digest (none where the library had to read it).
std::string ReadProject (const ProjectText& text, ReadFile& read, bool digestIfKept = false)
{
	try {
		ReadElementList elements;
		StreamedFileLists lists;
		std::optional<ProjectTextReader> reader (std::in_place, elements, lists, read.fileGuids);
		ReturnFreedMemoryBeforeReading (text);
		const bool fast = ReadTextEvents (text, *reader);
		if (text.file != nullptr && text.file->Failed ())
			return "cannot read " + text.file->Path ();
		if (!fast) {
			// Not a text the fast reader is sure of: the library reads it, and words its faults.
			reader.reset ();
			read.fileGuids.clear ();
			elements = {};
			lists = {};
			reader.emplace (elements, lists, read.fileGuids);
			if (text.whole != nullptr) {
				Json::sax_parse (*text.whole, &*reader);
			} else {
				// The pages passed are gone: the library reads the file anew, as it comes.
				text.file->Close ();
				std::ifstream file (text.file->Path (), std::ios::binary);
				if (!file)
					return "cannot read " + text.file->Path ();
				Json::sax_parse (file, &*reader);
				if (file.bad ())
					return "cannot read " + text.file->Path ();
			}
		}
		reader->FinishElements ();
		// The items read ahead are at most the project's elements, so a project that may be kept is known here.
		if (digestIfKept && elements.items.size () <= KeptElementLimit)
			read.digest = text.whole != nullptr ? TextDigest (*text.whole) : fast ? text.file->Digest () : std::string ();
		// Everything is read from the file now: it need not stay beside the new project.
		if (text.file != nullptr)
			text.file->Close ();
		// What the reading freed (the values handed to the workers, and their batches) is given
		// back before the project is built beside the open one.
		ReturnFreedMemory (elements.items.size ());
		const Json& file = reader->File ();
		{
			const LoadingStreamedListsScope streamedLists (&lists);
			ProjectFromJson (file, read.project, read.activeStory, reader->StreamedElements () ? &elements : nullptr);
		}
		CollectFileGuids (file, read.fileGuids);
		if (file.is_object () && file.contains ("archive") && file["archive"].is_object ())
			read.archive = file["archive"];
	} catch (const Json::exception& error) {
		return ProjectReadProblem (error);
	} catch (const std::exception& error) {
		return error.what ();
	}
	return {};
}
std::string InstallProject (ProjectState project, short activeStory, const std::vector<API_Guid>& fileGuids)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (InUndoScope (session))
		return "a project cannot be opened during an undoable step";
	ProjectState closing = std::move (session.project);
	std::vector<UndoableStep> undoHistory = std::move (session.undoHistory);
	std::vector<UndoableStep> redoHistory = std::move (session.redoHistory);
	session.undoHistory.clear ();
	session.redoHistory.clear ();
	session.project = std::move (project);
	ResetSession (session);
	session.activeStory = activeStory;
	RecordHeldGuids (fileGuids);
	ReleaseClosedProject (std::move (closing), std::move (undoHistory), std::move (redoHistory));
	return {};
}

// The project read from the last text it was given: the same text again, read by the same version
// and language (which decide parts of what is read), installs a copy of it without reading, as long
// as the libraries hold the part files they held at the read; otherwise the text is read again.
// Under another data folder the copy takes that folder's paths.
class ReadCache {
public:
	// Installs the project unless accept refuses the file's archive object (null for a plan). A
	// file's text is let go as soon as it is read.
	std::string Open (const ProjectText& text, const std::function<bool (const Json* archive)>& accept = nullptr)
	{
		const std::string reader = std::to_string (GetMainVersion ()) + " " + GetLanguageVersion ();
		// Only a text of the kept one's size can be the same: no digest of a text of another size.
		// An empty digest, of nothing kept or of a failed digest, is never taken as the same.
		const bool same = !lastDigest.empty () && reader == lastReader && text.Size () == lastSize && text.Digest () == lastDigest;
		std::optional<ProjectState> kept;
		if (same)
			kept = KeptProject ();
		if (!kept.has_value ()) {
			// What was kept of the last text goes first: it would be a project more while this one is read.
			last = {};
			lastDigest.clear ();
			const size_t size = text.Size ();
			ReadFile read;
			std::vector<API_Guid> heldInRead;
			std::string generatorState = GS::GuidGeneratorState ();
			const UInt64 generatedBefore = GS::GeneratedGuidCount ();
			{
				HeldGuidsRecording recording;
				if (std::string problem = ReadProject (text, read, true); !problem.empty ())
					return problem;
				heldInRead = recording.Take ();
			}
			const UInt64 generatedInRead = GS::GeneratedGuidCount () - generatedBefore;
			if (read.project.elements.size () > KeptElementLimit || read.digest.empty ()) {
				if (accept != nullptr && !accept (read.archive.has_value () ? &*read.archive : nullptr))
					return RefusedFile;
				return InstallProject (std::move (read.project), read.activeStory, read.fileGuids);
			}
			lastDigest = read.digest;
			lastSize = size;
			lastReader = reader;
			lastDataFolder = GetDataFolder ();
			lastLibraryFiles = LibraryFilesListing (read.project);
			lastHeldInRead = std::move (heldInRead);
			lastGeneratedInRead = generatedInRead;
			// A read that made no guid reads the same from wherever the generator stands.
			lastGeneratorState = generatedInRead > 0 ? std::move (generatorState) : std::string ();
			last = std::move (read);
			if (accept != nullptr && !accept (last.archive.has_value () ? &*last.archive : nullptr))
				return RefusedFile;
			return InstallProject (last.project, last.activeStory, last.fileGuids);
		}
		if (accept != nullptr && !accept (last.archive.has_value () ? &*last.archive : nullptr))
			return RefusedFile;
		// What the read recorded as held (guids it handed out) is held again, and the generator
		// moves on past the guids the read made, as a read would.
		RecordHeldGuids (lastHeldInRead);
		GS::SkipGeneratedGuids (lastGeneratedInRead);
		return InstallProject (std::move (*kept), last.activeStory, last.fileGuids);
	}

private:
	// A copy of the kept project as a read now would give it, or nothing where only a read can tell.
	std::optional<ProjectState> KeptProject () const
	{
		// The guids the read made are in the project: a read from elsewhere in a repeatable stream
		// makes others. (From a random stream each read makes new ones: the kept ones serve.)
		if (lastGeneratedInRead > 0 && GS::GuidGeneratorState () != lastGeneratorState)
			return std::nullopt;
		std::optional<ProjectState> project (last.project);
		if (GetDataFolder () != lastDataFolder)
			FollowDataFolder (*project);
		else
			ResolveLibraries (project->libraries.list);
		// Part files made, changed or gone since the read: a read now reads what the libraries hold.
		if (LibraryFilesListing (*project) != lastLibraryFiles)
			return std::nullopt;
		return project;
	}

	std::string lastDigest;
	size_t      lastSize = 0;
	std::string lastReader;
	std::string lastDataFolder;
	std::string lastLibraryFiles;	// what the libraries held at the read
	std::vector<API_Guid> lastHeldInRead;
	UInt64      lastGeneratedInRead = 0;
	std::string lastGeneratorState;		// where the generator stood at the read, if the read made guids
	ReadFile    last;
};

}

std::string OpenProjectText (const std::string& text)
{
	ReadFile read;
	if (std::string problem = ReadProject ({ &text }, read); !problem.empty ())
		return problem;
	return InstallProject (std::move (read.project), read.activeStory, read.fileGuids);
}

std::string SaveProjectFile (const std::string& path)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return WriteProjectStateFile (path, session.project, session.activeStory, Json::object ());
}

namespace {

// Writes the file beside the target and renames it over it, so that a failed save never leaves
// half a file; an existing file is replaced only when it is a project file itself.
std::string WriteFileThrough (const std::string& path, const std::function<bool (std::ostream&)>& write)
{
	const std::filesystem::path target (path);
	std::error_code error;
	if (std::filesystem::exists (target, error) && (!std::filesystem::is_regular_file (target, error) || !IsProjectFile (target)))
		return "will not replace " + path + ": it is not a stand-in project file";
	const std::filesystem::path temporary = target.string () + ".saving";
	bool written = false;
	{
		std::ofstream file (temporary, std::ios::binary | std::ios::trunc);
		if (!file)
			return "cannot write " + temporary.string ();
		try {
			written = write (file) && file.flush ();
		} catch (...) {
			file.close ();
			std::filesystem::remove (temporary, error);
			throw;
		}
	}
	if (!written) {
		std::filesystem::remove (temporary, error);
		return "cannot write " + temporary.string ();
	}
	std::filesystem::rename (temporary, target, error);
	if (error) {
		std::filesystem::remove (temporary, error);
		return "cannot write " + path;
	}
	return {};
}

}

std::string model::WriteProjectFile (const std::string& path, const std::string& text)
{
	return WriteFileThrough (path, [&] (std::ostream& file) { return static_cast<bool> (file << text); });
}

std::string model::WriteProjectStateFile (const std::string& path, const ProjectState& project, short activeStory, const Json& extra)
{
	return WriteFileThrough (path, [&] (std::ostream& file) {
		std::string piece;
		FileTextWriter writer (piece, &file);
		WriteProjectText (writer, piece, project, activeStory, extra);
		return writer.Flush (true);
	});
}

std::string model::ReadProjectFileAt (const std::string& path, ProjectState& project, short& activeStory)
{
	StreamedFileText text;
	if (std::string problem = text.Open (path, MaxProjectFileSize); !problem.empty ())
		return problem;
	ReadFile read;
	if (std::string problem = ReadProject ({ nullptr, &text }, read); !problem.empty ())
		return path + ": " + problem;
	project = std::move (read.project);
	activeStory = read.activeStory;
	// A module placed or updated brings its guids along: the proxies map them by source.
	RecordHeldGuids (read.fileGuids);
	return {};
}

bool model::LooksLikeProjectFile (const std::string& path)
{
	std::error_code error;
	return std::filesystem::is_regular_file (path, error) && IsProjectFile (path);
}

std::string model::OpenProjectFileIf (const std::string& path, const std::function<bool (const Json* archive)>& accept)
{
	std::error_code error;
	StreamedFileText text;
	if (std::string problem = text.Open (path, MaxProjectFileSize); !problem.empty ())
		return problem;
	// Scripts and test suites reopen one saved file again and again to start from the same state.
	static ReadCache lastFile;
	std::string problem = lastFile.Open ({ nullptr, &text }, accept);
	if (!problem.empty ())
		return path + ": " + problem;
	SetProjectFilePath (std::filesystem::absolute (path, error).string ());
	return {};
}

std::string OpenProjectFile (const std::string& path)
{
	return OpenProjectFileIf (path, nullptr);
}

const std::string& SampleProjectText ()
{
	static const std::string text = ACStandIn_SampleProjectText;
	return text;
}

// The sample is read once; each opening after that takes a copy of what was read.
std::string OpenSampleProject ()
{
	static ReadCache sample;
	return sample.Open ({ &SampleProjectText () });
}

}
