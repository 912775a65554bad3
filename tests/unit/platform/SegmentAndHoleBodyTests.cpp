// Bodies of segmented columns and beams (one per segment, each of its own section, swept along
// slopes and arcs), the holes of beams and the Opening elements of walls and slabs cut out of
// them, measured by hand against the bodies' volume and the quantities.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIPlacement.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Model3D/ModelBodies.hpp"
#include "BodyVolume.hpp"
#include "PlanCutArea.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/SegmentElements.hpp"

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

class SegmentAndHoleBodyTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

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

API_Element ShStored (const API_Guid& guid, acstub::ElementMemoData* memo = nullptr)
{
	API_Element element {};
	acstub::GetStoredElement (guid, element, memo);
	return element;
}

Vec3 ShNewell (const ModelBody& body, const std::vector<UInt32>& contour)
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

std::vector<std::vector<UInt32>> ShContours (const BodyFace& face)
{
	std::vector<std::vector<UInt32>> contours;
	std::vector<UInt32> starts { 0 };
	starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
	for (size_t i = 0; i < starts.size (); ++i) {
		const UInt32 end = i + 1 < starts.size () ? starts[i + 1] : static_cast<UInt32> (face.vertices.size ());
		contours.emplace_back (face.vertices.begin () + starts[i], face.vertices.begin () + end);
	}
	return contours;
}

double ShVolumeOf (const std::vector<ModelBody>& bodies)
{
	double volume = 0.0;
	for (const ModelBody& body : bodies) {
		std::string problem;
		volume += acstub::test::ClosedBodyVolume (body, problem);
		EXPECT_EQ (problem, "");
	}
	return volume;
}

API_ElementQuantity ShQuantities (const API_Guid& guid)
{
	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	EXPECT_EQ (ACAPI_Element_GetQuantities (guid, &params, &quantities, nullptr), NoError);
	return quantity;
}

API_Box3D ShBox (const API_Guid& guid)
{
	API_Elem_Head head {};
	head.guid = guid;
	API_Box3D box {};
	EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	return box;
}

std::vector<API_Guid> ShOfType (API_ElemTypeID type)
{
	std::vector<API_Guid> found;
	for (const API_Guid& guid : acstub::GetAllElementGuids ())
		if (ShStored (guid).header.type.typeID == type)
			found.push_back (guid);
	return found;
}

TEST_F (SegmentAndHoleBodyTest, ASegmentedColumnHoldsEverySegmentAndEachSegmentIsBoundedByItsOwnBody)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The pergola post at (13, 4): 3 m high in three 1 m segments of 0.4, 0.3 and 0.2 m square.
	API_Guid post {};
	for (const API_Guid& column : ShOfType (API_ColumnID))
		if (acstub::ElementMemoData memo; ShStored (column, &memo).column.origoPos.x == 13.0)
			post = column;
	const std::vector<ModelBody> bodies = BodiesOf (post);
	ASSERT_EQ (bodies.size (), 3u);
	const double sizes[] = { 0.4, 0.3, 0.2 };
	for (size_t s = 0; s < 3; ++s) {
		std::string problem;
		EXPECT_NEAR (acstub::test::ClosedBodyVolume (bodies[s], problem), sizes[s] * sizes[s] * 1.0, 1e-12) << s;
		EXPECT_EQ (problem, "") << s;
	}
	EXPECT_NEAR (ShQuantities (post).column.coreVolume, 0.16 + 0.09 + 0.04, 1e-12);

	// Each segment element is bounded by its own piece: its metre of height and its section.
	const std::vector<API_Guid> segments = ShOfType (API_ColumnSegmentID);
	size_t checked = 0;
	for (const API_Guid& segment : segments) {
		if (ShStored (segment).columnSegment.owner != post)
			continue;
		const API_Box3D box = ShBox (segment);
		EXPECT_NEAR (box.zMin, double (checked), 1e-12);
		EXPECT_NEAR (box.zMax, double (checked + 1), 1e-12);
		EXPECT_NEAR (box.xMax - box.xMin, sizes[checked], 1e-12);
		++checked;
	}
	EXPECT_EQ (checked, 3u);
}

TEST_F (SegmentAndHoleBodyTest, BeamHolesGoThroughTheSegmentTheyLieInAndTheBodyMeasuresAsTheQuantities)
{
	// 4 m along x at level 3, centred on its reference line: the first 2 m 0.2 wide and 0.4 high
	// (z 2.8 to 3.2), the last 2 m 0.3 by 0.5 (z 2.75 to 3.25). A 0.3 x 0.2 hole at 1 m and a
	// 0.2 m round one at 3 m, both centred 3.0 high (down from their segment's top).
	const API_Guid beam = acstub::AddBeam ({ 0.0, 20.0 }, { 4.0, 20.0 }, 0.2, 0.4, 3.0);
	acstub::ElementMemoData memo;
	API_Element record = ShStored (beam, &memo);
	API_BeamSegmentType second = memo.beamSegments->front ();
	second.assemblySegmentData.nominalWidth = 0.3;
	second.assemblySegmentData.nominalHeight = 0.5;
	memo.beamSegments->push_back (second);
	record.beam.nSegments = 2;
	memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 1.0, -0.2, 0.3, 0.2 },
												  { 2, API_CircularHole, true, 3.0, -0.25, 0.2, 0.2 } };
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	acstub::AddMissingSegmentElements ();

	const double gross = 0.2 * 0.4 * 2.0 + 0.3 * 0.5 * 2.0;
	const double holes = 0.3 * 0.2 * 0.2 + std::numbers::pi * 0.1 * 0.1 * 0.3;
	const API_ElementQuantity quantity = ShQuantities (beam);
	EXPECT_NEAR (quantity.beam.volume, gross - holes, 1e-12);
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 2u);
	// The round hole is drawn with 120 chords: within 0.05 % of its own volume.
	EXPECT_NEAR (ShVolumeOf (bodies), gross - holes, 5e-4 * holes);
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam, false)), gross, 1e-12);
	for (const ModelBody& body : bodies) {
		size_t holeSides = 0, piercedSides = 0;
		for (const BodyFace& face : body.faces) {
			holeSides += face.surfaceType == APISurfaceType_HoleSide;
			piercedSides += (face.surfaceType == APISurfaceType_ReferenceSide || face.surfaceType == APISurfaceType_OppositeSide) &&
							face.holeStarts.size () == 1;
		}
		EXPECT_GE (holeSides, 4u);
		EXPECT_EQ (piercedSides, 2u);
	}
	// The second segment element is bounded by its own stretch and section.
	const std::vector<API_Guid> segments = ShOfType (API_BeamSegmentID);
	ASSERT_EQ (segments.size (), 2u);
	const API_Box3D box = ShBox (segments[1]);
	EXPECT_NEAR (box.xMin, 2.0, 1e-12);
	EXPECT_NEAR (box.xMax, 4.0, 1e-12);
	EXPECT_NEAR (box.zMin, 2.75, 1e-12);
	EXPECT_NEAR (box.zMax, 3.25, 1e-12);
}

