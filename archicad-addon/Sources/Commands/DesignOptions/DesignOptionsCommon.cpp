// The manager, look-up lists, id objects, editability and details that the design option commands share.
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

// Turns Archicad's results into what the design option commands answer. The helpers that can stop
// a command return an optional error response: no value means go on, with the requested object in
// the out parameter where there is one. CreateManager has to come before the read functions, which
// take the manager and all go through ReadLookup to fill an indexed list. The others build guid,
// editability and detail fields, and RunItemsInStep gathers one result per item inside a single
// undoable step.
GS::ObjectState CreateErrorObjectState (const ACAPI::Result<void>& result, const GS::UniString& fallbackMessage)
{
	GS::ObjectState error;
	// A successful result has no error to unwrap, so it is answered before UnwrapErr is reached.
	if (result.IsOk ()) {
		error.Add ("code", Int32 (NoError));
		error.Add ("message", GS::UniString ("NoError"));
		return error;
	}
	const ACAPI::Error& failure = result.UnwrapErr ();
	// Archicad's own text wins: only a failure with an empty text gets the fallback, for instance
	// "Not editable." from AddEditabilityPair.
	return DesignOptionsCommon::CreateErrorObject (failure.code, failure.text.IsEmpty () ? fallbackMessage : failure.text);
}

GS::Optional<GS::ObjectState> CheckDesignOptionCreationRights ()
{
	const ACAPI::Result<void> rights = ACAPI::DesignOptions::DesignOptionsManipulationRightsChecker::CheckCreationRights ();
	if (rights.IsOk ())
		return GS::NoValue;
	return CreateErrorResponse (rights.UnwrapErr ().code, rights.UnwrapErr ().text);
}

namespace DesignOptionsCommon {

namespace {

// On failure the caller's list stays as it was, and the error carries Archicad's code with the
// fixed message.
template <typename Object>
GS::Optional<GS::ObjectState> ReadLookup (const ACAPI::Result<std::vector<Object>>& read, const GS::UniString& fixedMessage,
										  LookupList<Object>& list)
{
	if (read.IsErr ())
		return CreateErrorResponse (read.UnwrapErr ().code, fixedMessage);
	// The constructor takes the vector by value and indexes it by guid, so the list owns its
	// objects and does not depend on the result they came from.
	list = LookupList<Object> (read.Unwrap ());
	return GS::NoValue;
}

GS::ObjectState InvalidListError (const char* field)
{
	return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing '" + GS::UniString (field) + "' parameter.");
}

}

GS::Optional<GS::ObjectState> CreateManager (std::optional<DesignOptionManager>& manager, const GS::UniString& fixedMessage)
{
	ACAPI::Result<DesignOptionManager> created = DesignOptionManager::Create (ACAPI_GetToken ());
	if (created.IsErr ())
		return CreateErrorResponse (created.UnwrapErr ().code, fixedMessage);
	// Builds the manager inside the caller's optional, moving it out of the result, which is a
	// local and ends with this function.
	manager.emplace (std::move (created).Unwrap ());
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> GetListParameter (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	if (!GetObjectItems (parameters, field, items))
		return InvalidListError (field);
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> GetTextListParameter (const GS::ObjectState& parameters, const char* field, GS::Array<GS::UniString>& texts)
{
	if (!parameters.IsList (field) || !parameters.Get (field, texts))
		return InvalidListError (field);
	return GS::NoValue;
}

GS::Guid GetGuidOfField (const GS::ObjectState& item, const char* field)
{
	// Converted to GS::Guid because the look-ups are keyed by that type and the callers test it
	// with IsNull.
	return APIGuid2GSGuid (GetGuidFromArrayItem (field, item));
}

GS::ObjectState CreateErrorObject (GSErrCode code, const GS::UniString& message)
{
	// Takes the member out of a complete response, so the error object keeps the same shape as in
	// whole-command errors.
	GS::ObjectState response = CreateErrorResponse (code, message);
	GS::ObjectState error;
	response.Get ("error", error);
	return error;
}

GS::ObjectState CreateIdItem (const char* field, const GS::Guid& guid)
{
	GS::ObjectState item;
	item.Add (field, CreateGuidObjectState (guid));
	return item;
}

GS::Optional<GS::ObjectState> ReadAllDesignOptions (const DesignOptionManager& manager, const GS::UniString& fixedMessage, DesignOptionLookup& list)
{
	return ReadLookup (manager.GetAllDesignOptions (), fixedMessage, list);
}

GS::Optional<GS::ObjectState> ReadDesignOptionSets (const DesignOptionManager& manager, const GS::UniString& fixedMessage, DesignOptionSetLookup& list)
{
	return ReadLookup (manager.GetDesignOptionSets (), fixedMessage, list);
}

GS::Optional<GS::ObjectState> ReadDesignOptionCombinations (const DesignOptionManager& manager, const GS::UniString& fixedMessage,
															DesignOptionCombinationLookup& list)
{
	return ReadLookup (manager.GetDesignOptionCombinations (), fixedMessage, list);
}

void AddEditabilityPair (const ACAPI::Result<void>& editable, GS::ObjectState& target)
{
	target.Add ("isEditable", editable.IsOk ());
	if (editable.IsErr ())
		target.Add ("notEditableError", CreateErrorObjectState (editable, "Not editable."));
}

void AddDesignOptionDetails (const DesignOption& option, bool withEditability, GS::ObjectState& target)
{
	target.Add (DesignOptionIdField, CreateGuidObjectState (option.GetGuid ()));
	target.Add ("name", option.GetName ());
	target.Add ("id", option.GetId ());
	target.Add ("ownerSetName", option.GetOwnerSetName ());
	if (withEditability)
		AddEditabilityPair (option.IsEditable (), target);
}

GS::Array<GS::ObjectState> CreateDesignOptionIdItems (const std::vector<DesignOption>& options)
{
	GS::Array<GS::ObjectState> items;
	items.SetCapacity (static_cast<USize> (options.size ()));
	for (const DesignOption& option : options)
		items.Push (CreateIdItem (DesignOptionIdField, option.GetGuid ()));
	return items;
}

GS::ObjectState RunItemsInStep (const GS::UniString& title, const char* answerField, const ObjectItems& items,
								const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem)
{
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (items.GetSize ());
	// The step reports NoError even when items failed, since their errors travel in the results:
	// three items with a bad second one still give three entries, the error in second place.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items)
			results.Push (handleItem (item));
		return NoError;
	});
	// A step that was not run answers with its own error alone; the results are not returned then.
	if (notRun.HasValue ())
		return notRun.Get ();
	GS::ObjectState answer;
	answer.Add (answerField, std::move (results));
	return answer;
}

}
