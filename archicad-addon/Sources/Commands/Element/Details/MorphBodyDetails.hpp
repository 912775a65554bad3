// The morph's "details": placement, cosmetic settings and body, in the shape that morph creation reads.
#pragma once

struct API_Element;
class ReadCheck;
namespace GS { class ObjectState; }

// Adds the morph's fields to details. A morph without a body has "body" with its type and default
// edge alone, an attribute Archicad no longer knows answers the null guid; a read that fails is
// noted in reads.
void AddMorphBodyFromMemo (const API_Element& element, GS::ObjectState& details, ReadCheck& reads);
