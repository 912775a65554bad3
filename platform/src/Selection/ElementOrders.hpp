// The drawing order and the creation order table of the open project. Internal to acplatform;
// guarded by the session's lock.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <unordered_map>
#include <vector>

namespace acstub::model {

// The drawing order of one database, taken when a walk starts, so that each step of a walk
// finds its place at once instead of sorting the database again.
struct DrawOrderWalk {
	API_WindowTypeID                     databaseType = APIWind_FloorPlanID;
	API_Guid                             database = APINULLGuid;
	size_t                               elementCount = 0;	// of the whole project, to notice additions
	UInt64                               rankVersion = 0;
	std::vector<ElementPtr>              order;				// back to front
	std::unordered_map<API_Guid, size_t> positions;
};

struct CreationOrderTable {
	std::vector<API_Guid>                order;
	std::unordered_map<API_Guid, size_t> positions;
};

struct ElementOrderState {
	// Where Bring to Front and Send to Back put an element within its draw order group; an
	// element that was never moved keeps its creation stamp as its place.
	std::unordered_map<API_Guid, Int64> drawRanks;
	UInt64                              rankVersion = 0;
	std::optional<DrawOrderWalk>        walk;
	std::optional<CreationOrderTable>   creationOrder;
};

ElementOrderState& TheElementOrderState ();

// A project that is opened (or started afresh) keeps no moved elements and no open table.
void ResetElementOrderState ();

// The elements that the current database draws, from back to front.
std::vector<ElementPtr> BuildDrawOrder (const Session& session, const ElementOrderState& state);

}
