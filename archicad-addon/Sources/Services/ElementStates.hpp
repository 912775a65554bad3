// The element states captured in this session, which the state commands and the release share.
#pragma once

#include "ACAPI/APIDifferenceGenerator.hpp"
#include "GSRoot/HashTable.hpp"

// A captured element state: what Archicad compares it by, and the file Archicad wrote it to.
struct StoredElementState {
	API_ElemDifferenceGeneratorTypeID type;
	IO::Location                      file;
};

// The captured states of this session by state id; empty at start, never saved.
GS::HashTable<API_Guid, StoredElementState>& StoredStates ();
const StoredElementState* FindStoredState (const API_Guid& stateId);

// Deletes the file of every captured element state and forgets them all.
void ReleaseAllElementStates ();
// The file stays when it cannot be deleted; the state is forgotten all the same.
void DeleteStateFile (const StoredElementState& state);
