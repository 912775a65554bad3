// The circuits of electrical panels: reading them with their loads, adding and removing them,
// changing their data, and connecting devices and sub-panels to them. Every change is an undoable
// step of its own on the circuit, its panel or the device; a failed item never stops the others.
#include "Commands/MEP/ElectricalCircuitCommands.hpp"
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "ApiLevel/ApiLevel.hpp"

#include "ACAPI/MEPElectrical.hpp"


// TEMPORARY until the shared electrical vocabulary lands.
namespace ElectricalVocabulary {
inline bool IsKnownWiringType (const GS::UniString& name)
{
	if (name.IsEmpty ())
		return true;
	ACAPI::Result<ACAPI::MEP::ElectricalProjectSettings> settings = ACAPI::MEP::GetElectricalProjectSettings (ACAPI_GetToken ());
	if (settings.IsErr ())
		return false;
	for (const GS::UniString& known : settings.Unwrap ().GetWiringTypeNames ())
		if (known == name)
			return true;
	return false;
}
inline GS::ObjectState CreateElectricalLoadsObjectState (double total, double a, double b, double c)
{
	GS::ObjectState loads;
	loads.Add ("total", total);
	loads.Add ("phaseA", a);
	loads.Add ("phaseB", b);
	loads.Add ("phaseC", c);
	return loads;
}
}

// Named, not anonymous: the group's sources are compiled as one unit.
namespace ElectricalCircuitItems {

using ACAPI::MEP::ElectricalCircuit;
using ACAPI::MEP::ElectricalDevice;
using ACAPI::MEP::ElectricalPanel;
using ACAPI::MEP::UniqueID;
using MEPVocabulary::MEPIdOf;

constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode NotACircuitError = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode GeneralError = static_cast<GSErrCode> (0x81060001);
constexpr GSErrCode NewerArchicadError = static_cast<GSErrCode> (0x81060387);

const char* const CircuitDataFields[] = { "description", "voltage", "wiringTypeName", "isPhaseAUsed", "isPhaseBUsed", "isPhaseCUsed" };

GS::Optional<GS::ObjectState> RefuseBeforeArchicad30 ()
{
	if (BuildArchicadVersion () < 30)
		return CreateErrorResponse (NewerArchicadError, "This command requires Archicad 30 or newer.");
	return GS::NoValue;
}

bool HoldsCircuitData (const GS::ObjectState& item)
{
	for (const char* field : CircuitDataFields)
		if (item.Contains (field))
			return true;
	return false;
}

// The message for a wiring type the project settings do not define; none when the item gives
// none or a known one.
GS::Optional<GS::UniString> CheckWiringType (const GS::ObjectState& item)
{
	GS::UniString name;
	if (!item.Contains ("wiringTypeName") || !item.Get ("wiringTypeName", name) || ElectricalVocabulary::IsKnownWiringType (name))
		return GS::NoValue;
	return GS::UniString ("The wiring type '") + name + "' is not defined in the electrical project settings.";
}

GS::ObjectState ElementIdItem (const UniqueID& id)
{
	return CreateIdObjectState ("elementId", id.GetAPIGuid ());
}

void AddElementIdList (GS::ObjectState& target, const char* field, const std::vector<UniqueID>& ids)
{
	const auto add = target.AddList<GS::ObjectState> (field);
	for (const UniqueID& id : ids)
		add (ElementIdItem (id));
}

}

using namespace ElectricalCircuitItems;

