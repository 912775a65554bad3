// GDL array values (list readers, array changes, the shape check), the read-back rule, and the lists freed on every path.
#include "Commands/Element/LibraryParts/GDLParameterSetCommands.hpp"
#include "Converters/GDLArrayValues.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/StoredAddPar.hpp"

#include "DirectExecution.hpp"
#include "ParameterListChecks.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ArrayChange = SetGDLParametersOfElementsCommand::ArrayParameterChange;

// Puts the value in the "value" field that the readers look for. It goes through JSON text, so
// numbers, nested lists and booleans arrive the way the project's own parser makes them and not as
// hand-built objects.
GS::ObjectState GDLArrayValueObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json { { "value", value } }.dump (), object)) << value.dump ();
	return object;
}

// For a refused value the rows, columns and items are left out of the table and not looked at.
struct GDLArrayNumberCase {
	const char*         value;
	bool                valid;
	Int32               rows;
	Int32               columns;
	std::vector<double> items;
};

TEST (GDLArrayValues, NumberListsGiveTheirShapeAndItemsRowByRow)
{
	// A flat list is read as one column, so [1, 2, 3] is 3 x 1, while [[1, 2, 3]] is one row of
	// three. Rows of unequal length, empty lists, a third level of nesting and a mix of rows and
	// plain items are refused, as are booleans and texts among the numbers.
	const GDLArrayNumberCase cases[] = {
		{ "[1, 2, 3]", true, 3, 1, { 1, 2, 3 } },
		{ "[[1, 2], [3, 4], [5, 6]]", true, 3, 2, { 1, 2, 3, 4, 5, 6 } },
		{ "[[1, 2, 3]]", true, 1, 3, { 1, 2, 3 } },
		{ "[1, 2.5]", true, 2, 1, { 1, 2.5 } },
		{ "[[1, 2], [3]]", false },
		{ "[[]]", false },
		{ "[]", false },
		{ "[[[1]]]", false },
		{ "[1, [2]]", false },
		{ "[[1], 2]", false },
		{ "[1, true]", false },
		{ "[1, \"2\"]", false },
		{ "[{\"x\": 1}]", false },
		{ "5", false },
		{ "\"1, 2\"", false },
	};
	for (const GDLArrayNumberCase& c : cases) {
		SCOPED_TRACE (c.value);
		GS::Array<double> items;
		// Starts from -1, which is no possible shape, so a reader that forgets to set the output
		// is noticed.
		Int32 rows = -1;
		Int32 columns = -1;
		// The refusal itself is the check for the invalid cases; the outputs are compared for
		// valid values alone.
		ASSERT_EQ (GetNumberArrayValueField (GDLArrayValueObject (json::parse (c.value)), items, rows, columns), c.valid);
		if (!c.valid)
			continue;
		EXPECT_EQ (rows, c.rows);
		EXPECT_EQ (columns, c.columns);
		EXPECT_EQ (std::vector<double> (items.begin (), items.end ()), c.items);
	}
}

TEST (GDLArrayValues, NumberFieldWithoutValueIsNoArray)
{
	GS::Array<double> items;
	Int32 rows = 0;
	Int32 columns = 0;
	// An object without the field must give a plain false, the same answer as for a value of the
	// wrong kind.
	EXPECT_FALSE (GetNumberArrayValueField (GS::ObjectState (), items, rows, columns));
}

