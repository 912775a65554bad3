// Importing Favorites from files and exporting them: the .prefs format through the C functions,
// the per-Favorite XML files and the older .prf list through the Favorite manager.
#include "Commands/Favorites/FavoritesCommands.hpp"

#include "Commands/Favorites/FavoriteFolders.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"

#include <optional>

using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;

namespace {

// Prefs goes through the C functions, while Xml and LegacyPRF go through the Favorite manager.
// Both commands branch on this value, and on import only Xml accepts fileNames.
enum class FavoriteFileFormat { Prefs, Xml, LegacyPRF };

// The match is exact, so "XML" or an empty text gives no format, and both commands turn that into
// APIERR_BADPARS.
std::optional<FavoriteFileFormat> FavoriteFileFormatOf (const GS::UniString& name)
{
	if (name == "prefs")
		return FavoriteFileFormat::Prefs;
	if (name == "xml")
		return FavoriteFileFormat::Xml;
	if (name == "legacyPRF")
		return FavoriteFileFormat::LegacyPRF;
	return std::nullopt;
}

// The .prefs policies. "OverwriteExisting" and "RenameNew", the manager's names, mean what they
// say here too, so a caller who asked to keep both Favorites never loses one; any other text is
// taken as "Overwrite".
API_FavoriteNameConflictResolutionPolicy PrefsConflictPolicyOf (const GS::UniString& name)
{
	if (name == "Error")
		return API_FavoriteError;
	if (name == "Skip")
		return API_FavoriteSkip;
	if (name == "Append" || name == "RenameNew")
		return API_FavoriteAppend;
	return API_FavoriteOverwrite;
}

// Unknown text is refused here, where PrefsConflictPolicyOf falls back to a default. "Overwrite"
// and "Append" belong to the .prefs policies alone, so for the manager's formats they give no
// policy and the import stops before it starts.
std::optional<FavoriteManager::ConflictPolicy> ManagerConflictPolicyOf (const GS::UniString& name)
{
	if (name == "Error")
		return FavoriteManager::ConflictPolicy::Error;
	if (name == "Skip")
		return FavoriteManager::ConflictPolicy::Skip;
	if (name == "OverwriteExisting")
		return FavoriteManager::ConflictPolicy::OverwriteExisting;
	if (name == "RenameNew")
		return FavoriteManager::ConflictPolicy::RenameNew;
	return std::nullopt;
}

// A name that could reach past the folder (a separator, "." or "..") names no Favorite file in it.
bool IsFileNameInFolder (const GS::UniString& name)
{
	// "walls.xml" passes, while "sub/walls.xml", "C:walls.xml" and an empty name do not. The dots
	// are compared with the whole name, so "a..b.xml" is still accepted.
	return !name.IsEmpty () && name != "." && name != ".." && !name.Contains (GS::UniString ("/")) && !name.Contains (GS::UniString ("\\")) &&
		   !name.Contains (GS::UniString (":"));
}

// Shared by the check in Execute and by the failed append in ImportManagedFavorites, so a bad name
// gets the same answer from either place.
GS::ObjectState InvalidFileNameError (const GS::UniString& name)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid file name '%T' in fileNames: it must name a file in the folder, "
																	   "without '/', '\\' or ':', and be neither '.' nor '..'.",
																	   name.ToPrintf ()));
}

GS::ObjectState ImportPrefsFavorites (const GS::ObjectState& parameters, const IO::Location& location, const GS::Array<GS::UniString>& targetFolder)
{
	// The values set before each Get apply when the request leaves the field out: folders are not
	// imported and conflicts overwrite.
	bool importFolders = false;
	parameters.Get ("importFolders", importFolders);
	GS::UniString policyName ("Overwrite");
	parameters.Get ("conflictPolicy", policyName);
	GS::UniString firstConflictName;
	const GSErrCode err = ACAPI_Favorite_Import (location, targetFolder, importFolders, PrefsConflictPolicyOf (policyName), &firstConflictName);
	GS::ObjectState answer;
	// A name conflict is an answer here, not an error. With the policy "Error" the import can
	// return APIERR_NAMEALREADYUSED, and when it also names the conflict the caller receives
	// firstConflictName in a normal answer. The same code without a name goes on to the error
	// response. An import without conflicts answers with an empty object.
	if (err == NoError || (err == APIERR_NAMEALREADYUSED && !firstConflictName.IsEmpty ())) {
		if (!firstConflictName.IsEmpty ())
			answer.Add ("firstConflictName", firstConflictName);
		return answer;
	}
	return CreateErrorResponse (err, "ACAPI_Favorite_Import failed.");
}