// The volume a hole of the given profile takes out of a curved beam whose sides lie on the
// radii inner and outer: the straight prism's depth at each point of the profile is the chord
// its line cuts out of the ring, integrated here on a fine grid of its own.
double ShRingChordVolume (bool circle, double width, double height, double inner, double outer)
{
	constexpr int Steps = 200000;
	double volume = 0.0;
	for (int k = 0; k < Steps; ++k) {
		const double t = -width / 2.0 + (k + 0.5) * width / Steps;
		const double depth = std::sqrt (outer * outer - t * t) - std::sqrt (inner * inner - t * t);
		const double tall = circle ? 2.0 * std::sqrt (width * width / 4.0 - t * t) : height;
		volume += tall * depth * width / Steps;
	}
	return volume;
}

TEST_F (SegmentAndHoleBodyTest, HolesGoSquareThroughACurvedBeamAtTheirPlaceAlongTheArc)
{
	// A quarter circle of radius 5 about the origin from (5, 0) to (0, 5), 0.3 wide (sides on
	// radii 4.85 and 5.15) and 0.5 high (z 2.75 to 3.25): 7.854 m along its arc. A 0.4 x 0.2 hole
	// 2 m along it and a 0.2 m round one 5 m along, both centred 3.0 high.
	const API_Guid beam = acstub::AddBeam ({ 5.0, 0.0 }, { 0.0, 5.0 }, 0.3, 0.5, 3.0);
	acstub::ElementMemoData memo;
	API_Element record = ShStored (beam, &memo);
	record.beam.beamShape = API_HorizontallyCurvedBeam;
	record.beam.curveAngle = std::numbers::pi / 2.0;
	memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 2.0, -0.25, 0.4, 0.2 },
												  { 2, API_CircularHole, true, 5.0, -0.25, 0.2, 0.2 } };
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));

	// By Pappus the ring's sector holds its section times its centre arc.
	const double gross = 0.3 * 0.5 * 5.0 * std::numbers::pi / 2.0;
	// A naive width x height x thickness would give 0.024 and 0.0094248: the ring's chords are longer.
	const double rectangle = 0.02400641039146008, round = 0.009425249727760165;
	EXPECT_NEAR (ShRingChordVolume (false, 0.4, 0.2, 4.85, 5.15), rectangle, 1e-9);
	EXPECT_NEAR (ShRingChordVolume (true, 0.2, 0.2, 4.85, 5.15), round, 1e-9);
	const API_ElementQuantity quantity = ShQuantities (beam);
	EXPECT_NEAR (quantity.beam.volume, gross - rectangle - round, 1e-9);
	EXPECT_NEAR (quantity.beam.holesVolume, rectangle + round, 1e-9);
	EXPECT_EQ (quantity.beam.holesNumber, 2);

	// The bodies lay the arc in 3 degree chords (0.046 % of the volume) and the circle in 120;
	// what the holes take out of them is within 0.5 % of the holes' volume.
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 1u);
	const double body = ShVolumeOf (bodies), grossBody = ShVolumeOf (BodiesOf (beam, false));
	EXPECT_NEAR (body, quantity.beam.volume, 1e-3 * quantity.beam.volume);
	EXPECT_NEAR (grossBody - body, rectangle + round, 5e-3 * (rectangle + round));
	size_t holeSides = 0;
	for (const BodyFace& face : bodies.front ().faces)
		holeSides += face.surfaceType == APISurfaceType_HoleSide;
	EXPECT_EQ (holeSides, 4u + 120u);
	// The rectangle's sides run square to the arc at its middle: along the radius through (5 cos 0.4, 5 sin 0.4).
	const double at = 2.0 / 5.0;
	size_t radial = 0;
	for (const BodyFace& face : bodies.front ().faces)
		radial += face.surfaceType == APISurfaceType_HoleSide && std::abs (face.normal.x * -std::sin (at) + face.normal.y * std::cos (at)) > 1.0 - 1e-12;
	EXPECT_EQ (radial, 2u);
}

