// The stand-in's GDL parameter lists: stored records with arrays and descriptions, the open list of
// an element or a part, value lists, parameter scripts, the label's text size and the project file.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

using acstub::StoredAddPar;

// Compares names exactly, case included, and returns the first match or null. The pointer leads
// into the given list, so with a temporary list it is good only until the end of that full
// expression.
const StoredAddPar* FindIn (const std::vector<StoredAddPar>& list, const char* name)
{
	for (const StoredAddPar& par : list)
		if (std::strcmp (par.name, name) == 0)
			return &par;
	return nullptr;
}

class ParameterSessionTest : public ::testing::Test {
protected:
	// Builds one part with sizes A 2.0 and B 0.5, one object placed from it at ratio 1.5, and a
	// wall that has no parameters to open. Many expected numbers below come from these values.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// A and B stand in front of the parameters given here, so counting from 0 puts legs at 2,
		// turn at 3 and offsets at 9. Inserting a parameter earlier in the list shifts the places
		// that the handle test reads directly.
		table = acstub::AddLibraryPart (APILib_ObjectID, "Test Table", 2.0, 0.5, {
			acstub::MakeAddPar ("legs", APIParT_Integer, 4),
			StoredAddPar (acstub::MakeAddPar ("turn", APIParT_Angle, 15)).Described ("Turn", "Turned a little").WithFlags (API_ParFlg_BoldName),
			acstub::MakeAddPar ("sep", APIParT_Separator, 0),
			acstub::MakeAddPar ("pen", APIParT_PenCol, 3),
			acstub::MakeAddPar ("legsPen", APIParT_PenCol, 5),
			acstub::MakeAddPar ("label", APIParT_CString, 0, "Dining"),
			acstub::MakeAddPar ("grade", APIParT_Integer, 2),
			acstub::MakeArrayPar ("offsets", APIParT_Length, 3, 2, { 1, 2, 3, 4, 5, 6 }).WithItemDescriptions ({ "a", "b", "c", "d", "e", "f" }),
			acstub::MakeTextArrayPar ("names", 2, 1, { GS::UniString ("Left"), GS::UniString (u"\u00c5ngstr\u00f6m") }),
			acstub::MakeAddPar ("area", APIParT_RealNum, 0),
		});
		// These calls need the index just returned for the part. They limit legs to 3 through 8,
		// let label take texts outside its list, and lock grade so that a change to it is refused.
		acstub::SetParameterValueList (table, "legs", { false, false, {}, { acstub::ValueListRange (3, 8) } });
		acstub::SetParameterValueList (table, "label", { false, true, { u"Dining", u"Desk" }, {} });
		acstub::SetParameterValueList (table, "grade", { true, false, {}, { acstub::ValueListSingle (1), acstub::ValueListSingle (2, "Two") } });
		// Makes area the product of A and B, so the part's defaults give 2.0 x 0.5 = 1.0 and the
		// placed object gives 3.0 x 0.75 = 2.25 once the script has run.
		acstub::AddDerivedParameter (table, "area", "A", "B");
		API_Element object = acstub::MakeElement (API_ObjectID);
		object.object.libInd = table;
		object.object.xRatio = 1.5;		// a ratio of the part's sizes: 3 x 0.75
		object.object.yRatio = 1.5;
		acstub::ElementMemoData memo;
		memo.params = acstub::LibraryPartDefaults (table);
		placed = acstub::AddElement (object, memo);
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		// The count is taken after all the setup, so a test can compare with it at its end to see
		// that every handle it received was freed. Clearing the log next leaves only the test's
		// own calls to be counted.
		handles = acstub::LiveHandleCount ();
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// An element is named by its guid, with libInd left at -1; a part's defaults are named by
	// APINULLGuid and the part's index. The type says object even for the wall, so its refusal
	// rests on the stored element and not on this field.
	static API_ParamOwnerType Owner (const API_Guid& guid, Int32 libInd = -1)
	{
		API_ParamOwnerType owner {};
		owner.libInd = libInd;
		owner.type = API_ElemType (API_ObjectID);
		owner.guid = guid;
		return owner;
	}

