// ACAPI::DesignOptions over the DesignOptions domain's store. Every call that answers a result is
// logged with the guid of its object and takes injected faults. Changes need an undoable step;
// an object another Teamwork member holds is not editable and refuses every change, and what
// belongs to the design options as a whole needs the "DesignOptions" set.
#include "ACAPI/DesignOptions.hpp"

#include "DesignOptions/DesignOptionStore.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Hotlinks/HotlinkState.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "Teamwork/ObjectReservations.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace ACAPI::DesignOptions {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Answers each call by resolving a guid against the project under the session lock, so a handle
// carries no model data and may outlive its object; a stale one gets APIERR_BADID or an empty
// string. Reads run as a lambda inside Reading or ReadingOne, changes inside Changing or
// ChangingOne, and the three Kind structs tell those templates how to find, edit and refuse a set,
// option or combination. Within a change the checks made here come before EditDesignOptions is
// called, so a refused call leaves the design options as they were. Only relinking an element also
// touches elements, and it delivers its events after the lock is released.
constexpr const char* Prefix = "ACAPI::DesignOptions::";

// Makes the full name a call is logged under: "DesignOption::SetId" becomes
// "ACAPI::DesignOptions::DesignOption::SetId".
std::string FunctionName (const char* name)
{
	return std::string (Prefix) + name;
}

// The store is keyed by API_Guid while the public handles carry GS::Guid; this and GsGuidOf are
// the crossing points between the two.
API_Guid ApiGuidOf (const GS::Guid& guid)
{
	return GSGuid2APIGuid (guid);
}

GS::Guid GsGuidOf (const API_Guid& guid)
{
	return APIGuid2GSGuid (guid);
}

// The guid as UTF-8 text, in the form ObjectCall takes as the key of a call.
std::string KeyOf (const GS::Guid& guid)
{
	return guid.ToUniString ().ToUTF8 ();
}

// The four gone answers share APIERR_BADID, so a caller that must know which argument was stale
// has only the text to tell them apart.
Error SetGone () { return MakeError (APIERR_BADID, "The design option set does not exist."); }
Error OptionGone () { return MakeError (APIERR_BADID, "The design option does not exist."); }
Error CombinationGone () { return MakeError (APIERR_BADID, "The design option combination does not exist."); }
Error ElementGone () { return MakeError (APIERR_BADID, "No element has this guid."); }

// The kind is put into the sentence as it stands, so it has to be a lower-case noun such as
// "design option".
Error EmptyName (const char* kind)
{
	return MakeError (APIERR_BADNAME, (std::string ("The name of a ") + kind + " must not be empty.").c_str ());
}

// An object that another member of the Teamwork project holds cannot be changed here.
std::optional<Error> NotEditable (const API_Guid& object, const char* kind)
{
	// An empty optional means the change may go on; this holds for the other refusal helpers here
	// too.
	if (!IsHeldByAnotherMember (object))
		return std::nullopt;
	const short holder = ObjectHolder (object);
	// A member without a known name is told by number: holder 3 gives "The design option is
	// reserved by member 3."
	GS::UniString name = acstub::TeamworkMemberName (holder);
	if (name.IsEmpty ())
		name = GS::UniString ("member ") + GS::UniString (std::to_string (holder).c_str ());
	const std::string text = std::string ("The ") + kind + " is reserved by " + name.ToUTF8 () + ".";
	return MakeError (APIERR_NOACCESSRIGHT, text.c_str ());
}

// One rule for an option: the option and its set are reserved as one, so an option of a set that
// another member holds cannot be changed either, and tells the set's reason.
std::optional<Error> OptionNotEditable (const ProjectState& project, const API_Guid& option)
{
	// The option's own reservation is asked first, so when both the option and its set are held,
	// the answer names the option.
	if (std::optional<Error> refused = NotEditable (option, "design option"))
		return refused;
	if (const DesignOptionEntry* entry = FindDesignOption (project, option); entry != nullptr)
		return NotEditable (entry->set, "design option set");
	// An option that does not exist is not refused here. Callers look it up first and give the
	// gone answer themselves.
	return std::nullopt;
}

// What belongs to the design options as a whole rather than to one set, option or combination
// (new objects, the default) changes in a Teamwork project only with the set the signed-in member holds.
std::optional<Error> WholeChangeRefused (const char* change)
{
	// The change is a verb phrase that ends the message, as in "Reserve the Design Options of the
	// Teamwork project to create design options."
	if (acstub::CheckLockableObjectSetRight ("DesignOptions") == NoError)
		return std::nullopt;
	return MakeError (APIERR_NOACCESSRIGHT, (std::string ("Reserve the Design Options of the Teamwork project to ") + change + ".").c_str ());
}

std::optional<Error> CreationRefused ()
{
	// Asked before the right to the set, so an offline member learns that the connection is the
	// obstacle even when the set is not held either.
	if (acstub::IsTeamworkProject () && !acstub::IsTeamworkOnline ())
		return MakeError (APIERR_NOACCESSRIGHT, "The Teamwork project is offline: design options cannot be created until it is online again.");
	return WholeChangeRefused ("create design options");
}

// Runs read on the project as it is now, once the call was logged and not refused.
template <typename T, typename Read>
Result<T> Reading (const char* name, const std::string& key, Read&& read)
{
	// Logging and refusal come before the lock is taken, so a refused call never waits for the
	// session.
	if (std::optional<Error> refused = ObjectCall (FunctionName (name).c_str (), key))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The const cast makes a read that tries to edit the project fail to compile. The lock ends
	// with this call, so a read must answer copies or handles and no pointer into the project.
	return read (static_cast<const ProjectState&> (session.project));
}

// Runs change on the project's own design options, once the call may change the model.
template <typename T, typename Change>
Result<T> Changing (const char* name, const std::string& key, Change&& change)
{
	if (std::optional<Error> refused = ObjectCall (FunctionName (name).c_str (), key))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Asked under the same lock as the change, so the answer cannot go stale in between. It also
	// precedes every lookup: outside an undoable step even a call on a deleted object answers
	// APIERR_NEEDSUNDOSCOPE.
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	return change (session.project);
}

