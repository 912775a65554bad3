// The kind and domain tests of the MEP interface: each asks whether the id names a live MEP
// element of that kind or domain. An id of anything else (a wall, a port, nothing) passes none.
#pragma once

#include "ACAPI/MEPEnums.hpp"

namespace ACAPI::MEP {

bool IsRoutingElement (const UniqueID& id);
bool IsRigidSegment (const UniqueID& id);
bool IsElbow (const UniqueID& id);
bool IsTransition (const UniqueID& id);
bool IsBranch (const UniqueID& id);
bool IsTerminal (const UniqueID& id);
bool IsAccessory (const UniqueID& id);
bool IsEquipment (const UniqueID& id);
bool IsFitting (const UniqueID& id);
bool IsFlexibleSegment (const UniqueID& id);
bool IsTakeOff (const UniqueID& id);
bool IsElectricalPanel (const UniqueID& id);
bool IsElectricalDevice (const UniqueID& id);

bool IsVentilation (const UniqueID& id);
bool IsPiping (const UniqueID& id);
bool IsCableCarrier (const UniqueID& id);

}