	// Indices of 0, 0 address a single value, while array items count from 1. Numbers go in value
	// and texts in text, and both fields are filled whatever the parameter's type.
	static GSErrCode Change (const char* name, double value, Int32 ind1 = 0, Int32 ind2 = 0, const char16_t* text = nullptr)
	{
		API_ChangeParamType change {};
		// The struct starts zeroed and the copy stops one short of the field, so the name keeps
		// its closing zero even when it fills the field.
		std::strncpy (change.name, name, sizeof (change.name) - 1);
		change.ind1 = ind1;
		change.ind2 = ind2;
		change.realValue = value;
		change.uStrValue = const_cast<GS::uchar_t*> (reinterpret_cast<const GS::uchar_t*> (text));
		return ACAPI_LibraryPart_ChangeAParameter (&change);
	}

	// The open list as GetActParameters hands it out, its handle freed again.
	static std::vector<StoredAddPar> ActList (double* a = nullptr, double* b = nullptr)
	{
		API_GetParamsType got {};
		EXPECT_EQ (ACAPI_LibraryPart_GetActParameters (&got), NoError);
		// The records are copied out of the handle before it is disposed, so the returned list
		// stays usable and the caller has nothing to free.
		std::vector<StoredAddPar> list = acstub::StoredParsFromHandle (got.params);
		EXPECT_EQ (ACAPI_DisposeAddParHdl (&got.params), NoError);
		if (a != nullptr)
			*a = got.a;
		if (b != nullptr)
			*b = got.b;
		return list;
	}

	// Reads the element's record in the project, not the open list, so changes that have not been
	// applied do not show here. An element without parameters gives an empty list.
	static std::vector<StoredAddPar> StoredList (const API_Guid& guid)
	{
		API_Element element {};
		acstub::ElementMemoData memo;
		EXPECT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		return memo.params.value_or (std::vector<StoredAddPar> {});
	}

	Int32 table = 0;
	API_Guid placed {};
	API_Guid wall {};
	Int64 handles = 0;
};

TEST_F (ParameterSessionTest, HandlesCarryArraysAndDescriptionsAndAreFreedWithTheList)
{
	std::vector<StoredAddPar> defaults = acstub::LibraryPartDefaults (table);
	API_AddParType** handle = nullptr;
	ASSERT_EQ (acstub::StoredParsToHandle (defaults, &handle), NoError);
	// This reference, like turn below, points into the handle's block and must not be used after
	// the handle is disposed.
	const API_AddParType& offsets = (*handle)[9];
	ASSERT_STREQ (offsets.name, "offsets");
	EXPECT_EQ (offsets.typeMod, API_ParArray);
	// Three rows of two doubles share one block, stored row by row. Position 3 is therefore row 2,
	// column 2, which holds 4.0.
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (offsets.value.array)), static_cast<GSSize> (6 * sizeof (double)));
	EXPECT_EQ (reinterpret_cast<const double*> (*offsets.value.array)[3], 4.0);
	// Item descriptions are packed one after another, each with its closing zero. "a" and its zero
	// take two characters, so the second description starts at offset 2.
	EXPECT_EQ (std::u16string (reinterpret_cast<const char16_t*> (*offsets.paramDescriptions) + 2), u"b");
	const API_AddParType& turn = (*handle)[3];
	EXPECT_EQ (std::u16string (turn.valueDescription), u"Turned a little");
	EXPECT_EQ (turn.flags, API_ParFlg_BoldName);
	EXPECT_EQ (turn.index, 3) << "records are numbered by their place";

	const std::vector<StoredAddPar> back = acstub::StoredParsFromHandle (handle);
	const StoredAddPar* names = FindIn (back, "names");
	ASSERT_NE (names, nullptr);
	EXPECT_EQ (names->arrayTexts, (std::vector<std::u16string> { u"Left", u"\u00c5ngstr\u00f6m" }));
	EXPECT_EQ (FindIn (back, "offsets")->itemDescriptions.size (), 6u);
	EXPECT_EQ (FindIn (back, "offsets")->value.array, nullptr) << "a stored record holds no handle";
	// One call frees the list along with the array and description handles hanging from its
	// records, which is why the live count returns to its starting value.
	EXPECT_EQ (ACAPI_DisposeAddParHdl (&handle), NoError);
	EXPECT_EQ (handle, nullptr);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
}

