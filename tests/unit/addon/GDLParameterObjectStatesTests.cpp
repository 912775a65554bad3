// The object interfaces' GDL parameter sets as a JSON list and the change list applied back: what
// is listed and how, every refusal with its message, the shapes an array takes, setter refusals
// passed on, and changes before a failure kept in the set.
#include "Converters/GDLParameterObjectStates.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/StoredAddPar.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class GDLParameterObjectStatesTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// A one-dimensional array as a set may describe it: with no second dimension at all.
	static acstub::StoredAddPar OneDimensional (acstub::StoredAddPar par)
	{
		// Only the description changes, the four stored items stay as they are. The listing is
		// still expected to say "dimension2": 1 for such an array, and a change with index2 1 must
		// be accepted while index2 2 is refused with "between 1 and 1".
		par.dim2 = 0;
		return par;
	}

	// A set of every kind: singles, arrays of several shapes, and parameters that have no value.
	static GDL::Parameters Sample ()
	{
		GDL::Parameters parameters;
		// Entries of the separator, title and dictionary kinds sit between the valued ones, so a
		// listing that stopped at the first of them, or counted them, would show. The array
		// "steps" has 3 rows and 2 columns and is stored row by row: 1, 2 is the first row and 5,
		// 6 the last. The 2 in "switches" is there to show that a switch item other than 0 and 1
		// also reads as "On".
		parameters.GetData ().pars = {
			acstub::MakeAddPar ("count", APIParT_Integer, 3),
			acstub::MakeAddPar ("sep", APIParT_Separator, 0),
			acstub::MakeAddPar ("len", APIParT_Length, 1.5),
			acstub::MakeAddPar ("ang", APIParT_Angle, 90),
			acstub::MakeAddPar ("sw", APIParT_LightSw, 1),
			acstub::MakeAddPar ("pen", APIParT_PenCol, 5),
			acstub::MakeAddPar ("ttl", APIParT_Title, 0, "Title"),
			acstub::MakeAddPar ("label", APIParT_CString, 0, "Cut"),
			acstub::MakeAddPar ("flag", APIParT_Boolean, 1),
			acstub::MakeAddPar ("dict", APIParT_Dictionary, 0),
			acstub::MakeAddPar ("", APIParT_Integer, 9),
			acstub::MakeArrayPar ("steps", APIParT_Length, 3, 2, { 1, 2, 3, 4, 5, 6 }),
			OneDimensional (acstub::MakeArrayPar ("row", APIParT_RealNum, 4, 1, { 1, 2, 3, 4 })),
			acstub::MakeArrayPar ("switches", APIParT_LightSw, 3, 1, { 0, 1, 2 }),
			acstub::MakeArrayPar ("marks", APIParT_Boolean, 2, 1, { 1, 0 }),
			acstub::MakeTextArrayPar ("names", 2, 1, { "a", "b" }),
			acstub::MakeArrayPar ("empty", APIParT_Length, 0, 1, {}),
		};
		return parameters;
	}
};

json ListOf (const GDL::Parameters& parameters)
{
	// The JSON writer takes a whole object state, not an array of them, so the list travels under
	// a key of its own and is taken out again after parsing. Comparing parsed JSON keeps the order
	// of the list but ignores the order of keys inside each entry.
	GS::ObjectState holder;
	holder.Add ("list", GDLParametersToObjectStates (parameters));
	return json::parse (GS::ObjectStateToJSON (holder))["list"];
}

json ValueOf (const GDL::Parameters& parameters, const std::string& name)
{
	// The name is compared exactly here, although the setter under test also accepts "STEPS" for
	// "steps"; a case therefore names the parameter to check in the spelling of the set.
	for (const json& parameter : ListOf (parameters))
		if (parameter["name"] == name)
			return parameter["value"];
	// JSON null stands for a parameter that is not listed. None of the expected values is null, so
	// a lost parameter fails the comparison instead of passing unnoticed.
	return nullptr;
}

GS::Array<GS::ObjectState> Changes (const json& changes)
{
	// The reverse of ListOf: the JSON array is wrapped in an object because the reader fills one
	// object state, then the list is read out of it. The checks are EXPECT and not ASSERT because
	// GoogleTest allows ASSERT only in functions that return void.
	GS::ObjectState holder;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json { { "changes", changes } }.dump (), holder)) << changes.dump ();
	GS::Array<GS::ObjectState> list;
	EXPECT_TRUE (holder.Get ("changes", list));
	return list;
}

