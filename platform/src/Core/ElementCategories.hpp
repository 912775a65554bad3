// An element's values in the project's element categories: which types carry which category and
// the value an element or a tool default holds. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include "ACAPI/APIDrawingPrimitives.hpp"

namespace acstub::model {

// Structural Function, Position and BRI belong to the construction types; Renovation Status and
// Renovation Filter to every placed element but annotations (texts, labels, dimensions, markers).
bool CarriesCategory (API_ElemTypeID type, API_ElemCategoryID category);

const CategoryData* FindCategory (const ProjectState& project, const API_Guid& guid);
const API_ElemCategoryValue* FindCategoryValue (const CategoryData& category, const API_Guid& guid);

// The value chosen in the category, null when the list has none.
API_Guid ChosenValue (const std::vector<CategoryChoice>& choices, const API_Guid& category);
void ChooseValue (std::vector<CategoryChoice>& choices, const API_Guid& category, const API_Guid& value);

// The element's value: its own, else its tool default's, else the category's first; null when the
// element's type does not carry the category.
API_Guid ElementCategoryValue (const ProjectState& project, const ElementData& element, const CategoryData& category);

// The element's Renovation Status as the drawing primitives carry it; Undefined when the element
// has none.
API_RenovationStatusType RenovationStatusOf (const ProjectState& project, const ElementData& element);

// The renovation filter a window shows the model through: the one it was given, else the
// project's default; null when the project has none. Windows are told apart by their type and
// database ("<type>:<database guid>").
std::string RenovationWindowKey (const API_DatabaseInfo& database);
API_Guid RenovationFilterOfWindow (const ProjectState& project, const API_DatabaseInfo& database);
API_Guid RenovationFilterOf3DWindow (const ProjectState& project);

// How the filter shows the element, by its Renovation Status. An element without a status
// (annotations) is shown, and so is every element under a filter the project does not have; a
// section element is judged by its model element.
RenovationDisplay RenovationDisplayOf (const ProjectState& project, const ElementData& element, const API_Guid& filter);

}
