// GetGhostStorySettings and SetGhostStorySettings: the floor plan's Trace & Reference ghost story,
// read from Archicad's ghost story settings and written through the floor plan's ghost record.
// Both work with the floor plan as the current database and switch back on every way out.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/Stories.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementTypes.hpp"

#include <algorithm>
#include <iterator>

namespace {

// Both commands use this text, but reading answers with an error response and writing with a
// failed execution result.
constexpr const char* FloorPlanNotActivated = "Failed to activate the floor plan database, which holds the ghost story settings.";

GS::ObjectState CreateGhostColorObjectState (const API_RGBColor& color)
{
	GS::ObjectState object;
	object.Add ("red", color.f_red);
	object.Add ("green", color.f_green);
	object.Add ("blue", color.f_blue);
	return object;
}

// A story choice of the request: the value of each switch, and whether it was given.
struct GhostStoryChoice {
	// The two flags are kept apart because a switch given as false must override the current
	// value, while one left out may keep it.
	bool value = false;
	bool given = false;
};

// Given switches that are true stand alone; when none is, those not given keep their current value.
GS::Optional<GS::ObjectState> ReadGhostStoryChoices (const GS::ObjectState& parameters, const API_GhostStoryType& current,
													 bool& showOne, bool& showAbove, bool& showBelow)
{
	// The reference member ties each row to one of the caller's variables, so the loops below
	// write the results straight into them.
	const struct {
		const char* field;
		bool        current;
		bool&       result;
	} choices[] = { { "showOne", current.showOne, showOne }, { "showAbove", current.showAbove, showAbove }, { "showBelow", current.showBelow, showBelow } };
	GhostStoryChoice read[std::size (choices)];
	bool anyGivenTrue = false;
	// This pass has to finish before results are chosen, since a true switch in the last row also
	// affects the rows before it.
	for (size_t i = 0; i < std::size (choices); ++i) {
		read[i].given = parameters.Get (choices[i].field, read[i].value);
		anyGivenTrue = anyGivenTrue || (read[i].given && read[i].value);
	}
	int trueCount = 0;
	for (size_t i = 0; i < std::size (choices); ++i) {
		// With showOne currently true, a request of showAbove true turns showOne off, because it
		// was not given. A request of only showBelow false leaves showOne true.
		choices[i].result = read[i].given ? read[i].value : (!anyGivenTrue && choices[i].current);
		trueCount += choices[i].result ? 1 : 0;
	}
	// Giving showOne and showAbove both as true counts 2 and is refused.
	if (trueCount > 1)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Only one of showOne, showAbove and showBelow can be true.");
	return GS::NoValue;
}

// The ids of the element type names in input order; the failed result of the first unknown name.
GS::Optional<GS::ObjectState> ReadGhostFilter (const GS::Array<GS::UniString>& names, GS::Array<API_ElemTypeID>& types)
{
	for (const GS::UniString& name : names) {
		const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (name);
		// The lookup result 0 stands for an unknown name. Types read before it stay in the list,
		// but the caller returns the refusal without using them.
		if (type == 0)
			return CreateFailedExecutionResult (APIERR_BADPARS, "Unknown element type in filter: " + name);
		types.Push (type);
	}
	return GS::NoValue;
}

// A new record's members that the command does not set: Archicad's own starting values.
void PrepareNewGhostRecord (API_GhostRecord& record, const API_DatabaseInfo& floorPlan, const API_GhostStoryType& settings)
{
	record = {};
	record.parentDatabase = floorPlan.databaseUnId;
	// A new record starts from the filter now in force, so a request without a filter does not
	// change which types are shown.
	std::copy (std::begin (settings.filter), std::end (settings.filter), std::begin (record.filter));
	// The reset above leaves zeros and false, so scale, intensity and the three show flags need
	// values of their own.
	record.ghostScale = 1.0;
	record.ghostIntensity = 1.0;
	record.showFills = true;
	record.showLines = true;
	record.showTexts = true;
}

}

GS::ObjectState GetGhostStorySettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_WindowInfo previous {};
	bool switched = false;
	// Declared before the switch, so the guard is already in place for each return that follows.
	const SwitchedDatabaseRestore restore (previous, switched);
	if (const GSErrCode err = SwitchCurrentDatabaseToFloorPlan (previous, switched); err != NoError)
		return CreateErrorResponse (err, FloorPlanNotActivated);

	API_GhostStoryType settings {};
	if (const GSErrCode err = ACAPI_View_GetGhostStorySettings (&settings); err != NoError)
		return CreateErrorResponse (err, "Failed to get the ghost story settings.");

	GS::ObjectState answer;
	answer.Add ("on", settings.on);
	answer.Add ("showOne", settings.showOne);
	answer.Add ("showAbove", settings.showAbove);
	answer.Add ("showBelow", settings.showBelow);
	answer.Add ("storyIndex", static_cast<Int32> (settings.ghostStoryIndex));
	answer.Add ("ghostColor", CreateGhostColorObjectState (settings.ghostColor));
	const auto& filter = answer.AddList<GS::UniString> ("filter");
	// Index 0 is skipped because it is not an element type. The filter is indexed by type id, so
	// the loop variable serves as both index and type.
	for (Int32 type = 1; type < API_GhostFilterSize; ++type) {
		if (!settings.filter[type])
			continue;
		const GS::UniString name = GetElementTypeNonLocalizedName (static_cast<API_ElemTypeID> (type));
		// A filter slot without a known type name is left out, since the caller could not use the
		// name.
		if (name != "Unknown")
			filter (name);
	}
	return answer;
}

