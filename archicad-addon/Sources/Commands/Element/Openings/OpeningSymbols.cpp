// GetOpeningSymbolParameters and SetOpeningSymbolParameters: the GDL parameters of an opening's
// cut and uncut floor plan symbols, read as a parameter list and changed by name.
#include "Commands/Element/Openings/OpeningsCommands.hpp"

#include "Commands/Element/Openings/OpeningCommon.hpp"
#include "Converters/GDLParameterObjectStates.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Framework/ObjectItems.hpp"

#include <optional>
#include <string>

namespace {

using ACAPI::Element::Opening;

// A symbol's parameter set; absent when the opening has no such symbol.
using OpeningSymbolParameters = std::optional<GDL::Parameters>;

// An absent set adds no member at all, which is why the response schema requires only "elementId"
// and a caller tells a missing symbol by the missing member.
void AddSymbolParameters (GS::ObjectState& target, const char* name, const OpeningSymbolParameters& parameters)
{
	if (parameters.has_value ())
		target.Add (name, GDLParametersToObjectStates (*parameters));
}

// Applies the item's changes for one symbol to its copy; a message (with errorCode set) when they
// cannot be applied. A member that is no array of objects changes nothing.
std::optional<GS::UniString> GetChangedSymbolParameters (const GS::ObjectState& item, const char* name, const char* symbolWord,
														 OpeningSymbolParameters& parameters, bool& changed, int& errorCode)
{
	// Whether changes were given is tested before whether the symbol exists, so an opening without
	// a cut symbol is refused only when the item holds changes for that symbol.
	ObjectItems changes;
	if (!GetObjectItems (item, name, changes))
		return std::nullopt;
	if (!parameters.has_value ()) {
		errorCode = APIERR_BADPARS;
		return GS::UniString::Printf ("The opening has no %s symbol.", symbolWord);
	}
	// Set before the changes are tried; this is harmless because the caller reads the flag only
	// when no message came back.
	changed = true;
	GS::UniString error;
	errorCode = SetGDLParametersFromObjectStates (*parameters, changes, error);
	if (errorCode != NoError)
		return GS::UniString::Printf ("The parameters of the %s symbol were not changed: ", symbolWord) + error;
	return std::nullopt;
}

// Works in two phases: both symbols' sets are read and changed as local copies first, and only
// then is the modifier scope opened to write them. A change refused for either symbol therefore
// returns before the opening is touched, even when the other symbol's changes were fine.
GS::ObjectState OpeningSymbolsSetItem (const Opening& opening, const GS::ObjectState& item)
{
	const ACAPI::Element::OpeningFloorPlanParameters floorPlan = opening.GetFloorPlanParameters ();
	OpeningSymbolParameters cut = floorPlan.GetCutSymbolParameters ();
	OpeningSymbolParameters unCut = floorPlan.GetUnCutSymbolParameters ();
	bool cutChanged = false;
	bool unCutChanged = false;
	int  errorCode = 0;
	if (std::optional<GS::UniString> message = GetChangedSymbolParameters (item, "cutSymbolParameters", "cut", cut, cutChanged, errorCode))
		return CreateFailedExecutionResult (errorCode, *message);
	if (std::optional<GS::UniString> message = GetChangedSymbolParameters (item, "unCutSymbolParameters", "uncut", unCut, unCutChanged, errorCode))
		return CreateFailedExecutionResult (errorCode, *message);
	// An item that gives changes for neither symbol succeeds here without opening a modifier
	// scope.
	if (!cutChanged && !unCutChanged)
		return CreateSuccessfulExecutionResult ();

	// The whole set of a changed symbol goes back, the parameters the changes did not name included.
	return RunOpeningModifierScope (opening, "Set Opening Symbol Parameters", [&] (Opening::Modifier& modifier, OpeningChangeError& error) {
		// Must stay a reference: the setters have to act on the modifier's own parameters, not on
		// a copy of them.
		ACAPI::Element::ModifiableOpeningFloorPlanParameters& target = modifier.GetFloorPlanParameters ();
		// A refused cut symbol ends the step here, so the uncut symbol is not tried after it. An
		// unchanged one skips the setter altogether.
		if (cutChanged && !error.Check (target.SetCutSymbolParameters (*cut), "Failed to set the parameters of the cut symbol: "))
			return;
		// By now a changed cut symbol has been accepted, so the message for a refused uncut symbol
		// says whether the cut symbol's parameters were set before it.
		if (unCutChanged)
			error.Check (target.SetUnCutSymbolParameters (*unCut), cutChanged ? "Failed to set the parameters of the uncut symbol (the cut symbol's were set): "
																			  : "Failed to set the parameters of the uncut symbol: ");
	});
}

// A schema fragment laid out at the depth of the member it is spliced into.
std::string OpeningSymbolsIndented (const char* fragment, size_t depth)
{
	// The spaces go in after each line break, so the first line gets none: it continues the line
	// that holds the member's name. With depth 4, "{", a line break and "}" become "{", a line
	// break, four spaces and "}".
	std::string text;
	for (const char* c = fragment; *c != '\0'; ++c) {
		text += *c;
		if (*c == '\n')
			text.append (depth, ' ');
	}
	return text;
}

}

GS::Optional<GS::UniString> GetOpeningSymbolParametersCommand::GetRawResponseSchema () const
{
	// 28 is the column of the "cutSymbolParameters" member in the schema below; it has to follow
	// if the nesting changes, though only the layout depends on it.
	const std::string list = OpeningSymbolsIndented (GDLParameterListSchema, 28);
	return GS::UniString (R"schema({
    "type": "object",
    "properties": {
        "openings": {
            "type": "array",
            "description": "The GDL parameters of the floor plan symbols of the openings, in the order of the given elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId"
                            },
                            "cutSymbolParameters": )schema" + list + R"schema(,
                            "unCutSymbolParameters": )schema" + list + R"schema(
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openings"
    ]
})schema");
}

GS::ObjectState GetOpeningSymbolParametersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The lambda adds just the symbol members to the entry; it leaves out the "elementId" that the
	// schema requires, and ignores the guid it is handed.
	return ExecuteOpeningReadCommand (parameters, OpeningEntryId::GivenGuid, [] (const Opening& opening, const API_Guid&, GS::ObjectState& entry) {
		const ACAPI::Element::OpeningFloorPlanParameters floorPlan = opening.GetFloorPlanParameters ();
		AddSymbolParameters (entry, "cutSymbolParameters", floorPlan.GetCutSymbolParameters ());
		AddSymbolParameters (entry, "unCutSymbolParameters", floorPlan.GetUnCutSymbolParameters ());
	});
}

GS::Optional<GS::UniString> SetOpeningSymbolParametersCommand::GetInputParametersSchema () const
{
	// The members sit at column 20 here, less deep than in the response schema, which nests its
	// items in a "oneOf".
	const std::string changes = OpeningSymbolsIndented (GDLParameterChangesSchema, 20);
	return GS::UniString (R"schema({
    "type": "object",
    "properties": {
        "elements": {
            "type": "array",
            "description": "The openings with the symbol parameters to change.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "cutSymbolParameters": )schema" + changes + R"schema(,
                    "unCutSymbolParameters": )schema" + changes + R"schema(
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
})schema");
}

GS::ObjectState SetOpeningSymbolParametersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The "elements" key must match the input schema above. OpeningSymbolsSetItem handles one item
	// at a time, and each changed opening gets its own modifier scope.
	return ExecuteOpeningChangeCommand (parameters, { "elements", "Missing 'elementId' parameter." }, OpeningSymbolsSetItem);
}
