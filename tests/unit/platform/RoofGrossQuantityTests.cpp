// A roof or slab cut by Opening elements keeps the gross quantities of the whole element, however
// much of it they take (across its outline, through it in two, all of it); its net values are the
// cut body's. Measured by hand.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace ACAPI::Element;

class RoofGrossQuantityTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

API_ElementQuantity QuantitiesOf (const API_Guid& guid)
{
	API_ElementQuantity element {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &element, &composites };
	const API_QuantityPar params { 0.0 };
	EXPECT_EQ (ACAPI_Element_GetQuantities (guid, &params, &quantities, nullptr), NoError);
	return element;
}

// A 10 x 6 plane roof rising toward +y from its eave at y = 0, or an 11 x 9 hip roof, every plane
// at 30 degrees and 0.2 thick square to it.
API_Guid RoofOf (bool hip)
{
	const double angle = std::numbers::pi / 6.0;
	API_Element roof = acstub::MakeElement (API_RoofID);
	roof.roof.thickness = 0.2;
	if (!hip) {
		roof.roof.roofClass = API_PlaneRoofID;
		roof.roof.baseLineBeg = { 0, 0 };
		roof.roof.baseLineEnd = { 1, 0 };
		roof.roof.angle = angle;
		roof.roof.posSign = true;
		return acstub::AddElement (roof, acstub::PolygonMemo ({ { { 0, 0 }, { 10, 0 }, { 10, 6 }, { 0, 6 } } }));
	}
	roof.roof.roofClass = API_PolyRoofID;
	roof.roof.levelNum = 1;
	roof.roof.levelData[0] = { 0.0, angle };
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 11, 0 }, { 11, 9 }, { 0, 9 } } });
	memo.pivotPolyCoords = memo.coords;
	memo.pivotPolyEnds = memo.pends;
	return acstub::AddElement (roof, memo);
}

// A plumb Opening of a w x h rectangle centred over the point.
void PlaceRect (const API_Guid& parent, API_Coord3D at, double w, double h)
{
	OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
	Geometry::CustomPolygon2D rect;
	rect.AddContour (Geometry::CustomContour2D ({ { 0, 0 }, { w, 0 }, { w, h }, { 0, h } }));
	ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
		placed = settings.PlacePolygonal (ACAPI::UniqueID (parent, ACAPI_GetToken ()), at, rect);
		return NoError;
	}), NoError);
	ASSERT_TRUE (placed.IsOk ());
}

TEST_F (RoofGrossQuantityTest, OpeningElementsTakeFromTheNetValuesOnly)
{
	// Plumb through the plate the roof is 0.2 / cos 30 thick; its top and bottom are the plan over
	// cos 30; its edges the outline's length times the plumb thickness (the hole's sides are none).
	const double angle = std::numbers::pi / 6.0, plumb = 0.2 / std::cos (angle);
	struct Case {
		const char* name;
		bool        hip;
		API_Coord3D at;
		double      width, height;
		double      planTaken;		// of the roof's plan
		double      outlineTaken;	// of its outline's length
	};
	const Case cases[] = {
		{ "plane roof, inside", false, { 5.0, 3.0, 9.0 }, 2.0, 2.0, 4.0, 0.0 },
		{ "plane roof, across the eave", false, { 5.0, 0.0, 9.0 }, 2.0, 2.0, 2.0, 2.0 },
		{ "plane roof, cut in two", false, { 5.0, 3.0, 9.0 }, 2.0, 10.0, 12.0, 4.0 },
		{ "plane roof, all of it", false, { 5.0, 3.0, 9.0 }, 20.0, 20.0, 60.0, 32.0 },
		{ "hip roof, across the ridge", true, { 5.5, 4.5, 9.0 }, 2.0, 2.0, 4.0, 0.0 },
		{ "hip roof, across an eave", true, { 5.5, 0.0, 9.0 }, 2.0, 2.0, 2.0, 2.0 },
		{ "hip roof, cut in two", true, { 5.5, 4.5, 9.0 }, 2.0, 12.0, 18.0, 4.0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid roof = RoofOf (c.hip);
		const double plan = c.hip ? 99.0 : 60.0, outline = c.hip ? 40.0 : 32.0;
		PlaceRect (roof, c.at, c.width, c.height);
		const API_RoofQuantity q = QuantitiesOf (roof).roof;
		EXPECT_NEAR (q.volume, (plan - c.planTaken) * plumb, 1e-9);
		EXPECT_NEAR (q.topSurface, (plan - c.planTaken) / std::cos (angle), 1e-9);
		EXPECT_NEAR (q.bottomSurface, (plan - c.planTaken) / std::cos (angle), 1e-9);
		EXPECT_NEAR (q.edgeSurface, (outline - c.outlineTaken) * plumb, 1e-9);
		EXPECT_NEAR (q.openingsSurface, c.planTaken / std::cos (angle), 1e-9);
		EXPECT_NEAR (q.grossVolume, plan * plumb, 1e-9);
		EXPECT_NEAR (q.grossTopSurface, plan / std::cos (angle), 1e-9);
		EXPECT_NEAR (q.grossBottomSurface, plan / std::cos (angle), 1e-9);
		EXPECT_NEAR (q.grossEdgeSurface, outline * plumb, 1e-9);
		EXPECT_NEAR (q.contourArea, plan, 1e-9);
	}
}

TEST_F (RoofGrossQuantityTest, ASlabCutAcrossItsEdgeKeepsItsGrossEdge)
{
	// A 4 x 4 slab 0.3 thick; a 1 x 1 Opening over its east edge takes half a square metre and
	// 1 m of its edge.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } }, 0.3, 3.0);
	PlaceRect (slab, { 4.0, 2.0, 9.0 }, 1.0, 1.0);
	const API_SlabQuantity q = QuantitiesOf (slab).slab;
	EXPECT_NEAR (q.volume, 15.5 * 0.3, 1e-9);
	EXPECT_NEAR (q.edgeSurface, 15.0 * 0.3, 1e-9);
	EXPECT_NEAR (q.grossVolume, 16.0 * 0.3, 1e-9);
	EXPECT_NEAR (q.grossTopSurface, 16.0, 1e-9);
	EXPECT_NEAR (q.grossEdgeSurface, 16.0 * 0.3, 1e-9);
}

}
