// The embedded library: adding, deleting and copying its files and creating its folders, all
// addressed by paths relative to its folder, which never lead out of it.
#include "Commands/Library/EmbeddedLibrary.hpp"

#include "Commands/Library/LibraryCommands.hpp"
#include "Framework/ObjectItems.hpp"

#include <vector>

namespace {

struct LibPartTypeName {
	const char*   name;
	API_LibTypeID type;
};

const LibPartTypeName LibPartTypeNames[] = {
	{ "Window", APILib_WindowID },
	{ "Door", APILib_DoorID },
	{ "Object", APILib_ObjectID },
	{ "Lamp", APILib_LampID },
	{ "Room", APILib_ZoneID },
	{ "Property", APILib_PropertyID },
	{ "PlanSign", APILib_PlanSignID },
	{ "Label", APILib_LabelID },
	{ "Macro", APILib_MacroID },
	{ "Pict", APILib_PictID },
	{ "Picture", APILib_PictID },
	{ "ListScheme", APILib_ListSchemeID },
	{ "Skylight", APILib_SkylightID },
	{ "OpeningSymbol", APILib_OpeningSymbolID },
};

const GS::UniString FolderUnavailableMessage = "Failed to get embedded library folder.";
const GS::UniString BadFolderPathMessage = "The folder path must be relative to the embedded library and must not contain '.' or '..' parts.";

// The names of a path with either separator, empty ones dropped.
GS::Array<GS::UniString> PathParts (const GS::UniString& path)
{
	GS::UniString text = path;
	text.ReplaceAll ("\\", "/");
	GS::Array<GS::UniString> parts;
	text.Split ("/", &parts, GS::UniString::SkipEmptyParts);
	return parts;
}

// The item's place in the embedded library; false when the path cannot be joined to it.
bool ItemLocation (const IO::Location& folder, const GS::UniString& path, IO::Location& item)
{
	item = folder;
	return item.AppendToLocal (IO::RelativeLocation (path)) == NoError;
}

bool Exists (const IO::Location& location)
{
	bool found = false;
	return IO::fileSystem.Contains (location, &found) == NoError && found;
}

GS::ObjectState DeleteItem (const IO::Location& location)
{
	if (GSErrCode err = ACAPI_LibraryManagement_DeleteEmbeddedLibItem (&location, false, true))
		return CreateFailedExecutionResult (err, "Failed to delete the embedded library item on the given path.");
	return CreateSuccessfulExecutionResult ();
}

}

bool LibPartTypeIdFromString (const GS::UniString& name, API_LibTypeID& type)
{
	for (const LibPartTypeName& entry : LibPartTypeNames) {
		if (name == GS::UniString (entry.name)) {
			type = entry.type;
			return true;
		}
	}
	return false;
}

bool GetEmbeddedLibraryFolder (IO::Location& folder)
{
	API_SpecFolderID id = API_EmbeddedProjectLibraryFolderID;
	if (ACAPI_ProjectSettings_GetSpecFolder (&id, &folder) != NoError)
		return false;
	return IO::Folder (folder, IO::Folder::Fail).GetStatus () == NoError;
}

bool IsFileAt (const IO::Location& location)
{
	return IO::File (location, IO::File::Fail).GetStatus () == NoError && !IO::fileSystem.IsFolder (location);
}

bool IsEmbeddedItemPath (const GS::UniString& path)
{
	if (path.Contains (":") || path.BeginsWith ("/") || path.BeginsWith ("\\"))
		return false;
	for (const GS::UniString& part : PathParts (path))
		if (part == "..")
			return false;
	return true;
}

GS::Optional<GS::ObjectState> CreateEmbeddedLibraryFolderTree (const GS::UniString& folderPath, IO::Location& folder)
{
	if (folderPath.Contains (":"))
		return CreateFailedExecutionResult (APIERR_BADPARS, BadFolderPathMessage);
	const GS::Array<GS::UniString> parts = PathParts (folderPath);
	for (const GS::UniString& part : parts)
		if (part == "." || part == "..")
			return CreateFailedExecutionResult (APIERR_BADPARS, BadFolderPathMessage);
	if (!GetEmbeddedLibraryFolder (folder))
		return CreateFailedExecutionResult (APIERR_GENERAL, FolderUnavailableMessage);
	for (const GS::UniString& part : parts) {
		if (folder.AppendToLocal (IO::Name (part)) != NoError)
			return CreateFailedExecutionResult (APIERR_BADPARS, BadFolderPathMessage);
		if (IO::Folder (folder, IO::Folder::Fail).GetStatus () == NoError)
			continue;
		if (GSErrCode err = ACAPI_LibraryManagement_CreateFolderInLibrary (&folder))
			return CreateFailedExecutionResult (err, "Failed to create the folder '" + part + "' in the embedded library.");
	}
	return {};
}

