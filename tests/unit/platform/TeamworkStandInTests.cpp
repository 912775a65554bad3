// Teamwork in the stand-in: the sharing record's members, element reservations reported to the
// reservation handler, the editability of elements the member does not hold, the owner of new
// elements, and lockable object sets by name with the Hotlink and XRef management among them.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Filled by the reservation handler in the order the calls arrive. A grant has no list of its own:
// it appears in reserved, paired with the member who receives the element.
struct HandlerLog {
	std::vector<std::pair<API_Guid, short>> reserved;
	std::vector<API_Guid>                   released;
};
// The handler is a plain function without a context argument, so its log has to live outside the
// fixture. The fixture's constructor empties it for each test.
HandlerLog handlerLog;

// Appends to the log and never replaces it, so one test can compare a whole sequence of
// notifications. The third set is left unnamed because no test here looks at it.
GSErrCode RecordReservationChange (const GS::HashTable<API_Guid, short>& reserved, const GS::HashSet<API_Guid>& released, const GS::HashSet<API_Guid>&)
{
	// Entries of one call come in the table's own iteration order. The test that compares the log
	// passes one element per call, which keeps the expected order fixed.
	for (const auto& [guid, member] : reserved)
		handlerLog.reserved.emplace_back (guid, member);
	for (const API_Guid& guid : released)
		handlerLog.released.push_back (guid);
	return NoError;
}

class TeamworkStandInTest : public ::testing::Test {
protected:
	// The order of steps matters. soloWall is created before the project becomes a Teamwork
	// project and so has no owner; teamworkWall is created with member 1 signed in and so belongs
	// to member 1.
	TeamworkStandInTest ()
	{
		acstub::ResetStandIn ();
		soloWall = CreateWall ();
		acstub::ClearTeamworkMembers ();
		acstub::SetTeamworkMember (1, "anna", "Anna Berg");
		// Member 2 has an empty full name and is not connected; the sharing record test relies on
		// both.
		acstub::SetTeamworkMember (2, "ben", GS::UniString (), false);
		acstub::SetCurrentTeamworkMember (1);
		acstub::SetTeamworkProject (true);
		acstub::SetTeamworkConnection (true, "https://bimcloud.example", "Tower");
		teamworkWall = CreateWall ();
		// Emptied last, so that a test starts with nothing logged from the setup.
		handlerLog = {};
	}
	~TeamworkStandInTest () override
	{
		// The handler registration is not part of the fixture object, so it is taken back here;
		// otherwise the resets below and later tests could still call into the log.
		ACAPI_Notification_CatchElementReservationChange (nullptr);
		acstub::ClearTeamworkMembers ();
		acstub::ResetStandIn ();
	}

	static API_Guid CreateWall ()
	{
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.wall.endC = { 3.0, 0.0 };
		wall.wall.thickness = 0.2;
		wall.wall.height = 3.0;
		// The lambda captures the element by reference because the create call writes the new guid
		// into its header, which is returned below.
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Create Wall", [&] () -> GSErrCode { return ACAPI_Element_Create (&wall, nullptr); }), NoError);
		return wall.header.guid;
	}

	// Index 0 is the ownerless wall and index 1 the wall owned by member 1; the tests depend on
	// this order.
	std::vector<API_Guid> Walls () const { return { soloWall, teamworkWall }; }

	API_Guid soloWall = APINULLGuid;
	API_Guid teamworkWall = APINULLGuid;
};

}

TEST_F (TeamworkStandInTest, SharingRecordListsEveryMemberInAHandleOfItsCount)
{
	API_SharingInfo sharing {};
	ASSERT_EQ (ACAPI_Teamwork_ProjectSharing (&sharing), NoError);
	// Fatal on failure, since the lines below index the second user.
	ASSERT_EQ (sharing.nUsers, 2);
	// The handle carries no spare slot: two members give exactly two records.
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (sharing.users)), static_cast<GSSize> (2 * sizeof (API_UserInfo)));
	EXPECT_EQ (GS::UniString ((*sharing.users)[0].fullName), GS::UniString ("Anna Berg"));
	// Without a full name of its own a member shows its login name.
	EXPECT_EQ (GS::UniString ((*sharing.users)[1].fullName), GS::UniString ("ben"));
	EXPECT_FALSE ((*sharing.users)[1].connected);
	// The caller owns the returned handle. It is freed through a local copy of the pointer, so
	// sharing.users still holds the old address afterwards and must not be read.
	GSHandle users = reinterpret_cast<GSHandle> (sharing.users);
	BMKillHandle (&users);

	// Outside a Teamwork project there is no sharing record, and the query is refused instead of
	// answering zero users.
	acstub::SetTeamworkProject (false);
	EXPECT_EQ (ACAPI_Teamwork_ProjectSharing (&sharing), APIERR_REFUSEDCMD);
}

