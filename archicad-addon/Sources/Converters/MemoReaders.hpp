// Element data that Archicad keeps in memos rather than in the element record, read into JSON
// details objects.
#pragma once

#include "Converters/MemoHandles.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/String.hpp"

// Always adds the list under field, empty when the memo cannot be read.
void AddBeamHolesFromMemo (const API_Guid& beam, GS::ObjectState& target, const GS::String& field);

// "width", "depth", "isWidthAndHeightLinked", "circleBased" and the material or profile id of
// the first segment; nothing when the column has no readable segment.
void AddColumnSectionFromMemo (const API_Guid& column, GS::ObjectState& target);

// As for columns, with "height" in place of "depth".
void AddBeamSectionFromMemo (const API_Guid& beam, GS::ObjectState& target);
