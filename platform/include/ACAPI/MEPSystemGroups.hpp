// MEP system groups and the physical systems inside them, as the MEP interface reads and changes
// them. Groups are in the project's order, each with its systems in order. A physical system has a
// name, an optional root element (the MEP element it starts from) and a category (an attribute
// index of the MEP system type). In a Teamwork project both are editable only while the member
// holds the lockable object set "MEPSystems".
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/ModifierBase.hpp"

#include "ACAPI/APIValueTypes.hpp"

#include <optional>
#include <vector>

namespace ACAPI::MEP {

class PhysicalSystem : public ObjectBase {
public:
	class Modifier;

	static Result<PhysicalSystem> Get (const UniqueID& id);

	GSErrCode       CheckAlive () const override;
	const UniqueID& GetUniqueId () const { return id; }

	GS::UniString GetName () const;
	// An error when the system may not be changed now.
	Result<void>  IsEditable () const;
	// The root while it is part of an MEP network: a root that stands alone (or is gone) reads none,
	// as Archicad clears it when it recalculates the networks.
	std::optional<UniqueID> GetRootElementId () const;
	API_AttributeIndex GetSystemCategory () const;

private:
	explicit PhysicalSystem (const UniqueID& id) : id (id) {}
	UniqueID id;
};

class SystemGroup : public ObjectBase {
public:
	class Modifier;

	static Result<std::vector<UniqueID>> GetSystemGroupIDs (const API_Token& token);
	static Result<SystemGroup> Get (const UniqueID& id);
	// Adds a group at the end, in an undoable step of its own with the title.
	static Result<SystemGroup> CreateSystemGroup (const GS::UniString& name, const API_Token& token, const GS::UniString& undoTitle);

	GSErrCode       CheckAlive () const override;
	const UniqueID& GetUniqueId () const { return id; }

	GS::UniString GetName () const;
	Result<void>  IsEditable () const;
	std::vector<UniqueID> GetSystemIDs () const;

private:
	explicit SystemGroup (const UniqueID& id) : id (id) {}
	UniqueID id;
};

// Add and Remove change the model at once, in the caller's undoable scope (Add answers the new
// system's id); the name reaches the model when the modifier is finalized.
class SystemGroup::Modifier : public ModifierBase {
public:
	explicit Modifier (const SystemGroup& target) : id (target.GetUniqueId ()) {}

	Result<UniqueID> Add (const GS::UniString& name);
	Result<void>     SetName (const GS::UniString& name);
	Result<void>     Remove (const UniqueID& physicalSystem);

protected:
	Result<void> Apply () override;
	std::string  LogKey () const override;

private:
	UniqueID id;
	std::optional<GS::UniString> name;
};

class PhysicalSystem::Modifier : public ModifierBase {
public:
	explicit Modifier (const PhysicalSystem& target) : id (target.GetUniqueId ()) {}

	Result<void> SetName (const GS::UniString& name);
	// An MEP element of this add-on's id.
	Result<void> SetRootElement (const UniqueID& element);
	// An index that names an MEP system attribute.
	Result<void> SetSystemCategory (API_AttributeIndex category);

protected:
	Result<void> Apply () override;
	std::string  LogKey () const override;

private:
	UniqueID id;
	std::optional<GS::UniString> name;
	std::optional<API_Guid> root;
	std::optional<Int32> category;
};

}
