// Add-on viewpoints: the Project Map items add-ons keep of their own, a forest of roots, groups and
// leaves. Each viewpoint is a navigator item of the same guid, so the Project Map shows it (roots
// under the Project Map's root, groups and leaves under their parent) and its place in the tree is
// the navigator's; the rest of it (display ID and name, view settings flags, data) is kept here, the
// display texts shown as the item's name and ID. The "addOnViewpoints" key of the project file. The calls change
// the project directly: Archicad makes no undo step of its own for them, an enclosing one undoes
// them.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "Teamwork/ObjectReservations.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <cstring>

using namespace acstub::model;

namespace acstub::model {

namespace {

bool IsViewpointType (Int32 type)
{
	return type == API_NavigatorAddOnViewPointRootID || type == API_NavigatorAddOnViewPointGroupID ||
		   type == API_NavigatorAddOnViewPointNodeID;
}

// Roots and groups hold viewpoints, as folders of the Project Map; a leaf is a plain item.
API_NavigatorItemTypeID NavigatorTypeOf (API_NavigatorAddOnViewPointTypeID type)
{
	return type == API_NavigatorAddOnViewPointNodeID ? API_UndefinedNavItem : API_FolderNavItem;
}

const AddOnViewpointData* FindViewpoint (const ProjectState& project, const API_Guid& guid)
{
	const auto found = project.addOnViewpoints.find (guid);
	return found != project.addOnViewpoints.end () ? &found->second : nullptr;
}

API_Guid ProjectMapRootGuid (const ProjectState& project)
{
	const API_NavigatorItem* root = NavigatorRoot (project, API_ProjectMap);
	return root != nullptr ? root->guid : APINULLGuid;
}

// The viewpoints among the item's children, in the navigator's order.
std::vector<API_Guid> ViewpointsUnder (const ProjectState& project, const API_Guid& parent)
{
	std::vector<API_Guid> viewpoints;
	for (const API_Guid& child : NavigatorChildrenOf (project, parent))
		if (project.addOnViewpoints.contains (child))
			viewpoints.push_back (child);
	return viewpoints;
}

void ShowInItem (API_NavigatorItem& item, const AddOnViewpointData& viewpoint)
{
	CopyToFixedText (item.uName, viewpoint.displayName);
	CopyToFixedChars (item.uiId, viewpoint.displayId);
}

// The display ID and name: the viewpoint's own, unless its item has been renamed through the
// navigator since, whose name and ID then stand, as the Project Map shows them.
struct DisplayTexts {
	GS::UniString id;
	GS::UniString name;
};

DisplayTexts DisplayTextsOf (const ProjectState& project, const API_Guid& guid, const AddOnViewpointData& viewpoint)
{
	DisplayTexts texts { viewpoint.displayId, viewpoint.displayName };
	const API_NavigatorItem* item = project.navigator.Find (guid);
	if (item == nullptr)
		return texts;
	API_NavigatorItem shown {};
	ShowInItem (shown, viewpoint);
	if (std::memcmp (shown.uName, item->uName, sizeof (item->uName)) != 0)
		texts.name = GS::UniString (item->uName);
	if (std::memcmp (shown.uiId, item->uiId, sizeof (item->uiId)) != 0)
		texts.id = GS::UniString (FixedCharsText (item->uiId));
	return texts;
}

std::string BytesOf (GSConstHandle handle)
{
	if (handle == nullptr || *handle == nullptr)
		return {};
	const GSSize size = BMGetHandleSize (handle);
	return size > 0 ? std::string (*handle, static_cast<size_t> (size)) : std::string ();
}

// What a call may change of a viewpoint: everything but its kind and place.
void TakeFields (AddOnViewpointData& viewpoint, const API_NavigatorAddOnViewPointData& record)
{
	viewpoint.displayId = record.displayId;
	viewpoint.displayName = record.displayName;
	viewpoint.viewSettingsFlags = record.viewSettingsFlags;
	viewpoint.data = BytesOf (record.data);
}

// The viewpoint with everything below it, top down.
std::vector<API_Guid> ViewpointSubtree (const ProjectState& project, const API_Guid& guid)
{
	std::vector<API_Guid> subtree { guid };
	for (size_t at = 0; at < subtree.size (); ++at)
		for (const API_Guid& child : NavigatorChildrenOf (project, subtree[at]))
			subtree.push_back (child);
	return subtree;
}

}

}

