// The electrical side of the MEP interface: the project's electrical settings (voltage, wiring
// types, load classifications), electrical panels and devices (placed MEP elements) and the
// circuits of panels, with the loads the model computes from what each circuit feeds. Objects are
// handles onto the model; their modifiers gather changes that reach the model when finalized
// inside an undoable scope.
#pragma once

#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPRouting.hpp"

#include "GSRoot/UniString.hpp"

#include <optional>
#include <vector>

namespace ACAPI::MEP {

// ---- project settings -----------------------------------------------------------------------------

class ElectricalProjectSettings : public ObjectBase {
public:
	class Modifier;

	double                     GetVoltage () const;
	// In the settings' order; names are compared exactly.
	std::vector<GS::UniString> GetWiringTypeNames () const;
	Result<double>             GetWiringTypeCrossSectionalArea (const GS::UniString& name) const;
	std::vector<GS::UniString> GetLoadClassificationNames () const;
	Result<double>             GetLoadClassificationDemandFactor (const GS::UniString& name) const;
	// Refused in a Teamwork project unless the member holds the lockable object set "MEPSystems".
	Result<void>               IsEditable () const;

	GSErrCode CheckAlive () const override;

private:
	friend Result<ElectricalProjectSettings> GetElectricalProjectSettings (const API_Token& token);
	explicit ElectricalProjectSettings (const API_Token& token) : token (token) {}

	API_Token token;
};

Result<ElectricalProjectSettings> GetElectricalProjectSettings (const API_Token& token);

// Each call works on the modifier's own copy at once (a refused one changes nothing); the copy is
// written when the modifier is finalized, and only while the settings are editable.
class ElectricalProjectSettings::Modifier : public ModifierBase {
public:
	explicit Modifier (const ElectricalProjectSettings& target);
	~Modifier () override;

	// A voltage must be above zero.
	Result<void> SetVoltage (double voltage);
	void         ClearWiringTypes ();
	// An unknown name is refused.
	Result<void> RemoveWiringType (const GS::UniString& name);
	// A taken name, an empty name or an area not above zero is refused.
	Result<void> AddWiringType (const GS::UniString& name, double crossSectionalArea);
	void         ClearLoadClassifications ();
	Result<void> RemoveLoadClassification (const GS::UniString& name);
	// A taken name, an empty name or a factor outside 0 to 1 is refused.
	Result<void> AddLoadClassification (const GS::UniString& name, double demandFactor);

protected:
	Result<void> Apply () override;
	std::string  LogKey () const override;

private:
	struct Pending;
	Pending* pending;
};

// ---- placed electrical elements -------------------------------------------------------------------

// The placement every electrical element has.
class ElementBase : public MEPObject {
public:
	API_Coord3D           GetAnchorPoint () const;
	Orientation           GetOrientation () const;
	double                GetBaseRotation () const;
	bool                  GetReflected () const;
	// The library part the element is placed with; null for none.
	API_Guid              GetObjectId () const;
	double                GetObjectXSize () const;
	double                GetObjectYSize () const;
	// The MEP elements whose ports are connected to this element's ports, in port order.
	std::vector<UniqueID> GetDirectConnectedMEPElementIds () const;

protected:
	using MEPObject::MEPObject;
};

class ModifiableElementBase : public ElementBase {
public:
	class Modifier;

protected:
	using ElementBase::ElementBase;
};

class ModifiableElementBase::Modifier : public ModifierBase {
public:
	explicit Modifier (const ModifiableElementBase& target) : id (target.GetUniqueId ()) {}

	// A part id that names no loaded library part leaves the element's part as it is.
	void         SetObjectId (const API_Guid& libraryPart);
	void         SetAnchorPoint (const API_Coord3D& point);
	void         SetOrientation (const Orientation& orientation);
	void         SetBaseRotation (double rotation);
	void         SetReflected (bool reflected);
	// A size must be above zero; a part that keeps its own size keeps it all the same.
	Result<void> SetObjectXSize (double size);
	Result<void> SetObjectYSize (double size);

protected:
	// Writes the placement changes; the panel and device modifiers write theirs after it.
	Result<void> Apply () override;
	std::string  LogKey () const override;

