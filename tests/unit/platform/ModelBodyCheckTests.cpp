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

TEST_F (ModelBodyCheckTest, TheSampleAndSoundElementsPass)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	EXPECT_EQ (Broken (), std::vector<std::string> {}) << "the sample project";
	acstub::AddWall ({ 300, 0 }, { 305, 0 }, 0.3, 3.0);
	// A library part instance of no height is a 2D symbol: it has no body to miss.
	acstub::AddElement (acstub::MakeElement (API_ObjectID));
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (ModelBodyCheckTest, EachElementWithoutItsBodyIsNamedWithItsType)
{
	const API_Guid sound = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid flat = acstub::AddWall ({ 0, 5 }, { 5, 5 }, 0.3, 0.0);
	const API_Guid thin = acstub::AddWall ({ 0, 9 }, { 5, 9 }, 0.0, 3.0);
	const std::vector<std::string> broken = Broken ();
	EXPECT_EQ (broken, (std::vector<std::string> { "the element " + GuidText (flat) + " of type Wall has no 3D body",
												   "the element " + GuidText (thin) + " of type Wall has no 3D body" }))
		<< GuidText (sound);
}

}