// What the handles of one kind share: how one is found and edited, the answer when it is gone, and
// why it may not be changed here.
struct SetKind {
	using Data = DesignOptionSetData;
	// Goes into both the reservation message and the empty name message, so it must read well in
	// either sentence.
	static constexpr const char* Name = "design option set";
	static const Data* Find (const ProjectState& project, const API_Guid& guid) { return FindDesignOptionSet (project, guid); }
	// at throws for an unknown guid, so Edit may be called only after Find succeeded under the
	// same lock, which ChangingOne sees to.
	static Data& Edit (DesignOptionData& data, const API_Guid& guid) { return data.sets.at (guid); }
	static Error Gone () { return SetGone (); }
	// The project goes unused, since a set has no owner whose reservation would count as well. The
	// parameter stays so that the templates can call every kind alike.
	static std::optional<Error> Refusal (const ProjectState&, const API_Guid& guid) { return NotEditable (guid, Name); }
};

struct OptionKind {
	using Data = DesignOptionEntry;
	static constexpr const char* Name = "design option";
	static const Data* Find (const ProjectState& project, const API_Guid& guid) { return FindDesignOption (project, guid); }
	static Data& Edit (DesignOptionData& data, const API_Guid& guid) { return data.options.at (guid); }
	static Error Gone () { return OptionGone (); }
	// Unlike the other two kinds, an option is also refused when another member holds its set.
	static std::optional<Error> Refusal (const ProjectState& project, const API_Guid& guid) { return OptionNotEditable (project, guid); }
};

struct CombinationKind {
	using Data = DesignOptionCombinationData;
	static constexpr const char* Name = "design option combination";
	static const Data* Find (const ProjectState& project, const API_Guid& guid) { return FindDesignOptionCombination (project, guid); }
	static Data& Edit (DesignOptionData& data, const API_Guid& guid) { return data.combinations.at (guid); }
	static Error Gone () { return CombinationGone (); }
	// Just the combination's own reservation counts. Who holds the options listed in it does not
	// matter.
	static std::optional<Error> Refusal (const ProjectState&, const API_Guid& guid) { return NotEditable (guid, Name); }
};

template <typename Kind>
GSErrCode AliveCode (const GS::Guid& guid)
{
	// Locks the session itself instead of going through Reading, so asking whether a handle is
	// alive is neither logged nor subject to injected faults.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return Kind::Find (session.project, ApiGuidOf (guid)) != nullptr ? NoError : APIERR_BADID;
}

// Empty for one that is gone.
template <typename Kind>
GS::UniString ReadName (const GS::Guid& guid)
{
	// A plain string has no room for an error, so this too bypasses Reading. An empty answer means
	// the object is gone, since SetText accepts no empty name; CheckAlive tells it for certain.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const typename Kind::Data* data = Kind::Find (session.project, ApiGuidOf (guid));
	return data != nullptr ? data->name : GS::UniString ();
}

// A read of the set, option or combination the guid names; its gone answer where it names none.
template <typename Kind, typename T, typename Read>
Result<T> ReadingOne (const char* name, const GS::Guid& guid, Read&& read)
{
	// The guid serves as both the log key and the lookup key. The data reference given to read
	// points into the project and is valid only until read returns.
	return Reading<T> (name, KeyOf (guid), [&] (const ProjectState& project) -> Result<T> {
		const typename Kind::Data* data = Kind::Find (project, ApiGuidOf (guid));
		if (data == nullptr)
			return Kind::Gone ();
		return read (project, *data);
	});
}

// A change of the set, option or combination the guid names, once it exists and may be changed here.
template <typename Kind, typename T, typename Change>
Result<T> ChangingOne (const char* name, const std::string& key, const GS::Guid& guid, Change&& change)
{
	// The key is separate from the guid because calls that name two objects log both, while only
	// the guid given here is looked up and checked. Further objects are for the change itself to
	// check.
	return Changing<T> (name, key, [&] (ProjectState& project) -> Result<T> {
		const API_Guid object = ApiGuidOf (guid);
		if (Kind::Find (project, object) == nullptr)
			return Kind::Gone ();
		// Existence comes first, so a deleted object is told as gone and not as reserved.
		if (std::optional<Error> refused = Kind::Refusal (project, object))
			return *refused;
		return change (project, object);
	});
}

template <typename Kind>
Result<void> Editability (const char* name, const GS::Guid& guid)
{
	// Goes the reading way, so it can be asked outside an undoable step. It runs the same Refusal
	// as ChangingOne, so the two agree on reservations; Ok still does not promise that a change is
	// allowed at that moment.
	return ReadingOne<Kind, void> (name, guid, [&] (const ProjectState& project, const typename Kind::Data&) -> Result<void> {
		if (std::optional<Error> refused = Kind::Refusal (project, ApiGuidOf (guid)))
			return *refused;
		return Ok ();
	});
}

// A name or id; a name must not be empty.
template <typename Kind>
Result<void> SetText (const char* name, const GS::Guid& guid, GS::UniString Kind::Data::* field, const GS::UniString& value)
{
	return ChangingOne<Kind, void> (name, KeyOf (guid), guid, [&] (ProjectState& project, const API_Guid& object) -> Result<void> {
		// Names and ids share this function, and comparing the member pointers tells which one is
		// being set. An empty option id is therefore accepted while an empty name answers
		// APIERR_BADNAME.
		if (field == &Kind::Data::name && value.IsEmpty ())
			return EmptyName (Kind::Name);
		Kind::Edit (EditDesignOptions (project), object).*field = value;
		return Ok ();
	});
}

// What moves with an element into an option: the element, and what lives in it (its openings,
// the parts of a curtain wall), but not the labels on it, which stay annotation.
std::vector<API_Guid> ElementWithDependents (const ProjectState& project, const API_Guid& element)
{
	// The list is both the result and the queue of a breadth-first walk. For a wall with a window,
	// the first round appends the window and the second looks for what lives in the window. It is
	// walked by index because push_back may move the storage, which would break iterators.
	std::vector<API_Guid> moved { element };
	// Starts with the element itself, so links that lead back to it cannot make the walk endless
	// or list it twice.
	std::unordered_set<API_Guid> seen { element };
	for (size_t i = 0; i < moved.size (); ++i) {
		auto found = project.inhabitants.find (moved[i]);
		if (found == project.inhabitants.end ())
			continue;
		for (const API_Guid& inhabitant : found->second) {
			const ElementData* data = FindElement (project, inhabitant);
			// The null test must stay first, and insert last, so that only elements really taken
			// are marked as seen. What is skipped is not queued, so nothing is reached through a
			// label or an opening marker either.
			if (data == nullptr || data->element.header.type.typeID == API_LabelID || IsOpeningMarker (*data) || !seen.insert (inhabitant).second)
				continue;
			moved.push_back (inhabitant);
		}
	}
	return moved;
}

