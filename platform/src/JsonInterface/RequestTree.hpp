// The request tree as the GS::ObjectState an add-on command is handed. Internal to acplatform.
#pragma once

#include "JsonInterface/JsonRequest.hpp"

#include "GSRoot/ObjectState.hpp"

#include <string_view>

namespace acstub::JsonInterface {

// Copies and checks of a request recurse; a body nested deeper than any command needs is refused.
constexpr int MaxNestingDepth = 256;

// What both request readers do at the start of every container: refuse one nested deeper than
// MaxNestingDepth and, now and then, a request read while the host is stopping.
class ContainerCount {
public:
	void Enter (size_t openContainers);

private:
	size_t containers = 0;
};

// The error answer of a request that is not JSON (both readers word it alike).
[[noreturn]] void ThrowNotJson (size_t position, const std::string& token, bool numberOutOfRange, size_t bodySize);

// The object's fields in their order, built from the library's tree. Integers within Int64 stay
// integers, as the text reader keeps them.
GS::ObjectState ObjectStateOf (const Json& object);

struct RequestTree {
	GS::ObjectState::Value root;	// of any kind, as the body's root is
	// False when the tree holds less than the text said: an integer beyond Int64 is held as a real.
	bool exact = true;
};

// A request body read straight into the tree, with the nesting limit and the stop check; throws
// RequestError with the same answers as the reader into the library's tree.
RequestTree ReadRequestTree (const std::string& body);

}
