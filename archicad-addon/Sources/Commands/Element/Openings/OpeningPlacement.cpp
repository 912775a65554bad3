// CreateOpenings, PlaceOpenings, GetOpeningDefault and SetOpeningDefault: openings made from the
// Opening tool's settings, and those settings themselves, all through the tool's default object.
#include "Commands/Element/Openings/OpeningsCommands.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementEventBatch.hpp"
#include "Commands/Element/Openings/OpeningCommon.hpp"
#include "Commands/Element/Openings/OpeningFloorPlan.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <optional>

namespace {

using ACAPI::Element::OpeningDefault;

// A parsed change of the tool's settings, shared by SetOpeningDefault and PlaceOpenings; a part
// that was not given is not applied.
struct OpeningSettingsChange {
	bool                             extrusionGiven = false;
	OpeningExtrusionParametersChange extrusion;
	bool                             floorPlanGiven = false;
	OpeningFloorPlanParametersChange floorPlan;
	GS::ObjectState                  floorPlanParameters;	// as given
};

// The message (for 0x81060068) when a given part cannot be taken; a member that holds no object
// is not given.
std::optional<GS::UniString> GetOpeningSettingsChange (const GS::ObjectState& object, OpeningSettingsChange& change)
{
	if (const GS::ObjectState* extrusion = object.GetObject ("extrusionParameters")) {
		change.extrusionGiven = true;
		if (std::optional<GS::UniString> message = GetOpeningExtrusionParametersChange (*extrusion, change.extrusion))
			return message;
	}
	if (const GS::ObjectState* floorPlan = object.GetObject ("floorPlanParameters")) {
		change.floorPlanGiven = true;
		change.floorPlanParameters = *floorPlan;
		return GetOpeningFloorPlanParametersChange (*floorPlan, change.floorPlan);
	}
	return std::nullopt;
}

// Whether the settings as written hold every number, switch and name that was given; a field the
// writer leaves out, or an object or list, is not compared.
bool HoldsGivenValues (const GS::ObjectState& given, const GS::ObjectState& written)
{
	for (UIndex i = 0; i < given.GetFieldCount (); ++i) {
		const GS::String name (given.GetFieldName (i).c_str ());
		const GS::ObjectState::Type type = given.GetType (name);
		if (!written.Contains (name) || type == GS::ObjectState::Type::Object || type == GS::ObjectState::Type::List)
			continue;
		double asked = 0.0;
		double held = 0.0;
		if (given.Get (name, asked) && written.Get (name, held)) {
			if (asked != held)
				return false;
		} else if (!(given.GetFieldValue (i) == *written.GetValue (name))) {
			return false;
		}
	}
	return true;
}

// Changes only the given default object; the error item when Archicad refused a setting.
std::optional<GS::ObjectState> ApplyOpeningSettingsChange (OpeningDefault& openingDefault, const OpeningSettingsChange& change)
{
	if (!change.extrusionGiven && !change.floorPlanGiven)
		return std::nullopt;
	int errorCode = 0;
	std::optional<GS::UniString> message;
	OpeningDefault::Modifier modifier (openingDefault);
	if (change.extrusionGiven)
		message = ApplyOpeningExtrusionParametersChange (modifier.GetExtrusionParameters (), change.extrusion, errorCode);
	if (!message.has_value () && change.floorPlanGiven)
		message = ApplyOpeningFloorPlanParametersChange (modifier.GetFloorPlanParameters (), change.floorPlan, errorCode);
	modifier.FinalizeModification ();
	if (message.has_value ())
		return CreateErrorResponse (errorCode, *message);
	// The finalization answers nothing: only the settings read back tell that Archicad took them,
	// and an opening made from settings without them would pass for the one asked for.
	if ((change.extrusionGiven && !HoldsGivenValues (change.extrusion.parameters, CreateOpeningExtrusionParametersObjectState (openingDefault.GetExtrusionParameters ()))) ||
		(change.floorPlanGiven && !HoldsGivenValues (change.floorPlanParameters, CreateOpeningFloorPlanParametersObjectState (openingDefault.GetFloorPlanParameters ()))))
		return CreateErrorResponse (APIERR_NOTDONE, "Archicad did not take the given settings of the Opening tool.");
	return std::nullopt;
}

GS::ObjectState OpeningPlacementError (const ACAPI::Error& error, const GS::UniString& prefix = {})
{
	return CreateErrorResponse (error.code, prefix + error.text);
}

// A fresh copy of the tool's settings with the object's own settings on it, or the error item:
// settings that cannot be taken (0x81060068) or a setting Archicad refused. The tool itself is
// left as it was.
std::optional<GS::ObjectState> MakeChangedOpeningDefault (const GS::ObjectState& object, std::optional<OpeningDefault>& changed)
{
	OpeningSettingsChange change;
	if (std::optional<GS::UniString> message = GetOpeningSettingsChange (object, change))
		return CreateErrorResponse (APIERR_BADPARS, *message);
	ACAPI::Result<OpeningDefault> openingDefault = OpeningDefault::Create (ACAPI_GetToken ());
	if (openingDefault.IsErr ())
		return OpeningPlacementError (openingDefault.UnwrapErr ());
	if (std::optional<GS::ObjectState> refused = ApplyOpeningSettingsChange (openingDefault.Unwrap (), change))
		return refused;
	changed.emplace (std::move (openingDefault.Unwrap ()));
	return std::nullopt;
}

GS::ObjectState OpeningPlacementNewId (const ACAPI::UniqueID& id)
{
	return CreateIdObjectState ("elementId", id.GetAPIGuid ());
}

// The width by height rectangle from (0, 0) in the opening's plane.
Geometry::CustomPolygon2D OpeningPlacementRectangle (double width, double height)
{
	return Geometry::CustomPolygon2D::Create ({ { 0.0, 0.0 }, { width, 0.0 }, { width, height }, { 0.0, height } }, 0).PopLargest ();
}

// One item of CreateOpenings, inside the command's undoable step.
GS::ObjectState CreateOpeningFromItem (const GS::ObjectState& item)
{
	const GS::ObjectState* basePoint = item.GetObject ("basePoint");
	const GS::ObjectState* owner = item.GetObject ("ownerElementId");
	if (basePoint == nullptr || owner == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Missing required 'basePoint' or 'ownerElementId' field.");
	double width = 0.0;
	double height = 0.0;
	if (!item.Get ("width", width) || !item.Get ("height", height))
		return CreateErrorResponse (APIERR_BADPARS, "Both 'width' and 'height' are required to create an opening.");
	if (width <= 0.0 || height <= 0.0)
		return CreateErrorResponse (APIERR_BADPARS, "'width' and 'height' must be greater than zero.");
	const API_Coord3D point = Get3DCoordinateFromObjectState (*basePoint);

	const ACAPI::Result<OpeningDefault> openingDefault = OpeningDefault::Create (ACAPI_GetToken ());
	if (openingDefault.IsErr ())
		return OpeningPlacementError (openingDefault.UnwrapErr ());
	// The owner is Archicad's to judge: one it cannot cut comes back as the placement's error.
	const ACAPI::UniqueID ownerId (GetGuidFromObjectState (*owner), ACAPI_GetToken ());
	const ACAPI::Result<ACAPI::UniqueID> placed = openingDefault.Unwrap ().PlacePolygonal (ownerId, point, OpeningPlacementRectangle (width, height));
	if (placed.IsErr ())
		return OpeningPlacementError (placed.UnwrapErr ());
	return OpeningPlacementNewId (placed.Unwrap ());
}

// One item of PlaceOpenings: its own settings on a fresh default, then its own undoable step.
GS::ObjectState PlaceOpeningFromItem (const GS::ObjectState& item)
{
	const GS::ObjectState* parent = item.GetObject ("parentElementId");
	const GS::ObjectState* pointObject = item.GetObject ("point");
	if (parent == nullptr || pointObject == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Missing required 'parentElementId' or 'point' field.");
	std::optional<OpeningDefault> openingDefault;
	if (std::optional<GS::ObjectState> failure = MakeChangedOpeningDefault (item, openingDefault))
		return *failure;
	const ACAPI::UniqueID parentId (GetGuidFromObjectState (*parent), ACAPI_GetToken ());
	const API_Coord3D point = Get3DCoordinateFromObjectState (*pointObject);

	std::optional<ACAPI::Result<ACAPI::UniqueID>> placed;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Place Opening", [&] () -> GSErrCode {
		placed.emplace (openingDefault->Place (parentId, point));
		return NoError;
	});
	if (notRun.HasValue ()) {
		// The step's code as RunUndoableStep reports it, under this command's own message.
		Int32 code = APIERR_GENERAL;
		if (const GS::ObjectState* error = notRun->GetObject ("error"))
			error->Get ("code", code);
		return CreateErrorResponse (code, "Failed to open an undoable command for the opening.");
	}
	if (placed->IsErr ())
		return OpeningPlacementError (placed->UnwrapErr (), "Failed to place the opening: ");
	return OpeningPlacementNewId (placed->Unwrap ());
}

}

