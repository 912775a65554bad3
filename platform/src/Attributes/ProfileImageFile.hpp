// A profile's vector image and modifier names in the project file ("profileImage" and
// "profileParameterNames" of the attribute's entry). Internal to the attributes domain.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

void ProfileToJson (const AttributeDefinitionData& data, Json& entry);
// Refuses (throws, naming the place) an image the library would not hold: a bad polygon, an
// edge list that does not follow the vertices, an id used twice.
void ProfileFromJson (const Json& entry, const std::string& where, AttributeDefinitionData& data);

}
