// GetGridSettings, SetGridSettings, Get3DFilterAndCutSettings and Set3DFilterAndCutSettings: the
// grid of the current database and the 3D window's filter and cut. The setters change only the
// given keys of Archicad's record, hand the whole record back in one undoable step and answer
// what Archicad gives back afterwards, which may differ from the input where Archicad adjusts it.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/ElementTypes.hpp"
#include "Converters/SettingsInput.hpp"
#include "Converters/WindowTypes.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/API3DFilterAndCut.hpp"
#include "ACAPI/APIGridSettings.hpp"

namespace {

// The reading order of the grid record's keys decides which bad key is reported.
constexpr BoolSetting<API_GridType> GridBoolSettings[] = {
	{ "gridSwitch", &API_GridType::gridSwitch },
};

// Each row ties a JSON key to a member of the record. The getter and the setter both run through
// these tables, so a new row adds the key to the answer and to the accepted input at once.
constexpr ShortSetting<API_GridType> GridShortSettings[] = {
	{ "nLineMainX", &API_GridType::nLineMainX }, { "nLineMainY", &API_GridType::nLineMainY }, { "nLineAuxX", &API_GridType::nLineAuxX },
	{ "nLineAuxY", &API_GridType::nLineAuxY },   { "status", &API_GridType::status },
};

// These values pass between JSON and the record as they stand, with no conversion of units or
// angles here.
constexpr DoubleSetting<API_GridType> GridDoubleSettings[] = {
	{ "spaceMainX", &API_GridType::spaceMainX }, { "spaceMainY", &API_GridType::spaceMainY }, { "spaceAuxX", &API_GridType::spaceAuxX },
	{ "spaceAuxY", &API_GridType::spaceAuxY },   { "snapOffsX", &API_GridType::snapOffsX },   { "snapOffsY", &API_GridType::snapOffsY },
	{ "snapStepX", &API_GridType::snapStepX },   { "snapStepY", &API_GridType::snapStepY },   { "gridAngle", &API_GridType::gridAngle },
	{ "gridOffsX", &API_GridType::gridOffsX },   { "gridOffsY", &API_GridType::gridOffsY },   { "gridOffsZ", &API_GridType::gridOffsZ },
};

// The story range and the filter mode are not in this table; they are handled by hand both when
// reading input and when building the answer, so a change to them has to be made in both places.
constexpr BoolSetting<API_3DFilterAndCutSettings> FilterAndCutBoolSettings[] = {
	{ "allStories", &API_3DFilterAndCutSettings::allStories },
	{ "trimToStoryRange", &API_3DFilterAndCutSettings::trimToStoryRange },
};

GS::ObjectState CreateColorObjectState (const API_RGBAColor& color)
{
	GS::ObjectState object;
	object.Add ("red", color.f_red);
	object.Add ("green", color.f_green);
	object.Add ("blue", color.f_blue);
	object.Add ("alpha", color.f_alpha);
	return object;
}

// The settings with the database of the current window they belong to.
GS::ObjectState CreateGridSettingsResponse (const API_GridType& grid)
{
	API_WindowInfo windowInfo {};
	if (GSErrCode err = ACAPI_Database_GetCurrentDatabase (&windowInfo); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current database.");

	// The database is looked up from the same window record that gives the window type, so both
	// parts of the answer describe one window.
	GS::ObjectState database = CreateIdObjectState ("databaseId", DatabaseIdResolver::Instance ().GetIdOfDatabase (windowInfo));
	database.Add ("windowType", ConvertWindowTypeToString (windowInfo.typeID));

	GS::ObjectState settings;
	for (const BoolSetting<API_GridType>& row : GridBoolSettings)
		settings.Add (row.name, grid.*row.member);
	for (const ShortSetting<API_GridType>& row : GridShortSettings)
		settings.Add (row.name, static_cast<Int32> (grid.*row.member));
	for (const DoubleSetting<API_GridType>& row : GridDoubleSettings)
		settings.Add (row.name, grid.*row.member);
	// Kept out of the tables because its member is neither a bool, a short nor a double. The
	// setter treats it separately as well.
	settings.Add ("gridMode", static_cast<Int32> (grid.gridMode));
	settings.Add ("backColor", CreateColorObjectState (grid.backColor));
	settings.Add ("gridColor", CreateColorObjectState (grid.gridColor));

	GS::ObjectState answer;
	answer.Add ("database", database);
	answer.Add ("settings", settings);
	return answer;
}

// Builds the answer for both the getter and the setter's read-back, so scripts see the same shape
// from either command.
GS::ObjectState CreateFilterAndCutSettingsObjectState (const API_3DFilterAndCutSettings& settings)
{
	GS::ObjectState object;
	for (const BoolSetting<API_3DFilterAndCutSettings>& row : FilterAndCutBoolSettings)
		object.Add (row.name, settings.*row.member);
	object.Add ("firstStory3D", static_cast<Int32> (settings.firstStory3D));
	object.Add ("lastStory3D", static_cast<Int32> (settings.lastStory3D));
	object.Add ("filterMode", Get3DFilterModeName (settings.filterMode));
	const auto addEntry = object.AddList<GS::ObjectState> ("elemTypeFilter");
	for (const auto& [type, show] : settings.elemTypeFilter) {
		const GS::UniString name = GetElementTypeNonLocalizedName (type);
		// A type without a name is left out of the answer, since a script would have no distinct
		// name to refer to it by.
		if (name == "Unknown")
			continue;
		GS::ObjectState entry;
		entry.Add ("elementType", name);
		entry.Add ("show", show);
		addEntry (entry);
	}
	return object;
}

GS::ObjectState CreateFilterAndCutResponse (const API_3DFilterAndCutSettings& settings)
{
	GS::ObjectState answer;
	answer.Add ("settings", CreateFilterAndCutSettingsObjectState (settings));
	return answer;
}

}

GS::ObjectState GetGridSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Zeroed before the call, so no member starts with an undefined value.
	API_GridType grid {};
	if (GSErrCode err = ACAPI_Window_GetGridSettings (&grid); err != NoError)
		return CreateErrorResponse (err, "Failed to get the grid settings.");
	return CreateGridSettingsResponse (grid);
}

