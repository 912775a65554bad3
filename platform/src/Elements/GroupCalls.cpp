// Element groups: kept in the project (saved with it, undone with its step), nested through
// their members, with one user data block each; and the user's Auto Group and Suspend Groups modes.
#include "ACAPI/APIGroups.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/StoredUserData.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/Groups.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Groups.hpp"

#include <algorithm>
#include <utility>

namespace acstub::model {

namespace {

// Keeps groups in two stores that must agree: a list of groups with their ordered members, and an
// index from each member to the group that holds it. Walks down follow the member lists, walks up
// follow the index, and CheckGroupHolders reports where the two differ. The public calls check
// their pointers, take the session lock and validate the guids before they change anything;
// creating, dissolving and setting user data through them needs an open undo scope. The two modes
// lie outside the project, in one static record that the calls read and write under the same lock.
struct GroupModes {
	bool autoGroup    = false;
	bool suspendGroup = false;
};

GroupModes& TheGroupModes ()
{
	// Created on first use and shared by the whole process. It is no part of ProjectState, so
	// neither an undo nor SaveGroups touches the modes.
	static GroupModes modes;
	return modes;
}

// Reading never writes: a look-up leaves the store shared with the undo history. EditGroup hands
// out the group to change, which then is the project's own.
const GroupData* FindGroup (const ProjectState& project, const API_Guid& guid)
{
	return project.groups.list.Find (guid);
}

GroupData* EditGroup (ProjectState& project, const API_Guid& guid)
{
	return project.groups.list.Edit (guid);
}

// One step up: the index gives the holder's guid, and the list gives the group. Null means the
// guid is held by no group, which is also the answer for a guid the project does not know.
const GroupData* GroupHolding (const ProjectState& project, const API_Guid& member)
{
	const auto holder = project.groups.holders.find (member);
	return holder != project.groups.holders.end () ? FindGroup (project, holder->second) : nullptr;
}

// Every change of the members goes through these two, which keep the holders with them.
void AddMember (ProjectState& project, API_Guid group, const API_Guid& member)
{
	// The group must exist, as the result of EditGroup is used unchecked. Its guid is taken by
	// value because a caller may pass it straight out of a stored group, which EditGroup may
	// replace.
	EditGroup (project, group)->members.push_back (member);
	project.groups.holders.emplace (member, group);
}

void AddGroup (ProjectState& project, GroupData group)
{
	// The index is filled first, while group still has its guid and members; the move below
	// empties it. emplace leaves an existing entry as it is, so the members must be ungrouped when
	// they come here.
	for (const API_Guid& member : group.members)
		project.groups.holders.emplace (member, group.guid);
	project.groups.list.push_back (std::move (group));
}

bool IsElementOrGroup (const ProjectState& project, const API_Guid& guid)
{
	return FindElement (project, guid) != nullptr || FindGroup (project, guid) != nullptr;
}

// Follows the index upwards until a group has no holder and returns the last one met. With A in G
// and G in P the answer is P for A and for G, and the null guid for P itself.
API_Guid TopGroupAbove (const ProjectState& project, const API_Guid& member)
{
	API_Guid top = APINULLGuid;
	for (const GroupData* holder = GroupHolding (project, member); holder != nullptr; holder = GroupHolding (project, holder->guid))
		top = holder->guid;
	return top;
}

// Depth first in member order, appending to what the array already holds. G with A, H, B, where H
// has C and D, gives A, C, D, B; the nested group H itself is not listed.
void CollectElements (const ProjectState& project, const GroupData& group, GS::Array<API_Guid>& elements)
{
	for (const API_Guid& member : group.members) {
		if (const GroupData* nested = FindGroup (project, member))
			CollectElements (project, *nested, elements);
		else
			elements.Push (member);
	}
}

// Its members are held by no group afterwards, unless the caller gave them to another first.
void EraseGroup (ProjectState& project, const API_Guid& guid)
{
	if (const GroupData* group = FindGroup (project, guid)) {
		// The index entries go while the member list can still be read. An entry that already
		// names another group is left alone. The group's own entry in a parent is not touched
		// here: callers take it out of the parent themselves.
		for (const API_Guid& member : group->members) {
			// as_const picks the reading find, in line with the rule that a look-up leaves shared
			// storage alone; the erase below is the first write.
			const auto holder = std::as_const (project.groups.holders).find (member);
			if (holder != project.groups.holders.end () && holder->second == guid)
				project.groups.holders.erase (member);
		}
	}
	project.groups.list.Erase (guid);
}

// Joins the guids with commas and no spaces, the first without a separator; an empty array gives
// an empty text.
std::string GuidListKey (const GS::Array<API_Guid>& guids)
{
	std::string key;
	for (UIndex i = 0; i < guids.GetSize (); ++i)
		key += (i == 0 ? "" : ",") + GuidText (guids[i]);
	return key;
}

// "groups": [{"guid", "members": [...], "userData": {"dataVersion", "platformSign", "flags",
// "dataHex" | "data" (text, read as its UTF-8 bytes)}}]; nested groups follow their members.
void SaveGroups (const ProjectState& project, short, Json& file)
{
	// A project without groups gets no "groups" entry at all. The index is not written either,
	// since AddGroup rebuilds it from the member lists on loading.
	if (project.groups.list.empty ())
		return;
	Json groups = Json::array ();
	for (const GroupData& group : project.groups.list) {
		Json members = Json::array ();
		for (const API_Guid& member : group.members)
			members.push_back (GuidText (member));
		Json json = { { "guid", GuidText (group.guid) }, { "members", std::move (members) } };
		if (group.userData.has_value ())
			json["userData"] = UserDataBlockToJson (*group.userData);
		groups.push_back (std::move (json));
	}
	file["groups"] = std::move (groups);
}

void LoadGroups (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "groups", [&] (const Json& json, const std::string& where) {
		GroupData group;
		// The guid is checked against elements and earlier groups before the members are read. The
		// group itself is not in the project yet, so a group that lists its own guid is refused
		// below as an unknown member.
		group.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (IsElementOrGroup (project, group.guid))
			throw std::runtime_error (where + ".guid: the guid is already used");
		ForEachListed (json, "members", [&] (const Json& member, const std::string& at) {
			const API_Guid guid = ReadGuid (member, where + "." + at);
			if (!IsElementOrGroup (project, guid))
				throw std::runtime_error (where + "." + at + ": names no element or earlier group");
			// The index knows the members of earlier groups only, because AddGroup runs after the
			// whole list is read. A guid repeated within this one group is therefore looked for in
			// the members gathered so far.
			if (GroupHolding (project, guid) != nullptr || std::find (group.members.begin (), group.members.end (), guid) != group.members.end ())
				throw std::runtime_error (where + "." + at + ": already grouped");
			group.members.push_back (guid);
		});
		if (group.members.empty ())
			throw std::runtime_error (where + ".members: a group needs members");
		if (json.contains ("userData"))
			group.userData = UserDataBlockFromJson (json["userData"], where + ".userData");
		// Added last, so a group that fails one of the checks leaves neither a list entry nor
		// index entries behind.
		AddGroup (project, std::move (group));
	});
}

bool HoldsGroupGuid (const ProjectState& project, const API_Guid& guid)
{
	return FindGroup (project, guid) != nullptr;
}

void ResetGroupModes (Session&, ResetDepth)
{
	// Both modes go back to off, whatever the depth of the reset.
	TheGroupModes () = GroupModes {};
}

// After the elements and element links that groups hold.
// Every member is held by the group the holders name, and by no other.
void CheckGroupHolders (const ProjectState& project, std::vector<std::string>& broken)
{
	// The loop shows that each membership has its index entry; the totals then reveal entries that
	// belong to no membership. Groups holding 2 members against an index of 3 entries means one
	// entry was left behind. A member listed twice shows up here too, as two memberships share one
	// entry.
	size_t memberships = 0;
	for (const GroupData& group : project.groups.list) {
		memberships += group.members.size ();
		for (const API_Guid& member : group.members) {
			const auto holder = project.groups.holders.find (member);
			if (holder == project.groups.holders.end () || holder->second != group.guid)
				broken.push_back ("the group " + GuidText (group.guid) + " holds " + GuidText (member) + ", which the groups' index does not give it");
		}
	}
	if (memberships != project.groups.holders.size ())
		broken.push_back ("the groups' index names " + std::to_string (project.groups.holders.size ()) + " members, the groups hold " +
						  std::to_string (memberships));
}

// The file part follows the group list alone.
bool SameGroupStore (const ProjectState& a, const ProjectState& b)
{
	// The index can be left out of the comparison because SaveGroups writes nothing from it.
	return a.groups.list.SharesAll (b.groups.list);
}

// The hooks are given by position, with nullptr for those this domain does without, so their order
// must match the registration record.
const DomainRegistration GroupsDomain ({ "groups", 480, nullptr, ResetGroupModes, SaveGroups, LoadGroups, HoldsGroupGuid, nullptr,
										CheckGroupHolders, nullptr, SameGroupStore });

}

