// Hierarchical elements: the part lists of element memos, external hierarchical elements and
// Archicad's editing mode. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include "ACAPI/APIHierarchy.hpp"

#include <unordered_set>
#include <vector>

namespace acstub::model {

// After GiveMemoParts: the headers of the listed parts (segments, frames, panels ...) and the
// further part lists of mask; on failure the whole memo is freed.
GSErrCode GiveSubelementParts (const ProjectState& project, const ElementData& element, API_ElementMemo& memo, UInt64 mask);
void DisposeSubelementParts (API_ElementMemo& memo);
// The project keeps the headers of the subelement records zero: GetMemo fills them anew.
void ClearSubelementHeads (ElementMemoData& data);

// Whether elements of the type are parts of a stair or railing (risers, treads, posts, rails,
// panels ...): their records name no owner, the memo of the element that owns them lists them.
bool IsListedPartType (API_ElemTypeID type);
// The elements the owner's memo lists as such parts (its further part lists and its railing
// segments), in list order; guids that name no element of those types are left out.
std::vector<const ElementData*> ListedPartsOf (const ProjectState& project, const ElementData& owner);

// The owner a part goes with, for a part Archicad deletes only together with its owner (the
// segments, frames and panels of a curtain wall, the segments of a beam or column, the parts of a
// stair or railing); null for any other element, and for a part whose owner is gone.
API_Guid WholeOwnerOf (const ProjectState& project, const ElementData& element);
// APIERR_REFUSEDCMD when the element is such a part and its owner is not among the guids deleted.
GSErrCode CheckDeletableAlone (const ProjectState& project, const ElementData& element, const std::unordered_set<API_Guid>& deleted);
// Takes the elements gone out of the part lists of their owners that remain; each owner changed
// gets a new stamp and is appended to changed.
void DropGoneParts (ProjectState& project, const std::unordered_set<API_Guid>& gone, std::vector<API_Guid>& changed);

const ExternalElementData* FindExternalElement (const ProjectState& project, const API_Guid& guid);
// Appends the external element and indexes its subelements.
void AddExternalElement (ProjectState& project, ExternalElementData external);
// Fills the header of the external element with header.guid; false when there is none.
bool FindExternalElementHeader (const ProjectState& project, API_Elem_Head& header);

// What the domain that owns external elements of a class (MEP) adds to their deletion: the parts
// that go with them, whether one may go alone, and forgetting its own data of those that went.
struct ExternalElementHooks {
	std::vector<API_Guid> (*withParts) (const ProjectState& project, const std::vector<API_Guid>& guids) = nullptr;
	GSErrCode (*checkDeletable) (const ProjectState& project, const API_Guid& guid) = nullptr;
	void (*erase) (ProjectState& project, const std::vector<API_Guid>& guids) = nullptr;
	// Drags, rotates or mirrors one of them (withDelete) or a copy of it by the plan map given as a
	// placement matrix, and tells the elements changed and made; APIERR_BADELEMENTTYPE for one
	// that moves only with what it belongs to.
	GSErrCode (*edit) (ProjectState& project, const API_Guid& guid, const API_Tranmat& map, bool withDelete, std::vector<API_Guid>& changed,
					   std::vector<API_Guid>& created) = nullptr;
};
ExternalElementHooks& TheExternalElementHooks ();

// What a domain that defines a class of external elements of its own (the Analytical domain's
// supports, links and loads) adds to the element calls: its tool's defaults and the creation of its
// elements through ACAPI_Element_GetDefaults and ACAPI_Element_Create of type 150, and forgetting
// its own data of those deleted. The creation runs inside the caller's undoable step.
struct ExternalClassHooks {
	GSErrCode (*giveDefaults) (const Session& session, API_Element& element, API_ElementMemo* memo) = nullptr;
	GSErrCode (*create) (Session& session, API_Element& element, const API_ElementMemo* memo) = nullptr;
	void (*erase) (ProjectState& project, const std::vector<API_Guid>& guids) = nullptr;
	// Its elements that sit on one of the elements gone and go with them, in the project's order.
	std::vector<API_Guid> (*dependents) (const ProjectState& project, const std::unordered_set<API_Guid>& gone) = nullptr;
	// The memo of one of its elements, through ACAPI_Element_GetMemo; null: it has none.
	GSErrCode (*giveMemo) (const ProjectState& project, const API_Guid& guid, API_ElementMemo& memo) = nullptr;
};
void RegisterExternalClass (const API_Guid& classId, const ExternalClassHooks& hooks);
// Null for a class no domain registered.
const ExternalClassHooks* FindExternalClass (const API_Guid& classId);
// The external elements of every registered class that go with the elements gone.
std::vector<API_Guid> ExternalDependentsOf (const ProjectState& project, const std::unordered_set<API_Guid>& gone);

// External elements through the element calls: listed by type 150 (and class id), their header
// read and its layer changed, deleted with what goes with them. A locked layer refuses changes.
void ListExternalElements (const ProjectState& project, const API_ElemType& type, GS::Array<API_Guid>& list);
GSErrCode CheckExternalChangeable (const ProjectState& project, const ExternalElementData& external);
GSErrCode CheckExternalDeletable (const ProjectState& project, const API_Guid& guid);
// The external elements among guids with their parts, erased; guids that name no external
// element are left alone.
void EraseExternalElements (ProjectState& project, const std::vector<API_Guid>& guids);
GSErrCode ChangeExternalHeader (ProjectState& project, const API_Elem_Head& header, const API_Elem_Head& mask);

}
