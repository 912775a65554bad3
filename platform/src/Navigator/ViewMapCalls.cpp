// The View Map's own items: clones of Project Map viewpoints, independent views and folders, and
// deleting them; the deletions' common ground with the databases' (Navigator/NavigatorDeletion.hpp).
#include "Navigator/NavigatorDeletion.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "Teamwork/ObjectReservations.hpp"

#include "ACAPI/APIViewOptions.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

std::vector<API_Guid> NavigatorSubtree (const ProjectState& project, const API_Guid& item)
{
	std::vector<API_Guid> subtree { item };
	for (size_t at = 0; at < subtree.size (); ++at)
		for (const API_Guid& child : NavigatorChildrenOf (project, subtree[at]))
			subtree.push_back (child);
	return subtree;
}

GSErrCode RefusedNavigatorDeletion (const ProjectState& project, const std::vector<API_Guid>& items, bool& stays)
{
	stays = false;
	for (const API_Guid& item : items) {
		const NavigatorQuirks& quirks = NavigatorQuirksOf (project, item);
		if (quirks.deletionError != NoError)
			return quirks.deletionError;
		stays = stays || quirks.staysAfterDeletion || IsHeldByAnotherMember (item);
	}
	return NoError;
}

void DeleteNavigatorItem (ProjectState& project, const API_Guid& item)
{
	const std::vector<API_Guid> subtree = NavigatorSubtree (project, item);
	RemoveNavigatorItem (project, item);
	for (const API_Guid& gone : subtree)
		DropObjectReservation (gone);
	// Publisher set items go with their sources too; what is no item any more keeps no settings.
	std::erase_if (project.navigatorViews, [&] (const auto& view) { return !project.navigator.Contains (view.first); });
}

}

using namespace acstub::model;

namespace {

// An item of the View Map that holds items: its root or a folder. APIERR_BADID for no item,
// APIERR_BADPARS for an item of another map or a view.
GSErrCode FindViewMapParent (const ProjectState& project, const API_Guid& guid, const API_NavigatorItem*& parent)
{
	parent = project.navigator.Find (guid);
	if (parent == nullptr)
		return APIERR_BADID;
	if (parent->mapId != API_PublicViewMap || (parent->itemType != API_FolderNavItem && !IsNullGuid (NavigatorParentOf (project, guid))))
		return APIERR_BADPARS;
	return NoError;
}

// The record's name ends within its field, whatever the caller left in it.
void TerminateTexts (API_NavigatorItem& item)
{
	item.uName[API_NavigatorItemNameLen - 1] = 0;
	item.uiId[API_NavigatorItemIdLen - 1] = '\0';
}

}

GSErrCode ACAPI_Navigator_CloneProjectMapItemToViewMap (const API_Guid* source, const API_Guid* parent, API_Guid* newItem)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_CloneProjectMapItemToViewMap",
									  source != nullptr && parent != nullptr ? GuidText (*source) + " under " + GuidText (*parent) : ""))
		return err;
	if (source == nullptr || parent == nullptr || newItem == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* viewpoint = session.project.navigator.Find (*source);
	if (viewpoint == nullptr)
		return APIERR_BADID;
	// Only viewpoints of the Project Map clone; its root is the project, no viewpoint.
	if (viewpoint->mapId != API_ProjectMap || IsNullGuid (NavigatorParentOf (session.project, *source)))
		return APIERR_BADPARS;
	const API_NavigatorItem* folder = nullptr;
	if (GSErrCode err = FindViewMapParent (session.project, *parent, folder); err != NoError)
		return err;
	API_NavigatorItem clone = *viewpoint;
	clone.guid = APINULLGuid;
	clone.mapId = API_PublicViewMap;
	clone.sourceGuid = viewpoint->guid;
	clone.customName = false;
	clone.customUiId = false;
	clone.isIndependent = false;
	*newItem = InsertNavigatorItem (session.project, clone, folder->guid);
	return NoError;
}

GSErrCode ACAPI_Navigator_NewNavigatorView (API_NavigatorItem* item, API_NavigatorView* view, const GS::Guid* parent, const GS::Guid* previous)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_NewNavigatorView",
									  item != nullptr ? std::to_string (item->itemType) + (parent != nullptr ? " under " + GuidText (GSGuid2APIGuid (*parent)) : "") : ""))
		return err;
	if (item == nullptr || item->mapId != API_PublicViewMap || item->itemType == API_UndefinedNavItem || item->itemType == API_ProjectNavItem)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* root = NavigatorRoot (session.project, API_PublicViewMap);
	const API_Guid parentGuid = parent != nullptr ? GSGuid2APIGuid (*parent) : (root != nullptr ? root->guid : APINULLGuid);
	const API_NavigatorItem* folder = nullptr;
	if (GSErrCode err = FindViewMapParent (session.project, parentGuid, folder); err != NoError)
		return err;
	const bool isFolder = item->itemType == API_FolderNavItem;
	// A view shows a viewpoint of the Project Map; a folder shows nothing and keeps no settings.
	if (!isFolder) {
		const API_NavigatorItem* source = session.project.navigator.Find (item->sourceGuid);
		if (source == nullptr || source->mapId != API_ProjectMap)
			return APIERR_BADID;
	} else if (view != nullptr) {
		return APIERR_BADPARS;
	}
	NavigatorPlace place = NavigatorPlace::AtEnd ();
	if (previous != nullptr) {
		place = NavigatorPlace::AfterItem (GSGuid2APIGuid (*previous));
		const std::vector<API_Guid>& siblings = NavigatorChildrenOf (session.project, folder->guid);
		if (std::find (siblings.begin (), siblings.end (), place.previous) == siblings.end ())
			return APIERR_BADPARS;
	}
	API_NavigatorItem made = *item;
	made.guid = APINULLGuid;
	TerminateTexts (made);
	if (isFolder) {
		made.db = {};
		made.sourceGuid = APINULLGuid;
	}
	made.guid = InsertNavigatorItem (session.project, made, folder->guid, place);
	if (view != nullptr)
		session.project.navigatorViews[made.guid] = *view;
	item->guid = made.guid;
	return NoError;
}

GSErrCode ACAPI_Navigator_DeleteNavigatorView (const API_Guid* guid, const bool* deleteSettings)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_DeleteNavigatorView", guid != nullptr ? GuidText (*guid) : ""))
		return err;
	(void) deleteSettings;	// a view's settings are its item's: they never outlive it
	if (guid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* item = session.project.navigator.Find (*guid);
	if (item == nullptr)
		return APIERR_BADID;
	if (item->mapId != API_PublicViewMap || IsNullGuid (NavigatorParentOf (session.project, *guid)))
		return APIERR_BADPARS;
	bool stays = false;
	if (GSErrCode err = RefusedNavigatorDeletion (session.project, NavigatorSubtree (session.project, *guid), stays); err != NoError || stays)
		return err;
	DeleteNavigatorItem (session.project, *guid);
	return NoError;
}
