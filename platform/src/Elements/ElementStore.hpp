// Putting, erasing and reaching elements of the project. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Whether Get, Change and Delete reach the element from the current database.
bool IsSeenFromCurrentDatabase (const Session& session, const ElementData& element);
// Whether GetElemList of the current database lists it.
bool IsListedInCurrentDatabase (const Session& session, const ElementData& element);

// Stores the element (new or replacing the one with its guid) and keeps creation order.
// The number after the prefix in the element's ID ("W-014" gives 14); 0 for any other ID.
long AutomaticIdNumber (const ElementData& element, const std::string& prefix);

// The thickness of a composite element is its composite's (PutElement keeps it so); after a
// change of composites, every element takes its composite's thickness again.
void FollowCompositeThickness (const ProjectState& project, StoredRecord& element);
void FollowCompositeChanges (ProjectState& project);
void PutElement (ProjectState& project, ElementData element);
// Wall ends meet when they agree to a micrometre: the cell of wallEnds a point falls in.
constexpr double WallEndGrid = 1e6;
API_Guid WallEndCellOf (const API_Coord& point);
void EraseElement (ProjectState& project, const API_Guid& guid);
// Record counts that follow from the memo (polygon counts, segment counts, zone area ...).
void UpdateDerivedFields (ElementData& element);

}