	UniqueID                   id;
	std::optional<API_Guid>    objectId;
	std::optional<API_Coord3D> anchorPoint;
	std::optional<Orientation> orientation;
	std::optional<double>      baseRotation;
	std::optional<bool>        reflected;
	std::optional<double>      xSize;
	std::optional<double>      ySize;
};

class ElectricalPanel : public ModifiableElementBase {
public:
	class Modifier;

	// An error for an id that names no electrical panel (of this add-on).
	static Result<ElectricalPanel> Get (const UniqueID& id);

	GS::UniString           GetPanelName () const;
	GS::UniString           GetCircuitNamePrefix () const;
	Int16                   GetCircuitIdStyle () const;
	// In the panel's order.
	std::vector<UniqueID>   GetCircuitIds () const;
	// The circuit of another panel that feeds this one, if any.
	std::optional<UniqueID> GetParentCircuitId () const;

	// The sums over the panel's circuits.
	double GetConnectedLoad () const;
	double GetConnectedLoadPhaseA () const;
	double GetConnectedLoadPhaseB () const;
	double GetConnectedLoadPhaseC () const;
	double GetDemandLoad () const;
	double GetDemandLoadPhaseA () const;
	double GetDemandLoadPhaseB () const;
	double GetDemandLoadPhaseC () const;

private:
	using ModifiableElementBase::ModifiableElementBase;
};

class ElectricalPanel::Modifier : public ModifiableElementBase::Modifier {
public:
	explicit Modifier (const ElectricalPanel& target) : ModifiableElementBase::Modifier (target) {}

	void SetPanelName (const GS::UniString& name);
	void SetCircuitNamePrefix (const GS::UniString& prefix);
	// The style numbers the circuits: 0 plain numbers (1, 2, ...), 1 two digits (01, 02, ...),
	// 2 three digits, 3 letters (A, B, ...); another value numbers them plainly.
	void SetCircuitIdStyle (Int16 style);
	// The new circuit's id at once; the circuit exists from the finalization on.
	Result<UniqueID> AddCircuit ();
	// A circuit of this panel; what it feeds is left unconnected.
	Result<void>     RemoveCircuit (const UniqueID& circuit);
	// Makes the panel a sub-panel of the circuit's panel; a panel cannot feed itself or a panel
	// that feeds it. A refusal fails the finalization too.
	Result<void>     ConnectToCircuit (const UniqueID& circuit);

protected:
	Result<void> Apply () override;

private:
	std::optional<GS::UniString> panelName;
	std::optional<GS::UniString> circuitNamePrefix;
	std::optional<Int16>         circuitIdStyle;
	std::vector<API_Guid>        addedCircuits;
	std::vector<API_Guid>        removedCircuits;
	std::optional<API_Guid>      parentCircuit;
	std::optional<Error>         refusal;
};

class ElectricalDevice : public ModifiableElementBase {
public:
	class Modifier;

	static Result<ElectricalDevice> Get (const UniqueID& id);

	std::optional<UniqueID> GetParentCircuitId () const;
	// In VA.
	UInt32                  GetApparentPower () const;
	bool                    GetApparentPowerEnabled () const;
	GS::UniString           GetLoadClassificationName () const;
	// The apparent power (when enabled) times the load classification's demand factor.
	double                  GetDemandLoad () const;

private:
	using ModifiableElementBase::ModifiableElementBase;
};

class ElectricalDevice::Modifier : public ModifiableElementBase::Modifier {
public:
	explicit Modifier (const ElectricalDevice& target) : ModifiableElementBase::Modifier (target) {}

