// The hotlink calls: nodes read from source files, their tree, placed instances and proxies.
#include "Hotlinks/HotlinkState.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Files/ProjectFile.hpp"

#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

using namespace acstub::model;

// Answers the hotlink calls from the session's project. Nodes form a tree through their parent
// guids, instances are hotlink elements that name a node, and proxies belong to an instance
// through a tie and the hotlinkGuid in their header. Each ACAPI call passes through acstub::Call
// before it checks its arguments, then works under the session lock where it needs the project.
// Breaking, deleting and updating a node queue events under that lock and deliver them after
// releasing it. Creating and updating read the source file without the lock, so they check the
// session again afterwards.
API_HotlinkNode::API_HotlinkNode (API_HotlinkNode&& other) noexcept
{
	*this = std::move (other);
}

// The record owns its sourceLocation. The pointer changes hands and the other record is left with
// null, so the two destructors never delete the same location; the remaining fields are plain
// copies.
API_HotlinkNode& API_HotlinkNode::operator= (API_HotlinkNode&& other) noexcept
{
	// Without this test a self-assignment would delete the location and then keep the dangling
	// pointer.
	if (this == &other)
		return *this;
	delete sourceLocation;
	guid = other.guid;
	type = other.type;
	storyRangeType = other.storyRangeType;
	refFloorInd = other.refFloorInd;
	std::copy (std::begin (other.name), std::end (other.name), std::begin (name));
	sourceLocation = std::exchange (other.sourceLocation, nullptr);
	storyInfo = other.storyInfo;
	parentNodeGuid = other.parentNodeGuid;
	return *this;
}

API_HotlinkNode::~API_HotlinkNode ()
{
	delete sourceLocation;
}

namespace {

// Source statuses set by hand, keyed by the display text of the path. They have a mutex of their
// own and are not covered by the session lock.
struct HlStatusOverrides {
	std::mutex                             mutex;
	std::map<GS::UniString, Int32>         byPath;
};

// The function-local static is built on first use, so callers do not depend on the initialisation
// order of other globals.
HlStatusOverrides& TheHlStatusOverrides ()
{
	static HlStatusOverrides overrides;
	return overrides;
}

// The overrides are not part of the project: a reset of lesser depth leaves them in place.
void ForgetHlStatusOverrides (Session&, ResetDepth depth)
{
	if (depth != ResetDepth::WholeStandIn)
		return;
	HlStatusOverrides& overrides = TheHlStatusOverrides ();
	std::lock_guard lock (overrides.mutex);
	overrides.byPath.clear ();
}

const DomainRegistration HotlinkStatusOverridesDomain ({ "hotlinkStatusOverrides", 451, nullptr, ForgetHlStatusOverrides, nullptr, nullptr, nullptr });

// Null gives an empty text, so callers can build the argument for acstub::Call before they have
// checked the pointer.
std::string HlGuidKey (const API_Guid* guid)
{
	return guid != nullptr ? GuidText (*guid) : std::string ();
}

// Tolerates null for the same reason as HlGuidKey.
GS::UniString HlPathOf (const IO::Location* location)
{
	return location != nullptr ? location->ToDisplayText () : GS::UniString ();
}

// Why a source file gives no content, as Archicad's code.
GSErrCode HlSourceError (API_HotlinkSourceStatus status)
{
	switch (status) {
		case APIHotlinkSourceStatus_Available:     return NoError;
		case APIHotlinkSourceStatus_NotAccessible: return APIERR_NOACCESSRIGHT;
		case APIHotlinkSourceStatus_Incompatible:  return APIERR_NOTSUPPORTED;
		default:                                   return APIERR_BADNAME;	// no file at the path
	}
}

// At most 255 UTF-16 units, never ending inside a surrogate pair.
GS::UniString HlNameOf (const GS::uchar_t* units)
{
	std::u16string name;
	// The length is tested before the unit is read, so a name without a terminating zero is not
	// read past its array.
	for (Int32 i = 0; i < API_HotlinkNameLen - 1 && units[i] != 0; ++i)
		name.push_back (units[i]);
	// A trailing high surrogate has lost its partner to the cut. With 254 letters followed by a
	// surrogate pair, the loop takes 255 units and this step drops the last, leaving 254.
	if (!name.empty () && name.back () >= 0xD800 && name.back () <= 0xDBFF)
		name.pop_back ();
	return GS::UniString (std::move (name));
}

bool HlHasPlacedInstance (const ProjectState& project, const API_Guid& node)
{
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		// The type is tested first because the hotlink member has meaning only for hotlink
		// elements.
		if (element != nullptr && element->element.header.type.typeID == API_HotlinkID && element->element.hotlink.hotlinkNodeGuid == node)
			return true;
	}
	return false;
}

