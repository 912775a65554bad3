// The stand-in's window and door markers (kept, read, changed with ChangeExt, deleted, undone,
// never listed), the 2D hotspots of placed parts, and the locks that refuse element changes.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Runs the work as one undoable command and passes its error code through, so a single
// UndoLastStep takes back everything done in one call.
GSErrCode InStep (const std::function<GSErrCode ()>& work)
{
	return ACAPI_CallUndoableCommand ("Markers", work);
}

// A handle knows its size in bytes only, so the count is that size divided by the size of one
// entry. A null list counts as empty.
Int32 ParamCount (API_AddParType** params)
{
	return params == nullptr ? 0 : static_cast<Int32> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (params)) / sizeof (API_AddParType));
}

// The result points into the handle itself: it must be read before the memo is disposed. It is
// null when the name is not found or the list is null.
const API_AddParType* FindPar (API_AddParType** params, const char* name)
{
	for (Int32 i = 0; i < ParamCount (params); ++i)
		if (std::strcmp ((*params)[i].name, name) == 0)
			return &(*params)[i];
	return nullptr;
}

// Asks the element list as an add-on would, so it shows what commands get to see. With
// API_ZombieElemID the list covers elements of every type.
bool IsListed (const API_Guid& guid, API_ElemTypeID type)
{
	GS::Array<API_Guid> list;
	ACAPI_Element_GetElemList (API_ElemType (type), &list, 0, APINULLGuid);
	for (const API_Guid& listed : list)
		if (listed == guid)
			return true;
	return false;
}

// The base project is a wall of 10 m along the x axis, 0.3 m thick, with a window part and a
// marker part ready to place. No window exists until a test makes one.
class MarkerStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The sizes 1.2 by 1.4 are the part's A and B. The hotspot tests rely on them, and on the
		// marker part having none.
		windowPart = acstub::AddLibraryPart (APILib_WindowID, "Window", 1.2, 1.4, { acstub::MakeAddPar ("gs_frame", APIParT_Length, 0.07) });
		markerPart = acstub::AddLibraryPart (APILib_WindowMarkerID, "Marker", 0.0, 0.0,
											 { acstub::MakeAddPar ("gs_mark_size", APIParT_Length, 0.4),
											   acstub::MakeAddPar ("gs_mark_text", APIParT_CString, 0.0, "W") });
		wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// A window placed as the creation commands place one: the tool's defaults with their marker.
	API_Guid CreateWindow (bool withMarker, double objLoc = 2.0)
	{
		API_Element element {};
		element.header.type = API_ElemType (API_WindowID);
		API_ElementMemo memo {};
		API_SubElement marker {};
		// The subelement must say which kind it is before the defaults are asked for, since the
		// call receives it as one entry of a list.
		marker.subType = APISubElement_MainMarker;
		EXPECT_EQ (ACAPI_Element_GetDefaultsExt (&element, &memo, 1, &marker), NoError);
		element.window.openingBase.libInd = windowPart;
		element.window.openingBase.width = 1.2;
		element.window.openingBase.height = 1.4;
		element.window.owner = wall;
		element.window.objLoc = objLoc;
		element.window.lower = 0.9;
		marker.subElem.object.libInd = markerPart;
		// A pen set on purpose, so that a test can tell this marker's record from one with default
		// values.
		marker.subElem.object.pen = 7;
		API_AddParType** params = nullptr;
		double a = 0, b = 0;
		Int32 n = 0;
		EXPECT_EQ (ACAPI_LibraryPart_GetParams (markerPart, &a, &b, &n, &params), NoError);
		// From here the marker's memo holds the parameter list, and disposing that memo below
		// frees it.
		marker.memo.params = params;
		// The marker is passed in both cases, but a count of 0 makes the window without one.
		const GSErrCode err = InStep ([&] { return ACAPI_Element_CreateExt (&element, &memo, withMarker ? 1 : 0, &marker); });
		// Both memos are released whether or not the creation succeeded. The element's guid is
		// unaffected, as it lies in the record.
		ACAPI_DisposeElemMemoHdls (&memo);
		ACAPI_DisposeElemMemoHdls (&marker.memo);
		EXPECT_EQ (err, NoError);
		return element.header.guid;
	}

	API_Guid MarkerOf (const API_Guid& opening)
	{
		// The guid is all the caller needs to know: the loaded type decides whether the door's or
		// the window's fields are read. An opening without a marker gives APINULLGuid.
		API_Element element {};
		element.header.guid = opening;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		return element.header.type.typeID == API_DoorID ? element.door.openingBase.markerGuid : element.window.openingBase.markerGuid;
	}

	// Gives the window tool a default marker with a real part and its parameters, so that windows
	// built with AddWallOpening get one too.
	void SetToolMarker ()
	{
		API_Element marker = acstub::MakeElement (API_ObjectID);
		marker.object.libInd = markerPart;
		acstub::ElementMemoData memo;
		memo.params = acstub::LibraryPartDefaults (markerPart);
		acstub::SetToolDefaultMarker (API_ElemType (API_WindowID), marker, memo);
	}

	Int32    windowPart = 0;
	Int32    markerPart = 0;
	API_Guid wall {};
};