GS::ObjectState GetElectricalCircuitDetails (const ACAPI::MEP::UniqueID& circuitId)
{
	ACAPI::Result<ElectricalCircuit> found = ElectricalCircuit::Get (circuitId);
	if (found.IsErr ())
		return CreateErrorResponse (found.UnwrapErr ().code, "Failed to get the electrical circuit.");
	const ElectricalCircuit& circuit = found.Unwrap ();
	GS::ObjectState details;
	details.Add ("elementId", CreateGuidObjectState (circuitId.GetAPIGuid ()));
	details.Add ("name", circuit.GetCircuitNameWithPrefix ());
	details.Add ("description", circuit.GetCircuitDescription ());
	details.Add ("ownerPanelId", CreateGuidObjectState (circuit.GetOwnerPanelId ().GetAPIGuid ()));
	AddElementIdList (details, "childDevices", circuit.GetChildDeviceIds ());
	AddElementIdList (details, "childPanels", circuit.GetChildPanelIds ());
	details.Add ("voltage", circuit.GetVoltage ());
	details.Add ("phases", circuit.GetPhaseString ());
	details.Add ("isPhaseAUsed", circuit.IsPhaseAUsed ());
	details.Add ("isPhaseBUsed", circuit.IsPhaseBUsed ());
	details.Add ("isPhaseCUsed", circuit.IsPhaseCUsed ());
	details.Add ("wiringTypeName", circuit.GetWiringTypeName ());
	details.Add ("connectedLoad", ElectricalVocabulary::CreateElectricalLoadsObjectState (circuit.GetConnectedLoad (), circuit.GetConnectedLoadPhaseA (),
																						  circuit.GetConnectedLoadPhaseB (), circuit.GetConnectedLoadPhaseC ()));
	details.Add ("demandLoad", ElectricalVocabulary::CreateElectricalLoadsObjectState (circuit.GetDemandLoad (), circuit.GetDemandLoadPhaseA (),
																					   circuit.GetDemandLoadPhaseB (), circuit.GetDemandLoadPhaseC ()));
	details.Add ("voltageDrop", circuit.GetVoltageDrop ());
	details.Add ("estimatedCableLength", circuit.GetEstimatedCableLength ());
	return details;
}

std::optional<ACAPI::Error> ModifyElectricalCircuit (ACAPI::MEP::ElectricalCircuit& circuit, const GS::ObjectState& item, const GS::UniString& title)
{
	ElectricalCircuit::Modifier modifier (circuit);
	const ACAPI::Result<void> result = ACAPI::ExecuteUndoableScope (
		[&item] (ElectricalCircuit::Modifier& m) {
			GS::UniString text;
			double        number = 0.0;
			bool          flag = false;
			if (item.Get ("description", text))
				m.SetCircuitDescription (text);
			if (item.Get ("wiringTypeName", text))
				m.SetWiringTypeName (text);
			if (item.Get ("voltage", number))
				m.SetVoltage (number);
			if (item.Get ("isPhaseAUsed", flag))
				m.SetIsPhaseAUsed (flag);
			if (item.Get ("isPhaseBUsed", flag))
				m.SetIsPhaseBUsed (flag);
			if (item.Get ("isPhaseCUsed", flag))
				m.SetIsPhaseCUsed (flag);
		},
		modifier, circuit, title);
	if (result.IsErr ())
		return result.UnwrapErr ();
	return std::nullopt;
}

