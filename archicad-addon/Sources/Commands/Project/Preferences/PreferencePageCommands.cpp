// GetProjectPreferences and SetProjectPreferences: the Working Units, Dimensions, Calculation Units
// and Zones pages of the Project Preferences as JSON objects.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "Converters/UnitNames.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIPreferences.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using PpError = GS::Optional<GS::UniString>;

// Passes a failed check up to the caller: the expression runs once, and if it holds a message the
// enclosing function returns it. Inside a lambda that means only the lambda returns, so a block's
// error needs a second use of the macro around PpWithBlock to leave the apply function. The
// do/while (false) makes it one statement that needs its semicolon. Commas in the argument have to
// stay inside parentheses, as they do in the calls below, or the preprocessor would split it.
#define PP_RETURN_IF_ERROR(expression)              \
	do {                                            \
		PpError ppError = (expression);             \
		if (ppError.HasValue ())                    \
			return ppError;                         \
	} while (false)

// ---- reading a page ---------------------------------------------------------------------------

GS::ObjectState PpUnitBlock (const GS::UniString& unit, short decimals)
{
	// The part shared by the unit blocks of the Working Units and Dimensions pages. Callers add
	// what is special to a unit, such as roundInch or accuracy, to the returned object.
	GS::ObjectState block;
	block.Add ("unit", unit);
	block.Add ("decimals", static_cast<Int32> (decimals));
	return block;
}

// Decimals, roundInch and accuracy go out under the same keys ApplyWorkingUnits reads, so a key
// changed here has to change there too.
GS::ObjectState CreateWorkingUnitsObjectState (const API_WorkingUnitPrefs& prefs)
{
	GS::ObjectState page;
	// Length and angle are built in a variable first because each takes one more key before it
	// joins the page; area and volume need only the unit and decimals.
	GS::ObjectState length = PpUnitBlock (LengthUnitName (prefs.lengthUnit), prefs.lengthDecimals);
	length.Add ("roundInch", static_cast<Int32> (prefs.roundInch));
	page.Add ("length", length);
	page.Add ("area", PpUnitBlock (AreaUnitName (prefs.areaUnit), prefs.areaDecimals));
	page.Add ("volume", PpUnitBlock (VolumeUnitName (prefs.volumeUnit), prefs.volumeDecimals));
	GS::ObjectState angle = PpUnitBlock (AngleUnitName (prefs.angleUnit), prefs.angleDecimals);
	angle.Add ("accuracy", static_cast<Int32> (prefs.angleAccuracy));
	page.Add ("angle", angle);
	return page;
}

// The six length formats go through one shared converter, while angle and area have only a unit,
// decimals and a flag and are put together here. The six keys have to match the rows of
// lengthDimFormatFields, which ApplyDimensions uses to find the same blocks.
GS::ObjectState CreateDimensionsObjectState (const API_DimensionPrefs& prefs)
{
	GS::ObjectState page;
	page.Add ("dimensionStandardIndex", static_cast<Int32> (prefs.dimensionStandardIndex));
	page.Add ("linear", CreateLengthDimFormatObjectState (prefs.linear));
	GS::ObjectState angle = PpUnitBlock (AngleUnitName (prefs.angle.angleUnit), prefs.angle.decimals);
	angle.Add ("hideZeroDecimals", prefs.angle.hideZeroDecimals);
	page.Add ("angle", angle);
	page.Add ("radial", CreateLengthDimFormatObjectState (prefs.radial));
	page.Add ("level", CreateLengthDimFormatObjectState (prefs.level));
	page.Add ("elevation", CreateLengthDimFormatObjectState (prefs.elevation));
	page.Add ("doorWindow", CreateLengthDimFormatObjectState (prefs.doorWindow));
	page.Add ("parapet", CreateLengthDimFormatObjectState (prefs.parapet));
	GS::ObjectState area = PpUnitBlock (AreaUnitName (prefs.area.areaUnit), prefs.area.decimals);
	area.Add ("hideZeroDecimals", prefs.area.hideZeroDecimals);
	page.Add ("area", area);
	return page;
}