TEST_F (SegmentAndHoleBodyTest, AHoleAcrossASegmentsEndIsCutOutOfBothSegmentsEachByItsShare)
{
	// 4 m along x at level 3 in two segments: 0.2 x 0.4 for the first 2 m, 0.3 x 0.5 for the last.
	// Across their common end at x = 2: a 0.4 x 0.1 hole centred on it 2.9 high and a 0.16 m round
	// one centred 0.05 past it 3.08 high (down from the second segment's top, 3.25).
	const API_Guid beam = acstub::AddBeam ({ 0.0, 20.0 }, { 4.0, 20.0 }, 0.2, 0.4, 3.0);
	acstub::ElementMemoData memo;
	API_Element record = ShStored (beam, &memo);
	API_BeamSegmentType second = memo.beamSegments->front ();
	second.assemblySegmentData.nominalWidth = 0.3;
	second.assemblySegmentData.nominalHeight = 0.5;
	memo.beamSegments->push_back (second);
	record.beam.nSegments = 2;
	memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 2.0, -0.35, 0.4, 0.1 },
												  { 2, API_CircularHole, true, 2.05, -0.17, 0.16, 0.16 } };
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	acstub::AddMissingSegmentElements ();

	// The circle's part before x = 2, a segment 0.05 off its centre: r^2 acos(0.05 / r) - 0.05 sqrt(r^2 - 0.05^2).
	const double roundFirst = 0.0064 * std::acos (0.625) - 0.05 * std::sqrt (0.0039), roundSecond = std::numbers::pi * 0.0064 - roundFirst;
	const double first = 0.2 * 0.4 * 2.0 - (0.2 * 0.1 + roundFirst) * 0.2;
	const double secondVolume = 0.3 * 0.5 * 2.0 - (0.2 * 0.1 + roundSecond) * 0.3;
	EXPECT_NEAR (ShQuantities (beam).beam.volume, first + secondVolume, 1e-12);
	const std::vector<API_Guid> segments = ShOfType (API_BeamSegmentID);
	ASSERT_EQ (segments.size (), 2u);
	EXPECT_NEAR (ShQuantities (segments[0]).beamSegment.volume, first, 1e-12);
	EXPECT_NEAR (ShQuantities (segments[1]).beamSegment.volume, secondVolume, 1e-12);

	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 2u);
	std::string problem;
	EXPECT_NEAR (acstub::test::ClosedBodyVolume (bodies[0], problem), first, 5e-4 * roundFirst);
	EXPECT_EQ (problem, "");
	EXPECT_NEAR (acstub::test::ClosedBodyVolume (bodies[1], problem), secondVolume, 5e-4 * roundSecond);
	EXPECT_EQ (problem, "");
	// The segments' common end face keeps what lies above and below the holes.
	for (const ModelBody& body : bodies) {
		double endArea = 0.0;
		for (const BodyFace& face : body.faces)
			if (std::abs (face.normal.x) > 1.0 - 1e-12 && std::abs (body.vertices[face.vertices[0]].x - 2.0) < 1e-9)
				for (const std::vector<UInt32>& contour : ShContours (face)) {
					const Vec3 n = ShNewell (body, contour);
					endArea += n.x * face.normal.x / 2.0;
				}
		const double width = body.segment == 1 ? 0.2 : 0.3, height = body.segment == 1 ? 0.4 : 0.5;
		// At x = 2 the rectangle spans z 2.85 to 2.95 and the circle its chord there, 2 sqrt(0.0039)
		// (its 120 chords lie within their sagitta, 0.08 (1 - cos 1.5 deg), inside the circle).
		EXPECT_NEAR (endArea, width * (height - 0.1 - 2.0 * std::sqrt (0.0039)), 2.0 * 0.08 * (1.0 - std::cos (std::numbers::pi / 120.0)) * width) << body.segment;
	}
}

TEST_F (SegmentAndHoleBodyTest, AnOpeningElementCutsTheSlabItIsPlacedInAndTheQuantitiesFollow)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The ground floor slab, 10 x 8 m and 0.25 m thick, holds the sample's 0.9 x 0.9 m Opening.
	const API_Guid slab = ShOfType (API_SlabID).front ();
	const double net = (80.0 - 0.81) * 0.25;
	EXPECT_NEAR (ShVolumeOf (BodiesOf (slab)), net, 1e-9);
	EXPECT_NEAR (ShVolumeOf (BodiesOf (slab, false)), 80.0 * 0.25, 1e-9);
	const API_ElementQuantity quantity = ShQuantities (slab);
	EXPECT_NEAR (quantity.slab.volume, net, 1e-9);
	EXPECT_NEAR (quantity.slab.grossVolume, 80.0 * 0.25, 1e-9);
	EXPECT_NEAR (quantity.slab.topSurface, 80.0 - 0.81, 1e-9);
	EXPECT_NEAR (quantity.slab.grossTopSurface, 80.0, 1e-9);
}

}

namespace {

// A column or beam record changed in place, its memo's segments with it.
template <typename Change>
void ShEdit (const API_Guid& guid, Change change)
{
	acstub::ElementMemoData memo;
	API_Element record = ShStored (guid, &memo);
	change (record, memo);
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
}

}

TEST_F (SegmentAndHoleBodyTest, ASlantedColumnLeansItsSectionsAndIsCutLevelAtItsEnds)
{
	// 3 m high from its base at 0, leaning 0.3 rad from the plumb line toward +y; its section
	// square to its axis, so each level cut is the section stretched by 1 / cos 0.3 along y.
	const double lean = 0.3, c = std::cos (lean), t = std::tan (lean);
	struct Case {
		const char* name;
		bool        round;
		double      area;		// of the section
		double      tolerance;	// a round one is drawn in 120 chords
	};
	for (const Case& k : { Case { "square 0.4", false, 0.16, 1e-12 }, Case { "round 0.4", true, std::numbers::pi * 0.04, 5e-4 } }) {
		acstub::ResetStandIn ();
		const API_Guid column = acstub::AddColumn ({ 0.0, 0.0 }, 0.4, 0.4, 3.0);
		ShEdit (column, [&] (API_Element& e, acstub::ElementMemoData& memo) {
			e.column.isSlanted = true;
			e.column.slantAngle = lean;
			e.column.slantDirectionAngle = std::numbers::pi / 2.0;
			memo.columnSegments->front ().assemblySegmentData.circleBased = k.round;
		});
		const std::vector<ModelBody> bodies = BodiesOf (column);
		ASSERT_EQ (bodies.size (), 1u) << k.name;
		const double volume = k.area * 3.0 / c;
		EXPECT_NEAR (ShVolumeOf (bodies), volume, k.tolerance * volume) << k.name;
		const API_ElementQuantity q = ShQuantities (column);
		EXPECT_NEAR (q.column.coreVolume, volume, 1e-12) << k.name;
		EXPECT_NEAR (q.column.crossSectionAreaCutBegin, k.area / c, 1e-12) << k.name;
		EXPECT_NEAR (q.column.maxHeight, 3.0, 1e-12) << k.name;
		// Level at both ends, leaning 3 tan 0.3 over its height; across the lean it keeps its width.
		const API_Box3D box = ShBox (column);
		EXPECT_NEAR (box.zMin, 0.0, 1e-12) << k.name;
		EXPECT_NEAR (box.zMax, 3.0, 1e-12) << k.name;
		EXPECT_NEAR (box.xMin, -0.2, 1e-9) << k.name;
		EXPECT_NEAR (box.xMax, 0.2, 1e-9) << k.name;
		EXPECT_NEAR (box.yMin, -0.2 / c, 1e-9) << k.name;
		EXPECT_NEAR (box.yMax, 3.0 * t + 0.2 / c, 1e-9) << k.name;
		for (const BodyFace& face : bodies.front ().faces) {
			if (face.surfaceType == APISurfaceType_Top || face.surfaceType == APISurfaceType_Bottom) {
				EXPECT_NEAR (std::abs (face.normal.z), 1.0, 1e-12) << k.name;
			}
		}
	}
}