TEST_F (ParameterSessionTest, BlocksShorterThanTheirArrayAreReadOnlyAsFarAsTheyGo)
{
	// The record claims three texts, but the block ends inside the second: a, zero, b. Reading has
	// to stop at the block's size, so b is taken without a closing zero and no third text is made
	// up.
	API_AddParType record = acstub::MakeAddPar ("names", APIParT_CString, 0);
	record.typeMod = API_ParArray;
	record.dim1 = 3;
	record.dim2 = 1;
	record.value.array = BMAllocateHandle (3 * sizeof (char16_t), ALLOCATE_CLEAR, 0);	// "ab" without its zero
	reinterpret_cast<char16_t*> (*record.value.array)[0] = u'a';
	reinterpret_cast<char16_t*> (*record.value.array)[1] = 0;
	reinterpret_cast<char16_t*> (*record.value.array)[2] = u'b';
	// A handle of size 0 is not the same as no handle: it exists, has nothing to read, and must
	// give an empty list of descriptions.
	record.paramDescriptions = BMAllocateHandle (0, ALLOCATE_CLEAR, 0);
	const StoredAddPar stored (record);
	EXPECT_EQ (stored.arrayTexts, (std::vector<std::u16string> { u"a", u"b" }));
	EXPECT_TRUE (stored.itemDescriptions.empty ());
	// These handles were allocated by hand and belong to the test, so it frees each one itself.
	BMKillHandle (&record.value.array);
	BMKillHandle (&record.paramDescriptions);
}

TEST_F (ParameterSessionTest, AnElementsListOpensWithItsSizesAndChangesStayInTheOpenList)
{
	API_ParamOwnerType owner = Owner (placed);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	EXPECT_TRUE (acstub::IsParameterListOpen ());
	// Two views of the same size: a is the element's ratio 1.5, while parameter A is the ratio
	// times the part's size, 1.5 x 2.0 = 3.0. For B it is 1.5 x 0.5 = 0.75.
	double a = 0, b = 0;
	std::vector<StoredAddPar> list = ActList (&a, &b);
	EXPECT_EQ (a, 1.5) << "the size fields as the record holds them";
	EXPECT_EQ (FindIn (list, "A")->value.real, 3.0) << "A is the placed size";
	EXPECT_EQ (FindIn (list, "B")->value.real, 0.75);

	// Item 2, 2 of an array with two columns lands at (2 - 1) x 2 + (2 - 1) = 3 in the flat list,
	// so the 4 there becomes 9.5 and its neighbours stay.
	EXPECT_EQ (Change ("offsets", 9.5, 2, 2), NoError);
	EXPECT_EQ (Change ("names", 0, 2, 1, u"Right"), NoError);
	EXPECT_EQ (Change ("label", 0, 0, 0, u"Desk"), NoError);
	// Setting A also moves the ratio: 4.0 / 2.0 = 2.0 is what GetActParameters hands out as a
	// afterwards.
	EXPECT_EQ (Change ("A", 4.0), NoError);
	list = ActList (&a, &b);
	EXPECT_EQ (FindIn (list, "offsets")->arrayValues, (std::vector<double> { 1, 2, 3, 9.5, 5, 6 }));
	EXPECT_EQ (FindIn (list, "names")->arrayTexts[1], u"Right");
	EXPECT_EQ (std::u16string (FindIn (list, "label")->value.uStr), u"Desk");
	EXPECT_EQ (a, 2.0) << "a follows A as a ratio of the part's A";
	EXPECT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
	EXPECT_FALSE (acstub::IsParameterListOpen ());
	EXPECT_EQ (FindIn (StoredList (placed), "offsets")->arrayValues[3], 4.0) << "closing drops what was not applied";
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
}

