// The key/value pairs scripts keep on attributes: reading, merging changes in, removing them.
#include "Commands/Attribute/UserData/UserDataCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/UserDataHolders.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIUserData.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Shared by the read, set and delete handlers, so an unknown attribute and an item without
// "attributeId" get the same answer.
const char* const NotFoundMessage = "Attribute not found.";

// The header of the attribute the item's "attributeId" names, found by guid alone.
bool FindAttributeForUserData (const GS::ObjectState& item, API_Attr_Head& header)
{
	const GS::ObjectState* id = item.GetObject ("attributeId");
	if (id == nullptr)
		return false;
	// The header is overwritten even when the lookup fails, so callers must use it only after a
	// true result; the zombie type marks a guid with no attribute behind it.
	header = GetAttributeHeadFromGuid (GetGuidFromObjectState (*id));
	return header.typeID != API_ZombieAttrID;
}

// Adapts an attribute to the holder that the shared pair functions work on: how to load its block,
// how to store it, and the messages for each failure. Both lambdas capture the header by value, so
// the holder stays usable after the caller's header is gone.
UserDataHolder AttributeUserDataHolder (const API_Attr_Head& header)
{
	return {
		[header] (API_UserData& block) { return ACAPI_UserData_GetUserData (&header, &block); },
		[header] (const API_UserData& block) { return ACAPI_UserData_SetUserData (&header, &block); },
		"Failed to get the user data of the attribute.",
		"The attribute holds user data in another layout (version %d).",
		"Failed to store the user data of the attribute."
	};
}

ObjectItems AttributeItems (const GS::ObjectState& parameters)
{
	ObjectItems items;
	GetObjectItems (parameters, "attributeIds", items);
	return items;
}

// One answer entry per item of "attributeIds", in input order.
GS::ObjectState AnswerPerAttribute (const ObjectItems& items, const char* listName,
									const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem)
{
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (listName);
	// A failed item only contributes its error as an entry, so the items after it are still
	// handled, and a caller can match results to inputs by index.
	for (const GS::ObjectState& item : items)
		add (handleItem (item));
	return response;
}

GS::ObjectState UserDataOfAttribute (const GS::ObjectState& item)
{
	API_Attr_Head header {};
	if (!FindAttributeForUserData (item, header))
		return CreateErrorResponse (APIERR_BADID, NotFoundMessage);
	UserDataPairList pairs;
	GS::UniString message;
	// The message is handed in to be filled with the reason for a failure, and is used only when
	// the code is not NoError.
	if (const GSErrCode err = ReadUserDataPairsOf (AttributeUserDataHolder (header), pairs, message); err != NoError)
		return CreateErrorResponse (err, message);
	GS::ObjectState entry;
	AddUserDataPairsList (entry, "pairs", pairs);
	return entry;
}

// The same changes are applied to every attribute of the command, hence the const references; only
// the item differs between calls.
GS::ObjectState SetUserDataOfAttribute (const GS::ObjectState& item, const UserDataPairList& pairsToSet,
										const GS::Array<GS::UniString>& keysToDelete)
{
	API_Attr_Head header {};
	if (!FindAttributeForUserData (item, header))
		return CreateFailedExecutionResult (APIERR_BADID, NotFoundMessage);
	GS::UniString message;
	if (const GSErrCode err = ChangeUserDataPairsOf (AttributeUserDataHolder (header), pairsToSet, keysToDelete, message); err != NoError)
		return CreateFailedExecutionResult (err, message);
	return CreateSuccessfulExecutionResult ();
}

// Version 0 without a handle drops the record whatever layout it held; nothing is read first.
GS::ObjectState DeleteUserDataOfAttribute (const GS::ObjectState& item)
{
	API_Attr_Head header {};
	if (!FindAttributeForUserData (item, header))
		return CreateFailedExecutionResult (APIERR_BADID, NotFoundMessage);
	// Zero-initialising the block leaves its data handle null, which the removal depends on.
	API_UserData removal {};
	removal.dataVersion = 0;
	removal.platformSign = GS_ACTUAL_PLATFORM_SIGN;
	if (const GSErrCode err = ACAPI_UserData_SetUserData (&header, &removal); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete the user data of the attribute.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetUserDataOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerAttribute (AttributeItems (parameters), "userDataOfAttributes", UserDataOfAttribute);
}

GS::ObjectState SetUserDataOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const ObjectItems items = AttributeItems (parameters);
	UserDataPairList pairsToSet;
	GS::Array<GS::UniString> keysToDelete;
	GS::UniString message;
	// The changes are parsed once, before the first attribute is touched. Bad input therefore
	// gives one error for the whole command instead of a result list, and nothing has been
	// modified by then.
	if (!GetUserDataPairChanges (parameters, pairsToSet, keysToDelete, message))
		return CreateErrorResponse (APIERR_BADPARS, message);
	return AnswerPerAttribute (items, "executionResults", [&] (const GS::ObjectState& item) {
		// Capturing by reference works because AnswerPerAttribute calls the handler only before it
		// returns, while both lists are still alive.
		return SetUserDataOfAttribute (item, pairsToSet, keysToDelete);
	});
}

GS::ObjectState DeleteUserDataOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The delete handler needs nothing but the item, so it is passed on directly, without a
	// wrapping lambda.
	return AnswerPerAttribute (AttributeItems (parameters), "executionResults", DeleteUserDataOfAttribute);
}
