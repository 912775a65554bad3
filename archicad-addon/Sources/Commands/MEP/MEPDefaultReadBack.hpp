// Whether an MEP default holds what a command asked of it. The finalization of a default's modifier
// answers nothing, so only the default read back tells that Archicad took the change: an element
// made from a default without it would be passed off as the one asked for.
#pragma once

#include "ACAPI/MEPDefaults.hpp"

#include <optional>

namespace MEPDefaultReadBack {

// A value that is not given is not asked for.
bool ElbowHolds (const ACAPI::MEP::ElbowDefault& elbow, const std::optional<ACAPI::MEP::UniqueID>& table, const std::optional<double>& factorRadius);
bool TransitionHolds (const ACAPI::MEP::TransitionDefault& transition, const std::optional<ACAPI::MEP::UniqueID>& table);
// The values of the copy that was handed over, as far as the copy has them.
bool ElbowHolds (const ACAPI::MEP::ElbowDefault& elbow, const ACAPI::MEP::ElbowDefault& copy);
bool TransitionHolds (const ACAPI::MEP::TransitionDefault& transition, const ACAPI::MEP::TransitionDefault& copy);

struct SectionRequest {
	std::optional<ACAPI::MEP::UniqueID>      table;
	std::optional<ACAPI::MEP::ConnectorShape> shape;
	std::optional<double>                    width;
	std::optional<double>                    height;
	std::optional<UInt32>                    referenceId;	// sizes the section itself
};

bool SectionHolds (const ACAPI::MEP::RoutingSegmentDefault& segment, const SectionRequest& asked);

}
