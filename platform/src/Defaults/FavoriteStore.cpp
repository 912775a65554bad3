// The favorites store: the list in palette order, the folder tree under the unnamed root, and the
// tables that find a favorite by name and by id. Every change of them goes through these calls,
// so the three always agree; the project file's "favoriteFolders" and the tree's invariants.
#include "Defaults/ToolDefaults.hpp"

#include <algorithm>
#include <atomic>
#include <set>

namespace acstub::model {

namespace {

// One counter serves Favorites and folders, so no id names one of each. It starts just above the
// root's fixed id and belongs to the process, not to a project; ids are not written to the project
// file, which uses names.
std::atomic<UInt64> nextFavoriteObjectId { RootFavoriteFolder + 1 };

// Throws on an id that is not in the tree, so callers look the folder up first or pass an id the
// tree itself holds.
FavoriteFolderData& FolderOf (ProjectState& project, UInt64 id)
{
	return project.favoriteTree.folders.at (id);
}

// The positions after a removal or insertion: the list is short, and changes are rare beside
// the look-ups.
void ReindexFavorites (ProjectState& project)
{
	// Both tables hold positions in the list, so removing one entry makes those of the later ones
	// stale: with A, B, C at 0, 1, 2, erasing A puts B at 0 and C at 1. Clearing first also drops
	// the names and ids that are gone.
	FavoriteTree& tree = project.favoriteTree;
	tree.byName.clear ();
	tree.byId.clear ();
	for (size_t i = 0; i < project.favorites.size (); ++i) {
		tree.byName[project.favorites[i]->name.ToUTF8 ()] = i;
		tree.byId[project.favorites[i]->id] = i;
	}
}

void EraseFromFolder (ProjectState& project, UInt64 folder, UInt64 favorite)
{
	// Changes the folder's list alone; the favorite's own folder field is left to the caller,
	// which must update it or erase the favorite.
	std::erase (FolderOf (project, folder).favorites, favorite);
}

// What the project names a favorite by follows its renames, and lets go of it when it is erased:
// the label favorite of new zones, today the one such reference.
void FollowFavoriteName (ProjectState& project, const GS::UniString& was, const std::optional<GS::UniString>& now)
{
	// A rename passes the new name and an erasure passes none, which clears the label. A label
	// that names another favorite is left alone.
	std::optional<GS::UniString>& zoneLabel = project.zoneLabeling.favorite;
	if (zoneLabel.has_value () && *zoneLabel == was)
		zoneLabel = now;
}

void CollectFolder (const ProjectState& project, UInt64 folder, std::vector<UInt64>& folders, std::vector<UInt64>& favorites)
{
	// Adds the folder itself, then its subfolders, depth first, to lists the caller supplies. The
	// recursion ends because no folder lies in itself, which the check in MoveFolder upholds.
	const FavoriteFolderData& data = project.favoriteTree.folders.at (folder);
	folders.push_back (folder);
	favorites.insert (favorites.end (), data.favorites.begin (), data.favorites.end ());
	for (UInt64 sub : data.subFolders)
		CollectFolder (project, sub, folders, favorites);
}

// ---- the project file ----------------------------------------------------------------------

bool TreeIsTrivial (const ProjectState& project)
{
	// True when the root alone holds the favorites in palette order, which is what loading gives
	// without a saved tree. A root that lists B, A for a palette of A, B is not trivial, since its
	// order would be lost. The sizes are compared first, so the loop can index both lists.
	const FavoriteFolderData& root = project.favoriteTree.folders.at (RootFavoriteFolder);
	if (!root.subFolders.empty () || root.favorites.size () != project.favorites.size ())
		return false;
	for (size_t i = 0; i < root.favorites.size (); ++i)
		if (root.favorites[i] != project.favorites[i]->id)
			return false;
	return true;
}

Json FolderToJson (const ProjectState& project, const FavoriteFolderData& folder)
{
	Json json = Json::object ();
	if (folder.id != RootFavoriteFolder)
		json["name"] = folder.name.ToUTF8 ();
	Json& favorites = json["favorites"] = Json::array ();
	// Written by name because ids are given anew when favorites are stored. The look-up is not
	// tested for null: a folder lists just favorites that exist.
	for (UInt64 id : folder.favorites)
		favorites.push_back (FindFavoriteById (project, id)->name.ToUTF8 ());
	Json& subFolders = json["subFolders"] = Json::array ();
	for (UInt64 sub : folder.subFolders)
		subFolders.push_back (FolderToJson (project, project.favoriteTree.folders.at (sub)));
	return json;
}

void FolderFromJson (const Json& json, ProjectState& project, UInt64 folder, std::set<UInt64>& placed, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	ForEachListed (json, "favorites", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		const FavoriteData* favorite = FindFavorite (project, GS::UniString (ReadText (item, place)));
		if (favorite == nullptr)
			throw std::runtime_error (place + ": no favorite has this name");
		// The set is shared by the whole recursion, so a favorite named twice is caught even when
		// the two places are in different folders.
		if (!placed.insert (favorite->id).second)
			throw std::runtime_error (place + ": the favorite is in a folder already");
		// This replaces the stored object, so the favorite pointer must not be used afterwards;
		// its id is passed by value.
		MoveFavoriteToFolder (project, favorite->id, folder);
	});
	ForEachListed (json, "subFolders", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		// The subfolder must be in the tree before the recursion, which moves favorites into it
		// and hangs further folders below it.
		const UInt64 sub = CreateFavoriteFolder (project, folder, GS::UniString (ReadText (Member (item, "name", place), place + ".name")));
		FolderFromJson (item, project, sub, placed, place);
	});
}

}

