// The key/value pairs scripts keep on elements: merged in one undoable step per call, read back
// whole or by key.
#include "Commands/CustomData/CustomDataCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/UserDataHolders.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIUserData.hpp"
#include "Framework/ObjectItems.hpp"

#include <set>
#include <string>

namespace {

const char* const ElementNotFoundMessage = "Element not found.";

const UserDataPairFields ElementPairFields {
	"userData", "Invalid input: userData or keysToDelete is required.", "Invalid input: every userData item needs a non-empty key and a value."
};

const char* const ElementStoreFailure = "Failed to store the user data of the element.";

// The element's block through the element calls. The header must outlive the holder.
UserDataHolder ElementUserDataHolder (API_Elem_Head& header)
{
	return {
		[&header] (API_UserData& block) { return ACAPI_Element_GetUserData (&header, &block, 0); },
		[&header] (const API_UserData& block) { return ACAPI_Element_SetUserData (&header, &block); },
		"Failed to read the user data of the element.",
		"The user data of the element was stored with an unknown layout (version %d); update Orvak to read it.",
		ElementStoreFailure
	};
}

// A refused store most often means the user could not edit the element either: say so.
GS::UniString DescribeStoreFailure (const API_Guid& guid)
{
	if (ACAPI_Element_Filter (guid, APIFilt_IsEditable, 0, APINULLGuid))
		return ElementStoreFailure;
	return "Failed to store the user data: the element is not editable (locked, on a locked layer, or not reserved by you in Teamwork).";
}

// One item of "elementUserData": checked whole before the element is read, so that a bad pair
// stores nothing of its item.
GS::ObjectState SetUserDataOfElement (const GS::ObjectState& item, GSErrCode& err)
{
	if (item.GetObject ("elementId") == nullptr) {
		err = APIERR_BADPARS;
		return CreateFailedExecutionResult (err, "Invalid input: elementId is missing.");
	}
	UserDataPairList pairsToSet;
	GS::Array<GS::UniString> keysToDelete;
	GS::UniString message;
	if (!GetUserDataPairChanges (item, ElementPairFields, pairsToSet, keysToDelete, message)) {
		err = APIERR_BADPARS;
		return CreateFailedExecutionResult (err, message);
	}
	const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (guid, header)) {
		err = APIERR_BADID;
		return CreateFailedExecutionResult (err, ElementNotFoundMessage);
	}
	err = ChangeUserDataPairsOf (ElementUserDataHolder (header), pairsToSet, keysToDelete, message);
	if (err != NoError) {
		// The holder gives a failed store (or a payload that could not be made) its store text.
		if (message == ElementStoreFailure)
			message = DescribeStoreFailure (guid);
		return CreateFailedExecutionResult (err, message);
	}
	return CreateSuccessfulExecutionResult ();
}

// None: every key. A "keys" value that is no list of strings lets no key through.
GS::Optional<std::set<std::string>> KeyFilter (const GS::ObjectState& parameters)
{
	const GS::ObjectState::Value* keys = parameters.GetValue ("keys");
	if (keys == nullptr)
		return {};
	std::set<std::string> filter;
	const GS::ObjectState::List* list = keys->GetList ();
	if (list == nullptr)
		return filter;
	for (const GS::ObjectState::Value& key : *list) {
		if (key.GetString () == nullptr)
			return std::set<std::string> {};
		filter.emplace (*key.GetString ());
	}
	return filter;
}

GS::ObjectState UserDataOfElement (const GS::ObjectState& item, const GS::Optional<std::set<std::string>>& filter)
{
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (GetGuidFromArrayItem ("elementId", item), header))
		return CreateErrorResponse (APIERR_BADID, ElementNotFoundMessage);
	UserDataPairList stored;
	GS::UniString message;
	if (const GSErrCode err = ReadUserDataPairsOf (ElementUserDataHolder (header), stored, message); err != NoError)
		return CreateErrorResponse (err, message);
	UserDataPairList shown;
	for (const UserDataPair& pair : stored)
		if (!filter.HasValue () || filter->count (pair.key.ToUTF8 ()) != 0)
			shown.Push (pair);
	GS::ObjectState entry;
	AddUserDataPairsList (entry, "userData", shown);
	return entry;
}

}

GS::ObjectState SetElementUserDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elementUserData", items);

	bool started = false;
	GS::Array<GS::ObjectState> results;
	// A failure of every item rolls the (empty) step back; otherwise the stored items stay.
	const GSErrCode stepErr = CallUndoableStep ("SetElementUserData", [&] () -> GSErrCode {
		started = true;
		GSErrCode firstFailure = NoError;
		bool stored = false;
		for (const GS::ObjectState& item : items) {
			GSErrCode err = NoError;
			results.Push (SetUserDataOfElement (item, err));
			if (err == NoError)
				stored = true;
			else if (firstFailure == NoError)
				firstFailure = err;
		}
		return stored || items.IsEmpty () ? NoError : firstFailure;
	});
	if (!started)
		return CreateErrorResponse (stepErr != NoError ? stepErr : APIERR_GENERAL, "Failed to start the undoable operation that stores the user data.");
	GS::ObjectState response;
	response.Add ("executionResults", std::move (results));
	return response;
}

GS::ObjectState GetElementUserDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	const GS::Optional<std::set<std::string>> filter = KeyFilter (parameters);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("elementUserData");
	for (const GS::ObjectState& item : items)
		add (UserDataOfElement (item, filter));
	return response;
}
