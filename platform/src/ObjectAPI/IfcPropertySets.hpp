// What an element exports to IFC beside its entity and geometry, built in one place for the IFC
// object interface (what GetPreviewProperties and GetLocalProperties answer) and for the IFC files
// (what they write as property sets and element quantities), so that the two always agree.
// Internal to acplatform.
#pragma once

#include "ACAPI/IFCObjectAccessor.hpp"
#include "Core/ProjectState.hpp"

#include <string>
#include <vector>

namespace acstub::model {

struct IfcElementProperties {
	// What the preview translator exports: Pset_<Entity>Common, then Qto_<Entity>BaseQuantities.
	GS::Array<IFCAPI::Property> preview;
	// What a person stored on the element, in the order it was stored.
	GS::Array<IFCAPI::Property> local;
};

IfcElementProperties IfcPropertiesOf (const ProjectState& project, const ElementData& element);
// Its two halves, for a reader that needs one.
GS::Array<IFCAPI::Property> IfcPreviewPropertiesOf (const ProjectState& project, const ElementData& element);
GS::Array<IFCAPI::Property> IfcLocalPropertiesOf (const ProjectState& project, const ElementData& element);

// One property set of the file: the preview's and the local properties of one set name, a local
// property standing in for the preview's of the same name. A base quantity set is an
// IfcElementQuantity, every other an IfcPropertySet; sets keep the order of their first property.
struct IfcPropertySet {
	GS::UniString               name;
	bool                        quantities = false;
	std::vector<IFCAPI::Property> properties;
};

std::vector<IfcPropertySet> IfcPropertySetsOf (const IfcElementProperties& properties);

// The base quantities of the element's type, taken from the quantity calculation (the Quantities
// domain defines this, being above this one): nothing for a type without them.
void AddIfcBaseQuantities (const ProjectState& project, const ElementData& element, const GS::UniString& set,
						   GS::Array<IFCAPI::Property>& properties);

}
