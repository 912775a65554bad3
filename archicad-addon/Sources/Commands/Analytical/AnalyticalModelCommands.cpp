// The model as a whole: the model of the current view, its variation, update and generation
// settings, the model check type, the visibility settings and the member types of elements.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalJson.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"

#include "Framework/ObjectItems.hpp"

namespace {

// Answers the commands that concern the model as a whole and provides the opening steps shared by
// other analytical commands: choosing the model, reading the item list and looping over elements.
// Commands that read answer with their data or an error object. Commands that change something do
// their ACAPI call inside CallUndoableStep and answer with an execution result. The constant
// tables tie JSON names to API values and serve both reading and writing of the visibility
// settings, so the two directions use the same words.
const EnumName<API_AM_VisibilityMode> AnalyticalVisibilityModeNames[2] = {
	{ API_AM_AnalyticalModelOnly, "AnalyticalModelOnly" },
	{ API_AM_AnalyticalModelWithinEntireModel, "AnalyticalModelWithinEntireModel" }
};

// These strings are what callers receive and send, so renaming one changes the interface in both
// directions. API_AM_LoadHideAll, for instance, travels as "HideAll".
const EnumName<API_AM_LoadVisibilityMode> AnalyticalLoadVisibilityModeNames[3] = {
	{ API_AM_LoadFilterByActive, "FilterByActive" },
	{ API_AM_LoadHideAll, "HideAll" },
	{ API_AM_LoadShowAll, "ShowAll" }
};

const char* CurrentModelMessage = "Failed to get the Structural Analytical Model of the current view.";

// Pairs a JSON key with a pointer to member, so one loop can read or write the matching bool in
// whichever settings object it is given.
struct VisibilityFlag {
	const char* name;
	bool API_AM_VisibilitySettings::*field;
};

// A row added here reaches the get and the set command together. The array size must equal the
// number of rows: a larger one would leave entries with a null name and a null member pointer for
// the loops to use.
const VisibilityFlag VisibilityFlags[8] = {
	{ "isAnalyticalModelVisible", &API_AM_VisibilitySettings::isAnalyticalModelVisible },
	{ "areMembersTransparent", &API_AM_VisibilitySettings::areMembersTransparent },
	{ "areSymbolsTransparent", &API_AM_VisibilitySettings::areSymbolsTransparent },
	{ "areNodesVisible", &API_AM_VisibilitySettings::areNodesVisible },
	{ "areReleasesVisible", &API_AM_VisibilitySettings::areReleasesVisible },
	{ "areCrossSectionsVisible", &API_AM_VisibilitySettings::areCrossSectionsVisible },
	{ "areCoordinationProfilesVisible", &API_AM_VisibilitySettings::areCoordinationProfilesVisible },
	{ "areLocalCoordSystemsVisible", &API_AM_VisibilitySettings::areLocalCoordSystemsVisible }
};

}

// The presence of the object decides, not its content: a nil id is an error and does not fall back
// to the current view. Otherwise a command that changes the model could act on one the caller did
// not mean. The model argument is to be used only when the returned error is empty.
AnalyticalReadError GetAnalyticalModelGuidFromParameters (const GS::ObjectState& parameters, API_Guid& model)
{
	if (const GS::ObjectState* id = parameters.GetObject ("analyticalModelId")) {
		model = GetGuidFromObjectState (*id);
		if (model == APINULLGuid)
			return CreateErrorResponse (APIERR_BADPARS, "Invalid analyticalModelId.");
		return {};
	}
	if (const GSErrCode err = ACAPI_Analytical_GetCurrentAnalyticalModel (ACAPI_GetToken (), model); err != NoError)
		return CreateErrorResponse (err, CurrentModelMessage);
	return {};
}

// If the model cannot be settled, the list is not read and items stays as the caller passed it.
AnalyticalReadError GetAnalyticalModelAndItems (const GS::ObjectState& parameters, const char* field, API_Guid& model, ObjectItems& items)
{
	if (AnalyticalReadError error = GetAnalyticalModelGuidFromParameters (parameters, model); error.HasValue ())
		return error;
	return GetAnalyticalItems (parameters, field, items);
}

