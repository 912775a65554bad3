// The element IFC lookup that the IFC data commands share: each item of "elements" turned into the
// element's IFC object, or into the item's error.
#pragma once

#include "ACAPI/IFCObjectAccessor.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>

// The command's own query of one element: the record begun with "elementId", to be completed, or
// replaced by an error item.
using ElementIFCQuery = std::function<void (const IFCAPI::ObjectAccessor& accessor, const IFCAPI::ObjectID& object, GS::ObjectState& record)>;

// Reads "elements" without testing it (missing or malformed: no items; an item that is not an
// object ends the list) and answers one entry per item, in input order, under the answer's field.
GS::ObjectState AnswerForEachElementIFCObject (const GS::String& answerField, const GS::ObjectState& parameters, const ElementIFCQuery& query);
