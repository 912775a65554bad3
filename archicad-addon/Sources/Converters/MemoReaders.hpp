// Element data that Archicad keeps in memos rather than in the element record, read into JSON
// details objects.
#pragma once

#include "Converters/MemoHandles.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/String.hpp"

class ReadCheck;

// A memo or attribute read that fails is noted in reads; the fields it would have given are then
// left out (the list stays empty).

// Always adds the list under field, empty when the beam has no holes.
void AddBeamHolesFromMemo (const API_Guid& beam, GS::ObjectState& target, const GS::String& field, ReadCheck& reads);

// "width", "depth", "isWidthAndHeightLinked", "circleBased" and the material or profile id of
// the first segment; nothing when the column has no segment.
void AddColumnSectionFromMemo (const API_Guid& column, GS::ObjectState& target, ReadCheck& reads);

// As for columns, with "height" in place of "depth".
void AddBeamSectionFromMemo (const API_Guid& beam, GS::ObjectState& target, ReadCheck& reads);