// A nested node is placed with the node it nests in.
bool HlIsPlaced (const ProjectState& project, const HotlinkNodeData& node)
{
	// Climbs from the node through its parents and stops at the first one with an instance. A
	// parent guid that matches no node ends the climb.
	for (const HotlinkNodeData* at = &node; at != nullptr; at = FindHotlinkNode (project, at->parent))
		if (HlHasPlacedInstance (project, at->guid))
			return true;
	return false;
}

// Lists the instances in creation order. The result is a separate list, so callers can change
// elements while they walk it.
std::vector<API_Guid> HlInstancesOf (const ProjectState& project, const API_Guid& node)
{
	std::vector<API_Guid> instances;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element != nullptr && element->element.header.type.typeID == API_HotlinkID && element->element.hotlink.hotlinkNodeGuid == node)
			instances.push_back (guid);
	}
	return instances;
}

// The node and every node nested in it, parents first.
std::vector<API_Guid> HlNodeWithNested (const ProjectState& project, const API_Guid& node)
{
	// The list serves as its own queue: with B under A and C under B it grows from A to A, B and
	// then A, B, C. It is walked by index because push_back may move the storage. The project must
	// have hotlink data, which HlRemoveNode ensures by finding the node first.
	std::vector<API_Guid> result { node };
	for (size_t next = 0; next < result.size (); ++next)
		for (const HotlinkNodeData& other : project.hotlinks->nodes)
			if (other.parent == result[next])
				result.push_back (other.guid);
	return result;
}

void HlFillRecord (const HotlinkNodeData& node, API_HotlinkNode& record)
{
	record.guid = node.guid;
	record.type = node.type;
	record.storyRangeType = node.storyRange;
	record.refFloorInd = node.refFloorInd;
	// Clearing the whole array first, then copying at most one unit less than its length, leaves
	// the name terminated and no rest of a longer old name.
	std::fill (std::begin (record.name), std::end (record.name), GS::uchar_t (0));
	const std::u16string& name = node.name.ToUtf16 ();
	std::copy_n (name.begin (), std::min<size_t> (name.size (), API_HotlinkNameLen - 1), record.name);
	// The record owns its location, so the old one is freed before a new one is stored. The
	// pointer passed in must therefore be null or come from new.
	delete record.sourceLocation;
	record.sourceLocation = node.location.IsEmpty () ? nullptr : new IO::Location (node.location);
	record.storyInfo = node.storyInfo;
	record.parentNodeGuid = node.parent;
}

// The nodes a source file holds itself come along nested under the node made from it.
void HlAddNestedNodes (HotlinkData& data, const ProjectState& source, const API_Guid& sourceParent, const API_Guid& parent)
{
	// Copies one level of the source's tree and calls itself for the level below. sourceParent
	// finds the children in the source, while parent is the guid they hang under in the target.
	// data must not belong to source, since it grows while the source's nodes are walked.
	if (source.hotlinks == nullptr)
		return;
	for (const HotlinkNodeData& nested : source.hotlinks->nodes) {
		if (nested.parent != sourceParent)
			continue;
		// What the source shows of its own hotlinks: nodes it placed, with what nests in them.
		if (IsNullGuid (sourceParent) && !HlHasPlacedInstance (source, nested.guid))
			continue;
		HotlinkNodeData copy = nested;
		// A fresh guid keeps the nodes apart when the same file is hotlinked more than once. The
		// recursion needs both guids: the old to search the source, the new as parent of the
		// copies.
		copy.guid = NewGuid ();
		copy.parent = parent;
		data.nodes.push_back (copy);
		HlAddNestedNodes (data, source, nested.guid, copy.guid);
	}
}

// Outside Teamwork the right is always given; in a Teamwork project the hotlink management set
// must be reserved.
GSErrCode HlCheckTeamworkRight ()
{
	if (acstub::IsTeamworkProject () && !acstub::IsLockableObjectSetReserved (acstub::HotlinkManagementSet))
		return APIERR_NOACCESSRIGHT;
	return NoError;
}

