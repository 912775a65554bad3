// The tool defaults and favorites of the project as the Defaults domain keeps them. Internal to
// acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include "ACAPI/APIDefaults.hpp"

#include <optional>

namespace acstub::model {

// A subelement as the project keeps it (a window's or door's marker).
struct SubElementData {
	UInt64          subType = APISubElement_MainMarker;
	API_Element     element {};
	ElementMemoData memo;
};

struct ToolDefaultData {
	API_Element                   element {};	// header: type, layer, draw index; floorInd unused
	ElementMemoData               memo;
	std::optional<SubElementData> marker;		// windows and doors
	std::vector<ClassificationChoice> classificationItems;	// one item per system
	std::vector<API_Property>     properties;
};

struct FavoriteData {
	UInt64                                        id = 0;		// given by the store
	UInt64                                        folder = RootFavoriteFolder;
	GS::UniString                                 name;
	API_Element                                   element {};
	ElementMemoData                               memo;
	std::optional<SubElementData>                 marker;
	std::vector<GS::Pair<API_Guid, API_Guid>>     classifications;	// (system, item)
	std::vector<CategoryChoice>                   categoryValues;
	std::vector<API_Property>                     properties;
	std::shared_ptr<const ACAPI::Element::OpeningState> opening;	// an Opening Favorite's settings, only there
};

// The defaults of the type and variation: the stored ones, else those of a fresh project.
ToolDefaultData ToolDefaultOf (const ProjectState& project, const API_ElemType& type);
void PutToolDefault (ProjectState& project, const API_ElemType& type, ToolDefaultData data);

const FavoriteData* FindFavorite (const ProjectState& project, const GS::UniString& name);
const FavoriteData* FindFavoriteById (const ProjectState& project, UInt64 id);
const FavoriteFolderData* FindFavoriteFolder (const ProjectState& project, UInt64 id);

// ---- the favorites store (FavoriteStore.cpp): every change of the list or the tree goes here ----

// A fresh id for a favorite or a folder; never one handed out before.
UInt64 NewFavoriteObjectId ();
// Adds the favorite at the end of the list and of its folder (data.folder, which must exist);
// data.id is given here. Answers the id.
UInt64 StoreNewFavorite (ProjectState& project, FavoriteData data);
// Replaces the favorite of data.id in place (its name may change; its folder stays). What names
// the favorite (the label favorite of new zones) follows a new name; erased, it names none.
void ReplaceFavorite (ProjectState& project, FavoriteData data);
void EraseFavorite (ProjectState& project, UInt64 id);
// Takes the favorite out of its folder and puts it at the end of the other one.
void MoveFavoriteToFolder (ProjectState& project, UInt64 favorite, UInt64 folder);
// The folder's names from below the root down to it; empty for the root.
std::vector<GS::UniString> FavoriteFolderPath (const ProjectState& project, UInt64 folder);
// The folder the names reach from the root, the first of equal siblings; 0 when none does.
UInt64 FavoriteFolderOfPath (const ProjectState& project, const std::vector<GS::UniString>& path);
UInt64 CreateFavoriteFolder (ProjectState& project, UInt64 parent, const GS::UniString& name);
// Deletes the folder with every favorite and folder in it.
void DeleteFavoriteFolder (ProjectState& project, UInt64 folder);
// Whether ancestor is the folder or one of the folders it lies in.
bool FolderLiesIn (const ProjectState& project, UInt64 folder, UInt64 ancestor);
void MoveFavoriteFolder (ProjectState& project, UInt64 folder, UInt64 target);
// Whether the favorites may change now: inside an undoable step or a named command.
bool FavoriteChangesAllowed (const Session& session);
// Whether the type has a tool of its own, so that a Favorite of it can be placed.
bool FavoriteTypeHasTool (API_ElemTypeID type);

// ---- the settings of favorites (FavoriteSettings.cpp) ----

// The favorite's record, memo, marker and lists become the defaults of its tool (an Opening
// favorite's settings the Opening tool's); APIERR_BADELEMENTTYPE for a type without a tool,
// APIERR_BADINDEX for a layer the project does not have, and then nothing changed.
GSErrCode MakeFavoriteTheToolDefault (ProjectState& project, const FavoriteData& favorite);
// A favorite (without name, id and folder) of the Opening tool's settings and the lists of its
// default element.
FavoriteData FavoriteOfOpeningSettings (const ProjectState& project, const ACAPI::Element::OpeningState& settings);
void CheckFavoriteSettings (const FavoriteData& favorite, std::vector<std::string>& broken);

// The project file's "favoriteFolders" (written only when some favorite is not in the root in
// list order), read after the favorites.
void SaveFavoriteTree (const ProjectState& project, Json& file);
void LoadFavoriteTree (const Json& file, ProjectState& project);
void CheckFavoriteTree (const ProjectState& project, std::vector<std::string>& broken);

// The project file's form of a default's record and memo (and of a favorite's).
Json ToolDefaultToJson (const ToolDefaultData& data);
Json FavoriteToJson (const FavoriteData& data);
// Read back: every part but the id and the folder (the favorite is in no store yet). Throws
// std::runtime_error naming the place (where) of what does not read.
FavoriteData FavoriteFromFileJson (const ProjectState& project, const Json& json, const std::string& where);

}
