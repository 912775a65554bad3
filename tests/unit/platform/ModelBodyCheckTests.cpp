// The 3D model's invariant of the model self-check: an element of a type that has a body gets one,
// and the check names each element that does not, with its type.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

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
