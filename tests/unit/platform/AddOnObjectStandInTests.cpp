// Add-on objects of the stand-in: changes need an undoable step and are undone with it, unique
// names answer their object, the project file keeps them, and reservations follow the members.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class AddOnObjectStandInTest : public ::testing::Test {
protected:
	AddOnObjectStandInTest () { acstub::ResetStandIn (); }
	~AddOnObjectStandInTest () override
	{
		acstub::ClearTeamworkMembers ();
		acstub::ResetStandIn ();
	}

	// The block has exactly the size of the bytes, so zeros inside them count as content. It is
	// killed right after the call, and Content still finds the bytes later, so the object must
	// hold its own copy.
	static API_Guid Create (const char* name, const std::string& bytes, bool clientOnly = false)
	{
		API_Guid guid = APINULLGuid;
		GSHandle block = BMAllocateHandle (static_cast<GSSize> (bytes.size ()), ALLOCATE_CLEAR, 0);
		if (!bytes.empty ())
			std::memcpy (*block, bytes.data (), bytes.size ());
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Create", [&] {
			return clientOnly ? ACAPI_AddOnObject_CreateClientOnlyObject (name, block, &guid) : ACAPI_AddOnObject_CreateObject (name, block, &guid);
		}), NoError);
		BMKillHandle (&block);
		return guid;
	}

	static std::string Content (const API_Guid& guid)
	{
		GSHandle block = nullptr;
		GS::UniString name;
		if (ACAPI_AddOnObject_GetObjectContent (guid, &name, &block) != NoError)
			return "<none>";
		std::string bytes (*block, static_cast<size_t> (BMGetHandleSize (block)));
		BMKillHandle (&block);
		return bytes;
	}
};

}

TEST_F (AddOnObjectStandInTest, ChangesNeedAStepAndAreUndoneWithIt)
{
	API_Guid guid = APINULLGuid;
	EXPECT_EQ (ACAPI_AddOnObject_CreateObject ("a", nullptr, &guid), APIERR_NEEDSUNDOSCOPE);
	// The explicit length 3 keeps the zero and the y; built from the literal alone, the string
	// would end after x.
	guid = Create ("a", std::string ("x\0y", 3));
	EXPECT_EQ (Content (guid), std::string ("x\0y", 3));
	API_Guid again = APINULLGuid;
	// A client-only object may not take the name of an ordinary one. The refused command must also
	// leave no step behind, because the single undo below has to reach the creation of "a".
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Again", [&] { return ACAPI_AddOnObject_CreateClientOnlyObject ("a", nullptr, &again); }), APIERR_NAMEALREADYUSED);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	GS::Array<API_Guid> objects;
	EXPECT_EQ (ACAPI_AddOnObject_GetObjectList (&objects), NoError);
	EXPECT_EQ (objects.GetSize (), 0u);
	EXPECT_EQ (ACAPI_AddOnObject_GetObjectGuidFromName ("a", &guid), APIERR_BADNAME);
}

TEST_F (AddOnObjectStandInTest, UniqueNamesAnswerTheirObjectAndOtherKindsRefuseAll)
{
	const API_Guid normal = Create ("n", "1");
	GS::Array<API_Guid> first, second;
	// The second call repeats "v" and adds "w": the guid for "v" must be the one from the first
	// call, at index 1 there and index 0 here.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("U", [&] { return ACAPI_AddOnObject_CreateUniqueObjectMore ({ "u", "v" }, &first); }), NoError);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("U", [&] { return ACAPI_AddOnObject_CreateUniqueObjectMore ({ "v", "w" }, &second); }), NoError);
	ASSERT_EQ (first.GetSize (), 2u);
	ASSERT_EQ (second.GetSize (), 2u);
	EXPECT_EQ (second[0], first[1]);
	GS::Array<API_Guid> refused;
	// "n" belongs to an ordinary object, so the whole list is refused. "x" stands before it and
	// must not be left behind, which the next lookup checks.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("U", [&] { return ACAPI_AddOnObject_CreateUniqueObjectMore ({ "x", "n" }, &refused); }), APIERR_NAMEALREADYUSED);
	API_Guid found = APINULLGuid;
	EXPECT_EQ (ACAPI_AddOnObject_GetUniqueObjectGuidFromName ("x", &found), APIERR_BADNAME);
	// Lookups go by kind: "u" exists, but only the lookup for unique objects finds it.
	EXPECT_EQ (ACAPI_AddOnObject_GetObjectGuidFromName ("u", &found), APIERR_BADNAME);
	EXPECT_EQ (ACAPI_AddOnObject_GetUniqueObjectGuidFromName ("u", &found), NoError);
	EXPECT_EQ (found, first[0]);
	EXPECT_EQ (Content (found), "");
	EXPECT_NE (normal, APINULLGuid);
}

