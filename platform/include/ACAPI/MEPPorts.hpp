// MEP elements and their ports as the MEP interface reads them: the placement of an element and
// its port ids; a port's position, shape, size and connection, and the flow and dimensions of
// ventilation and piping ports.
#pragma once

#include "ACAPI/MEPRouting.hpp"

#include "GSRoot/UniString.hpp"

namespace ACAPI::MEP {

// Any MEP element but the segments and nodes of routes, which are parts of their route.
class Element : public MEPObject {
public:
	static Result<Element> Get (const UniqueID& id);

	bool                  Exists () const;
	std::vector<UniqueID> GetPortIDs () const;
	API_Coord3D           GetAnchorPoint () const;
	Orientation           GetOrientation () const;
	double                GetBaseRotation () const;
	bool                  GetReflected () const;
	// The library part the element is placed with; null for none.
	API_Guid              GetObjectId () const;
	double                GetObjectXSize () const;
	double                GetObjectYSize () const;
	// The elements whose ports are connected to this element's ports, in port order.
	std::vector<UniqueID> GetDirectConnectedMEPElementIds () const;

private:
	using MEPObject::MEPObject;
};

class PortBase : public MEPObject {
public:
	class Modifier;

	bool           Exists () const;
	UniqueID       GetMEPElementId () const;
	GS::UniString  GetName () const;
	API_Coord3D    GetPosition () const;
	Orientation    GetOrientation () const;
	ConnectorShape GetShape () const;
	double         GetWidth () const;
	double         GetHeight () const;
	Result<Domain> GetDomain () const;
	// The MEP system of the element the port belongs to.
	API_AttributeIndex GetMEPSystem () const;
	bool           IsPhysicallyConnected () const;
	ConnectionStyle GetConnectionStyle () const;
	std::optional<UniqueID> GetConnectedPortId () const;
	std::optional<UniqueID> GetConnectedMEPElementId () const;
	// Both ports exist, on different elements, of one domain, shape and size (within 1e-4), and
	// neither is connected yet.
	Result<bool> IsPhysicallyConnectable (const UniqueID& other) const;

protected:
	using MEPObject::MEPObject;
};

class Port : public PortBase {
public:
	static Result<Port> Get (const UniqueID& id);

private:
	using PortBase::PortBase;
};

class VentilationPort : public PortBase {
public:
	class Modifier;

	// An error for a port of another domain.
	static Result<VentilationPort> Get (const UniqueID& id);

	FlowDirection         GetFlowDirection () const;
	double                GetWallThickness () const;
	std::optional<double> GetFlangeSize () const;

private:
	using PortBase::PortBase;
};

class PipingPort : public PortBase {
public:
	class Modifier;

	static Result<PipingPort> Get (const UniqueID& id);

	FlowDirection         GetFlowDirection () const;
	double                GetWallThickness () const;
	std::optional<double> GetFlangeSize () const;
	GS::UniString         GetNominalSize () const;
	double                GetOuterDiameter () const;

private:
	using PortBase::PortBase;
};

// A port's changes reach the model when the modifier is finalized inside an undoable scope.
class PortBase::Modifier : public ModifierBase {
public:
	explicit Modifier (const PortBase& target) : id (target.GetUniqueId ()) {}

	Result<void> SetShape (ConnectorShape shape);
	Result<void> SetConnectionStyle (ConnectionStyle style);

protected:
	Result<void> Apply () override;
	std::string LogKey () const override;

	UniqueID id;
	std::optional<Int32> shape;
	std::optional<Int32> connectionStyle;
	std::optional<Int32> flowDirection;
	std::optional<double> outerDiameter;
	std::optional<GS::UniString> nominalSize;
};

class VentilationPort::Modifier : public PortBase::Modifier {
public:
	explicit Modifier (const VentilationPort& target) : PortBase::Modifier (target) {}

	Result<void> SetFlowDirection (FlowDirection direction);
};

class PipingPort::Modifier : public PortBase::Modifier {
public:
	explicit Modifier (const PipingPort& target) : PortBase::Modifier (target) {}

	Result<void> SetFlowDirection (FlowDirection direction);
	Result<void> SetOuterDiameter (double diameter);
	Result<void> SetNominalSize (const GS::UniString& size);
};

}
