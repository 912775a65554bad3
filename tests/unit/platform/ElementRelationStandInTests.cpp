// The stand-in's relations and element links on the sample project: relation lists handed out
// under leak accounting, hosted elements by owner, and links kept by the undo steps and the file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementRelations.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Relations.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Relations and links are queried on the sample project, whose elements are addressed by fixed
// guids. Relation data comes back as memory handles, as arrays inside the relation, or as an array
// that the caller supplies or takes over; live counts show that the disposers give back what was
// handed out. Links are made in undoable steps and then followed through undo, saving and
// reopening.
const API_Guid SouthWall = APIGuidFromString ("4845DF18-C471-48C3-BC8C-F668B236A5FC");
const API_Guid EastWall = APIGuidFromString ("7EB8343E-C9F6-4690-93F3-D99AC47E4D7C");
const API_Guid Beam = APIGuidFromString ("E8607E19-BA8B-45E4-9FDE-F186CF3C88AE");
const API_Guid LivingRoom = APIGuidFromString ("A0C8536E-626F-40A3-95F2-A985DBA32EE1");
const API_Guid UpperRoof = APIGuidFromString ("1677B239-C75D-4E2D-8F0E-4AE2CAF3FA76");
const API_Guid Column = APIGuidFromString ("9F6D665A-837F-4424-B07A-1B967B5CF1C5");
const API_Guid Nothing = APIGuidFromString ("0F000000-0000-4000-8000-0000000000FF");

class ElementRelationStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// A fatal failure here makes GoogleTest skip the test body, so no test runs on a project
		// that did not open.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

// Wraps body in one undoable step, which linking requires, and passes its error code both to the
// command and to the caller.
GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	GSErrCode result = NoError;
	ACAPI_CallUndoableCommand ("Links", [&] () -> GSErrCode { return result = body (); });
	return result;
}

}

TEST_F (ElementRelationStandInTest, WallRelationHandlesHoldTheirCountsAndGoWithTheDisposer)
{
	// Taken first as a baseline, so handles that are already live do not disturb the comparison
	// after disposal.
	const Int64 handlesBefore = acstub::LiveHandleCount ();
	API_WallRelation relation {};
	ASSERT_EQ (ACAPI_Element_GetRelations (SouthWall, API_ElemType (API_ZombieElemID), &relation), NoError);
	EXPECT_EQ (relation.nConBeg, 1);
	EXPECT_EQ (relation.nConEnd, 1);
	ASSERT_NE (relation.conEnd, nullptr);
	// The handle's size has to match nConEnd: one connection, so exactly one item.
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (relation.conEnd)), static_cast<GSSize> (sizeof (API_ConnectionGuidItem)));
	EXPECT_EQ ((*relation.conEnd)[0].guid, EastWall);
	EXPECT_TRUE ((*relation.conEnd)[0].conWithBeg);
	EXPECT_EQ (relation.conX, nullptr);
	EXPECT_GT (acstub::LiveHandleCount (), handlesBefore);
	ACAPI_DisposeWallRelationHdls (&relation);
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);
	// Disposal also resets the counts, so the struct no longer announces items whose handles are
	// gone.
	EXPECT_EQ (relation.nConBeg, 0);
}

TEST_F (ElementRelationStandInTest, BeamArraysAndRoomHandlesAreCountedUntilDisposed)
{
	API_BeamRelation beam {};
	ASSERT_EQ (ACAPI_Element_GetRelations (Beam, API_ElemType (API_ZombieElemID), &beam), NoError);
	// An absolute number, unlike the handle baselines, so it relies on no relation array being
	// live beforehand.
	EXPECT_EQ (acstub::LiveRelationArrayCount (), 5);
	ASSERT_NE (beam.conRef, nullptr);
	EXPECT_EQ (beam.conRef->GetSize (), 1u);
	ACAPI_DisposeBeamRelationHdls (&beam);
	EXPECT_EQ (acstub::LiveRelationArrayCount (), 0);
	EXPECT_EQ (beam.conBeg, nullptr);

	const Int64 handlesBefore = acstub::LiveHandleCount ();
	API_RoomRelation room {};
	ASSERT_EQ (ACAPI_Element_GetRelations (LivingRoom, API_ElemType (API_WallID), &room), NoError);
	EXPECT_EQ (room.nWallPart, 3);	// south, inner and west: the curved north wall lies beyond the room's north edge
	// Only walls were asked for, so there is a single group.
	EXPECT_EQ (room.elementsGroupedByType.GetSize (), 1u);
	ACAPI_DisposeRoomRelationHdls (&room);
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);
}

