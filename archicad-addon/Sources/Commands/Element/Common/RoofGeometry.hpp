// The roof helpers that creating and modifying roofs share: an item's details and the footprint memo.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

struct API_Element;
struct API_ElementMemo;

// "thickness", "level" with "floorIndex", "eavesOverhang" and "levels" of the item onto the roof;
// each one applied is marked in the mask (when given) and sets changed. The message of the first
// value that cannot stand.
GS::Optional<GS::UniString> ApplyRoofDetails (API_Element& roof, API_Element* mask, const GS::ObjectState& item, const StoryMap& stories,
											  bool& changed);

// The footprint of a roof (outline and holes) into the memo's coordinate, contour-end and arc
// tables and the roof's polygon counts; the message for a geometry that cannot stand. The
// outline may lose a closing coordinate that repeats its first. A table that cannot be allocated
// also gives a message, with allocationError (when given) set to Archicad's out-of-memory code,
// and leaves the memo as it was.
GS::Optional<GS::UniString> BuildRoofFootprintMemo (API_Element& roof, API_ElementMemo& memo, ObjectItems& coordinates,
													const ObjectItems& arcs, const ObjectItems& holes,
													GSErrCode* allocationError = nullptr);

// The footprint of a multi-plane roof, whose eaves overhang then counts from it.
GS::Optional<GS::UniString> BuildRoofMemoFromGeometry (API_Element& roof, API_ElementMemo& memo, ObjectItems& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes,
													   GSErrCode* allocationError = nullptr);
// The same for an outline held in an array, which loses the closing coordinate as the view does.
GS::Optional<GS::UniString> BuildRoofMemoFromGeometry (API_Element& roof, API_ElementMemo& memo, GS::Array<GS::ObjectState>& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes,
													   GSErrCode* allocationError = nullptr);

// Appends one contour (not closed in the input) to memo tables already large enough, closing it
// and advancing the three running indices.
void AddAdditionalPolyToMemo (const ObjectItems& coordinates, const ObjectItems& arcs, Int32& coordinateIndex,
							  Int32& arcIndex, Int32& contourIndex, API_ElementMemo& memo);