// The callback runs once for each item with an id, always with the settled model and a non-nil
// element guid. What it returns is added unchanged, so it reports its own failures as an error
// object. It is called only before this function returns, so a lambda may capture the caller's
// locals by reference.
GS::ObjectState GetAnalyticalElementEntries (const GS::ObjectState& parameters, const char* listName,
											 const std::function<GS::ObjectState (const API_Guid& model, const API_Guid& element)>& entry)
{
	API_Guid model = APINULLGuid;
	ObjectItems elements;
	if (AnalyticalReadError error = GetAnalyticalModelAndItems (parameters, "elements", model, elements); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (listName);
	for (const GS::ObjectState& item : elements) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
		// The conditional operator evaluates just the chosen side, so entry is not called for an
		// item without an id.
		add (guid == APINULLGuid ? CreateErrorResponse (APIERR_BADPARS, "elementId is missing") : entry (model, guid));
	}
	return response;
}

// Takes no parameters, hence the direct API call. The id is returned under the same key that
// GetAnalyticalModelGuidFromParameters reads.
GS::ObjectState GetCurrentAnalyticalModelCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	if (const GSErrCode err = ACAPI_Analytical_GetCurrentAnalyticalModel (ACAPI_GetToken (), model); err != NoError)
		return CreateErrorResponse (err, CurrentModelMessage);
	GS::ObjectState response;
	response.Add ("analyticalModelId", CreateGuidObjectState (model));
	return response;
}

// The model is settled before the undoable step begins, so an invalid id ends the command without
// starting one. The error object is wrapped to give this command's failures the execution result
// form.
GS::ObjectState UpdateAnalyticalModelCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	if (AnalyticalReadError error = GetAnalyticalModelGuidFromParameters (parameters, model); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	const GSErrCode err = CallUndoableStep ("Update Analytical Model", [&] () -> GSErrCode {
		return ACAPI_Analytical_UpdateAnalyticalModel (ACAPI_GetToken (), model);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to update the Structural Analytical Model.");
	return CreateSuccessfulExecutionResult ();
}

// Neither a model nor parameters are involved: the API call takes only the token, so the lambda
// captures nothing.
GS::ObjectState SetAnalyticalGenerationSettingsToNoRuleCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	const GSErrCode err = CallUndoableStep ("Set Analytical Generation Settings To No Rule", [] () -> GSErrCode {
		return ACAPI_Analytical_SetGenerationSettingsToNoRule (ACAPI_GetToken ());
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the Structural Analytical Model generation settings to no rule.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetAnalyticalModelCheckTypeIdCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_Guid typeId = APINULLGuid;
	if (const GSErrCode err = ACAPI_Analytical_GetModelCheckTypeId (ACAPI_GetToken (), typeId); err != NoError)
		return CreateErrorResponse (err, "Failed to get the Structural Analytical Model check type identifier.");
	GS::ObjectState response;
	response.Add ("modelCheckTypeId", CreateGuidObjectState (typeId));
	return response;
}

// Counterpart of GetAnalyticalModelCommand: the "variation" object answered here has the shape
// that command expects in its parameters.
GS::ObjectState GetAnalyticalModelVariationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	if (AnalyticalReadError error = GetAnalyticalModelGuidFromParameters (parameters, model); error.HasValue ())
		return *error;
	API_AnalyticalModelVariation variation {};
	if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalModelVariation (ACAPI_GetToken (), model, variation); err != NoError)
		return CreateErrorResponse (err, "Failed to get the variation of the Structural Analytical Model.");
	GS::ObjectState response;
	response.AddObject ("variation").Add ("amVariationGuid", CreateGuidObjectState (variation.amVariationGuid));
	return response;
}

// Goes from a variation to its model. Both nested objects are checked before use, because
// GetObject gives a null pointer for a missing one.
GS::ObjectState GetAnalyticalModelCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* variationObject = parameters.GetObject ("variation");
	if (variationObject == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "variation is missing.");
	const GS::ObjectState* guidObject = variationObject->GetObject ("amVariationGuid");
	if (guidObject == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "variation.amVariationGuid is required from Archicad 27.");
	// Value-initialised, so whatever else the structure holds is zero and the guid alone
	// identifies the variation.
	API_AnalyticalModelVariation variation {};
	variation.amVariationGuid = GetGuidFromObjectState (*guidObject);
	API_Guid model = APINULLGuid;
	if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalModel (ACAPI_GetToken (), variation, model); err != NoError)
		return CreateErrorResponse (err, "Failed to get the Structural Analytical Model of the variation.");
	GS::ObjectState response;
	response.Add ("analyticalModelId", CreateGuidObjectState (model));
	return response;
}

