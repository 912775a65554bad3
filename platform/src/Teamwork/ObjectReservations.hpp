// Who holds each non-element object of a Teamwork project (add-on objects, navigator items): one
// table keyed by guid, so that a reservation names any of them the same way. Teamwork state of the
// open project, not the file's: another project starts with nobody holding anything. Internal to
// acplatform; include through a domain that DEPENDS on Teamwork.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <utility>
#include <vector>

namespace acstub::model {

// The member who holds the object; 0 for nobody.
short ObjectHolder (const API_Guid& object);
// Member 0 lets the object go.
void SetObjectHolder (const API_Guid& object, short member);
// An object that is gone holds no reservation any more.
void DropObjectReservation (const API_Guid& object);
// In a Teamwork project: whether a member other than the signed-in one holds the object.
bool IsHeldByAnotherMember (const API_Guid& object);
// Every reservation, in guid order.
std::vector<std::pair<API_Guid, short>> ObjectReservations ();

}
