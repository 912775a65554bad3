// The shared classification forms; see the header.
#include "Commands/Classification/Elements/ClassificationForms.hpp"

#include "Framework/CommandBase.hpp"

GS::ObjectState CreateClassificationIdObjectState (const API_Guid& systemGuid, const API_Guid& itemGuid, NullItem nullItem)
{
	GS::ObjectState classificationId;
	classificationId.Add ("classificationSystemId", CreateGuidObjectState (systemGuid));
	// The item is omitted in one case only: it is null and the caller passed LeftOut. A null item
	// with Written still yields both ids.
	if (nullItem == NullItem::Written || itemGuid != APINULLGuid)
		classificationId.Add ("classificationItemId", CreateGuidObjectState (itemGuid));
	return classificationId;
}

std::vector<RequestedClassificationSystem> ReadRequestedClassificationSystems (const GS::ObjectState& parameters, const char* field)
{
	ObjectItems entries;
	GetObjectItems (parameters, field, entries);
	std::vector<RequestedClassificationSystem> systems;
	systems.reserve (entries.size ());
	for (const GS::ObjectState& entry : entries) {
		const GS::ObjectState* id = entry.GetObject ("classificationSystemId");
		// An entry without the id object is kept with hasId false instead of being dropped. The
		// result thus stays in step with the request by index, and callers can put an error at the
		// right position.
		systems.push_back ({ id != nullptr, id != nullptr ? GetGuidFromObjectState (*id) : APINULLGuid });
	}
	return systems;
}
