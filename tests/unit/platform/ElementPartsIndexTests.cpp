// The owner -> parts index (a wall's windows, doors and openings, a column's or beam's segments)
// and the walls-by-end index: after every kind of change they answer what a walk over the whole
// project finds, in its order.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/WallHosting.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using acstub::model::ElementData;
using acstub::model::ProjectState;

class ElementPartsIndexTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs work inside one undoable command, so that UndoLastStep later takes it back as a whole.
	// The work's own error code comes out through the captured err; the command's return value is
	// not looked at.
	static GSErrCode InStep (const std::function<GSErrCode ()>& work)
	{
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Parts", [&] {
			err = work ();
			return err;
		});
		return err;
	}

	static API_Guid CreateColumn (double x)
	{
		API_Element column = acstub::GetToolDefault (API_ElemType (API_ColumnID));
		column.column.origoPos = { x, 5.0 };
		EXPECT_EQ (InStep ([&] { return ACAPI_Element_Create (&column, nullptr); }), NoError);
		return column.header.guid;
	}

	// Gives the column n copies of its first segment. The stored form of the parts is turned into
	// an API memo by way of a temporary hotspot: the hotspot is stored with the parts, and
	// ACAPI_Element_GetMemo reads them back as the memo that ACAPI_Element_ChangeMemo takes.
	static GSErrCode SetColumnSegmentCount (const API_Guid& column, size_t n)
	{
		acstub::ElementMemoData parts;
		API_Element element {};
		acstub::GetStoredElement (column, element, &parts);
		// The column must already have a segment to copy. The new vector is complete before the
		// assignment replaces the old one, so front () is still valid while it is read.
		parts.columnSegments = std::vector<API_ColumnSegmentType> (n, parts.columnSegments->front ());
		const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
		API_ElementMemo memo {};
		ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_ColumnSegment);
		// The carrier goes only after the memo is filled and before the step opens, so the step
		// covers the column's change alone.
		acstub::RemoveElement (carrier);
		const GSErrCode err = InStep ([&] { return ACAPI_Element_ChangeMemo (column, APIMemoMask_ColumnSegment, &memo); });
		// The memo's handles belong to this function and are released only after the change has
		// read them.
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}

	static std::vector<API_Guid> GuidsOf (const std::vector<const ElementData*>& elements)
	{
		std::vector<API_Guid> guids;
		for (const ElementData* data : elements)
			guids.push_back (data->element.header.guid);
		return guids;
	}

	// What a walk over the element order finds living in owner.
	static std::vector<API_Guid> WalkedParts (const ProjectState& project, const API_Guid& owner, std::initializer_list<API_ElemTypeID> types)
	{
		std::vector<API_Guid> parts;
		// Walking elementOrder yields the parts in the project's order, which the index has to
		// reproduce.
		for (const API_Guid& guid : project.elementOrder) {
			const ElementData* data = acstub::model::FindElement (project, guid);
			if (data != nullptr && std::find (types.begin (), types.end (), data->element.header.type.typeID) != types.end () &&
				acstub::model::HostElementOf (*data) == owner)
				parts.push_back (guid);
		}
		return parts;
	}

	// Compares cells, not coordinates, since wallEnds is keyed by WallEndCellOf. Either end is
	// enough, and the set counts a wall with both ends in one cell once.
	static std::set<API_Guid> WalkedWallsAt (const ProjectState& project, const API_Coord& point)
	{
		std::set<API_Guid> walls;
		const API_Guid cell = acstub::model::WallEndCellOf (point);
		for (const API_Guid& guid : project.elementOrder)
			if (const ElementData* data = acstub::model::FindElement (project, guid); data != nullptr && data->element.header.type.typeID == API_WallID &&
				(acstub::model::WallEndCellOf (data->element.wall.begC) == cell || acstub::model::WallEndCellOf (data->element.wall.endC) == cell))
				walls.insert (guid);
		return walls;
	}

	static std::set<API_Guid> IndexedWallsAt (const ProjectState& project, const API_Coord& point)
	{
		std::set<API_Guid> walls;
		// A cell without an entry reads as no walls. Listed guids that FindElement does not find
		// are skipped below, so leftovers of erased walls are tolerated, but a live wall listed
		// under the wrong cell is not.
		const auto listed = project.wallEnds.find (acstub::model::WallEndCellOf (point));
		if (listed != project.wallEnds.end ())
			for (const API_Guid& guid : listed->second)
				if (acstub::model::FindElement (project, guid) != nullptr)
					walls.insert (guid);
		return walls;
	}

	// Every owner of the project, checked; answers how many parts were found, so that a step
	// that lost them all cannot pass.
	static size_t ExpectIndexAgrees (const std::string& step)
	{
		// Adds the step's name to each failure message, as the same expectations run after every
		// step.
		SCOPED_TRACE (step);
		const ProjectState& project = acstub::model::TheSession ().project;
		size_t found = 0;
		for (const API_Guid& guid : project.elementOrder) {
			const ElementData* data = acstub::model::FindElement (project, guid);
			switch (data->element.header.type.typeID) {
				case API_WallID: {
					const std::vector<API_Guid> walked = WalkedParts (project, guid, { API_WindowID, API_DoorID, API_OpeningID });
					EXPECT_EQ (GuidsOf (acstub::model::PartsOf (project, guid, { API_WindowID, API_DoorID, API_OpeningID })), walked);
					// OpeningsOfWall leaves out API_OpeningID, so it needs a narrower walk of its
					// own and cannot be compared with walked.
					EXPECT_EQ (GuidsOf (acstub::model::OpeningsOfWall (project, guid)), WalkedParts (project, guid, { API_WindowID, API_DoorID }));
					for (const API_Coord& end : { data->element.wall.begC, data->element.wall.endC })
						EXPECT_EQ (IndexedWallsAt (project, end), WalkedWallsAt (project, end));
					found += walked.size ();
					break;
				}
				case API_ColumnID:
				case API_BeamID: {
					const API_ElemTypeID part = data->element.header.type.typeID == API_ColumnID ? API_ColumnSegmentID : API_BeamSegmentID;
					const std::vector<API_Guid> walked = WalkedParts (project, guid, { part });
					EXPECT_EQ (GuidsOf (acstub::model::PartsOf (project, guid, { part })), walked);
					found += walked.size ();
					break;
				}
				// Windows, doors and segments are reached through their owners, so counting them
				// here would count them twice.
				default:
					break;
			}
		}
		return found;
	}
};