void ForgetGroupMembership (ProjectState& project, const API_Guid& member)
{
	// Looked up for reading first, so an element that is in no group leaves the store untouched.
	const GroupData* held = GroupHolding (project, member);
	if (held == nullptr)
		return;
	GroupData* holder = EditGroup (project, held->guid);
	holder->members.erase (std::remove (holder->members.begin (), holder->members.end (), member), holder->members.end ());
	project.groups.holders.erase (member);
	if (holder->members.empty ()) {
		// The guid is copied because EraseGroup destroys the group it is read from. The recursion
		// then takes that guid out of its own parent: with A alone in G and G alone in P,
		// forgetting A removes G and then P. If P also holds B, it stays with B as its one member.
		const API_Guid emptied = holder->guid;
		EraseGroup (project, emptied);
		ForgetGroupMembership (project, emptied);
	}
}

GSErrCode UngroupOneLevel (const GS::Array<API_Guid>& elemsOrGroups)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	ProjectState& project = session.project;
	// All guids are checked before the first group is dissolved, so an unknown one leaves every
	// group as it was.
	for (const API_Guid& guid : elemsOrGroups)
		if (!IsElementOrGroup (project, guid))
			return APIERR_BADID;
	for (const API_Guid& guid : elemsOrGroups) {
		const GroupData* holder = GroupHolding (project, guid);
		// What is dissolved is the group holding the guid, not a group named by the guid. An
		// ungrouped element or a top-level group is passed over without an error.
		if (holder == nullptr)
			continue;
		// A copy, because EraseGroup removes the stored group while its members and guid are still
		// needed. The parent's guid is read before the erasure for the same reason.
		const GroupData dissolved = *holder;
		const GroupData* holding = GroupHolding (project, dissolved.guid);
		const API_Guid parentGuid = holding != nullptr ? holding->guid : APINULLGuid;
		EraseGroup (project, dissolved.guid);
		// Without a parent the null guid finds no group, and the members simply become top-level.
		if (GroupData* parent = EditGroup (project, parentGuid)) {
			project.groups.holders.erase (dissolved.guid);
			auto at = std::find (parent->members.begin (), parent->members.end (), dissolved.guid);
			// The members take the place of the dissolved group, so the parent's order is kept: P
			// with X, G, Y, where G has A and B, becomes X, A, B, Y. EraseGroup has dropped their
			// index entries, and the loop below points them at the parent.
			at = parent->members.erase (at);
			parent->members.insert (at, dissolved.members.begin (), dissolved.members.end ());
			for (const API_Guid& member : dissolved.members)
				project.groups.holders[member] = parent->guid;
		}
	}
	return NoError;
}

}

