// Opening elements cut the bodies of what they cut: a round or slanted one through a straight
// wall (skin by skin), one through a curved wall as a straight prism, through beams and columns,
// the elements beyond their parent that they list, shells and roofs from their top (plumb,
// slanted, not convex), and a finite one shorter than its element leaves a recess; the quantities
// follow, measured by hand, a roof's or slab's gross values those of the whole element however
// much of it they take.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/SegmentElements.hpp"
#include "BodyVolume.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace {

using namespace ACAPI::Element;
using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::Model3DData;
using acstub::model::Vec3;

class OpeningElementCutTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// An Opening of the tool's settings as shaped, placed in the parent near the point.
	static API_Guid Place (const API_Guid& parent, const API_Coord3D& near, const std::function<void (ModifiableOpeningExtrusionParameters&)>& shape)
	{
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		{
			OpeningDefault::Modifier modifier (settings);
			shape (modifier.GetExtrusionParameters ());
			modifier.FinalizeModification ();
		}
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
			placed = settings.Place (ACAPI::UniqueID (parent, ACAPI_GetToken ()), near);
			return NoError;
		}), NoError);
		EXPECT_TRUE (placed.IsOk ());
		return placed.IsOk () ? placed.Unwrap ().GetAPIGuid () : APINULLGuid;
	}

	// Changes the stored opening's state as a file it is read from would hold it.
	static void Edit (const API_Guid& opening, const std::function<void (OpeningState&)>& edit)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		acstub::model::ProjectState& project = acstub::model::TheSession ().project;
		acstub::model::ElementData data = *acstub::model::FindElement (project, opening);
		OpeningState state = *data.opening;
		edit (state);
		data.opening = std::make_shared<const OpeningState> (std::move (state));
		acstub::model::PutElement (project, std::move (data));
	}

	static std::vector<ModelBody> BodiesOf (const API_Guid& guid, bool cut = true)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> elements;
		elements.Push (guid);
		const std::shared_ptr<const Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, elements, cut);
		const auto found = model->indexOf.find (guid);
		return found != model->indexOf.end () ? model->elements[found->second].bodies : std::vector<ModelBody> {};
	}
};

std::vector<double> SkinVolumes (const std::vector<ModelBody>& bodies)
{
	std::vector<double> volumes;
	for (const ModelBody& body : bodies) {
		std::string problem;
		volumes.push_back (acstub::test::ClosedBodyVolume (body, problem));
		EXPECT_EQ (problem, "");
	}
	return volumes;
}

// The element's polygon ids run from 1 without a gap, however its faces were cut.
void ExpectIdsFromOne (const std::vector<ModelBody>& bodies)
{
	std::vector<Int32> ids;
	for (const ModelBody& body : bodies)
		for (const BodyFace& face : body.faces)
			ids.push_back (face.polygonId);
	std::sort (ids.begin (), ids.end ());
	for (size_t i = 0; i < ids.size (); ++i)
		ASSERT_EQ (ids[i], Int32 (i + 1));
}

double Total (const std::vector<double>& values)
{
	double sum = 0.0;
	for (const double value : values)
		sum += value;
	return sum;
}

struct Measured {
	API_ElementQuantity       element {};
	GS::Array<API_CompositeQuantity> composites;
};

Measured Quantities (const API_Guid& guid)
{
	Measured measured;
	API_Quantities quantities { &measured.element, &measured.composites };
	const API_QuantityPar params { 0.0 };
	EXPECT_EQ (ACAPI_Element_GetQuantities (guid, &params, &quantities, nullptr), NoError);
	return measured;
}

// A two-skin composite: 0.1 from the reference side, then 0.2.
API_AttributeIndex TwoSkins ()
{
	API_Attribute record {};
	const API_AttributeIndex composite = acstub::AddAttribute (API_CompWallID, "Two skins 300", &record);
	EXPECT_TRUE (acstub::SetCompositeSkins (composite, { { 0.1, 1, false }, { 0.2, 1, true } }));
	return composite;
}