UInt64 NewFavoriteObjectId ()
{
	return nextFavoriteObjectId++;
}

bool FavoriteChangesAllowed (const Session& session)
{
	return InUndoScope (session) || session.commandDepth > 0;
}

const FavoriteData* FindFavorite (const ProjectState& project, const GS::UniString& name)
{
	// The table gives a position, the list the object. The pointer is good until that favorite is
	// replaced, moved or erased, since each of these lets go of the object.
	const auto found = project.favoriteTree.byName.find (name.ToUTF8 ());
	return found != project.favoriteTree.byName.end () ? project.favorites[found->second].get () : nullptr;
}

const FavoriteData* FindFavoriteById (const ProjectState& project, UInt64 id)
{
	const auto found = project.favoriteTree.byId.find (id);
	return found != project.favoriteTree.byId.end () ? project.favorites[found->second].get () : nullptr;
}

const FavoriteFolderData* FindFavoriteFolder (const ProjectState& project, UInt64 id)
{
	const auto found = project.favoriteTree.folders.find (id);
	return found != project.favoriteTree.folders.end () ? &found->second : nullptr;
}

UInt64 StoreNewFavorite (ProjectState& project, FavoriteData data)
{
	data.id = NewFavoriteObjectId ();
	// An unknown folder falls back to the root, so a favorite is never stored outside the tree.
	if (FindFavoriteFolder (project, data.folder) == nullptr)
		data.folder = RootFavoriteFolder;
	// Kept aside because data is moved from below.
	const UInt64 id = data.id;
	FolderOf (project, data.folder).favorites.push_back (id);
	// The size before the push is the new entry's position: with three favorites stored, the
	// fourth is at 3. Both tables must be written before push_back. The name must be free, as an
	// entry for it would be overwritten.
	project.favoriteTree.byName[data.name.ToUTF8 ()] = project.favorites.size ();
	project.favoriteTree.byId[id] = project.favorites.size ();
	project.favorites.push_back (std::make_shared<const FavoriteData> (std::move (data)));
	return id;
}

void ReplaceFavorite (ProjectState& project, FavoriteData data)
{
	const auto found = project.favoriteTree.byId.find (data.id);
	if (found == project.favoriteTree.byId.end ())
		return;
	FavoritePtr& held = project.favorites[found->second];
	// Folder membership is also kept in the folder's list, so it changes through
	// MoveFavoriteToFolder alone and a folder set in the new data is ignored.
	data.folder = held->folder;
	// A copy, as the object that owns the old name may be freed when the entry is replaced.
	const GS::UniString was = held->name;
	const bool renamed = was != data.name;
	if (renamed) {
		// The position stays the same, so a rename swaps one key of the name table and needs no
		// reindexing.
		project.favoriteTree.byName.erase (was.ToUTF8 ());
		project.favoriteTree.byName[data.name.ToUTF8 ()] = found->second;
	}
	// Stored favorites are const and shared, so a change puts a new object in the slot; whoever
	// still holds the old pointer keeps the old settings.
	held = std::make_shared<const FavoriteData> (std::move (data));
	if (renamed)
		FollowFavoriteName (project, was, held->name);
}

void EraseFavorite (ProjectState& project, UInt64 id)
{
	const FavoriteData* favorite = FindFavoriteById (project, id);
	if (favorite == nullptr)
		return;
	// The label and the folder are dealt with while the pointer is still good; removing the list
	// entry may free the object.
	FollowFavoriteName (project, favorite->name, std::nullopt);
	EraseFromFolder (project, favorite->folder, id);
	std::erase_if (project.favorites, [&] (const FavoritePtr& held) { return held->id == id; });
	ReindexFavorites (project);
}

