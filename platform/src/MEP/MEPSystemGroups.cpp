// ACAPI::MEP's system groups and physical systems over the MEP store: their handles, modifiers and
// their place in the project file ("mepSystemGroups": groups in order, each with its systems) and
// the model checks. Uses Core, Elements (attributes of the MEP system type), Teamwork and the MEP
// store.
#include "ACAPI/MEPSystemGroups.hpp"

#include "Core/DomainHooks.hpp"
#include "MEP/MEPStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "StandIn/MEPSystems.hpp"
#include "StandIn/Teamwork.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIUndo.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace acstub::model {

// Copies of the project share the groups and systems that did not change: a change copies the lists
// of handles and the sorted indexes, and the one record it changes.
struct MEPSystemGroupStore {
	// The records are const and shared between copies of the project, so a change puts a new
	// record in the slot and leaves the old one to the copies that still hold it.
	std::vector<std::shared_ptr<const MEPSystemGroupData>>    groups;		// in the project's order
	std::vector<std::shared_ptr<const MEPPhysicalSystemData>> systems;		// in creation order
	// Sorted by the bytes of the guid, not by place, so that a look-up is a binary search. With
	// groups C, A, B at places 0, 1, 2 and guids sorting A, B, C, the index reads (A,1), (B,2),
	// (C,0).
	std::vector<std::pair<API_Guid, UInt32>>                  groupIndex;	// by guid: the place in groups
	std::vector<std::pair<API_Guid, UInt32>>                  systemIndex;	// by guid: the place in systems
};

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace SystemGroupStore {

using Index = std::vector<std::pair<API_Guid, UInt32>>;

// Compares the raw bytes, which need not be the order of the guids' printed text. The indexes need
// nothing more than one consistent order, and Lower, Insert and the model check must all use this
// one.
bool Less (const API_Guid& a, const API_Guid& b)
{
	return std::memcmp (&a, &b, sizeof (API_Guid)) < 0;
}

// The first entry whose guid is not less than the one sought: the entry itself when it exists,
// otherwise the spot where it would go, which may be the end.
Index::const_iterator Lower (const Index& index, const API_Guid& guid)
{
	return std::lower_bound (index.begin (), index.end (), guid, [] (const auto& entry, const API_Guid& g) { return Less (entry.first, g); });
}

// Lower also answers for a guid that is not there, hence the comparison: in an index of A and C, a
// search for B lands on C and gives no place.
std::optional<UInt32> Place (const Index& index, const API_Guid& guid)
{
	auto found = Lower (index, guid);
	return found != index.end () && found->first == guid ? std::optional<UInt32> (found->second) : std::nullopt;
}

// Keeps the index sorted by putting the entry in front of the first one that is not less. It does
// not look for an equal guid: the caller must bring a new one, since a second entry would break
// the strict order CheckSystemGroups demands.
void Insert (Index& index, const API_Guid& guid, UInt32 place)
{
	index.insert (index.begin () + (Lower (index, guid) - index.begin ()), { guid, place });
}

// One shared, unchanging store that stands for a project with no groups, so that readers need no
// null test.
const MEPSystemGroupStore& Empty ()
{
	static const MEPSystemGroupStore empty;
	return empty;
}

}

// The reference is good until the next change of the project's groups: EditSystemGroups may put
// another store in its place.
const MEPSystemGroupStore& SystemGroupsOf (const ProjectState& project)
{
	const MEPData& data = MEPOf (project);
	return data.systemGroups != nullptr ? *data.systemGroups : SystemGroupStore::Empty ();
}

// The project's own copy of the store, made on the first change after a copy of the project was taken.
MEPSystemGroupStore& EditSystemGroups (ProjectState& project)
{
	// EditMEP goes first. When it copies the MEP data, the copy shares the group store, and the
	// use count tested next shows that.
	MEPData& data = EditMEP (project);
	// A count above 1 means another copy of the project still reads this store. Two projects
	// sharing it give a count of 2, so the first change clones it; the next change finds a count
	// of 1 and works in place. The clone copies pointers and indexes, not the records.
	if (data.systemGroups == nullptr || data.systemGroups.use_count () != 1)
		data.systemGroups = std::make_shared<MEPSystemGroupStore> (data.systemGroups != nullptr ? *data.systemGroups : SystemGroupStore::Empty ());
	// The cast is allowed because the store was made as a non-const object by the line above; the
	// pointer is const to keep other code from changing a shared store.
	return const_cast<MEPSystemGroupStore&> (*data.systemGroups);
}

