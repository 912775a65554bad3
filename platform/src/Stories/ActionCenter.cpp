// The Action Center's checks. The stand-in's project has nothing for the hotlink check to find,
// so a check that may run simply runs.
#include "ACAPI/APIActionCenter.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

GSErrCode ACAPI_Window_Check (API_ActionCenterItemID item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_Check", std::to_string (static_cast<Int32> (item))))
		return err;
	if (item != APIActionCenterItem_Hotlinks)
		return APIERR_BADPARS;
	// Archicad runs no check from under a modal dialog.
	if (acstub::IsModalDialogOpen ())
		return APIERR_REFUSEDCMD;
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::Lock lock (session.mutex);
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}