using namespace acstub::model;

namespace acstub {

void SetAutoGroupMode (bool on)
{
	Lock lock (TheSession ().mutex);
	TheGroupModes ().autoGroup = on;
}

bool GetAutoGroupMode ()
{
	Lock lock (TheSession ().mutex);
	return TheGroupModes ().autoGroup;
}

bool SetGroupUserDataAsAddOn (const API_Guid& group, short dataVersion, unsigned short platformSign,
							  unsigned int flags, const std::optional<std::string>& data)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Works outside an undo scope, unlike ACAPI_Grouping_SetUserData. The result is false when
	// there is no such group.
	GroupData* stored = EditGroup (session.project, group);
	if (stored == nullptr)
		return false;
	StoredUserData block;
	block.dataVersion = dataVersion;
	block.platformSign = platformSign;
	block.flags = flags;
	// Kept apart from the bytes so that a block with no data differs from one whose data is empty.
	block.hasData = data.has_value ();
	if (data.has_value ())
		block.data.assign (data->begin (), data->end ());
	stored->userData = std::move (block);
	return true;
}

}

GSErrCode ACAPI_Grouping_CreateGroup (const GS::Array<API_Guid>& members, API_Guid* newGroup, const API_Guid* parentGroup)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Grouping_CreateGroup", [&] {
			return GuidListKey (members) + (parentGroup != nullptr ? " in " + GuidText (*parentGroup) : std::string ()); }))
		return err;
	if (newGroup == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	ProjectState& project = session.project;
	if (members.GetSize () < 2)
		return APIERR_BADPARS;
	// Each member passes all the tests in turn, so the first one that fails decides the error
	// code. A member must be at the top level: a group is nested by passing its guid, not by
	// passing elements it already holds.
	for (UIndex i = 0; i < members.GetSize (); ++i) {
		if (!IsElementOrGroup (project, members[i]))
			return APIERR_BADID;
		// What a hotlink brought in is read-only, in a group as in a move or a deletion.
		if (const ElementData* element = FindElement (project, members[i]); element != nullptr && !IsNullGuid (element->element.header.hotlinkGuid))
			return APIERR_NOACCESSRIGHT;
		if (GroupHolding (project, members[i]) != nullptr)
			return APIERR_BADPARS;
		// Each guid is compared with those before it, so A, B, A fails at the third. The cost
		// grows with the square of the number of members.
		for (UIndex j = 0; j < i; ++j)
			if (members[j] == members[i])
				return APIERR_BADPARS;
	}
	const GroupData* parent = nullptr;
	// A null pointer and the null guid both ask for a top-level group.
	if (parentGroup != nullptr && *parentGroup != APINULLGuid) {
		parent = FindGroup (project, *parentGroup);
		if (parent == nullptr)
			return APIERR_BADID;
	}
	GroupData group;
	group.guid = NewGuid ();
	group.members.assign (members.begin (), members.end ());
	const API_Guid created = group.guid;
	// The parent is changed before AddGroup appends to the list, because parent points into that
	// list and an append may move its entries.
	if (parent != nullptr)
		AddMember (project, parent->guid, created);
	AddGroup (project, std::move (group));
	*newGroup = created;
	return NoError;
}