TEST_F (ParameterSessionTest, AppliedWithTheElementArraysAndDescriptionsSurvive)
{
	API_ParamOwnerType owner = Owner (placed);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	// Item 3, 1 is position (3 - 1) x 2 + 0 = 4, where the stored value is 5.
	ASSERT_EQ (Change ("offsets", 7.0, 3, 1), NoError);
	API_GetParamsType got {};
	// The list has to be fetched before closing, since closing drops the open one. The fetched
	// handle is separate from it and stays usable after the close.
	ASSERT_EQ (ACAPI_LibraryPart_GetActParameters (&got), NoError);
	ASSERT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
	API_Element element {};
	element.header.guid = placed;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	// The mask is left empty and only APIMemoMask_AddPars is passed, so the parameter list is the
	// one thing this change asks for.
	API_Element mask {};
	API_ElementMemo memo {};
	// From here the memo holds the handle, and disposing the memo frees it. Disposing got.params
	// as well would free the same handle twice.
	memo.params = got.params;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&element, &mask, &memo, APIMemoMask_AddPars, true); }), NoError);
	ACAPI_DisposeElemMemoHdls (&memo);

	// A second memo reads the list back from the project, so the checks see what was stored and
	// not the handle that was sent.
	API_ElementMemo read {};
	ASSERT_EQ (ACAPI_Element_GetMemo (placed, &read, APIMemoMask_AddPars), NoError);
	const std::vector<StoredAddPar> list = acstub::StoredParsFromHandle (read.params);
	ACAPI_DisposeElemMemoHdls (&read);
	EXPECT_EQ (FindIn (list, "offsets")->arrayValues[4], 7.0);
	EXPECT_EQ (FindIn (list, "offsets")->itemDescriptions[5], u"f");
	EXPECT_EQ (FindIn (list, "names")->arrayTexts[1], u"\u00c5ngstr\u00f6m");
	EXPECT_EQ (std::u16string (FindIn (list, "turn")->valueDescription), u"Turned a little");
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
}

