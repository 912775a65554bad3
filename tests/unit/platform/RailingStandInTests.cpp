// The stand-in's railings: a new one lands on the active story with a segment per pair of points,
// and a reference line whose tables do not fit its point count is refused.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RailingStandInCase {
	const char* name;
	UInt32      nVertices;
	size_t      coordEntries;	// the coordinate table's entries, entry 0 included
	size_t      zEntries;		// 0: no height table
	GSErrCode   expected;
};

class RailingStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// The point count and the table sizes come from the case independently, so a mismatch can be
	// built on purpose. A table that fits has nVertices + 1 entries: three points need four.
	static GSErrCode Create (const RailingStandInCase& c, short floorInd, API_Element& element)
	{
		element = {};
		element.header.type = API_ElemType (API_RailingID);
		API_ElementMemo memo {};
		// The defaults come first, as they fill the element; the story and the count set before
		// this call could be overwritten.
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
		element.header.floorInd = floorInd;
		element.railing.nVertices = c.nVertices;
		memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (static_cast<GSSize> (c.coordEntries * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
		// Entry 0 stays zero from the cleared allocation. The points zigzag, (1, 1), (2, 0), (3,
		// 1), so neighbours never coincide.
		for (size_t i = 1; i < c.coordEntries; ++i)
			(*memo.coords)[i] = { double (i), double (i % 2) };
		if (c.zEntries > 0)
			memo.meshPolyZ = reinterpret_cast<double**> (BMAllocateHandle (static_cast<GSSize> (c.zEntries * sizeof (double)), ALLOCATE_CLEAR, 0));
		GSErrCode err = NoError;
		// err is captured by reference to carry the creation's own code out of the undo step.
		ACAPI_CallUndoableCommand ("Create", [&] { return err = ACAPI_Element_Create (&element, &memo); });
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}
};

TEST_F (RailingStandInTest, ANewRailingIsPlacedOnTheActiveStory)
{
	API_StoryCmdType goTo { APIStory_GoTo, 1 };
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&goTo), NoError);
	API_Element element {};
	// Story 0 is asked for while story 1 is active; the 1 expected below shows that the active
	// story wins.
	ASSERT_EQ (Create ({ "three points", 3, 4, 4, NoError }, 0, element), NoError);
	EXPECT_EQ (element.header.floorInd, 1);
	EXPECT_EQ (element.railing.nSegments, 2u);
	EXPECT_DOUBLE_EQ (element.railing.height, 1.1);

	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (element.header.guid, &memo), NoError);
	ASSERT_NE (memo.railingSegments, nullptr);
	// The size is exactly two entries, so segments count from 0 with no unused first entry, unlike
	// the coordinates. Index 1 is therefore the last one.
	EXPECT_EQ (BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.railingSegments)), GSSize (2 * sizeof (API_RailingSegmentType)));
	EXPECT_DOUBLE_EQ (memo.railingSegments[1].height, 1.1);
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (RailingStandInTest, AReferenceLineThatDoesNotFitItsCountIsRefused)
{
	// Besides the case that fits, "one point" has tables of the right size and fails on its count
	// alone. The others miss by one entry: a count of 4 needs five entries, a count of 2 needs
	// three, and heights for three points need four.
	const std::vector<RailingStandInCase> cases = {
		{ "two points, no heights", 2, 3, 0, NoError },
		{ "one point", 1, 2, 2, APIERR_BADPARS },
		{ "count above the table", 4, 4, 0, APIERR_BADPARS },
		{ "count below the table", 2, 4, 0, APIERR_BADPARS },
		{ "height table too short", 3, 4, 3, APIERR_BADPARS },
	};
	for (const RailingStandInCase& c : cases) {
		SCOPED_TRACE (c.name);
		API_Element element {};
		EXPECT_EQ (Create (c, 0, element), c.expected);
	}
}

}
