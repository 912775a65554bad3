// GDL parameters of placed library parts as JSON: the type and flag names, the parameter object
// with its value and descriptions, the library part's identity, and which part an element places.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectState.hpp"

#include <cstddef>
#include <span>
#include <vector>

struct API_Element;

// "Integer" .. "Dictionary" for type codes 1 to 18, "UNKNOWN" for any other code.
const char* GDLParameterTypeName (Int32 typeCode);

// Adds "libPart" (when libInd > 0 and the part is loaded) and "parameters", one object per record
// of params that is not a separator. params may be null; the caller keeps and frees it.
void AddLibPartAndGDLParameters (GS::ObjectState& target, Int32 libInd, API_AddParType** params);
// "dimension1"/"dimension2" (arrays), "value", "itemDescriptions" and "valueDescription".
void AddValueAndDescriptions (GS::ObjectState& target, const API_AddParType& parameter);
// "flags": the texts of the set bits, always present.
void AddParameterFlags (GS::ObjectState& target, const API_AddParType& parameter);

// The main guid of a library part's unique id "{main}-{revision}" (leading blanks and tabs
// skipped); the null guid when the text does not parse whole. The first form reads a zero-ended
// text, the second no further than capacity bytes (a record's fixed field).
API_Guid ParseLibPartUnIDMainGuid (const char* unID);
API_Guid ParseLibPartUnIDMainGuid (const char* text, size_t capacity);

// The library part index an element record keeps: windows, doors, skylights, objects, lamps,
// labels, zones, drawings (their title) and curtain wall frames, panels, junctions and
// accessories; -1 for any other element.
Int32 GetLibPartIndexOfElement (const API_Element& element);

// A stored real as the integer it stands for: cut toward zero, saturated to the 32-bit range (NaN 0).
Int32 GDLValueToInt32 (double value);
// The record's name, read no further than its 32-byte field.
GS::UniString GDLParameterName (const API_AddParType& parameter);
// A fixed UTF-16 field up to its first zero or its end.
GS::UniString GDLFixedText (const GS::uchar_t (&text)[API_UniLongNameLen]);
// The records a parameter handle really holds (its size over the record size); empty for null.
std::span<const API_AddParType> GDLParameterRecords (API_AddParType** params);
// Up to count zero-ended UTF-16 texts stored one after the other in a handle, read no further than
// the handle goes: a last text without its zero ends at the block's end, and fewer texts come back
// when the block ends first.
std::vector<GS::UniString> ReadGDLTextBlock (GSConstHandle block, Int64 count);