// Null when the guid names no group. The pointer is to the shared record, and an edit of that
// group replaces the record, so look it up again after a change.
const MEPSystemGroupData* FindSystemGroup (const ProjectState& project, const API_Guid& guid)
{
	const MEPSystemGroupStore& store = SystemGroupsOf (project);
	const std::optional<UInt32> place = SystemGroupStore::Place (store.groupIndex, guid);
	return place.has_value () ? store.groups[*place].get () : nullptr;
}

// Like FindSystemGroup, but over the systems' own index: a group's guid gives null here.
const MEPPhysicalSystemData* FindPhysicalSystem (const ProjectState& project, const API_Guid& guid)
{
	const MEPSystemGroupStore& store = SystemGroupsOf (project);
	const std::optional<UInt32> place = SystemGroupStore::Place (store.systemIndex, guid);
	return place.has_value () ? store.systems[*place].get () : nullptr;
}

// The store's own copy of the record; the guid must name one.
MEPSystemGroupData& EditSystemGroup (MEPSystemGroupStore& store, const API_Guid& guid)
{
	// Dereferenced without a test, so callers first make sure the group exists, under the same
	// lock.
	const UInt32 place = *SystemGroupStore::Place (store.groupIndex, guid);
	// Cloned on each edit, shared or not. The guid and the place stay as they were, so the index
	// needs no change, but the guid of the copy must not be altered through the returned
	// reference.
	auto copy = std::make_shared<MEPSystemGroupData> (*store.groups[place]);
	store.groups[place] = copy;
	return *copy;
}

// Same steps as EditSystemGroup. The system's group must not be changed through the reference
// alone, because the group's own list has to agree with it.
MEPPhysicalSystemData& EditPhysicalSystem (MEPSystemGroupStore& store, const API_Guid& guid)
{
	const UInt32 place = *SystemGroupStore::Place (store.systemIndex, guid);
	auto copy = std::make_shared<MEPPhysicalSystemData> (*store.systems[place]);
	store.systems[place] = copy;
	return *copy;
}

void AddSystemGroup (MEPSystemGroupStore& store, MEPSystemGroupData group)
{
	// The index entry comes before the record for two reasons: the size of the list is then the
	// place the record will get (2 when two groups exist), and the guid is read before the group
	// is moved from.
	SystemGroupStore::Insert (store.groupIndex, group.guid, static_cast<UInt32> (store.groups.size ()));
	store.groups.push_back (std::make_shared<const MEPSystemGroupData> (std::move (group)));
}

// Only the record: its group lists it.
void AddPhysicalSystem (MEPSystemGroupStore& store, MEPPhysicalSystemData system)
{
	// The caller must append the guid to the group's list in the same change; CheckSystemGroups
	// reports a system that its group does not list in its place.
	SystemGroupStore::Insert (store.systemIndex, system.guid, static_cast<UInt32> (store.systems.size ()));
	store.systems.push_back (std::make_shared<const MEPPhysicalSystemData> (std::move (system)));
}