// Compares the whole list at once, so order, type names and missing entries are all checked
// together. Arrays carry both dimensions and one flat value list, while single values carry no
// dimension at all; the array with 0 rows is still listed, with an empty list as its value.
TEST_F (GDLParameterObjectStatesTest, ListsValuedParametersWithTheirKindsAndArraysRowByRow)
{
	const json expected = json::parse (R"([
		{ "name": "count", "type": "Integer", "value": 3 },
		{ "name": "len", "type": "Length", "value": 1.5 },
		{ "name": "ang", "type": "Angle", "value": 90.0 },
		{ "name": "sw", "type": "LightSwitch", "value": "On" },
		{ "name": "pen", "type": "PenColor", "value": 5 },
		{ "name": "label", "type": "String", "value": "Cut" },
		{ "name": "flag", "type": "Boolean", "value": true },
		{ "name": "steps", "type": "Length", "dimension1": 3, "dimension2": 2, "value": [1.0, 2.0, 3.0, 4.0, 5.0, 6.0] },
		{ "name": "row", "type": "RealNumber", "dimension1": 4, "dimension2": 1, "value": [1.0, 2.0, 3.0, 4.0] },
		{ "name": "switches", "type": "LightSwitch", "dimension1": 3, "dimension2": 1, "value": ["Off", "On", "On"] },
		{ "name": "marks", "type": "Boolean", "dimension1": 2, "dimension2": 1, "value": [true, false] },
		{ "name": "names", "type": "String", "dimension1": 2, "dimension2": 1, "value": ["a", "b"] },
		{ "name": "empty", "type": "Length", "dimension1": 0, "dimension2": 1, "value": [] }
	])");
	EXPECT_EQ (ListOf (Sample ()), expected);
	EXPECT_EQ (ListOf (GDL::Parameters ()), json::array ());
}

struct GDLObjectStateChangeCase {
	const char* label;
	const char* changes;
	// The answer expected from the call: 0 when all changes were applied, otherwise
	// APIERR_BADPARS. Any value but 0 also switches on the comparison of the message.
	int         code;
	const char* message;	// the whole message when code is not 0
	// A null pointer skips the look at the set afterwards, which is how the refusals that only
	// need their message are written.
	const char* parameter;	// whose value is then checked
	const char* value;
};

