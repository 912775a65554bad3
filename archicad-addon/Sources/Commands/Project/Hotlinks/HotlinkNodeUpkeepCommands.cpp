// Upkeep of existing hotlink nodes, one execution result per node: re-reading their source files,
// repointing them at other files, and breaking or deleting them.
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"
#include "Commands/Project/Hotlinks/HotlinksCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIHotlinks.hpp"
#include "InputOutput/Location.hpp"

namespace {

// How RemoveHotlinkNodes takes a node out of the project.
enum class HotlinkNodeRemoval {
	Break  = 0,	// the elements of the placed instances stay as ordinary elements
	Delete = 1	// the placed instances go with their elements
};

// Holds what differs between breaking and deleting. Both API calls take a node guid and return an
// error code, so RemoveHotlinkNode can call either through the pointer.
struct HotlinkNodeRemovalKind {
	GSErrCode (*remove) (const API_Guid*);
	const char* undoTitle;
	const char* failurePrefix;
};

HotlinkNodeRemovalKind GetHotlinkNodeRemovalKind (HotlinkNodeRemoval removal)
{
	// Values other than Break get the delete row, so a new enumerator needs its own case here.
	if (removal == HotlinkNodeRemoval::Break)
		return { ACAPI_Hotlink_BreakHotlinkNode, "Break Hotlink Nodes", "Failed to break the hotlink node " };
	return { ACAPI_Hotlink_DeleteHotlinkNode, "Delete Hotlink Nodes", "Failed to delete the hotlink node " };
}

// The node id object of an item, or the failed result the item answers without one.
std::optional<GS::ObjectState> GetHotlinkUpkeepNodeId (const GS::ObjectState& item, GS::ObjectState& nodeId)
{
	const GS::ObjectState* given = item.GetObject ("hotlinkNodeId");
	if (given == nullptr)
		return CreateFailedExecutionResult (CreateHotlinkErrorItem (HotlinkFailure::NodeIdMissing));
	// nodeId is written on success alone; the empty optional returned then tells the caller to go
	// on.
	nodeId = *given;
	return {};
}

// Finds the node first, so an id that names no node gets its own failure, then has Archicad
// refresh the node's cached content from its source file.
GS::ObjectState UpdateHotlinkNode (const GS::ObjectState& item)
{
	GS::ObjectState nodeId;
	if (std::optional<GS::ObjectState> failed = GetHotlinkUpkeepNodeId (item, nodeId))
		return *failed;
	API_HotlinkNode node {};
	if (std::optional<GS::ObjectState> error = LookUpHotlinkNode (nodeId, node))
		return CreateFailedExecutionResult (*error);

	// A node without a source location gives an empty text here; the text serves the failure
	// message alone.
	const GS::UniString sourceText = node.sourceLocation != nullptr ? node.sourceLocation->ToDisplayText () : GS::UniString ();
	if (const GSErrCode err = ACAPI_Hotlink_UpdateHotlinkCache (&node.guid, nullptr); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString ("Failed to update the hotlink from ") + sourceText);
	return CreateSuccessfulExecutionResult ();
}

// The checks run in a set order: both fields present, then the path, then the node. An item with a
// bad path and a bad id thus reports the path.
GS::ObjectState RelinkHotlinkNode (const GS::ObjectState& item)
{
	const GS::ObjectState* nodeId = item.GetObject ("hotlinkNodeId");
	const std::optional<GS::UniString> sourceText = GetHotlinkSourceText (item);
	if (nodeId == nullptr || !sourceText.has_value ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "hotlinkNodeId or sourceLocation is missing");
	IO::Location source;
	if (std::optional<GS::ObjectState> error = MakeHotlinkSourceLocation (*sourceText, source))
		return CreateFailedExecutionResult (*error);
	// The record is read in full because the modify call takes a whole record: one holding just
	// the guid and source would carry blank name and story settings.
	API_HotlinkNode node {};
	if (std::optional<GS::ObjectState> error = LookUpHotlinkNode (*nodeId, node))
		return CreateFailedExecutionResult (*error);

	// Only the source changes: the name and story settings go back as Archicad filled them.
	delete node.sourceLocation;
	// The record refers to its source by pointer, so it gets its own heap copy; the local one goes
	// when the function returns.
	node.sourceLocation = new IO::Location (source);
	if (const GSErrCode err = ACAPI_Hotlink_ModifyHotlinkNode (&node); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString ("Failed to change the hotlink node's source to ") + *sourceText);
	return CreateSuccessfulExecutionResult ();
}

// Serves both removal commands: the lookup confirms the node and fills the record that gives its
// name, then kind.remove does the actual breaking or deleting.
GS::ObjectState RemoveHotlinkNode (const GS::ObjectState& item, const HotlinkNodeRemovalKind& kind)
{
	GS::ObjectState nodeId;
	if (std::optional<GS::ObjectState> failed = GetHotlinkUpkeepNodeId (item, nodeId))
		return *failed;
	API_HotlinkNode node {};
	if (std::optional<GS::ObjectState> error = LookUpHotlinkNode (nodeId, node))
		return CreateFailedExecutionResult (*error);

	// The name completes the failure message: a node named Stairs gives "Failed to break the
	// hotlink node Stairs".
	const GS::UniString name = GetHotlinkNodeName (node);
	if (const GSErrCode err = kind.remove (&node.guid); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString (kind.failurePrefix) + name);
	return CreateSuccessfulExecutionResult ();
}

// Calls handleItem for each item in order and gathers the results under executionResults. A failed
// item is recorded and the loop goes on: if the second of three fails, the third is still handled
// and the list has three entries. No undoable step is opened here, unlike in RemoveHotlinkNodes.
GS::ObjectState AnswerEachHotlinkNode (const GS::ObjectState& parameters, GS::ObjectState (*handleItem) (const GS::ObjectState&))
{
	GS::Array<GS::ObjectState> results;
	for (const GS::ObjectState& item : GetHotlinkItems (parameters, "hotlinkNodes"))
		results.Push (handleItem (item));
	GS::ObjectState answer;
	answer.Add ("executionResults", std::move (results));
	return answer;
}

// All items run in one undoable step; when Archicad does not run it, the answer is its error
// rather than an empty list that would read as nothing to do.
GS::ObjectState RemoveHotlinkNodes (const GS::ObjectState& parameters, HotlinkNodeRemoval removal)
{
	const HotlinkNodeRemovalKind kind = GetHotlinkNodeRemovalKind (removal);
	// The lambda adds the kind, which a handler taking just the item has no room for. It holds a
	// reference to the local kind, so it may be used just while this call lasts.
	return RunItemsInUndoableStep (kind.undoTitle, GetHotlinkItems (parameters, "hotlinkNodes"),
								   [&kind] (const GS::ObjectState& item) { return RemoveHotlinkNode (item, kind); });
}

// The two removal commands share their input schema but for the list's description.
GS::UniString HotlinkNodeRemovalSchema (const char* listDescription)
{
	// The schema text is cut inside the description's quotes, and listDescription goes in as it
	// is. It must therefore already be valid inside a JSON string: an unescaped quote, backslash
	// or line break would spoil the whole schema.
	static const char* const head = R"schema({
    "type": "object",
    "properties": {
        "hotlinkNodes": {
            "type": "array",
            "description": ")schema";
	static const char* const tail = R"schema(",
            "items": {
                "type": "object",
                "properties": {
                    "hotlinkNodeId": {
                        "$ref": "#/HotlinkNodeId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "hotlinkNodeId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkNodes"
    ]
})schema";
	return GS::UniString (head) + GS::UniString (listDescription) + GS::UniString (tail);
}

}

GS::ObjectState UpdateHotlinksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachHotlinkNode (parameters, UpdateHotlinkNode);
}

GS::ObjectState ChangeHotlinkNodesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachHotlinkNode (parameters, RelinkHotlinkNode);
}

GS::Optional<GS::UniString> BreakHotlinkNodesCommand::GetInputParametersSchema () const
{
	return HotlinkNodeRemovalSchema ("The nodes to break, as GetHotlinks or CreateHotlinkNodes give their ids. The elements of their placed "
									 "instances stay in the project as ordinary elements. In Teamwork the Hotlink and XRef management has to "
									 "be reserved first (ReserveHotlinkCacheManagement).");
}

GS::ObjectState BreakHotlinkNodesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RemoveHotlinkNodes (parameters, HotlinkNodeRemoval::Break);
}

GS::Optional<GS::UniString> DeleteHotlinkNodesCommand::GetInputParametersSchema () const
{
	return HotlinkNodeRemovalSchema ("The nodes to delete, as GetHotlinks or CreateHotlinkNodes give their ids, together with their placed "
									 "instances and the instances' elements (BreakHotlinkNodes keeps the elements). In Teamwork the Hotlink "
									 "and XRef management has to be reserved first (ReserveHotlinkCacheManagement).");
}

GS::ObjectState DeleteHotlinkNodesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RemoveHotlinkNodes (parameters, HotlinkNodeRemoval::Delete);
}
