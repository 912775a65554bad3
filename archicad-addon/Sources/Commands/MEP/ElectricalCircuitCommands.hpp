// The circuit pieces other electrical code shares: the details of one circuit and the change of
// its data in one undoable step.
#pragma once

#include "ACAPI/MEPElectrical.hpp"
#include "GSRoot/ObjectState.hpp"

#include <optional>

// The details object of the circuit, or the error item of a failed lookup.
GS::ObjectState GetElectricalCircuitDetails (const ACAPI::MEP::UniqueID& circuitId);

// Sets the item's "description", "wiringTypeName", "voltage" and phase flags, those it gives, in
// one undoable step with the title; the step's error, if it failed.
std::optional<ACAPI::Error> ModifyElectricalCircuit (ACAPI::MEP::ElectricalCircuit& circuit, const GS::ObjectState& item, const GS::UniString& title);