GS::ObjectState SetGridSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* settings = parameters.GetObject ("settings");
	if (settings == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameter: settings.");

	// The current record is the starting point, so a key that is not given keeps its present
	// value. Starting from an empty record would reset, for example, the spacing when only
	// gridSwitch is sent.
	API_GridType grid {};
	if (GSErrCode err = ACAPI_Window_GetGridSettings (&grid); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current grid settings.");

	// The reads below work on the local copy and leave their error in the input object, which is
	// asked once at the end. Until then nothing has reached Archicad, so a bad key leaves the grid
	// as it was, even if the keys before it were good.
	SettingsInput input (*settings);
	input.Read (grid, GridBoolSettings);
	input.Read (grid, GridShortSettings);
	input.Read (grid, GridDoubleSettings);
	int gridMode = 0;
	// The member is written only when the read succeeds, so a missing key keeps the current mode.
	// The bounds 0 and 2 also keep the cast to unsigned char from losing anything.
	if (input.ReadInteger ("gridMode", 0, 2, gridMode))
		grid.gridMode = static_cast<unsigned char> (gridMode);
	input.ReadColor ("backColor", grid.backColor);
	input.ReadColor ("gridColor", grid.gridColor);
	if (!input.GetError ().IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, input.GetError ());

	// The lambda hands the API's code back through the undo step, so a refused change arrives here
	// as an ordinary error.
	if (GSErrCode err = CallUndoableStep ("SetGridSettingsCommand", [&] { return ACAPI_Window_ChangeGridSettings (&grid); }); err != NoError)
		return CreateErrorResponse (err, "Failed to change the grid settings.");

	// A fresh record, so the answer can't echo values that were sent but not taken over.
	API_GridType readBack {};
	// A failure here does not undo the step above; the message tells the script that the change is
	// already in force.
	if (GSErrCode err = ACAPI_Window_GetGridSettings (&readBack); err != NoError)
		return CreateErrorResponse (err, "The grid settings were changed, but reading them back failed.");
	return CreateGridSettingsResponse (readBack);
}

GS::ObjectState Get3DFilterAndCutSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_3DFilterAndCutSettings settings {};
	if (GSErrCode err = ACAPI_View_Get3DImageSets (&settings); err != NoError)
		return CreateErrorResponse (err, "Failed to get the 3D filter and cut settings.");
	return CreateFilterAndCutResponse (settings);
}

GS::ObjectState Set3DFilterAndCutSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* given = parameters.GetObject ("settings");
	if (given == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameter: settings.");
	bool rebuild = false;
	// A missing key means false, but a key of the wrong type is refused and not silently taken as
	// false.
	if (parameters.Contains ("rebuild") && !parameters.Get ("rebuild", rebuild))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameter: rebuild must be a boolean.");

	// Filled from Archicad first, so the element type filter and the stories that the input
	// doesn't mention go back unchanged.
	API_3DFilterAndCutSettings settings {};
	if (GSErrCode err = ACAPI_View_Get3DImageSets (&settings); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current 3D filter and cut settings.");

	SettingsInput input (*given);
	input.Read (settings, FilterAndCutBoolSettings);
	int story = 0;
	// The bounds are those of a 16-bit short, the type of the member. Without them, story 70000
	// would come out of the cast as 4464 and set a quite different range.
	if (input.ReadInteger ("firstStory3D", -32768, 32767, story))
		settings.firstStory3D = static_cast<short> (story);
	// Cleared so that the second read starts from the same value as the first and not from the
	// first story.
	story = 0;
	if (input.ReadInteger ("lastStory3D", -32768, 32767, story))
		settings.lastStory3D = static_cast<short> (story);
	input.ReadFilterMode (settings.filterMode);
	// Takes the whole record and not one member, unlike the filter mode above. It has to come
	// before the error check, or a bad entry in the filter would go unnoticed.
	input.ReadElemTypeFilter (settings);
	if (!input.GetError ().IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, input.GetError ());

	// The rebuild flag travels beside the settings and is not part of them, so it does not appear
	// in the answer.
	if (GSErrCode err = CallUndoableStep ("Set3DFilterAndCutSettingsCommand", [&] { return ACAPI_View_Change3DImageSets (&settings, &rebuild); });
		err != NoError)
		return CreateErrorResponse (err, "Failed to change the 3D filter and cut settings.");

	API_3DFilterAndCutSettings readBack {};
	// As with the grid, an error at this point means that the new settings are in place and only
	// the answer is lost.
	if (GSErrCode err = ACAPI_View_Get3DImageSets (&readBack); err != NoError)
		return CreateErrorResponse (err, "The 3D filter and cut settings were changed, but reading them back failed.");
	return CreateFilterAndCutResponse (readBack);
}
