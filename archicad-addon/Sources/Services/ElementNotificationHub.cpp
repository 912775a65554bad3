// The element notification hub: its clients, the event batches and the threads that post them.
#include "Services/ElementNotificationHub.hpp"

#include "Framework/CommandBase.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"

#include "GSRoot/GSDebug.hpp"
#include "GSRoot/Thread.hpp"
#include "HTTP/Client.hpp"
#include "JSON/ObjectStateConversion.hpp"

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

namespace ElementNotificationHub {

namespace {

constexpr UInt32 RequestTimeoutMs = 100;
constexpr const char* NotificationPath = "/element_notification";
constexpr const char* SenderThreadName = "ElementNotifications";

constexpr Int32 OpenBatchId = -1;
constexpr Int32 CloseBatchId = -2;

enum class EventKind : Int32 {
	NewElements = 0,
	ChangedElements = 1,
	DeletedElements = 2,
	ReservedElements = 3,
	ReleasedElements = 4
};

struct EventKindRow {
	EventKind           kind;
	const char*         jsonKey;
	bool ClientChoices::* admittedBy;
};

constexpr EventKindRow EventKinds[] = {
	{ EventKind::NewElements, "newElements", &ClientChoices::onNewElement },
	{ EventKind::ChangedElements, "changedElements", &ClientChoices::onModification },
	{ EventKind::DeletedElements, "deletedElements", &ClientChoices::onModification },
	{ EventKind::ReservedElements, "reservedElements", &ClientChoices::onReservationChanges },
	{ EventKind::ReleasedElements, "releasedElements", &ClientChoices::onReservationChanges },
};

const EventKindRow& RowOf (EventKind kind)
{
	return EventKinds[static_cast<Int32> (kind)];
}

bool Admits (const ClientChoices& choices, EventKind kind)
{
	return choices.*RowOf (kind).admittedBy;
}

struct Client {
	GS::UniString address;
	ClientChoices choices;
};

// Ordered by key, the order in which every message visits the clients.
using ClientTable = std::map<GS::UniString, Client>;
// Kinds in ascending order, each with its events in the order they were queued.
using EventBatch = std::map<EventKind, GS::Array<GS::ObjectState>>;

struct HubState {
	ClientTable               clients;
	std::optional<EventBatch> queuedEvents;		// empty: no batch is open
	// The elements the open batch lists as new: Archicad's own report of an element the creation
	// command queued already must not list it twice.
	std::unordered_set<API_Guid> queuedNewElements;
	// Every sender started and not yet reaped: none is dropped while it runs.
	std::list<GS::Thread>     senders;
	bool                      catchingNewElements = false;
	bool                      observingElements = false;
	bool                      catchingReservationChanges = false;
	bool                      observerInstalled = false;
};

HubState& Hub ()
{
	static HubState hub;
	return hub;
}

// Set while the add-on is being unloaded: senders stop before their next client.
std::atomic<bool> stopping { false };

// ---- posting --------------------------------------------------------------------------------

std::string MessageBody (const GS::ObjectState& message)
{
	std::string body = JSON::CreateFromObjectState (message, false).ToUTF8 ();
	if (body.empty () || body.back () != '\n')
		body += '\n';
	return body;
}

// A client that fails costs at most the timeout and is never retried; the others still get theirs.
void SendToClient (const Client& client, const HTTP::Client::Request& request, const std::string& body)
{
	try {
		HTTP::Client::ClientConnection connection (client.address);
		connection.SetTimeout (RequestTimeoutMs);
		connection.Connect ();
		connection.Send (request, body.data (), static_cast<USize> (body.size ()));
		connection.Close (true);
	} catch (const GS::Exception& e) {
		DBPrint (GS::UniString ("Orvak: element notification to ") + client.address + GS::UniString (" failed: ") + e.GetMessage ());
	} catch (...) {
	}
}

void SendMessageToNotificationClient (const Client& client, const GS::ObjectState& message)
{
	HTTP::Client::Request request (HTTP::MessageHeader::Method::Post, NotificationPath, HTTP::MessageHeader::HTTPVersion::V1_1);
	request.GetRequestHeaderFieldCollection ().Add ("Content-Type", "application/json");
	SendToClient (client, request, MessageBody (message));
}

// The batch's lists of the kinds the client admits; empty when it admits none of them.
GS::ObjectState BatchMessageFor (const EventBatch& batch, const ClientChoices& choices)
{
	GS::ObjectState message;
	for (const auto& [kind, events] : batch)
		if (Admits (choices, kind))
			message.Add (RowOf (kind).jsonKey, events);
	return message;
}

// Owns what it sends: the closed batch and the client table as it stood when the batch closed.
class MessageSenderTask : public GS::Runnable {
public:
	MessageSenderTask (EventBatch&& batch, const ClientTable& clients) : batch (std::move (batch)), clients (clients) {}