API_Guid CompositeWall (API_Coord beg, API_Coord end, double arcAngle = 0.0)
{
	const API_Guid wall = acstub::AddWall (beg, end, 0.3, 3.0, 0, arcAngle);
	API_Element record {};
	acstub::ElementMemoData memo;
	EXPECT_TRUE (acstub::GetStoredElement (wall, record, &memo));
	record.wall.modelElemStructureType = API_CompositeStructure;
	record.wall.composite = TwoSkins ();
	EXPECT_TRUE (acstub::SetStoredElement (record, memo));
	return wall;
}

TEST_F (OpeningElementCutTest, RoundAndSlantedOpeningsGoThroughEverySkinOfAStraightWall)
{
	// 5 x 0.3 x 3 m in skins of 0.1 and 0.2: 1.5 and 3.0 m3.
	const API_Guid wall = CompositeWall ({ 0.0, 0.0 }, { 5.0, 0.0 });
	const API_Guid round = Place (wall, { 1.5, 0.0, 1.5 }, [] (ModifiableOpeningExtrusionParameters& p) {
		p.SetShapeType (ShapeType::Circular);
		EXPECT_TRUE (p.SetWidth (0.6).IsOk ());
	});
	const API_Guid slanted = Place (wall, { 3.5, 0.0, 1.5 }, [] (ModifiableOpeningExtrusionParameters& p) {
		EXPECT_TRUE (p.SetLinkedStatus (LinkedStatus::NotLinked).IsOk ());
		EXPECT_TRUE (p.SetWidth (0.6).IsOk ());
		EXPECT_TRUE (p.SetHeight (0.5).IsOk ());
	});
	// Turned 30 degrees about the plumb line through its anchor: it crosses each skin 1/cos 30 as long.
	Edit (slanted, [] (OpeningState& state) {
		const double c = std::cos (std::numbers::pi / 6.0), s = std::sin (std::numbers::pi / 6.0);
		const auto turn = [&] (API_Coord3D& v) { v = { c * v.x - s * v.y, s * v.x + c * v.y, v.z }; };
		turn (state.geometry.xAxis);
		turn (state.geometry.extrusion);
	});
	const double circle = std::numbers::pi * 0.3 * 0.3, slant = 0.6 * 0.5 / std::cos (std::numbers::pi / 6.0);
	ExpectIdsFromOne (BodiesOf (wall));
	const std::vector<double> skins = SkinVolumes (BodiesOf (wall));
	ASSERT_EQ (skins.size (), 2u);
	// The circle is cut in 120 chords: within 0.05 % of its own area.
	EXPECT_NEAR (skins[0], 1.5 - (circle + slant) * 0.1, 5e-4 * circle * 0.1);
	EXPECT_NEAR (skins[1], 3.0 - (circle + slant) * 0.2, 5e-4 * circle * 0.2);
	const Measured measured = Quantities (wall);
	EXPECT_NEAR (measured.element.wall.volume, Total (skins), 1e-9);
	EXPECT_NEAR (measured.element.wall.grossVolume, 4.5, 1e-9);
	ASSERT_EQ (measured.composites.GetSize (), 2u);
	EXPECT_NEAR (measured.composites[0].volumes, skins[0], 1e-9);
	EXPECT_NEAR (measured.composites[1].volumes, skins[1], 1e-9);
	(void) round;
}

TEST_F (OpeningElementCutTest, AFiniteOpeningShorterThanTheWallIsThickLeavesANiche)
{
	// 0.4 x 0.4 and 0.1 deep into a 5 x 0.3 x 3 m wall: 0.016 m3 out of 4.5, not a hole's 0.048.
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 5.0, 0.0 }, 0.3, 3.0);
	Place (wall, { 2.5, 0.0, 1.5 }, [] (ModifiableOpeningExtrusionParameters& p) {
		p.SetLimitType (LimitType::Finite);
		EXPECT_TRUE (p.SetFiniteBodyLength (0.1).IsOk ());
		EXPECT_TRUE (p.SetWidth (0.4).IsOk ());
		EXPECT_TRUE (p.SetHeight (0.4).IsOk ());
	});
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (wall))), 4.5 - 0.016, 1e-9);
	EXPECT_NEAR (Quantities (wall).element.wall.volume, 4.5 - 0.016, 1e-9);
}

