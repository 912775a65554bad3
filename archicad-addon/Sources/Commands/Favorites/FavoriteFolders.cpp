// The folders of the Favorites palette: finding a folder by its path, the path of a folder, the
// folder object, and the commands that read, create, rename, delete and move folders.
#include "Commands/Favorites/FavoriteFolders.hpp"

#include "Converters/FolderPaths.hpp"

#include "Commands/Favorites/FavoritesCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Favorite.hpp"

using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;

namespace {

// A path longer than this is taken for a tree that loops, not for a folder.
constexpr USize MaxFolderDepth = 1000;

// An absent field gives an empty path, which the lookup reads as the root. Creating and moving
// therefore use the root as their default target, while renaming, deleting and the source of a
// move refuse an empty path.
GS::Array<GS::UniString> ReadPath (const GS::ObjectState& parameters, const char* field)
{
	GS::Array<GS::UniString> path;
	parameters.Get (field, path);
	return path;
}

// Works on a copy, so the path passed in stays unchanged. The recursion over subfolders relies on
// this, as siblings all extend the same parent path.
GS::Array<GS::UniString> Extended (const GS::Array<GS::UniString>& path, const GS::UniString& name)
{
	GS::Array<GS::UniString> extended = path;
	extended.Push (name);
	return extended;
}

// ["A", "B", "C"] gives ["A", "B"], and a path of one name gives the root's empty path. The test
// is i + 1 < size because the size is unsigned: size - 1 would wrap around for an empty path and
// the loop would read past its end.
GS::Array<GS::UniString> WithoutLast (const GS::Array<GS::UniString>& path)
{
	GS::Array<GS::UniString> parent;
	for (UIndex i = 0; i + 1 < path.GetSize (); ++i)
		parent.Push (path[i]);
	return parent;
}

// The path's own names as a JSON list.
void AddPath (GS::ObjectState& object, const char* field, const GS::Array<GS::UniString>& path)
{
	const auto add = object.AddList<GS::UniString> (field);
	for (const GS::UniString& name : path)
		add (name);
}

// A folder that holds nothing but empty subfolders still counts as having content.
bool HasContent (const FavoriteFolder& folder)
{
	return !folder.GetFavorites ().empty () || !folder.GetSubFolders ().empty ();
}

}

// Walks down from the root one name at a time, with folder itself as the current position. On
// failure it may therefore hold the last folder reached: for ["A", "B"] with no "B", it is left at
// "A". Callers must check the returned code before they use it.
GSErrCode FindFavoriteFolderOfPath (const FavoriteManager& manager, const GS::Array<GS::UniString>& path, std::optional<FavoriteFolder>& folder,
									GS::UniString& message)
{
	ACAPI::Result<FavoriteFolder> root = manager.GetRootFolder ();
	if (root.IsErr ()) {
		message = "Failed to get the root folder of the Favorites.";
		return root.UnwrapErr ().code;
	}
	folder = root.Unwrap ();
	for (const GS::UniString& name : path) {
		bool found = false;
		for (const FavoriteFolder& sub : folder->GetSubFolders ()) {
			ACAPI::Result<GS::UniString> subName = sub.GetName ();
			if (subName.IsErr ()) {
				message = "Failed to get the name of a Favorites folder.";
				return subName.UnwrapErr ().code;
			}
			if (subName.Unwrap () == name) {
				folder = sub;
				found = true;
				// The list being walked came from the folder that was just replaced, so the search
				// of this level must end here. Going on would compare the same name with the
				// remaining siblings and let a later one win.
				break;
			}
		}
		if (!found) {
			message = GS::UniString::Printf ("The Favorites folder '%T' was not found.", name.ToPrintf ());
			return APIERR_BADNAME;
		}
	}
	return NoError;
}

