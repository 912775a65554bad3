// The reader of partial settings objects: what a given key writes, what an absent one keeps, and
// that the first rejected key in reading order is the one reported, with nothing written after it.
#include "Converters/SettingsInput.hpp"
#include "ACAPI/API3DFilterAndCut.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small target for the reader with one field for each kind of setting. The tests compare against
// these starting values to show that an absent or rejected key left a field alone, so an input
// meant to be written has to differ from them.
struct Record {
	bool           on = true;
	short          count = 7;
	unsigned short month = 6;
	double         space = 1.5;
	API_RGBAColor  color { 0.1, 0.2, 0.3, 0.4 };
};

// Each row ties a JSON key to the member it fills. The short row carries no bounds, and the
// expected errors show the whole range of a short for it, while the month row brings its own
// inclusive bounds of 1 and 12.
constexpr BoolSetting<Record>          BoolRows[] = { { "on", &Record::on } };
constexpr ShortSetting<Record>         ShortRows[] = { { "count", &Record::count } };
constexpr UnsignedShortSetting<Record> MonthRows[] = { { "month", &Record::month, 1, 12 } };
constexpr DoubleSetting<Record>        DoubleRows[] = { { "space", &Record::space } };

// Uses EXPECT and not ASSERT because a fatal assertion can only return from a void function. On
// malformed JSON the failure prints the text and the test goes on with whatever the state holds.
GS::ObjectState Parse (const std::string& json)
{
	GS::ObjectState state;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, state)) << json;
	return state;
}

// Reads every kind in a fixed order, as a command does; answers the error text.
std::string ReadAll (const std::string& json, Record& record)
{
	// Each call gets its own reader, so an error from one call does not carry over to the next.
	// The record does carry over, since the caller owns it.
	SettingsInput input (Parse (json));
	// The order on, count, month, space, color decides which error is reported when several keys
	// are bad. The expectations on the first rejection rest on it.
	input.Read (record, BoolRows);
	input.Read (record, ShortRows);
	input.Read (record, MonthRows);
	input.Read (record, DoubleRows);
	input.ReadColor ("color", record.color);
	return input.GetError ().ToUTF8 ();
}

// Components are compared as doubles within a few units in the last place. A failure is reported
// at the lines in here, so the looping tests add a trace that tells which case it was.
void ExpectColor (const API_RGBAColor& color, double r, double g, double b, double a)
{
	EXPECT_DOUBLE_EQ (color.f_red, r);
	EXPECT_DOUBLE_EQ (color.f_green, g);
	EXPECT_DOUBLE_EQ (color.f_blue, b);
	EXPECT_DOUBLE_EQ (color.f_alpha, a);
}

TEST (SettingsInput, GivenKeysAreWrittenAndAbsentOnesKeepTheRecord)
{
	// One record goes through all three reads, so each block of expectations builds on the values
	// the block before it left.
	Record record;
	EXPECT_EQ (ReadAll ("{}", record), "");
	EXPECT_TRUE (record.on);
	EXPECT_EQ (record.count, 7);
	EXPECT_EQ (record.month, 6);
	EXPECT_DOUBLE_EQ (record.space, 1.5);
	ExpectColor (record.color, 0.1, 0.2, 0.3, 0.4);

	// Takes the lowest short, the upper bound of month and an integer literal for a double. The
	// color object names alpha alone, so red, green and blue stay at 0.1, 0.2 and 0.3.
	EXPECT_EQ (ReadAll (R"({"on": false, "count": -32768, "month": 12, "space": 3, "color": {"alpha": 0.5}})", record), "");
	EXPECT_FALSE (record.on);
	EXPECT_EQ (record.count, -32768);
	EXPECT_EQ (record.month, 12);
	EXPECT_DOUBLE_EQ (record.space, 3.0);
	ExpectColor (record.color, 0.1, 0.2, 0.3, 0.5);

	// Here 32767 is the highest short, and 0 and 1 are the inclusive ends of a color component.
	// Alpha is still 0.5 from the read before, not the 0.4 a new record starts with.
	EXPECT_EQ (ReadAll (R"({"count": 32767, "color": {"red": 0, "blue": 1}})", record), "");
	EXPECT_EQ (record.count, 32767);
	ExpectColor (record.color, 0.0, 0.2, 1.0, 0.5);
}

