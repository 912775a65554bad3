// Columns and beams of a profile structure: their bodies, quantities, boxes, plan cuts and
// collisions come from the profile's skins (with their holes), measured by hand.
#include "ACAPI/ACAPinc.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Model3D/ModelBodies.hpp"
#include "PlanCutArea.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace {

using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::Model3DData;
using acstub::model::Vec3;
using Point = Geometry::Point2<double>;

struct PsRect {
	double x0, y0, x1, y1;
};

// A skin of one rectangle, or of a rectangle with a rectangular hole.
HatchObject PsSkin (const PsRect& outer, API_AttributeIndex material, bool core, const PsRect* hole = nullptr)
{
	HatchObject hatch;
	GS::Array<Point> coords { {}, { outer.x0, outer.y0 }, { outer.x1, outer.y0 }, { outer.x1, outer.y1 }, { outer.x0, outer.y1 }, { outer.x0, outer.y0 } };
	GS::Array<UInt32> ends { 0, 5 };
	if (hole != nullptr) {
		for (const Point& p : { Point { hole->x0, hole->y0 }, Point { hole->x0, hole->y1 }, Point { hole->x1, hole->y1 }, Point { hole->x1, hole->y0 },
								Point { hole->x0, hole->y0 } })
			coords.Push (p);
		ends.Push (10);
	}
	EXPECT_TRUE (hatch.SetPolygonGeometry (coords, {}, ends));
	hatch.SetBuildMatIdx (material);
	ProfileSkinData data;
	data.flags = core ? ProfileSkin_Core : ProfileSkin_Finish;
	data.edges.SetSize (coords.GetSize ());
	EXPECT_TRUE (hatch.SetProfileSkinData (data));
	return hatch;
}

API_AttributeIndex PsProfile (const char* name, const std::vector<HatchObject>& skins, const std::optional<PVI::StretchData::Zone>& verticalZone = {})
{
	ProfileVectorImage image;
	for (const HatchObject& skin : skins)
		EXPECT_TRUE (image.AddHatch (skin, {}));
	PVI::StretchData stretch;
	stretch.SetVerticalZone (verticalZone);
	image.SetStretchData (stretch);
	API_Attribute attribute {};
	attribute.header.typeID = API_ProfileID;
	GS::UniString text (name);
	attribute.header.uniStringNamePtr = &text;
	API_AttributeDefExt defs {};
	defs.profile_vectorImageItems = &image;
	EXPECT_EQ (ACAPI_Attribute_CreateExt (&attribute, &defs), NoError);
	return attribute.header.index;
}

// An I of 0.2 m wide flanges 0.02 m thick and a 0.01 m web, 0.3 m high in all, centred on x = 0:
// the flanges of one material, the web of another.
API_AttributeIndex PsISection (API_AttributeIndex flanges, API_AttributeIndex web, const std::optional<PVI::StretchData::Zone>& zone = {})
{
	return PsProfile ("I 300", { PsSkin ({ -0.1, 0.0, 0.1, 0.02 }, flanges, false), PsSkin ({ -0.005, 0.02, 0.005, 0.28 }, web, true),
								 PsSkin ({ -0.1, 0.28, 0.1, 0.3 }, flanges, false) },
					  zone);
}

constexpr double IArea = 2.0 * 0.2 * 0.02 + 0.01 * 0.26;
// Top and bottom 0.2 each, the flanges' ends 4 x 0.02, their undersides 4 x 0.095, the web 2 x 0.26.
constexpr double IPerimeter = 0.4 + 0.08 + 0.38 + 0.52;

template <typename Segments>
void PsUseProfile (Segments& segments, API_AttributeIndex profile)
{
	for (auto& segment : segments) {
		segment.assemblySegmentData.modelElemStructureType = API_ProfileStructure;
		segment.assemblySegmentData.profileAttr = profile;
	}
}

class ProfiledSectionBodyTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		steel = acstub::AddAttribute (API_BuildingMaterialID, "Steel");
		paint = acstub::AddAttribute (API_BuildingMaterialID, "Paint");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static std::vector<ModelBody> BodiesOf (const API_Guid& guid)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> elements;
		elements.Push (guid);
		const std::shared_ptr<const Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, elements);
		const auto found = model->indexOf.find (guid);
		return found != model->indexOf.end () ? model->elements[found->second].bodies : std::vector<ModelBody> {};
	}

	// A column of the I section at (5, 5), anchored at its centre, 3 m high.
	API_Guid IColumn (API_Coord at = { 5.0, 5.0 })
	{
		const API_Guid column = acstub::AddColumn (at, 0.4, 0.4, 3.0);
		API_Element record {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (column, record, &memo);
		record.column.coreAnchor = APIAnc_MM;
		PsUseProfile (*memo.columnSegments, PsISection (paint, steel));
		EXPECT_TRUE (acstub::SetStoredElement (record, memo));
		return column;
	}

	// A 4 m beam along x at level 3 of the profile, anchored at its centre, edited as given.
	API_Guid ProfiledBeam (API_AttributeIndex profile, const std::function<void (API_Element&, acstub::ElementMemoData&)>& change = {})
	{
		const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.3, 0.3, 3.0);
		API_Element record {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (beam, record, &memo);
		record.beam.anchorPoint = APIAnc_MM;
		PsUseProfile (*memo.beamSegments, profile);
		if (change)
			change (record, memo);
		EXPECT_TRUE (acstub::SetStoredElement (record, memo));
		return beam;
	}

	API_AttributeIndex steel, paint;
};

