// The project file's form of one attribute, as its "attributes" list holds it, for the files that
// carry attributes with what refers to them (AttributesDomain.cpp). Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"
#include "Core/ProjectState.hpp"

#include <string>

namespace acstub::model {

Json AttributeFileValue (const AttributeData& attribute);
// Throws std::runtime_error naming what does not read.
AttributeData AttributeFromFileValue (const Json& json, const std::string& where);

}