TEST (GDLArrayValues, TypedListsReadOnlyTheirKind)
{
	struct Case {
		const char* value;
		bool        valid;
		Int32       rows;
		Int32       columns;
	};
	// Whole numbers count as integers even when written as 2.0, but 1.5 is refused instead of
	// being rounded.
	const Case integerCases[] = {
		{ "[[1, 2], [3, 4]]", true, 2, 2 },
		{ "[7, 8, 9]", true, 3, 1 },
		{ "[2.0]", true, 1, 1 },
		{ "[1.5]", false },
		{ "[3000000000]", false },	// outside 32 bits: no integer, never wrapped
		{ "[[1], [2, 3]]", false },
		{ "[[]]", false },
		{ "[]", false },
		{ "[\"1\"]", false },
	};
	for (const Case& c : integerCases) {
		SCOPED_TRACE (c.value);
		// The element type of this array selects the reader, so the same call refuses or accepts a
		// list depending on what it is read into.
		GS::Array<int> items;
		Int32 rows = 0;
		Int32 columns = 0;
		ASSERT_EQ (GetArrayValueField (GDLArrayValueObject (json::parse (c.value)), items, rows, columns), c.valid);
		if (c.valid) {
			EXPECT_EQ (rows, c.rows);
			EXPECT_EQ (columns, c.columns);
			EXPECT_EQ (static_cast<Int32> (items.GetSize ()), c.rows * c.columns);
		}
	}

	GS::Array<bool> flags;
	Int32 rows = 0;
	Int32 columns = 0;
	// 1 and 0 are not taken for true and false: a list of booleans has to hold booleans.
	EXPECT_FALSE (GetArrayValueField (GDLArrayValueObject (json::parse ("[1, 0]")), flags, rows, columns));
	ASSERT_TRUE (GetArrayValueField (GDLArrayValueObject (json::parse ("[[true], [false]]")), flags, rows, columns));
	EXPECT_EQ (rows, 2);
	EXPECT_EQ (columns, 1);

	GS::Array<GS::UniString> texts;
	EXPECT_FALSE (GetArrayValueField (GDLArrayValueObject (json::parse ("[\"a\", 1]")), texts, rows, columns));
	ASSERT_TRUE (GetArrayValueField (GDLArrayValueObject (json::parse ("[[\"a\", \"b\"], [\"c\", \"d\"]]")), texts, rows, columns));
	// The same array was passed to the refused read just before, which had met a valid "a".
	// Exactly four items here show that nothing from that read is left in front.
	EXPECT_EQ (texts.GetSize (), 4u);
	// Items are stored row by row, so index 2 of a 2 x 2 list is the first item of the second row.
	EXPECT_EQ (texts[2], GS::UniString ("c"));
}

TEST (GDLArrayValues, ParsedChangesStoreTheKindOfTheirType)
{
	// A light switch is stored as a number: "Off" becomes 0, while "On" and the unrelated text "x"
	// both become 1.
	ArrayChange switches;
	ASSERT_TRUE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse ("[\"On\", \"x\", \"Off\"]")), APIParT_LightSw,
																		   switches));
	EXPECT_EQ (std::vector<double> (switches.numbers.begin (), switches.numbers.end ()), (std::vector<double> { 1, 1, 0 }));

	ArrayChange angles;	// converted only when handed to Archicad
	ASSERT_TRUE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse ("[1.5, 3]")), APIParT_Angle, angles));
	EXPECT_EQ (std::vector<double> (angles.numbers.begin (), angles.numbers.end ()), (std::vector<double> { 1.5, 3 }));

	// Booleans are stored among the numbers as 1 and 0, so one list of doubles serves all the
	// kinds that are not texts.
	ArrayChange booleans;
	ASSERT_TRUE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse ("[true, false]")), APIParT_Boolean, booleans));
	EXPECT_EQ (std::vector<double> (booleans.numbers.begin (), booleans.numbers.end ()), (std::vector<double> { 1, 0 }));

	// Texts go into a list of their own and leave the numbers empty.
	ArrayChange texts;
	ASSERT_TRUE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse ("[\"a\", \"b\"]")), APIParT_CString, texts));
	EXPECT_EQ (texts.texts.GetSize (), 2u);
	EXPECT_TRUE (texts.numbers.IsEmpty ());

	// The value is a valid number list, so the refusal comes from the type alone. The last two are
	// ids outside the named types.
	for (API_AddParID refused : { APIParT_Dictionary, APIParT_Separator, static_cast<API_AddParID> (0), static_cast<API_AddParID> (19) }) {
		ArrayChange change;
		EXPECT_FALSE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse ("[1, 2]")), refused, change)) << refused;
	}
	ArrayChange integers;
	EXPECT_FALSE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse ("[1.5]")), APIParT_PenCol, integers));
}

// A list of one 3 x 2 length array parameter "arr".
class GDLArrayParameterList {
public:
	// Builds the list by hand with the given dimensions, so the shape check can be tested without
	// an element or an open library part.
	GDLArrayParameterList (Int32 dim1, Int32 dim2)
	{
		// A block for one record, cleared so that the fields not set below are zero.
		params.params = reinterpret_cast<API_AddParType**> (BMAllocateHandle (sizeof (API_AddParType), ALLOCATE_CLEAR, 0));
		API_AddParType& record = (*params.params)[0];
		record.typeID = APIParT_Length;
		std::strcpy (record.name, "arr");
		record.typeMod = API_ParArray;
		record.dim1 = dim1;
		record.dim2 = dim2;
		// The items need a handle of their own, sized for the dimensions: 3 x 2 doubles take 48
		// bytes.
		record.value.array = BMAllocateHandle (static_cast<GSSize> (sizeof (double)) * dim1 * dim2, ALLOCATE_CLEAR, 0);
	}
	// Frees the item handle inside the record together with the list, so the item handle must not
	// be released separately.
	~GDLArrayParameterList () { ACAPI_DisposeAddParHdl (&params.params); }

