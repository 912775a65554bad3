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

}