GSErrCode ACAPI_Grouping_GetGroup (const API_Guid& elemOrGroup, API_Guid* group)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_GetGroup", GuidText (elemOrGroup)))
		return err;
	if (group == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsElementOrGroup (session.project, elemOrGroup))
		return APIERR_BADID;
	// One level up only. An ungrouped guid succeeds with the null guid, while one the project does
	// not know is an error.
	const GroupData* holder = GroupHolding (session.project, elemOrGroup);
	*group = holder != nullptr ? holder->guid : APINULLGuid;
	return NoError;
}

GSErrCode ACAPI_Grouping_GetGroupedElems (const API_Guid& group, GS::Array<API_Guid>* members)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_GetGroupedElems", GuidText (group)))
		return err;
	if (members == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	members->Clear ();
	// A guid that names no group is no error here: the caller gets an empty list and NoError.
	if (const GroupData* stored = FindGroup (session.project, group))
		for (const API_Guid& member : stored->members)
			members->Push (member);
	return NoError;
}

GSErrCode ACAPI_Grouping_GetAllGroupedElems (const API_Guid& group, GS::Array<API_Guid>* elements)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_GetAllGroupedElems", GuidText (group)))
		return err;
	if (elements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	elements->Clear ();
	if (const GroupData* stored = FindGroup (session.project, group))
		CollectElements (session.project, *stored, *elements);
	return NoError;
}

