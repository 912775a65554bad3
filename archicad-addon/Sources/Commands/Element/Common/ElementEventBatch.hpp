// The element-event batch through which the creation commands reach the notification hub.
#pragma once

#include "ACAPI/APIElements.hpp"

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
