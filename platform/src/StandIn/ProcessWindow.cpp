// Archicad's process window, headless: each window is recorded with its phases and values, and
// the scripted user may press its cancel button.
#include "StandIn/State.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MainLoop.hpp"
#include "ACAPI/APIProcessWindow.hpp"

namespace acstub {

// Closed windows are in the copy too, in the order they were opened, since closing only marks a
// record.
std::vector<ProcessWindowRecord> GetProcessWindows ()
{
	std::lock_guard lock (TheApp ().mutex);
	return TheApp ().processWindows;
}

void ClearProcessWindows ()
{
	std::lock_guard lock (TheApp ().mutex);
	App& app = TheApp ();
	app.processWindows.clear ();
	app.processWindowOpen = false;
	app.processCancelPending = false;
}

// The press is only noted here. It takes effect when ACAPI_ProcessWindow_IsProcessCanceled next
// finds an open window; until then it stays pending.
void CancelProcessWindow ()
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().processCancelPending = true;
}

namespace {

// The open window, or none.
ProcessWindowRecord* OpenProcessWindow (App& app)
{
	// Only the last record can be open. The pointer leads into the list, so it may be used only
	// while the caller holds the lock.
	return app.processWindowOpen && !app.processWindows.empty () ? &app.processWindows.back () : nullptr;
}

}

}

// The phase count is read from nPhase and nothing is written back. Zero phases are accepted, a
// negative count is not.
GSErrCode ACAPI_ProcessWindow_InitProcessWindow (const GS::UniString* title, Int32* nPhase, Int32 processControlType)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProcessWindow_InitProcessWindow", title != nullptr ? title->ToUTF8 () : std::string ()))
		return err;
	if (title == nullptr || nPhase == nullptr || *nPhase < 0)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::App& app = acstub::TheApp ();
	// A window opened over an open one takes its place.
	if (acstub::ProcessWindowRecord* open = acstub::OpenProcessWindow (app))
		open->closed = true;
	acstub::ProcessWindowRecord window;
	window.title = title->ToUTF8 ();
	window.phaseCount = *nPhase;
	window.controlType = processControlType;
	app.processWindows.push_back (std::move (window));
	app.processWindowOpen = true;
	return NoError;
}

// The phase is appended to the open window and is not checked against the announced count. A null
// showPercent counts as false.
GSErrCode ACAPI_ProcessWindow_SetNextProcessPhase (const GS::UniString* text, Int32* maxval, bool* showPercent)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProcessWindow_SetNextProcessPhase", text != nullptr ? text->ToUTF8 () : std::string ()))
		return err;
	if (text == nullptr || maxval == nullptr)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::ProcessWindowRecord* window = acstub::OpenProcessWindow (acstub::TheApp ());
	if (window == nullptr)
		return APIERR_GENERAL;
	window->phases.push_back ({ text->ToUTF8 (), *maxval, showPercent != nullptr && *showPercent });
	return NoError;
}

// Each value is kept in call order in one list for the whole window, repeats included, and is not
// compared with the phase's maximum.
GSErrCode ACAPI_ProcessWindow_SetProcessValue (Int32* newval)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProcessWindow_SetProcessValue", newval != nullptr ? std::to_string (*newval) : std::string ()))
		return err;
	if (newval == nullptr)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::ProcessWindowRecord* window = acstub::OpenProcessWindow (acstub::TheApp ());
	if (window == nullptr)
		return APIERR_GENERAL;
	window->values.push_back (*newval);
	return NoError;
}

// Gives waiting tasks a turn first and then answers, so a cancel pressed by one of those tasks is
// seen by this same call.
GSErrCode ACAPI_ProcessWindow_IsProcessCanceled ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProcessWindow_IsProcessCanceled"))
		return err;
	bool open = false;
	{
		// The lock must be released before the tasks run, because they may call functions here
		// that take it.
		std::lock_guard lock (acstub::TheApp ().mutex);
		open = acstub::OpenProcessWindow (acstub::TheApp ()) != nullptr;
	}
	// The open window keeps the main loop going, as Archicad's does: requests, palette clicks and
	// posted tasks run while the work behind the window asks whether to go on.
	if (open)
		acstub::RunPendingTasks ();
	// The window is looked up again because a task may have closed or replaced it in the meantime.
	// With none open the answer is NoError.
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::App& app = acstub::TheApp ();
	acstub::ProcessWindowRecord* window = acstub::OpenProcessWindow (app);
	if (window == nullptr)
		return NoError;
	// The press is used up once and moves into the record. Later questions about this window still
	// return APIERR_CANCEL, while a window opened after it starts out not canceled.
	if (app.processCancelPending) {
		app.processCancelPending = false;
		window->canceled = true;
	}
	return window->canceled ? APIERR_CANCEL : NoError;
}

GSErrCode ACAPI_ProcessWindow_CloseProcessWindow ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProcessWindow_CloseProcessWindow"))
		return err;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::App& app = acstub::TheApp ();
	acstub::ProcessWindowRecord* window = acstub::OpenProcessWindow (app);
	if (window == nullptr)
		return APIERR_GENERAL;
	// The record stays in the list for GetProcessWindows. Closing a second time finds no open
	// window and returns APIERR_GENERAL.
	window->closed = true;
	app.processWindowOpen = false;
	return NoError;
}
