// The floor plan parameters of Opening elements and of the Opening tool's defaults (both use the
// same parameter objects): their JSON writer, the parsed change, its parser and its applier.
// Schema definitions: "OpeningFloorPlanParameters" (the written object) and
// "OpeningFloorPlanParametersChange" (the input, with the two clear flags).
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/UniString.hpp"

#include <optional>

namespace GS {
class ObjectState;
}

namespace ACAPI::Element {
enum class OpeningFloorPlanDisplayMode : Int32;
enum class DividedOpeningMode : Int32;
enum class OpeningOpenEdgeStyle : Int32;
class OpeningFloorPlanParameters;
class ModifiableOpeningFloorPlanParameters;
}

// Plain values only; an empty member was not given and is not changed.
struct OpeningFloorPlanParametersChange {
	std::optional<ACAPI::Element::OpeningFloorPlanDisplayMode> displayMode;
	std::optional<ACAPI::Element::DividedOpeningMode>          dividedOpeningMode;
	std::optional<ACAPI::Element::OpeningOpenEdgeStyle>        openEdgeStyle;
	std::optional<bool>                                        showReferenceAxis;
	std::optional<short>                                       referenceAxisPen;
	std::optional<API_AttributeIndex>                          referenceAxisLineType;
	std::optional<double>                                      referenceAxisOverhang;
	std::optional<bool>                                        cutSurfacesUseLineOfCutElements;
	std::optional<short>                                       cutSurfacesLinePen;
	std::optional<API_AttributeIndex>                          cutSurfacesLineType;
	std::optional<bool>                                        outlinesUseLineOfCutElements;
	std::optional<short>                                       outlinesUncutLinePen;
	std::optional<API_AttributeIndex>                          outlinesUncutLineType;
	std::optional<short>                                       outlinesOverheadLinePen;
	std::optional<API_AttributeIndex>                          outlinesOverheadLineType;
	std::optional<bool>                                        useCoverFills;
	std::optional<bool>                                        coverFillsUseFillsOfCutElements;
	std::optional<API_AttributeIndex>                          coverFill;
	std::optional<short>                                       coverFillPen;
	std::optional<short>                                       coverFillBackgroundPen;
	std::optional<API_HatchOrientationTypeID>                  coverFillOrientation;
	std::optional<API_CoverFillTransformation>                 coverFillTransformation;
	std::optional<API_Guid>                                    cutSymbol;
	bool                                                       clearCutSymbol = false;
	std::optional<API_Guid>                                    unCutSymbol;
	bool                                                       clearUnCutSymbol = false;
};

class OpeningAttributeIds;

GS::ObjectState CreateOpeningFloorPlanParametersObjectState (const ACAPI::Element::OpeningFloorPlanParameters& parameters);
GS::ObjectState CreateOpeningFloorPlanParametersObjectState (const ACAPI::Element::OpeningFloorPlanParameters& parameters, OpeningAttributeIds& ids);

// Fills the change from a "floorPlanParameters" object; a message (for 0x81060068) when the
// object cannot be taken, and then nothing may be applied.
std::optional<GS::UniString> GetOpeningFloorPlanParametersChange (const GS::ObjectState& parameters, OpeningFloorPlanParametersChange& change);

// Applies the change; a message when Archicad refused a step, with errorCode set to its code.
// The steps before the refused one stay applied.
std::optional<GS::UniString> ApplyOpeningFloorPlanParametersChange (ACAPI::Element::ModifiableOpeningFloorPlanParameters& parameters,
																	const OpeningFloorPlanParametersChange&            change,
																	int&                                               errorCode);

// Reads the attribute id object under name as an index of the given type; an absent member leaves
// index empty. A message (for 0x81060068) when the guid names no attribute of that type.
std::optional<GS::UniString> GetOptionalAttributeIndex (const GS::ObjectState& object, const char* name, API_AttrTypeID type,
														std::optional<API_AttributeIndex>& index);
