// An element's memo in the project file. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

Json MemoToJson (const ElementMemoData& memo);
// Throws std::runtime_error naming the place that does not read.
ElementMemoData MemoFromJson (const Json& json, const std::string& where);

}
