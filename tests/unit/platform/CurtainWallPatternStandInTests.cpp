// The stand-in's curtain wall pattern unit: its memo parts through GetMemo, ChangeMemo and the
// project file, the Curtain Wall defaults, and the grid a new curtain wall is laid out with.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The count comes from the block's own byte size, not from a count field beside it, so tests can
// compare the two: 48 bytes of 24-byte cells give 2. A null block gives 0.
template <typename T>
size_t CWBlockCount (const T* block)
{
	return block != nullptr ? static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (block))) / sizeof (T) : 0;
}

class CurtainWallPatternStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// A curtain wall from the tool defaults along the points, with the primary sizes given (none:
	// the defaults' pattern); Archicad's answer.
	GSErrCode Create (const std::vector<API_Coord>& points, const std::vector<double>& primarySizes, Int32 logic, API_Guid* guid = nullptr)
	{
		// The checks here are EXPECTs because a gtest ASSERT returns without a value and can't
		// stand in a function that returns one.
		API_Element element {};
		element.header.type = API_ElemType (API_CurtainWallID);
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
		// One segment fewer than points: two points make 1 segment.
		element.curtainWall.nSegments = static_cast<UInt32> (points.size ()) - 1;
		// The coords handle counts from 1. Slot 0 stays cleared, hence one slot more than there
		// are points and the i + 1 in the loop.
		memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (static_cast<GSSize> ((points.size () + 1) * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
		for (size_t i = 0; i < points.size (); ++i)
			(*memo.coords)[i + 1] = points[i];
		// With no sizes given, logic is ignored too, and the defaults' pattern stays whole.
		if (!primarySizes.empty ()) {
			API_CWSegmentPatternData& pattern = memo.cWallSegPrimaryPattern;
			GSPtr old = reinterpret_cast<GSPtr> (pattern.sizes);
			// The memo owns the defaults' block, so it is freed before its pointer is overwritten.
			// The new block comes from BMAllocatePtr because ACAPI_DisposeElemMemoHdls frees it
			// with the rest of the memo.
			BMKillPtr (&old);
			pattern.sizes = reinterpret_cast<double*> (BMAllocatePtr (static_cast<GSSize> (primarySizes.size () * sizeof (double)), ALLOCATE_CLEAR, 0));
			std::copy (primarySizes.begin (), primarySizes.end (), pattern.sizes);
			pattern.nSizes = static_cast<UInt32> (primarySizes.size ());
			pattern.logic = logic;
			pattern.nFlexibleIndices = 0;	// the defaults' indices may not fit the new sizes
		}
		// Filled from inside the command, so the caller gets the answer of ACAPI_Element_Create
		// itself and not that of the undo wrapper.
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Create", [&] {
			err = ACAPI_Element_Create (&element, &memo);
			return err;
		});
		ACAPI_DisposeElemMemoHdls (&memo);
		// Written on failure too, so callers check the returned code before they use the guid.
		if (guid != nullptr)
			*guid = element.header.guid;
		return err;
	}
};

TEST_F (CurtainWallPatternStandInTest, DefaultsHoldATwoByOneUnitWithItsClasses)
{
	API_Element element {};
	element.header.type = API_ElemType (API_CurtainWallID);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
	EXPECT_EQ (memo.cWallSegPrimaryPattern.nSizes, 2u);
	EXPECT_EQ (CWBlockCount (memo.cWallSegPrimaryPattern.sizes), 2u);
	EXPECT_EQ (CWBlockCount (memo.cWallSegPrimaryPattern.flexibleIndices), 2u);
	EXPECT_EQ (memo.cWallSegSecondaryPattern.nSizes, 1u);
	// One cell for each pairing of a primary and a secondary size: 2 x 1 = 2.
	EXPECT_EQ (CWBlockCount (memo.cWallSegPatternCells), 2u);
	// CWBlockCount divides by this size, so a struct of another size would change the cell counts.
	EXPECT_EQ (sizeof (API_CWSegmentPatternCellData), 24u);
	EXPECT_EQ (CWBlockCount (memo.cWallPanelClasses), size_t (element.curtainWall.nPanelClasses));
	EXPECT_EQ (CWBlockCount (memo.cWallFrameClasses), size_t (element.curtainWall.nFrameClasses));
	ACAPI_DisposeElemMemoHdls (&memo);
	// Disposing also resets the pointers, which lets a test fill the same memo again.
	EXPECT_EQ (memo.cWallSegPrimaryPattern.sizes, nullptr);
	EXPECT_EQ (memo.cWallSegPatternCells, nullptr);
}

