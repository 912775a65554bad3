// The stand-in's library parts: reading a part by index, its defaults, and the project file.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "InputOutput/Location.hpp"
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr const char* CabinetUnID = "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";

// Each test starts from a host with one loaded part, a cabinet of 0.6 by 0.4 with one extra
// parameter of 0.9. It is added directly, without a sample project, so a part added next gets
// index 2.
class LibraryPartCallTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		cabinet = acstub::AddLibraryPart (APILib_ObjectID, "Cabinet", 0.6, 0.4, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.9) }, CabinetUnID);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	Int32 cabinet = 0;
};

TEST_F (LibraryPartCallTest, APartIsReadByItsIndex)
{
	API_LibPart part {};
	part.index = cabinet;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
	// The part's file comes with it, the caller's to delete.
	const std::unique_ptr<IO::Location> location (part.location);
	ASSERT_NE (location, nullptr);
	EXPECT_EQ (part.typeID, APILib_ObjectID);
	EXPECT_EQ (std::u16string (part.docu_UName), u"Cabinet");
	EXPECT_STREQ (part.ownUnID, CabinetUnID);
	EXPECT_EQ (part.parentUnID[0], '{') << "a fresh parent id";
}

TEST_F (LibraryPartCallTest, AnIndexNamingNoPartFailsAndLeavesTheRecordAsGiven)
{
	// Indices start at 1, so these are two values below the range and the first one above it.
	for (Int32 index : { -1, 0, cabinet + 1 }) {
		API_LibPart part {};
		part.index = index;
		// The x is a marker: a call that cleared or filled the record before checking the index
		// would overwrite it.
		part.ownUnID[0] = 'x';
		EXPECT_EQ (ACAPI_LibraryPart_Get (&part), APIERR_BADINDEX) << index;
		EXPECT_EQ (part.index, index);
		EXPECT_EQ (part.ownUnID[0], 'x');
		EXPECT_EQ (part.docu_UName[0], 0);
	}
}

TEST_F (LibraryPartCallTest, DefaultsComeWithAParameterHandleTheCallerFrees)
{
	// The count of live handles is taken before the call and compared after the disposal, so a
	// handle left behind by either call fails the test.
	const Int64 handles = acstub::LiveHandleCount ();
	double a = 0.0, b = 0.0;
	Int32 count = 0;
	API_AddParType** params = nullptr;
	ASSERT_EQ (ACAPI_LibraryPart_GetParams (cabinet, &a, &b, &count, &params), NoError);
	EXPECT_EQ (a, 0.6);
	EXPECT_EQ (b, 0.4);
	// The two sizes A and B come first as parameters of their own, followed by the part's single
	// added one, which makes three.
	ASSERT_EQ (count, 3);
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (params)), static_cast<GSSize> (3 * sizeof (API_AddParType)));
	EXPECT_STREQ ((*params)[0].name, "A");
	EXPECT_STREQ ((*params)[1].name, "B");
	EXPECT_STREQ ((*params)[2].name, "ZZYZX");
	EXPECT_EQ ((*params)[2].value.real, 0.9);
	ASSERT_EQ (ACAPI_DisposeAddParHdl (&params), NoError);
	EXPECT_EQ (params, nullptr);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	EXPECT_EQ (ACAPI_LibraryPart_GetParams (cabinet + 1, &a, &b, &count, &params), APIERR_BADINDEX);
}

TEST_F (LibraryPartCallTest, CallsAreLoggedAndFailOnRequest)
{
	// The fault is bound to the cabinet's index as its key and is used up by one call, so the same
	// request works the second time.
	acstub::InjectFault ("ACAPI_LibraryPart_Get", APIERR_GENERAL, acstub::FaultMode::Next, 1, std::to_string (cabinet));
	API_LibPart part {};
	part.index = cabinet;
	EXPECT_EQ (ACAPI_LibraryPart_Get (&part), APIERR_GENERAL);
	EXPECT_EQ (part.docu_UName[0], 0);
	EXPECT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
	delete part.location;
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_LibraryPart_Get");
	// The failed call is in the log as well, under the same key as the one that succeeded.
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, std::to_string (cabinet));
}

