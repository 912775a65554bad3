// ACAPI::Keynote: the keynote manager, folders and items over the Keynotes domain's store. Every
// call that answers a result is logged with the guid of its object and takes injected faults.
// Changes need an undoable step and, in a Teamwork project, the "Keynotes" set.
#include "ACAPI/Keynote.hpp"

#include "Keynotes/KeynoteStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Teamwork.hpp"

namespace ACAPI::Keynote {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

constexpr const char* KeynoteGoneText = "The keynote folder or item does not exist any more.";

API_Guid ApiGuidOf (const GS::Guid& guid)
{
	return GSGuid2APIGuid (guid);
}

// The text form of a guid, which ObjectCall takes to say which object a call is about.
std::string KeyOf (const GS::Guid& guid)
{
	return guid.ToUniString ().ToUTF8 ();
}

// A folder or item object holds just a guid, so it can outlive what it names. Calls that answer a
// result look the guid up afresh and give this error when the store no longer has it.
Error Gone ()
{
	return MakeError (APIERR_BADID, KeynoteGoneText);
}

// The kind is the Name of FolderKind or ItemKind, so a folder gives "The key of a keynote folder
// must not be empty."
Error EmptyKey (const char* kind)
{
	return MakeError (APIERR_BADPARS, (std::string ("The key of a keynote ") + kind + " must not be empty.").c_str ());
}

// What folders and items share: how one is found and edited, and what of it may not change.
struct FolderKind {
	using Data = KeynoteFolderData;
	static constexpr const char* Name = "folder";
	// The pointer leads into the project's store, so callers hold the session lock for as long as
	// they use it.
	static const Data* Find (const ProjectState& project, const API_Guid& guid) { return FindKeynoteFolder (project, guid); }
	// Uses at, which throws on an unknown guid, so a successful Find under the same lock has to
	// come first.
	static Data& Edit (KeynoteData& data, const API_Guid& guid) { return data.folders.at (guid); }
	// The root can be found like any other folder, so edits need this separate check to turn it
	// away. SetField asks it; AddInto does not, because the root may take new subfolders and
	// items.
	static std::optional<Error> Refusal (const API_Guid& guid)
	{
		if (guid == KeynoteRootGuid ())
			return MakeError (APIERR_BADPARS, "The root folder cannot be changed.");
		return std::nullopt;
	}
};

// The counterpart of FolderKind with the same member names, so that the templates below compile
// for either. Items have no fixed member like the root, hence Refusal lets every guid through.
struct ItemKind {
	using Data = KeynoteItemData;
	static constexpr const char* Name = "item";
	static const Data* Find (const ProjectState& project, const API_Guid& guid) { return FindKeynoteItem (project, guid); }
	static Data& Edit (KeynoteData& data, const API_Guid& guid) { return data.items.at (guid); }
	static std::optional<Error> Refusal (const API_Guid&) { return std::nullopt; }
};

// Answers a plain code and makes no ObjectCall, so asking whether something is alive is neither
// logged nor open to an injected fault.
template <typename Kind>
GSErrCode AliveCode (const GS::Guid& id)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return Kind::Find (session.project, ApiGuidOf (id)) != nullptr ? NoError : APIERR_BADID;
}

// Reads a field of the folder or item; empty text once it is gone.
template <typename Kind>
GS::UniString ReadField (const GS::Guid& id, GS::UniString Kind::Data::* field)
{
	// Field reads skip ObjectCall and have no way to report an error. A caller that must tell an
	// empty field from a deleted object asks CheckAlive.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const typename Kind::Data* data = Kind::Find (session.project, ApiGuidOf (id));
	// Both branches give a value of its own, so the text stays valid after the lock is released
	// and the store changes.
	return data != nullptr ? data->*field : GS::UniString ();
}

