/*
 * Reads optional settings from a JSON object into the caller's variables and records, checking
 * type and range on the way. The readers pass through Skips, which ends them early when the
 * setting is absent or an earlier one was refused, and report through Check, which keeps the first
 * error message. That message therefore names the first bad setting in the order of the calls, not
 * in the order of the JSON.
 */
#include "Converters/SettingsInput.hpp"

#include "ACAPI/API3DFilterAndCut.hpp"
#include "Converters/ElementTypes.hpp"

namespace {

// These rows serve both directions, writing a mode's name and reading it back. The error text in
// ReadFilterMode lists the names separately and has to be kept in step.
struct FilterModeName {
	API_3DFilterModeID mode;
	const char*        name;
};

constexpr FilterModeName FilterModeNames[] = {
	{ API_3DFilterByRules,           "FilterByRules" },
	{ API_3DFilterBySelection,       "FilterBySelection" },
	{ API_3DFilterByMarqueeAndRules, "FilterByMarqueeAndRules" },
};

// The four components in reading order.
constexpr struct {
	const char*          name;
	// A pointer to member lets one loop in ReadColor fill whichever component the row names.
	double API_RGBAColor::* member;
} ColorComponents[] = {
	{ "red",   &API_RGBAColor::f_red },
	{ "green", &API_RGBAColor::f_green },
	{ "blue",  &API_RGBAColor::f_blue },
	{ "alpha", &API_RGBAColor::f_alpha },
};

}

GS::UniString Get3DFilterModeName (API_3DFilterModeID mode)
{
	for (const FilterModeName& row : FilterModeNames) {
		if (row.mode == mode)
			return row.name;
	}
	// This answer is for output only: ReadFilterMode finds no such row and refuses it.
	return "Unknown";
}

SettingsInput::SettingsInput (const GS::ObjectState& settings) :
	settings (settings)
{
}

// Passes ok through, so a caller can test and report in one step. A refused "width" would give
// "Invalid parameter: width must be a number."
bool SettingsInput::Check (bool ok, const char* name, const GS::UniString& expected)
{
	if (!ok && error.IsEmpty ())
		error = GS::UniString ("Invalid parameter: ") + name + " must be " + expected + ".";
	return ok;
}

bool SettingsInput::Skips (const char* name) const
{
	return !error.IsEmpty () || !settings.Contains (name);
}

// False means either absent or refused; only the error text tells the two apart.
bool SettingsInput::ReadBool (const char* name, bool& value)
{
	if (Skips (name))
		return false;
	return Check (settings.Get (name, value), name, "a boolean");
}

bool SettingsInput::ReadDouble (const char* name, double& value)
{
	if (Skips (name))
		return false;
	return Check (settings.Get (name, value), name, "a number");
}

bool SettingsInput::ReadInteger (const char* name, int minimum, int maximum, int& value)
{
	if (Skips (name))
		return false;
	// Read into a local first, so value changes only once the number is known to lie in the range,
	// both ends included.
	Int32 read = 0;
	const bool ok = settings.Get (name, read) && minimum <= read && read <= maximum;
	if (!Check (ok, name, GS::UniString::Printf ("an integer from %d to %d", minimum, maximum)))
		return false;
	value = read;
	return true;
}

void SettingsInput::ReadColor (const char* name, API_RGBAColor& color)
{
	if (Skips (name))
		return;
	GS::ObjectState object;
	if (!Check (settings.Get (name, object), name, "an object"))
		return;

	// Starts from the present color, so components left out keep their values: {"red": 0.5}
	// changes red alone. The copy is written back only if all given components pass, so {"red":
	// 0.5, "green": 2} changes nothing.
	API_RGBAColor merged = color;
	bool allAccepted = true;
	for (const auto& component : ColorComponents) {
		if (!object.Contains (component.name))
			continue;
		double value = 0.0;
		// Written as a negated range test so that a NaN, which fails both comparisons, is refused
		// too.
		if (!object.Get (component.name, value) || !(0.0 <= value && value <= 1.0)) {
			allAccepted = false;
			break;
		}
		merged.*component.member = value;
	}
	if (Check (allAccepted, name, "a color whose red, green, blue and alpha are numbers from 0 to 1"))
		color = merged;
}

void SettingsInput::ReadFilterMode (API_3DFilterModeID& mode)
{
	constexpr const char* name = "filterMode";
	if (Skips (name))
		return;
	GS::UniString text;
	if (settings.Get (name, text)) {
		for (const FilterModeName& row : FilterModeNames) {
			if (text == row.name) {
				mode = row.mode;
				return;
			}
		}
	}
	// Reached both when the setting is not a text and when the text matches no row.
	Check (false, name, "one of FilterByRules, FilterBySelection and FilterByMarqueeAndRules");
}

void SettingsInput::ReadElemTypeFilter (API_3DFilterAndCutSettings& settingsRecord)
{
	constexpr const char* name = "elemTypeFilter";
	if (Skips (name))
		return;
	GS::Array<GS::ObjectState> items;
	if (!Check (settings.Get (name, items), name, "an array"))
		return;

	// Works on a copy, so one bad entry leaves the record's filter untouched. Types not listed
	// keep their setting, and an empty array changes nothing.
	std::map<API_ElemTypeID, bool> filter = settingsRecord.elemTypeFilter;
	for (const GS::ObjectState& item : items) {
		GS::UniString typeName;
		bool show = false;
		const bool hasName = item.Get ("elementType", typeName);
		const API_ElemTypeID type = hasName ? GetElementTypeFromNonLocalizedName (typeName) : API_ZombieElemID;
		if (!hasName || type == API_ZombieElemID || !item.Get ("show", show)) {
			Check (false, name, "an array of {elementType, show} with known element types");
			return;
		}
		// When a type is listed twice, the later entry wins.
		filter[type] = show;
	}
	settingsRecord.elemTypeFilter = std::move (filter);
}
