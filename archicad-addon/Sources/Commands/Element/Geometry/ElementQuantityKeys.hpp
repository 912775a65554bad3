// The quantities of elements as the quantity commands write them: the named quantities of each
// element type from Archicad's quantity record, the whole quantities object, and the default
// covering elements.
#pragma once

#include "ACAPI/ACAPinc.hpp"

// Adds the quantities of the type's record under their names, in a fixed order; nothing for a
// type without quantities.
void AddTypeSpecificQuantities (API_ElemTypeID type, const API_ElementQuantity& quantity, GS::ObjectState& quantities);

// {"type", "quantities", "composites"} of one element from Archicad's records.
GS::ObjectState CreateQuantitiesOfElement (API_ElemTypeID type, const API_ElementQuantity& quantity,
										   const GS::Array<API_CompositeQuantity>& composites);

// Every element of the types that cover others by default (walls, columns, beams, slabs, roofs,
// shells, morphs, meshes, stairs and curtain walls), type by type, appended to covering; Archicad's
// code when a type cannot be listed.
GSErrCode GetDefaultCoverElements (GS::Array<API_Guid>& covering);
