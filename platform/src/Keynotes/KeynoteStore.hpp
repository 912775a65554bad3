// The keynotes of the project: folders and items by guid, each folder with its direct subfolders
// and items in order. The hidden root is always there, with a fixed guid. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <unordered_map>
#include <vector>

namespace acstub::model {

struct KeynoteFolderData {
	API_Guid              guid;
	API_Guid              parent;		// null for the root
	GS::UniString         key;
	GS::UniString         title;
	GS::UniString         reference;
	std::vector<API_Guid> subFolders;	// in order
	std::vector<API_Guid> items;		// in order
};

struct KeynoteItemData {
	API_Guid      guid;
	API_Guid      folder;
	GS::UniString key;
	GS::UniString title;
	GS::UniString description;
	GS::UniString reference;
};

struct KeynoteData {
	std::unordered_map<API_Guid, KeynoteFolderData> folders;	// the root included
	std::unordered_map<API_Guid, KeynoteItemData>   items;
};

API_Guid KeynoteRootGuid ();

// Null when the project holds no such folder or item; the root is found in every project.
const KeynoteFolderData* FindKeynoteFolder (const ProjectState& project, const API_Guid& guid);
const KeynoteItemData* FindKeynoteItem (const ProjectState& project, const API_Guid& guid);

// The project's own copy, made for it on the first change after a copy of the project was taken.
KeynoteData& EditKeynotes (ProjectState& project);

// The new folder or item, last in its parent; the parent must exist.
KeynoteFolderData& AddKeynoteFolder (KeynoteData& data, const API_Guid& parent, const GS::UniString& key, const GS::UniString& title);
KeynoteItemData& AddKeynoteItem (KeynoteData& data, const API_Guid& folder, const GS::UniString& key);
// Removes the folder with everything below it, or the item; the root is never removed. The guid
// is taken by value: callers name it from the very lists the removal changes.
void RemoveKeynoteFolder (KeynoteData& data, API_Guid guid);
void RemoveKeynoteItem (KeynoteData& data, API_Guid guid);

}