TEST_F (OpeningElementCutTest, AnOpeningInACurvedWallIsAStraightPrismThroughItsSkins)
{
	// A half circle of radius 5 about the origin, 3 high, bulging toward +y; a 1 x 1 m Opening
	// over its crown, going in along the radius there.
	const API_Guid wall = CompositeWall ({ 5.0, 0.0 }, { -5.0, 0.0 }, std::numbers::pi);
	Place (wall, { 0.0, 5.0, 1.5 }, [] (ModifiableOpeningExtrusionParameters& p) {
		EXPECT_TRUE (p.SetLinkedStatus (LinkedStatus::NotLinked).IsOk ());
		EXPECT_TRUE (p.SetWidth (1.0).IsOk ());
		EXPECT_TRUE (p.SetHeight (1.0).IsOk ());
	});
	// The skins' radii, from the gross bodies' corners at the wall's start (y = 0).
	std::vector<std::pair<double, double>> radii;
	for (const ModelBody& body : BodiesOf (wall, false)) {
		double inner = 1e9, outer = 0.0;
		for (const Vec3& v : body.vertices) {
			inner = std::min (inner, std::hypot (v.x, v.y));
			outer = std::max (outer, std::hypot (v.x, v.y));
		}
		radii.emplace_back (inner, outer);
	}
	ASSERT_EQ (radii.size (), 2u);
	EXPECT_NEAR (radii[0].second - radii[0].first + radii[1].second - radii[1].first, 0.3, 1e-9);
	// A straight prism 1 wide through a ring between radii a < b: its depth at t off its axis is
	// sqrt(b^2 - t^2) - sqrt(a^2 - t^2); over |t| <= 0.5 that integrates to F(b) - F(a) with
	// F(r) = 0.5 sqrt(r^2 - 0.25) + r^2 asin(0.5 / r).
	const auto chordArea = [] (double r) { return 0.5 * std::sqrt (r * r - 0.25) + r * r * std::asin (0.5 / r); };
	const auto sector = [] (double a, double b) { return std::numbers::pi / 2.0 * (b * b - a * a) * 3.0; };
	std::vector<double> expected;
	for (const auto& [a, b] : radii)
		expected.push_back (sector (a, b) - (chordArea (b) - chordArea (a)));
	const std::vector<double> skins = SkinVolumes (BodiesOf (wall));
	ASSERT_EQ (skins.size (), 2u);
	// The bodies lay the arcs in 3 degree chords: within 0.05 % of each skin.
	for (size_t s = 0; s < 2; ++s)
		EXPECT_NEAR (skins[s], expected[s], 5e-4 * expected[s]) << s;
	const Measured measured = Quantities (wall);
	// The quantities keep the arc exact; the hole within 0.5 % of its 0.9 m3 or so.
	EXPECT_NEAR (measured.element.wall.volume, expected[0] + expected[1], 5e-3 * 0.3);
	ASSERT_EQ (measured.composites.GetSize (), 2u);
	for (size_t s = 0; s < 2; ++s)
		EXPECT_NEAR (measured.composites[s].volumes, expected[s], 5e-3 * 0.3 * (s == 0 ? 0.1 : 0.2) / 0.3) << s;
}

