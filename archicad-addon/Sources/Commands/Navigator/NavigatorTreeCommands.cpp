// The navigator's trees as scripts read them: the whole tree of one map, and the parent of items.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/NavigatorTree.hpp"

namespace {

// The publisher set error is Archicad's own code for a name it does not know, not an API code.
constexpr GSErrCode UnknownPublisherSetError = -7003;

// The comparison is exact, and whatever matches none of the three names, an empty text included,
// means the View Map. A misspelt map name therefore gives the View Map's tree and not an error.
API_NavigatorMapID NavigatorMapFromName (const GS::UniString& name)
{
	if (name == "ProjectMap")
		return API_ProjectMap;
	if (name == "LayoutBook")
		return API_LayoutMap;
	if (name == "PublisherSets")
		return API_PublisherSets;
	return API_PublicViewMap;
}

// Gives either the parent or an error object, never nothing, so the caller can put the result
// straight into its list.
GS::ObjectState ParentOfItem (const GS::ObjectState& entry)
{
	const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
	if (guid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing.");
	API_NavigatorItem parent {};
	if (GSErrCode err = ACAPI_Navigator_GetNavigatorParentItem (&guid, &parent); err != NoError)
		return CreateErrorResponse (err, "Failed to get the parent of the navigator item.");
	// The call can succeed and still leave the guid null; that is reported as an item without a
	// parent.
	if (parent.guid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "The navigator item has no parent.");
	GS::ObjectState answer;
	answer.Add ("navigatorItemId", CreateGuidObjectState (parent.guid));
	answer.Add ("type", NavigatorItemTypeName (parent.itemType));
	answer.Add ("name", NavigatorItemName (parent));
	return answer;
}

}

GS::ObjectState GetNavigatorItemTreeCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString mapName;
	parameters.Get ("navigatorMapId", mapName);
	const API_NavigatorMapID map = NavigatorMapFromName (mapName);

	API_Guid rootGuid = APINULLGuid;
	// The set name counts only for the publisher sets and is ignored for the other maps. Without
	// it, the publisher sets take the other branch and answer with the set at index 0.
	if (map == API_PublisherSets && parameters.Contains ("publisherSetName")) {
		GS::UniString setName;
		parameters.Get ("publisherSetName", setName);
		const GS::HashTable<GS::UniString, API_Guid> sets = GetPublisherSetNameGuidTable ();
		// The pointer leads into the local table, so the guid is copied out before the table goes
		// out of scope.
		const API_Guid* root = sets.GetPtr (setName);
		if (root == nullptr)
			return CreateErrorResponse (UnknownPublisherSetError, "Not valid publisher set name.");
		rootGuid = *root;
	} else {
		API_NavigatorSet set {};
		set.mapId = map;
		// Index 0 asks for the first set of the map.
		Int32 index = 0;
		if (GSErrCode err = ACAPI_Navigator_GetNavigatorSet (&set, &index); err != NoError)
			return CreateErrorResponse (err, "Failed to get navigator set.");
		rootGuid = set.rootGuid;
	}

	API_NavigatorItem root {};
	if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&rootGuid, &root); err != NoError)
		return CreateErrorResponse (err, "Failed to get root navigator item.");

	// Stays false when the key is not given, and then no item in the tree carries a child count.
	bool includeChildCount = false;
	parameters.Get ("includeChildCount", includeChildCount);
	GS::ObjectState answer;
	answer.Add ("navigatorItemTree", NavigatorItemToObjectState (root, map, includeChildCount));
	return answer;
}

GS::ObjectState GetNavigatorParentItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::Array<GS::ObjectState> items;
	parameters.Get ("navigatorItemIds", items);
	GS::ObjectState answer;
	const auto& parents = answer.AddList<GS::ObjectState> ("parentItems");
	// One answer per input object, in the input's order. An item that fails puts its error in its
	// own place and the rest go on, so scripts can match answers to ids by position; no input
	// gives an empty list.
	for (const GS::ObjectState& entry : items)
		parents (ParentOfItem (entry));
	return answer;
}
