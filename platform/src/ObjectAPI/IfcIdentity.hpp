// The IFC identity of the model's objects, one for the IFC files and the IFC object interface so
// that they always agree: GlobalIds (IFC's compressed guid form) and each element type's IFC
// entity. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <string>

namespace acstub::model {

// The 22-character GlobalId of a guid, and back; nothing for a text that is no GlobalId.
std::string IfcGlobalIdOf (const API_Guid& guid);
std::optional<API_Guid> IfcGuidOfGlobalId (const std::string& globalId);

// A building storey's guid follows from its story's floor id, so it stays while stories renumber.
API_Guid IfcStoreyGuid (short floorId);
std::optional<short> IfcStoreyFloorIdOf (const API_Guid& guid);

// How each kind of model element goes out: its IFC entity and that of its type object, the
// entity's predefined type (null: the entity has none) and what the file writes after Tag.
// Drafting, views and hotlinks have no IFC entity; segments, markers and the like go out inside
// their owner's record.
struct IfcKind {
	API_ElemTypeID type;
	const char*    name;			// Archicad's type name, the product's ObjectType
	const char*    entity;			// "IfcWall"
	const char*    typeEntity;		// "IfcWallType"
	const char*    predefined;		// ".NOTDEFINED."
	enum Shape { Plain, Opening, Space } shape;
};

const IfcKind* IfcKindOf (API_ElemTypeID type);
const IfcKind* IfcKindOfName (const std::string& name);
// How an MEP product goes out (IFC4's entity, its predefined type, null for none, and the kind's
// name as its object type). The MEP domain, which stands above this one, tells it for each of
// its elements that the IFC files write as a product of its own.
struct IfcMEPProduct {
	const char* entity = nullptr;
	const char* predefined = nullptr;
	const char* objectType = nullptr;
};
using IfcMEPProductFinder = std::optional<IfcMEPProduct> (*) (const ProjectState& project, const API_Guid& guid);
void SetIfcMEPProductFinder (IfcMEPProductFinder finder);
// None for what is no such MEP element.
std::optional<IfcMEPProduct> IfcMEPProductOf (const ProjectState& project, const API_Guid& guid);

// The entity as a STEP file spells it: "IFCWALL".
std::string IfcEntityKeyword (const char* entity);

}
