// The IFC side of the stand-in that tests drive directly: the project's IFC export translators
// and the IFC data a person stores on elements in the IFC manager.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace acstub {

// Replaces the project's translator list (names may repeat); the list is kept in the project file.
void SetIfcExportTranslators (const std::vector<std::string>& names);
std::vector<std::string> GetIfcExportTranslators ();

// Replaces the element's local IFC properties and classification references, each list that is
// given (null: it stays); kept in the project file. A property is {"propertySetName", "name",
// "propertyType", and "value" (SingleValue), "values" (ListValue, EnumeratedValue), "lowerBound",
// "upperBound", "setPoint" (BoundedValue) or "definingValues", "definedValues" (TableValue)}; a
// value is {"type": the IFC type, "value"?: boolean, integer, number or text, or "logical"?: "True",
// "False" or "Unknown"}; a reference {"identification"?, "name"?, "location"?, "description"?,
// "referencedSource": {"name", "source"?, "edition"?}}. The user's edit: an undo step of its own
// titled "Edit IFC Properties", refused for an element Archicad does not let be changed. Answers an
// empty text when done, else why not with Archicad's code in *code (nothing changed then).
std::string SetLocalIfcData (const API_Guid& element, const nlohmann::ordered_json* properties, const nlohmann::ordered_json* classificationReferences,
							 GSErrCode* code = nullptr);

}
