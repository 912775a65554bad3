// What a script learns of the add-on, the running Archicad, its printer and plotter, the signed-in
// user and the special folders, and the commands that quit Archicad or hide and show it.
#include "Commands/Application/ApplicationCommands.hpp"
#include "Framework/AddOnVersion.hpp"

#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/LicenseInfo.hpp"
#include "InputOutput/Location.hpp"

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Archicad hands the project info's locations and texts over to the caller.
struct AppInfoProjectInfo {
	// The braces zero the whole record, so when the query fails without filling it in, the four
	// pointers are null and the deletes in the destructor do nothing.
	API_ProjectInfo info {};
	GSErrCode       result = NoError;

	// A failed query still gives a constructed object. The error is kept in result, and callers
	// notice it through a null answer from FileLocation.
	AppInfoProjectInfo () { result = ACAPI_ProjectOperation_Project (&info); }
	~AppInfoProjectInfo ()
	{
		delete info.location;
		delete info.location_team;
		delete info.projectPath;
		delete info.projectName;
	}
	// A copy would hold the same four pointers and delete them a second time, so the object can be
	// neither copied nor assigned.
	AppInfoProjectInfo (const AppInfoProjectInfo&) = delete;
	AppInfoProjectInfo& operator= (const AppInfoProjectInfo&) = delete;

	// The saved project's file location; null for a project that is untitled or not read.
	const IO::Location* FileLocation () const
	{
		// The pointer handed out stays owned by this object and dies with it, so a caller has to
		// keep the object alive for as long as it uses the location.
		if (result != NoError || info.untitled)
			return nullptr;
		return info.teamwork ? info.location_team : info.location;
	}
};

// Reads up to the terminating zero, so each caller first writes a zero into the last byte of the
// fixed-size array it passes.
GS::UniString AppInfoSingleByteText (const char* text)
{
	return GS::UniString (text, CC_Default);
}

struct AppInfoSpecFolder {
	const char*      keyword;
	API_SpecFolderID id;
};

// GetSpecialFoldersCommand compares a requested name with these keywords exactly, case included. A
// folder that Archicad can name by an id needs only a row here; ProjectPreviews has none because
// its path has to be searched for.
const AppInfoSpecFolder AppInfoSpecFolders[] = {
	{ "ApplicationPrefs", API_ApplicationPrefsFolderID },
	{ "GraphisoftPrefs", API_GraphisoftPrefsFolderID },
	{ "GraphisoftHome", API_GraphisoftHomeFolderID },
	{ "Cache", API_CacheFolderID },
	{ "Data", API_DataFolderID },
	{ "UserDocuments", API_UserDocumentsFolderID },
	{ "Temporary", API_TemporaryFolderID },
	{ "Application", API_ApplicationFolderID },
	{ "Defaults", API_DefaultsFolderID },
	{ "WebObjects", API_WebObjectsFolderID },
	{ "Templates", API_TemplatesFolderID },
	{ "Help", API_HelpFolderID },
	{ "EmbeddedProjectLibrary", API_EmbeddedProjectLibraryFolderID },
	{ "EmbeddedProjectLibraryHotlink", API_EmbeddedProjectLibraryHotlinkFolderID },
};

// Builds a one-field object that the caller can return as it is or extend with further Add calls.
// Forwarding keeps a temporary value a temporary on its way into Add.
template <typename V>
GS::ObjectState AppInfoObject (const char* name, V&& value)
{
	GS::ObjectState object;
	object.Add (name, std::forward<V> (value));
	return object;
}

GS::ObjectState AppInfoPathItem (const IO::Location& location)
{
	return AppInfoObject ("path", location.ToDisplayText ());
}