Vec3 PsNewell (const ModelBody& body, const std::vector<UInt32>& contour)
{
	Vec3 n { 0, 0, 0 };
	for (size_t i = 0; i < contour.size (); ++i) {
		const Vec3& a = body.vertices[contour[i]];
		const Vec3& b = body.vertices[contour[(i + 1) % contour.size ()]];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	return n;
}

// The volume a body encloses; "closed" stays true when every edge is walked once each way and each
// face's normal goes with its winding.
double PsVolume (const ModelBody& body, bool& closed)
{
	std::map<std::pair<UInt32, UInt32>, int> edges;
	double volume = 0.0;
	for (const BodyFace& face : body.faces) {
		std::vector<UInt32> starts { 0 };
		starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
		Vec3 area { 0, 0, 0 };
		for (size_t i = 0; i < starts.size (); ++i) {
			const std::vector<UInt32> contour (face.vertices.begin () + starts[i],
											   face.vertices.begin () + (i + 1 < starts.size () ? starts[i + 1] : face.vertices.size ()));
			for (size_t k = 0; k < contour.size (); ++k)
				++edges[{ contour[k], contour[(k + 1) % contour.size ()] }];
			const Vec3 part = PsNewell (body, contour);
			if (i == 0 && part.x * face.normal.x + part.y * face.normal.y + part.z * face.normal.z <= 0.0)
				closed = false;
			area = { area.x + part.x, area.y + part.y, area.z + part.z };
		}
		const Vec3& p = body.vertices[face.vertices[0]];
		volume += (area.x * p.x + area.y * p.y + area.z * p.z) / 6.0;
	}
	for (const auto& [edge, count] : edges)
		if (count != 1 || edges.count ({ edge.second, edge.first }) != 1)
			closed = false;
	return volume;
}

API_ElementQuantity PsQuantities (const API_Guid& guid, GS::Array<API_CompositeQuantity>& composites)
{
	API_ElementQuantity quantity {};
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	EXPECT_EQ (ACAPI_Element_GetQuantities (guid, &params, &quantities, nullptr), NoError);
	return quantity;
}

API_Box3D PsBox (const API_Guid& guid)
{
	API_Elem_Head head {};
	head.guid = guid;
	API_Box3D box {};
	EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	return box;
}

TEST_F (ProfiledSectionBodyTest, AnISectionColumnIsItsFlangesAndWebUpItsHeightAndMeasuresSo)
{
	const API_Guid column = IColumn ();
	const std::vector<ModelBody> bodies = BodiesOf (column);
	ASSERT_EQ (bodies.size (), 3u);
	const double volumes[] = { 0.2 * 0.02 * 3.0, 0.01 * 0.26 * 3.0, 0.2 * 0.02 * 3.0 };
	for (size_t i = 0; i < 3; ++i) {
		bool closed = true;
		EXPECT_NEAR (PsVolume (bodies[i], closed), volumes[i], 1e-12) << i;
		EXPECT_TRUE (closed) << i;
		EXPECT_EQ (bodies[i].buildingMaterial, i == 1 ? steel : paint) << i;
	}

	GS::Array<API_CompositeQuantity> composites;
	const API_ColumnQuantity q = PsQuantities (column, composites).column;
	EXPECT_NEAR (q.coreVolume, IArea * 3.0, 1e-12);
	EXPECT_NEAR (q.area, IArea, 1e-12);
	EXPECT_NEAR (q.perimeter, IPerimeter, 1e-12);
	EXPECT_NEAR (q.coreSurface, IPerimeter * 3.0, 1e-12);
	EXPECT_NEAR (q.crossSectionAreaCutBegin, IArea, 1e-12);
	ASSERT_EQ (composites.GetSize (), 3u);
	EXPECT_EQ (composites[1].buildMatIndices, steel);
	EXPECT_EQ (composites[1].flags, APISkin_Core);
	EXPECT_EQ (composites[0].flags, APISkin_Finish);
	EXPECT_NEAR (composites[0].volumes + composites[1].volumes + composites[2].volumes, IArea * 3.0, 1e-12);

	// The section's bounds stand where the nominal 0.4 square did: centred on the column's origin.
	const API_Box3D box = PsBox (column);
	EXPECT_NEAR (box.xMin, 4.9, 1e-12);
	EXPECT_NEAR (box.xMax, 5.1, 1e-12);
	EXPECT_NEAR (box.yMin, 4.85, 1e-12);
	EXPECT_NEAR (box.yMax, 5.15, 1e-12);

	// Cut at 1 m: the three skins, each of its own material.
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const auto& project = acstub::model::TheSession ().project;
	const std::vector<acstub::model::PlanCutPolygon> cut =
		acstub::model::PlanCutOf (project, *acstub::model::FindElement (project, column), 1.0);
	ASSERT_EQ (cut.size (), 3u);
	EXPECT_EQ (cut[1].buildingMaterial, steel);
}

TEST_F (ProfiledSectionBodyTest, AColumnStandingBetweenTheFlangesOfAnIColumnDoesNotCollideWithIt)
{
	const API_Guid column = IColumn ();
	// 5 cm square, 6 cm off the web: inside the I's bounds, clear of its flanges and web.
	const API_Guid post = acstub::AddColumn ({ 5.06, 5.0 }, 0.05, 0.05, 3.0);
	GS::Array<API_Guid> first, second;
	first.Push (column);
	second.Push (post);
	GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> result;
	EXPECT_EQ (ACAPI_Element_GetCollisions (first, second, result, { 1e-6, false, 0.0 }), NoError);
	EXPECT_EQ (result.GetSize (), 0u);
	// On the web it does.
	const API_Guid onWeb = acstub::AddColumn ({ 5.0, 5.0 }, 0.05, 0.05, 3.0);
	second.Clear ();
	second.Push (onWeb);
	EXPECT_EQ (ACAPI_Element_GetCollisions (first, second, result, { 1e-6, false, 0.0 }), NoError);
	EXPECT_EQ (result.GetSize (), 1u);
}

TEST_F (ProfiledSectionBodyTest, ABeamOfAHollowProfileIsSweptWithItsHoleStraightAndRound)
{
	// A 0.2 m square tube with 0.02 m walls: 0.04 - 0.0256 of section.
	const PsRect hole { 0.02, 0.02, 0.18, 0.18 };
	const API_AttributeIndex tube = PsProfile ("Tube 200", { PsSkin ({ 0.0, 0.0, 0.2, 0.2 }, steel, true, &hole) });
	const double area = 0.04 - 0.0256;
	struct Case {
		const char* name;
		double      arcAngle;
		double      length;		// of the reference line
	};
	const double pi = 3.14159265358979323846;
	// The round beam is a quarter circle of radius 4 (its chord 4 sqrt 2), centred on its reference
	// line: swept station to station 3 degrees apart, its body keeps sin a / a of the exact volume.
	for (const Case& c : { Case { "straight", 0.0, 4.0 }, Case { "quarter circle", pi / 2.0, 2.0 * pi } }) {
		const API_Coord end = c.arcAngle == 0.0 ? API_Coord { 4.0, 0.0 } : API_Coord { 4.0, 4.0 };
		const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, end, 0.3, 0.3, 3.0);
		API_Element record {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (beam, record, &memo);
		if (c.arcAngle != 0.0) {
			record.beam.beamShape = API_HorizontallyCurvedBeam;
			record.beam.curveAngle = c.arcAngle;
		}
		record.beam.anchorPoint = APIAnc_MM;
		PsUseProfile (*memo.beamSegments, tube);
		ASSERT_TRUE (acstub::SetStoredElement (record, memo)) << c.name;
		const std::vector<ModelBody> bodies = BodiesOf (beam);
		ASSERT_EQ (bodies.size (), 1u) << c.name;
		bool closed = true;
		EXPECT_NEAR (PsVolume (bodies.front (), closed), area * c.length, area * c.length * 5e-4) << c.name;
		EXPECT_TRUE (closed) << c.name;
		GS::Array<API_CompositeQuantity> composites;
		const API_BeamQuantity q = PsQuantities (beam, composites).beam;
		EXPECT_NEAR (q.volume, area * c.length, 1e-12) << c.name;
		EXPECT_NEAR (q.crossSectionAreaCutBegin, area, 1e-12) << c.name;
		const API_Box3D box = PsBox (beam);
		EXPECT_NEAR (box.zMin, 2.9, 1e-12) << c.name;
		EXPECT_NEAR (box.zMax, 3.1, 1e-12) << c.name;
	}
}

TEST_F (ProfiledSectionBodyTest, AStretchableProfileTakesTheSegmentsNominalHeightInItsZone)
{
	// The I's web stretches between 0.1 and 0.2: a 0.5 m nominal depth lengthens the web by 0.2.
	const API_AttributeIndex profile = PsISection (paint, steel, PVI::StretchData::Zone { 0.1, 0.2 });
	const API_Guid column = acstub::AddColumn ({ 0.0, 0.0 }, 0.2, 0.5, 2.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	acstub::GetStoredElement (column, record, &memo);
	PsUseProfile (*memo.columnSegments, profile);
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	GS::Array<API_CompositeQuantity> composites;
	EXPECT_NEAR (PsQuantities (column, composites).column.coreVolume, (IArea + 0.01 * 0.2) * 2.0, 1e-12);
	const API_Box3D box = PsBox (column);
	EXPECT_NEAR (box.yMax - box.yMin, 0.5, 1e-12);
	bool closed = true;
	double volume = 0.0;
	for (const ModelBody& body : BodiesOf (column))
		volume += PsVolume (body, closed);
	EXPECT_NEAR (volume, (IArea + 0.01 * 0.2) * 2.0, 1e-12);
	EXPECT_TRUE (closed);
}

using acstub::test::PlanCutAreaOf;

TEST_F (ProfiledSectionBodyTest, ABeamOfAProfileIsPiercedByItsHolesSkinBySkin)
{
	// The I beam, its axis at 3.0 halfway up it. A 0.3 x 0.1 hole at 1 m goes through the web only;
	// a 0.28 m round one at 3 m through the web and the tips of both flanges (the circle past 0.13
	// from its centre, a segment r^2 acos(d / r) - d sqrt(r^2 - d^2) at each).
	const double r = 0.14, d = 0.13;
	const double cap = r * r * std::acos (d / r) - d * std::sqrt (r * r - d * d);
	const double webTaken = 0.3 * 0.1 * 0.01 + 0.01 * (std::numbers::pi * r * r - 2.0 * cap), flangeTaken = 0.2 * cap;
	const API_Guid beam = ProfiledBeam (PsISection (paint, steel), [] (API_Element&, acstub::ElementMemoData& memo) {
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 1.0, -0.15, 0.3, 0.1 },
													  { 2, API_CircularHole, true, 3.0, -0.15, 0.28, 0.28 } };
	});
	GS::Array<API_CompositeQuantity> composites;
	const API_BeamQuantity q = PsQuantities (beam, composites).beam;
	EXPECT_NEAR (q.holesVolume, webTaken + 2.0 * flangeTaken, 1e-9);
	EXPECT_NEAR (q.volume, IArea * 4.0 - webTaken - 2.0 * flangeTaken, 1e-9);
	EXPECT_EQ (q.holesNumber, 2);
	ASSERT_EQ (composites.GetSize (), 3u);
	const double skins[] = { 0.2 * 0.02 * 4.0 - flangeTaken, 0.01 * 0.26 * 4.0 - webTaken, 0.2 * 0.02 * 4.0 - flangeTaken };
	const double taken[] = { flangeTaken, webTaken, flangeTaken };
	for (size_t i = 0; i < 3; ++i)
		EXPECT_NEAR (composites[i].volumes, skins[i], 1e-9) << i;

	// Each skin's body is cut where the holes meet it; the round hole's 120 chords lie within
	// 1 % of the thin caps it takes off the flanges.
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 3u);
	for (size_t i = 0; i < 3; ++i) {
		bool closed = true;
		EXPECT_NEAR (PsVolume (bodies[i], closed), skins[i], 1e-2 * taken[i]) << i;
		EXPECT_TRUE (closed) << i;
	}
}

