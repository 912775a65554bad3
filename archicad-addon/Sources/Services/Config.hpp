// The settings the user edits by hand in config.json: script repositories, local script folders,
// the update question and where uv and Python are. Edits are picked up without a restart.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <memory>

namespace GS { class ObjectState; }

class Config {
public:
	class Repository {
	public:
		Repository () = default;
		Repository (const GS::UniString& displayName, const GS::UniString& repoOwner, const GS::UniString& repoName,
					const GS::UniString& relativeLoc, const GS::UniString& token, const GS::UniString& excludeFromDownloadPattern,
					const GS::UniString& includePattern, const GS::UniString& excludePattern);
		Repository (const Repository&) = default;
		Repository& operator= (const Repository&) = default;

		static Repository FromOS (const GS::ObjectState& os);
		GS::ObjectState   ToOS () const;

		GS::UniString displayName;
		GS::UniString repoOwner;
		GS::UniString repoName;
		GS::UniString relativeLoc;
		GS::UniString token;
		GS::UniString excludeFromDownloadPattern;
		GS::UniString includePattern;
		GS::UniString excludePattern;
	};

	class LocalFolder {
	public:
		static LocalFolder FromOS (const GS::ObjectState& os);
		GS::ObjectState    ToOS () const;

		GS::UniString displayName;
		GS::UniString path;
		GS::UniString includePattern;
		GS::UniString excludePattern;
	};

	// The one configuration, reloaded first when config.json has changed since the last load.
	static Config& Instance ();
	// Forgets the configuration, so that the next Instance () makes it anew (unload, tests).
	static void ResetForTests ();

	static IO::Location GetConfigFileLocation ();

	void LoadFromFile (IO::File& file);
	void SaveToFile (IO::File& file) const;
	void GetDefaults ();

	static bool IsFileNewer (const IO::File& file, int& stamp);
	static bool FileExist (const IO::Location& location);

	~Config ();
	Config (const Config&) = delete;
	Config& operator= (const Config&) = delete;

private:
	Config ();
	void ReloadWhenChanged ();

	std::unique_ptr<IO::File> file;
	Int32 loadedStamp = 0;

public:
	GS::Array<Repository>  repositories;
	GS::Array<LocalFolder> localFolders;
	bool          askUpdatingAddOnBeforeEachExecution = false;
	GS::UniString uvLocation;
	GS::UniString pythonLocation;
};
