// The hotlinks of the project: nodes with the content read from their source files, and the ties
// of proxy elements to the source elements they were made from. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"
#include "Core/ProjectState.hpp"

#include "ACAPI/APIHotlinks.hpp"

#include <optional>
#include <string>
#include <vector>

namespace acstub::model {

struct HotlinkNodeData {
	API_Guid                  guid {};
	API_HotlinkTypeID         type = APIHotlink_Module;
	API_HotlinkStoryRangeType storyRange = APIHotlink_AllStories;
	short                     refFloorInd = 0;
	GS::UniString             name;			// at most 255 UTF-16 units
	GS::UniString             location;		// the source file's path as given; empty: none
	API_Guid                  parent {};		// null: nested right under the type's root
	API_HotlinkStoryInfo      storyInfo {};
	std::vector<ElementPtr>   content;		// the source's floor plan elements, in its creation order
	HotlinkDesignOptionContent designOptions;	// the source's, by name
	HotlinkDesignOptionFilter  designOptionFilter;	// what the node shows of them
};

// A proxy element of a placed instance, and the source element it shows.
struct HotlinkProxyTie {
	API_Guid proxy;
	API_Guid instance;
	API_Guid source;
};

struct HotlinkNodeKeys {
	static API_Guid GuidOf (const HotlinkNodeData& node) { return node.guid; }
};

struct HotlinkData {
	IndexedList<HotlinkNodeData, HotlinkNodeKeys> nodes;	// creation order
	std::vector<HotlinkProxyTie> proxies;	// placement order
};

// The fixed guid of the root node of each type: roots are no nodes of the project's own.
API_Guid HotlinkRootGuid (API_HotlinkTypeID type);

const HotlinkNodeData* FindHotlinkNode (const ProjectState& project, const API_Guid& guid);

// What a source file holds: its content and story data, or the status that tells why not.
struct HotlinkSource {
	API_HotlinkSourceStatus status = APIHotlinkSourceStatus_Missing;
	std::vector<ElementPtr> content;
	API_HotlinkStoryInfo    storyInfo {};
	HotlinkDesignOptionContent designOptions;
	std::string             problem;
};
HotlinkSource ReadHotlinkSource (const GS::UniString& path, short refFloorInd);
API_HotlinkSourceStatus HotlinkSourceStatusOf (const GS::UniString& path);

// Lays out the proxies of the instance anew from its node's content and its placement, keeping
// the guid of every proxy whose source element is still there; proxies of gone sources go.
void SettleHotlinkProxies (Session& session, const API_Guid& instance);

// The node's design option table in the project file; its filter loses names the content lacks.
bool HasHotlinkDesignOptions (const HotlinkNodeData& node);
Json HotlinkDesignOptionsJson (const HotlinkNodeData& node);
void ReadHotlinkDesignOptions (const Json& json, const std::string& where, HotlinkNodeData& node);
void KeepDesignOptionFilterWithin (HotlinkDesignOptionFilter& filter, const HotlinkDesignOptionContent& content);
// Whether the node shows the source element: elements of the main model always, those of an
// option only when its filter chooses that option.
bool HotlinkShowsSourceElement (const HotlinkNodeData& node, const API_Guid& source);

// Changes the hotlink data of the project, through a copy where the data is shared (with undo
// steps or an editing mode): in place where the project alone holds it.
HotlinkData& EditHotlinks (ProjectState& project);

}