// Break turns the proxies into independent elements before the instances are erased; Delete leaves
// them tied.
enum class HlRemoval { Break, Delete };

// Shared body of breaking and deleting. The order of the checks decides the answer when several
// fail: an unknown node is reported before a missing Teamwork right, and that before a missing
// undo scope.
GSErrCode HlRemoveNode (const char* function, const API_Guid* nodeGuid, HlRemoval removal)
{
	if (GSErrCode err = acstub::Call (function, HlGuidKey (nodeGuid)))
		return err;
	if (nodeGuid == nullptr)
		return APIERR_BADPARS;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		ProjectState& project = session.project;
		if (FindHotlinkNode (project, *nodeGuid) == nullptr)
			return APIERR_BADID;
		if (GSErrCode err = HlCheckTeamworkRight (); err != NoError)
			return err;
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		// Nodes and instances are gathered before anything changes, because the later steps remove
		// the very data these searches rely on.
		const std::vector<API_Guid> nodes = HlNodeWithNested (project, *nodeGuid);
		std::vector<API_Guid> instances;
		for (const API_Guid& node : nodes)
			for (const API_Guid& instance : HlInstancesOf (project, node))
				instances.push_back (instance);
		if (removal == HlRemoval::Break) {
			// The proxies stay as the user's own elements; only the instances go.
			for (const API_Guid& guid : project.elementOrder) {
				const ElementData* element = FindElement (project, guid);
				if (element == nullptr || std::find (instances.begin (), instances.end (), element->element.header.hotlinkGuid) == instances.end ())
					continue;
				// The stored element is const, so a copy is changed and put back. This has to come
				// before EraseWithDependents, while the elements still can be told by the guid of
				// their instance.
				ElementData untied = *element;
				untied.element.header.hotlinkGuid = APINULLGuid;
				untied.element.header.modiStamp = NextStamp (project);
				PutElement (project, untied);
				QueueEvent (session, APINotifyElement_Change, untied.element.header);
			}
			// The markers of the openings are in no creation order: they are untied with their openings.
			if (project.hotlinks != nullptr) {
				for (const HotlinkProxyTie& tie : project.hotlinks->proxies) {
					// Proxies untied by the loop above no longer carry the instance's guid and are
					// skipped here, so they do not get a second stamp.
					const ElementData* marker = FindElement (project, tie.proxy);
					if (marker == nullptr || marker->element.header.hotlinkGuid != tie.instance ||
						std::find (instances.begin (), instances.end (), tie.instance) == instances.end ())
						continue;
					ElementData untied = *marker;
					untied.element.header.hotlinkGuid = APINULLGuid;
					untied.element.header.modiStamp = NextStamp (project);
					PutElement (project, untied);
				}
			}
		}
		EraseWithDependents (session, instances);
		HotlinkData& data = EditHotlinks (project);
		// The ties go in both cases: after a break the former proxies have no instance left to
		// refer to.
		std::erase_if (data.proxies, [&] (const HotlinkProxyTie& tie) {
			return std::find (instances.begin (), instances.end (), tie.instance) != instances.end ();
		});
		erase_if (data.nodes, [&] (const HotlinkNodeData& node) { return std::find (nodes.begin (), nodes.end (), node.guid) != nodes.end (); });
	}
	// The block above has released the session lock by now, so the delivery does not run under it.
	DeliverPendingEvents ();
	return NoError;
}

}

namespace acstub {

// Sets or replaces the status reported for the path; an empty optional removes the override, and
// the file's own status counts again.
void SetHotlinkSourceStatusOverride (const GS::UniString& path, std::optional<Int32> status)
{
	HlStatusOverrides& overrides = TheHlStatusOverrides ();
	std::lock_guard lock (overrides.mutex);
	if (status.has_value ())
		overrides.byPath[path] = *status;
	else
		overrides.byPath.erase (path);
}

// Adds a module node from ready-made content without reading a file. The guid must be set and not
// yet used by an element or a node.
bool AddHotlinkModuleNode (const HotlinkModuleNodeSetup& setup)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (IsNullGuid (setup.guid) || FindElement (session.project, setup.guid) != nullptr ||
		FindHotlinkNode (session.project, setup.guid) != nullptr)
		return false;
	HotlinkNodeData node;
	node.guid = setup.guid;
	node.type = APIHotlink_Module;
	node.storyRange = setup.storyRange;
	node.refFloorInd = setup.refFloorInd;
	node.name = setup.name;
	node.location = setup.location;
	node.storyInfo = setup.storyInfo;
	for (const auto& [element, memo] : setup.content) {
		// Content is checked while the node is still a local variable, so a null guid halfway
		// through leaves the project unchanged.
		if (IsNullGuid (element.header.guid))
			return false;
		// The elements are shared and const, so a copied node refers to the same content instead
		// of duplicating it.
		node.content.push_back (std::make_shared<const ElementData> (ElementData { element, memo, APINULLGuid }));
	}
	EditHotlinks (session.project).nodes.push_back (std::move (node));
	return true;
}

