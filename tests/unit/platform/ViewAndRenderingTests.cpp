// The stand-in's faults without effect, and the rendering scenes kept in the project file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIRendering.hpp"
#include "ACAPI/APIView.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/ViewAndRendering.hpp"

#include <gtest/gtest.h>

namespace {

// Checks faults that let a call succeed without doing anything, and what belongs to the project as
// opposed to the program. The automatic intersection setting must survive ResetProject, while the
// rendering scenes are replaced with the project and come back from its saved text. ResetStandIn
// runs before and after each test, since a setting that outlives the project would otherwise reach
// the next one.
class ViewAndRenderingTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

TEST_F (ViewAndRenderingTest, AFaultWithoutEffectWaitsForACallThatCanLackIt)
{
	acstub::InjectFault ("ACAPI_View_ChangeAutoIntersect", NoError, acstub::FaultMode::Next, 1, {}, true);
	bool takesEffect = true;
	// This form has no way to say that nothing happened, so it must not use up the fault. The next
	// call passes takesEffect and receives it; the third finds it gone.
	EXPECT_EQ (acstub::Call ("ACAPI_View_ChangeAutoIntersect", "on"), NoError);
	EXPECT_EQ (acstub::Call ("ACAPI_View_ChangeAutoIntersect", "on", takesEffect), NoError);
	EXPECT_FALSE (takesEffect) << "the plain call left the fault waiting";
	EXPECT_EQ (acstub::Call ("ACAPI_View_ChangeAutoIntersect", "on", takesEffect), NoError);
	EXPECT_TRUE (takesEffect) << "a Next fault is gone once used";

	bool isOn = false;
	const bool off = false;
	acstub::InjectFault ("ACAPI_View_ChangeAutoIntersect", NoError, acstub::FaultMode::Next, 1, {}, true);
	// The same through the real call: the first switch to off is reported as done but leaves the
	// setting on, the second one works.
	EXPECT_EQ (ACAPI_View_ChangeAutoIntersect (&off), NoError);
	EXPECT_EQ (ACAPI_View_IsAutoIntersectOn (&isOn), NoError);
	EXPECT_TRUE (isOn);
	EXPECT_EQ (ACAPI_View_ChangeAutoIntersect (&off), NoError);
	EXPECT_EQ (ACAPI_View_IsAutoIntersectOn (&isOn), NoError);
	EXPECT_FALSE (isOn);
}

TEST_F (ViewAndRenderingTest, AutoIntersectionOutlivesTheProject)
{
	const bool off = false;
	// Starts as true so that the false below can come only from the call.
	bool isOn = true;
	ASSERT_EQ (ACAPI_View_ChangeAutoIntersect (&off), NoError);
	acstub::ResetProject ();
	EXPECT_EQ (ACAPI_View_IsAutoIntersectOn (&isOn), NoError);
	EXPECT_FALSE (isOn);
}

TEST_F (ViewAndRenderingTest, ScenesAndTheCurrentOneTravelInTheProjectFile)
{
	ASSERT_TRUE (acstub::SetRenderingScenes ({ { "A", 40, 30, "Low" }, { "B", 64, 48, "High" } }, std::string ("A")));
	const GS::UniString b ("B");
	// B replaces the A set at first, so finding B after reopening shows that the latest choice was
	// saved.
	ASSERT_EQ (ACAPI_Rendering_SetCurrentRenderingScene (&b), NoError);
	const GS::UniString lower ("b");
	// Scene names are matched by exact case, and the refused call leaves B current.
	EXPECT_EQ (ACAPI_Rendering_SetCurrentRenderingScene (&lower), APIERR_BADNAME);
	const std::string file = acstub::SaveProjectText ();

	acstub::ResetProject ();
	// The count of four differs from the two scenes saved, so the later two must have come from
	// the file.
	EXPECT_EQ (acstub::GetRenderingScenes ().size (), 4u) << "a new project has its own scenes";
	ASSERT_EQ (acstub::OpenProjectText (file), "");
	const std::vector<acstub::RenderingSceneRecord> scenes = acstub::GetRenderingScenes ();
	ASSERT_EQ (scenes.size (), 2u);
	EXPECT_EQ (scenes[1].name, "B");
	EXPECT_EQ (scenes[1].width, 64u);
	EXPECT_EQ (scenes[1].quality, "High");
	EXPECT_EQ (acstub::GetCurrentRenderingScene (), std::optional<std::string> ("B"));

	GS::Array<GS::UniString> names;
	ASSERT_EQ (ACAPI_Rendering_GetRenderingSceneNames (&names), NoError);
	ASSERT_EQ (names.GetSize (), 2u);
	EXPECT_EQ (names[0], GS::UniString ("A"));
}

TEST_F (ViewAndRenderingTest, ASceneOfNoSizeDoesNotRead)
{
	std::string file = acstub::SaveProjectText ();
	// The last closing brace ends the outermost object. Inserting before it adds one more member,
	// which is why the text begins with a comma.
	const size_t end = file.rfind ('}');
	ASSERT_NE (end, std::string::npos);
	file.insert (end, ", \"renderingScenes\": [{\"name\": \"A\", \"width\": 0, \"height\": 10, \"quality\": \"Low\"}]");
	EXPECT_NE (acstub::OpenProjectText (file), "");
}

}
