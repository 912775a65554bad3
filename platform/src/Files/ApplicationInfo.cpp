// The running application as the add-on reads it: release and caption, print and plot settings,
// the special folders, the open project's file and previews folder, the product's license texts
// and domains, the signed-in user, and quitting.
#include "Files/ProjectFile.hpp"
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/LicenseInfo.hpp"
#include "GSRoot/CH.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace acstub {

namespace {

// What a fresh Archicad shows: a signed-in user of one organization, printing the current view.
struct AppInfoState {
	// Guards the fields below. It is not recursive, so code that holds it must not call
	// GetProjectFilePath, SetProjectFilePath or another function here that locks it again.
	std::mutex mutex;
	std::string projectFile;		// empty: untitled
	// Holding no value means signed out; both GSID getters then fail with APIERR_GENERAL, whatever
	// organizationIds contains.
	std::optional<std::string> userId = std::string ("3f5c9a2e-8b1d-4e6f-9a7c-2d4b6e8f0a1c");
	std::vector<std::string> organizationIds = { "7a1e3c5b-2d4f-4a6b-8c9d-0e1f2a3b4c5d" };
	API_PrintPars printPars { 0, false, true, 100 };
	// Set by ACAPI_ProjectOperation_Quit and cleared only by a WholeStandIn reset, so it outlives
	// a lesser one.
	bool quitRequested = false;
};

// Being a function-local static, the state is built on first use, so code running during static
// initialization can reach it in any order. The reference comes back unlocked; callers take the
// mutex themselves.
AppInfoState& AppInfo ()
{
	static AppInfoState state;
	return state;
}

// Every reset forgets the project file, which makes the project untitled; the user, print settings
// and quit flag return to their defaults only at WholeStandIn depth.
void AppInfoReset (model::Session&, model::ResetDepth depth)
{
	AppInfoState& state = AppInfo ();
	std::lock_guard lock (state.mutex);
	state.projectFile.clear ();
	if (depth == model::ResetDepth::WholeStandIn) {
		// The defaults come from the member initializers, so they are written in one place. The
		// fields are copied one by one because a struct holding a std::mutex cannot be assigned.
		AppInfoState fresh;
		state.userId = fresh.userId;
		state.organizationIds = fresh.organizationIds;
		state.printPars = fresh.printPars;
		state.quitRequested = false;
	}
}

const model::DomainRegistration AppInfoDomain ({ "applicationInfo", 990, nullptr, AppInfoReset, nullptr, nullptr, nullptr, nullptr });

// The folders of Archicad's special folder ids 1 to 14, under the data folder.
const char* const AppInfoSpecFolderNames[] = {
	"Preferences", "GraphisoftPrefs", "GraphisoftHome", "Cache", "Data", "UserDocuments", "Temporary",
	"Application", "Defaults", "WebObjects", "Templates", "Help", "EmbeddedProjectLibrary", "EmbeddedProjectLibraryHotlink"
};

// The previews folder of a saved project is named by the hash of its location (and of the user
// it is opened as), below a folder of the application preferences.
std::string AppInfoPreviewsFolder (const IO::Location& project)
{
	UInt32 hash = project.GenerateHashValue ();
	// The user name is mixed in so that one location opened as two users gets two folders. The
	// multiplication is unsigned and wraps around on overflow.
	if (!project.GetUserName ().IsEmpty ())
		hash = project.GetUserName ().GenerateHashValue () + hash * 65599u;
	// Only composes the path, with the hash in decimal; SaveProjectAs creates the folder.
	return (std::filesystem::path (GetSpecialFolder (AppInfoSpecFolderNames[0])) / "ProjectPreviews" / std::to_string (hash)).string ();
}

// The size is the whole destination field. Callers pass sizeof of the array itself, so the field
// must be an array and not a pointer; longer text is cut to fit.
void AppInfoCopyText (const std::string& text, char* field, Int32 size)
{
	CHTruncate (text.c_str (), field, size, 0);
}

}

std::string GetApplicationFile ()
{
	return (std::filesystem::path (GetSpecialFolder ("Application")) / ("Archicad " + std::to_string (GetMainVersion ()) + ".app")).string ();
}

// Both the release number call and the license info read the build number from here, so their
// answers agree.
Int32 GetBuildNumber ()
{
	return 3000;
}

// Replaces the user and the organizations under one lock, so no reader sees the new user with the
// old organizations. Passing no user id signs the user out.
void SetSignedInUser (std::optional<std::string> userId, std::vector<std::string> organizationIds)
{
	std::lock_guard lock (AppInfo ().mutex);
	AppInfo ().userId = std::move (userId);
	AppInfo ().organizationIds = std::move (organizationIds);
}

void SetPrintSettings (Int8 printArea, bool grid, bool fixText, Int16 scale)
{
	std::lock_guard lock (AppInfo ().mutex);
	AppInfo ().printPars = API_PrintPars { printArea, grid, fixText, scale };
}

bool IsQuitRequested ()
{
	std::lock_guard lock (AppInfo ().mutex);
	return AppInfo ().quitRequested;
}

