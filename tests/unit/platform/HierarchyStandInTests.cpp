// The stand-in's hierarchical elements: the headers of the parts a memo lists, external
// hierarchical elements, owners, and the one editing mode that Cancel takes back.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Hierarchy.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"
#include "StandIn/UserActions.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include <vector>

namespace {

class HierarchyStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// The owner field alone ties the segment to its column. The order of these calls matters,
	// because segments are matched to the column's records in the order they were added.
	static API_Guid AddColumnSegmentElement (const API_Guid& column)
	{
		API_Element segment = acstub::MakeElement (API_ColumnSegmentID, 0);
		segment.columnSegment.owner = column;
		return acstub::AddElement (segment);
	}

	// Keeps the error code next to the answer, so a test can check a refused query and a found
	// owner the same way.
	struct Owner {
		GSErrCode                err;
		API_HierarchicalElemType type;
		API_Guid                 owner;
	};

	// The query takes its inputs by address, hence the local copy of the mode. The null owner set
	// beforehand stays visible if the call fails without writing an answer.
	static Owner OwnerOf (const API_Guid& guid, API_HierarchicalOwnerType mode = API_RootHierarchicalOwner)
	{
		Owner answer { NoError, static_cast<API_HierarchicalElemType> (3), APINULLGuid };
		answer.err = ACAPI_HierarchicalEditing_GetHierarchicalElementOwner (&guid, &mode, &answer.type, &answer.owner);
		return answer;
	}
};

// Gives the same guid for the same number on each run. No element is created for it, so it serves
// both as a list entry without an element and as an unknown guid.
API_Guid HierarchyTestGuid (UInt8 n)
{
	API_Guid guid;
	guid.bytes[0] = 0x7E;
	guid.bytes[15] = n;
	return guid;
}

// Memo arrays carry no count, so it is worked out from the size of the memory block: a block of
// three records' size gives 3. This holds only for pointers to the start of a block from
// Archicad's memory manager; a null pointer counts as 0.
template <typename Record>
size_t RecordCount (const Record* records)
{
	return records == nullptr ? 0 : static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (records))) / sizeof (Record);
}

TEST_F (HierarchyStandInTest, MemoRecordsCarryThePartsOwnHeaders)
{
	acstub::CurtainWallSpec spec;
	spec.path = { { 0, 0 }, { 4, 0 } };
	spec.columns = 2;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (parts.curtainWall, &memo), NoError);
	// The counts are asserted before the loop, because the loop indexes the memo arrays by the
	// size of the expected lists.
	ASSERT_EQ (RecordCount (memo.cWallPanels), parts.panels.size ());
	ASSERT_EQ (RecordCount (memo.cWallFrames), parts.frames.size ());
	for (size_t i = 0; i < parts.panels.size (); ++i) {
		EXPECT_EQ (memo.cWallPanels[i].head.guid, parts.panels[i]);
		EXPECT_EQ (memo.cWallPanels[i].head.type.typeID, API_CurtainWallPanelID);
	}
	EXPECT_EQ (memo.cWallSegments[0].head.guid, parts.segments[0]);
	// A part list without entries is handed out as a null pointer, not as an empty block, which is
	// why RecordCount accepts null.
	EXPECT_EQ (memo.cWallJunctions, nullptr);
	// The caller owns the memo's arrays and has to release them after the last read.
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (HierarchyStandInTest, ColumnSegmentsAreMatchedToTheirElementsInOrder)
{
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.3, 0.3, 3.0);
	API_Element element {};
	acstub::ElementMemoData stored;
	ASSERT_TRUE (acstub::GetStoredElement (column, element, &stored));
	// The new column is stored with one segment record. Copying it makes two, so that two segment
	// elements can be matched against them.
	stored.columnSegments->push_back (stored.columnSegments->front ());
	ASSERT_TRUE (acstub::SetStoredElement (element, stored));
	const API_Guid first = AddColumnSegmentElement (column);
	AddColumnSegmentElement (acstub::AddColumn ({ 5, 0 }, 0.3, 0.3, 3.0));	// another column's
	const API_Guid second = AddColumnSegmentElement (column);

	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (column, &memo, APIMemoMask_ColumnSegment), NoError);
	ASSERT_EQ (RecordCount (memo.columnSegments), 2u);
	// Only elements owned by this column count, in the order they were added: the other column's
	// segment was added between the two and must not take the second place.
	EXPECT_EQ (memo.columnSegments[0].head.guid, first);
	EXPECT_EQ (memo.columnSegments[1].head.guid, second);
	EXPECT_EQ (memo.columnSegments[1].head.type.typeID, API_ColumnSegmentID);
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (HierarchyStandInTest, PartListsOfStairsAreHandedOutByMask)
{
	const API_Guid stair = acstub::AddStraightStair ({ 0, 0 }, { 3, 0 }, 1.0, 3.0, 16);
	API_Element element {};
	acstub::ElementMemoData stored;
	ASSERT_TRUE (acstub::GetStoredElement (stair, element, &stored));
	// These treads exist only as entries in the stair's list. The memo and the owner query must
	// therefore work from the list, without an element to look up.
	const API_Guid tread1 = HierarchyTestGuid (1);
	const API_Guid tread2 = HierarchyTestGuid (2);
	stored.subelementLists["stairTreads"] = { tread1, tread2 };
	ASSERT_TRUE (acstub::SetStoredElement (element, stored));

	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (stair, &memo, APIMemoMask_StairTread), NoError);
	ASSERT_EQ (RecordCount (memo.stairTreads), 2u);
	EXPECT_EQ (memo.stairTreads[1].head.guid, tread2);
	EXPECT_EQ (memo.stairTreads[1].head.type.typeID, API_TreadID);
	// The owner is filled in from the stair whose memo was asked for, as the stored list holds
	// only guids.
	EXPECT_EQ (memo.stairTreads[1].owner, stair);
	ACAPI_DisposeElemMemoHdls (&memo);
	// Disposing also clears the pointers, so the same memo can be filled again by the next call.
	EXPECT_EQ (memo.stairTreads, nullptr);

	// The mask names the polygon only, so the treads must stay out although the stair still lists
	// them.
	ASSERT_EQ (ACAPI_Element_GetMemo (stair, &memo, APIMemoMask_Polygon), NoError);
	EXPECT_EQ (memo.stairTreads, nullptr);
	ACAPI_DisposeElemMemoHdls (&memo);

	const Owner owner = OwnerOf (tread1);
	EXPECT_EQ (owner.err, NoError);
	EXPECT_EQ (owner.type, API_ChildElemInMultipleElem);
	EXPECT_EQ (owner.owner, stair);

	// The lists go into the project file and come back.
	const std::string text = acstub::SaveProjectText ();
	// Opening replaces the current project, so what is read next comes from the text alone.
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	ASSERT_TRUE (acstub::GetStoredElement (stair, element, &stored));
	EXPECT_EQ (stored.subelementLists["stairTreads"], (std::vector<API_Guid> { tread1, tread2 }));
}