	API_GetParamsType params {};
};

TEST (GDLArrayValues, AShapeThatDoesNotFitIsRefusedBeforeAnyItemIsHandedOver)
{
	struct Case {
		Int32       dim1;
		Int32       dim2;
		const char* value;
		const char* message;
	};
	// The second case offers as many values as the parameter has, three, but as a row instead of a
	// column. It shows that rows and columns are compared, not just the number of items.
	const Case cases[] = {
		{ 3, 2, "[1, 2, 3, 4]",
		  "Invalid input: array parameter arr of element 00000000-0000-0000-0000-000000000000 has 3 x 2 items, but 4 x 1 were given - resizing an array "
		  "parameter is not supported, give exactly as many values as the parameter has" },
		{ 3, 1, "[[1, 2, 3]]",
		  "Invalid input: array parameter arr of element 00000000-0000-0000-0000-000000000000 has 3 x 1 items, but 1 x 3 were given - resizing an array "
		  "parameter is not supported, give exactly as many values as the parameter has" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.value);
		GDLArrayParameterList list (c.dim1, c.dim2);
		ArrayChange change;
		change.name = "arr";
		change.type = APIParT_Length;
		// Parsing fills in the numbers and the shape and knows nothing of the parameter's
		// dimensions, so it succeeds even for a shape that will not fit.
		ASSERT_TRUE (SetGDLParametersOfElementsCommand::ParseArrayParameterValue (GDLArrayValueObject (json::parse (c.value)), APIParT_Length, change));
		GS::UniString message;
		// The null guid is what puts the row of zeros into the expected messages.
		EXPECT_EQ (SetGDLParametersOfElementsCommand::ApplyArrayParameterChanges (list.params, GS::Array<ArrayChange> { change }, APINULLGuid, message),
				   APIERR_BADPARS);
		EXPECT_EQ (message.ToUTF8 (), c.message);
	}

	GDLArrayParameterList list (3, 2);
	ArrayChange change;
	// Six values would be the right number for the parameter in the list, so it is the name that
	// fails here, and the message must say so instead of speaking of a size.
	change.name = "missing";
	change.type = APIParT_Length;
	change.rows = 6;
	change.columns = 1;
	change.numbers = { 1, 2, 3, 4, 5, 6 };
	GS::UniString message;
	EXPECT_EQ (SetGDLParametersOfElementsCommand::ApplyArrayParameterChanges (list.params, GS::Array<ArrayChange> { change }, APINULLGuid, message), APIERR_BADPARS);
	EXPECT_EQ (message.ToUTF8 (), "Invalid input: missing is not an array parameter of element 00000000-0000-0000-0000-000000000000");
}

// A record of the read-back table; array items go in a block of its own, freed with the record.
struct GDLReadBackRecord {
	explicit GDLReadBackRecord (API_AddParID type) { record.typeID = type; }
	// A copy would hold the same array handle, and both destructors would then free it.
	GDLReadBackRecord (const GDLReadBackRecord&) = delete;
	~GDLReadBackRecord () { BMKillHandle (&record.value.array); }

	// The setters return the record itself, so a call can be chained onto another.
	GDLReadBackRecord& Real (double value) { record.value.real = value; return *this; }
	GDLReadBackRecord& Text (const char16_t* text)
	{
		std::u16string units (text);
		// Copies the characters without a terminator; the record starts out zeroed, so a zero
		// follows the text as long as it is shorter than the field.
		std::copy (units.begin (), units.end (), record.value.uStr);
		return *this;
	}
	GDLReadBackRecord& Numbers (Int32 dim1, Int32 dim2, const std::vector<double>& items)
	{
		record.typeMod = API_ParArray;
		record.dim1 = dim1;
		record.dim2 = dim2;
		// The block is sized by the items given and not by the dimensions, so the two have to
		// agree in the calls.
		record.value.array = BMAllocateHandle (static_cast<GSSize> (items.size () * sizeof (double)), ALLOCATE_CLEAR, 0);
		std::memcpy (*record.value.array, items.data (), items.size () * sizeof (double));
		return *this;
	}
	// Zero-terminated texts one after the other, without the last zero when unterminated.
	GDLReadBackRecord& Texts (Int32 dim1, Int32 dim2, const std::u16string& block)
	{
		record.typeMod = API_ParArray;
		record.dim1 = dim1;
		record.dim2 = dim2;
		// Sized by the text block alone, which lets a record announce two texts while its block
		// holds fewer.
		record.value.array = BMAllocateHandle (static_cast<GSSize> (block.size () * sizeof (char16_t)), ALLOCATE_CLEAR, 0);
		std::memcpy (*record.value.array, block.data (), block.size () * sizeof (char16_t));
		return *this;
	}
	// Declares an array with dimensions but leaves the handle null, as when the block was not
	// delivered.
	GDLReadBackRecord& EmptyArray (Int32 dim1, Int32 dim2)
	{
		record.typeMod = API_ParArray;
		record.dim1 = dim1;
		record.dim2 = dim2;
		return *this;
	}

