// Where the process-wide guid generator stands, for the stand-in's own use: a project read that is
// kept and installed again leaves the generator where the read itself would have left it.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <string>

namespace GS {

// How many guids the generator has made since the process started.
UInt64 GeneratedGuidCount ();
// The whole state of a repeatable stream (one of ORVAK_GUID_SEED or a seed given): equal texts,
// equal guids to come. Empty for a random stream, whose guids no one can foretell anyway.
std::string GuidGeneratorState ();
// Makes count guids and drops them.
void SkipGeneratedGuids (UInt64 count);

}
