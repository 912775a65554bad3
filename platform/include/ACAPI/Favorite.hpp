// The Favorites of the project as the object interface gives them: the manager, the folders of the
// Favorites palette and the Favorites, over the same store as the ACAPI_Favorite_ calls.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/ModifierBase.hpp"
#include "ACAPI/Opening.hpp"
#include "InputOutput/Location.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace acstub::model {
struct FavoriteData;
}

namespace ACAPI {

// The settings of a tool: the Opening tool's (Element::OpeningDefault) or those a Favorite holds.
using ElementDefault = Element::ElementDefault;

}

namespace ACAPI::Favorite {

class Favorite;

// ---- the settings a Favorite holds, as a tool's settings ----------------------------------------

// A copy taken when it was read: later changes of the Favorite do not reach it.
class FavoriteElementDefault : public ElementDefault {
public:
	API_ElemType GetElemType () const override;
	// The record, memo and marker become the defaults of the type's tool, and the Favorite's
	// classification items, category values and property values those of its default element;
	// an Opening Favorite's settings become the Opening tool's. Entries the project no longer has
	// are passed over. A type without a tool of its own is refused.
	Result<void> SetAsArchicadDefault () override;

private:
	friend class Favorite;
	friend class FavoriteManager;
	explicit FavoriteElementDefault (std::shared_ptr<const acstub::model::FavoriteData> data) : data (std::move (data)) {}

	std::shared_ptr<const acstub::model::FavoriteData> data;
};

// A handle onto a folder; calls on a folder that was deleted answer an error (the lists: none).
class FavoriteFolder : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	Result<GS::UniString>  GetName () const;
	Result<bool>           IsRoot () const;
	// An error for the root, which lies in no folder.
	Result<FavoriteFolder> GetParentFolder () const;
	std::vector<FavoriteFolder> GetSubFolders () const;
	std::vector<Favorite>  GetFavorites () const;

	UInt64 GetId () const { return id; }

private:
	friend class FavoriteManager;
	friend class Favorite;
	explicit FavoriteFolder (UInt64 id) : id (id) {}

	UInt64 id;
};

// A handle onto a Favorite, which keeps to it through a rename.
class Favorite : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	// False for a Favorite that is gone, or whose element type the project cannot place.
	bool                   IsValid () const;
	Result<GS::UniString>  GetName () const;
	Result<API_ElemType>   GetElementType () const;
	Result<FavoriteFolder> GetParentFolder () const;

	// Settings: what the Favorite holds, as the settings of its tool.
	Result<FavoriteElementDefault> GetElementDefault () const;

private:
	friend class FavoriteManager;
	friend class FavoriteFolder;
	explicit Favorite (UInt64 id) : id (id) {}

	UInt64 id;
};

// The changes run inside an undoable step or a named command (ACAPI_CallCommand); elsewhere they
// are refused with APIERR_NEEDSUNDOSCOPE. A manager of another token answers APIERR_BADPARS.
class FavoriteManager {
public:
	explicit FavoriteManager (const API_Token& token) : token (token) {}

	Result<FavoriteFolder> GetRootFolder () const;

	// Settings: Favorites made from a tool's settings (FavoriteElementDefault or the Opening
	// tool's OpeningDefault); other settings are refused with APIERR_BADPARS.
	// A new Favorite at the end of the folder; an empty name, or one a Favorite has
	// (APIERR_NAMEALREADYUSED), and a folder that is gone are refused.
	Result<Favorite>       CreateFavorite (const GS::UniString& name, const FavoriteFolder& folder, const ElementDefault& settings) const;
	// The Favorite takes the settings, and keeps its name and folder.
	Result<void>           ChangeFavorite (const Favorite& favorite, const ElementDefault& settings) const;

	// Sibling folders may share a name.
	Result<FavoriteFolder> CreateFolder (const FavoriteFolder& parent, const GS::UniString& name) const;
	// An empty name, or one a sibling has, is refused; the root cannot be renamed.
	Result<void>           RenameFolder (const FavoriteFolder& folder, const GS::UniString& name) const;
	// Deletes the folder with its Favorites and subfolders; the root cannot be deleted.
	Result<void>           DeleteFavoriteFolder (const FavoriteFolder& folder) const;
	// Moves the folder to the end of the target's subfolders; the root, and a move into the
	// folder's own subtree, are refused.
	Result<void>           MoveFolder (const FavoriteFolder& folder, const FavoriteFolder& target) const;

	// A listing that fails answers its error, never an empty list.
	Result<std::vector<Favorite>> GetAllFavorites () const;
	// The type id decides; a variation given must match too.
	Result<std::vector<Favorite>> GetFavoritesByElementType (const API_ElemType& type) const;
	Result<Favorite>       GetFavoriteByName (const GS::UniString& name) const;
	// To the end of the folder's Favorites; one already in the folder keeps its place.
	Result<void>           MoveFavorite (const Favorite& favorite, const FavoriteFolder& folder) const;

	// ---- Favorites files: one file per Favorite in a folder, and the older one-file list ----

	// What an import does with a Favorite whose name the project (or the import itself) has already.
	enum class ConflictPolicy { Error = 0, Skip = 1, OverwriteExisting = 2, RenameNew = 3 };

	// Each import reads all its files before anything changes (a file not of its format imports
	// nothing), and runs as its own undoable step unless inside one. Without a folder the Favorites
	// go into the folders stored with them (the one-file list stores none: the root).
	Result<void> ImportFavorites (const std::vector<IO::Location>& files, ConflictPolicy policy, const std::optional<FavoriteFolder>& folder) const;
	// Every Favorite file (".xml") of the folder, in the order of their names.
	Result<void> ImportAllFavorites (const IO::Location& folderLocation, ConflictPolicy policy, const std::optional<FavoriteFolder>& folder) const;
	Result<void> ImportFavoritesFromLegacyPRF (const IO::Location& file, ConflictPolicy policy, const std::optional<FavoriteFolder>& folder) const;
	// One file per Favorite, named after it, into the folder (made when missing).
	Result<void> ExportFavorites (const std::vector<Favorite>& favorites, const IO::Location& folderLocation) const;
	// One file; the location gets the ".prf" extension when it has none.
	Result<void> ExportFavoritesToLegacyPRF (const std::vector<Favorite>& favorites, IO::Location& file) const;

private:
	static std::vector<UInt64> IdsOf (const std::vector<Favorite>& favorites);

	API_Token token;
};

}