// The owner of a listed part follows the lists as they are stored, undo included: a tread moved
// to another stair's list names that stair, one no list names is an element of its own, and a
// railing segment (no element) names its railing.
TEST_F (HierarchyStandInTest, ListedPartsNameTheOwnerWhoseListHoldsThemNow)
{
	const API_Guid first = acstub::AddStraightStair ({ 0, 0 }, { 3, 0 }, 1.0, 3.0, 16);
	const API_Guid second = acstub::AddStraightStair ({ 0, 5 }, { 3, 5 }, 1.0, 3.0, 16);
	const API_Guid tread = acstub::AddElement (acstub::MakeElement (API_TreadID));
	const API_Guid other = acstub::AddElement (acstub::MakeElement (API_TreadID));
	// Replaces the stair's whole tread list and keeps the rest of its stored data, as
	// SetStoredElement is given the complete memo. An ASSERT in here leaves only the lambda, not
	// the test.
	const auto setTreads = [] (const API_Guid& stair, const std::vector<API_Guid>& treads) {
		API_Element element {};
		acstub::ElementMemoData stored;
		ASSERT_TRUE (acstub::GetStoredElement (stair, element, &stored));
		stored.subelementLists["stairTreads"] = treads;
		ASSERT_TRUE (acstub::SetStoredElement (element, stored));
	};
	setTreads (first, { other, tread });
	EXPECT_EQ (OwnerOf (tread).owner, first);
	// The tread is first dropped from one stair and then listed by the other, so at no time do two
	// lists claim it.
	setTreads (first, { other });
	setTreads (second, { tread });
	EXPECT_EQ (OwnerOf (tread).owner, second);
	EXPECT_EQ (OwnerOf (other).owner, first);
	setTreads (second, {});
	const Owner alone = OwnerOf (tread);
	EXPECT_EQ (alone.err, NoError);
	EXPECT_EQ (alone.type, API_SingleElem);
	// A tread that no list names is still an element, so it is its own owner and the query
	// succeeds.
	EXPECT_EQ (alone.owner, tread);

	// A railing's segments are no elements: their guids are known only by the railing's list.
	const API_Guid railing = acstub::AddRailing ({ { 0, 10 }, { 4, 10 }, { 4, 14 } }, 1.1);
	API_Element element {};
	acstub::ElementMemoData stored;
	ASSERT_TRUE (acstub::GetStoredElement (railing, element, &stored));
	// Without this check, taking the last segment below would read from an empty list.
	ASSERT_TRUE (stored.railingSegments.has_value () && !stored.railingSegments->empty ());
	const API_Guid segment = stored.railingSegments->back ().guid;
	const Owner ofSegment = OwnerOf (segment, API_ParentHierarchicalOwner);
	EXPECT_EQ (ofSegment.err, NoError);
	EXPECT_EQ (ofSegment.owner, railing);

	// Undoing the deletion of the stair that lists a tread gives the tread its owner back.
	setTreads (first, { other, tread });
	GS::Array<API_Guid> gone;
	gone.Push (first);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete (gone); }), NoError);
	// Claims only that the deleted stair is no longer named, not what the query answers instead.
	EXPECT_FALSE (OwnerOf (tread).owner == first);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (OwnerOf (tread).owner, first);
}