TEST_F (CurtainWallPatternStandInTest, PatternPartsSurviveChangeMemoAndTheProjectFile)
{
	API_Guid guid {};
	ASSERT_EQ (Create ({ { 0, 0 }, { 9, 0 } }, { 1.0, 2.0, 3.0 }, 0, &guid), NoError);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_CWallPatterns), NoError);
	EXPECT_EQ (memo.cWallPanelClasses, nullptr);	// another part
	ASSERT_EQ (memo.cWallSegPrimaryPattern.nSizes, 3u);
	EXPECT_EQ (memo.cWallSegPrimaryPattern.sizes[2], 3.0);
	// A count beside a block never reads past it: the block of flexible indices is empty.
	memo.cWallSegPrimaryPattern.nFlexibleIndices = 1000;
	memo.cWallSegPatternCells[0].panelClass = 2;
	// The memo goes in with a flexible count of 1000 and one changed cell; the checks after the
	// reopening show what became of each.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_ChangeMemo (guid, APIMemoMask_CWallPatterns, &memo); }), NoError);
	ACAPI_DisposeElemMemoHdls (&memo);

	// OpenProjectText answers with an error text, so an empty one means the project was read.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// No mask this time: the class blocks come along, which the masked call above left null.
	ASSERT_EQ (ACAPI_Element_GetMemo (guid, &memo), NoError);
	// The 1000 was cut down to what the block really holds.
	EXPECT_EQ (memo.cWallSegPrimaryPattern.nFlexibleIndices, 0u);
	EXPECT_EQ (CWBlockCount (memo.cWallSegPrimaryPattern.sizes), 3u);
	EXPECT_EQ (memo.cWallSegPatternCells[0].panelClass, 2);
	EXPECT_EQ (CWBlockCount (memo.cWallPanelClasses), 2u);
	EXPECT_EQ (GS::UniString (memo.cWallFrameClasses[0].className).ToUTF8 (), "Mullion");
	ACAPI_DisposeElemMemoHdls (&memo);
}

// The walls are one row high, so the panel count is the column count. Two sizes make two columns
// per unit: 4 default units give 8 panels, and 0.4 + 0.6 = 1 m fits ten times into 10 m, giving
// 20. For 3 m columns 10 / 3 = 3.33: logic 0 adds the 1 m rest as a fourth column, logic 1 stays
// at 3.
TEST_F (CurtainWallPatternStandInTest, NewCurtainWallsAreLaidOutByTheirPattern)
{
	const struct {
		std::vector<double> sizes;
		Int32               logic;
		UInt32              panels;
	} cases[] = {
		{ {}, 1, 8 },				// the defaults' 2.25 m unit, four times along 10 m
		{ { 3.0 }, 0, 4 },			// three whole columns and a cut one
		{ { 3.0 }, 1, 3 },
		{ { 0.4, 0.6 }, 2, 20 },
	};
	for (const auto& c : cases) {
		API_Guid guid {};
		ASSERT_EQ (Create ({ { 0, 0 }, { 10, 0 } }, c.sizes, c.logic, &guid), NoError);
		API_Element wall {};
		wall.header.guid = guid;
		ASSERT_EQ (ACAPI_Element_Get (&wall), NoError);
		EXPECT_EQ (wall.curtainWall.nPanels, c.panels) << c.logic;
		EXPECT_EQ (wall.curtainWall.nSegments, 1u);
		API_ElementMemo memo {};
		ASSERT_EQ (ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_CWallPanels), NoError);
		// The wall's own count and the length of its panel list have to agree.
		ASSERT_EQ (CWBlockCount (memo.cWallPanels), size_t (c.panels));
		API_Element panel {};
		// A listed guid must lead to a panel element of its own, not just to a record in the
		// wall's memo.
		panel.header.guid = memo.cWallPanels[0].guid;
		EXPECT_EQ (ACAPI_Element_Get (&panel), NoError);
		EXPECT_EQ (panel.header.type.typeID, API_CurtainWallPanelID);
		ACAPI_DisposeElemMemoHdls (&memo);
	}
}

TEST_F (CurtainWallPatternStandInTest, CurtainWallsThatCannotBeLaidOutAreRefused)
{
	// Only the length of the saved text is compared, enough to show that no refused wall left an
	// element behind.
	const size_t before = acstub::SaveProjectText ().size ();
	EXPECT_EQ (Create ({ { 0, 0 }, { 1000, 0 } }, { 0.001 }, 0), APIERR_BADPARS);	// a million panels
	// Both points coincide, so the only segment has no length.
	EXPECT_EQ (Create ({ { 0, 0 }, { 0, 0 } }, {}, 0), APIERR_BADPARS);
	EXPECT_EQ (Create ({ { 0, 0 }, { 5, 0 } }, { -1.0 }, 0), APIERR_BADPARS);
	EXPECT_EQ (acstub::SaveProjectText ().size (), before);
}

}
