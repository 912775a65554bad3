// Deleting elements, inside an undoable step only.
#include "Elements/ElementDeletion.hpp"

#include "Elements/ElementAccess.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/MarkerViews.hpp"
#include "Elements/OpeningMarkers.hpp"

#include "ACAPI/APIElements.hpp"
#include "StandIn/Calls.hpp"

#include <unordered_set>

using namespace acstub::model;

namespace {

// The element this one lives in; null for an element of its own.
API_Guid DeletionOwnerOf (const ElementData& data)
{
	const StoredRecord& element = data.element;
	if (!IsNullGuid (element.header.hotlinkGuid))
		return element.header.hotlinkGuid;	// what a hotlink instance brought in
	if (element.header.type.typeID == API_SectElemID)
		return element.sectElem.parentGuid;
	if (element.header.type.typeID == API_LabelID)
		return element.label.parent;	// an associative label goes with what it labels
	return HostElementOf (data);
}

// The listed guids, then everything that lives in one of them, at any depth, in creation order.
std::vector<API_Guid> DeletionWithDependents (const ProjectState& project, const std::vector<API_Guid>& guids)
{
	std::vector<API_Guid> result = guids;
	std::unordered_set<API_Guid> gone (guids.begin (), guids.end ());
	for (bool grew = true; grew;) {
		grew = false;
		for (const API_Guid& guid : project.elementOrder) {
			if (gone.count (guid) > 0)
				continue;
			const API_Guid owner = DeletionOwnerOf (*project.elements.at (guid));
			if (!IsNullGuid (owner) && gone.count (owner) > 0) {
				gone.insert (guid);
				result.push_back (guid);
				grew = true;
			}
		}
	}
	return result;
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

GSErrCode CheckDeletable (const Session& session, const API_Guid& guid)
{
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element) || IsOpeningMarker (*element))
		return APIERR_BADID;
	return CheckElementEditable (session.project, *element);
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
		for (const API_Guid& guid : elemGuids) {
			const bool external = FindElement (session.project, guid) == nullptr && FindExternalElement (session.project, guid) != nullptr;
			if (GSErrCode refused = external ? CheckExternalDeletable (session.project, guid) : CheckDeletable (session, guid); refused != NoError)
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
