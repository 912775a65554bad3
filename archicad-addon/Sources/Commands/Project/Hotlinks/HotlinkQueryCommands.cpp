// Read-only questions about hotlinks: which hotlink an element comes from, which source element a
// proxy was made from, and whether a source file can be read.
#include "Commands/Project/Hotlinks/HotlinksCommands.hpp"
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

#include "ACAPI/APIElements.hpp"
#include "GSRoot/HashTable.hpp"
#include "InputOutput/Location.hpp"

namespace {

// Asks Archicad two separate questions, the containing hotlink and the owning instance, and
// reports whichever has an answer. An element outside hotlinks is no error: it gets isInHotlink
// false and no ids.
GS::ObjectState GetHotlinkOwnersOfElement (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateHotlinkErrorItem (HotlinkFailure::ElementIdMissing);

	API_Elem_Head header {};
	header.guid = GetGuidFromObjectState (*elementId);
	// The header is read to tell an unknown element from one outside hotlinks, since failures of
	// the two later calls are not reported.
	if (ACAPI_Element_GetHeader (&header, 0) != NoError)
		return CreateErrorResponse (APIERR_BADID, "Failed to find the element.");

	GS::ObjectState owners;
	bool isInHotlink = false;
	API_Guid hotlinkElement = APINULLGuid;
	// Both a failed call and a null guid count as no answer. If this gives none and the owner call
	// below finds an instance, the answer holds hotlinkInstanceId with isInHotlink true and no
	// hotlinkElementId.
	if (ACAPI_Hotlink_GetContainingHotlinkGuid (&header.guid, &hotlinkElement) == NoError && hotlinkElement != APINULLGuid) {
		owners.Add ("hotlinkElementId", CreateGuidObjectState (hotlinkElement));
		isInHotlink = true;
	}
	API_Guid instance = APINULLGuid;
	if (ACAPI_Hotlink_GetHotLinkOwner (&header.guid, &instance) == NoError && instance != APINULLGuid) {
		owners.Add ("hotlinkInstanceId", CreateGuidObjectState (instance));
		isInHotlink = true;
	}
	owners.Add ("isInHotlink", isInHotlink);
	return owners;
}

GS::ObjectState GetHotlinkProxyElements (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateHotlinkErrorItem (HotlinkFailure::ElementIdMissing);

	API_Elem_Head header {};
	header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header, 0); err != NoError)
		return CreateErrorResponse (err, "Failed to get the element");
	// Proxy tables belong to hotlink instances, so other element types are turned away before the
	// table is asked for.
	if (header.type.typeID != API_HotlinkID)
		return CreateHotlinkErrorItem (HotlinkFailure::NotAHotlinkInstance);

	GS::HashTable<API_Guid, API_Guid> table;
	if (const GSErrCode err = ACAPI_Hotlink_GetHotlinkProxyElementTable (&header.guid, &table); err != NoError)
		return CreateErrorResponse (err, "Failed to get the proxy element table of the hotlink instance");

	GS::ObjectState answer;
	// The list is added before the loop, so an empty table still answers with an empty
	// proxyElements list.
	const auto add = answer.AddList<GS::ObjectState> ("proxyElements");
	for (const auto& [proxy, source] : table) {
		GS::ObjectState entry;
		entry.Add ("proxyElementId", CreateGuidObjectState (proxy));
		entry.Add ("sourceElementId", CreateGuidObjectState (source));
		add (std::move (entry));
	}
	return answer;
}

const char* HotlinkSourceStatusName (API_HotlinkSourceStatus status)
{
	// The first name keeps Archicad's own spelling, which scripts compare against.
	static constexpr const char* names[] = {
		"AuthCanceld", "SourceMissing", "SourceAvailable", "SourceNotAccessible", "SourceIncompatible", "SourceOffline"
	};
	// The range test keeps the index within names, which has to list the statuses in the enum's
	// order. Subtracting the first status makes AuthCanceled index 0 and Offline index 5, the last
	// of the six names; a status outside that span gives null.
	if (status < APIHotlinkSourceStatus_AuthCanceled || status > APIHotlinkSourceStatus_Offline)
		return nullptr;
	return names[status - APIHotlinkSourceStatus_AuthCanceled];
}

// An unavailable source is a normal answer with its status name; an error object means a missing
// path, a failed query or a status without a name.
GS::ObjectState GetHotlinkSourceStatusOf (const GS::ObjectState& item)
{
	GS::UniString path;
	if (!item.Get ("location", path) || path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "location is missing");

	const IO::Location location (path);
	// Just a starting value: the status is used after the query has succeeded.
	API_HotlinkSourceStatus status = APIHotlinkSourceStatus_Missing;
	if (const GSErrCode err = ACAPI_Hotlink_GetHotlinkSourceStatus (&location, &status); err != NoError)
		return CreateErrorResponse (err, "Failed to get the status of the hotlink source " + path);

	const char* name = HotlinkSourceStatusName (status);
	if (name == nullptr)
		return CreateErrorResponse (APIERR_GENERAL, "Unknown hotlink source status of " + path);
	GS::ObjectState answer;
	answer.Add ("status", GS::UniString (name));
	return answer;
}

// One answer item per object of the list, in order.
GS::ObjectState AnswerHotlinkQuery (const GS::ObjectState& parameters, const char* listName, const char* answerName,
									GS::ObjectState (*answerItem) (const GS::ObjectState&))
{
	// GetHotlinkItems gives an empty list when the parameter is missing, and the answer then holds
	// an empty list under answerName. An item's error object takes that item's place in the list,
	// so answers stay matched to items.
	const GS::Array<GS::ObjectState> items = GetHotlinkItems (parameters, listName);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> (answerName);
	for (const GS::ObjectState& item : items)
		add (answerItem (item));
	return answer;
}

}

GS::ObjectState GetHotlinkOwnersOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerHotlinkQuery (parameters, "elements", "hotlinkOwners", GetHotlinkOwnersOfElement);
}

GS::ObjectState GetHotlinkProxyElementTableCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerHotlinkQuery (parameters, "hotlinkInstances", "proxyElementTables", GetHotlinkProxyElements);
}

GS::ObjectState GetHotlinkSourceStatusCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerHotlinkQuery (parameters, "hotlinks", "hotlinkSourceStatuses", GetHotlinkSourceStatusOf);
}