TEST_F (ProfiledSectionBodyTest, ATurnedProfileTurnsAboutTheBeamsAxisInBodyBoxPlanAndQuantities)
{
	// A T: a 0.2 x 0.02 flange on a 0.01 x 0.28 web, 0.3 high, turned a quarter about the axis
	// (its centre, at 3.0): counter-clockwise seen from the end, its top turns to the beam's right,
	// so the flange stands upright at y -0.15 to -0.13 and the web lies level at z 3 +- 0.005,
	// reaching to y 0.15. A 0.2 x 0.04 hole at 2 m, 0.1 down from the turned top (z 2.98 to 3.02),
	// goes through the flange and the whole web.
	const API_AttributeIndex profile =
		PsProfile ("T 300", { PsSkin ({ 0.0, 0.28, 0.2, 0.3 }, paint, false), PsSkin ({ 0.095, 0.0, 0.105, 0.28 }, steel, true) });
	const API_Guid beam = ProfiledBeam (profile, [] (API_Element& e, acstub::ElementMemoData& memo) {
		e.beam.profileAngle = std::numbers::pi / 2.0;
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 2.0, -0.1, 0.2, 0.04 } };
	});
	const double flange = 0.2 * 0.02 * 4.0 - 0.2 * 0.04 * 0.02, web = 0.01 * 0.28 * 4.0 - 0.2 * 0.28 * 0.01;
	const API_Box3D box = PsBox (beam);
	EXPECT_NEAR (box.xMin, 0.0, 1e-12);
	EXPECT_NEAR (box.xMax, 4.0, 1e-12);
	EXPECT_NEAR (box.yMin, -0.15, 1e-12);
	EXPECT_NEAR (box.yMax, 0.15, 1e-12);
	EXPECT_NEAR (box.zMin, 2.9, 1e-12);
	EXPECT_NEAR (box.zMax, 3.1, 1e-12);
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 2u);
	const double volumes[] = { flange, web };
	for (size_t i = 0; i < 2; ++i) {
		bool closed = true;
		EXPECT_NEAR (PsVolume (bodies[i], closed), volumes[i], 1e-12) << i;
		EXPECT_TRUE (closed) << i;
	}
	// Cut above the web: the upright flange alone.
	double minY = HUGE_VAL, maxY = -HUGE_VAL;
	EXPECT_NEAR (PlanCutAreaOf (beam, 3.05, &minY, &maxY), 4.0 * 0.02, 1e-12);
	EXPECT_NEAR (minY, -0.15, 1e-12);
	EXPECT_NEAR (maxY, -0.13, 1e-12);

	GS::Array<API_CompositeQuantity> composites;
	const API_BeamQuantity q = PsQuantities (beam, composites).beam;
	EXPECT_NEAR (q.volume, flange + web, 1e-12);
	EXPECT_NEAR (q.area, 0.3 * 4.0, 1e-12);
	ASSERT_EQ (composites.GetSize (), 2u);
	EXPECT_NEAR (composites[0].volumes, flange, 1e-12);
	EXPECT_NEAR (composites[0].projectedArea, 0.02 * 4.0, 1e-12);
	EXPECT_NEAR (composites[1].volumes, web, 1e-12);
	EXPECT_NEAR (composites[1].projectedArea, 0.28 * 4.0, 1e-12);
}

