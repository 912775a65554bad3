// Classification systems and their item trees, the items that elements, tool defaults and
// attributes are classified with, and the Classification Manager's XML import.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Pair.hpp"
#include "GSRoot/UniString.hpp"

// The edition date of a system; all parts 0 when the system has none.
struct API_ClassificationEditionDate {
	Int16 year  = 0;
	UInt8 month = 0;
	UInt8 day   = 0;
};

struct API_ClassificationSystem {
	API_Guid                      guid {};
	GS::UniString                 name;
	GS::UniString                 description;
	GS::UniString                 source;			// such as the address of the standard the system follows
	GS::UniString                 editionVersion;
	API_ClassificationEditionDate editionDate;
};

struct API_ClassificationItem {
	API_Guid      guid {};
	GS::UniString id;	// the code Archicad shows for the item, such as "21.1"
	GS::UniString name;
	GS::UniString description;
};

// What the import does with a system of the XML whose name the project already has.
enum API_ClassificationSystemNameConflictResolutionPolicy : Int32 {
	API_MergeClassificationSystems  = 0,	// keep the project's system and merge the imported items into it
	API_ReplaceClassificationSystem = 1,	// the imported system takes the place of the project's one
	API_SkipClassificationSystem    = 2		// keep the project's system as it is
};

// What the import does with an item of the XML whose id a merged system already has.
enum API_ClassificationItemNameConflictResolutionPolicy : Int32 {
	API_ReplaceClassificationItem = 0,
	API_SkipClassificationItem    = 1
};

// ---- systems and items --------------------------------------------------------------------------
// Changes need an undoable step; in a Teamwork project they need the lockable object set
// "Classifications" (APIERR_NOACCESSRIGHT without it).

GSErrCode ACAPI_Classification_GetClassificationSystems (GS::Array<API_ClassificationSystem>& systems);
// Fills the record of system.guid.
GSErrCode ACAPI_Classification_GetClassificationSystem (API_ClassificationSystem& system);
// Fills system.guid with the new system's guid; APIERR_NAMEALREADYUSED for a name another system has.
GSErrCode ACAPI_Classification_CreateClassificationSystem (API_ClassificationSystem& system);
// Writes the whole record back to the system of its guid.
GSErrCode ACAPI_Classification_ChangeClassificationSystem (const API_ClassificationSystem& system);
// Deletes the system with its items; what they classified becomes unclassified.
GSErrCode ACAPI_Classification_DeleteClassificationSystem (const API_Guid& systemGuid);
GSErrCode ACAPI_Classification_GetClassificationSystemRootItems (const API_Guid& systemGuid, GS::Array<API_ClassificationItem>& items);

// Fills the record of item.guid; fails for a guid that names no item.
GSErrCode ACAPI_Classification_GetClassificationItem (API_ClassificationItem& item);
// Creates the item under parent (null: at the system's top level), before next (null: last);
// fills item.guid with the new item's guid.
GSErrCode ACAPI_Classification_CreateClassificationItem (API_ClassificationItem& item, const API_Guid& systemGuid,
														 const API_Guid& parentGuid, const API_Guid& nextGuid);
GSErrCode ACAPI_Classification_ChangeClassificationItem (const API_ClassificationItem& item);
// Deletes the item with its subtree; what they classified becomes unclassified.
GSErrCode ACAPI_Classification_DeleteClassificationItem (const API_Guid& itemGuid);
GSErrCode ACAPI_Classification_GetClassificationItemSystem (const API_Guid& itemGuid, API_ClassificationSystem& system);
// A top-level item answers a parent record with the null guid.
GSErrCode ACAPI_Classification_GetClassificationItemParent (const API_Guid& itemGuid, API_ClassificationItem& parent);
GSErrCode ACAPI_Classification_GetClassificationItemChildren (const API_Guid& itemGuid, GS::Array<API_ClassificationItem>& children);

// Imports a Classification Manager export; APIERR_BADPARS for text that is not such an export,
// changing nothing then. Needs an undoable step.
GSErrCode ACAPI_Classification_Import (const GS::UniString& xml, API_ClassificationSystemNameConflictResolutionPolicy systemPolicy,
									   API_ClassificationItemNameConflictResolutionPolicy itemPolicy);

// ---- elements -----------------------------------------------------------------------------------

// Pairs of (system guid, item guid), one per system the element is classified in, in the order
// it got them; APIERR_BADID for a guid that names no element.
GSErrCode ACAPI_Element_GetClassificationItems (const API_Guid& elemGuid, GS::Array<GS::Pair<API_Guid, API_Guid>>& items);
// The element's item in the system; an unclassified element answers the null guid.
GSErrCode ACAPI_Element_GetClassificationInSystem (const API_Guid& elemGuid, const API_Guid& systemGuid, API_ClassificationItem& item);
GSErrCode ACAPI_Element_GetElementsWithClassification (const API_Guid& itemGuid, GS::Array<API_Guid>& elemGuids);
// The item takes the place of the one the element had in the item's system.
GSErrCode ACAPI_Element_AddClassificationItem (const API_Guid& elemGuid, const API_Guid& itemGuid);
GSErrCode ACAPI_Element_RemoveClassificationItem (const API_Guid& elemGuid, const API_Guid& itemGuid);
// Whether the item is offered for the element.
GSErrCode ACAPI_Element_IsClassificationItemVisible (const API_Guid& elemGuid, const API_Guid& itemGuid, bool& visible);

// ---- tool defaults (the item list itself: APIDefaults.hpp) ---------------------------------------

GSErrCode ACAPI_Element_GetClassificationInSystemDefault (const API_ElemType& type, const API_Guid& systemGuid, API_ClassificationItem& item);
GSErrCode ACAPI_Element_IsClassificationItemVisibleDefault (const API_ElemType& type, const API_Guid& itemGuid, bool& visible);

// ---- attributes ---------------------------------------------------------------------------------
// An attribute may hold several items of one system. Changes need an undoable step; in a Teamwork
// project they need the lockable object set of the attribute's type.

// Pairs of (system guid, item guid), in the order the attribute got them.
GSErrCode ACAPI_Attribute_GetClassificationItems (const API_Attr_Head& attrHead, GS::Array<GS::Pair<API_Guid, API_Guid>>& items);
// The attribute's first item in the system; the null guid when it has none there.
GSErrCode ACAPI_Attribute_GetClassificationInSystem (const API_Attr_Head& attrHead, const API_Guid& systemGuid, API_ClassificationItem& item);
GSErrCode ACAPI_Attribute_AddClassificationItem (const API_Attr_Head& attrHead, const API_Guid& itemGuid);
GSErrCode ACAPI_Attribute_RemoveClassificationItem (const API_Attr_Head& attrHead, const API_Guid& itemGuid);
GSErrCode ACAPI_Attribute_IsClassificationItemVisible (const API_Attr_Head& attrHead, const API_Guid& itemGuid, bool& visible);