TEST_F (HierarchyStandInTest, ExternalElementHandsOutSubelementsWithTheirMemos)
{
	acstub::ExternalSubelementSpec withMemo;
	withMemo.element = acstub::MakeElement (API_ObjectID);
	// Gives one subelement a memo and leaves the other without, so a mix-up of the two would show
	// in the checks on the coordinates.
	withMemo.memo.coords = std::vector<API_Coord> { { 0, 0 }, { 1, 2 } };
	acstub::ExternalSubelementSpec plain;
	plain.element = acstub::MakeElement (API_ObjectID);
	const API_Guid external = acstub::AddExternalHierarchicalElement ({ withMemo, plain });

	API_Elem_Head header {};
	header.guid = external;
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	EXPECT_EQ (header.type.typeID, API_ExternalElemID);

	std::vector<API_SubElement> subs;
	ASSERT_EQ (ACAPI_Element_GetMemo_ExternalHierarchical (external, &subs), NoError);
	ASSERT_EQ (subs.size (), 2u);
	// The specs were given without guids, so these were assigned when the external element was
	// added.
	EXPECT_NE (subs[0].subElem.header.guid, APINULLGuid);
	ASSERT_NE (subs[0].memo.coords, nullptr);
	// Index 1 is the second stored point, (1, 2), so its y is 2.
	EXPECT_EQ ((*subs[0].memo.coords)[1].y, 2.0);
	EXPECT_EQ (subs[1].memo.coords, nullptr);
	// Each subelement owns a separate memo, so they have to be released one by one.
	for (API_SubElement& sub : subs)
		ACAPI_DisposeElemMemoHdls (&sub.memo);

	const Owner ofSub = OwnerOf (subs[1].subElem.header.guid);
	EXPECT_EQ (ofSub.type, API_ChildElemInMultipleElem);
	EXPECT_EQ (ofSub.owner, external);
	// The external element answers as the main element and names itself, even when its parent is
	// asked for.
	const Owner ofMain = OwnerOf (external, API_ParentHierarchicalOwner);
	EXPECT_EQ (ofMain.type, API_MainElemInMultipleElem);
	EXPECT_EQ (ofMain.owner, external);

	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.2, 3.0);
	// A wall exists but is not an external hierarchical element, and this call answers it with the
	// same code as an unknown guid.
	EXPECT_EQ (ACAPI_Element_GetMemo_ExternalHierarchical (wall, &subs), APIERR_BADID);
	EXPECT_EQ (OwnerOf (HierarchyTestGuid (9)).err, APIERR_BADID);

	const std::string text = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	header.guid = external;
	EXPECT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	// The old entries belong to the project before reopening and their memos are already released,
	// so the list starts empty.
	subs.clear ();
	ASSERT_EQ (ACAPI_Element_GetMemo_ExternalHierarchical (external, &subs), NoError);
	ASSERT_EQ (subs.size (), 2u);
	EXPECT_NE (subs[0].memo.coords, nullptr);
	for (API_SubElement& sub : subs)
		ACAPI_DisposeElemMemoHdls (&sub.memo);
}

TEST_F (HierarchyStandInTest, ADeletedExternalElementTakesItsSubelementsAlongAndUndoBringsThemBack)
{
	// With the checks on, links broken by the deletion or the undo are collected, and
	// TakeModelCheckFailures hands them over at the end.
	acstub::SetModelChecks (true);
	acstub::ExternalSubelementSpec plain;
	plain.element = acstub::MakeElement (API_ObjectID);
	const API_Guid external = acstub::AddExternalHierarchicalElement ({ plain });
	std::vector<API_SubElement> subs;
	ASSERT_EQ (ACAPI_Element_GetMemo_ExternalHierarchical (external, &subs), NoError);
	ASSERT_EQ (subs.size (), 1u);
	// The guid is copied out because the test needs it after the subelement has been deleted.
	const API_Guid sub = subs[0].subElem.header.guid;
	ACAPI_DisposeElemMemoHdls (&subs[0].memo);
	ASSERT_EQ (OwnerOf (sub).owner, external);

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete (GS::Array<API_Guid> { external }); }), NoError);
	EXPECT_EQ (OwnerOf (sub).err, APIERR_BADID);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (OwnerOf (sub).owner, external);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
	acstub::SetModelChecks (false);
}