TEST_F (TeamworkStandInTest, EveryElementReservationReleaseAndGrantReachesTheHandler)
{
	const std::vector<API_Guid> walls = Walls ();
	// Must be registered before the first reservation, because the log is compared from its first
	// entry on.
	ASSERT_EQ (ACAPI_Notification_CatchElementReservationChange (RecordReservationChange), NoError);
	GS::HashTable<API_Guid, short> conflicts;
	ASSERT_EQ (ACAPI_Teamwork_ReserveElements ({ walls[0] }, &conflicts), NoError);
	EXPECT_TRUE (conflicts.IsEmpty ());
	// Possible only because member 1 took this wall just above. It is logged as a reservation by
	// member 2.
	ASSERT_EQ (ACAPI_Teamwork_GrantElements ({ walls[0] }, 2), NoError);
	// Changes made from the host side, on behalf of another member, have to reach the handler like
	// those made through the API.
	ASSERT_EQ (acstub::SetElementReservation (walls[1], 2, true), NoError);
	// Holder 0 means nobody: the wall becomes free, which is logged as a release.
	ASSERT_EQ (acstub::SetElementReservation (walls[1], 0, false), NoError);
	ASSERT_EQ (ACAPI_Teamwork_ReserveElements ({ walls[1] }, &conflicts), NoError);
	ASSERT_EQ (ACAPI_Teamwork_ReleaseElements ({ walls[1] }), NoError);

	// In order: member 1 reserves the first wall and grants it to member 2, then member 2 takes
	// the second wall, and after its release member 1 does.
	const std::vector<std::pair<API_Guid, short>> expectedReserved { { walls[0], 1 }, { walls[0], 2 }, { walls[1], 2 }, { walls[1], 1 } };
	EXPECT_EQ (handlerLog.reserved, expectedReserved);
	// The second wall appears twice, once when member 2's hold is dropped and once when member 1
	// releases it. The grant of the first wall adds nothing here.
	const std::vector<API_Guid> expectedReleased { walls[1], walls[1] };
	EXPECT_EQ (handlerLog.released, expectedReleased);
}

TEST_F (TeamworkStandInTest, ReserveAnswersOthersHoldingsAndGrantNeedsOwnReservation)
{
	const std::vector<API_Guid> walls = Walls ();
	ASSERT_EQ (acstub::SetElementReservation (walls[0], 2, true), NoError);
	GS::HashTable<API_Guid, short> conflicts;
	// A conflict is not an error. The call returns NoError, reserves what is free and lists the
	// rest with their holders, so a caller has to look at the table as well as the result.
	ASSERT_EQ (ACAPI_Teamwork_ReserveElements ({ walls[0], walls[1] }, &conflicts), NoError);
	ASSERT_EQ (conflicts.GetSize (), 1u);
	EXPECT_EQ (conflicts.Get (walls[0]), 2);

	API_Elem_Head header {};
	// Only the guid is needed to look the element up; the call fills in the rest of the header.
	header.guid = walls[0];
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	EXPECT_EQ (header.lockingUserId, 2);
	// Elements of the solo project have no owner; one made in the Teamwork project is its maker's.
	EXPECT_EQ (header.userId, 0);
	header.guid = walls[1];
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	EXPECT_EQ (header.userId, 1);

	// Only what the signed-in member holds is handed over, and only to another known member;
	// a refused grant changes nothing.
	EXPECT_EQ (ACAPI_Teamwork_GrantElements ({ walls[1], walls[0] }, 2), APIERR_NOTMINE);
	// Number 9 belongs to no member, and in the next line number 1 is the granting member itself.
	EXPECT_EQ (ACAPI_Teamwork_GrantElements ({ walls[1] }, 9), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Teamwork_GrantElements ({ walls[1] }, 1), APIERR_BADPARS);
	header.guid = walls[1];
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	// The refused mixed list named this wall first. Had the grant moved walls one by one before
	// meeting the foreign one, member 2 would hold it now.
	EXPECT_EQ (header.lockingUserId, 1);
}