// Removes the record and its index entry, but not the guid in its group's list, which the caller
// takes out. An unknown guid changes nothing.
void ErasePhysicalSystem (MEPSystemGroupStore& store, const API_Guid& guid)
{
	const std::optional<UInt32> place = SystemGroupStore::Place (store.systemIndex, guid);
	if (!place.has_value ())
		return;
	// The guid is read again after this line, so it must not be a reference into the record being
	// removed.
	store.systems.erase (store.systems.begin () + *place);
	store.systemIndex.erase (store.systemIndex.begin () + (SystemGroupStore::Lower (store.systemIndex, guid) - store.systemIndex.begin ()));
	// The records behind the removed one have moved down by one. After the removal of place 1 of
	// four, places 2 and 3 become 1 and 2. The entries are sorted by guid, so their order in the
	// index stays right.
	for (auto& entry : store.systemIndex)
		if (entry.second > *place)
			--entry.second;
}

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace SystemGroupFile {

// Nests the systems in their groups, so a loaded project has them in group order: systems made as
// A1, B1, A2 come back as A1, A2, B1. The order within a group is kept, and that is the order the
// model check relies on.
Json SaveGroups (const MEPSystemGroupStore& store, const ProjectState& project)
{
	Json groups = Json::array ();
	for (const auto& group : store.groups) {
		Json systems = Json::array ();
		for (const API_Guid& system : group->systems) {
			// Dereferenced without a test: this rests on the rule, checked by CheckSystemGroups,
			// that a group lists existing systems. The store passed in must therefore be the
			// project's own.
			const MEPPhysicalSystemData& s = *FindPhysicalSystem (project, system);
			Json json = { { "guid", GuidText (s.guid) }, { "name", s.name.ToUTF8 () } };
			// The defaults (editable, no root, category 0) are left out of the file, and
			// LoadSystemGroups fills them in again. A default changed here must change there too.
			if (!s.editable)
				json["editable"] = false;
			if (!IsNullGuid (s.root))
				json["root"] = GuidText (s.root);
			if (s.category != 0)
				json["category"] = s.category;
			systems.push_back (std::move (json));
		}
		Json json = { { "guid", GuidText (group->guid) }, { "name", group->name.ToUTF8 () }, { "systems", std::move (systems) } };
		if (!group->editable)
			json["editable"] = false;
		groups.push_back (std::move (json));
	}
	return groups;
}

// A project without groups gets no key at all, which the loader takes as no groups.
void SaveSystemGroups (const ProjectState& project, short, Json& file)
{
	const MEPSystemGroupStore& store = SystemGroupsOf (project);
	if (!store.groups.empty ())
		file["mepSystemGroups"] = SaveGroups (store, project);
}

// A missing flag counts as true, in step with SaveGroups, which writes it when it is false. A
// value of another type is an error rather than a default.
bool ReadFlag (const Json& object, const char* name, const std::string& where)
{
	auto found = object.find (name);
	if (found == object.end ())
		return true;
	if (!found->is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	return found->get<bool> ();
}

GS::UniString ReadName (const Json& object, const std::string& where)
{
	return GS::UniString (ReadText (Member (object, "name", where), where + ".name").c_str (), CC_UTF8);
}

// After the MEP store, whose elements the roots name.
void LoadSystemGroups (const Json& file, ProjectState& project, short&)
{
	auto found = file.find ("mepSystemGroups");
	if (found == file.end ())
		return;
	if (!found->is_array ())
		throw std::runtime_error ("mepSystemGroups: expected a list");
	// Made after the early returns, so a file without the key leaves the project without a group
	// store.
	MEPSystemGroupStore& store = EditSystemGroups (project);
	// Looks through the project, whose store is the one being filled, so guids read earlier from
	// this file count as taken as well as those of MEP objects, ports and tables.
	const auto taken = [&] (const API_Guid& guid) {
		return IsNullGuid (guid) || FindSystemGroup (project, guid) != nullptr || FindPhysicalSystem (project, guid) != nullptr ||
			   HoldsAnyMEPGuid (project, guid);
	};
	for (size_t i = 0; i < found->size (); ++i) {
		const Json& json = (*found)[i];
		const std::string where = "mepSystemGroups[" + std::to_string (i) + "]";
		MEPSystemGroupData group;
		group.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		group.name = ReadName (json, where);
		group.editable = ReadFlag (json, "editable", where);
		if (taken (group.guid))
			throw std::runtime_error (where + ".guid: null or given twice");
		ForEachListed (json, "systems", [&] (const Json& entry, const std::string& at) {
			const std::string place = where + "." + at;
			MEPPhysicalSystemData system;
			system.guid = ReadGuid (Member (entry, "guid", place), place + ".guid");
			system.group = group.guid;
			system.name = ReadName (entry, place);
			system.editable = ReadFlag (entry, "editable", place);
			system.root = ReadOptionalGuid (entry, "root", place);
			if (entry.contains ("category"))
				system.category = ReadIntegerValue<Int32> (entry["category"], place + ".category");
			// The group joins the store after its systems, so taken does not know its guid yet;
			// the second test catches a system that repeats it.
			if (taken (system.guid) || system.guid == group.guid)
				throw std::runtime_error (place + ".guid: null or given twice");
			// The guid is appended to the list before the system is moved from, and both lists
			// grow together, as the model check expects.
			group.systems.push_back (system.guid);
			AddPhysicalSystem (store, std::move (system));
		});
		AddSystemGroup (store, std::move (group));
	}
}

// Answers for groups and physical systems together, as they share one space of guids.
bool HoldsSystemGroupGuid (const ProjectState& project, const API_Guid& guid)
{
	return FindSystemGroup (project, guid) != nullptr || FindPhysicalSystem (project, guid) != nullptr;
}

// Linear in the store, as it runs after every step: groups list their systems in the order the
// systems were made (an addition appends to both, a removal takes from both), so one walk over the
// systems meets each group's list in order.
void CheckSystemGroups (const ProjectState& project, std::vector<std::string>& broken)
{
	const MEPSystemGroupStore& store = SystemGroupsOf (project);
	// Equal sizes, strictly ascending guids and a matching record behind each entry together prove
	// that each record is found: different guids must lead to different places, and there are as
	// many entries as records.
	const auto checkIndex = [&] (const SystemGroupStore::Index& index, size_t size, const auto& records, const char* what) {
		bool sound = index.size () == size;
		for (size_t i = 0; sound && i < index.size (); ++i)
			sound = index[i].second < size && records[index[i].second]->guid == index[i].first &&
					(i == 0 || SystemGroupStore::Less (index[i - 1].first, index[i].first));
		if (!sound)
			broken.push_back (std::string ("mep ") + what + ": the index does not find each record by its guid");
	};
	checkIndex (store.groupIndex, store.groups.size (), store.groups, "system groups");
	checkIndex (store.systemIndex, store.systems.size (), store.systems, "physical systems");
	// For each group, how many of its listed systems the walk has met. With G listing A1, A2 and H
	// listing B1, the systems A1, B1, A2 move G to 1, H to 1, then G to 2.
	std::vector<size_t> next (store.groups.size (), 0);
	for (const auto& system : store.systems) {
		const std::optional<UInt32> group = SystemGroupStore::Place (store.groupIndex, system->group);
		// The place is tested against the size because a broken index is reported above without
		// ending the check, and it must not lead outside the lists here.
		if (!group.has_value () || *group >= store.groups.size () || next[*group] >= store.groups[*group]->systems.size () ||
			store.groups[*group]->systems[next[*group]] != system->guid) {
			// The walk ends at the first mismatch: the group's count no longer fits, so later
			// systems of that group would be reported as well.
			broken.push_back ("mep physical system " + GuidText (system->guid) + ": not listed in its place by its group");
			return;
		}
		++next[*group];
		if (system->category != 0 && FindAttribute (project, API_MEPSystemID, API_AttributeIndex (system->category)) == nullptr)
			broken.push_back ("mep physical system " + GuidText (system->guid) + ": its category names no MEP system");
	}
	// A count short of the list's length means that the group lists guids the walk met no system
	// for, such as one of another group or one that is gone.
	for (size_t i = 0; i < store.groups.size (); ++i)
		if (next[i] != store.groups[i]->systems.size ())
			broken.push_back ("mep system group " + GuidText (store.groups[i]->guid) + ": lists physical systems that are not its own");
}

// The groups live inside the MEP data, so SameMEPStore can also tell whether two projects would
// write the same groups.
const DomainRegistration MEPSystemGroupsDomain ({ "mepSystemGroups", 891, nullptr, nullptr, SaveSystemGroups, LoadSystemGroups,
										HoldsSystemGroupGuid, nullptr, CheckSystemGroups, nullptr, SameMEPStore });

}

// Guids of the MEP store's objects, ports and tables: a group or system must not take one.
bool HoldsAnyMEPGuid (const ProjectState& project, const API_Guid& guid)
{
	const MEPData& data = MEPOf (project);
	return data.objects.contains (guid) || data.ports.contains (guid) || data.tables.contains (guid);
}

}

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace SystemGroupAccess {

// The message in CheckEditable spells this name out, so the two must change together.
const char* const MEPSystemsSet = "MEPSystems";

// The text that ObjectCall and LogKey get for an id; it serves groups, physical systems and root
// elements alike.
std::string GroupKey (const UniqueID& id)
{
	return GuidText (id.GetAPIGuid ());
}

// An id with an invalid token is treated like one that names nothing, so callers answer both with
// the same error.
const MEPSystemGroupData* FindGroup (const ProjectState& project, const UniqueID& id)
{
	return acstub::objectapi::IsValidToken (id.GetToken ()) ? FindSystemGroup (project, id.GetAPIGuid ()) : nullptr;
}

const MEPPhysicalSystemData* FindSystem (const ProjectState& project, const UniqueID& id)
{
	return acstub::objectapi::IsValidToken (id.GetToken ()) ? FindPhysicalSystem (project, id.GetAPIGuid ()) : nullptr;
}

// A Teamwork member changes groups and systems only while holding their lockable object set.
std::optional<Error> CheckEditable (bool editable)
{
	// The record's own flag is tested first and holds in solo projects too; the reservation
	// matters in Teamwork projects alone.
	if (!editable)
		return MakeError (APIERR_NOACCESSRIGHT, "The MEP system group or physical system is not editable.");
	if (acstub::IsTeamworkProject () && !acstub::IsLockableObjectSetReserved (MEPSystemsSet))
		return MakeError (APIERR_NOACCESSRIGHT, "The lockable object set \"MEPSystems\" is not reserved.");
	return std::nullopt;
}

// Changes need an undoable scope (or one outside undo) and an editable group or system.
std::optional<Error> CheckChangeable (const Session& session, bool editable)
{
	// The scope is tested before the rights, so a call outside an undo scope gets
	// APIERR_NEEDSUNDOSCOPE even for a group that is not editable.
	if (!InUndoScope (session) && !acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	return CheckEditable (editable);
}

std::optional<Error> CheckName (const GS::UniString& name)
{
	if (name.IsEmpty ())
		return MakeError (APIERR_BADPARS, "A name must not be empty.");
	return std::nullopt;
}

const char* const GoneSystem = "The physical system does not exist any more.";
const char* const GoneGroup = "The system group does not exist any more.";

// The finder passed in settles Data, so one set of templates serves groups and physical systems
// and the calls name no type.
template <typename Data>
using Finder = const Data* (*) (const ProjectState&, const UniqueID&);

// Runs `read` under the session's lock on the group or system the id names; APIERR_BADID with the
// `gone` text where it names none.
template <typename Data, typename Read>
auto ReadLive (Finder<Data> find, const UniqueID& id, const char* gone, Read&& read) -> decltype (read (TheSession (), std::declval<const Data&> ()))
{
	// The lock is held until the callback has returned, so the record cannot change under it. The
	// callback must return values, not pointers or references into the record.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Data* found = find (session.project, id);
	if (found == nullptr)
		return MakeError (APIERR_BADID, gone);
	return read (session, *found);
}

// A change of a group or system that exists and may be changed.
template <typename Data, typename Change>
auto ChangeLive (Finder<Data> find, const UniqueID& id, const char* gone, Change&& change) -> decltype (change (TheSession (), std::declval<const Data&> ()))
{
	// A missing record is reported before missing rights. The callback gets the record as it was
	// before the change: it must write through EditSystemGroup or EditPhysicalSystem, and should
	// not read the old reference after that.
	return ReadLive (find, id, gone, [&] (Session& session, const Data& found) -> decltype (change (session, found)) {
		if (std::optional<Error> refused = CheckChangeable (session, found.editable))
			return *refused;
		return change (session, found);
	});
}

template <typename Data>
Result<void> IsEditable (const char* function, Finder<Data> find, const UniqueID& id, const char* gone)
{
	if (std::optional<Error> refused = ObjectCall (function, GroupKey (id)))
		return *refused;
	// Asks about rights alone: the answer can be Ok outside an undo scope, where a change would
	// still be refused.
	return ReadLive (find, id, gone, [] (Session&, const Data& found) -> Result<void> {
		if (std::optional<Error> refused = CheckEditable (found.editable))
			return *refused;
		return Ok ();
	});
}

template <typename Data>
GSErrCode AliveCode (Finder<Data> find, const UniqueID& id)
{
	// Unlike Get or IsEditable, this makes no ObjectCall and returns a plain code.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return find (session.project, id) != nullptr ? NoError : APIERR_BADID;
}

// Empty for a group or system that is gone.
template <typename Data>
GS::UniString NameOf (Finder<Data> find, const UniqueID& id)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Data* found = find (session.project, id);
	// The name is copied while the lock is held, so the caller's string does not depend on the
	// record.
	return found != nullptr ? found->name : GS::UniString ();
}

// A modifier keeps the new name until it is finalized.
Result<void> TakeName (const char* function, const UniqueID& id, const GS::UniString& newName, std::optional<GS::UniString>& name)
{
	// Does not look the id up: a group or system that is gone is reported by Apply. A refused name
	// leaves an earlier accepted one in place.
	if (std::optional<Error> refused = ObjectCall (function, GroupKey (id)))
		return *refused;
	if (std::optional<Error> refused = CheckName (newName))
		return *refused;
	name = newName;
	return Ok ();
}

// Whether the element has a port connected to another's: then it is part of an MEP network.
bool IsInNetwork (const ProjectState& project, const API_Guid& element)
{
	const MEPObjectData* object = FindMEPObject (project, element);
	if (object == nullptr)
		return false;
	// One connected port is enough. A port that is listed but missing from the store counts as not
	// connected.
	const MEPData& data = MEPOf (project);
	return std::any_of (object->ports.begin (), object->ports.end (), [&] (const API_Guid& port) {
		auto found = data.ports.find (port);
		return found != data.ports.end () && !IsNullGuid (found->second.connectedPort);
	});
}

}

