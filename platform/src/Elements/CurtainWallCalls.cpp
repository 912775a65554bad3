// Curtain wall queries: the height of a curtain wall and whether a panel is degenerate.
#include "Elements/ElementAccess.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"

GSErrCode ACAPI_CurtainWall_GetCWHeight (const API_Guid&, double*)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_CurtainWall_IsCWPanelDegenerate (const API_Guid&, bool*)
{
	return APIERR_GENERAL;
}
