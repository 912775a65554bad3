// Deleting elements, inside an undoable step only.
#include "Elements/ElementDeletion.hpp"

#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/MarkerViews.hpp"
#include "Elements/OpeningMarkers.hpp"

#include "ACAPI/APIElements.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <unordered_set>

using namespace acstub::model;

namespace {

// Calls visit (element) for each element that goes with owner when owner is deleted.
template <typename Visit>
void ForEachDependent (const ProjectState& project, const API_Guid& owner, Visit&& visit)
{
	for (const GuidListIndex* index : { &project.inhabitants, &project.dependents }) {
		const auto listed = index->find (owner);
		if (listed == index->end ())
			continue;
		for (const API_Guid& guid : listed->second)
			if (const ElementData* element = FindElement (project, guid);
				element != nullptr && !IsOpeningMarker (*element) && DeletionOwnerOf (*element) == owner)
				visit (*element);
	}
	// A stair's or railing's parts name no owner in their records: its memo lists them.
	if (const ElementData* data = FindElement (project, owner); data != nullptr)
		for (const ElementData* part : ListedPartsOf (project, *data))
			visit (*part);
}

// The listed guids, then everything that lives in one of them, at any depth, found through the
// indexes of what lives in and goes with elements. They come in the order of passes over the
// creation order that would each take what lives in what was taken so far: an element comes in
// the pass of its owner when it was created after it, else in the next, and in creation order
// within a pass.
std::vector<API_Guid> DeletionWithDependents (const ProjectState& project, const std::vector<API_Guid>& guids)
{
	struct Taken {
		UInt32   pass;	// 0: listed
		UInt32   creationIndex;
		API_Guid guid;
	};
	std::unordered_set<API_Guid> gone (guids.begin (), guids.end ());
	std::vector<Taken> taken;
	for (const API_Guid& guid : guids)
		taken.push_back ({ 0, 0, guid });
	for (size_t next = 0; next < taken.size (); ++next) {
		const Taken owner = taken[next];
		ForEachDependent (project, owner.guid, [&] (const ElementData& element) {
			const API_Guid& guid = element.element.header.guid;
			if (!gone.insert (guid).second)
				return;
			const UInt32 pass = owner.pass == 0 ? 1 : owner.pass + (owner.creationIndex < element.creationIndex ? 0 : 1);
			taken.push_back ({ pass, element.creationIndex, guid });
		});
	}
	std::sort (taken.begin () + std::ptrdiff_t (guids.size ()), taken.end (), [] (const Taken& a, const Taken& b) {
		return a.pass != b.pass ? a.pass < b.pass : a.creationIndex < b.creationIndex;
	});
	std::vector<API_Guid> result;
	result.reserve (taken.size ());
	for (const Taken& element : taken)
		result.push_back (element.guid);
	return result;
}

// An element set lets go of the elements that went; the set stays, for its add-on to delete.
void DropGoneSetMembers (ProjectState& project, const std::unordered_set<API_Guid>& gone)
{
	const auto went = [&] (const API_Guid& member) { return gone.count (member) != 0; };
	std::vector<API_Guid> holding;
	for (const ElementSetData& set : project.elementSets)
		if (std::any_of (set.members.begin (), set.members.end (), went))
			holding.push_back (set.guid);
	for (const API_Guid& guid : holding)
		std::erase_if (project.elementSets.Edit (guid)->members, went);
}

std::string DeletionListKey (const GS::Array<API_Guid>& guids)
{
	std::string key;
	for (const API_Guid& guid : guids)
		key += (key.empty () ? "" : ",") + GuidText (guid);
	return key;
}

}

namespace acstub::model {

GSErrCode CheckDeletable (const Session& session, const API_Guid& guid, const std::unordered_set<API_Guid>& deleted)
{
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element) || IsOpeningMarker (*element))
		return APIERR_BADID;
	if (GSErrCode locked = CheckElementEditable (session.project, *element); locked != NoError)
		return locked;
	return CheckDeletableAlone (session.project, *element, deleted);
}

void EraseWithDependents (Session& session, const std::vector<API_Guid>& guids)
{
	ProjectState& project = session.project;
	std::vector<API_Guid> erased = DeletionWithDependents (project, guids);
	std::unordered_set<API_Guid> gone (erased.begin (), erased.end ());
	// Points go from the dimensions before their elements do, so the dimensions re-measure what
	// remains; a dropped dimension takes its own labels along.
	std::vector<API_Guid> changed;
	for (;;) {
		DimensionsAfterDeletion dimensions = DropDimensionPointsOn (project, gone);
		changed.insert (changed.end (), dimensions.changed.begin (), dimensions.changed.end ());
		if (dimensions.dropped.empty ())
			break;
		erased.insert (erased.end (), dimensions.dropped.begin (), dimensions.dropped.end ());
		erased = DeletionWithDependents (project, erased);
		gone.insert (erased.begin (), erased.end ());
	}
	// Parts that may go alone leave the lists of their owners in the same step.
	DropGoneParts (project, gone, changed);
	for (const API_Guid& guid : changed)
		if (gone.count (guid) == 0)
			QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
	for (const API_Guid& guid : erased) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr)
			continue;
		QueueEvent (session, APINotifyElement_Delete, element->element.header);
		if (TheMarkerViewHooks ().erased != nullptr)
			TheMarkerViewHooks ().erased (session, *element);
		EraseElement (project, guid);
	}
	DropGoneSetMembers (project, gone);
	// The analytical supports, links and loads on a member that went go with it.
	const std::vector<API_Guid> externals = ExternalDependentsOf (project, gone);
	for (const API_Guid& guid : externals)
		if (const ExternalElementData* external = FindExternalElement (project, guid); external != nullptr)
			QueueEvent (session, APINotifyElement_Delete, external->header);
	EraseExternalElements (project, externals);
}

}

GSErrCode ACAPI_Element_Delete (const GS::Array<API_Guid>& elemGuids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Delete", [&] { return DeletionListKey (elemGuids); }))
		return err;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		std::vector<API_Guid> elements;
		std::vector<API_Guid> externals;
		const std::unordered_set<API_Guid> listed (elemGuids.begin (), elemGuids.end ());
		for (const API_Guid& guid : elemGuids) {
			const bool external = FindElement (session.project, guid) == nullptr && FindExternalElement (session.project, guid) != nullptr;
			if (GSErrCode refused = external ? CheckExternalDeletable (session.project, guid) : CheckDeletable (session, guid, listed); refused != NoError)
				return refused;
			(external ? externals : elements).push_back (guid);
		}
		for (const API_Guid& guid : externals) {
			if (const ExternalElementData* found = FindExternalElement (session.project, guid); found != nullptr)
				QueueEvent (session, APINotifyElement_Delete, found->header);
		}
		EraseExternalElements (session.project, externals);
		// What a section shows of an external element goes with it.
		elements.insert (elements.end (), externals.begin (), externals.end ());
		EraseWithDependents (session, elements);
	}
	DeliverPendingEvents ();
	return NoError;
}
