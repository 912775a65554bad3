// Quantities of roofs, morphs, shells and slabs against values worked out by hand from their
// geometry: the edges of roofs from their planes, what free-form bodies cover in plan, and slab
// holes that Archicad refuses where they leave the outline.
#include "ACAPI/ACAPinc.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace {

class QuantityByHandTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static API_ElementQuantity QuantitiesOf (const API_Guid& element)
	{
		API_ElementQuantity quantity {};
		GS::Array<API_CompositeQuantity> composites;
		API_Quantities quantities { &quantity, &composites };
		const API_QuantityPar params { 0.0 };
		EXPECT_EQ (ACAPI_Element_GetQuantities (element, &params, &quantities, nullptr), NoError);
		return quantity;
	}
};

using Outline = std::vector<API_Coord>;

const double Slope = std::numbers::pi / 6.0;	// 30°
const double Thickness = 0.2;

// A basic roof 0.2 thick at level 0: multi-plane at 30° over the pivot polygon when one is given,
// else single-plane rising at 30° from the pivot line (0, 0)-(10, 0) to its left.
API_Guid AddRoof (const Outline& footprint, const std::optional<Outline>& pivot)
{
	API_Element element = acstub::MakeElement (API_RoofID, 0);
	API_RoofType& roof = element.roof;
	roof.modelElemStructureType = API_BasicStructure;
	roof.buildingMaterial = 1;
	roof.thickness = Thickness;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ footprint });
	if (pivot.has_value ()) {
		roof.roofClass = API_PolyRoofID;
		roof.levelNum = 1;
		roof.levelData[0] = { 0.0, Slope };
		std::vector<API_Coord> coords { { 0, 0 } };
		coords.insert (coords.end (), pivot->begin (), pivot->end ());
		coords.push_back (pivot->front ());
		memo.pivotPolyCoords = coords;
		memo.pivotPolyEnds = std::vector<Int32> { 0, static_cast<Int32> (coords.size ()) - 1 };
	} else {
		roof.roofClass = API_PlaneRoofID;
		roof.angle = Slope;
		roof.baseLineBeg = { 0, 0 };
		roof.baseLineEnd = { 10, 0 };
		roof.posSign = true;
	}
	return acstub::AddElement (element, memo);
}

// Closed: every edge of a face is walked the other way by exactly one other face.
bool Watertight (const acstub::model::ModelBody& body)
{
	std::map<std::pair<UInt32, UInt32>, int> walked;
	for (const acstub::model::BodyFace& face : body.faces) {
		std::vector<size_t> starts { 0 };
		starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
		starts.push_back (face.vertices.size ());
		for (size_t c = 0; c + 1 < starts.size (); ++c)
			for (size_t i = starts[c]; i < starts[c + 1]; ++i)
				++walked[{ face.vertices[i], face.vertices[i + 1 < starts[c + 1] ? i + 1 : starts[c]] }];
	}
	for (const auto& [edge, count] : walked)
		if (count != 1 || walked.count ({ edge.second, edge.first }) == 0 || walked.at ({ edge.second, edge.first }) != 1)
			return false;
	return !walked.empty ();
}

// A line at 30° whose plan length is run.
double Sloped (double run) { return run / std::cos (Slope); }
// A hip or valley at 45° in plan, rising at 30° square to the eaves: run along each eave.
double Hip (double run) { return std::sqrt (2.0 * run * run + std::pow (run * std::tan (Slope), 2.0)); }

