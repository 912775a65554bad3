// Placeholder: the Property Manager import refuses until the reader is in place.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"

GSErrCode ACAPI_Property_Import (const GS::UniString&, API_PropertyDefinitionNameConflictResolutionPolicy)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Property_Import"))
		return err;
	return APIERR_NOTSUPPORTED;
}