// The previews folder sits below one of the application preferences' subfolders, named by the
// hash of the project's location and of the user it is opened as.
GS::ObjectState GetProjectPreviewsFolder ()
{
	// Has to live to the end of the function, since projectLocation points into it.
	const AppInfoProjectInfo project;
	const IO::Location* projectLocation = project.FileLocation ();
	if (projectLocation == nullptr)
		return CreateErrorResponse (APIERR_NOPLAN, "ProjectPreviews requires a saved project.");

	// Unsigned 32-bit arithmetic, which wraps on overflow by definition. With a location hash of 2
	// and a user name hash of 5 the result is 5 + 2 * 65599 = 131203; with no user name the
	// location's hash is used unchanged.
	UInt32 hash = projectLocation->GenerateHashValue ();
	const GS::UniString userName = projectLocation->GetUserName ();
	if (!userName.IsEmpty ())
		hash = userName.GenerateHashValue () + hash * 65599u;
	// The largest 32-bit value, 4294967295, has ten digits, so with its terminator it takes 11 of
	// the 16 bytes. The folder name is the plain decimal number, without padding.
	char nameText[16];
	std::snprintf (nameText, sizeof (nameText), "%lu", static_cast<unsigned long> (hash));
	const IO::Name name { GS::UniString (nameText) };

	API_SpecFolderID baseId = API_ApplicationPrefsFolderID;
	IO::Location base;
	ACAPI_ProjectSettings_GetSpecFolder (&baseId, &base);
	std::optional<IO::Location> found;
	// If the preferences folder cannot be opened the search is skipped, found stays empty, and the
	// error after the search answers for that case as well.
	const IO::Folder baseFolder (base, IO::Folder::Fail);
	if (baseFolder.GetStatus () == NoError) {
		baseFolder.Enumerate ([&] (const IO::Name& entry, bool isFolder) {
			// The callback returns nothing and so cannot end the enumeration. Once a match is
			// stored the remaining entries are passed over, which makes the first match the one
			// that counts.
			if (found.has_value () || !isFolder)
				return;
			// AppendToLocal changes the location in place, so each entry starts from a fresh copy
			// of the base path.
			IO::Location sub = base;
			if (sub.AppendToLocal (entry) != NoError)
				return;
			const IO::Folder subFolder (sub, IO::Folder::Fail);
			bool contains = false;
			// The order matters: contains means something only after a call without error, and sub
			// is extended by the name only once the folder is known to hold it. What is stored is
			// base, then the subfolder, then the hash name.
			if (subFolder.Contains (name, &contains) == NoError && contains && sub.AppendToLocal (name) == NoError)
				found = sub;
		});
	}
	if (!found.has_value ())
		return CreateErrorResponse (APIERR_GENERAL, "Failed to find the previews folder of the current project.");
	return AppInfoPathItem (*found);
}

}

GS::ObjectState GetAddOnVersionCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return AppInfoObject ("version", GS::UniString (AddOnVersion));
}

GS::ObjectState GetArchicadLocationCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	IO::Location location;
	// NoError is zero, so a condition that declares err enters its branch on failure only. The
	// same form is used throughout these commands.
	if (GSErrCode err = IO::fileSystem.GetSpecialLocation (IO::FileSystem::ApplicationFile, &location))
		return CreateErrorResponse (err, "Failed to get the location of the Archicad application!");
	return AppInfoObject ("archicadLocation", location.ToDisplayText ());
}

GS::ObjectState GetArchicadReleaseInfoCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_ServerApplicationInfo release {};
	// Zeros in place of the versions would pass for an answer.
	if (const GSErrCode err = ACAPI_GetReleaseNumber (&release); err != NoError)
		return CreateErrorResponse (err, "Failed to get the release number of Archicad.");
	GS::ObjectState response;
	response.Add ("mainVersion", static_cast<Int32> (release.mainVersion));
	response.Add ("releaseVersion", static_cast<Int32> (release.releaseVersion));
	response.Add ("buildNumber", release.buildNum);

	// The caption is an extra: if it cannot be read, the field is left out and the version numbers
	// already gathered are still returned.
	API_MiscAppInfo appInfo {};
	if (ACAPI_ProjectOperation_GetMiscAppInfo (&appInfo) == NoError) {
		// Ends the text inside the array even if the caption fills it completely.
		appInfo.caption[sizeof (appInfo.caption) - 1] = '\0';
		response.Add ("caption", AppInfoSingleByteText (appInfo.caption));
	}
	return response;
}