// All three limits, whatever number of them is in use.
GS::ObjectState CreateZonesObjectState (const API_ZonePrefs& prefs)
{
	// The page has a single member, lowCeilingAreaReduction, and the values sit inside it;
	// ApplyZones expects the same nesting.
	GS::ObjectState reduction;
	reduction.Add ("activeHeightLimits", static_cast<Int32> (prefs.activeHeightLimits));
	GS::Array<GS::ObjectState> limits;
	// The list position is the slot in both arrays of the record, and ApplyZones writes its items
	// back by the same position. The 3 here and the upper bound of 3 there go together.
	for (int i = 0; i < 3; ++i) {
		GS::ObjectState limit;
		limit.Add ("height", prefs.heightLimits[i]);
		limit.Add ("reductionPercent", static_cast<Int32> (prefs.reductionPercents[i]));
		limits.Push (limit);
	}
	reduction.Add ("heightLimits", limits);
	reduction.Add ("reductionPercentAboveHeightLimits", static_cast<Int32> (prefs.reductionPercentAboveHeightLimits));
	GS::ObjectState page;
	page.Add ("lowCeilingAreaReduction", reduction);
	return page;
}

// ---- applying a page object to a record ---------------------------------------------------------

// A whole number for a 16-bit or one-byte field of the record. A field that is no whole number
// counts as not given; one the field cannot hold is an error rather than its low bits stored.
template <typename Field>
PpError PpReadWhole (const GS::ObjectState& object, const char* key, const char* owner, Field& field, bool& changed)
{
	// Read as a double so that a fraction or a value too large for the field is still visible
	// before any narrowing.
	double value = 0.0;
	// 2.5 truncates to 2, differs from itself and is skipped, so the field keeps its value and the
	// caller hears of no error. The isfinite test is needed for infinity, which equals its own
	// truncation and would otherwise reach the range check as an error.
	if (!object.Get (key, value) || !std::isfinite (value) || std::trunc (value) != value)
		return {};
	// The limits follow from the type of the field passed in: -32768 to 32767 for a signed 16-bit
	// field, 0 to 255 for an unsigned byte. As Int64 both kinds print as plain numbers in the
	// message, and both convert to double exactly.
	constexpr Int64 Min = std::numeric_limits<Field>::min ();
	constexpr Int64 Max = std::numeric_limits<Field>::max ();
	if (value < static_cast<double> (Min) || value > static_cast<double> (Max)) {
		// With an owner the message reads "decimals of length has to be between ...", without one
		// it starts with the bare key. The null test has to come before the look at the first
		// character.
		std::string label = key;
		if (owner != nullptr && *owner != '\0')
			label += std::string (" of ") + owner;
		return GS::UniString (label + " has to be between " + std::to_string (Min) + " and " + std::to_string (Max) + ".");
	}
	// The cast comes only after the range check: 40000 for a signed 16-bit field has already been
	// turned down, since it could not be stored as it is. The changed flag means that a value was
	// given, even when it equals the one already stored.
	field = static_cast<Field> (value);
	changed = true;
	return {};
}

// A template because the flag's type is taken from the record field, with true stored as 1 and
// false as 0. A key that is missing or does not read as a boolean leaves the field alone and is no
// error, so callers need no PP_RETURN_IF_ERROR around it.
template <typename Flag>
void PpReadFlag (const GS::ObjectState& object, const char* key, Flag& field, bool& changed)
{
	bool value = false;
	if (!object.Get (key, value))
		return;
	field = static_cast<Flag> (value ? 1 : 0);
	changed = true;
}

// Calls apply with the sub-object when the page gives it as an object.
PpError PpWithBlock (const GS::ObjectState& page, const char* key, const std::function<PpError (const GS::ObjectState&)>& apply)
{
	// A block that is not given returns no error and leaves the changed flag as it was. An empty
	// block does reach apply but sets nothing, so a page made only of such blocks ends as "No
	// field ... given" in SetProjectPreferencesPage.
	GS::ObjectState block;
	if (!page.Get (key, block))
		return {};
	return apply (block);
}

