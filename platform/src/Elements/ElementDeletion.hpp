// Deleting elements with what lives in them. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Why Archicad would refuse to delete the element: APIERR_BADID when it is missing, not reached
// from the current database or a marker (which goes only with its window or door), the
// editing lock's code when it is locked or on a locked layer, APIERR_NOACCESSRIGHT for what a
// hotlink brought in; NoError when it may be deleted.
GSErrCode CheckDeletable (const Session& session, const API_Guid& guid);

// Erases the elements and whatever lives in them (openings of a wall, parts of a curtain wall or
// an assembly, section elements of what they show), queueing a delete event for each.
void EraseWithDependents (Session& session, const std::vector<API_Guid>& guids);

}
