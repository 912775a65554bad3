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
	if (const GSErrCode err = AddKeynoteFolderContent (*root, "foldersInRoot", "itemsInRoot", response); err != NoError)
		return CreateErrorResponse (err, "Failed to read the content of a keynote folder.");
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