	API_AddParType record {};
};

TEST (GDLArrayValues, ReadBackKeepsEqualValuesAndNamesOthers)
{
	using R = GDLReadBackRecord;
	struct Case {
		const char* what;
		// References, because the records cannot be copied; they live in the test body longer than
		// the table does.
		R&          written;
		R&          read;
		bool        kept;
	};
	// The tolerance is relative: at 1000 a difference of 1e-7 of the value is 0.0001. So
	// 1000.00005 counts as kept and 1000.001 does not. The last record has the same number under
	// another type, which is not accepted.
	R realA (APIParT_Length), realNear (APIParT_Length), realFar (APIParT_Length), realOtherType (APIParT_RealNum);
	realA.Real (1000.0);
	realNear.Real (1000.00005);
	realFar.Real (1000.001);
	realOtherType.Real (1000.0);
	// A purely relative tolerance would shrink to almost nothing next to 0, so this pair needs a
	// fixed margin of 1e-7; 5e-8 is within it.
	R small (APIParT_Length), smallNear (APIParT_Length);
	small.Real (0.0);
	smallNear.Real (5e-8);
	R textA (APIParT_CString), textB (APIParT_CString), textA2 (APIParT_CString);
	textA.Text (u"Oak");
	textB.Text (u"oak");
	textA2.Text (u"Oak");
	// These pairs differ in content on purpose, to show that their types are left out of the
	// comparison.
	R titleA (APIParT_Title), titleB (APIParT_Title), dictA (APIParT_Dictionary), dictB (APIParT_Dictionary);
	titleA.Text (u"One");
	titleB.Text (u"Two");
	dictB.Real (3.0);
	R arr (APIParT_Length), arrSame (APIParT_Length), arrOther (APIParT_Length), arrShape (APIParT_Length), arrNoBlock (APIParT_Length),
		arrNoBlock2 (APIParT_Length), single (APIParT_Length);
	arr.Numbers (3, 2, { 1, 2, 3, 4, 5, 6 });
	arrSame.Numbers (3, 2, { 1, 2, 3, 4, 5, 6 });
	arrOther.Numbers (3, 2, { 1, 2, 3, 4, 5, 7 });
	// The same six items in the same order, so just the dimensions tell this record from the
	// first.
	arrShape.Numbers (2, 3, { 1, 2, 3, 4, 5, 6 });
	arrNoBlock.EmptyArray (3, 2);
	arrNoBlock2.EmptyArray (3, 2);
	single.Real (1.0);
	R texts (APIParT_CString), textsSame (APIParT_CString), textsOther (APIParT_CString), textsShort (APIParT_CString);
	// The length is given because the text has zeros inside: without it the string would end after
	// "ab". The six units are two texts of two characters, each with its terminator.
	texts.Texts (2, 1, std::u16string (u"ab\0cd\0", 6));
	textsSame.Texts (2, 1, std::u16string (u"ab\0cd\0", 6));
	textsOther.Texts (2, 1, std::u16string (u"ab\0ce\0", 6));
	textsShort.Texts (2, 1, std::u16string (u"ab", 2));	// unterminated: read no further than the block

	const Case cases[] = {
		{ "equal numbers", realA, realA, true },
		{ "within 1e-7 relative", realA, realNear, true },
		{ "a number further off", realA, realFar, false },
		{ "another type", realA, realOtherType, false },
		{ "near zero within 1e-7", small, smallNear, true },
		{ "texts compare exactly", textA, textB, false },
		{ "equal texts", textA, textA2, true },
		{ "titles are never reported", titleA, titleB, true },
		{ "dictionaries neither", dictA, dictB, true },
		{ "equal arrays", arr, arrSame, true },
		{ "an item differs", arr, arrOther, false },
		{ "other dimensions", arr, arrShape, false },
		{ "an array against a single value", arr, single, false },
		{ "one block missing", arr, arrNoBlock, false },
		{ "both blocks missing", arrNoBlock, arrNoBlock2, true },
		{ "equal text arrays", texts, textsSame, true },
		{ "a text item differs", texts, textsOther, false },
		{ "a short text block", texts, textsShort, false },
	};
	for (const Case& c : cases)
		EXPECT_EQ (IsWrittenGDLParameterKept (&c.written.record, &c.read.record), c.kept) << c.what;
	// A record that is missing on either side counts as not kept, and the null pointer must not be
	// followed.
	EXPECT_FALSE (IsWrittenGDLParameterKept (&realA.record, nullptr));
	EXPECT_FALSE (IsWrittenGDLParameterKept (nullptr, &realA.record));
}