TEST_F (SegmentAndHoleBodyTest, ASlantedBeamRisesAlongItsAxisWithItsSectionSquareToIt)
{
	// 4 m along x at level 3, 0.2 wide and 0.4 high about its reference line, sloping up 0.2 rad:
	// its axis is 4 / cos 0.2 long and its ends are square to it. A 0.3 x 0.2 hole 1 m along the
	// axis, centred on it (0.2 down from the top), goes through its 0.2 m width.
	const double slope = 0.2, c = std::cos (slope), s = std::sin (slope);
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.2, 0.4, 3.0);
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
		e.beam.isSlanted = true;
		e.beam.slantAngle = slope;
		e.beam.anchorPoint = APIAnc_MM;
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 1.0, -0.2, 0.3, 0.2 } };
	});
	const double length = 4.0 / c, hole = 0.3 * 0.2 * 0.2;
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam)), 0.08 * length - hole, 1e-12);
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam, false)), 0.08 * length, 1e-12);
	const API_ElementQuantity q = ShQuantities (beam);
	EXPECT_NEAR (q.beam.volume, 0.08 * length - hole, 1e-12);
	EXPECT_NEAR (q.beam.topSurface, 0.2 * length, 1e-12);
	EXPECT_NEAR (q.beam.leftSurface, 0.4 * length - 0.3 * 0.2, 1e-12);
	const API_Box3D box = ShBox (beam);
	EXPECT_NEAR (box.xMin, -0.2 * s, 1e-12);
	EXPECT_NEAR (box.xMax, 4.0 + 0.2 * s, 1e-12);
	EXPECT_NEAR (box.zMin, 3.0 - 0.2 * c, 1e-12);
	EXPECT_NEAR (box.zMax, 3.0 + 4.0 * std::tan (slope) + 0.2 * c, 1e-12);
	EXPECT_NEAR (box.yMax - box.yMin, 0.2, 1e-12);
}

TEST_F (SegmentAndHoleBodyTest, ARoundBeamIsRoundStraightOrCurvedAndItsQuantitiesFollowItsCircle)
{
	// 0.3 m across, its centre on the reference line at level 3: 4 m straight, or an arc of
	// pi / 2 over a 4 m chord (radius 4 / sqrt 2, length pi sqrt 2).
	const double area = std::numbers::pi * 0.15 * 0.15;
	struct Case {
		const char* name;
		double      arcAngle;
		double      length;
	};
	for (const Case& k : { Case { "straight", 0.0, 4.0 }, Case { "curved", std::numbers::pi / 2.0, std::numbers::pi * std::sqrt (2.0) } }) {
		acstub::ResetStandIn ();
		const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.3, 0.5, 3.0);
		ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
			e.beam.anchorPoint = APIAnc_MM;
			e.beam.curveAngle = k.arcAngle;
			e.beam.beamShape = k.arcAngle != 0.0 ? API_HorizontallyCurvedBeam : API_StraightBeam;
			memo.beamSegments->front ().assemblySegmentData.circleBased = true;
		});
		const std::vector<ModelBody> bodies = BodiesOf (beam);
		ASSERT_EQ (bodies.size (), 1u) << k.name;
		// The circle of 120 chords, swept over chords of 3 degrees at most about its centre.
		EXPECT_NEAR (ShVolumeOf (bodies), area * k.length, 1e-3 * area * k.length) << k.name;
		const API_ElementQuantity q = ShQuantities (beam);
		EXPECT_NEAR (q.beam.volume, area * k.length, 1e-12) << k.name;
		EXPECT_NEAR (q.beam.topSurface + q.beam.bottomSurface + q.beam.leftSurface + q.beam.rightSurface, std::numbers::pi * 0.3 * k.length, 1e-12)
			<< k.name;
		const API_Box3D box = ShBox (beam);
		EXPECT_NEAR (box.zMin, 2.85, 1e-9) << k.name;
		EXPECT_NEAR (box.zMax, 3.15, 1e-9) << k.name;
		// Round across, not a box: no face of the body is level.
		size_t level = 0;
		for (const BodyFace& face : bodies.front ().faces)
			level += std::abs (face.normal.z) > 1.0 - 1e-9;
		EXPECT_EQ (level, 0u) << k.name;
	}
}

