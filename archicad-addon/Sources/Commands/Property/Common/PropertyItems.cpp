/*
 * Builds a command's items from a list field, one per entry in input order, so that positions in
 * the result match those in the input even when an entry is not an object.
 */
#include "Commands/Property/Common/PropertyItems.hpp"

#include "GSRoot/ObjectState.hpp"

ObjectItems GetPropertyCommandItems (const GS::ObjectState& parameters, const char* field)
{
	static const GS::ObjectState NotAnObject;
	ObjectItems items;
	const GS::ObjectState::Value* value = parameters.GetValue (field);
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return items;
	items.Reserve (static_cast<USize> (list->size ()));
	for (const GS::ObjectState::Value& entry : *list) {
		const GS::ObjectState* object = entry.GetObject ();
		items.Push (object != nullptr ? *object : NotAnObject);
	}
	return items;
}
