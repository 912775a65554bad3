// What the user sees of the open project beside its data: the selection and the element
// highlight. Internal to acplatform; guarded by the session's lock.
#pragma once

#include "StandIn/Selection.hpp"

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/HashSet.hpp"

#include <optional>
#include <vector>

namespace acstub::model {

struct SelectionState {
	// In the order the elements were selected; hashed, as scripts select a million elements one by one.
	GS::HashSet<API_Guid>         selection;
	std::optional<HighlightState> highlight;
	int                           redrawCount = 0;
};

SelectionState& TheSelectionState ();

// A project that is opened (or started afresh) has nothing selected and nothing highlighted.
void ResetSelectionState ();

}