// The command hands back the code of the deletion, so a refusal inside the step reaches the test
// unchanged.
GSErrCode DeleteInStep (const std::vector<API_Guid>& guids)
{
	GS::Array<API_Guid> list;
	for (const API_Guid& guid : guids)
		list.Push (guid);
	return ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete (list); });
}

// Asks for the header and takes any error as absence, so it reads false for an injected fault as
// well as for a deleted element.
bool Exists (const API_Guid& guid)
{
	API_Elem_Head head {};
	head.guid = guid;
	return ACAPI_Element_GetHeader (&head) == NoError;
}

// A missing element gives 0, which is lower than the stamp of any changed element, so a comparison
// with an earlier stamp fails if the element is gone.
UInt64 StampOf (const API_Guid& guid)
{
	API_Elem_Head head {};
	head.guid = guid;
	return ACAPI_Element_GetHeader (&head) == NoError ? head.modiStamp : 0;
}

// Holds the lengths of the lists, not their guids. The defaulted comparison covers all five, so a
// deletion that shortens a second list by mistake is noticed.
struct CurtainWallLists {
	size_t segments, frames, panels, junctions, accessories;
	bool   operator== (const CurtainWallLists&) const = default;
};

CurtainWallLists ListsOf (const API_Guid& curtainWall)
{
	API_ElementMemo memo {};
	EXPECT_EQ (ACAPI_Element_GetMemo (curtainWall, &memo), NoError);
	// The lengths come from the memory blocks themselves and must be taken before the memo is
	// disposed.
	const CurtainWallLists lists { RecordCount (memo.cWallSegments), RecordCount (memo.cWallFrames), RecordCount (memo.cWallPanels),
								   RecordCount (memo.cWallJunctions), RecordCount (memo.cWallAccessories) };
	ACAPI_DisposeElemMemoHdls (&memo);
	return lists;
}

TEST_F (HierarchyStandInTest, AJunctionOrAccessoryDeletedAloneLeavesItsOwnersListsAndUndoBringsItBack)
{
	acstub::SetModelChecks (true);
	acstub::CurtainWallSpec spec;
	spec.path = { { 0, 0 }, { 4, 0 } };
	spec.columns = 2;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	// The junction joins two frames and the accessory sits on one of them, so both depend on parts
	// that stay when they are deleted.
	const API_Guid junction = acstub::AddCurtainWallJunction (parts.curtainWall, parts.frames[0], parts.frames[1]);
	const API_Guid accessory = acstub::AddCurtainWallAccessory (parts.curtainWall, parts.frames[0]);
	ASSERT_FALSE (IsNullGuid (junction));
	ASSERT_FALSE (IsNullGuid (accessory));
	const CurtainWallLists whole = ListsOf (parts.curtainWall);
	ASSERT_EQ (whole.junctions, 1u);
	ASSERT_EQ (whole.accessories, 1u);
	const UInt64 stampBefore = StampOf (parts.curtainWall);

	ASSERT_EQ (DeleteInStep ({ junction }), NoError);
	EXPECT_FALSE (Exists (junction));
	// Starts from the full counts and lowers one, so the comparison also demands that segments,
	// frames, panels and accessories stay as they were.
	CurtainWallLists without = whole;
	without.junctions = 0;
	EXPECT_EQ (ListsOf (parts.curtainWall), without);
	// The owner changed in the step: what is built from it (body, box, quantities) is remade.
	EXPECT_GT (StampOf (parts.curtainWall), stampBefore);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (Exists (junction));
	EXPECT_EQ (ListsOf (parts.curtainWall), whole);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (ListsOf (parts.curtainWall), without);

	// The junction is still deleted after the redo, so the expected counts now have both junctions
	// and accessories at 0.
	ASSERT_EQ (DeleteInStep ({ accessory }), NoError);
	without.accessories = 0;
	EXPECT_EQ (ListsOf (parts.curtainWall), without);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
	acstub::SetModelChecks (false);
}

