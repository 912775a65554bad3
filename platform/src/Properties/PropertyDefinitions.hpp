// The property catalogue of the open project: the built-in groups and definitions every project
// has (a fixed table), then the project's own; and which definitions apply to what (their
// availability). Internal to acplatform; callers hold the session lock.
#pragma once

#include "Core/PropertyValueForms.hpp"

#include <vector>

namespace acstub::model {

// What a property value belongs to, as far as availability asks: an element or a tool default
// (its type and classification items) or an attribute (its type and classification items).
struct PropertyOwner {
	bool                                     attribute = false;
	API_ElemTypeID                           elemType = API_ZombieElemID;	// elements and tool defaults
	API_AttrTypeID                           attrType = API_ZombieAttrID;	// attributes
	const std::vector<ClassificationChoice>* classifications = nullptr;	// null: none
};

PropertyOwner ElementOwner (const ProjectState& project, const ElementData& element);
PropertyOwner AttributeOwner (const ProjectState& project, const AttributeData& attribute);
PropertyOwner ToolDefaultOwner (API_ElemTypeID type, const std::vector<ClassificationChoice>& classificationItems);

// The guids of the built-in definitions whose values the model gives.
namespace BuiltInProperty {
extern const API_Guid ElementId;
extern const API_Guid RenovationStatus;
extern const API_Guid Area;
extern const API_Guid Length;
extern const API_Guid Thickness;
extern const API_Guid Density;
extern const API_Guid ConnectionPriority;
}

bool IsBuiltInPropertyDefinition (const API_Guid& guid);
const PropertyDefinitionData* FindCustomPropertyDefinition (const ProjectState& project, const API_Guid& guid);
// Built-in groups first, then the project's own in creation order.
std::vector<API_PropertyGroup> AllPropertyGroups (const ProjectState& project);
std::optional<API_PropertyGroup> FindPropertyGroup (const ProjectState& project, const API_Guid& guid);
// Every definition, built-in ones first, each in its order.
std::vector<API_PropertyDefinition> AllPropertyDefinitions (const ProjectState& project);

// Built-ins by their type rule; the project's own where the owner has an item of their
// availability in some system, or (older files) where their element types hold the owner's type.
bool IsPropertyAvailable (const ProjectState& project, const API_PropertyDefinition& definition, const PropertyOwner& owner);
// The definitions that need no element at all to apply: the general built-ins.
bool AppliesWithoutElement (const API_PropertyDefinition& definition);
// The definitions available for the owner that pass the filter, in catalogue order.
std::vector<API_PropertyDefinition> AvailablePropertyDefinitions (const ProjectState& project, const PropertyOwner& owner,
																  API_PropertyDefinitionFilter filter);

// The record of a value the owner holds: isDefault false, status HasValue.
API_Property OwnValueRecord (const API_PropertyDefinition& definition, const API_PropertyValue& value);
// The record of a custom definition the owner holds no value of: not available, not evaluated
// (an expression default) or the default.
API_Property DefaultValueRecord (const API_PropertyDefinition& definition, bool available);

// ---- changes the imports make (the Imports domain); callers hold the session lock -------------------

// Whether a custom definition's record holds together on its own: its name, its collection, value
// and measure types, its options and its default (the checks of a created definition that do not
// ask the project). The codes are those the catalogue changes answer.
GSErrCode CheckPropertyDefinitionForm (const API_PropertyDefinition& definition);
// The copies of the definition that tool default and favorite records carry, and the values held
// under it, follow the project's changed definition of the same guid.
void FollowPropertyDefinition (ProjectState& project, const API_PropertyDefinition& changed);
// Removes one of the project's own definitions with every value held under it.
void RemovePropertyDefinition (ProjectState& project, const API_Guid& guid);
// The values held under from (elements, attributes, tool defaults, favorites) move to to, a
// definition of the same collection and value type: a chosen option to the option of the same
// text, and what does not fit becomes user undefined.
void MovePropertyValues (ProjectState& project, const API_PropertyDefinition& from, const API_PropertyDefinition& to);

}
