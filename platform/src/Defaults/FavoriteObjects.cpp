// The object interface of the Favorites: folder and Favorite handles by id onto the one store the
// ACAPI_Favorite_ calls read, and the manager's folder changes.
#include "Defaults/ToolDefaults.hpp"

#include "Elements/ElementTypes.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/Favorite.hpp"

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

// The Favorites palette holds settings of the tools: a type of a part of another element (a
// segment, a stair's tread) has no tool of its own, so no Favorite of it can be placed.
bool acstub::model::FavoriteTypeHasTool (API_ElemTypeID type)
{
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	if (info == nullptr)
		return false;
	return !info->dependent || type == API_WindowID || type == API_DoorID || type == API_SkylightID;
}

namespace ACAPI::Favorite {

namespace {

std::string FolderKey (UInt64 id)
{
	return "folder " + std::to_string (id);
}

// What every manager call checks first: the call's refusal, the token, then the model change.
std::optional<Error> ManagerCall (const char* function, const API_Token& token, const std::string& key, bool changes)
{
	if (std::optional<Error> refused = ObjectCall (function, key))
		return refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
	if (changes && !FavoriteChangesAllowed (TheSession ()))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	return std::nullopt;
}

Error GoneFolder ()
{
	return MakeError (APIERR_BADID, "The Favorites folder does not exist.");
}

Error GoneFavorite ()
{
	return MakeError (APIERR_BADID, "The Favorite does not exist.");
}

// What a Favorite made from the settings holds, its name, id and folder aside; none for settings
// of a kind no Favorite stores.
std::optional<FavoriteData> FavoriteDataOfSettings (const ProjectState& project, const ElementDefault& settings,
													const std::shared_ptr<const FavoriteData>* favoriteSettings)
{
	if (favoriteSettings != nullptr)
		return **favoriteSettings;
	if (const auto* opening = dynamic_cast<const Element::OpeningDefault*> (&settings))
		return FavoriteOfOpeningSettings (project, opening->GetValues ());
	return std::nullopt;
}

Error UnstorableSettings ()
{
	return MakeError (APIERR_BADPARS, "These settings cannot be kept in a Favorite.");
}

}

// ---- folders -----------------------------------------------------------------------------------

GSErrCode FavoriteFolder::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindFavoriteFolder (session.project, id) != nullptr ? NoError : APIERR_BADID;
}

Result<GS::UniString> FavoriteFolder::GetName () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::FavoriteFolder::GetName", FolderKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteFolderData* folder = FindFavoriteFolder (session.project, id);
	if (folder == nullptr)
		return GoneFolder ();
	return folder->name;
}

Result<bool> FavoriteFolder::IsRoot () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::FavoriteFolder::IsRoot", FolderKey (id)))
		return *refused;
	if (CheckAlive () != NoError)
		return GoneFolder ();
	return id == RootFavoriteFolder;
}

Result<FavoriteFolder> FavoriteFolder::GetParentFolder () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::FavoriteFolder::GetParentFolder", FolderKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteFolderData* folder = FindFavoriteFolder (session.project, id);
	if (folder == nullptr)
		return GoneFolder ();
	if (id == RootFavoriteFolder)
		return MakeError (APIERR_BADPARS, "The root folder of the Favorites lies in no folder.");
	return FavoriteFolder (folder->parent);
}

std::vector<FavoriteFolder> FavoriteFolder::GetSubFolders () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<FavoriteFolder> folders;
	if (const FavoriteFolderData* folder = FindFavoriteFolder (session.project, id))
		for (UInt64 sub : folder->subFolders)
			folders.push_back (FavoriteFolder (sub));
	return folders;
}

std::vector<Favorite> FavoriteFolder::GetFavorites () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<Favorite> favorites;
	if (const FavoriteFolderData* folder = FindFavoriteFolder (session.project, id))
		for (UInt64 favorite : folder->favorites)
			favorites.push_back (Favorite (favorite));
	return favorites;
}

// ---- Favorites ---------------------------------------------------------------------------------

GSErrCode Favorite::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindFavoriteById (session.project, id) != nullptr ? NoError : APIERR_BADID;
}

