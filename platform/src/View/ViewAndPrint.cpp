// Printing from the current window, rebuilding the view, and Auto-Intersection. Auto-Intersection
// is a setting of the running Archicad, so it outlives opening and closing projects; the print
// jobs are what the printer was handed since the stand-in was reset.
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"

#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "ACAPI/APIView.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/ViewAndRendering.hpp"

using namespace acstub::model;

namespace {

// Backs the print, rebuild and Auto-Intersection calls with one small state record. Each ACAPI
// call first goes through acstub::Call or CallWithKey and returns at once if that yields an error;
// then it checks its arguments, and only then takes the session's lock to look at the session or
// the state. A print that passes the window checks leaves a record, which GetPrintJobs later hands
// out.
constexpr Int8 PrintAreaMarquee = 2;
// More jobs than any session prints; the oldest go first.
constexpr size_t MaxPrintJobs = 10000;

struct ViewAndPrintState {
	bool autoIntersect = true;
	std::vector<acstub::PrintJobRecord> printJobs;
};

// Guarded by the session's lock.
ViewAndPrintState viewAndPrint;

void ViewAndPrintReset (Session& session, ResetDepth depth)
{
	Lock lock (session.mutex);
	// Shallower resets keep both the setting and the recorded jobs.
	if (depth == ResetDepth::WholeStandIn)
		viewAndPrint = ViewAndPrintState ();
}

const DomainRegistration ViewAndPrintDomain ({ "viewAndPrint", 995, nullptr, ViewAndPrintReset, nullptr, nullptr, nullptr, nullptr });

// Runs before the caller has checked its pointer, so null must give a key too. Area 1 with grid
// and without fixText gives "1:grid:scaledText:" followed by the scale.
std::string PrintKey (const API_PrintPars* pars)
{
	if (pars == nullptr)
		return "-";
	return std::to_string (pars->printArea) + ":" + (pars->grid ? "grid" : "nogrid") + ":" + (pars->fixText ? "fixText" : "scaledText") +
		   ":" + std::to_string (pars->scale);
}

}

GSErrCode ACAPI_ProjectOperation_Print (const API_PrintPars* printPars)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ProjectOperation_Print", [&] { return PrintKey (printPars); }))
		return err;
	// Area 2 passes here and is refused further down with its own error, while 3 or -1 is a bad
	// parameter.
	if (printPars == nullptr || printPars->printArea < 0 || printPars->printArea > PrintAreaMarquee || printPars->scale <= 0)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// The stand-in's windows never hold a marquee.
	if (printPars->printArea == PrintAreaMarquee)
		return APIERR_REFUSEDCMD;
	// The front window decides here, not the current database, which a command can switch on its
	// own.
	if (session.currentWindow.type == APIWind_NoneID || session.currentWindow.type == APIWind_ReportID)
		return APIERR_BADDATABASE;
	// Dropping the first job before adding keeps the list at 10000 at most.
	if (viewAndPrint.printJobs.size () >= MaxPrintJobs)
		viewAndPrint.printJobs.erase (viewAndPrint.printJobs.begin ());
	viewAndPrint.printJobs.push_back ({ printPars->printArea, printPars->grid, printPars->fixText, printPars->scale,
										static_cast<Int32> (session.currentWindow.type) });
	return NoError;
}

GSErrCode ACAPI_View_Rebuild (const bool* regenerate)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_Rebuild", regenerate == nullptr ? "-" : *regenerate ? "regenerate" : "rebuild"))
		return err;
	if (regenerate == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Nothing is redrawn or recomputed; the answer depends only on whether a project is open.
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}

GSErrCode ACAPI_View_IsAutoIntersectOn (bool* isOn)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_IsAutoIntersectOn"))
		return err;
	if (isOn == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	*isOn = viewAndPrint.autoIntersect;
	return NoError;
}

GSErrCode ACAPI_View_ChangeAutoIntersect (const bool* isOn)
{
	// The value this flag holds after the Call decides whether the setting changes. If it is
	// false, the caller still gets NoError and the old setting stays.
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_View_ChangeAutoIntersect", isOn == nullptr ? "-" : *isOn ? "on" : "off", takesEffect))
		return err;
	if (isOn == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	if (takesEffect)
		viewAndPrint.autoIntersect = *isOn;
	return NoError;
}

std::vector<acstub::PrintJobRecord> acstub::GetPrintJobs ()
{
	Lock lock (TheSession ().mutex);
	// The copy is made while the lock is held, so the caller can read it without the lock.
	return viewAndPrint.printJobs;
}