TEST_F (TeamworkStandInTest, ElementTheMemberDoesNotHoldIsNotEditable)
{
	const std::vector<API_Guid> walls = Walls ();
	// A free element waits for a reservation as one another member holds does.
	EXPECT_FALSE (ACAPI_Element_Filter (walls[0], APIFilt_IsEditable));
	ASSERT_EQ (acstub::SetElementReservation (walls[0], 2, true), NoError);
	EXPECT_FALSE (ACAPI_Element_Filter (walls[0], APIFilt_IsEditable));
	API_Elem_Head header {};
	header.guid = walls[0];
	API_UserData data {};
	// The write is tried inside an undo step, so the refusal comes from the missing reservation
	// and not from a missing undo scope. The command passes the lambda's error on.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Store", [&] { return ACAPI_Element_SetUserData (&header, &data); }), APIERR_NOACCESSRIGHT);
	// Let go, it is still not the member's; the member's own reservation makes it editable.
	ASSERT_EQ (acstub::SetElementReservation (walls[0], 0, false), NoError);
	EXPECT_FALSE (ACAPI_Element_Filter (walls[0], APIFilt_IsEditable));
	GS::HashTable<API_Guid, short> conflicts;
	ASSERT_EQ (ACAPI_Teamwork_ReserveElements ({ walls[0] }, &conflicts), NoError);
	EXPECT_TRUE (ACAPI_Element_Filter (walls[0], APIFilt_IsEditable));
}

TEST_F (TeamworkStandInTest, LockableSetsByNameWithTheHotlinkManagementAmongThem)
{
	// An unknown name is answered with the null guid, not with an error code.
	EXPECT_EQ (ACAPI_Teamwork_FindLockableObjectSet ("NoSuchSet"), APINULLGuid);
	const API_Guid hotlinks = ACAPI_Teamwork_FindLockableObjectSet ("HotlinkManagement");
	ASSERT_NE (hotlinks, APINULLGuid);
	EXPECT_NE (ACAPI_Teamwork_FindLockableObjectSet ("Classifications"), hotlinks);

	// Stays 0 when nobody stands in the way; on a refusal it receives the number of the member who
	// holds the set.
	short blocker = 0;
	ASSERT_EQ (ACAPI_Teamwork_ReserveHotlinkCacheManagement (&blocker), NoError);
	EXPECT_EQ (blocker, 0);
	// The dedicated hotlink calls and the set found by name share one reservation, so reserving
	// through one shows in the other.
	EXPECT_TRUE (acstub::IsLockableObjectSetReserved ("HotlinkManagement"));
	GS::Array<short> holders;
	EXPECT_EQ (ACAPI_Teamwork_GetLockableStatus (hotlinks, &holders), APILockableStatus_Editable);
	// Given back first, so that the refusal below is due to member 2 alone.
	ASSERT_EQ (ACAPI_Teamwork_ReleaseHotlinkCacheManagement (), NoError);

	acstub::SetLockableObjectSetHolder ("HotlinkManagement", 2);
	EXPECT_EQ (ACAPI_Teamwork_ReserveHotlinkCacheManagement (&blocker), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (blocker, 2);
	short owner = 0;
	ASSERT_EQ (ACAPI_Teamwork_GetHotlinkCacheManagementOwner (&owner), NoError);
	EXPECT_EQ (owner, 2);

	// The set's status depends on the connection too: offline it is not available, whoever holds
	// it.
	acstub::SetTeamworkConnection (false, "https://bimcloud.example", "Tower");
	EXPECT_EQ (ACAPI_Teamwork_GetLockableStatus (hotlinks, &holders), APILockableStatus_NotAvailable);
	acstub::SetTeamworkProject (false);
	// Known in a solo project too, where nothing can be reserved.
	EXPECT_EQ (ACAPI_Teamwork_FindLockableObjectSet ("HotlinkManagement"), hotlinks);
	EXPECT_EQ (ACAPI_Teamwork_GetLockableStatus (hotlinks, &holders), APILockableStatus_NotExist);
}