// A read of a folder that still exists, once the call was logged and not refused.
template <typename T, typename Read>
Result<T> ReadFolder (const char* function, const GS::Guid& id, Read&& read)
{
	// Comes before the lookup, so a call on a folder that is already gone is logged too, and an
	// injected fault wins over the "gone" error.
	if (std::optional<Error> refused = ObjectCall (function, KeyOf (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteFolderData* folder = FindKeynoteFolder (session.project, ApiGuidOf (id));
	if (folder == nullptr)
		return Gone ();
	// Runs while the lock is still held, because the folder reference points into the store. What
	// read answers must therefore be copies, as the guid-based objects built by the callers are.
	return read (*folder);
}

// Runs change on the project's own copy of the keynotes, once the call may change the model: in a
// step, and in a Teamwork project with the keynotes reserved by the signed-in member.
template <typename Change>
Result<void> ChangeKeynotes (Change&& change)
{
	// One lock spans the permission checks and the change itself, so nothing can alter the
	// keynotes between a callback's lookup and its edit.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The undo step is checked before the reservation: a call that lacks both gets
	// APIERR_NEEDSUNDOSCOPE and not APIERR_NOACCESSRIGHT.
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	if (acstub::CheckLockableObjectSetRight ("Keynotes") != NoError)
		return MakeError (APIERR_NOACCESSRIGHT, "Reserve the Keynotes of the Teamwork project to change keynotes.");
	return change (session.project);
}

// The one path behind every setter. The pointer to member picks the text to write, and value is
// stored as given except that a key may not be empty.
template <typename Kind>
Result<void> SetField (const char* function, const GS::Guid& id, GS::UniString Kind::Data::* field, const GS::UniString& value)
{
	if (std::optional<Error> refused = ObjectCall (function, KeyOf (id)))
		return *refused;
	return ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const API_Guid guid = ApiGuidOf (id);
		// The three checks run on the project as it stands, before EditKeynotes, so a refused call
		// does not make the project a copy of its keynotes. Their order sets the answer: an empty
		// key for the root is reported as the root being unchangeable.
		if (Kind::Find (project, guid) == nullptr)
			return Gone ();
		if (std::optional<Error> refused = Kind::Refusal (guid))
			return *refused;
		// Compares the pointers to members, so the rule holds for key alone; a title, reference or
		// description can be cleared with empty text.
		if (field == &Kind::Data::key && value.IsEmpty ())
			return EmptyKey (Kind::Name);
		// EditKeynotes may move the project to a fresh copy, so the record is looked up again in
		// what it returns and no pointer from the earlier Find is reused.
		Kind::Edit (EditKeynotes (project), guid).*field = value;
		return Ok ();
	});
}

// Adds a folder or item of the key into the folder; `add` answers the guid of the new one.
template <typename Kind, typename Add>
Result<API_Guid> AddInto (const char* function, const GS::Guid& id, const GS::UniString& key, Add&& add)
{
	// The id here is the folder that receives the new entry, so that is the guid logged, even for
	// an item. Kind serves just to word the empty key error.
	if (std::optional<Error> refused = ObjectCall (function, KeyOf (id)))
		return *refused;
	// ChangeKeynotes answers a result without a value, so the new guid leaves the callback through
	// this variable. It is meaningful only once done is known not to be an error.
	API_Guid added = APINULLGuid;
	Result<void> done = ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const API_Guid guid = ApiGuidOf (id);
		if (FindKeynoteFolder (project, guid) == nullptr)
			return Gone ();
		if (key.IsEmpty ())
			return EmptyKey (Kind::Name);
		// The folder was found just above under the same lock, which meets the demand of the add
		// functions that the parent exists.
		added = add (EditKeynotes (project), guid);
		return Ok ();
	});
	if (done.IsErr ())
		return done.UnwrapErr ();
	return added;
}

// For example, key "03" and title "Concrete" give "03 - Concrete". The separator stays when the
// title is empty, giving "03 - ".
GS::UniString UIText (const GS::UniString& key, const GS::UniString& title)
{
	return key + " - " + title;
}

// The field part of an autotext token. A value outside the enumeration, such as one cast from a
// number, matches no case and gives null, which GetAutoTextTokenFor turns into APIERR_BADPARS.
const char* SelectorName (KeynoteManager::AutoTextTokenSelector selector)
{
	switch (selector) {
		case KeynoteManager::AutoTextTokenSelector::Key: return "KEY";
		case KeynoteManager::AutoTextTokenSelector::Title: return "TITLE";
		case KeynoteManager::AutoTextTokenSelector::Description: return "DESCRIPTION";
		case KeynoteManager::AutoTextTokenSelector::Reference: return "REFERENCE";
	}
	return nullptr;
}

}

// ---- KeynoteItem ---------------------------------------------------------------------------

GSErrCode KeynoteItem::CheckAlive () const { return AliveCode<ItemKind> (id); }

GS::UniString KeynoteItem::GetKey () const { return ReadField<ItemKind> (id, &KeynoteItemData::key); }
GS::UniString KeynoteItem::GetTitle () const { return ReadField<ItemKind> (id, &KeynoteItemData::title); }
GS::UniString KeynoteItem::GetDescription () const { return ReadField<ItemKind> (id, &KeynoteItemData::description); }
GS::UniString KeynoteItem::GetReference () const { return ReadField<ItemKind> (id, &KeynoteItemData::reference); }

// Reads key and title under one lock, so both come from the same state of the item; calling GetKey
// and GetTitle in turn could straddle a change.
GS::UniString KeynoteItem::GetUIText () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteItemData* item = FindKeynoteItem (session.project, ApiGuidOf (id));
	return item != nullptr ? UIText (item->key, item->title) : GS::UniString ();
}