// Works through length, area, volume and angle and stops at the first error. Fields applied before
// that error stay altered in prefs, so the caller must not store the record after an error;
// SetProjectPreferencesPage returns before its store step in that case.
PpError ApplyWorkingUnits (const GS::ObjectState& page, API_WorkingUnitPrefs& prefs, bool& changed)
{
	// The lambda runs inside the PpWithBlock call, so capturing prefs and changed by reference is
	// enough. The word "length" given to the readers only names the block in messages; the block
	// itself was already picked by its key.
	PP_RETURN_IF_ERROR (PpWithBlock (page, "length", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "length", ParseAPILengthType, prefs.lengthUnit, changed));
		PP_RETURN_IF_ERROR (PpReadWhole (block, "decimals", "length", prefs.lengthDecimals, changed));
		return PpReadWhole (block, "roundInch", "length", prefs.roundInch, changed);
	}));
	PP_RETURN_IF_ERROR (PpWithBlock (page, "area", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "area", ParseAPIAreaType, prefs.areaUnit, changed));
		return PpReadWhole (block, "decimals", "area", prefs.areaDecimals, changed);
	}));
	PP_RETURN_IF_ERROR (PpWithBlock (page, "volume", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "volume", ParseAPIVolumeType, prefs.volumeUnit, changed));
		return PpReadWhole (block, "decimals", "volume", prefs.volumeDecimals, changed);
	}));
	return PpWithBlock (page, "angle", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "angle", ParseAPIAngleType, prefs.angleUnit, changed));
		PP_RETURN_IF_ERROR (PpReadWhole (block, "decimals", "angle", prefs.angleDecimals, changed));
		return PpReadWhole (block, "accuracy", "angle", prefs.angleAccuracy, changed);
	});
}

// Ties a JSON key to one length format of the record through a pointer to member, so that one loop
// in ApplyDimensions can serve all the formats.
struct PpLengthDimFormatField {
	const char*                            key;
	const char*                            name;	// in messages
	API_LengthDimFormat API_DimensionPrefs::* format;
};

// The keys are those CreateDimensionsObjectState writes. A format left out here would still be
// reported but could not be changed. The order also decides which error is reported when several
// blocks are wrong, as the loop stops at the first.
const PpLengthDimFormatField lengthDimFormatFields[] = {
	{ "linear", "linear dimension", &API_DimensionPrefs::linear },
	{ "radial", "radial dimension", &API_DimensionPrefs::radial },
	{ "level", "level dimension", &API_DimensionPrefs::level },
	{ "elevation", "elevation dimension", &API_DimensionPrefs::elevation },
	{ "doorWindow", "door/window dimension", &API_DimensionPrefs::doorWindow },
	{ "parapet", "sill height dimension", &API_DimensionPrefs::parapet },
};

