// Morph bodies from their JSON description, and the morph settings that creation and modification
// share.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "Converters/EnumerationNames.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <map>
#include <memory_resource>
#include <utility>

struct API_Element;
struct API_ElementMemo;

// Builds the "body" object (vertices, faces with holes and surfaces, wire edges) into the memo's
// morph body and per-face material table; false with message set when it is refused or the builder
// fails. A refusal before the body is finished leaves the memo as it was.
bool BuildMorphBodyFromGeometry (const GS::ObjectState& body, API_ElementMemo& memo, GS::UniString& message);

// One edge per unordered pair of body vertices: the signed index for walking from a to b, the
// edge created from the smaller to the larger index the first time the pair is asked for; 0 when
// the builder refuses the edge (no edge has index 0), and the pair is then not kept.
// Its nodes may come from a memory pool: a large body adds tens of thousands of them.
using MorphEdgeMap = std::pmr::map<std::pair<UInt32, UInt32>, Int32>;
Int32 GetOrAddEdge (void* builder, UInt32 a, UInt32 b, MorphEdgeMap& edges);

// Applies the item's optional settings to the morph (and marks them in mask when given), adding 1
// to counter per key applied; false with message set at the first value refused.
bool ApplyMorphCosmeticDetails (const GS::ObjectState& item, API_Element& morph, API_Element* mask, int& counter, GS::UniString& message);
