// The JSON forms of Archicad's relation records: connections of walls, beams and beam segments,
// and the wall and curtain wall segment parts that bound a zone.
#pragma once

#include "ACAPI/APIElementRelations.hpp"
#include "GSRoot/ObjectState.hpp"

// {"elementId": {"guid"}, "connectedWithBeginPoint"}.
GS::ObjectState ConvertConnectionGuidItem (const API_ConnectionGuidItem& item);

// Puts the list under the key, empty when the handle, its block or the count is empty. The
// handle's own size bounds the read: a count beyond it is cut to the records the handle holds.
void AddConnectionList (GS::ObjectState& target, const GS::String& key, API_ConnectionGuidItem** handle, Int32 count);
// The same from an array; a null pointer gives an empty list.
void AddConnectionList (GS::ObjectState& target, const GS::String& key, const GS::Array<API_ConnectionGuidItem>* items);

// {"elementId": {"guid"}, "roomEdgeIndex", "begDistance", "endDistance"}; the same for wall and
// curtain wall segment parts, whatever the flag says.
GS::ObjectState ConvertZoneBoundaryPart (const API_WallPart& part, bool isCurtainWallSegment);
