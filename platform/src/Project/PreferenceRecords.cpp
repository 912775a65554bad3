// The Working Units, Dimensions, Calculation Units and Zones pages of the Project Preferences.
// They belong to the project: saved in its file, changed only inside an undoable step and undone
// with it; in a Teamwork project only while the member holds the "PreferencesDialog" set.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIPreferences.hpp"
#include "Core/DomainHooks.hpp"
#include "Project/PreferenceRecords.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <cmath>
#include <string>

namespace acstub::model {

// Fills the four preference pages with a new project's values, carries them to and from the
// project file, and serves the two calls that read or replace a page. The visitor templates name
// the fields of a page, and PrWriter or PrReader, handed to them, decides the direction. Both
// calls run through PrPageCall, which checks the arguments, takes the session's lock and requires
// an open project, after which PrWithPage picks the record for the page type. The constructor's
// values also matter on loading, which starts from them and overwrites what the file holds.
ProjectPreferencesData::ProjectPreferencesData ()
{
	workingUnits.lengthUnit = API_Meter;
	workingUnits.lengthDecimals = 2;
	workingUnits.roundInch = 1;
	workingUnits.areaUnit = API_SqMeter;
	workingUnits.areaDecimals = 2;
	workingUnits.volumeUnit = API_CuMeter;
	workingUnits.volumeDecimals = 2;
	workingUnits.angleUnit = API_DecimalDegree;
	workingUnits.angleDecimals = 2;
	workingUnits.angleAccuracy = 0;

	// Centimeters without decimals and meters with two decimals both resolve to one centimeter: a
	// length of 1.25 m is 125 in the first and 1.25 in the second. The second format is copied
	// from the first, so it shares everything but unit and decimals.
	API_LengthDimFormat centimeters;
	centimeters.lengthUnit = API_Centimeter;
	centimeters.decimals = 0;
	centimeters.roundInch = 1;
	API_LengthDimFormat meters = centimeters;
	meters.lengthUnit = API_Meter;
	meters.decimals = 2;
	dimensions.dimensionStandardIndex = 0;
	dimensions.linear = centimeters;
	dimensions.radial = centimeters;
	dimensions.level = meters;
	dimensions.elevation = meters;
	dimensions.doorWindow = centimeters;
	dimensions.parapet = centimeters;
	// These braces are positional, so reordering the members of the format structs would change
	// what is set here.
	dimensions.angle = { API_DecimalDegree, 2, false };
	dimensions.area = { API_SqMeter, 2, false };

	calcUnits.lengthUnit = API_Meter;
	calcUnits.lengthDecimals = 2;
	calcUnits.areaUnit = API_SqMeter;
	calcUnits.areaDecimals = 2;
	calcUnits.volumeUnit = API_CuMeter;
	calcUnits.volumeDecimals = 2;
	calcUnits.angleUnit = API_DecimalDegree;
	calcUnits.angleDecimals = 2;

	// Two of the three slots are in use. The third still gets a height and a percentage, so
	// raising the count to 3 finds defined values there.
	zones.activeHeightLimits = 2;
	zones.heightLimits[0] = 1.6;
	zones.heightLimits[1] = 2.4;
	zones.heightLimits[2] = 3.0;
	zones.reductionPercents[0] = 100;
	zones.reductionPercents[1] = 50;
	zones.reductionPercents[2] = 0;
	zones.reductionPercentAboveHeightLimits = 0;
}

namespace {

// ---- the project file -----------------------------------------------------------------------

// Each page field once, with its key in the file, so that saving and loading cannot drift apart.
template <typename Visit>
void PrVisitLengthFormat (API_LengthDimFormat& format, Visit&& visit)
{
	visit ("lengthUnit", format.lengthUnit);
	visit ("decimals", format.decimals);
	visit ("roundInch", format.roundInch);
	visit ("extraAccuracy", format.extraAccuracy);
	visit ("showZeroWhole", format.showZeroWhole);
	visit ("showZeroInch", format.showZeroInch);
	visit ("hideZeroDecimals", format.hideZeroDecimals);
}

// The key strings are part of the file format. PrReader passes over a key it does not find, so a
// renamed key makes values in files already saved fall back to the defaults without an error.
template <typename Visit>
void PrVisitWorkingUnits (API_WorkingUnitPrefs& prefs, Visit&& visit)
{
	visit ("lengthUnit", prefs.lengthUnit);
	visit ("lengthDecimals", prefs.lengthDecimals);
	visit ("roundInch", prefs.roundInch);
	visit ("areaUnit", prefs.areaUnit);
	visit ("areaDecimals", prefs.areaDecimals);
	visit ("volumeUnit", prefs.volumeUnit);
	visit ("volumeDecimals", prefs.volumeDecimals);
	visit ("angleUnit", prefs.angleUnit);
	visit ("angleDecimals", prefs.angleDecimals);
	visit ("angleAccuracy", prefs.angleAccuracy);
}

// Several keys are the same as on the Working Units page. They do not collide because each page is
// saved in a JSON object of its own.
template <typename Visit>
void PrVisitCalcUnits (API_CalcUnitPrefs& prefs, Visit&& visit)
{
	visit ("lengthUnit", prefs.lengthUnit);
	visit ("lengthAccuracy", prefs.lengthAccuracy);
	visit ("lengthDecimals", prefs.lengthDecimals);
	visit ("areaUnit", prefs.areaUnit);
	visit ("areaAccuracy", prefs.areaAccuracy);
	visit ("areaDecimals", prefs.areaDecimals);
	visit ("volumeUnit", prefs.volumeUnit);
	visit ("volumeAccuracy", prefs.volumeAccuracy);
	visit ("volumeDecimals", prefs.volumeDecimals);
	visit ("angleUnit", prefs.angleUnit);
	visit ("angleDecimals", prefs.angleDecimals);
	visit ("angleAccuracy", prefs.angleAccuracy);
}

// The angle and area formats of the Dimensions page.
template <typename Format, typename Visit>
void PrVisitSmallFormat (Format& format, Visit&& visit)
{
	// The two structs name their unit member differently while the file uses "unit" for both. The
	// branch not taken is discarded at compile time, so neither struct needs the other's member; a
	// Format that is not the angle one is treated as an area format.
	if constexpr (std::is_same_v<Format, API_AngleDimFormat>)
		visit ("unit", format.angleUnit);
	else
		visit ("unit", format.areaUnit);
	visit ("decimals", format.decimals);
	visit ("hideZeroDecimals", format.hideZeroDecimals);
}

// Writes one visited field into the object. A bool stays a JSON boolean because PrReader accepts
// nothing else for it; other types, enums included, become whole numbers, so a floating-point
// field added to a visitor would lose its fraction here.
struct PrWriter {
	Json& object;

