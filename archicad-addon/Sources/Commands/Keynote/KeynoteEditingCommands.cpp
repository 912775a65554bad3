// Creating, changing and deleting keynote folders and items: every element of a request on its
// own, all of them in one undoable step, one answer entry per element.
#include "Commands/Keynote/KeynoteCommands.hpp"
#include "Commands/Keynote/KeynoteAccess.hpp"

#include <functional>

using namespace KeynoteAccess;

namespace {

using ElementHandler = std::function<GS::ObjectState (const KeynoteFolder& root, const GS::ObjectState& element)>;

// The frame shared by all six commands: it gets the manager, the root and the list, then calls the
// handler for each element and stores its answer. The first three come before the undoable step,
// so a request that fails there opens none and is answered with one error for the whole command.
GS::ObjectState RunKeynoteEdit (const GS::ObjectState& parameters, const char* listField, const char* answerField, const char* title,
								const ElementHandler& handle)
{
	std::optional<KeynoteManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager); error.HasValue ())
		return error.Get ();
	std::optional<KeynoteFolder> root;
	if (GS::Optional<GS::ObjectState> error = GetRootFolder (*manager, root); error.HasValue ())
		return error.Get ();
	ObjectItems elements;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, listField, elements); error.HasValue ())
		return error.Get ();

	GS::Array<GS::ObjectState> results;
	results.SetCapacity (elements.GetSize ());
	// The step keeps what succeeded whatever failed; a step Archicad did not run is the error.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode {
		for (const GS::ObjectState& element : elements)
			results.Push (handle (*root, element));
		return NoError;
	});
	// Without this test a step that did not run would be answered with an empty list, which looks
	// like a request without elements.
	if (notRun.HasValue ())
		return notRun.Get ();
	GS::ObjectState response;
	response.Add (answerField, std::move (results));
	return response;
}

