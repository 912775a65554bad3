// Element calls: read, list, create, change and delete the elements of the project.
// Changes (Create, Change, ChangeMemo, Delete) are accepted only inside an undoable step
// (ACAPI_CallUndoableCommand); outside one they answer APIERR_NEEDSUNDOSCOPE.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "GSRoot/Array.hpp"

using API_ElemFilterFlags = GSFlags;

constexpr API_ElemFilterFlags APIFilt_None                       = 0x00000000;
constexpr API_ElemFilterFlags APIFilt_IsEditable                 = 0x00000001;
constexpr API_ElemFilterFlags APIFilt_IsVisibleByLayer           = 0x00000002;
constexpr API_ElemFilterFlags APIFilt_OnActFloor                 = 0x00000004;
constexpr API_ElemFilterFlags APIFilt_In3D                       = 0x00000008;
constexpr API_ElemFilterFlags APIFilt_InMyWorkspace              = 0x00000010;
constexpr API_ElemFilterFlags APIFilt_IsIndependent              = 0x00000020;
constexpr API_ElemFilterFlags APIFilt_OnActLayout                = 0x00000040;
constexpr API_ElemFilterFlags APIFilt_InCroppedView              = 0x00000080;
constexpr API_ElemFilterFlags APIFilt_HasAccessRight             = 0x00000200;
constexpr API_ElemFilterFlags APIFilt_IsVisibleByRenovation      = 0x00000400;
constexpr API_ElemFilterFlags APIFilt_IsOverriddenByRenovation   = 0x00000800;
constexpr API_ElemFilterFlags APIFilt_IsVisibleByStructureDisplay = 0x00001000;

// Reads the header of the element with header->guid, from any database.
GSErrCode ACAPI_Element_GetHeader (API_Elem_Head* header, UInt64 mask = 0);
// The box of the element's geometry (plan extent and levels).
GSErrCode ACAPI_Element_CalcBounds (const API_Elem_Head* elemHead, API_Box3D* box3D);
// The local-to-global matrix of a window or door (along its wall at its sill) or a skylight (on
// its roof or shell); a mirrored one is left-handed. APIERR_BADELEMENTTYPE for other elements.
GSErrCode ACAPI_Element_GetOpeningTransformation (const API_Guid& guid, API_Tranmat* tranmat);
// Reads the element with element->header.guid; APIERR_BADID unless it is seen from the current
// database (model elements from every model view, others only in their own database).
GSErrCode ACAPI_Element_Get (API_Element* element, UInt64 mask = 0);
// Like Get, from whichever database holds the element.
GSErrCode ACAPI_Element_GetElementFromAnywhere (const API_Guid* guid, API_Element* element);

// The elements of the type (API_ZombieElemID: all types) seen from the current database, in
// creation order, that pass every filter bit.
GSErrCode ACAPI_Element_GetElemList (const API_ElemType& type, GS::Array<API_Guid>* elemList,
									 API_ElemFilterFlags filterBits = APIFilt_None,
									 const API_Guid& renovationFilterGuid = APINULLGuid);
bool      ACAPI_Element_Filter (const API_Guid& guid, API_ElemFilterFlags filterBits, Int32 variationID = 0,
								const API_Guid& renovationFilterGuid = APINULLGuid);

// Creates the element in the current database and writes its guid, stamps and draw index into
// element->header. Polygon types need memo->coords and memo->pends.
GSErrCode ACAPI_Element_Create (API_Element* element, API_ElementMemo* memo);
// Copies the record fields that mask marks, then the memo parts of memoMask.
GSErrCode ACAPI_Element_Change (API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
								UInt64 memoMask, bool withDel);
// Gives the elements the settings-type fields that mask marks (every field when mask is null) and
// the library part parameters of defMemo, as applying a Favorite does: their place, story and plan
// size stay. Inside an undoable step; all elements or none.
GSErrCode ACAPI_Element_ChangeParameters (const GS::Array<API_Guid>& elemGuids, const API_Element* defPars, const API_ElementMemo* defMemo,
										  const API_Element* mask);
// Deletes the elements with what lives in them (the openings of a wall ...), inside an undoable
// step; refuses the whole list, deleting nothing, when one of them may not be deleted.
GSErrCode ACAPI_Element_Delete (const GS::Array<API_Guid>& elemGuids);
// Deletes the selected elements that may be deleted, as the Delete key does, inside an undoable step.
// APIERR_NOSEL when nothing is selected.
GSErrCode ACAPI_Element_DeleteSelected ();
// Rebuilds the element; forceRebuild also runs the parameter script of a library part element.
GSErrCode ACAPI_Element_RefreshElement (API_Elem_Head* elemHead, bool forceRebuild);
// Sets the element's info string (its Element ID) as given, an empty one included.
GSErrCode ACAPI_Element_ChangeElementInfoString (const API_Guid* guid, const GS::UniString* infoString);

// The English name of the type (its display name in this Archicad).
GSErrCode ACAPI_Element_GetElemTypeName (const API_ElemType& type, GS::UniString& name);

// Curtain walls: the extrusion height of the curtain wall's segments, and whether a panel is of
// (near) zero area.
GSErrCode ACAPI_CurtainWall_GetCWHeight (const API_Guid& curtainWall, double* height);
GSErrCode ACAPI_CurtainWall_IsCWPanelDegenerate (const API_Guid& panel, bool* isDegenerate);