GSErrCode ACAPI_Navigator_GetNavigatorVPRootGroups (GS::Array<API_Guid>* rootGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorVPRootGroups", ""))
		return err;
	if (rootGuids == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	rootGuids->Clear ();
	for (const API_Guid& guid : ViewpointsUnder (session.project, ProjectMapRootGuid (session.project)))
		rootGuids->Push (guid);
	return NoError;
}

GSErrCode ACAPI_Navigator_GetNavigatorVPItemChildren (const API_Guid* guid, GS::Array<API_Guid>* children)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorVPItemChildren", guid != nullptr ? GuidText (*guid) : ""))
		return err;
	if (guid == nullptr || children == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindViewpoint (session.project, *guid) == nullptr)
		return APIERR_BADID;
	children->Clear ();
	for (const API_Guid& child : ViewpointsUnder (session.project, *guid))
		children->Push (child);
	return NoError;
}

GSErrCode ACAPI_Navigator_GetNavigatorVPItem (API_NavigatorAddOnViewPointData* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorVPItem", item != nullptr ? GuidText (item->guid) : ""))
		return err;
	if (item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AddOnViewpointData* viewpoint = FindViewpoint (session.project, item->guid);
	if (viewpoint == nullptr)
		return APIERR_BADID;
	GSHandle data = nullptr;
	if (!viewpoint->data.empty ()) {
		data = BMAllocateHandle (static_cast<GSSize> (viewpoint->data.size ()), ALLOCATE_CLEAR, 0);
		if (data == nullptr)
			return APIERR_MEMFULL;
		std::memcpy (*data, viewpoint->data.data (), viewpoint->data.size ());
	}
	const DisplayTexts texts = DisplayTextsOf (session.project, item->guid, *viewpoint);
	item->displayId = texts.id;
	item->displayName = texts.name;
	item->itemType = viewpoint->type;
	item->parentGuid = viewpoint->type == API_NavigatorAddOnViewPointRootID ? APINULLGuid : NavigatorParentOf (session.project, item->guid);
	item->viewSettingsFlags = viewpoint->viewSettingsFlags;
	item->data = data;
	return NoError;
}

GSErrCode ACAPI_Navigator_CreateNavigatorVPItem (API_NavigatorAddOnViewPointData* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_CreateNavigatorVPItem",
									  item != nullptr ? std::to_string (item->itemType) + ":" + GuidText (item->parentGuid) : ""))
		return err;
	if (item == nullptr || !IsViewpointType (item->itemType))
		return APIERR_BADPARS;
	if (item->itemType != API_NavigatorAddOnViewPointNodeID && acstub::IsTeamworkProject ())
		return APIERR_NOACCESSRIGHT;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	API_Guid parent = ProjectMapRootGuid (project);
	if (item->itemType != API_NavigatorAddOnViewPointRootID) {
		const AddOnViewpointData* parentViewpoint = FindViewpoint (project, item->parentGuid);
		if (parentViewpoint == nullptr)
			return APIERR_BADID;
		if (parentViewpoint->type == API_NavigatorAddOnViewPointNodeID)
			return APIERR_BADPARS;
		parent = item->parentGuid;
	}
	AddOnViewpointData viewpoint;
	viewpoint.type = item->itemType;
	TakeFields (viewpoint, *item);
	API_NavigatorItem navigatorItem {};
	navigatorItem.mapId = API_ProjectMap;
	navigatorItem.itemType = NavigatorTypeOf (viewpoint.type);
	ShowInItem (navigatorItem, viewpoint);
	const API_Guid guid = InsertNavigatorItem (project, navigatorItem, parent);
	if (IsNullGuid (guid))
		return APIERR_GENERAL;
	project.addOnViewpoints.emplace (guid, std::move (viewpoint));
	item->guid = guid;
	return NoError;
}

