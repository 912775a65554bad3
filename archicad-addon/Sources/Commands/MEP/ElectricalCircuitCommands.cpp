// The circuits of electrical panels: reading them with their loads, adding and removing them,
// changing their data, and connecting devices and sub-panels to them. Every change is an undoable
// step of its own on the circuit, its panel or the device; a failed item never stops the others.
#include "Commands/MEP/ElectricalCircuitCommands.hpp"
#include "Commands/MEP/ElectricalVocabulary.hpp"
#include "Commands/MEP/MEPCommands.hpp"

#include "ACAPI/MEPElectrical.hpp"

// Named, not anonymous: the group's sources are compiled as one unit.
namespace ElectricalCircuitItems {

using ACAPI::MEP::ElectricalCircuit;
using ACAPI::MEP::ElectricalDevice;
using ACAPI::MEP::ElectricalPanel;
using ACAPI::MEP::UniqueID;
using namespace ElectricalVocabulary;

// These are the fields ChangeCircuit reads. A field added there must be added here too, or
// creating a circuit with only that field would skip the data step and drop the value.
const char* const CircuitDataFields[] = { "description", "voltage", "wiringTypeName", "isPhaseAUsed", "isPhaseBUsed", "isPhaseCUsed" };

// Looks only at whether a field is present, not at its type or value: "isPhaseAUsed": false counts
// as circuit data.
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
	// A wiringTypeName that is not text passes here as well; ChangeCircuit reads it with the same
	// Get, so it is then not applied.
	if (!item.Contains ("wiringTypeName") || !item.Get ("wiringTypeName", name) || IsKnownWiringType (name))
		return GS::NoValue;
	return UnknownWiringTypeMessage (name);
}

GS::ObjectState ElementIdItem (const UniqueID& id)
{
	return CreateIdObjectState ("elementId", id.GetAPIGuid ());
}

// Reads one circuit into an answer entry. A circuit that cannot be read gives an error entry in
// its place, so callers can add the result to their list without a check.
GS::ObjectState CircuitDetails (const UniqueID& circuitId)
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
	details.Add ("childDevices", CreateElectricalIdList (circuit.GetChildDeviceIds ()));
	details.Add ("childPanels", CreateElectricalIdList (circuit.GetChildPanelIds ()));
	details.Add ("voltage", circuit.GetVoltage ());
	details.Add ("phases", circuit.GetPhaseString ());
	details.Add ("isPhaseAUsed", circuit.IsPhaseAUsed ());
	details.Add ("isPhaseBUsed", circuit.IsPhaseBUsed ());
	details.Add ("isPhaseCUsed", circuit.IsPhaseCUsed ());
	details.Add ("wiringTypeName", circuit.GetWiringTypeName ());
	// The total comes first, then phases A, B and C; the demand load below follows the same order.
	details.Add ("connectedLoad", CreateElectricalLoadsObjectState (circuit.GetConnectedLoad (), circuit.GetConnectedLoadPhaseA (),
																	circuit.GetConnectedLoadPhaseB (), circuit.GetConnectedLoadPhaseC ()));
	details.Add ("demandLoad", CreateElectricalLoadsObjectState (circuit.GetDemandLoad (), circuit.GetDemandLoadPhaseA (),
																 circuit.GetDemandLoadPhaseB (), circuit.GetDemandLoadPhaseC ()));
	details.Add ("voltageDrop", circuit.GetVoltageDrop ());
	details.Add ("estimatedCableLength", circuit.GetEstimatedCableLength ());
	return details;
}

// A new circuit takes Archicad's default phase only when the item gives none: the phases an item
// names are then the circuit's phases, and those it leaves out are off.
enum class PhasesLeftOut { Kept, Off };