// Every way through an element frees both lists and closes every list it opened.
class GDLParameterSetListsTest : public CaseProjectTest {
protected:
	void SetUp () override { OpenCaseProject ("GDLParameterSet.project"); }
};

TEST_F (GDLParameterSetListsTest, EveryPathFreesItsListsAndClosesWhatItOpened)
{
	struct Case {
		const char* what;
		const char* fault;
		// Which call of the named function fails, counted from 1 within the case, so the same
		// function can break at different stages of the command.
		int         nth;
		const char* element;
		json        changes;
	};
	const char* desk = "5E7D0000-0000-4000-8000-000000000001";
	const char* tag = "5E7D0000-0000-4000-8000-000000000005";
	// The reads of the parameters come in a fixed order: 1 is the first read, 2 the read after the
	// change. What read 3 is depends on the request, the check at the end for the single value
	// "width", a re-read between items for the array "col". The second failing item change stops
	// an array of three when one item has already been handed over.
	const Case cases[] = {
		{ "a change and an array", nullptr, 0, desk, json::parse (R"([{"name": "width", "value": 1.5}, {"name": "grid", "value": [1, 2, 3, 4, 5, 6]}])") },
		{ "a failing second entry", nullptr, 0, desk, json::parse (R"([{"name": "width", "value": 1.5}, {"name": "nope", "value": 1}])") },
		{ "an array of the wrong size", nullptr, 0, desk, json::parse (R"([{"name": "grid", "value": [1, 2, 3, 4]}])") },
		{ "a value not kept", nullptr, 0, tag, json::parse (R"([{"name": "txtSize", "value": 5}])") },
		{ "the change refused", "ACAPI_Element_Change", 1, desk, json::parse (R"([{"name": "width", "value": 1.5}])") },
		{ "the first read failing", "ACAPI_LibraryPart_GetActParameters", 1, desk, json::parse (R"([{"name": "width", "value": 1.5}])") },
		{ "a re-read failing", "ACAPI_LibraryPart_GetActParameters", 2, desk, json::parse (R"([{"name": "width", "value": 1.5}])") },
		{ "an array re-read failing", "ACAPI_LibraryPart_GetActParameters", 3, desk, json::parse (R"([{"name": "col", "value": [1, 2, 3]}])") },
		{ "the check's read failing", "ACAPI_LibraryPart_GetActParameters", 3, desk, json::parse (R"([{"name": "width", "value": 1.5}])") },
		{ "the check's open failing", "ACAPI_LibraryPart_OpenParameters", 2, desk, json::parse (R"([{"name": "width", "value": 1.5}])") },
		{ "an item change failing", "ACAPI_LibraryPart_ChangeAParameter", 2, desk, json::parse (R"([{"name": "col", "value": [1, 2, 3]}])") },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		// A fault whose call was not reached in the case before would still be armed and could
		// strike in this one.
		acstub::ClearFaults ();
		// The balance is judged from the recorded calls, so those of earlier cases must not be
		// mixed in.
		acstub::ClearCallLog ();
		if (c.fault != nullptr)
			acstub::InjectFault (c.fault, APIERR_GENERAL, acstub::FaultMode::Nth, c.nth);
		// Runs the whole command on one element, so the freeing is tested on the path that real
		// input takes.
		const json answer = ExecuteDirectly<SetGDLParametersOfElementsCommand> (
			{ { "elementsWithGDLParameters", { { { "elementId", { { "guid", c.element } } }, { "gdlParameters", c.changes } } } } });
		// A failure is reported as the result of its element, not by leaving the result out.
		ASSERT_EQ (answer["executionResults"].size (), 1u) << answer.dump ();
		// Compares addresses to find the first case, which works because c is a reference into the
		// table; with a copy the addresses would not match.
		EXPECT_EQ (answer["executionResults"][0]["success"], &c == &cases[0]) << answer.dump ();	// only the first one succeeds
		ExpectParameterListsBalanced (handles, c.fault);
	}
	// Disarms the fault of the last case, which the loop itself clears just at the start of a next
	// one.
	acstub::ClearFaults ();
}

}