TEST_F (SegmentAndHoleBodyTest, ABeamCurvedInElevationBowsItsAxisUpAlongAnArc)
{
	// 10 m along x at level 3, 0.2 wide and 0.4 high about its axis, bowing up 1 m: an arc of
	// radius (25 + 1) / 2 = 13 turning 2a, sin a = 5 / 13, 26a long. Its sections stand square to
	// it, leaning by a at its ends.
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 10.0, 0.0 }, 0.2, 0.4, 3.0);
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData&) {
		e.beam.anchorPoint = APIAnc_MM;
		e.beam.beamShape = API_VerticallyCurvedBeam;
		e.beam.verticalCurveHeight = 1.0;
	});
	const double a = std::asin (5.0 / 13.0), length = 26.0 * a, sin = 5.0 / 13.0, cos = 12.0 / 13.0;
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 1u);
	// Chords of 3 degrees at most: within 0.1 % of the section along the arc.
	EXPECT_NEAR (ShVolumeOf (bodies), 0.08 * length, 1e-3 * 0.08 * length);
	const API_ElementQuantity q = ShQuantities (beam);
	EXPECT_NEAR (q.beam.volume, 0.08 * length, 1e-12);
	EXPECT_NEAR (q.beam.leftLength, length, 1e-12);
	// The top runs on the arc of radius 13.2, the bottom on 12.8; the sides are the ring between.
	EXPECT_NEAR (q.beam.topSurface, 0.2 * 13.2 * 2.0 * a, 1e-12);
	EXPECT_NEAR (q.beam.bottomSurface, 0.2 * 12.8 * 2.0 * a, 1e-12);
	EXPECT_NEAR (q.beam.leftSurface, a * (13.2 * 13.2 - 12.8 * 12.8), 1e-12);
	EXPECT_NEAR (q.beam.endSurface, 2.0 * 0.08, 1e-12);
	// Its crown's top 1.2 up; its ends' lower corners 0.2 cos a down, their upper ones 0.2 sin a out.
	const API_Box3D box = ShBox (beam);
	EXPECT_NEAR (box.zMax, 4.2, 1e-12);
	EXPECT_NEAR (box.zMin, 3.0 - 0.2 * cos, 1e-12);
	EXPECT_NEAR (box.xMin, -0.2 * sin, 1e-12);
	EXPECT_NEAR (box.xMax, 10.0 + 0.2 * sin, 1e-12);
	EXPECT_NEAR (box.yMax - box.yMin, 0.2, 1e-12);
	{
		// The plan reads the same.
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
		const std::optional<acstub::model::ElementShape> plan = acstub::model::PlanShapeOf (project, *acstub::model::FindElement (project, beam));
		ASSERT_TRUE (plan.has_value () && !plan->contours.empty ());
		EXPECT_NEAR (plan->top, 4.2, 1e-12);
		EXPECT_NEAR (plan->bottom, 3.0 - 0.2 * cos, 1e-12);
		double xMin = 1e9, xMax = -1e9;
		for (const API_Coord& corner : plan->contours.front ().corners) {
			xMin = std::min (xMin, corner.x);
			xMax = std::max (xMax, corner.x);
		}
		EXPECT_NEAR (xMin, -0.2 * sin, 1e-12);
		EXPECT_NEAR (xMax, 10.0 + 0.2 * sin, 1e-12);
	}
	// A slab 3.8 to 4.0 over its middle lies in it, one 4.3 to 4.5 above it.
	const API_Guid low = acstub::AddSlab ({ { { 4, -1 }, { 6, -1 }, { 6, 1 }, { 4, 1 } } }, 0.2, 4.0);
	const API_Guid high = acstub::AddSlab ({ { { 4, -1 }, { 6, -1 }, { 6, 1 }, { 4, 1 } } }, 0.2, 4.5);
	GS::Array<API_Guid> beams, slabs;
	beams.Push (beam);
	slabs.Push (low);
	slabs.Push (high);
	GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> collisions;
	ASSERT_EQ (ACAPI_Element_GetCollisions (beams, slabs, collisions, { 0.0, false, 0.0 }), NoError);
	ASSERT_EQ (collisions.GetSize (), 1u);
	EXPECT_EQ (collisions[0].second.collidedElemGuid, low);

	// A 0.3 x 0.2 hole at its crown, centred on its axis (0.2 down from its top), goes square
	// through its width.
	ShEdit (beam, [&] (API_Element&, acstub::ElementMemoData& memo) {
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, length / 2.0, -0.2, 0.3, 0.2 } };
	});
	const double hole = 0.3 * 0.2 * 0.2;
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam, false)) - ShVolumeOf (BodiesOf (beam)), hole, 1e-9);
	const API_ElementQuantity holed = ShQuantities (beam);
	EXPECT_NEAR (holed.beam.volume, 0.08 * length - hole, 1e-12);
	EXPECT_NEAR (holed.beam.leftSurface, a * (13.2 * 13.2 - 12.8 * 12.8) - 0.06, 1e-12);

	// Bowing down by as much, it hangs 1.2 below its axis's ends at its crown; its top now runs on
	// the inner radius.
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
		e.beam.verticalCurveHeight = -1.0;
		memo.beamHoles.reset ();
	});
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam)), 0.08 * length, 1e-3 * 0.08 * length);
	const API_ElementQuantity hanging = ShQuantities (beam);
	EXPECT_NEAR (hanging.beam.topSurface, 0.2 * 12.8 * 2.0 * a, 1e-12);
	EXPECT_NEAR (hanging.beam.bottomSurface, 0.2 * 13.2 * 2.0 * a, 1e-12);
	const API_Box3D down = ShBox (beam);
	EXPECT_NEAR (down.zMin, 1.8, 1e-12);
	EXPECT_NEAR (down.zMax, 3.0 + 0.2 * cos, 1e-12);
	EXPECT_NEAR (down.xMin, -0.2 * sin, 1e-12);

	// In three segments each takes a third of the arc: the first ends where the arc has turned a/3
	// short of its crown, its joint leaning by as much.
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
		e.beam.verticalCurveHeight = 1.0;
		memo.beamSegments = std::vector<API_BeamSegmentType> (3, memo.beamSegments->front ());
	});
	acstub::AddMissingSegmentElements ();
	const std::vector<API_Guid> thirds = ShOfType (API_BeamSegmentID);
	ASSERT_EQ (thirds.size (), 3u);
	for (const API_Guid& third : thirds)
		EXPECT_NEAR (ShQuantities (third).beamSegment.volume, 0.08 * length / 3.0, 1e-12);
	double reach = -1e9;
	for (const ModelBody& body : BodiesOf (beam))
		for (const Vec3& v : body.vertices)
			reach = body.segment == 1 ? std::max (reach, v.x) : reach;
	const double joint = 5.0 - 13.0 * std::sin (a / 3.0) + 0.2 * std::sin (a / 3.0);
	EXPECT_NEAR (reach, joint, 1e-12);
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
	const std::optional<acstub::model::ElementShape> first = acstub::model::SegmentShapeOf (project, *acstub::model::FindElement (project, beam), 0);
	ASSERT_TRUE (first.has_value () && !first->contours.empty ());
	double xMax = -1e9;
	for (const API_Coord& corner : first->contours.front ().corners)
		xMax = std::max (xMax, corner.x);
	EXPECT_NEAR (xMax, joint, 1e-12);
}