// Applies the fields an item gives in one undoable step and returns nothing on success.
// CreateCircuit, ModifyCircuit and the public ModifyElectricalCircuit all go through here; only
// CreateCircuit asks for PhasesLeftOut::Off.
std::optional<ACAPI::Error> ChangeCircuit (ElectricalCircuit& circuit, const GS::ObjectState& item, const GS::UniString& title,
										   PhasesLeftOut leftOut = PhasesLeftOut::Kept)
{
	bool phases[3] = {};
	// Get tells whether a phase was given, and that is kept apart from its value, so a given false
	// differs from a phase left out.
	const bool given[3] = { item.Get ("isPhaseAUsed", phases[0]), item.Get ("isPhaseBUsed", phases[1]), item.Get ("isPhaseCUsed", phases[2]) };
	const bool anyGiven = given[0] || given[1] || given[2];
	// Returns the value to set, or nothing when the phase must not be touched. For an item with
	// only "isPhaseBUsed": true, Off gives A false, B true, C false, while Kept sets B and leaves
	// A and C as they are.
	const auto phase = [&] (int i) -> std::optional<bool> {
		if (given[i])
			return phases[i];
		if (anyGiven && leftOut == PhasesLeftOut::Off)
			return false;
		return std::nullopt;
	};
	// A setter is called only for a field that was read, so what the item leaves out keeps its
	// present value.
	const ACAPI::Result<void> result = ModifyInUndoableStep (circuit, title, [&] (ElectricalCircuit::Modifier& m) {
		GS::UniString text;
		double        number = 0.0;
		if (item.Get ("description", text))
			m.SetCircuitDescription (text);
		if (item.Get ("wiringTypeName", text))
			m.SetWiringTypeName (text);
		if (item.Get ("voltage", number))
			m.SetVoltage (number);
		// The condition tests whether there is a value, not whether it is true; a phase to be
		// switched off also enters and is set to false.
		if (const std::optional<bool> on = phase (0))
			m.SetIsPhaseAUsed (*on);
		if (const std::optional<bool> on = phase (1))
			m.SetIsPhaseBUsed (*on);
		if (const std::optional<bool> on = phase (2))
			m.SetIsPhaseCUsed (*on);
	});
	if (result.IsErr ())
		return result.UnwrapErr ();
	return std::nullopt;
}

// Removes the circuit from its owner panel in one step; RemoveCircuit's own refusal goes to error.
ACAPI::Result<void> RemoveInStep (const ElectricalPanel& panel, const UniqueID& circuitId, std::optional<ACAPI::Error>& error)
{
	// The lambda returns nothing, so a refusal by RemoveCircuit is carried out through error.
	// Callers must check both error and the returned step result, since either can tell of a
	// failure.
	return ModifyInUndoableStep (panel, "Delete Electrical Circuit", [&] (ElectricalPanel::Modifier& m) {
		ACAPI::Result<void> result = m.RemoveCircuit (circuitId);
		if (result.IsErr ())
			error = result.UnwrapErr ();
	});
}

// Takes a circuit whose data could not be set out of its panel again, so no circuit stays behind
// that the answer does not name; the message says what became of it.
GS::ObjectState AnswerFailedCircuitData (const ElectricalPanel& panel, const UniqueID& circuitId, GSErrCode code)
{
	std::optional<ACAPI::Error> removeError;
	const ACAPI::Result<void>   removed = RemoveInStep (panel, circuitId, removeError);
	// The code in both answers is that of the data failure passed in, not of the removal, so the
	// caller learns why the creation failed. The circuit's GUID is named only when it remains, so
	// that it can still be found.
	if (removeError.has_value () || removed.IsErr ())
		return CreateErrorResponse (code, GS::UniString ("The circuit was added, but its data could not be set, and it could not be removed again: the circuit ") +
											  APIGuidToString (circuitId.GetAPIGuid ()) + " stays in its panel.");
	return CreateErrorResponse (code, "The circuit was added, but its data could not be set, so it was removed again.");
}

