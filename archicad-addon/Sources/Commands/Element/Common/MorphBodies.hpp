// The morph bodies that creation and modification build.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"

struct API_ElementMemo;
struct API_MorphType;

// The building material the item's "buildingMaterialId" names on the morph; the error item
// 0x81060068 "Invalid morph building material." when it names none.
GS::Optional<GS::ObjectState> ApplyMorphBuildingMaterial (const GS::ObjectState& item, API_MorphType& morph);
// The body into the memo, with its body type and default edge type ("edgeDefault", also handed
// back in edgeType to be set after the morph is written) on the morph; the error item 0x81060001
// with the builder's message.
GS::Optional<GS::ObjectState> BuildMorphArbitraryBody (const GS::ObjectState& body, API_MorphType& morph, API_ElementMemo& memo,
													   GS::Optional<Int32>& edgeType);

// Builds an axis-aligned box of sx by sy by sz in the morph's own coordinates into the memo's morph
// body, its top rectangle moved outwards by topExpansion on all four sides; every face gets
// faceSurface. False when the builder refuses any step, with the memo as it was.
bool BuildCuboidMorphMemo (double sx, double sy, double sz, const APIOptional<API_AttributeIndex>& faceSurface, API_ElementMemo& memo,
						   double topExpansion);
