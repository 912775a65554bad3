// Hierarchical elements: the parts of stairs and railings as their elements' memos list them, the
// subelements of external hierarchical elements (other add-ons' elements, such as MEP ones), the
// owner of a subelement, and Archicad's hierarchical editing mode.
#pragma once

#include "ACAPI/APIDefaults.hpp"

#include <vector>

// Each record starts with the part's own element header; owner is the element whose memo lists it.
#define API_HIERARCHY_PART_RECORD(name) \
	struct name {                       \
		API_Elem_Head head;             \
		API_Guid      owner;            \
	}

API_HIERARCHY_PART_RECORD (API_StairRiserType);
API_HIERARCHY_PART_RECORD (API_StairTreadType);
API_HIERARCHY_PART_RECORD (API_StairStructureType);
API_HIERARCHY_PART_RECORD (API_RailingNodeType);
API_HIERARCHY_PART_RECORD (API_RailingPostType);
API_HIERARCHY_PART_RECORD (API_RailingRailEndType);			// rail, handrail and toprail ends alike
API_HIERARCHY_PART_RECORD (API_RailingRailConnectionType);	// rail, handrail and toprail connections alike
API_HIERARCHY_PART_RECORD (API_RailingRailType);
API_HIERARCHY_PART_RECORD (API_RailingToprailType);
API_HIERARCHY_PART_RECORD (API_RailingHandrailType);
API_HIERARCHY_PART_RECORD (API_RailingPatternType);
API_HIERARCHY_PART_RECORD (API_RailingInnerPostType);
API_HIERARCHY_PART_RECORD (API_RailingPanelType);
API_HIERARCHY_PART_RECORD (API_RailingBalusterSetType);
API_HIERARCHY_PART_RECORD (API_RailingBalusterType);

#undef API_HIERARCHY_PART_RECORD

// The subelements of an external hierarchical element (API_ExternalElemID), each a record with a
// memo of the parts of mask; the caller disposes every subelement's memo, also when the call fails.
GSErrCode ACAPI_Element_GetMemo_ExternalHierarchical (const API_Guid& guid, std::vector<API_SubElement>* subElements,
													  UInt64 mask = APIMemoMask_All);

enum API_HierarchicalOwnerType : Int32 {
	API_RootHierarchicalOwner = 0,		// the root of the element's hierarchy
	API_ParentHierarchicalOwner = 1		// the element's immediate parent
};

enum API_HierarchicalElemType : Int32 {
	API_MainElemInMultipleElem = 0,		// the main element of a hierarchical element
	API_ChildElemInMultipleElem = 1,	// a subelement of one
	API_SingleElem = 2					// not part of a hierarchical element
};

// The owner of the element and how the element stands in its hierarchy; a main or single element
// is its own owner.
GSErrCode ACAPI_HierarchicalEditing_GetHierarchicalElementOwner (const API_Guid* elemGuid, const API_HierarchicalOwnerType* ownerType,
																 API_HierarchicalElemType* elemType, API_Guid* ownerElemGuid);

// Opens the element (curtain wall, stair, railing, beam or column) in hierarchical editing mode;
// APIERR_REFUSEDCMD while an editing mode is open.
GSErrCode ACAPI_HierarchicalEditing_EditHierarchicalElem (const API_Guid* elemGuid);
// Leave the open editing mode keeping (Ok) or taking back (Cancel) what changed in it;
// APIERR_REFUSEDCMD when no mode is open.
GSErrCode ACAPI_HierarchicalEditing_OkHierarchicalElem ();
GSErrCode ACAPI_HierarchicalEditing_CancelHierarchicalElem ();

// Whether an editing mode is open at all, and whether it is the one of a curtain wall, stair, beam
// or column; the element edited comes back with the flag (null when the mode names none).
GSErrCode ACAPI_HierarchicalEditing_IsInEditMode (bool* isInEditMode);
GSErrCode ACAPI_HierarchicalEditing_IsInCurtainWallEditMode (bool* isInEditMode, API_Guid* curtainWallGuid);
GSErrCode ACAPI_HierarchicalEditing_IsInStairEditMode (bool* isInEditMode, API_Guid* stairGuid);
GSErrCode ACAPI_HierarchicalEditing_IsInBeamEditMode (bool* isInEditMode, API_Guid* beamGuid);
GSErrCode ACAPI_HierarchicalEditing_IsInColumnEditMode (bool* isInEditMode, API_Guid* columnGuid);
