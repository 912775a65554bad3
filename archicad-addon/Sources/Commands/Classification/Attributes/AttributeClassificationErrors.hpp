// Explanations of Archicad's refusals to change an attribute's classification.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/UniString.hpp"

// The message followed by what the code means for an attribute, or the message unchanged for a
// code without an explanation.
GS::UniString DescribeAttributeClassificationError (GSErrCode code, const GS::UniString& message);