// Records the tie only and leaves the element alone. ACAPI_Hotlink_GetHotlinkProxyElementTable
// lists the proxy only if its header names the same instance.
void TieHotlinkProxy (const API_Guid& proxy, const API_Guid& instance, const API_Guid& source)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	EditHotlinks (session.project).proxies.push_back ({ proxy, instance, source });
}

}

GSErrCode ACAPI_Hotlink_GetHotlinkRootNodeGuid (const API_HotlinkTypeID* type, API_Guid* rootNodeGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkRootNodeGuid", type != nullptr ? std::to_string (*type) : std::string ()))
		return err;
	if (type == nullptr || rootNodeGuid == nullptr || (*type != APIHotlink_Module && *type != APIHotlink_XRef))
		return APIERR_BADPARS;
	*rootNodeGuid = HotlinkRootGuid (*type);
	return NoError;
}

GSErrCode ACAPI_Hotlink_GetHotlinkNodeTree (const API_Guid* parentNodeGuid, GS::HashTable<API_Guid, GS::Array<API_Guid>>* tree)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkNodeTree", HlGuidKey (parentNodeGuid)))
		return err;
	if (parentNodeGuid == nullptr || tree == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	// The starting guid may be the root of a hotlink type, which is not looked up among the stored
	// nodes, or an ordinary node.
	std::optional<API_HotlinkTypeID> rootType;
	for (API_HotlinkTypeID type : { APIHotlink_Module, APIHotlink_XRef })
		if (*parentNodeGuid == HotlinkRootGuid (type))
			rootType = type;
	if (!rootType.has_value () && FindHotlinkNode (project, *parentNodeGuid) == nullptr)
		return APIERR_BADID;
	tree->Clear ();
	// Walks the tree level by level and gives each visited node an entry, leaves included: a root
	// over A over B yields root with A, A with B, and B with an empty array.
	std::vector<API_Guid> pending { *parentNodeGuid };
	for (size_t next = 0; next < pending.size (); ++next) {
		// Copied, not referenced: the push_back below may move the elements of pending.
		const API_Guid parent = pending[next];
		GS::Array<API_Guid> children;
		if (project.hotlinks != nullptr)
			for (const HotlinkNodeData& node : project.hotlinks->nodes) {
				// Top nodes are stored with a null parent rather than the root's guid, so the
				// first step from a root selects them by null parent and type. Later steps compare
				// parent guids.
				const bool under = next == 0 && rootType.has_value () ? IsNullGuid (node.parent) && node.type == *rootType : node.parent == parent;
				if (under) {
					children.Push (node.guid);
					pending.push_back (node.guid);
				}
			}
		tree->Put (parent, children);
	}
	return NoError;
}

GSErrCode ACAPI_Hotlink_GetHotlinkNodes (const API_HotlinkTypeID* type, GS::Array<API_Guid>* nodes, bool* includeUnplaced)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkNodes", type != nullptr ? std::to_string (*type) : std::string ()))
		return err;
	if (type == nullptr || nodes == nullptr || (*type != APIHotlink_Module && *type != APIHotlink_XRef))
		return APIERR_BADPARS;
	// A null pointer means placed nodes only. A nested node counts as placed when a node above it
	// has an instance.
	const bool unplacedToo = includeUnplaced != nullptr && *includeUnplaced;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	nodes->Clear ();
	if (session.project.hotlinks != nullptr)
		for (const HotlinkNodeData& node : session.project.hotlinks->nodes)
			if (node.type == *type && (unplacedToo || HlIsPlaced (session.project, node)))
				nodes->Push (node.guid);
	return NoError;
}

