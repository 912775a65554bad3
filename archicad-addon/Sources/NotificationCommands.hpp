// The commands that register and remove HTTP clients of element events, and the entry points
// through which Archicad and the creation commands reach the notification hub.
#pragma once

#include "CommandBase.hpp"

// "SetElementNotificationClient": registers a client, or changes what a registered one hears.
class AddElementNotificationClientCommand : public CommandBase {
public:
	AddElementNotificationClientCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;

	// Archicad's element-event callback. A creation command opens a batch with a zeroed record
	// whose id is -1, queues each created element with id 1 and its header, and closes the batch
	// with -2; it never waits for the clients. Always 0.
	static GSErrCode ElementEventHandlerProc (const API_NotifyElementType* elemType);
	static GSErrCode ElementReservationChangeHandler (const GS::HashTable<API_Guid, short>& reserved,
													  const GS::HashSet<API_Guid>& released,
													  const GS::HashSet<API_Guid>& deleted);
};

class RemoveElementNotificationClientCommand : public CommandBase {
public:
	RemoveElementNotificationClientCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

// The element-event batch of one creation step, open for the scope's lifetime so that it is
// closed on every way out: its events reach each client in one request, posted by a thread.
class ElementEventBatch {
public:
	ElementEventBatch ();
	~ElementEventBatch ();

	ElementEventBatch (const ElementEventBatch&) = delete;
	ElementEventBatch& operator= (const ElementEventBatch&) = delete;

	void QueueNewElement (const API_Elem_Head& header);
};
