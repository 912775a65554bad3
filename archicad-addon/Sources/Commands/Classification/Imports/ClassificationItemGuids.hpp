// The guids of classification items with everything below them, and of every system and item of
// the project.
#pragma once

#include "Commands/Classification/Imports/ImportedGuids.hpp"

#include "ACAPI/APIClassifications.hpp"

// Adds the guid of each item and of every item below it, depth first, each item before its
// children. An item whose children cannot be read adds its own guid only; the walk goes on and
// answers the first such failure (0 when every item's children were read).
GSErrCode AddClassificationItemGuids (const GS::Array<API_ClassificationItem>& items, GuidSet& guids);

// Every system of the project, each followed by its items; answers the first listing failure.
GSErrCode AllClassificationGuids (GuidSet& guids);