TEST_F (ParameterSessionTest, RefusalsByCase)
{
	// Adding a wall and removing it again yields a well-formed guid that no longer belongs to an
	// element.
	API_ParamOwnerType missing = Owner (acstub::AddWall ({ 0, 1 }, { 1, 1 }, 0.2, 3.0));
	acstub::RemoveElement (missing.guid);
	API_ParamOwnerType ofWall = Owner (wall);
	// The same wrong index is refused in two ways. Next to an element's guid it contradicts the
	// element's own part and gives APIERR_BADPARS; alone it names no part and gives
	// APIERR_BADINDEX.
	API_ParamOwnerType otherPart = Owner (placed, table + 1);
	API_ParamOwnerType noPart = Owner (APINULLGuid, table + 1);
	EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (&missing), APIERR_BADID);
	EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (&ofWall), APIERR_BADID);
	EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (&otherPart), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (&noPart), APIERR_BADINDEX);
	EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (nullptr), APIERR_BADPARS);
	// The five refused calls above left no list open, so reading and changing both fail before any
	// parameter name is looked at.
	API_GetParamsType got {};
	EXPECT_EQ (ACAPI_LibraryPart_GetActParameters (&got), APIERR_GENERAL) << "nothing is open";
	EXPECT_EQ (Change ("legs", 5), APIERR_GENERAL);

	API_ParamOwnerType owner = Owner (placed);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	// The array has three rows and two columns, so 4, 1 and 1, 3 each lie one step outside, 1, 0
	// lies one step below, and 3, 2 is the last item that is accepted.
	const struct {
		const char* name;
		Int32 ind1, ind2;
		GSErrCode expected;
	} cases[] = {
		{ "nothing", 0, 0, APIERR_BADPARS },
		{ "LEGS", 0, 0, APIERR_BADPARS },		// names compare exactly
		{ "sep", 0, 0, APIERR_BADPARS },		// separators are no parameters
		{ "offsets", 0, 0, APIERR_BADPARS },	// an array takes items
		{ "offsets", 4, 1, APIERR_BADPARS },
		{ "offsets", 1, 3, APIERR_BADPARS },
		{ "offsets", 1, 0, APIERR_BADPARS },
		{ "legs", 1, 1, APIERR_BADPARS },		// a single value takes no item
		{ "grade", 0, 0, APIERR_BADVALUE },		// locked
		{ "offsets", 3, 2, NoError },
	};
	for (const auto& c : cases)
		EXPECT_EQ (Change (c.name, 1.0, c.ind1, c.ind2), c.expected) << c.name << " " << c.ind1 << "," << c.ind2;
	// The refused change left grade at 2.0, although the 1.0 that was sent is one of the values in
	// its list. The lock decides, not the list.
	EXPECT_EQ (FindIn (ActList (), "grade")->value.real, 2.0);
	API_GetParamValuesType values {};
	values.index = 999;
	EXPECT_EQ (ACAPI_LibraryPart_GetParamValues (&values), APIERR_BADINDEX);
	EXPECT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
}

TEST_F (ParameterSessionTest, TheScriptClampsIntoTheRangeAndRecomputesTheArea)
{
	API_ParamOwnerType owner = Owner (APINULLGuid, table);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError) << "the part's defaults";
	// A value outside 3 through 8 is not an error: the call returns NoError and the script moves
	// it to the nearer end, so 12 becomes 8 and 1 becomes 3. A caller has to read the list again
	// to learn what was kept.
	for (const auto& [given, kept] : { std::pair { 12.0, 8.0 }, { 1.0, 3.0 }, { 5.0, 5.0 } }) {
		ASSERT_EQ (Change ("legs", given), NoError);
		EXPECT_EQ (FindIn (ActList (), "legs")->value.real, kept) << given;
	}
	// With B at its default 0.5, area becomes 3.0 x 0.5 = 1.5 without being set itself.
	ASSERT_EQ (Change ("A", 3.0), NoError);
	double a = 0;
	std::vector<StoredAddPar> list = ActList (&a);
	EXPECT_EQ (FindIn (list, "area")->value.real, 1.5);
	EXPECT_EQ (a, 3.0) << "a part's defaults hold sizes";
	// Writing a derived parameter is accepted, but the script runs after the change and puts the
	// product of A and B back.
	ASSERT_EQ (Change ("area", 99.0), NoError);
	EXPECT_EQ (FindIn (ActList (), "area")->value.real, 1.5) << "a derived value is computed again";
	EXPECT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
}

