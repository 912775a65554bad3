// The guids of classification items with everything below them: what the classification import
// compares before and after Archicad's import.
#pragma once

#include "ACAPI/APIClassifications.hpp"
#include "GSRoot/HashSet.hpp"

// Keeps the order in which guids were added, so what is listed from it follows the trees.
using GuidSet = GS::HashSet<API_Guid>;

// Adds the guid of each item and of every item below it, depth first, each item before its
// children. An item whose children cannot be read adds its own guid only and the walk goes on;
// answers the first such failure (0 when every item's children were read), so a caller that must
// know the set is whole can tell.
GSErrCode AddClassificationItemGuids (const GS::Array<API_ClassificationItem>& items, GuidSet& guids);