TEST_F (MarkerStandInTest, AWindowKeepsItsMarkerAsAnObjectOfItsOwnThatNoListShows)
{
	const API_Guid window = CreateWindow (true);
	const API_Guid marker = MarkerOf (window);
	ASSERT_NE (marker, APINULLGuid);

	API_Element record {};
	record.header.guid = marker;
	ASSERT_EQ (ACAPI_Element_Get (&record), NoError);
	EXPECT_EQ (record.header.type.typeID, API_ObjectID);
	EXPECT_EQ (record.object.libInd, markerPart);
	EXPECT_EQ (record.object.owner, window);
	EXPECT_EQ (record.object.ownerType, API_WindowID);
	EXPECT_EQ (record.object.pen, 7);
	EXPECT_DOUBLE_EQ (record.object.pos.x, 2.0) << "placed where the window sits";

	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (marker, &memo, APIMemoMask_AddPars), NoError);
	// Stops the test here if the parameter is missing, because the next line reads through the
	// pointer.
	ASSERT_NE (FindPar (memo.params, "gs_mark_size"), nullptr);
	EXPECT_DOUBLE_EQ (FindPar (memo.params, "gs_mark_size")->value.real, 0.4);
	ACAPI_DisposeElemMemoHdls (&memo);

	EXPECT_TRUE (IsListed (window, API_WindowID));
	EXPECT_FALSE (IsListed (marker, API_ObjectID));
	EXPECT_FALSE (IsListed (marker, API_ZombieElemID));
	const std::vector<API_Guid> all = acstub::GetAllElementGuids ();
	EXPECT_EQ (std::count (all.begin (), all.end (), marker), 0);

	// The marker's record placed anew is a plain object, listed like any other.
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Create (&record, nullptr); }), NoError);
	// The record still carried the marker's guid and its window as owner. Creating from it gives a
	// new guid and clears the owner, and that is why the copy is listed.
	EXPECT_NE (record.header.guid, marker);
	EXPECT_EQ (record.object.owner, APINULLGuid);
	EXPECT_TRUE (IsListed (record.header.guid, API_ObjectID));
}

TEST_F (MarkerStandInTest, WindowsWithoutAMarkerKeepANullMarkerGuid)
{
	EXPECT_EQ (MarkerOf (CreateWindow (false, 2.0)), APINULLGuid);

	// A record copied from a window with a marker does not take that marker over.
	const API_Guid withMarker = CreateWindow (true, 5.0);
	API_Element copy {};
	copy.header.guid = withMarker;
	ASSERT_EQ (ACAPI_Element_Get (&copy), NoError);
	// The copied record still names the first window's marker. Creating it must clear that guid,
	// or two windows would share one marker.
	copy.window.objLoc = 8.0;
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Create (&copy, nullptr); }), NoError);
	EXPECT_EQ (copy.window.openingBase.markerGuid, APINULLGuid);

	// A tool marker that names no part gives no marker.
	EXPECT_EQ (MarkerOf (acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.9, 1.2, 0.8)), APINULLGuid);
	// The window built just before this has no marker, the one built after it has one, and the
	// tool's default is what differs between them.
	SetToolMarker ();
	const API_Guid built = acstub::AddWallOpening (API_WindowID, wall, 3.5, 0.9, 1.2, 0.8);
	EXPECT_NE (MarkerOf (built), APINULLGuid) << "the shorthand takes the tool's marker";
}