	void Run () override
	{
		for (const auto& [key, client] : clients) {
			if (stopping)
				return;
			const GS::ObjectState message = BatchMessageFor (batch, client.choices);
			if (!message.IsEmpty ())
				SendMessageToNotificationClient (client, message);
		}
	}

private:
	EventBatch  batch;
	ClientTable clients;
};

void StartSender (const std::shared_ptr<MessageSenderTask>& task)
{
	HubState& hub = Hub ();
	hub.senders.remove_if ([] (const GS::Thread& sender) { return !sender.IsRunning (); });
	GS::Thread& sender = hub.senders.emplace_back (task, SenderThreadName);
	try {
		sender.Start ();
	} catch (const GS::Exception& e) {
		hub.senders.pop_back ();
		// The clients still get the batch, at the cost of this thread's time.
		DBPrint (GS::UniString ("Orvak: no element notification thread: ") + e.GetMessage ());
		task->Run ();
	}
}

// ---- events ---------------------------------------------------------------------------------

GS::ObjectState CreateEvent (const API_Guid& guid, API_ElemTypeID type)
{
	GS::ObjectState event;
	event.Add ("elementId", CreateGuidObjectState (guid));
	event.Add ("elementType", GetElementTypeNonLocalizedName (type));
	return event;
}

API_ElemTypeID ElementTypeOf (const API_Guid& guid)
{
	API_Elem_Head header {};
	return LoadElementHeaderByGuid (guid, header) ? header.type.typeID : API_ZombieElemID;
}

std::optional<EventKind> ClassifyElementEvent (Int32 notificationId)
{
	switch (notificationId) {
		case APINotifyElement_New:
		case APINotifyElement_Copy:
		case APINotifyElement_Undo_Deleted:
		case APINotifyElement_Redo_Created:
			return EventKind::NewElements;
		case APINotifyElement_Change:
		case APINotifyElement_Edit:
		case APINotifyElement_Undo_Modified:
		case APINotifyElement_Redo_Modified:
		case APINotifyElement_ClassificationChange:
		case APINotifyElement_PropertyValueChange:
			return EventKind::ChangedElements;
		case APINotifyElement_Delete:
		case APINotifyElement_Undo_Created:
		case APINotifyElement_Redo_Deleted:
			return EventKind::DeletedElements;
		default:
			return std::nullopt;
	}
}

void SendEventToNotificationClient (EventKind kind, const GS::ObjectState& event)
{
	HubState& hub = Hub ();
	if (hub.queuedEvents.has_value ()) {
		(*hub.queuedEvents)[kind].Push (event);
		return;
	}
	GS::ObjectState message;
	message.Add (RowOf (kind).jsonKey, GS::Array<GS::ObjectState> { event });
	for (const auto& [key, client] : hub.clients)
		if (Admits (client.choices, kind))
			SendMessageToNotificationClient (client, message);
}

void SendQueuedEventsToNotificationClient ()
{
	HubState& hub = Hub ();
	if (!hub.queuedEvents.has_value ())
		return;
	if (hub.queuedEvents->empty () || hub.clients.empty ()) {
		hub.queuedEvents.reset ();
		hub.queuedNewElements.clear ();
		return;
	}
	auto task = std::make_shared<MessageSenderTask> (std::move (*hub.queuedEvents), hub.clients);
	hub.queuedEvents.reset ();
	hub.queuedNewElements.clear ();
	StartSender (task);
}

// ---- observers --------------------------------------------------------------------------------

GSErrCode ListAllElements (GS::Array<API_Guid>& elements)
{
	return ACAPI_Element_GetElemList (API_ElemType (), &elements, APIFilt_None, APINULLGuid);
}

// All or none: a refusal detaches what this call attached, so the hub's flag stays the truth.
GSErrCode AttachObserversToAllElements ()
{
	GS::Array<API_Guid> elements;
	if (const GSErrCode err = ListAllElements (elements); err != NoError)
		return err;
	for (UIndex attached = 0; attached < elements.GetSize (); ++attached) {
		if (const GSErrCode err = ACAPI_Element_AttachObserver (elements[attached], 0); err != NoError) {
			for (UIndex i = 0; i < attached; ++i)
				ACAPI_Element_DetachObserver (elements[i]);
			return err;
		}
	}
	return NoError;
}

void DetachElementObserversIfNotNeeded ()
{
	HubState& hub = Hub ();
	if (!hub.observingElements)
		return;
	if (std::any_of (hub.clients.begin (), hub.clients.end (), [] (const auto& entry) { return entry.second.choices.onModification; }))
		return;
	GS::Array<API_Guid> elements;
	ListAllElements (elements);
	for (const API_Guid& guid : elements)
		ACAPI_Element_DetachObserver (guid);
	hub.observingElements = false;
}

// Asks Archicad for what the choices need; each flag is set only once Archicad agreed, so a
// refused request is made again by the next registration.
std::optional<SetClientFailure> RequestEventsFor (const ClientChoices& choices)
{
	HubState& hub = Hub ();
	// Observers reach only elements that exist now: those the user makes later are caught as new
	// and observed from then on, also for a client that wants modifications alone.
	if ((choices.onNewElement || choices.onModification) && !hub.catchingNewElements) {
		if (const GSErrCode err = ACAPI_Element_CatchNewElement (nullptr, &ElementEventHandlerProc); err != NoError)
			return SetClientFailure { err, "Failed to catch the new elements." };
		hub.catchingNewElements = true;
	}
	if (choices.onModification && !hub.observingElements) {
		if (const GSErrCode err = AttachObserversToAllElements (); err != NoError)
			return SetClientFailure { err, "Failed to observe the elements." };
		hub.observingElements = true;
	}
	if (choices.onReservationChanges && !hub.catchingReservationChanges) {
		if (const GSErrCode err = ACAPI_Notification_CatchElementReservationChange (&ElementReservationChangeHandler, nullptr); err != NoError)
			return SetClientFailure { err, "Failed to catch the reservation changes." };
		hub.catchingReservationChanges = true;
	}
	if (const GSErrCode err = ACAPI_Element_InstallElementObserver (&ElementEventHandlerProc); err != NoError)
		return SetClientFailure { err, "Failed to install the element observer." };
	hub.observerInstalled = true;
	return std::nullopt;
}

}

std::optional<SetClientFailure> SetClient (const GS::UniString& key, const ClientChoices& choices)
{
	if (std::optional<SetClientFailure> failure = RequestEventsFor (choices)) {
		// The client table is unchanged: observers attached for this client alone go again.
		DetachElementObserversIfNotNeeded ();
		return failure;
	}
	HubState& hub = Hub ();
	const auto [entry, added] = hub.clients.try_emplace (key, Client { key, choices });
	if (!added) {
		entry->second.choices = choices;
		DetachElementObserversIfNotNeeded ();
	}
	return std::nullopt;
}

bool RemoveClient (const GS::UniString& key)
{
	if (Hub ().clients.erase (key) == 0)
		return false;
	DetachElementObserversIfNotNeeded ();
	return true;
}

GSErrCode ElementEventHandlerProc (const API_NotifyElementType* elemType)
{
	if (elemType == nullptr)
		return NoError;
	const Int32 notificationId = static_cast<Int32> (elemType->notifID);
	if (notificationId == CloseBatchId || notificationId == OpenBatchId) {
		SendQueuedEventsToNotificationClient ();
		if (notificationId == OpenBatchId)
			Hub ().queuedEvents.emplace ();
		return NoError;
	}
	HubState& hub = Hub ();
	// Nobody to tell: no event is built, and a batch sends nothing when it closes.
	if (hub.clients.empty ())
		return NoError;
	const std::optional<EventKind> kind = ClassifyElementEvent (notificationId);
	if (!kind.has_value ())
		return NoError;
	const API_Guid& guid = elemType->elemHead.guid;
	if (*kind == EventKind::NewElements && hub.queuedEvents.has_value () && !hub.queuedNewElements.insert (guid).second)
		return NoError;
	SendEventToNotificationClient (*kind, CreateEvent (guid, elemType->elemHead.type.typeID));
	if (*kind == EventKind::NewElements && Hub ().observingElements)
		ACAPI_Element_AttachObserver (guid, 0);
	return NoError;
}

GSErrCode ElementReservationChangeHandler (const GS::HashTable<API_Guid, short>& reserved,
										   const GS::HashSet<API_Guid>& released,
										   const GS::HashSet<API_Guid>& /*deleted*/)
{
	std::map<short, GS::UniString> memberNames;
	for (const auto& [guid, member] : reserved)
		if (memberNames.find (member) == memberNames.end ())
			ACAPI_Teamwork_GetUsernameFromId (member, &memberNames[member]);
	for (const auto& [guid, member] : reserved) {
		GS::ObjectState event = CreateEvent (guid, ElementTypeOf (guid));
		event.Add ("reservedBy", memberNames[member]);
		SendEventToNotificationClient (EventKind::ReservedElements, event);
	}
	for (const API_Guid& guid : released)
		SendEventToNotificationClient (EventKind::ReleasedElements, CreateEvent (guid, ElementTypeOf (guid)));
	return NoError;
}

void ObserveElementsOfNewProject ()
{
	HubState& hub = Hub ();
	if (!hub.observingElements)
		return;
	if (const GSErrCode err = AttachObserversToAllElements (); err != NoError) {
		// Nobody waits for this answer: the next registration that wants modifications asks again.
		hub.observingElements = false;
		DBPrint (GS::UniString::Printf ("Orvak: the elements of the project cannot be observed (error %d).", static_cast<int> (err)));
	}
}

size_t RunningSenderCount ()
{
	const std::list<GS::Thread>& senders = Hub ().senders;
	return static_cast<size_t> (std::count_if (senders.begin (), senders.end (), [] (const GS::Thread& sender) { return sender.IsRunning (); }));
}

void WaitForSenders ()
{
	for (GS::Thread& sender : Hub ().senders)
		sender.Join ();
	Hub ().senders.clear ();
}

void Release ()
{
	stopping = true;
	WaitForSenders ();
	stopping = false;
	HubState& hub = Hub ();
	if (hub.catchingNewElements)
		ACAPI_Element_CatchNewElement (nullptr, nullptr);
	if (hub.observerInstalled)
		ACAPI_Element_InstallElementObserver (nullptr);
	if (hub.catchingReservationChanges)
		ACAPI_Notification_CatchElementReservationChange (nullptr, nullptr);
	hub = HubState ();
}

}
