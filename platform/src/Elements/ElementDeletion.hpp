// Deleting elements with what lives in them. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <unordered_set>

namespace acstub::model {

// Why Archicad would refuse to delete the element: APIERR_BADID when it is missing, not reached
// from the current database or a marker (which goes only with its window or door), the
// editing lock's code when it is locked or on a locked layer, APIERR_NOACCESSRIGHT for what a
// hotlink brought in, APIERR_REFUSEDCMD for a part that goes only with its owner when the owner
// is not among the elements deleted; NoError when it may be deleted.
GSErrCode CheckDeletable (const Session& session, const API_Guid& guid, const std::unordered_set<API_Guid>& deleted);

// Erases the elements and whatever lives in them or hangs on them (openings of a wall, parts of a
// curtain wall or an assembly, section elements of what they show, associative labels), drops
// the witness points on them from the dimensions that remain, and queues an event for each
// element this deleted or changed.
void EraseWithDependents (Session& session, const std::vector<API_Guid>& guids);

struct DimensionsAfterDeletion {
	std::vector<API_Guid> changed;	// lost witness points, kept the rest
	std::vector<API_Guid> dropped;	// left with fewer than two points: to be deleted
};
// Removes the witness points on the gone elements from the other dimensions (DimensionCalls.cpp).
DimensionsAfterDeletion DropDimensionPointsOn (ProjectState& project, const std::unordered_set<API_Guid>& gone);

}
