// Reading the keynotes: the tree below the hidden root, and the autotext tokens of items.
#include "Commands/Keynote/KeynoteCommands.hpp"
#include "Commands/Keynote/KeynoteAccess.hpp"

using namespace KeynoteAccess;

GS::ObjectState GetKeynoteTreeCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	std::optional<KeynoteManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager); error.HasValue ())
		return error.Get ();
	std::optional<KeynoteFolder> root;
	if (GS::Optional<GS::ObjectState> error = GetRootFolder (*manager, root); error.HasValue ())
		return error.Get ();

	GS::ObjectState response;
	const auto addFolder = response.AddList<GS::ObjectState> ("foldersInRoot");
	if (ACAPI::Result<std::vector<KeynoteFolder>> folders = root->GetDirectSubFolders (); folders.IsOk ()) {
		for (const KeynoteFolder& folder : folders.Unwrap ()) {
			GS::ObjectState details;
			AddKeynoteFolderToObjectState (folder, details);
			addFolder (std::move (details));
		}
	}
	const auto addItem = response.AddList<GS::ObjectState> ("itemsInRoot");
	if (ACAPI::Result<std::vector<KeynoteItem>> items = root->GetDirectItems (); items.IsOk ()) {
		for (const KeynoteItem& item : items.Unwrap ()) {
			GS::ObjectState details;
			AddKeynoteItemToObjectState (item, details);
			addItem (std::move (details));
		}
	}
	return response;
}

GS::ObjectState GetKeynoteAutoTextsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<KeynoteManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager); error.HasValue ())
		return error.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "keynoteItems", items); error.HasValue ())
		return error.Get ();

	using Selector = KeynoteManager::AutoTextTokenSelector;
	static const std::pair<Selector, const char*> Fields[] = {
		{ Selector::Key, "keyToken" },
		{ Selector::Title, "titleToken" },
		{ Selector::Description, "descriptionToken" },
		{ Selector::Reference, "referenceToken" },
	};
	GS::ObjectState response;
	const auto addTokens = response.AddList<GS::ObjectState> ("autoTexts");
	for (const GS::ObjectState& item : items) {
		const GS::Guid id = ToGSGuid (GetGuidFromArrayItem ("keynoteItemId", item));
		GS::ObjectState tokens;
		bool allFound = true;
		for (const auto& [selector, field] : Fields) {
			ACAPI::Result<GS::UniString> token = manager->GetAutoTextTokenFor (id, selector);
			allFound = allFound && token.IsOk ();
			if (token.IsOk ())
				tokens.Add (field, token.Unwrap ());
		}
		addTokens (allFound ? std::move (tokens) : CreateErrorResponse (APIERR_BADPARS, "Failed to get autotext tokens for the keynote item."));
	}
	return response;
}