bool IsAnnotationOrView (API_ElemTypeID type)
{
	// Types not listed count as placeable as far as this test goes. A hotlink instance is one of
	// them, and MoveRefusal refuses it separately with its own message.
	switch (type) {
		case API_DimensionID:
		case API_RadialDimensionID:
		case API_LevelDimensionID:
		case API_AngleDimensionID:
		case API_TextID:
		case API_LabelID:
		case API_ChangeMarkerID:
		case API_CutPlaneID:
		case API_ElevationID:
		case API_InteriorElevationID:
		case API_DetailID:
		case API_WorksheetID:
		case API_CameraID:
		case API_CamSetID:
		case API_DrawingID:
		case API_SectElemID:
			return true;
		default:
			return false;
	}
}

// Why the element cannot leave its option, or nothing when it can.
std::optional<Error> MoveRefusal (const ProjectState& project, const API_Guid& guid)
{
	// An opening marker is answered as if no element had the guid, just as GetDesignOptionStatusOf
	// does, so the two calls agree on which elements exist.
	const ElementData* element = FindElement (project, guid);
	if (element == nullptr || IsOpeningMarker (*element))
		return ElementGone ();
	const API_Elem_Head& head = element->element.header;
	if (IsAnnotationOrView (head.type.typeID))
		return MakeError (APIERR_BADELEMENTTYPE, "Annotation and view elements cannot be placed in design options.");
	if (head.type.typeID == API_HotlinkID)
		return MakeError (APIERR_BADELEMENTTYPE, "Hotlink instances cannot be placed in design options.");
	if (!IsNullGuid (head.hotlinkGuid))
		return MakeError (APIERR_BADELEMENTTYPE, "Elements of a hotlink cannot be placed in design options.");
	// A hosted element follows its host: a window in a wall is refused here, and relinking the
	// wall takes it along through ElementWithDependents. If the host guid names no element any
	// more, the element counts as standing on its own and may move.
	if (!IsNullGuid (HostElementOf (*element)) && FindElement (project, HostElementOf (*element)) != nullptr)
		return MakeError (APIERR_BADELEMENTTYPE, "The element belongs to the design option of the element it is placed in.");
	// Moving an element between options changes it: Archicad's checks of every change hold.
	if (GSErrCode refused = CheckElementEditable (project, *element); refused != NoError)
		return MakeError (refused);
	return std::nullopt;
}

// Keeps the order of the guids, which is the order callers see. The guids are not looked up, so a
// list that names a deleted object yields a handle that is not alive.
template <typename Object>
std::vector<Object> Handles (const std::vector<API_Guid>& guids, Object (*make) (const API_Guid&))
{
	std::vector<Object> handles;
	handles.reserve (guids.size ());
	for (const API_Guid& guid : guids)
		handles.push_back (make (guid));
	return handles;
}

}

// Handles are made only here and in the manager.
struct HandleMaker {
	// Nothing is checked here: a guid that names no object still makes a handle, and its
	// CheckAlive answers APIERR_BADID.
	static DesignOptionSet         Set (const API_Guid& guid) { return DesignOptionSet (GsGuidOf (guid)); }
	static DesignOption            Option (const API_Guid& guid) { return DesignOption (GsGuidOf (guid)); }
	static DesignOptionCombination Combination (const API_Guid& guid) { return DesignOptionCombination (GsGuidOf (guid)); }
};

// ---- DesignOptionSet -------------------------------------------------------------------------

GSErrCode DesignOptionSet::CheckAlive () const { return AliveCode<SetKind> (guid); }

GS::UniString DesignOptionSet::GetName () const { return ReadName<SetKind> (guid); }

Result<void> DesignOptionSet::IsEditable () const { return Editability<SetKind> ("DesignOptionSet::IsEditable", guid); }

Result<void> DesignOptionSet::SetName (const GS::UniString& name) const
{
	return SetText<SetKind> ("DesignOptionSet::SetName", guid, &DesignOptionSetData::name, name);
}

// ---- DesignOption ----------------------------------------------------------------------------

GSErrCode DesignOption::CheckAlive () const { return AliveCode<OptionKind> (guid); }

GS::UniString DesignOption::GetName () const { return ReadName<OptionKind> (guid); }

GS::UniString DesignOption::GetId () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// An id may be empty by right, so an empty answer does not show that the option is gone;
	// CheckAlive does.
	const DesignOptionEntry* option = FindDesignOption (session.project, ApiGuidOf (guid));
	return option != nullptr ? option->id : GS::UniString ();
}

GS::UniString DesignOption::GetOwnerSetName () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const DesignOptionEntry* option = FindDesignOption (session.project, ApiGuidOf (guid));
	// Follows the option to its set by guid under one lock, so a move to another set cannot fall
	// between the two lookups. A missing option and a missing set both give an empty name.
	const DesignOptionSetData* set = option != nullptr ? FindDesignOptionSet (session.project, option->set) : nullptr;
	return set != nullptr ? set->name : GS::UniString ();
}

Result<void> DesignOption::IsEditable () const { return Editability<OptionKind> ("DesignOption::IsEditable", guid); }

Result<void> DesignOption::SetName (const GS::UniString& name) const
{
	return SetText<OptionKind> ("DesignOption::SetName", guid, &DesignOptionEntry::name, name);
}

Result<void> DesignOption::SetId (const GS::UniString& id) const
{
	// Passing the id member instead of the name is what lets SetText accept an empty value here.
	return SetText<OptionKind> ("DesignOption::SetId", guid, &DesignOptionEntry::id, id);
}

// ---- DesignOptionCombination -----------------------------------------------------------------

GSErrCode DesignOptionCombination::CheckAlive () const { return AliveCode<CombinationKind> (guid); }

GS::UniString DesignOptionCombination::GetName () const { return ReadName<CombinationKind> (guid); }

Result<void> DesignOptionCombination::IsEditable () const
{
	return Editability<CombinationKind> ("DesignOptionCombination::IsEditable", guid);
}

Result<void> DesignOptionCombination::SetName (const GS::UniString& name) const
{
	return SetText<CombinationKind> ("DesignOptionCombination::SetName", guid, &DesignOptionCombinationData::name, name);
}

// ---- HotlinkDesignOptionTable ----------------------------------------------------------------

