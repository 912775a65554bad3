// Texts and ids from the add-on's own resource file.
#pragma once

#include "ACAPI/ACAPinc.hpp"

// One item (from 1) of a string list of the add-on's own resources; empty when there is none.
GS::UniString LoadResourceString (short listId, Int32 index);

// The reference id under which a palette registers with Archicad: the wrapping 32-bit sum of
// the four 32-bit words of its guid.
Int32 PaletteReferenceId (const GS::Guid& guid);