GS::ObjectState ImportManagedFavorites (const GS::ObjectState& parameters, FavoriteFileFormat format, const GS::UniString& formatName,
										const IO::Location& location, const GS::Array<GS::UniString>* fileNames,
										const GS::Array<GS::UniString>* targetFolder)
{
	// The default differs from the .prefs import: a request without conflictPolicy overwrites
	// there and uses Error here.
	GS::UniString policyName ("Error");
	parameters.Get ("conflictPolicy", policyName);
	const std::optional<FavoriteManager::ConflictPolicy> policy = ManagerConflictPolicyOf (policyName);
	if (!policy.has_value ())
		return CreateErrorResponse (APIERR_BADPARS,
									GS::UniString::Printf ("The %T format does not take conflictPolicy '%T'; use Error, Skip, OverwriteExisting or RenameNew.",
														   formatName.ToPrintf (), policyName.ToPrintf ()));
	const FavoriteManager manager (ACAPI_GetToken ());
	// Stays unset when the caller gave no targetFolder, and the manager receives it that way. An
	// empty targetFolder list is something else: the lookup walks no names and yields the root
	// folder.
	std::optional<FavoriteFolder> folder;
	if (targetFolder != nullptr) {
		GS::UniString message;
		if (const GSErrCode err = FindFavoriteFolderOfPath (manager, *targetFolder, folder, message); err != NoError)
			return CreateErrorResponse (err, message);
	}
	ACAPI::Result<void> imported;
	if (format == FavoriteFileFormat::LegacyPRF) {
		imported = manager.ImportFavoritesFromLegacyPRF (location, *policy, folder);
	} else if (fileNames != nullptr) {
		// The locations are all built before the manager is called, so a name that cannot be
		// appended ends the command with nothing imported.
		std::vector<IO::Location> files;
		for (const GS::UniString& name : *fileNames) {
			// Each name needs a fresh copy, because AppendToLocal changes the location it is
			// called on. With one shared copy, the second file would be looked for beneath the
			// first.
			IO::Location file = location;
			if (file.AppendToLocal (IO::Name (name)) != NoError)
				return InvalidFileNameError (name);
			files.push_back (file);
		}
		imported = manager.ImportFavorites (files, *policy, folder);
	} else {
		// Reached only when fileNames was absent. A list that was given but is empty takes the
		// branch above and passes no files, so it does not turn into an import of everything.
		imported = manager.ImportAllFavorites (location, *policy, folder);
	}
	if (imported.IsErr ())
		return CreateErrorResponse (imported.UnwrapErr ().code, GS::UniString ("Failed to import favorites: ") + imported.UnwrapErr ().text);
	// An empty object is the success answer of an import, as with .prefs.
	return {};
}

