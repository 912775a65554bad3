// The hotlinks of the project: their place in the project file, what source files give, and the
// proxy elements that placed instances show.
#include "Hotlinks/HotlinkState.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Files/ProjectFile.hpp"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace acstub::model {

namespace {

// SaveHotlinks and LoadHotlinks share these tables, so a changed text would no longer match files
// already written.
const FileName<API_HotlinkTypeID> HotlinkTypeNames[] = { { APIHotlink_Module, "Module" }, { APIHotlink_XRef, "XRef" } };
const FileName<API_HotlinkStoryRangeType> HotlinkStoryRangeNames[] = { { APIHotlink_SingleStory, "SingleStory" },
																		{ APIHotlink_AllStories, "AllStories" } };

// Elements that make views of their own (and so databases) stay out of a hotlink's content, as do
// the source's own hotlink instances: their proxies come along as elements.
bool HlTakenIntoContent (const ElementData& element)
{
	// Content holds only elements with a null database, the same value SettleHotlinkProxies gives
	// to the proxies.
	if (!IsNullGuid (element.database))
		return false;
	switch (element.element.header.type.typeID) {
		case API_HotlinkID:
		case API_CutPlaneID:
		case API_DetailID:
		case API_ElevationID:
		case API_InteriorElevationID:
		case API_WorksheetID:
		case API_ChangeMarkerID:
			return false;
		default:
			return true;
	}
}

Json HlStoryInfoToJson (const API_HotlinkStoryInfo& info)
{
	return { { "firstStory", info.firstStory }, { "lastStory", info.lastStory }, { "storyCount", info.storyCount },
			 { "refStoryLevel", info.refStoryLevel } };
}

API_HotlinkStoryInfo HlStoryInfoFromJson (const Json& json, const std::string& where)
{
	API_HotlinkStoryInfo info {};
	info.firstStory = ReadIntegerValue<short> (Member (json, "firstStory", where), where + ".firstStory");
	info.lastStory = ReadIntegerValue<short> (Member (json, "lastStory", where), where + ".lastStory");
	info.storyCount = ReadIntegerValue<Int32> (Member (json, "storyCount", where), where + ".storyCount");
	info.refStoryLevel = ReadNumber (Member (json, "refStoryLevel", where), where + ".refStoryLevel");
	return info;
}

// With neither nodes nor ties the file gets no "hotlinks" member at all, which LoadHotlinks turns
// back into a null store. Nodes are written in list order, and LoadHotlinks relies on finding a
// parent before its children.
void SaveHotlinks (const ProjectState& project, short, Json& file)
{
	if (project.hotlinks == nullptr || (project.hotlinks->nodes.empty () && project.hotlinks->proxies.empty ()))
		return;
	Json nodes = Json::array ();
	for (const HotlinkNodeData& node : project.hotlinks->nodes) {
		Json item = { { "guid", GuidText (node.guid) },
					  { "type", FileNameOf (HotlinkTypeNames, node.type) },
					  { "storyRange", FileNameOf (HotlinkStoryRangeNames, node.storyRange) },
					  { "refFloorInd", node.refFloorInd },
					  { "name", node.name.ToUTF8 () },
					  { "location", node.location.ToUTF8 () },
					  { "parent", OptionalGuid (node.parent) },
					  { "storyInfo", HlStoryInfoToJson (node.storyInfo) } };
		Json content = Json::array ();
		for (const ElementPtr& element : node.content)
			content.push_back (ElementFileValue (*element));
		item["content"] = std::move (content);
		// Optional in the file: LoadHotlinks leaves the node's defaults where the member is
		// absent.
		if (HasHotlinkDesignOptions (node))
			item["designOptions"] = HotlinkDesignOptionsJson (node);
		nodes.push_back (std::move (item));
	}
	Json proxies = Json::array ();
	for (const HotlinkProxyTie& tie : project.hotlinks->proxies)
		proxies.push_back ({ { "proxy", GuidText (tie.proxy) }, { "instance", GuidText (tie.instance) }, { "source", GuidText (tie.source) } });
	file["hotlinks"] = { { "nodes", std::move (nodes) }, { "proxies", std::move (proxies) } };
}

// The old store is dropped first and the new one is built aside, reaching the project only once
// everything is read. A throw on the way therefore leaves the project without hotlinks rather than
// with half of them.
void LoadHotlinks (const Json& file, ProjectState& project, short&)
{
	project.hotlinks.reset ();
	auto found = file.find ("hotlinks");
	if (found == file.end ())
		return;
	const Json& hotlinks = *found;
	if (!hotlinks.is_object ())
		throw std::runtime_error ("hotlinks: expected an object");
	auto data = std::make_shared<HotlinkData> ();
	ForEachListed (hotlinks, "nodes", [&] (const Json& item, const std::string& where) {
		const std::string at = "hotlinks." + where;
		HotlinkNodeData node;
		node.guid = ReadGuid (Member (item, "guid", at), at + ".guid");
		// A node's guid must be non-null and differ from those of the nodes before it and of the
		// project's elements. The latter test works only because the elements are loaded earlier.
		if (IsNullGuid (node.guid) || FindElement (project, node.guid) != nullptr ||
			data->nodes.Contains (node.guid))
			throw std::runtime_error (at + ".guid: missing or used twice");
		node.type = FileIdOf (HotlinkTypeNames, Member (item, "type", at), at + ".type");
		node.storyRange = FileIdOf (HotlinkStoryRangeNames, Member (item, "storyRange", at), at + ".storyRange");
		node.refFloorInd = ReadIntegerValue<short> (Member (item, "refFloorInd", at), at + ".refFloorInd");
		node.name = GS::UniString (ReadText (Member (item, "name", at), at + ".name"));
		node.location = GS::UniString (ReadText (Member (item, "location", at), at + ".location"));
		node.parent = ReadOptionalGuid (item, "parent", at);
		// The node itself joins the list only at the end of its entry, so it can't be its own
		// parent, and no cycle of parents can come out of a file.
		if (!IsNullGuid (node.parent) &&
			!data->nodes.Contains (node.parent))
			throw std::runtime_error (at + ".parent: no node listed before it");
		node.storyInfo = HlStoryInfoFromJson (Member (item, "storyInfo", at), at + ".storyInfo");
		// Content elements belong to the node alone and are not put among the project's elements;
		// only the proxies made from them are.
		ForEachListed (item, "content", [&] (const Json& element, const std::string& elementWhere) {
			node.content.push_back (std::make_shared<const ElementData> (ElementFromFileValue (element, at + "." + elementWhere)));
		});
		if (item.contains ("designOptions"))
			ReadHotlinkDesignOptions (item["designOptions"], at + ".designOptions", node);
		data->nodes.push_back (std::move (node));
	});
	// Ties are taken as listed. Whether they name a live proxy and instance is for
	// CheckHotlinkReferences to tell.
	ForEachListed (hotlinks, "proxies", [&] (const Json& item, const std::string& where) {
		const std::string at = "hotlinks." + where;
		HotlinkProxyTie tie;
		tie.proxy = ReadGuid (Member (item, "proxy", at), at + ".proxy");
		tie.instance = ReadGuid (Member (item, "instance", at), at + ".instance");
		tie.source = ReadGuid (Member (item, "source", at), at + ".source");
		data->proxies.push_back (tie);
	});
	project.hotlinks = std::move (data);
}

// The root guids count as held although no node of the project stands for them, even when there is
// no hotlink store.
bool HoldsHotlinkGuid (const ProjectState& project, const API_Guid& guid)
{
	if (guid == HotlinkRootGuid (APIHotlink_Module) || guid == HotlinkRootGuid (APIHotlink_XRef))
		return true;
	return FindHotlinkNode (project, guid) != nullptr;
}

// After the elements (400), which the instances and proxies are.
// The file part follows the hotlink store alone.
bool SameHotlinkStore (const ProjectState& a, const ProjectState& b)
{
	// Compares the pointers, not the contents. That suffices because EditHotlinks gives a shared
	// store a new copy before a change; two equal but separate stores count as different.
	return a.hotlinks == b.hotlinks;
}

const DomainRegistration HotlinksDomain ({ "hotlinks", 450, nullptr, nullptr, SaveHotlinks, LoadHotlinks, HoldsHotlinkGuid, nullptr, nullptr,
										nullptr, SameHotlinkStore });

// An unknown or null node guid gives APIERR_BADID; a node that exists but has another type than
// the instance states gives APIERR_BADPARS.
GSErrCode CheckHotlinkInstanceNode (const Session& session, const ElementData& instance)
{
	const HotlinkNodeData* node = FindHotlinkNode (session.project, instance.element.hotlink.hotlinkNodeGuid);
	if (node == nullptr)
		return APIERR_BADID;
	if (instance.element.hotlink.type != node->type)
		return APIERR_BADPARS;
	return NoError;
}

// The value itself is of no use: its initialiser runs during static initialisation and hands the
// element code the two functions it calls for hotlink instances.
const bool HotlinkHooksSet = [] {
	SetHotlinkInstanceHooks ({ CheckHotlinkInstanceNode, SettleHotlinkProxies });
	return true;
} ();

// A file that stat can't reach gives false, as its absence is another status. For a file with mode
// 0200, access lets root read, but no read bit is set, so the result is still true.
bool HlHasNoReadRight (const std::string& path)
{
	struct stat info {};
	if (::stat (path.c_str (), &info) != 0)
		return false;
	// The permission bits tell also where the process could read anyway (run as root).
	return ::access (path.c_str (), R_OK) != 0 || (info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0;
}

}

API_Guid HotlinkRootGuid (API_HotlinkTypeID type)
{
	// Asked for every new guid of the project: made once.
	static const API_Guid module = APIGuidFromString ("5C8D3E0A-7A51-4C2B-9E27-2F1D0B6A0001");
	static const API_Guid xref = APIGuidFromString ("5C8D3E0A-7A51-4C2B-9E27-2F1D0B6A0002");
	// Every type other than XRef gets the module root.
	return type == APIHotlink_XRef ? xref : module;
}

// The pointer leads into the store the project holds at the moment. After EditHotlinks it may show
// the old copy or nothing valid, so look the node up again then.
const HotlinkNodeData* FindHotlinkNode (const ProjectState& project, const API_Guid& guid)
{
	if (project.hotlinks == nullptr || IsNullGuid (guid))
		return nullptr;
	return project.hotlinks->nodes.Find (guid);
}

// Drops the ties in which the element is the proxy or the instance; a match with the source is not
// looked at. The elements themselves stay.
void ForgetHotlinkTiesOf (ProjectState& project, const API_Guid& element)
{
	if (project.hotlinks == nullptr)
		return;
	const auto names = [&] (const HotlinkProxyTie& tie) { return tie.proxy == element || tie.instance == element; };
	// Tested on the shared store first, so that an element without ties doesn't cause a copy of
	// the whole store.
	if (std::none_of (project.hotlinks->proxies.begin (), project.hotlinks->proxies.end (), names))
		return;
	std::erase_if (EditHotlinks (project).proxies, names);
}

// If an undo step holds the same store, the count is 2 and the project moves to a copy, leaving
// the step's store untouched. A missing store is created empty. The cast is allowed since the
// stores here and in LoadHotlinks are made as non-const objects. Copied nodes still share their
// content elements, which are const.
HotlinkData& EditHotlinks (ProjectState& project)
{
	// Made by this function and held by the project alone: no one else sees the change.
	if (project.hotlinks != nullptr && project.hotlinks.use_count () == 1)
		return const_cast<HotlinkData&> (*project.hotlinks);
	auto copy = project.hotlinks != nullptr ? std::make_shared<HotlinkData> (*project.hotlinks) : std::make_shared<HotlinkData> ();
	HotlinkData& data = *copy;
	project.hotlinks = std::move (copy);
	return data;
}

// The order matters: HlHasNoReadRight says nothing about an absent file, and the look into the
// file comes only after it is known to be readable. A failing existence test counts as missing,
// without a throw.
API_HotlinkSourceStatus HotlinkSourceStatusOf (const GS::UniString& path)
{
	const std::string file = path.ToUTF8 ();
	std::error_code error;
	if (file.empty () || !std::filesystem::exists (file, error))
		return APIHotlinkSourceStatus_Missing;
	if (HlHasNoReadRight (file))
		return APIHotlinkSourceStatus_NotAccessible;
	if (!LooksLikeProjectFile (file))
		return APIHotlinkSourceStatus_Incompatible;
	return APIHotlinkSourceStatus_Available;
}

// Content and story data are filled only when the status stays Available. `refFloorInd` serves the
// reference level alone: elements of all stories are taken, and SettleHotlinkProxies picks by
// story later.
HotlinkSource ReadHotlinkSource (const GS::UniString& path, short refFloorInd)
{
	HotlinkSource source;
	source.status = HotlinkSourceStatusOf (path);
	if (source.status != APIHotlinkSourceStatus_Available)
		return source;
	ProjectState project;
	short activeStory = 0;
	// A file may look like a project file and still fail to read; it then counts as incompatible,
	// and `problem` tells why.
	source.problem = ReadProjectFileAt (path.ToUTF8 (), project, activeStory);
	if (!source.problem.empty ()) {
		source.status = APIHotlinkSourceStatus_Incompatible;
		return source;
	}
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || !HlTakenIntoContent (*element))
			continue;
		// Shares the element with the local project, so it lives on when that project goes at the
		// end of the function.
		source.content.push_back (project.elements.at (guid));
		// A window's or door's marker is no element of the list by itself: it comes with its opening,
		// so that the opening's proxy gets a marker proxy of its own.
		if (const API_Guid marker = MarkerGuidOf (*element); !IsNullGuid (marker) && FindElement (project, marker) != nullptr)
			source.content.push_back (project.elements.at (marker));
	}
	source.designOptions = DesignOptionContentOf (project);
	// For stories -1 to 2 this gives first -1, last 2 and count 4. Without stories all stay zero,
	// and the level stays 0 when the source has no story `refFloorInd`.
	if (!project.stories.empty ()) {
		source.storyInfo.firstStory = project.stories.front ().index;
		source.storyInfo.lastStory = project.stories.back ().index;
		source.storyInfo.storyCount = static_cast<Int32> (project.stories.size ());
		if (const API_StoryType* story = FindStory (project, refFloorInd))
			source.storyInfo.refStoryLevel = story->level;
	}
	return source;
}

