// What the electrical objects of the MEP model derive from their data: circuit names, the loads of
// circuits and panels, cable runs and voltage drops. Internal to acplatform.
#pragma once

#include "MEP/MEPStore.hpp"

#include <array>

namespace acstub::model {

// Total, then phase A, B and C.
struct ElectricalLoads {
	std::array<double, 4> connected {};
	std::array<double, 4> demand {};
};

// The element's electrical data; an empty record for an element without any.
const MEPElectricalElementData& ElectricalElementOf (const MEPData& data, const API_Guid& element);
const MEPCircuitData* FindElectricalCircuit (const MEPData& data, const API_Guid& circuit);

// The demand factor of a load classification; 1 for none or an unknown name.
double ElectricalDemandFactor (const MEPData& data, const GS::UniString& classification);
double ElectricalDeviceConnectedLoad (const MEPData& data, const API_Guid& device);
double ElectricalDeviceDemandLoad (const MEPData& data, const API_Guid& device);
ElectricalLoads ElectricalCircuitLoads (const MEPData& data, const MEPCircuitData& circuit);
ElectricalLoads ElectricalPanelLoads (const MEPData& data, const API_Guid& panel);

// The owner panel's prefix with the circuit's place in the panel (1, 2, ...) in its id style.
GS::UniString ElectricalCircuitName (const MEPData& data, const MEPCircuitData& circuit);
GS::UniString ElectricalPhaseText (const MEPCircuitData& circuit);
// The cable of a circuit runs from its panel to each fed element along the plan's axes (x, then
// y, then up or down); its length is the sum of these runs.
double ElectricalCableLength (const MEPData& data, const MEPCircuitData& circuit);
// The worst drop over the fed elements' runs, in percent of the circuit's voltage, with copper
// wire of the wiring type's cross-sectional area; 0 without a known wiring type.
double ElectricalVoltageDrop (const MEPData& data, const MEPCircuitData& circuit);

// Whether the panel is fed, through circuits of other panels, by the other panel (or is it).
bool ElectricalPanelFedBy (const MEPData& data, const API_Guid& panel, const API_Guid& other);

// Connects the device or panel to the circuit (null: to none), leaving its old circuit.
void ConnectElectricalElement (MEPData& data, const API_Guid& element, bool isPanel, const API_Guid& circuit);

}
