// Reaching the classification systems and items of the project and the targets they classify.
// Internal to acplatform.
#pragma once

#include "ACAPI/APIClassifications.hpp"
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

// The broken invariants of one target's choices (live items of their systems, one per system unless
// severalPerSystem, as attributes hold them), each line naming the target as what.
void CheckClassificationChoices (const ClassificationStore& store, const std::vector<ClassificationChoice>& choices,
								 const std::string& what, std::vector<std::string>& broken, bool severalPerSystem = false);


// The attribute types Archicad classifies, with their names in the project file; null for another type.
const char* ClassifiableAttributeTypeName (API_AttrTypeID type);

// The record Archicad hands out for an item.
API_ClassificationItem ItemRecordOf (const ClassificationItemData& item);

// What every change of systems and items needs: an open project, an undoable step, and in a
// Teamwork project the lockable object set "Classifications".
GSErrCode CheckClassificationChange (const Session& session);

// Takes the items and everything below them out of the store (the caller unlists the given ones
// from their parent or system), and off everything classified with them: elements, attributes,
// tool defaults, favorites and the availability of property definitions.
void RemoveClassificationItems (Session& session, const std::vector<API_Guid>& items);

}