// A null names pointer means every Favorite, while an empty list means an empty selection. Execute
// has already dealt with Prefs, so a format other than Xml is LegacyPRF here.
GS::ObjectState ExportManagedFavorites (FavoriteFileFormat format, const IO::Location& location, const GS::Array<GS::UniString>* names)
{
	const FavoriteManager manager (ACAPI_GetToken ());
	std::vector<ACAPI::Favorite::Favorite> favorites;
	if (names != nullptr) {
		for (const GS::UniString& name : *names) {
			// The names are resolved before the export begins, so one unknown name ends the
			// command with nothing exported.
			ACAPI::Result<ACAPI::Favorite::Favorite> found = manager.GetFavoriteByName (name);
			if (found.IsErr ())
				return CreateFailedExecutionResult (found.UnwrapErr ().code, GS::UniString::Printf ("Favorite '%T' not found.", name.ToPrintf ()));
			favorites.push_back (found.Unwrap ());
		}
	} else {
		// Exporting nothing would pass a failed listing off as an export of an empty project.
		ACAPI::Result<std::vector<ACAPI::Favorite::Favorite>> all = manager.GetAllFavorites ();
		if (all.IsErr ())
			return CreateFailedExecutionResult (all.UnwrapErr ().code, "Failed to export favorites.");
		favorites = std::move (all).Unwrap ();
	}
	ACAPI::Result<void> exported;
	if (format == FavoriteFileFormat::Xml) {
		exported = manager.ExportFavorites (favorites, location);
	} else {
		// The older format is given a local copy that is not const, so the caller's location stays
		// as it was.
		IO::Location file = location;
		exported = manager.ExportFavoritesToLegacyPRF (favorites, file);
	}
	if (exported.IsErr ())
		return CreateFailedExecutionResult (exported.UnwrapErr ().code, "Failed to export favorites.");
	return CreateSuccessfulExecutionResult ();
}

}

// The path, the format and the file names are checked in that order before an import function is
// called, so a malformed request changes no Favorites.
GS::ObjectState ImportFavoritesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString path;
	parameters.Get ("path", path);
	if (path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "path is required");
	GS::UniString formatName ("prefs");
	parameters.Get ("format", formatName);
	const std::optional<FavoriteFileFormat> format = FavoriteFileFormatOf (formatName);
	if (!format.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid format '%T'.", formatName.ToPrintf ()));
	GS::Array<GS::UniString> fileNames;
	// Whether the field was present is kept apart from its content, because the two cases lead to
	// different imports later.
	const bool hasFileNames = parameters.Get ("fileNames", fileNames);
	if (hasFileNames && *format != FavoriteFileFormat::Xml)
		return CreateErrorResponse (APIERR_BADPARS, "fileNames can only be given with the xml format.");
	for (const GS::UniString& name : fileNames)
		if (!IsFileNameInFolder (name))
			return InvalidFileNameError (name);
	GS::Array<GS::UniString> targetFolder;
	const bool hasTargetFolder = parameters.Get ("targetFolder", targetFolder);
	const IO::Location location (path);

	// The .prefs import takes the target folder without the presence flag, so an absent
	// targetFolder and an empty one are the same to it. The manager's formats below tell them
	// apart through the null pointer.
	if (*format == FavoriteFileFormat::Prefs)
		return ImportPrefsFavorites (parameters, location, targetFolder);
	return ImportManagedFavorites (parameters, *format, formatName, location, hasFileNames ? &fileNames : nullptr,
								   hasTargetFolder ? &targetFolder : nullptr);
}

// Failures and success are both reported as execution results here, whereas the import answers
// with error responses or a plain object. Keep the two shapes apart when sharing code between the
// commands.
GS::ObjectState ExportFavoritesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString path;
	parameters.Get ("path", path);
	if (path.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "path is required");
	GS::UniString formatName ("prefs");
	parameters.Get ("format", formatName);
	const std::optional<FavoriteFileFormat> format = FavoriteFileFormatOf (formatName);
	if (!format.has_value ())
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString::Printf ("Invalid format '%T'.", formatName.ToPrintf ()));
	const IO::Location location (path);
	GS::Array<GS::UniString> names;
	const bool hasNames = parameters.Get ("names", names);

	if (*format == FavoriteFileFormat::Prefs) {
		// As in ExportManagedFavorites, null stands for no selection by name. An empty list from
		// the caller is passed on as an empty list.
		if (const GSErrCode err = ACAPI_Favorite_Export (location, hasNames ? &names : nullptr); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to export favorites.");
		return CreateSuccessfulExecutionResult ();
	}
	return ExportManagedFavorites (*format, location, hasNames ? &names : nullptr);
}
