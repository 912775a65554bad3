// The element notification hub: the registered HTTP clients, the element-event batches of the
// creation commands, and the threads that post closed batches. Everything but the senders runs
// on Archicad's main thread.
#pragma once

#include "ACAPI/APIElementEvents.hpp"
#include "ACAPI/APITeamwork.hpp"

#include <optional>

namespace ElementNotificationHub {

struct ClientChoices {
	bool onNewElement = true;
	bool onModification = true;	// changes and deletions
	bool onReservationChanges = true;
};

// What Archicad refused while the hub asked for a client's events: its code and what was asked.
struct SetClientFailure {
	GSErrCode     code;
	GS::UniString message;
};

// Asks Archicad for the events that the choices need, then registers the client under its key
// ("http://host:port/") or gives a registered one the new choices. When Archicad refuses, the
// client stays as it was and a later registration asks again.
std::optional<SetClientFailure> SetClient (const GS::UniString& key, const ClientChoices& choices);
// False when no client has the key.
bool RemoveClient (const GS::UniString& key);

// Archicad's element-event callback. Notification id -1 opens a batch (closing one still open),
// -2 closes it and hands its events to a sender thread; other ids are element events, queued
// while a batch is open and sent at once otherwise. Always 0.
GSErrCode ElementEventHandlerProc (const API_NotifyElementType* elemType);
GSErrCode ElementReservationChangeHandler (const GS::HashTable<API_Guid, short>& reserved,
										   const GS::HashSet<API_Guid>& released,
										   const GS::HashSet<API_Guid>& deleted);

// Observers belong to the elements of one project: the add-on's project-event handler calls
// this when a project is opened or made, so that its elements get them again.
void ObserveElementsOfNewProject ();

size_t RunningSenderCount ();
// Waits until every sender thread has tried all of its clients.
void WaitForSenders ();
// Before the add-on is unloaded: senders skip the clients they have not reached yet and are
// waited for, Archicad stops calling the hub, and the client table and any open batch go.
void Release ();

}
