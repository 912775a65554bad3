/*
 * Compares an MEP default, as read back, with the values asked of it, given singly or as another
 * default. Values that are absent or cannot be read from the copy become empty optionals, which
 * Holds passes.
 */
#include "Commands/MEP/MEPDefaultReadBack.hpp"

namespace MEPDefaultReadBack {

namespace {

// The order of the test matters: an absent request passes even when the read failed, while a
// failed read fails a value that was asked for.
template <typename Value>
bool Holds (const ACAPI::Result<Value>& held, const std::optional<Value>& asked)
{
	return !asked.has_value () || (held.IsOk () && held.Unwrap () == *asked);
}

template <typename Value>
std::optional<Value> ValueOf (const ACAPI::Result<Value>& result)
{
	return result.IsOk () ? std::optional<Value> (result.Unwrap ()) : std::nullopt;
}

}

bool ElbowHolds (const ACAPI::MEP::ElbowDefault& elbow, const std::optional<ACAPI::MEP::UniqueID>& table, const std::optional<double>& factorRadius)
{
	return Holds (elbow.GetPreferenceTable (), table) && Holds (elbow.GetFactorRadius (), factorRadius);
}

bool TransitionHolds (const ACAPI::MEP::TransitionDefault& transition, const std::optional<ACAPI::MEP::UniqueID>& table)
{
	return Holds (transition.GetPreferenceTable (), table);
}

bool ElbowHolds (const ACAPI::MEP::ElbowDefault& elbow, const ACAPI::MEP::ElbowDefault& copy)
{
	return ElbowHolds (elbow, ValueOf (copy.GetPreferenceTable ()), ValueOf (copy.GetFactorRadius ()));
}

bool TransitionHolds (const ACAPI::MEP::TransitionDefault& transition, const ACAPI::MEP::TransitionDefault& copy)
{
	return TransitionHolds (transition, ValueOf (copy.GetPreferenceTable ()));
}

bool SectionHolds (const ACAPI::MEP::RoutingSegmentDefault& segment, const SectionRequest& asked)
{
	if (asked.table && !(segment.GetPreferenceTableId () == *asked.table))
		return false;
	if (asked.shape && segment.GetCrossSectionShape () != *asked.shape)
		return false;
	// A reference id decides alone: asked for id 5 and width 0.3, the width is never compared,
	// because the id sizes the section.
	if (asked.referenceId)
		return Holds (segment.GetCrossSectionReferenceId (), asked.referenceId);
	return (!asked.width || segment.GetCrossSectionWidth () == *asked.width) && (!asked.height || segment.GetCrossSectionHeight () == *asked.height);
}

}