// The standard index lies directly on the page, so it is read without a block and without an owner
// name. Then come the length formats from the table, and last the angle and area blocks, whose
// records have other fields.
PpError ApplyDimensions (const GS::ObjectState& page, API_DimensionPrefs& prefs, bool& changed)
{
	PP_RETURN_IF_ERROR (PpReadWhole (page, "dimensionStandardIndex", nullptr, prefs.dimensionStandardIndex, changed));
	for (const PpLengthDimFormatField& row : lengthDimFormatFields) {
		// Has to be a reference, or the values would go into a copy and never reach prefs. The
		// member access row.format binds before the .* operator, so no parentheses are needed.
		API_LengthDimFormat& format = prefs.*row.format;
		// The return type is written out because the lambda ends with an empty return, from which
		// no type could be deduced.
		PP_RETURN_IF_ERROR (PpWithBlock (page, row.key, [&] (const GS::ObjectState& block) -> PpError {
			PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, row.name, ParseAPILengthType, format.lengthUnit, changed));
			PP_RETURN_IF_ERROR (GetPreferenceAccuracyField (block, row.name, format.extraAccuracy, changed));
			PP_RETURN_IF_ERROR (PpReadWhole (block, "decimals", row.name, format.decimals, changed));
			PP_RETURN_IF_ERROR (PpReadWhole (block, "roundInch", row.name, format.roundInch, changed));
			// The flags come after the checks that can fail; they have no error of their own to
			// pass on.
			PpReadFlag (block, "showZeroWhole", format.showZeroWhole, changed);
			PpReadFlag (block, "showZeroInch", format.showZeroInch, changed);
			PpReadFlag (block, "hideZeroDecimals", format.hideZeroDecimals, changed);
			return {};
		}));
	}
	// The owner is "angle dimension" rather than the key "angle", so a message reads "decimals of
	// angle dimension has to be ...".
	PP_RETURN_IF_ERROR (PpWithBlock (page, "angle", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "angle dimension", ParseAPIAngleType, prefs.angle.angleUnit, changed));
		PP_RETURN_IF_ERROR (PpReadWhole (block, "decimals", "angle dimension", prefs.angle.decimals, changed));
		PpReadFlag (block, "hideZeroDecimals", prefs.angle.hideZeroDecimals, changed);
		return {};
	}));
	return PpWithBlock (page, "area", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "area dimension", ParseAPIAreaType, prefs.area.areaUnit, changed));
		PP_RETURN_IF_ERROR (PpReadWhole (block, "decimals", "area dimension", prefs.area.decimals, changed));
		PpReadFlag (block, "hideZeroDecimals", prefs.area.hideZeroDecimals, changed);
		return {};
	});
}

// Length, area and volume each take a unit, an extra accuracy and decimals. Angle differs: its
// accuracy is a plain whole number read by PpReadWhole, not by GetPreferenceAccuracyField. As in
// ApplyWorkingUnits, an error can leave prefs partly altered.
PpError ApplyCalculationUnits (const GS::ObjectState& page, API_CalcUnitPrefs& prefs, bool& changed)
{
	PP_RETURN_IF_ERROR (PpWithBlock (page, "length", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "length", ParseAPILengthType, prefs.lengthUnit, changed));
		PP_RETURN_IF_ERROR (GetPreferenceAccuracyField (block, "length", prefs.lengthAccuracy, changed));
		return PpReadWhole (block, "decimals", "length", prefs.lengthDecimals, changed);
	}));
	PP_RETURN_IF_ERROR (PpWithBlock (page, "area", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "area", ParseAPIAreaType, prefs.areaUnit, changed));
		PP_RETURN_IF_ERROR (GetPreferenceAccuracyField (block, "area", prefs.areaAccuracy, changed));
		return PpReadWhole (block, "decimals", "area", prefs.areaDecimals, changed);
	}));
	PP_RETURN_IF_ERROR (PpWithBlock (page, "volume", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "volume", ParseAPIVolumeType, prefs.volumeUnit, changed));
		PP_RETURN_IF_ERROR (GetPreferenceAccuracyField (block, "volume", prefs.volumeAccuracy, changed));
		return PpReadWhole (block, "decimals", "volume", prefs.volumeDecimals, changed);
	}));
	// The last block's result is returned as it is, since nothing follows that an error would have
	// to skip.
	return PpWithBlock (page, "angle", [&] (const GS::ObjectState& block) -> PpError {
		PP_RETURN_IF_ERROR (GetPreferenceUnitField (block, "angle", ParseAPIAngleType, prefs.angleUnit, changed));
		PP_RETURN_IF_ERROR (PpReadWhole (block, "decimals", "angle", prefs.angleDecimals, changed));
		return PpReadWhole (block, "accuracy", "angle", prefs.angleAccuracy, changed);
	});
}

