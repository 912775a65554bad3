// The stand-in's element difference generator: state files, the two kinds of stamps, refusals;
// and the file system calls the state snapshots rely on.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "UserEdits.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DifferenceGeneratorTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		folder = fs::temp_directory_path () / ("orvak-diffgen-" + std::to_string (::getpid ()));
		fs::create_directories (folder);
		acstub::SetDataFolder ((folder / "data").string ());
	}

	void TearDown () override
	{
		acstub::ResetStandIn ();
		fs::remove_all (folder);
	}

	// Only describes a file state; nothing is written or checked. The tests for refusals use it to
	// point at files that are missing or damaged.
	API_ElemDifferenceGeneratorState FileState (const char* name) const
	{
		API_ElemDifferenceGeneratorState state;
		state.kind = APIDiffGenState_File;
		state.location = IO::Location (GS::UniString ((folder / name).string ().c_str ()));
		return state;
	}

	// Writes the current project to the named file and returns the state that refers to it. A
	// failure is reported, but the test goes on with the state, so later errors may follow from
	// this one.
	API_ElemDifferenceGeneratorState Capture (API_ElemDifferenceGeneratorTypeID type, const char* name) const
	{
		API_ElemDifferenceGeneratorState state = FileState (name);
		EXPECT_EQ (ACAPI_DifferenceGenerator_GetState (type, &state), NoError);
		return state;
	}

	fs::path folder;
};

// Shifts both ends of the wall by the same amount, so its length and direction stay. The mask
// names the fields that may change; a value set in the element without its mask entry would not be
// taken over.
GSErrCode Move (const API_Guid& wall, double dx)
{
	return ChangeWallAsUser (wall, [dx] (API_Element& element, API_Element& mask) {
		element.wall.begC.x += dx;
		element.wall.endC.x += dx;
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, begC);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
	});
}

// Changes the header and leaves the geometry alone. That is the difference between the two kinds
// of comparison: modification stamps see it, the 3D model does not.
GSErrCode MoveToLayer (const API_Guid& wall, Int32 layer)
{
	return ChangeWallAsUser (wall, [layer] (API_Element& element, API_Element& mask) {
		element.header.layer = layer;
		ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, layer);
	});
}

GSErrCode CreateElement (API_ElemTypeID type, API_Guid* guid)
{
	return InUserEditStep ([&] {
		API_Element element = acstub::MakeElement (type);
		element.column.height = 3.0;	// a column needs a height to be created
		// Creating the element writes the new guid into the header, so it is read after the call.
		// It means something only if the call returned NoError, which the tests assert.
		GSErrCode err = ACAPI_Element_Create (&element, nullptr);
		*guid = element.header.guid;
		return err;
	});
}

// The one segment element a new column brings along.
API_Guid SegmentOf (const API_Guid& column)
{
	// Searches the whole project for the segment whose owner is this column. Without a match the
	// answer is the null guid, which would then fail the list comparisons.
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		if (acstub::GetStoredElement (guid, element) && element.header.type.typeID == API_ColumnSegmentID && element.columnSegment.owner == column)
			return guid;
	}
	return APINULLGuid;
}

// Keeps the order in which the set is walked. The tests rely on it to check that the lists come in
// creation order, so sorting here would hide mistakes.
std::vector<API_Guid> Items (const GS::HashSet<API_Guid>& set)
{
	return std::vector<API_Guid> (set.begin (), set.end ());
}

// Without a second state the comparison runs against the project as it is now. With one, it runs
// between two captured files.
API_ElemDifference Compare (API_ElemDifferenceGeneratorTypeID type, const API_ElemDifferenceGeneratorState& from,
							const API_ElemDifferenceGeneratorState& to = {})
{
	API_ElemDifference difference;
	EXPECT_EQ (ACAPI_DifferenceGenerator_GenerateDifference (type, from, to, &difference), NoError);
	return difference;
}

}

