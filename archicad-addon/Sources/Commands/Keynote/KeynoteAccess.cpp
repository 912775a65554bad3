// The keynote manager and root folder of a command, the folder and item JSON, and the tree searches.
#include "Commands/Keynote/KeynoteAccess.hpp"

namespace KeynoteAccess {

// The returned value is the error: NoValue means go on. The manager is filled only in that case,
// so a caller must test the result before it dereferences the optional.
GS::Optional<GS::ObjectState> CreateManager (std::optional<KeynoteManager>& manager)
{
	ACAPI::Result<KeynoteManager> created = KeynoteManager::Create (ACAPI_GetToken ());
	if (created.IsErr ())
		return CreateErrorResponse (created.UnwrapErr ().code, "Failed to get Keynote Manager.");
	manager.emplace (created.Unwrap ());
	return GS::NoValue;
}

// Follows the same contract as CreateManager and needs the manager that one filled. On an error
// the root stays empty.
GS::Optional<GS::ObjectState> GetRootFolder (const KeynoteManager& manager, std::optional<KeynoteFolder>& root)
{
	ACAPI::Result<KeynoteFolder> found = manager.GetRootFolder ();
	if (found.IsErr ())
		return CreateErrorResponse (found.UnwrapErr ().code, "Failed to get keynote root folder.");
	root.emplace (found.Unwrap ());
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> GetListParameter (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	// The message names the field so that commands with different lists can share this check; for
	// "foldersData" it reads: Invalid or missing 'foldersData' parameter.
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing '" + GS::UniString (field) + "' parameter.");
	return GS::NoValue;
}

// Recurses together with AddKeynoteFolderToObjectState, which calls back here for each subfolder.
// The two field names apply to this level only; deeper levels use "subFolders" and "items". On an
// error the target may already hold part of the content, so the caller should drop it.
GSErrCode AddKeynoteFolderContent (const KeynoteFolder& folder, const char* foldersField, const char* itemsField, GS::ObjectState& target)
{
	// A folder shown empty because its content cannot be read would read as an empty folder.
	const auto addSubFolder = target.AddList<GS::ObjectState> (foldersField);
	ACAPI::Result<std::vector<KeynoteFolder>> subFolders = folder.GetDirectSubFolders ();
	if (subFolders.IsErr ())
		return subFolders.UnwrapErr ().code;
	for (const KeynoteFolder& subFolder : subFolders.Unwrap ()) {
		GS::ObjectState details;
		// The subfolder's whole subtree is built before it joins the list, so a read error at any
		// depth ends the walk here and its code travels up unchanged.
		if (const GSErrCode err = AddKeynoteFolderToObjectState (subFolder, details); err != NoError)
			return err;
		addSubFolder (std::move (details));
	}
	const auto addItem = target.AddList<GS::ObjectState> (itemsField);
	ACAPI::Result<std::vector<KeynoteItem>> items = folder.GetDirectItems ();
	if (items.IsErr ())
		return items.UnwrapErr ().code;
	for (const KeynoteItem& item : items.Unwrap ()) {
		GS::ObjectState details;
		AddKeynoteItemToObjectState (item, details);
		addItem (std::move (details));
	}
	return NoError;
}

GSErrCode AddKeynoteFolderToObjectState (const KeynoteFolder& folder, GS::ObjectState& target)
{
	target.Add ("keynoteFolderId", CreateGuidObjectState (folder.GetId ()));
	target.Add ("key", folder.GetKey ());
	target.Add ("title", folder.GetTitle ());
	target.Add ("reference", folder.GetReference ());
	target.Add ("uiText", folder.GetUIText ());
	// Added last, so on an error the target already has the folder's own fields but not its
	// complete content.
	return AddKeynoteFolderContent (folder, "subFolders", "items", target);
}

void AddKeynoteItemToObjectState (const KeynoteItem& item, GS::ObjectState& target)
{
	target.Add ("keynoteItemId", CreateGuidObjectState (item.GetId ()));
	target.Add ("key", item.GetKey ());
	target.Add ("title", item.GetTitle ());
	target.Add ("description", item.GetDescription ());
	target.Add ("reference", item.GetReference ());
	target.Add ("uiText", item.GetUIText ());
}

std::optional<KeynoteFolder> FindKeynoteFolderById (const KeynoteFolder& start, const GS::Guid& id)
{
	// The start itself is tested first, so searching from the root can return the root. Callers
	// that must not touch the root have to exclude it themselves.
	if (start.GetId () == id)
		return start;
	ACAPI::Result<std::vector<KeynoteFolder>> subFolders = start.GetDirectSubFolders ();
	// A folder whose subfolders cannot be read ends just this branch; the caller's loop goes on
	// with the next sibling. The result then looks the same as an id that does not exist.
	if (subFolders.IsErr ())
		return std::nullopt;
	for (const KeynoteFolder& subFolder : subFolders.Unwrap ())
		if (std::optional<KeynoteFolder> found = FindKeynoteFolderById (subFolder, id))
			return found;
	return std::nullopt;
}

std::optional<std::pair<KeynoteFolder, KeynoteItem>> FindKeynoteItemById (const KeynoteFolder& start, const GS::Guid& id)
{
	// Items that cannot be read are skipped and the subfolders are still searched, so the item can
	// be found further down.
	if (ACAPI::Result<std::vector<KeynoteItem>> items = start.GetDirectItems (); items.IsOk ()) {
		for (const KeynoteItem& item : items.Unwrap ())
			if (item.GetId () == id)
				return std::make_pair (start, item);
	}
	ACAPI::Result<std::vector<KeynoteFolder>> subFolders = start.GetDirectSubFolders ();
	if (subFolders.IsErr ())
		return std::nullopt;
	for (const KeynoteFolder& subFolder : subFolders.Unwrap ())
		if (auto found = FindKeynoteItemById (subFolder, id))
			return found;
	return std::nullopt;
}

std::optional<KeynoteFolder> ResolveParentFolder (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::ObjectState* parent = element.GetObject ("parentFolderId");
	if (parent == nullptr)
		return root;
	// An id that matches nothing gives no folder; it does not fall back to the root, so a mistyped
	// parent is reported and nothing is created in the wrong place.
	return FindKeynoteFolderById (root, ToGSGuid (GetGuidFromObjectState (*parent)));
}

// Requests carry ids as API_Guid, while folders and items compare theirs as GS::Guid, so an id is
// converted before a search.
GS::Guid ToGSGuid (const API_Guid& guid)
{
	return APIGuid2GSGuid (guid);
}

}
