// Attribute indices as the vector image library stores them.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

namespace ADB {

using AttributeIndex = API_AttributeIndex;

constexpr AttributeIndex CreateAttributeIndex (Int32 value) { return AttributeIndex (value); }
inline constexpr AttributeIndex InvalidAttributeIndex { -1 };
// The project's first line type is the solid line.
inline constexpr AttributeIndex SolidLineAttributeIndex { 1 };

}

namespace VBAttr {

// A pen as a drawing item holds it: the pen's index in the pen table.
class ExtendedPen {
public:
	constexpr ExtendedPen (short index = 0) : index (index) {}
	constexpr short GetIndex () const { return index; }
	friend constexpr bool operator== (ExtendedPen a, ExtendedPen b) { return a.index == b.index; }

private:
	short index;
};

}
