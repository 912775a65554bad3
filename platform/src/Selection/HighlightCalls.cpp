// Element highlighting and redraws, recorded so that tests can read back what the user sees.
#include "Core/ProjectState.hpp"
#include "Selection/SelectionState.hpp"

#include "ACAPI/APIHighlight.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

// Replaces the whole highlight, so elements of an earlier call that are missing from this one lose
// theirs. An empty table still stores a highlight, one without elements; only clearing or a reset
// leaves none.
GSErrCode ACAPI_UserInput_SetElementHighlight (const GS::HashTable<API_Guid, API_RGBAColor>& highlightedElements,
											   const GS::Optional<bool>& wireframe3D,
											   const GS::Optional<API_RGBAColor>& nonHighlightedColor)
{
	if (GSErrCode err = acstub::Call ("ACAPI_UserInput_SetElementHighlight", std::to_string (highlightedElements.GetSize ())))
		return err;
	acstub::HighlightState highlight;
	highlight.elements.reserve (highlightedElements.GetSize ());
	for (const auto& [guid, color] : highlightedElements)
		highlight.elements.emplace_back (guid, color);
	highlight.wireframe3D = wireframe3D.Std ();
	highlight.nonHighlightedColor = nonHighlightedColor.Std ();

	// The new state is built from the arguments alone, so the lock is needed just for the move
	// into the shared state.
	Lock lock (TheSession ().mutex);
	TheSelectionState ().highlight = std::move (highlight);
	return NoError;
}

GSErrCode ACAPI_UserInput_ClearElementHighlight ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_UserInput_ClearElementHighlight"))
		return err;
	Lock lock (TheSession ().mutex);
	TheSelectionState ().highlight.reset ();
	return NoError;
}

GSErrCode ACAPI_View_Redraw ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_Redraw"))
		return err;
	Lock lock (TheSession ().mutex);
	// Clearing the highlight leaves this count alone; ResetSelectionState sets it back to zero.
	++TheSelectionState ().redrawCount;
	return NoError;
}

namespace acstub {

// Returns a copy made under the lock, so later highlight calls don't change what the caller holds.
// It is empty when no highlight is set.
std::optional<HighlightState> GetElementHighlight ()
{
	Lock lock (TheSession ().mutex);
	return TheSelectionState ().highlight;
}

int GetRedrawCount ()
{
	Lock lock (TheSession ().mutex);
	return TheSelectionState ().redrawCount;
}

}
