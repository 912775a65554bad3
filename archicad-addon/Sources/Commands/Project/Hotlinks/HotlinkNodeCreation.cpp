// CreateHotlinkNodes: find-or-create module nodes for source files, all in one undoable step, so
// that running the same request again multiplies nothing.
#include "Commands/Project/Hotlinks/HotlinksCommands.hpp"
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

#include "ACAPI/APIErrors.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The module nodes' sources as the request meets them, so that an item asks only for the records
// of the nodes made since the item before it: nodes are only added while the request runs, so the
// nodes met before are the head of the node list.
class HlNodesModuleSources {
public:
	// The first module node whose source is the same file (letter case ignored); unplaced nodes count.
	std::optional<API_Guid> Find (const IO::Location& requested)
	{
		const API_HotlinkTypeID type = APIHotlink_Module;
		bool includeUnplaced = true;
		GS::Array<API_Guid> nodes;
		if (ACAPI_Hotlink_GetHotlinkNodes (&type, &nodes, &includeUnplaced) != NoError)
			return std::nullopt;
		if (!HeadIsMet (nodes))
			*this = HlNodesModuleSources {};
		for (UIndex i = static_cast<UIndex> (met.size ()); i < nodes.GetSize (); ++i) {
			met.push_back (nodes[i]);
			if (const std::optional<std::u16string> source = SourceKeyOf (nodes[i]))
				firstBySource.emplace (*source, nodes[i]);
			else
				allRead = false;
		}
		const std::u16string wanted = SourceKey (requested);
		if (allRead) {
			const auto found = firstBySource.find (wanted);
			return found != firstBySource.end () ? std::optional<API_Guid> (found->second) : std::nullopt;
		}
		// A node whose record did not read might be the first of that source: walk them all, as
		// the next item will again.
		*this = HlNodesModuleSources {};
		for (const API_Guid& guid : nodes)
			if (const std::optional<std::u16string> source = SourceKeyOf (guid); source.has_value () && *source == wanted)
				return guid;
		return std::nullopt;
	}

private:
	static std::u16string SourceKey (const IO::Location& location)
	{
		GS::UniString text = location.ToDisplayText ();
		return text.ToLowerCase ().ToUtf16 ();
	}

	static std::optional<std::u16string> SourceKeyOf (const API_Guid& guid)
	{
		API_HotlinkNode node;
		node.guid = guid;
		bool unplacedToo = true;
		if (ACAPI_Hotlink_GetHotlinkNode (&node, &unplacedToo) != NoError || node.sourceLocation == nullptr)
			return std::nullopt;
		return SourceKey (*node.sourceLocation);
	}

	bool HeadIsMet (const GS::Array<API_Guid>& nodes) const
	{
		return met.empty () || (nodes.GetSize () >= met.size () && nodes[static_cast<UIndex> (met.size () - 1)] == met.back ());
	}

	std::vector<API_Guid>                        met;
	std::unordered_map<std::u16string, API_Guid> firstBySource;
	bool                                         allRead = true;
};

GS::ObjectState HlNodesCreatedItem (const API_Guid& guid, bool existing)
{
	GS::ObjectState item;
	item.Add ("hotlinkNodeId", CreateGuidObjectState (guid));
	item.Add ("existing", existing);
	return item;
}

GS::ObjectState HlNodesCreateOne (const GS::ObjectState& item, HlNodesModuleSources& sources)
{
	const std::optional<GS::UniString> path = GetHotlinkSourceText (item);
	if (!path.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, "sourceLocation is missing");
	IO::Location location;
	GS::UniString fileName;
	if (std::optional<GS::ObjectState> invalid = MakeHotlinkSourceLocation (*path, location, &fileName))
		return *invalid;

	if (const std::optional<API_Guid> found = sources.Find (location))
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
		HlNodesModuleSources sources;
		for (const GS::ObjectState& item : items)
			answers (HlNodesCreateOne (item, sources));
		return NoError;
	});
	if (notRun.HasValue ())
		return notRun.Get ();
	return response;
}
