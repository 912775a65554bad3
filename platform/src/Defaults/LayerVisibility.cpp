// Hiding and showing a layer as the user does in the layer settings.
#include "Core/ProjectState.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "StandIn/Project.hpp"

namespace acstub {

bool SetLayerHidden (API_AttributeIndex layer, bool hidden)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	for (model::AttributeData& attribute : session.project.attributes[API_LayerID]) {
		if (attribute.attribute.header.index != layer)
			continue;
		GSFlags& flags = attribute.attribute.header.flags;
		flags = hidden ? (flags | APILay_Hidden) : (flags & ~APILay_Hidden);
		return true;
	}
	return false;
}

}
