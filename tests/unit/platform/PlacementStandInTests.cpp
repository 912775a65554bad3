// The stand-in's placement queries: the common volume of generated bodies (exact, for concave
// bodies with holes too), collisions by volume and by touching faces, and the reveal offsets
// through the skins on either side of a wall's core.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "Core/ProjectState.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Placement/BodyOverlap.hpp"

#include <gtest/gtest.h>

namespace {

class PlacementStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static double Overlap (const API_Guid& a, const API_Guid& b)
	{
		using namespace acstub::model;
		const std::shared_ptr<const Model3DData> model = GenerateModel (TheSession ().project, { a, b });
		const auto first = model->indexOf.find (a);
		const auto second = model->indexOf.find (b);
		EXPECT_TRUE (first != model->indexOf.end () && second != model->indexOf.end ());
		return OverlapVolume (model->elements[first->second], model->elements[second->second]);
	}

	static GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> Collisions (const GS::Array<API_Guid>& group1,
																				  const GS::Array<API_Guid>& group2,
																				  const API_CollisionDetectionSettings& settings)
	{
		GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> pairs;
		EXPECT_EQ (ACAPI_Element_GetCollisions (group1, group2, pairs, settings), NoError);
		return pairs;
	}
};

// An L-shaped slab 0.3 thick (z -0.3 .. 0) with a 1 x 1 hole: 16 - 4 - 1 = 11 m² of plan.
API_Guid PlacementLSlab ()
{
	return acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 2 }, { 2, 2 }, { 2, 4 }, { 0, 4 } }, { { 0.5, 0.5 }, { 1.5, 0.5 }, { 1.5, 1.5 }, { 0.5, 1.5 } } },
							0.3, 0.0);
}

TEST_F (PlacementStandInTest, OverlapVolumesAreExact)
{
	const API_Guid lSlab = PlacementLSlab ();
	// 2 x 2 over the L's inner corner and a quarter of its hole, z -0.1 .. 0.1: 0.1 high in common,
	// over 4 - 1 (the L's missing quarter) - 0.25 (the hole) m².
	const API_Guid square = acstub::AddSlab ({ { { 1, 1 }, { 3, 1 }, { 3, 3 }, { 1, 3 } } }, 0.2, 0.1);
	const API_Guid apart = acstub::AddSlab ({ { { 10, 10 }, { 11, 10 }, { 11, 11 }, { 10, 11 } } }, 0.3, 0.0);
	// Two walls crossing away from their ends: 0.2 x 0.3 x 3 in common.
	const API_Guid along = acstub::AddWall ({ 0, 1 }, { 4, 1 }, 0.2, 3.0);
	const API_Guid across = acstub::AddWall ({ 2, -1 }, { 2, 3 }, 0.3, 3.0);

	const struct {
		const char* what;
		API_Guid    a;
		API_Guid    b;
		double      volume;
	} cases[] = {
		{ "concave with a hole against a box", lSlab, square, 2.75 * 0.1 },
		{ "the same the other way round", square, lSlab, 2.75 * 0.1 },
		{ "a body with itself is its volume", lSlab, lSlab, 11.0 * 0.3 },
		{ "apart", lSlab, apart, 0.0 },
		{ "crossing walls", along, across, 0.2 * 0.3 * 3.0 },
	};
	for (const auto& c : cases)
		EXPECT_NEAR (Overlap (c.a, c.b), c.volume, 1e-9) << c.what;
}

TEST_F (PlacementStandInTest, CollisionsByVolumeAndByTouchingFaces)
{
	const API_Guid lower = acstub::AddSlab ({ { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } } }, 0.2, 0.0);
	// Standing on the lower slab over 1 x 2 m, and sunk into it by 0.05 over 1 x 1 m.
	const API_Guid standing = acstub::AddSlab ({ { { 1, 0 }, { 3, 0 }, { 3, 2 }, { 1, 2 } } }, 0.2, 0.2);
	const API_Guid sunk = acstub::AddSlab ({ { { 1.5, 0.5 }, { 2.5, 0.5 }, { 2.5, 1.5 }, { 1.5, 1.5 } } }, 0.2, 0.15);
	const API_Guid unknown = acstub::AddWall ({ 20, 20 }, { 21, 20 }, 0.2, 3.0);
	ASSERT_TRUE (acstub::RemoveElement (unknown));

	auto pairs = Collisions ({ lower, unknown }, { standing, sunk, unknown }, { 0.001, false, 0.001 });
	ASSERT_EQ (pairs.GetSize (), 1u);
	EXPECT_EQ (pairs[0].first.collidedElemGuid, lower);
	EXPECT_EQ (pairs[0].second.collidedElemGuid, sunk);
	EXPECT_TRUE (pairs[0].first.hasBodyCollision);
	EXPECT_FALSE (pairs[0].second.hasClearenceCollision);

	// 0.5 x 1 x 0.05 = 0.025 m³ in common; 2 m² touching.
	EXPECT_EQ (Collisions ({ lower }, { sunk }, { 0.03, false, 0.001 }).GetSize (), 0u);
	EXPECT_EQ (Collisions ({ lower }, { standing }, { 0.001, true, 1.9 }).GetSize (), 1u);
	EXPECT_EQ (Collisions ({ lower }, { standing }, { 0.001, true, 2.1 }).GetSize (), 0u);
}

TEST_F (PlacementStandInTest, RevealOffsetsCountTheSkinsOnTheOpeningsSide)
{
	API_Attribute composite {};
	const API_AttributeIndex index = acstub::AddAttribute (API_CompWallID, "Test 300", &composite);
	ASSERT_TRUE (acstub::SetCompositeSkins (index, { { 0.05, 1, false }, { 0.2, 1, true }, { 0.04, 1, false }, { 0.01, 1, false } }));
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (wall, record, &memo));
	record.wall.modelElemStructureType = API_CompositeStructure;
	record.wall.composite = index;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 2.0, 1.0, 1.2, 0.9);

	double side = 0.0, core = 0.0;
	ASSERT_EQ (ACAPI_Element_CalcCoreOffsetToSideOffset (window, 0.1, &side), NoError);
	EXPECT_NEAR (side, 0.15, 1e-12);
	ASSERT_TRUE (acstub::GetStoredElement (window, record, &memo));
	record.window.openingBase.oSide = true;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	ASSERT_EQ (ACAPI_Element_CalcSideOffsetToCoreOffset (window, 0.1, &core), NoError);
	EXPECT_NEAR (core, 0.05, 1e-12);

	EXPECT_EQ (ACAPI_Element_CalcCoreOffsetToSideOffset (wall, 0.1, &side), APIERR_BADELEMENTTYPE);
	record.window.owner = APINULLGuid;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	EXPECT_EQ (ACAPI_Element_CalcCoreOffsetToSideOffset (window, 0.1, &side), APIERR_GENERAL);
}

}
