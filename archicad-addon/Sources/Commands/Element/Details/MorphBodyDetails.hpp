// The morph's "details": placement, cosmetic settings and body, in the shape that morph creation reads.
#pragma once

struct API_Element;
namespace GS { class ObjectState; }

// Adds the morph's fields to details. A body that cannot be loaded leaves "body" with its type and
// default edge alone; an attribute that cannot be found answers the null guid.
void AddMorphBodyFromMemo (const API_Element& element, GS::ObjectState& details);