bool Favorite::IsValid () const
{
	if (ObjectCall ("ACAPI::Favorite::Favorite::IsValid", std::to_string (id)).has_value ())
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	return favorite != nullptr && FavoriteTypeHasTool (favorite->element.header.type.typeID);
}

Result<GS::UniString> Favorite::GetName () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::Favorite::GetName", std::to_string (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	if (favorite == nullptr)
		return GoneFavorite ();
	return favorite->name;
}

Result<API_ElemType> Favorite::GetElementType () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::Favorite::GetElementType", std::to_string (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	if (favorite == nullptr)
		return GoneFavorite ();
	return favorite->element.header.type;
}

Result<FavoriteFolder> Favorite::GetParentFolder () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::Favorite::GetParentFolder", std::to_string (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	if (favorite == nullptr)
		return GoneFavorite ();
	return FavoriteFolder (favorite->folder);
}

Result<FavoriteElementDefault> Favorite::GetElementDefault () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::Favorite::GetElementDefault", std::to_string (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	if (favorite == nullptr)
		return GoneFavorite ();
	return FavoriteElementDefault (std::make_shared<const FavoriteData> (*favorite));
}

// ---- a Favorite's settings as a tool's -----------------------------------------------------------

API_ElemType FavoriteElementDefault::GetElemType () const
{
	return data->element.header.type;
}

Result<void> FavoriteElementDefault::SetAsArchicadDefault ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::FavoriteElementDefault::SetAsArchicadDefault", data->name.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	switch (MakeFavoriteTheToolDefault (session.project, *data)) {
		case NoError: return Ok ();
		case APIERR_BADINDEX: return MakeError (APIERR_BADINDEX, "The layer of the settings does not exist.");
		default: return MakeError (APIERR_BADELEMENTTYPE, "The element type of the settings has no tool.");
	}
}

// ---- the manager ---------------------------------------------------------------------------------

Result<FavoriteFolder> FavoriteManager::GetRootFolder () const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::GetRootFolder", token, {}, false))
		return *refused;
	return FavoriteFolder (RootFavoriteFolder);
}

Result<Favorite> FavoriteManager::CreateFavorite (const GS::UniString& name, const FavoriteFolder& folder, const ElementDefault& settings) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::CreateFavorite", token, name.ToUTF8 (), true))
		return *refused;
	if (name.IsEmpty ())
		return MakeError (APIERR_BADPARS, "A Favorite needs a name.");
	const auto* favoriteSettings = dynamic_cast<const FavoriteElementDefault*> (&settings);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (FindFavoriteFolder (project, folder.id) == nullptr)
		return GoneFolder ();
	if (FindFavorite (project, name) != nullptr)
		return MakeError (APIERR_NAMEALREADYUSED, "A Favorite of this name exists already.");
	std::optional<FavoriteData> data = FavoriteDataOfSettings (project, settings, favoriteSettings != nullptr ? &favoriteSettings->data : nullptr);
	if (!data.has_value ())
		return UnstorableSettings ();
	data->name = name;
	data->folder = folder.id;
	return Favorite (StoreNewFavorite (project, std::move (*data)));
}

Result<void> FavoriteManager::ChangeFavorite (const Favorite& favorite, const ElementDefault& settings) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::ChangeFavorite", token, std::to_string (favorite.id), true))
		return *refused;
	const auto* favoriteSettings = dynamic_cast<const FavoriteElementDefault*> (&settings);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const FavoriteData* held = FindFavoriteById (project, favorite.id);
	if (held == nullptr)
		return GoneFavorite ();
	std::optional<FavoriteData> data = FavoriteDataOfSettings (project, settings, favoriteSettings != nullptr ? &favoriteSettings->data : nullptr);
	if (!data.has_value ())
		return UnstorableSettings ();
	data->id = held->id;
	data->name = held->name;
	ReplaceFavorite (project, std::move (*data));
	return Ok ();
}

Result<FavoriteFolder> FavoriteManager::CreateFolder (const FavoriteFolder& parent, const GS::UniString& name) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::CreateFolder", token, name.ToUTF8 (), true))
		return *refused;
	if (name.IsEmpty ())
		return MakeError (APIERR_BADPARS, "A Favorites folder needs a name.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindFavoriteFolder (session.project, parent.id) == nullptr)
		return GoneFolder ();
	return FavoriteFolder (CreateFavoriteFolder (session.project, parent.id, name));
}

