// GDL parameter lists that many placed library parts hold alike share one block. Internal to
// acplatform.
#pragma once

#include "StandIn/Project.hpp"

namespace acstub::model {

// Gives the list the block of an equal list already stored, if any; else keeps its own block for
// later lists to share. Equal means the same records byte for byte, with the same array items and
// descriptions, so a shared list reads exactly as its own would.
void ShareEqualParameters (SharedMemoPart<std::vector<StoredAddPar>>& params);

}