TEST_F (ParameterSessionTest, ValueListsByKind)
{
	API_ParamOwnerType owner = Owner (placed);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	const std::vector<StoredAddPar> list = ActList ();
	// Looks the parameter up by name and asks with the index stored in its record. The result
	// carries handles that the caller has to free. An unknown name would dereference null here.
	const auto valuesOf = [&] (const char* name) {
		API_GetParamValuesType values {};
		values.index = FindIn (list, name)->index;
		EXPECT_EQ (ACAPI_LibraryPart_GetParamValues (&values), NoError) << name;
		return values;
	};
	API_GetParamValuesType label = valuesOf ("label");
	EXPECT_EQ (label.nVals, 2);
	EXPECT_TRUE (label.canCustom);
	ASSERT_NE (label.strValues, nullptr);
	// The texts are packed with their closing zeros: "Dining" takes six characters and a zero, so
	// "Desk" starts at offset 7.
	EXPECT_EQ (std::u16string (reinterpret_cast<const char16_t*> (*label.strValues) + 7), u"Desk");
	API_GetParamValuesType grade = valuesOf ("grade");
	EXPECT_TRUE (grade.locked);
	EXPECT_FALSE (grade.canCustom);
	ASSERT_EQ (grade.nVals, 2);
	EXPECT_EQ ((*grade.numValues)[1].value, 2.0);
	EXPECT_EQ (std::u16string ((*grade.numValues)[1].description), u"Two");
	API_GetParamValuesType legs = valuesOf ("legs");
	// A range is one entry, not one for each number in it, and the two flags say that both ends, 3
	// and 8, belong to it.
	ASSERT_EQ (legs.nVals, 1);
	EXPECT_EQ ((*legs.numValues)[0].flags, API_VLNumFlag_LowerEqual | API_VLNumFlag_UpperEqual);
	// Pens come back as a bare count with no handles, so this result is left out of the freeing
	// loop below.
	API_GetParamValuesType pen = valuesOf ("pen");
	EXPECT_EQ (pen.nVals, 255) << "every pen of the table";
	EXPECT_EQ (pen.strValues, nullptr);
	EXPECT_EQ (pen.numValues, nullptr);
	EXPECT_EQ (valuesOf ("turn").nVals, 0);
	for (API_GetParamValuesType* values : { &label, &grade, &legs }) {
		BMKillHandle (&values->strValues);
		// BMKillHandle takes the address of a GSHandle, so the typed handle goes through a local
		// first. Only that local is reset by the call; values->numValues keeps its old address and
		// must not be used again.
		GSHandle numbers = reinterpret_cast<GSHandle> (values->numValues);
		BMKillHandle (&numbers);
	}
	EXPECT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
}

TEST_F (ParameterSessionTest, OpeningAgainReplacesTheListAndEveryCallIsLogged)
{
	API_ParamOwnerType owner = Owner (placed);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	// This change is never applied. The second open reads the element's record again, so legs is
	// back at 4.
	ASSERT_EQ (Change ("legs", 6), NoError);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	EXPECT_EQ (FindIn (ActList (), "legs")->value.real, 4.0);
	ASSERT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
	// The calls are counted before the fault is injected, so the failing open at the end is not
	// among the two. For ChangeAParameter the log's key is the parameter's name.
	const auto opened = acstub::GetCalls ("ACAPI_LibraryPart_OpenParameters");
	ASSERT_EQ (opened.size (), 2u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_LibraryPart_CloseParameters").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_LibraryPart_ChangeAParameter").front ().key, "legs");
	EXPECT_EQ (acstub::GetCalls ("ACAPI_LibraryPart_GetActParameters").size (), 1u);
	// The earlier list was closed above, and the failing open must not leave a new one behind.
	acstub::InjectFault ("ACAPI_LibraryPart_OpenParameters", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), APIERR_GENERAL);
	EXPECT_FALSE (acstub::IsParameterListOpen ());
}