// The number of limits in use, the list of limits and the percentage above them are independent:
// giving a list of two items does not set activeHeightLimits to 2. The lambda's return type is
// written out because some returns give a text and others a PpError.
PpError ApplyZones (const GS::ObjectState& page, API_ZonePrefs& prefs, bool& changed)
{
	return PpWithBlock (page, "lowCeilingAreaReduction", [&] (const GS::ObjectState& reduction) -> PpError {
		double active = 0.0;
		// Skips a value that is not whole, as PpReadWhole does, but checks the range itself: 0 to
		// 3 is narrower than what the one-byte field could hold, so 4 is refused here where
		// PpReadWhole would let it through.
		if (reduction.Get ("activeHeightLimits", active) && std::isfinite (active) && std::trunc (active) == active) {
			if (active < 0.0 || active > 3.0)
				return GS::UniString ("activeHeightLimits has to be between 0 and 3.");
			prefs.activeHeightLimits = static_cast<UInt8> (active);
			changed = true;
		}
		ObjectItems limits;
		if (GetObjectItems (reduction, "heightLimits", limits)) {
			// The record has three slots, so this bound is what keeps the index in the loop below
			// inside heightLimits and reductionPercents. A list without items is refused rather
			// than taken as not given.
			if (limits.GetSize () < 1 || limits.GetSize () > 3)
				return GS::UniString ("heightLimits has to have 1 to 3 items.");
			// Items are matched by position: a list of two changes slots 0 and 1 and leaves slot 2
			// as the project has it. Within an item both fields are optional, so changing only the
			// second limit takes an empty first item.
			for (UIndex i = 0; i < limits.GetSize (); ++i) {
				double height = 0.0;
				if (limits[i].Get ("height", height)) {
					prefs.heightLimits[i] = height;
					changed = true;
				}
				// Counts from 0, so the second item's error reads "reductionPercent of
				// heightLimits[1] has to be ...". It is a named variable so that the pointer from
				// c_str stays valid through the call.
				const std::string owner = "heightLimits[" + std::to_string (i) + "]";
				PP_RETURN_IF_ERROR (PpReadWhole (limits[i], "reductionPercent", owner.c_str (), prefs.reductionPercents[i], changed));
			}
		}
		return PpReadWhole (reduction, "reductionPercentAboveHeightLimits", nullptr, prefs.reductionPercentAboveHeightLimits, changed);
	});
}

// ---- the page step ----------------------------------------------------------------------------

// Stores the page; runs later, inside the undoable step, so it holds the caller's record and type.
template <typename Record>
std::function<GSErrCode ()> PreferencePageStep (Record& record, const API_PrefsTypeID& type)
{
	// Both captures are references, so what is passed in has to outlive the returned function.
	// SetProjectPreferencesPage passes its own local record and its type parameter; a temporary
	// for the type would be gone before the step runs.
	return [&record, &type] () -> GSErrCode { return ACAPI_ProjectSetting_SetPreferences (&record, type); };
}

// Reads the page's current record, lets apply change the given fields, then stores the whole
// record in an undoable step. Record and type have to belong to the same page, since the type
// tells the API which record it is given. Each failure comes back as a failed execution result,
// not as an error for the whole command.
template <typename Record>
GS::ObjectState SetProjectPreferencesPage (const char* pageWords, API_PrefsTypeID type, const GS::ObjectState& pageObject,
										   PpError (*apply) (const GS::ObjectState&, Record&, bool&))
{
	Record record {};
	// The store writes a full record, so the current one has to be read first; fields missing from
	// the input would otherwise go back as zeros.
	if (GSErrCode err = ACAPI_ProjectSetting_GetPreferences (&record, type); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString ("Failed to read the ") + pageWords + GS::UniString (" preferences."));
	bool changed = false;
	// Returns before anything is stored, and the partly changed record is dropped with the
	// function, so a page is applied whole or not at all.
	if (PpError error = apply (pageObject, record, changed); error.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, error.Get ());
	// True also when the given values equal the stored ones, so only a page without any usable
	// field ends here. A page whose single field was skipped, such as decimals of 2.5, ends here
	// as well.
	if (!changed)
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString ("No field of the ") + pageWords + GS::UniString (" preferences given."));
	const std::function<GSErrCode ()> step = PreferencePageStep (record, type);
	// Kept outside the lambda to tell two failures apart: notRun holds a value when the step could
	// not be run, while stepResult holds the code of a store that ran and failed. That is why
	// notRun is checked first.
	GSErrCode stepResult = NoError;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Set Project Preferences", [&] () -> GSErrCode {
		stepResult = step ();
		return stepResult;
	});
	if (notRun.HasValue ())
		return CreateFailedExecutionResult (notRun.Get ());
	if (stepResult != NoError)
		return CreateFailedExecutionResult (stepResult, GS::UniString ("Failed to set the ") + pageWords +
															GS::UniString (" preferences. In Teamwork the PreferencesDialog lockable object set has "
																		   "to be reserved first."));
	return CreateSuccessfulExecutionResult ();
}

