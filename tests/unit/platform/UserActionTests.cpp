// The user's own model changes and how Archicad reports them: element events to the catchers
// and observers, reservation changes to their handler.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"
#include "StandIn/UserActions.hpp"

#include <gtest/gtest.h>

namespace {

// Plays the user's edits through the acstub::User... calls and checks which events reach the
// add-on's handlers. Listen is registered both for new elements and as the element observer, and
// it appends what it hears to one shared list that the tests read in order. Creation is heard
// without further setup, but changes and deletions need an observer attached to the element first.
// The user calls return an empty string on success and another text on refusal. Reservation
// changes take a separate path, through a handler with its own filter and its own two lists.
struct Heard {
	API_ElementDBEventID event;
	API_Guid             guid;
};

// Lives at namespace level because the handlers are plain functions without a context argument. It
// outlasts a test, so SetUp has to empty it.
std::vector<Heard> heard;

GSErrCode Listen (const API_NotifyElementType* record)
{
	heard.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

class UserActionTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The reset and the clearing come before the handlers are registered, so a test starts
		// with no elements and no events from the one before.
		acstub::ResetStandIn ();
		heard.clear ();
		ACAPI_Element_CatchNewElement (nullptr, &Listen);
		ACAPI_Element_InstallElementObserver (&Listen);
	}

	void TearDown () override
	{
		// Passing a null handler ends the reservation listening, so a later test cannot call into
		// the lists below. The member names are cleared by a call of their own.
		ACAPI_Notification_CatchElementReservationChange (nullptr);
		acstub::ClearTeamworkMembers ();
		acstub::ResetStandIn ();
	}
};

TEST_F (UserActionTest, TheUsersDeletionTakesTheLabelOfTheElementAlong)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	API_Element label = acstub::MakeElement (API_LabelID);
	// The parent is what ties the label to the wall; without it the deletion below would have no
	// reason to take the label along.
	label.label.parent = wall;
	const API_Guid labelGuid = acstub::AddElement (label);
	// Just the label is observed, not the wall, so the last event heard must be the label's own
	// deletion.
	ASSERT_EQ (ACAPI_Element_AttachObserver (labelGuid), NoError);
	ASSERT_EQ (acstub::UserDeleteElement (wall), "");
	EXPECT_TRUE (acstub::GetAllElementGuids ().empty ());
	ASSERT_FALSE (heard.empty ());
	EXPECT_EQ (heard.back ().event, APINotifyElement_Delete);
	EXPECT_EQ (heard.back ().guid, labelGuid);
}

TEST_F (UserActionTest, DrawingMovingAndDeletingAreReported)
{
	API_Guid wall = APINULLGuid;
	ASSERT_EQ (acstub::UserDrawWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0, 0, &wall), "");
	// The window is placed by the test and not drawn by the user, so it adds no event: the list
	// counted below holds a single New, the wall's.
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.9, 1.2, 0.8);
	// Both elements need their own observer, or the move and the deletion would be heard for one
	// of them only.
	ASSERT_EQ (ACAPI_Element_AttachObserver (wall), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (window), NoError);
	API_Element before {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, before));

	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 2.0 }), "");
	API_Element after {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, after));
	EXPECT_DOUBLE_EQ (after.wall.begC.x, 1.0);
	EXPECT_DOUBLE_EQ (after.wall.endC.y, 2.0);
	EXPECT_GT (after.header.modiStamp, before.header.modiStamp);

	ASSERT_EQ (acstub::UserDeleteElement (wall), "");
	EXPECT_TRUE (acstub::GetAllElementGuids ().empty ()) << "the window goes with its wall";
	// The drag is Archicad's own edit: the window goes along with its wall and is reported changed.
	ASSERT_EQ (heard.size (), 5u);
	// The order is fixed: the wall drawn, the wall and then its window changed by the move, the
	// wall and then its window deleted. The guid is checked at 2 and 4 to show that the host comes
	// before its opening.
	EXPECT_EQ (heard[0].event, APINotifyElement_New);
	EXPECT_EQ (heard[1].event, APINotifyElement_Change);
	EXPECT_EQ (heard[2].event, APINotifyElement_Change);
	EXPECT_EQ (heard[2].guid, window);
	EXPECT_EQ (heard[3].event, APINotifyElement_Delete);
	EXPECT_EQ (heard[4].event, APINotifyElement_Delete);
	EXPECT_EQ (heard[4].guid, window);
	for (const char* call : { "ACAPI_Element_Create", "ACAPI_Element_Change", "ACAPI_Element_Delete", "ACAPI_Element_Edit" })
		EXPECT_TRUE (acstub::GetCalls (call).empty ()) << "the user's actions are not the add-on's calls";
}

