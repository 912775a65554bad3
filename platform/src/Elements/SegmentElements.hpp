// Every beam and column owns one segment element per segment record of its memo, in the order of
// the records. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// After a beam or column was stored: segment elements made for new records, surplus ones erased
// from the end, and the kept ones given their record, story and layer anew. Nothing for any
// other element.
void SettleSegmentElements (ProjectState& project, const API_Guid& owner);

// A project that comes without them (an older file, a project made from code) gets the missing
// segment elements with guids that follow from the owner's, so that the same file always gives
// the same project.
void AddMissingSegmentElements (ProjectState& project);

}
