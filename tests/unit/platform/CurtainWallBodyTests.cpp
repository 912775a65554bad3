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

	// Moves the curtain wall, or a copy of it, in one undoable step.
	GSErrCode MoveWall (API_Coord3D by, bool copy = false) const
	{
		API_EditPars drag {};
		drag.typeID = APIEdit_Drag;
		drag.withDelete = !copy;
		drag.endC = by;
		GS::Array<API_Neig> neigs;
		neigs.Push (API_Neig (parts.curtainWall));
		return ACAPI_CallUndoableCommand ("Move", [&] () -> GSErrCode { return ACAPI_Element_Edit (neigs, drag); });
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
	ASSERT_EQ (MoveWall ({ 1.0, 2.0, 0.5 }), NoError);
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

// Junctions and accessories on the same wall. Its frames face -y (the right of its run), so an
// accessory stands out from y = -0.025, the frames' outer face. frames[2] is the vertical at
// x = 101.5 in the lower row (z 3.5 to 4.5), frames[8] the horizontal at z = 4.5 along the first
// column (x 100 to 101.5): they meet at (101.5, 0, 4.5).
class CurtainWallJunctionTest : public CurtainWallBodyTest {
protected:
	static double VolumeOf (const API_Guid& guid)
	{
		const std::shared_ptr<const Model3DData> model = Generate ({ guid });
		EXPECT_EQ (model->elements.size (), 1u);
		if (model->elements.size () != 1 || model->elements.front ().bodies.size () != 1)
			return 0.0;
		return ClosedBodyVolume (model->elements.front ().bodies.front ());
	}
};

TEST_F (CurtainWallJunctionTest, PartsOfTheirLibraryPartsOwnOrDefaultSizeSitOnTheirFrames)
{
	const Int32 junctionPart = acstub::AddLibraryPart (APILib_ObjectID, "CW Junction Test", 0.08, 0.2,
														 { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.12) });
	const Int32 accessoryPart = acstub::AddLibraryPart (APILib_ObjectID, "CW Cap Test", 0.0, 0.0, {});
	const API_Guid plain = acstub::AddCurtainWallJunction (parts.curtainWall, parts.frames[2], parts.frames[8]);
	const API_Guid sized = acstub::AddCurtainWallJunction (parts.curtainWall, parts.frames[8], parts.frames[2], junctionPart);
	const API_Guid cap = acstub::AddCurtainWallAccessory (parts.curtainWall, parts.frames[8], accessoryPart);
	const API_Guid own = acstub::AddCurtainWallAccessory (parts.curtainWall, parts.frames[2]);
	// The instance's own A and B come before the default.
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (own, element, &memo));
	memo.params = std::vector<acstub::StoredAddPar> { acstub::MakeAddPar ("A", APIParT_Length, 0.06), acstub::MakeAddPar ("B", APIParT_Length, 0.03) };
	ASSERT_TRUE (acstub::SetStoredElement (element, memo));

	const struct {
		const char* what;
		API_Guid    part;
		API_Box3D   box;
		double      volume;
	} cases[] = {
		// The default cube of 0.1 about the node.
		{ "default junction", plain, { 101.45, -0.05, 4.45, 101.55, 0.05, 4.55 }, 0.001 },
		// A 0.08 along the wall, B 0.2 through it, ZZYZX 0.12 up.
		{ "junction of its part", sized, { 101.46, -0.1, 4.44, 101.54, 0.1, 4.56 }, 0.08 * 0.2 * 0.12 },
		// The part gives no size: 0.05 across the transom (up), 0.02 out from its face, 1.5 long.
		{ "default accessory", cap, { 100.0, -0.045, 4.475, 101.5, -0.025, 4.525 }, 1.5 * 0.05 * 0.02 },
		// Its own 0.06 across the mullion (along x), 0.03 out, 1 m up.
		{ "accessory of its own size", own, { 101.47, -0.055, 3.5, 101.53, -0.025, 4.5 }, 1.0 * 0.06 * 0.03 },
	};
	for (const auto& c : cases) {
		ExpectBox (BoundsOf (c.part), c.box, c.what);
		EXPECT_NEAR (VolumeOf (c.part), c.volume, 1e-12) << c.what;
	}
	// The wall and its segment are bounded by them too: the sized junction reaches 0.1 to either side.
	const API_Box3D whole { 99.975, -0.1, 3.475, 103.025, 0.1, 5.525 };
	ExpectBox (BoundsOf (parts.curtainWall), whole, "curtain wall");
	ExpectBox (BoundsOf (parts.segments.front ()), whole, "its segment");
}

