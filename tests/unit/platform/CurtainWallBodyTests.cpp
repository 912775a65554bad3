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

// A wall whose unit names its own frame classes: verticals of "Mullion" (0.06 wide, 0.2 deep) and
// horizontals of "Transom" (0.04 × 0.1), 3 m along x from (100, 0), 2 m high on the ground floor,
// two panels along and two up (1.5 × 1 m each, glass 0.024).
class CurtainWallFrameClassTest : public CurtainWallBodyTest {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::CurtainWallSpec spec;
		spec.path = { { 100.0, 0.0 }, { 103.0, 0.0 } };
		spec.height = 2.0;
		spec.columnSizes = { 1.5 };
		spec.rowSizes = { 1.0 };
		spec.cells = { { 0, 1, 1, 4, 5, 4 } };
		API_CWFrameClassData mullion {}, transom {};
		std::u16string_view (u"Mullion").copy (mullion.className, 7);
		mullion.width = 0.06;
		mullion.depth = 0.2;
		std::u16string_view (u"Transom").copy (transom.className, 7);
		transom.width = 0.04;
		transom.depth = 0.1;
		spec.frameClasses = { mullion, transom };
		parts = acstub::AddCurtainWall (spec);
		ASSERT_EQ (parts.frames.size (), 12u);
		ASSERT_EQ (parts.panels.size (), 4u);
	}

	static std::vector<API_ElemPartSurfaceQuantity> Surfaces (const API_Guid& element, const std::vector<API_Guid>& covers)
	{
		GS::Array<API_Guid> elements;
		elements.Push (element);
		GS::Array<API_Guid> coverList;
		for (const API_Guid& cover : covers)
			coverList.Push (cover);
		GS::Array<API_ElemPartSurfaceQuantity> surfaces;
		EXPECT_EQ (ACAPI_Element_GetSurfaceQuantities (&elements, &coverList, &surfaces), NoError);
		return { surfaces.begin (), surfaces.end () };
	}

	static double ExposedArea (const API_Guid& element, const std::vector<API_Guid>& covers)
	{
		double area = 0.0;
		for (const API_ElemPartSurfaceQuantity& surface : Surfaces (element, covers))
			area += surface.exposedSurface;
		return area;
	}

	static std::vector<std::pair<API_Guid, API_Guid>> Collisions (const std::vector<API_Guid>& group1, const std::vector<API_Guid>& group2,
																  double volumeTolerance)
	{
		GS::Array<API_Guid> first, second;
		for (const API_Guid& guid : group1)
			first.Push (guid);
		for (const API_Guid& guid : group2)
			second.Push (guid);
		API_CollisionDetectionSettings settings {};
		settings.volumeTolerance = volumeTolerance;
		GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> pairs;
		EXPECT_EQ (ACAPI_Element_GetCollisions (first, second, pairs, settings), NoError);
		std::vector<std::pair<API_Guid, API_Guid>> found;
		for (const auto& pair : pairs)
			found.push_back ({ pair.first.collidedElemGuid, pair.second.collidedElemGuid });
		return found;
	}
};

TEST_F (CurtainWallFrameClassTest, FramesAreAsWideAndDeepAsTheClassOfTheirCell)
{
	// frames[0] is the vertical at x = 100 in the lower row, frames[6] the horizontal along the
	// bottom of the first column.
	const API_Box3D vertical { 99.97, -0.1, 0.0, 100.03, 0.1, 1.0 };
	const API_Box3D horizontal { 100.0, -0.05, -0.02, 101.5, 0.05, 0.02 };
	ExpectBox (BoundsOf (parts.frames[0]), vertical, "a mullion");
	ExpectBox (BoundsOf (parts.frames[6]), horizontal, "a transom");
	ExpectBox (BoundsOf (parts.curtainWall), { 99.97, -0.1, -0.02, 103.03, 0.1, 2.02 }, "the wall");
	const std::shared_ptr<const Model3DData> model = Generate ({ parts.frames[0], parts.frames[6] });
	ASSERT_EQ (model->elements.size (), 2u);
	EXPECT_NEAR (ClosedBodyVolume (model->elements[0].bodies.front ()), 1.0 * 0.06 * 0.2, 1e-12);
	EXPECT_NEAR (ClosedBodyVolume (model->elements[1].bodies.front ()), 1.5 * 0.04 * 0.1, 1e-12);
	// The records say the same: their class and their contour.
	API_Element frame {};
	frame.header.guid = parts.frames[0];
	ASSERT_EQ (ACAPI_Element_Get (&frame), NoError);
	EXPECT_EQ (std::u16string (frame.cwFrame.className), u"Mullion");
	EXPECT_NEAR (frame.cwFrame.a1 + frame.cwFrame.a2, 0.06, 1e-12);
	EXPECT_NEAR (frame.cwFrame.b1 + frame.cwFrame.b2, 0.2, 1e-12);
}