TEST_F (ParameterSessionTest, ASymbolLabelsTextSizeFollowsItsTextSettings)
{
	// The size parameter defaults to 2.0 in the part, while the label's own text size is set to
	// 3.5 and the list sent later says 9.0. Three different numbers show which one wins.
	const Int32 part = acstub::AddLibraryPart (APILib_LabelID, "Test Label", 0, 0,
		{ acstub::MakeAddPar (acstub::LabelTextSizeParameter, APIParT_RealNum, 2.0), acstub::MakeAddPar ("text", APIParT_CString, 0, "x") });
	API_Element label = acstub::MakeElement (API_LabelID);
	label.label.labelClass = APILblClass_Symbol;
	label.label.libInd = part;
	label.label.textSize = 3.5;
	acstub::ElementMemoData labelMemo;
	labelMemo.params = acstub::LibraryPartDefaults (part);
	const API_Guid guid = acstub::AddElement (label, labelMemo);

	std::vector<StoredAddPar> list = StoredList (guid);
	for (StoredAddPar& par : list) {
		if (std::strcmp (par.name, acstub::LabelTextSizeParameter) == 0)
			par.value.real = 9.0;
		// The copy writes just the one character of "y" and adds no closing zero. It relies on the
		// old text "x" having the same length, so that the zero already behind it still ends the
		// text.
		if (std::strcmp (par.name, "text") == 0)
			std::u16string (u"y").copy (reinterpret_cast<char16_t*> (par.value.uStr), 2);
	}
	API_ElementMemo memo {};
	ASSERT_EQ (acstub::StoredParsToHandle (list, &memo.params), NoError);
	API_Element element {};
	element.header.guid = guid;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	API_Element mask {};
	// Both edits travel in one list. The label's text size of 3.5 overrides the 9.0 for its own
	// parameter, while the rest of the list is stored as sent.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&element, &mask, &memo, APIMemoMask_AddPars, true); }), NoError);
	ACAPI_DisposeElemMemoHdls (&memo);
	const std::vector<StoredAddPar> stored = StoredList (guid);
	EXPECT_EQ (FindIn (stored, acstub::LabelTextSizeParameter)->value.real, 3.5) << "the written value is not kept";
	EXPECT_EQ (std::u16string (FindIn (stored, "text")->value.uStr), u"y") << "the other changes stay";
}

TEST_F (ParameterSessionTest, RunningTheScriptSettlesTheStoredListInAnUndoableStep)
{
	// The list is written straight into the project with legs above its range and area at 0, which
	// leaves the script something to correct.
	std::vector<StoredAddPar> list = StoredList (placed);
	for (StoredAddPar& par : list) {
		if (std::strcmp (par.name, "legs") == 0)
			par.value.real = 20;
		if (std::strcmp (par.name, "area") == 0)
			par.value.real = 0;
	}
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (placed, element, &memo));
	memo.params = list;
	ASSERT_TRUE (acstub::SetStoredElement (element, memo));

	API_Elem_Head head {};
	head.guid = placed;
	// Outside an undoable command the call is refused, and the same call with the same head
	// succeeds inside one.
	EXPECT_EQ (ACAPI_LibraryManagement_RunGDLParScript (&head, 0), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Run", [&] { return ACAPI_LibraryManagement_RunGDLParScript (&head, 0); }), NoError);
	const std::vector<StoredAddPar> settled = StoredList (placed);
	// 20 is brought down to the upper end of the range, and area is computed from the placed
	// sizes, not from the part's 2.0 and 0.5.
	EXPECT_EQ (FindIn (settled, "legs")->value.real, 8.0);
	EXPECT_EQ (FindIn (settled, "area")->value.real, 3.0 * 0.75);
	// The wall is tried inside an undoable command, so the refusal comes from the element and not
	// from a missing undo step. Refused calls are logged too, which makes three.
	head.guid = wall;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Run", [&] { return ACAPI_LibraryManagement_RunGDLParScript (&head, 0); }), APIERR_BADID);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_LibraryManagement_RunGDLParScript").size (), 3u);
}