TEST (SettingsInput, RejectedValuesNameTheKeyAndWhatItMustBe)
{
	// A null value counts as given and of the wrong type, not as absent. The count 4294967303 is
	// 2^32 + 7: cut to 32 bits it would become 7, which is in range and equal to the default, so
	// only the error text would reveal the lost bits.
	const struct {
		const char* json;
		const char* error;
	} cases[] = {
		{ R"({"on": 1})", "Invalid parameter: on must be a boolean." },
		{ R"({"on": null})", "Invalid parameter: on must be a boolean." },
		{ R"({"count": 40000})", "Invalid parameter: count must be an integer from -32768 to 32767." },
		{ R"({"count": -32769})", "Invalid parameter: count must be an integer from -32768 to 32767." },
		{ R"({"count": 4294967303})", "Invalid parameter: count must be an integer from -32768 to 32767." },
		{ R"({"count": "3"})", "Invalid parameter: count must be an integer from -32768 to 32767." },
		{ R"({"month": 13})", "Invalid parameter: month must be an integer from 1 to 12." },
		{ R"({"month": 0})", "Invalid parameter: month must be an integer from 1 to 12." },
		{ R"({"space": true})", "Invalid parameter: space must be a number." },
		{ R"({"color": 0.5})", "Invalid parameter: color must be an object." },
		{ R"({"color": {"red": 1, "green": -0.1}})", "Invalid parameter: color must be a color whose red, green, blue and alpha are numbers from 0 to 1." },
		{ R"({"color": {"alpha": 1.5}})", "Invalid parameter: color must be a color whose red, green, blue and alpha are numbers from 0 to 1." },
		{ R"({"color": {"blue": "x"}})", "Invalid parameter: color must be a color whose red, green, blue and alpha are numbers from 0 to 1." },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.json);
		// A new record for each case, so the checks below can compare with the defaults whatever
		// an earlier case did.
		Record record;
		EXPECT_EQ (ReadAll (c.json, record), c.error);
		// A rejected key writes nothing, a color not even the components read before the bad one.
		EXPECT_TRUE (record.on);
		EXPECT_EQ (record.count, 7);
		EXPECT_EQ (record.month, 6);
		EXPECT_DOUBLE_EQ (record.space, 1.5);
		// In the case with red 1 and green -0.1, red is valid and comes first, yet it must still
		// be 0.1 here. The color has to be checked as a whole before it is stored.
		ExpectColor (record.color, 0.1, 0.2, 0.3, 0.4);
	}
}

TEST (SettingsInput, TheFirstRejectionInReadingOrderWinsAndStopsAllLaterWrites)
{
	Record record;
	// Field order in the object does not matter; the reading order does.
	EXPECT_EQ (ReadAll (R"({"space": "x", "count": 40000, "on": 2})", record), "Invalid parameter: on must be a boolean.");
	// Without the bad "on", count is the next key in reading order, so its error wins over that of
	// space although space stands first in the text.
	EXPECT_EQ (ReadAll (R"({"space": "x", "count": 40000})", record), "Invalid parameter: count must be an integer from -32768 to 32767.");

	// Good keys read after the rejection are not written either.
	Record later;
	// 1e9 is a whole number but far above 32767. The month, space and red given here would each be
	// accepted alone, so their unchanged values come from the earlier rejection.
	EXPECT_EQ (ReadAll (R"({"count": 1e9, "month": 3, "space": 9, "color": {"red": 1}})", later),
			   "Invalid parameter: count must be an integer from -32768 to 32767.");
	EXPECT_EQ (later.month, 6);
	EXPECT_DOUBLE_EQ (later.space, 1.5);
	ExpectColor (later.color, 0.1, 0.2, 0.3, 0.4);

	// Check keeps the first text and answers what it was given.
	SettingsInput input (Parse ("{}"));
	EXPECT_FALSE (input.Check (false, "a", "x"));
	EXPECT_FALSE (input.Check (false, "b", "y"));
	// A true condition still answers true after a rejection. The result of Check speaks for that
	// one condition, and GetError for the whole input.
	EXPECT_TRUE (input.Check (true, "c", "z"));
	EXPECT_EQ (input.GetError ().ToUTF8 (), "Invalid parameter: a must be x.");
	int value = 5;
	// The object is empty and an error is already held, so the read answers false and leaves the
	// caller's variable as it was.
	EXPECT_FALSE (input.ReadInteger ("a", 0, 10, value));
	EXPECT_EQ (value, 5);
}

