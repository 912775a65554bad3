#pragma once

#include "ACAPI/APIDifferenceGenerator.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "GSRoot/HashTable.hpp"

// A captured element state: what Archicad compares it by, and the file Archicad wrote it to.
struct StoredElementState {
	API_ElemDifferenceGeneratorTypeID type;
	IO::Location                      file;
};

// The captured states of this session by state id; empty at start, never saved.
GS::HashTable<API_Guid, StoredElementState>& StoredStates ();
const StoredElementState* FindStoredState (const API_Guid& stateId);

// Asks Archicad to release every captured element state on New, Open, Close and Quit.
GSErrCode InstallElementStateProjectEventHandler ();
GSErrCode ProjectEventHandler (API_NotifyEventID event, Int32 param);

// Deletes the file of every captured element state and forgets them all.
void ReleaseAllElementStates ();
// The file stays when it cannot be deleted; the state is forgotten all the same.
void DeleteStateFile (const StoredElementState& state);