TEST_F (LibraryPartCallTest, PlacedOpeningsStartFromTheirPartsDefaults)
{
	const Int32 window = acstub::AddLibraryPart (APILib_WindowID, "Window", 1.0, 1.5, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 1.5) });
	// The openings placed below refer to part 2 without being told so, which makes this index a
	// precondition of the test and not just a check.
	ASSERT_EQ (window, 2);
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	acstub::AddWallOpening (API_DoorID, wall, 1.0, 0.9, 2.1, 0.0);	// a door names part 2 too
	const API_Guid opening = acstub::AddWallOpening (API_WindowID, wall, 3.0, 1.0, 1.5, 0.9);
	acstub::ElementMemoData memo;
	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (opening, element, &memo));
	ASSERT_TRUE (memo.params.has_value ());
	// Three parameters again: A, B and the window's own, copied from the part although the call
	// that placed the opening gave none.
	ASSERT_EQ (memo.params->size (), 3u);
	EXPECT_STREQ ((*memo.params)[2].name, "ZZYZX");
}

TEST_F (LibraryPartCallTest, ACreatedObjectStartsFromItsPartsDefaultsUnlessGivenItsOwn)
{
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = cabinet;
	// Creating an element has to happen inside an undoable command. Passing no memo is what makes
	// the host fill in the part's defaults.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place", [&] { return ACAPI_Element_Create (&object, nullptr); }), NoError);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (object.header.guid, &memo, APIMemoMask_AddPars), NoError);
	ASSERT_NE (memo.params, nullptr);
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.params)), static_cast<GSSize> (3 * sizeof (API_AddParType)));
	EXPECT_STREQ ((*memo.params)[2].name, "ZZYZX");
	ACAPI_DisposeElemMemoHdls (&memo);

	API_ElementMemo own {};
	// The handle has room for exactly one parameter, because the number of parameters is read from
	// the handle's size.
	own.params = reinterpret_cast<API_AddParType**> (BMAllocateHandle (sizeof (API_AddParType), 0, 0));
	**own.params = acstub::MakeAddPar ("ZZYZX", APIParT_Length, 2.0);
	API_Element second = acstub::MakeElement (API_ObjectID);
	second.object.libInd = cabinet;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place", [&] { return ACAPI_Element_Create (&second, &own); }), NoError);
	// The caller's handles are freed before the element is read back, so the value found below is
	// the host's own copy.
	ACAPI_DisposeElemMemoHdls (&own);
	ASSERT_EQ (ACAPI_Element_GetMemo (second.header.guid, &memo, APIMemoMask_AddPars), NoError);
	// One parameter and not three: a given list replaces the defaults as a whole and is not merged
	// with them. Its value is 2.0, not the part's 0.9.
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.params)), static_cast<GSSize> (sizeof (API_AddParType)));
	EXPECT_EQ ((*memo.params)[0].value.real, 2.0);
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (LibraryPartCallTest, PartsSurviveTheProjectFile)
{
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_NE (saved.find ("\"libraryParts\""), std::string::npos);
	// The guard below keeps a reference to this string, so the string has to be declared first:
	// locals are destroyed in reverse order, and the guard still needs the path then.
	const std::string path = ::testing::TempDir () + "LibraryPartCallTests.json";
	// The system's temporary folder is shared: the file goes on every path out of the test.
	struct RemoveAtEnd { const std::string& path; ~RemoveAtEnd () { std::remove (path.c_str ()); } } removeAtEnd { path };
	ASSERT_EQ (acstub::SaveProjectFile (path), "");
	// Empties the session, so that whatever is found after the file is opened was read from it.
	acstub::ResetProject ();
	API_LibPart part {};
	part.index = cabinet;
	EXPECT_EQ (ACAPI_LibraryPart_Get (&part), APIERR_BADINDEX) << "a fresh project loads no parts";
	ASSERT_EQ (acstub::OpenProjectFile (path), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	// The record can be used again because the failed call above left its index as it was.
	ASSERT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
	delete part.location;
	EXPECT_STREQ (part.ownUnID, CabinetUnID);
}

}

namespace {

// Copies the name without a terminator, so the record must be freshly zeroed. Over a longer name,
// the end of the old one would remain.
void SetName (API_LibPart& part, const char16_t* name)
{
	std::u16string text (name);
	std::copy (text.begin (), text.end (), part.docu_UName);
}

}

