// Element groups: creating and dissolving them, their members and top level groups, the Auto
// Group and Suspend Groups modes, and the user data block a script keeps on a group.
#include "Commands/ElementGrouping/ElementGroupingCommands.hpp"

#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/ElementGrouping/UserDataBlocks.hpp"
#include "Converters/UserDataPairs.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

GS::ObjectState GroupsParameterError ()
{
	return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'groups' parameter.");
}

// Used for a group just created, for the group of an element and for a top level group. Its
// "groupId" is the field that the commands taking "groups" read, so an answer can be passed back
// as input.
GS::ObjectState CreateGroupIdItem (const API_Guid& group)
{
	GS::ObjectState item;
	item.Add ("groupId", CreateGuidObjectState (group));
	return item;
}

// Serves both the members and all the elements of a group. The list is added before the loop, so
// no members gives an empty "elements". What an identifier belongs to is not looked at; it goes
// out under "elementId".
GS::ObjectState CreateElementsWrapper (const GS::Array<API_Guid>& members)
{
	GS::ObjectState wrapper;
	const auto add = wrapper.AddList<GS::ObjectState> ("elements");
	for (const API_Guid& member : members) {
		GS::ObjectState entry;
		entry.Add ("elementId", CreateGuidObjectState (member));
		add (entry);
	}
	return wrapper;
}

// Answers one entry per item of "groups": the per-group work, or "groupId is missing".
GS::ObjectState AnswerPerGroup (const GS::ObjectState& parameters, const char* listName,
								const std::function<GS::ObjectState (const API_Guid&)>& entryOfGroup)
{
	ObjectItems items;
	// Without a usable list there is nothing to answer per item, so the error is the whole answer.
	// An empty list gives an empty answer list.
	if (!GetObjectItems (parameters, "groups", items))
		return GroupsParameterError ();
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (listName);
	for (const GS::ObjectState& item : items) {
		// Tested before the identifier is read, so entryOfGroup never runs for an item without
		// one. The error takes the item's place, which keeps the answer aligned with the input.
		if (item.GetObject ("groupId") == nullptr)
			add (CreateErrorResponse (APIERR_BADPARS, "groupId is missing"));
		else
			add (entryOfGroup (GetGuidFromArrayItem ("groupId", item)));
	}
	return response;
}

// Called only after Archicad has refused to create the group, to find a more telling text. It just
// reads, and the error code in the answer stays the one Archicad gave.
GS::UniString CreateGroupFailureMessage (const GS::Array<API_Guid>& members)
{
	if (members.GetSize () < 2)
		return "At least two elements or groups are required to create a group.";
	for (const API_Guid& member : members) {
		API_Guid group = APINULLGuid;
		// A query that fails counts as "in no group" here: the cost is only a more general
		// message.
		if (ACAPI_Grouping_GetGroup (member, &group) == NoError && group != APINULLGuid)
			return "Failed to create group. One or more elements are already part of an existing group.";
	}
	return "Failed to create group.";
}