// The error form for the create handlers, whose entries are either a new id or an error.
GS::ObjectState InvalidElement (const char* message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The error form for the modify and delete handlers, whose entries are execution results for
// success and failure alike. Mixing the two forms would change what a client finds in the answer
// list.
GS::ObjectState FailedElement (const char* message)
{
	return CreateFailedExecutionResult (APIERR_BADPARS, message);
}

// Keeps "not given" apart from "given as empty text": NoValue leaves a field as it is, while an
// empty text is a value and is passed to the setter.
GS::Optional<GS::UniString> GetText (const GS::ObjectState& element, const char* field)
{
	GS::UniString text;
	if (element.Get (field, text))
		return text;
	return GS::NoValue;
}

// Every given field is tried, also after one was refused; false when any was.
template <typename Object>
bool SetGivenFields (const Object& object, const GS::ObjectState& element,
					 std::initializer_list<std::pair<const char*, ACAPI::Result<void> (Object::*) (const GS::UniString&) const>> setters)
{
	bool allSet = true;
	for (const auto& [field, setter] : setters) {
		// The setter stands left of && on purpose, since the right side is skipped when the left
		// is false. If the key is refused and the title accepted, allSet goes to false, then true
		// && false stays false, yet the title was set. With the operands swapped, the first
		// refusal would stop all later setters.
		if (GS::Optional<GS::UniString> value = GetText (element, field); value.HasValue ())
			allSet = (object.*setter) (value.Get ()).IsOk () && allSet;
	}
	return allSet;
}

// A missing key is not an empty one, so a change that leaves the key alone passes.
bool HasEmptyKey (const GS::ObjectState& element)
{
	const GS::Optional<GS::UniString> key = GetText (element, "key");
	return key.HasValue () && key.Get ().IsEmpty ();
}

GS::ObjectState CreateFolder (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::Optional<GS::UniString> key = GetText (element, "key");
	const GS::Optional<GS::UniString> title = GetText (element, "title");
	// Both fields must be given, but only the key is tested for being empty; an empty title goes
	// on to Archicad.
	if (!key.HasValue () || !title.HasValue ())
		return InvalidElement ("Missing 'key' or 'title' parameter.");
	if (key.Get ().IsEmpty ())
		return InvalidElement ("The 'key' parameter must not be empty.");
	const std::optional<KeynoteFolder> parent = ResolveParentFolder (root, element);
	if (!parent.has_value ())
		return InvalidElement ("Failed to find the parent folder.");
	// Siblings with the same key and title are not looked for here. DeleteFolder makes that
	// comparison before it removes a folder.
	ACAPI::Result<KeynoteFolder> folder = parent->AddSubFolder (key.Get (), title.Get ());
	if (folder.IsErr ())
		return CreateErrorResponse (folder.UnwrapErr ().code, "Failed to create the keynote folder.");
	GS::ObjectState answer;
	answer.Add ("keynoteFolderId", CreateGuidObjectState (folder.Unwrap ().GetId ()));
	return answer;
}

// Whether a direct item of the folder other than the one with id `except` has the key: then a
// removal by key may hit that one. An unreadable folder counts as having it.
bool FolderItemHasKey (const KeynoteFolder& folder, const GS::UniString& key, const GS::Guid& except)
{
	ACAPI::Result<std::vector<KeynoteItem>> items = folder.GetDirectItems ();
	// True is the cautious answer for every caller: CreateItem adds nothing or does not take its
	// item back, ModifyItem keeps the old key, and DeleteItem removes nothing.
	if (items.IsErr ())
		return true;
	for (const KeynoteItem& other : items.Unwrap ())
		if (other.GetId () != except && other.GetKey () == key)
			return true;
	return false;
}

// Leaves the item itself out by its id, so an item that is given the key it already has does not
// clash with itself.
bool SiblingItemSharesKey (const KeynoteFolder& folder, const KeynoteItem& item, const GS::UniString& key)
{
	return FolderItemHasKey (folder, key, item.GetId ());
}

// Archicad removes an item by its key, so two items of a folder with one key could not both be
// deleted: an item never takes a key its folder already holds.
constexpr const char* KeyTakenMessage = "Another item of the folder already has this key.";

// Both texts must match for a clash: beside a folder "A1" titled "Walls", a sibling "A1" titled
// "Doors" does not count, as the title still tells them apart. A parent whose subfolders cannot be
// read counts as a clash, so the deletion is refused.
bool SiblingFolderSharesKeyAndTitle (const KeynoteFolder& parent, const KeynoteFolder& folder, const GS::UniString& key, const GS::UniString& title)
{
	ACAPI::Result<std::vector<KeynoteFolder>> folders = parent.GetDirectSubFolders ();
	if (folders.IsErr ())
		return true;
	for (const KeynoteFolder& other : folders.Unwrap ())
		if (other.GetId () != folder.GetId () && other.GetKey () == key && other.GetTitle () == title)
			return true;
	return false;
}

// A new item whose title, description or reference Archicad refused is taken out again, so that
// the element either makes the item it describes or none.
GS::ObjectState CreateItem (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::Optional<GS::UniString> key = GetText (element, "key");
	if (!key.HasValue ())
		return InvalidElement ("Missing 'key' parameter.");
	if (key.Get ().IsEmpty ())
		return InvalidElement ("The 'key' parameter must not be empty.");
	const std::optional<KeynoteFolder> parent = ResolveParentFolder (root, element);
	if (!parent.has_value ())
		return InvalidElement ("Failed to find the parent folder.");
	// Has to come before AddItem: once two items share the key, neither could be removed by it,
	// and the new item could not be taken back below either.
	if (FolderItemHasKey (*parent, key.Get (), GS::Guid ()))
		return InvalidElement (KeyTakenMessage);
	ACAPI::Result<KeynoteItem> added = parent->AddItem (key.Get ());
	if (added.IsErr ())
		return CreateErrorResponse (added.UnwrapErr ().code, "Failed to create the keynote item.");
	const KeynoteItem& item = added.Unwrap ();
	// Kept as a table rather than passed to SetGivenFields, because this loop stops at the first
	// refusal and needs its error code, while that helper tries every field and returns only a
	// bool.
	static const std::pair<const char*, ACAPI::Result<void> (KeynoteItem::*) (const GS::UniString&) const> Setters[] = {
		{ "title", &KeynoteItem::SetTitle },
		{ "description", &KeynoteItem::SetDescription },
		{ "reference", &KeynoteItem::SetReference },
	};
	for (const auto& [field, setter] : Setters) {
		const GS::Optional<GS::UniString> value = GetText (element, field);
		// A field that was not given is passed over, so an item can be created from its key alone.
		if (!value.HasValue ())
			continue;
		ACAPI::Result<void> set = (item.*setter) (value.Get ());
		if (set.IsOk ())
			continue;
		const GSErrCode code = set.UnwrapErr ().code;
		// The item is taken back by its key, so the folder is checked for that key once more
		// first. If another item shares it, the folder cannot be read, or the removal fails, the
		// item stays and the answer below says so.
		if (!SiblingItemSharesKey (*parent, item, key.Get ()) && parent->RemoveItem (key.Get ()).IsOk ())
			return CreateErrorResponse (code, "Failed to set the title, description or reference of the keynote item, so it was not created.");
		// The item still exists here, so the message carries its id; a client can then change or
		// delete it and need not create it a second time.
		return CreateErrorResponse (code, "The keynote item " + item.GetId ().ToUniString () +
												" was created, but its title, description or reference could not be set.");
	}
	GS::ObjectState answer;
	answer.Add ("keynoteItemId", CreateGuidObjectState (item.GetId ()));
	return answer;
}

GS::ObjectState ModifyFolder (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::ObjectState* id = element.GetObject ("keynoteFolderId");
	if (id == nullptr)
		return FailedElement ("Missing 'keynoteFolderId' parameter.");
	const std::optional<KeynoteFolder> folder = FindKeynoteFolderById (root, ToGSGuid (GetGuidFromObjectState (*id)));
	if (!folder.has_value ())
		return FailedElement ("Failed to find the keynote folder.");
	// Checked before any setter runs, because a refusal after the title had been set would leave
	// the folder half changed.
	if (HasEmptyKey (element))
		return FailedElement ("The 'key' parameter must not be empty.");
	// Fields accepted before or after a refused one stay changed, so this failure can mean a
	// partly modified folder. The message does not say which field was refused.
	if (!SetGivenFields<KeynoteFolder> (*folder, element, { { "key", &KeynoteFolder::SetKey }, { "title", &KeynoteFolder::SetTitle }, { "reference", &KeynoteFolder::SetReference } }))
		return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to modify the keynote folder.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ModifyItem (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::ObjectState* id = element.GetObject ("keynoteItemId");
	if (id == nullptr)
		return FailedElement ("Missing 'keynoteItemId' parameter.");
	const auto found = FindKeynoteItemById (root, ToGSGuid (GetGuidFromObjectState (*id)));
	if (!found.has_value ())
		return FailedElement ("Failed to find the keynote item.");
	if (HasEmptyKey (element))
		return FailedElement ("The 'key' parameter must not be empty.");
	// The key is compared only when one is given, and only within the folder that holds the item;
	// the same key in another folder is no clash. It must run before the setters, so that a taken
	// key changes nothing at all.
	if (const GS::Optional<GS::UniString> key = GetText (element, "key"); key.HasValue () && SiblingItemSharesKey (found->first, found->second, key.Get ()))
		return FailedElement (KeyTakenMessage);
	// As for folders, the fields Archicad accepted remain set when another one is refused.
	if (!SetGivenFields<KeynoteItem> (found->second, element, { { "key", &KeynoteItem::SetKey }, { "title", &KeynoteItem::SetTitle },
																 { "description", &KeynoteItem::SetDescription }, { "reference", &KeynoteItem::SetReference } }))
		return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to modify the keynote item.");
	return CreateSuccessfulExecutionResult ();
}

// Archicad removes a subfolder by key and title: with a sibling of the same key and title it could
// remove the sibling, so such a folder is not deleted.
GS::ObjectState DeleteFolder (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::Guid id = ToGSGuid (GetGuidFromArrayItem ("keynoteFolderId", element));
	// Has to precede the search, which starts at the root and would return it as an ordinary
	// match. The steps below also rely on the folder having a parent to be removed from.
	if (id == root.GetId ())
		return FailedElement ("The root folder cannot be deleted.");
	const std::optional<KeynoteFolder> folder = FindKeynoteFolderById (root, id);
	if (!folder.has_value ())
		return FailedElement ("Failed to find the keynote folder.");
	ACAPI::Result<KeynoteFolder> parent = folder->GetParentFolder ();
	if (parent.IsErr ())
		return CreateFailedExecutionResult (parent.UnwrapErr ().code, "Failed to get the parent of the keynote folder.");
	// Read once and used both for the sibling check and for the removal, so the folder that was
	// checked is the one that key and title describe.
	const GS::UniString key = folder->GetKey ();
	const GS::UniString title = folder->GetTitle ();
	if (SiblingFolderSharesKeyAndTitle (parent.Unwrap (), *folder, key, title))
		return FailedElement ("Another folder of the parent folder has the same key and title, so the keynote folder cannot be deleted safely.");
	// The removal goes through the parent because the call takes the key and title of a direct
	// subfolder, not an id.
	ACAPI::Result<void> removed = parent.Unwrap ().RemoveSubFolder (key, title);
	if (removed.IsErr ())
		return CreateFailedExecutionResult (removed.UnwrapErr ().code, "Failed to delete the keynote folder.");
	return CreateSuccessfulExecutionResult ();
}

// As folders: an item goes by its key, so one whose key a sibling shares is not deleted.
GS::ObjectState DeleteItem (const KeynoteFolder& root, const GS::ObjectState& element)
{
	const GS::Guid id = ToGSGuid (GetGuidFromArrayItem ("keynoteItemId", element));
	const auto found = FindKeynoteItemById (root, id);
	if (!found.has_value ())
		return FailedElement ("Failed to find the keynote item.");
	// The folder is the direct holder of the item that the search returned with it; both the key
	// check and the removal must be made on that folder, since keys are compared only within one.
	const auto& [folder, item] = *found;
	const GS::UniString key = item.GetKey ();
	if (SiblingItemSharesKey (folder, item, key))
		return FailedElement ("Another item of the folder has the same key, so the keynote item cannot be deleted safely.");
	// Reached only when no other item of the folder has this key, so the key can mean just the
	// item found by its id.
	ACAPI::Result<void> removed = folder.RemoveItem (key);
	if (removed.IsErr ())
		return CreateFailedExecutionResult (removed.UnwrapErr ().code, "Failed to delete the keynote item.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreateKeynoteFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// An entry of the answer is either an object with "keynoteFolderId" or an error, as
	// CreateFolder returns them.
	return RunKeynoteEdit (parameters, "foldersData", "keynoteFolderIdsOrErrors", "Create Keynote Folders", CreateFolder);
}

GS::ObjectState CreateKeynoteItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunKeynoteEdit (parameters, "itemsData", "keynoteItemIdsOrErrors", "Create Keynote Items", CreateItem);
}

GS::ObjectState ModifyKeynoteFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Changes have no new id to report, so the entries are execution results, under the same
	// answer field as for deletions.
	return RunKeynoteEdit (parameters, "foldersData", "executionResults", "Modify Keynote Folders", ModifyFolder);
}

GS::ObjectState ModifyKeynoteItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunKeynoteEdit (parameters, "itemsData", "executionResults", "Modify Keynote Items", ModifyItem);
}

GS::ObjectState DeleteKeynoteFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The list holds ids and not folder data, so DeleteFolder reads "keynoteFolderId" straight
	// from each array item.
	return RunKeynoteEdit (parameters, "keynoteFolderIds", "executionResults", "Delete Keynote Folders", DeleteFolder);
}

GS::ObjectState DeleteKeynoteItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunKeynoteEdit (parameters, "keynoteItemIds", "executionResults", "Delete Keynote Items", DeleteItem);
}
