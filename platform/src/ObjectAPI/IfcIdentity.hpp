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
// The entity as a STEP file spells it: "IFCWALL".
std::string IfcEntityKeyword (const char* entity);

}