// Values are gathered and checked in full before the record is written, so a refused request
// leaves the ghost settings unchanged. Fields that are not given start from the current settings.
GS::ObjectState SetGhostStorySettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_WindowInfo previous {};
	bool switched = false;
	const SwitchedDatabaseRestore restore (previous, switched);
	if (const GSErrCode err = SwitchCurrentDatabaseToFloorPlan (previous, switched); err != NoError)
		return CreateFailedExecutionResult (err, FloorPlanNotActivated);

	API_GhostStoryType settings {};
	if (const GSErrCode err = ACAPI_View_GetGhostStorySettings (&settings); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current ghost story settings.");

	bool on = settings.on;
	parameters.Get ("on", on);

	bool showOne = false;
	bool showAbove = false;
	bool showBelow = false;
	if (GS::Optional<GS::ObjectState> refusal = ReadGhostStoryChoices (parameters, settings, showOne, showAbove, showBelow); refusal.HasValue ())
		return *refusal;

	// A story index that does not fit 16 bits is refused, never cut to its low bits.
	short storyIndex = settings.ghostStoryIndex;
	if (parameters.Contains ("storyIndex")) {
		// The range check comes before the value is read into a short: 70000 would otherwise turn
		// into 4464, which is 70000 minus 65536.
		if (GS::Optional<GS::ObjectState> outOfRange = CheckFieldRanges<short> (parameters, { "storyIndex" }); outOfRange.HasValue ())
			return CreateFailedExecutionResult (*outOfRange);
		parameters.Get ("storyIndex", storyIndex);
		// Only an index given in the request is checked against the project's stories; the current
		// one is taken over as it is.
		if (GetStories ().count (storyIndex) == 0)
			return CreateFailedExecutionResult (APIERR_BADPARS, "storyIndex is not the index of a story of the project.");
	}

	API_RGBColor color = settings.ghostColor;
	GetColor (parameters, "ghostColor", color);

	GS::Array<GS::UniString> filterNames;
	// Remembers whether the field was there at all, because an empty list clears the filter while
	// a missing one keeps it.
	const bool filterGiven = parameters.Get ("filter", filterNames);
	GS::Array<API_ElemTypeID> filterTypes;
	if (GS::Optional<GS::ObjectState> refusal = ReadGhostFilter (filterNames, filterTypes); refusal.HasValue ())
		return *refusal;

	// The switch above made the floor plan current, so this reads the floor plan's own record,
	// whose id is the key for the ghost record.
	API_DatabaseInfo floorPlan {};
	if (const GSErrCode err = ACAPI_Database_GetCurrentDatabase (&floorPlan); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the floor plan database.");

	API_GhostRecord record {};
	// A failed read is taken to mean that the floor plan has no ghost record yet. The flag later
	// picks between changing and creating.
	const bool recordExists = ACAPI_View_GetGhostRecord (&floorPlan.databaseUnId, &record) == NoError;
	if (!recordExists)
		PrepareNewGhostRecord (record, floorPlan, settings);

	record.visible = on;
	record.visibleInWindow = on;
	// An existing record keeps its reference, mode and floor when no story switch is true, so a
	// request that only changes the colour does not redirect it. A new record always needs these
	// members filled.
	if (showOne || showAbove || showBelow || !recordExists) {
		record.ghostDatabase = floorPlan.databaseUnId;
		record.ghostType = floorPlan.typeID;
		// At most one switch is true here, so the order of the tests does not matter.
		// API_NoGhostStory is reached only for a new record.
		record.ghostStoryMode = showOne ? API_OneGhostStory : showAbove ? API_GhostStoryAbove : showBelow ? API_GhostStoryBelow : API_NoGhostStory;
		record.ghostFloor = storyIndex;
	}
	record.ghostColor = color;
	if (filterGiven) {
		// Cleared first so that the given list replaces the old filter and does not add to it: a
		// list with just one type leaves a single slot true.
		std::fill (std::begin (record.filter), std::end (record.filter), false);
		for (const API_ElemTypeID type : filterTypes)
			record.filter[type] = true;
	}

	// A step Archicad did not run answers its refusal, never success.
	const GSErrCode err = CallUndoableStep ("SetGhostStorySettingsCommand", [&] () -> GSErrCode {
		// The same flag chooses the call here and the error text below, so the message names the
		// operation that was tried.
		return recordExists ? ACAPI_View_ChangeGhostRecord (&record) : ACAPI_View_CreateGhostRecord (&record);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, recordExists ? "Failed to change the ghost record of the floor plan."
															  : "Failed to create the ghost record of the floor plan.");
	return CreateSuccessfulExecutionResult ();
}