HotlinkDesignOptionTable::HotlinkDesignOptionTable (const GS::Guid& nodeGuid, HotlinkDesignOptionFilterMode filterMode, std::vector<Set> sets,
													std::vector<GS::UniString> combinations, std::optional<GS::UniString> activeCombination)
	: nodeGuid (nodeGuid), filterMode (filterMode), sets (std::move (sets)), combinations (std::move (combinations)), activeCombination (std::move (activeCombination))
{
}

// Answers from the table's own copies and needs no lock. Later changes of the hotlink node do not
// show in a table already handed out. Repeated set names are listed as often as they occur.
std::vector<GS::UniString> HotlinkDesignOptionTable::GetSetsNames () const
{
	std::vector<GS::UniString> names;
	for (const Set& set : sets)
		names.push_back (set.name);
	return names;
}

// Names may repeat: the first set of the name answers, as the table lists it.
std::vector<GS::UniString> HotlinkDesignOptionTable::GetOptionsNamesOfSet (const GS::UniString& setName) const
{
	for (const Set& set : sets)
		if (set.name == setName)
			return set.options;
	// An unknown set name and a set without options give the same empty list.
	return {};
}

std::optional<GS::UniString> HotlinkDesignOptionTable::GetActiveOptionInSet (const GS::UniString& setName) const
{
	// Takes the first set of the name, as GetOptionsNamesOfSet does, so the options and the active
	// one come from the same set when names repeat.
	for (const Set& set : sets)
		if (set.name == setName)
			return set.activeOption;
	// Nothing is also the answer for a known set without an active option, so this does not prove
	// that the name is unknown.
	return std::nullopt;
}

std::vector<GS::UniString> HotlinkDesignOptionTable::GetCombinationsNames () const { return combinations; }
std::optional<GS::UniString> HotlinkDesignOptionTable::GetActiveCombination () const { return activeCombination; }

// ---- DesignOptionManager ---------------------------------------------------------------------

Result<DesignOptionManager> DesignOptionManager::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall (FunctionName ("DesignOptionManager::Create").c_str ()))
		return *refused;
	// The token needs no session and is checked before the lock, so a bad token answers
	// APIERR_BADPARS even when no project is open.
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The token is not an add-on's.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	return DesignOptionManager ();
}

Result<std::vector<DesignOptionSet>> DesignOptionManager::GetDesignOptionSets () const
{
	// The order comes from setOrder, the list that MoveDesignOptionSet rearranges.
	return Reading<std::vector<DesignOptionSet>> ("DesignOptionManager::GetDesignOptionSets", {}, [] (const ProjectState& project) -> Result<std::vector<DesignOptionSet>> {
		return Handles (DesignOptionsOf (project).setOrder, &HandleMaker::Set);
	});
}

Result<std::vector<DesignOption>> DesignOptionManager::GetDesignOptionsOfSet (const DesignOptionSet& set) const
{
	return ReadingOne<SetKind, std::vector<DesignOption>> ("DesignOptionManager::GetDesignOptionsOfSet", set.GetGuid (),
														   [] (const ProjectState&, const DesignOptionSetData& data) -> Result<std::vector<DesignOption>> {
		return Handles (data.options, &HandleMaker::Option);
	});
}

Result<std::vector<DesignOption>> DesignOptionManager::GetAllDesignOptions () const
{
	return Reading<std::vector<DesignOption>> ("DesignOptionManager::GetAllDesignOptions", {}, [] (const ProjectState& project) -> Result<std::vector<DesignOption>> {
		std::vector<DesignOption> all;
		const DesignOptionData& data = DesignOptionsOf (project);
		// Goes set by set in the order of the sets, and inside each in the order of its options: a
		// set with A1 and A2 before a set with B1 gives A1, A2, B1. Every guid in setOrder must
		// have its entry in sets, or at throws.
		for (const API_Guid& set : data.setOrder)
			for (const API_Guid& option : data.sets.at (set).options)
				all.push_back (HandleMaker::Option (option));
		return all;
	});
}

Result<std::vector<DesignOptionCombination>> DesignOptionManager::GetDesignOptionCombinations () const
{
	return Reading<std::vector<DesignOptionCombination>> ("DesignOptionManager::GetDesignOptionCombinations", {}, [] (const ProjectState& project) -> Result<std::vector<DesignOptionCombination>> {
		return Handles (DesignOptionsOf (project).combinationOrder, &HandleMaker::Combination);
	});
}

Result<std::vector<DesignOption>> DesignOptionManager::GetActiveDesignOptionsOfCombination (const DesignOptionCombination& combination) const
{
	// Gives the options in the order the combination stores them, which after
	// SetActiveOptionsInCombination is the order the caller passed, less the repeats.
	return ReadingOne<CombinationKind, std::vector<DesignOption>> ("DesignOptionManager::GetActiveDesignOptionsOfCombination", combination.GetGuid (),
																   [] (const ProjectState&, const DesignOptionCombinationData& data) -> Result<std::vector<DesignOption>> {
		return Handles (data.activeOptions, &HandleMaker::Option);
	});
}

Result<std::vector<GS::Guid>> DesignOptionManager::GetElementsOfDesignOption (const DesignOption& option) const
{
	return ReadingOne<OptionKind, std::vector<GS::Guid>> ("DesignOptionManager::GetElementsOfDesignOption", option.GetGuid (),
														  [] (const ProjectState&, const DesignOptionEntry& data) -> Result<std::vector<GS::Guid>> {
		std::vector<GS::Guid> elements;
		for (const API_Guid& element : data.elements)
			elements.push_back (GsGuidOf (element));
		return elements;
	});
}

Result<DesignOptionStatus> DesignOptionManager::GetDesignOptionStatusOf (const GS::Guid& elementGuid) const
{
	return Reading<DesignOptionStatus> ("DesignOptionManager::GetDesignOptionStatusOf", KeyOf (elementGuid), [&] (const ProjectState& project) -> Result<DesignOptionStatus> {
		const API_Guid element = ApiGuidOf (elementGuid);
		const ElementData* data = FindElement (project, element);
		if (data == nullptr || IsOpeningMarker (*data))
			return ElementGone ();
		const DesignOptionData& options = DesignOptionsOf (project);
		auto link = options.elementOptions.find (element);
		// Only elements with a link belong to an option; having none is what being in the main
		// model means.
		if (link == options.elementOptions.end ())
			return DesignOptionStatus (MainModelDesignOption ());
		// A link can name an option that is no longer in the store. That is told as missing, not
		// as the main model, so the caller can tell a lost option from none.
		if (!options.options.contains (link->second))
			return DesignOptionStatus (MissingDesignOption ());
		return DesignOptionStatus (HandleMaker::Option (link->second));
	});
}

