// What the stand-in checks and settles when a roof is created (body, slope, levels, pivot line,
// footprint, attributes), and a multi-plane roof's record and memo kept through the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

class RoofStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The tool's roof over a 10 × 8 m square: single-plane along its south edge, or of two levels.
	static void MakeRoof (API_Element& element, acstub::ElementMemoData& parts, API_RoofClassID roofClass)
	{
		// Fields not set below, such as the thickness and the building material, keep the tool's
		// defaults, so the sound cases also rely on those defaults being accepted.
		element = acstub::GetToolDefault (API_ElemType (API_RoofID));
		parts = acstub::PolygonMemo ({ { { 0, 0 }, { 10, 0 }, { 10, 8 }, { 0, 8 } } });
		// Five coordinates for four corners, because the closing point that repeats the first is
		// counted, then one contour and no arcs.
		element.roof.poly = { 5, 1, 0 };
		element.roof.roofClass = roofClass;
		element.roof.baseLineBeg = { 0, 0 };
		element.roof.baseLineEnd = { 10, 0 };
		if (roofClass == API_PolyRoofID) {
			element.roof.levelNum = 2;
			element.roof.levelData[0] = { 0.0, 0.6 };
			element.roof.levelData[1] = { 1.0, 0.3 };
			element.roof.overHangType = API_RoofOverhang_Eaves;
			element.roof.eavesOverhang = 0.5;
		}
	}

	static GSErrCode Create (API_Element& element, const acstub::ElementMemoData& parts) { return CreateWithMemoParts (element, parts); }
};

TEST_F (RoofStandInTest, RefusesRoofsThatCouldNotBeBuilt)
{
	using Change = std::function<void (API_Element&, acstub::ElementMemoData&)>;
	// A row starts from the sound roof of its class and spoils one thing; the two sound rows show
	// that the starting roofs pass. Angles are in radians: 1.6 is just past upright, pi / 2 being
	// about 1.571. In the row of falling levels the second height, -1.0, lies below the first at
	// 0.0.
	const struct {
		const char*     what;
		API_RoofClassID roofClass;
		Change          change;
		GSErrCode       expected;
	} cases[] = {
		{ "sound single-plane", API_PlaneRoofID, [] (API_Element&, acstub::ElementMemoData&) {}, NoError },
		{ "sound multi-plane", API_PolyRoofID, [] (API_Element&, acstub::ElementMemoData&) {}, NoError },
		{ "no thickness", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.thickness = 0.0; }, APIERR_BADPARS },
		{ "zero-length pivot line", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.baseLineEnd = { 0, 0 }; }, APIERR_BADPARS },
		{ "flat single plane", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.angle = 0.0; }, APIERR_BADPARS },
		{ "upright single plane", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.angle = 1.6; }, APIERR_BADPARS },
		{ "no levels", API_PolyRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.levelNum = 0; }, APIERR_BADPARS },
		{ "17 levels", API_PolyRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.levelNum = 17; }, APIERR_BADPARS },
		{ "levels going down", API_PolyRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.levelData[1].levelHeight = -1.0; }, APIERR_BADPARS },
		{ "a flat level", API_PolyRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.levelData[1].levelAngle = 0.0; }, APIERR_BADPARS },
		{ "unknown class", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.roofClass = API_RoofClassID (7); }, APIERR_BADPARS },
		{ "unknown building material", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.buildingMaterial = 999; }, APIERR_BADINDEX },
		{ "unknown composite", API_PolyRoofID,
		  [] (API_Element& e, acstub::ElementMemoData&) {
			  // The structure type changes as well, so that the roof refers to a composite and the
			  // unknown index matters.
			  e.roof.modelElemStructureType = API_CompositeStructure;
			  e.roof.composite = 999;
		  },
		  APIERR_BADINDEX },
		{ "unknown top surface", API_PlaneRoofID, [] (API_Element& e, acstub::ElementMemoData&) { e.roof.topMat = API_AttributeIndex (999); }, APIERR_BADINDEX },
		// Three points whose last repeats the first: two left once the closing point is dropped.
		{ "degenerate footprint", API_PolyRoofID,
		  [] (API_Element&, acstub::ElementMemoData& m) { m = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 0, 0 } } }); }, APIERR_IRREGULARPOLY },
	};
	for (const auto& c : cases) {
		// Made anew for each row, since the change and the creation may both write to the element.
		API_Element              element {};
		acstub::ElementMemoData parts;
		MakeRoof (element, parts, c.roofClass);
		c.change (element, parts);
		EXPECT_EQ (Create (element, parts), c.expected) << c.what;
	}
}

TEST_F (RoofStandInTest, MultiPlaneRoofPivotsAlongItsFootprintAndSurvivesTheProjectFile)
{
	API_Element              element {};
	acstub::ElementMemoData parts;
	MakeRoof (element, parts, API_PolyRoofID);
	ASSERT_EQ (Create (element, parts), NoError);

	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Element              stored {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (element.header.guid, stored, &memo));
	EXPECT_EQ (stored.roof.roofClass, API_PolyRoofID);
	EXPECT_EQ (stored.roof.overHangType, API_RoofOverhang_Eaves);
	EXPECT_DOUBLE_EQ (stored.roof.eavesOverhang, 0.5);
	EXPECT_EQ (stored.roof.levelNum, 2);
	EXPECT_DOUBLE_EQ (stored.roof.levelData[1].levelAngle, 0.3);
	// MakeRoof gives no pivot polygon, so the one found here was derived from the footprint at
	// creation.
	ASSERT_TRUE (memo.pivotPolyCoords.has_value ());
	ASSERT_EQ (memo.pivotPolyCoords->size (), parts.coords->size ());
	// Polygon coordinates count from 1, so slot 0 is skipped; four corners, the closing point and
	// that slot make 6 entries.
	for (size_t i = 1; i < parts.coords->size (); ++i) {
		EXPECT_DOUBLE_EQ ((*memo.pivotPolyCoords)[i].x, (*parts.coords)[i].x) << i;
		EXPECT_DOUBLE_EQ ((*memo.pivotPolyCoords)[i].y, (*parts.coords)[i].y) << i;
	}
	// Slot 0 is a filler, and the single contour ends at index 5, its closing point.
	EXPECT_EQ (memo.pivotPolyEnds, (std::vector<Int32> { 0, 5 }));
}

}