TEST_F (OpeningElementCutTest, AnOpeningCutsTheElementsItListsBeyondItsParent)
{
	// A 4 x 4 slab 0.2 thick at level 3 (z 2.8 to 3.0) with a 0.9 x 0.9 Opening going down
	// through it at (2, 2); under it a wall along y = 2 and a beam along x = 2, both reaching into
	// the opening's prism.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } }, 0.2, 3.0);
	const API_Guid wall = acstub::AddWall ({ 0.0, 2.0 }, { 4.0, 2.0 }, 0.2, 2.8);
	const API_Guid beam = acstub::AddBeam ({ 2.0, 0.0 }, { 2.0, 4.0 }, 0.3, 0.4, 2.6);
	const API_Guid opening = Place (slab, { 2.0, 2.0, 3.0 }, [] (ModifiableOpeningExtrusionParameters& p) {
		EXPECT_TRUE (p.SetWidth (0.9).IsOk ());
		EXPECT_TRUE (p.SetHeight (0.9).IsOk ());
	});
	const double wallVolume = 4.0 * 0.2 * 2.8, beamVolume = 4.0 * 0.3 * 0.4;
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (wall))), wallVolume, 1e-9);
	Edit (opening, [&] (OpeningState& state) { state.cutElements = { slab, wall, beam }; });

	// The wall loses 0.9 x 0.2 over its height, the beam 0.9 x 0.3 over its 0.4 (z 2.4 to 2.8).
	const double wallNet = wallVolume - 0.9 * 0.2 * 2.8, beamNet = beamVolume - 0.9 * 0.3 * 0.4;
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (wall))), wallNet, 1e-9);
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (beam))), beamNet, 1e-9);
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (slab))), (16.0 - 0.81) * 0.2, 1e-9);
	EXPECT_NEAR (Quantities (wall).element.wall.volume, wallNet, 1e-9);
	EXPECT_NEAR (Quantities (beam).element.beam.volume, beamNet, 1e-9);

	// Taken off the list, the wall is whole again; the slab, its parent, stays cut.
	Edit (opening, [&] (OpeningState& state) { state.cutElements = { slab, beam }; });
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (wall))), wallVolume, 1e-9);
	EXPECT_NEAR (Quantities (wall).element.wall.volume, wallVolume, 1e-9);
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (slab))), (16.0 - 0.81) * 0.2, 1e-9);
}


// The details of the opening as stored.
OpeningState StateOf (const API_Guid& opening)
{
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	return *acstub::model::FindElement (acstub::model::TheSession ().project, opening)->opening;
}

// A shell whose frame stands its profile up (frame y up) and sweeps it 3 m south (frame z to -y),
// its frame's origin at (16, 0, 0); the profile thickened upward by 0.2.
acstub::ShellShape StandingShell (std::vector<API_Coord> profile, std::vector<double> arcs)
{
	acstub::ShellShape shape;
	shape.basePlane = { { 1.0, 0.0, 0.0, 16.0, 0.0, 0.0, -1.0, 0.0, 0.0, 1.0, 0.0, 0.0 } };
	shape.profiles = { { std::move (profile), std::move (arcs) } };
	shape.extrusion = { 0.0, 0.0, 3.0 };
	return shape;
}

