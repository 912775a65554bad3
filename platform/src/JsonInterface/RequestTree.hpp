// The parsed request tree as the GS::ObjectState an add-on command is handed. Internal to acplatform.
#pragma once

#include "JsonInterface/JsonRequest.hpp"

#include "GSRoot/ObjectState.hpp"

namespace acstub::JsonInterface {

// The object's fields in their order, built straight from the tree that was parsed and checked,
// so a request is read once. Integers within Int64 stay integers, as the text reader keeps them.
GS::ObjectState ObjectStateOf (const Json& object);

// A request body read into the tree as the interface reads it, with its nesting limit and stop
// check (throws RequestError as the interface answers them). The root may be of any kind.
GS::ObjectState::Value ReadRequestTree (const std::string& body);

}