GSErrCode ACAPI_Navigator_ChangeNavigatorVPItem (API_NavigatorAddOnViewPointData* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeNavigatorVPItem", item != nullptr ? GuidText (item->guid) : ""))
		return err;
	if (item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const auto found = project.addOnViewpoints.find (item->guid);
	API_NavigatorItem* navigatorItem = project.navigator.Find (item->guid);
	if (found == project.addOnViewpoints.end () || navigatorItem == nullptr)
		return APIERR_BADID;
	if (found->second.type != API_NavigatorAddOnViewPointNodeID && acstub::IsTeamworkProject ())
		return APIERR_NOACCESSRIGHT;
	TakeFields (found->second, *item);
	ShowInItem (*navigatorItem, found->second);
	return NoError;
}

GSErrCode ACAPI_Navigator_DeleteNavigatorVPItem (const API_Guid* guid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_DeleteNavigatorVPItem", guid != nullptr ? GuidText (*guid) : ""))
		return err;
	if (guid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	// Archicad's quirks for the item come first: they stand for what it answers for any item.
	if (project.navigator.Contains (*guid)) {
		const NavigatorQuirks& quirks = NavigatorQuirksOf (project, *guid);
		if (quirks.deletionError != NoError)
			return quirks.deletionError;
		if (quirks.staysAfterDeletion)
			return NoError;
	}
	// Only add-on viewpoints can be deleted this way.
	if (FindViewpoint (project, *guid) == nullptr)
		return APIERR_BADID;
	const std::vector<API_Guid> subtree = ViewpointSubtree (project, *guid);
	// In Teamwork what another member holds stays, and Archicad still answers success.
	for (const API_Guid& item : subtree)
		if (IsHeldByAnotherMember (item))
			return NoError;
	RemoveNavigatorItem (project, *guid);
	for (const API_Guid& gone : subtree) {
		project.addOnViewpoints.erase (gone);
		DropObjectReservation (gone);
	}
	return NoError;
}

namespace acstub::model {

namespace {

constexpr FileName<API_NavigatorAddOnViewPointTypeID> ViewpointTypeNames[] = {
	{ API_NavigatorAddOnViewPointRootID, "root" },
	{ API_NavigatorAddOnViewPointGroupID, "group" },
	{ API_NavigatorAddOnViewPointNodeID, "leaf" },
};

std::string HexOf (const std::string& bytes)
{
	static const char digits[] = "0123456789abcdef";
	std::string hex;
	hex.reserve (bytes.size () * 2);
	for (const char byte : bytes) {
		hex.push_back (digits[(static_cast<unsigned char> (byte) >> 4) & 0xF]);
		hex.push_back (digits[static_cast<unsigned char> (byte) & 0xF]);
	}
	return hex;
}

std::string BytesOfHex (const std::string& hex, const std::string& where)
{
	auto digit = [&] (char ch) {
		if (ch >= '0' && ch <= '9')
			return ch - '0';
		if (ch >= 'a' && ch <= 'f')
			return ch - 'a' + 10;
		if (ch >= 'A' && ch <= 'F')
			return ch - 'A' + 10;
		throw std::runtime_error (where + ": hexadecimal digits, two per byte");
	};
	if (hex.size () % 2 != 0)
		throw std::runtime_error (where + ": hexadecimal digits, two per byte");
	std::string bytes;
	bytes.reserve (hex.size () / 2);
	for (size_t at = 0; at < hex.size (); at += 2)
		bytes.push_back (static_cast<char> (digit (hex[at]) * 16 + digit (hex[at + 1])));
	return bytes;
}

void SaveAddOnViewpoints (const ProjectState& project, short, Json& file)
{
	// In the navigator's order, so that the file reads the same each time it is written.
	Json list = Json::array ();
	for (const API_NavigatorItem& item : project.navigator) {
		const AddOnViewpointData* viewpoint = FindViewpoint (project, item.guid);
		if (viewpoint == nullptr)
			continue;
		const DisplayTexts texts = DisplayTextsOf (project, item.guid, *viewpoint);
		Json entry { { "item", GuidText (item.guid) }, { "type", FileNameOf (ViewpointTypeNames, viewpoint->type) },
					 { "displayId", texts.id.ToUTF8 () }, { "displayName", texts.name.ToUTF8 () },
					 { "viewSettingsFlags", viewpoint->viewSettingsFlags } };
		if (!viewpoint->data.empty ())
			entry["data"] = HexOf (viewpoint->data);
		list.push_back (std::move (entry));
	}
	if (!list.empty ())
		file["addOnViewpoints"] = std::move (list);
}

void CheckAddOnViewpoints (const ProjectState& project, std::vector<std::string>& broken);

void LoadAddOnViewpoints (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "addOnViewpoints", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "item", where), where + ".item");
		API_NavigatorItem* item = project.navigator.Find (guid);
		if (item == nullptr || item->mapId != API_ProjectMap)
			throw std::runtime_error (where + ".item: names no item of the Project Map");
		if (project.addOnViewpoints.contains (guid))
			throw std::runtime_error (where + ".item: a second add-on viewpoint of this item");
		AddOnViewpointData viewpoint;
		viewpoint.type = FileIdOf (ViewpointTypeNames, Member (json, "type", where), where + ".type");
		if (json.contains ("displayId"))
			viewpoint.displayId = GS::UniString (ReadText (json["displayId"], where + ".displayId"));
		if (json.contains ("displayName"))
			viewpoint.displayName = GS::UniString (ReadText (json["displayName"], where + ".displayName"));
		if (json.contains ("viewSettingsFlags"))
			viewpoint.viewSettingsFlags = ReadIntegerValue<UInt32> (json["viewSettingsFlags"], where + ".viewSettingsFlags");
		if (json.contains ("data"))
			viewpoint.data = BytesOfHex (ReadText (json["data"], where + ".data"), where + ".data");
		// The item shows what the viewpoint holds, whatever name the file gave it.
		ShowInItem (*item, viewpoint);
		project.addOnViewpoints.emplace (guid, std::move (viewpoint));
	});
	std::vector<std::string> broken;
	CheckAddOnViewpoints (project, broken);
	if (!broken.empty ())
		throw std::runtime_error ("addOnViewpoints: " + broken.front ());
}