TEST_F (QuantityByHandTest, RoofEdgesComeFromWherePlanesMeetAndEnd)
{
	const Outline rectangle { { 0, 0 }, { 10, 0 }, { 10, 6 }, { 0, 6 } };
	const Outline hipped { { 0, 0 }, { 11, 0 }, { 11, 9 }, { 0, 9 } };
	const Outline ell { { 0, 0 }, { 10, 0 }, { 10, 4 }, { 4, 4 }, { 4, 10 }, { 0, 10 } };
	// A pivot polygon reaching far beyond both ends leaves two planes over the footprint.
	const Outline gablePivot { { -100, 0 }, { 110, 0 }, { 110, 6 }, { -100, 6 } };
	const struct {
		const char*            what;
		Outline                footprint;
		std::optional<Outline> pivot;
		double                 planArea, ridges, hips, valleys, gables, eaves, peaks;
	} cases[] = {
		// One plane: the low edge drips, the high one is its peak, the sides slope.
		{ "single plane", rectangle, std::nullopt, 60.0, 0.0, 0.0, 0.0, 2.0 * Sloped (6.0), 10.0, 10.0 },
		// Two planes meeting along y = 3; the ends are gables.
		{ "gable", rectangle, gablePivot, 60.0, 10.0, 0.0, 0.0, 4.0 * Sloped (3.0), 20.0, 0.0 },
		// 11 × 9: the ridge from (4.5, 4.5) to (6.5, 4.5), four hips from the corners.
		{ "hip", hipped, hipped, 99.0, 2.0, 4.0 * Hip (4.5), 0.0, 0.0, 40.0, 0.0 },
		// Two wings 4 wide: ridges (2, 2)-(8, 2) and (2, 2)-(2, 8), five hips from the outer
		// corners and a valley from the inner corner (4, 4) to (2, 2).
		{ "L-shaped hip", ell, ell, 64.0, 12.0, 5.0 * Hip (2.0), Hip (2.0), 0.0, 40.0, 0.0 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		const API_Guid roof = AddRoof (c.footprint, c.pivot);
		GS::Array<API_Guid> one;
		one.Push (roof);
		std::shared_ptr<const acstub::model::Model3DData> model;
		{
			acstub::model::Lock lock (acstub::model::TheSession ().mutex);
			model = acstub::model::GenerateModel (acstub::model::TheSession ().project, one);
		}
		ASSERT_EQ (model->elements.size (), 1u);
		ASSERT_EQ (model->elements.front ().bodies.size (), 1u);
		EXPECT_TRUE (Watertight (model->elements.front ().bodies.front ()));
		const API_RoofQuantity q = QuantitiesOf (roof).roof;
		EXPECT_NEAR (q.ridgesLength, c.ridges, 1e-6);
		EXPECT_NEAR (q.hipsLength, c.hips, 1e-6);
		EXPECT_NEAR (q.valleysLength, c.valleys, 1e-6);
		EXPECT_NEAR (q.gablesLength, c.gables, 1e-6);
		EXPECT_NEAR (q.eavesLength, c.eaves, 1e-6);
		EXPECT_NEAR (q.peaksLength, c.peaks, 1e-6);
		// Every plane rises at 30°: the body is the footprint lifted, 0.2 thick square to it, so
		// its sides stand Thickness / cos 30° high over the footprint's edges.
		const double verticalThickness = Thickness / std::cos (Slope);
		EXPECT_NEAR (q.contourArea, c.planArea, 1e-9);
		EXPECT_NEAR (q.perimeter, c.eaves + c.peaks + c.gables * std::cos (Slope), 1e-9);
		EXPECT_NEAR (q.volume, c.planArea * verticalThickness, 1e-9);
		EXPECT_NEAR (q.volumeConditional, q.volume, 1e-12);
		EXPECT_NEAR (q.grossVolume, q.volume, 1e-12);
		EXPECT_NEAR (q.topSurface, Sloped (c.planArea), 1e-9);
		EXPECT_NEAR (q.bottomSurface, Sloped (c.planArea), 1e-9);
		EXPECT_NEAR (q.grossTopSurface, q.topSurface, 1e-12);
		EXPECT_NEAR (q.edgeSurface, q.perimeter * verticalThickness, 1e-9);
		EXPECT_NEAR (q.holesSurface + q.holesPerimeter + q.openingsSurface, 0.0, 1e-12);
	}
}

// ---- morphs and shells ---------------------------------------------------------------------------

Modeler::MeshBody Body (const std::vector<API_Coord3D>& points, const std::vector<std::vector<Int32>>& faces, bool closed)
{
	Modeler::MeshBody body;
	for (const API_Coord3D& p : points)
		body.vertices.push_back ({ p.x, p.y, p.z });
	for (const std::vector<Int32>& face : faces)
		body.polygons.push_back ({ face, {} });
	body.status = closed ? Modeler::MeshBodyClosed : 0u;
	return body;
}

API_Guid AddMorph (const Modeler::MeshBody& body)
{
	API_Element element = acstub::MakeElement (API_MorphID, 0);
	element.morph.tranmat = { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
	element.morph.buildingMaterial = 1;
	element.morph.bodyType = 1;
	acstub::ElementMemoData memo;
	memo.morphBody = body;
	return acstub::AddElement (element, memo);
}

TEST_F (QuantityByHandTest, ARoofsPlanBoxRisesWithItsPlane)
{
	// The single plane over 10 x 5 m turns on its underside at the pivot line y = 0 and rises at 30°
	// toward +y: its underside 0 there, its top at y = 5 at 5 tan 30° + 0.2 / cos 30° = 3.11769.
	const API_Guid roof = AddRoof ({ { 0, 0 }, { 10, 0 }, { 10, 5 }, { 0, 5 } }, std::nullopt);
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
	const std::optional<API_Box3D> box = acstub::model::ElementBoundsOf (project, *acstub::model::FindElement (project, roof));
	ASSERT_TRUE (box.has_value ());
	EXPECT_NEAR (box->xMin, 0.0, 1e-12);
	EXPECT_NEAR (box->xMax, 10.0, 1e-12);
	EXPECT_NEAR (box->yMin, 0.0, 1e-12);
	EXPECT_NEAR (box->yMax, 5.0, 1e-12);
	EXPECT_NEAR (box->zMin, 0.0, 1e-12);
	EXPECT_NEAR (box->zMax, 5.0 * std::tan (Slope) + Thickness / std::cos (Slope), 1e-12);
}

TEST_F (QuantityByHandTest, AMorphsPlanValuesAreWhatItsFacesCoverSeenFromAbove)
{
	// A 2 × 2 base under a 3 × 3 top 1 m up (0.5 out on every side), faces wound outward.
	const Modeler::MeshBody frustum = Body ({ { 0.5, 0.5, 0 }, { 2.5, 0.5, 0 }, { 2.5, 2.5, 0 }, { 0.5, 2.5, 0 },
											  { 0, 0, 1 }, { 3, 0, 1 }, { 3, 3, 1 }, { 0, 3, 1 } },
											{ { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } }, true);
	// A 4 × 4 pyramid 3 high, every face wound inward.
	const std::vector<API_Coord3D> pyramid { { 0, 0, 0 }, { 4, 0, 0 }, { 4, 4, 0 }, { 0, 4, 0 }, { 2, 2, 3 } };
	const Modeler::MeshBody inward = Body (pyramid, { { 0, 1, 2, 3 }, { 0, 4, 1 }, { 1, 4, 2 }, { 2, 4, 3 }, { 3, 4, 0 } }, true);
	// The same without its base, one side wound the other way: a surface.
	const Modeler::MeshBody open = Body (pyramid, { { 0, 1, 4 }, { 1, 4, 2 }, { 2, 4, 3 }, { 3, 4, 0 } }, false);
	const double slant = std::hypot (0.5, 1.0), pyramidSides = 4.0 * 4.0 * std::hypot (2.0, 3.0) / 2.0;
	const struct {
		const char*       what;
		Modeler::MeshBody body;
		double            volume, surface, planArea, planPerimeter, height;
	} cases[] = {
		{ "frustum", frustum, (4.0 + 9.0 + 6.0) / 3.0, 4.0 + 9.0 + 4.0 * 2.5 * slant, 9.0, 12.0, 1.0 },
		{ "inward pyramid", inward, 16.0, 16.0 + pyramidSides, 16.0, 16.0, 3.0 },
		{ "open pyramid", open, 0.0, pyramidSides, 16.0, 16.0, 3.0 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		const API_MorphQuantity q = QuantitiesOf (AddMorph (c.body)).morph;
		EXPECT_NEAR (q.volume, c.volume, 1e-9);
		EXPECT_NEAR (q.surface, c.surface, 1e-9);
		EXPECT_NEAR (q.floorPlanArea, c.planArea, 1e-9);
		EXPECT_NEAR (q.floorPlanPerimeter, c.planPerimeter, 1e-9);
		EXPECT_NEAR (q.height, c.height, 1e-9);
	}
}

TEST_F (QuantityByHandTest, AMorphWhoseFacesOverlapInPlanCountsTheOverlapOnce)
{
	// Two 2 × 2 × 1 boxes, the second 1 m east and 1 m up: 3 × 2 in plan.
	Modeler::MeshBody body = acstub::BoxMeshBody ({ 2, 2, 1 });
	const Modeler::MeshBody second = acstub::BoxMeshBody ({ 2, 2, 1 });
	const Int32 offset = static_cast<Int32> (body.vertices.size ());
	for (const Modeler::MeshBodyVertex& v : second.vertices)
		body.vertices.push_back ({ v.x + 1.0, v.y, v.z + 1.0 });
	for (Modeler::MeshBodyPolygon polygon : second.polygons) {
		for (Int32& v : polygon.vertices)
			v += offset;
		body.polygons.push_back (polygon);
	}
	const API_MorphQuantity q = QuantitiesOf (AddMorph (body)).morph;
	EXPECT_NEAR (q.floorPlanArea, 6.0, 1e-9);
	EXPECT_NEAR (q.floorPlanPerimeter, 10.0, 1e-9);
	EXPECT_NEAR (q.volume, 8.0, 1e-9);
}

TEST_F (QuantityByHandTest, AFlatShellIsMeasuredLikeAPlate)
{
	// A straight 4 m profile along x, thickened 0.2 up, swept 3 m south: a 4 × 3 × 0.2 plate.
	acstub::ShellShape plate;
	plate.basePlane = { { 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 1.0, 0.0, 0.0 } };
	plate.profiles = { { { { 0.0, 0.0 }, { 4.0, 0.0 } }, {} } };
	plate.extrusion = { 0.0, 0.0, 3.0 };
	const API_ShellQuantity q = QuantitiesOf (acstub::AddShell (0, Thickness, plate)).shell;
	EXPECT_NEAR (q.volume, 12.0 * Thickness, 1e-9);
	EXPECT_NEAR (q.grossVolume, q.volume, 1e-12);
	EXPECT_NEAR (q.referenceSurface, 12.0, 1e-9);
	EXPECT_NEAR (q.oppositeSurface, 12.0, 1e-9);
	EXPECT_NEAR (q.edgeSurface, 14.0 * Thickness, 1e-9);
	EXPECT_NEAR (q.floorPlanArea, 12.0, 1e-9);
	EXPECT_NEAR (q.perimeter, 14.0, 1e-9);
}

TEST_F (QuantityByHandTest, TheSampleShellCoversItsBoxInPlan)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	GS::Array<API_Guid> shells;
	ASSERT_EQ (ACAPI_Element_GetElemList (API_ShellID, &shells), NoError);
	ASSERT_EQ (shells.GetSize (), 1u);
	API_Elem_Head header {};
	header.guid = shells[0];
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	API_Box3D box {};
	ASSERT_EQ (ACAPI_Element_CalcBounds (&header, &box), NoError);
	// A barrel vault swept along y: what it covers is its box's plan.
	const double width = box.xMax - box.xMin, depth = box.yMax - box.yMin;
	ASSERT_GT (width, 4.0);
	const API_ShellQuantity q = QuantitiesOf (shells[0]).shell;
	EXPECT_NEAR (q.floorPlanArea, width * depth, 1e-9);
	EXPECT_NEAR (q.perimeter, 2.0 * (width + depth), 1e-9);
}

// ---- slabs -----------------------------------------------------------------------------------------

TEST_F (QuantityByHandTest, ASlabsHolesLieInsideItsOutlineAndApartOrItIsRefused)
{
	const Outline square { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } };
	const auto hole = [] (double x, double y, double size) { return Outline { { x, y }, { x + size, y }, { x + size, y + size }, { x, y + size } }; };
	const struct {
		const char*          what;
		std::vector<Outline> holes;
		GSErrCode            expected;
	} cases[] = {
		{ "inside", { hole (1, 1, 1) }, NoError },
		{ "on the edge, inside", { hole (0, 1, 1) }, NoError },
		{ "two apart", { hole (0.5, 0.5, 1), hole (2, 2, 1) }, NoError },
		{ "wholly outside", { hole (5, 5, 1) }, APIERR_IRREGULARPOLY },
		{ "half outside", { hole (3.5, 1, 1) }, APIERR_IRREGULARPOLY },
		{ "round the whole slab", { hole (-1, -1, 6) }, APIERR_IRREGULARPOLY },
		{ "overlapping", { hole (1, 1, 1), hole (1.5, 1.5, 1) }, APIERR_IRREGULARPOLY },
		{ "one in the other", { hole (1, 1, 2), hole (1.5, 1.5, 0.5) }, APIERR_IRREGULARPOLY },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		std::vector<Outline> contours { square };
		contours.insert (contours.end (), c.holes.begin (), c.holes.end ());
		API_Element element = acstub::GetToolDefault (API_ElemType (API_SlabID));
		element.slab.thickness = Thickness;
		element.slab.modelElemStructureType = API_BasicStructure;
		EXPECT_EQ (CreateWithMemoParts (element, acstub::PolygonMemo (contours)), c.expected);
	}
}

TEST_F (QuantityByHandTest, ASlabWithAHoleAnswersItsNetAndGrossValues)
{
	API_Element element = acstub::GetToolDefault (API_ElemType (API_SlabID));
	element.slab.thickness = Thickness;
	element.slab.modelElemStructureType = API_BasicStructure;
	const Outline square { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } };
	const Outline hole { { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 } };
	ASSERT_EQ (CreateWithMemoParts (element, acstub::PolygonMemo ({ square, hole })), NoError);
	const API_SlabQuantity q = QuantitiesOf (element.header.guid).slab;
	EXPECT_NEAR (q.volume, 15.0 * Thickness, 1e-9);
	EXPECT_NEAR (q.grossVolume, 16.0 * Thickness, 1e-9);
	EXPECT_NEAR (q.topSurface, 15.0, 1e-9);
	EXPECT_NEAR (q.bottomSurface, 15.0, 1e-9);
	EXPECT_NEAR (q.grossTopSurface, 16.0, 1e-9);
	// The outline's sides; the hole's sides are no edge surface.
	EXPECT_NEAR (q.edgeSurface, 16.0 * Thickness, 1e-9);
	EXPECT_NEAR (q.grossEdgeSurface, 16.0 * Thickness, 1e-9);
	EXPECT_NEAR (q.perimeter, 16.0, 1e-9);
	EXPECT_NEAR (q.holesSurface, 1.0, 1e-9);
	EXPECT_NEAR (q.holesPerimeter, 4.0, 1e-9);
}

}
