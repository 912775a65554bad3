// Element id lists read from command parameters.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Optional.hpp"

namespace GS { class ObjectState; class String; }

// One entry per item of an element list field ([{"elementId": {"guid"}}, ...]), in input order, so
// that answers keep the items' positions: the item's guid (null when its id holds no readable
// guid), or no value for an item without an "elementId" object. No entries for a missing field.
GS::Array<GS::Optional<API_Guid>> ReadElementIdItems (const GS::ObjectState& parameters, const GS::String& field);

// The guid of an Elements list item's "elementId", the null guid when it has none: the conversion
// that turns an Elements list into a guid array.
API_Guid GetGuidFromElementsArrayItem (const GS::ObjectState& item);
