// Stair creation: the record and baseline memo one item fills from the Stair tool defaults, and
// the finish switches, story and stale baseline parts it settles.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

using nlohmann::json;

// Goes through JSON text, so the item reaches the reader in the form the parser produces. A parse
// failure is reported with that text.
GS::ObjectState StairTestItem (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// Keeps the points in the given order and repeats included, so a test can pass a baseline with two
// equal neighbours.
json StairBaseLine (std::initializer_list<std::pair<double, double>> points)
{
	json list = json::array ();
	for (const auto& [x, y] : points)
		list.push_back ({ { "x", x }, { "y", y } });
	return list;
}

// The Stair tool defaults as the pipeline hands them to the reader.
struct StairDefaults {
	// The type has to be in the header before the call, since it selects the tool whose defaults
	// are fetched. EXPECT is used because a fatal assertion cannot return from a constructor.
	StairDefaults ()
	{
		element.header.type = API_ElemType (API_StairID);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
	}
	// The memo's handles belong to this object and are freed here. Copying is deleted below
	// because two copies would free the same handles.
	~StairDefaults () { ACAPI_DisposeElemMemoHdls (&memo); }
	StairDefaults (const StairDefaults&) = delete;
	StairDefaults& operator= (const StairDefaults&) = delete;

	// An empty result means the item was accepted; a value is the error. The stories are fetched
	// at each call, so a story set up before Read is taken into account.
	GS::Optional<GS::ObjectState> Read (const json& item)
	{
		return CreateStairsCommand ().SetTypeSpecificParameters (element, memo, GetStories (), StairTestItem (item));
	}

	// The order of this list is the order in which the finish test writes its expected switches.
	std::vector<bool> Finishes () const
	{
		const API_StairType& s = element.stair;
		return { s.finishVisible, s.treadNosingFinishVisible, s.treadSideFinishVisible, s.riserFrontFinishVisible, s.riserSideFinishVisible };
	}

	// Both members are zeroed before the constructor body runs, so the memo has only null handles
	// until the defaults fill it.
	API_Element     element {};
	API_ElementMemo memo {};
};

class StairCreationTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

TEST_F (StairCreationTest, TheBaselineReplacesEveryOldBaselinePart)
{
	StairDefaults stair;
	// Parts a favorite or an earlier solve may have left in the memo.
	stair.memo.parcs = reinterpret_cast<API_PolyArc**> (BMAllocateHandle (sizeof (API_PolyArc), ALLOCATE_CLEAR, 0));
	// The vertex and edge data are plain pointers while the arcs are a handle, so each is
	// allocated with the matching call. The disposal of the memo relies on that difference.
	stair.memo.stairBaseLineVertexData = reinterpret_cast<API_StairBaseLineVertexData*> (BMAllocatePtr (sizeof (API_StairBaseLineVertexData), ALLOCATE_CLEAR, 0));
	stair.memo.stairBaseLineEdgeData = reinterpret_cast<API_StairBaseLineEdgeData*> (BMAllocatePtr (sizeof (API_StairBaseLineEdgeData), ALLOCATE_CLEAR, 0));
	// Stale counts and a stale offset, chosen to differ from the 4, 1, 0 and the zero offset
	// expected after the read.
	stair.memo.stairBaseLine = { 1, 1, 1 };
	stair.element.stair.offset = { 5.0, 5.0 };

	// The second and third points are equal on purpose: both must arrive in the memo, as the
	// reader does not merge them.
	ASSERT_FALSE (stair.Read ({ { "baseLinePoints", StairBaseLine ({ { 1, 1 }, { 4, 1 }, { 4, 1 }, { 4, 5 } }) }, { "zCoordinate", 0.0 } }).HasValue ());
	const API_ElementMemo& memo = stair.memo;
	// Archicad's polygon arrays start at index 1 and leave entry 0 unused, so four points need 4 +
	// 1 = 5 coordinates. That is also why the loop below reads at i + 1.
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.coords)), static_cast<GSSize> (5 * sizeof (API_Coord)));
	const std::vector<std::pair<double, double>> points { { 1, 1 }, { 4, 1 }, { 4, 1 }, { 4, 5 } };
	for (size_t i = 0; i < points.size (); ++i) {
		EXPECT_EQ ((*memo.coords)[i + 1].x, points[i].first) << i;
		EXPECT_EQ ((*memo.coords)[i + 1].y, points[i].second) << i;
	}
	// Entry 0 is the unused start and entry 1 the index of the last point of the only contour,
	// here 4.
	EXPECT_EQ ((std::vector<Int32> { (*memo.pends)[0], (*memo.pends)[1] }), (std::vector<Int32> { 0, 4 }));
	EXPECT_EQ (memo.parcs, nullptr);
	EXPECT_EQ (memo.stairBaseLineVertexData, nullptr);
	EXPECT_EQ (memo.stairBaseLineEdgeData, nullptr);
	// The count is 4 although the handle has room for 5, because the unused entry is not counted.
	EXPECT_EQ ((std::vector<Int32> { memo.stairBaseLine.nCoords, memo.stairBaseLine.nSubPolys, memo.stairBaseLine.nArcs }),
			   (std::vector<Int32> { 4, 1, 0 }));
	// The points are absolute: nothing of the defaults shifts them.
	EXPECT_EQ (stair.element.stair.offset.x, 0.0);
}

