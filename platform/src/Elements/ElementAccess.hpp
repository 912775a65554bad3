// Shared steps of the element calls. Internal to acplatform.
#pragma once

#include "Elements/ElementStore.hpp"

#include <initializer_list>
#include <vector>

namespace acstub::model {

// The stored element as the caller's record: header and the type's record, also in the member
// of the same record type that a caller used to a union would read (window for doors ...).
void CopyOut (const ElementData& data, API_Element& element);

// The record fields that the mask marks (and the header's floor, layer and draw index).
void CopyMaskedRecord (const API_Element& source, const API_Element& mask, API_Element& target);
void CopyMaskedRecord (const API_Element& source, const API_Element& mask, StoredRecord& target);

// The key of a call that concerns one element: its guid as text.
std::string ElementKey (const API_Guid& guid);
// A basic cross-section segment of the given size, of the first building material: what a column
// or beam starts with.
API_AssemblySegmentData DefaultSegment (double width, double height);

// The renovation bits judge the element by the given renovation filter, or by the current
// window's when it is null; shown in 3D by the 3D window's.
bool PassesFilter (const Session& session, const ElementData& element, API_ElemFilterFlags filterBits,
				   const API_Guid& renovationFilter = APINULLGuid);
// The bits that tell of an external element (MEP, analytical) what they tell of others: its layer,
// its story and whether the change gate lets it change; the other bits it does not pass.
bool PassesExternalFilter (const Session& session, const ExternalElementData& external, API_ElemFilterFlags filterBits);

// The element this one lives in: the wall of a window, door or opening, the curtain wall of a
// part, the beam or column of a segment, the owner of a sub-element object; null for an element
// of its own.
API_Guid HostElementOf (const ElementData& data);

// The elements of the given types that live in owner (HostElementOf names it), in creation order:
// what a walk over the element order finds, read from the owner's inhabitants instead.
std::vector<const ElementData*> PartsOf (const ProjectState& project, const API_Guid& owner, std::initializer_list<API_ElemTypeID> types);

}
