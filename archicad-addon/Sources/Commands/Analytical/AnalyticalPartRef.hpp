// The member part reference: the JSON object that names one part of an analytical member, shared
// by releases, supports, links and loads.
#pragma once

#include "Commands/Analytical/AnalyticalJson.hpp"

extern const EnumName<API_AnalyticalMemberPartRefType> AnalyticalMemberPartRefTypeNames[8];

// Every field is read for every kind; what the kind needs is Archicad's to use.
AnalyticalReadError GetAnalyticalMemberPartRefFromObjectState (const GS::ObjectState& source, API_AnalyticalMemberPartRef& out);
GS::ObjectState CreateAnalyticalMemberPartRefObjectState (const API_AnalyticalMemberPartRef& ref);