// ---- the command schemas ------------------------------------------------------------------------

GS::UniString PpPagesProperties (bool response)
{
	// Gives only the members, without braces around them, because both commands place the text
	// inside their own "properties" object. The response flag is handed on to each page's schema:
	// true for the pages returned, false for the pages taken in.
	return GS::UniString ("\"workingUnits\": ") + GetWorkingUnitsSchema (response) + GS::UniString (", \"dimensions\": ") +
		   GetDimensionsSchema (response) + GS::UniString (", \"calculationUnits\": ") + GetCalculationUnitsPageSchema (response) +
		   GS::UniString (", \"zones\": ") + GetZonesSchema (response);
}

}

GS::Optional<GS::UniString> GetProjectPreferencesCommand::GetInputParametersSchema () const
{
	// The enum has to list the same four names that Execute compares with; a name added only here
	// would end there as an unknown preference type.
	return GS::UniString (R"({"type": "object", "properties": {"preferenceTypes": {"type": "array", )"
						  R"("description": "The preference pages to get. Every page when missing.", )"
						  R"("items": {"type": "string", "enum": ["WorkingUnits", "Dimensions", "CalculationUnits", "Zones"]}, "minItems": 1}}, )"
						  R"("additionalProperties": false})");
}

// The pages, or the error object of a page that does not read or a name that is no page.
GS::Optional<GS::UniString> GetProjectPreferencesCommand::GetRawResponseSchema () const
{
	return GS::UniString (R"({"oneOf": [{"type": "object", "description": "The pages asked for, by name.", "properties": {)") +
		   PpPagesProperties (true) + GS::UniString (R"(}, "additionalProperties": false}, {"$ref": "#/ErrorItem"}]})");
}

// Turns the input into a list of page names, then reads the pages one by one. The first page that
// fails, or an unknown name, makes the error object the whole answer, and the pages read before it
// are dropped.
GS::ObjectState GetProjectPreferencesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	GS::Array<GS::ObjectState::Value> items;
	// A missing list makes this false, which leads to all four pages being read.
	bool complete = parameters.Get ("preferenceTypes", items);
	if (complete)
		for (const GS::ObjectState::Value& item : items) {
			GS::UniString name;
			if (!item.Get (name)) {
				complete = false;
				break;
			}
			names.Push (name);
		}
	if (!complete)
		for (const char* name : { "WorkingUnits", "Dimensions", "CalculationUnits", "Zones" })
			names.Push (name);

	GS::ObjectState response;
	for (const GS::UniString& name : names) {
		// In each branch the record type, the page ID and the converter belong together. The
		// response key is the camel-case form of the name, the same key SetProjectPreferences
		// takes.
		if (name == GS::UniString ("WorkingUnits")) {
			API_WorkingUnitPrefs prefs {};
			if (GSErrCode err = ACAPI_ProjectSetting_GetPreferences (&prefs, APIPrefs_WorkingUnitsID); err != NoError)
				return CreateErrorResponse (err, "Failed to read the working units preferences.");
			response.Add ("workingUnits", CreateWorkingUnitsObjectState (prefs));
		} else if (name == GS::UniString ("Dimensions")) {
			API_DimensionPrefs prefs {};
			if (GSErrCode err = ACAPI_ProjectSetting_GetPreferences (&prefs, APIPrefs_DimensionsID); err != NoError)
				return CreateErrorResponse (err, "Failed to read the dimensions preferences.");
			response.Add ("dimensions", CreateDimensionsObjectState (prefs));
		} else if (name == GS::UniString ("CalculationUnits")) {
			API_CalcUnitPrefs prefs {};
			if (GSErrCode err = ACAPI_ProjectSetting_GetPreferences (&prefs, APIPrefs_CalcUnitsID); err != NoError)
				return CreateErrorResponse (err, "Failed to read the calculation units preferences.");
			response.Add ("calculationUnits", CreateCalculationUnitsObjectState (prefs));
		} else if (name == GS::UniString ("Zones")) {
			API_ZonePrefs prefs {};
			if (GSErrCode err = ACAPI_ProjectSetting_GetPreferences (&prefs, APIPrefs_ZonesID); err != NoError)
				return CreateErrorResponse (err, "Failed to read the zones preferences.");
			response.Add ("zones", CreateZonesObjectState (prefs));
		} else {
			// Execute checks the name itself, whatever the schema's enum says, and puts it in the
			// message so the caller can see which entry was meant.
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString ("Unknown preference type: ") + name);
		}
	}
	return response;
}

