// Renaming, deleting and moving Favorites given by their names, each batch in one undoable step
// with one execution result per name.
#include "Commands/Favorites/FavoriteFolders.hpp"
#include "Commands/Favorites/FavoritesCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"
#include "Framework/ObjectItems.hpp"

using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;

namespace {

GS::ObjectState ResultOfFavoriteCall (GSErrCode err, const char* failure)
{
	return err == NoError ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (err, failure);
}

GS::ObjectState RenameFavoriteOfItem (const GS::ObjectState& rename)
{
	// An absent name is handed to Archicad as the empty one, which it refuses with its own code.
	GS::UniString oldName;
	GS::UniString newName;
	rename.Get ("oldName", oldName);
	rename.Get ("newName", newName);
	return ResultOfFavoriteCall (ACAPI_Favorite_Rename (oldName, newName), "Failed to rename favorite");
}

// The names of a list field; an absent one reads as empty. False for a field that holds anything
// but a list of texts, which the input schema keeps out of calls that pass it.
bool ReadNames (const GS::ObjectState& parameters, const char* field, GS::Array<GS::UniString>& names)
{
	return parameters.Get (field, names) || !parameters.Contains (field);
}

GS::UniString InvalidParameter (const char* field)
{
	return GS::UniString ("Invalid '") + field + "' parameter.";
}

GS::ObjectState MoveFavoriteByName (const FavoriteManager& manager, const GS::UniString& name, const FavoriteFolder& target)
{
	const ACAPI::Result<ACAPI::Favorite::Favorite> favorite = manager.GetFavoriteByName (name);
	if (favorite.IsErr ())
		return CreateFailedExecutionResult (favorite.UnwrapErr ().code, GS::UniString::Printf ("Favorite '%T' not found.", name.ToPrintf ()));
	const ACAPI::Result<void> moved = manager.MoveFavorite (favorite.Unwrap (), target);
	if (moved.IsErr ())
		return CreateFailedExecutionResult (moved.UnwrapErr ().code, GS::UniString::Printf ("Failed to move Favorite '%T'.", name.ToPrintf ()));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState RenameFavoritesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems renames;
	if (!GetObjectItems (parameters, "renames", renames) && parameters.Contains ("renames"))
		return CreateErrorResponse (APIERR_BADPARS, InvalidParameter ("renames"));
	return RunItemsInUndoableStep ("RenameFavorites", renames, RenameFavoriteOfItem);
}

GS::ObjectState DeleteFavoritesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadNames (parameters, "favorites", names))
		return CreateErrorResponse (APIERR_BADPARS, InvalidParameter ("favorites"));
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (names.GetSize ());
	return AnswerResultsOfUndoableStep ("DeleteFavorites", results, [&] {
		for (const GS::UniString& name : names)
			results.Push (ResultOfFavoriteCall (ACAPI_Favorite_Delete (name), "Failed to delete favorite"));
	});
}

GS::ObjectState MoveFavoritesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadNames (parameters, "favorites", names))
		return CreateErrorResponse (APIERR_BADPARS, InvalidParameter ("favorites"));
	// Without a target the Favorites would land in the root unasked.
	GS::Array<GS::UniString> targetPath;
	if (!parameters.Get ("targetPath", targetPath))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'targetPath' parameter.");

	GS::Array<GS::ObjectState> results;
	results.SetCapacity (names.GetSize ());
	GS::UniString message = "Failed to move the Favorites.";
	const GSErrCode err = CallUndoableStep ("MoveFavorites", [&] () -> GSErrCode {
		const FavoriteManager manager (ACAPI_GetToken ());
		std::optional<FavoriteFolder> target;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, targetPath, target, message))
			return lookup;
		for (const GS::UniString& name : names)
			results.Push (MoveFavoriteByName (manager, name, *target));
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, message);
	GS::ObjectState answer;
	answer.Add ("executionResults", std::move (results));
	return answer;
}