TEST_F (CurtainWallJunctionTest, APartOffItsFramesHasNoBodyAndOnlyTheWallsFramesTakeOne)
{
	// frames[0] (x = 100, z 3.5 to 4.5) and frames[11] (z = 5.5, x 101.5 to 103) do not meet.
	const API_Guid apart = acstub::AddCurtainWallJunction (parts.curtainWall, parts.frames[0], parts.frames[11]);
	ASSERT_FALSE (IsNullGuid (apart));
	const std::shared_ptr<const Model3DData> model = Generate ({ apart });
	EXPECT_TRUE (model->elements.empty () || model->elements.front ().bodies.empty ());
	acstub::CurtainWallSpec other;
	other.path = { { 0.0, 10.0 }, { 2.0, 10.0 } };
	const acstub::CurtainWallParts second = acstub::AddCurtainWall (other);
	EXPECT_TRUE (IsNullGuid (acstub::AddCurtainWallAccessory (parts.curtainWall, second.frames.front ())));
	EXPECT_TRUE (IsNullGuid (acstub::AddCurtainWallJunction (parts.curtainWall, parts.frames[2], parts.panels[0])));
}

TEST_F (CurtainWallJunctionTest, BodiesMoveAndUndoWithTheWallAndGoWithTheirFrames)
{
	acstub::SetModelChecks (true);
	const API_Guid junction = acstub::AddCurtainWallJunction (parts.curtainWall, parts.frames[2], parts.frames[8]);
	const API_Guid accessory = acstub::AddCurtainWallAccessory (parts.curtainWall, parts.frames[2]);
	const API_Box3D junctionBox { 101.45, -0.05, 4.45, 101.55, 0.05, 4.55 };
	const API_Box3D accessoryBox { 101.475, -0.045, 3.5, 101.525, -0.025, 4.5 };
	ASSERT_EQ (MoveWall ({ 1.0, 2.0, 0.5 }), NoError);
	ExpectBox (BoundsOf (junction), { 102.45, 1.95, 4.95, 102.55, 2.05, 5.05 }, "moved junction");
	ExpectBox (BoundsOf (accessory), { 102.475, 1.955, 4.0, 102.525, 1.975, 5.0 }, "moved accessory");
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ExpectBox (BoundsOf (junction), junctionBox, "junction after undo");
	ExpectBox (BoundsOf (accessory), accessoryBox, "accessory after undo");

	// A copy stands on its own frames with its own junction and accessory.
	ASSERT_EQ (MoveWall ({ 0.0, 10.0, 0.0 }, true), NoError);
	std::vector<API_Guid> walls;
	GS::Array<API_Guid> listed;
	ASSERT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_CurtainWallID), &listed), NoError);
	for (const API_Guid& guid : listed)
		if (guid != parts.curtainWall)
			walls.push_back (guid);
	ASSERT_EQ (walls.size (), 1u);
	API_ElementMemo copied {};
	ASSERT_EQ (ACAPI_Element_GetMemo (walls.front (), &copied, APIMemoMask_CWallJunctions | APIMemoMask_CWallAccessories), NoError);
	ASSERT_NE (copied.cWallJunctions, nullptr);
	ASSERT_NE (copied.cWallAccessories, nullptr);
	EXPECT_NE (copied.cWallJunctions[0].head.guid, junction);
	ExpectBox (BoundsOf (copied.cWallJunctions[0].head.guid), { 101.45, 9.95, 4.45, 101.55, 10.05, 4.55 }, "the copy's junction");
	ExpectBox (BoundsOf (copied.cWallAccessories[0].head.guid), { 101.475, 9.955, 3.5, 101.525, 9.975, 4.5 }, "the copy's accessory");
	ACAPI_DisposeElemMemoHdls (&copied);
	ExpectBox (BoundsOf (walls.front ()), { 99.975, 9.95, 3.475, 103.025, 10.05, 5.525 }, "the copy");
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);

	// Half a metre high, one row of 0.5 m: the middle transom is gone and the lower mullions are
	// shorter, new frames, so the junction and the accessory on them go with them.
	API_Element wall {};
	wall.header.guid = parts.curtainWall;
	ASSERT_EQ (ACAPI_Element_Get (&wall), NoError);
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_CurtainWallType, height);
	wall.curtainWall.height = 0.5;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true); }), NoError);
	API_Element probe {};
	probe.header.guid = junction;
	EXPECT_NE (ACAPI_Element_Get (&probe), NoError) << "the junction went with its transom";
	probe.header.guid = accessory;
	EXPECT_NE (ACAPI_Element_Get (&probe), NoError) << "the accessory went with its mullion";
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (parts.curtainWall, &memo, APIMemoMask_CWallJunctions | APIMemoMask_CWallAccessories), NoError);
	EXPECT_EQ (memo.cWallJunctions, nullptr);
	EXPECT_EQ (memo.cWallAccessories, nullptr);
	ACAPI_DisposeElemMemoHdls (&memo);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ExpectBox (BoundsOf (junction), junctionBox, "junction back after undo");
	ExpectBox (BoundsOf (accessory), accessoryBox, "accessory back after undo");
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
	acstub::SetModelChecks (false);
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
