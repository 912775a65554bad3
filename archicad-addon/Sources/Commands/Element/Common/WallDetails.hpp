// Readers of wall fields from JSON into a wall record, shared by the creation and the modification of walls.
#pragma once

#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

struct API_Element;

// The structure choice of the parameters (basic, composite or profile and its attribute) on the
// wall, and on the mask when one is given; structureChanged is set only when a choice was applied.
// The message for a choice that cannot stand, with nothing changed.
GS::Optional<GS::UniString> ApplyWallStructure (API_Element& wall, API_Element* mask, const GS::ObjectState& parameters, bool& structureChanged);

struct WallDetailsResult {
	bool                        fieldGiven = false;	// the parameters held at least one field the reader knows
	GS::Optional<GS::UniString> invalidInput;		// a field that cannot stand; the record is then half written
};

// Copies every other wall field the parameters hold into the wall and marks it in the mask.
// A 16-bit field out of range or an attribute id that names nothing stops the read with the
// message for 0x81060068, naming the field.
WallDetailsResult ApplyWallDetails (API_Element& wall, API_Element& mask, const GS::ObjectState& parameters);