Result<void> DesignOptionManager::CanBeMovedToOtherDesignOption (const GS::Guid& elementGuid) const
{
	// Looks at the element alone. RelinkElementToDesignOption runs the same test but also needs
	// the present and the target option to be editable, so Ok here does not promise that a given
	// move succeeds.
	return Reading<void> ("DesignOptionManager::CanBeMovedToOtherDesignOption", KeyOf (elementGuid), [&] (const ProjectState& project) -> Result<void> {
		if (std::optional<Error> refused = MoveRefusal (project, ApiGuidOf (elementGuid)))
			return *refused;
		return Ok ();
	});
}

Result<void> DesignOptionManager::RelinkElementToDesignOption (const GS::Guid& elementGuid, const std::optional<DesignOption>& option) const
{
	// The result is kept instead of returned at once, because the events have to wait until
	// Changing has let go of its lock.
	Result<void> result = Changing<void> ("DesignOptionManager::RelinkElementToDesignOption", KeyOf (elementGuid), [&] (ProjectState& project) -> Result<void> {
		const API_Guid element = ApiGuidOf (elementGuid);
		if (std::optional<Error> refused = MoveRefusal (project, element))
			return *refused;
		// Without an option the target stays APINULLGuid, which asks for the element to be in no
		// option.
		API_Guid target = APINULLGuid;
		if (option.has_value ()) {
			target = ApiGuidOf (option->GetGuid ());
			if (FindDesignOption (project, target) == nullptr)
				return OptionGone ();
			if (std::optional<Error> refused = OptionNotEditable (project, target))
				return *refused;
		}
		const DesignOptionData& current = DesignOptionsOf (project);
		// Taking an element out changes the option it leaves, so that one must be editable as
		// well. A link to an option that no longer exists is passed over, since otherwise nobody
		// could move such an element out.
		if (auto link = current.elementOptions.find (element); link != current.elementOptions.end () && current.options.contains (link->second))
			if (std::optional<Error> refused = OptionNotEditable (project, link->second))
				return *refused;
		const std::vector<API_Guid> moved = ElementWithDependents (project, element);
		DesignOptionData& data = EditDesignOptions (project);
		std::vector<API_Guid> changed;
		// Holds data by reference, so the same lambda reads the link as it was before
		// LinkElementToDesignOption and as it is after.
		const auto optionOf = [&data] (const API_Guid& guid) {
			auto link = data.elementOptions.find (guid);
			return link != data.elementOptions.end () ? std::optional<API_Guid> (link->second) : std::nullopt;
		};
		// Comparing before and after keeps elements that stay where they are out of the list:
		// relinking a wall to the option it is already in gives no new stamp and no event.
		// Dependents are compared one by one, so one that was linked elsewhere is still reported.
		for (const API_Guid& guid : moved) {
			const std::optional<API_Guid> before = optionOf (guid);
			LinkElementToDesignOption (data, guid, target);
			if (optionOf (guid) != before)
				changed.push_back (guid);
		}
		// An element that changed its option is a changed element: a new stamp, and its observers
		// hear of it when the step ends.
		Session& session = TheSession ();
		for (const API_Guid& guid : changed) {
			const ElementData* stored = FindElement (project, guid);
			if (stored == nullptr)
				continue;
			// Works on a copy because the stored element is const here; PutElement then writes it
			// back with the new stamp.
			ElementData element = *stored;
			element.element.header.modiStamp = NextStamp (project);
			PutElement (project, element);
			// Looked up again after PutElement, so that the event carries the header as now
			// stored, new stamp included, and does not rely on the earlier pointer still being
			// valid.
			QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
		}
		return Ok ();
	});
	// Runs after Changing has released its lock, so observers are not called from inside the
	// change. A refused call has queued nothing and delivers nothing.
	if (result.IsOk ())
		DeliverPendingEvents ();
	return result;
}

Result<GS::Guid> DesignOptionManager::GetTWID () const
{
	return Reading<GS::Guid> ("DesignOptionManager::GetTWID", {}, [] (const ProjectState&) -> Result<GS::Guid> {
		if (!acstub::IsTeamworkProject ())
			return MakeError (APIERR_GENERAL, "The project is not a Teamwork project.");
		// Fixed for the shared project: made from its location, the same on every call and client.
		const std::string location = "designOptions:" + acstub::TeamworkProjectLocationText ().ToUTF8 ();
		// Two 64-bit values run over the same bytes, and unsigned overflow simply wraps. The
		// starting values, the multipliers and the prefix text are all part of the result:
		// altering one gives every project another guid, and clients with differing code would no
		// longer agree.
		UInt64 first = 1469598103934665603ull, second = 1099511628211ull;
		// unsigned char matters: a signed char would turn a byte above 127 of a non-ASCII location
		// into a negative number and flip the upper bits in the exclusive or.
		for (unsigned char c : location) {
			first = (first ^ c) * 1099511628211ull;
			second = (second ^ c) * 14029467366897019727ull + 1;
		}
		// The text takes 36 characters and a terminating zero. The literal 4 and 8 give it the
		// form of a version 4 UUID. With first 0x0123456789ABCDEF and second 0xFEDCBA9876543210 it
		// reads 01234567-89AB-4DEF-8FED-BA9876543210.
		char text[40];
		std::snprintf (text, sizeof (text), "%08X-%04X-4%03X-8%03X-%012llX", static_cast<unsigned> (first >> 32), static_cast<unsigned> ((first >> 16) & 0xFFFF),
					   static_cast<unsigned> (first & 0xFFF), static_cast<unsigned> (second >> 52), static_cast<unsigned long long> (second & 0xFFFFFFFFFFFFull));
		return GS::Guid (text);
	});
}