TEST_F (CurtainWallFrameClassTest, TheWholeIsMeasuredAndCoversThroughItsParts)
{
	// Panels 4 × (2 × 1.5 + 2 × 2.5 × 0.024), mullions 6 × (2 × 0.26 + 2 × 0.012), transoms
	// 6 × (1.5 × 2 × 0.14 + 2 × 0.004).
	const double whole = 4 * 3.12 + 6 * 0.544 + 6 * 0.428;
	// A slab whose top meets the transoms' undersides along the bottom: 3 m × 0.1 of them covered.
	const API_Guid slab = acstub::AddSlab ({ { { 99.0, -1.0 }, { 104.0, -1.0 }, { 104.0, 1.0 }, { 99.0, 1.0 } } }, 0.2, -0.02);
	std::vector<API_Guid> all = parts.frames;
	all.insert (all.end (), parts.panels.begin (), parts.panels.end ());
	const struct {
		const char*           what;
		std::vector<API_Guid> covers;
		double                area;
	} cases[] = {
		{ "nothing covers", {}, whole },
		{ "the slab covers", { slab }, whole - 0.3 },
		// Neither the wall nor its parts cover the wall.
		{ "its own parts do not cover it", { slab, parts.curtainWall, parts.panels[0], parts.frames[6] }, whole - 0.3 },
	};
	for (const auto& c : cases) {
		EXPECT_NEAR (ExposedArea (parts.curtainWall, c.covers), c.area, 1e-9) << c.what;
		EXPECT_NEAR (ExposedArea (parts.segments.front (), c.covers), c.area, 1e-9) << c.what << ", the segment";
	}
	double sum = 0.0;
	for (const API_Guid& part : all)
		sum += ExposedArea (part, { slab });
	EXPECT_NEAR (sum, whole - 0.3, 1e-9) << "the whole is the sum of its parts";
	// The wall covers the slab through its transoms.
	EXPECT_NEAR (ExposedArea (slab, {}) - ExposedArea (slab, { parts.curtainWall }), 0.3, 1e-9);
}

TEST_F (CurtainWallFrameClassTest, AWallCollidesWithTheWholeThroughItsParts)
{
	// Across the first column, 0.2 thick and 3 m high: through both its panels (0.2 × 0.024 × 1
	// each) and the three transoms (0.2 × 0.1 × (0.02 + 0.04 + 0.04)), 0.0116 m³ in all.
	const API_Guid wall = acstub::AddWall ({ 100.75, -1.0 }, { 100.75, 1.0 }, 0.2, 3.0);
	using Pairs = std::vector<std::pair<API_Guid, API_Guid>>;
	EXPECT_EQ (Collisions ({ wall }, { parts.curtainWall, parts.segments.front () }, 0.001),
			   (Pairs { { wall, parts.curtainWall }, { wall, parts.segments.front () } }));
	EXPECT_EQ (Collisions ({ parts.curtainWall }, { wall }, 0.001), (Pairs { { parts.curtainWall, wall } }));
	// The whole's common volume is its parts' together: above one panel's 0.0048, below 0.0116.
	EXPECT_EQ (Collisions ({ wall }, { parts.curtainWall, parts.panels[0] }, 0.01), (Pairs { { wall, parts.curtainWall } }));
	EXPECT_EQ (Collisions ({ wall }, { parts.curtainWall }, 0.012), Pairs {});
	// The second column's panels are away from the wall; the wall is one element with its parts.
	EXPECT_EQ (Collisions ({ wall }, { parts.panels[1] }, 0.001), Pairs {});
	EXPECT_EQ (Collisions ({ parts.curtainWall }, { parts.panels[0], parts.segments.front (), parts.frames[6] }, 0.001), Pairs {});
}

}