// ---- physical systems ----------------------------------------------------------------------------

Result<PhysicalSystem> PhysicalSystem::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PhysicalSystem::Get", SystemGroupAccess::GroupKey (id)))
		return *refused;
	// The record is looked up to prove that it exists; the handle keeps the id alone, and later
	// calls look it up again.
	return SystemGroupAccess::ReadLive (SystemGroupAccess::FindSystem, id, "No physical system has this id.",
										[&] (Session&, const MEPPhysicalSystemData&) -> Result<PhysicalSystem> { return PhysicalSystem (id); });
}

GSErrCode PhysicalSystem::CheckAlive () const
{
	return SystemGroupAccess::AliveCode (SystemGroupAccess::FindSystem, id);
}

GS::UniString PhysicalSystem::GetName () const
{
	return SystemGroupAccess::NameOf (SystemGroupAccess::FindSystem, id);
}

Result<void> PhysicalSystem::IsEditable () const
{
	return SystemGroupAccess::IsEditable ("ACAPI::MEP::PhysicalSystem::IsEditable", SystemGroupAccess::FindSystem, id, SystemGroupAccess::GoneSystem);
}

std::optional<UniqueID> PhysicalSystem::GetRootElementId () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPhysicalSystemData* system = SystemGroupAccess::FindSystem (session.project, id);
	// A root whose object is gone, or that has no connected port, is answered as none, though the
	// record keeps its guid and the root shows again once a port is connected.
	if (system == nullptr || IsNullGuid (system->root) || !SystemGroupAccess::IsInNetwork (session.project, system->root))
		return std::nullopt;
	// The root gets the token of the system's id, so it can be used wherever that id is valid.
	return UniqueID (system->root, id.GetToken ());
}

