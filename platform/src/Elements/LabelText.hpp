// Where a text label's text stands, for every reader of it (the record, the drawing). Internal to
// acplatform.
#pragma once

#include "ACAPI/APIElementRecords.hpp"

namespace acstub::model {

// The text's anchor point: the end of the leader line, or the begin point of a label without one
// (the point it is placed at).
API_Coord LabelTextPosition (const API_LabelType& label);

}