GSErrCode ACAPI_Grouping_GetRootGroup (const API_Guid& elemOrGroup, API_Guid* rootGroup)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_GetRootGroup", GuidText (elemOrGroup)))
		return err;
	if (rootGroup == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsElementOrGroup (session.project, elemOrGroup))
		return APIERR_BADID;
	*rootGroup = TopGroupAbove (session.project, elemOrGroup);
	return NoError;
}

GSErrCode ACAPI_Grouping_GetMainGroupGuid (const API_Guid& group, API_Guid* mainGroup)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_GetMainGroupGuid", GuidText (group)))
		return err;
	if (mainGroup == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindGroup (session.project, group) == nullptr)
		return APIERR_BADID;
	// TopGroupAbove gives the null guid for a group nothing holds. Such a group is its own main
	// group here, whereas ACAPI_Grouping_GetRootGroup hands out the null guid for it.
	const API_Guid top = TopGroupAbove (session.project, group);
	*mainGroup = top != APINULLGuid ? top : group;
	return NoError;
}

GSErrCode ACAPI_Grouping_ChangeSuspendGroup (bool suspend)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_ChangeSuspendGroup", suspend ? "on" : "off"))
		return err;
	Lock lock (TheSession ().mutex);
	TheGroupModes ().suspendGroup = suspend;
	return NoError;
}

GSErrCode ACAPI_Grouping_GetUserData (const API_Guid& group, API_UserData* userData)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Grouping_GetUserData", GuidText (group)))
		return err;
	if (userData == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const GroupData* stored = FindGroup (session.project, group);
	if (stored == nullptr)
		return APIERR_BADID;
	// An unknown group and a group without a block have different codes, so a caller can tell them
	// apart.
	if (!stored->userData.has_value ())
		return APIERR_NOUSERDATA;
	return HandOutUserDataBlock (*stored->userData, *userData);
}

GSErrCode ACAPI_Grouping_SetUserData (const API_Guid& group, const API_UserData* userData)
{
	// The key is built before the arguments are checked, so it must cope with null user data and
	// with a block that has no handle.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Grouping_SetUserData", [&] {
			std::string key = GuidText (group);
			if (userData != nullptr) {
				key += " v" + std::to_string (userData->dataVersion) + " " + std::to_string (userData->platformSign) + " " + std::to_string (userData->flags);
				key += userData->dataHdl != nullptr ? " " + std::to_string (BMGetHandleSize (userData->dataHdl)) + " bytes" : " no data";
			}
			return key; }))
		return err;
	if (userData == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	GroupData* stored = EditGroup (session.project, group);
	if (stored == nullptr)
		return APIERR_BADID;
	// Replaces the block as a whole; nothing of an earlier one is merged in.
	stored->userData = TakeUserDataBlock (*userData);
	return NoError;
}

GSErrCode ACAPI_View_IsAutoGroupOn (bool* isOn)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_IsAutoGroupOn"))
		return err;
	if (isOn == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	*isOn = TheGroupModes ().autoGroup;
	return NoError;
}

GSErrCode ACAPI_View_IsSuspendGroupOn (bool* isOn)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_IsSuspendGroupOn"))
		return err;
	if (isOn == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	*isOn = TheGroupModes ().suspendGroup;
	return NoError;
}
