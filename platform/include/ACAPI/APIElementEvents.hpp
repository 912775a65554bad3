// Element events: new elements of chosen types, and changes of observed elements, reported to
// the handlers an add-on installs. Events of an undoable step arrive when the step has finished
// (none when it was rolled back).
#pragma once

#include "ACAPI/APIElementTypes.hpp"

enum API_ElementDBEventID : Int32 {
	APINotifyElement_New = 1,
	APINotifyElement_Copy = 2,
	APINotifyElement_Change = 3,
	APINotifyElement_Edit = 4,
	APINotifyElement_Delete = 5,
	APINotifyElement_BeginEvents = 6,
	APINotifyElement_EndEvents = 7,
	APINotifyElement_ChangeLinkedProperty = 8,
	APINotifyElement_Reserved1 = 9,
	APINotifyElement_Reserved2 = 10,
	APINotifyElement_Undo_Created = 11,
	APINotifyElement_Undo_Modified = 12,
	APINotifyElement_Undo_Deleted = 13,
	APINotifyElement_Redo_Created = 14,
	APINotifyElement_Redo_Modified = 15,
	APINotifyElement_Redo_Deleted = 16,
	APINotifyElement_ClassificationChange = 17,
	APINotifyElement_PropertyValueChange = 18
};

struct API_NotifyElementType {
	API_ElementDBEventID notifID;
	API_Elem_Head        elemHead;
	API_Guid             notifyGuid;
};

using APIElementEventHandlerProc = GSErrCode (const API_NotifyElementType* elemType);

struct API_ToolBoxItem {
	API_ElemType type;
};

// New elements of the item's type (a null item: every type) go to handler; a null handler removes it.
GSErrCode ACAPI_Element_CatchNewElement (const API_ToolBoxItem* elemType, APIElementEventHandlerProc* handler);
// One handler gets the events of every attached element; a null handler removes it.
GSErrCode ACAPI_Element_InstallElementObserver (APIElementEventHandlerProc* handler);
GSErrCode ACAPI_Element_AttachObserver (const API_Guid& elemGuid, GSFlags flags = 0);
GSErrCode ACAPI_Element_DetachObserver (const API_Guid& elemGuid);
