// What the keynote commands share: the keynote manager and root folder of one command, the JSON
// of folders and items, and the searches of the tree by id.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/Keynote.hpp"

#include <optional>
#include <utility>

namespace KeynoteAccess {

using ACAPI::Keynote::KeynoteFolder;
using ACAPI::Keynote::KeynoteItem;
using ACAPI::Keynote::KeynoteManager;

// The manager for this command, or the whole-command error with Archicad's code.
GS::Optional<GS::ObjectState> CreateManager (std::optional<KeynoteManager>& manager);
// The root folder, or the whole-command error with Archicad's code.
GS::Optional<GS::ObjectState> GetRootFolder (const KeynoteManager& manager, std::optional<KeynoteFolder>& root);

// The list parameter as objects, or the whole-command error that names it.
GS::Optional<GS::ObjectState> GetListParameter (const GS::ObjectState& parameters, const char* field, ObjectItems& items);

// The folder's direct subfolders with their content under foldersField, then its direct items under
// itemsField; Archicad's code when the content of a folder of the subtree cannot be read.
GSErrCode AddKeynoteFolderContent (const KeynoteFolder& folder, const char* foldersField, const char* itemsField, GS::ObjectState& target);
// The folder's fields and its content, as above.
GSErrCode AddKeynoteFolderToObjectState (const KeynoteFolder& folder, GS::ObjectState& target);
void AddKeynoteItemToObjectState (const KeynoteItem& item, GS::ObjectState& target);

// The folder with the id in the subtree of start (start included), depth first.
std::optional<KeynoteFolder> FindKeynoteFolderById (const KeynoteFolder& start, const GS::Guid& id);
// The item with the id in the subtree of start, with the folder that holds it directly.
std::optional<std::pair<KeynoteFolder, KeynoteItem>> FindKeynoteItemById (const KeynoteFolder& start, const GS::Guid& id);
// The root without "parentFolderId", else the folder it names below the root.
std::optional<KeynoteFolder> ResolveParentFolder (const KeynoteFolder& root, const GS::ObjectState& element);

GS::Guid ToGSGuid (const API_Guid& guid);

}
