// Windows and doors in the stand-in: placed only into a straight or curved wall where they fit,
// only on the floor plan, and the owner wall is changed by the placement, which its observer hears.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The observer is a plain function without any context argument, so it needs a variable outside
// the fixture to report to. SetUp empties it, because it outlives each test.
std::vector<std::pair<API_ElementDBEventID, API_Guid>> openingWallEvents;

GSErrCode OpeningStandInObserver (const API_NotifyElementType* record)
{
	// Just the kind of event and the element are kept, enough to count the notifications for one
	// wall.
	openingWallEvents.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

class OpeningStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// A new project, with the library its windows and doors are instances of.
		acstub::NewProject ();
		openingWallEvents.clear ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// A window from the tool defaults at objLoc along the wall, created in a step of its own.
	static GSErrCode PlaceWindow (const API_Guid& wall, double objLoc, double width, double height, double sill, API_Guid* created = nullptr)
	{
		API_Element window {};
		window.header.type = API_ElemType (API_WindowID);
		API_ElementMemo memo {};
		API_SubElement marker {};
		// The marker's kind is set before the defaults are fetched, as it tells the call which
		// subelement to fill.
		marker.subType = APISubElement_MainMarker;
		if (GSErrCode err = ACAPI_Element_GetDefaultsExt (&window, &memo, 1, &marker); err != NoError)
			return err;
		window.window.owner = wall;
		window.window.objLoc = objLoc;
		window.window.openingBase.width = width;
		window.window.openingBase.height = height;
		window.window.lower = sill;
		GSErrCode err = NoError;
		// The creation's error is kept in err and the command is told NoError, so callers see the
		// exact code of the refusal.
		ACAPI_CallUndoableCommand ("Create Windows", [&] {
			err = ACAPI_Element_CreateExt (&window, &memo, 1, &marker);
			return NoError;
		});
		// Window and marker each have a memo with handles of its own. Both are released here
		// whether or not the creation succeeded.
		ACAPI_DisposeElemMemoHdls (&memo);
		ACAPI_DisposeElemMemoHdls (&marker.memo);
		if (created != nullptr)
			*created = window.header.guid;
		return err;
	}
};

TEST_F (OpeningStandInTest, AnOpeningGoesOnlyWhereItFitsInTheWall)
{
	const API_Guid straight = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	// A half circle on a 4 m chord: its reference line is 2π m long.
	const API_Guid curved = acstub::AddWall ({ 0, 5 }, { 4, 5 }, 0.3, 3.0, 0, 3.14159265358979);
	// The wall gets a type and a height but no polygon; its being polygonal is what the case is
	// about.
	API_Element polygonal = acstub::MakeElement (API_WallID);
	polygonal.wall.type = APIWtyp_Poly;
	polygonal.wall.height = 3.0;
	const API_Guid poly = acstub::AddElement (polygonal);
	const API_Guid slab = acstub::AddElement (acstub::MakeElement (API_SlabID));

	struct Placement {
		const char* what;
		API_Guid    wall;
		double      objLoc, width, height, sill;
		GSErrCode   expected;
	};
	// objLoc is the opening's centre along the reference line. At 3.6 a 1 m wide window ends at
	// 4.1, past the 4 m wall, and at 0.4 it starts at -0.1. A sill of 2.0 plus 1.2 gives 3.2,
	// above the 3 m top. On the arc of about 6.28 m, 5.5 + 0.5 = 6.0 fits and 6.0 + 0.5 = 6.5 does
	// not. Touching an edge is allowed.
	const Placement placements[] = {
		{ "inside the wall", straight, 2.0, 1.0, 1.2, 0.9, NoError },
		{ "touching both ends and the top", straight, 2.0, 4.0, 2.0, 1.0, NoError },
		{ "past the wall's end", straight, 3.6, 1.0, 1.2, 0.9, APIERR_BADPARS },
		{ "before the wall's start", straight, 0.4, 1.0, 1.2, 0.9, APIERR_BADPARS },
		{ "above the wall's top", straight, 2.0, 1.0, 1.2, 2.0, APIERR_BADPARS },
		{ "below the wall's base", straight, 2.0, 1.0, 1.2, -0.1, APIERR_BADPARS },
		{ "without width", straight, 2.0, 0.0, 1.2, 0.9, APIERR_BADPARS },
		{ "along a curved wall, past its chord", curved, 5.5, 1.0, 1.2, 0.9, NoError },
		{ "past a curved wall's arc", curved, 6.0, 1.0, 1.2, 0.9, APIERR_BADPARS },
		{ "in a polygonal wall", poly, 1.0, 1.0, 1.2, 0.9, APIERR_BADPARS },
		{ "in a slab", slab, 1.0, 1.0, 1.2, 0.9, APIERR_BADID },
	};
	// Accepted windows stay in the wall while the table goes on. The second one covers the first,
	// so an overlap is no reason for refusal here.
	for (const Placement& placement : placements)
		EXPECT_EQ (PlaceWindow (placement.wall, placement.objLoc, placement.width, placement.height, placement.sill), placement.expected)
			<< placement.what;
}