TEST_F (OpeningElementCutTest, AnOpeningOnAShellSitsOnItsTopAndCutsWhatItsPrismHolds)
{
	// The plate: x 16 to 20, y 0 to -3, z 0 to 0.2. The vault: a half circle of radius 2 about
	// x = 16, 0.2 thick outward (to 2.2), swept 3 m south. A 1 x 1 Opening asked for from above.
	const double r = 2.0, R = 2.2;
	// The area under a circle of radius c over |x| <= a.
	const auto under = [] (double c, double a) { return a * std::sqrt (c * c - a * a) + c * c * std::asin (a / c); };
	struct Case {
		const char*        name;
		acstub::ShellShape shape;
		API_Coord3D        asked;
		API_Coord3D        anchor;		// by hand: on the top over the point, or the top's nearest point
		double             slant;		// of the extrusion from plumb, about the opening's y axis
		bool               ell;			// an L of 3 m2 (2 x 2 less a 1 x 1 corner) in place of the square
		double             taken;		// by hand
		double             tolerance;	// the vault is laid in 3 degree chords
	};
	const Case cases[] = {
		{ "plate, plumb", StandingShell ({ { 0, 0 }, { 4, 0 } }, {}), { 17.0, -1.0, 9.0 }, { 17.0, -1.0, 0.2 }, 0.0, false, 0.2, 1e-9 },
		{ "plate, point beside it", StandingShell ({ { 0, 0 }, { 4, 0 } }, {}), { 25.0, -1.5, 0.0 }, { 20.0, -1.5, 0.2 }, 0.0, false, 0.1, 1e-9 },
		{ "plate, an L", StandingShell ({ { 0, 0 }, { 4, 0 } }, {}), { 17.0, -2.5, 9.0 }, { 17.0, -2.5, 0.2 }, 0.0, true, 0.6, 1e-9 },
		{ "plate, slanted 30 degrees", StandingShell ({ { 0, 0 }, { 4, 0 } }, {}), { 18.0, -1.5, 9.0 }, { 18.0, -1.5, 0.2 }, std::numbers::pi / 6.0, false,
		  0.2 / std::cos (std::numbers::pi / 6.0), 1e-9 },
		{ "vault, on its crown", StandingShell ({ { -2, 0 }, { 2, 0 } }, { -std::numbers::pi }), { 16.0, -1.5, 0.0 }, { 16.0, -1.5, 2.2 }, 0.0, false,
		  under (R, 0.5) - under (r, 0.5), 2e-3 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid shell = acstub::AddShell (0, 0.2, c.shape);
		const std::vector<ModelBody> whole = BodiesOf (shell, false);
		const double uncut = Total (SkinVolumes (whole));
		const API_Guid opening = Place (shell, c.asked, [] (ModifiableOpeningExtrusionParameters& p) { EXPECT_TRUE (p.SetWidth (1.0).IsOk ()); });
		ASSERT_FALSE (opening == APINULLGuid);
		const API_Coord3D anchor = StateOf (opening).geometry.anchor;
		EXPECT_NEAR (anchor.x, c.anchor.x, 1e-9);
		EXPECT_NEAR (anchor.y, c.anchor.y, 1e-9);
		EXPECT_NEAR (anchor.z, c.anchor.z, c.tolerance);
		if (c.slant != 0.0)
			Edit (opening, [&] (OpeningState& state) {
				state.geometry.xAxis = { std::cos (c.slant), 0.0, std::sin (c.slant) };
				state.geometry.extrusion = { std::sin (c.slant), 0.0, -std::cos (c.slant) };
			});
		if (c.ell)
			Edit (opening, [] (OpeningState& state) {
				Geometry::CustomPolygon2D ell;
				ell.AddContour (Geometry::CustomContour2D ({ { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } }));
				state.geometry.polygon = ell;
			});
		ExpectIdsFromOne (BodiesOf (shell));
		const double cut = Total (SkinVolumes (BodiesOf (shell)));
		EXPECT_NEAR (uncut - cut, c.taken, c.tolerance * c.taken);
		if (c.slant == 0.0 && !c.ell) {
			// What the plumb prism holds of the whole shell is what the shell lost, to the last digit.
			std::vector<API_Coord> square { { anchor.x - 0.5, anchor.y - 0.5 }, { anchor.x + 0.5, anchor.y - 0.5 }, { anchor.x + 0.5, anchor.y + 0.5 },
											{ anchor.x - 0.5, anchor.y + 0.5 } };
			Int32 ids = 1;
			double held = 0.0;
			for (const ModelBody& body : whole)
				held += Total (SkinVolumes ({ acstub::model::CutByPlumbPrism (body, square, true, APISurfaceType_Side, ids) }));
			EXPECT_NEAR (cut + held, uncut, 1e-9);
		}
		const Measured measured = Quantities (shell);
		EXPECT_NEAR (measured.element.shell.volume, cut, 1e-9);
		EXPECT_NEAR (measured.element.shell.grossVolume, uncut, 1e-9);
	}
}

// A 10 x 6 plane roof rising toward +y from its eave at y = 0, or an 11 x 9 hip roof, every plane
// at 30 degrees and 0.2 thick square to it.
API_Guid TestRoof (bool hip)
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

TEST_F (OpeningElementCutTest, OpeningsThatAreNotPlumbOrNotConvexCutEveryRoofPlaneTheyMeet)
{
	// The openings lie in a plane that rises toward +y (the hip roof's south plane).
	const double angle = std::numbers::pi / 6.0, plumb = 0.2 / std::cos (angle);
	// An L of 3 m2 in plan (2 x 2 less a 1 x 1 corner), a 1 x 1 square slanted 0.3 rad about the
	// opening's y axis (its section across the plane's slope): a unit section crosses the plate
	// (unit normal n) 0.2 / |d . n| long and meets its top over 1 / |d . n|.
	const double across = std::cos (0.3) * std::cos (angle);
	struct Case {
		const char* name;
		bool        hip;
		bool        slanted;
		double      volume, top;	// what the roof loses
	};
	const Case cases[] = {
		{ "plane roof, L plumb", false, false, 3.0 * plumb, 3.0 / std::cos (angle) },
		{ "hip roof, L plumb", true, false, 3.0 * plumb, 3.0 / std::cos (angle) },
		{ "plane roof, square slanted", false, true, 0.2 / across, 1.0 / across },
		{ "hip roof, square slanted", true, true, 0.2 / across, 1.0 / across },
	};
	Geometry::CustomPolygon2D ell;
	ell.AddContour (Geometry::CustomContour2D ({ { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } }));
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid roof = TestRoof (c.hip);
		const double plan = c.hip ? 99.0 : 60.0;
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		{
			OpeningDefault::Modifier modifier (settings);
			EXPECT_TRUE (modifier.GetExtrusionParameters ().SetWidth (1.0).IsOk ());
			modifier.FinalizeModification ();
		}
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
			const ACAPI::UniqueID parent (roof, ACAPI_GetToken ());
			placed = c.slanted ? settings.Place (parent, { 5.5, 2.0, 9.0 }) : settings.PlacePolygonal (parent, { 5.0, 1.0, 9.0 }, ell);
			return NoError;
		}), NoError);
		ASSERT_TRUE (placed.IsOk ());
		const API_Guid opening = placed.Unwrap ().GetAPIGuid ();
		// On the roof's top over the point: it rises tan 30 per metre from the eave at y = 0.
		const API_Coord3D anchor = StateOf (opening).geometry.anchor;
		EXPECT_NEAR (anchor.z, anchor.y * std::tan (angle) + plumb, 1e-9);
		if (c.slanted)
			Edit (opening, [] (OpeningState& state) {
				const double cs = std::cos (0.3), sn = std::sin (0.3);
				state.geometry.xAxis = { cs, 0.0, sn };
				state.geometry.extrusion = { sn, 0.0, -cs };
			});
		const std::vector<ModelBody> bodies = BodiesOf (roof);
		ASSERT_EQ (bodies.size (), 1u);
		ExpectIdsFromOne (bodies);
		const double volume = Total (SkinVolumes (bodies));
		EXPECT_NEAR (volume, plan * plumb - c.volume, 1e-9);
		const API_RoofQuantity q = Quantities (roof).element.roof;
		EXPECT_NEAR (q.volume, volume, 1e-9);
		EXPECT_NEAR (q.grossVolume, plan * plumb, 1e-9);
		EXPECT_NEAR (q.topSurface, plan / std::cos (angle) - c.top, 1e-9);
		EXPECT_NEAR (q.openingsSurface, c.top, 1e-9);
	}
}

