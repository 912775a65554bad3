// Element id lists read from command parameters.
#include "Converters/ElementIdItems.hpp"

#include "Framework/CommandBase.hpp"
#include "GSRoot/ObjectState.hpp"

GS::Array<GS::Optional<API_Guid>> ReadElementIdItems (const GS::ObjectState& parameters, const GS::String& field)
{
	GS::Array<GS::Optional<API_Guid>> items;
	const GS::ObjectState::Value* value = parameters.GetValue (field);
	// A missing field and a field that is no list both end in the empty array.
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return items;
	items.SetCapacity (static_cast<USize> (list->size ()));
	for (const GS::ObjectState::Value& item : *list) {
		const GS::ObjectState* object = item.GetObject ();
		const GS::ObjectState* elementId = object != nullptr ? object->GetObject ("elementId") : nullptr;
		// Both branches push, which keeps the indexes aligned: for a valid item, a bare number and
		// another valid item, the result is a guid, no value, a guid.
		if (elementId != nullptr)
			items.Push (GetGuidFromObjectState (*elementId));
		else
			items.Push (GS::NoValue);
	}
	return items;
}

API_Guid GetGuidFromElementsArrayItem (const GS::ObjectState& item)
{
	return GetGuidFromArrayItem ("elementId", item);
}
