// CreateHotlinkNodes: find-or-create module nodes for source files, all in one undoable step, so
// that running the same request again multiplies nothing.
#include "Commands/Project/Hotlinks/HotlinksCommands.hpp"
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

// The first module node whose source is the same file (letter case ignored); unplaced nodes count.
std::optional<API_Guid> HlNodesFindModuleNode (const IO::Location& requested)
{
	const API_HotlinkTypeID type = APIHotlink_Module;
	bool includeUnplaced = true;
	GS::Array<API_Guid> nodes;
	if (ACAPI_Hotlink_GetHotlinkNodes (&type, &nodes, &includeUnplaced) != NoError)
		return std::nullopt;
	for (const API_Guid& guid : nodes) {
		API_HotlinkNode node;
		node.guid = guid;
		bool unplacedToo = true;
		if (ACAPI_Hotlink_GetHotlinkNode (&node, &unplacedToo) != NoError || node.sourceLocation == nullptr)
			continue;
		if (IsSameHotlinkSource (*node.sourceLocation, requested))
			return guid;
	}
	return std::nullopt;
}

GS::ObjectState HlNodesCreatedItem (const API_Guid& guid, bool existing)
{
	GS::ObjectState item;
	item.Add ("hotlinkNodeId", CreateGuidObjectState (guid));
	item.Add ("existing", existing);
	return item;
}

GS::ObjectState HlNodesCreateOne (const GS::ObjectState& item)
{
	const std::optional<GS::UniString> path = GetHotlinkSourceText (item);
	if (!path.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, "sourceLocation is missing");
	IO::Location location;
	GS::UniString fileName;
	if (std::optional<GS::ObjectState> invalid = MakeHotlinkSourceLocation (*path, location, &fileName))
		return *invalid;

	if (const std::optional<API_Guid> found = HlNodesFindModuleNode (location))
		return HlNodesCreatedItem (*found, true);

	API_HotlinkNode node;
	node.type = APIHotlink_Module;
	node.storyRangeType = APIHotlink_AllStories;
	GS::UniString storyRange;
	if (item.Get ("storyRangeType", storyRange) && storyRange == "SingleStory")
		node.storyRangeType = APIHotlink_SingleStory;
	if (std::optional<GS::ObjectState> outOfRange = GetHotlinkShortField (item, "refFloorIndex", node.refFloorInd))
		return *outOfRange;
	GS::UniString name;
	if (!item.Get ("name", name) || name.IsEmpty ())
		name = fileName;
	PutHotlinkNodeName (node, name);
	node.sourceLocation = new IO::Location (location);

	ACAPI_Hotlink_GetHotlinkStoryInfo (&node);
	if (GSErrCode err = ACAPI_Hotlink_CreateHotlinkNode (&node))
		return CreateErrorResponse (err, GS::UniString ("Failed to create the hotlink node from ") + *path);
	return HlNodesCreatedItem (node.guid, false);
}

}

GS::ObjectState CreateHotlinkNodesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::ObjectState> items = GetHotlinkItems (parameters, "hotlinkNodes");
	GS::ObjectState response;
	const auto& answers = response.AddList<GS::ObjectState> ("hotlinkNodes");
	// The body reports success whatever the items gave: the nodes of earlier items stay.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Hotlink Nodes", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items)
			answers (HlNodesCreateOne (item));
		return NoError;
	});
	if (notRun.HasValue ())
		return notRun.Get ();
	return response;
}