void MoveFavoriteToFolder (ProjectState& project, UInt64 favorite, UInt64 folder)
{
	const auto found = project.favoriteTree.byId.find (favorite);
	if (found == project.favoriteTree.byId.end () || FindFavoriteFolder (project, folder) == nullptr)
		return;
	FavoritePtr& held = project.favorites[found->second];
	// Taken out first and then appended, so a move into the same folder puts the favorite last.
	// MoveFavorite skips that case.
	EraseFromFolder (project, held->folder, favorite);
	FolderOf (project, folder).favorites.push_back (favorite);
	// The folder field must follow the lists, or the next move would look in the wrong folder. The
	// palette position does not change, so the tables stay right.
	FavoriteData moved = *held;
	moved.folder = folder;
	held = std::make_shared<const FavoriteData> (std::move (moved));
}

std::vector<GS::UniString> FavoriteFolderPath (const ProjectState& project, UInt64 folder)
{
	std::vector<GS::UniString> path;
	// Stops below the root, which has no name, so the root gives an empty path, as does an unknown
	// folder.
	for (const FavoriteFolderData* at = FindFavoriteFolder (project, folder); at != nullptr && at->id != RootFavoriteFolder;
		 at = FindFavoriteFolder (project, at->parent))
		path.push_back (at->name);
	// The climb collects the innermost name first: for "Oak" inside "Timber" it finds Oak, Timber
	// and turns them round.
	std::reverse (path.begin (), path.end ());
	return path;
}

UInt64 FavoriteFolderOfPath (const ProjectState& project, const std::vector<GS::UniString>& path)
{
	// An empty path is the root itself, the reverse of FavoriteFolderPath; a name not found on the
	// way gives 0, which stands for no folder.
	UInt64 folder = RootFavoriteFolder;
	for (const GS::UniString& name : path) {
		const FavoriteFolderData& at = project.favoriteTree.folders.at (folder);
		const auto sub = std::find_if (at.subFolders.begin (), at.subFolders.end (),
									   [&] (UInt64 id) { return project.favoriteTree.folders.at (id).name == name; });
		if (sub == at.subFolders.end ())
			return 0;
		folder = *sub;
	}
	return folder;
}

UInt64 CreateFavoriteFolder (ProjectState& project, UInt64 parent, const GS::UniString& name)
{
	FavoriteFolderData folder;
	folder.id = NewFavoriteObjectId ();
	folder.name = name;
	folder.parent = parent;
	const UInt64 id = folder.id;
	// An unknown parent throws here, before the tree has changed.
	FolderOf (project, parent).subFolders.push_back (id);
	project.favoriteTree.folders.emplace (id, std::move (folder));
	return id;
}

void DeleteFavoriteFolder (ProjectState& project, UInt64 folder)
{
	if (folder == RootFavoriteFolder || FindFavoriteFolder (project, folder) == nullptr)
		return;
	std::vector<UInt64> folders;
	std::vector<UInt64> favorites;
	// Collected before anything is removed, since the recursion reads the very folders that are
	// about to go.
	CollectFolder (project, folder, folders, favorites);
	std::erase (FolderOf (project, FolderOf (project, folder).parent).subFolders, folder);
	const std::set<UInt64> gone (favorites.begin (), favorites.end ());
	// This must come before the list is thinned out: the id table's positions are right just until
	// then.
	for (UInt64 id : favorites)
		FollowFavoriteName (project, FindFavoriteById (project, id)->name, std::nullopt);
	std::erase_if (project.favorites, [&] (const FavoritePtr& held) { return gone.count (held->id) != 0; });
	for (UInt64 id : folders)
		project.favoriteTree.folders.erase (id);
	ReindexFavorites (project);
}

bool FolderLiesIn (const ProjectState& project, UInt64 folder, UInt64 ancestor)
{
	// The folder counts as lying in itself, which is how MoveFolder refuses a folder as its own
	// target.
	for (const FavoriteFolderData* at = FindFavoriteFolder (project, folder); at != nullptr; at = FindFavoriteFolder (project, at->parent))
		if (at->id == ancestor)
			return true;
	return false;
}

void MoveFavoriteFolder (ProjectState& project, UInt64 folder, UInt64 target)
{
	FavoriteFolderData& moved = FolderOf (project, folder);
	// The old parent's list is cleaned before the parent field is overwritten, as that field is
	// the way to find it. The caller must have ruled out a target inside the moved folder.
	std::erase (FolderOf (project, moved.parent).subFolders, folder);
	moved.parent = target;
	FolderOf (project, target).subFolders.push_back (folder);
}

void SaveFavoriteTree (const ProjectState& project, Json& file)
{
	// A trivial tree writes no entry, and LoadFavoriteTree takes a missing entry to mean that the
	// favorites stay in the root.
	if (!TreeIsTrivial (project))
		file["favoriteFolders"] = FolderToJson (project, project.favoriteTree.folders.at (RootFavoriteFolder));
}

