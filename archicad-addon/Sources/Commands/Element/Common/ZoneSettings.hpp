// Zone fields read from JSON: name, number, category, stamp, levels, contour line and cover fill.
// The zone creation and modification commands and SetDetailsOfElements share them.
#pragma once

#include "ACAPI/APIElementRecords.hpp"
#include "Converters/CharFields.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"


// "contourLine" and "coverFill". Everything is checked before anything is written: a message
// names the first refused field and the zone is then as it was. Marks mask when one is given.
GS::Optional<GS::UniString> ApplyZoneContourAndCoverFill (const GS::ObjectState& parameters, API_ZoneType& zone, API_Element* mask);

// "height", "bottomOffset", "topOffset", "relativeTopStory", "floorThickness". An error item
// ({"error": {"code", "message"}}) leaves zone and mask as they were.
GS::Optional<GS::ObjectState> ApplyZoneLevels (const GS::ObjectState& parameters, API_ZoneType& zone, API_Element* mask);

// Name, number, category, stamp, then the levels. An error item leaves zone and mask as they were.
GS::Optional<GS::ObjectState> ApplyZoneSettings (const GS::ObjectState& parameters, API_Element& zone, API_Element& mask);
