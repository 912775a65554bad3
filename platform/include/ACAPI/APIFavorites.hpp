// Favorites: named element settings of a tool (the element, its memo and subelements, its
// classification items, category values and property values) the user saved.
#pragma once

#include "ACAPI/APICategories.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "ACAPI/APIImages.hpp"
#include "GSRoot/Optional.hpp"
#include "InputOutput/Location.hpp"

struct API_Favorite {
	GS::UniString                                         name;
	API_Element                                           element;
	GS::Optional<API_ElementMemo>                         memo;
	GS::Optional<API_Element>                             markerElem;	// a window's or door's marker
	GS::Optional<API_ElementMemo>                         markerMemo;
	GS::Optional<GS::Array<API_Property>>                 properties;
	GS::Optional<GS::Array<GS::Pair<API_Guid, API_Guid>>> classifications;	// (system, item)
	GS::Optional<GS::Array<API_ElemCategoryValue>>        elemCategoryValues;
	GS::Optional<GS::Array<GS::UniString>>                folder;	// names from below the palette's root down; empty: the root
	GS::Optional<GS::Array<API_SubElement>>               subElements;
};

// The folder names of one favorite, from below the palette's root down.
using API_FavoriteFolderHierarchy = GS::Array<GS::UniString>;

// Reads the favorite named favorite->name (compared exactly): the element always, and each of the
// other parts only when it has a value on entry; APIERR_BADNAME when there is no such favorite.
// The memos handed out are the caller's to free with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Favorite_Get (API_Favorite* favorite);

// The favorites of the type in the palette's order (the type id decides, and a variation given must
// match too; API_ZombieElemID counts every favorite): their count, folders and names, each given
// only where its pointer is not null.
GSErrCode ACAPI_Favorite_GetNum (const API_ElemType& type, short* count, GS::Array<API_FavoriteFolderHierarchy>* folders,
								 GS::Array<GS::UniString>* names);

// Draws the favorite's element into the image at its size, in its pen colour on white, as a placed
// element of its settings: the plan symbol (2D), a projection of its body (3D), or its cross section.
// A type without a body gives the blank white image. APIERR_BADNAME when no favorite has the name.
GSErrCode ACAPI_Favorite_GetPreviewImage (const GS::UniString& name, API_ImageViewID view, NewDisplay::NativeImage* image);

// ---- renaming and deleting favorites by name -----------------------------------------------

// Gives the favorite named oldName the name newName; what refers to it by name follows. Only
// inside an undoable step or a named command (APIERR_NEEDSUNDOSCOPE). APIERR_BADPARS for an empty
// new name, APIERR_BADNAME when no favorite has the old name, APIERR_NAMEALREADYUSED when another
// favorite has the new one; the favorite's own name is no change.
GSErrCode ACAPI_Favorite_Rename (const GS::UniString& oldName, const GS::UniString& newName);

// Deletes the favorite of the name; what chose it by name (the label of new zones) no longer
// does. Only inside an undoable step or a named command; APIERR_BADNAME when no favorite has it.
GSErrCode ACAPI_Favorite_Delete (const GS::UniString& name);

// ---- Favorites files: import and export of the .prefs format ----

// What an import does with a Favorite whose name the project (or the import itself) has already.
enum API_FavoriteNameConflictResolutionPolicy {
	API_FavoriteError     = 0,	// nothing is imported; APIERR_NAMEALREADYUSED with the name
	API_FavoriteSkip      = 1,	// the incoming one is left out
	API_FavoriteOverwrite = 2,	// the project's one takes the incoming settings, where it is
	API_FavoriteAppend    = 3	// the incoming one is added as "Name (2)", the first free number
};

// Reads a .prefs file, or every .prefs file of a folder, into the folder of folderPath (made when
// missing); with importFolders and a folder, each Favorite goes into its stored folder below it.
// The whole input is read before anything changes: a file that is not of the format imports nothing
// (APIERR_BADPARS). Runs as its own undoable step unless inside one. firstConflictName, when given,
// receives the first name that collided, whatever the policy.
GSErrCode ACAPI_Favorite_Import (const IO::Location& location, const API_FavoriteFolderHierarchy& folderPath, bool importFolders,
								 API_FavoriteNameConflictResolutionPolicy policy, GS::UniString* firstConflictName);
// Writes the named Favorites (null: all) into one .prefs file when the location ends in ".prefs",
// else one .prefs file per Favorite into the folder (made when missing). A name the project lacks
// is APIERR_BADNAME, and nothing is written.
GSErrCode ACAPI_Favorite_Export (const IO::Location& location, const GS::Array<GS::UniString>* names);

// ---- making favorites from records and changing them ----------------------------------------
// Both keep copies of the record's parts (the caller's memo handles stay the caller's) and need an
// undoable step or a named command (APIERR_NEEDSUNDOSCOPE). The parts present are taken: the
// element record, the memo, the marker (markerElem with markerMemo, a cleared markerElem for none,
// or the one main-marker entry of subElements; windows and doors only), the property values, the
// classifications and the category values, which must name items and values the project has
// (APIERR_BADID; two items of one system APIERR_BADPARS).

// Adds a favorite of the record's name at the end of the folder the record's folder names (the
// root when absent). APIERR_NAMEALREADYUSED for a name a favorite has, APIERR_BADPARS for an empty
// name or an unknown type, APIERR_BADID for a folder path that reaches no folder.
GSErrCode ACAPI_Favorite_Create (const API_Favorite& favorite);

// Gives the favorite named favorite.name (compared exactly) the record's settings; its name and
// folder stay. A null mask takes the whole element record, else the marked fields; memoMask 0
// takes the record's memo whole, else only those parts. APIERR_BADNAME when there is no such
// favorite.
GSErrCode ACAPI_Favorite_Change (const API_Favorite& favorite, const API_Element* mask, UInt64 memoMask);