void CheckAddOnViewpoints (const ProjectState& project, std::vector<std::string>& broken)
{
	const API_Guid projectMapRoot = ProjectMapRootGuid (project);
	for (const auto& [guid, viewpoint] : project.addOnViewpoints) {
		const std::string name = "add-on viewpoint " + GuidText (guid);
		const API_NavigatorItem* item = project.navigator.Find (guid);
		if (item == nullptr || item->mapId != API_ProjectMap || item->itemType != NavigatorTypeOf (viewpoint.type)) {
			broken.push_back (name + " has no Project Map item of its kind");
			continue;
		}
		const API_Guid parent = NavigatorParentOf (project, guid);
		const AddOnViewpointData* parentViewpoint = FindViewpoint (project, parent);
		const bool placed = viewpoint.type == API_NavigatorAddOnViewPointRootID
								? parent == projectMapRoot
								: parentViewpoint != nullptr && parentViewpoint->type != API_NavigatorAddOnViewPointNodeID;
		if (!IsViewpointType (viewpoint.type) || !placed)
			broken.push_back (name + " is not a root under the Project Map's root, nor in a root or group");
	}
	// The other way round: what stands in a root or group, and every folder of the Project Map, is
	// an add-on viewpoint.
	for (const API_NavigatorItem& item : project.navigator) {
		if (item.mapId != API_ProjectMap || project.addOnViewpoints.contains (item.guid))
			continue;
		if (item.itemType == API_FolderNavItem || project.addOnViewpoints.contains (NavigatorParentOf (project, item.guid)))
			broken.push_back ("Project Map item " + GuidText (item.guid) + " stands for no add-on viewpoint");
	}
}

// After the navigator, whose items the viewpoints are.
const DomainRegistration AddOnViewpointDomain ({ "addOnViewpoints", 203, nullptr, nullptr, SaveAddOnViewpoints, LoadAddOnViewpoints,
												 nullptr, nullptr, CheckAddOnViewpoints });

}

}
