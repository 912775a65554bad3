// The stand-in's property objects of the old listing: criteria matches by element type, the
// individual part, descriptors, both forms of the linked query, the refusals of a change, undo,
// the project file and the element's deletion.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from a reset project with three library parts, a wall and a slab. Both elements
// are linked by criteria and have no individual part, which is what the second and third arguments
// of SetPropertyObjectLinks say.
class PropertyObjectStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// An ordinary object part that is no property object; it serves the refusal test as a
		// valid index of the wrong kind.
		table = acstub::AddLibraryPart (APILib_ObjectID, "Table", 1.0, 1.0, {});
		// Walls matches walls alone and has one descriptor row; Finishes matches walls and slabs
		// and has two. These counts are what the descriptor test adds up.
		walls = acstub::AddPropertyObjectPart ("Walls", { API_WallID }, { { 0, 2, 5, 0 } });
		finishes = acstub::AddPropertyObjectPart ("Finishes", { API_WallID, API_SlabID }, { { 0, 0, 1, 2 }, { 0, 1, 7, 1 } });
		wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
		slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, 0.2, 0.0);
		ASSERT_TRUE (acstub::SetPropertyObjectLinks (wall, true, 0));
		ASSERT_TRUE (acstub::SetPropertyObjectLinks (slab, true, 0));
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// An element is addressed by its guid alone; the type stays zero.
	static API_Elem_Head Head (const API_Guid& guid)
	{
		API_Elem_Head head {};
		head.guid = guid;
		return head;
	}
	// A head with a type and a null guid addresses the tool defaults of that type.
	static API_Elem_Head DefaultsHead (API_ElemTypeID type)
	{
		API_Elem_Head head {};
		head.type = API_ElemType (type);
		return head;
	}

	// (library part, individually assigned) of each property object.
	static std::vector<std::pair<Int32, bool>> PropertyObjects (const API_Guid& guid)
	{
		const API_Elem_Head head = Head (guid);
		API_PropertyObjectRefType** records = nullptr;
		// Starting at -1 lets the loop below run zero times if the call fails without setting the
		// count.
		Int32 count = -1;
		EXPECT_EQ (ACAPI_Element_GetPropertyObjects (&head, &records, &count), NoError);
		std::vector<std::pair<Int32, bool>> objects;
		for (Int32 i = 0; i < count; ++i)
			objects.push_back ({ (*records)[i].libIndex, (*records)[i].assign });
		// The caller owns the returned handle and has to release it once the records are copied.
		BMKillHandle (reinterpret_cast<GSHandle*> (&records));
		return objects;
	}

	// Links of an element change inside an undoable step, so this wraps the call in one and
	// returns the code that the step ends with.
	static GSErrCode SetLinks (const API_Guid& guid, bool criteria, Int32 individual)
	{
		API_Elem_Head head = Head (guid);
		return ACAPI_CallUndoableCommand ("Links", [&] { return ACAPI_ElementLink_SetLinkedPropertyObjects (&head, criteria, individual); });
	}

	Int32    table = 0;
	Int32    walls = 0;
	Int32    finishes = 0;
	API_Guid wall {};
	API_Guid slab {};
};

using Objects = std::vector<std::pair<Int32, bool>>;

TEST_F (PropertyObjectStandInTest, CriteriaMatchTheElementTypeAndTheIndividualPartComesLast)
{
	EXPECT_EQ (PropertyObjects (wall), (Objects { { walls, false }, { finishes, false } }));
	EXPECT_EQ (PropertyObjects (slab), (Objects { { finishes, false } }));

	ASSERT_EQ (SetLinks (slab, true, walls), NoError);
	EXPECT_EQ (PropertyObjects (slab), (Objects { { finishes, false }, { walls, true } }));
	// With criteria off and 0 as individual part nothing is linked, though both parts still match
	// the wall's type.
	ASSERT_EQ (SetLinks (wall, false, 0), NoError);
	EXPECT_EQ (PropertyObjects (wall), Objects {});

	// The descriptors are those of the slab's objects, in their order, each with its part.
	const API_Elem_Head head = Head (slab);
	API_DescriptorRefType** descriptors = nullptr;
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Element_GetDescriptors (&head, &descriptors, &count), NoError);
	// Two rows of Finishes plus one of Walls make three, and the individually assigned part comes
	// last here too.
	ASSERT_EQ (count, 3);
	EXPECT_EQ ((*descriptors)[0].libIndex, finishes);
	EXPECT_EQ ((*descriptors)[1].status, 1);
	EXPECT_EQ ((*descriptors)[2].libIndex, walls);
	EXPECT_EQ ((*descriptors)[2].index, 5);
	BMKillHandle (reinterpret_cast<GSHandle*> (&descriptors));

	std::string title;
	// The two link changes were two steps and are undone in reverse order, which brings back the
	// links from SetUp.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (PropertyObjects (slab), (Objects { { finishes, false } }));
	EXPECT_EQ (PropertyObjects (wall), (Objects { { walls, false }, { finishes, false } }));
}

