// What the element's settings show of an expression-based property that is not worked out. The
// add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <string>

namespace acstub {

// The reason names the expression, its property and the character where it failed; empty when the
// value is worked out (or the property has no expression or does not apply). False when there is
// no such element or definition.
bool GetPropertyExpressionFailure (const API_Guid& element, const API_Guid& definition, std::string& reason);

}