API_AttributeIndex PhysicalSystem::GetSystemCategory () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPhysicalSystemData* system = SystemGroupAccess::FindSystem (session.project, id);
	// Index 0 stands both for a system without a category and for one that is gone; CheckAlive
	// tells them apart.
	return API_AttributeIndex (system != nullptr ? system->category : 0);
}

Result<void> PhysicalSystem::Modifier::SetName (const GS::UniString& newName)
{
	return SystemGroupAccess::TakeName ("ACAPI::MEP::PhysicalSystem::Modifier::SetName", id, newName, name);
}

Result<void> PhysicalSystem::Modifier::SetRootElement (const UniqueID& element)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PhysicalSystem::Modifier::SetRootElement", SystemGroupAccess::GroupKey (element)))
		return *refused;
	// The element is checked here, when it is set. Apply writes the kept guid without looking at
	// the element again.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* object = acstub::objectapi::IsValidToken (element.GetToken ()) ? FindMEPObject (session.project, element.GetAPIGuid ()) : nullptr;
	// A route's segments and nodes, and the parts Archicad makes for them, start no system.
	if (object == nullptr || !IsNullGuid (object->owner))
		return MakeError (APIERR_BADID, "The root element is not an MEP element.");
	root = element.GetAPIGuid ();
	return Ok ();
}