// Climbs from the folder to the root through the parents, collecting the names from the bottom up,
// and turns them round at the end. The root itself gives an empty path.
GSErrCode GetPathOfFavoriteFolder (const FavoriteFolder& folder, GS::Array<GS::UniString>& path, GS::UniString& message)
{
	GS::Array<GS::UniString> names;
	FavoriteFolder current = folder;
	for (USize steps = 0;;) {
		ACAPI::Result<bool> isRoot = current.IsRoot ();
		if (isRoot.IsErr ()) {
			message = "Failed to check whether a Favorites folder is the root.";
			return isRoot.UnwrapErr ().code;
		}
		// The root test comes before the name is read, so the root's own name never enters the
		// path. This matches FindFavoriteFolderOfPath, which starts below the root.
		if (isRoot.Unwrap ())
			break;
		ACAPI::Result<GS::UniString> name = current.GetName ();
		if (name.IsErr ()) {
			message = "Failed to get the name of a Favorites folder.";
			return name.UnwrapErr ().code;
		}
		names.Push (name.Unwrap ());
		ACAPI::Result<FavoriteFolder> parent = current.GetParentFolder ();
		if (parent.IsErr ()) {
			message = "Failed to get the parent of a Favorites folder.";
			return parent.UnwrapErr ().code;
		}
		current = parent.Unwrap ();
		// Counts the climbs to a parent, so a chain that never reaches the root ends in an error
		// instead of running forever. A folder with 999 names in its path is still answered; the
		// 1000th climb returns the error.
		if (++steps >= MaxFolderDepth) {
			message = "The Favorites folder hierarchy is too deep.";
			return APIERR_GENERAL;
		}
	}
	GS::Array<GS::UniString> reversed;
	// The index runs one ahead and is reduced inside the loop, since an unsigned index counted
	// down to 0 could never fail a test for i >= 0. ["C", "B", "A"] becomes ["A", "B", "C"].
	for (UIndex i = names.GetSize (); i > 0; --i)
		reversed.Push (names[i - 1]);
	path = reversed;
	return NoError;
}

// Builds the object depth first, calling itself for each subfolder. The name and path come from
// the caller because the root is shown with both empty, and a folder to be deleted is shown with
// the path it was requested by. On an error the object is left partly filled, so callers must
// discard it.
GSErrCode AddFavoriteFolderToObjectState (const FavoriteFolder& folder, const GS::UniString& name, const GS::Array<GS::UniString>& path,
										  GS::ObjectState& object, GS::UniString& message)
{
	object.Add ("name", name);
	AddPath (object, "path", path);
	GS::Array<GS::UniString> favoriteNames;
	for (const ACAPI::Favorite::Favorite& favorite : folder.GetFavorites ()) {
		ACAPI::Result<GS::UniString> favoriteName = favorite.GetName ();
		if (favoriteName.IsErr ()) {
			message = "Failed to get the name of a Favorite.";
			return favoriteName.UnwrapErr ().code;
		}
		favoriteNames.Push (favoriteName.Unwrap ());
	}
	// AddPath writes any list of names, so it serves for the Favorites too; these are names side
	// by side, not a path.
	AddPath (object, "favorites", favoriteNames);
	const auto addSubFolder = object.AddList<GS::ObjectState> ("subFolders");
	for (const FavoriteFolder& sub : folder.GetSubFolders ()) {
		ACAPI::Result<GS::UniString> subName = sub.GetName ();
		if (subName.IsErr ()) {
			message = "Failed to get the name of a Favorite folder.";
			return subName.UnwrapErr ().code;
		}
		// Every subfolder gets an object of its own, which joins the list only after its whole
		// subtree has been read. The first error passes up through all levels and ends the
		// reading.
		GS::ObjectState subObject;
		// The path grows by one name per level: below ["A"], the subfolder "B" is built with ["A",
		// "B"].
		if (GSErrCode err = AddFavoriteFolderToObjectState (sub, subName.Unwrap (), Extended (path, subName.Unwrap ()), subObject, message))
			return err;
		addSubFolder (subObject);
	}
	return NoError;
}

// Reads the name back from the folder instead of taking the requested one, so the answer shows
// what is stored. The answer is touched only after the whole object has been built.
GSErrCode AddFavoriteFolderToResponse (const FavoriteFolder& folder, const GS::Array<GS::UniString>& parentPath, GS::ObjectState& answer,
									   GS::UniString& message)
{
	ACAPI::Result<GS::UniString> name = folder.GetName ();
	if (name.IsErr ()) {
		message = "Failed to get the name of a Favorite folder.";
		return name.UnwrapErr ().code;
	}
	GS::ObjectState object;
	if (GSErrCode err = AddFavoriteFolderToObjectState (folder, name.Unwrap (), Extended (parentPath, name.Unwrap ()), object, message))
		return err;
	answer.Add ("folder", object);
	return NoError;
}

