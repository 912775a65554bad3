// Dragging, rotating and mirroring elements as the user does with the editing tools.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APISelection.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"

enum API_EditCmdID : Int32 {
	APIEdit_Drag   = 0x44524147,	// 'DRAG': by the vector from begC to endC
	APIEdit_Rotate = 0x524F545A,	// 'ROTZ': by the angle of the arc from begC to endC around origC
	APIEdit_Mirror = 0x4D495252		// 'MIRR': about the axis through begC and endC
};

struct API_EditPars {
	API_EditCmdID typeID;
	bool          withDelete;	// clear: a transformed copy is added and the element stays
	API_Coord     origC;
	API_Coord3D   begC;
	API_Coord3D   endC;
};

// Edits each listed element (named by the guid of its neig) with what lives in it: a wall carries
// its windows, doors and openings. A window or door edited alone slides along its wall, a skylight
// over its roof or shell (its height its host's there); either is refused (APIERR_BADPARS) where
// it would leave its host. Parts and segments move only with their owners
// (APIERR_BADELEMENTTYPE). Inside an undoable step only; refuses the whole list, changing
// nothing, when one element names nothing (APIERR_BADID), may not be edited (APIERR_LAYERLOCKED,
// APIERR_NOACCESSRIGHT) or lies in another database than the current one (APIERR_BADDATABASE).
GSErrCode ACAPI_Element_Edit (const GS::Array<API_Neig>& elemNeigs, const API_EditPars& pars);
