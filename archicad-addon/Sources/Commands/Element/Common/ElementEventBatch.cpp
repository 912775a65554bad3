// The creation commands' element-event batch: events handed to the notification hub as one batch.
#include "Commands/Element/Common/ElementEventBatch.hpp"
#include "Services/ElementNotificationHub.hpp"

namespace {

// The hub reads notification ids -1 and -2 as the start and the end of a batch.
API_NotifyElementType BatchRecord (Int32 notificationId)
{
	API_NotifyElementType record {};
	record.notifID = static_cast<API_ElementDBEventID> (notificationId);
	return record;
}

}

ElementEventBatch::ElementEventBatch ()
{
	const API_NotifyElementType record = BatchRecord (-1);
	ElementNotificationHub::ElementEventHandlerProc (&record);
}

ElementEventBatch::~ElementEventBatch ()
{
	const API_NotifyElementType record = BatchRecord (-2);
	ElementNotificationHub::ElementEventHandlerProc (&record);
}

void ElementEventBatch::QueueNewElement (const API_Elem_Head& header)
{
	API_NotifyElementType record = BatchRecord (APINotifyElement_New);
	record.elemHead = header;
	ElementNotificationHub::ElementEventHandlerProc (&record);
}