TEST_F (SegmentAndHoleBodyTest, ARoundBeamIsPiercedByItsHolesInBodyPlanAndQuantities)
{
	// 0.3 m across, its centre on the reference line at level 3, 4 m along x. A 0.2 x 0.1 hole at
	// 1 m and a 0.1 m round one at 3 m, both centred on the axis (0.15 down from the top).
	const double R = 0.15;
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.3, 0.3, 3.0);
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
		e.beam.anchorPoint = APIAnc_MM;
		memo.beamSegments->front ().assemblySegmentData.circleBased = true;
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 1.0, -R, 0.2, 0.1 },
													  { 2, API_CircularHole, true, 3.0, -R, 0.1, 0.1 } };
	});
	// The rectangle takes the circle's band between -0.05 and 0.05 over 0.2: y sqrt(R^2 - y^2) + R^2 asin(y / R) each way.
	const double band = 2.0 * (0.05 * std::sqrt (R * R - 0.0025) + R * R * std::asin (0.05 / R));
	const double rectangle = 0.2 * band;
	EXPECT_NEAR (rectangle, 0.2 * 0.0294347964, 1e-10);
	// The round hole, on a fine grid of its own: at each height its width times the beam's breadth there.
	double round = 0.0;
	constexpr int Steps = 200000;
	for (int k = 0; k < Steps; ++k) {
		const double y = -0.05 + (k + 0.5) * 0.1 / Steps;
		round += 2.0 * std::sqrt (0.0025 - y * y) * 2.0 * std::sqrt (R * R - y * y) * 0.1 / Steps;
	}
	// Not the naive area x diameter, which overstates what a hole through a cylinder takes.
	EXPECT_LT (round, std::numbers::pi * 0.0025 * 0.3);
	const double gross = std::numbers::pi * R * R * 4.0;
	const API_ElementQuantity q = ShQuantities (beam);
	EXPECT_NEAR (q.beam.holesVolume, rectangle + round, 1e-9);
	EXPECT_NEAR (q.beam.volume, gross - rectangle - round, 1e-9);
	EXPECT_EQ (q.beam.holesNumber, 2);

	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 1u);
	const double body = ShVolumeOf (bodies), grossBody = ShVolumeOf (BodiesOf (beam, false));
	// The beam's circle and the round hole are drawn in 120 chords each.
	EXPECT_NEAR (body, q.beam.volume, 5e-4 * q.beam.volume);
	EXPECT_NEAR (grossBody - body, rectangle + round, 5e-3 * (rectangle + round));
	size_t holeSides = 0;
	for (const BodyFace& face : bodies.front ().faces)
		holeSides += face.surfaceType == APISurfaceType_HoleSide;
	EXPECT_GE (holeSides, 4u + 120u);
	// Its box stays the cylinder's; its plan cut through the axis is the 4 x 0.3 strip less the
	// holes' widths there, in three pieces.
	const API_Box3D box = ShBox (beam);
	EXPECT_NEAR (box.zMin, 2.85, 1e-9);
	EXPECT_NEAR (box.zMax, 3.15, 1e-9);
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const auto& project = acstub::model::TheSession ().project;
	const std::vector<acstub::model::PlanCutPolygon> cut = acstub::model::PlanCutOf (project, *acstub::model::FindElement (project, beam), 3.0);
	double area = 0.0;
	for (const acstub::model::PlanCutPolygon& polygon : cut) {
		double twice = 0.0;
		const std::vector<API_Coord>& outline = polygon.contours.front ();
		for (size_t i = 0; i < outline.size (); ++i)
			twice += outline[i].x * outline[(i + 1) % outline.size ()].y - outline[(i + 1) % outline.size ()].x * outline[i].y;
		area += std::abs (twice) / 2.0;
	}
	EXPECT_EQ (cut.size (), 3u);
	EXPECT_NEAR (area, 4.0 * 0.3 - 0.2 * 0.3 - 0.1 * 0.3, 1e-9);
}

using acstub::test::PlanCutAreaOf;

