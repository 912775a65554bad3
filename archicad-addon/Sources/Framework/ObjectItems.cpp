/*
 * Collects pointers to the objects inside a list field or an array, so building a view copies no
 * object. ListOf finds the list; GetObjectItems demands that every entry is an object, while
 * GetLeadingObjectItems keeps what precedes the first other entry. GetElementArray turns a refusal
 * of the strict reading into a message.
 */
#include "Framework/ObjectItems.hpp"

#include "GSRoot/ObjectState.hpp"

ObjectItems::ObjectItems (const GS::Array<GS::ObjectState>& array)
{
	items.reserve (array.GetSize ());
	for (const GS::ObjectState& item : array)
		items.push_back (&item);
}

namespace {

const GS::ObjectState::List* ListOf (const GS::ObjectState& state, const GS::String& field)
{
	const GS::ObjectState::Value* value = state.GetValue (field);
	return value != nullptr ? value->GetList () : nullptr;
}

}

bool GetObjectItems (const GS::ObjectState& state, const GS::String& field, ObjectItems& items)
{
	const GS::ObjectState::List* list = ListOf (state, field);
	if (list == nullptr)
		return false;
	// Filled apart from items, so a bad entry halfway leaves the caller's view untouched.
	ObjectItems read;
	read.Reserve (static_cast<USize> (list->size ()));
	for (const GS::ObjectState::Value& entry : *list) {
		const GS::ObjectState* object = entry.GetObject ();
		if (object == nullptr)
			return false;
		read.Push (*object);
	}
	items = std::move (read);
	return true;
}

ObjectItems GetLeadingObjectItems (const GS::ObjectState& state, const GS::String& field)
{
	ObjectItems items;
	const GS::ObjectState::List* list = ListOf (state, field);
	if (list == nullptr)
		return items;
	items.Reserve (static_cast<USize> (list->size ()));
	for (const GS::ObjectState::Value& entry : *list) {
		const GS::ObjectState* object = entry.GetObject ();
		// Two objects, a number and another object give a view of two here, where GetObjectItems
		// answers false.
		if (object == nullptr)
			break;
		items.Push (*object);
	}
	return items;
}

// No value means success here, the reverse of GetObjectItems' bool.
GS::Optional<GS::UniString> GetElementArray (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	if (!GetObjectItems (parameters, field, items))
		return "Missing required array field '" + GS::UniString (field) + "'.";
	return GS::NoValue;
}