GS::ObjectState GetFavoriteFoldersCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	const FavoriteManager manager (ACAPI_GetToken ());
	ACAPI::Result<FavoriteFolder> root = manager.GetRootFolder ();
	if (root.IsErr ())
		return CreateErrorResponse (root.UnwrapErr ().code, "Failed to get the root folder of the Favorites.");
	GS::ObjectState object;
	GS::UniString message;
	// The root gets an empty name and an empty path, so the "path" of every folder in the answer
	// can be handed back to the other commands as it stands.
	if (GSErrCode err = AddFavoriteFolderToObjectState (root.Unwrap (), GS::UniString (), {}, object, message))
		return CreateErrorResponse (err, message);
	GS::ObjectState answer;
	answer.Add ("rootFolder", object);
	return answer;
}

// The name is checked before the command scope is opened. Inside it, the parent is looked up and
// the folder created, with the answer and the message filled through the captured references.
GS::ObjectState CreateFavoriteFolderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	const GS::Array<GS::UniString> parentPath = ReadPath (parameters, "parentPath");
	GS::UniString name;
	parameters.Get ("name", name);
	if (name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "The name of the new folder must not be empty.");

	GS::ObjectState answer;
	// Set in advance so that there is a text even if ACAPI_CallCommand fails without the lambda
	// having written one.
	GS::UniString message = "Failed to create the Favorite folder.";
	const GSErrCode err = ACAPI_CallCommand ("CreateFavoriteFolder", [&] () -> GSErrCode {
		const FavoriteManager manager (ACAPI_GetToken ());
		std::optional<FavoriteFolder> parent;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, parentPath, parent, message))
			return lookup;
		// The manager returns the new folder, so no second lookup by path is needed, unlike after
		// a rename.
		ACAPI::Result<FavoriteFolder> created = manager.CreateFolder (*parent, name);
		if (created.IsErr ()) {
			message = "Failed to create the Favorite folder.";
			return created.UnwrapErr ().code;
		}
		return AddFavoriteFolderToResponse (created.Unwrap (), parentPath, answer, message);
	});
	if (err != NoError)
		return CreateErrorResponse (err, message);
	return answer;
}

// Finds the parent and the folder, rules out a clash with a sibling, renames, and then looks the
// folder up again under its new name for the answer.
GS::ObjectState RenameFavoriteFolderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	const GS::Array<GS::UniString> path = ReadPath (parameters, "path");
	GS::UniString newName;
	parameters.Get ("newName", newName);
	if (path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "The root folder of the Favorites cannot be renamed.");
	if (newName.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "The new name of the folder must not be empty.");
	const GS::Array<GS::UniString> parentPath = WithoutLast (path);

	GS::ObjectState answer;
	GS::UniString message = "Failed to rename the Favorite folder.";
	const GSErrCode err = ACAPI_CallCommand ("RenameFavoriteFolder", [&] () -> GSErrCode {
		const FavoriteManager manager (ACAPI_GetToken ());
		std::optional<FavoriteFolder> parent;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, parentPath, parent, message))
			return lookup;
		std::optional<FavoriteFolder> folder;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, path, folder, message))
			return lookup;
		// When the name stays the same the check is skipped, as the folder would meet itself among
		// its siblings and be refused.
		if (newName != path.GetLast ()) {
			for (const FavoriteFolder& sibling : parent->GetSubFolders ()) {
				ACAPI::Result<GS::UniString> siblingName = sibling.GetName ();
				if (siblingName.IsErr ()) {
					message = "Failed to get the name of a Favorite folder.";
					return siblingName.UnwrapErr ().code;
				}
				// A path lookup takes the first of equal sibling names, so with two folders of one
				// name the later one could no longer be reached by its path.
				if (siblingName.Unwrap () == newName) {
					message = GS::UniString::Printf ("A Favorite folder named '%T' already exists in the same folder.", newName.ToPrintf ());
					return APIERR_NAMEALREADYUSED;
				}
			}
		}
		ACAPI::Result<void> renamed = manager.RenameFolder (*folder, newName);
		if (renamed.IsErr ()) {
			message = "Failed to rename the Favorite folder.";
			return renamed.UnwrapErr ().code;
		}
		// The old path no longer fits after the rename. ["A", "B"] renamed to "C" is looked up as
		// ["A", "C"], and the answer is built from the folder found there.
		std::optional<FavoriteFolder> found;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, Extended (parentPath, newName), found, message))
			return lookup;
		return AddFavoriteFolderToResponse (*found, parentPath, answer, message);
	});
	if (err != NoError)
		return CreateErrorResponse (err, message);
	return answer;
}

