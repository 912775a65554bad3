// config.json: made with defaults when missing, read again whenever its stamp grows.
#include "Services/Config.hpp"

#include "ACAPI/APIReport.hpp"
#include "GSRoot/ObjectState.hpp"
#include "JSON/ObjectStateConversion.hpp"

#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex          configCreationMutex;
std::unique_ptr<Config> configInstance;

void WriteConfigReport (const char* format, const IO::Location& location)
{
	const GS::UniString text = location.ToDisplayText ();
	ACAPI_WriteReport (format, false, text.ToPrintf ());
}

GS::UniString ConfigStringField (const GS::ObjectState& os, const char* name)
{
	GS::UniString value;
	os.Get (name, value);
	return value;
}

// The file may hold access tokens: it is made readable by its user only, before anything is in it.
void CreateConfigFileForOwner (const IO::Location& location)
{
	GS::UniString path;
	if (location.ToPath (&path) != NoError)
		return;
	const int descriptor = ::open (path.ToUTF8 ().c_str (), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
	if (descriptor < 0)
		return;		// the save that follows reports it
	// When the existence check failed the file may be there already: it is narrowed too.
	::fchmod (descriptor, S_IRUSR | S_IWUSR);
	::close (descriptor);
}

// Reads one list of entries; false when the key holds something other than a list of objects.
template <class Entry>
bool ReadConfigEntries (const GS::ObjectState& os, const char* name, GS::Array<Entry>& entries)
{
	entries.Clear ();
	const GS::ObjectState::Value* value = os.GetValue (name);
	if (value == nullptr)
		return true;
	const GS::ObjectState::List* list = value->GetList ();
	if (list == nullptr)
		return false;
	for (const GS::ObjectState::Value& item : *list) {
		const GS::ObjectState* object = item.GetObject ();
		if (object == nullptr)
			return false;
		entries.Push (Entry::FromOS (*object));
	}
	return true;
}

// A present key of another type is a broken file, not a missing key.
template <class T>
bool ReadConfigValue (const GS::ObjectState& os, const char* name, T& value)
{
	if (os.GetValue (name) == nullptr)
		return true;
	return os.Get (name, value);
}

}

Config::Repository::Repository (const GS::UniString& displayName, const GS::UniString& repoOwner, const GS::UniString& repoName,
								 const GS::UniString& relativeLoc, const GS::UniString& token, const GS::UniString& excludeFromDownloadPattern,
								 const GS::UniString& includePattern, const GS::UniString& excludePattern) :
	displayName (displayName),
	repoOwner (repoOwner),
	repoName (repoName),
	relativeLoc (relativeLoc),
	token (token),
	excludeFromDownloadPattern (excludeFromDownloadPattern),
	includePattern (includePattern),
	excludePattern (excludePattern)
{
}

Config::Repository Config::Repository::FromOS (const GS::ObjectState& os)
{
	return Repository (ConfigStringField (os, "displayName"), ConfigStringField (os, "repoOwner"), ConfigStringField (os, "repoName"),
					   ConfigStringField (os, "relativeLoc"), ConfigStringField (os, "token"),
					   ConfigStringField (os, "excludeFromDownloadPattern"), ConfigStringField (os, "includePattern"),
					   ConfigStringField (os, "excludePattern"));
}

GS::ObjectState Config::Repository::ToOS () const
{
	GS::ObjectState os;
	os.Add ("displayName", displayName);
	os.Add ("repoOwner", repoOwner);
	os.Add ("repoName", repoName);
	os.Add ("relativeLoc", relativeLoc);
	os.Add ("token", token);
	os.Add ("excludeFromDownloadPattern", excludeFromDownloadPattern);
	os.Add ("includePattern", includePattern);
	os.Add ("excludePattern", excludePattern);
	return os;
}

Config::LocalFolder Config::LocalFolder::FromOS (const GS::ObjectState& os)
{
	LocalFolder folder;
	folder.displayName = ConfigStringField (os, "displayName");
	folder.path = ConfigStringField (os, "path");
	folder.includePattern = ConfigStringField (os, "includePattern");
	folder.excludePattern = ConfigStringField (os, "excludePattern");
	return folder;
}

GS::ObjectState Config::LocalFolder::ToOS () const
{
	GS::ObjectState os;
	os.Add ("displayName", displayName);
	os.Add ("path", path);
	os.Add ("includePattern", includePattern);
	os.Add ("excludePattern", excludePattern);
	return os;
}