// Returns a copy made under the lock, which stays valid when another thread changes the path.
std::string GetProjectFilePath ()
{
	std::lock_guard lock (AppInfo ().mutex);
	return AppInfo ().projectFile;
}

// Stores the text as given, without checking it or making it absolute; an empty path makes the
// project untitled.
void model::SetProjectFilePath (const std::string& path)
{
	std::lock_guard lock (AppInfo ().mutex);
	AppInfo ().projectFile = path;
}

GSErrCode CheckFileNotInUse (const std::string& path)
{
	{
		// The inner block releases the session lock before GetProjectFilePath takes the other
		// mutex, so the two are not held together here.
		model::Session& session = model::TheSession ();
		model::Lock lock (session.mutex);
		if (!session.projectOpen)
			return NoError;
	}
	const std::string own = GetProjectFilePath ();
	if (own.empty () || path.empty ())
		return NoError;
	// Both must exist to be one file; a path that names nothing yet replaces nothing.
	std::error_code error;
	// Compares the files themselves rather than their spelling, so "a.pln" and "./a.pln" count as
	// one. If the comparison fails, for instance because a file is missing, the answer is NoError.
	return std::filesystem::equivalent (path, own, error) && !error ? ErrFileBusy : NoError;
}

// Returns an empty string on success and otherwise the problem. The file is written first, so a
// failed save leaves the recorded path as it was.
std::string SaveProjectAs (const std::string& path)
{
	if (std::string problem = SaveProjectFile (path); !problem.empty ())
		return problem;
	std::error_code error;
	// Made absolute so that a later change of the working directory does not alter which file the
	// project means.
	const std::string absolute = std::filesystem::absolute (path, error).string ();
	model::SetProjectFilePath (absolute);
	std::filesystem::create_directories (AppInfoPreviewsFolder (IO::Location (GS::UniString (absolute.c_str ()))), error);
	// By this point the file is written and its path recorded; a message here concerns the
	// previews folder alone.
	return error ? "cannot make the previews folder of " + path : std::string ();
}

}

using namespace acstub;

GSErrCode ACAPI_GetReleaseNumber (API_ServerApplicationInfo* serverApplicationInfo)
{
	// Call comes before the argument check, so an error from it is returned even when the pointer
	// is null. The other API functions here keep this order.
	if (GSErrCode err = Call ("ACAPI_GetReleaseNumber"))
		return err;
	if (serverApplicationInfo == nullptr)
		return APIERR_BADPARS;
	*serverApplicationInfo = API_ServerApplicationInfo { GetMainVersion (), 0, GetBuildNumber () };
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_GetMiscAppInfo (API_MiscAppInfo* appInfo)
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_GetMiscAppInfo"))
		return err;
	if (appInfo == nullptr)
		return APIERR_BADPARS;
	const std::string caption = GetProjectName ().ToUTF8 () + " - Archicad " + std::to_string (GetMainVersion ());
	AppInfoCopyText (caption, appInfo->caption, sizeof (appInfo->caption));
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_GetPrinterPars (API_PrintPars* printPars)
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_GetPrinterPars"))
		return err;
	if (printPars == nullptr)
		return APIERR_BADPARS;
	// Copied under the lock, so the four settings come from one SetPrintSettings call.
	std::lock_guard lock (AppInfo ().mutex);
	*printPars = AppInfo ().printPars;
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_GetMiscPrinterInfo (API_MiscPrinterInfo* printerInfo)
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_GetMiscPrinterInfo"))
		return err;
	if (printerInfo == nullptr)
		return APIERR_BADPARS;
	AppInfoCopyText ("Stand-in Printer", printerInfo->printerName, sizeof (printerInfo->printerName));
	printerInfo->orientation = true;
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_GetMiscPlotterInfo (API_MiscPlotterInfo* plotterInfo)
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_GetMiscPlotterInfo"))
		return err;
	if (plotterInfo == nullptr)
		return APIERR_BADPARS;
	AppInfoCopyText ("Stand-in Plotter", plotterInfo->plotterName, sizeof (plotterInfo->plotterName));
	AppInfoCopyText ("Large Format 36", plotterInfo->model, sizeof (plotterInfo->model));
	return NoError;
}