TEST_F (AddOnObjectStandInTest, TheProjectFileKeepsObjectsAndTheirKinds)
{
	const API_Guid shared = Create ("s", "shared");
	const API_Guid local = Create ("c", "local", true);
	const std::string text = acstub::SaveProjectText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	// The guid taken before the save still leads to the object after the project is reset and read
	// back.
	EXPECT_EQ (Content (shared), "shared");
	API_Guid found = APINULLGuid;
	EXPECT_EQ (ACAPI_AddOnObject_GetClientOnlyObjectGuidFromName ("c", &found), NoError);
	EXPECT_EQ (found, local);
	EXPECT_EQ (acstub::SaveProjectText (), text);
}

TEST_F (AddOnObjectStandInTest, ReservationsFollowTheMembersAndEndWithTheProject)
{
	const API_Guid mine = Create ("m", "1");
	const API_Guid theirs = Create ("t", "2");
	const API_Guid local = Create ("c", "3", true);
	GS::HashTable<API_Guid, short> conflicts;
	// Outside a Teamwork project a reservation is refused, even for an object that exists.
	EXPECT_EQ (ACAPI_AddOnObject_ReserveObjects ({ mine }, &conflicts), APIERR_REFUSEDCMD);

	acstub::SetTeamworkProject (true);
	acstub::SetTeamworkMember (1, "Ada");
	acstub::SetTeamworkMember (7, "Grace");
	ASSERT_EQ (acstub::SetObjectReservation (theirs, 7, true), NoError);
	// A client-only object cannot be reserved for a member.
	EXPECT_EQ (acstub::SetObjectReservation (local, 7, true), APIERR_BADPARS);
	// One unknown guid refuses the whole list, so the object named before it stays without an
	// owner, id 0.
	EXPECT_EQ (ACAPI_AddOnObject_ReserveObjects ({ mine, API_Guid { 1, 2, 3, 4 } }, &conflicts), APIERR_BADID);
	short owner = -1;
	EXPECT_EQ (ACAPI_AddOnObject_GetTeamworkOwnerId (mine, &owner), NoError);
	EXPECT_EQ (owner, 0);

	// A conflict is not an error: the call succeeds, member 1 gets the free object, and the one
	// held by member 7 is reported with its owner. The client-only object causes no conflict.
	ASSERT_EQ (ACAPI_AddOnObject_ReserveObjects ({ mine, theirs, local }, &conflicts), NoError);
	ASSERT_EQ (conflicts.GetSize (), 1u);
	EXPECT_EQ (conflicts.Get (theirs), 7);
	EXPECT_EQ (ACAPI_AddOnObject_GetTeamworkOwnerId (mine, &owner), NoError);
	EXPECT_EQ (owner, 1);
	EXPECT_EQ (ACAPI_AddOnObject_GrantObjects ({ mine }, 9), APIERR_BADPARS);
	// A grant is all or nothing as well. Member 7 already holds one of the two, so the other stays
	// with member 1.
	EXPECT_EQ (ACAPI_AddOnObject_GrantObjects ({ mine, theirs }, 7), APIERR_NOTMINE);
	EXPECT_EQ (ACAPI_AddOnObject_GrantObjects ({ local }, 7), APIERR_NOTMINE);
	EXPECT_EQ (ACAPI_AddOnObject_GetTeamworkOwnerId (mine, &owner), NoError);
	EXPECT_EQ (owner, 1);
	// Releasing a list that includes another member's object succeeds, yet that object stays with
	// member 7.
	EXPECT_EQ (ACAPI_AddOnObject_ReleaseObjects ({ mine, theirs }), NoError);
	EXPECT_EQ (ACAPI_AddOnObject_GetTeamworkOwnerId (theirs, &owner), NoError);
	EXPECT_EQ (owner, 7);

	acstub::ResetProject ();
	acstub::SetTeamworkProject (true);
	EXPECT_TRUE (acstub::GetAddOnObjectRequests ().empty ());
	// Same name and bytes as the object member 7 held before the reset, but the new one starts
	// without an owner.
	const API_Guid fresh = Create ("t", "2");
	EXPECT_EQ (ACAPI_AddOnObject_GetTeamworkOwnerId (fresh, &owner), NoError);
	EXPECT_EQ (owner, 0);
}
