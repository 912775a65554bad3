// Morph bodies from their JSON description, and the morph settings that creation and modification
// share.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "Converters/EnumerationNames.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

struct API_Element;
struct API_ElementMemo;

// Builds the "body" object (vertices, faces with holes and surfaces, wire edges) into the memo's
// morph body and per-face material table; false with message set when it is refused or the builder
// fails. A refusal before the body is finished leaves the memo as it was.
bool BuildMorphBodyFromGeometry (const GS::ObjectState& body, API_ElementMemo& memo, GS::UniString& message);

// One edge per unordered pair of body vertices: the signed index for walking from a to b, the
// edge created from the smaller to the larger index the first time the pair is asked for; 0 when
// the builder refuses the edge (no edge has index 0), and the pair is then not kept.
// A large body asks for a hundred thousand pairs: they sit in one open-addressed table, each found
// in constant time, where a node per pair would cost an allocation and a walk down a tree.
class MorphEdgeMap {
public:
	explicit MorphEdgeMap (std::size_t expectedEdges = 0);

	// The edge index kept for the pair (low, high), or 0.
	Int32 Find (UInt32 low, UInt32 high) const;
	void  Add (UInt32 low, UInt32 high, Int32 index);

private:
	struct Slot {
		std::uint64_t key = 0;
		Int32         index = 0;  // 0: the slot is free
	};
	std::size_t SlotOf (std::uint64_t key) const;
	void        Grow ();

	std::vector<Slot> slots;
	std::size_t       count = 0;
};
Int32 GetOrAddEdge (void* builder, UInt32 a, UInt32 b, MorphEdgeMap& edges);

// Applies the item's optional settings to the morph (and marks them in mask when given), adding 1
// to counter per key applied; false with message set at the first value refused.
bool ApplyMorphCosmeticDetails (const GS::ObjectState& item, API_Element& morph, API_Element* mask, int& counter, GS::UniString& message);