// Works in a fixed order: gather the present proxies, choose the source elements to show, settle
// every proxy guid, build the proxies, erase those left over, and only then rewrite the ties. If
// the instance showed sources A and B and now shows A and C, A's proxy keeps its guid, B's is
// erased and C's gets a new one.
void SettleHotlinkProxies (Session& session, const API_Guid& instanceGuid)
{
	ProjectState& project = session.project;
	const ElementData* instance = FindElement (project, instanceGuid);
	if (instance == nullptr || instance->element.header.type.typeID != API_HotlinkID)
		return;
	// Copied, so that the steps below don't depend on `instance` while they change the project's
	// elements.
	const API_Elem_Head instanceHead = instance->element.header;
	const API_HotlinkType placement = instance->element.hotlink;
	const HotlinkNodeData* node = FindHotlinkNode (project, placement.hotlinkNodeGuid);

	// The proxies the instance shows now, by source element.
	std::vector<std::pair<API_Guid, API_Guid>> previous;	// source, proxy
	// A tie whose proxy is gone, or whose proxy's header names another hotlink, is passed over:
	// that guid is neither reused nor erased here, though its tie goes below.
	if (project.hotlinks != nullptr)
		for (const HotlinkProxyTie& tie : project.hotlinks->proxies)
			if (tie.instance == instanceGuid)
				if (const ElementData* proxy = FindElement (project, tie.proxy); proxy != nullptr && proxy->element.header.hotlinkGuid == instanceGuid)
					previous.emplace_back (tie.source, tie.proxy);

	// Stays empty when the node is gone, so that all the instance's proxies are erased. A
	// single-story node shows only elements on its reference story.
	std::vector<ElementPtr> shown;
	if (node != nullptr)
		for (const ElementPtr& element : node->content)
			if ((node->storyRange == APIHotlink_AllStories || element->element.header.floorInd == node->refFloorInd) &&
				HotlinkShowsSourceElement (*node, element->element.header.guid))
				shown.push_back (element);

	// Entry i belongs to shown[i]. All guids are settled before the first proxy is built, so that
	// a reference to an element later in the list can be remapped as well.
	std::vector<std::pair<API_Guid, API_Guid>> renamed;	// source, proxy
	for (const ElementPtr& element : shown) {
		const API_Guid source = element->element.header.guid;
		auto kept = std::find_if (previous.begin (), previous.end (), [&] (const auto& pair) { return pair.first == source; });
		renamed.emplace_back (source, kept != previous.end () ? kept->second : NewGuid ());
	}

	short lowestStory = 0, highestStory = 0;
	if (!project.stories.empty ()) {
		lowestStory = project.stories.front ().index;
		highestStory = project.stories.back ().index;
	}
	// Each proxy starts as a copy, because the node's content is shared and must stay as the
	// source gave it.
	for (size_t i = 0; i < shown.size (); ++i) {
		ElementData proxy = *shown[i];
		RemapElementReferences (proxy, renamed);
		API_Elem_Head& head = proxy.element.header;
		head.guid = renamed[i].second;
		head.hotlinkGuid = instanceGuid;
		head.groupGuid = APINULLGuid;
		head.layer = instanceHead.layer;
		// The source's stories land on the instance's story and those above it.
		const int story = instanceHead.floorInd + (head.floorInd - node->refFloorInd);
		// With the instance on story 2, the reference story 0 and an element on 1, the story is 3;
		// if the project ends at 2, it becomes 2. The sum is done in int, and the clamp needs the
		// project's stories in ascending order.
		head.floorInd = static_cast<short> (std::clamp (story, int (lowestStory), int (highestStory)));
		proxy.database = APINULLGuid;
		proxy.locked = false;
		MapElementByTranmat (proxy, placement.transformation);
		// Looked up before PutElement replaces it: a proxy laid out anew keeps its creation stamp
		// and gets only a new modification stamp.
		const ElementData* before = FindElement (project, head.guid);
		head.creaStamp = before != nullptr ? before->element.header.creaStamp : NextStamp (project);
		head.modiStamp = NextStamp (project);
		PutElement (project, std::move (proxy));
	}
	// What is left are proxies whose source is gone or no longer shown by the story range or the
	// option filter.
	for (const auto& [source, proxy] : previous)
		if (std::none_of (renamed.begin (), renamed.end (), [&] (const auto& pair) { return pair.second == proxy; }))
			EraseElement (project, proxy);

	// Avoids making an empty store for a project that has no hotlinks.
	if (project.hotlinks == nullptr && renamed.empty ())
		return;
	// Called only now because it may swap the store that `node` points into; `node` is not used
	// from here on.
	HotlinkData& data = EditHotlinks (project);
	// All ties of this instance are replaced, those of other instances stay. The new ones go to
	// the end, in the order of the node's content.
	std::erase_if (data.proxies, [&] (const HotlinkProxyTie& tie) { return tie.instance == instanceGuid; });
	for (const auto& [source, proxy] : renamed)
		data.proxies.push_back ({ proxy, instanceGuid, source });
}

}
