// Changing a navigator item's own fields: its name, ID and flags.
#include "Navigator/NavigatorTree.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_Navigator_ChangeNavigatorItem (API_NavigatorItem* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeNavigatorItem", item != nullptr ? GuidText (item->guid) : ""))
		return err;
	if (item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_NavigatorItem* stored = session.project.navigator.Find (item->guid);
	if (stored == nullptr)
		return APIERR_BADID;
	// Archicad accepts some changes without applying them (a schedule is named by its scheme).
	if (NavigatorQuirksOf (session.project, item->guid).ignoresChanges)
		return NoError;
	std::copy (std::begin (item->uName), std::end (item->uName), std::begin (stored->uName));
	stored->uName[API_NavigatorItemNameLen - 1] = 0;
	std::copy (std::begin (item->uiId), std::end (item->uiId), std::begin (stored->uiId));
	stored->uiId[API_NavigatorItemIdLen - 1] = '\0';
	stored->customName = item->customName;
	stored->customUiId = item->customUiId;
	stored->isIndependent = item->isIndependent;
	return NoError;
}