// Runs each change list against a set of its own and checks the code, the message and, where a
// parameter is named, its value afterwards. The last cases but one share one list and look at two
// different parameters, to show that both changes made before the refused third one stay.
TEST_F (GDLParameterObjectStatesTest, AppliesChangesOrAnswersTheFirstRefusal)
{
	// Indices count from 1 and run along the rows: index1 2 with index2 1 in the 3 x 2 array is
	// item (2 - 1) * 2 + 1 = 3, so 7 lands in the third place. 4294967297 is 2^32 + 1 and would
	// turn into the valid index 1 if it were narrowed to 32 bits before the range check.
	// 3000000000 is likewise past the largest signed 32-bit value, 2147483647. A nested list must
	// match the shape, not just the item count: 2 rows of 3 are refused although they hold six
	// values.
	const GDLObjectStateChangeCase cases[] = {
		{ "flat list", R"([{"name": "steps", "value": [6, 5, 4, 3, 2, 1]}])", 0, "", "steps", "[6.0, 5.0, 4.0, 3.0, 2.0, 1.0]" },
		{ "list of rows", R"([{"name": "steps", "value": [[6, 5], [4, 3], [2, 1]]}])", 0, "", "steps", "[6.0, 5.0, 4.0, 3.0, 2.0, 1.0]" },
		{ "too few items", R"([{"name": "steps", "value": [1, 2, 3]}])", APIERR_BADPARS,
		  "Invalid input: array parameter steps has 3 x 2 items, give exactly as many values; resizing an array is not supported.", "steps", "[1.0, 2.0, 3.0, 4.0, 5.0, 6.0]" },
		{ "rows of another shape", R"([{"name": "steps", "value": [[1, 2, 3], [4, 5, 6]]}])", APIERR_BADPARS,
		  "Invalid input: array parameter steps has 3 x 2 items, give exactly as many values; resizing an array is not supported.", nullptr, nullptr },
		{ "a row for a column", R"([{"name": "row", "value": [[1, 2, 3, 4]]}])", APIERR_BADPARS,
		  "Invalid input: array parameter row has 4 x 1 items, give exactly as many values; resizing an array is not supported.", nullptr, nullptr },
		{ "an array without items", R"([{"name": "empty", "value": [1]}])", APIERR_BADPARS,
		  "Invalid input: array parameter empty has 0 x 1 items, give exactly as many values; resizing an array is not supported.", nullptr, nullptr },
		{ "one item", R"([{"name": "steps", "value": 7, "index1": 2, "index2": 1}])", 0, "", "steps", "[1.0, 2.0, 7.0, 4.0, 5.0, 6.0]" },
		{ "one item, column 1 by default", R"([{"name": "STEPS", "value": 7, "index1": 3}])", 0, "", "steps", "[1.0, 2.0, 3.0, 4.0, 7.0, 6.0]" },
		{ "one item of a one-dimensional array", R"([{"name": "row", "value": 9, "index1": 4, "index2": 1}])", 0, "", "row", "[1.0, 2.0, 3.0, 9.0]" },
		{ "single value for an array", R"([{"name": "steps", "value": 7}])", APIERR_BADPARS,
		  "Invalid input: steps is an array parameter, give a list of all of its items or index1 (and index2) with a single value.", nullptr, nullptr },
		{ "index1 past the rows", R"([{"name": "steps", "value": 7, "index1": 4}])", APIERR_BADPARS,
		  "Invalid input: index1 must be an integer between 1 and 3 for array parameter steps.", nullptr, nullptr },
		{ "index1 not whole", R"([{"name": "steps", "value": 7, "index1": 1.5}])", APIERR_BADPARS,
		  "Invalid input: index1 must be an integer between 1 and 3 for array parameter steps.", nullptr, nullptr },
		{ "index1 beyond 32 bits", R"([{"name": "steps", "value": 7, "index1": 4294967297}])", APIERR_BADPARS,
		  "Invalid input: index1 must be an integer between 1 and 3 for array parameter steps.", nullptr, nullptr },
		{ "index2 past the columns", R"([{"name": "steps", "value": 7, "index1": 1, "index2": 3}])", APIERR_BADPARS,
		  "Invalid input: index2 must be an integer between 1 and 2 for array parameter steps.", nullptr, nullptr },
		{ "index2 of a one-dimensional array", R"([{"name": "row", "value": 7, "index1": 1, "index2": 2}])", APIERR_BADPARS,
		  "Invalid input: index2 must be an integer between 1 and 1 for array parameter row.", nullptr, nullptr },
		{ "index2 alone", R"([{"name": "len", "value": 2, "index2": 1}])", APIERR_BADPARS,
		  "Invalid input: index2 is given without index1 for parameter len.", nullptr, nullptr },
		{ "index1 on a single value", R"([{"name": "len", "value": 2, "index1": 1}])", APIERR_BADPARS,
		  "Invalid input: len is not an array parameter, index1 and index2 are not allowed.", nullptr, nullptr },
		{ "list for a single value", R"([{"name": "len", "value": [2]}])", APIERR_BADPARS,
		  "Invalid input: len is not an array parameter, give a single value.", nullptr, nullptr },
		{ "list with an index", R"([{"name": "steps", "value": [1, 2, 3, 4, 5, 6], "index1": 1}])", APIERR_BADPARS,
		  "Invalid input: index1 and index2 of parameter steps need a single value, not a list.", nullptr, nullptr },
		{ "list of the wrong kind", R"([{"name": "steps", "value": [1, 2, 3, 4, 5, "6"]}])", APIERR_BADPARS,
		  "Invalid input: the value of parameter steps is not a valid Length value.", nullptr, nullptr },
		{ "switch given a boolean", R"([{"name": "sw", "value": true}])", APIERR_BADPARS,
		  "Invalid input: the value of parameter sw is not a valid LightSwitch value.", "sw", "\"On\"" },
		{ "switch off", R"([{"name": "sw", "value": "Off"}])", 0, "", "sw", "\"Off\"" },
		{ "switch items other than On and Off", R"([{"name": "switches", "value": ["On", "x", "Off"]}])", APIERR_BADPARS,
		  "Invalid input: the value of parameter switches is not a valid LightSwitch value.", nullptr, nullptr },
		{ "switch items", R"([{"name": "switches", "value": ["On", "Off", "Off"]}])", 0, "", "switches", R"(["On", "Off", "Off"])" },
		{ "angle as given", R"([{"name": "ang", "value": 45}])", 0, "", "ang", "45.0" },
		{ "integer", R"([{"name": "count", "value": 12}])", 0, "", "count", "12" },
		{ "integer not whole", R"([{"name": "count", "value": 2.5}])", APIERR_BADPARS,
		  "Invalid input: the value of parameter count is not a valid Integer value.", nullptr, nullptr },
		{ "integer beyond 32 bits", R"([{"name": "pen", "value": 3000000000}])", APIERR_BADPARS,
		  "Invalid input: the value of parameter pen is not a valid PenColor value.", nullptr, nullptr },
		{ "text", R"([{"name": "label", "value": "Changed"}])", 0, "", "label", "\"Changed\"" },
		{ "text items as rows", R"([{"name": "names", "value": [["x"], ["y"]]}])", 0, "", "names", R"(["x", "y"])" },
		{ "boolean", R"([{"name": "flag", "value": false}])", 0, "", "flag", "false" },
		{ "boolean items", R"([{"name": "marks", "value": [false, true]}])", 0, "", "marks", "[false, true]" },
		{ "boolean given a number", R"([{"name": "flag", "value": 0}])", APIERR_BADPARS,
		  "Invalid input: the value of parameter flag is not a valid Boolean value.", nullptr, nullptr },
		{ "listing fields ignored", R"([{"name": "len", "type": "Angle", "dimension1": 5, "value": 2}])", 0, "", "len", "2.0" },
		{ "no name", R"([{"value": 2}])", APIERR_BADPARS, "Invalid input: the name of a parameter is missing.", nullptr, nullptr },
		{ "name not a text", R"([{"name": 3, "value": 2}])", APIERR_BADPARS, "Invalid input: the name of a parameter is missing.", nullptr, nullptr },
		{ "separator", R"([{"name": "sep", "value": 1}])", APIERR_BADPARS,
		  "Invalid input: parameter sep is a separator, a title or a dictionary, which has no value to set.", nullptr, nullptr },
		{ "title", R"([{"name": "ttl", "value": "x"}])", APIERR_BADPARS,
		  "Invalid input: parameter ttl is a separator, a title or a dictionary, which has no value to set.", nullptr, nullptr },
		{ "no value", R"([{"name": "len"}])", APIERR_BADPARS, "Invalid input: the value of parameter len is missing.", nullptr, nullptr },
		{ "third change names no parameter", R"([{"name": "count", "value": 4}, {"name": "len", "value": 2}, {"name": "nothing", "value": 1}])",
		  APIERR_BADPARS, "Invalid input: nothing is not a GDL parameter.", "count", "4" },
		{ "the second of the changes before it stays too", R"([{"name": "count", "value": 4}, {"name": "len", "value": 2}, {"name": "nothing", "value": 1}])",
		  APIERR_BADPARS, "Invalid input: nothing is not a GDL parameter.", "len", "2.0" },
		{ "no changes", "[]", 0, "", "len", "1.5" },
	};
	for (const GDLObjectStateChangeCase& c : cases) {
		SCOPED_TRACE (c.label);
		// A fresh set for each case, because accepted changes, and those made before a refusal,
		// stay in it and would change what the next case starts from.
		GDL::Parameters parameters = Sample ();
		GS::UniString error ("untouched");
		EXPECT_EQ (SetGDLParametersFromObjectStates (parameters, Changes (json::parse (c.changes)), error), c.code);
		if (c.code != 0) {
			EXPECT_EQ (error.ToUTF8 (), c.message);
		}
		// Checked after refusals too: three values for the six items of "steps" must leave all six
		// as they were.
		if (c.parameter != nullptr) {
			EXPECT_EQ (ValueOf (parameters, c.parameter), json::parse (c.value));
		}
	}
}