TEST_F (SegmentAndHoleBodyTest, ARoundBeamCurvedInElevationIsPiercedByItsHolesAlongItsArc)
{
	// 0.3 m round about its axis, 10 m along x at level 3, bowing up 1 m: radius 13, sin a = 5 / 13,
	// 26a long; its centre on the axis, so pi 0.15^2 26a of volume. A 0.1 m round hole at its crown
	// (13a along it), centred on its axis (0.15 down from its top), goes square through it: at each
	// height y of the hole its width 2 sqrt(0.05^2 - y^2) times the circle's breadth 2 sqrt(0.15^2 - y^2).
	const double R = 0.15, a = std::asin (5.0 / 13.0), length = 26.0 * a;
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 10.0, 0.0 }, 0.3, 0.3, 3.0);
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
		e.beam.anchorPoint = APIAnc_MM;
		e.beam.beamShape = API_VerticallyCurvedBeam;
		e.beam.verticalCurveHeight = 1.0;
		memo.beamSegments->front ().assemblySegmentData.circleBased = true;
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_CircularHole, true, length / 2.0, -R, 0.1, 0.1 } };
	});
	double hole = 0.0;
	constexpr int Steps = 200000;
	for (int k = 0; k < Steps; ++k) {
		const double y = -0.05 + (k + 0.5) * 0.1 / Steps;
		hole += 2.0 * std::sqrt (0.0025 - y * y) * 2.0 * std::sqrt (R * R - y * y) * 0.1 / Steps;
	}
	const double gross = std::numbers::pi * R * R * length;
	const API_ElementQuantity q = ShQuantities (beam);
	// Measured on the body, its circles in 120 chords, which loses as much.
	EXPECT_NEAR (q.beam.holesVolume, hole, 1e-3 * hole);
	EXPECT_NEAR (q.beam.volume, gross - q.beam.holesVolume, 1e-9);
	EXPECT_EQ (q.beam.holesNumber, 1);
	// The hole's sides face into it.
	const std::vector<ModelBody> bodies = BodiesOf (beam);
	ASSERT_EQ (bodies.size (), 1u);
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam, false)) - ShVolumeOf (bodies), q.beam.holesVolume, 1e-9);
	size_t holeSides = 0;
	for (const BodyFace& face : bodies.front ().faces)
		holeSides += face.surfaceType == APISurfaceType_HoleSide;
	EXPECT_GE (holeSides, 120u);
	// Cut level through the crown's axis at 4 m, the hole takes its 0.1 m width out of the 0.3 m
	// breadth there (the axis falls 0.05^2 / 26 = 0.0001 over its half width).
	const double holed = PlanCutAreaOf (beam, 4.0);
	ShEdit (beam, [&] (API_Element&, acstub::ElementMemoData& memo) { memo.beamHoles.reset (); });
	EXPECT_NEAR (PlanCutAreaOf (beam, 4.0) - holed, 0.1 * 0.3, 0.02 * 0.1 * 0.3);
}

TEST_F (SegmentAndHoleBodyTest, AHoleThroughACurvedRoundBeamTakesWhatItCutsOutOfItsArc)
{
	// A 0.4 m round beam, its centre on its reference line at level 3, with a 0.6 x 0.15 m hole
	// at the middle of its length. Curved in plan: a half circle of radius 1.5 over a 3 m chord,
	// the hole on its axis (0.2 below its top... less half its height) going along the radius, so
	// each line of it at t from its middle and y from the axis crosses the ring from
	// sqrt ((1.5 - w)^2 - t^2) to sqrt ((1.5 + w)^2 - t^2), w = sqrt (0.2^2 - y^2) the section's
	// half breadth at y. Curved in elevation: bowing up 1 m over a 4 m chord (radius 2.5), the
	// hole from the axis up, going across it: at t along and y up it lies sqrt ((2.5 + y)^2 + t^2)
	// - 2.5 above the axis, where the section is 2 sqrt (0.2^2 - u^2) broad. A straight beam's
	// breadth at y alone is 0.7 % and 1.6 % off.
	const double r = 0.2;
	const auto breadth = [r] (double u) { return 2.0 * std::sqrt (std::max (0.0, r * r - u * u)); };
	struct Case {
		const char*                           name;
		bool                                  inPlan;
		double                                low, high;	// of the hole, from the axis up
		std::function<double (double, double)> through;	// its depth at t along and y up
	};
	const std::vector<Case> cases {
		{ "in plan", true, -0.075, 0.075,
		  [&] (double t, double y) {
			  const double w = breadth (y) / 2.0;
			  return std::sqrt ((1.5 + w) * (1.5 + w) - t * t) - std::sqrt ((1.5 - w) * (1.5 - w) - t * t);
		  } },
		{ "in elevation", false, 0.0, 0.15, [&] (double t, double y) { return breadth (std::sqrt ((2.5 + y) * (2.5 + y) + t * t) - 2.5); } },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const double length = c.inPlan ? 1.5 * std::numbers::pi : 2.5 * 2.0 * std::asin (0.8);
		const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { c.inPlan ? 3.0 : 4.0, 0.0 }, 0.4, 0.4, 3.0);
		ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData& memo) {
			e.beam.anchorPoint = APIAnc_MM;
			if (c.inPlan) {
				e.beam.beamShape = API_HorizontallyCurvedBeam;
				e.beam.curveAngle = std::numbers::pi;
			} else {
				e.beam.beamShape = API_VerticallyCurvedBeam;
				e.beam.verticalCurveHeight = 1.0;
			}
			memo.beamSegments->front ().assemblySegmentData.circleBased = true;
			const double middle = (c.low + c.high) / 2.0;
			memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, length / 2.0, middle - r, 0.6, c.high - c.low } };
		});
		double exact = 0.0, straight = 0.0;
		constexpr int Steps = 600;
		for (int i = 0; i < Steps; ++i)
			for (int j = 0; j < Steps; ++j) {
				const double t = -0.3 + (i + 0.5) * 0.6 / Steps, y = c.low + (j + 0.5) * (c.high - c.low) / Steps;
				const double cell = 0.6 / Steps * (c.high - c.low) / Steps;
				exact += c.through (t, y) * cell;
				straight += breadth (y) * cell;
			}
		// The body's circles are 120 chords, swept over chords of 3 degrees at most, which keep a
		// band near the top of the section up to 0.2 % short of the arc.
		const double chords = 2.5e-3 * exact;
		ASSERT_GT (std::abs (straight - exact), 2.0 * chords);
		const API_ElementQuantity q = ShQuantities (beam);
		EXPECT_NEAR (q.beam.holesVolume, exact, chords);
		// The quantities measure as the body does.
		const double body = ShVolumeOf (BodiesOf (beam)), gross = ShVolumeOf (BodiesOf (beam, false));
		EXPECT_NEAR (body, q.beam.volume, 1e-3 * q.beam.volume);
		EXPECT_NEAR (gross - body, q.beam.holesVolume, 1e-9);
		EXPECT_EQ (q.beam.holesNumber, 1);
	}
}