// The ten keys, two modes and eight flags, are the ones the set command reads, so a caller can
// alter this object and send it back.
GS::ObjectState GetAnalyticalVisibilitySettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_AM_VisibilitySettings settings {};
	if (const GSErrCode err = ACAPI_Analytical_GetVisibilitySettings (ACAPI_GetToken (), settings); err != NoError)
		return CreateErrorResponse (err, "Failed to get the Structural Analytical Model visibility settings.");
	GS::ObjectState response;
	GS::ObjectState& out = response.AddObject ("visibilitySettings");
	AddEnumName (out, "visibilityMode", AnalyticalVisibilityModeNames, settings.visibilityMode);
	// Member access binds tighter than the pointer-to-member operator, so settings.*flag.field
	// means settings.*(flag.field).
	for (const VisibilityFlag& flag : VisibilityFlags)
		out.Add (flag.name, settings.*flag.field);
	AddEnumName (out, "loadVisibilityMode", AnalyticalLoadVisibilityModeNames, settings.loadVisibilityMode);
	return response;
}

// Reads the current settings, overlays the given fields and writes the whole structure back.
// Sending only areNodesVisible as false thus changes one flag and keeps the other seven and both
// modes.
GS::ObjectState SetAnalyticalVisibilitySettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* given = parameters.GetObject ("visibilitySettings");
	if (given == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "visibilitySettings is missing.");
	// This read must come first: the set call takes the full structure, and without it each
	// omitted field would be written as zero.
	API_AM_VisibilitySettings settings {};
	if (const GSErrCode err = ACAPI_Analytical_GetVisibilitySettings (ACAPI_GetToken (), settings); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the Structural Analytical Model visibility settings.");
	// A field of another JSON type is skipped like an absent one; the caller's text is data in the message.
	GS::UniString text;
	if (given->Get ("visibilityMode", text) && !EnumFromString (AnalyticalVisibilityModeNames, text, settings.visibilityMode))
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString ("Unknown visibilityMode '") + text + GS::UniString ("'."));
	// The flag is read into a separate variable and copied only if Get succeeds, which keeps an
	// explicit false distinct from an absent key.
	for (const VisibilityFlag& flag : VisibilityFlags) {
		bool value = false;
		if (given->Get (flag.name, value))
			settings.*flag.field = value;
	}
	// Returning here also drops the flags overlaid above, since they exist only in the local
	// settings so far. An unknown mode therefore changes nothing in the project.
	if (given->Get ("loadVisibilityMode", text) && !EnumFromString (AnalyticalLoadVisibilityModeNames, text, settings.loadVisibilityMode))
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString ("Unknown loadVisibilityMode '") + text + GS::UniString ("'."));
	// All fields go out in one call within one step, after the input has been checked.
	const GSErrCode err = CallUndoableStep ("Set Analytical Visibility Settings", [&] () -> GSErrCode {
		return ACAPI_Analytical_SetVisibilitySettings (ACAPI_GetToken (), settings);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the Structural Analytical Model visibility settings.");
	return CreateSuccessfulExecutionResult ();
}

// Works without a model, as the type is asked for the element itself. That is why it reads the
// list directly and has its own loop instead of using GetAnalyticalElementEntries.
GS::ObjectState GetAnalyticalMemberTypesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	if (AnalyticalReadError error = GetAnalyticalItems (parameters, "elements", elements); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("memberTypesOfElements");
	for (const GS::ObjectState& item : elements) {
		// Only a missing "elementId" object is caught here. An id that is present goes to the API,
		// and an error code from that call becomes the item's entry.
		const GS::ObjectState* id = item.GetObject ("elementId");
		if (id == nullptr) {
			add (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		API_AnalyticalMemberType type = API_AnalyticalMemberType_Unknown;
		if (const GSErrCode err = ACAPI_Analytical_GetComplementaryProjectMemberType (ACAPI_GetToken (), GetGuidFromObjectState (*id), type); err != NoError) {
			add (CreateErrorResponse (err, "Failed to get the analytical member type of the element."));
			continue;
		}
		// A type without a row in the table gives a null name. The fallback keeps a null pointer
		// out of the string constructor and makes sure "memberType" is present in each successful
		// entry.
		const char* name = EnumNameOf (AnalyticalMemberTypeNames, type);
		GS::ObjectState answer;
		answer.Add ("memberType", GS::UniString (name != nullptr ? name : "Unknown"));
		add (std::move (answer));
	}
	return response;
}