Result<void> KeynoteItem::SetKey (const GS::UniString& key) const
{
	return SetField<ItemKind> ("ACAPI::Keynote::KeynoteItem::SetKey", id, &KeynoteItemData::key, key);
}

Result<void> KeynoteItem::SetTitle (const GS::UniString& title) const
{
	return SetField<ItemKind> ("ACAPI::Keynote::KeynoteItem::SetTitle", id, &KeynoteItemData::title, title);
}

Result<void> KeynoteItem::SetDescription (const GS::UniString& description) const
{
	return SetField<ItemKind> ("ACAPI::Keynote::KeynoteItem::SetDescription", id, &KeynoteItemData::description, description);
}

Result<void> KeynoteItem::SetReference (const GS::UniString& reference) const
{
	return SetField<ItemKind> ("ACAPI::Keynote::KeynoteItem::SetReference", id, &KeynoteItemData::reference, reference);
}

// ---- KeynoteFolder -------------------------------------------------------------------------

GSErrCode KeynoteFolder::CheckAlive () const { return AliveCode<FolderKind> (id); }

GS::UniString KeynoteFolder::GetKey () const { return ReadField<FolderKind> (id, &KeynoteFolderData::key); }
GS::UniString KeynoteFolder::GetTitle () const { return ReadField<FolderKind> (id, &KeynoteFolderData::title); }
GS::UniString KeynoteFolder::GetReference () const { return ReadField<FolderKind> (id, &KeynoteFolderData::reference); }

// Empty both for a folder that is gone and for the root, which is hidden and so has no text to
// show.
GS::UniString KeynoteFolder::GetUIText () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteFolderData* folder = FindKeynoteFolder (session.project, ApiGuidOf (id));
	if (folder == nullptr || folder->guid == KeynoteRootGuid ())
		return {};
	return UIText (folder->key, folder->title);
}

// The answer is a snapshot in the stored order, one level deep. Later additions or removals do not
// alter it, and a folder in it may be gone by the time it is used.
Result<std::vector<KeynoteFolder>> KeynoteFolder::GetDirectSubFolders () const
{
	return ReadFolder<std::vector<KeynoteFolder>> ("ACAPI::Keynote::KeynoteFolder::GetDirectSubFolders", id, [] (const KeynoteFolderData& folder) {
		std::vector<KeynoteFolder> folders;
		folders.reserve (folder.subFolders.size ());
		for (const API_Guid& sub : folder.subFolders)
			folders.push_back (KeynoteFolder (APIGuid2GSGuid (sub)));
		return folders;
	});
}

Result<std::vector<KeynoteItem>> KeynoteFolder::GetDirectItems () const
{
	return ReadFolder<std::vector<KeynoteItem>> ("ACAPI::Keynote::KeynoteFolder::GetDirectItems", id, [] (const KeynoteFolderData& folder) {
		std::vector<KeynoteItem> items;
		items.reserve (folder.items.size ());
		for (const API_Guid& item : folder.items)
			items.push_back (KeynoteItem (APIGuid2GSGuid (item)));
		return items;
	});
}

Result<KeynoteFolder> KeynoteFolder::GetParentFolder () const
{
	// The return type is spelled out because the two returns have different types, an Error and a
	// KeynoteFolder.
	return ReadFolder<KeynoteFolder> ("ACAPI::Keynote::KeynoteFolder::GetParentFolder", id, [] (const KeynoteFolderData& folder) -> Result<KeynoteFolder> {
		// A null parent marks the root, so code that climbs the tree meets APIERR_BADID at the
		// top. A deleted folder gives the same code, and only the text differs.
		if (folder.parent == APINULLGuid)
			return MakeError (APIERR_BADID, "The root folder has no parent.");
		return KeynoteFolder (APIGuid2GSGuid (folder.parent));
	});
}

// The title is not checked and may be empty; the key may not. Siblings are not compared here
// either, so the same key can be passed twice.
Result<KeynoteFolder> KeynoteFolder::AddSubFolder (const GS::UniString& key, const GS::UniString& title) const
{
	Result<API_Guid> added = AddInto<FolderKind> ("ACAPI::Keynote::KeynoteFolder::AddSubFolder", id, key, [&] (KeynoteData& data, const API_Guid& parent) {
		return AddKeynoteFolder (data, parent, key, title).guid;
	});
	if (added.IsErr ())
		return added.UnwrapErr ();
	return KeynoteFolder (APIGuid2GSGuid (added.Unwrap ()));
}

