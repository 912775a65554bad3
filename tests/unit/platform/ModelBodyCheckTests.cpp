// The 3D model's invariant of the model self-check: an element of a type that has a body gets one,
// and the check names each element that does not, with its type.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using acstub::model::GuidText;

class ModelBodyCheckTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (acstub::model::TheSession ().project); }
};

TEST_F (ModelBodyCheckTest, TheSampleAndElementsOfNoVolumePass)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	EXPECT_EQ (Broken (), std::vector<std::string> {}) << "the sample project";
	acstub::AddWall ({ 300, 0 }, { 305, 0 }, 0.3, 3.0);
	// Their own data describe no solid: no body is missing.
	acstub::AddWall ({ 300, 5 }, { 305, 5 }, 0.3, 0.0);
	acstub::AddElement (acstub::MakeElement (API_ObjectID));
	acstub::AddElement (acstub::MakeElement (API_SlabID));
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (ModelBodyCheckTest, EachElementWithoutItsBodyIsNamedWithItsType)
{
	acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid first = acstub::AddElement (acstub::MakeElement (API_MorphID));
	const API_Guid second = acstub::AddElement (acstub::MakeElement (API_MorphID));
	EXPECT_EQ (Broken (), (std::vector<std::string> { "the element " + GuidText (first) + " of type Morph has no 3D body",
													  "the element " + GuidText (second) + " of type Morph has no 3D body" }));
}

// What the check keeps a wall's body by follows the walls that mitre it, near and next but one,
// and nothing else: a step that moves only a neighbour has the wall's body built again.
TEST_F (ModelBodyCheckTest, AWallIsCheckedAgainWhenAWallDecidingItsMitresChanges)
{
	const auto moveWall = [] (const API_Guid& guid, API_Coord begC, API_Coord endC) {
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		element.wall.begC = begC;
		element.wall.endC = endC;
		ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	};
	struct Walls {
		API_Guid a, b, c, far;
	};
	struct Case {
		const char*                         change;
		std::function<void (const Walls&)>  apply;
		bool                                checkedAgain;
	};
	const Case cases[] = {
		// b meets a's end at (5, 0); its other end turning changes the mitre at that corner.
		{ "the neighbour turns about the shared corner", [&] (const Walls& w) { moveWall (w.b, { 5, 0 }, { 7, 4 }); }, true },
		{ "the neighbour leaves the corner", [&] (const Walls& w) { moveWall (w.b, { 5, 1 }, { 5, 4 }); }, true },
		// c meets b's other end: whether b's mitres are sound decides a's.
		{ "the neighbour's other neighbour moves", [&] (const Walls& w) { moveWall (w.c, { 5, 4 }, { 5.2, 4.5 }); }, true },
		{ "a new wall meets the wall's start", [] (const Walls&) { acstub::AddWall ({ 0, 0 }, { 0, -3 }, 0.3, 3.0); }, true },
		{ "a wall that meets none of them moves", [&] (const Walls& w) { moveWall (w.far, { 20, 1 }, { 25, 1 }); }, false },
	};
	for (const Case& test : cases) {
		SCOPED_TRACE (test.change);
		acstub::ResetStandIn ();
		const Walls walls { acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0), acstub::AddWall ({ 5, 0 }, { 5, 4 }, 0.3, 3.0),
							acstub::AddWall ({ 5, 4 }, { 8, 4 }, 0.3, 3.0), acstub::AddWall ({ 20, 0 }, { 25, 0 }, 0.3, 3.0) };
		const auto inputsOfA = [&] {
			const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
			return acstub::model::BodyInputsStamp (project, *acstub::model::FindElement (project, walls.a));
		};
		EXPECT_EQ (Broken (), std::vector<std::string> {});
		const UInt64 before = inputsOfA ();
		test.apply (walls);
		EXPECT_EQ (inputsOfA () != before, test.checkedAgain);
		EXPECT_EQ (Broken (), std::vector<std::string> {});
	}
}

TEST_F (ModelBodyCheckTest, ARoofIsHeldToItsBodyUnlessItsSkylightsTakeAllOfIt)
{
	// A 4 x 3 plane roof 0.2 thick; one of no thickness describes no solid.
	const auto roofOf = [] (double thickness) {
		API_Element roof = acstub::MakeElement (API_RoofID);
		roof.roof.roofClass = API_PlaneRoofID;
		roof.roof.thickness = thickness;
		roof.roof.baseLineBeg = { 0, 0 };
		roof.roof.baseLineEnd = { 1, 0 };
		roof.roof.angle = 0.5;
		return acstub::AddElement (roof, acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } }));
	};
	const API_Guid roof = roofOf (0.2);
	roofOf (0.0);
	const auto skylight = [&] (double size) {
		API_Element record = acstub::MakeElement (API_SkylightID);
		record.skylight.owner = roof;
		record.skylight.openingBase.width = size;
		record.skylight.openingBase.height = size;
		return acstub::AddElement (record);
	};
	skylight (1.0);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
	// Its hole over all of it leaves it no body, and is the body of the skylight.
	skylight (10.0);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

}
