// What the creation commands with extended definitions share: taking lists over from a read
// definition, and the loop that answers one entry per input item.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>

// Moves a list from one definition into another, so that it is released once, with its new owner.
template <typename T>
void TakeOverList (T**& to, T**& from)
{
	to = from;
	from = nullptr;
}

// The texture's "name" (cut to its field on a character boundary), "rotationAngle", "xSize" and
// "ySize", each when present; its status bits are the caller's.
void ReadTexturePlacement (const GS::ObjectState& texture, API_Texture& target);

// {"attributeIds": [...]}: one entry per object of the array field (up to its first entry that is
// not an object; none when it is missing), each the answer of writeItem for the item and the
// "overwriteExisting" flag (false when missing).
GS::ObjectState AnswerEachAttributeItem (const GS::ObjectState& parameters, const char* arrayField,
										 const std::function<GS::ObjectState (const GS::ObjectState& item, bool overwriteExisting)>& writeItem);
