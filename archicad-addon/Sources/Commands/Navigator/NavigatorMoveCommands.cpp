// Moving a navigator item under a new parent or within its own, read back from the parent's
// children: Archicad does not reliably reorder an item within the parent it is already in, so such
// a move goes out through a detour folder of the same map and back in.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/NavigatorTree.hpp"

#include <algorithm>

namespace {

constexpr const char* NotMovedToPosition = "Archicad did not move the navigator item to the requested position.";
constexpr const char* NotMovedToParent = "Archicad did not move the navigator item to the requested parent.";
constexpr const char* NoDetourFolder =
	"Archicad did not move the navigator item within its parent, and there is no other folder to move it through.";
constexpr const char* FailedWithinParent = "Failed to move navigator item within its parent.";

// The optional keeps "not found" apart from index 0, the first child.
GS::Optional<UIndex> IndexOf (const GS::Array<API_Guid>& guids, const API_Guid& guid)
{
	const auto found = std::find (guids.begin (), guids.end (), guid);
	if (found == guids.end ())
		return GS::NoValue;
	return static_cast<UIndex> (found - guids.begin ());
}

// Without a previous item, being among the children is enough. MoveItem makes its own, stricter
// test for an item that started in this parent.
bool IsAtRequestedPosition (const GS::Array<API_Guid>& children, const API_Guid& item, const API_Guid* previous)
{
	const GS::Optional<UIndex> itemIndex = IndexOf (children, item);
	if (!itemIndex.HasValue ())
		return false;
	if (previous == nullptr)
		return true;
	const GS::Optional<UIndex> previousIndex = IndexOf (children, *previous);
	// With children A, B, C and previous A, item B passes (1 == 0 + 1) and item C does not (2). A
	// previous item that is no longer in the list fails as well.
	return previousIndex.HasValue () && *itemIndex == *previousIndex + 1;
}

// The call takes pointers to GS::Guid, so the converted values need locals. "No previous item" has
// to reach it as a null pointer, not as the address of an empty guid.
GSErrCode SetPosition (const API_Guid& item, const API_Guid& parent, const API_Guid* previous)
{
	const GS::Guid itemGuid = APIGuid2GSGuid (item);
	const GS::Guid parentGuid = APIGuid2GSGuid (parent);
	const GS::Guid previousGuid = previous != nullptr ? APIGuid2GSGuid (*previous) : GS::Guid ();
	return ACAPI_Navigator_SetNavigatorItemPosition (&itemGuid, &parentGuid, previous != nullptr ? &previousGuid : nullptr);
}

// The folder an item leaves its parent through: for a root, its first other folder or subset;
// else the parent's own parent. Searched in every set of the map (every publisher set).
GS::Optional<API_Guid> FindDetourFolder (const API_Guid& item, const API_Guid& parent, API_NavigatorMapID mapId)
{
	// Only the publisher map is asked for its number of sets; every other map counts as one. If
	// the number cannot be read, no detour is offered.
	Int32 count = 1;
	if (mapId == API_PublisherSets && ACAPI_Navigator_GetNavigatorSetNum (&count) != NoError)
		count = 0;
	if (count < 1)
		return GS::NoValue;
	GS::Array<API_Guid> roots;
	for (Int32 index = 0; index < count; ++index) {
		API_NavigatorSet set {};
		set.mapId = mapId;
		// The call gets the address of a copy, so the loop counter stays out of its reach.
		Int32 at = index;
		if (ACAPI_Navigator_GetNavigatorSet (&set, &at) == NoError)
			roots.Push (set.rootGuid);
	}
	for (const API_Guid& rootGuid : roots) {
		API_NavigatorItem root {};
		if (ACAPI_Navigator_GetNavigatorItem (&rootGuid, &root) != NoError)
			continue;
		// The parent is the root of this set and has no parent of its own, so the way out has to
		// be one of its children.
		if (root.guid == parent) {
			root.mapId = mapId;
			GS::Array<API_NavigatorItem> children;
			// The item itself is passed over, since it cannot be moved into itself.
			if (ACAPI_Navigator_GetNavigatorChildrenItems (&root, &children) == NoError)
				for (const API_NavigatorItem& child : children)
					if (child.guid != item && (child.itemType == API_FolderNavItem || child.itemType == API_SubSetNavItem))
						return child.guid;
			// The right set has been found, so searching the others would not help.
			return GS::NoValue;
		}
		// For Root > F > item, the parent is F and the detour is Root. If F is not under this
		// root, the next set is tried.
		API_Guid parentOfParent = APINULLGuid;
		if (FindNavigatorItemParent (root, mapId, parent, parentOfParent))
			return parentOfParent;
	}
	return GS::NoValue;
}

// wasInParent and startChildren record the state before any move. MoveItem uses the first to
// choose its test and the second to put a lost item back.
struct MoveRequest {
	API_Guid                item;
	API_Guid                parent;
	GS::Optional<API_Guid>  previous;
	API_NavigatorMapID      mapId = API_PublicViewMap;
	bool                    wasInParent = false;
	GS::Array<API_Guid>     startChildren;