TEST_F (OpeningStandInTest, PlacingAnOpeningChangesItsWallWhichTheObserverHears)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	API_Element before {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, before));
	ASSERT_FALSE (before.wall.hasWindow);
	// The observer is installed and attached before the placement, so that the change it causes is
	// heard.
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&OpeningStandInObserver), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (wall), NoError);

	API_Guid window = APINULLGuid;
	ASSERT_EQ (PlaceWindow (wall, 1.5, 1.0, 1.2, 0.9, &window), NoError);
	API_Element after {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, after));
	EXPECT_TRUE (after.wall.hasWindow);
	EXPECT_FALSE (after.wall.hasDoor);
	EXPECT_GT (after.header.modiStamp, before.header.modiStamp);
	const std::pair<API_ElementDBEventID, API_Guid> changed { APINotifyElement_Change, wall };
	// Exactly one change is expected for the wall, however many other events were recorded.
	EXPECT_EQ (std::count (openingWallEvents.begin (), openingWallEvents.end (), changed), 1);

	API_Element stored {};
	ASSERT_TRUE (acstub::GetStoredElement (window, stored));
	EXPECT_DOUBLE_EQ (stored.window.centerOffset, 1.5) << "Archicad reports where it placed the opening";
	ACAPI_Element_InstallElementObserver (nullptr);
}

TEST_F (OpeningStandInTest, AnOpeningIsAlwaysAnInstanceOfALoadedPartOfItsKind)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 6, 0 }, 0.3, 3.0);
	API_Element window {};
	window.header.type = API_ElemType (API_WindowID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&window, nullptr), NoError);
	ASSERT_GT (window.window.openingBase.libInd, 0) << "the Window tool names a part of the library";
	API_Element door {};
	door.header.type = API_ElemType (API_DoorID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&door, nullptr), NoError);
	// A valid, loaded part, but of another kind. It shows that the index has to do more than lie
	// within the library.
	const Int32 doorPart = door.door.openingBase.libInd;
	ASSERT_GT (doorPart, 0);

	struct PartCase {
		const char* what;
		Int32       libInd;
		GSErrCode   expected;
	};
	const PartCase cases[] = {
		{ "no part", 0, APIERR_BADINDEX },
		{ "past the library's end", 100000, APIERR_BADINDEX },
		{ "a door's part", doorPart, APIERR_BADINDEX },
		{ "the tool's own part", window.window.openingBase.libInd, NoError },
	};
	for (const PartCase& partCase : cases) {
		// Each case starts from the same untouched defaults and differs in libInd alone. The
		// position is the middle of the 6 m wall, where the last case proves that the window fits.
		API_Element placed = window;
		placed.window.openingBase.libInd = partCase.libInd;
		placed.window.owner = wall;
		placed.window.objLoc = 3.0;
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Create Windows", [&] {
			err = ACAPI_Element_Create (&placed, nullptr);
			return NoError;
		});
		EXPECT_EQ (err, partCase.expected) << partCase.what;
	}
}

TEST_F (OpeningStandInTest, OpeningsAreCreatedOnlyOnTheFloorPlan)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	// The same placement is tried in both windows, so the first refusal can be due to nothing but
	// the active 3D window.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_3DModelID, APINULLGuid));
	EXPECT_EQ (PlaceWindow (wall, 2.0, 1.0, 1.2, 0.9), APIERR_BADDATABASE);
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_FloorPlanID, APINULLGuid));
	EXPECT_EQ (PlaceWindow (wall, 2.0, 1.0, 1.2, 0.9), NoError);
}

}
