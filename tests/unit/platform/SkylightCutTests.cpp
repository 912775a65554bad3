// Skylights cut their roofs and shells where their holes lie: a hole reaching or crossing a roof's
// outline takes out what lies within it, a hole in a multi-plane roof takes out what lies in each
// plane it meets, one in a shell goes plumb through its thickness; the bodies stay closed, the
// skylight is what its host lost, and the quantities follow. Opening elements extruded plumb
// through a roof cut it the same way. Figures by hand.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementEdit.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIGeometryQueries.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::Vec3;

const double Angle = std::numbers::pi / 6.0;	// 30 degrees
constexpr double Thickness = 0.2;
// The roof's plate is as thick square to its slope: this high plumb.
const double Plumb = Thickness / std::cos (Angle);

class SkylightCutTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
	}
	void TearDown () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	// A single-plane roof over the outline, turning on the x axis and rising toward +y.
	static API_Guid PlaneRoof (const std::vector<API_Coord>& outline)
	{
		API_Element roof = acstub::MakeElement (API_RoofID);
		roof.roof.roofClass = API_PlaneRoofID;
		roof.roof.baseLineBeg = { 0, 0 };
		roof.roof.baseLineEnd = { 1, 0 };
		roof.roof.angle = Angle;
		roof.roof.posSign = true;
		roof.roof.thickness = Thickness;
		return acstub::AddElement (roof, acstub::PolygonMemo ({ outline }));
	}
	// A hip roof rising from every edge of its footprint at Angle.
	static API_Guid HipRoof (const std::vector<API_Coord>& footprint)
	{
		API_Element roof = acstub::MakeElement (API_RoofID);
		roof.roof.roofClass = API_PolyRoofID;
		roof.roof.thickness = Thickness;
		roof.roof.levelNum = 1;
		roof.roof.levelData[0] = { 0.0, Angle };
		acstub::ElementMemoData memo = acstub::PolygonMemo ({ footprint });
		memo.pivotPolyCoords = memo.coords;
		memo.pivotPolyEnds = memo.pends;
		return acstub::AddElement (roof, memo);
	}
	// Placed from the roof box's south-west corner, which is the outline's (0, 0) here.
	static API_Guid Skylight (const API_Guid& roof, double x, double y, double width, double depth)
	{
		API_Element skylight = acstub::MakeElement (API_SkylightID);
		skylight.skylight.owner = roof;
		skylight.skylight.objLoc = x;
		skylight.skylight.lower = y;
		skylight.skylight.openingBase.width = width;
		skylight.skylight.openingBase.height = depth;
		return acstub::AddElement (skylight);
	}

	static std::vector<ModelBody> Bodies (const API_Guid& guid)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		const std::shared_ptr<const acstub::model::Model3DData> model =
			acstub::model::GenerateModel (acstub::model::TheSession ().project, GS::Array<API_Guid> { guid });
		return model->elements.empty () ? std::vector<ModelBody> {} : model->elements.front ().bodies;
	}

	// The plan area of the hole the skylight answers it cuts; 0 for none.
	static double HoleArea (const API_Guid& skylight)
	{
		Geometry::CustomPolygon2D hole;
		EXPECT_EQ (ACAPI_Element_GetSkylightHolePolygon (skylight, hole), NoError);
		return hole.GetContourCount () > 0 ? hole.GetArea () : 0.0;
	}

	static API_Box3D Box (const API_Guid& guid)
	{
		API_Elem_Head head {};
		head.guid = guid;
		API_Box3D box {};
		EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
		return box;
	}

	static API_RoofQuantity Quantities (const API_Guid& roof)
	{
		API_ElementQuantity quantity {};
		GS::Array<API_CompositeQuantity> composites;
		API_Quantities quantities { &quantity, &composites };
		const API_QuantityPar params { 0.0 };
		EXPECT_EQ (ACAPI_Element_GetQuantities (roof, &params, &quantities, nullptr), NoError);
		return quantity.roof;
	}
};

Vec3 Newell (const ModelBody& body, const std::vector<UInt32>& loop)
{
	Vec3 n { 0, 0, 0 };
	for (size_t i = 0; i < loop.size (); ++i) {
		const Vec3& a = body.vertices[loop[i]];
		const Vec3& b = body.vertices[loop[(i + 1) % loop.size ()]];
		n = { n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y) };
	}
	return n;
}

