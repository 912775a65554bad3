// The names of the renovation statuses, as the English Archicad shows them.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIRenovation.hpp"
#include "StandIn/Calls.hpp"

// Gives the English name of a renovation status: an error from acstub::Call is returned first, a
// null target or a status outside the three cases yields APIERR_BADPARS, and name is written on
// success alone.
GSErrCode ACAPI_Renovation_GetRenovationStatusName (API_RenovationStatusType status, GS::UniString* name)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Renovation_GetRenovationStatusName", std::to_string (static_cast<Int32> (status))))
		return err;
	if (name == nullptr)
		return APIERR_BADPARS;
	switch (status) {
		case API_ExistingStatus:   *name = "Existing"; return NoError;
		case API_NewStatus:        *name = "New"; return NoError;
		case API_DemolishedStatus: *name = "To Be Demolished"; return NoError;
		default:                   return APIERR_BADPARS;
	}
}
