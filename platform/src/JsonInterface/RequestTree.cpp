// From the parsed request tree to GS::ObjectState, without writing the tree as text again.
#include "JsonInterface/RequestTree.hpp"

namespace acstub::JsonInterface {

namespace {

GS::ObjectState::Value RequestValueOf (const Json& json);

GS::ObjectState::List RequestListOf (const Json& array)
{
	GS::ObjectState::List list;
	list.reserve (array.size ());
	for (const Json& item : array)
		list.push_back (RequestValueOf (item));
	return list;
}

// The request was parsed with a nesting limit, so this recursion is bounded.
GS::ObjectState::Value RequestValueOf (const Json& json)
{
	switch (json.type ()) {
		case Json::value_t::boolean:			return GS::ObjectState::Value (json.get<bool> ());
		case Json::value_t::number_integer:		return GS::ObjectState::Value (json.get<Int64> ());
		case Json::value_t::number_unsigned:	return GS::ObjectState::Value (json.get<UInt64> ());
		case Json::value_t::number_float:		return GS::ObjectState::Value (json.get<double> ());
		case Json::value_t::string:				return GS::ObjectState::Value (json.get_ref<const std::string&> ());
		case Json::value_t::object:				return GS::ObjectState::Value (ObjectStateOf (json));
		case Json::value_t::array:				return GS::ObjectState::Value (RequestListOf (json));
		default:								return GS::ObjectState::Value ();
	}
}

}

GS::ObjectState ObjectStateOf (const Json& object)
{
	GS::ObjectState state;
	for (const auto& [name, value] : object.items ())
		state.AddValue (GS::String (name), RequestValueOf (value));
	return state;
}

}
