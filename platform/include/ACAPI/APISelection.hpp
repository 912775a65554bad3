// The selection of the current window: read it, add elements to it, take them out of it.
// Selecting changes no model data, so none of these needs an undoable step.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"

constexpr GSErrCode APIERR_NOSEL = static_cast<GSErrCode> (0x810600CE);

enum API_SelTypeID : Int32 {
	API_SelEmpty = 0,
	API_SelElems = 1
};

// Which part of an element a selection record means; the stand-in selects whole elements only.
enum API_NeigElemPartID : Int32 {
	APINeigElemPart_None = 0,
	APINeigElemPart_Edge = 1,
	APINeigElemPart_Vertex = 2,
	APINeigElemPart_SubElem = 3
};

// One selection record.
struct API_Neig {
	API_Neig () = default;
	explicit API_Neig (const API_Guid& guid) : guid (guid) {}

	API_Guid           guid = APINULLGuid;
	API_NeigElemPartID elemPartType = APINeigElemPart_None;
	Int32              elemPartIndex = 0;
};

struct API_SelectionInfo {
	API_SelTypeID typeID;
	Int32         sel_nElem;		// selected elements
	Int32         sel_nElemEdit;	// of them editable
};

// How marquee selections relate to elements; there are no marquees in the stand-in.
enum API_SelRelEnum : Int32 {
	API_InsidePartially = 0,
	API_InsideEntirely = 1,
	API_OutsidePartially = 2,
	API_OutsideEntirely = 3
};

// The selected elements seen from the current database, in the order they were selected;
// APIERR_NOSEL (with an empty list and type API_SelEmpty) when there are none.
GSErrCode ACAPI_Selection_Get (API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool onlyEditable,
							   bool ignorePartialSelection = true, API_SelRelEnum relation = API_InsidePartially);
// Adds the elements to the selection or takes them out of it; nothing changes when one of them is
// refused (APIERR_BADID for an element that is not seen from the current database, APIERR_BADPARS
// for a record of part of an element).
GSErrCode ACAPI_Selection_Select (const GS::Array<API_Neig>& selNeigs, bool add);
