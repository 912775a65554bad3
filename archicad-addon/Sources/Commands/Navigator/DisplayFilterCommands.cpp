// The display filters of the current window: the applied graphic override combination (Archicad 30
// on), the renovation filter with the project's list of them, and the Partial Structure Display.
// The changes go straight to Archicad, in no undoable step.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Converters/EnumerationNames.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "ACAPI/APIRenovation.hpp"
#include "ACAPI/APIStructureDisplay.hpp"

namespace {

constexpr const char* OverrideCombinationNeedsArchicad30 = "Available from Archicad 30.";
constexpr const char* RenovationFiltersUnreadable = "Failed to get the renovation filters of the project.";
constexpr const char* StructureDisplayUnreadable =
	"Failed to get the Partial Structure Display of the current window. The current window must be a floor plan, section, "
	"elevation, interior elevation, worksheet, detail or 3D window.";

// Keeps id and name together, so that one fetch of the list serves the listing, the check of a
// given id and the search by name.
struct RenovationFilter {
	API_Guid      guid;
	GS::UniString name;
};

// The project's renovation filters in Archicad's order; a name that cannot be read is empty.
GSErrCode GetRenovationFilters (GS::Array<RenovationFilter>& filters)
{
	GS::Array<API_Guid> guids;
	if (const GSErrCode err = ACAPI_Renovation_GetRenovationFilters (&guids); err != NoError)
		return err;
	for (const API_Guid& guid : guids) {
		GS::UniString name;
		// An unreadable name does not drop the filter. Its guid stays in the list, so it can still
		// be answered by the get command and chosen by id.
		if (ACAPI_Renovation_GetRenovationFilterName (guid, &name) != NoError)
			name = GS::UniString ();
		filters.Push ({ guid, name });
	}
	return NoError;
}

// The first combination of the list whose name is the given one exactly; combinations whose name
// cannot be read are passed over.
GS::ObjectState FindOverrideCombinationByName (const GS::UniString& name, API_Guid& found)
{
	// An empty result means that found was set, and anything else is the finished refusal. The
	// caller tests IsEmpty on it, so a success must never carry a field.
	GS::Array<API_Guid> combinations;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideCombinationList (combinations); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the list of graphic override combinations.");
	for (const API_Guid& guid : combinations) {
		// Only the guid is filled in as the key, and the call supplies the name. Nothing beyond
		// the combination record is asked for, hence the null second argument.
		API_OverrideCombination combination {};
		combination.guid = guid;
		if (ACAPI_GraphicalOverride_GetOverrideCombination (combination, nullptr) != NoError)
			continue;
		if (combination.name == name) {
			found = guid;
			return {};
		}
	}
	return CreateFailedExecutionResult (APIERR_BADNAME, "No graphic override combination is named '" + name + "'.");
}

// An exact match wins at once; otherwise the first match without regard to case. The refusal
// lists every filter name the project has.
GS::ObjectState FindRenovationFilterByName (const GS::Array<RenovationFilter>& filters, const GS::UniString& name, API_Guid& found)
{
	// Points into the caller's array, which stays unchanged for the length of the search. As in
	// FindOverrideCombinationByName, an empty result means found was set.
	const RenovationFilter* candidate = nullptr;
	GS::UniString visited;
	for (const RenovationFilter& filter : filters) {
		// Returning here drops a candidate found earlier. With the filters "plan" and "Plan",
		// asking for "Plan" first notes "plan" as the candidate and then returns the exact one,
		// while asking for "PLAN" ends with "plan", the first of the two.
		if (filter.name == name) {
			found = filter.guid;
			return {};
		}
		// The null test keeps the first match that differs only in case, and later ones do not
		// replace it.
		if (candidate == nullptr && filter.name.IsEqual (name, GS::CaseInsensitive))
			candidate = &filter;
		if (!visited.IsEmpty ())
			visited += ", ";
		// Built up during the search and complete only when the loop runs to its end, which is the
		// one case where the refusal uses it. A filter whose name could not be read shows up as an
		// empty pair of quotes.
		visited += "\"" + filter.name + "\"";
	}
	if (candidate != nullptr) {
		found = candidate->guid;
		return {};
	}
	return CreateFailedExecutionResult (APIERR_BADNAME, "The project has no renovation filter named \"" + name + "\". Its renovation filters: " + visited);
}

}

GS::ObjectState GetActiveGraphicalOverrideCombinationCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	if (BuildArchicadVersion () < 30)
		return CreateErrorResponse (APIERR_NOTSUPPORTED, OverrideCombinationNeedsArchicad30);

	API_Guid guid = APINULLGuid;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetActualOverrideCombination (guid); err != NoError)
		return CreateErrorResponse (err, "Failed to get the graphic override combination of the current window. The current window must be a model "
										 "window (floor plan, section, elevation, 3D, ...).");
	GS::ObjectState answer;
	// No combination applied is a valid state, not an error, and is answered with an empty object.
	// Callers tell it from a failure by the absence of an error.
	if (guid == APINULLGuid)
		return answer;
	answer.Add ("combinationId", CreateGuidObjectState (guid));
	API_OverrideCombination combination {};
	combination.guid = guid;
	// The name is an extra: when it cannot be read, the answer still holds the id.
	if (ACAPI_GraphicalOverride_GetOverrideCombination (combination, nullptr) == NoError)
		answer.Add ("name", combination.name);
	return answer;
}