TEST_F (MarkerStandInTest, TheMarkerGoesWithItsOpeningAndComesBackWithUndo)
{
	const API_Guid window = CreateWindow (true);
	const API_Guid marker = MarkerOf (window);
	API_Element record {};
	record.header.guid = marker;

	// A marker cannot be deleted by itself. It goes only with its opening, which here goes with
	// the wall.
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ marker }); }), APIERR_BADID) << "not alone";
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	EXPECT_EQ (ACAPI_Element_Get (&record), APIERR_BADID);

	std::string title;
	// Deleting the wall was one step, so one undo restores wall, window and marker, each under its
	// old guid and with the old owner.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (MarkerOf (window), marker);
	EXPECT_EQ (ACAPI_Element_Get (&record), NoError);
	EXPECT_EQ (record.object.owner, window);
	EXPECT_FALSE (IsListed (marker, API_ObjectID));
}

TEST_F (MarkerStandInTest, MarkersLocksAndHotspotListsSurviveTheProjectFile)
{
	const API_Guid window = CreateWindow (true);
	const API_Guid marker = MarkerOf (window);
	ASSERT_TRUE (acstub::SetElementLocked (window, true));
	ASSERT_TRUE (acstub::SetLibraryPartHotspots (windowPart, { { 0.1, 0.2 }, { 0.3, 0.4 } }));
	const std::string text = acstub::SaveProjectText ();
	// The project is emptied so that marker, lock and hotspot list can only come from the saved
	// text.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");

	EXPECT_EQ (MarkerOf (window), marker);
	API_Element record {};
	record.header.guid = marker;
	ASSERT_EQ (ACAPI_Element_Get (&record), NoError);
	EXPECT_EQ (record.object.owner, window);
	EXPECT_FALSE (IsListed (marker, API_ObjectID));
	EXPECT_TRUE (acstub::IsElementLocked (window));
	// Saving again must give the same text, which also catches anything lost or changed in loading
	// that the checks above do not look at.
	EXPECT_EQ (acstub::SaveProjectText (), text);
	Int32 count = 0;
	API_PrimHotspot** spots = nullptr;
	ASSERT_EQ (ACAPI_LibraryPart_GetHotspots (windowPart, window, &count, &spots), NoError);
	// Two points are the part's own list. Without it the window would answer with the five points
	// of its box.
	EXPECT_EQ (count, 2);
	BMKillHandle (reinterpret_cast<GSHandle*> (&spots));
}

// ---- ChangeExt ------------------------------------------------------------------------------

class MarkerChangeExtTest : public MarkerStandInTest {
protected:
	// Adds to the base project one window at 2.0 on the wall, with its marker. Both guids are kept
	// for the helpers below.
	void SetUp () override
	{
		MarkerStandInTest::SetUp ();
		window = CreateWindow (true);
		marker = MarkerOf (window);
	}

	// The opening as loaded, with its marker and the marker's parameter list.
	void Load (API_Element& element, API_SubElement& sub)
	{
		// Both records are cleared first, so nothing from an earlier use remains. The caller owns
		// the parameter list loaded into sub.memo and has to dispose it.
		element = {};
		element.header.guid = window;
		ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
		sub = {};
		sub.subType = APISubElement_MainMarker;
		sub.subElem.header.guid = marker;
		ASSERT_EQ (ACAPI_Element_Get (&sub.subElem), NoError);
		ASSERT_EQ (ACAPI_Element_GetMemo (marker, &sub.memo, APIMemoMask_AddPars), NoError);
		// With the full mask every field of the marker's record counts as changed, so a test just
		// edits the record and need not set a mask per field.
		ACAPI_ELEMENT_MASK_SETFULL (sub.subElemMask);
	}

	GSErrCode ChangeExt (API_Element& element, API_SubElement& sub, UInt32 count = 1)
	{
		// The empty mask keeps the opening's own fields as they are, so only the marker's part of
		// the call takes effect. A count of 0 leaves the marker out as well.
		API_Element mask {};
		API_ElementMemo memo {};
		return InStep ([&] { return ACAPI_Element_ChangeExt (&element, &mask, &memo, 0, count, &sub, true, 0); });
	}

	double MarkerSize ()
	{
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetMemo (marker, &memo, APIMemoMask_AddPars), NoError);
		const API_AddParType* size = FindPar (memo.params, "gs_mark_size");
		// The value is copied out before the memo is disposed, since size points into it. A
		// missing parameter gives -1.0, which no test expects as a size.
		const double value = size != nullptr ? size->value.real : -1.0;
		ACAPI_DisposeElemMemoHdls (&memo);
		return value;
	}

	API_Guid window {};
	API_Guid marker {};
};

