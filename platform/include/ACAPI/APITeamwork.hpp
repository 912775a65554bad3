// Teamwork: the members of a shared project, and the reservations of its elements reported to
// the handler an add-on installs.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/HashSet.hpp"
#include "GSRoot/HashTable.hpp"

// reserved: element to the id of the member who reserved it; deleted: elements deleted by others.
using APIReservationChangeHandlerProc = GSErrCode (const GS::HashTable<API_Guid, short>& reserved,
												   const GS::HashSet<API_Guid>& released,
												   const GS::HashSet<API_Guid>& deleted);

// Reservation changes of the listed elements (null: every element) go to handlerProc; a null
// handler removes it.
GSErrCode ACAPI_Notification_CatchElementReservationChange (APIReservationChangeHandlerProc* handlerProc,
															const GS::HashSet<API_Guid>* filterElementsInterestedOnly = nullptr);

// APIERR_BADID when no member has the id.
GSErrCode ACAPI_Teamwork_GetUsernameFromId (short userId, GS::UniString* username);
