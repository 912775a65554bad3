// English names of the small Archicad enumerations that commands read and write.
// Writing a value outside a table gives that table's fallback name; reading compares the
// whole text case-sensitively and answers the caller's default for any other text.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/UniString.hpp"

GS::UniString AnchorIdToString (API_AnchorID value);
API_AnchorID  AnchorIdFromString (const GS::UniString& name, API_AnchorID defaultValue);

GS::UniString                   WallReferenceLineLocationToString (API_WallReferenceLineLocationID value);
API_WallReferenceLineLocationID WallReferenceLineLocationFromString (const GS::UniString& name, API_WallReferenceLineLocationID defaultValue);

GS::UniString ZoneRelToString (API_ZoneRelID value);
API_ZoneRelID ZoneRelFromString (const GS::UniString& name, API_ZoneRelID defaultValue);

GS::UniString                    SlabReferencePlaneLocationToString (API_SlabReferencePlaneLocationID value);
API_SlabReferencePlaneLocationID SlabReferencePlaneLocationFromString (const GS::UniString& name, API_SlabReferencePlaneLocationID defaultValue);

GS::UniString                     CoverFillTransformationTypeToString (API_CoverFillTransformationTypeID value);
API_CoverFillTransformationTypeID CoverFillTransformationTypeFromString (const GS::UniString& name, API_CoverFillTransformationTypeID defaultValue);

GS::UniString              HatchOrientationTypeToString (API_HatchOrientationTypeID value);
API_HatchOrientationTypeID HatchOrientationTypeFromString (const GS::UniString& name, API_HatchOrientationTypeID defaultValue);
// The morph's reading: false, and the output untouched, for a name outside the table.
bool                       MorphHatchOrientationTypeFromString (const GS::UniString& name, API_HatchOrientationTypeID& type);

// A morph's texture projection: 1 "Planar" to 5 "Box"; 0 and every other value read "Invalid".
GS::UniString TextureProjectionTypeToString (Int32 value);
bool          TextureProjectionTypeFromString (const GS::UniString& name, Int32& type);

// The Partial Structure Display modes: 0 "EntireStructure", 1 "CoreOnly", 2 "WithoutFinishes",
// 3 "StructureOnly"; every other value reads "EntireStructure".
GS::UniString StructureDisplayToString (Int32 mode);
bool          StructureDisplayFromString (const GS::UniString& name, Int32& mode);

GS::UniString      DrawingNameTypeToString (API_NameTypeValues value);
API_NameTypeValues DrawingNameTypeFromString (const GS::UniString& name, API_NameTypeValues defaultValue);

// These two read without a default: false, and the output untouched, for a name outside the table.
GS::UniString ElemDisplayOptionToString (API_ElemDisplayOptionsID value);
bool          ElemDisplayOptionFromString (const GS::UniString& name, API_ElemDisplayOptionsID& value);

GS::UniString ViewDepthLimitationToString (API_ElemViewDepthLimitationsID value);
bool          ViewDepthLimitationFromString (const GS::UniString& name, API_ElemViewDepthLimitationsID& value);

GS::UniString JustificationToString (API_JustID value);
// Case-sensitive; any other name reads as Left.
API_JustID    ParseJustificationString (const GS::UniString& name);

// Declared here as well so that this header need not pull in the element records.
enum API_DimOriginID : Int32;
GS::UniString DimensionOriginToString (API_DimOriginID value);
// The five names compared exactly; false, and the output untouched, for any other text.
bool          ParseDimensionOriginString (const GS::UniString& name, API_DimOriginID& value);
