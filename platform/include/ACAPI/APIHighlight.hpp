// Element highlighting in the model windows, and the redraw that shows it.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/Optional.hpp"

// Replaces the highlight: the elements of the table in their colours (components 0.0 .. 1.0);
// wireframe3D shows the others as wireframes in 3D, nonHighlightedColor colours the others.
GSErrCode ACAPI_UserInput_SetElementHighlight (const GS::HashTable<API_Guid, API_RGBAColor>& highlightedElements,
											   const GS::Optional<bool>& wireframe3D = GS::NoValue,
											   const GS::Optional<API_RGBAColor>& nonHighlightedColor = GS::NoValue);
GSErrCode ACAPI_UserInput_ClearElementHighlight ();

GSErrCode ACAPI_View_Redraw ();