TEST_F (UserActionTest, WhatAUserCannotDoChangesNothing)
{
	API_Guid guid = APINULLGuid;
	// The refused shapes are a wall of no length, a story that does not exist, a column with a
	// size of zero, an outline of two corners, and one of three corners where the last repeats the
	// second and so leaves two distinct points. The move names a guid that no element has.
	EXPECT_NE (acstub::UserDrawWall ({ 1, 1 }, { 1, 1 }, 0.3, 3.0, 0, &guid), "");
	EXPECT_NE (acstub::UserDrawWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0, 9, &guid), "") << "no story 9";
	EXPECT_NE (acstub::UserDrawColumn ({ 0, 0 }, 0.0, 0.3, 3.0, 0, &guid), "");
	EXPECT_NE (acstub::UserDrawSlab ({ { 0, 0 }, { 4, 0 } }, 0.2, 0.0, 0, &guid), "");
	EXPECT_NE (acstub::UserDrawSlab ({ { 0, 0 }, { 4, 0 }, { 4, 0 } }, 0.2, 0.0, 0, &guid), "");
	EXPECT_NE (acstub::UserMoveElement (APIGuidFromString ("0badf00d-0000-4000-8000-000000000001"), { 1, 0 }), "");
	// The lambda returns NoError so that the step itself ends normally and the refusal can come
	// only from the running step. The line would be valid otherwise.
	ACAPI_CallUndoableCommand ("Add-on step", [&] {
		EXPECT_NE (acstub::UserDrawLine ({ 0, 0 }, { 1, 0 }, 0, &guid), "") << "not while an add-on's step runs";
		return NoError;
	});
	EXPECT_TRUE (acstub::GetAllElementGuids ().empty ());
	EXPECT_TRUE (heard.empty ());
}

TEST_F (UserActionTest, PolygonElementsMoveWithTheirMemo)
{
	API_Guid slab = APINULLGuid;
	ASSERT_EQ (acstub::UserDrawSlab ({ { 0, 0 }, { 4, 0 }, { 4, 3 } }, 0.2, 0.0, 0, &slab), "");
	ASSERT_EQ (acstub::UserMoveElement (slab, { 10.0, 0.0 }), "");
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (slab, element, &memo));
	ASSERT_TRUE (memo.coords.has_value ());
	ASSERT_EQ (memo.coords->size (), 5u);	// entry 0 unused, the outline closed
	// The entries run from 1 to 4 for three corners, and entry 4 repeats entry 1 to close the
	// outline. Both must move together: 0 + 10 gives 10 at each end, and the second corner goes
	// from 4 to 14. Moving the corners without the closing point would leave the outline open.
	EXPECT_DOUBLE_EQ ((*memo.coords)[1].x, 10.0);
	EXPECT_DOUBLE_EQ ((*memo.coords)[4].x, 10.0);
	EXPECT_DOUBLE_EQ ((*memo.coords)[2].x, 14.0);
}

std::vector<std::pair<API_Guid, short>> lastReserved;
std::vector<API_Guid> lastReleased;

GSErrCode ListenToReservations (const GS::HashTable<API_Guid, short>& reserved, const GS::HashSet<API_Guid>& released,
								const GS::HashSet<API_Guid>&)
{
	// Each call replaces both lists, so they show the latest notification only. The third set is
	// not looked at.
	lastReserved.assign (reserved.begin (), reserved.end ());
	lastReleased = released.ToArray ().Std ();
	return NoError;
}

TEST_F (UserActionTest, ReservationsReachTheHandlerThroughItsFilter)
{
	const API_Guid a = acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0), b = acstub::AddWall ({ 0, 1 }, { 1, 1 }, 0.3, 3.0);
	acstub::SetTeamworkMember (4, "Ada");
	GS::UniString name;
	EXPECT_EQ (ACAPI_Teamwork_GetUsernameFromId (4, &name), NoError);
	EXPECT_EQ (name, GS::UniString ("Ada"));
	EXPECT_EQ (ACAPI_Teamwork_GetUsernameFromId (5, &name), APIERR_BADID);

	const GS::HashSet<API_Guid> onlyA { a };
	ASSERT_EQ (ACAPI_Notification_CatchElementReservationChange (&ListenToReservations, &onlyA), NoError);
	// Both walls are reserved and released, but the filter names only a, so the handler must
	// receive a alone in either list. The released set names b first, so passing on just its first
	// entry would fail too.
	acstub::FireReservationChange ({ { a, 4 }, { b, 4 } }, { b, a });
	EXPECT_EQ (lastReserved, (std::vector<std::pair<API_Guid, short>> { { a, 4 } }));
	EXPECT_EQ (lastReleased, std::vector<API_Guid> { a });
}

}