GS::ObjectState GetProductVersionInfoCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	const ACAPI::LicenseInfo::LicenseInfoManager manager (ACAPI_GetToken ());
	const ACAPI::LicenseInfo::ProductVersionInfo info = manager.GetProductVersionInfo ();
	GS::ObjectState response;
	response.Add ("productFamilyId", info.GetProductFamilyId ());
	response.Add ("languageCode", info.GetGSLanguageCode ());
	response.Add ("buildNumber", info.GetBuildNum ());
	response.Add ("productName", info.GetProductName ());
	response.Add ("productType", info.GetGSProductType ());
	response.Add ("versionString", info.GetAppVersionString ());
	response.Add ("mainVersion", info.GetMainVersionString ());
	response.Add ("updateVersion", info.GetUpdateVersionString ());
	response.Add ("hotfixVersion", info.GetHotfixVersionString ());

	// The list is created before anything is known to be available, so scripts find the field even
	// when it is empty. Calling domains appends an entry.
	const auto& domains = response.AddList<GS::UniString> ("availableDomains");
	// A query that fails counts as a domain that is not available.
	if (ACAPI::IsDomainAvailable (ACAPI::Domain::Architecture).UnwrapOr (false))
		domains (GS::UniString ("Architecture"));
	if (ACAPI::IsDomainAvailable (ACAPI::Domain::MEP).UnwrapOr (false))
		domains (GS::UniString ("MEP"));

	const AppInfoProjectInfo project;
	if (const IO::Location* location = project.FileLocation (); location != nullptr) {
		// An error is turned into an empty text, so a failed query and an empty id both end in the
		// field being left out.
		const GS::UniString ceipId = ACAPI::GetCEIPProjectID (*location).UnwrapOr (GS::UniString ());
		if (!ceipId.IsEmpty ())
			response.Add ("ceipProjectId", ceipId);
	}
	return response;
}

GS::ObjectState GetPrinterInfoCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_PrintPars printPars {};
	if (GSErrCode err = ACAPI_ProjectOperation_GetPrinterPars (&printPars))
		return CreateErrorResponse (err, "Failed to get the print settings.");
	static const char* const areaNames[] = { "currentView", "entireDrawing", "marquee" };
	// The names stand in the order of the printArea values: 0 is currentView, 1 entireDrawing, 2
	// marquee. The check keeps the index inside the array, so a value such as 3 or -1 is reported
	// as "unknown".
	const bool named = printPars.printArea >= 0 && printPars.printArea < 3;
	GS::ObjectState response;
	response.Add ("printArea", GS::UniString (named ? areaNames[printPars.printArea] : "unknown"));
	response.Add ("grid", printPars.grid);
	response.Add ("fixText", printPars.fixText);
	response.Add ("scale", static_cast<Int32> (printPars.scale));
	return response;
}

