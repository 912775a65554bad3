// The project operations of File: open a plan or an archive, start a new project, close it, save
// it in place or as a plan or archive, and save elements as a module. Real files in the stand-in's
// project file format; an archive is that file with its archive options, a module a project file
// that holds only the saved elements.
#include "Files/ProjectFile.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "ACAPI/APIReport.hpp"
#include "ACAPI/APISelection.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"
#include "StandIn/Windows.hpp"

#include <filesystem>
#include <mutex>
#include <unordered_set>

namespace acstub {

using namespace model;

namespace {

// The archive options of the open project, when its own file is an archive: an in-place save
// writes an archive again. Valid only while the project's file is still that path.
struct ProjOpsArchiveState {
	// Guards path and options together. An empty path means that no archive is remembered,
	// whatever options still holds.
	std::mutex            mutex;
	std::string           path;
	API_SavePars_PlanDump options {};
};

// Built on first use, so it is ready whatever order the static objects of the program are set up
// in.
ProjOpsArchiveState& ProjOpsArchive ()
{
	static ProjOpsArchiveState state;
	return state;
}

// Clearing the path is enough: ProjOpsArchiveOfProject hands out the options only when the
// remembered path equals a non-empty project path, so options left over from before are not read.
void ProjOpsReset (Session&, ResetDepth)
{
	std::lock_guard lock (ProjOpsArchive ().mutex);
	ProjOpsArchive ().path.clear ();
}

const DomainRegistration ProjOpsDomain ({ "projectOperations", 991, nullptr, ProjOpsReset, nullptr, nullptr, nullptr, nullptr });

std::string ProjOpsPath (const IO::Location* location)
{
	// A null location becomes an empty path, which ProjOpsIsUsablePath refuses, so callers need no
	// null check of their own before building a log key.
	if (location == nullptr)
		return {};
	GS::UniString path;
	location->ToPath (&path);
	return path.ToUTF8 ();
}

// Archicad's locations are whole paths.
bool ProjOpsIsUsablePath (const std::string& path)
{
	// A path with a NUL inside is refused because the system's file calls stop at the first NUL
	// and would reach a different, shorter path.
	return !path.empty () && path.find ('\0') == std::string::npos && std::filesystem::path (path).is_absolute ();
}

std::string ProjOpsFlag (bool value)
{
	return value ? "1" : "0";
}

// Starts with a space because it is appended to the type and path of the save call's key. With
// only textures and properties set it gives " autoRecover=0 textures=1 backgroundPicture=0
// properties=1 libraryParts=0".
std::string ProjOpsArchiveKey (const API_SavePars_PlanDump& options)
{
	return " autoRecover=" + ProjOpsFlag (options.asAutoRecover) + " textures=" + ProjOpsFlag (options.inclTextures) +
		   " backgroundPicture=" + ProjOpsFlag (options.inclBackgroundPicture) + " properties=" + ProjOpsFlag (options.inclProperties) +
		   " libraryParts=" + ProjOpsFlag (options.inclLibraryParts);
}

// ACAPI_ProjectOperation_Open reads these same four names back, so a name changed here must change
// there too. asAutoRecover is not written; after reopening an archive it has its zero value.
Json ProjOpsArchiveJson (const API_SavePars_PlanDump& options)
{
	return { { "textures", options.inclTextures },
			 { "backgroundPicture", options.inclBackgroundPicture },
			 { "properties", options.inclProperties },
			 { "libraryParts", options.inclLibraryParts } };
}

bool ProjOpsIsOpen ()
{
	// The lock ends with the return, so the answer holds for that moment only and later steps take
	// the lock again.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.projectOpen;
}

// Archicad refuses to replace or write the project while an undoable step runs.
bool ProjOpsInStep ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return InUndoScope (session);
}

// Writes the project with its options under the "archive" entry, the entry that marks a file as an
// archive. The session lock is held during the whole write, so the file shows one state of the
// project. An empty string from the writer means success.
GSErrCode ProjOpsWriteArchive (const std::string& path, const API_SavePars_PlanDump& options)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Json archive = { { "archive", ProjOpsArchiveJson (options) } };
	return WriteProjectStateFile (path, session.project, session.activeStory, archive).empty () ? NoError : APIERR_GENERAL;
}

// The path must be spelled exactly as GetProjectFilePath will return it, since the later check
// compares the strings and not the files they name.
void ProjOpsRememberArchive (const std::string& path, const API_SavePars_PlanDump& options)
{
	std::lock_guard lock (ProjOpsArchive ().mutex);
	ProjOpsArchive ().path = path;
	ProjOpsArchive ().options = options;
}

