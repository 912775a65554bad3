// Opening, starting, closing and saving projects, and writing module and archive files through
// Archicad's project operations. Each answers an execution result; none opens an undoable step.
#include "Commands/Project/Files/FilesCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "InputOutput/Location.hpp"
#include "Services/ProjectSteps.hpp"
#include "Framework/ObjectItems.hpp"

#include <filesystem>

namespace {

// Runs the project-level file commands: each reads its parameters, refuses unusable ones before
// calling Archicad, and turns the returned error code into an execution result. Saving takes one
// of two routes. An absent path, or one that names the open project's own file, leads to a save in
// place, which needs the floor plan in front; another path is written as a plan file. Module and
// archive exports fill their own records and have no such in-place route. No state is kept between
// calls.
GS::UniString ReadProjectFileText (const GS::ObjectState& parameters, const char* field)
{
	GS::UniString text;
	parameters.Get (field, text);
	return text;
}

// The fallback is written first and then offered to Get, so a missing field leaves it standing.
// This lets a caller choose true or false as the default for each flag.
bool ReadProjectFileFlag (const GS::ObjectState& parameters, const char* field, bool fallback)
{
	bool value = fallback;
	parameters.Get (field, value);
	return value;
}

// The file type Archicad opens a project file as, by its extension in any letter case.
API_FTypeID ProjectFileTypeOfName (const GS::UniString& name)
{
	// Walks back from the end to just after the last dot. For "house.v2.pln" it stops at 9, so the
	// extension is "pln" and the earlier dot plays no part.
	USize dot = name.GetLength ();
	while (dot > 0 && name[dot - 1] != '.')
		--dot;
	// Zero means the name holds no dot at all. A name that ends in a dot gets past this test with
	// an empty extension and falls through to the final return.
	if (dot == 0)
		return APIFType_None;
	GS::UniString extension = name.GetSubstring (dot, name.GetLength () - dot);
	extension.ToLowerCase ();
	if (extension == "pln")
		return APIFType_PlanFile;
	if (extension == "pla")
		return APIFType_PlanDump;
	return APIFType_None;
}

// Texts that differ only in letter case name one file only where the file system ignores case;
// the file system itself tells, by whether both paths reach the same file.
bool IsSameProjectFile (const GS::UniString& own, const GS::UniString& given)
{
	if (own == given)
		return true;
	// Paths that differ in more than letter case are settled here as different, without touching
	// the disk.
	if (!own.IsEqual (given, GS::CaseInsensitive))
		return false;
	// With an error code passed in, equivalent reports a failed lookup through it instead of
	// throwing. A failure counts as "not the same file".
	std::error_code error;
	return std::filesystem::equivalent (std::filesystem::path (own.ToUTF8 ()), std::filesystem::path (given.ToUTF8 ()), error) && !error;
}

bool IsOwnProjectFile (const IO::Location& given)
{
	// Zeroed so that the pointers released below are null if the call fills in nothing; deleting
	// null does nothing.
	API_ProjectInfo info {};
	const GSErrCode err = ACAPI_ProjectOperation_Project (&info);
	bool same = false;
	// An untitled project has no file of its own yet, so no given path can match it.
	if (err == NoError && !info.untitled && info.location != nullptr)
		same = IsSameProjectFile (info.location->ToDisplayText (), given.ToDisplayText ());
	// The record's location and name objects belong to this function after the call. They are
	// released only after the comparison, which still reads the location, and on success and
	// failure alike.
	delete info.location;
	delete info.location_team;
	delete info.projectPath;
	delete info.projectName;
	return same;
}

// Archicad saves a project in place from the floor plan; the user's window comes back afterwards,
// also when the save fails.
GS::ObjectState SaveProjectInPlace ()
{
	// Both variables are declared ahead of the guard because locals are destroyed in reverse
	// order: the guard must run while they still exist.
	bool switched = false;
	API_WindowInfo previous {};
	ScopeExitGuard restoreWindow (WindowRestorer (switched, previous));
	// If the current window can't be read, or is the floor plan already, nothing is switched and
	// the save goes ahead from where it is.
	if (ACAPI_Window_GetCurrentWindow (&previous) == NoError && previous.typeID != APIWind_FloorPlanID) {
		API_WindowInfo floorPlan {};
		floorPlan.typeID = APIWind_FloorPlanID;
		// Set only when the change worked, so the restorer can tell whether there is a switch to
		// undo. A refused change doesn't stop the save from being tried.
		switched = ACAPI_Window_ChangeWindow (&floorPlan) == NoError;
	}
	if (const GSErrCode err = ACAPI_ProjectOperation_Save (); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to save the project.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState OpenProjectCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString path;
	if (!parameters.Get ("projectFilePath", path))
		return CreateFailedExecutionResult (APIERR_BADPARS, "projectFilePath parameter is missing");
	IO::Location location (path);
	IO::Name name;
	// Fails for a location without a usable last part, which leaves no name to take the extension
	// from.
	if (location.GetLastLocalName (&name) != NoError)
		return CreateFailedExecutionResult (APIERR_BADPARS, "projectFilePath parameter is invalid");
	const API_FTypeID type = ProjectFileTypeOfName (name.ToString ());
	if (type == APIFType_None)
		return CreateFailedExecutionResult (APIERR_BADPARS, "projectFilePath parameter is invalid, the extension must be pln or pla");

	API_FileOpenPars openPars {};
	openPars.fileTypeID = type;
	// No library set is handed over; the project opens with the libraries stored in it.
	openPars.libGiven = false;
	openPars.useStoredLib = true;
	// The record only points at the local location, which therefore has to live until the open
	// call returns.
	openPars.file = &location;
	if (const GSErrCode err = ACAPI_ProjectOperation_Open (&openPars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to open the given project");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState NewProjectCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_NewProjectPars newPars {};
	newPars.newAndReset = ReadProjectFileFlag (parameters, "newAndReset", false);
	if (const GSErrCode err = ACAPI_ProjectOperation_NewProject (&newPars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to start a new project. Archicad might have refused the command, for example while a dialog is open or in a Teamwork project.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState CloseProjectCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Whatever code Archicad returns is replaced by one general failure code, so callers can't
	// tell the reasons apart.
	if (ACAPI_ProjectOperation_Close () != NoError)
		return CreateFailedExecutionResult (APIERR_COMMANDFAILED, "Failed to close the project. There might be none currently open.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SaveProjectCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString path = ReadProjectFileText (parameters, "projectPath");
	if (path.IsEmpty ())
		return SaveProjectInPlace ();
	IO::Location location (path);
	// Giving the open project's own path means the same as giving none. The check has to come
	// before the save record is built, since that route writes to a given file rather than in
	// place.
	if (IsOwnProjectFile (location))
		return SaveProjectInPlace ();

	API_FileSavePars savePars {};
	savePars.fileTypeID = APIFType_PlanFile;
	savePars.file = &location;
	if (const GSErrCode err = ACAPI_ProjectOperation_Save (&savePars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to save the project to the given path.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SaveAsModuleFileCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString path = ReadProjectFileText (parameters, "moduleFilePath");
	if (path.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "moduleFilePath is missing.");
	ObjectItems elements;
	// Remembers whether a list was supplied, because an omitted list and a list without usable
	// items lead to different outcomes below.
	const bool elementsGiven = parameters.Contains ("elements") && GetObjectItems (parameters, "elements", elements);
	GS::Array<API_Elem_Head> heads;
	for (const GS::ObjectState& item : elements) {
		GS::ObjectState elementId;
		// Items without an elementId are skipped, not refused: three items of which two carry one
		// give two heads.
		if (!item.Get ("elementId", elementId))
			continue;
		API_Elem_Head head {};
		head.guid = GetGuidFromObjectState (elementId);
		heads.Push (head);
	}
	// Without this stop, a list with nothing usable in it would go on to the export as an empty
	// array.
	if (elementsGiven && heads.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "elements was given but holds no item with an elementId; omit the parameter to export the current selection.");

	const IO::Location location (path);
	// A null list asks Archicad for the current selection, while a pointer to heads limits the
	// module to those elements.
	if (const GSErrCode err = ACAPI_ProjectOperation_SaveAsModuleFile (&location, elementsGiven ? &heads : nullptr); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to save the module file: no elements to save (nothing selected?), the current window is not a model window, or the file cannot be written.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SaveProjectAsArchiveCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString path = ReadProjectFileText (parameters, "archiveFilePath");
	if (path.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "archiveFilePath is missing.");
	API_SavePars_PlanDump archivePars {};
	archivePars.asAutoRecover = false;
	// Library parts and properties are included unless the caller turns them off; textures and the
	// background picture are left out unless asked for.
	archivePars.inclLibraryParts = ReadProjectFileFlag (parameters, "includeLibraryParts", true);
	archivePars.inclProperties = ReadProjectFileFlag (parameters, "includeProperties", true);
	archivePars.inclTextures = ReadProjectFileFlag (parameters, "includeTextures", false);
	archivePars.inclBackgroundPicture = ReadProjectFileFlag (parameters, "includeBackgroundPicture", false);

	IO::Location location (path);
	API_FileSavePars savePars {};
	savePars.fileTypeID = APIFType_PlanDump;
	savePars.file = &location;
	// The first record says where and as what type to save, the second carries the options for
	// that type, so the two have to agree on the archive format.
	if (const GSErrCode err = ACAPI_ProjectOperation_Save (&savePars, &archivePars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to save the project as an archive: no project is open, or the file cannot be written.");
	return CreateSuccessfulExecutionResult ();
}
