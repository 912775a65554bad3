/*
 * Gives the hotlink commands their common steps: reading items and fields from a request, finding
 * nodes, checking source paths, building error items and converting node names. The helpers that
 * return an optional error object use an empty result for success and hand their value back
 * through a reference parameter. GetHotlinkSourceText is the other way round: its empty result
 * means the text is missing. No state is kept between calls.
 */
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

#include "Converters/FieldRanges.hpp"
#include "Framework/CommandBase.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <iterator>

namespace {

struct HotlinkSharedFailureRow {
	HotlinkFailure failure;
	GSErrCode      code;
	const char*    message;
};

// A HotlinkFailure without a row here gets the general error at the end of CreateHotlinkErrorItem.
constexpr HotlinkSharedFailureRow HotlinkSharedFailures[] = {
	{ HotlinkFailure::NodeIdMissing,       APIERR_BADPARS,           "hotlinkNodeId is missing" },
	{ HotlinkFailure::NotAHotlinkNode,     APIERR_BADID,             "hotlinkNodeId is not a hotlink node" },
	{ HotlinkFailure::InvalidSourcePath,   APIERR_BADPARS,           "sourceLocation is not a valid path" },
	{ HotlinkFailure::ElementIdMissing,    APIERR_BADPARS,           "elementId is missing" },
	{ HotlinkFailure::NotAHotlinkInstance, APIERR_UNHANDLEDELEMKIND, "The element is not a hotlink instance" },
};

}

GS::Optional<GS::UniString> GetLocationOfHotlink (const API_Guid& nodeGuid)
{
	API_HotlinkNode node;
	node.guid = nodeGuid;
	// Unplaced nodes are deliberately not asked for: the listing shows them with their id only.
	ACAPI_Hotlink_GetHotlinkNode (&node);
	// The call's result is not tested; a record without a source is what counts as no location.
	if (node.sourceLocation == nullptr)
		return GS::NoValue;
	return node.sourceLocation->ToDisplayText ();
}

GS::ObjectState CreateHotlinkErrorItem (HotlinkFailure failure)
{
	for (const HotlinkSharedFailureRow& row : HotlinkSharedFailures) {
		if (row.failure == failure)
			return CreateErrorResponse (row.code, row.message);
	}
	return CreateErrorResponse (APIERR_GENERAL, "Unknown hotlink failure");
}

GS::Array<GS::ObjectState> GetHotlinkItems (const GS::ObjectState& parameters, const char* listName)
{
	GS::Array<GS::ObjectState> items;
	const GS::ObjectState::Value* list = parameters.GetValue (listName);
	if (list == nullptr || list->GetList () == nullptr)
		return items;
	for (const GS::ObjectState::Value& entry : *list->GetList ()) {
		// Entries that are not objects are dropped, so a list of object, number, object gives two
		// items.
		if (const GS::ObjectState* item = entry.GetObject ())
			items.Push (*item);
	}
	return items;
}

std::optional<GS::ObjectState> LookUpHotlinkNode (const GS::ObjectState& nodeId, API_HotlinkNode& node)
{
	node = API_HotlinkNode ();
	node.guid = GetGuidFromObjectState (nodeId);
	// Nodes without placed instances have to be found too, as one just created has none yet.
	bool includeUnplaced = true;
	if (ACAPI_Hotlink_GetHotlinkNode (&node, &includeUnplaced) != NoError)
		return CreateHotlinkErrorItem (HotlinkFailure::NotAHotlinkNode);
	return std::nullopt;
}

std::optional<GS::UniString> GetHotlinkSourceText (const GS::ObjectState& item)
{
	GS::UniString text;
	if (!item.Get ("sourceLocation", text) || text.IsEmpty ())
		return std::nullopt;
	return text;
}

std::optional<GS::ObjectState> MakeHotlinkSourceLocation (const GS::UniString& path, IO::Location& location,
														  GS::UniString* lastLocalName)
{
	// Built aside, so that a refused path leaves the caller's location unchanged.
	IO::Location made (path);
	IO::Name name;
	if (made.GetLastLocalName (&name) != NoError)
		return CreateHotlinkErrorItem (HotlinkFailure::InvalidSourcePath);
	location = made;
	if (lastLocalName != nullptr)
		*lastLocalName = name.ToString ();
	return std::nullopt;
}

std::optional<GS::ObjectState> GetHotlinkShortField (const GS::ObjectState& item, const char* field, short& value)
{
	const GS::ObjectState::Value* present = item.GetValue (field);
	// An absent field is no error: value keeps what the caller put there. The read below goes to a
	// local so that a refused one does not disturb it either.
	if (present == nullptr)
		return std::nullopt;
	short read = 0;
	if (!present->Get (read))
		return CreateOutOfRangeError (field);
	value = read;
	return std::nullopt;
}

bool IsSameHotlinkSource (const IO::Location& a, const IO::Location& b)
{
	return a.ToDisplayText ().IsEqual (b.ToDisplayText (), GS::CaseInsensitive);
}

void PutHotlinkNodeName (API_HotlinkNode& node, GS::UniString name)
{
	// One unit is kept back for the closing zero, and the fill below clears what a longer earlier
	// name would leave behind.
	name.TruncateToUtf16Units (API_HotlinkNameLen - 1);
	std::fill (std::begin (node.name), std::end (node.name), GS::uchar_t (0));
	const std::u16string& units = name.ToUtf16 ();
	std::copy_n (units.begin (), std::min<size_t> (units.size (), API_HotlinkNameLen - 1), node.name);
}

GS::UniString GetHotlinkNodeName (const API_HotlinkNode& node)
{
	// A name that fills the whole array without a zero ends at the array's end, so the search does
	// not run past it.
	const auto end = std::find (std::begin (node.name), std::end (node.name), GS::uchar_t (0));
	return GS::UniString (std::u16string (std::begin (node.name), end));
}
