// Project events (New, Open, Close, Quit ...) reported to an add-on handler.
#pragma once

#include "GSRoot/Definitions.hpp"

enum API_NotifyEventID : Int32 {
	APINotify_New         = 0x00000001,
	APINotify_NewAndReset = 0x00000002,
	APINotify_Open        = 0x00000004,
	APINotify_PreSave     = 0x00000008,
	APINotify_Save        = 0x00000010,
	APINotify_Close       = 0x00000020,
	APINotify_Quit        = 0x00000040
};

using APIProjectEventHandlerProc = GSErrCode (API_NotifyEventID notifID, Int32 param);

GSErrCode ACAPI_ProjectOperation_CatchProjectEvent (GSFlags eventMask, APIProjectEventHandlerProc* handler);
