// The element states captured in this session, kept by state id with the files Archicad wrote.
#include "Services/ElementStates.hpp"

#include "InputOutput/Location.hpp"

GS::HashTable<API_Guid, StoredElementState>& StoredStates ()
{
	static GS::HashTable<API_Guid, StoredElementState> states;
	return states;
}

const StoredElementState* FindStoredState (const API_Guid& stateId)
{
	return StoredStates ().GetPtr (stateId);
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