	// The pointer refers to the optional inside this record, so it is valid only while the record
	// lives and previous is not replaced.
	const API_Guid* Previous () const { return previous.HasValue () ? &*previous : nullptr; }
};

// The body of the undoable step: the code it answers, with its message.
GSErrCode MoveItem (MoveRequest& request, GS::UniString& message)
{
	const API_Guid* previous = request.Previous ();
	// The direct move is tried first; the detour is used only if the read-back shows that it did
	// not place the item.
	if (GSErrCode err = SetPosition (request.item, request.parent, previous); err != NoError) {
		message = "Failed to move navigator item.";
		return err;
	}
	GS::Array<API_Guid> children;
	if (GetChildrenContaining (request.parent, request.item, request.mapId, children)) {
		// With a previous item the exact place is checked. Without one, a newcomer may stand
		// anywhere, but an item already in the parent has to have become the last: moving A within
		// A, B, C counts only as B, C, A.
		const bool placed = previous != nullptr ? IsAtRequestedPosition (children, request.item, previous)
												: !request.wasInParent || children.GetLast () == request.item;
		if (placed)
			return NoError;
	}
	// The detour only helps with reordering inside a parent. For an item from elsewhere the direct
	// move was already a move between parents, so the failure is final.
	if (!request.wasInParent) {
		message = previous != nullptr ? NotMovedToPosition : NotMovedToParent;
		return APIERR_NOTDONE;
	}

	const GS::Optional<API_Guid> detour = FindDetourFolder (request.item, request.parent, request.mapId);
	if (!detour.HasValue ()) {
		message = NoDetourFolder;
		return APIERR_GENERAL;
	}
	// From here the item is outside its parent, so every later path has to bring it back or return
	// an error.
	if (GSErrCode err = SetPosition (request.item, *detour, nullptr); err != NoError) {
		message = FailedWithinParent;
		return err;
	}
	// The code is kept until the children are read, because where the item really stands decides
	// how to go on.
	const GSErrCode backErr = SetPosition (request.item, request.parent, previous);
	children.Clear ();
	if (GetChildrenContaining (request.parent, request.item, request.mapId, children)) {
		// The item is in its parent, but a refused return is still reported with Archicad's own
		// code.
		if (backErr != NoError) {
			message = FailedWithinParent;
			return backErr;
		}
		if (IsAtRequestedPosition (children, request.item, previous))
			return NoError;
		message = previous != nullptr ? NotMovedToPosition : NotMovedToParent;
		return APIERR_NOTDONE;
	}
	// The item did not come back: it goes back to where it stood (the step is undone anyway).
	const GS::Optional<UIndex> start = IndexOf (request.startChildren, request.item);
	// The item is placed after the child it used to follow: in A, B, C, item C has index 2 and
	// goes after index 1, B. A first child had none before it and goes back without a previous
	// item. The results are ignored, as an error is returned either way.
	if (start.HasValue () && *start > 0)
		SetPosition (request.item, request.parent, &request.startChildren[*start - 1]);
	else
		SetPosition (request.item, request.parent, nullptr);
	message = FailedWithinParent;
	// Never NoError: if the return was accepted but the item is not in the parent, APIERR_NOTDONE
	// keeps the step a failure.
	return backErr != NoError ? backErr : APIERR_NOTDONE;
}

}

GS::ObjectState MoveNavigatorItemCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	const GS::ObjectState* itemId = parameters.GetObject ("navigatorItemIdToMove");
	const GS::ObjectState* parentId = parameters.GetObject ("parentNavigatorItemId");
	if (itemId == nullptr || parentId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemIdToMove and parentNavigatorItemId are required.");
	MoveRequest request;
	request.item = GetGuidFromObjectState (*itemId);
	request.parent = GetGuidFromObjectState (*parentId);
	if (const GS::ObjectState* previousId = parameters.GetObject ("previousNavigatorItemId"); previousId != nullptr) {
		request.previous = GetGuidFromObjectState (*previousId);
		// No item can stand right after itself, so IsAtRequestedPosition could never succeed.
		if (*request.previous == request.item)
			return CreateFailedExecutionResult (APIERR_BADPARS, "previousNavigatorItemId cannot be the item to move.");
	}

	// Has to be read before the step, since any move would change the order kept in startChildren.
	request.wasInParent = GetChildrenContaining (request.parent, request.item, request.mapId, request.startChildren);
	if (request.previous.HasValue ()) {
		bool previousInParent = false;
		// When the item already stands in the parent, the children are at hand and need no second
		// lookup.
		if (request.wasInParent) {
			previousInParent = IndexOf (request.startChildren, *request.previous).HasValue ();
		} else {
			// Scratch variables keep this lookup from touching the map and the child list in the
			// request.
			API_NavigatorMapID scratchMap = API_PublicViewMap;
			GS::Array<API_Guid> scratch;
			previousInParent = GetChildrenContaining (request.parent, *request.previous, scratchMap, scratch);
		}
		if (!previousInParent)
			return CreateFailedExecutionResult (APIERR_BADPARS, "previousNavigatorItemId must be a child of parentNavigatorItemId.");
	}

	// Filled in by the lambda through references, so the precise code and message outlive the
	// step.
	GSErrCode code = NoError;
	GS::UniString message;
	// A step Archicad did not run moved nothing: that is its refusal, never a success.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("MoveNavigatorItemCommand", [&] () -> GSErrCode {
		code = MoveItem (request, message);
		return code;
	});
	// Tested before code, which still holds NoError if the lambda never ran and would then pass
	// for a success.
	if (notRun.HasValue ())
		return CreateFailedExecutionResult (*notRun);
	if (code != NoError)
		return CreateFailedExecutionResult (code, message);
	return CreateSuccessfulExecutionResult ();
}