TEST_F (ProfiledSectionBodyTest, AProfiledColumnLeansAlongItsAxisAsAPlainOneDoes)
{
	// The I column at (5, 5), 3 m high, leaning 0.3 rad toward +y: its skins square to its axis,
	// cut level at 0 and 3, so A H / cos t. Its level cut is the section stretched by 1 / cos t.
	{
		const double t = 0.3, c = std::cos (t);
		const API_Guid column = IColumn ();
		API_Element record {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (column, record, &memo);
		record.column.isSlanted = true;
		record.column.slantAngle = t;
		record.column.slantDirectionAngle = std::numbers::pi / 2.0;
		ASSERT_TRUE (acstub::SetStoredElement (record, memo));
		double volume = 0.0;
		for (const ModelBody& body : BodiesOf (column)) {
			bool closed = true;
			volume += PsVolume (body, closed);
			EXPECT_TRUE (closed);
		}
		EXPECT_NEAR (volume, IArea * 3.0 / c, 1e-12);
		const API_Box3D box = PsBox (column);
		EXPECT_NEAR (box.xMin, 4.9, 1e-9);
		EXPECT_NEAR (box.xMax, 5.1, 1e-9);
		EXPECT_NEAR (box.yMin, 5.0 - 0.15 / c, 1e-9);
		EXPECT_NEAR (box.yMax, 5.0 + 3.0 * std::tan (t) + 0.15 / c, 1e-9);
		EXPECT_NEAR (box.zMin, 0.0, 1e-12);
		EXPECT_NEAR (box.zMax, 3.0, 1e-12);
		EXPECT_NEAR (PlanCutAreaOf (column, 1.5), IArea / c, 1e-12);
	}
}

TEST_F (ProfiledSectionBodyTest, AProfiledBeamSlopesAlongItsAxisAsAPlainOneDoes)
{
	// The I beam sloping up 0.2 rad: its skins square to its axis, 4 / cos t long.
	{
		const double t = 0.2, c = std::cos (t), s = std::sin (t);
		const API_Guid beam = ProfiledBeam (PsISection (paint, steel), [&] (API_Element& e, acstub::ElementMemoData&) {
			e.beam.isSlanted = true;
			e.beam.slantAngle = t;
		});
		double volume = 0.0;
		for (const ModelBody& body : BodiesOf (beam)) {
			bool closed = true;
			volume += PsVolume (body, closed);
			EXPECT_TRUE (closed);
		}
		EXPECT_NEAR (volume, IArea * 4.0 / c, 1e-12);
		GS::Array<API_CompositeQuantity> composites;
		EXPECT_NEAR (PsQuantities (beam, composites).beam.volume, IArea * 4.0 / c, 1e-12);
		const API_Box3D box = PsBox (beam);
		EXPECT_NEAR (box.xMin, -0.15 * s, 1e-12);
		EXPECT_NEAR (box.xMax, 4.0 + 0.15 * s, 1e-12);
		EXPECT_NEAR (box.yMin, -0.1, 1e-12);
		EXPECT_NEAR (box.yMax, 0.1, 1e-12);
		EXPECT_NEAR (box.zMin, 3.0 - 0.15 * c, 1e-12);
		EXPECT_NEAR (box.zMax, 3.0 + 4.0 * std::tan (t) + 0.15 * c, 1e-12);
	}
	// Rising round a quarter circle of radius 4 (its chord 4 sqrt 2): a helix, its twisted sides in
	// triangles; its section square to the path and centred on it, so A times the helix's length
	// (2 pi / cos t), the arc in 3 degree chords.
	{
		const double t = 0.2, c = std::cos (t);
		const API_AttributeIndex profile = PsProfile ("I 300 curved", { PsSkin ({ -0.1, 0.0, 0.1, 0.02 }, paint, false),
																		PsSkin ({ -0.005, 0.02, 0.005, 0.28 }, steel, true),
																		PsSkin ({ -0.1, 0.28, 0.1, 0.3 }, paint, false) });
		const API_Guid beam = acstub::AddBeam ({ 0.0, 10.0 }, { 4.0, 14.0 }, 0.3, 0.3, 3.0);
		API_Element record {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (beam, record, &memo);
		record.beam.anchorPoint = APIAnc_MM;
		record.beam.beamShape = API_HorizontallyCurvedBeam;
		record.beam.curveAngle = std::numbers::pi / 2.0;
		record.beam.isSlanted = true;
		record.beam.slantAngle = t;
		PsUseProfile (*memo.beamSegments, profile);
		ASSERT_TRUE (acstub::SetStoredElement (record, memo));
		double volume = 0.0;
		for (const ModelBody& body : BodiesOf (beam)) {
			bool closed = true;
			volume += PsVolume (body, closed);
			EXPECT_TRUE (closed);
		}
		const double length = 2.0 * std::numbers::pi / c;
		EXPECT_NEAR (volume, IArea * length, 1e-3 * IArea * length);
		GS::Array<API_CompositeQuantity> composites;
		EXPECT_NEAR (PsQuantities (beam, composites).beam.volume, IArea * length, 1e-12);
	}
}


TEST_F (ProfiledSectionBodyTest, AProfiledBeamCurvedInElevationSweepsItsSkinsAlongItsArc)
{
	// The I beam, 10 m along x at level 3 about its centre, bowing up 1 m: its axis the arc of radius
	// (25 + 1) / 2 = 13 turning 2a, sin a = 5 / 13, 26a long. Each skin runs on the arc of its own
	// centre (Pappus): the flanges' 0.14 below and above the axis on radii 12.86 and 13.14, the web on
	// the axis; IArea 26a in all. The crown's top is 1.15 up; the ends' sections lean by a, their
	// lower corners 0.15 cos a down, their upper ones 0.15 sin a back past the ends.
	const double a = std::asin (5.0 / 13.0), sin = 5.0 / 13.0, cos = 12.0 / 13.0;
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 10.0, 0.0 }, 0.3, 0.3, 3.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	acstub::GetStoredElement (beam, record, &memo);
	record.beam.anchorPoint = APIAnc_MM;
	record.beam.beamShape = API_VerticallyCurvedBeam;
	record.beam.verticalCurveHeight = 1.0;
	PsUseProfile (*memo.beamSegments, PsISection (paint, steel));
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	const double skins[] = { 0.004 * 12.86 * 2.0 * a, 0.0026 * 26.0 * a, 0.004 * 13.14 * 2.0 * a };
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 3u);
	for (size_t i = 0; i < 3; ++i) {
		bool closed = true;
		// Swept over chords of 3 degrees at most.
		EXPECT_NEAR (PsVolume (bodies[i], closed), skins[i], 1e-3 * skins[i]) << i;
		EXPECT_TRUE (closed) << i;
	}
	const API_Box3D box = PsBox (beam);
	EXPECT_NEAR (box.zMax, 4.15, 1e-12);
	EXPECT_NEAR (box.zMin, 3.0 - 0.15 * cos, 1e-12);
	EXPECT_NEAR (box.xMin, -0.15 * sin, 1e-12);
	EXPECT_NEAR (box.xMax, 10.0 + 0.15 * sin, 1e-12);
	EXPECT_NEAR (box.yMin, -0.1, 1e-12);
	EXPECT_NEAR (box.yMax, 0.1, 1e-12);
	GS::Array<API_CompositeQuantity> composites;
	const API_BeamQuantity q = PsQuantities (beam, composites).beam;
	EXPECT_NEAR (q.volume, IArea * 26.0 * a, 1e-12);
	EXPECT_NEAR (q.leftLength, 26.0 * a, 1e-12);
	// Its 0.2 m top and bottom on the radii of 13.15 and 12.85.
	EXPECT_NEAR (q.topSurface, 0.2 * 13.15 * 2.0 * a, 1e-12);
	EXPECT_NEAR (q.bottomSurface, 0.2 * 12.85 * 2.0 * a, 1e-12);
	ASSERT_EQ (composites.GetSize (), 3u);
	for (size_t i = 0; i < 3; ++i)
		EXPECT_NEAR (composites[i].volumes, skins[i], 1e-12) << i;
	double minX = HUGE_VAL;
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		const auto& project = acstub::model::TheSession ().project;
		for (const acstub::model::PlanCutPolygon& polygon : acstub::model::PlanCutOf (project, *acstub::model::FindElement (project, beam), 4.0))
			for (const API_Coord& p : polygon.contours.front ())
				minX = std::min (minX, p.x);
	}
	// The arc's centre lies 13 below the crown's axis, at z -9; the top flange's top runs on the
	// radius 13.15 about it and is 13 over it, at 4 m, where (x - 5)^2 = 13.15^2 - 13^2.
	EXPECT_NEAR (minX, 5.0 - std::sqrt (13.15 * 13.15 - 169.0), 0.02);
}

}