GSErrCode ACAPI_Hotlink_GetHotlinkNode (API_HotlinkNode* node, bool* includeUnplaced)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkNode", node != nullptr ? GuidText (node->guid) : std::string ()))
		return err;
	if (node == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const HotlinkNodeData* found = FindHotlinkNode (session.project, node->guid);
	// Unless unplaced nodes are asked for, an unplaced node gets the same answer as an unknown
	// guid.
	if (found == nullptr || ((includeUnplaced == nullptr || !*includeUnplaced) && !HlIsPlaced (session.project, *found)))
		return APIERR_BADID;
	HlFillRecord (*found, *node);
	return NoError;
}

GSErrCode ACAPI_Hotlink_GetHotlinkStoryInfo (API_HotlinkNode* node)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkStoryInfo", node != nullptr ? HlPathOf (node->sourceLocation).ToUTF8 () : std::string ()))
		return err;
	if (node == nullptr || node->sourceLocation == nullptr)
		return APIERR_BADPARS;
	// Only the location and the reference floor of the record are used; the node need not exist in
	// the project, so no session lock is taken.
	const HotlinkSource source = ReadHotlinkSource (HlPathOf (node->sourceLocation), node->refFloorInd);
	if (GSErrCode err = HlSourceError (source.status); err != NoError)
		return err;
	node->storyInfo = source.storyInfo;
	return NoError;
}

GSErrCode ACAPI_Hotlink_CreateHotlinkNode (API_HotlinkNode* node)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_CreateHotlinkNode", node != nullptr ? HlPathOf (node->sourceLocation).ToUTF8 () : std::string ()))
		return err;
	if (node == nullptr || (node->type != APIHotlink_Module && node->type != APIHotlink_XRef) ||
		(node->storyRangeType != APIHotlink_SingleStory && node->storyRangeType != APIHotlink_AllStories) || node->sourceLocation == nullptr ||
		node->sourceLocation->IsEmpty ())
		return APIERR_BADPARS;
	const GS::UniString path = HlPathOf (node->sourceLocation);
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		// Checked early to spare reading the file when the call cannot succeed.
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
	}
	// Read outside the lock: a large file should not hold up other callers.
	HotlinkSource source = ReadHotlinkSource (path, node->refFloorInd);
	if (GSErrCode err = HlSourceError (source.status); err != NoError)
		return err;
	// The project state of the source is read as well, because HlAddNestedNodes needs its nodes
	// and placed instances.
	ProjectState nestedSource;
	short activeStory = 0;
	ReadProjectFileAt (path.ToUTF8 (), nestedSource, activeStory);

	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The lock was free during the reading, so the undo scope may have ended since the first
	// check.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	HotlinkNodeData created;
	created.guid = NewGuid ();
	created.type = node->type;
	created.storyRange = node->storyRangeType;
	created.refFloorInd = node->refFloorInd;
	created.name = HlNameOf (node->name);
	created.location = path;
	created.storyInfo = source.storyInfo;
	created.content = std::move (source.content);
	created.designOptions = std::move (source.designOptions);
	HotlinkData& data = EditHotlinks (session.project);
	// Stored as a copy: created is still needed below, and adding the nested nodes may move what
	// the container holds.
	data.nodes.push_back (created);
	HlAddNestedNodes (data, nestedSource, APINULLGuid, created.guid);
	node->guid = created.guid;
	node->storyInfo = created.storyInfo;
	return NoError;
}

GSErrCode ACAPI_Hotlink_ModifyHotlinkNode (const API_HotlinkNode* node)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_ModifyHotlinkNode", node != nullptr ? GuidText (node->guid) : std::string ()))
		return err;
	if (node == nullptr || node->sourceLocation == nullptr || node->sourceLocation->IsEmpty () ||
		(node->storyRangeType != APIHotlink_SingleStory && node->storyRangeType != APIHotlink_AllStories))
		return APIERR_BADPARS;
	const GS::UniString path = HlPathOf (node->sourceLocation);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindHotlinkNode (session.project, node->guid) == nullptr)
		return APIERR_BADID;
	// A node is repointed only at a file that can be its source.
	if (GSErrCode err = HlSourceError (HotlinkSourceStatusOf (path)); err != NoError)
		return err;
	// Looked up anew in the data from EditHotlinks, since FindHotlinkNode gives only read access.
	// Content, story info and design options stay those of the former source until
	// ACAPI_Hotlink_UpdateHotlinkCache reads the new one; the type is not changed.
	HotlinkNodeData& stored = *EditHotlinks (session.project).nodes.Find (node->guid);
	stored.location = path;
	stored.name = HlNameOf (node->name);
	stored.storyRange = node->storyRangeType;
	stored.refFloorInd = node->refFloorInd;
	return NoError;
}