std::vector<std::vector<UInt32>> Loops (const BodyFace& face)
{
	std::vector<std::vector<UInt32>> loops (1);
	for (size_t i = 0; i < face.vertices.size (); ++i) {
		if (std::find (face.holeStarts.begin (), face.holeStarts.end (), i) != face.holeStarts.end ())
			loops.emplace_back ();
		loops.back ().push_back (face.vertices[i]);
	}
	return loops;
}

// Every directed edge once and its reverse once, faces flat; the volume the faces enclose (and the
// area of the faces of one type), holes taken off.
struct Measured {
	std::string problem;
	double      volume = 0.0;
	std::map<API_SurfaceTypeID, double> areas;
};

Measured Measure (const std::vector<ModelBody>& bodies)
{
	Measured measured;
	for (const ModelBody& body : bodies) {
		std::map<std::pair<UInt32, UInt32>, int> edges;
		for (const BodyFace& face : body.faces) {
			Vec3 area { 0, 0, 0 };
			for (const std::vector<UInt32>& loop : Loops (face)) {
				for (size_t i = 0; i < loop.size (); ++i) {
					++edges[{ loop[i], loop[(i + 1) % loop.size ()] }];
					const Vec3& p = body.vertices[loop[i]];
					const Vec3& o = body.vertices[face.vertices.front ()];
					if (std::abs ((p.x - o.x) * face.normal.x + (p.y - o.y) * face.normal.y + (p.z - o.z) * face.normal.z) > 1e-7)
						measured.problem = "a face is not flat";
				}
				const Vec3 part = Newell (body, loop);
				area = { area.x + part.x / 2, area.y + part.y / 2, area.z + part.z / 2 };
			}
			const Vec3& o = body.vertices[face.vertices.front ()];
			measured.volume += (area.x * o.x + area.y * o.y + area.z * o.z) / 3.0;
			measured.areas[face.surfaceType] += area.x * face.normal.x + area.y * face.normal.y + area.z * face.normal.z;
		}
		for (const auto& [edge, count] : edges)
			if (count != 1 || edges.count ({ edge.second, edge.first }) == 0 || edges.at ({ edge.second, edge.first }) != 1)
				measured.problem = "an edge is not between two faces";
	}
	return measured;
}

const std::vector<API_Coord> TenBySix { { 0, 0 }, { 10, 0 }, { 10, 6 }, { 0, 6 } };

