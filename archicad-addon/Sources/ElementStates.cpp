/*
 * Keeps captured states, each with a file, in a map guarded by a mutex, and drops them all when a
 * subscribed project event arrives.
 */
#include "ElementStates.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "InputOutput/Location.hpp"

#include <map>
#include <mutex>

namespace {

constexpr GSFlags ReleasingProjectEvents = APINotify_New | APINotify_Open | APINotify_Close | APINotify_Quit;

struct CapturedState {
	IO::Location file;
};

std::mutex statesMutex;
std::map<GS::UniString, CapturedState> capturedStates;

GSErrCode ReleaseOnProjectEvent (API_NotifyEventID, Int32)
{
	ReleaseAllElementStates ();
	return NoError;
}

}

GSErrCode InstallElementStateProjectEventHandler ()
{
	return ACAPI_ProjectOperation_CatchProjectEvent (ReleasingProjectEvents, &ReleaseOnProjectEvent);
}

void ReleaseAllElementStates ()
{
	std::map<GS::UniString, CapturedState> released;
	{
		// Only the swap is done under the lock; the slower file deletions follow on the local map,
		// so they don't block other users of capturedStates.
		std::lock_guard lock (statesMutex);
		released.swap (capturedStates);
	}
	for (auto& [id, state] : released)
		IO::fileSystem.Delete (state.file);
}