// A plumb Opening of a w x h rectangle centred over the point.
void PlaceRectangle (const API_Guid& parent, API_Coord3D at, double w, double h)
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

TEST_F (OpeningElementCutTest, OpeningElementsTakeFromARoofsNetValuesOnly)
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
		const API_Guid roof = TestRoof (c.hip);
		const double plan = c.hip ? 99.0 : 60.0, outline = c.hip ? 40.0 : 32.0;
		PlaceRectangle (roof, c.at, c.width, c.height);
		const API_RoofQuantity q = Quantities (roof).element.roof;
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

TEST_F (OpeningElementCutTest, ASlabCutAcrossItsEdgeKeepsItsGrossEdge)
{
	// A 4 x 4 slab 0.3 thick; a 1 x 1 Opening over its east edge takes half a square metre and
	// 1 m of its edge.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } }, 0.3, 3.0);
	PlaceRectangle (slab, { 4.0, 2.0, 9.0 }, 1.0, 1.0);
	const API_SlabQuantity q = Quantities (slab).element.slab;
	EXPECT_NEAR (q.volume, 15.5 * 0.3, 1e-9);
	EXPECT_NEAR (q.edgeSurface, 15.0 * 0.3, 1e-9);
	EXPECT_NEAR (q.grossVolume, 16.0 * 0.3, 1e-9);
	EXPECT_NEAR (q.grossTopSurface, 16.0, 1e-9);
	EXPECT_NEAR (q.grossEdgeSurface, 16.0 * 0.3, 1e-9);
}

