// Test control: makes the stand-in override a value of the next element change, as Archicad does
// when it does not take what was asked.
#pragma once

#include <string>

namespace acstub {

// The next ACAPI_Element_Change succeeds but keeps this field of the element as it was: "height",
// "floorIndex", "bottomOffset" (a curtain wall's base above its story), "referenceLine" (the memo
// polygon) or "pattern" (a curtain wall segment's patterns and cells). An empty text clears it.
void KeepFieldOnNextChange (const std::string& field);
bool IsKeepableChangeField (const std::string& field);

}

namespace acstub {

// The next ACAPI_Element_ChangeParameters also moves the element to the story beside its own (the
// one above, else the one below), as Archicad may when it settles the new settings.
void MoveFloorOnNextParameterChange (bool move);

}
