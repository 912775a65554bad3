// MEP system groups and their physical systems: listing, creating, renaming and removing. Each
// change of one group or system is an undoable step of its own, so the items that succeeded stay
// when a later one fails.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "Converters/AttributeConverters.hpp"

#include "ACAPI/MEPSystemGroups.hpp"

#include <algorithm>
#include <unordered_set>

using namespace MEPVocabulary;
using namespace ACAPI::MEP;

// Named, not anonymous: the group's sources are compiled as one unit.
namespace MEPSystemGroupItems {

// ParameterError stands for a missing or unusable key, and NotFoundError for an id that does not
// resolve. GeneralError is the fallback where a step failed without leaving any code of its own.
constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode NotFoundError = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode GeneralError = static_cast<GSErrCode> (0x81060001);

// What a step body reports back: the first error's code, and whether any was recorded.
struct StepOutcome {
	std::optional<GSErrCode> error;

	// Later errors do not replace the first: with the results ok, A, B the outcome keeps A. A
	// caller may therefore record several setters in a row and still report the first refusal.
	void Record (const ACAPI::Result<void>& result)
	{
		if (!error.has_value () && result.IsErr ())
			error = result.UnwrapErr ().code;
	}
};

// Runs the change on a fresh modifier of the object as one undoable step; the step's error when
// Archicad did not run it.
template <typename Object, typename Change>
std::optional<GSErrCode> RunStep (const Object& object, const GS::UniString& title, Change&& change)
{
	// The step's result tells only whether the scope ran. What the setters inside the change
	// answered has to be carried out through variables the change captures, usually a StepOutcome.
	typename Object::Modifier modifier (object);
	ACAPI::Result<void> step = ACAPI::ExecuteUndoableScope (change, modifier, object, title);
	// The sense is the reverse of a success flag: an empty optional means the step ran, and a
	// value is its error code.
	return step.IsErr () ? std::optional<GSErrCode> (step.UnwrapErr ().code) : std::nullopt;
}

// A recorded error, else the step's, with the message; none when both went well.
std::optional<GS::ObjectState> FailureOf (const StepOutcome& outcome, const std::optional<GSErrCode>& step, const GS::UniString& message)
{
	// The recorded error comes first because it is the setter's own reason, while the step's code
	// speaks only for the scope as a whole.
	if (outcome.error.has_value ())
		return CreateFailedExecutionResult (*outcome.error, message);
	if (step.has_value ())
		return CreateFailedExecutionResult (*step, message);
	return {};
}

// The create commands answer in this form. The field names are the ones the later commands read,
// so a returned id can be used in their items.
GS::ObjectState MEPIdObject (const char* field, const UniqueID& id)
{
	GS::ObjectState object;
	object.Add (field, CreateGuidObjectState (id.GetGuid ()));
	return object;
}

// An absent key and a value that is not readable as text both give none. An empty text is returned
// as a value, so callers that need a real name must also test IsEmpty.
std::optional<GS::UniString> GetText (const GS::ObjectState& item, const char* field)
{
	GS::UniString text;
	if (item.Contains (field) && item.Get (field, text))
		return text;
	return std::nullopt;
}

// The MEP system attribute's index of "mepSystemId"; none when the item gives none. A given id that
// names no MEP system answers false.
bool ReadCategory (const GS::ObjectState& item, std::optional<API_AttributeIndex>& category)
{
	// category is written only on success with a given id. The caller must pass it in empty, since
	// "not given" is told by true together with a category that is still empty.
	const GS::ObjectState* mepSystemId = item.GetObject ("mepSystemId");
	if (mepSystemId == nullptr)
		return true;
	GS::Optional<API_AttributeIndex> index = FindAttributeIndex (API_MEPSystemID, GetGuidFromObjectState (*mepSystemId));
	if (!index.HasValue ())
		return false;
	category = index.Get ();
	return true;
}

// Only reads the id and does not look the element up. Whether it can be the root of a system is
// decided by SetRootElement later.
std::optional<UniqueID> ReadRootElement (const GS::ObjectState& item)
{
	const GS::ObjectState* root = item.GetObject ("rootElementId");
	if (root == nullptr)
		return std::nullopt;
	return MEPIdOf (GetGuidFromObjectState (*root));
}

GS::ObjectState PhysicalSystemDetails (const UniqueID& id)
{
	// An id that cannot be opened becomes an error entry. In a group's list it keeps its place,
	// and the group's other systems are still described.
	ACAPI::Result<PhysicalSystem> found = PhysicalSystem::Get (id);
	if (found.IsErr ())
		return CreateErrorResponse (found.UnwrapErr ().code, "Failed to get the physical system.");
	const PhysicalSystem& system = found.Unwrap ();
	GS::ObjectState details;
	details.Add ("physicalSystemId", CreateGuidObjectState (id.GetGuid ()));
	details.Add ("name", system.GetName ());
	// IsEditable answers with a result and not a bool: ok means editable. The reason for a refusal
	// is not passed on.
	details.Add ("isEditable", system.IsEditable ().IsOk ());
	if (std::optional<UniqueID> root = system.GetRootElementId ())
		details.Add ("rootElementId", CreateGuidObjectState (root->GetGuid ()));
	// A category that leads to no attribute gives the null guid. The key is then left out, so
	// callers never get a null id to work with.
	const API_Guid category = GetAttributeGuidFromIndex (API_MEPSystemID, system.GetSystemCategory ());
	if (category != APINULLGuid)
		details.Add ("mepSystemId", CreateGuidObjectState (category));
	return details;
}

// Answers the group together with the details of every system in it, so one failing system does
// not cost the caller the group itself.
GS::ObjectState SystemGroupDetails (const UniqueID& id)
{
	ACAPI::Result<SystemGroup> found = SystemGroup::Get (id);
	if (found.IsErr ())
		return CreateErrorResponse (found.UnwrapErr ().code, "Failed to get the system group.");
	const SystemGroup& group = found.Unwrap ();
	GS::ObjectState details;
	details.Add ("systemGroupId", CreateGuidObjectState (id.GetGuid ()));
	details.Add ("name", group.GetName ());
	details.Add ("isEditable", group.IsEditable ().IsOk ());
	const auto addSystem = details.AddList<GS::ObjectState> ("physicalSystems");
	for (const UniqueID& system : group.GetSystemIDs ())
		addSystem (PhysicalSystemDetails (system));
	return details;
}

// The guids of the groups, or none when Archicad cannot list them.
std::optional<std::vector<UniqueID>> ListGroups ()
{
	// The error code is dropped here, because the callers of this function only need to know that
	// there is no list to search.
	ACAPI::Result<std::vector<UniqueID>> ids = SystemGroup::GetSystemGroupIDs (ACAPI_GetToken ());
	if (ids.IsErr ())
		return std::nullopt;
	return ids.Unwrap ();
}

// The last id of after whose guid before lacks. Groups are added at the end, so the earlier list is
// most often the later one's beginning: then only the rest is looked at.
std::optional<UniqueID> LastNewId (const std::vector<UniqueID>& before, const std::vector<UniqueID>& after)
{
	const auto sameGuid = [] (const UniqueID& a, const UniqueID& b) { return a.GetAPIGuid () == b.GetAPIGuid (); };
	// The size test must come first: std::equal reads as many elements of after as before has, and
	// would run past the end of a shorter list.
	const bool prefix = before.size () <= after.size () && std::equal (before.begin (), before.end (), after.begin (), sameGuid);
	// Filled only when the earlier list is not the beginning of the later one. With before [A, B]
	// and after [B, C] the walk starts at C, finds it unknown and returns it.
	std::unordered_set<API_Guid> known;
	if (!prefix)
		for (const UniqueID& id : before)
			known.insert (id.GetAPIGuid ());
	// Walking backwards, the loop must stop before the elements that before already holds. With
	// before [A, B] and after [A, B, C], rend minus 2 stands on B, so only C is looked at. With
	// two equal lists the range is empty and the answer is none.
	const auto end = prefix ? after.rend () - static_cast<std::ptrdiff_t> (before.size ()) : after.rend ();
	for (auto it = after.rbegin (); it != end; ++it)
		if (prefix || !known.contains (it->GetAPIGuid ()))
			return *it;
	return std::nullopt;
}

// The new group's id is worked out by comparing the group lists from before and after the
// creation. A missing name is passed to Archicad as an empty text, not refused here.
GS::ObjectState CreateSystemGroup (const GS::ObjectState& item)
{
	const GS::UniString name = GetText (item, "name").value_or (GS::UniString ());
	// Has to be taken before the group is created, or the new id would be in both lists and could
	// not be told apart.
	const std::optional<std::vector<UniqueID>> before = ListGroups ();
	// Does not go through RunStep, which needs an existing object to open a modifier on. The call
	// takes its own undo title.
	ACAPI::Result<SystemGroup> created = SystemGroup::CreateSystemGroup (name, ACAPI_GetToken (), "Create MEP System Group");
	if (created.IsErr ())
		return CreateErrorResponse (created.UnwrapErr ().code, "Failed to create the system group.");
	const std::optional<std::vector<UniqueID>> after = ListGroups ();
	// Both lists are needed. If either is missing, or they show no new id, the group still exists,
	// and the error below says so.
	if (before.has_value () && after.has_value ())
		if (std::optional<UniqueID> added = LastNewId (*before, *after))
			return MEPIdObject ("systemGroupId", *added);
	return CreateErrorResponse (GeneralError, "The system group was created, but its id could not be found.");
}

// A new system whose root or category was refused is taken out of its group again; when that
// fails too, the answer says the system stays and names it.
GS::ObjectState CreatePhysicalSystem (const GS::ObjectState& item)
{
	const GS::ObjectState* groupId = item.GetObject ("systemGroupId");
	const GS::UniString name = GetText (item, "name").value_or (GS::UniString ());
	if (groupId == nullptr)
		return CreateErrorResponse (ParameterError, "Missing 'systemGroupId' parameter.");
	// The group, the category and the root are all read before anything is created, so a wrong id
	// in the item leaves no new system behind.
	ACAPI::Result<SystemGroup> group = SystemGroup::Get (MEPIdOf (GetGuidFromObjectState (*groupId)));
	if (group.IsErr ())
		return CreateErrorResponse (NotFoundError, "The 'systemGroupId' is not a system group.");
	std::optional<API_AttributeIndex> category;
	if (!ReadCategory (item, category))
		return CreateErrorResponse (NotFoundError, "The 'mepSystemId' is not an MEP system attribute.");
	const std::optional<UniqueID> root = ReadRootElement (item);

	// The step body fills one of these two. Together with the step's own error they give the three
	// ways the creation can fail: refused by Add, not run by Archicad, or run without giving an
	// id.
	std::optional<UniqueID> added;
	std::optional<GSErrCode> addError;
	const std::optional<GSErrCode> addStep = RunStep (group.Unwrap (), "Create MEP Physical System", [&] (SystemGroup::Modifier& modifier) {
		ACAPI::Result<UniqueID> result = modifier.Add (name);
		if (result.IsOk ())
			added = result.Unwrap ();
		else
			addError = result.UnwrapErr ().code;
	});
	// The most exact code wins: the one from Add, then the step's, and GeneralError only when
	// neither left one.
	if (addError.has_value () || addStep.has_value () || !added.has_value ())
		return CreateErrorResponse (addError.value_or (addStep.value_or (GeneralError)), "Failed to create the physical system.");
	ACAPI::Result<PhysicalSystem> system = PhysicalSystem::Get (*added);
	if (system.IsErr ())
		return CreateErrorResponse (system.UnwrapErr ().code, "The physical system was created, but it could not be read back.");

	// The data goes on in a second undoable step, because the new system can be opened only once
	// it exists. An item with neither a root nor a category ends after the first step.
	if (root.has_value () || category.has_value ()) {
		StepOutcome outcome;
		// Both setters are tried here, unlike in ModifyPhysicalSystem. One refusal is enough to
		// take the system out again, and the outcome keeps the first code.
		const std::optional<GSErrCode> dataStep = RunStep (system.Unwrap (), "Set MEP Physical System Data", [&] (PhysicalSystem::Modifier& modifier) {
			if (root.has_value ())
				outcome.Record (modifier.SetRootElement (*root));
			if (category.has_value ())
				outcome.Record (modifier.SetSystemCategory (*category));
		});
		if (outcome.error.has_value () || dataStep.has_value ()) {
			// Kept apart from outcome, so that a failed removal cannot hide why the data was
			// refused. The code answered is that of the refused data in both cases, and only the
			// message tells whether the system is still there.
			StepOutcome removal;
			const std::optional<GSErrCode> removeStep = RunStep (group.Unwrap (), "Remove MEP Physical System", [&] (SystemGroup::Modifier& modifier) {
				removal.Record (modifier.Remove (*added));
			});
			const GSErrCode code = outcome.error.value_or (dataStep.value_or (GeneralError));
			if (removal.error.has_value () || removeStep.has_value ())
				return CreateErrorResponse (code, "The root element or the MEP system could not be set, and the physical system " +
													  added->GetGuid ().ToUniString () + " that was created could not be removed again.");
			return CreateErrorResponse (code, "The root element or the MEP system could not be set, so the physical system was not created.");
		}
	}
	return MEPIdObject ("physicalSystemId", *added);
}

GS::ObjectState ModifySystemGroup (const GS::ObjectState& item)
{
	const GS::ObjectState* groupId = item.GetObject ("systemGroupId");
	if (groupId == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'systemGroupId' parameter.");
	const std::optional<GS::UniString> name = GetText (item, "name");
	// The name is the only thing this command changes, so here it is required. The order of the
	// tests matters, since name may be read only when it has a value.
	if (!name.has_value () || name->IsEmpty ())
		return CreateFailedExecutionResult (ParameterError, "The 'name' parameter is missing or empty.");
	ACAPI::Result<SystemGroup> group = SystemGroup::Get (MEPIdOf (GetGuidFromObjectState (*groupId)));
	if (group.IsErr ())
		return CreateFailedExecutionResult (NotFoundError, "The 'systemGroupId' is not a system group.");
	StepOutcome outcome;
	const std::optional<GSErrCode> step = RunStep (group.Unwrap (), "Modify MEP System Group", [&] (SystemGroup::Modifier& modifier) {
		outcome.Record (modifier.SetName (*name));
	});
	// FailureOf gives none when the step and the setter both went well, and only then does the
	// success answer take its place.
	return FailureOf (outcome, step, "Failed to rename the system group.").value_or (CreateSuccessfulExecutionResult ());
}

// All the data is optional and only the given keys are changed. An item with just an id sets
// nothing and answers as its empty step does.
GS::ObjectState ModifyPhysicalSystem (const GS::ObjectState& item)
{
	const GS::ObjectState* systemId = item.GetObject ("physicalSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'physicalSystemId' parameter.");
	const std::optional<GS::UniString> name = GetText (item, "name");
	// Unlike for a group, a missing name is accepted and leaves the name as it is. Only a name
	// given as empty text is refused.
	if (name.has_value () && name->IsEmpty ())
		return CreateFailedExecutionResult (ParameterError, "The 'name' parameter must not be empty.");
	std::optional<API_AttributeIndex> category;
	// Read before the system is opened, so a wrong category stops the item before its name or root
	// is changed.
	if (!ReadCategory (item, category))
		return CreateFailedExecutionResult (NotFoundError, "The 'mepSystemId' is not an MEP system attribute.");
	const std::optional<UniqueID> root = ReadRootElement (item);
	ACAPI::Result<PhysicalSystem> system = PhysicalSystem::Get (MEPIdOf (GetGuidFromObjectState (*systemId)));
	if (system.IsErr ())
		return CreateFailedExecutionResult (NotFoundError, "The 'physicalSystemId' is not a physical system.");
	StepOutcome outcome;
	const std::optional<GSErrCode> step = RunStep (system.Unwrap (), "Modify MEP Physical System", [&] (PhysicalSystem::Modifier& modifier) {
		// After the first refusal the remaining setters are not tried.
		if (name.has_value () && !outcome.error.has_value ())
			outcome.Record (modifier.SetName (*name));
		if (root.has_value () && !outcome.error.has_value ())
			outcome.Record (modifier.SetRootElement (*root));
		if (category.has_value () && !outcome.error.has_value ())
			outcome.Record (modifier.SetSystemCategory (*category));
	});
	return FailureOf (outcome, step, "Failed to modify the physical system.").value_or (CreateSuccessfulExecutionResult ());
}

// The group whose systems hold the system's guid.
std::optional<UniqueID> FindOwnerGroup (const API_Guid& system)
{
	const std::optional<std::vector<UniqueID>> groups = ListGroups ();
	if (!groups.has_value ())
		return std::nullopt;
	// Opens the groups one after another and stops at the first that holds the system. A group
	// that cannot be opened is passed over, so it does not end the search.
	for (const UniqueID& id : *groups) {
		ACAPI::Result<SystemGroup> group = SystemGroup::Get (id);
		if (group.IsErr ())
			continue;
		for (const UniqueID& member : group.Unwrap ().GetSystemIDs ())
			if (member.GetAPIGuid () == system)
				return id;
	}
	return std::nullopt;
}

// A system is deleted by removing it from its group, through the group's modifier. The item names
// only the system, so the group has to be searched for first.
GS::ObjectState DeletePhysicalSystem (const GS::ObjectState& item)
{
	const GS::ObjectState* systemId = item.GetObject ("physicalSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'physicalSystemId' parameter.");
	const API_Guid system = GetGuidFromObjectState (*systemId);
	// The null guid is turned away without a search. An empty owner therefore stands for a null
	// id, for groups that could not be listed and for a system found in no group, and all three
	// give the same answer.
	const std::optional<UniqueID> owner = system != APINULLGuid ? FindOwnerGroup (system) : std::nullopt;
	if (!owner.has_value ())
		return CreateFailedExecutionResult (NotFoundError, "The 'physicalSystemId' is not a physical system of any system group.");
	ACAPI::Result<SystemGroup> group = SystemGroup::Get (*owner);
	if (group.IsErr ())
		return CreateFailedExecutionResult (group.UnwrapErr ().code, "Failed to get the system group of the physical system.");
	StepOutcome outcome;
	const std::optional<GSErrCode> step = RunStep (group.Unwrap (), "Delete MEP Physical System", [&] (SystemGroup::Modifier& modifier) {
		outcome.Record (modifier.Remove (MEPIdOf (system)));
	});
	return FailureOf (outcome, step, "Failed to remove the physical system from its system group.").value_or (CreateSuccessfulExecutionResult ());
}

// Each item answers one entry of the list; an item's failure never stops the others.
GS::ObjectState ForEachItem (const GS::ObjectState& parameters, const char* field, const char* answer, GS::ObjectState (*handle) (const GS::ObjectState&))
{
	ObjectItems items;
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (ParameterError, GS::UniString ("Invalid or missing '") + field + "' parameter.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (answer);
	// Entries are added in the order of the items, so the caller matches an answer to its item by
	// position.
	for (const GS::ObjectState& item : items)
		add (handle (item));
	return response;
}

}

GS::ObjectState GetMEPSystemGroupsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Asks Archicad directly and not through ListGroups, which would lose the error code that is
	// answered here.
	ACAPI::Result<std::vector<UniqueID>> ids = SystemGroup::GetSystemGroupIDs (ACAPI_GetToken ());
	if (ids.IsErr ())
		return CreateErrorResponse (ids.UnwrapErr ().code, "Failed to get the system groups.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("systemGroups");
	for (const UniqueID& id : ids.Unwrap ())
		add (MEPSystemGroupItems::SystemGroupDetails (id));
	return response;
}

// The list has the same key as in GetMEPSystemGroupsCommand, but its entries hold only the new id
// or an error, without the group's details.
GS::ObjectState CreateMEPSystemGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPSystemGroupItems::ForEachItem (parameters, "systemGroupsData", "systemGroups", MEPSystemGroupItems::CreateSystemGroup);
}

GS::ObjectState CreateMEPPhysicalSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPSystemGroupItems::ForEachItem (parameters, "physicalSystemsData", "physicalSystems", MEPSystemGroupItems::CreatePhysicalSystem);
}

GS::ObjectState ModifyMEPSystemGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPSystemGroupItems::ForEachItem (parameters, "systemGroupsData", "executionResults", MEPSystemGroupItems::ModifySystemGroup);
}

GS::ObjectState ModifyMEPPhysicalSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPSystemGroupItems::ForEachItem (parameters, "physicalSystemsData", "executionResults", MEPSystemGroupItems::ModifyPhysicalSystem);
}

// The list and id names are those that CreateMEPPhysicalSystemsCommand answers with. An entry
// without a physicalSystemId gets a failed result of its own, and the others are still handled.
GS::ObjectState DeleteMEPPhysicalSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPSystemGroupItems::ForEachItem (parameters, "physicalSystems", "executionResults", MEPSystemGroupItems::DeletePhysicalSystem);
}