TEST_F (ElementPartsIndexTest, FollowsCreateDeleteMoveUndoRedoAndOpen)
{
	// Two walls meeting at a corner, the first with two windows and the second with a door.
	const API_Guid first = acstub::AddWall ({ 0, 0 }, { 6, 0 }, 0.3, 3.0);
	const API_Guid second = acstub::AddWall ({ 6, 0 }, { 6, 5 }, 0.3, 3.0);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, first, 1.5, 1.0, 1.2, 0.9);
	acstub::AddWallOpening (API_WindowID, first, 4.0, 1.0, 1.2, 0.9);
	acstub::AddWallOpening (API_DoorID, second, 2.0, 0.9, 2.1, 0.0);
	const API_Guid column = CreateColumn (2.0);
	ASSERT_EQ (SetColumnSegmentCount (column, 3), NoError);
	const API_Guid other = CreateColumn (4.0);
	// Two windows and a door make 3, the first column's three segments make 6, and the other
	// column's single segment makes 7.
	EXPECT_EQ (ExpectIndexAgrees ("created"), 7u);

	// The first window moves to the second wall: it comes after the door there in the list it
	// joins, but before it in creation order.
	API_Element moved {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (window, moved, &memo));
	moved.window.owner = second;
	ASSERT_TRUE (acstub::SetStoredElement (moved, memo));
	EXPECT_EQ (ExpectIndexAgrees ("window moved"), 7u);
	// The second wall's far end moves: the corner's cell loses it.
	API_Element wall {};
	ASSERT_TRUE (acstub::GetStoredElement (second, wall, &memo));
	// begC is the end that stood on the corner at (6, 0); endC stays at (6, 5).
	wall.wall.begC = { 6, 0.5 };
	ASSERT_TRUE (acstub::SetStoredElement (wall, memo));
	EXPECT_EQ (ExpectIndexAgrees ("wall end moved"), 7u);
	EXPECT_EQ (IndexedWallsAt (acstub::model::TheSession ().project, { 6, 0 }), std::set<API_Guid> { first });

	ASSERT_EQ (SetColumnSegmentCount (column, 1), NoError);
	// The column drops from three segments to one, so 7 becomes 5.
	EXPECT_EQ (ExpectIndexAgrees ("segments removed"), 5u);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ first, other }); }), NoError);
	// The first wall takes its remaining window along and the other column its segment: 5 - 2 = 3,
	// namely the door, the moved window and one segment.
	EXPECT_EQ (ExpectIndexAgrees ("wall and column deleted"), 3u);

	std::string title;
	// Steps come back newest first: the deletion (3 to 5), then the segment change (5 to 7). The
	// single redo repeats only the segment change, which gives 5 again.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ExpectIndexAgrees ("deletion undone"), 5u);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ExpectIndexAgrees ("segment change undone"), 7u);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (ExpectIndexAgrees ("segment change redone"), 5u);

	const std::string text = acstub::SaveProjectText ();
	acstub::ResetProject ();
	// Finding nothing here shows that the five parts after opening come from the text and not from
	// what was there before.
	EXPECT_EQ (ExpectIndexAgrees ("emptied"), 0u);
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	EXPECT_EQ (ExpectIndexAgrees ("opened"), 5u);
}

}
