// The selection and the element highlight as the user at Archicad sees them: what tests and
// archicad-host read back, and the user's own selecting. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace acstub {

// In selection order; elements deleted since they were selected are left out.
std::vector<API_Guid> GetSelection ();
// Selects the elements as a click and shift-clicks do, replacing the selection. Answers false,
// changing nothing, when one of them is not an element seen from the current database.
bool SetSelection (const std::vector<API_Guid>& guids);

struct HighlightState {
	std::vector<std::pair<API_Guid, API_RGBAColor>> elements;	// in the order the table gave them
	std::optional<bool>          wireframe3D;
	std::optional<API_RGBAColor> nonHighlightedColor;
};

// Empty while nothing is highlighted (never set, or cleared).
std::optional<HighlightState> GetElementHighlight ();
// How often the add-on asked for a redraw since the project was opened.
int GetRedrawCount ();

}