Result<void> PhysicalSystem::Modifier::SetSystemCategory (API_AttributeIndex newCategory)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PhysicalSystem::Modifier::SetSystemCategory", std::to_string (newCategory.ToInt32_Deprecated ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The same condition that CheckSystemGroups puts on a stored category other than 0.
	if (FindAttribute (session.project, API_MEPSystemID, newCategory) == nullptr)
		return MakeError (APIERR_BADINDEX, "No MEP system has this index.");
	category = newCategory.ToInt32_Deprecated ();
	return Ok ();
}

std::string PhysicalSystem::Modifier::LogKey () const { return SystemGroupAccess::GroupKey (id); }

Result<void> PhysicalSystem::Modifier::Apply ()
{
	// With nothing set there is no look-up and no need for an undo scope: Apply succeeds even if
	// the system is gone.
	if (!name && !root && !category)
		return Ok ();
	return SystemGroupAccess::ChangeLive (SystemGroupAccess::FindSystem, id, SystemGroupAccess::GoneSystem,
										  [&] (Session& session, const MEPPhysicalSystemData&) -> Result<void> {
		// One copy of the record takes whichever of the three values were set; the others keep
		// what the system had.
		MEPPhysicalSystemData& system = EditPhysicalSystem (EditSystemGroups (session.project), id.GetAPIGuid ());
		if (name)
			system.name = *name;
		if (root)
			system.root = *root;
		if (category)
			system.category = *category;
		return Ok ();
	});
}

