// Creates or changes an element through ACAPI_Element_Create or ACAPI_Element_ChangeMemo with memo
// parts given as the stand-in stores them, for the platform tests of what those calls check and
// settle.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"

// Runs call (with the memo) in an undoable step titled step; the parts reach it as an add-on's
// memo would: read back from a stand-in element. Answers what call answered.
template <typename Call>
inline GSErrCode WithCarriedMemo (const char* step, const acstub::ElementMemoData& parts, Call call)
{
	API_ElementMemo memo {};
	GSErrCode err = NoError;
	ACAPI_CallUndoableCommand (step, [&] {
		const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
		ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
		acstub::RemoveElement (carrier);
		err = call (memo);
		return NoError;
	});
	ACAPI_DisposeElemMemoHdls (&memo);
	return err;
}

inline GSErrCode CreateWithMemoParts (API_Element& element, const acstub::ElementMemoData& parts)
{
	return WithCarriedMemo ("Create", parts, [&] (API_ElementMemo& memo) { return ACAPI_Element_Create (&element, &memo); });
}

inline GSErrCode ChangeMemoWithParts (const API_Guid& element, UInt64 mask, const acstub::ElementMemoData& parts)
{
	return WithCarriedMemo ("Change", parts, [&] (API_ElementMemo& memo) { return ACAPI_Element_ChangeMemo (element, mask, &memo); });
}
