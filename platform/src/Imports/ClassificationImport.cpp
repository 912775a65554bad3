// Placeholder: the Classification Manager import refuses until the reader is in place.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"

GSErrCode ACAPI_Classification_Import (const GS::UniString&, API_ClassificationSystemNameConflictResolutionPolicy, API_ClassificationItemNameConflictResolutionPolicy)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_Import"))
		return err;
	return APIERR_NOTSUPPORTED;
}
