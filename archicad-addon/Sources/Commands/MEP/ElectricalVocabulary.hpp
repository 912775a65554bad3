// What the electrical commands share: the ids of panels, devices and circuits, the placement
// fields of panels and devices, the loads object, the checks of wiring type and load
// classification names and of the sizes a library part keeps, and the change of one object in an
// undoable step of its own.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/MEPElectrical.hpp"

#include <vector>

namespace ElectricalVocabulary {

constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode NotFoundError = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode ExistsError = static_cast<GSErrCode> (0x810600E4);
constexpr GSErrCode GeneralError = static_cast<GSErrCode> (0x81060001);
constexpr GSErrCode NewerArchicadError = static_cast<GSErrCode> (0x81060387);

// The electrical commands need the Archicad 30 interface.
bool IsElectricalAvailable ();
GS::ObjectState CreateNewerArchicadError ();
GS::ObjectState CreateNewerArchicadFailedResult ();

// The guids of "elements" when it is a list of objects (the null guid for an item without a
// usable "elementId"), else those of every element of the class, in Archicad's order; Archicad's
// code when it cannot list them.
GSErrCode GetRequestedOrAllElements (const GS::ObjectState& parameters, const char* field, const API_Guid& classId, std::vector<API_Guid>& guids);
// Every element of the class, in Archicad's order; Archicad's code when it cannot list them.
GSErrCode GetAllElementsOfClass (const API_Guid& classId, std::vector<API_Guid>& guids);
// The answer when the elements of the class cannot be listed.
GS::ObjectState CreateListingError (GSErrCode err, const char* kind);

// "anchorPoint", "orientation", "rotation", "isReflected", "libraryPartId", "xSize", "ySize".
void AddElectricalPlacement (GS::ObjectState& answer, const ACAPI::MEP::ElementBase& element);
// {"total", "phaseA", "phaseB", "phaseC"}.
GS::ObjectState CreateElectricalLoadsObjectState (double total, double phaseA, double phaseB, double phaseC);

// Whether the sizes the item asks for ("xSize", "ySize") are those the element has, within 0.0001.
bool IsRequestedSizeUsed (double xSize, double ySize, const GS::ObjectState& item);
// The empty name, or a name of the electrical project settings (read anew at each call).
bool IsKnownWiringType (const GS::UniString& name);
bool IsKnownLoadClassification (const GS::UniString& name);
// "The wiring type '<name>' is not defined in the electrical project settings." and the same for
// a load classification.
GS::UniString UnknownWiringTypeMessage (const GS::UniString& name);
GS::UniString UnknownLoadClassificationMessage (const GS::UniString& name);

// The MEP id of the item's id object field ({"guid": ...}); the null guid's id when missing.
ACAPI::MEP::UniqueID ElectricalIdOf (const API_Guid& guid);
// {"elementId": {"guid": ...}} for each id.
GS::Array<GS::ObjectState> CreateElectricalIdList (const std::vector<ACAPI::MEP::UniqueID>& ids);

// Changes the object through a fresh modifier in one undoable step: the change's setters, then
// FinalizeModification; the call's result.
template <typename Object, typename Change>
ACAPI::Result<void> ModifyInUndoableStep (const Object& object, const GS::UniString& title, Change&& change)
{
	typename Object::Modifier modifier (object);
	return ACAPI::CallUndoableModifier ([&] () -> GSErrCode {
		change (modifier);
		modifier.FinalizeModification ();
		return NoError;
	}, object, title);
}

// The placement fields of a modification item, in the order "libraryPartId", "anchorPoint",
// "orientation", "rotation", "isReflected", "xSize", "ySize"; false when a given size was refused.
bool ApplyElectricalPlacement (ACAPI::MEP::ModifiableElementBase::Modifier& modifier, const GS::ObjectState& item);

}