TEST_F (StairCreationTest, FinishVisibleSetsAllFiveSwitchesAndAbsenceKeepsTheDefaults)
{
	{
		// Defaults whose switches differ from each other.
		StairDefaults mixed;
		mixed.element.stair.treadSideFinishVisible = false;
		mixed.element.stair.riserFrontFinishVisible = false;
		ASSERT_EQ (ACAPI_Element_ChangeDefaults (&mixed.element, &mixed.memo, nullptr), NoError);
	}
	const json points = StairBaseLine ({ { 0, 0 }, { 3, 0 } });
	// A null finish means the key is left out of the item. That row expects the stored defaults,
	// with the tread side and riser front switches off.
	const struct {
		json              finish;
		std::vector<bool> switches;
	} cases[] = {
		{ false, { false, false, false, false, false } },
		{ true, { true, true, true, true, true } },
		{ nullptr, { true, true, false, false, true } },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.finish.dump ());
		// Built anew for each case, so the switches one case sets do not reach the next.
		StairDefaults stair;
		json item = { { "baseLinePoints", points }, { "zCoordinate", 0.0 } };
		if (!c.finish.is_null ())
			item["finishVisible"] = c.finish;
		ASSERT_FALSE (stair.Read (item).HasValue ());
		EXPECT_EQ (stair.Finishes (), c.switches);
	}
}

TEST_F (StairCreationTest, StoryAndStepValuesComeFromTheItemOrTheDefaults)
{
	acstub::SetStory (2, 6.0, "Second Floor");
	StairDefaults derived;
	ASSERT_FALSE (derived.Read ({ { "baseLinePoints", StairBaseLine ({ { 0, 0 }, { 3, 0 } }) }, { "zCoordinate", 6.5 }, { "stepNum", 12 },
								  { "treadDepth", 0.27 } }).HasValue ());
	// No floorIndex is given, so the story follows from the height: 6.5 lies above the story at
	// 6.0, which has index 2.
	EXPECT_EQ (derived.element.header.floorInd, 2);
	// The height is stored as given and not made relative to the story; otherwise it would be 0.5.
	EXPECT_EQ (derived.element.stair.zCoordinate, 6.5);
	EXPECT_EQ (derived.element.stair.stepNum, 12);
	EXPECT_EQ (derived.element.stair.treadDepth, 0.27);
	// The item gives neither totalHeight nor flightWidth, so these two are the values of the
	// defaults.
	EXPECT_EQ (derived.element.stair.totalHeight, 3.0);
	EXPECT_EQ (derived.element.stair.flightWidth, 1.2);

	StairDefaults given;
	ASSERT_FALSE (given.Read ({ { "baseLinePoints", StairBaseLine ({ { 0, 0 }, { 3, 0 } }) }, { "zCoordinate", 6.5 }, { "floorIndex", 1 },
								{ "totalHeight", 2.8 }, { "flightWidth", 0.9 }, { "riserHeight", 0.16 } }).HasValue ());
	// The height is again 6.5, which led to story 2 above, but a given floorIndex takes
	// precedence.
	EXPECT_EQ (given.element.header.floorInd, 1);
	EXPECT_EQ (given.element.stair.zCoordinate, 6.5);
	EXPECT_EQ (given.element.stair.totalHeight, 2.8);
	EXPECT_EQ (given.element.stair.flightWidth, 0.9);
	EXPECT_EQ (given.element.stair.riserHeight, 0.16);
	EXPECT_EQ (given.element.stair.stepNum, 17);
}

}
