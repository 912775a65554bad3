// Navigator items: searched by pattern and read by guid.
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// Field by field: a zero field of the pattern matches anything.
bool Matches (const API_NavigatorItem& pattern, const API_NavigatorItem& item)
{
	return (pattern.mapId == API_UndefinedMap || pattern.mapId == item.mapId) &&
		   (pattern.itemType == API_UndefinedNavItem || pattern.itemType == item.itemType) &&
		   (IsNullGuid (pattern.guid) || pattern.guid == item.guid) &&
		   (IsNullGuid (pattern.db.elemSetId) || pattern.db.elemSetId == item.db.elemSetId) &&
		   (IsNullGuid (pattern.sourceGuid) || pattern.sourceGuid == item.sourceGuid);
}

}

GSErrCode ACAPI_Navigator_SearchNavigatorItem (API_NavigatorItem* item, GS::Array<API_NavigatorItem>* items)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_SearchNavigatorItem", item != nullptr ? std::to_string (item->itemType) : ""))
		return err;
	if (item == nullptr || items == nullptr || item->mapId == API_UndefinedMap)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_NavigatorItem& candidate : session.project.navigator)
		if (Matches (*item, candidate))
			items->Push (candidate);
	return NoError;
}

GSErrCode ACAPI_Navigator_GetNavigatorItem (const API_Guid* guid, API_NavigatorItem* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorItem", guid != nullptr ? GuidText (*guid) : ""))
		return err;
	if (guid == nullptr || item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* found = session.project.navigator.Find (*guid);
	if (found == nullptr)
		return APIERR_BADID;
	*item = *found;
	return NoError;
}