TEST_F (ElementRelationStandInTest, RoofFillsTheCallersArrayOrHandsOutItsOwn)
{
	GS::Array<API_Guid> own;
	// The argument is a pointer to a pointer: an array already set is filled in place, while a
	// null one is replaced by a newly made array.
	GS::Array<API_Guid>* zones = &own;
	ASSERT_EQ (ACAPI_Element_GetRelations (UpperRoof, API_ElemType (API_ZombieElemID), &zones), NoError);
	EXPECT_EQ (zones, &own);
	EXPECT_EQ (own.GetSize (), 2u);

	GS::Array<API_Guid>* handedOut = nullptr;
	ASSERT_EQ (ACAPI_Element_GetRelations (UpperRoof, API_ElemType (API_WallID), &handedOut), NoError);
	// The handed-out array now belongs to the caller. It is owned before the assertion below,
	// which may leave the function early.
	const std::unique_ptr<GS::Array<API_Guid>> owned (handedOut);
	ASSERT_NE (handedOut, nullptr);
	// Finding nothing still hands out an array, an empty one, and not null.
	EXPECT_TRUE (handedOut->IsEmpty ());
}

TEST_F (ElementRelationStandInTest, UnknownElementsAndTypesWithoutRelationsAreRefused)
{
	API_WallRelation relation {};
	EXPECT_EQ (ACAPI_Element_GetRelations (Nothing, API_ElemType (), &relation), APIERR_BADID);
	// The column exists, so the refusal concerns its type, unlike the unknown guid above.
	EXPECT_EQ (ACAPI_Element_GetRelations (Column, API_ElemType (), &relation), APIERR_BADELEMENTTYPE);
	GS::Array<API_Guid> hosted;
	EXPECT_EQ (ACAPI_Grouping_GetConnectedElements (Nothing, API_ElemType (API_WindowID), &hosted), APIERR_BADID);
	// The default type does not narrow the search, so hosted elements of different types are
	// counted together.
	ASSERT_EQ (ACAPI_Grouping_GetConnectedElements (SouthWall, API_ElemType (), &hosted), NoError);
	EXPECT_EQ (hosted.GetSize (), 4u);	// two windows, a door and an opening
}

TEST_F (ElementRelationStandInTest, LinksNeedAStepAreUndoneWithItAndTravelInTheFile)
{
	EXPECT_EQ (ACAPI_ElementLink_Link (SouthWall, EastWall, 5), APIERR_NEEDSUNDOSCOPE);
	// All 32 bits are set, so flags cut short or changed on the way through the file would show up
	// at the end of the test.
	ASSERT_EQ (InStep ([] { return ACAPI_ElementLink_Link (SouthWall, EastWall, 0xFFFFFFFFu); }), NoError);
	ASSERT_EQ (InStep ([] { return ACAPI_ElementLink_Link (SouthWall, Beam, 7); }), NoError);

	std::string title;
	// Takes back only the newer step, the link to the beam; the link to the east wall stays.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	GS::Array<API_Guid> linked;
	ASSERT_EQ (ACAPI_ElementLink_GetLinks (SouthWall, &linked), NoError);
	ASSERT_EQ (linked.GetSize (), 1u);
	EXPECT_EQ (linked[0], EastWall);

	const std::string saved = acstub::SaveProjectText ();
	// The sample has no such link, so finding it again after the next opening proves that it came
	// from the saved text. The array still held one guid, so the empty answer also shows that old
	// contents are cleared.
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	ASSERT_EQ (ACAPI_ElementLink_GetLinks (SouthWall, &linked), NoError);
	EXPECT_TRUE (linked.IsEmpty ());
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	UInt32 flags = 0;
	ASSERT_EQ (ACAPI_ElementLink_GetLinkFlags (SouthWall, EastWall, &flags), NoError);
	EXPECT_EQ (flags, 0xFFFFFFFFu);
	// A link has a direction: one from south to east does not answer for east to south.
	EXPECT_EQ (ACAPI_ElementLink_GetLinkFlags (EastWall, SouthWall, &flags), APIERR_BADPARS);
}