namespace {

GS::ObjectState AddFileToEmbeddedLibrary (const GS::ObjectState& item, const IO::Location& libraryFolder, bool overwriteExisting)
{
	GS::UniString inputPath;
	GS::UniString outputPath;
	if (!item.Get ("inputPath", inputPath) || !item.Get ("outputPath", outputPath) || inputPath.IsEmpty () || outputPath.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing inputPath or outputPath parameters.");
	const IO::File input (IO::Location (inputPath), IO::File::Fail);
	if (input.GetStatus () != NoError)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Failed to read file on the given inputPath.");
	const GS::UniString invalidOutput = "The given outputPath is not a valid relative path.";
	IO::Location target;
	if (!IsEmbeddedItemPath (outputPath) || !ItemLocation (libraryFolder, outputPath, target))
		return CreateFailedExecutionResult (APIERR_BADPARS, invalidOutput);
	// The type is known before anything is deleted or copied, so an unknown one changes nothing.
	API_LibPart libPart {};
	libPart.typeID = APILib_PictID;
	GS::UniString typeName;
	if (item.Get ("type", typeName) && !LibPartTypeIdFromString (typeName, libPart.typeID))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Unknown library part type.");

	// A folder on the path is never taken for the item to replace.
	if (overwriteExisting && IsFileAt (target)) {
		if (GSErrCode err = ACAPI_LibraryManagement_DeleteEmbeddedLibItem (&target, false, true))
			return CreateFailedExecutionResult (err, "Failed to delete the existing embedded library item before overwriting.");
	}
	IO::Location parent = target;
	if (parent.DeleteLastLocalName () != NoError || IO::fileSystem.CreateFolderTree (parent) != NoError ||
		IO::fileSystem.Copy (input.GetLocation (), target) != NoError)
		return CreateFailedExecutionResult (APIERR_BADPARS, invalidOutput);

	libPart.location = &target;
	if (GSErrCode err = ACAPI_LibraryPart_Register (&libPart))
		return CreateFailedExecutionResult (err, "Failed to add the file to the library.");
	return CreateSuccessfulExecutionResult ();
}

struct ItemToDelete {
	UInt32       index;
	IO::Location location;
};

}

GS::ObjectState AddFilesToEmbeddedLibraryCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	IO::Location libraryFolder;
	if (!GetEmbeddedLibraryFolder (libraryFolder))
		return CreateErrorResponse (APIERR_GENERAL, FolderUnavailableMessage);
	bool overwriteExisting = false;
	parameters.Get ("overwriteExisting", overwriteExisting);
	const ObjectItems files = GetLeadingObjectItems (parameters, "files");

	GS::ObjectState answer;
	const auto addResult = answer.AddList<GS::ObjectState> ("executionResults");
	for (const GS::ObjectState& item : files)
		addResult (AddFileToEmbeddedLibrary (item, libraryFolder, overwriteExisting));
	return answer;
}

GS::ObjectState DeleteEmbeddedLibraryItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	IO::Location libraryFolder;
	if (!GetEmbeddedLibraryFolder (libraryFolder))
		return CreateErrorResponse (APIERR_GENERAL, FolderUnavailableMessage);
	const ObjectItems items = GetLeadingObjectItems (parameters, "embeddedLibraryItems");

	std::vector<GS::ObjectState> slots (items.size ());
	GS::Array<ItemToDelete> toDelete;
	GS::Array<IO::Location> batch;
	for (UInt32 i = 0; i < items.GetSize (); ++i) {
		GS::UniString path;
		if (!items[i].Get ("path", path) || path.IsEmpty ()) {
			slots[i] = CreateFailedExecutionResult (APIERR_BADPARS, "Missing path parameter.");
			continue;
		}
		IO::Location location;
		if (!IsEmbeddedItemPath (path) || !ItemLocation (libraryFolder, path, location)) {
			slots[i] = CreateFailedExecutionResult (APIERR_BADPARS, "Failed to delete the embedded library item on the given path.");
			continue;
		}
		slots[i] = CreateSuccessfulExecutionResult ();
		if (!Exists (location)) {
			slots[i] = DeleteItem (location);
			continue;
		}
		toDelete.Push ({ i, location });
		batch.Push (location);
	}
	if (!batch.IsEmpty () && ACAPI_LibraryManagement_DeleteEmbeddedLibItems (&batch, false, true) != NoError) {
		for (const ItemToDelete& item : toDelete)
			if (Exists (item.location))
				slots[item.index] = DeleteItem (item.location);
	}

	GS::ObjectState answer;
	const auto addResult = answer.AddList<GS::ObjectState> ("executionResults");
	for (GS::ObjectState& result : slots)
		addResult (std::move (result));
	return answer;
}

GS::ObjectState CreateFolderInEmbeddedLibraryCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString folderPath;
	if (!parameters.Get ("folderPath", folderPath) || folderPath.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing folderPath parameter.");
	IO::Location folder;
	if (GS::Optional<GS::ObjectState> failed = CreateEmbeddedLibraryFolderTree (folderPath, folder); failed.HasValue ())
		return *failed;
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState CopyFilesIntoEmbeddedLibraryCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	const ObjectItems files = GetLeadingObjectItems (parameters, "files");
	if (files.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "No files given.");
	GS::Array<IO::Location> locations;
	for (const GS::ObjectState& item : files) {
		GS::UniString path;
		if (!item.Get ("path", path) || path.IsEmpty ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "Missing path parameter.");
		const IO::File file (IO::Location (path), IO::File::Fail);
		if (file.GetStatus () != NoError)
			return CreateFailedExecutionResult (APIERR_BADPARS, "Failed to read the file on the path '" + path + "'.");
		locations.Push (file.GetLocation ());
	}
	GS::UniString targetFolder;
	parameters.Get ("targetFolder", targetFolder);
	bool overwriteIfExists = false;
	parameters.Get ("overwriteIfExists", overwriteIfExists);

	IO::Location folder;
	if (GS::Optional<GS::ObjectState> failed = CreateEmbeddedLibraryFolderTree (targetFolder, folder); failed.HasValue ())
		return *failed;
	if (GSErrCode err = ACAPI_LibraryManagement_CopyFilesIntoLibrary (&folder, &locations, &overwriteIfExists))
		return CreateFailedExecutionResult (err, "Failed to copy the files into the embedded library.");
	return CreateSuccessfulExecutionResult ();
}
