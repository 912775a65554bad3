// ACAPI::Keynote: the keynote manager, folders and items over the Keynotes domain's store. Every
// call that answers a result is logged with the guid of its object and takes injected faults.
#include "ACAPI/Keynote.hpp"

#include "Keynotes/KeynoteStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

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

std::string KeyOf (const GS::Guid& guid)
{
	return guid.ToUniString ().ToUTF8 ();
}

Error Gone ()
{
	return MakeError (APIERR_BADID, KeynoteGoneText);
}

// Reads a field of the folder or item; empty text once it is gone.
template <typename Data, typename Find>
GS::UniString ReadField (const GS::Guid& id, Find&& find, GS::UniString Data::* field)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Data* data = find (session.project, ApiGuidOf (id));
	return data != nullptr ? data->*field : GS::UniString ();
}

// Runs change on the project's own copy of the keynotes, once the call may change the model.
template <typename Change>
Result<void> ChangeKeynotes (Change&& change)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	return change (session.project);
}

Result<void> SetFolderField (const char* function, const GS::Guid& id, GS::UniString KeynoteFolderData::* field, const GS::UniString& value)
{
	if (std::optional<Error> refused = ObjectCall (function, KeyOf (id)))
		return *refused;
	return ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const API_Guid guid = ApiGuidOf (id);
		if (FindKeynoteFolder (project, guid) == nullptr)
			return Gone ();
		if (guid == KeynoteRootGuid ())
			return MakeError (APIERR_BADPARS, "The root folder cannot be changed.");
		if (field == &KeynoteFolderData::key && value.IsEmpty ())
			return MakeError (APIERR_BADPARS, "The key of a keynote folder must not be empty.");
		EditKeynotes (project).folders.at (guid).*field = value;
		return Ok ();
	});
}

Result<void> SetItemField (const char* function, const GS::Guid& id, GS::UniString KeynoteItemData::* field, const GS::UniString& value)
{
	if (std::optional<Error> refused = ObjectCall (function, KeyOf (id)))
		return *refused;
	return ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const API_Guid guid = ApiGuidOf (id);
		if (FindKeynoteItem (project, guid) == nullptr)
			return Gone ();
		if (field == &KeynoteItemData::key && value.IsEmpty ())
			return MakeError (APIERR_BADPARS, "The key of a keynote item must not be empty.");
		EditKeynotes (project).items.at (guid).*field = value;
		return Ok ();
	});
}

GS::UniString UIText (const GS::UniString& key, const GS::UniString& title)
{
	return key + " - " + title;
}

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

GSErrCode KeynoteItem::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindKeynoteItem (session.project, ApiGuidOf (id)) != nullptr ? NoError : APIERR_BADID;
}

GS::UniString KeynoteItem::GetKey () const { return ReadField (id, FindKeynoteItem, &KeynoteItemData::key); }
GS::UniString KeynoteItem::GetTitle () const { return ReadField (id, FindKeynoteItem, &KeynoteItemData::title); }
GS::UniString KeynoteItem::GetDescription () const { return ReadField (id, FindKeynoteItem, &KeynoteItemData::description); }
GS::UniString KeynoteItem::GetReference () const { return ReadField (id, FindKeynoteItem, &KeynoteItemData::reference); }

GS::UniString KeynoteItem::GetUIText () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteItemData* item = FindKeynoteItem (session.project, ApiGuidOf (id));
	return item != nullptr ? UIText (item->key, item->title) : GS::UniString ();
}

Result<void> KeynoteItem::SetKey (const GS::UniString& key) const
{
	return SetItemField ("ACAPI::Keynote::KeynoteItem::SetKey", id, &KeynoteItemData::key, key);
}

Result<void> KeynoteItem::SetTitle (const GS::UniString& title) const
{
	return SetItemField ("ACAPI::Keynote::KeynoteItem::SetTitle", id, &KeynoteItemData::title, title);
}

Result<void> KeynoteItem::SetDescription (const GS::UniString& description) const
{
	return SetItemField ("ACAPI::Keynote::KeynoteItem::SetDescription", id, &KeynoteItemData::description, description);
}

Result<void> KeynoteItem::SetReference (const GS::UniString& reference) const
{
	return SetItemField ("ACAPI::Keynote::KeynoteItem::SetReference", id, &KeynoteItemData::reference, reference);
}

// ---- KeynoteFolder -------------------------------------------------------------------------

GSErrCode KeynoteFolder::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindKeynoteFolder (session.project, ApiGuidOf (id)) != nullptr ? NoError : APIERR_BADID;
}

GS::UniString KeynoteFolder::GetKey () const { return ReadField (id, FindKeynoteFolder, &KeynoteFolderData::key); }
GS::UniString KeynoteFolder::GetTitle () const { return ReadField (id, FindKeynoteFolder, &KeynoteFolderData::title); }
GS::UniString KeynoteFolder::GetReference () const { return ReadField (id, FindKeynoteFolder, &KeynoteFolderData::reference); }

GS::UniString KeynoteFolder::GetUIText () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteFolderData* folder = FindKeynoteFolder (session.project, ApiGuidOf (id));
	if (folder == nullptr || folder->guid == KeynoteRootGuid ())
		return {};
	return UIText (folder->key, folder->title);
}

