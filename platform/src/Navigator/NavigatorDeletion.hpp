// Removing navigator items as Archicad's deletions do, for the calls that delete views, folders and
// databases. Internal to acplatform; callers hold the session's lock.
#pragma once

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

// The item with every item below it, the item first.
std::vector<API_Guid> NavigatorSubtree (const ProjectState& project, const API_Guid& item);

// What Archicad answers a deletion of these items with instead of deleting them: a code of its
// own (an item's deletionError), or NoError with stays set when it reports success yet leaves them
// (an item's staysAfterDeletion, or one another Teamwork member holds). NoError with stays unset:
// the deletion goes ahead.
GSErrCode RefusedNavigatorDeletion (const ProjectState& project, const std::vector<API_Guid>& items, bool& stays);

// Removes the item with what lies below it and what publisher sets list of them, and with them
// their stored view settings and reservations.
void DeleteNavigatorItem (ProjectState& project, const API_Guid& item);

}