TEST_F (GDLParameterObjectStatesTest, ASetterRefusalAnswersItsSignExtendedCode)
{
	// The set's setters answer 16-bit codes: 0x8001 stands for -32767.
	const GSErrCode refusal = 0x8001;
	// One set serves both halves of the test. That works because the first half's change to "len"
	// is refused and the second half looks only at "steps".
	GDL::Parameters parameters = Sample ();
	GS::UniString error;
	// 0x8001 is 32769 as a plain number; read as a signed 16-bit code it is 32769 - 65536 =
	// -32767, which is what the caller must receive.
	acstub::InjectFault ("GDL::Parameters::SetReal", refusal);
	EXPECT_EQ (SetGDLParametersFromObjectStates (parameters, Changes (json::parse (R"([{"name": "len", "value": 2}])")), error), -32767);
	EXPECT_EQ (error.ToUTF8 (), "Failed to set parameter len.");

	// The second item of the array is refused; the first stays set.
	acstub::InjectFault ("GDL::Parameters::SetRealItem", refusal, acstub::FaultMode::Nth, 2);
	// Items are set one by one in row order, so the second call to the item setter is row 1,
	// column 2, and the message has to name it as "1,2".
	EXPECT_EQ (SetGDLParametersFromObjectStates (parameters, Changes (json::parse (R"([{"name": "steps", "value": [9, 9, 9, 9, 9, 9]}])")), error), -32767);
	EXPECT_EQ (error.ToUTF8 (), "Failed to set item 1,2 of parameter steps.");
	// Only the first 9 arrived. The array is not rolled back, and the items after the refused one
	// are not tried.
	EXPECT_EQ (ValueOf (parameters, "steps"), json::parse ("[9.0, 2.0, 3.0, 4.0, 5.0, 6.0]"));
}

}