TEST_F (HierarchyStandInTest, PartsKeptInTheirOwnerAreRefusedAloneAndGoWithIt)
{
	acstub::SetModelChecks (true);
	acstub::CurtainWallSpec spec;
	spec.path = { { 0, 0 }, { 4, 0 } };
	spec.columns = 2;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	const CurtainWallLists whole = ListsOf (parts.curtainWall);
	const API_Guid column = acstub::AddColumn ({ 8, 0 }, 0.3, 0.3, 3.0);
	const API_Guid columnSegment = AddColumnSegmentElement (column);
	const API_Guid stair = acstub::AddStraightStair ({ 0, 5 }, { 3, 5 }, 1.0, 3.0, 16);
	const API_Guid tread = acstub::AddElement (acstub::MakeElement (API_TreadID, 0));
	{
		API_Element element {};
		acstub::ElementMemoData stored;
		ASSERT_TRUE (acstub::GetStoredElement (stair, element, &stored));
		// The tread is an element of its own and is also named in the stair's list. The listing is
		// what makes it a part that cannot be deleted alone.
		stored.subelementLists["stairTreads"] = { tread };
		ASSERT_TRUE (acstub::SetStoredElement (element, stored));
	}
	// The whole project text serves as the reference: after each refusal it must be identical, so
	// even a changed stamp or a half-finished deletion would show.
	const std::string before = acstub::SaveProjectText ();
	for (const API_Guid& part : { parts.panels[0], parts.frames[0], parts.segments[0], columnSegment, tread }) {
		SCOPED_TRACE (acstub::model::GuidText (part));
		EXPECT_EQ (DeleteInStep ({ part }), APIERR_REFUSEDCMD);
		// A refusal of one changes nothing of the others listed with it.
		EXPECT_EQ (DeleteInStep ({ parts.frames[2], part }), APIERR_REFUSEDCMD);
		// The user's way of deleting reports a refusal twice, as a message text and through the
		// code, and both are checked. An empty text would mean success.
		GSErrCode code = NoError;
		EXPECT_NE (acstub::UserDeleteElement (part, &code), "");
		EXPECT_EQ (code, APIERR_REFUSEDCMD);
		EXPECT_TRUE (Exists (part));
		EXPECT_EQ (acstub::SaveProjectText (), before);
	}
	EXPECT_EQ (ListsOf (parts.curtainWall), whole);

	// Listed with its owner, the part goes with it.
	ASSERT_EQ (DeleteInStep ({ parts.panels[0], parts.curtainWall }), NoError);
	EXPECT_FALSE (Exists (parts.panels[0]));
	EXPECT_FALSE (Exists (parts.frames[0]));
	EXPECT_FALSE (Exists (parts.curtainWall));
	ASSERT_EQ (DeleteInStep ({ tread, stair }), NoError);
	EXPECT_FALSE (Exists (tread));
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
	acstub::SetModelChecks (false);
}

// A project file that holds a stair and a railing with their parts as elements of their own.
struct StairAndRailingProject {
	// Written after the parts are tied to their owners. Tests reopen this text to get the same
	// elements with the same guids for each run.
	std::string           text;
	API_Guid              stair, railing;
	// Both lists keep the order in which the parts were added, which the model check test uses to
	// match its lines to parts.
	std::vector<API_Guid> stairParts, railingParts;
};

StairAndRailingProject MakeStairAndRailingProject ()
{
	StairAndRailingProject project;
	// Adds the part as an element and records it in one go, so a part cannot be created and then
	// missing from the list the tests walk through.
	const auto partOf = [] (API_ElemTypeID type, std::vector<API_Guid>& parts) {
		parts.push_back (acstub::AddElement (acstub::MakeElement (type, 0)));
		return parts.back ();
	};
	project.stair = acstub::AddStraightStair ({ 0, 5 }, { 3, 5 }, 1.0, 3.0, 16);
	std::vector<API_Guid>& stairParts = project.stairParts;
	const API_Guid tread1 = partOf (API_TreadID, stairParts), tread2 = partOf (API_TreadID, stairParts);
	const API_Guid riser = partOf (API_RiserID, stairParts), structure = partOf (API_StairStructureID, stairParts);
	project.railing = acstub::AddRailing ({ { 0, 8 }, { 4, 8 } }, 1.1);
	std::vector<API_Guid>& railingParts = project.railingParts;
	const API_Guid post = partOf (API_RailingPostID, railingParts), handrail = partOf (API_RailingHandrailID, railingParts);
	const API_Guid panel = partOf (API_RailingPanelID, railingParts), segment = partOf (API_RailingSegmentID, railingParts);
	API_Element element {};
	acstub::ElementMemoData stored;
	EXPECT_TRUE (acstub::GetStoredElement (project.stair, element, &stored));
	stored.subelementLists["stairTreads"] = { tread1, tread2 };
	stored.subelementLists["stairRisers"] = { riser };
	stored.subelementLists["stairStructures"] = { structure };
	EXPECT_TRUE (acstub::SetStoredElement (element, stored));
	EXPECT_TRUE (acstub::GetStoredElement (project.railing, element, &stored));
	stored.subelementLists["railingPosts"] = { post };
	stored.subelementLists["railingHandrails"] = { handrail };
	stored.subelementLists["railingPanels"] = { panel };
	// A function that returns a value cannot use ASSERT, so the same condition is tested again
	// below before the first segment is touched.
	EXPECT_TRUE (stored.railingSegments.has_value () && !stored.railingSegments->empty ());
	if (stored.railingSegments.has_value () && !stored.railingSegments->empty ())
		stored.railingSegments->front ().guid = segment;
	// The railing's segment is tied in through its own segment record, which takes over the
	// element's guid, while posts, handrails and panels go by the named lists.
	EXPECT_TRUE (acstub::SetStoredElement (element, stored));
	project.text = acstub::SaveProjectText ();
	return project;
}