Result<DesignOptionSet> DesignOptionManager::CreateDesignOptionSet (const std::optional<DesignOptionSet>& after, const GS::UniString& name) const
{
	// Logged under the name, because the new set has no guid yet.
	return Changing<DesignOptionSet> ("DesignOptionManager::CreateDesignOptionSet", name.ToUTF8 (), [&] (ProjectState& project) -> Result<DesignOptionSet> {
		if (std::optional<Error> refused = CreationRefused ())
			return *refused;
		const API_Guid anchor = after.has_value () ? ApiGuidOf (after->GetGuid ()) : APINULLGuid;
		// A given set to put the new one after must still exist. Without one the anchor stays
		// null, and AddDesignOptionSet is given no neighbour.
		if (after.has_value () && FindDesignOptionSet (project, anchor) == nullptr)
			return SetGone ();
		if (name.IsEmpty ())
			return EmptyName ("design option set");
		return HandleMaker::Set (AddDesignOptionSet (EditDesignOptions (project), anchor, name).guid);
	});
}

Result<DesignOption> DesignOptionManager::CreateDesignOption (const DesignOptionSet& set, const std::optional<DesignOption>& after,
															  const GS::UniString& name, const GS::UniString& id) const
{
	return Changing<DesignOption> ("DesignOptionManager::CreateDesignOption", KeyOf (set.GetGuid ()), [&] (ProjectState& project) -> Result<DesignOption> {
		if (std::optional<Error> refused = CreationRefused ())
			return *refused;
		const API_Guid setGuid = ApiGuidOf (set.GetGuid ());
		if (FindDesignOptionSet (project, setGuid) == nullptr)
			return SetGone ();
		// A new option changes the list of its set, so holding the right to create is not enough
		// when another member holds that set.
		if (std::optional<Error> refused = NotEditable (setGuid, "design option set"))
			return *refused;
		const API_Guid anchor = after.has_value () ? ApiGuidOf (after->GetGuid ()) : APINULLGuid;
		if (after.has_value ()) {
			const DesignOptionEntry* previous = FindDesignOption (project, anchor);
			if (previous == nullptr)
				return OptionGone ();
			// The new option goes right into the list of its set, where an option of another set
			// has no position to follow.
			if (previous->set != setGuid)
				return MakeError (APIERR_BADPARS, "The design option to put the new one after is in another set.");
		}
		if (name.IsEmpty ())
			return EmptyName ("design option");
		// The id is passed on unchecked and may be empty, in line with SetId.
		return HandleMaker::Option (AddDesignOption (EditDesignOptions (project), setGuid, anchor, name, id).guid);
	});
}

Result<DesignOptionCombination> DesignOptionManager::CreateDesignOptionCombination (const GS::UniString& name) const
{
	return Changing<DesignOptionCombination> ("DesignOptionManager::CreateDesignOptionCombination", name.ToUTF8 (), [&] (ProjectState& project) -> Result<DesignOptionCombination> {
		if (std::optional<Error> refused = CreationRefused ())
			return *refused;
		if (name.IsEmpty ())
			return EmptyName ("design option combination");
		// There is no argument for a position, so the anchor is null;
		// DuplicateDesignOptionCombination passes the original in its place.
		return HandleMaker::Combination (AddDesignOptionCombination (EditDesignOptions (project), APINULLGuid, name).guid);
	});
}

Result<DesignOptionCombination> DesignOptionManager::DuplicateDesignOptionCombination (const DesignOptionCombination& combination) const
{
	return Changing<DesignOptionCombination> ("DesignOptionManager::DuplicateDesignOptionCombination", KeyOf (combination.GetGuid ()), [&] (ProjectState& project) -> Result<DesignOptionCombination> {
		if (std::optional<Error> refused = CreationRefused ())
			return *refused;
		// The original is only read, so a combination held by another member can still be
		// duplicated; no reservation is asked for it.
		const API_Guid original = ApiGuidOf (combination.GetGuid ());
		const DesignOptionCombinationData* data = FindDesignOptionCombination (project, original);
		if (data == nullptr)
			return CombinationGone ();
		// Copied by value before the store is edited, because adding a combination may move or
		// replace what data points to.
		const DesignOptionCombinationData copy = *data;
		DesignOptionData& edited = EditDesignOptions (project);
		// The original is the anchor and its name is handed on unchanged. The active options are
		// filled in afterwards, since the call takes only a name.
		DesignOptionCombinationData& made = AddDesignOptionCombination (edited, original, copy.name);
		made.activeOptions = copy.activeOptions;
		return HandleMaker::Combination (made.guid);
	});
}

Result<void> DesignOptionManager::SetActiveOptionsInCombination (const DesignOptionCombination& combination, const std::vector<DesignOption>& options) const
{
	return ChangingOne<CombinationKind, void> ("DesignOptionManager::SetActiveOptionsInCombination", KeyOf (combination.GetGuid ()), combination.GetGuid (),
											   [&] (ProjectState& project, const API_Guid& combinationGuid) -> Result<void> {
		std::vector<API_Guid> active;
		// The sets that already have an active option in the new list; a second, different option
		// of one of them is refused.
		std::unordered_set<API_Guid> sets;
		for (const DesignOption& option : options) {
			const API_Guid guid = ApiGuidOf (option.GetGuid ());
			const DesignOptionEntry* entry = FindDesignOption (project, guid);
			if (entry == nullptr)
				return OptionGone ();
			// A repeated option is skipped before the set test, which would otherwise take it for
			// a second option of its own set. So A1, B1, A1 becomes A1, B1, while A1, A2 from one
			// set answers APIERR_BADPARS.
			if (std::find (active.begin (), active.end (), guid) != active.end ())
				continue;
			if (!sets.insert (entry->set).second)
				return MakeError (APIERR_BADPARS, "Only one design option of a set can be active in a combination.");
			active.push_back (guid);
		}
		// Replaces the whole list, and only once every option has passed, so a bad one leaves the
		// old choice in place. An empty argument clears the combination.
		EditDesignOptions (project).combinations.at (combinationGuid).activeOptions = std::move (active);
		return Ok ();
	});
}

Result<void> DesignOptionManager::ActivateDesignOptionInCombination (const DesignOptionCombination& combination, const DesignOption& option) const
{
	// The key holds both guids with a space between, so the log shows which option was meant; only
	// the combination has to be free of another member's reservation.
	return ChangingOne<CombinationKind, void> ("DesignOptionManager::ActivateDesignOptionInCombination", KeyOf (combination.GetGuid ()) + " " + KeyOf (option.GetGuid ()),
											   combination.GetGuid (), [&] (ProjectState& project, const API_Guid& combinationGuid) -> Result<void> {
		const API_Guid optionGuid = ApiGuidOf (option.GetGuid ());
		if (FindDesignOption (project, optionGuid) == nullptr)
			return OptionGone ();
		DesignOptionData& data = EditDesignOptions (project);
		// The combination is taken from the same edited data that is passed along with it, so both
		// arguments speak of one store.
		ActivateDesignOption (data, data.combinations.at (combinationGuid), optionGuid);
		return Ok ();
	});
}

