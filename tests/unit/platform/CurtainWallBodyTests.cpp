// The bodies of curtain wall parts and the boxes of the curtain wall, its segments and its parts,
// on a small wall whose numbers are worked out by hand: 3 m along x from (100, 0), 2 m high on the
// first floor (level 3) 0.5 m above the story, two panels along and two up (1.5 × 1 m each),
// glass 0.024 thick (the wall's one panel class), frames 0.05 × 0.05 (0.025 each way from their line).
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using acstub::model::ModelBody;
using acstub::model::Model3DData;
using acstub::model::Vec3;

constexpr double Near = 1e-9;

class CurtainWallBodyTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::CurtainWallSpec spec;
		spec.path = { { 100.0, 0.0 }, { 103.0, 0.0 } };
		spec.height = 2.0;
		spec.bottom = 0.5;
		spec.floorInd = 1;
		spec.columns = 2;
		spec.rows = 2;
		parts = acstub::AddCurtainWall (spec);
		ASSERT_EQ (parts.panels.size (), 4u);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static std::shared_ptr<const Model3DData> Generate (const std::vector<API_Guid>& guids)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> elements;
		for (const API_Guid& guid : guids)
			elements.Push (guid);
		return acstub::model::GenerateModel (acstub::model::TheSession ().project, elements);
	}

	acstub::CurtainWallParts parts;
};

API_Box3D BoundsOf (const API_Guid& guid)
{
	API_Elem_Head head {};
	head.guid = guid;
	API_Box3D box {};
	EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	return box;
}

void ExpectBox (const API_Box3D& box, const API_Box3D& expected, const std::string& what)
{
	EXPECT_NEAR (box.xMin, expected.xMin, Near) << what;
	EXPECT_NEAR (box.yMin, expected.yMin, Near) << what;
	EXPECT_NEAR (box.zMin, expected.zMin, Near) << what;
	EXPECT_NEAR (box.xMax, expected.xMax, Near) << what;
	EXPECT_NEAR (box.yMax, expected.yMax, Near) << what;
	EXPECT_NEAR (box.zMax, expected.zMax, Near) << what;
}

// Every edge is walked once each way by the faces beside it (a closed, consistently turned body),
// and the volume by the divergence theorem is positive (the faces turn outward).
double ClosedBodyVolume (const ModelBody& body)
{
	std::map<std::pair<UInt32, UInt32>, int> walks;
	double volume = 0.0;
	for (const auto& face : body.faces) {
		const size_t n = face.vertices.size ();
		for (size_t i = 0; i < n; ++i)
			++walks[{ face.vertices[i], face.vertices[(i + 1) % n] }];
		const Vec3& o = body.vertices[face.vertices[0]];
		for (size_t i = 1; i + 1 < n; ++i) {
			const Vec3& a = body.vertices[face.vertices[i]];
			const Vec3& b = body.vertices[face.vertices[i + 1]];
			volume += (o.x * (a.y * b.z - a.z * b.y) - o.y * (a.x * b.z - a.z * b.x) + o.z * (a.x * b.y - a.y * b.x)) / 6.0;
		}
	}
	for (const auto& [edge, count] : walks)
		EXPECT_TRUE (count == 1 && walks.count ({ edge.second, edge.first }) == 1) << "an edge not closed by one opposite walk";
	return volume;
}

TEST_F (CurtainWallBodyTest, FramesAndPanelsAreClosedBodiesOfTheirOwnSize)
{
	std::vector<API_Guid> all = parts.frames;
	all.insert (all.end (), parts.panels.begin (), parts.panels.end ());
	all.push_back (parts.curtainWall);
	all.insert (all.end (), parts.segments.begin (), parts.segments.end ());
	const std::shared_ptr<const Model3DData> model = Generate (all);
	// 3 vertical lines × 2 rows and 3 horizontal lines × 2 columns; the wall and segment hold none.
	ASSERT_EQ (parts.frames.size (), 12u);
	ASSERT_EQ (model->elements.size (), 16u);
	EXPECT_EQ (model->indexOf.count (parts.curtainWall), 0u);
	EXPECT_EQ (model->indexOf.count (parts.segments.front ()), 0u);
	for (const auto& element : model->elements) {
		ASSERT_EQ (element.bodies.size (), 1u);
		const double volume = ClosedBodyVolume (element.bodies.front ());
		// Panels 1.5 × 1 × 0.024; vertical frames 1 m and horizontal ones 1.5 m long, 0.05 × 0.05.
		const bool panel = element.type == API_CurtainWallPanelID;
		const bool vertical = !panel && std::abs (element.bodies.front ().vertices[0].z - element.bodies.front ().vertices[1].z) > 0.5;
		EXPECT_NEAR (volume, panel ? 0.036 : (vertical ? 0.0025 : 0.00375), 1e-12);
	}
}