// ---- system groups -------------------------------------------------------------------------------

Result<std::vector<UniqueID>> SystemGroup::GetSystemGroupIDs (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::SystemGroup::GetSystemGroupIDs"))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<UniqueID> ids;
	const MEPSystemGroupStore& store = SystemGroupsOf (session.project);
	ids.reserve (store.groups.size ());
	// The ids come in the project's order and carry the caller's token.
	for (const auto& group : store.groups)
		ids.push_back (UniqueID (group->guid, token));
	return ids;
}

Result<SystemGroup> SystemGroup::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::SystemGroup::Get", SystemGroupAccess::GroupKey (id)))
		return *refused;
	return SystemGroupAccess::ReadLive (SystemGroupAccess::FindGroup, id, "No system group has this id.",
										[&] (Session&, const MEPSystemGroupData&) -> Result<SystemGroup> { return SystemGroup (id); });
}

Result<SystemGroup> SystemGroup::CreateSystemGroup (const GS::UniString& name, const API_Token& token, const GS::UniString& undoTitle)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::SystemGroup::CreateSystemGroup", name.ToUTF8 ()))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	if (std::optional<Error> refused = SystemGroupAccess::CheckName (name))
		return *refused;
	// A new group has no flag of its own, so true is passed and the Teamwork reservation is what
	// can still refuse.
	if (std::optional<Error> refused = SystemGroupAccess::CheckEditable (true))
		return *refused;
	API_Guid created {};
	// The name, token and rights are checked before this, so a refused call opens no undoable
	// command. The lock is taken inside the command, not around it.
	const GSErrCode err = ACAPI_CallUndoableCommand (undoTitle, [&] () -> GSErrCode {
		Session& session = TheSession ();
		Lock lock (session.mutex);
		MEPSystemGroupData group;
		group.guid = NewGuid ();
		group.name = name;
		// Kept outside the command because the group is moved into the store, while the returned
		// handle needs its guid.
		created = group.guid;
		AddSystemGroup (EditSystemGroups (session.project), std::move (group));
		return NoError;
	});
	if (err != NoError)
		return MakeError (err);
	return SystemGroup (UniqueID (created, token));
}

GSErrCode SystemGroup::CheckAlive () const
{
	return SystemGroupAccess::AliveCode (SystemGroupAccess::FindGroup, id);
}

GS::UniString SystemGroup::GetName () const
{
	return SystemGroupAccess::NameOf (SystemGroupAccess::FindGroup, id);
}

Result<void> SystemGroup::IsEditable () const
{
	return SystemGroupAccess::IsEditable ("ACAPI::MEP::SystemGroup::IsEditable", SystemGroupAccess::FindGroup, id, SystemGroupAccess::GoneGroup);
}

std::vector<UniqueID> SystemGroup::GetSystemIDs () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<UniqueID> ids;
	// A group that is gone gives an empty list, just like a group without systems.
	if (const MEPSystemGroupData* group = SystemGroupAccess::FindGroup (session.project, id))
		for (const API_Guid& system : group->systems)
			ids.push_back (UniqueID (system, id.GetToken ()));
	return ids;
}

Result<UniqueID> SystemGroup::Modifier::Add (const GS::UniString& systemName)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::SystemGroup::Modifier::Add", SystemGroupAccess::GroupKey (id)))
		return *refused;
	if (std::optional<Error> refused = SystemGroupAccess::CheckName (systemName))
		return *refused;
	// Takes effect at once, unlike SetName, whose value waits for Apply; so the undo scope must be
	// open when this is called.
	return SystemGroupAccess::ChangeLive (SystemGroupAccess::FindGroup, id, SystemGroupAccess::GoneGroup,
										  [&] (Session& session, const MEPSystemGroupData&) -> Result<UniqueID> {
		MEPSystemGroupStore& store = EditSystemGroups (session.project);
		MEPPhysicalSystemData system;
		system.guid = NewGuid ();
		system.group = id.GetAPIGuid ();
		system.name = systemName;
		const API_Guid added = system.guid;
		// The guid goes to the end of the group's list and the record to the end of the store's
		// list within one change. This keeps the two orders alike, which CheckSystemGroups relies
		// on.
		EditSystemGroup (store, id.GetAPIGuid ()).systems.push_back (added);
		AddPhysicalSystem (store, std::move (system));
		return UniqueID (added, id.GetToken ());
	});
}