TEST_F (SegmentAndHoleBodyTest, ARectangularOrRoundBeamTurnsItsSectionByItsProfileAngle)
{
	// 0.2 wide and 0.4 high about its centre, 4 m along x at level 3, turned 30 degrees about its
	// axis (across to the left turns up): its corners (+-0.1, +-0.2) go to x c - y s, x s + y c, so it
	// reaches 0.1 c + 0.2 s = 0.18660 across and 0.1 s + 0.2 c = 0.22321 up each way. A level line
	// through the axis crosses its long sides 0.2 / c = 0.23094 apart, as every line within
	// 0.2 c - 0.1 s = 0.12321 of the axis does.
	const double c = std::sqrt (3.0) / 2.0, s = 0.5;
	const double across = 0.1 * c + 0.2 * s, up = 0.1 * s + 0.2 * c, breadth = 0.2 / c;
	const API_Guid beam = acstub::AddBeam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.2, 0.4, 3.0);
	ShEdit (beam, [&] (API_Element& e, acstub::ElementMemoData&) {
		e.beam.anchorPoint = APIAnc_MM;
		e.beam.profileAngle = std::numbers::pi / 6.0;
	});
	const API_Box3D box = ShBox (beam);
	EXPECT_NEAR (box.yMin, -across, 1e-12);
	EXPECT_NEAR (box.yMax, across, 1e-12);
	EXPECT_NEAR (box.zMin, 3.0 - up, 1e-12);
	EXPECT_NEAR (box.zMax, 3.0 + up, 1e-12);
	EXPECT_NEAR (box.xMin, 0.0, 1e-12);
	EXPECT_NEAR (box.xMax, 4.0, 1e-12);
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam)), 0.32, 1e-12);
	EXPECT_NEAR (PlanCutAreaOf (beam, 3.0), 4.0 * breadth, 1e-12);
	// Its faces turn with it and keep their sizes; its plan is as broad as it reaches across.
	const API_ElementQuantity q = ShQuantities (beam);
	EXPECT_NEAR (q.beam.volume, 0.32, 1e-12);
	EXPECT_NEAR (q.beam.topSurface, 0.8, 1e-12);
	EXPECT_NEAR (q.beam.leftSurface, 1.6, 1e-12);
	EXPECT_NEAR (q.beam.area, 4.0 * 2.0 * across, 1e-12);
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
		const std::optional<acstub::model::ElementShape> plan = acstub::model::PlanShapeOf (project, *acstub::model::FindElement (project, beam));
		ASSERT_TRUE (plan.has_value () && !plan->contours.empty ());
		EXPECT_NEAR (plan->bottom, 3.0 - up, 1e-12);
		EXPECT_NEAR (plan->top, 3.0 + up, 1e-12);
		double yMin = 1e9, yMax = -1e9;
		for (const API_Coord& corner : plan->contours.front ().corners) {
			yMin = std::min (yMin, corner.y);
			yMax = std::max (yMax, corner.y);
		}
		EXPECT_NEAR (yMin, -across, 1e-12);
		EXPECT_NEAR (yMax, across, 1e-12);
	}
	// A 0.1 x 0.1 hole at 2 m, 0.22321 down from the turned top (on the axis), goes through the
	// 0.23094 breadth at every height of it.
	ShEdit (beam, [&] (API_Element&, acstub::ElementMemoData& memo) {
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_RectangularHole, true, 2.0, -up, 0.1, 0.1 } };
	});
	const double hole = 0.1 * 0.1 * breadth;
	const API_ElementQuantity holed = ShQuantities (beam);
	EXPECT_NEAR (holed.beam.holesVolume, hole, 1e-12);
	EXPECT_NEAR (holed.beam.volume, 0.32 - hole, 1e-12);
	EXPECT_NEAR (ShVolumeOf (BodiesOf (beam, false)) - ShVolumeOf (BodiesOf (beam)), hole, 1e-12);

	// 0.3 m round, its reference line on its top (TopCenter): its centre 0.15 below. Turned a
	// quarter, the centre goes to 0.15 across to the left at the reference level: y 0 to 0.3, z 2.85
	// to 3.15; its volume stays pi 0.15^2 4. Centred on its axis it does not move.
	struct Case {
		const char*  name;
		API_AnchorID anchor;
		double       yMin;
	};
	for (const Case& k : { Case { "top centre", APIAnc_MT, 0.0 }, Case { "centre", APIAnc_MM, -0.15 } }) {
		const API_Guid round = acstub::AddBeam ({ 0.0, 10.0 }, { 4.0, 10.0 }, 0.3, 0.3, 3.0);
		ShEdit (round, [&] (API_Element& e, acstub::ElementMemoData& memo) {
			e.beam.anchorPoint = k.anchor;
			e.beam.profileAngle = std::numbers::pi / 2.0;
			memo.beamSegments->front ().assemblySegmentData.circleBased = true;
		});
		const API_Box3D turned = ShBox (round);
		EXPECT_NEAR (turned.yMin, 10.0 + k.yMin, 1e-12) << k.name;
		EXPECT_NEAR (turned.yMax, 10.0 + k.yMin + 0.3, 1e-12) << k.name;
		EXPECT_NEAR (turned.zMin, 2.85, 1e-12) << k.name;
		EXPECT_NEAR (turned.zMax, 3.15, 1e-12) << k.name;
		EXPECT_NEAR (ShQuantities (round).beam.volume, std::numbers::pi * 0.0225 * 4.0, 1e-12) << k.name;
	}
}
