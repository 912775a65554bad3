// What refers to attributes: the attribute indices that elements (header, record, memo lists),
// tool defaults, favorites and other attributes hold, each with the type of attribute it names.
// Deletion moves them, the used-attributes query reads them. Internal to acplatform.
#pragma once

#include "Elements/ElementAttributeReferences.hpp"

namespace acstub::model {

// The references of an attribute to others: its record, composite skins and separators, a
// profile's skins and edges. Layer combinations are left out: they hold states of layers, not uses.
void ForEachAttributeReference (AttributeData& attribute, const AttributeReferenceVisitor& visit);

}
