// What the stand-in checks and settles when a mesh is created (skirt and ridges, heights, level
// lines that match their counts, attributes), and a mesh's memo kept through the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class MeshStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// A 4 × 3 m mesh with a height per point and two level lines (3 and 2 points).
	static void MakeMesh (API_Element& element, acstub::ElementMemoData& parts)
	{
		// Starts from the mesh tool's defaults, so the settings not assigned below, such as skirt,
		// ridges and attributes, come from there.
		element = acstub::GetToolDefault (API_ElemType (API_MeshID));
		parts = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } });
		// Follows the polygon's coordinate numbering: entry 0 is unused, 1 to 4 are the corners,
		// and 5 repeats the first corner, hence 0.0 in both 1 and 5.
		parts.meshPolyZ = std::vector<double> { 0.0, 0.0, 0.5, 1.0, 0.5, 0.0 };
		parts.meshLevelCoords = std::vector<API_Coord3D> { { 1, 0, 0.1 }, { 1, 1.5, 0.2 }, { 1, 3, 0.3 }, { 3, 0, 0.4 }, { 3, 3, 0.6 } };
		// Running ends, not lengths: the first line takes points 0 to 2, the second points 3 and
		// 4. The last end equals the number of points.
		parts.meshLevelEnds = std::vector<Int32> { 3, 5 };
		// Five coordinates with the closing one counted, one contour, no arcs.
		element.mesh.poly = { 5, 1, 0 };
		element.mesh.levelLines = 2;
		element.mesh.levelCoords = 5;
	}

	static GSErrCode Create (API_Element& element, const acstub::ElementMemoData& parts) { return CreateWithMemoParts (element, parts); }
};

TEST_F (MeshStandInTest, RefusesMeshesThatCouldNotBeBuilt)
{
	// Each row makes one change to the template, and the unchanged first row shows that the
	// template itself is accepted. Ends of 3 and 6 reach past the 5 points; ends of 5 and 3 would
	// give the second line minus 2 points.
	const struct {
		const char*                                                  what;
		std::function<void (API_Element&, acstub::ElementMemoData&)> change;
		GSErrCode                                                    expected;
	} cases[] = {
		{ "sound", [] (API_Element&, acstub::ElementMemoData&) {}, NoError },
		{ "skirt kind 0", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.skirt = 0; }, APIERR_BADPARS },
		{ "skirt kind 4", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.skirt = 4; }, APIERR_BADPARS },
		{ "ridges 3", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.ridges = 3; }, APIERR_BADPARS },
		{ "a height short", [] (API_Element&, acstub::ElementMemoData& m) { m.meshPolyZ->pop_back (); }, APIERR_IRREGULARPOLY },
		{ "a height not finite", [] (API_Element&, acstub::ElementMemoData& m) { (*m.meshPolyZ)[2] = std::nan (""); }, APIERR_BADPARS },
		{ "line count off", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.levelLines = 3; }, APIERR_BADPARS },
		{ "point count off", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.levelCoords = 9; }, APIERR_BADPARS },
		{ "end past the points", [] (API_Element&, acstub::ElementMemoData& m) { m.meshLevelEnds = { 3, 6 }; }, APIERR_BADPARS },
		{ "ends running back", [] (API_Element&, acstub::ElementMemoData& m) { m.meshLevelEnds = { 5, 3 }; }, APIERR_BADPARS },
		{ "unknown building material", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.buildingMaterial = 999; }, APIERR_BADINDEX },
		{ "unknown line type", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.ltypeInd = 999; }, APIERR_BADINDEX },
		{ "unknown top surface", [] (API_Element& e, acstub::ElementMemoData&) { e.mesh.topMat = API_AttributeIndex (999); }, APIERR_BADINDEX },
	};
	for (const auto& c : cases) {
		// Built anew for each row, so one row's change cannot leak into the next.
		API_Element              element {};
		acstub::ElementMemoData parts;
		MakeMesh (element, parts);
		c.change (element, parts);
		EXPECT_EQ (Create (element, parts), c.expected) << c.what;
	}
}

TEST_F (MeshStandInTest, MeshWithoutHeightsLiesFlatAndItsMemoSurvivesTheProjectFile)
{
	API_Element              element {};
	acstub::ElementMemoData parts;
	MakeMesh (element, parts);
	ASSERT_EQ (Create (element, parts), NoError);

	API_Element              flat {};
	acstub::ElementMemoData flatParts;
	MakeMesh (flat, flatParts);
	// Drops the heights altogether, which is accepted, unlike the list that is one entry short in
	// the test above.
	flatParts.meshPolyZ.reset ();
	ASSERT_EQ (Create (flat, flatParts), NoError);

	// Both meshes exist by now, so one save and reopen covers them.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Element              stored {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (element.header.guid, stored, &memo));
	EXPECT_EQ (stored.mesh.levelLines, 2);
	EXPECT_EQ (stored.mesh.levelCoords, 5);
	EXPECT_EQ (memo.meshPolyZ, parts.meshPolyZ);
	// Must be fatal, as the next check dereferences the optional.
	ASSERT_TRUE (memo.meshLevelCoords.has_value ());
	// Point 4 is the end of the second level line, so it also shows that the list was not cut
	// short.
	EXPECT_DOUBLE_EQ ((*memo.meshLevelCoords)[4].z, 0.6);
	EXPECT_EQ (memo.meshLevelEnds, parts.meshLevelEnds);

	ASSERT_TRUE (acstub::GetStoredElement (flat.header.guid, stored, &memo));
	// Six zeros, one for each polygon entry including the unused entry 0. An absent list would not
	// compare equal, so the heights must have been filled in.
	EXPECT_EQ (memo.meshPolyZ, std::vector<double> (6, 0.0));
}

}
