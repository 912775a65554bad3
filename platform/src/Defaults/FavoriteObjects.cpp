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
	// A type the element table does not list has no tool either, so the look-up's null is answered
	// with false and not treated as an error.
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	if (info == nullptr)
		return false;
	// Windows, doors and skylights are named one by one so that they pass even where the table
	// marks them dependent; any other dependent type is refused.
	return !info->dependent || type == API_WindowID || type == API_DoorID || type == API_SkylightID;
}

namespace ACAPI::Favorite {

namespace {

// The key a folder call is made under: id 7 gives "folder 7", while a call on a Favorite passes
// the bare "7", so the two kinds of handle stay apart.
std::string FolderKey (UInt64 id)
{
	return "folder " + std::to_string (id);
}

// What every manager call checks first: the call's refusal, then the token.
std::optional<Error> ManagerCall (const char* function, const API_Token& token, const std::string& key)
{
	// The callers run this before they take the session's lock, and a refused call is reported
	// even when the token is bad as well.
	if (std::optional<Error> refused = ObjectCall (function, key))
		return refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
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
	// The pointer is null when the settings are not a Favorite's. Otherwise this copies the whole
	// data, with the id, name and folder of the Favorite it was read from, so the callers and the
	// store calls must set those anew.
	if (favoriteSettings != nullptr)
		return **favoriteSettings;
	// Opening settings bring just the opening's own values; the layer, classifications and
	// properties are filled in from the Opening tool's current defaults.
	if (const auto* opening = dynamic_cast<const Element::OpeningDefault*> (&settings))
		return FavoriteOfOpeningSettings (project, opening->GetValues ());
	return std::nullopt;
}

// CreateFavorite and ChangeFavorite both answer this when the settings are neither a Favorite's
// nor the Opening tool's; nothing has been stored by then.
Error UnstorableSettings ()
{
	return MakeError (APIERR_BADPARS, "These settings cannot be kept in a Favorite.");
}

// A read of a folder that still exists, under the session's lock.
template <typename T, typename Read>
Result<T> ReadFolder (const char* function, UInt64 id, Read&& read)
{
	// The call is announced before the lock is taken, so a refusal never touches the project.
	if (std::optional<Error> refused = ObjectCall (function, FolderKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The pointer leads into the project's own folder table and holds good just while the lock is
	// held, so the read must hand back copies or ids, not references.
	const FavoriteFolderData* folder = FindFavoriteFolder (session.project, id);
	if (folder == nullptr)
		return GoneFolder ();
	// The read's answer is turned into the Result, so it may give a plain value, as GetName does,
	// or an error of its own, as GetParentFolder does.
	return read (*folder);
}

// The handles a folder lists; none for a folder that is gone.
template <typename Make>
auto FolderContents (UInt64 id, std::vector<UInt64> FavoriteFolderData::* list, Make&& make)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The element type is taken from what make returns, so one template serves both the subfolder
	// and the Favorite handles. The handles keep the order of the folder's list, and an empty
	// result does not tell an empty folder from a deleted one.
	std::vector<decltype (make (id))> handles;
	if (const FavoriteFolderData* folder = FindFavoriteFolder (session.project, id))
		for (UInt64 member : folder->*list)
			handles.push_back (make (member));
	return handles;
}

// A read of a Favorite that still exists, under the session's lock.
template <typename T, typename Read>
Result<T> ReadFavorite (const char* function, UInt64 id, Read&& read)
{
	if (std::optional<Error> refused = ObjectCall (function, std::to_string (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The id is looked up anew at each read, since a handle carries no settings: a Favorite that
	// was renamed or moved is still found, and one that was deleted gives APIERR_BADID.
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	if (favorite == nullptr)
		return GoneFavorite ();
	return read (*favorite);
}

// A manager call that passed its checks, run under the session's lock; one that changes the model
// needs an undoable step, read under the same lock.
template <typename T, typename Run>
Result<T> RunManagerCall (const char* function, const API_Token& token, const std::string& key, bool changes, Run&& run)
{
	if (std::optional<Error> refused = ManagerCall (function, token, key))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// This comes before the checks inside run, so CreateFavorite with an empty name outside an
	// undoable step reports the missing step and not the name.
	if (changes && !FavoriteChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// The lock is held until run returns, so what it checks, such as a free name or an existing
	// folder, still holds when it makes the change.
	return run (session.project);
}

// The Favorites that pass the filter, in the palette's order; the error when the call is refused.
template <typename Filter, typename Make>
Result<std::vector<Favorite>> ListFavorites (const char* function, const API_Token& token, const std::string& key, Filter&& filter, Make&& make)
{
	if (std::optional<Error> refused = ManagerCall (function, token, key))
		return *refused;
	std::vector<Favorite> favorites;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The filter sees the stored data under the lock, so it must not start another call that takes
	// the lock; the result carries ids, not the data.
	for (const FavoritePtr& favorite : session.project.favorites)
		if (filter (*favorite))
			favorites.push_back (make (favorite->id));
	return favorites;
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
	return ReadFolder<GS::UniString> ("ACAPI::Favorite::FavoriteFolder::GetName", id, [] (const FavoriteFolderData& folder) { return folder.name; });
}

// Being the root is decided by the id alone, but a handle to a folder that is gone gets an error
// and not false.
Result<bool> FavoriteFolder::IsRoot () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::FavoriteFolder::IsRoot", FolderKey (id)))
		return *refused;
	// CheckAlive takes the lock itself, so this method holds none while calling it.
	if (CheckAlive () != NoError)
		return GoneFolder ();
	return id == RootFavoriteFolder;
}

Result<FavoriteFolder> FavoriteFolder::GetParentFolder () const
{
	return ReadFolder<FavoriteFolder> ("ACAPI::Favorite::FavoriteFolder::GetParentFolder", id, [&] (const FavoriteFolderData& folder) -> Result<FavoriteFolder> {
		// The root is refused before its parent field is read, so no handle is made from a value
		// that names no parent.
		if (id == RootFavoriteFolder)
			return MakeError (APIERR_BADPARS, "The root folder of the Favorites lies in no folder.");
		return FavoriteFolder (folder.parent);
	});
}

std::vector<FavoriteFolder> FavoriteFolder::GetSubFolders () const
{
	return FolderContents (id, &FavoriteFolderData::subFolders, [] (UInt64 sub) { return FavoriteFolder (sub); });
}

std::vector<Favorite> FavoriteFolder::GetFavorites () const
{
	return FolderContents (id, &FavoriteFolderData::favorites, [] (UInt64 favorite) { return Favorite (favorite); });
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
	// A refused call has no error to return here, so it counts as not valid.
	if (ObjectCall ("ACAPI::Favorite::Favorite::IsValid", std::to_string (id)).has_value ())
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* favorite = FindFavoriteById (session.project, id);
	// Stricter than CheckAlive: a stored Favorite whose type has no tool is alive but not valid.
	return favorite != nullptr && FavoriteTypeHasTool (favorite->element.header.type.typeID);
}

Result<GS::UniString> Favorite::GetName () const
{
	return ReadFavorite<GS::UniString> ("ACAPI::Favorite::Favorite::GetName", id, [] (const FavoriteData& favorite) { return favorite.name; });
}

Result<API_ElemType> Favorite::GetElementType () const
{
	return ReadFavorite<API_ElemType> ("ACAPI::Favorite::Favorite::GetElementType", id, [] (const FavoriteData& favorite) { return favorite.element.header.type; });
}

Result<FavoriteFolder> Favorite::GetParentFolder () const
{
	return ReadFavorite<FavoriteFolder> ("ACAPI::Favorite::Favorite::GetParentFolder", id, [] (const FavoriteData& favorite) { return FavoriteFolder (favorite.folder); });
}

Result<FavoriteElementDefault> Favorite::GetElementDefault () const
{
	// The settings are a copy made under the lock. Later changes to the Favorite, or its deletion,
	// do not reach them, and they can be used after the lock is released.
	return ReadFavorite<FavoriteElementDefault> ("ACAPI::Favorite::Favorite::GetElementDefault", id, [] (const FavoriteData& favorite) { return FavoriteElementDefault (std::make_shared<const FavoriteData> (favorite)); });
}

// ---- a Favorite's settings as a tool's -----------------------------------------------------------

API_ElemType FavoriteElementDefault::GetElemType () const
{
	// Reads the copy taken when the settings were made, so it needs neither the lock nor a
	// Favorite that still exists.
	return data->element.header.type;
}

Result<void> FavoriteElementDefault::SetAsArchicadDefault ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Favorite::FavoriteElementDefault::SetAsArchicadDefault", data->name.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// MakeFavoriteTheToolDefault checks the type and the layer before it changes the tool, so
	// either error leaves the defaults as they were. The default branch stands for
	// APIERR_BADELEMENTTYPE, the one other code it returns.
	switch (MakeFavoriteTheToolDefault (session.project, *data)) {
		case NoError: return Ok ();
		case APIERR_BADINDEX: return MakeError (APIERR_BADINDEX, "The layer of the settings does not exist.");
		default: return MakeError (APIERR_BADELEMENTTYPE, "The element type of the settings has no tool.");
	}
}

// ---- the manager ---------------------------------------------------------------------------------

Result<FavoriteFolder> FavoriteManager::GetRootFolder () const
{
	// The root has a fixed id, so the handle is made without reading the project or taking the
	// lock.
	if (std::optional<Error> refused = ManagerCall ("ACAPI::Favorite::FavoriteManager::GetRootFolder", token, {}))
		return *refused;
	return FavoriteFolder (RootFavoriteFolder);
}

Result<Favorite> FavoriteManager::CreateFavorite (const GS::UniString& name, const FavoriteFolder& folder, const ElementDefault& settings) const
{
	return RunManagerCall<Favorite> ("ACAPI::Favorite::FavoriteManager::CreateFavorite", token, name.ToUTF8 (), true, [&] (ProjectState& project) -> Result<Favorite> {
		if (name.IsEmpty ())
			return MakeError (APIERR_BADPARS, "A Favorite needs a name.");
		if (FindFavoriteFolder (project, folder.id) == nullptr)
			return GoneFolder ();
		// Names are unique over the whole project, not per folder: the name table keeps one
		// position for a name, and a second Favorite of that name would hide the first.
		if (FindFavorite (project, name) != nullptr)
			return MakeError (APIERR_NAMEALREADYUSED, "A Favorite of this name exists already.");
		const auto* favoriteSettings = dynamic_cast<const FavoriteElementDefault*> (&settings);
		// The data comes as a copy, so creating a Favorite from another one's settings leaves the
		// source alone.
		std::optional<FavoriteData> data = FavoriteDataOfSettings (project, settings, favoriteSettings != nullptr ? &favoriteSettings->data : nullptr);
		if (!data.has_value ())
			return UnstorableSettings ();
		// Name and folder replace whatever the copied settings carried; StoreNewFavorite gives the
		// new id, so a copy never shares the id of its source.
		data->name = name;
		data->folder = folder.id;
		return Favorite (StoreNewFavorite (project, std::move (*data)));
	});
}

Result<void> FavoriteManager::ChangeFavorite (const Favorite& favorite, const ElementDefault& settings) const
{
	return RunManagerCall<void> ("ACAPI::Favorite::FavoriteManager::ChangeFavorite", token, std::to_string (favorite.id), true, [&] (ProjectState& project) -> Result<void> {
		// Points at the stored object, which ReplaceFavorite swaps for a new one, so nothing may
		// be read through it after that call.
		const FavoriteData* held = FindFavoriteById (project, favorite.id);
		if (held == nullptr)
			return GoneFavorite ();
		const auto* favoriteSettings = dynamic_cast<const FavoriteElementDefault*> (&settings);
		std::optional<FavoriteData> data = FavoriteDataOfSettings (project, settings, favoriteSettings != nullptr ? &favoriteSettings->data : nullptr);
		if (!data.has_value ())
			return UnstorableSettings ();
		// The settings may stem from another Favorite, so the id and name of the one being changed
		// are put back. The id tells ReplaceFavorite which entry to swap, and the unchanged name
		// keeps it from treating this as a rename. The folder need not be set, as ReplaceFavorite
		// keeps the held one.
		data->id = held->id;
		data->name = held->name;
		ReplaceFavorite (project, std::move (*data));
		return Ok ();
	});
}

Result<FavoriteFolder> FavoriteManager::CreateFolder (const FavoriteFolder& parent, const GS::UniString& name) const
{
	return RunManagerCall<FavoriteFolder> ("ACAPI::Favorite::FavoriteManager::CreateFolder", token, name.ToUTF8 (), true, [&] (ProjectState& project) -> Result<FavoriteFolder> {
		if (name.IsEmpty ())
			return MakeError (APIERR_BADPARS, "A Favorites folder needs a name.");
		// Checked here because CreateFavoriteFolder takes the parent for granted and would throw
		// on an id that is not in the tree.
		if (FindFavoriteFolder (project, parent.id) == nullptr)
			return GoneFolder ();
		return FavoriteFolder (CreateFavoriteFolder (project, parent.id, name));
	});
}

Result<void> FavoriteManager::RenameFolder (const FavoriteFolder& folder, const GS::UniString& name) const
{
	return RunManagerCall<void> ("ACAPI::Favorite::FavoriteManager::RenameFolder", token, name.ToUTF8 (), true, [&] (ProjectState& project) -> Result<void> {
		if (FindFavoriteFolder (project, folder.id) == nullptr)
			return GoneFolder ();
		// The root must be turned away before the sibling search below, which looks up the
		// folder's parent.
		if (folder.id == RootFavoriteFolder)
			return MakeError (APIERR_BADPARS, "The root folder of the Favorites has no name.");
		if (name.IsEmpty ())
			return MakeError (APIERR_BADPARS, "A Favorites folder needs a name.");
		FavoriteFolderData& renamed = project.favoriteTree.folders.at (folder.id);
		// A folder's name need only differ from those beside it: "Walls" may lie in two different
		// folders. The folder itself is skipped, so renaming it to the name it has succeeds.
		for (UInt64 sibling : project.favoriteTree.folders.at (renamed.parent).subFolders)
			if (sibling != folder.id && project.favoriteTree.folders.at (sibling).name == name)
				return MakeError (APIERR_NAMEALREADYUSED, "A folder of this name is in the same folder already.");
		renamed.name = name;
		return Ok ();
	});
}

Result<void> FavoriteManager::DeleteFavoriteFolder (const FavoriteFolder& folder) const
{
	return RunManagerCall<void> ("ACAPI::Favorite::FavoriteManager::DeleteFavoriteFolder", token, FolderKey (folder.id), true, [&] (ProjectState& project) -> Result<void> {
		if (FindFavoriteFolder (project, folder.id) == nullptr)
			return GoneFolder ();
		if (folder.id == RootFavoriteFolder)
			return MakeError (APIERR_BADPARS, "The root folder of the Favorites cannot be deleted.");
		// The qualification is needed because this method's own name hides the store's function.
		// The subfolders and the Favorites in them go as well.
		acstub::model::DeleteFavoriteFolder (project, folder.id);
		return Ok ();
	});
}

Result<void> FavoriteManager::MoveFolder (const FavoriteFolder& folder, const FavoriteFolder& target) const
{
	return RunManagerCall<void> ("ACAPI::Favorite::FavoriteManager::MoveFolder", token, FolderKey (folder.id), true, [&] (ProjectState& project) -> Result<void> {
		if (FindFavoriteFolder (project, folder.id) == nullptr || FindFavoriteFolder (project, target.id) == nullptr)
			return GoneFolder ();
		if (folder.id == RootFavoriteFolder)
			return MakeError (APIERR_BADPARS, "The root folder of the Favorites cannot be moved.");
		// The climb starts at the target and looks for the moved folder. With B inside A, moving A
		// into B meets A on the way up and is refused; moving B into A meets just A and the root
		// and passes. Without this, the folders would form a ring cut off from the root.
		if (FolderLiesIn (project, target.id, folder.id))
			return MakeError (APIERR_BADPARS, "A folder cannot be moved into itself or into one of its subfolders.");
		// A move into the parent it already has is carried out too, and puts the folder last among
		// its siblings.
		MoveFavoriteFolder (project, folder.id, target.id);
		return Ok ();
	});
}

Result<std::vector<Favorite>> FavoriteManager::GetAllFavorites () const
{
	return ListFavorites ("ACAPI::Favorite::FavoriteManager::GetAllFavorites", token, {}, [] (const FavoriteData&) { return true; },
						  [] (UInt64 id) { return Favorite (id); });
}

Result<std::vector<Favorite>> FavoriteManager::GetFavoritesByElementType (const API_ElemType& type) const
{
	return ListFavorites ("ACAPI::Favorite::FavoriteManager::GetFavoritesByElementType", token, std::to_string (type.typeID), [&] (const FavoriteData& favorite) {
		// The generic variation stands for any variation of the type; a specific one must match
		// exactly.
		return favorite.element.header.type.typeID == type.typeID &&
			   (type.variationID == APIVarId_Generic || favorite.element.header.type.variationID == type.variationID);
	}, [] (UInt64 id) { return Favorite (id); });
}

Result<Favorite> FavoriteManager::GetFavoriteByName (const GS::UniString& name) const
{
	// A look-up changes nothing, so it passes false and works outside an undoable step.
	return RunManagerCall<Favorite> ("ACAPI::Favorite::FavoriteManager::GetFavoriteByName", token, name.ToUTF8 (), false, [&] (ProjectState& project) -> Result<Favorite> {
		const FavoriteData* favorite = FindFavorite (project, name);
		if (favorite == nullptr)
			return MakeError (APIERR_BADNAME, "There is no Favorite with this name.");
		return Favorite (favorite->id);
	});
}

Result<void> FavoriteManager::MoveFavorite (const Favorite& favorite, const FavoriteFolder& folder) const
{
	return RunManagerCall<void> ("ACAPI::Favorite::FavoriteManager::MoveFavorite", token, std::to_string (favorite.id), true, [&] (ProjectState& project) -> Result<void> {
		// Both handles are checked here, since MoveFavoriteToFolder leaves an unknown id alone
		// without reporting it.
		const FavoriteData* moved = FindFavoriteById (project, favorite.id);
		if (moved == nullptr)
			return GoneFavorite ();
		if (FindFavoriteFolder (project, folder.id) == nullptr)
			return GoneFolder ();
		// Into the folder it lies in: it keeps its place there.
		if (moved->folder != folder.id)
			MoveFavoriteToFolder (project, favorite.id, folder.id);
		return Ok ();
	});
}

}
