// The item lists of the property commands, read in place.
#pragma once

#include "Framework/ObjectItems.hpp"

// The entries of a list field, in place; an entry that is not an object reads as an empty one, so
// it answers its own error (its id is missing) in its place. An absent field, or one that is not a
// list, reads as an empty list.
ObjectItems GetPropertyCommandItems (const GS::ObjectState& parameters, const char* field);