GSErrCode ACAPI_ProjectSettings_GetSpecFolder (API_SpecFolderID* specFolderID, IO::Location* location)
{
	// A null id is passed on as empty text, since the pointer is checked only afterwards.
	if (GSErrCode err = Call ("ACAPI_ProjectSettings_GetSpecFolder", specFolderID != nullptr ? std::to_string (*specFolderID) : std::string ()))
		return err;
	// Ids start at 1 and the table at 0: id 1 reads entry 0, "Preferences", and id 14 the last
	// entry. The upper bound must follow the table's length.
	if (specFolderID == nullptr || location == nullptr || *specFolderID < 1 || *specFolderID > 14)
		return APIERR_BADPARS;
	*location = IO::Location (GS::UniString (GetSpecialFolder (AppInfoSpecFolderNames[*specFolderID - 1]).c_str ()));
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Project (API_ProjectInfo* projectInfo)
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_Project"))
		return err;
	if (projectInfo == nullptr)
		return APIERR_BADPARS;
	{
		model::Session& session = model::TheSession ();
		model::Lock lock (session.mutex);
		if (!session.projectOpen)
			return APIERR_NOPLAN;
	}
	// Read once, so that untitled, location and projectPath all describe the same file even if the
	// path changes meanwhile.
	const std::string file = GetProjectFilePath ();
	*projectInfo = API_ProjectInfo {};
	projectInfo->untitled = file.empty ();
	projectInfo->teamwork = acstub::IsTeamworkProject ();
	if (projectInfo->teamwork) {
		projectInfo->userId = acstub::CurrentTeamworkMember ();
		// The team location needs both a server and a project name; without either, location_team
		// keeps its initial value.
		if (!acstub::TeamworkServerUrl ().IsEmpty () && !acstub::TeamworkProjectName ().IsEmpty ())
			projectInfo->location_team = new IO::Location (acstub::TeamworkProjectLocationText ());
	}
	if (!file.empty ())
		projectInfo->location = new IO::Location (GS::UniString (file.c_str ()));
	// Path and name are allocated for an untitled project too, the path then being empty text,
	// whereas location is set only when there is a file.
	projectInfo->projectPath = new GS::UniString (file.c_str ());
	projectInfo->projectName = new GS::UniString (GetProjectName ());
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Quit ()
{
	if (GSErrCode err = Call ("ACAPI_ProjectOperation_Quit"))
		return err;
	std::lock_guard lock (AppInfo ().mutex);
	// Only records the request; the process keeps running, and IsQuitRequested reports it.
	AppInfo ().quitRequested = true;
	return NoError;
}

namespace ACAPI {

namespace LicenseInfo {

ProductVersionInfo LicenseInfoManager::GetProductVersionInfo () const
{
	const std::string main = std::to_string (GetMainVersion ());
	const std::string language = GetLanguageVersion ();
	ProductVersionInfo info;
	info.productFamilyId = GS::UniString ("ARCHICAD");
	info.languageCode = GS::UniString (language.c_str ());
	info.buildNum = GetBuildNumber ();
	info.productName = GS::UniString ("Archicad");
	info.productType = GS::UniString ("FULL");
	// With main version 27 and language INT this reads "27.0.0 INT FULL".
	info.versionString = GS::UniString ((main + ".0.0 " + language + " FULL").c_str ());
	info.mainVersion = GS::UniString (main.c_str ());
	info.updateVersion = GS::UniString ("0");
	info.hotfixVersion = GS::UniString ("0");
	return info;
}

}

Result<bool> IsDomainAvailable (Domain domain)
{
	if (GSErrCode err = Call ("ACAPI::IsDomainAvailable", domain == Domain::Architecture ? "Architecture" : "MEP"))
		return Error { err, "The domain's license cannot be read." };
	return domain == Domain::Architecture || domain == Domain::MEP;
}

Result<GS::UniString> GetCEIPProjectID (const IO::Location& projectLocation)
{
	if (GSErrCode err = Call ("ACAPI::GetCEIPProjectID"))
		return Error { err, "The project's CEIP id cannot be read." };
	if (projectLocation.IsEmpty () || !IO::fileSystem.Exists (projectLocation))
		return Error { APIERR_BADPARS, "No project is at the location." };
	char text[16];
	// Eight hex digits and the terminator take 9 of the 16 characters; a hash of 0x1A2B gives
	// "CEIP-00001A2B".
	std::snprintf (text, sizeof (text), "%08X", static_cast<unsigned> (projectLocation.GenerateHashValue ()));
	return GS::UniString ((std::string ("CEIP-") + text).c_str ());
}

Result<GS::UniString> GSID::GetUserId () const
{
	if (GSErrCode err = Call ("ACAPI::GSID::GetUserId"))
		return Error { err, "The user id cannot be read." };
	// The token is compared before the sign-in state is read, so a wrong token gives
	// APIERR_BADPARS even when nobody is signed in.
	if (token != ACAPI_GetToken ())
		return Error { APIERR_BADPARS, "The token belongs to no add-on." };
	std::lock_guard lock (AppInfo ().mutex);
	if (!AppInfo ().userId.has_value ())
		return Error { APIERR_GENERAL, "No user is signed in." };
	return GS::UniString (AppInfo ().userId->c_str ());
}

Result<GS::HashSet<GS::UniString>> GSID::GetOrganizationIds () const
{
	if (GSErrCode err = Call ("ACAPI::GSID::GetOrganizationIds"))
		return Error { err, "The organization ids cannot be read." };
	if (token != ACAPI_GetToken ())
		return Error { APIERR_BADPARS, "The token belongs to no add-on." };
	std::lock_guard lock (AppInfo ().mutex);
	if (!AppInfo ().userId.has_value ())
		return Error { APIERR_GENERAL, "No user is signed in." };
	// A signed-in user without organizations gets an empty set, not an error; repeated ids
	// collapse into one.
	GS::HashSet<GS::UniString> ids;
	for (const std::string& id : AppInfo ().organizationIds)
		ids.Add (GS::UniString (id.c_str ()));
	return ids;
}

}
