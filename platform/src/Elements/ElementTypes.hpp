// What the project knows of each element type: its name, where it lives and how it is drawn.
#pragma once

#include "ACAPI/APIElementTypes.hpp"

#include <optional>
#include <string_view>

namespace acstub::model {

enum class PolygonUse : UInt8 {
	None,		// no polygon memo
	Required,	// created only with a valid polygon memo
	Optional	// a polygon memo is checked when given
};

struct ElemTypeInfo {
	API_ElemTypeID id;
	const char*    name;		// the English name; the same in files and GetElemTypeName
	bool           model;		// a 3D element, seen from every model view
	bool           dependent;	// lives in another element (openings, segments, parts)
	short          drwIndex;	// default draw order index
	PolygonUse     polygon;
};

// nullptr for an id outside 1..72.
const ElemTypeInfo* FindElemTypeInfo (API_ElemTypeID id);
std::optional<API_ElemTypeID> ElemTypeFromName (std::string_view name);
bool IsValidElemType (API_ElemTypeID id);

}