Result<void> DesignOptionManager::DeactivateDesignOptionInCombination (const DesignOptionCombination& combination, const DesignOption& option) const
{
	return ChangingOne<CombinationKind, void> ("DesignOptionManager::DeactivateDesignOptionInCombination", KeyOf (combination.GetGuid ()) + " " + KeyOf (option.GetGuid ()),
											   combination.GetGuid (), [&] (ProjectState& project, const API_Guid& combinationGuid) -> Result<void> {
		const API_Guid optionGuid = ApiGuidOf (option.GetGuid ());
		if (FindDesignOption (project, optionGuid) == nullptr)
			return OptionGone ();
		// Needs no null test: ChangingOne found this combination under the lock that is still
		// held.
		const std::vector<API_Guid>& active = FindDesignOptionCombination (project, combinationGuid)->activeOptions;
		// Deactivating an option that is not active succeeds and never asks for the editable data.
		if (std::find (active.begin (), active.end (), optionGuid) != active.end ())
			std::erase (EditDesignOptions (project).combinations.at (combinationGuid).activeOptions, optionGuid);
		return Ok ();
	});
}

Result<void> DesignOptionManager::MoveDesignOptionToOtherSet (const DesignOption& option, const DesignOptionSet& set) const
{
	return Changing<void> ("DesignOptionManager::MoveDesignOptionToOtherSet", KeyOf (option.GetGuid ()) + " " + KeyOf (set.GetGuid ()), [&] (ProjectState& project) -> Result<void> {
		const API_Guid optionGuid = ApiGuidOf (option.GetGuid ());
		const API_Guid setGuid = ApiGuidOf (set.GetGuid ());
		// Uses Changing directly, since two objects must be found here and three reservations
		// asked, which is more than ChangingOne covers.
		const DesignOptionEntry* entry = FindDesignOption (project, optionGuid);
		if (entry == nullptr)
			return OptionGone ();
		if (FindDesignOptionSet (project, setGuid) == nullptr)
			return SetGone ();
		// Both sets change, the one that loses the option and the one that gains it, so each must
		// be free along with the option. The first refusal in this order is the one told. When
		// both are the same set it is just asked twice.
		for (const auto& [guid, kind] : { std::pair (optionGuid, "design option"), std::pair (entry->set, "design option set"), std::pair (setGuid, "design option set") })
			if (std::optional<Error> refused = NotEditable (guid, kind))
				return *refused;
		// Moving an option to the set it is already in answers Ok and leaves its position alone;
		// the reservations have been asked all the same.
		if (entry->set != setGuid)
			MoveDesignOptionIntoSet (EditDesignOptions (project), optionGuid, setGuid);
		return Ok ();
	});
}

Result<void> DesignOptionManager::MoveDesignOptionSet (const DesignOptionSet& set, const std::optional<DesignOptionSet>& before) const
{
	return Changing<void> ("DesignOptionManager::MoveDesignOptionSet", KeyOf (set.GetGuid ()), [&] (ProjectState& project) -> Result<void> {
		const API_Guid setGuid = ApiGuidOf (set.GetGuid ());
		if (FindDesignOptionSet (project, setGuid) == nullptr)
			return SetGone ();
		const API_Guid anchor = before.has_value () ? ApiGuidOf (before->GetGuid ()) : APINULLGuid;
		if (before.has_value () && FindDesignOptionSet (project, anchor) == nullptr)
			return SetGone ();
		// Only the set being moved must be free. The one it is placed before may be held by
		// another member, as just the common order changes.
		if (std::optional<Error> refused = NotEditable (setGuid, "design option set"))
			return *refused;
		// Only the order list is touched, not the sets themselves. Without a set to go before, the
		// anchor is null.
		MoveInList (EditDesignOptions (project).setOrder, setGuid, anchor);
		return Ok ();
	});
}

Result<void> DesignOptionManager::MoveDesignOptionWithinSet (const DesignOption& option, const std::optional<DesignOption>& before) const
{
	return Changing<void> ("DesignOptionManager::MoveDesignOptionWithinSet", KeyOf (option.GetGuid ()), [&] (ProjectState& project) -> Result<void> {
		const API_Guid optionGuid = ApiGuidOf (option.GetGuid ());
		const DesignOptionEntry* entry = FindDesignOption (project, optionGuid);
		if (entry == nullptr)
			return OptionGone ();
		const API_Guid anchor = before.has_value () ? ApiGuidOf (before->GetGuid ()) : APINULLGuid;
		if (before.has_value ()) {
			const DesignOptionEntry* anchorEntry = FindDesignOption (project, anchor);
			if (anchorEntry == nullptr)
				return OptionGone ();
			// Positions exist only inside one set. To change the set there is
			// MoveDesignOptionToOtherSet.
			if (anchorEntry->set != entry->set)
				return MakeError (APIERR_BADPARS, "The design option to put it before is in another set.");
		}
		if (std::optional<Error> refused = OptionNotEditable (project, optionGuid))
			return *refused;
		// The set's guid is copied out of the entry before EditDesignOptions is called, so the
		// lookup does not depend on the entry pointer staying valid.
		const API_Guid set = entry->set;
		MoveInList (EditDesignOptions (project).sets.at (set).options, optionGuid, anchor);
		return Ok ();
	});
}

Result<void> DesignOptionManager::SetDesignOptionAsDefault (const std::optional<DesignOption>& option) const
{
	// Clearing the default names no option, so the key is empty then.
	return Changing<void> ("DesignOptionManager::SetDesignOptionAsDefault", option.has_value () ? KeyOf (option->GetGuid ()) : std::string (), [&] (ProjectState& project) -> Result<void> {
		const API_Guid optionGuid = option.has_value () ? ApiGuidOf (option->GetGuid ()) : APINULLGuid;
		if (option.has_value () && FindDesignOption (project, optionGuid) == nullptr)
			return OptionGone ();
		// The default belongs to no single option, so the reservation of the chosen option is not
		// asked; another member may hold it.
		if (std::optional<Error> refused = WholeChangeRefused ("change the default design option"))
			return *refused;
		// Choosing the present default again, or clearing it when there is none, succeeds without
		// an edit. The right is asked before, so such a call can still be refused.
		if (DesignOptionsOf (project).defaultOption != optionGuid)
			EditDesignOptions (project).defaultOption = optionGuid;
		return Ok ();
	});
}

