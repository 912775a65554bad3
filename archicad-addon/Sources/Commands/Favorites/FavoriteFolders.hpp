// Folders of the Favorites palette named by their paths: the names from the root folder down.
#pragma once

#include "ACAPI/Favorite.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"

#include <optional>

// Each answers 0, or an error code with its message written into message.

// The folder the path names; the first of equal sibling names; [] is the root.
GSErrCode FindFavoriteFolderOfPath (const ACAPI::Favorite::FavoriteManager& manager, const GS::Array<GS::UniString>& path,
									std::optional<ACAPI::Favorite::FavoriteFolder>& folder, GS::UniString& message);
// The names from below the root down to the folder; path is left as it was on failure.
GSErrCode GetPathOfFavoriteFolder (const ACAPI::Favorite::FavoriteFolder& folder, GS::Array<GS::UniString>& path, GS::UniString& message);
// The folder object {"name", "path", "favorites", "subFolders"} with the name and path given.
GSErrCode AddFavoriteFolderToObjectState (const ACAPI::Favorite::FavoriteFolder& folder, const GS::UniString& name,
										  const GS::Array<GS::UniString>& path, GS::ObjectState& object, GS::UniString& message);
// The folder object under "folder", its path the parent path and its own name.
GSErrCode AddFavoriteFolderToResponse (const ACAPI::Favorite::FavoriteFolder& folder, const GS::Array<GS::UniString>& parentPath,
									   GS::ObjectState& answer, GS::UniString& message);
