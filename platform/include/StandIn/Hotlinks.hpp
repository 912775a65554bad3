// The hotlink side of the stand-in that tests set up. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIHotlinks.hpp"
#include "GSRoot/UniString.hpp"
#include "StandIn/Project.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace acstub {

// The name of the Teamwork lockable object set that breaking and deleting hotlink nodes need.
inline constexpr const char* HotlinkManagementSet = "HotlinkManagement";

// Makes ACAPI_Hotlink_GetHotlinkSourceStatus answer the status for the path (any 32-bit value,
// also one outside the named statuses) instead of looking at the file; none: look again. Every
// override goes with a reset of the whole stand-in.
void SetHotlinkSourceStatusOverride (const GS::UniString& path, std::optional<Int32> status);

// What a hotlink node shows of its source's design options, set as a person does in the hotlink's
// settings: mode 0 the main model only, 1 the given option of each named set (the other sets show
// none), 2 the given combination. The node's instances show the chosen elements at once, in an undo
// step of its own titled "Hotlink Settings".
// APIERR_BADID for no node of the guid, APIERR_BADNAME for a set, option or combination the source
// lacks (or two options of one set), APIERR_BADPARS for another mode, APIERR_REFUSEDCMD while an
// add-on command changes the model.
struct HotlinkDesignOptionChoice {
	std::string setName;
	std::string optionName;
};
GSErrCode SetHotlinkDesignOptionFilter (const API_Guid& node, Int32 mode, const std::vector<HotlinkDesignOptionChoice>& activeOptions,
										const std::string& activeCombination);

// A module node as a project file keeps it: the source file's location and the floor plan
// elements last read from it (each with its guid of the source), whether or not the file is on
// this machine. For fixtures and the sample project, which fix their own guids.
struct HotlinkModuleNodeSetup {
	API_Guid                  guid {};
	GS::UniString             name;
	GS::UniString             location;
	API_HotlinkStoryRangeType storyRange = APIHotlink_AllStories;
	short                     refFloorInd = 0;
	API_HotlinkStoryInfo      storyInfo {};
	std::vector<std::pair<API_Element, ElementMemoData>> content;
};
// False when the guid is null or taken, or a content element has no guid of its own.
bool AddHotlinkModuleNode (const HotlinkModuleNodeSetup& setup);
// Records that the proxy element, placed through the instance, shows the source element of the
// instance's node (what the proxy table answers).
void TieHotlinkProxy (const API_Guid& proxy, const API_Guid& instance, const API_Guid& source);

}