std::optional<API_SavePars_PlanDump> ProjOpsArchiveOfProject ()
{
	// The project's path is fetched before the archive mutex is taken, so that mutex is held only
	// while its own fields are read or set.
	const std::string own = GetProjectFilePath ();
	std::lock_guard lock (ProjOpsArchive ().mutex);
	// If the options belong to /a/x and the project's file is now /a/y, nothing is returned and an
	// in-place save writes a plain plan. A project without a file never matches.
	if (own.empty () || ProjOpsArchive ().path != own)
		return std::nullopt;
	return ProjOpsArchive ().options;
}

std::string ProjOpsAbsolute (const std::string& path)
{
	// With the error_code form a failure gives an empty path instead of an exception.
	std::error_code error;
	return std::filesystem::absolute (path, error).string ();
}

// Shared by both Save calls that take a target. Parameters are checked before the project's state,
// so a relative path gives APIERR_BADPARS even when no project is open.
GSErrCode ProjOpsSaveAs (const std::string& path, API_FTypeID type, const API_SavePars_PlanDump* options)
{
	if (!ProjOpsIsUsablePath (path))
		return APIERR_BADPARS;
	if (type != APIFType_PlanFile && type != APIFType_PlanDump)
		return APIERR_BADPARS;
	// An archive cannot be written without its options; the Save call without planDumpPars passes
	// null and therefore ends here for an archive type.
	if (type == APIFType_PlanDump && options == nullptr)
		return APIERR_BADPARS;
	if (!ProjOpsIsOpen ())
		return APIERR_NOPLAN;
	if (ProjOpsInStep ())
		return APIERR_REFUSEDCMD;
	// Sent only once all checks have passed. If the write then fails, the function returns without
	// the Save event, so a PreSave is not always followed by a Save.
	FireProjectEvent (APINotify_PreSave);
	if (type == APIFType_PlanFile) {
		if (!SaveProjectAs (path).empty ())
			return APIERR_GENERAL;
	} else {
		if (GSErrCode err = ProjOpsWriteArchive (path, *options); err != NoError)
			return err;
		// Only after a successful write does the project move to the new file, so a failed one
		// leaves its path alone. The path set and the path remembered come from the same call,
		// which lets ProjOpsArchiveOfProject match them.
		SetProjectFilePath (ProjOpsAbsolute (path));
		ProjOpsRememberArchive (ProjOpsAbsolute (path), *options);
	}
	FireProjectEvent (APINotify_Save);
	return NoError;
}

// Decides from which windows a module may be saved; with another type in front, ProjOpsModuleFile
// returns APIERR_REFUSEDCMD.
bool ProjOpsIsModelWindow (API_WindowTypeID type)
{
	switch (type) {
		case APIWind_FloorPlanID:
		case APIWind_SectionID:
		case APIWind_DetailID:
		case APIWind_ElevationID:
		case APIWind_InteriorElevationID:
			return true;
		default:
			return false;
	}
}

// Gives the wall that a window or door sits in, and APINULLGuid for other element types, which
// have no owner in this sense.
API_Guid ProjOpsOpeningOwner (const ElementData& element)
{
	switch (element.element.header.type.typeID) {
		case API_WindowID:	return element.element.window.owner;
		case API_DoorID:	return element.element.door.owner;
		default:			return APINULLGuid;
	}
}

// The module holds the chosen elements; a window or door brings its wall along and a wall its
// windows and doors, as neither is whole without the other.
GSErrCode ProjOpsModuleFile (const std::vector<API_Guid>& chosen, Json& file)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!ProjOpsIsModelWindow (CurrentDatabaseWindow ().typeID))
		return APIERR_REFUSEDCMD;
	// Being a set, it keeps an element once even if it was chosen twice or was also brought along
	// by another.
	std::unordered_set<API_Guid> kept;
	for (const API_Guid& guid : chosen) {
		// One unknown guid fails the whole call, before anything is built or written.
		const ElementData* element = FindElement (session.project, guid);
		if (element == nullptr)
			return APIERR_BADID;
		kept.insert (guid);
		if (const API_Guid owner = ProjOpsOpeningOwner (*element); FindElement (session.project, owner) != nullptr)
			kept.insert (owner);
	}
	// Runs after the first loop so that walls brought along by an opening count too. Choosing
	// window W in wall A, which also has door D, keeps W and A first, and this pass then adds D.
	// Each guid in elementOrder must be present in elements, or at throws.
	for (const API_Guid& guid : session.project.elementOrder)
		if (kept.count (ProjOpsOpeningOwner (*session.project.elements.at (guid))) > 0)
			kept.insert (guid);
	// The cutting down is done on a copy, so the open project keeps its elements.
	ProjectState module = session.project;
	// Walks the session's order and not the copy's, so erasing from the copy cannot disturb the
	// loop. The FindElement check passes over an element that is already gone from the copy.
	for (const API_Guid& guid : session.project.elementOrder)
		if (kept.count (guid) == 0 && FindElement (module, guid) != nullptr)
			EraseElement (module, guid);
	file = ProjectToJson (module, session.activeStory);
	return NoError;
}

}

}