	void         SetApparentPower (UInt32 power);
	void         SetApparentPowerEnabled (bool enabled);
	// The empty name or a name of the project settings; another is refused at the finalization.
	void         SetLoadClassificationName (const GS::UniString& name);
	// Moves the device from its old circuit to this one. A refusal fails the finalization too.
	Result<void> ConnectToCircuit (const UniqueID& circuit);

protected:
	Result<void> Apply () override;

private:
	std::optional<UInt32>        apparentPower;
	std::optional<bool>          apparentPowerEnabled;
	std::optional<GS::UniString> loadClassificationName;
	std::optional<API_Guid>      parentCircuit;
	std::optional<Error>         refusal;
};

// ---- circuits -----------------------------------------------------------------------------------

class ElectricalCircuit : public MEPObject {
public:
	class Modifier;

	// An error for an id that names no circuit (of this add-on).
	static Result<ElectricalCircuit> Get (const UniqueID& id);

	GSErrCode CheckAlive () const override;

	// The owner panel's prefix with the circuit's number in the panel's id style.
	GS::UniString         GetCircuitNameWithPrefix () const;
	GS::UniString         GetCircuitDescription () const;
	UniqueID              GetOwnerPanelId () const;
	std::vector<UniqueID> GetChildDeviceIds () const;
	std::vector<UniqueID> GetChildPanelIds () const;
	double                GetVoltage () const;
	// The used phases' letters: "A", "AB", "ABC", "" ...
	GS::UniString         GetPhaseString () const;
	bool                  IsPhaseAUsed () const;
	bool                  IsPhaseBUsed () const;
	bool                  IsPhaseCUsed () const;
	GS::UniString         GetWiringTypeName () const;

	// The connected load sums the devices' apparent power and the sub-panels' connected loads; the
	// demand load applies the devices' demand factors. Both split evenly over the used phases.
	double GetConnectedLoad () const;
	double GetConnectedLoadPhaseA () const;
	double GetConnectedLoadPhaseB () const;
	double GetConnectedLoadPhaseC () const;
	double GetDemandLoad () const;
	double GetDemandLoadPhaseA () const;
	double GetDemandLoadPhaseB () const;
	double GetDemandLoadPhaseC () const;
	// In percent of the circuit's voltage, from the cable run and the wiring type's area.
	double GetVoltageDrop () const;
	// The longest run from the panel to what the circuit feeds, along the plan (x, then y).
	double GetEstimatedCableLength () const;

private:
	using MEPObject::MEPObject;
};

class ElectricalCircuit::Modifier : public ModifierBase {
public:
	explicit Modifier (const ElectricalCircuit& target) : id (target.GetUniqueId ()) {}

	void SetCircuitDescription (const GS::UniString& description);
	// The empty name or a name of the project settings; another is refused at the finalization.
	void SetWiringTypeName (const GS::UniString& name);
	// A voltage must be above zero; another is refused at the finalization.
	void SetVoltage (double voltage);
	void SetIsPhaseAUsed (bool used);
	void SetIsPhaseBUsed (bool used);
	void SetIsPhaseCUsed (bool used);

protected:
	Result<void> Apply () override;
	std::string  LogKey () const override;

private:
	UniqueID                     id;
	std::optional<GS::UniString> description;
	std::optional<GS::UniString> wiringTypeName;
	std::optional<double>        voltage;
	std::optional<bool>          phaseA;
	std::optional<bool>          phaseB;
	std::optional<bool>          phaseC;
};

// ---- tool defaults --------------------------------------------------------------------------------

// The Electrical Panel and Device tools' settings: a copy whose ElementDefault::Modifier changes
// only what it places.
class ElectricalPanelDefault : public ElementDefault {
public:
	static Result<ElectricalPanelDefault> Create (const API_Token& token);
	// The new panel, unconnected and without circuits, in the caller's undoable step.
	Result<UniqueID> Place (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const;

private:
	explicit ElectricalPanelDefault (const API_Token& token);
};

class ElectricalDeviceDefault : public ElementDefault {
public:
	static Result<ElectricalDeviceDefault> Create (const API_Token& token);
	Result<UniqueID> Place (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const;

private:
	explicit ElectricalDeviceDefault (const API_Token& token);
};

}
