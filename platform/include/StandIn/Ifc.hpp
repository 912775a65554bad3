// The IFC side of the stand-in that tests drive directly: the project's IFC export translators
// and the IFC data a person stores on elements in the IFC manager.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace acstub {

// An export translator as the IFC Translators dialog sets it up: its name (names may repeat), the
// schema it writes ("IFC4" or "IFC2X3") and its length unit ("METRE", "CENTIMETRE" or "MILLIMETRE").
struct IfcExportTranslator {
	std::string name;
	std::string schema = "IFC4";
	std::string lengthUnit = "METRE";
};

// Replaces the project's translator list; the list is kept in the project file. Answers an empty
// text when done, else what is wrong (nothing changed then).
std::string SetIfcExportTranslators (const std::vector<IfcExportTranslator>& translators);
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