Result<std::vector<KeynoteFolder>> KeynoteFolder::GetDirectSubFolders () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::GetDirectSubFolders", KeyOf (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteFolderData* folder = FindKeynoteFolder (session.project, ApiGuidOf (id));
	if (folder == nullptr)
		return Gone ();
	std::vector<KeynoteFolder> folders;
	folders.reserve (folder->subFolders.size ());
	for (const API_Guid& sub : folder->subFolders)
		folders.push_back (KeynoteFolder (APIGuid2GSGuid (sub)));
	return folders;
}

Result<std::vector<KeynoteItem>> KeynoteFolder::GetDirectItems () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::GetDirectItems", KeyOf (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteFolderData* folder = FindKeynoteFolder (session.project, ApiGuidOf (id));
	if (folder == nullptr)
		return Gone ();
	std::vector<KeynoteItem> items;
	items.reserve (folder->items.size ());
	for (const API_Guid& item : folder->items)
		items.push_back (KeynoteItem (APIGuid2GSGuid (item)));
	return items;
}

Result<KeynoteFolder> KeynoteFolder::GetParentFolder () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::GetParentFolder", KeyOf (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const KeynoteFolderData* folder = FindKeynoteFolder (session.project, ApiGuidOf (id));
	if (folder == nullptr)
		return Gone ();
	if (folder->parent == APINULLGuid)
		return MakeError (APIERR_BADID, "The root folder has no parent.");
	return KeynoteFolder (APIGuid2GSGuid (folder->parent));
}

Result<KeynoteFolder> KeynoteFolder::AddSubFolder (const GS::UniString& key, const GS::UniString& title) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::AddSubFolder", KeyOf (id)))
		return *refused;
	API_Guid added = APINULLGuid;
	Result<void> done = ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const API_Guid guid = ApiGuidOf (id);
		if (FindKeynoteFolder (project, guid) == nullptr)
			return Gone ();
		if (key.IsEmpty ())
			return MakeError (APIERR_BADPARS, "The key of a keynote folder must not be empty.");
		added = AddKeynoteFolder (EditKeynotes (project), guid, key, title).guid;
		return Ok ();
	});
	if (done.IsErr ())
		return done.UnwrapErr ();
	return KeynoteFolder (APIGuid2GSGuid (added));
}

Result<KeynoteItem> KeynoteFolder::AddItem (const GS::UniString& key) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::AddItem", KeyOf (id)))
		return *refused;
	API_Guid added = APINULLGuid;
	Result<void> done = ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const API_Guid guid = ApiGuidOf (id);
		if (FindKeynoteFolder (project, guid) == nullptr)
			return Gone ();
		if (key.IsEmpty ())
			return MakeError (APIERR_BADPARS, "The key of a keynote item must not be empty.");
		added = AddKeynoteItem (EditKeynotes (project), guid, key).guid;
		return Ok ();
	});
	if (done.IsErr ())
		return done.UnwrapErr ();
	return KeynoteItem (APIGuid2GSGuid (added));
}

Result<void> KeynoteFolder::SetKey (const GS::UniString& key) const
{
	return SetFolderField ("ACAPI::Keynote::KeynoteFolder::SetKey", id, &KeynoteFolderData::key, key);
}

Result<void> KeynoteFolder::SetTitle (const GS::UniString& title) const
{
	return SetFolderField ("ACAPI::Keynote::KeynoteFolder::SetTitle", id, &KeynoteFolderData::title, title);
}

Result<void> KeynoteFolder::SetReference (const GS::UniString& reference) const
{
	return SetFolderField ("ACAPI::Keynote::KeynoteFolder::SetReference", id, &KeynoteFolderData::reference, reference);
}

Result<void> KeynoteFolder::RemoveSubFolder (const GS::UniString& key, const GS::UniString& title) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteFolder::RemoveSubFolder", KeyOf (id)))
		return *refused;
	return ChangeKeynotes ([&] (ProjectState& project) -> Result<void> {
		const KeynoteFolderData* folder = FindKeynoteFolder (project, ApiGuidOf (id));
		if (folder == nullptr)
			return Gone ();
		for (const API_Guid sub : folder->subFolders) {
			const KeynoteFolderData* candidate = FindKeynoteFolder (project, sub);
			if (candidate != nullptr && candidate->key == key && candidate->title == title) {
				RemoveKeynoteFolder (EditKeynotes (project), sub);
				return Ok ();
			}
		}
		return MakeError (APIERR_BADNAME, "No subfolder of the folder has that key and title.");
	});
}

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
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	return KeynoteManager ();
}

Result<KeynoteFolder> KeynoteManager::GetRootFolder () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteManager::GetRootFolder"))
		return *refused;
	return KeynoteFolder (APIGuid2GSGuid (KeynoteRootGuid ()));
}

Result<GS::UniString> KeynoteManager::GetAutoTextTokenFor (const GS::Guid& itemId, AutoTextTokenSelector selector) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Keynote::KeynoteManager::GetAutoTextTokenFor", KeyOf (itemId)))
		return *refused;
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
