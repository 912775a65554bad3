// Reaching the classification systems and items of the project and the targets they classify.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <string>
#include <vector>

namespace acstub::model {

// An attribute of any type by its guid; null when none has it.
const AttributeData* FindAttributeWithGuid (const ProjectState& project, const API_Guid& guid);
AttributeData* FindAttributeWithGuid (ProjectState& project, const API_Guid& guid);

// Appends the items of the list and everything below them, each item before its children, depth
// first; an item the store lacks is skipped, and none is visited twice.
void CollectItemTree (const ClassificationStore& store, const std::vector<API_Guid>& items, std::vector<API_Guid>& into);

// The broken invariants of one target's choices (live items of their systems, one per system),
// each line naming the target as what.
void CheckClassificationChoices (const ClassificationStore& store, const std::vector<ClassificationChoice>& choices,
								 const std::string& what, std::vector<std::string>& broken);

}