GSErrCode ACAPI_Hotlink_UpdateHotlinkCache (const API_Guid* nodeGuid, API_HotlinkCacheGenerator* generator)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_UpdateHotlinkCache", HlGuidKey (nodeGuid)))
		return err;
	// A generator is not accepted: the content comes from the node's source file alone.
	if (nodeGuid == nullptr || generator != nullptr)
		return APIERR_BADPARS;
	GS::UniString path;
	short refFloorInd = 0;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const HotlinkNodeData* node = FindHotlinkNode (session.project, *nodeGuid);
		if (node == nullptr)
			return APIERR_BADID;
		// Path and floor are copied out so that the file can be read without the lock and without
		// a pointer into the project.
		path = node->location;
		refFloorInd = node->refFloorInd;
	}
	HotlinkSource source = ReadHotlinkSource (path, refFloorInd);
	if (GSErrCode err = HlSourceError (source.status); err != NoError)
		return err;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		// The node may have been removed while the file was being read.
		if (FindHotlinkNode (session.project, *nodeGuid) == nullptr)
			return APIERR_BADID;
		HotlinkNodeData& stored = *EditHotlinks (session.project).nodes.Find (*nodeGuid);
		stored.content = std::move (source.content);
		stored.storyInfo = source.storyInfo;
		stored.designOptions = std::move (source.designOptions);
		// Must follow the assignment of the new design options, as the filter is fitted to what
		// the source offers now.
		KeepDesignOptionFilterWithin (stored.designOptionFilter, stored.designOptions);
		for (const API_Guid& instance : HlInstancesOf (session.project, *nodeGuid)) {
			// New content affects what each instance shows, so its proxies are settled before the
			// change is announced.
			SettleHotlinkProxies (session, instance);
			QueueEvent (session, APINotifyElement_Change, FindElement (session.project, instance)->element.header);
		}
	}
	DeliverPendingEvents ();
	return NoError;
}

GSErrCode ACAPI_Hotlink_BreakHotlinkNode (const API_Guid* nodeGuid)
{
	return HlRemoveNode ("ACAPI_Hotlink_BreakHotlinkNode", nodeGuid, HlRemoval::Break);
}

GSErrCode ACAPI_Hotlink_DeleteHotlinkNode (const API_Guid* nodeGuid)
{
	return HlRemoveNode ("ACAPI_Hotlink_DeleteHotlinkNode", nodeGuid, HlRemoval::Delete);
}

GSErrCode ACAPI_Hotlink_GetHotlinkInstances (const API_Guid* nodeGuid, GS::Array<API_Guid>* instances)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkInstances", HlGuidKey (nodeGuid)))
		return err;
	if (nodeGuid == nullptr || instances == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindHotlinkNode (session.project, *nodeGuid) == nullptr)
		return APIERR_BADID;
	// Cleared only after the checks, so a failed call leaves the caller's array as it was.
	// Instances of nested nodes are not included.
	instances->Clear ();
	for (const API_Guid& instance : HlInstancesOf (session.project, *nodeGuid))
		instances->Push (instance);
	return NoError;
}

GSErrCode ACAPI_Hotlink_GetHotlinkProxyElementTable (const API_Guid* hotlinkElementGuid, GS::HashTable<API_Guid, API_Guid>* proxyElementTable)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkProxyElementTable", HlGuidKey (hotlinkElementGuid)))
		return err;
	if (hotlinkElementGuid == nullptr || proxyElementTable == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	const ElementData* instance = FindElement (project, *hotlinkElementGuid);
	if (instance == nullptr || instance->element.header.type.typeID != API_HotlinkID)
		return APIERR_BADID;
	// A tie alone is not enough: proxies that are gone or whose header no longer names this
	// instance are passed over. The table maps the proxy to its source element.
	if (project.hotlinks != nullptr)
		for (const HotlinkProxyTie& tie : project.hotlinks->proxies)
			if (tie.instance == *hotlinkElementGuid)
				if (const ElementData* proxy = FindElement (project, tie.proxy); proxy != nullptr && proxy->element.header.hotlinkGuid == tie.instance)
					proxyElementTable->Put (tie.proxy, tie.source);
	return NoError;
}