// Builds the member list from elements and groups alike, then creates the group at the top level
// or under a parent. It needs the undoable step that CreateGroupsCommand opens around it.
GS::ObjectState CreateOneGroup (const GS::ObjectState& item)
{
	ObjectItems entries;
	if (!GetObjectItems (item, "elements", entries) || entries.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Elements array is missing or empty.");
	GS::Array<API_Guid> members;
	// If an entry has both fields, "elementId" wins. An entry with neither adds no member: two
	// entries of which one is empty leave one member, and if Archicad refuses it the message asks
	// for at least two.
	for (const GS::ObjectState& entry : entries) {
		if (entry.Contains ("elementId"))
			members.Push (GetGuidFromArrayItem ("elementId", entry));
		else if (entry.Contains ("groupId"))
			members.Push (GetGuidFromArrayItem ("groupId", entry));
	}
	// The parent is optional. A null identifier in "parentGroupId" counts as no parent, since the
	// call below then gets a null pointer instead of an address.
	API_Guid parent = APINULLGuid;
	if (const GS::ObjectState* parentId = item.GetObject ("parentGroupId"))
		parent = GetGuidFromObjectState (*parentId);
	API_Guid created = APINULLGuid;
	const GSErrCode err = ACAPI_Grouping_CreateGroup (members, &created, parent != APINULLGuid ? &parent : nullptr);
	if (err != NoError)
		return CreateErrorResponse (err, CreateGroupFailureMessage (members));
	return CreateGroupIdItem (created);
}

// Archicad's Ungroup tool takes elements and not a group, so the group is turned into its members
// first. The checks before the tool call make sure those members stand for the group that was
// named, and the one after it tests the outcome.
GS::ObjectState UngroupOneGroup (const GS::ObjectState& item)
{
	if (item.GetObject ("groupId") == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "groupId is missing");
	const API_Guid group = GetGuidFromArrayItem ("groupId", item);
	GS::Array<API_Guid> members;
	if (const GSErrCode err = ACAPI_Grouping_GetGroupedElems (group, &members); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the elements of the group.");
	// A call that succeeds can still bring back nothing. This test also protects the uses of
	// members[0] below, which need at least one member.
	if (members.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADID, "The group does not exist or contains no elements.");
	API_Guid root = APINULLGuid;
	if (const GSErrCode err = ACAPI_Grouping_GetRootGroup (members[0], &root); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the root group of the group's elements.");
	// The tool is told only the members, so the outermost group around them must be the requested
	// one. If an inner group lies in an outer one, the root found for its member is the outer
	// group, the two differ, and the item is refused before anything changes.
	if (root != group)
		return CreateFailedExecutionResult (APIERR_BADPARS, "The group is nested in another group. Ungroup the containing group first.");
	if (const GSErrCode err = ACAPI_Grouping_Tool (members, APITool_Ungroup); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to ungroup the elements of the group.");
	API_Guid after = APINULLGuid;
	// NoError from the tool is not taken as proof. The first member is asked again for its group,
	// and finding the same one turns the result into a failure. If this query itself fails, the
	// item still counts as ungrouped.
	if (ACAPI_Grouping_GetGroup (members[0], &after) == NoError && after == group)
		return CreateFailedExecutionResult (APIERR_GENERAL, "The group was not dissolved.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState UserDataOfGroupEntry (const API_Guid& group)
{
	API_UserData block {};
	// Stands before the read so that the handle Archicad puts into the block is covered on both
	// returns.
	UserDataHandleGuard freeData (block);
	// A group without user data is an ordinary case for a script, so it gets its own text; the
	// code is passed on in either case.
	if (const GSErrCode err = ACAPI_Grouping_GetUserData (group, &block); err != NoError)
		return CreateErrorResponse (err, err == APIERR_NOUSERDATA ? "The group has no user data." : "Failed to get the user data of the group.");
	GS::ObjectState userData = CreateUserDataObjectState (block, UserDataFlags::Reported);
	// Only version 1 is read as key and value pairs. A block of another version is still answered
	// in full through its Base64 "data", just without "pairs".
	if (block.dataVersion == 1)
		AddUserDataPairsList (userData, "pairs", ParseUserDataPairs (block.dataHdl));
	GS::ObjectState entry;
	entry.Add ("userData", userData);
	return entry;
}

// The group's record through the grouping calls; the texts its failures carry.
UserDataHolder GroupUserDataHolder (const API_Guid& group)
{
	// The lambdas capture the identifier by value, because they are returned and can outlive the
	// reference this function was given. The layout text carries a %d for the version number, so a
	// change of wording has to keep it.
	return {
		[group] (API_UserData& block) { return ACAPI_Grouping_GetUserData (group, &block); },
		[group] (const API_UserData& block) { return ACAPI_Grouping_SetUserData (group, &block); },
		"Failed to get the user data of the group.",
		"The group holds user data in another layout (version %d); it is left unchanged.",
		"Failed to store the user data of the group."
	};
}

// Reports a failure twice: as the result a script sees, and through err, which
// SetUserDataOfGroupsCommand needs to decide how the undoable step ends.
GS::ObjectState SetUserDataOfOneGroup (const GS::ObjectState& item, const UserDataPairList& pairsToSet,
									   const GS::Array<GS::UniString>& keysToDelete, GSErrCode& err)
{
	err = NoError;
	if (item.GetObject ("groupId") == nullptr) {
		err = APIERR_BADPARS;
		return CreateFailedExecutionResult (err, "groupId is missing");
	}
	GS::UniString message;
	// The message is filled by the callee and read only when err is not NoError.
	err = ChangeUserDataPairsOf (GroupUserDataHolder (GetGuidFromArrayItem ("groupId", item)), pairsToSet, keysToDelete, message);
	if (err != NoError)
		return CreateFailedExecutionResult (err, message);
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreateGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elementGroups", items);
	GS::Array<GS::ObjectState> created;
	// A value in notRun is already a finished error answer and goes back as it is. Otherwise
	// created holds one entry per item, in input order.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Element Groups", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items)
			created.Push (CreateOneGroup (item));
		// Groups that could not be made don't fail the step; their errors stand in created beside
		// the groups that were.
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState response;
	// Despite the field name the entries are objects: {"groupId": ...} for a new group, or an
	// error.
	response.Add ("groupGuids", created);
	return response;
}

GS::ObjectState UngroupElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	// The list is tested before the undoable step is opened; the checks on single groups are left
	// to UngroupOneGroup.
	if (!GetObjectItems (parameters, "groups", items))
		return GroupsParameterError ();
	return RunItemsInUndoableStep ("Ungroup Elements", items, UngroupOneGroup);
}

GS::ObjectState GetGroupsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'elements' parameter.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("groupGuids");
	for (const GS::ObjectState& item : items) {
		if (item.GetObject ("elementId") == nullptr) {
			add (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		API_Guid group = APINULLGuid;
		// Two different failures are told apart here: Archicad refusing the query, and a good
		// answer with a null group, which means that the element is ungrouped. The second has no
		// error code of its own, so APIERR_GENERAL is used.
		if (const GSErrCode err = ACAPI_Grouping_GetGroup (GetGuidFromArrayItem ("elementId", item), &group); err != NoError)
			add (CreateErrorResponse (err, "Failed to get the group of the element."));
		else if (group == APINULLGuid)
			add (CreateErrorResponse (APIERR_GENERAL, "The element is not part of any group."));
		else
			add (CreateGroupIdItem (group));
	}
	return response;
}

GS::ObjectState GetElementsOfGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerGroup (parameters, "elementsOfGroups", [] (const API_Guid& group) {
		GS::Array<API_Guid> members;
		// Asks for the group's members, the same call UngroupOneGroup relies on.
		if (const GSErrCode err = ACAPI_Grouping_GetGroupedElems (group, &members); err != NoError)
			return CreateErrorResponse (err, "Failed to get the elements of the group.");
		return CreateElementsWrapper (members);
	});
}

GS::ObjectState GetAllElementsOfGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerGroup (parameters, "elementsOfGroups", [] (const API_Guid& group) {
		GS::Array<API_Guid> elements;
		// Differs from GetElementsOfGroupsCommand only in this Archicad call and its error text.
		// The answer has the same field names, so a script can read both alike.
		if (const GSErrCode err = ACAPI_Grouping_GetAllGroupedElems (group, &elements); err != NoError)
			return CreateErrorResponse (err, "Failed to get all the elements of the group.");
		return CreateElementsWrapper (elements);
	});
}

GS::ObjectState GetMainGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerGroup (parameters, "mainGroups", [] (const API_Guid& group) {
		API_Guid main = APINULLGuid;
		GSErrCode err = ACAPI_Grouping_GetMainGroupGuid (group, &main);
		if (err == NoError && main != APINULLGuid)
			return CreateGroupIdItem (main);
		// Reached by a failed call and by a null group with NoError. The second case is given
		// APIERR_GENERAL, so the error never carries a code that means success.
		return CreateErrorResponse (err != NoError ? err : APIERR_GENERAL, "Failed to get the top level group of the group.");
	});
}

GS::ObjectState GetAutoGroupModeCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	bool on = false;
	if (const GSErrCode err = ACAPI_View_IsAutoGroupOn (&on); err != NoError)
		return CreateErrorResponse (err, "Failed to get the Auto Group mode.");
	GS::ObjectState response;
	response.Add ("autoGroup", on);
	return response;
}

GS::ObjectState GetSuspendGroupsModeCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	bool on = false;
	if (const GSErrCode err = ACAPI_View_IsSuspendGroupOn (&on); err != NoError)
		return CreateErrorResponse (err, "Failed to get the Suspend Groups mode.");
	GS::ObjectState response;
	response.Add ("suspendGroups", on);
	return response;
}

GS::ObjectState SetSuspendGroupsModeCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState::Value* value = parameters.GetValue ("suspendGroups");
	// Only a Boolean is accepted: GetBool gives a null pointer for a value of another type, so the
	// text "true" or the number 1 is refused. The dereference below relies on this test.
	if (value == nullptr || value->GetBool () == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'suspendGroups' parameter.");
	GS::ObjectState response;
	// The mode is changed directly, with no undoable step around it. A refusal by Archicad comes
	// back inside "executionResult", while a bad parameter above is answered with a plain error.
	if (const GSErrCode err = ACAPI_Grouping_ChangeSuspendGroup (*value->GetBool ()); err != NoError)
		response.Add ("executionResult", CreateFailedExecutionResult (err, "Failed to set the Suspend Groups mode."));
	else
		response.Add ("executionResult", CreateSuccessfulExecutionResult ());
	return response;
}

GS::ObjectState GetUserDataOfGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// A group without user data gets an error entry at its own place; the other groups are still
	// answered.
	return AnswerPerGroup (parameters, "userDataOfGroups", UserDataOfGroupEntry);
}