// The saved project without the stamp counter, which moves on with undo and redo as in Archicad.
std::string SavedWithoutStamp ()
{
	// Both sides of a comparison pass through the same parse and dump, so they differ only if the
	// contents differ.
	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	file.erase ("stamp");
	return file.dump ();
}

// Finds the guid anywhere in the text, so a deleted part that is still named in a list counts as
// well as one still stored as an element.
bool NamedIn (const std::string& text, const API_Guid& guid)
{
	return text.find (acstub::model::GuidText (guid)) != std::string::npos;
}

// ACAPI_Element_DeleteSelected takes no list, so the selection has to be set before the step
// begins.
GSErrCode DeleteSelectionInStep (const API_Guid& guid)
{
	EXPECT_TRUE (acstub::SetSelection ({ guid }));
	return ACAPI_CallUndoableCommand ("Delete", [] { return ACAPI_Element_DeleteSelected (); });
}

// Drops the message text and keeps the code, which gives this path the same signature as the two
// others in the table.
GSErrCode DeleteAsTheUser (const API_Guid& guid)
{
	GSErrCode code = NoError;
	acstub::UserDeleteElement (guid, &code);
	return code;
}

TEST_F (HierarchyStandInTest, AStairOrRailingTakesItsPartElementsAlongOnEveryDeletionPath)
{
	const StairAndRailingProject made = MakeStairAndRailingProject ();
	// A plain function pointer is enough: the named helpers fit directly, and the lambda captures
	// nothing and converts to one.
	struct DeletionPath {
		const char* name;
		GSErrCode (*remove) (const API_Guid& guid);
	};
	const DeletionPath paths[] = {
		{ "ACAPI_Element_Delete", [] (const API_Guid& guid) { return DeleteInStep ({ guid }); } },
		{ "ACAPI_Element_DeleteSelected", DeleteSelectionInStep },
		{ "the user's Delete", DeleteAsTheUser },
	};
	acstub::SetModelChecks (true);
	// Three ways of deleting with two owners each make six runs, and each reopens the project text
	// so that no run sees what an earlier one deleted.
	for (const DeletionPath& path : paths)
		for (const bool stair : { true, false }) {
			SCOPED_TRACE (std::string (path.name) + (stair ? ", stair" : ", railing"));
			ASSERT_EQ (acstub::OpenProjectText (made.text), "");
			const API_Guid owner = stair ? made.stair : made.railing;
			const std::vector<API_Guid>& parts = stair ? made.stairParts : made.railingParts;
			// The parts of the owner that stays. They must outlive the deletion, which would fail
			// if parts were removed by type or without looking at the lists.
			const std::vector<API_Guid>& others = stair ? made.railingParts : made.stairParts;
			for (const API_Guid& part : parts)
				ASSERT_TRUE (Exists (part)) << "the file holds the part " << acstub::model::GuidText (part);
			// Taken right before the deletion, so it is the state that the undo has to restore.
			const std::string before = SavedWithoutStamp ();

			ASSERT_EQ (path.remove (owner), NoError);
			EXPECT_FALSE (Exists (owner));
			const std::string after = SavedWithoutStamp ();
			for (const API_Guid& part : parts) {
				EXPECT_FALSE (Exists (part)) << acstub::model::GuidText (part);
				EXPECT_FALSE (NamedIn (after, part)) << "the saved project still holds " << acstub::model::GuidText (part);
			}
			for (const API_Guid& other : others)
				EXPECT_TRUE (Exists (other));

			std::string title;
			ASSERT_EQ (acstub::UndoLastStep (title), NoError);
			EXPECT_TRUE (Exists (owner));
			for (const API_Guid& part : parts)
				EXPECT_TRUE (Exists (part));
			// Comparing inside EXPECT_TRUE keeps two complete project texts out of the failure
			// message.
			EXPECT_TRUE (SavedWithoutStamp () == before);
			ASSERT_EQ (acstub::RedoLastStep (title), NoError);
			// The redo must end where the first deletion ended, which shows that the parts go
			// again together with their owner.
			EXPECT_TRUE (SavedWithoutStamp () == after);
			EXPECT_EQ (acstub::TakeModelCheckFailures (), std::vector<std::string> {});
		}
	acstub::SetModelChecks (false);
}

