// The arc angles Archicad takes, for every reader of a JSON arc (walls, beams, polygon arcs).
#pragma once

#include "Framework/ObjectItems.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

// Less than a full turn either way: a finite angle with |angle| < 2 pi. At a full turn the chord
// between an arc's ends fixes no circle.
bool IsValidArcAngle (double angle);
// "The value of '<field>' must be less than a full turn (2 pi radians) either way.", for an arc
// angle IsValidArcAngle refuses.
GS::UniString InvalidArcAngleMessage (const GS::String& field);
// The message of the first arc whose "arcAngle" IsValidArcAngle refuses, naming its index and the
// list's field; arcs lacking a field are not looked at (they are skipped when a polygon is built).
// ValidatePolygonArcs and ValidateHoles make this check too.
GS::Optional<GS::UniString> ValidateArcAngles (const ObjectItems& arcs, const GS::String& arcsField);