TEST_F (PropertyObjectStandInTest, BothFormsOfTheLinkedQueryAnswerAlikeForElementsAndDefaults)
{
	ASSERT_TRUE (acstub::SetDefaultPropertyObjectLinks (API_WallID, true, finishes));
	// The three heads cover an element, a default with links and a default without. The last one
	// gives an empty list and so exercises the null block.
	for (API_Elem_Head head : { Head (wall), DefaultsHead (API_WallID), DefaultsHead (API_SlabID) }) {
		bool criteria = false;
		Int32 individual = -1;
		std::vector<Int32> indices;
		ASSERT_EQ (ACAPI_ElementLink_GetLinkedPropertyObjects (&head, &criteria, &individual, &indices), NoError);

		// Counting live pointers before the call and after BMKillPtr shows that the block is the
		// one allocation left to the caller.
		const Int64 livePtrs = acstub::LivePtrCount ();
		bool oldCriteria = false;
		Int32 oldIndividual = -1;
		Int32* block = nullptr;
		Int32 count = -1;
		ASSERT_EQ (ACAPI_ElementLink_GetLinkedPropertyObjects (&head, &oldCriteria, &oldIndividual, &block, &count), NoError);
		EXPECT_EQ (oldCriteria, criteria);
		EXPECT_EQ (oldIndividual, individual);
		// A null block with count 0 makes an empty range, so this comparison holds for the empty
		// list as well.
		EXPECT_EQ (std::vector<Int32> (block, block + count), indices);
		EXPECT_EQ (block == nullptr, count == 0) << "a block only for a list that has entries";
		BMKillPtr (reinterpret_cast<GSPtr*> (&block));
		EXPECT_EQ (acstub::LivePtrCount (), livePtrs);
	}
	API_Elem_Head head = DefaultsHead (API_WallID);
	bool criteria = false;
	Int32 individual = 0;
	std::vector<Int32> indices;
	ASSERT_EQ (ACAPI_ElementLink_GetLinkedPropertyObjects (&head, &criteria, &individual, &indices), NoError);
	EXPECT_TRUE (criteria);
	EXPECT_EQ (individual, finishes);
	// Finishes matches the wall by criteria and is also the individual part, yet it is listed
	// once.
	EXPECT_EQ (indices, (std::vector<Int32> { walls, finishes }));
	// The variables still hold the wall's answer, so the call must overwrite the flag and empty
	// the list.
	head = DefaultsHead (API_SlabID);
	ASSERT_EQ (ACAPI_ElementLink_GetLinkedPropertyObjects (&head, &criteria, &individual, &indices), NoError);
	EXPECT_FALSE (criteria) << "a default without links of its own links nothing";
	EXPECT_TRUE (indices.empty ());
}

TEST_F (PropertyObjectStandInTest, RefusedChangesLeaveTheLinksAsTheyWere)
{
	API_Elem_Head head = Head (wall);
	EXPECT_EQ (ACAPI_ElementLink_SetLinkedPropertyObjects (&head, false, 0), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (SetLinks (wall, true, -1), APIERR_BADPARS);
	EXPECT_EQ (SetLinks (wall, true, 99), APIERR_BADINDEX);
	EXPECT_EQ (SetLinks (wall, true, table), APIERR_BADPARS) << "a part that is no property object";
	EXPECT_EQ (SetLinks (GSGuid2APIGuid (GS::Guid::Generate ()), true, 0), APIERR_BADID);
	// The lock comes after the other refusals so that each of them is answered for its own reason.
	// The links asked for next are valid and fail on the lock alone.
	ASSERT_TRUE (acstub::SetElementLocked (wall, true));
	EXPECT_EQ (SetLinks (wall, false, walls), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (PropertyObjects (wall), (Objects { { walls, false }, { finishes, false } }));

	// Defaults change outside a step too; a default needs an element type.
	head = DefaultsHead (API_SlabID);
	EXPECT_EQ (ACAPI_ElementLink_SetLinkedPropertyObjects (&head, true, walls), NoError);
	head = DefaultsHead (API_ZombieElemID);
	EXPECT_EQ (ACAPI_ElementLink_SetLinkedPropertyObjects (&head, true, 0), APIERR_BADPARS);
	API_PropertyObjectRefType** records = nullptr;
	Int32 count = 0;
	head = DefaultsHead (API_SlabID);
	EXPECT_EQ (ACAPI_Element_GetPropertyObjects (&head, &records, &count), APIERR_BADID) << "defaults have links, not objects";
}

TEST_F (PropertyObjectStandInTest, LinksSurviveTheProjectFileAndGoWithTheirElement)
{
	ASSERT_TRUE (acstub::SetDefaultPropertyObjectLinks (API_WallID, false, walls));
	ASSERT_EQ (SetLinks (slab, false, finishes), NoError);
	const std::string saved = acstub::SaveProjectText ();
	// The project is emptied before the text is opened, so what is read afterwards comes from the
	// text. Saving again must give the same text.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	EXPECT_EQ (PropertyObjects (slab), (Objects { { finishes, true } }));

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ slab }); }), NoError);
	API_Elem_Head head = Head (slab);
	bool criteria = false;
	Int32 individual = 0;
	std::vector<Int32> indices;
	EXPECT_EQ (ACAPI_ElementLink_GetLinkedPropertyObjects (&head, &criteria, &individual, &indices), APIERR_BADID);
	// The deleted element's guid must be gone from the whole project text, which also covers links
	// left behind under it.
	EXPECT_EQ (acstub::SaveProjectText ().find (APIGuidToString (slab).ToCStr ().Get ()), std::string::npos);
}

}