TEST_F (ParameterSessionTest, ArraysDescriptionsAndScriptsComeBackFromTheProjectFile)
{
	const std::string text = acstub::SaveProjectText ();
	// Emptying the project first means that whatever is found afterwards was read from the text.
	// The guid and the part's index from the setup must still fit, since both are used again
	// below.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	const std::vector<StoredAddPar> list = StoredList (placed);
	const StoredAddPar* offsets = FindIn (list, "offsets");
	ASSERT_NE (offsets, nullptr);
	EXPECT_TRUE (offsets->IsArray ());
	EXPECT_EQ (offsets->arrayValues, (std::vector<double> { 1, 2, 3, 4, 5, 6 }));
	EXPECT_EQ (offsets->itemDescriptions.size (), 6u);
	EXPECT_EQ (FindIn (list, "names")->arrayTexts[1], u"\u00c5ngstr\u00f6m");
	EXPECT_EQ (FindIn (list, "turn")->flags, API_ParFlg_BoldName);
	EXPECT_EQ (std::u16string (FindIn (acstub::LibraryPartDefaults (table), "turn")->valueDescription), u"Turned a little");
	// Saving what was just opened gives the same text, so a field lost or altered on the way in
	// and written to the file would show here even without a check of its own.
	EXPECT_EQ (acstub::SaveProjectText (), text);

	API_ParamOwnerType owner = Owner (APINULLGuid, table);
	ASSERT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
	EXPECT_EQ (Change ("grade", 1), APIERR_BADVALUE) << "the lock comes back";
	// With A at its default 2.0, area becomes 2.0 x 2.0 = 4.0, so the rule that links the three
	// parameters was read back as well as their values.
	ASSERT_EQ (Change ("B", 2.0), NoError);
	EXPECT_EQ (FindIn (ActList (), "area")->value.real, 4.0) << "so does the derived area";
	EXPECT_EQ (ACAPI_LibraryPart_CloseParameters (), NoError);
}

}

// Placed parts with equal lists hold one block of them; a change of one element's list reaches
// that element alone, and undo brings its own list back.
TEST_F (ParameterSessionTest, EqualListsShareOneBlockThatAChangeLeavesToTheOthers)
{
	// Differs from the placed object in position only; its parameter list is equal, and that
	// equality is what lets the two share a block.
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = table;
	object.object.pos = { 4.0, 0.0 };
	object.object.xRatio = 1.5;
	object.object.yRatio = 1.5;
	acstub::ElementMemoData memo;
	memo.params = acstub::LibraryPartDefaults (table);
	const API_Guid second = acstub::AddElement (object, memo);
	// Returns the address of the list inside the project's record, for comparison alone.
	// std::as_const selects the const dereference, so looking at the block asks for read access
	// and not for a list to write to.
	const auto blockOf = [] (const API_Guid& guid) {
		return &*std::as_const (acstub::model::FindElement (acstub::model::TheSession ().project, guid)->memo.params);
	};
	EXPECT_EQ (blockOf (second), blockOf (placed));
	// StoredList returns a copy, so editing list below touches neither element until the change is
	// sent.
	const std::vector<StoredAddPar> was = StoredList (placed);

	std::vector<StoredAddPar> list = was;
	for (StoredAddPar& par : list)
		if (std::strcmp (par.name, "legs") == 0)
			par.value.real = 6;
	API_ElementMemo changed {};
	ASSERT_EQ (acstub::StoredParsToHandle (list, &changed.params), NoError);
	API_Element element {};
	element.header.guid = second;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	API_Element mask {};
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&element, &mask, &changed, APIMemoMask_AddPars, true); }), NoError);
	ACAPI_DisposeElemMemoHdls (&changed);
	EXPECT_EQ (FindIn (StoredList (second), "legs")->value.real, 6.0);
	EXPECT_EQ (FindIn (StoredList (placed), "legs")->value.real, 4.0) << "the other element keeps its list";
	EXPECT_EQ (FindIn (acstub::LibraryPartDefaults (table), "legs")->value.real, 4.0) << "and so does the part";
	// After the change the addresses differ: the second element has a block of its own, while the
	// first and the part keep the old values.
	EXPECT_NE (blockOf (second), blockOf (placed));

	// Undo restores the second element's 4.0 and must leave the first at 4.0 too. The check is on
	// values only and does not ask whether the block is shared again.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (FindIn (StoredList (second), "legs")->value.real, 4.0);
	EXPECT_EQ (FindIn (StoredList (placed), "legs")->value.real, 4.0);
}