// Favorites the file's tree does not name stay in the root, in list order.
void LoadFavoriteTree (const Json& file, ProjectState& project)
{
	const auto found = file.find ("favoriteFolders");
	if (found == file.end ())
		return;
	// Folder 0 holds the favorites while the tree is read; what is left in it goes back to the root.
	FavoriteFolderData nowhere { 0 };
	nowhere.favorites = std::move (FolderOf (project, RootFavoriteFolder).favorites);
	// A moved-from vector has no promised content, so it is emptied explicitly before favorites
	// are placed in the root.
	FolderOf (project, RootFavoriteFolder).favorites.clear ();
	project.favoriteTree.folders.emplace (0, std::move (nowhere));
	// Each favorite must name folder 0 as its own, because MoveFavoriteToFolder takes it out of
	// the folder it names.
	for (FavoritePtr& favorite : project.favorites) {
		FavoriteData copy = *favorite;
		copy.folder = 0;
		favorite = std::make_shared<const FavoriteData> (std::move (copy));
	}
	std::set<UInt64> placed;
	FolderFromJson (*found, project, RootFavoriteFolder, placed, "favoriteFolders");
	// Runs over a copy, since each move erases from folder 0's list. If the file places just B of
	// A, B, C, then A and C are left here and go to the root in that order, after any the file
	// listed there.
	for (UInt64 id : std::vector<UInt64> (FolderOf (project, 0).favorites))
		MoveFavoriteToFolder (project, id, RootFavoriteFolder);
	// Id 0 must not stay in the tree, as FavoriteFolderOfPath uses it for a path that leads
	// nowhere.
	project.favoriteTree.folders.erase (0);
}

void CheckFavoriteTree (const ProjectState& project, std::vector<std::string>& broken)
{
	const FavoriteTree& tree = project.favoriteTree;
	// Equal sizes, together with finding every favorite at its place below, show that the tables
	// hold no stale entries. Two favorites of one name would leave the name table one short.
	if (tree.byName.size () != project.favorites.size () || tree.byId.size () != project.favorites.size ())
		broken.push_back ("favorites: the name and id tables do not cover the list");
	size_t listed = 0;
	for (size_t i = 0; i < project.favorites.size (); ++i) {
		const FavoriteData& favorite = *project.favorites[i];
		const std::string name = "the favorite \"" + favorite.name.ToUTF8 () + "\"";
		const auto byName = tree.byName.find (favorite.name.ToUTF8 ());
		const auto byId = tree.byId.find (favorite.id);
		if (byName == tree.byName.end () || byName->second != i || byId == tree.byId.end () || byId->second != i)
			broken.push_back (name + ": the look-up tables do not find it at its place");
		const FavoriteFolderData* folder = FindFavoriteFolder (project, favorite.folder);
		if (folder == nullptr || std::count (folder->favorites.begin (), folder->favorites.end (), favorite.id) != 1)
			broken.push_back (name + ": its folder does not list it once");
		CheckFavoriteSettings (favorite, broken);
	}
	for (const auto& [id, folder] : tree.folders) {
		listed += folder.favorites.size ();
		if (id == RootFavoriteFolder)
			continue;
		const FavoriteFolderData* parent = FindFavoriteFolder (project, folder.parent);
		if (parent == nullptr || std::count (parent->subFolders.begin (), parent->subFolders.end (), id) != 1)
			broken.push_back ("the favorite folder \"" + folder.name.ToUTF8 () + "\": its parent does not list it once");
		size_t depth = 0;
		// A climb that takes more steps than there are folders must be going round: with three
		// folders, the fourth step reports it. Without this limit a ring would never end the loop.
		for (const FavoriteFolderData* at = parent; at != nullptr && at->id != RootFavoriteFolder; at = FindFavoriteFolder (project, at->parent))
			if (++depth > tree.folders.size ()) {
				broken.push_back ("the favorite folder \"" + folder.name.ToUTF8 () + "\": it lies in itself");
				break;
			}
	}
	if (project.zoneLabeling.favorite.has_value () && FindFavorite (project, *project.zoneLabeling.favorite) == nullptr)
		broken.push_back ("the labeling of new zones names the favorite \"" + project.zoneLabeling.favorite->ToUTF8 () + "\", which does not exist");
	// Catches what the check of each favorite cannot: one listed by its own folder and by a second
	// one passes above, but counts twice here.
	if (listed != project.favorites.size ())
		broken.push_back ("favorites: the folders list " + std::to_string (listed) + " favorites, the project holds " +
						  std::to_string (project.favorites.size ()));
}

}