GS::ObjectState DeleteFavoriteFolderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	const GS::Array<GS::UniString> path = ReadPath (parameters, "path");
	bool recursive = false;
	parameters.Get ("recursive", recursive);
	if (path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "The root folder of the Favorites cannot be deleted.");

	GS::ObjectState answer;
	GS::UniString message = "Failed to delete the Favorite folder.";
	const GSErrCode err = ACAPI_CallCommand ("DeleteFavoriteFolder", [&] () -> GSErrCode {
		const FavoriteManager manager (ACAPI_GetToken ());
		std::optional<FavoriteFolder> folder;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, path, folder, message))
			return lookup;
		// Without recursive, only a folder with neither Favorites nor subfolders is deleted. The
		// default is false, so a caller must ask for the loss of the content.
		if (!recursive && HasContent (*folder)) {
			message = "The Favorite folder is not empty. Deleting it would also delete its Favorites and subfolders; set recursive to true to delete them.";
			return APIERR_BADPARS;
		}
		GS::ObjectState deleted;
		// The description has to be built before the deletion, while the folder's Favorites and
		// subfolders can still be read. If it cannot be built, nothing is deleted.
		if (GSErrCode build = AddFavoriteFolderToObjectState (*folder, path.GetLast (), path, deleted, message))
			return build;
		ACAPI::Result<void> removed = manager.DeleteFavoriteFolder (*folder);
		if (removed.IsErr ()) {
			message = "Failed to delete the Favorite folder.";
			return removed.UnwrapErr ().code;
		}
		// Added only after the deletion succeeded, so an answer never lists a folder that is still
		// there.
		answer.Add ("deletedFolder", deleted);
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, message);
	return answer;
}

GS::ObjectState MoveFavoriteFolderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	const GS::Array<GS::UniString> folderPath = ReadPath (parameters, "folder");
	const GS::Array<GS::UniString> targetPath = ReadPath (parameters, "targetFolder");
	if (folderPath.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "The root folder cannot be moved.");
	// Moving ["A"] into ["A"] or into ["A", "B"] is refused, as the folder would end up beneath
	// itself. The check needs only the two paths, so it runs before any lookup.
	if (IsPathWithin (targetPath, folderPath))
		return CreateErrorResponse (APIERR_BADPARS, "A folder cannot be moved into itself or into one of its subfolders.");

	// Declared outside the step because the folder is needed again afterwards, to read its new
	// path.
	std::optional<FavoriteFolder> folder;
	GS::UniString message;
	const GSErrCode err = CallUndoableStep ("MoveFavoriteFolder", [&] () -> GSErrCode {
		const FavoriteManager manager (ACAPI_GetToken ());
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, folderPath, folder, message))
			return lookup;
		std::optional<FavoriteFolder> target;
		if (GSErrCode lookup = FindFavoriteFolderOfPath (manager, targetPath, target, message))
			return lookup;
		ACAPI::Result<void> moved = manager.MoveFolder (*folder, *target);
		if (moved.IsErr ()) {
			message = GS::UniString ("Failed to move the folder: ") + moved.UnwrapErr ().text;
			return moved.UnwrapErr ().code;
		}
		return NoError;
	});
	// The message starts out empty here, so the general text stands in when the step fails without
	// the lambda having written one.
	if (err != NoError)
		return CreateErrorResponse (err, message.IsEmpty () ? GS::UniString ("Failed to move the folder.") : message);

	GS::Array<GS::UniString> newPath;
	// The new path is read from the moved folder, not put together from the target path and the
	// old name. The move is already done at this point, which is why the error text says so.
	// Success answers with the path alone, not with the folder object.
	if (GSErrCode pathErr = GetPathOfFavoriteFolder (*folder, newPath, message))
		return CreateErrorResponse (pathErr, GS::UniString ("The folder was moved, but its new path could not be read: ") + message);
	GS::ObjectState answer;
	AddPath (answer, "folder", newPath);
	return answer;
}