Result<void> FavoriteManager::RenameFolder (const FavoriteFolder& folder, const GS::UniString& name) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::RenameFolder", token, name.ToUTF8 (), true))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (FindFavoriteFolder (project, folder.id) == nullptr)
		return GoneFolder ();
	if (folder.id == RootFavoriteFolder)
		return MakeError (APIERR_BADPARS, "The root folder of the Favorites has no name.");
	if (name.IsEmpty ())
		return MakeError (APIERR_BADPARS, "A Favorites folder needs a name.");
	FavoriteFolderData& renamed = project.favoriteTree.folders.at (folder.id);
	for (UInt64 sibling : project.favoriteTree.folders.at (renamed.parent).subFolders)
		if (sibling != folder.id && project.favoriteTree.folders.at (sibling).name == name)
			return MakeError (APIERR_NAMEALREADYUSED, "A folder of this name is in the same folder already.");
	renamed.name = name;
	return Ok ();
}

Result<void> FavoriteManager::DeleteFavoriteFolder (const FavoriteFolder& folder) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::DeleteFavoriteFolder", token, FolderKey (folder.id), true))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindFavoriteFolder (session.project, folder.id) == nullptr)
		return GoneFolder ();
	if (folder.id == RootFavoriteFolder)
		return MakeError (APIERR_BADPARS, "The root folder of the Favorites cannot be deleted.");
	acstub::model::DeleteFavoriteFolder (session.project, folder.id);
	return Ok ();
}

Result<void> FavoriteManager::MoveFolder (const FavoriteFolder& folder, const FavoriteFolder& target) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::MoveFolder", token, FolderKey (folder.id), true))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (FindFavoriteFolder (project, folder.id) == nullptr || FindFavoriteFolder (project, target.id) == nullptr)
		return GoneFolder ();
	if (folder.id == RootFavoriteFolder)
		return MakeError (APIERR_BADPARS, "The root folder of the Favorites cannot be moved.");
	if (FolderLiesIn (project, target.id, folder.id))
		return MakeError (APIERR_BADPARS, "A folder cannot be moved into itself or into one of its subfolders.");
	MoveFavoriteFolder (project, folder.id, target.id);
	return Ok ();
}

std::vector<Favorite> FavoriteManager::GetAllFavorites () const
{
	std::vector<Favorite> favorites;
	if (ManagerCall ("ACAPI::Favorite::FavoriteManager::GetAllFavorites", token, {}, false).has_value ())
		return favorites;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const FavoritePtr& favorite : session.project.favorites)
		favorites.push_back (Favorite (favorite->id));
	return favorites;
}

std::vector<Favorite> FavoriteManager::GetFavoritesByElementType (const API_ElemType& type) const
{
	std::vector<Favorite> favorites;
	if (ManagerCall ("ACAPI::Favorite::FavoriteManager::GetFavoritesByElementType", token, std::to_string (type.typeID), false).has_value ())
		return favorites;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const FavoritePtr& favorite : session.project.favorites)
		if (favorite->element.header.type.typeID == type.typeID &&
			(type.variationID == APIVarId_Generic || favorite->element.header.type.variationID == type.variationID))
			favorites.push_back (Favorite (favorite->id));
	return favorites;
}

Result<Favorite> FavoriteManager::GetFavoriteByName (const GS::UniString& name) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::GetFavoriteByName", token, name.ToUTF8 (), false))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavorite (session.project, name);
	if (favorite == nullptr)
		return MakeError (APIERR_BADNAME, "There is no Favorite with this name.");
	return Favorite (favorite->id);
}

Result<void> FavoriteManager::MoveFavorite (const Favorite& favorite, const FavoriteFolder& folder) const
{
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::MoveFavorite", token, std::to_string (favorite.id), true))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindFavoriteById (session.project, favorite.id) == nullptr)
		return GoneFavorite ();
	if (FindFavoriteFolder (session.project, folder.id) == nullptr)
		return GoneFolder ();
	// Into the folder it lies in: it keeps its place there.
	if (FindFavoriteById (session.project, favorite.id)->folder != folder.id)
		MoveFavoriteToFolder (session.project, favorite.id, folder.id);
	return Ok ();
}

}
