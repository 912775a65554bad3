// Editable part files for the sample builders and the host: a writable library the host lays out
// under its data folder, and what a loaded part's file holds on disk.
#include "Core/FixedText.hpp"
#include "Core/ProjectState.hpp"
#include "Library/LibraryModel.hpp"
#include "Library/PartFiles.hpp"

#include "StandIn/Project.hpp"

namespace acstub {

using namespace model;

namespace {

// The keys of the script sections, in the order of PartScript.
const char* const ScriptKeys[] = { "master", "parameter", "2d", "3d", "properties", "interface", "forwardMigration", "backwardMigration" };

}

Int32 AddHostWritableLibrary (const GS::UniString& name, const std::string& dataFolder)
{
	LibraryEntry entry;
	entry.info.libraryType = API_LocalLibrary;
	entry.info.name = name;
	entry.info.readOnly = false;
	entry.dataFolder = dataFolder;
	return AppendHostLaidOutLibrary (std::move (entry));
}

GSErrCode ReadLoadedPartFile (const std::string& fileName, LibraryPartFileContent& content, std::string& problem)
{
	LibraryPartFileContent read;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		read.index = LoadedPartByFileName (session.project, fileName);
		const LibraryPartData* data = LoadedPart (session.project, read.index);
		if (data == nullptr || data->file.empty ()) {
			problem = "No loaded library part has the file name '" + fileName + "'.";
			return APIERR_BADNAME;
		}
		read.path = data->file;
		read.editable = data->editable;
	}
	LibraryPartData data;
	data.part = {};
	if (GSErrCode err = ReadPartFile (read.path, data, &problem); err != NoError)
		return err;
	for (size_t i = 0; i < data.content.scripts.size (); ++i)
		if (!data.content.scripts[i].empty () || data.content.emptyScripts[i])
			read.scripts.emplace_back (ScriptKeys[i], data.content.scripts[i]);
	read.placeable = data.placeable;
	read.author = data.content.author;
	read.keywords = data.content.keywords;
	read.license = data.content.license;
	read.licenseVersion = data.content.licenseVersion;
	read.hasPassword = !data.content.password.empty ();
	read.uiDefault = data.content.uiDefault;
	read.isSubtype = data.content.isSubtype;
	read.hierarchicalPagesUsed = data.content.hierarchicalPagesUsed;
	for (const auto& [name, values] : data.valueLists)
		read.valueLists.push_back (name);
	read.derivedParameters = data.derived.size ();
	content = std::move (read);
	return NoError;
}

}