GSErrCode ACAPI_Hotlink_GetHotlinkSourceStatus (const IO::Location* location, API_HotlinkSourceStatus* status)
{
	const GS::UniString path = HlPathOf (location);
	if (GSErrCode err = acstub::Call ("ACAPI_Hotlink_GetHotlinkSourceStatus", path.ToUTF8 ()))
		return err;
	if (location == nullptr || status == nullptr)
		return APIERR_BADPARS;
	{
		HlStatusOverrides& overrides = TheHlStatusOverrides ();
		std::lock_guard lock (overrides.mutex);
		// An override wins over the state of the file, which is then not examined.
		if (auto found = overrides.byPath.find (path); found != overrides.byPath.end ()) {
			*status = found->second;
			return NoError;
		}
	}
	*status = HotlinkSourceStatusOf (path);
	return NoError;
}

namespace {

// Both owner queries share this body and give the same answer. An element outside any hotlink is
// no error: the result is the hotlinkGuid of its header as stored.
GSErrCode HlOwnerOf (const char* function, const API_Guid* elementGuid, API_Guid* result)
{
	if (GSErrCode err = acstub::Call (function, HlGuidKey (elementGuid)))
		return err;
	if (elementGuid == nullptr || result == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, *elementGuid);
	if (element == nullptr)
		return APIERR_BADID;
	*result = element->element.header.hotlinkGuid;
	return NoError;
}

}

GSErrCode ACAPI_Hotlink_GetContainingHotlinkGuid (const API_Guid* elementGuid, API_Guid* hotlinkElementGuid)
{
	return HlOwnerOf ("ACAPI_Hotlink_GetContainingHotlinkGuid", elementGuid, hotlinkElementGuid);
}

GSErrCode ACAPI_Hotlink_GetHotLinkOwner (const API_Guid* elementGuid, API_Guid* ownerGuid)
{
	return HlOwnerOf ("ACAPI_Hotlink_GetHotLinkOwner", elementGuid, ownerGuid);
}

namespace acstub {

// Checks the choices against the design options read from the node's source, then replaces the
// node's filter and settles its instances.
GSErrCode SetHotlinkDesignOptionFilter (const API_Guid& nodeGuid, Int32 mode, const std::vector<HotlinkDesignOptionChoice>& activeOptions,
										const std::string& activeCombination)
{
	if (mode < 0 || mode > 2)
		return APIERR_BADPARS;
	// The user's change of the hotlink's settings changes its instances: a step of its own.
	return RunUserStep ("Hotlink Settings", [&] () -> GSErrCode {
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const HotlinkNodeData* node = FindHotlinkNode (session.project, nodeGuid);
		if (node == nullptr)
			return APIERR_BADID;
		const HotlinkDesignOptionContent& content = node->designOptions;
		HotlinkDesignOptionFilter filter;
		filter.mode = mode;
		// The filter is built aside and stored only when all names are valid, so a failure keeps
		// the old one.
		for (const HotlinkDesignOptionChoice& choice : activeOptions) {
			auto set = std::find_if (content.sets.begin (), content.sets.end (), [&] (const HotlinkDesignOptionSet& named) { return named.name == choice.setName; });
			if (set == content.sets.end () || std::find (set->options.begin (), set->options.end (), choice.optionName) == set->options.end ())
				return APIERR_BADNAME;
			// A set may be chosen only once: options "a" and "b" for the same set fail at the
			// second, even if both exist.
			if (std::any_of (filter.activeOptions.begin (), filter.activeOptions.end (), [&] (const auto& pair) { return pair.first == choice.setName; }))
				return APIERR_BADNAME;
			filter.activeOptions.emplace_back (choice.setName, choice.optionName);
		}
		// An empty text means no combination and is not looked up.
		if (!activeCombination.empty ()) {
			if (std::find (content.combinations.begin (), content.combinations.end (), activeCombination) == content.combinations.end ())
				return APIERR_BADNAME;
			filter.activeCombination = activeCombination;
		}
		EditHotlinks (session.project).nodes.Find (nodeGuid)->designOptionFilter = std::move (filter);
		for (const API_Guid& instance : HlInstancesOf (session.project, nodeGuid)) {
			SettleHotlinkProxies (session, instance);
			QueueEvent (session, APINotifyElement_Change, FindElement (session.project, instance)->element.header);
		}
		return NoError;
	});
}

}