TEST_F (SkylightCutTest, ASingleRoofLosesWhatLiesInTheHoleWhereverTheHoleMeetsItsOutline)
{
	// The 10 x 6 m roof: 60 m2 in plan; its eave along y = 0, its gables at x = 0 and 10.
	struct Case {
		const char* name;
		double      x, y, width, depth;
		double      taken;		// plan area the hole takes out
		double      sides;		// the plan length of the roof's own sides left
		size_t      pieces;		// that the roof falls into
	};
	const Case cases[] = {
		{ "inside", 2.0, 2.0, 1.0, 1.5, 1.5, 32.0, 1 },
		{ "on the eave", 2.0, 0.0, 1.0, 1.5, 1.5, 31.0, 1 },
		{ "across the eave", 2.0, -0.5, 1.0, 1.5, 1.0, 31.0, 1 },
		{ "over the corner", -1.0, -1.0, 2.0, 2.0, 1.0, 30.0, 1 },
		{ "across the roof", -1.0, 2.0, 12.0, 1.0, 10.0, 30.0, 2 },
		{ "outside", 11.0, 2.0, 1.0, 1.0, 0.0, 32.0, 1 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid roof = PlaneRoof (TenBySix);
		const API_Guid skylight = Skylight (roof, c.x, c.y, c.width, c.depth);
		const std::vector<ModelBody> bodies = Bodies (roof);
		ASSERT_EQ (bodies.size (), 1u);
		const Measured measured = Measure (bodies);
		EXPECT_EQ (measured.problem, "");
		const double net = 60.0 - c.taken;
		EXPECT_NEAR (measured.volume, net * Plumb, 1e-9);
		EXPECT_NEAR (measured.areas.at (APISurfaceType_Top), net / std::cos (Angle), 1e-9);
		EXPECT_NEAR (measured.areas.at (APISurfaceType_Side), c.sides * Plumb, 1e-9);
		const API_RoofQuantity q = Quantities (roof);
		EXPECT_NEAR (q.volume, net * Plumb, 1e-9);
		EXPECT_NEAR (q.topSurface, net / std::cos (Angle), 1e-9);
		EXPECT_NEAR (q.bottomSurface, net / std::cos (Angle), 1e-9);
		EXPECT_NEAR (q.edgeSurface, c.sides * Plumb, 1e-9);
		EXPECT_NEAR (q.grossVolume, 60.0 * Plumb, 1e-9);
		EXPECT_NEAR (q.openingsSurface, c.taken / std::cos (Angle), 1e-9);
		// The skylight is what the roof lost.
		const Measured cut = Measure (Bodies (skylight));
		EXPECT_EQ (cut.problem, "");
		EXPECT_NEAR (cut.volume, c.taken * Plumb, 1e-9);
		EXPECT_NEAR (HoleArea (skylight), c.taken, 1e-9);
		// Each piece a closed lump of its own: the plan of the roof's top holds that many outlines.
		size_t outlines = 0;
		for (const BodyFace& face : bodies.front ().faces)
			outlines += face.surfaceType == APISurfaceType_Top ? 1 : 0;
		EXPECT_EQ (outlines, c.pieces);
	}
}

TEST_F (SkylightCutTest, AHipRoofLosesTheHoleFromEachPlaneItMeets)
{
	// 11 x 9 m, every plane at 30 degrees: the ridge runs 4.5 m in from the long eaves, from x 4.5
	// to 6.5, and the hips run in at 45 degrees from the corners; the south plane holds y < x
	// near the south-west corner, the west plane y > x.
	const std::vector<API_Coord> footprint { { 0, 0 }, { 11, 0 }, { 11, 9 }, { 0, 9 } };
	struct Case {
		const char* name;
		double      x, y, width, depth;
		double      taken;
		size_t      skylightBodies;	// one per plane the hole meets
	};
	const Case cases[] = {
		{ "in the south plane", 5.0, 1.0, 1.0, 1.2, 1.2, 1 },
		{ "across the south-west hip", 1.0, 1.0, 2.0, 1.0, 2.0, 2 },
		{ "across the south eave", 5.0, -0.5, 1.0, 1.5, 1.0, 1 },
		{ "over the ridge", 5.0, 4.0, 1.0, 1.0, 1.0, 2 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid roof = HipRoof (footprint);
		const API_Guid skylight = Skylight (roof, c.x, c.y, c.width, c.depth);
		const std::vector<ModelBody> bodies = Bodies (roof);
		ASSERT_EQ (bodies.size (), 1u);
		const Measured measured = Measure (bodies);
		EXPECT_EQ (measured.problem, "");
		const double net = 99.0 - c.taken;
		EXPECT_NEAR (measured.volume, net * Plumb, 1e-9);
		EXPECT_NEAR (measured.areas.at (APISurfaceType_Top), net / std::cos (Angle), 1e-9);
		const API_RoofQuantity q = Quantities (roof);
		EXPECT_NEAR (q.volume, net * Plumb, 1e-9);
		EXPECT_NEAR (q.topSurface, net / std::cos (Angle), 1e-9);
		EXPECT_NEAR (q.bottomSurface, net / std::cos (Angle), 1e-9);
		EXPECT_NEAR (q.grossVolume, 99.0 * Plumb, 1e-9);
		EXPECT_NEAR (q.openingsSurface, c.taken / std::cos (Angle), 1e-9);
		// The roof's lines are the planes': a 2 m ridge, four hips of 4.5 m across in plan each.
		const double hip = std::hypot (4.5 * std::sqrt (2.0), 4.5 * std::tan (Angle));
		EXPECT_NEAR (q.ridgesLength, 2.0, 1e-9);
		EXPECT_NEAR (q.hipsLength, 4.0 * hip, 1e-9);
		EXPECT_NEAR (q.eavesLength, 40.0, 1e-9);
		const std::vector<ModelBody> cut = Bodies (skylight);
		EXPECT_EQ (cut.size (), c.skylightBodies);
		const Measured skylightMeasured = Measure (cut);
		EXPECT_EQ (skylightMeasured.problem, "");
		EXPECT_NEAR (skylightMeasured.volume, c.taken * Plumb, 1e-9);
		EXPECT_NEAR (HoleArea (skylight), c.taken, 1e-9);
	}
}

// A shell whose frame stands its profiles up (frame y up) and sweeps them south (frame z to -y),
// its frame's origin at (16, 0, 0).
acstub::ShellShape Standing (std::vector<API_Coord> profile, std::vector<double> arcs)
{
	acstub::ShellShape shape;
	shape.basePlane = { { 1.0, 0.0, 0.0, 16.0, 0.0, 0.0, -1.0, 0.0, 0.0, 1.0, 0.0, 0.0 } };
	shape.profiles = { { std::move (profile), std::move (arcs) } };
	shape.extrusion = { 0.0, 0.0, 3.0 };
	return shape;
}

TEST_F (SkylightCutTest, ASkylightGoesPlumbThroughItsShellWhichLosesWhatItHolds)
{
	// The plate: 4 m along x from x = 16, 3 m south from y = 0, 0.2 thick. The vault: a half
	// circle of radius 2 about x = 16, 0.2 thick outward, swept 3 m south; its box starts at x =
	// 13.8. Both boxes start at y = -3.
	const double r = 2.0, R = 2.2;
	// The area under a circle of radius c over |x| <= a.
	const auto under = [] (double c, double a) { return a * std::sqrt (c * c - a * a) + c * c * std::asin (a / c); };
	struct Case {
		const char*       name;
		acstub::ShellShape shape;
		double            x, y, width, depth;
		double            taken;		// the volume the hole takes, by hand
		double            opened;		// and the plan area
		double            tolerance;	// the vault is laid in chords
	};
	const Case cases[] = {
		{ "the plate, inside", Standing ({ { 0, 0 }, { 4, 0 } }, {}), 1.0, 1.0, 1.0, 1.0, 0.2, 1.0, 1e-9 },
		{ "the plate, across its edge", Standing ({ { 0, 0 }, { 4, 0 } }, {}), 3.5, 1.0, 1.0, 1.0, 0.1, 0.5, 1e-9 },
		{ "the vault, on its crown", Standing ({ { -2, 0 }, { 2, 0 } }, { -std::numbers::pi }), 1.7, 1.0, 1.0, 1.0,
		  under (R, 0.5) - under (r, 0.5), 1.0, 2e-3 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid shell = acstub::AddShell (0, 0.2, c.shape);
		const Measured whole = Measure (Bodies (shell));
		ASSERT_EQ (whole.problem, "");
		const API_Guid skylight = Skylight (shell, c.x, c.y, c.width, c.depth);
		const Measured cut = Measure (Bodies (shell));
		const Measured hole = Measure (Bodies (skylight));
		EXPECT_EQ (cut.problem, "");
		EXPECT_EQ (hole.problem, "");
		EXPECT_NEAR (hole.volume, c.taken, c.tolerance * c.taken);
		// What the skylight holds is what the shell lost, to the last digit, whatever the chords.
		EXPECT_NEAR (cut.volume + hole.volume, whole.volume, 1e-9);
		EXPECT_GT (cut.areas.count (APISurfaceType_HoleSide) ? cut.areas.at (APISurfaceType_HoleSide) : 0.0, 0.0);
		API_ElementQuantity quantity {};
		GS::Array<API_CompositeQuantity> composites;
		API_Quantities quantities { &quantity, &composites };
		const API_QuantityPar params { 0.0 };
		ASSERT_EQ (ACAPI_Element_GetQuantities (shell, &params, &quantities, nullptr), NoError);
		EXPECT_NEAR (quantity.shell.volume, cut.volume, 1e-9);
		EXPECT_NEAR (quantity.shell.referenceSurface, cut.areas.at (APISurfaceType_Top), 1e-9);
		// The skylight's box is its hole's, placed from the shell's box, on the shell's surface.
		const API_Box3D host = Box (shell), box = Box (skylight);
		EXPECT_NEAR (host.xMin, c.shape.profiles.front ().arcAngles.empty () ? 16.0 : 13.8, 1e-4);
		EXPECT_NEAR (host.yMin, -3.0, 1e-9);
		EXPECT_NEAR (box.xMin, std::max (host.xMin + c.x, host.xMin), 1e-9);
		EXPECT_NEAR (box.xMax, std::min (host.xMin + c.x + c.width, host.xMax), 1e-9);
		EXPECT_NEAR (box.yMin, -3.0 + c.y, 1e-9);
		EXPECT_GT (box.zMax, box.zMin);
		EXPECT_NEAR (HoleArea (skylight), c.opened, 1e-9);
		// Seen from above the shell covers its box less the hole.
		EXPECT_NEAR (quantity.shell.floorPlanArea, (host.xMax - host.xMin) * 3.0 - c.opened, 1e-9);
		EXPECT_EQ (acstub::model::CheckDomains (acstub::model::TheSession ().project), std::vector<std::string> {});
	}
}

TEST_F (SkylightCutTest, ASkylightDraggedAloneSlidesOverItsShellAndNeverLeavesIt)
{
	// The plate of 4 x 3 m from (16, -3), 0.2 thick; the 1 m square hole 1 m into it each way.
	const API_Guid shell = acstub::AddShell (0, 0.2, Standing ({ { 0, 0 }, { 4, 0 } }, {}));
	const API_Guid skylight = Skylight (shell, 1.0, 1.0, 1.0, 1.0);
	const auto drag = [&] (const API_Coord3D& by) {
		API_Neig neig {};
		neig.guid = skylight;
		API_EditPars pars {};
		pars.typeID = APIEdit_Drag;
		pars.withDelete = true;
		pars.endC = by;
		return ACAPI_CallUndoableCommand ("Drag", [&] () -> GSErrCode { return ACAPI_Element_Edit ({ neig }, pars); });
	};
	const API_Box3D before = Box (skylight);
	const double wholeShell = Measure (Bodies (shell)).volume + Measure (Bodies (skylight)).volume;
	// 1.5 m east and 5 m up: it stays in the plate, as high as the plate is.
	ASSERT_EQ (drag ({ 1.5, 0.0, 5.0 }), NoError);
	const API_Box3D moved = Box (skylight);
	EXPECT_NEAR (moved.xMin, before.xMin + 1.5, 1e-9);
	EXPECT_NEAR (moved.yMin, before.yMin, 1e-9);
	EXPECT_NEAR (moved.zMin, before.zMin, 1e-9);
	EXPECT_NEAR (moved.zMax, before.zMax, 1e-9);
	EXPECT_NEAR (HoleArea (skylight), 1.0, 1e-9);
	EXPECT_NEAR (Measure (Bodies (shell)).volume, wholeShell - 0.2, 1e-9);
	// Half of it past the plate's edge at x = 20: the plate loses the half it still holds.
	ASSERT_EQ (drag ({ 1.0, 0.0, 0.0 }), NoError);
	EXPECT_NEAR (HoleArea (skylight), 0.5, 1e-9);
	EXPECT_NEAR (Measure (Bodies (shell)).volume, wholeShell - 0.1, 1e-9);
	// Wholly off the plate: refused, nothing changes.
	EXPECT_EQ (drag ({ 1.0, 0.0, 0.0 }), APIERR_BADPARS);
	EXPECT_NEAR (Box (skylight).xMin, before.xMin + 2.5, 1e-9);
	// The refused step left no step to undo: two undos take both drags back.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Drag");
	EXPECT_NEAR (Box (skylight).xMin, before.xMin, 1e-9);
	EXPECT_NEAR (Measure (Bodies (shell)).volume, wholeShell - 0.2, 1e-9);
}

// A 1 m square Opening placed from above at (x, y) in its parent, extruded plumb down through it.
bool PlaceSquareOpening (const API_Guid& parent, double x, double y)
{
	const API_Token token = ACAPI_GetToken ();
	ACAPI::Element::OpeningDefault settings = ACAPI::Element::OpeningDefault::Create (token).Unwrap ();
	Geometry::CustomPolygon2D square;
	square.AddContour (Geometry::CustomContour2D ({ { -0.5, -0.5 }, { 0.5, -0.5 }, { 0.5, 0.5 }, { -0.5, 0.5 } }));
	ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
	const GSErrCode err = ACAPI_CallUndoableCommand ("Place Opening", [&] {
		placed = settings.PlacePolygonal (ACAPI::UniqueID (parent, token), { x, y, 9.0 }, square);
		return NoError;
	});
	return err == NoError && placed.IsOk ();
}

TEST_F (SkylightCutTest, AnOpeningExtrudedPlumbThroughARoofCutsItsSquareOutWhereverItLies)
{
	// Half across the roof's eave (y = 0): the roof loses 0.5 m2 of its plan; its gross bodies, as
	// the IFC writer voids them, keep it.
	const API_Guid roof = PlaneRoof (TenBySix);
	ASSERT_TRUE (PlaceSquareOpening (roof, 5.0, 0.0));
	const Measured cut = Measure (Bodies (roof));
	EXPECT_EQ (cut.problem, "");
	EXPECT_NEAR (cut.volume, 59.5 * Plumb, 1e-9);
	const API_RoofQuantity q = Quantities (roof);
	EXPECT_NEAR (q.volume, 59.5 * Plumb, 1e-9);
	EXPECT_NEAR (q.grossVolume, 60.0 * Plumb, 1e-9);
	EXPECT_NEAR (q.openingsSurface, 0.5 / std::cos (Angle), 1e-9);
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const std::shared_ptr<const acstub::model::Model3DData> gross =
		acstub::model::GenerateModel (acstub::model::TheSession ().project, GS::Array<API_Guid> { roof }, false);
	ASSERT_EQ (gross->elements.size (), 1u);
	EXPECT_NEAR (Measure (gross->elements.front ().bodies).volume, 60.0 * Plumb, 1e-9);
}

}