using namespace acstub;

GSErrCode ACAPI_ProjectOperation_Open (const API_FileOpenPars* openPars)
{
	// The key is built before the parameters are checked, so it has to cope with a null openPars
	// itself.
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_Open", [&] {
			return openPars == nullptr ? std::string () :
				"type=" + std::to_string (openPars->fileTypeID) + " libGiven=" + ProjOpsFlag (openPars->libGiven) +
				" useStoredLib=" + ProjOpsFlag (openPars->useStoredLib) + " path=" + ProjOpsPath (openPars->file);
		}))
		return err;
	if (openPars == nullptr || openPars->file == nullptr)
		return APIERR_BADPARS;
	if (openPars->fileTypeID != APIFType_PlanFile && openPars->fileTypeID != APIFType_PlanDump)
		return APIERR_BADPARS;
	const std::string path = ProjOpsPath (openPars->file);
	std::error_code error;
	// The error_code form makes an unreadable path count as no regular file instead of throwing.
	if (!ProjOpsIsUsablePath (path) || !std::filesystem::is_regular_file (path, error))
		return APIERR_BADPARS;
	if (ProjOpsInStep () || IsModalDialogOpen ())
		return APIERR_REFUSEDCMD;
	// A plan opened as an archive, or an archive as a plan, is a file of the wrong type: an archive
	// is the file that names its options.
	std::optional<Json> archive;
	// Receives the file's archive options, or null for a plan. Null with APIFType_PlanFile
	// compares false with false and is accepted; options with APIFType_PlanFile compare true with
	// false and are not. The options are copied out because they are needed after the call.
	const auto ofItsType = [&] (const Json* options) {
		if (options != nullptr)
			archive = *options;
		return (options != nullptr) == (openPars->fileTypeID == APIFType_PlanDump);
	};
	// As Archicad's alert does, the report says what of the file does not read; the open project
	// stays as it was.
	if (const std::string problem = OpenProjectFileIf (path, ofItsType); !problem.empty ()) {
		WriteReportLine (GS::UniString (("The project file was not opened: " + problem).c_str ()), false);
		return APIERR_GENERAL;
	}
	if (archive.has_value ()) {
		API_SavePars_PlanDump options {};
		// An option the file does not name gets a default: textures and background picture off,
		// properties and library parts on.
		options.inclTextures = archive->value ("textures", false);
		options.inclBackgroundPicture = archive->value ("backgroundPicture", false);
		options.inclProperties = archive->value ("properties", true);
		options.inclLibraryParts = archive->value ("libraryParts", true);
		// Uses the path as the project now reports it, not the one passed in, so that a later
		// in-place save finds the options by equal strings.
		ProjOpsRememberArchive (GetProjectFilePath (), options);
	}
	FireProjectEvent (APINotify_Close);
	FireProjectEvent (APINotify_Open);
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_NewProject (const API_NewProjectPars* newProjectPars)
{
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_NewProject", [&] {
			return newProjectPars == nullptr ? std::string () : "newAndReset=" + ProjOpsFlag (newProjectPars->newAndReset);
		}))
		return err;
	if (newProjectPars == nullptr)
		return APIERR_BADPARS;
	if (ProjOpsInStep () || IsModalDialogOpen ())
		return APIERR_REFUSEDCMD;
	// Close is sent only if there was a project to close, and before NewProject, while the old one
	// is still in place.
	if (ProjOpsIsOpen ())
		FireProjectEvent (APINotify_Close);
	NewProject ();
	// newAndReset only selects which event is sent; NewProject is called the same way for both.
	FireProjectEvent (newProjectPars->newAndReset ? APINotify_NewAndReset : APINotify_New);
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Close ()
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_Close"))
		return err;
	if (!ProjOpsIsOpen ())
		return APIERR_NOPLAN;
	if (ProjOpsInStep () || IsModalDialogOpen ())
		return APIERR_REFUSEDCMD;
	// Sent before the project is cleared, so its data is still there at the time of the event.
	FireProjectEvent (APINotify_Close);
	ClearProject ();
	MarkProjectClosed ();
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Save ()
{
	// The window at the time of saving goes into the log: Archicad saves from the floor plan.
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_Save", [&] {
			return "inPlace window=" + std::to_string (CurrentDatabaseWindow ().typeID);
		}))
		return err;
	if (!ProjOpsIsOpen ())
		return APIERR_NOPLAN;
	const std::string own = GetProjectFilePath ();
	// A project that has no file yet cannot be saved in place; it needs a Save call with a path
	// first.
	if (own.empty () || ProjOpsInStep ())
		return APIERR_REFUSEDCMD;
	// Path and options are both taken before PreSave is sent, so the form of the file is settled
	// by then.
	const std::optional<API_SavePars_PlanDump> archive = ProjOpsArchiveOfProject ();
	FireProjectEvent (APINotify_PreSave);
	if (archive.has_value ()) {
		if (GSErrCode err = ProjOpsWriteArchive (own, *archive); err != NoError)
			return err;
	} else if (!SaveProjectFile (own).empty ()) {
		return APIERR_GENERAL;
	}
	FireProjectEvent (APINotify_Save);
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars)
{
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_Save", [&] {
			return fileSavePars == nullptr ? std::string () :
				"type=" + std::to_string (fileSavePars->fileTypeID) + " path=" + ProjOpsPath (fileSavePars->file);
		}))
		return err;
	if (fileSavePars == nullptr || fileSavePars->file == nullptr)
		return APIERR_BADPARS;
	// Null options limit this form to plan files.
	return ProjOpsSaveAs (ProjOpsPath (fileSavePars->file), fileSavePars->fileTypeID, nullptr);
}

GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars, const API_SavePars_PlanDump* planDumpPars)
{
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_Save", [&] {
			std::string key = fileSavePars == nullptr ? std::string () :
				"type=" + std::to_string (fileSavePars->fileTypeID) + " path=" + ProjOpsPath (fileSavePars->file);
			return planDumpPars == nullptr ? key : key + ProjOpsArchiveKey (*planDumpPars);
		}))
		return err;
	if (fileSavePars == nullptr || fileSavePars->file == nullptr)
		return APIERR_BADPARS;
	// For a plan file planDumpPars has no effect beyond the log key.
	return ProjOpsSaveAs (ProjOpsPath (fileSavePars->file), fileSavePars->fileTypeID, planDumpPars);
}

GSErrCode ACAPI_ProjectOperation_SaveAsModuleFile (const IO::Location* file, const GS::Array<API_Elem_Head>* elemHeads)
{
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_SaveAsModuleFile", [&] {
			return "path=" + ProjOpsPath (file) + (elemHeads == nullptr ? std::string (" selection") : " heads=" + std::to_string (elemHeads->GetSize ()));
		}))
		return err;
	const std::string path = ProjOpsPath (file);
	if (!ProjOpsIsUsablePath (path))
		return APIERR_BADPARS;
	std::vector<API_Guid> chosen;
	// A null array means the current selection, while an empty array is a bad parameter. The two
	// empty cases differ: no selection gives APIERR_NOSEL, no heads give APIERR_BADPARS.
	if (elemHeads == nullptr) {
		chosen = GetSelection ();
		if (chosen.empty ())
			return APIERR_NOSEL;
	} else {
		if (elemHeads->IsEmpty ())
			return APIERR_BADPARS;
		for (const API_Elem_Head& head : *elemHeads)
			chosen.push_back (head.guid);
	}
	Json module;
	// The module is complete in memory before the target is looked at, so a bad element or window
	// leaves an existing file untouched. Writing needs no session lock, as module is separate from
	// the project.
	if (GSErrCode err = ProjOpsModuleFile (chosen, module); err != NoError)
		return err;
	if (GSErrCode err = CheckFileNotInUse (path); err != NoError)
		return err;
	return WriteProjectFile (path, ProjectFileText (module)).empty () ? NoError : APIERR_GENERAL;
}
