// The mesh memo builders: a mesh's outline with its heights and its level lines, shared by the
// creation and the modification of meshes.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

struct API_Element;
struct API_ElementMemo;

// Writes the outline ({"x","y","z"} coordinates; a last one that repeats the first in plan is
// dropped from the caller's array), its arcs and the holes into the memo, with a height per point,
// and sets the mesh's polygon counts. The message for a geometry that cannot stand; then neither
// the record nor the memo is touched. A table that cannot be allocated also gives a message, with
// allocationError (when given) set to Archicad's out-of-memory code.
GS::Optional<GS::UniString> BuildMeshPolyMemoFromGeometry (API_Element& mesh, API_ElementMemo& memo, ObjectItems& coordinates,
														   const ObjectItems& arcs, const ObjectItems& holes,
														   GSErrCode* allocationError = nullptr);
// The same for an outline held in an array, which loses the closing coordinate as the view does.
GS::Optional<GS::UniString> BuildMeshPolyMemoFromGeometry (API_Element& mesh, API_ElementMemo& memo, GS::Array<GS::ObjectState>& coordinates,
														   const ObjectItems& arcs, const ObjectItems& holes,
														   GSErrCode* allocationError = nullptr);

// Replaces the level lines in the memo and their counts in the record; a line without coordinates
// is skipped. Archicad's out-of-memory code when a table cannot be allocated, and then nothing is
// changed; otherwise NoError.
GSErrCode BuildMeshSublinesMemoFromGeometry (API_Element& mesh, API_ElementMemo& memo, const ObjectItems& sublines);

// Integers that do not fit their record field (floorIndex, the pens, lineTypeIndex) are refused
// rather than wrapped onto another story, pen or line type: the out-of-range error item.
GS::Optional<GS::ObjectState> CheckMeshIntegerRanges (const GS::ObjectState& item);
// The scalar fields of a mesh item (story, levels, skirt, ridges, level lines, pens, line type)
// onto the record, each marked in the mask when one is given; pens and the line type are taken
// only when greater than 0, unknown skirt and ridge names keep the value.
void ApplyMeshScalars (API_Element& element, API_Element* mask, const GS::ObjectState& item);