// Works in two undoable steps: the panel's modifier adds an empty circuit, then the circuit's own
// modifier sets the data. If the second fails, AnswerFailedCircuitData tries to undo the first by
// removing the circuit.
GS::ObjectState CreateCircuit (const GS::ObjectState& item)
{
	const GS::ObjectState* panelIdObject = item.GetObject ("electricalPanelId");
	if (panelIdObject == nullptr)
		return CreateErrorResponse (ParameterError, "Missing 'electricalPanelId' parameter.");
	// Checked before the panel is touched, so an unknown wiring type adds no circuit that would
	// have to be removed again.
	if (GS::Optional<GS::UniString> unknown = CheckWiringType (item); unknown.HasValue ())
		return CreateErrorResponse (ParameterError, *unknown);
	ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (ElectricalIdOf (GetGuidFromObjectState (*panelIdObject)));
	if (panel.IsErr ())
		return CreateErrorResponse (panel.UnwrapErr ().code, "Failed to get the electrical panel.");

	// Both are filled inside the step and read after it: the new circuit's ID on success, or the
	// error of AddCircuit itself.
	std::optional<UniqueID>     circuitId;
	std::optional<ACAPI::Error> addError;
	const ACAPI::Result<void>   added = ModifyInUndoableStep (panel.Unwrap (), "Create Electrical Circuit", [&] (ElectricalPanel::Modifier& m) {
		ACAPI::Result<UniqueID> result = m.AddCircuit ();
		if (result.IsOk ())
			circuitId = result.Unwrap ();
		else
			addError = result.UnwrapErr ();
	});
	const GS::UniString addFailed = "Failed to add a circuit to the electrical panel.";
	// The error of AddCircuit is reported ahead of the step's, as it is the more direct cause.
	if (addError.has_value ())
		return CreateErrorResponse (addError->code, addFailed);
	if (added.IsErr ())
		return CreateErrorResponse (added.UnwrapErr ().code, addFailed);
	// Covers a step that reports success without having delivered an ID; the code below
	// dereferences circuitId and needs it set.
	if (!circuitId.has_value ())
		return CreateErrorResponse (GeneralError, addFailed);

	// An item with only a panel ID skips the second step, and the new circuit keeps the defaults
	// Archicad gave it.
	if (HoldsCircuitData (item)) {
		ACAPI::Result<ElectricalCircuit> circuit = ElectricalCircuit::Get (*circuitId);
		if (circuit.IsErr ())
			return AnswerFailedCircuitData (panel.Unwrap (), *circuitId, circuit.UnwrapErr ().code);
		// With Off, naming any phase defines all three. An item with a description but no phase
		// leaves the default phase alone.
		if (std::optional<ACAPI::Error> failed = ChangeCircuit (circuit.Unwrap (), item, "Set Electrical Circuit Data", PhasesLeftOut::Off))
			return AnswerFailedCircuitData (panel.Unwrap (), *circuitId, failed->code);
	}
	return ElementIdItem (*circuitId);
}