	template <typename T>
	void operator() (const char* key, T& value) const
	{
		if constexpr (std::is_same_v<T, bool>)
			object[key] = value;
		else
			object[key] = static_cast<Int64> (value);
	}
};

// Reads one visited field, leaving the value as it was when the key is missing. Both members are
// references, so a reader is meant to be built and used within one expression, as the load
// function does.
struct PrReader {
	const Json&        object;
	const std::string& where;

	template <typename T>
	void operator() (const char* key, T& value) const
	{
		if (!object.contains (key))
			return;
		// The full path goes into the error text, for example
		// "projectPreferences.dimensions.linear.decimals".
		const std::string place = where + "." + key;
		if constexpr (std::is_same_v<T, bool>) {
			if (!object[key].is_boolean ())
				throw std::runtime_error (place + ": expected true or false");
			value = object[key].template get<bool> ();
		} else if constexpr (std::is_enum_v<T>) {
			// An enum comes back from the number PrWriter stored, which makes the numeric values
			// of the enumerators part of the file format.
			value = static_cast<T> (ReadIntegerValue<Int32> (object[key], place));
		} else {
			value = ReadIntegerValue<T> (object[key], place);
		}
	}
};

// Reads through a wider type first, so that 300 is seen as 300 and refused; a direct cast to a
// byte would turn it into 44.
UInt8 PrReadByte (const Json& json, const std::string& where)
{
	const UInt16 value = ReadIntegerValue<UInt16> (json, where);
	if (value > 255)
		throw std::runtime_error (where + ": expected a whole number from 0 to 255");
	return static_cast<UInt8> (value);
}

// A format of the Dimensions page, written by its visitor.
template <typename Format, typename Visitor>
Json PrSaveFormat (Format format, Visitor visitor)
{
	// The format comes in by value because the visitors take a non-const reference, although
	// writing changes nothing.
	Json object = Json::object ();
	visitor (format, PrWriter { object });
	return object;
}

// Pairs each length format's file key with its member. Saving and loading both walk this table, so
// a new length format needs only a row here to be handled in both directions.
const std::pair<const char*, API_LengthDimFormat API_DimensionPrefs::*> PrLengthFormats[] = {
	{ "linear", &API_DimensionPrefs::linear },         { "radial", &API_DimensionPrefs::radial },
	{ "level", &API_DimensionPrefs::level },           { "elevation", &API_DimensionPrefs::elevation },
	{ "doorWindow", &API_DimensionPrefs::doorWindow }, { "parapet", &API_DimensionPrefs::parapet },
};

void SaveProjectPreferences (const ProjectState& project, short, Json& file)
{
	// A copy, because the visitors need a non-const record and the project is const here.
	ProjectPreferencesData prefs = project.preferences;
	Json& pages = file["projectPreferences"] = Json::object ();
	Json& working = pages["workingUnits"] = Json::object ();
	PrVisitWorkingUnits (prefs.workingUnits, PrWriter { working });
	Json& dimensions = pages["dimensions"] = Json::object ();
	dimensions["dimensionStandardIndex"] = prefs.dimensions.dimensionStandardIndex;
	for (const auto& [key, member] : PrLengthFormats)
		dimensions[key] = PrSaveFormat (prefs.dimensions.*member, PrVisitLengthFormat<PrWriter>);
	dimensions["angle"] = PrSaveFormat (prefs.dimensions.angle, PrVisitSmallFormat<API_AngleDimFormat, PrWriter>);
	dimensions["area"] = PrSaveFormat (prefs.dimensions.area, PrVisitSmallFormat<API_AreaDimFormat, PrWriter>);
	Json& calc = pages["calculationUnits"] = Json::object ();
	PrVisitCalcUnits (prefs.calcUnits, PrWriter { calc });
	Json limits = Json::array ();
	// All three slots are written, including those beyond activeHeightLimits, so unused heights
	// and percentages survive saving and loading. Height and percentage of one slot share an
	// entry.
	for (int i = 0; i < 3; ++i)
		limits.push_back ({ { "height", prefs.zones.heightLimits[i] }, { "reductionPercent", prefs.zones.reductionPercents[i] } });
	pages["zones"] = { { "activeHeightLimits", prefs.zones.activeHeightLimits },
					   { "heightLimits", limits },
					   { "reductionPercentAboveHeightLimits", prefs.zones.reductionPercentAboveHeightLimits } };
}

// A page or field the file leaves out keeps the value of a new project.
void LoadProjectPreferences (const Json& file, ProjectState& project, short&)
{
	// Starts from the constructor's values and works on a local record. An error thrown further
	// down therefore leaves the project's preferences as they were.
	ProjectPreferencesData prefs;
	if (file.contains ("projectPreferences")) {
		const Json& pages = file["projectPreferences"];
		const std::string where = "projectPreferences";
		if (!pages.is_object ())
			throw std::runtime_error (where + ": expected an object");
		if (pages.contains ("workingUnits"))
			PrVisitWorkingUnits (prefs.workingUnits, PrReader { pages["workingUnits"], where + ".workingUnits" });
		if (pages.contains ("dimensions")) {
			const Json& dimensions = pages["dimensions"];
			const std::string at = where + ".dimensions";
			if (dimensions.contains ("dimensionStandardIndex"))
				prefs.dimensions.dimensionStandardIndex = ReadIntegerValue<short> (dimensions["dimensionStandardIndex"], at + ".dimensionStandardIndex");
			for (const auto& [key, member] : PrLengthFormats)
				if (dimensions.contains (key))
					PrVisitLengthFormat (prefs.dimensions.*member, PrReader { dimensions[key], at + "." + key });
			if (dimensions.contains ("angle"))
				PrVisitSmallFormat (prefs.dimensions.angle, PrReader { dimensions["angle"], at + ".angle" });
			if (dimensions.contains ("area"))
				PrVisitSmallFormat (prefs.dimensions.area, PrReader { dimensions["area"], at + ".area" });
		}
		if (pages.contains ("calculationUnits"))
			PrVisitCalcUnits (prefs.calcUnits, PrReader { pages["calculationUnits"], where + ".calculationUnits" });
		if (pages.contains ("zones")) {
			const Json& zones = pages["zones"];
			const std::string at = where + ".zones";
			if (zones.contains ("activeHeightLimits")) {
				// The count may equal 3, which means every slot is in use; a larger one would
				// point past the arrays.
				prefs.zones.activeHeightLimits = PrReadByte (zones["activeHeightLimits"], at + ".activeHeightLimits");
				if (prefs.zones.activeHeightLimits > 3)
					throw std::runtime_error (at + ".activeHeightLimits: expected 0 to 3");
			}
			if (zones.contains ("reductionPercentAboveHeightLimits"))
				prefs.zones.reductionPercentAboveHeightLimits =
					PrReadByte (zones["reductionPercentAboveHeightLimits"], at + ".reductionPercentAboveHeightLimits");
			// Counts the entries, so that position in the list decides the slot. A fourth entry
			// arrives with index 3 and is refused before it could write past the arrays.
			int index = 0;
			ForEachListed (zones, "heightLimits", [&] (const Json& item, const std::string& itemWhere) {
				if (index >= 3)
					throw std::runtime_error (at + "." + itemWhere + ": at most three height limits");
				// Each half of an entry is optional. A list with the single entry { "height": 1.8
				// } sets slot 0 to 1.8, keeps its 100 percent, and leaves slots 1 and 2 at 2.4 and
				// 3.0.
				if (item.contains ("height"))
					prefs.zones.heightLimits[index] = ReadNumber (item["height"], at + "." + itemWhere + ".height");
				if (item.contains ("reductionPercent"))
					prefs.zones.reductionPercents[index] = PrReadByte (item["reductionPercent"], at + "." + itemWhere + ".reductionPercent");
				++index;
			});
		}
	}
	// Reached only when the whole section was read without an error; a file without the section
	// resets the pages to the defaults.
	project.preferences = prefs;
}

// Hands the save and load functions over for this domain. No function for defaults is given, since
// constructing ProjectPreferencesData already sets them.
const DomainRegistration ProjectPreferencesDomain ({ "projectPreferences", 862, nullptr, nullptr, SaveProjectPreferences,
													 LoadProjectPreferences, nullptr, nullptr });

// ---- the calls ------------------------------------------------------------------------------

bool PrKnownPage (API_PrefsTypeID type)
{
	// This list, PrPageName and PrWithPage must name the same pages. A type accepted here but
	// missing from PrWithPage would make a call return NoError without copying anything.
	return type == APIPrefs_WorkingUnitsID || type == APIPrefs_DimensionsID || type == APIPrefs_CalcUnitsID || type == APIPrefs_ZonesID;
}

const char* PrPageName (API_PrefsTypeID type)
{
	switch (type) {
		case APIPrefs_WorkingUnitsID: return "workingUnits";
		case APIPrefs_DimensionsID: return "dimensions";
		case APIPrefs_CalcUnitsID: return "calculationUnits";
		case APIPrefs_ZonesID: return "zones";
	}
	return "";
}

// Gives the key under which a call is reported: the page name, such as "dimensions", or the number
// of the type when it is not one of the four pages. It runs before the type is checked, so it has
// to cope with unknown ones.
std::string PrCallKey (API_PrefsTypeID type)
{
	const char* name = PrPageName (type);
	return *name != '\0' ? std::string (name) : std::to_string (static_cast<Int32> (type));
}

// Runs `page` on the project's record of the page the type names.
template <typename Prefs, typename Page>
void PrWithPage (Prefs& prefs, API_PrefsTypeID type, Page&& page)
{
	switch (type) {
		case APIPrefs_WorkingUnitsID: page (prefs.workingUnits); break;
		case APIPrefs_DimensionsID: page (prefs.dimensions); break;
		case APIPrefs_CalcUnitsID: page (prefs.calcUnits); break;
		case APIPrefs_ZonesID: page (prefs.zones); break;
	}
}

// The calls' frame: a known page and somewhere to read it from or into, and an open project, under
// the session's lock.
template <typename Run>
GSErrCode PrPageCall (const char* function, const void* data, API_PrefsTypeID type, Run&& run)
{
	// Comes before the argument checks, so a call with a null pointer or unknown page still passes
	// through here, and an error returned here takes precedence over theirs.
	if (GSErrCode err = acstub::Call (function, PrCallKey (type)))
		return err;
	if (data == nullptr || !PrKnownPage (type))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	// Held until run has returned, so the page is copied as a whole under the lock. From here on
	// run may rely on data being non-null and on the type being known.
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	return run (session);
}

// A value the page cannot hold (a height that is no number, more limits in use than there are).
bool PrValidPage (const void* data, API_PrefsTypeID type)
{
	if (type != APIPrefs_ZonesID)
		return true;
	// The type alone tells what data points to, so the caller must pass the record that belongs to
	// the page.
	const API_ZonePrefs& zones = *static_cast<const API_ZonePrefs*> (data);
	if (zones.activeHeightLimits > 3)
		return false;
	// Checks all three heights, also those not in use: with activeHeightLimits at 1, a NaN in the
	// third slot still refuses the page.
	for (double height : zones.heightLimits)
		if (!std::isfinite (height))
			return false;
	return true;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_ProjectSetting_GetPreferences (void* data, API_PrefsTypeID type)
{
	return PrPageCall ("ACAPI_ProjectSetting_GetPreferences", data, type, [&] (Session& session) {
		// The generic lambda is compiled once for each page type, and the record's type decides
		// what data is cast to and how much is copied. The caller's buffer must be that struct,
		// since a void pointer gives the compiler nothing to check.
		PrWithPage (PreferenceRecordsOf (session.project), type, [&] (const auto& record) {
			*static_cast<std::remove_cvref_t<decltype (record)>*> (data) = record;
		});
		return NoError;
	});
}

// Replaces the whole page, so a caller that wants to change one field first reads the page, edits
// it and passes it back.
GSErrCode ACAPI_ProjectSetting_SetPreferences (void* data, API_PrefsTypeID type)
{
	return PrPageCall ("ACAPI_ProjectSetting_SetPreferences", data, type, [&] (Session& session) {
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		if (acstub::IsTeamworkProject () && !acstub::IsLockableObjectSetReserved ("PreferencesDialog"))
			return APIERR_NOACCESSRIGHT;
		// Checked before anything is assigned, so a refused page leaves the stored one untouched.
		if (!PrValidPage (data, type))
			return APIERR_BADPARS;
		PrWithPage (session.project.preferences, type, [&] (auto& record) { record = *static_cast<const std::remove_cvref_t<decltype (record)>*> (data); });
		return NoError;
	});
}