// Takes just a key; the other texts are set afterwards through the returned item.
Result<KeynoteItem> KeynoteFolder::AddItem (const GS::UniString& key) const
{
	Result<API_Guid> added = AddInto<ItemKind> ("ACAPI::Keynote::KeynoteFolder::AddItem", id, key, [&] (KeynoteData& data, const API_Guid& folder) {
		return AddKeynoteItem (data, folder, key).guid;
	});
	if (added.IsErr ())
		return added.UnwrapErr ();
	return KeynoteItem (APIGuid2GSGuid (added.Unwrap ()));
}

Result<void> KeynoteFolder::SetKey (const GS::UniString& key) const
{
	return SetField<FolderKind> ("ACAPI::Keynote::KeynoteFolder::SetKey", id, &KeynoteFolderData::key, key);
}

Result<void> KeynoteFolder::SetTitle (const GS::UniString& title) const
{
	return SetField<FolderKind> ("ACAPI::Keynote::KeynoteFolder::SetTitle", id, &KeynoteFolderData::title, title);
}

Result<void> KeynoteFolder::SetReference (const GS::UniString& reference) const
{
	return SetField<FolderKind> ("ACAPI::Keynote::KeynoteFolder::SetReference", id, &KeynoteFolderData::reference, reference);
}

// Looks among the direct subfolders only, and both key and title must match exactly. With two
// equal matches the first in order goes, along with everything below it, and the second stays.
Result<void> KeynoteFolder::RemoveSubFolder (const GS::UniString& key, const GS::UniString& title) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::RemoveSubFolder", KeyOf (id)))
		return *refused;
	return ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const KeynoteFolderData* folder = FindKeynoteFolder (project, ApiGuidOf (id));
		if (folder == nullptr)
			return Gone ();
		// The guid is copied out of the list, since the removal changes that list.
		for (const API_Guid sub : folder->subFolders) {
			const KeynoteFolderData* candidate = FindKeynoteFolder (project, sub);
			if (candidate != nullptr && candidate->key == key && candidate->title == title) {
				RemoveKeynoteFolder (EditKeynotes (project), sub);
				// Leaving at once matters: after EditKeynotes and the removal, folder and its list
				// may be out of date, so the loop must not go on.
				return Ok ();
			}
		}
		return MakeError (APIERR_BADNAME, "No subfolder of the folder has that key and title.");
	});
}

// Matches by key alone. If the folder holds two items with key "A1", one call removes the first in
// order and a second call the other.
Result<void> KeynoteFolder::RemoveItem (const GS::UniString& key) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::RemoveItem", KeyOf (id)))
		return *refused;
	return ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const KeynoteFolderData* folder = FindKeynoteFolder (project, ApiGuidOf (id));
		if (folder == nullptr)
			return Gone ();
		for (const API_Guid item : folder->items) {
			const KeynoteItemData* candidate = FindKeynoteItem (project, item);
			if (candidate != nullptr && candidate->key == key) {
				RemoveKeynoteItem (EditKeynotes (project), item);
				// As with subfolders, the loop ends here because the list it walks has just been
				// changed.
				return Ok ();
			}
		}
		return MakeError (APIERR_BADNAME, "No item of the folder has that key.");
	});
}

// ---- KeynoteManager ------------------------------------------------------------------------

Result<KeynoteManager> KeynoteManager::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteManager::Create"))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The token is not an add-on's.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The manager returned below carries no project state, so the open project is checked at this
	// point and not again when the root is asked for.
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	return KeynoteManager ();
}

// The root's guid is fixed, so no lookup or lock is needed.
Result<KeynoteFolder> KeynoteManager::GetRootFolder () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteManager::GetRootFolder"))
		return *refused;
	return KeynoteFolder (APIGuid2GSGuid (KeynoteRootGuid ()));
}

// Builds text such as "<KEYNOTE:", the item's guid, then ":TITLE>". The token names the item by
// guid and not by key, so it still fits after SetKey.
Result<GS::UniString> KeynoteManager::GetAutoTextTokenFor (const GS::Guid& itemId, AutoTextTokenSelector selector) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteManager::GetAutoTextTokenFor", KeyOf (itemId)))
		return *refused;
	// The selector is judged before the item, so a bad selector answers APIERR_BADPARS even if the
	// id is unknown too.
	const char* field = SelectorName (selector);
	if (field == nullptr)
		return MakeError (APIERR_BADPARS, "There is no keynote field with that selector.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindKeynoteItem (session.project, ApiGuidOf (itemId)) == nullptr)
		return MakeError (APIERR_BADID, "No keynote item has the id.");
	return GS::UniString ("<KEYNOTE:") + itemId.ToUniString () + ":" + field + ">";
}

}
