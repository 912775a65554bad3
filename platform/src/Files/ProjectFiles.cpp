// Saving and opening project files, and the embedded sample project.
#include "Files/ProjectFile.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/GuidLedger.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

extern "C" const char ACStandIn_SampleProjectText[];

namespace acstub {

using namespace model;

namespace {

// A project file is text of a few megabytes at most; anything far larger is not one.
constexpr std::uintmax_t MaxProjectFileSize = 256u * 1024u * 1024u;

std::string Scalar (const Json& json)
{
	return json.dump (-1, ' ', false, Json::error_handler_t::replace);
}

bool IsFlat (const Json& json)
{
	return std::none_of (json.begin (), json.end (), [] (const Json& item) { return item.is_structured (); });
}

// Tab-indented, with lists of plain values (coordinates, indices) kept on one line.
void Write (const Json& json, int depth, std::string& out)
{
	const std::string indent (static_cast<size_t> (depth + 1), '\t');
	if (json.is_object () && !json.empty ()) {
		out += "{\n";
		size_t i = 0;
		for (const auto& [key, value] : json.items ()) {
			out += indent + Scalar (key) + ": ";
			Write (value, depth + 1, out);
			out += ++i < json.size () ? ",\n" : "\n";
		}
		out += std::string (static_cast<size_t> (depth), '\t') + "}";
	} else if (json.is_array () && !json.empty ()) {
		const bool flat = IsFlat (json);
		out += flat ? "[" : "[\n";
		for (size_t i = 0; i < json.size (); ++i) {
			if (!flat)
				out += indent;
			Write (json[i], depth + 1, out);
			if (i + 1 < json.size ())
				out += flat ? ", " : ",\n";
		}
		out += flat ? "]" : "\n" + std::string (static_cast<size_t> (depth), '\t') + "]";
	} else {
		out += Scalar (json);
	}
}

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

}

std::string model::ProjectFileText (const Json& file)
{
	std::string text;
	Write (file, 0, text);
	return text + "\n";
}

std::string SaveProjectText ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return ProjectFileText (ProjectToJson (session.project, session.activeStory));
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

// Reads a project file's text; answers what is wrong with it, or nothing.
std::string ReadProject (const std::string& text, ProjectState& project, short& activeStory, std::vector<API_Guid>& fileGuids)
{
	try {
		const Json file = Json::parse (text);
		ProjectFromJson (file, project, activeStory);
		CollectFileGuids (file, fileGuids);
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
	const size_t closing = session.project.elements.size ();
	session.project = std::move (project);
	ResetSession (session);
	session.activeStory = activeStory;
	RecordHeldGuids (fileGuids);
	ReturnMemoryOfClosedProject (closing);
	return {};
}

// The project read from the last text it was given: the same text again, read by the same version
// and language (which decide parts of what is read), installs a copy of it without reading.
class ReadCache {
public:
	std::string Open (std::string text)
	{
		// Library folders are read as paths under the data folder: another data folder reads anew.
		const std::string reader = std::to_string (GetMainVersion ()) + " " + GetLanguageVersion () + " " + GetDataFolder ();
		// No project file is empty, so an empty last text means nothing was read yet.
		if (lastText.empty () || text != lastText || reader != lastReader) {
			ProjectState project;
			short activeStory = 0;
			std::vector<API_Guid> fileGuids;
			if (std::string problem = ReadProject (text, project, activeStory, fileGuids); !problem.empty ())
				return problem;
			lastText = std::move (text);
			lastReader = reader;
			lastProject = std::move (project);
			lastActiveStory = activeStory;
			lastFileGuids = std::move (fileGuids);
			return InstallProject (lastProject, lastActiveStory, lastFileGuids);
		}
		// The library folders may hold part files made since the read: they load as a read would.
		ProjectState project = lastProject;
		LoadNewLibraryPartFiles (project);
		return InstallProject (std::move (project), lastActiveStory, lastFileGuids);
	}

private:
	std::string  lastText;
	std::string  lastReader;
	ProjectState lastProject;
	short        lastActiveStory = 0;
	std::vector<API_Guid> lastFileGuids;
};

}

std::string OpenProjectText (const std::string& text)
{
	ProjectState project;
	short activeStory = 0;
	std::vector<API_Guid> fileGuids;
	if (std::string problem = ReadProject (text, project, activeStory, fileGuids); !problem.empty ())
		return problem;
	return InstallProject (std::move (project), activeStory, fileGuids);
}

std::string SaveProjectFile (const std::string& path)
{
	return WriteProjectFile (path, SaveProjectText ());
}

// Written beside the target and renamed over it, so that a failed save never leaves half a file;
// an existing file is replaced only when it is a project file itself.
std::string model::WriteProjectFile (const std::string& path, const std::string& text)
{
	const std::filesystem::path target (path);
	std::error_code error;
	if (std::filesystem::exists (target, error) && (!std::filesystem::is_regular_file (target, error) || !IsProjectFile (target)))
		return "will not replace " + path + ": it is not a stand-in project file";
	const std::filesystem::path temporary = target.string () + ".saving";
	{
		std::ofstream file (temporary, std::ios::binary | std::ios::trunc);
		if (!file)
			return "cannot write " + temporary.string ();
		file << text;
		if (!file.flush ())
			return "cannot write " + temporary.string ();
	}
	std::filesystem::rename (temporary, target, error);
	if (error) {
		std::filesystem::remove (temporary, error);
		return "cannot write " + path;
	}
	return {};
}

namespace {

// The file's text, or what is wrong with reading it.
std::string ReadProjectFileText (const std::string& path, std::string& text)
{
	std::error_code error;
	if (!std::filesystem::is_regular_file (path, error))
		return "no project file at " + path;
	if (std::filesystem::file_size (path, error) > MaxProjectFileSize)
		return path + " is too large for a project file";
	std::ifstream file (path, std::ios::binary);
	std::stringstream read;
	read << file.rdbuf ();
	if (!file)
		return "cannot read " + path;
	text = read.str ();
	return {};
}

}

std::string model::ReadProjectFileAt (const std::string& path, ProjectState& project, short& activeStory)
{
	std::string text;
	if (std::string problem = ReadProjectFileText (path, text); !problem.empty ())
		return problem;
	std::vector<API_Guid> fileGuids;
	if (std::string problem = ReadProject (text, project, activeStory, fileGuids); !problem.empty ())
		return path + ": " + problem;
	// A module placed or updated brings its guids along: the proxies map them by source.
	RecordHeldGuids (fileGuids);
	return {};
}

bool model::LooksLikeProjectFile (const std::string& path)
{
	std::error_code error;
	return std::filesystem::is_regular_file (path, error) && IsProjectFile (path);
}

std::string OpenProjectFile (const std::string& path)
{
	std::error_code error;
	std::string text;
	if (std::string problem = ReadProjectFileText (path, text); !problem.empty ())
		return problem;
	// Scripts and test suites reopen one saved file again and again to start from the same state.
	static ReadCache lastFile;
	std::string problem = lastFile.Open (std::move (text));
	if (!problem.empty ())
		return path + ": " + problem;
	SetProjectFilePath (std::filesystem::absolute (path, error).string ());
	return {};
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
	return sample.Open (SampleProjectText ());
}

}