GS::ObjectState CreateOpeningsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "openingsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	return ExecuteCreateWithElements ("Create Openings", [&] (GS::Array<GS::ObjectState>& results) {
		for (const GS::ObjectState& item : items)
			results.Push (CreateOpeningFromItem (item));
	});
}

GS::ObjectState PlaceOpeningsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// A missing list places nothing; one that is not a list of objects is refused.
	ObjectItems items;
	if (parameters.Contains ("openingsData"))
		if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "openingsData", items); message.HasValue ())
			return CreateErrorResponse (APIERR_BADPARS, *message);
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (items.GetSize ());
	{
		const ElementEventBatch batch;
		for (const GS::ObjectState& item : items)
			results.Push (PlaceOpeningFromItem (item));
	}
	return CreateElementListResponse (std::move (results));
}

GS::ObjectState GetOpeningDefaultCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	const ACAPI::Result<OpeningDefault> openingDefault = OpeningDefault::Create (ACAPI_GetToken ());
	if (openingDefault.IsErr ())
		return OpeningPlacementError (openingDefault.UnwrapErr ());
	// A settings attribute that cannot be read would read as none set.
	OpeningAttributeIds ids (true);
	GS::ObjectState answer;
	answer.Add ("extrusionParameters", CreateOpeningExtrusionParametersObjectState (openingDefault.Unwrap ().GetExtrusionParameters (), ids));
	answer.Add ("floorPlanParameters", CreateOpeningFloorPlanParametersObjectState (openingDefault.Unwrap ().GetFloorPlanParameters (), ids));
	if (ids.Failure () != NoError)
		return CreateErrorResponse (ids.Failure (), "Failed to read an attribute of the Opening tool's settings.");
	return answer;
}

// The changes go into a fresh default object first, so a refused one leaves the tool's settings
// as they were; the tool's settings are no model change and take no undoable step.
GS::ObjectState SetOpeningDefaultCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<OpeningDefault> openingDefault;
	if (std::optional<GS::ObjectState> failure = MakeChangedOpeningDefault (parameters, openingDefault))
		return *failure;
	const ACAPI::Result<void> made = openingDefault->SetAsArchicadDefault ();
	if (made.IsErr ())
		return OpeningPlacementError (made.UnwrapErr (), "Failed to make the settings the Opening tool's settings: ");
	GS::ObjectState answer;
	answer.Add ("elementType", GetElementTypeNonLocalizedName (openingDefault->GetElemType ().typeID));
	return answer;
}