TEST_F (CurtainWallBodyTest, BoundsOfPartsSegmentAndWallAreTheirBodiesInProjectCoordinates)
{
	// The first panel: along x from 100 to 101.5, 0.012 each side of the grid plane, up from 3.5.
	ExpectBox (BoundsOf (parts.panels.front ()), { 100.0, -0.012, 3.5, 101.5, 0.012, 4.5 }, "first panel");
	ExpectBox (BoundsOf (parts.panels.back ()), { 101.5, -0.012, 4.5, 103.0, 0.012, 5.5 }, "last panel");
	// The frames reach 0.025 past the grid's outline on every side.
	const API_Box3D whole { 99.975, -0.025, 3.475, 103.025, 0.025, 5.525 };
	ExpectBox (BoundsOf (parts.curtainWall), whole, "curtain wall");
	ExpectBox (BoundsOf (parts.segments.front ()), whole, "its one segment");
	API_ElemInfo3D info {};
	API_Elem_Head head {};
	head.guid = parts.curtainWall;
	ASSERT_EQ (ACAPI_ModelAccess_Get3DInfo (head, &info), NoError);
	EXPECT_GT (info.fbody, info.lbody) << "the curtain wall's bodies are its parts'";
}

TEST_F (CurtainWallBodyTest, BodiesMoveUndoAndRedoWithTheirCurtainWall)
{
	API_EditPars drag {};
	drag.typeID = APIEdit_Drag;
	drag.withDelete = true;
	drag.endC = { 1.0, 2.0, 0.5 };
	GS::Array<API_Neig> neigs;
	neigs.Push (API_Neig (parts.curtainWall));
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move", [&] () -> GSErrCode { return ACAPI_Element_Edit (neigs, drag); }), NoError);
	const API_Box3D movedPanel { 101.0, 1.988, 4.0, 102.5, 2.012, 5.0 };
	const API_Box3D movedWall { 100.975, 1.975, 3.975, 104.025, 2.025, 6.025 };
	ExpectBox (BoundsOf (parts.panels.front ()), movedPanel, "moved panel");
	ExpectBox (BoundsOf (parts.curtainWall), movedWall, "moved wall");

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ExpectBox (BoundsOf (parts.panels.front ()), { 100.0, -0.012, 3.5, 101.5, 0.012, 4.5 }, "panel after undo");
	ExpectBox (BoundsOf (parts.curtainWall), { 99.975, -0.025, 3.475, 103.025, 0.025, 5.525 }, "wall after undo");
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	ExpectBox (BoundsOf (parts.panels.front ()), movedPanel, "panel after redo");
	ExpectBox (BoundsOf (parts.curtainWall), movedWall, "wall after redo");
}

TEST_F (CurtainWallBodyTest, APanelOfACurvedSegmentLiesOnTheChordBetweenItsFrames)
{
	acstub::ResetStandIn ();
	// A quarter circle of radius 4 about the origin, from (4, 0) to (0, 4), two panels along.
	acstub::CurtainWallSpec spec;
	spec.path = { { 4.0, 0.0 }, { 0.0, 4.0 } };
	spec.arcAngles = { std::acos (-1.0) / 2.0 };
	spec.height = 1.0;
	spec.columns = 2;
	parts = acstub::AddCurtainWall (spec);
	ASSERT_EQ (parts.panels.size (), 2u);
	// The first panel runs from (4, 0) to the arc's middle (4 cos 45°, 4 sin 45°), glass 0.024.
	const double c = 4.0 * std::sqrt (0.5);
	const API_Box3D box = BoundsOf (parts.panels.front ());
	const double dx = c - 4.0;
	const double dy = c;
	const double length = std::hypot (dx, dy);
	const double nx = std::abs (dy / length) * 0.012;
	const double ny = std::abs (dx / length) * 0.012;
	ExpectBox (box, { c - nx, -ny, 0.0, 4.0 + nx, c + ny, 1.0 }, "first panel of the arc");
	const std::shared_ptr<const Model3DData> model = Generate ({ parts.panels.front () });
	ASSERT_EQ (model->elements.size (), 1u);
	EXPECT_NEAR (ClosedBodyVolume (model->elements.front ().bodies.front ()), length * 1.0 * 0.024, 1e-12);
}

}