// Differs from creation in its phase rule: ChangeCircuit runs with the default Kept, so phases the
// item does not name stay as they are.
GS::ObjectState ModifyCircuit (const GS::ObjectState& item)
{
	const GS::ObjectState* idObject = item.GetObject ("elementId");
	if (idObject == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'elementId' parameter.");
	// The wiring type is checked before the circuit is fetched, so for an item with both faults
	// the answer names the wiring type.
	if (GS::Optional<GS::UniString> unknown = CheckWiringType (item); unknown.HasValue ())
		return CreateFailedExecutionResult (ParameterError, *unknown);
	ACAPI::Result<ElectricalCircuit> circuit = ElectricalCircuit::Get (ElectricalIdOf (GetGuidFromObjectState (*idObject)));
	if (circuit.IsErr ())
		return CreateFailedExecutionResult (circuit.UnwrapErr ().code, "Failed to get the electrical circuit.");
	if (std::optional<ACAPI::Error> failed = ChangeCircuit (circuit.Unwrap (), item, "Modify Electrical Circuit"))
		return CreateFailedExecutionResult (failed->code, "Failed to modify the electrical circuit.");
	return CreateSuccessfulExecutionResult ();
}

// A circuit is removed through its panel's modifier, so the circuit is read first, only to learn
// which panel owns it.
GS::ObjectState DeleteCircuit (const GS::ObjectState& member)
{
	const UniqueID circuitId = ElectricalIdOf (GetGuidFromArrayItem ("elementId", member));
	ACAPI::Result<ElectricalCircuit> circuit = ElectricalCircuit::Get (circuitId);
	if (circuit.IsErr ())
		return CreateFailedExecutionResult (circuit.UnwrapErr ().code, "Failed to get the electrical circuit.");
	ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (circuit.Unwrap ().GetOwnerPanelId ());
	if (panel.IsErr ())
		return CreateFailedExecutionResult (panel.UnwrapErr ().code, "Failed to get the panel of the electrical circuit.");

	std::optional<ACAPI::Error> removeError;
	const ACAPI::Result<void>   removed = RemoveInStep (panel.Unwrap (), circuitId, removeError);
	// As in CreateCircuit, the refusal of the call itself is reported before the result of the
	// step around it.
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
	// Object may be any type whose Modifier has ConnectToCircuit; here it is used with
	// ElectricalDevice and ElectricalPanel.
	std::optional<ACAPI::Error> refused;
	const ACAPI::Result<void>   step = ModifyInUndoableStep (object, title, [&] (typename Object::Modifier& m) {
		ACAPI::Result<void> result = m.ConnectToCircuit (circuitId);
		if (result.IsErr ())
			refused = result.UnwrapErr ();
	});
	// A refusal by ConnectToCircuit takes precedence over the step's result, so the caller gets a
	// single outcome to check.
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
	const UniqueID circuitId = ElectricalIdOf (GetGuidFromObjectState (*circuitIdObject));
	// The circuit is checked first and has its own code and message, so a wrong circuitId is not
	// mistaken for a wrong element or a refused connection.
	if (ElectricalCircuit::Get (circuitId).IsErr ())
		return CreateFailedExecutionResult (NotFoundError, "The 'circuitId' is not an electrical circuit.");

	const UniqueID elementId = ElectricalIdOf (GetGuidFromObjectState (*elementIdObject));
	// The type's message only for an element that is neither: a connection Archicad refused is told as such.
	ACAPI::Result<void> outcome = ACAPI::Ok ();
	// The ID does not tell its type, so it is tried as a device and then as a panel. Both
	// variables stay in scope down the whole chain, which lets the last branch report the panel's
	// error.
	if (ACAPI::Result<ElectricalDevice> device = ElectricalDevice::Get (elementId); device.IsOk ()) {
		outcome = ConnectInStep (device.Unwrap (), circuitId, "Connect Electrical Device to Circuit");
	} else if (ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (elementId); panel.IsOk ()) {
		outcome = ConnectInStep (panel.Unwrap (), circuitId, "Connect Electrical Panel to Circuit");
	} else {
		return CreateFailedExecutionResult (panel.UnwrapErr ().code,
											"Failed to connect the element to the circuit. The element must be an electrical device or panel.");
	}
	// Reached only for a real device or panel, so an error here means that the connection itself
	// failed.
	if (outcome.IsErr ())
		return CreateFailedExecutionResult (outcome.UnwrapErr ().code, "Failed to connect the element to the circuit. Archicad refused the connection.");
	return CreateSuccessfulExecutionResult ();
}

// Reads the top-level list of objects and handles each item in order, one answer entry per item.
GS::ObjectState ForEachItem (const GS::ObjectState& parameters, const char* field, const char* answerField, GS::ObjectState (*handle) (const GS::ObjectState&))
{
	// Availability is checked once for the whole command, before any handler makes a circuit or
	// panel call.
	if (!IsElectricalAvailable ())
		return CreateNewerArchicadError ();
	ObjectItems items;
	// A missing or invalid list fails the command as a whole, while errors inside single items
	// become entries in the answer list.
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (ParameterError, GS::UniString ("Invalid or missing '") + field + "' parameter.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (answerField);
	// The handler turns its failures into an entry of its own, so the loop runs to the end and
	// entry n always answers item n.
	for (const GS::ObjectState& item : items)
		add (handle (item));
	return response;
}

// The panels whose circuits are answered: the listed ones, or every panel when neither list is
// given, or none; Archicad's code when it cannot list the panels.
GSErrCode ChoosePanels (const GS::ObjectState& parameters, bool elementsGiven, std::vector<API_Guid>& guids)
{
	// Three cases: listed panels are used as given; without them, a given "elements" list leaves
	// guids empty; with neither, all panels of the project are listed.
	ObjectItems panels;
	if (GetObjectItems (parameters, "electricalPanels", panels)) {
		for (const GS::ObjectState& member : panels)
			guids.push_back (GetGuidFromArrayItem ("elementId", member));
	} else if (!elementsGiven) {
		return GetAllElementsOfClass (ACAPI::MEP::ElectricalPanelID, guids);
	}
	return NoError;
}

// Answers circuits from two sources in one list: those named in "elements" first, then the
// circuits of each chosen panel. Nothing is merged, so a circuit named directly and also owned by
// a listed panel appears twice.
GS::ObjectState GetCircuits (const GS::ObjectState& parameters)
{
	if (!IsElectricalAvailable ())
		return CreateNewerArchicadError ();
	ObjectItems elements;
	// Whether the list was given matters apart from its content, because it keeps ChoosePanels
	// from falling back to every panel.
	const bool elementsGiven = GetObjectItems (parameters, "elements", elements);
	std::vector<API_Guid> panels;
	if (const GSErrCode err = ChoosePanels (parameters, elementsGiven, panels); err != NoError)
		return CreateListingError (err, "electrical panels");

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("electricalCircuits");
	for (const GS::ObjectState& member : elements)
		add (CircuitDetails (ElectricalIdOf (GetGuidFromArrayItem ("elementId", member))));
	for (const API_Guid& guid : panels) {
		ACAPI::Result<ElectricalPanel> panel = ElectricalPanel::Get (ElectricalIdOf (guid));
		if (panel.IsErr ()) {
			// A panel that cannot be read leaves one error entry where its circuits would have
			// been, and the remaining panels are still read.
			add (CreateErrorResponse (panel.UnwrapErr ().code, "Failed to get the electrical panel."));
			continue;
		}
		for (const UniqueID& circuitId : panel.Unwrap ().GetCircuitIds ())
			add (CircuitDetails (circuitId));
	}
	return response;
}

}

// Lets code outside this group build the same circuit entry that GetElectricalCircuitsCommand
// answers with, error entry included.
GS::ObjectState GetElectricalCircuitDetails (const ACAPI::MEP::UniqueID& circuitId)
{
	return ElectricalCircuitItems::CircuitDetails (circuitId);
}

// Uses the default Kept rule, so phases the item does not name are left alone. The wiring type is
// not checked on this path, unlike in CreateCircuit and ModifyCircuit; a caller that wants that
// message must check beforehand.
std::optional<ACAPI::Error> ModifyElectricalCircuit (ACAPI::MEP::ElectricalCircuit& circuit, const GS::ObjectState& item, const GS::UniString& title)
{
	return ElectricalCircuitItems::ChangeCircuit (circuit, item, title);
}

GS::ObjectState GetElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ElectricalCircuitItems::GetCircuits (parameters);
}

// On success an entry holds the new circuit's elementId, not an execution result as in the delete,
// modify and connect commands.
GS::ObjectState CreateElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ElectricalCircuitItems::ForEachItem (parameters, "electricalCircuitsData", "elements", ElectricalCircuitItems::CreateCircuit);
}

// Each circuit is removed in its own undoable step, so those already removed stay removed when a
// later one fails.
GS::ObjectState DeleteElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ElectricalCircuitItems::ForEachItem (parameters, "electricalCircuits", "executionResults", ElectricalCircuitItems::DeleteCircuit);
}

GS::ObjectState ModifyElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ElectricalCircuitItems::ForEachItem (parameters, "electricalCircuitsData", "executionResults", ElectricalCircuitItems::ModifyCircuit);
}

// Each connection names the element and the circuit it goes to, so a single call can spread
// devices and sub-panels over several circuits.
GS::ObjectState ConnectToElectricalCircuitsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ElectricalCircuitItems::ForEachItem (parameters, "connectionsData", "executionResults", ElectricalCircuitItems::ConnectToCircuit);
}