Result<void> SystemGroup::Modifier::SetName (const GS::UniString& newName)
{
	return SystemGroupAccess::TakeName ("ACAPI::MEP::SystemGroup::Modifier::SetName", id, newName, name);
}

Result<void> SystemGroup::Modifier::Remove (const UniqueID& physicalSystem)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::SystemGroup::Modifier::Remove", SystemGroupAccess::GroupKey (physicalSystem)))
		return *refused;
	// Uses ReadLive instead of ChangeLive so that a system of another group is answered with
	// APIERR_BADID before rights or scope are looked at.
	return SystemGroupAccess::ReadLive (SystemGroupAccess::FindGroup, id, SystemGroupAccess::GoneGroup,
										[&] (Session& session, const MEPSystemGroupData& group) -> Result<void> {
		const MEPPhysicalSystemData* system = SystemGroupAccess::FindSystem (session.project, physicalSystem);
		if (system == nullptr || system->group != group.guid)
			return MakeError (APIERR_BADID, "The physical system is not one of the group's.");
		if (std::optional<Error> refused = SystemGroupAccess::CheckChangeable (session, group.editable))
			return *refused;
		// Taking a system out ends it: one that may not be changed may not be removed either.
		if (std::optional<Error> refused = SystemGroupAccess::CheckEditable (system->editable))
			return *refused;
		// From here on, group and system may point to replaced records, so what is needed of them
		// has been read above and the ids come from the arguments.
		MEPSystemGroupStore& store = EditSystemGroups (session.project);
		// The list entry and the record must both go: a guid left in the list would name no
		// system, and SaveGroups dereferences each listed one.
		std::erase (EditSystemGroup (store, id.GetAPIGuid ()).systems, physicalSystem.GetAPIGuid ());
		ErasePhysicalSystem (store, physicalSystem.GetAPIGuid ());
		return Ok ();
	});
}

std::string SystemGroup::Modifier::LogKey () const { return SystemGroupAccess::GroupKey (id); }

Result<void> SystemGroup::Modifier::Apply ()
{
	// Without a new name this succeeds at once. Add and Remove have already made their changes, so
	// nothing of theirs waits here.
	if (!name)
		return Ok ();
	return SystemGroupAccess::ChangeLive (SystemGroupAccess::FindGroup, id, SystemGroupAccess::GoneGroup,
										  [&] (Session& session, const MEPSystemGroupData&) -> Result<void> {
		EditSystemGroup (EditSystemGroups (session.project), id.GetAPIGuid ()).name = *name;
		return Ok ();
	});
}

}

namespace acstub {

using namespace acstub::model;

// Makes the group directly, without the checks of names, rights and undo scope that the ACAPI
// calls make; roots and categories are stored as given. Returns the group's guid first, then the
// systems' in the order of the specs: two specs give three guids.
std::vector<API_Guid> AddMEPSystemGroup (const GS::UniString& name, const std::vector<MEPPhysicalSystemSpec>& systems)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPSystemGroupStore& store = EditSystemGroups (session.project);
	MEPSystemGroupData group;
	group.guid = NewGuid ();
	group.name = name;
	std::vector<API_Guid> made { group.guid };
	for (const MEPPhysicalSystemSpec& spec : systems) {
		MEPPhysicalSystemData system;
		system.guid = NewGuid ();
		system.group = group.guid;
		system.name = spec.name;
		system.root = spec.root;
		system.category = spec.category;
		group.systems.push_back (system.guid);
		made.push_back (system.guid);
		// The systems go in before their group, so for a moment they name a group the store lacks.
		// The lock is held until the group is added below.
		AddPhysicalSystem (store, std::move (system));
	}
	AddSystemGroup (store, std::move (group));
	return made;
}

bool SetMEPSystemGroupEditable (const API_Guid& guid, bool editable)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The look-up comes before the edit because EditSystemGroup needs an existing guid; an unknown
	// guid thus returns false without copying the store.
	if (FindSystemGroup (session.project, guid) != nullptr) {
		EditSystemGroup (EditSystemGroups (session.project), guid).editable = editable;
		return true;
	}
	if (FindPhysicalSystem (session.project, guid) != nullptr) {
		// Sets the flag of this system alone. The flag of its group is separate: Add and Remove
		// test the group's, and Remove tests the system's as well.
		EditPhysicalSystem (EditSystemGroups (session.project), guid).editable = editable;
		return true;
	}
	return false;
}

}