TEST_F (HierarchyStandInTest, TheModelCheckNamesAStairPartThatNoElementLists)
{
	const StairAndRailingProject made = MakeStairAndRailingProject ();
	// Looks up the session's project on each call, so the same lambda checks the project before
	// and after another one is opened.
	const auto broken = [] { return acstub::model::CheckDomains (acstub::model::TheSession ().project); };
	EXPECT_EQ (broken (), std::vector<std::string> {});
	// The stair gone from the file without its parts: each part is left naming an owner that is no more.
	nlohmann::json file = nlohmann::json::parse (made.text);
	// Edits the saved text rather than deleting the stair, since a deletion would take the parts
	// along and leave nothing for the check to find.
	auto& elements = file["elements"];
	const std::string stairGuid = acstub::model::GuidText (made.stair);
	elements.erase (std::remove_if (elements.begin (), elements.end (), [&] (const nlohmann::json& e) { return e["guid"] == stairGuid; }),
					elements.end ());
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	// Each part is named once for its owner (and again by the body check: its body came from the stair).
	std::vector<std::string> lines;
	// Keeps the lines about missing owners only, so that the count below can be compared with the
	// number of parts.
	for (const std::string& line : broken ())
		if (line.find ("no element lists") != std::string::npos)
			lines.push_back (line);
	// Two treads, a riser and a structure make four lines. The count has to match before the loop
	// uses the same index for both lists.
	ASSERT_EQ (lines.size (), made.stairParts.size ());
	for (size_t i = 0; i < lines.size (); ++i)
		EXPECT_NE (lines[i].find (acstub::model::GuidText (made.stairParts[i])), std::string::npos) << lines[i];
	// The first part added was a tread, so the first line must name that type.
	EXPECT_NE (lines[0].find ("of type Tread is a stair or railing part that no element lists"), std::string::npos) << lines[0];
}

TEST_F (HierarchyStandInTest, TheModelCheckNamesACurtainWallListThatNamesNoElement)
{
	acstub::CurtainWallSpec spec;
	spec.path = { { 0, 0 }, { 4, 0 } };
	spec.columns = 2;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	const auto broken = [] { return acstub::model::CheckDomains (acstub::model::TheSession ().project); };
	EXPECT_EQ (broken (), std::vector<std::string> {});
	API_Element element {};
	acstub::ElementMemoData stored;
	ASSERT_TRUE (acstub::GetStoredElement (parts.curtainWall, element, &stored));
	// Neither this guid nor the one given to the panel belongs to an element. The first goes into
	// a named list and the second into a panel record, so both ways of listing parts are checked.
	const API_Guid gone = HierarchyTestGuid (9);
	stored.subelementLists["cWallJunctions"] = { gone };
	stored.cWallPanels->front ().guid = HierarchyTestGuid (10);
	ASSERT_TRUE (acstub::SetStoredElement (element, stored));
	const std::vector<std::string> lines = broken ();
	// One line for each false entry. The panel's comes first although the junction list was
	// changed before it, so the lines follow the check's order and not that of the edits.
	ASSERT_EQ (lines.size (), 2u);
	EXPECT_NE (lines[0].find (acstub::model::GuidText (HierarchyTestGuid (10))), std::string::npos);
	EXPECT_NE (lines[1].find (acstub::model::GuidText (gone)), std::string::npos);
}

TEST_F (HierarchyStandInTest, OwnersOfCurtainWallPartsAndPlainElements)
{
	acstub::CurtainWallSpec spec;
	spec.path = { { 0, 0 }, { 4, 0 } };
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	const API_Guid wall = acstub::AddWall ({ 0, 2 }, { 1, 2 }, 0.2, 3.0);
	// Each row pairs an element with the role and owner expected of it. A part names the curtain
	// wall, while the curtain wall and the plain wall name themselves and differ only in the type.
	struct Row {
		API_Guid                 element;
		API_HierarchicalElemType type;
		API_Guid                 owner;
	};
	for (const Row& row : { Row { parts.frames[0], API_ChildElemInMultipleElem, parts.curtainWall },
							Row { parts.panels[0], API_ChildElemInMultipleElem, parts.curtainWall },
							Row { parts.curtainWall, API_MainElemInMultipleElem, parts.curtainWall },
							Row { wall, API_SingleElem, wall } }) {
		const Owner owner = OwnerOf (row.element);
		EXPECT_EQ (owner.err, NoError);
		EXPECT_EQ (owner.type, row.type);
		EXPECT_EQ (owner.owner, row.owner);
	}
}

