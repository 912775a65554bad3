// Element locks: an element locked as the user does with Edit > Locking, or lying on a locked
// layer, cannot be changed.
#include "StandIn/Teamwork.hpp"
#include "Elements/OpeningMarkers.hpp"

#include "Elements/ElementStore.hpp"

#include "ACAPI/APIErrors.hpp"

namespace acstub::model {

namespace {

bool IsOnLockedLayer (const ProjectState& project, const ElementData& element)
{
	const AttributeData* layer = FindAttribute (project, API_LayerID, element.element.header.layer);
	return layer != nullptr && (layer->attribute.header.flags & APILay_Locked) != 0;
}

}

// A marker is as editable as its window or door.
GSErrCode CheckElementEditable (const ProjectState& project, const ElementData& element)
{
	const ElementData* opening = IsOpeningMarker (element) ? FindElement (project, element.element.object.owner) : nullptr;
	for (const ElementData* checked : { &element, opening }) {
		if (checked == nullptr)
			continue;
		if (IsOnLockedLayer (project, *checked))
			return APIERR_LAYERLOCKED;
		if (checked->locked)
			return APIERR_NOACCESSRIGHT;
		// In Teamwork only the member holding an element may change it.
		const short holder = acstub::ElementHolder (checked->element.header.guid);
		if (holder != 0 && holder != acstub::CurrentTeamworkMember ())
			return APIERR_NOACCESSRIGHT;
	}
	return NoError;
}

GSErrCode CheckElementContent (const ProjectState&, const ElementData&)
{
	return NoError;
}

}

using namespace acstub::model;

namespace acstub {

bool SetElementLocked (const API_Guid& guid, bool locked)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, guid);
	if (stored == nullptr)
		return false;
	if (stored->locked != locked) {
		ElementData changed = *stored;
		changed.locked = locked;
		PutElement (session.project, std::move (changed));
	}
	return true;
}

bool IsElementLocked (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, guid);
	return stored != nullptr && stored->locked;
}

}