GS::Optional<GS::UniString> SetProjectPreferencesCommand::GetInputParametersSchema () const
{
	return GS::UniString (R"({"type": "object", "description": "The pages to change, by name. Only the given fields of a page change, )"
						  R"(the rest keeps its value. In Teamwork the PreferencesDialog lockable object set has to be reserved first )"
						  R"((ReserveLockableObjectSet).", "properties": {)") +
		   PpPagesProperties (false) + GS::UniString (R"(}, "additionalProperties": false})");
}

// One result per page, or the error object when no page is given.
GS::Optional<GS::UniString> SetProjectPreferencesCommand::GetRawResponseSchema () const
{
	return GS::UniString (R"({"oneOf": [{"type": "object", "description": "One execution result per page given in the input, by name.", )"
						  R"("properties": {"workingUnits": {"$ref": "#/ExecutionResult"}, "dimensions": {"$ref": "#/ExecutionResult"}, )"
						  R"("calculationUnits": {"$ref": "#/ExecutionResult"}, "zones": {"$ref": "#/ExecutionResult"}}, )"
						  R"("additionalProperties": false}, {"$ref": "#/ErrorItem"}]})");
}

// Handles the given pages in a fixed order, whatever their order in the input. Each page has its
// own read, check and undoable step, so a failure on one neither stops the later pages nor takes
// back the earlier ones.
GS::ObjectState SetProjectPreferencesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState response;
	bool anyPage = false;
	GS::ObjectState page;
	if (parameters.Get ("workingUnits", page)) {
		anyPage = true;
		response.Add ("workingUnits", SetProjectPreferencesPage<API_WorkingUnitPrefs> ("working units", APIPrefs_WorkingUnitsID, page, ApplyWorkingUnits));
	}
	if (parameters.Get ("dimensions", page)) {
		anyPage = true;
		response.Add ("dimensions", SetProjectPreferencesPage<API_DimensionPrefs> ("dimensions", APIPrefs_DimensionsID, page, ApplyDimensions));
	}
	if (parameters.Get ("calculationUnits", page)) {
		anyPage = true;
		response.Add ("calculationUnits",
					  SetProjectPreferencesPage<API_CalcUnitPrefs> ("calculation units", APIPrefs_CalcUnitsID, page, ApplyCalculationUnits));
	}
	if (parameters.Get ("zones", page)) {
		anyPage = true;
		response.Add ("zones", SetProjectPreferencesPage<API_ZonePrefs> ("zones", APIPrefs_ZonesID, page, ApplyZones));
	}
	// Counts the pages given, not those that succeeded. An input with only an empty zones object
	// therefore does not end here; it gets a failed result under "zones".
	if (!anyPage)
		return CreateErrorResponse (APIERR_BADPARS, "No preference page given. Give workingUnits, dimensions, calculationUnits or zones.");
	return response;
}