Config::Config ()
{
	const IO::Location location = GetConfigFileLocation ();
	bool exists = false;
	const GSErrCode existsError = IO::fileSystem.Contains (location, &exists);
	file = std::make_unique<IO::File> (location, IO::File::Create);
	if (existsError != NoError || !exists) {
		GetDefaults ();
		CreateConfigFileForOwner (location);
		SaveToFile (*file);
		// What was just written is what memory holds: it is not read back.
		IsFileNewer (*file, loadedStamp);
	}
}

Config::~Config () = default;

Config& Config::Instance ()
{
	Config* config = nullptr;
	{
		std::lock_guard lock (configCreationMutex);
		if (configInstance == nullptr)
			configInstance.reset (new Config ());
		config = configInstance.get ();
	}
	config->ReloadWhenChanged ();
	return *config;
}

void Config::ResetForTests ()
{
	std::lock_guard lock (configCreationMutex);
	configInstance.reset ();
}

IO::Location Config::GetConfigFileLocation ()
{
	IO::Location location;
	IO::fileSystem.GetSpecialLocation (IO::FileSystem::ApplicationSupportFolder, &location);
	location.AppendToLocal (IO::Name ("Orvak"));
	location.AppendToLocal (IO::Name ("config.json"));
	return location;
}

// The stamp is taken before loading: a file that fails to load is tried again only once it changes.
void Config::ReloadWhenChanged ()
{
	if (IsFileNewer (*file, loadedStamp))
		LoadFromFile (*file);
}

void Config::LoadFromFile (IO::File& input)
{
	GS::ObjectState os;
	GSErrCode err = input.Open (IO::File::ReadMode);
	if (err == NoError) {
		err = JSON::ConvertToObjectState (input, os);
		input.Close ();
	}

	// Everything is read aside first, so that a broken file changes nothing.
	GS::Array<Repository>  newRepositories;
	GS::Array<LocalFolder> newLocalFolders;
	bool          newAskUpdating = askUpdatingAddOnBeforeEachExecution;
	GS::UniString newUvLocation = uvLocation;
	GS::UniString newPythonLocation = pythonLocation;
	const bool read = err == NoError && !os.IsEmpty () &&
					  ReadConfigEntries (os, "repositories", newRepositories) &&
					  ReadConfigEntries (os, "localFolders", newLocalFolders) &&
					  ReadConfigValue (os, "askUpdatingAddOnBeforeEachExecution", newAskUpdating) &&
					  ReadConfigValue (os, "uvLocation", newUvLocation) &&
					  ReadConfigValue (os, "pythonLocation", newPythonLocation);
	if (!read) {
		WriteConfigReport ("Orvak::Config: Failed to load config file: %T", GetConfigFileLocation ());
		return;
	}

	repositories = std::move (newRepositories);
	localFolders = std::move (newLocalFolders);
	askUpdatingAddOnBeforeEachExecution = newAskUpdating;
	uvLocation = newUvLocation;
	pythonLocation = newPythonLocation;
}

void Config::SaveToFile (IO::File& output) const
{
	GS::ObjectState os;
	{
		const auto addRepository = os.AddList<GS::ObjectState> ("repositories");
		for (const Repository& repository : repositories)
			addRepository (repository.ToOS ());
	}
	{
		const auto addFolder = os.AddList<GS::ObjectState> ("localFolders");
		for (const LocalFolder& folder : localFolders)
			addFolder (folder.ToOS ());
	}
	os.Add ("askUpdatingAddOnBeforeEachExecution", askUpdatingAddOnBeforeEachExecution);
	os.Add ("uvLocation", uvLocation);
	os.Add ("pythonLocation", pythonLocation);

	GSErrCode err = output.Open (IO::File::WriteMode);
	if (err == NoError) {
		err = JSON::CreateFromObjectState (os, output);
		const GSErrCode closeError = output.Close ();
		if (err == NoError)
			err = closeError;
	}
	if (err != NoError)
		WriteConfigReport ("Orvak::Config: Failed to save config file: %T", GetConfigFileLocation ());
}

void Config::GetDefaults ()
{
	repositories.Clear ();
	repositories.Push (Repository ("Orvak", "Fernholt", "orvak-archicad-automation", "builtin-scripts", "", "", "", ""));
	localFolders.Clear ();
	askUpdatingAddOnBeforeEachExecution = false;
	uvLocation = GS::UniString ();
	pythonLocation = GS::UniString ();
}

bool Config::IsFileNewer (const IO::File& input, int& stamp)
{
	Int32 current = 0;
	if (input.GetModificationStamp (&current) != NoError)
		current = 0;
	if (current <= stamp)
		return false;
	stamp = current;
	return true;
}

bool Config::FileExist (const IO::Location& location)
{
	bool exists = false;
	return IO::fileSystem.Contains (location, &exists) == NoError && exists;
}
