// The model checks of the hotlinks: each proxy element is tied to a live hotlink instance, the
// instance its header names is the one its tie names, each instance shows a node of the project,
// and the nodes' index names the nodes.
#include "Hotlinks/HotlinkState.hpp"

#include "Core/DomainHooks.hpp"

#include <unordered_map>

namespace acstub::model {

namespace {

void CheckHotlinkReferences (const ProjectState& project, std::vector<std::string>& broken)
{
	const auto isInstance = [&] (const API_Guid& guid) {
		const ElementData* instance = FindElement (project, guid);
		return instance != nullptr && instance->element.header.type.typeID == API_HotlinkID;
	};
	std::unordered_map<API_Guid, API_Guid> tiedTo;
	if (project.hotlinks != nullptr) {
		if (!project.hotlinks->nodes.IndexAgrees ())
			broken.push_back ("the index of the hotlink nodes does not agree with the nodes");
		for (const HotlinkProxyTie& tie : project.hotlinks->proxies) {
			tiedTo.emplace (tie.proxy, tie.instance);
			if (!isInstance (tie.instance))
				broken.push_back ("the proxy " + GuidText (tie.proxy) + " is tied to " + GuidText (tie.instance) + ", which is no hotlink instance");
			const ElementData* proxy = FindElement (project, tie.proxy);
			if (proxy == nullptr)
				broken.push_back ("a tie of the hotlink instance " + GuidText (tie.instance) + " names the proxy " + GuidText (tie.proxy) + ", which is no element");
			else if (proxy->element.header.hotlinkGuid != tie.instance)
				broken.push_back ("the proxy " + GuidText (tie.proxy) + " names the hotlink " + GuidText (proxy->element.header.hotlinkGuid) +
								  " in its header, its tie " + GuidText (tie.instance));
		}
	}
	for (const auto& [guid, element] : project.elements) {
		if (element == nullptr)
			continue;	// the core's check names it
		const API_Guid& hotlink = element->element.header.hotlinkGuid;
		if (!IsNullGuid (hotlink) && !isInstance (hotlink))
			broken.push_back ("the element " + GuidText (guid) + " belongs to the hotlink " + GuidText (hotlink) + ", which is no hotlink instance");
		if (element->element.header.type.typeID == API_HotlinkID && FindHotlinkNode (project, element->element.hotlink.hotlinkNodeGuid) == nullptr)
			broken.push_back ("the hotlink instance " + GuidText (guid) + " shows the node " + GuidText (element->element.hotlink.hotlinkNodeGuid) +
							  ", which the project lacks");
	}
}

const DomainRegistration HotlinkChecks ({ "hotlinkReferences", 452, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CheckHotlinkReferences });

}

}
