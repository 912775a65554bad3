// What the value calls of elements, attributes and tool defaults share: the records they answer
// and the checks of a value to write. Internal to acplatform; callers hold the session lock.
#pragma once

#include "Properties/PropertyDefinitions.hpp"

#include <functional>
#include <string>
#include <unordered_map>

namespace acstub::model {

// The owner's own values by definition.
using OwnValues = std::unordered_map<API_Guid, const API_PropertyValue*>;
OwnValues IndexOwnValues (const std::vector<StoredPropertyValue>* values);

// The record of a custom definition for an owner: its own value, else the default (status rule).
API_Property CustomValueRecord (const API_PropertyDefinition& definition, bool available, const API_PropertyValue* own);

// An owner's record of a definition with an expression default not yet worked out.
using PlainRecordReader = std::function<API_Property (const API_PropertyDefinition&)>;

struct EvaluatedProperty {
	API_Property record;
	std::string  failure;	// why the record stays not evaluated; empty otherwise
};

// The one evaluation of expression defaults, for every owner (owner names it in the reasons:
// "element", "attribute" ...): an available expression default is worked out over what plainOf
// reads of the owner's other properties; any other record comes back as it is.
EvaluatedProperty EvaluateExpressionDefault (const ProjectState& project, const API_Property& plain, const PlainRecordReader& plainOf,
											 const char* owner);

// An element's record of a definition, as every reader of element values takes it.
EvaluatedProperty ElementPropertyRecord (const ProjectState& project, const ElementData& element, const API_PropertyDefinition& definition);

// Whether the record may be written to the owner: APIERR_BADID for no such definition,
// APIERR_BADPARS for one that is not available for the owner or not editable, and for a value
// that does not fit it (built-ins take normal values only, and no return to a default).
GSErrCode CheckPropertyWrite (const ProjectState& project, const PropertyOwner& owner, const API_Property& record,
							  std::optional<API_PropertyDefinition>& definition);

// Gives values the record's value of the definition (a default record drops the own one).
void KeepOwnValue (std::vector<StoredPropertyValue>& values, const API_Guid& definition, const API_Property& record);

// What an attribute holds through the property interface. A built-in value lives in the attribute's
// record; beside it the store keeps (in the record's stored form) what the last step that wrote it
// found there and left there, so that an undo or redo of that step puts back what it changed.
struct AttributeBuiltInWrite {
	API_Guid definition;
	UInt64   generation = 0;	// of the store when written: a later one is a later step's
	double   before = 0.0;
	double   after = 0.0;
};

struct AttributeHeldValues {
	std::vector<StoredPropertyValue>   custom;	// set values only
	std::vector<AttributeBuiltInWrite> builtIns;
};

// Each copy of the store (made by the first change after a copy of the project) is one generation
// later than the store it was made from.
struct AttributePropertyValueData {
	UInt64 generation = 0;
	std::unordered_map<API_Guid, AttributeHeldValues> byAttribute;
};

const AttributePropertyValueData& AttributePropertyValuesOf (const ProjectState& project);
// Null when the attribute holds nothing.
const AttributeHeldValues* HeldValuesOf (const ProjectState& project, const API_Guid& attribute);
// The project's own copy, made when a copy of the project (the undo history) shares it.
AttributePropertyValueData& EditAttributePropertyValues (ProjectState& project);
// What an undo, redo or rolled-back step does to the values of attributes beyond putting the copy back.
void RestoreAttributeValues (ProjectState& restored, ProjectState& current);

// The call-log key of a tool default: its type's English name, as the Defaults domain writes it.
std::string ToolDefaultKey (const API_ElemType& type);

}
