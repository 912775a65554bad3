// The add-on's one project-event handler: element states and the notification hub react here.
#include "Services/ProjectEvents.hpp"

#include "Services/ElementNotificationHub.hpp"
#include "Services/ElementStates.hpp"

namespace {

constexpr GSFlags StateReleasingProjectEvents = APINotify_New | APINotify_Open | APINotify_Close | APINotify_Quit;
constexpr GSFlags ProjectReplacingEvents = APINotify_New | APINotify_Open;

}

GSErrCode InstallElementStateProjectEventHandler ()
{
	return ACAPI_ProjectOperation_CatchProjectEvent (StateReleasingProjectEvents | ProjectReplacingEvents, &ProjectEventHandler);
}

GSErrCode ProjectEventHandler (API_NotifyEventID event, Int32)
{
	if ((GSFlags (event) & StateReleasingProjectEvents) != 0)
		ReleaseAllElementStates ();
	if ((GSFlags (event) & ProjectReplacingEvents) != 0)
		ElementNotificationHub::ObserveElementsOfNewProject ();
	return NoError;
}
