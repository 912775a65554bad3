// The English names under which Archicad's property enumerations travel: definition types,
// collection types, value types and measure types. Names are case-sensitive; a value outside
// its table writes as the empty text, and a name outside it reads as nothing.
#pragma once

#include "ACAPI/APIProperties.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

const GS::UniString& PropertyDefinitionTypeToString (API_PropertyDefinitionType value);
GS::Optional<API_PropertyDefinitionType> PropertyDefinitionTypeFromString (const GS::UniString& name);

const GS::UniString& PropertyCollectionTypeToString (API_PropertyCollectionType value);
GS::Optional<API_PropertyCollectionType> PropertyCollectionTypeFromString (const GS::UniString& name);

const GS::UniString& PropertyValueTypeToString (API_VariantType value);
GS::Optional<API_VariantType> PropertyValueTypeFromString (const GS::UniString& name);

const GS::UniString& PropertyMeasureTypeToString (API_PropertyMeasureType value);
GS::Optional<API_PropertyMeasureType> PropertyMeasureTypeFromString (const GS::UniString& name);