TEST_F (OpeningElementCutTest, AFiniteOpeningShorterThanTheSlabIsThickLeavesARecess)
{
	// A 4 x 4 slab 0.3 thick at level 3 (z 2.7 to 3.0) and a 1 x 1 Opening going down from its top.
	struct Case {
		const char* name;
		LimitType   limit;
		double      length;
		double      volume, top, bottom;
	};
	const Case cases[] = {
		{ "finite, 0.1 deep", LimitType::Finite, 0.1, 4.8 - 0.1, 15.0, 16.0 },
		{ "finite, past the bottom", LimitType::Finite, 0.5, 4.5, 15.0, 15.0 },
		{ "half-infinite from the top", LimitType::HalfInfinite, 0.0, 4.5, 15.0, 15.0 },
		{ "infinite", LimitType::Infinite, 0.0, 4.5, 15.0, 15.0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } }, 0.3, 3.0);
		Place (slab, { 2.0, 2.0, 9.0 }, [&] (ModifiableOpeningExtrusionParameters& p) {
			EXPECT_TRUE (p.SetWidth (1.0).IsOk ());
			p.SetLimitType (c.limit);
			if (c.length > 0.0) {
				EXPECT_TRUE (p.SetFiniteBodyLength (c.length).IsOk ());
			}
		});
		ExpectIdsFromOne (BodiesOf (slab));
		EXPECT_NEAR (Total (SkinVolumes (BodiesOf (slab))), c.volume, 1e-9);
		const API_SlabQuantity q = Quantities (slab).element.slab;
		EXPECT_NEAR (q.volume, c.volume, 1e-9);
		EXPECT_NEAR (q.topSurface, c.top, 1e-9);
		EXPECT_NEAR (q.bottomSurface, c.bottom, 1e-9);
		EXPECT_NEAR (q.grossVolume, 4.8, 1e-9);
	}
}

// An opening's frame: its profile in x and y about the anchor, going in along the extrusion
// (against x cross y).
void Aim (OpeningState& state, API_Coord3D anchor, API_Coord3D x, API_Coord3D y, API_Coord3D extrusion)
{
	state.geometry.anchor = anchor;
	state.geometry.xAxis = x;
	state.geometry.yAxis = y;
	state.geometry.extrusion = extrusion;
}

const auto Square = [] (double side) {
	return [side] (ModifiableOpeningExtrusionParameters& p) {
		EXPECT_TRUE (p.SetLinkedStatus (LinkedStatus::NotLinked).IsOk ());
		EXPECT_TRUE (p.SetWidth (side).IsOk ());
		EXPECT_TRUE (p.SetHeight (side).IsOk ());
	};
};

Vec3 Low (const std::vector<ModelBody>& bodies)
{
	Vec3 low { 1e9, 1e9, 1e9 };
	for (const ModelBody& body : bodies)
		for (const Vec3& v : body.vertices)
			low = { std::min (low.x, v.x), std::min (low.y, v.y), std::min (low.z, v.z) };
	return low;
}

