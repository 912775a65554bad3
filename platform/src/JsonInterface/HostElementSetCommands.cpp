// "Host." commands that act as another add-on would on element sets, so that tests can check how
// the add-on treats sets that are not its own.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGuid.hpp"
#include "StandIn/ElementSets.hpp"

namespace acstub::JsonInterface {

namespace {

// Turns the "elements" items into guids, in their order and with duplicates kept. An empty array
// gives an empty list, which is passed on and not refused here; one malformed item throws and
// drops the whole list.
std::vector<API_Guid> ReadSetMembers (const Json& parameters)
{
	std::vector<API_Guid> members;
	for (const Json& item : ReadArray (parameters, "elements")) {
		// The order of the tests matters: contains guards the [] after it, because on a const Json
		// a key that is absent must not be looked up that way.
		if (!item.is_object () || !item.contains ("elementId") || !item["elementId"].is_object ())
			ThrowInvalidParameter ("elements", "an array of {\"elementId\": {\"guid\"}} objects");
		members.push_back (APIGuidFromString (ReadString (item["elementId"], "guid").c_str ()));
	}
	return members;
}

Json CreateElementSetOfAddOn (const Json& parameters)
{
	API_Guid set;
	// The set's guid comes back through the last argument. It is read only after the error check
	// below, since a failed call need not have filled it. A request without dataVersion or data
	// passes version 0 and an empty text.
	const GSErrCode err = CreateElementSetOfOtherAddOn (ReadString (parameters, "addOnName"), ReadSetMembers (parameters),
														ReadOptionalInteger<Int16> (parameters, "dataVersion", 0),
														ReadOptionalString (parameters, "data").value_or (std::string ()), set);
	if (err != NoError)
		throw RequestError { err, "Archicad did not make the element set." };
	return { { "elementSetId", { { "guid", APIGuidToString (set).ToUTF8 () } } } };
}

}

// The defaults named in these descriptions are set in CreateElementSetOfAddOn, so the two have to
// change together.
std::vector<CommandRow> HostElementSetCommandRows ()
{
	return {
		{ "Host.CreateElementSet", CreateElementSetOfAddOn, "Makes an element set as another add-on does; answers its elementSetId.",
		  { { "addOnName", "string", true, "The add-on that owns the set: any name but the running add-on's." },
			{ "elements", "array", true, "The members: {\"elementId\": {\"guid\"}} items." },
			{ "dataVersion", "integer", false, "The version of the set's user data block, 0 unless given." },
			{ "data", "string", false, "The bytes of the user data block, as text; none unless given." } } },
	};
}

}