GS::ObjectState GetPrinterAndPlotterInfoCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::ObjectState response;
	API_MiscPrinterInfo printer {};
	// Printer and plotter are queried independently. A failure becomes an error object under its
	// own field, so the other device is still reported.
	if (GSErrCode err = ACAPI_ProjectOperation_GetMiscPrinterInfo (&printer)) {
		response.Add ("printer", CreateErrorResponse (err, "Failed to get the printer info."));
	} else {
		printer.printerName[sizeof (printer.printerName) - 1] = '\0';
		GS::ObjectState printerState = AppInfoObject ("name", AppInfoSingleByteText (printer.printerName));
		printerState.Add ("portrait", printer.orientation);
		response.Add ("printer", printerState);
	}
	API_MiscPlotterInfo plotter {};
	if (GSErrCode err = ACAPI_ProjectOperation_GetMiscPlotterInfo (&plotter)) {
		response.Add ("plotter", CreateErrorResponse (err, "Failed to get the plotter info."));
	} else {
		// Both texts are ended in their last byte before they are converted, as the printer's name
		// is above.
		plotter.plotterName[sizeof (plotter.plotterName) - 1] = '\0';
		plotter.model[sizeof (plotter.model) - 1] = '\0';
		GS::ObjectState plotterState = AppInfoObject ("name", AppInfoSingleByteText (plotter.plotterName));
		plotterState.Add ("model", AppInfoSingleByteText (plotter.model));
		response.Add ("plotter", plotterState);
	}
	return response;
}

GS::ObjectState GetUserGSIDCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	const ACAPI::GSID gsid (ACAPI_GetToken ());
	const auto userId = gsid.GetUserId ();
	// Without a user id the command ends in an error, whereas organization ids that cannot be read
	// only leave their list empty.
	if (userId.IsErr ())
		return CreateErrorResponse (APIERR_GENERAL, "Failed to get GSID user ID. User may not be signed in.");
	GS::ObjectState response = AppInfoObject ("userId", userId.Unwrap ());
	const auto& organizations = response.AddList<GS::UniString> ("organizationIds");
	if (const auto ids = gsid.GetOrganizationIds (); ids.IsOk ())
		for (const GS::UniString& id : ids.Unwrap ())
			organizations (id);
	return response;
}

GS::ObjectState GetSpecialFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> folderTypes;
	parameters.Get ("folderTypes", folderTypes);

	GS::ObjectState response;
	// Gets one entry for each requested type, in the order of the request, holding either a path
	// or an error. Scripts can therefore match answers to requests by position, and a type asked
	// for twice is answered twice.
	const auto& folderPaths = response.AddList<GS::ObjectState> ("folderPaths");
	for (const GS::UniString& folderType : folderTypes) {
		if (folderType == GS::UniString ("ProjectPreviews")) {
			folderPaths (GetProjectPreviewsFolder ());
			continue;
		}
		// Stays null when no keyword matches. The keywords in the table all differ, so at most one
		// row can set it.
		const AppInfoSpecFolder* known = nullptr;
		for (const AppInfoSpecFolder& folder : AppInfoSpecFolders)
			if (folderType == GS::UniString (folder.keyword))
				known = &folder;
		if (known == nullptr) {
			folderPaths (CreateErrorResponse (APIERR_BADPARS, GS::UniString ("Invalid folder type: ") + folderType));
			continue;
		}
		// known points into a constant table, while the call is given the address of a variable of
		// its own.
		API_SpecFolderID id = known->id;
		IO::Location location;
		if (GSErrCode err = ACAPI_ProjectSettings_GetSpecFolder (&id, &location))
			folderPaths (CreateErrorResponse (err, GS::UniString ("Failed to get the path of the special folder: ") + folderType));
		else
			folderPaths (AppInfoPathItem (location));
	}
	return response;
}

GS::ObjectState QuitArchicadCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Archicad's own code is not passed on: scripts check for the one fixed code.
	if (ACAPI_ProjectOperation_Quit () != NoError)
		return CreateFailedExecutionResult (APIERR_COMMANDFAILED, "Failed to quit Archicad!");
	return CreateSuccessfulExecutionResult ();
}

// The add-on is built for macOS, where Archicad cannot be hidden and shown from outside.
GS::ObjectState GetArchicadVisibilityCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return CreateErrorResponse (APIERR_NOTSUPPORTED, "Supported on Windows only.");
}

// Answers with a failed execution result, as QuitArchicadCommand does on failure, while the query
// above answers with a plain error response.
GS::ObjectState SetArchicadVisibilityCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "Supported on Windows only.");
}
