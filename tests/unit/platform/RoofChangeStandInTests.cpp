// What the stand-in checks and settles when a roof is changed: levels as sound as a new roof's, and
// a new contour that the pivot polygon and the per-edge lists follow.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts with a stored roof of 10 by 8 with two levels, the upper at height 1.0. roof
// keeps the guid under which the tests look it up again.
class RoofChangeStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		roof = acstub::GetToolDefault (API_ElemType (API_RoofID));
		acstub::ElementMemoData parts = acstub::PolygonMemo ({ { { 0, 0 }, { 10, 0 }, { 10, 8 }, { 0, 8 } } });
		// One material per coordinate entry, the unused entry 0 included, which gives the test of
		// the new contour a per-edge list to follow.
		parts.sideMaterials = std::vector<API_AttributeIndex> (parts.coords->size (), API_AttributeIndex (0));
		// Five coordinates for four corners, as the first one is repeated to close the outline.
		roof.roof.poly = { 5, 1, 0 };
		roof.roof.roofClass = API_PolyRoofID;
		roof.roof.levelNum = 2;
		roof.roof.levelData[0] = { 0.0, 0.6 };
		roof.roof.levelData[1] = { 1.0, 0.3 };
		ASSERT_EQ (CreateWithMemoParts (roof, parts), NoError);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// One change in its own undoable step, the memo parts handed over as an add-on's memo.
	static GSErrCode Change (API_Element& element, const API_Element& mask, const acstub::ElementMemoData* parts = nullptr, UInt64 memoMask = 0)
	{
		API_ElementMemo memo {};
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Change", [&] {
			if (parts != nullptr) {
				// A hotspot serves as a carrier: the parts are stored with it and read back
				// through the API, which yields a memo with real handles. It is removed before the
				// change, so it does not stay in the project.
				const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), *parts);
				ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
				acstub::RemoveElement (carrier);
			}
			err = ACAPI_Element_Change (&element, &mask, parts != nullptr ? &memo : nullptr, memoMask, true);
			// The step ends with NoError even when the change was refused, and the code goes out
			// through err. That a refused roof stays as it was therefore has to come from the
			// change itself, not from a failed step.
			return NoError;
		});
		// Also runs when no parts were given; the memo is then still zeroed.
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}

	API_Element roof {};
};

TEST_F (RoofChangeStandInTest, ARoofThatCouldNotBeBuiltIsRefusedOnAChangeToo)
{
	using Edit = std::function<void (API_Element&, API_Element&)>;
	// Each edit writes the value and marks its field in the mask, since an unmarked field is not
	// part of the change. The first case is a valid edit and shows that the refusals come from the
	// values and not from the way the change is made.
	const struct {
		const char* what;
		Edit        edit;
		GSErrCode   expected;
	} cases[] = {
		{ "levels going up", [] (API_Element& e, API_Element& m) { e.roof.levelData[1].levelHeight = 2.0; ACAPI_ELEMENT_MASK_SET (m, API_RoofType, levelData); }, NoError },
		{ "no levels", [] (API_Element& e, API_Element& m) { e.roof.levelNum = 0; ACAPI_ELEMENT_MASK_SET (m, API_RoofType, levelNum); }, APIERR_BADPARS },
		{ "17 levels", [] (API_Element& e, API_Element& m) { e.roof.levelNum = 17; ACAPI_ELEMENT_MASK_SET (m, API_RoofType, levelNum); }, APIERR_BADPARS },
		{ "levels going down", [] (API_Element& e, API_Element& m) { e.roof.levelData[1].levelHeight = -1.0; ACAPI_ELEMENT_MASK_SET (m, API_RoofType, levelData); }, APIERR_BADPARS },
		{ "a flat level", [] (API_Element& e, API_Element& m) { e.roof.levelData[0].levelAngle = 0.0; ACAPI_ELEMENT_MASK_SET (m, API_RoofType, levelData); }, APIERR_BADPARS },
		{ "no thickness", [] (API_Element& e, API_Element& m) { e.roof.thickness = 0.0; ACAPI_ELEMENT_MASK_SET (m, API_RoofType, thickness); }, APIERR_BADPARS },
		{ "unknown composite",
		  [] (API_Element& e, API_Element& m) {
			  e.roof.modelElemStructureType = API_CompositeStructure;
			  e.roof.composite = 999;
			  ACAPI_ELEMENT_MASK_SET (m, API_RoofType, modelElemStructureType);
			  // Both fields are marked, because the index 999 counts only for a roof built as a
			  // composite.
			  ACAPI_ELEMENT_MASK_SET (m, API_RoofType, composite);
		  },
		  APIERR_BADINDEX },
	};
	for (const auto& c : cases) {
		// Read anew for each case: the valid first edit has raised the upper level to 2.0, and the
		// later ones start from that.
		API_Element before {};
		ASSERT_TRUE (acstub::GetStoredElement (roof.header.guid, before));
		API_Element element = before;
		API_Element mask {};
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		c.edit (element, mask);
		EXPECT_EQ (Change (element, mask), c.expected) << c.what;
		API_Element after {};
		ASSERT_TRUE (acstub::GetStoredElement (roof.header.guid, after));
		if (c.expected != NoError) {	// a refused change leaves the roof as it was
			EXPECT_EQ (after.roof.levelNum, before.roof.levelNum) << c.what;
			EXPECT_EQ (after.roof.levelData[1].levelHeight, before.roof.levelData[1].levelHeight) << c.what;
			EXPECT_EQ (after.roof.thickness, before.roof.thickness) << c.what;
		}
	}
}