TEST_F (MarkerChangeExtTest, ChangesTheMarkersParametersAndMaskedFieldsWithTheOpening)
{
	API_Element element {};
	API_SubElement sub {};
	Load (element, sub);
	// Kept from before the change, to show that changing only the marker still raises the
	// opening's modification stamp.
	const UInt64 stamp = element.header.modiStamp;
	// FindPar hands out a const pointer, but the entry lies in the list that sub.memo owns, so it
	// can be written in place.
	const_cast<API_AddParType*> (FindPar (sub.memo.params, "gs_mark_size"))->value.real = 0.8;
	sub.subElem.object.pen = 12;
	sub.subElem.object.owner = wall;	// the marker stays its opening's
	// Clears out the calls made by the set-up, so the count at the end covers the one change
	// below.
	acstub::ClearCallLog ();
	ASSERT_EQ (ChangeExt (element, sub), NoError);
	ACAPI_DisposeElemMemoHdls (&sub.memo);

	EXPECT_EQ (MarkerSize (), 0.8);
	API_Element stored {};
	stored.header.guid = marker;
	ASSERT_EQ (ACAPI_Element_Get (&stored), NoError);
	EXPECT_EQ (stored.object.pen, 12);
	EXPECT_EQ (stored.object.owner, window);
	API_Element opening {};
	opening.header.guid = window;
	ASSERT_EQ (ACAPI_Element_Get (&opening), NoError);
	EXPECT_GT (opening.header.modiStamp, stamp);
	EXPECT_EQ (opening.window.openingBase.width, 1.2) << "a zero mask leaves the opening's fields";
	EXPECT_EQ (opening.window.openingBase.markerGuid, marker);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Element_ChangeExt").size (), 1u);
}

TEST_F (MarkerChangeExtTest, RefusesWhatAnOpeningCannotHoldAndChangesNothing)
{
	// A second window without a marker, needed as the target of one case. It stands at 6.0, clear
	// of the fixture's window at 2.0.
	const API_Guid bare = CreateWindow (false, 6.0);
	API_Element element {};
	API_SubElement sub {};
	Load (element, sub);
	// The new size of 0.9 goes along with each refused call, so a stored size still at 0.4 proves
	// that nothing was taken over.
	const_cast<API_AddParType*> (FindPar (sub.memo.params, "gs_mark_size"))->value.real = 0.9;

	// A case spoils either the two records it is given or the project itself, by a lock, and names
	// the error this must lead to.
	struct Case {
		const char* what;
		GSErrCode   expected;
		std::function<void (API_Element&, API_SubElement&)> spoil;
	};
	const std::vector<Case> cases = {
		{ "another subelement kind", APIERR_BADPARS, [] (API_Element&, API_SubElement& s) { s.subType = 2; } },
		{ "a wall", APIERR_BADPARS, [&] (API_Element& e, API_SubElement&) { e = {}; e.header.guid = wall; ACAPI_Element_Get (&e); } },
		{ "a window without a marker", APIERR_BADPARS, [&] (API_Element& e, API_SubElement&) { e = {}; e.header.guid = bare; ACAPI_Element_Get (&e); } },
		{ "a marker layer that is none", APIERR_BADINDEX, [] (API_Element&, API_SubElement& s) { s.subElem.header.layer = 99; } },
		{ "a locked layer", APIERR_LAYERLOCKED, [] (API_Element&, API_SubElement&) { acstub::SetLayerLocked (1, true); } },
		{ "a locked window", APIERR_NOACCESSRIGHT, [&] (API_Element&, API_SubElement&) { acstub::SetElementLocked (window, true); } },
	};
	for (const Case& c : cases) {
		// These copies still point to the same parameter list as sub, so it is disposed once after
		// the loop and not in each round.
		API_Element e = element;
		API_SubElement s = sub;
		c.spoil (e, s);
		EXPECT_EQ (ChangeExt (e, s), c.expected) << c.what;
		EXPECT_EQ (MarkerSize (), 0.4) << c.what;
		// Both locks are taken off after each case, so that the next one fails for its own reason
		// and not for a leftover lock.
		acstub::SetLayerLocked (1, false);
		acstub::SetElementLocked (window, false);
	}
	API_Element mask {};
	// Called directly and not through the helper, which would open an undoable command and so hide
	// this error.
	EXPECT_EQ (ACAPI_Element_ChangeExt (&element, &mask, nullptr, 0, 1, &sub, true, 0), APIERR_NEEDSUNDOSCOPE);
	// The marker with size 0.9 is still passed, but a count of 0 means it is not read: the call
	// succeeds and the size stays 0.4.
	EXPECT_EQ (ChangeExt (element, sub, 0), NoError) << "no subelement: the opening alone";
	EXPECT_EQ (MarkerSize (), 0.4);
	ACAPI_DisposeElemMemoHdls (&sub.memo);
}