TEST_F (DifferenceGeneratorTest, ModificationStampStateSeesEveryChange)
{
	// Four walls with one fate each. The last one stays unchanged until both files are written, so
	// it can show which comparisons look at the live project.
	const API_Guid moved = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid relayered = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	const API_Guid deleted = acstub::AddWall ({ 0, 4 }, { 5, 4 }, 0.3, 3.0);
	const API_Guid kept = acstub::AddWall ({ 0, 6 }, { 5, 6 }, 0.3, 3.0);
	const API_ElemDifferenceGeneratorState before = Capture (APIDiffGen_ModificationStamp, "before.pln");

	API_Guid created, line;
	ASSERT_EQ (Move (moved, 1.0), NoError);
	ASSERT_EQ (MoveToLayer (relayered, 2), NoError);
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Delete ({ deleted }); }), NoError);
	ASSERT_EQ (CreateElement (API_ColumnID, &created), NoError);
	ASSERT_EQ (CreateElement (API_LineID, &line), NoError);

	const API_ElemDifference difference = Compare (APIDiffGen_ModificationStamp, before);
	// A column brings its segment element along, so two creations give three new elements, in the
	// order column, segment, line.
	EXPECT_EQ (Items (difference.newElements), (std::vector<API_Guid> { created, SegmentOf (created), line }));
	EXPECT_EQ (Items (difference.modifiedElements), (std::vector<API_Guid> { moved, relayered }));
	EXPECT_EQ (Items (difference.deletedElements), (std::vector<API_Guid> { deleted }));

	// A state file is frozen: the project changing later does not reach the comparison of two files.
	const API_ElemDifferenceGeneratorState after = Capture (APIDiffGen_ModificationStamp, "after.pln");
	ASSERT_EQ (Move (kept, 1.0), NoError);
	const API_ElemDifference betweenFiles = Compare (APIDiffGen_ModificationStamp, before, after);
	EXPECT_EQ (Items (betweenFiles.modifiedElements), (std::vector<API_Guid> { moved, relayered }));
	// Compared with the second file, the live project differs only by the wall moved after that
	// file was written.
	EXPECT_EQ (Items (Compare (APIDiffGen_ModificationStamp, after).modifiedElements), (std::vector<API_Guid> { kept }));
}

TEST_F (DifferenceGeneratorTest, ThreeDModelStateSeesOnlyGeometryOfModelElements)
{
	const API_Guid moved = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid relayered = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, 0.2, 0.0);
	const API_ElemDifferenceGeneratorState before = Capture (APIDiffGen_3DModel, "before");

	API_Guid column, line;
	ASSERT_EQ (Move (moved, 1.0), NoError);
	// This change of layer, the line and the renaming below must not show up in the result. They
	// are made to prove that the comparison leaves them out.
	ASSERT_EQ (MoveToLayer (relayered, 2), NoError);
	ASSERT_EQ (CreateElement (API_ColumnID, &column), NoError);
	ASSERT_EQ (CreateElement (API_LineID, &line), NoError);
	API_ElementMemo memo {};
	// The string is allocated for the memo, and ACAPI_DisposeElemMemoHdls releases it together
	// with the memo's other data.
	memo.elemInfoString = new GS::UniString ("renamed");
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_ChangeMemo (slab, APIMemoMask_ElemInfoString, &memo); }), NoError);
	ACAPI_DisposeElemMemoHdls (&memo);

	const API_ElemDifference difference = Compare (APIDiffGen_3DModel, before);
	EXPECT_EQ (Items (difference.newElements), (std::vector<API_Guid> { column, SegmentOf (column) }));
	EXPECT_EQ (Items (difference.modifiedElements), (std::vector<API_Guid> { moved }));
	EXPECT_TRUE (difference.deletedElements.IsEmpty ());

	// Moving back restores the geometry, so the element no longer counts as changed.
	ASSERT_EQ (Move (moved, -1.0), NoError);
	// The result depends on the geometry and not on whether an edit took place. Adding 1.0 to the
	// coordinates 0 and 5 and taking it off again restores them exactly. By modification stamps
	// two edits would have counted.
	EXPECT_TRUE (Compare (APIDiffGen_3DModel, before).modifiedElements.IsEmpty ());
}

