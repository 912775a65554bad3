#include "Services/ElementStates.hpp"

#include "InputOutput/Location.hpp"

namespace {

constexpr GSFlags ReleasingProjectEvents = APINotify_New | APINotify_Open | APINotify_Close | APINotify_Quit;

}

GS::HashTable<API_Guid, StoredElementState>& StoredStates ()
{
	static GS::HashTable<API_Guid, StoredElementState> states;
	return states;
}

const StoredElementState* FindStoredState (const API_Guid& stateId)
{
	return StoredStates ().GetPtr (stateId);
}

GSErrCode InstallElementStateProjectEventHandler ()
{
	return ACAPI_ProjectOperation_CatchProjectEvent (ReleasingProjectEvents, &ProjectEventHandler);
}

GSErrCode ProjectEventHandler (API_NotifyEventID event, Int32)
{
	if ((GSFlags (event) & ReleasingProjectEvents) != 0)
		ReleaseAllElementStates ();
	return NoError;
}

void DeleteStateFile (const StoredElementState& state)
{
	IO::fileSystem.Delete (state.file);
}

void ReleaseAllElementStates ()
{
	GS::HashTable<API_Guid, StoredElementState>& states = StoredStates ();
	for (const auto& [stateId, state] : states)
		DeleteStateFile (state);
	states.Clear ();
}