TEST_F (OpeningElementCutTest, AnOpeningThroughABeamOrAColumnTakesItsHoleOffTheFacesItPierces)
{
	// A beam 6 long along +x, 0.3 wide and 0.5 high: its left side faces +y.
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 6.0, 0.0 }, 0.3, 0.5, 3.0);
	const Vec3 low = Low (BodiesOf (beam, false));
	const double y0 = low.y, z0 = low.z;
	// 0.2 x 0.2 square across it at x = 3; 0.1 x 0.1 down through it at x = 1.5; a niche 0.2 x 0.2
	// and 0.1 deep into its left side at x = 4.5.
	const API_Guid across = Place (beam, { 3.0, 0.0, z0 + 0.5 }, Square (0.2));
	Edit (across, [&] (OpeningState& s) { Aim (s, { 3.0, y0 + 0.15, z0 + 0.25 }, { 1, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }); });
	Place (beam, { 1.5, y0 + 0.15, z0 + 0.5 }, Square (0.1));
	const API_Guid niche = Place (beam, { 4.5, 0.0, z0 + 0.5 }, [] (ModifiableOpeningExtrusionParameters& p) {
		Square (0.2) (p);
		p.SetLimitType (LimitType::Finite);
		EXPECT_TRUE (p.SetFiniteBodyLength (0.1).IsOk ());
	});
	Edit (niche, [&] (OpeningState& s) { Aim (s, { 4.5, y0 + 0.3, z0 + 0.25 }, { -1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 }); });

	const double volume = 0.9 - 0.2 * 0.2 * 0.3 - 0.1 * 0.1 * 0.5 - 0.2 * 0.2 * 0.1;
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (beam))), volume, 1e-9);
	const Measured measured = Quantities (beam);
	const API_BeamQuantity& q = measured.element.beam;
	EXPECT_NEAR (q.volume, volume, 1e-9);
	EXPECT_NEAR (q.topSurface, 6.0 * 0.3 - 0.01, 1e-9);
	EXPECT_NEAR (q.bottomSurface, 6.0 * 0.3 - 0.01, 1e-9);
	EXPECT_NEAR (q.leftSurface, 6.0 * 0.5 - 0.04 - 0.04, 1e-9);
	EXPECT_NEAR (q.rightSurface, 6.0 * 0.5 - 0.04, 1e-9);
	EXPECT_NEAR (q.endSurface, 2.0 * 0.15, 1e-9);
	ASSERT_EQ (measured.composites.GetSize (), 1u);
	EXPECT_NEAR (measured.composites[0].volumes, volume, 1e-9);
	// Its one segment is the whole beam.
	acstub::AddMissingSegmentElements ();
	std::vector<API_Guid> segments;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		if (acstub::GetStoredElement (guid, element) && element.header.type.typeID == API_BeamSegmentID && element.beamSegment.owner == beam)
			segments.push_back (guid);
	}
	ASSERT_EQ (segments.size (), 1u);
	const API_BeamSegmentQuantity& segment = Quantities (segments.front ()).element.beamSegment;
	EXPECT_NEAR (segment.volume, volume, 1e-9);
	EXPECT_NEAR (segment.topSurface, q.topSurface, 1e-9);
	EXPECT_NEAR (segment.leftSurface, q.leftSurface, 1e-9);
	EXPECT_NEAR (segment.rightSurface, q.rightSurface, 1e-9);

	// A column 0.4 x 0.4, 3 high, with 0.2 x 0.2 square through it along x at half its height.
	const API_Guid column = acstub::AddColumn ({ 10.0, 0.0 }, 0.4, 0.4, 3.0);
	const Vec3 foot = Low (BodiesOf (column, false));
	const API_Guid through = Place (column, { 10.0, 0.0, foot.z + 3.0 }, Square (0.2));
	Edit (through, [&] (OpeningState& s) { Aim (s, { foot.x + 0.2, foot.y + 0.2, foot.z + 1.5 }, { 0, 1, 0 }, { 0, 0, 1 }, { -1, 0, 0 }); });
	const double columnVolume = 0.48 - 0.2 * 0.2 * 0.4;
	EXPECT_NEAR (Total (SkinVolumes (BodiesOf (column))), columnVolume, 1e-9);
	const Measured cut = Quantities (column);
	const API_ColumnQuantity& c = cut.element.column;
	EXPECT_NEAR (c.coreVolume, columnVolume, 1e-9);
	EXPECT_NEAR (c.coreGrossVolume, 0.48, 1e-9);
	EXPECT_NEAR (c.coreSurface, 4.0 * 0.4 * 3.0 - 2.0 * 0.04, 1e-9);
	EXPECT_NEAR (c.coreGrossSurface, 4.0 * 0.4 * 3.0, 1e-9);
	ASSERT_EQ (cut.composites.GetSize (), 1u);
	EXPECT_NEAR (cut.composites[0].volumes, columnVolume, 1e-9);
}

}