TEST_F (HierarchyStandInTest, OneEditingModeAtATime)
{
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.3, 0.3, 3.0);
	const API_Guid wall = acstub::AddWall ({ 0, 2 }, { 1, 2 }, 0.2, 3.0);
	const API_Guid missing = HierarchyTestGuid (9);
	// Neither Ok nor Cancel has a mode to close yet, so both are refused.
	EXPECT_EQ (ACAPI_HierarchicalEditing_OkHierarchicalElem (), APIERR_REFUSEDCMD);
	EXPECT_EQ (ACAPI_HierarchicalEditing_CancelHierarchicalElem (), APIERR_REFUSEDCMD);
	// A wall exists but has no such mode, so it gets a different code than the unknown guid does.
	// Neither attempt may leave a mode open.
	EXPECT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&wall), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&missing), APIERR_BADID);
	EXPECT_FALSE (acstub::IsInHierarchicalEditMode ());

	ASSERT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&column), NoError);
	EXPECT_EQ (acstub::HierarchicalEditModeElement (), column);
	// Entering again is refused even for the element that is already being edited.
	EXPECT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&column), APIERR_REFUSEDCMD);
	// Added while the mode is open and still there after Ok, in contrast to Cancel, which takes
	// changes back.
	const API_Guid kept = acstub::AddWall ({ 0, 4 }, { 1, 4 }, 0.2, 3.0);
	EXPECT_EQ (ACAPI_HierarchicalEditing_OkHierarchicalElem (), NoError);
	EXPECT_FALSE (acstub::IsInHierarchicalEditMode ());
	API_Element element {};
	EXPECT_TRUE (acstub::GetStoredElement (kept, element));

	// A reset closes the mode with the project.
	ASSERT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&column), NoError);
	acstub::ResetProject ();
	EXPECT_FALSE (acstub::IsInHierarchicalEditMode ());
}

TEST_F (HierarchyStandInTest, CancelTakesBackWhatChangedInTheMode)
{
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.3, 0.3, 3.0);
	const API_Guid wall = acstub::AddWall ({ 0, 2 }, { 1, 2 }, 0.2, 3.0);
	ASSERT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&column), NoError);
	// The deletion is a complete step of its own and succeeds, so Cancel has to take back
	// something that was already finished.
	const GSErrCode stepErr = ACAPI_CallUndoableCommand ("Delete", [&] () -> GSErrCode {
		return ACAPI_Element_Delete (GS::Array<API_Guid> { wall });
	});
	ASSERT_EQ (stepErr, NoError);
	API_Element element {};
	// Makes sure the wall is really gone, as finding it after Cancel would otherwise prove
	// nothing.
	ASSERT_FALSE (acstub::GetStoredElement (wall, element));

	EXPECT_EQ (ACAPI_HierarchicalEditing_CancelHierarchicalElem (), NoError);
	EXPECT_TRUE (acstub::GetStoredElement (wall, element));
	// The step made in the mode went with it: there is nothing left to undo.
	std::string title;
	// Had the step stayed in the undo list, it would now refer to a deletion that Cancel has
	// already reversed.
	EXPECT_EQ (acstub::UndoLastStep (title), APIERR_NOTDONE);
}

TEST_F (HierarchyStandInTest, EveryCallIsLoggedAndCanFail)
{
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.3, 0.3, 3.0);
	// The column is one that can be edited, so the error can come only from the injected fault,
	// and the mode must not have been opened on the way.
	acstub::InjectFault ("ACAPI_HierarchicalEditing_EditHierarchicalElem", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&column), APIERR_GENERAL);
	EXPECT_FALSE (acstub::IsInHierarchicalEditMode ());
	acstub::InjectFault ("ACAPI_HierarchicalEditing_GetHierarchicalElementOwner", APIERR_GENERAL);
	EXPECT_EQ (OwnerOf (column).err, APIERR_GENERAL);
	ASSERT_EQ (acstub::GetCalls ("ACAPI_HierarchicalEditing_GetHierarchicalElementOwner").size (), 1u);
	// A call that failed by injection is logged too, with the code it returned to the caller.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_HierarchicalEditing_EditHierarchicalElem").front ().result, APIERR_GENERAL);
}

}
