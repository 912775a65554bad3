// Renaming and deleting a favorite by its name, through the store's operations, so that the
// look-up tables, the folders and what refers to the favorite by name stay in step.
#include "Defaults/ToolDefaults.hpp"

#include "ACAPI/APIFavorites.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_Favorite_Rename (const GS::UniString& oldName, const GS::UniString& newName)
{
	const std::string key = Json { { "oldName", oldName.ToUTF8 () }, { "newName", newName.ToUTF8 () } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_Rename", key))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!FavoriteChangesAllowed (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (newName.IsEmpty ())
		return APIERR_BADPARS;
	ProjectState& project = session.project;
	const FavoriteData* favorite = FindFavorite (project, oldName);
	if (favorite == nullptr)
		return APIERR_BADNAME;
	if (newName == oldName)
		return NoError;
	if (FindFavorite (project, newName) != nullptr)
		return APIERR_NAMEALREADYUSED;
	FavoriteData renamed = *favorite;
	renamed.name = newName;
	ReplaceFavorite (project, std::move (renamed));
	return NoError;
}

GSErrCode ACAPI_Favorite_Delete (const GS::UniString& name)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_Delete", name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!FavoriteChangesAllowed (session))
		return APIERR_NEEDSUNDOSCOPE;
	const FavoriteData* favorite = FindFavorite (session.project, name);
	if (favorite == nullptr)
		return APIERR_BADNAME;
	EraseFavorite (session.project, favorite->id);
	return NoError;
}