GS::ObjectState SetActiveGraphicalOverrideCombinationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (BuildArchicadVersion () < 30)
		return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, OverrideCombinationNeedsArchicad30);

	API_Guid guid = APINULLGuid;
	// An id takes precedence, and name is looked at only when no combinationId object is given. A
	// corrupt id is refused and does not fall back to the name.
	if (const GS::ObjectState* combinationId = parameters.GetObject ("combinationId"); combinationId != nullptr) {
		guid = GetGuidFromObjectState (*combinationId);
		if (guid == APINULLGuid)
			return CreateFailedExecutionResult (APIERR_BADPARS, "combinationId is corrupt or missing.");
	} else {
		GS::UniString name;
		if (!parameters.Get ("name", name))
			return CreateFailedExecutionResult (APIERR_BADPARS, "Either combinationId or name is required.");
		// guid is set only when the refusal is empty, so this test has to come before guid is
		// used.
		if (GS::ObjectState refusal = FindOverrideCombinationByName (name, guid); !refusal.IsEmpty ())
			return refusal;
	}
	// A given id is not looked up in the list beforehand, so an id of no combination comes out as
	// a failure of this call. That is why the message mentions both the window and the
	// combination.
	if (const GSErrCode err = ACAPI_GraphicalOverride_SetActualOverrideCombination (guid); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to apply the graphic override combination to the current window. The current window must be a "
												 "model window (floor plan, section, elevation, 3D, ...) and the combination must exist.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetRenovationFiltersCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<RenovationFilter> filters;
	if (const GSErrCode err = GetRenovationFilters (filters); err != NoError)
		return CreateErrorResponse (err, RenovationFiltersUnreadable);

	GS::ObjectState answer;
	const auto& list = answer.AddList<GS::ObjectState> ("renovationFilters");
	for (const RenovationFilter& filter : filters) {
		GS::ObjectState item = CreateIdObjectState ("renovationFilterId", filter.guid);
		item.Add ("name", filter.name);
		list (item);
	}
	API_Guid active = APINULLGuid;
	// The active filter is optional in the answer. If the call fails or gives a null guid, the
	// field is left out and the list is still returned.
	if (ACAPI_Renovation_GetActualRenovationFilter (&active) == NoError && active != APINULLGuid)
		answer.Add ("activeRenovationFilterId", CreateGuidObjectState (active));
	return answer;
}

GS::ObjectState SetActiveRenovationFilterCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<RenovationFilter> filters;
	// Fetched before the parameters are read because both ways need it: a given id is checked
	// against the list and a name is searched in it. When the list can't be read, even a correct
	// id is refused.
	if (const GSErrCode err = GetRenovationFilters (filters); err != NoError)
		return CreateFailedExecutionResult (err, RenovationFiltersUnreadable);

	API_Guid guid = APINULLGuid;
	if (const GS::ObjectState* filterId = parameters.GetObject ("renovationFilterId"); filterId != nullptr) {
		guid = GetGuidFromObjectState (*filterId);
		if (guid == APINULLGuid)
			return CreateFailedExecutionResult (APIERR_BADPARS, "renovationFilterId is corrupt or missing.");
		bool listed = false;
		// Once true, listed stays true, so one match anywhere in the list is enough.
		for (const RenovationFilter& filter : filters)
			listed = listed || filter.guid == guid;
		// An id outside the project's list gets its own refusal and never reaches the set call.
		// The error code therefore separates an unknown id from a change Archicad rejected.
		if (!listed)
			return CreateFailedExecutionResult (APIERR_BADID,
												"The project has no renovation filter with this renovationFilterId. List them with GetRenovationFilters.");
	} else {
		GS::UniString name;
		if (!parameters.Get ("name", name))
			return CreateFailedExecutionResult (APIERR_BADPARS, "Either renovationFilterId or name is required.");
		if (GS::ObjectState refusal = FindRenovationFilterByName (filters, name, guid); !refusal.IsEmpty ())
			return refusal;
	}
	if (const GSErrCode err = ACAPI_Renovation_SetActualRenovationFilter (guid); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the renovation filter of the current window.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetStructureDisplayCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// One record describes the current window: the display mode, answered by name, and whether the
	// mode belongs to a 3D window.
	API_UIStructureDisplay display {};
	if (const GSErrCode err = ACAPI_Navigator_GetStructureDisplay (&display); err != NoError)
		return CreateErrorResponse (err, StructureDisplayUnreadable);
	GS::ObjectState answer;
	answer.Add ("structureDisplay", StructureDisplayToString (display.structureDisplay));
	answer.Add ("is3D", display.isStructureDisplayIn3D);
	return answer;
}

GS::ObjectState SetStructureDisplayCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString name;
	// An Int32 because that is what the name conversion fills in; it is cast to the enum further
	// down. The initial value is never applied, since a missing or unknown name returns first.
	Int32 mode = API_EntireStructure;
	if (!parameters.Get ("structureDisplay", name) || !StructureDisplayFromString (name, mode))
		return CreateFailedExecutionResult (APIERR_BADPARS, "structureDisplay must be one of EntireStructure, CoreOnly, WithoutFinishes, StructureOnly.");

	API_UIStructureDisplay display {};
	// The current record is read first so that only the mode is replaced and the rest, such as the
	// 3D flag, goes back as Archicad gave it. It also refuses an unsuitable window before any
	// change is tried.
	if (const GSErrCode err = ACAPI_Navigator_GetStructureDisplay (&display); err != NoError)
		return CreateFailedExecutionResult (err, StructureDisplayUnreadable);
	display.structureDisplay = static_cast<API_StructureDisplayModeID> (mode);
	if (const GSErrCode err = ACAPI_Navigator_ChangeStructureDisplay (&display); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the Partial Structure Display of the current window.");
	return CreateSuccessfulExecutionResult ();
}