TEST_F (LibraryPartCallTest, ASearchFindsAPartByItsExactNameAndKindAndGivesALocation)
{
	struct Case {
		const char16_t* name;
		API_LibTypeID   kind;
		GSErrCode       expected;
	};
	// The cabinet is found under its own kind and when the kind is left open with API_ZombieLibID.
	// Another kind, a small first letter or a trailing space each make the search fail: names are
	// neither folded nor trimmed.
	for (const Case& c : { Case { u"Cabinet", APILib_ObjectID, NoError }, Case { u"Cabinet", API_ZombieLibID, NoError },
						   Case { u"Cabinet", APILib_WindowID, APIERR_BADNAME }, Case { u"cabinet", APILib_ObjectID, APIERR_BADNAME },
						   Case { u"Cabinet ", APILib_ObjectID, APIERR_BADNAME } }) {
		API_LibPart part {};
		part.typeID = c.kind;
		SetName (part, c.name);
		ASSERT_EQ (ACAPI_LibraryPart_Search (&part, false, true), c.expected);
		if (c.expected != NoError) {
			// A failed search allocates nothing, so there is no location to delete before going
			// on.
			EXPECT_EQ (part.location, nullptr);
			continue;
		}
		EXPECT_EQ (part.index, cabinet);
		EXPECT_STREQ (part.ownUnID, CabinetUnID);
		ASSERT_NE (part.location, nullptr);
		delete part.location;
	}
}

TEST_F (LibraryPartCallTest, ASearchFallsBackToTheUniqueIdWhenNoPartHasTheName)
{
	// Neither name belongs to a loaded part, so the id alone has to lead to the cabinet.
	for (const char16_t* name : { u"", u"Renamed Cabinet" }) {
		API_LibPart part {};
		SetName (part, name);
		std::strncpy (part.ownUnID, CabinetUnID, sizeof (part.ownUnID) - 1);
		ASSERT_EQ (ACAPI_LibraryPart_Search (&part, false, false), NoError);
		EXPECT_EQ (part.index, cabinet);
		delete part.location;
	}
	API_LibPart unknown {};
	SetName (unknown, u"Renamed Cabinet");
	std::strncpy (unknown.ownUnID, "{00000000-0000-4000-8000-000000000001}-{00000000-0000-4000-8000-000000000002}", sizeof (unknown.ownUnID) - 1);
	// With both the name and the id unknown, the error is the one for a bad name.
	EXPECT_EQ (ACAPI_LibraryPart_Search (&unknown, false, false), APIERR_BADNAME);
}

TEST_F (LibraryPartCallTest, TheMarkerParentIsThePartTheToolsMarkerDerivesFrom)
{
	const Int32 parent = acstub::AddLibraryPart (APILib_DoorMarkerID, "Parent Marker", 0, 0, { acstub::MakeAddPar ("size", APIParT_Length, 1) },
												 "{11111111-2222-4333-8444-555555555555}-{66666666-7777-4888-9999-AAAAAAAAAAAA}");
	// The marker's parent id is the same text as the own id of the part added just before. That
	// match is the whole link between the two.
	const Int32 marker = acstub::AddLibraryPart (APILib_DoorMarkerID, "Plain Marker", 0, 0, {}, nullptr,
												 "{11111111-2222-4333-8444-555555555555}-{66666666-7777-4888-9999-AAAAAAAAAAAA}");
	API_LibPart found {};
	API_Element record = acstub::MakeElement (API_ObjectID);
	record.object.libInd = cabinet;
	// The tool's default marker is an object record, and the part it names through libInd is where
	// the search for a parent starts.
	acstub::SetToolDefaultMarker (API_ElemType (API_DoorID), record, {});
	EXPECT_EQ (ACAPI_LibraryPart_GetMarkerParent (API_ElemType (API_DoorID), found), APIERR_BADID) << "the cabinet derives from no loaded part";
	record.object.libInd = marker;
	acstub::SetToolDefaultMarker (API_ElemType (API_DoorID), record, {});
	ASSERT_EQ (ACAPI_LibraryPart_GetMarkerParent (API_ElemType (API_DoorID), found), NoError);
	// The answer is the part the marker derives from, not the marker itself, although both are of
	// the same kind.
	EXPECT_EQ (found.index, parent);
	EXPECT_EQ (ACAPI_LibraryPart_GetMarkerParent (API_ElemType (API_WallID), found), APIERR_BADID) << "walls have no marker";
}