Result<std::optional<DesignOption>> DesignOptionManager::GetDefaultDesignOption () const
{
	return Reading<std::optional<DesignOption>> ("DesignOptionManager::GetDefaultDesignOption", {}, [] (const ProjectState& project) -> Result<std::optional<DesignOption>> {
		const API_Guid option = DesignOptionsOf (project).defaultOption;
		// A null guid stands for having no default and becomes an empty optional, so no handle
		// with a null guid is handed out.
		if (IsNullGuid (option))
			return std::optional<DesignOption> ();
		return std::optional<DesignOption> (HandleMaker::Option (option));
	});
}

Result<void> DesignOptionManager::DeleteDesignOption (const DesignOption& option) const
{
	return ChangingOne<OptionKind, void> ("DesignOptionManager::DeleteDesignOption", KeyOf (option.GetGuid ()), option.GetGuid (),
										  [&] (ProjectState& project, const API_Guid& optionGuid) -> Result<void> {
		// ChangingOne has made sure by now that the option exists and that neither it nor its set
		// is held by another member.
		RemoveDesignOption (EditDesignOptions (project), optionGuid);
		// What is gone holds no reservation any more, as for the other reservable objects.
		DropObjectReservation (optionGuid);
		return Ok ();
	});
}

Result<void> DesignOptionManager::DeleteDesignOptionSet (const DesignOptionSet& set) const
{
	return ChangingOne<SetKind, void> ("DesignOptionManager::DeleteDesignOptionSet", KeyOf (set.GetGuid ()), set.GetGuid (),
									   [&] (ProjectState& project, const API_Guid& setGuid) -> Result<void> {
		const DesignOptionSetData* data = FindDesignOptionSet (project, setGuid);
		// Deleting the set takes its options along, and ChangingOne asked about the set alone. All
		// are asked before anything is removed, so one held option keeps the whole set as it is.
		for (const API_Guid& option : data->options)
			if (std::optional<Error> refused = NotEditable (option, "design option"))
				return *refused;
		// Copied because data points into the set that is about to be removed, and the guids are
		// still needed to drop the options' reservations.
		const std::vector<API_Guid> options = data->options;
		RemoveDesignOptionSet (EditDesignOptions (project), setGuid);
		DropObjectReservation (setGuid);
		for (const API_Guid& option : options)
			DropObjectReservation (option);
		return Ok ();
	});
}

Result<void> DesignOptionManager::DeleteDesignOptionCombination (const DesignOptionCombination& combination) const
{
	return ChangingOne<CombinationKind, void> ("DesignOptionManager::DeleteDesignOptionCombination", KeyOf (combination.GetGuid ()), combination.GetGuid (),
											   [&] (ProjectState& project, const API_Guid& combinationGuid) -> Result<void> {
		RemoveDesignOptionCombination (EditDesignOptions (project), combinationGuid);
		// Dropped after the removal, in the same order as for options and sets.
		DropObjectReservation (combinationGuid);
		return Ok ();
	});
}

Result<HotlinkDesignOptionTable> DesignOptionManager::GetHotlinkDesignOptionTable (const API_HotlinkNode& node) const
{
	return Reading<HotlinkDesignOptionTable> ("DesignOptionManager::GetHotlinkDesignOptionTable", GuidText (node.guid), [&] (const ProjectState& project) -> Result<HotlinkDesignOptionTable> {
		// Only the guid of the node passed in is used; everything in the table comes from the
		// project's own record of the node.
		const HotlinkNodeData* data = FindHotlinkNode (project, node.guid);
		if (data == nullptr)
			return MakeError (APIERR_BADID, "No hotlink node has this guid.");
		const HotlinkDesignOptionContent& content = data->designOptions;
		const HotlinkDesignOptionFilter& filter = data->designOptionFilter;
		// The node's texts are UTF-8 in std::string, so the encoding has to be named for names
		// beyond ASCII to come through.
		const auto uni = [] (const std::string& text) { return GS::UniString (text.c_str (), CC_UTF8); };
		std::vector<HotlinkDesignOptionTable::Set> sets;
		// In mode 1 each set looks up its choice by name: with the choice Facade to Brick, the set
		// Facade gets Brick as its active option and a set without a choice gets none. If a name
		// has several choices the last one wins, and sets of the same name get the same choice.
		for (const HotlinkDesignOptionSet& set : content.sets) {
			HotlinkDesignOptionTable::Set named { uni (set.name), {}, std::nullopt };
			for (const std::string& option : set.options)
				named.options.push_back (uni (option));
			// The choices of the mode that is not chosen are kept, but the node does not show them.
			if (filter.mode == 1)
				for (const auto& [setName, optionName] : filter.activeOptions)
					if (setName == set.name)
						named.activeOption = uni (optionName);
			sets.push_back (std::move (named));
		}
		std::vector<GS::UniString> combinations;
		for (const std::string& combination : content.combinations)
			combinations.push_back (uni (combination));
		std::optional<GS::UniString> activeCombination;
		// Set only in mode 2, and an empty stored name counts as no combination chosen. In the
		// other modes the table shows none even if the filter still holds one.
		if (filter.mode == 2 && !filter.activeCombination.empty ())
			activeCombination = uni (filter.activeCombination);
		// Any stored mode other than 1 and 2 is told as the main model only.
		const auto mode = filter.mode == 1 ? HotlinkDesignOptionFilterMode::FilterByOptions
										   : filter.mode == 2 ? HotlinkDesignOptionFilterMode::FilterByCombination : HotlinkDesignOptionFilterMode::MainModelOnly;
		return HotlinkDesignOptionTable (GsGuidOf (data->guid), mode, std::move (sets), std::move (combinations), std::move (activeCombination));
	});
}

Result<void> DesignOptionsManipulationRightsChecker::CheckCreationRights ()
{
	if (std::optional<Error> refused = ObjectCall (FunctionName ("DesignOptionsManipulationRightsChecker::CheckCreationRights").c_str ()))
		return *refused;
	// The same test the creating calls start with, but usable outside an undoable step. Ok covers
	// the Teamwork side alone: creating can still fail for want of an undoable step, on an empty
	// name or on a set that another member holds.
	if (std::optional<Error> refused = CreationRefused ())
		return *refused;
	return Ok ();
}

}
