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
// The same where the project's elements differ from those of a project that follows the
// composites already (the open project, for a copy of it put back): the elements they share are
// as thick as their composites.
void FollowCompositeChanges (ProjectState& project, const ProjectState& following);
// parametersShared: the element's parameter list went through ShareEqualParameters already, so
// it is not hashed again (a window's list is some 13 kB).
void PutElement (ProjectState& project, ElementData element, bool parametersShared = false);
// Wall ends meet when they agree to a micrometre: the cell of wallEnds a point falls in.
constexpr double WallEndGrid = 1e6;
API_Guid WallEndCellOf (const API_Coord& point);
void EraseElement (ProjectState& project, const API_Guid& guid);
// Record counts that follow from the memo (polygon counts, segment counts, zone area ...).
void UpdateDerivedFields (ElementData& element);

// Where the element lives (a label: what it labels); the key of its inhabitants entry. Null for an
// element of its own and for a window's or door's marker.
API_Guid InhabitedElementOf (const ElementData& element);
// What the element goes with when that is deleted: its hotlink instance, a section element's
// parent, a label's parent, its host; null for an element of its own.
API_Guid DeletionOwnerOf (const ElementData& element);
// The keys of the element's dependents entries: what it goes with when that is not where it lives,
// for a dimension, the elements its witness points are on, and for an Opening the elements it cuts
// beyond where it lives, and for an element whose memo lists parts (a stair's, a railing's, a
// curtain wall's lists, railing segments), those parts.
std::vector<API_Guid> DependentTiesOf (const ElementData& element);
// Whether the element's memo lists parts that its ties name.
bool ListsParts (const ElementData& element);
// Whether part, found among the ties of owner's dependents entry, is one of the parts owner's memo
// lists (the index holds its ties, so the lists need no search).
bool TiedAsListedPart (const ElementData& owner, const API_Guid& part);

}
