// Add-on viewpoints: the Project Map items add-ons keep of their own.
#include "Navigator/NavigatorTree.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_Navigator_DeleteNavigatorVPItem (const API_Guid* guid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_DeleteNavigatorVPItem", guid != nullptr ? GuidText (*guid) : ""))
		return err;
	if (guid == nullptr)
		return APIERR_BADPARS;
	// Only add-on viewpoints can be deleted this way, and the project holds none yet.
	return APIERR_BADID;
}