TEST (SettingsInput, FilterModeNamesMatchExactly)
{
	const struct {
		const char*        json;
		API_3DFilterModeID mode;
		const char*        error;
	} cases[] = {
		{ R"({})", API_3DFilterBySelection, "" },
		{ R"({"filterMode": "FilterByRules"})", API_3DFilterByRules, "" },
		{ R"({"filterMode": "FilterByMarqueeAndRules"})", API_3DFilterByMarqueeAndRules, "" },
		{ R"({"filterMode": "filterbyrules"})", API_3DFilterBySelection,
		  "Invalid parameter: filterMode must be one of FilterByRules, FilterBySelection and FilterByMarqueeAndRules." },
		{ R"({"filterMode": 0})", API_3DFilterBySelection,
		  "Invalid parameter: filterMode must be one of FilterByRules, FilterBySelection and FilterByMarqueeAndRules." },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.json);
		// Starting from a valid mode makes "not written" visible: the empty object and both
		// rejected names must leave this value, while the two accepted names lead to other modes.
		API_3DFilterModeID mode = API_3DFilterBySelection;
		SettingsInput input (Parse (c.json));
		input.ReadFilterMode (mode);
		EXPECT_EQ (mode, c.mode);
		EXPECT_EQ (input.GetError ().ToUTF8 (), c.error);
	}
	EXPECT_EQ (Get3DFilterModeName (API_3DFilterByMarqueeAndRules).ToUTF8 (), "FilterByMarqueeAndRules");
	// A value outside the named modes gets a fallback text instead of an error.
	EXPECT_EQ (Get3DFilterModeName (static_cast<API_3DFilterModeID> (3)).ToUTF8 (), "Unknown");
}

TEST (SettingsInput, ElementTypeFilterChangesOnlyTheListedTypesOrNothing)
{
	API_3DFilterAndCutSettings start {};
	start.elemTypeFilter = { { API_WallID, true }, { API_ColumnID, true }, { API_SlabID, false } };

	// Works on a copy, because start is also the reference for the rejected cases further down.
	API_3DFilterAndCutSettings settings = start;
	// Slab is listed twice, first false and then true, and the later item wins. Beam is not in the
	// starting map and is added.
	SettingsInput input (Parse (R"({"elemTypeFilter": [{"elementType": "Wall", "show": false}, {"elementType": "Slab", "show": false},
																   {"elementType": "Beam", "show": false}, {"elementType": "Slab", "show": true}]})"));
	input.ReadElemTypeFilter (settings);
	EXPECT_EQ (input.GetError ().ToUTF8 (), "");
	// Column is not in the input and keeps true, so the list is merged into the map and does not
	// replace it.
	const std::map<API_ElemTypeID, bool> expected = { { API_WallID, false }, { API_ColumnID, true }, { API_BeamID, false }, { API_SlabID, true } };
	EXPECT_EQ (settings.elemTypeFilter, expected);

	// There are two texts: a value that is no array, or an array whose items are no objects, gets
	// the short one, and an array of objects with a missing, mistyped or unknown member gets this
	// one.
	const char* const itemError = "Invalid parameter: elemTypeFilter must be an array of {elementType, show} with known element types.";
	const struct {
		const char* json;
		const char* error;
	} rejected[] = {
		{ R"({"elemTypeFilter": {"elementType": "Wall", "show": false}})", "Invalid parameter: elemTypeFilter must be an array." },
		{ R"({"elemTypeFilter": [1]})", "Invalid parameter: elemTypeFilter must be an array." },
		// The good item before the bad one is not applied either.
		{ R"({"elemTypeFilter": [{"elementType": "Wall", "show": false}, {"elementType": "Tower", "show": false}]})", itemError },
		{ R"({"elemTypeFilter": [{"elementType": "wall", "show": false}]})", itemError },
		{ R"({"elemTypeFilter": [{"elementType": "Unknown", "show": false}]})", itemError },
		{ R"({"elemTypeFilter": [{"elementType": "Wall"}]})", itemError },
		{ R"({"elemTypeFilter": [{"elementType": "Wall", "show": "no"}]})", itemError },
		{ R"({"elemTypeFilter": [{"show": false}]})", itemError },
	};
	for (const auto& c : rejected) {
		SCOPED_TRACE (c.json);
		API_3DFilterAndCutSettings untouched = start;
		SettingsInput bad (Parse (c.json));
		bad.ReadElemTypeFilter (untouched);
		EXPECT_EQ (bad.GetError ().ToUTF8 (), c.error);
		EXPECT_EQ (untouched.elemTypeFilter, start.elemTypeFilter);
	}
}

}