// Enough elements that every bucket of the element map holds several: the lists still come in
// creation order, with deletions spread through the project and new elements after the rest.
TEST_F (DifferenceGeneratorTest, LargeProjectsAnswerInCreationOrder)
{
	std::vector<API_Guid> walls;
	// A grid of 30 rows with 100 walls each, every wall 0.9 long so that neighbours do not touch.
	// Wall 250, for example, runs from (50, 2) to (50.9, 2).
	for (int i = 0; i < 3000; ++i)
		walls.push_back (acstub::AddWall ({ double (i % 100), double (i / 100) }, { double (i % 100) + 0.9, double (i / 100) }, 0.3, 3.0));
	const API_ElemDifferenceGeneratorState before = Capture (APIDiffGen_ModificationStamp, "before.pln");

	std::vector<API_Guid> deleted, modified, created;
	GS::Array<API_Guid> toDelete;
	for (size_t i = 0; i < walls.size (); ++i) {
		// Deletes walls 3, 10, 17 and so on, and changes 1, 6, 11 and so on. A wall that fits both
		// rules, such as 31, is only deleted, so no guid is expected in two lists.
		if (i % 7 == 3) {
			deleted.push_back (walls[i]);
			toDelete.Push (walls[i]);
		} else if (i % 5 == 1) {
			modified.push_back (walls[i]);
		}
	}
	ASSERT_EQ (InUserEditStep ([&] {
		for (const API_Guid& wall : modified) {
			API_Element element {};
			// The guid is enough for ACAPI_Element_Get to fill in the rest, and the mask then
			// limits the change to the height.
			element.header.guid = wall;
			API_Element mask;
			ACAPI_ELEMENT_MASK_CLEAR (mask);
			ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
			if (GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
				return err;
			element.wall.height += 0.5;
			if (GSErrCode err = ACAPI_Element_Change (&element, &mask, nullptr, 0, true); err != NoError)
				return err;
		}
		if (GSErrCode err = ACAPI_Element_Delete (toDelete); err != NoError)
			return err;
		for (int i = 0; i < 40; ++i) {
			API_Element element = acstub::MakeElement (API_LineID);
			element.line.endC = { 1.0, double (i) };
			if (GSErrCode err = ACAPI_Element_Create (&element, nullptr); err != NoError)
				return err;
			created.push_back (element.header.guid);
		}
		return NoError;
	}), NoError);

	const API_ElemDifferenceGeneratorState after = Capture (APIDiffGen_ModificationStamp, "after.pln");
	// Runs the same checks against the live project and against a file of the same moment; both
	// ways must give equal lists in equal order.
	for (const API_ElemDifferenceGeneratorState& later : { API_ElemDifferenceGeneratorState {}, after }) {
		const API_ElemDifference difference = Compare (APIDiffGen_ModificationStamp, before, later);
		EXPECT_EQ (Items (difference.newElements), created);
		EXPECT_EQ (Items (difference.modifiedElements), modified);
		EXPECT_EQ (Items (difference.deletedElements), deleted);
	}
	// With the states swapped, new and deleted elements change places and the modified ones stay
	// the same.
	const API_ElemDifference backwards = Compare (APIDiffGen_ModificationStamp, after, before);
	EXPECT_EQ (Items (backwards.newElements), deleted);
	EXPECT_EQ (Items (backwards.modifiedElements), modified);
	EXPECT_EQ (Items (backwards.deletedElements), created);
}

// The states are compared side by side in creation order; an element that left its place in the
// order is matched by its guid, and a place an undo freed holds another element afterwards.
TEST_F (DifferenceGeneratorTest, ElementsThatLeftTheirPlaceInTheOrderAreMatchedByGuid)
{
	acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	// The middle one of three walls, so that taking it out and adding it again really changes its
	// place in the order.
	const API_Guid putBack = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	acstub::AddWall ({ 0, 4 }, { 5, 4 }, 0.3, 3.0);
	API_Guid undone;
	// This column is in the captured file but is undone right after, which frees its place and
	// that of its segment for the next column.
	ASSERT_EQ (CreateElement (API_ColumnID, &undone), NoError);
	const API_Guid undoneSegment = SegmentOf (undone);
	const API_ElemDifferenceGeneratorState before = Capture (APIDiffGen_ModificationStamp, "before.pln");

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	API_Guid created;
	ASSERT_EQ (CreateElement (API_ColumnID, &created), NoError);
	const API_Guid segment = SegmentOf (created);
	API_Element wall {};
	acstub::ElementMemoData memo;
	// Element and memo are fetched together, so the wall can be added again with the same content
	// and the same guid.
	ASSERT_TRUE (acstub::GetStoredElement (putBack, wall, &memo));
	ASSERT_TRUE (acstub::RemoveElement (putBack));
	ASSERT_EQ (acstub::AddElement (wall, memo), putBack);

	const API_ElemDifferenceGeneratorState after = Capture (APIDiffGen_ModificationStamp, "after.pln");
	for (const API_ElemDifferenceGeneratorState& later : { API_ElemDifferenceGeneratorState {}, after }) {
		const API_ElemDifference difference = Compare (APIDiffGen_ModificationStamp, before, later);
		EXPECT_EQ (Items (difference.newElements), (std::vector<API_Guid> { created, segment }));
		// Found by its guid, the wall counts as modified and not as deleted and new. The two
		// columns had the same place but different guids, so one is deleted and the other new.
		EXPECT_EQ (Items (difference.modifiedElements), std::vector<API_Guid> { putBack });
		EXPECT_EQ (Items (difference.deletedElements), (std::vector<API_Guid> { undone, undoneSegment }));
	}
	// The file and the project hold the same elements in the same order here, so all three lists
	// must be empty.
	const API_ElemDifference none = Compare (APIDiffGen_ModificationStamp, after);
	EXPECT_TRUE (none.newElements.IsEmpty () && none.modifiedElements.IsEmpty () && none.deletedElements.IsEmpty ());
}

TEST_F (DifferenceGeneratorTest, RefusesStatesItCannotUse)
{
	acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_ElemDifferenceGeneratorState stamps = Capture (APIDiffGen_ModificationStamp, "stamps.pln");
	const API_ElemDifferenceGeneratorState missing = FileState ("missing.pln");
	API_ElemDifferenceGeneratorState truncated = FileState ("truncated.pln");
	fs::copy_file (folder / "stamps.pln", folder / "truncated.pln");
	// A copy of a good file that is one byte short: its beginning is in order and the damage shows
	// only at the end.
	fs::resize_file (folder / "truncated.pln", fs::file_size (folder / "stamps.pln") - 1);
	API_ElemDifferenceGeneratorState garbage = FileState ("garbage.pln");
	std::ofstream (folder / "garbage.pln") << "not a state file of any kind, but long enough";
	API_ElemDifferenceGeneratorState memory = stamps;
	// Points at a good file but carries a kind outside the known ones, so the kind alone has to
	// cause the refusal.
	memory.kind = static_cast<API_ElemDifferenceGeneratorStateKind> (2);

	const struct {
		const char*                        name;
		API_ElemDifferenceGeneratorTypeID  type;
		API_ElemDifferenceGeneratorState   from;
		GSErrCode                          expected;
	} cases[] = {
		{ "missing file", APIDiffGen_ModificationStamp, missing, APIERR_BADNAME },
		{ "file of the other type", APIDiffGen_3DModel, stamps, APIERR_BADPARS },
		{ "count beyond the end of the file", APIDiffGen_ModificationStamp, truncated, APIERR_BADPARS },
		{ "not a state file", APIDiffGen_ModificationStamp, garbage, APIERR_BADPARS },
		{ "unknown kind", APIDiffGen_ModificationStamp, memory, APIERR_BADPARS },
		{ "unknown type", static_cast<API_ElemDifferenceGeneratorTypeID> (0x41424344), stamps, APIERR_BADPARS },
	};
	for (const auto& c : cases) {
		API_ElemDifference difference;
		// Each unusable state is tried on both sides, with the current project on the other. The
		// same code is expected either way.
		EXPECT_EQ (ACAPI_DifferenceGenerator_GenerateDifference (c.type, c.from, {}, &difference), c.expected) << c.name;
		EXPECT_EQ (ACAPI_DifferenceGenerator_GenerateDifference (c.type, {}, c.from, &difference), c.expected) << c.name;
	}

	API_ElemDifferenceGeneratorState current;
	// A default state stands for the current project when comparing, but here it names no file to
	// write to.
	EXPECT_EQ (ACAPI_DifferenceGenerator_GetState (APIDiffGen_ModificationStamp, &current), APIERR_BADPARS) << "nowhere to write";
	API_ElemDifferenceGeneratorState unwritable = FileState ("no-such-folder/state.pln");
	// The parent folder does not exist. The call fails and must not create it.
	EXPECT_EQ (ACAPI_DifferenceGenerator_GetState (APIDiffGen_ModificationStamp, &unwritable), APIERR_GENERAL);
	EXPECT_FALSE (fs::exists (folder / "no-such-folder"));
}

TEST_F (DifferenceGeneratorTest, CallsCanBeMadeToFail)
{
	API_ElemDifferenceGeneratorState state = FileState ("state");
	// The fault hits the next single call, and only one with this key.
	acstub::InjectFault ("ACAPI_DifferenceGenerator_GetState", APIERR_GENERAL, acstub::FaultMode::Next, 1, "3DMB");
	EXPECT_EQ (ACAPI_DifferenceGenerator_GetState (APIDiffGen_3DModel, &state), APIERR_GENERAL);
	// An injected fault comes before any work, so no file appears. It is used up by then: the next
	// call succeeds and writes the file that the comparison below uses.
	EXPECT_FALSE (fs::exists (folder / "state"));
	EXPECT_EQ (ACAPI_DifferenceGenerator_GetState (APIDiffGen_3DModel, &state), NoError);

	acstub::InjectFault ("ACAPI_DifferenceGenerator_GenerateDifference", APIERR_MEMFULL);
	API_ElemDifference difference;
	EXPECT_EQ (ACAPI_DifferenceGenerator_GenerateDifference (APIDiffGen_3DModel, state, {}, &difference), APIERR_MEMFULL);
	// The failed call is recorded as well, under the key of its type.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_DifferenceGenerator_GenerateDifference").back ().key, "3DMB");
}

TEST_F (DifferenceGeneratorTest, TemporaryFolderAndFolderTrees)
{
	IO::Location temporary;
	ASSERT_EQ (IO::fileSystem.GetSpecialLocation (IO::FileSystem::TemporaryFolder, &temporary), NoError);
	EXPECT_EQ (temporary.ToDisplayText ().ToUTF8 (), acstub::GetSpecialFolder ("Temporary"));
	EXPECT_EQ (fs::path (temporary.ToDisplayText ().ToUTF8 ()), folder / "data" / "Temporary");
	EXPECT_NE (IO::fileSystem.GetSpecialLocation (static_cast<IO::FileSystem::SpecialFolderID> (3), &temporary), NoError);

	// Neither a nor b exists yet, so one call has to create both levels.
	IO::Location tree = temporary;
	tree.AppendToLocal (IO::Name ("a"));
	tree.AppendToLocal (IO::Name ("b"));
	EXPECT_EQ (IO::fileSystem.CreateFolderTree (tree), NoError);
	EXPECT_TRUE (IO::fileSystem.IsFolder (tree));
	EXPECT_EQ (IO::fileSystem.CreateFolderTree (tree), NoError) << "an existing folder is no error";

	IO::Location blocked = temporary;
	blocked.AppendToLocal (IO::Name ("file"));
	// An output stream creates files but no folders, so the temporary folder must exist by now.
	// The plain file then stands where the folder should go.
	std::ofstream (folder / "data" / "Temporary" / "file") << "in the way";
	EXPECT_NE (IO::fileSystem.CreateFolderTree (blocked), NoError);
}
