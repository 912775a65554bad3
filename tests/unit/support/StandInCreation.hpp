// Creates an element through ACAPI_Element_Create with memo parts given as the stand-in stores
// them, for the platform tests of what the creation call checks and settles.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"

// The parts reach the call as an add-on's memo would: read back from a stand-in element.
inline GSErrCode CreateWithMemoParts (API_Element& element, const acstub::ElementMemoData& parts)
{
	API_ElementMemo memo {};
	GSErrCode err = NoError;
	ACAPI_CallUndoableCommand ("Create", [&] {
		const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
		ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
		acstub::RemoveElement (carrier);
		err = ACAPI_Element_Create (&element, &memo);
		return NoError;
	});
	ACAPI_DisposeElemMemoHdls (&memo);
	return err;
}
