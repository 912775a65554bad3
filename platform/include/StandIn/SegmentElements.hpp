// Beam and column segments as elements of their own.
#pragma once

namespace acstub {

// Gives every beam and column of the open project the segment elements its memo lists and it
// lacks, appended after all elements; a project made from code calls it once it is complete.
void AddMissingSegmentElements ();

}
