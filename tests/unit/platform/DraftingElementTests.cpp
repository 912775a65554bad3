// The stand-in's 2D drafting elements: spline points kept as given, hatch colour flags kept whole.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "UserEdits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class DraftingElementTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Reads the points back through the API, so the tests compare what the project stores and not the
// memo they sent. An element without coordinates gives an empty list.
std::vector<API_Coord> ReadMemoCoords (const API_Guid& guid)
{
	API_ElementMemo memo {};
	EXPECT_EQ (ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_Polygon), NoError);
	std::vector<API_Coord> coords;
	if (memo.coords != nullptr) {
		// The count comes from the handle's byte size, not from an element header: three points of
		// two doubles are 48 bytes, and 48 / 16 gives 3. No entry is skipped, so an unused first
		// entry would show up as an extra point.
		const size_t count = static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.coords))) / sizeof (API_Coord);
		coords.assign (*memo.coords, *memo.coords + count);
	}
	ACAPI_DisposeElemMemoHdls (&memo);
	return coords;
}

// Compares exactly, without a tolerance, as the points must come back unchanged. The sizes are
// compared first because this form of std::equal would read past the end of a shorter second list.
bool SameCoords (const std::vector<API_Coord>& a, const std::vector<API_Coord>& b)
{
	return a.size () == b.size () && std::equal (a.begin (), a.end (), b.begin (), [] (const API_Coord& p, const API_Coord& q) {
		return p.x == q.x && p.y == q.y;
	});
}

TEST_F (DraftingElementTest, ASplineKeepsItsPointsFromTheFirstOnThroughCreationAndTheProjectFile)
{
	// Three points, open, with no unused first entry: no polygon rule applies to them.
	const std::vector<API_Coord> points { { 1, 1 }, { 2, 3 }, { 4, 1 } };
	API_Element spline = acstub::MakeElement (API_SplineID);
	API_ElementMemo memo {};
	memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (GSSize (points.size () * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
	std::memcpy (*memo.coords, points.data (), points.size () * sizeof (API_Coord));
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&spline, &memo); }), NoError);
	// The caller's handles are gone before the first read, so the stored spline has to hold its
	// own points.
	ACAPI_DisposeElemMemoHdls (&memo);
	EXPECT_TRUE (SameCoords (ReadMemoCoords (spline.header.guid), points));

	// Opening the saved text replaces the project in place. The spline is then found by the same
	// guid, so the guid has to survive as well.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	EXPECT_TRUE (SameCoords (ReadMemoCoords (spline.header.guid), points));
}

TEST_F (DraftingElementTest, HatchColourFlagsKeepEveryBitThroughTheProjectFile)
{
	API_Element hatch = acstub::MakeElement (API_HatchID);
	// Sets bits 0, 1 and 16. The high bit is the telling one: a value cut to 16 bits would come
	// back as 3.
	hatch.hatch.hatchFlags = 0x10003;
	const API_Guid guid = acstub::AddElement (hatch, acstub::PolygonMemo ({ { { 0, 0 }, { 1, 0 }, { 1, 1 } } }));
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Element read {};
	read.header.guid = guid;
	ASSERT_EQ (ACAPI_Element_Get (&read), NoError);
	EXPECT_EQ (read.hatch.hatchFlags, 0x10003u);
}

}
