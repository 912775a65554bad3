// The area reductions of a zone as Archicad hands them to a callback, one polygon per call, and
// their JSON form.
#pragma once

#include "ACAPI/APIZones.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"

// The list the callback fills; set only around one ACAPI_Element_RoomReductions call.
extern GS::Array<GS::ObjectState>* tl_roomReductions;

// Appends the reduction to *tl_roomReductions (nothing when that is null, or for a null record)
// and frees the record's three handles, which it owns.
void CollectRoomReduction (const API_RoomReductionPolyType* roomRed);

// Writes "polygonOutline" with coordinates first..last (1-based, inclusive) and "polygonArcs"
// with the arcs lying wholly inside them, renumbered from 0 at first.
void AddRoomReductionSubPolygon (GS::ObjectState& target, const API_RoomReductionPolyType& roomRed, Int32 first, Int32 last);