GS::ObjectState SetUserDataOfGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "groups", items))
		return GroupsParameterError ();
	UserDataPairList pairsToSet;
	GS::Array<GS::UniString> keysToDelete;
	GS::UniString message;
	// The changes are read once and used for each group in the list. If they are malformed the
	// call ends here, before a step is opened or a group touched.
	if (!GetUserDataPairChanges (parameters, pairsToSet, keysToDelete, message))
		return CreateErrorResponse (APIERR_BADPARS, message);

	// Tells a step that never ran from one that ran and ended with an error. stepErr alone cannot,
	// because the lambda below also returns an error when nothing was stored.
	bool started = false;
	GS::Array<GS::ObjectState> results;
	const GSErrCode stepErr = CallUndoableStep ("SetUserDataOfGroups", [&] () -> GSErrCode {
		started = true;
		GSErrCode firstFailure = NoError;
		bool stored = false;
		for (const GS::ObjectState& item : items) {
			GSErrCode err = NoError;
			results.Push (SetUserDataOfOneGroup (item, pairsToSet, keysToDelete, err));
			if (err == NoError)
				stored = true;
			else if (firstFailure == NoError)
				firstFailure = err;
		}
		// One stored block is enough to end the step with NoError, so a failing group doesn't cost
		// the others their data. With three groups, one stored and two failed gives NoError; three
		// failed gives the code of the first. An empty list is no failure.
		return stored || items.IsEmpty () ? NoError : firstFailure;
	});
	// Only a step whose body never ran is answered as an error. If it ran and all groups failed,
	// stepErr is set but the results below still tell the reason for each group.
	if (!started)
		return CreateErrorResponse (stepErr != NoError ? stepErr : APIERR_GENERAL, "Failed to start the undoable operation that stores the user data.");
	GS::ObjectState response;
	response.Add ("executionResults", std::move (results));
	return response;
}