TEST_F (RoofChangeStandInTest, ANewContourTakesThePivotPolygonAndTheEdgeListsAlong)
{
	// An outline of five corners and a hole of three, each closed by its first point: 6 + 4 = 10
	// coordinates in two contours, or 11 entries with the unused entry 0.
	const acstub::ElementMemoData contour = acstub::PolygonMemo ({ { { 0, 0 }, { 6, 0 }, { 9, 4 }, { 6, 8 }, { 0, 8 } }, { { 2, 2 }, { 3, 2 }, { 3, 3 } } });
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// The mask is empty and the counts in roof are not edited, so the 10 and 2 expected below must
	// be worked out from the memo.
	ASSERT_EQ (Change (roof, mask, &contour, APIMemoMask_Polygon), NoError);

	API_Element              stored {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (roof.header.guid, stored, &memo));
	EXPECT_EQ (stored.roof.poly.nCoords, 10);
	EXPECT_EQ (stored.roof.poly.nSubPolys, 2);
	// The pivot polygon is the new outline alone, without the hole.
	ASSERT_TRUE (memo.pivotPolyCoords.has_value ());
	// Entry 0 and the six points of the closed outline. The hole's four points are left out, so
	// the end index below is 6.
	ASSERT_EQ (memo.pivotPolyCoords->size (), 7u);
	for (size_t i = 1; i < 7; ++i) {
		EXPECT_DOUBLE_EQ ((*memo.pivotPolyCoords)[i].x, (*contour.coords)[i].x) << i;
		EXPECT_DOUBLE_EQ ((*memo.pivotPolyCoords)[i].y, (*contour.coords)[i].y) << i;
	}
	EXPECT_EQ (memo.pivotPolyEnds, (std::vector<Int32> { 0, 6 }));
	ASSERT_TRUE (memo.sideMaterials.has_value ());
	EXPECT_EQ (memo.sideMaterials->size (), contour.coords->size ());

	// A pivot polygon handed over with the contour is the caller's own and stays.
	acstub::ElementMemoData withPivot = acstub::PolygonMemo ({ { { 0, 0 }, { 10, 0 }, { 10, 8 }, { 0, 8 } } });
	// This pivot polygon has six entries, just as one derived from the new outline would, so the
	// size cannot tell them apart. The first corner does: x is 1.0 here and would be 0 if derived.
	withPivot.pivotPolyCoords = std::vector<API_Coord> { { 0, 0 }, { 1, 1 }, { 9, 1 }, { 9, 7 }, { 1, 7 }, { 1, 1 } };
	withPivot.pivotPolyEnds = std::vector<Int32> { 0, 5 };
	ASSERT_EQ (Change (roof, mask, &withPivot, APIMemoMask_Polygon | APIMemoMask_PivotPolygon), NoError);
	ASSERT_TRUE (acstub::GetStoredElement (roof.header.guid, stored, &memo));
	ASSERT_TRUE (memo.pivotPolyCoords.has_value ());
	ASSERT_EQ (memo.pivotPolyCoords->size (), 6u);
	EXPECT_DOUBLE_EQ ((*memo.pivotPolyCoords)[1].x, 1.0);
}

}