// ---- locks ----------------------------------------------------------------------------------

TEST_F (MarkerStandInTest, ChangeRefusesLockedLayersAndLockedElementsAsTheFilterTells)
{
	const API_Guid window = CreateWindow (true);
	const API_Guid marker = MarkerOf (window);
	// Each case locks something and names the element that is then changed. The first locks
	// nothing and shows that the change itself is valid.
	struct Case {
		const char* what;
		API_Guid    changed;
		GSErrCode   expected;
		std::function<void ()> lock;
	};
	const std::vector<Case> cases = {
		{ "open", wall, NoError, [] {} },
		{ "wall on a locked layer", wall, APIERR_LAYERLOCKED, [] { acstub::SetLayerLocked (1, true); } },
		{ "locked wall", wall, APIERR_NOACCESSRIGHT, [&] { acstub::SetElementLocked (wall, true); } },
		{ "marker of a locked window", marker, APIERR_NOACCESSRIGHT, [&] { acstub::SetElementLocked (window, true); } },
	};
	for (const Case& c : cases) {
		c.lock ();
		API_Element element {};
		element.header.guid = c.changed;
		ASSERT_EQ (ACAPI_Element_Get (&element), NoError) << c.what;
		API_Element mask {};
		ACAPI_ELEMENT_MASK_SET (mask, API_ObjectType, pen);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
		element.wall.height = 2.5;
		element.object.pen = 3;
		EXPECT_EQ (InStep ([&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), c.expected) << c.what;
		// The filter must agree with the change: an element is editable exactly when changing it
		// gave NoError. The marker counts as locked through its window.
		EXPECT_EQ (ACAPI_Element_Filter (c.changed, APIFilt_IsEditable, 0, APINULLGuid), c.expected == NoError) << c.what;
		acstub::SetLayerLocked (1, false);
		acstub::SetElementLocked (wall, false);
		acstub::SetElementLocked (window, false);
	}
	API_Attribute layer {};
	layer.header.typeID = API_LayerID;
	layer.header.index = 1;
	// The loop has released the layer, so it is locked once more before its attribute is read.
	acstub::SetLayerLocked (1, true);
	ASSERT_EQ (ACAPI_Attribute_Get (&layer), NoError);
	EXPECT_NE (layer.header.flags & 2, 0) << "the layer reports its lock";
}

TEST_F (MarkerStandInTest, TheHostLocksAnElementAsTheUserDoes)
{
	const std::string guid = APIGuidToString (wall).ToUTF8 ();
	// The guid is spliced into the request text, so the lock takes the same way through the JSON
	// interface as a request from outside.
	const json locked = json::parse (acstub::HandleJsonRequest (
		R"({"command":"Host.LockElement","parameters":{"elementId":{"guid":")" + guid + R"("},"locked":true}})"));
	ASSERT_TRUE (locked["succeeded"].get<bool> ()) << locked.dump ();
	EXPECT_TRUE (acstub::IsElementLocked (wall));
	EXPECT_FALSE (ACAPI_Element_Filter (wall, APIFilt_IsEditable, 0, APINULLGuid));
	const json unknown = json::parse (acstub::HandleJsonRequest (
		R"({"command":"Host.LockElement","parameters":{"elementId":{"guid":"00000000-0000-0000-0000-000000000001"},"locked":true}})"));
	// An id that matches no element is answered with a normal reply that carries the error code.
	EXPECT_FALSE (unknown["succeeded"].get<bool> ());
	EXPECT_EQ (unknown["error"]["code"].get<GSErrCode> (), APIERR_BADID);
}

// ---- hotspots -------------------------------------------------------------------------------

std::vector<API_Coord> Hotspots (Int32 libInd, const API_Guid& guid, GSErrCode expected = NoError)
{
	// The number of live handles is taken before the call and compared after the list is freed, so
	// each use also checks that no handle is left over, even when the call is refused.
	const Int64 handles = acstub::LiveHandleCount ();
	// Starting at -1 keeps the loop from running if a refused call leaves the count untouched.
	Int32 count = -1;
	API_PrimHotspot** spots = nullptr;
	EXPECT_EQ (ACAPI_LibraryPart_GetHotspots (libInd, guid, &count, &spots), expected);
	std::vector<API_Coord> result;
	for (Int32 i = 0; i < count && spots != nullptr; ++i)
		result.push_back ((*spots)[i].loc);
	BMKillHandle (reinterpret_cast<GSHandle*> (&spots));
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	return result;
}

void ExpectPoints (const std::vector<API_Coord>& actual, const std::vector<API_Coord>& expected)
{
	// The sizes must match before the loop, which indexes both lists. The points are compared
	// pairwise, so their order counts: the four corners around the box, then the centre.
	ASSERT_EQ (actual.size (), expected.size ());
	for (size_t i = 0; i < expected.size (); ++i) {
		EXPECT_NEAR (actual[i].x, expected[i].x, 1e-9) << i;
		EXPECT_NEAR (actual[i].y, expected[i].y, 1e-9) << i;
	}
}

TEST_F (MarkerStandInTest, AnObjectsHotspotsFollowItsFootprint)
{
	// With A = 2 and B = 1, the ratios below give 2 × 1.5 = 3 m by 1 m. The corner (3, 1) turned a
	// quarter left becomes (-1, 3), which lies at (4, 8) from the position (5, 5).
	const Int32 table = acstub::AddLibraryPart (APILib_ObjectID, "Table", 2.0, 1.0, {});
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = table;
	object.object.pos = { 5, 5 };
	object.object.angle = 1.5707963267948966;
	object.object.xRatio = 1.5;	// 3 m by 1 m
	object.object.yRatio = 1.0;
	const API_Guid placed = acstub::AddElement (object);
	// The box corners and centre, turned a quarter to the left about the position.
	ExpectPoints (Hotspots (table, placed), { { 5, 5 }, { 5, 8 }, { 4, 8 }, { 4, 5 }, { 4.5, 6.5 } });

	// The same record serves for a second element, so its guid is cleared first.
	object.header.guid = APINULLGuid;
	object.object.angle = 0.0;
	object.object.useXYFixSize = true;	// the sizes themselves: 1 m by 0.5 m
	object.object.xRatio = 1.0;
	object.object.yRatio = 0.5;
	const API_Guid fixed = acstub::AddElement (object);
	// The part's own points replace the box and scale with the placed size. At 1 m by 0.5 m the 2
	// by 1 part is halved, so (1, 1) becomes (0.5, 0.5) and lands at (5.5, 5.5).
	ASSERT_TRUE (acstub::SetLibraryPartHotspots (table, { { 1.0, 1.0 }, { 2.0, 0.0 } }));
	ExpectPoints (Hotspots (table, fixed), { { 5.5, 5.5 }, { 6.0, 5.0 } });

	// A valid part with a null element is a bad id. An index after the last part added, or 0, is a
	// bad index even though the element exists.
	Hotspots (table, APINULLGuid, APIERR_BADID);
	Hotspots (table + 1, fixed, APIERR_BADINDEX);
	Hotspots (0, fixed, APIERR_BADINDEX);
}

TEST_F (MarkerStandInTest, AWindowsHotspotsSitAtItsPlaceInItsWall)
{
	// The place in the wall is the middle of the window's width: 2.0 less and plus 0.6 gives 1.4
	// and 2.6.
	const API_Guid window = CreateWindow (true, 2.0);
	// Width 1.2 along the wall around x = 2, the part's B across the wall's 0.3 m.
	ExpectPoints (Hotspots (windowPart, window), { { 1.4, 0 }, { 2.6, 0 }, { 2.6, 0.3 }, { 1.4, 0.3 }, { 2.0, 0.15 } });
	// A marker part without sizes has its origin alone, at the marker's position.
	ExpectPoints (Hotspots (markerPart, MarkerOf (window)), { { 2.0, 0.0 } });

	// This wall runs up the y axis, so the window's width lies along y, from 4.0 - 0.6 = 3.4 to
	// 4.6. The thickness again goes to the left of the wall's direction, which here is towards x =
	// -0.3.
	const API_Guid turned = acstub::AddWall ({ 0, 0 }, { 0, 10 }, 0.3, 3.0);
	const API_Guid upright = acstub::AddWallOpening (API_WindowID, turned, 4.0, 1.2, 1.4, 0.9);
	ExpectPoints (Hotspots (windowPart, upright), { { 0, 3.4 }, { 0, 4.6 }, { -0.3, 4.6 }, { -0.3, 3.4 }, { -0.15, 4.0 } });
}

}