namespace ElectricalCircuitItems {

// Takes a circuit whose data could not be set out of its panel again, so no circuit stays behind
// that the answer does not name; the message says what became of it.
GS::ObjectState AnswerFailedCircuitData (const ElectricalPanel& panel, const UniqueID& circuitId, GSErrCode code)
{
	std::optional<ACAPI::Error> removeError;
	ElectricalPanel::Modifier   modifier (panel);
	const ACAPI::Result<void>   removed = ACAPI::ExecuteUndoableScope (
		[&] (ElectricalPanel::Modifier& m) {
			ACAPI::Result<void> result = m.RemoveCircuit (circuitId);
			if (result.IsErr ())
				removeError = result.UnwrapErr ();
		},
		modifier, panel, "Delete Electrical Circuit");
	if (removeError.has_value () || removed.IsErr ())
		return CreateErrorResponse (code, GS::UniString ("The circuit was added, but its data could not be set, and it could not be removed again: the circuit ") +
											  APIGuidToString (circuitId.GetAPIGuid ()) + " stays in its panel.");
	return CreateErrorResponse (code, "The circuit was added, but its data could not be set, so it was removed again.");
}

GS::ObjectState CreateCircuit (const GS::ObjectState& item)
{
	const GS::ObjectState* panelIdObject = item.GetObject ("electricalPanelId");
	if (panelIdObject == nullptr)
		return CreateErrorResponse (ParameterError, "Missing 'electricalPanelId' parameter.");
	if (GS::Optional<GS::UniString> unknown = CheckWiringType (item); unknown.HasValue ())
		return CreateErrorResponse (ParameterError, *unknown);
	ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (MEPIdOf (GetGuidFromObjectState (*panelIdObject)));
	if (panel.IsErr ())
		return CreateErrorResponse (panel.UnwrapErr ().code, "Failed to get the electrical panel.");

	std::optional<UniqueID>     circuitId;
	std::optional<ACAPI::Error> addError;
	ElectricalPanel::Modifier   modifier (panel.Unwrap ());
	const ACAPI::Result<void>   added = ACAPI::ExecuteUndoableScope (
		[&] (ElectricalPanel::Modifier& m) {
			ACAPI::Result<UniqueID> result = m.AddCircuit ();
			if (result.IsOk ())
				circuitId = result.Unwrap ();
			else
				addError = result.UnwrapErr ();
		},
		modifier, panel.Unwrap (), "Create Electrical Circuit");
	const GS::UniString addFailed = "Failed to add a circuit to the electrical panel.";
	if (addError.has_value ())
		return CreateErrorResponse (addError->code, addFailed);
	if (added.IsErr ())
		return CreateErrorResponse (added.UnwrapErr ().code, addFailed);
	if (!circuitId.has_value ())
		return CreateErrorResponse (GeneralError, addFailed);

	if (HoldsCircuitData (item)) {
		ACAPI::Result<ElectricalCircuit> circuit = ElectricalCircuit::Get (*circuitId);
		if (circuit.IsErr ())
			return AnswerFailedCircuitData (panel.Unwrap (), *circuitId, circuit.UnwrapErr ().code);
		if (std::optional<ACAPI::Error> failed = ModifyElectricalCircuit (circuit.Unwrap (), item, "Set Electrical Circuit Data"))
			return AnswerFailedCircuitData (panel.Unwrap (), *circuitId, failed->code);
	}
	return ElementIdItem (*circuitId);
}

GS::ObjectState ModifyCircuit (const GS::ObjectState& item)
{
	const GS::ObjectState* idObject = item.GetObject ("elementId");
	if (idObject == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'elementId' parameter.");
	if (GS::Optional<GS::UniString> unknown = CheckWiringType (item); unknown.HasValue ())
		return CreateFailedExecutionResult (ParameterError, *unknown);
	ACAPI::Result<ElectricalCircuit> circuit = ElectricalCircuit::Get (MEPIdOf (GetGuidFromObjectState (*idObject)));
	if (circuit.IsErr ())
		return CreateFailedExecutionResult (circuit.UnwrapErr ().code, "Failed to get the electrical circuit.");
	if (std::optional<ACAPI::Error> failed = ModifyElectricalCircuit (circuit.Unwrap (), item, "Modify Electrical Circuit"))
		return CreateFailedExecutionResult (failed->code, "Failed to modify the electrical circuit.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState DeleteCircuit (const GS::ObjectState& member)
{
	const UniqueID circuitId = MEPIdOf (GetGuidFromArrayItem ("elementId", member));
	ACAPI::Result<ElectricalCircuit> circuit = ElectricalCircuit::Get (circuitId);
	if (circuit.IsErr ())
		return CreateFailedExecutionResult (circuit.UnwrapErr ().code, "Failed to get the electrical circuit.");
	ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (circuit.Unwrap ().GetOwnerPanelId ());
	if (panel.IsErr ())
		return CreateFailedExecutionResult (panel.UnwrapErr ().code, "Failed to get the panel of the electrical circuit.");

	std::optional<ACAPI::Error> removeError;
	ElectricalPanel::Modifier   modifier (panel.Unwrap ());
	const ACAPI::Result<void>   removed = ACAPI::ExecuteUndoableScope (
		[&] (ElectricalPanel::Modifier& m) {
			ACAPI::Result<void> result = m.RemoveCircuit (circuitId);
			if (result.IsErr ())
				removeError = result.UnwrapErr ();
		},
		modifier, panel.Unwrap (), "Delete Electrical Circuit");
	if (removeError.has_value ())
		return CreateFailedExecutionResult (removeError->code, "Failed to remove the circuit from its panel.");
	if (removed.IsErr ())
		return CreateFailedExecutionResult (removed.UnwrapErr ().code, "Failed to remove the circuit from its panel.");
	return CreateSuccessfulExecutionResult ();
}

// Connects the device or panel in one step on its own modifier; the step's result is the outcome
// (a refused connection fails the finalization, and so the step).
template <typename Object>
ACAPI::Result<void> ConnectInStep (const Object& object, const UniqueID& circuitId, const GS::UniString& title)
{
	std::optional<ACAPI::Error> refused;
	typename Object::Modifier   modifier (object);
	const ACAPI::Result<void>   step = ACAPI::ExecuteUndoableScope (
		[&] (typename Object::Modifier& m) {
			ACAPI::Result<void> result = m.ConnectToCircuit (circuitId);
			if (result.IsErr ())
				refused = result.UnwrapErr ();
		},
		modifier, object, title);
	if (refused.has_value ())
		return *refused;
	return step;
}

GS::ObjectState ConnectToCircuit (const GS::ObjectState& item)
{
	const GS::ObjectState* elementIdObject = item.GetObject ("elementId");
	const GS::ObjectState* circuitIdObject = item.GetObject ("circuitId");
	if (elementIdObject == nullptr || circuitIdObject == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'elementId' or 'circuitId' parameter.");
	const UniqueID circuitId = MEPIdOf (GetGuidFromObjectState (*circuitIdObject));
	if (ElectricalCircuit::Get (circuitId).IsErr ())
		return CreateFailedExecutionResult (NotACircuitError, "The 'circuitId' is not an electrical circuit.");

	const UniqueID elementId = MEPIdOf (GetGuidFromObjectState (*elementIdObject));
	std::optional<ACAPI::Result<void>> outcome;
	if (ACAPI::Result<ElectricalDevice> device = ElectricalDevice::Get (elementId); device.IsOk ()) {
		outcome = ConnectInStep (device.Unwrap (), circuitId, "Connect Electrical Device to Circuit");
	} else {
		ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (elementId);
		if (panel.IsOk ())
			outcome = ConnectInStep (panel.Unwrap (), circuitId, "Connect Electrical Panel to Circuit");
		else
			outcome = ACAPI::Result<void> (panel.UnwrapErr ());
	}
	if (outcome->IsErr ())
		return CreateFailedExecutionResult (outcome->UnwrapErr ().code,
											"Failed to connect the element to the circuit. The element must be an electrical device or panel.");
	return CreateSuccessfulExecutionResult ();
}

// Reads the top-level list of objects and handles each item in order, one answer entry per item.
GS::ObjectState ForEachItem (const GS::ObjectState& parameters, const char* field, const char* answerField, GS::ObjectState (*handle) (const GS::ObjectState&))
{
	if (GS::Optional<GS::ObjectState> refused = RefuseBeforeArchicad30 (); refused.HasValue ())
		return *refused;
	ObjectItems items;
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (ParameterError, GS::UniString ("Invalid or missing '") + field + "' parameter.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (answerField);
	for (const GS::ObjectState& item : items)
		add (handle (item));
	return response;
}

// The panels whose circuits are answered: the listed ones, or every panel when neither list is
// given, or none.
std::vector<API_Guid> ChoosePanels (const GS::ObjectState& parameters, bool elementsGiven)
{
	ObjectItems panels;
	std::vector<API_Guid> guids;
	if (GetObjectItems (parameters, "electricalPanels", panels)) {
		for (const GS::ObjectState& member : panels)
			guids.push_back (GetGuidFromArrayItem ("elementId", member));
	} else if (!elementsGiven) {
		API_ElemType type (API_ExternalElemID);
		type.classID = ACAPI::MEP::ElectricalPanelID;
		GS::Array<API_Guid> all;
		ACAPI_Element_GetElemList (type, &all, 0, APINULLGuid);
		guids.assign (all.begin (), all.end ());
	}
	return guids;
}

}

GS::ObjectState GetElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (GS::Optional<GS::ObjectState> refused = RefuseBeforeArchicad30 (); refused.HasValue ())
		return *refused;
	ObjectItems elements;
	const bool elementsGiven = GetObjectItems (parameters, "elements", elements);
	const std::vector<API_Guid> panels = ChoosePanels (parameters, elementsGiven);

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("electricalCircuits");
	for (const GS::ObjectState& member : elements)
		add (GetElectricalCircuitDetails (MEPIdOf (GetGuidFromArrayItem ("elementId", member))));
	for (const API_Guid& guid : panels) {
		ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (MEPIdOf (guid));
		if (panel.IsErr ()) {
			add (CreateErrorResponse (panel.UnwrapErr ().code, "Failed to get the electrical panel."));
			continue;
		}
		for (const UniqueID& circuitId : panel.Unwrap ().GetCircuitIds ())
			add (GetElectricalCircuitDetails (circuitId));
	}
	return response;
}

GS::ObjectState CreateElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ForEachItem (parameters, "electricalCircuitsData", "elements", CreateCircuit);
}

GS::ObjectState DeleteElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ForEachItem (parameters, "electricalCircuits", "executionResults", DeleteCircuit);
}

GS::ObjectState ModifyElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ForEachItem (parameters, "electricalCircuitsData", "executionResults", ModifyCircuit);
}

GS::ObjectState ConnectToElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ForEachItem (parameters, "connectionsData", "executionResults", ConnectToCircuit);
}
