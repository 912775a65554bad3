// The 3D window's settings where a case file cannot show them: plane lists at the 16-bit count's
// edge, a plane given without the input check, the 3D window as the user then sees it, and the
// project records through a save and an open.
#include "AddOnFixture.hpp"

#include "StandIn/Project.hpp"

namespace {

using nlohmann::json;

// The planes differ only in "pd", which falls by 0.01 per plane: Planes (3) gives 0, -0.01 and
// -0.02. Comparing the last plane therefore shows whether a list was kept to its end. The first
// "pd" is a negative zero, which compares equal to 0.
json Planes (size_t count)
{
	json planes = json::array ();
	for (size_t i = 0; i < count; ++i)
		planes.push_back ({ { "pa", 0.0 }, { "pb", 0.0 }, { "pc", 1.0 }, { "pd", -static_cast<double> (i) / 100.0 } });
	return planes;
}

class View3DSettingsTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		StartAddOn ();
	}

	// Restored here so that the test that switches the check off cannot leave it off, even when it
	// ends early.
	void TearDown () override
	{
		acstub::SetInputSchemaValidation (true);
		AddOnFixture::TearDown ();
	}

	json CutPlanes () { return Execute ("Get3DCutPlanes")["cutPlanes"]; }

	// The request for the view window names no window, so the 3D window is brought to the front
	// first. The result is what the host reports, not what the add-on's own settings command says.
	json ViewWindowOf3D ()
	{
		EXPECT_TRUE (Request ({ { "command", "Host.ChangeWindow" }, { "parameters", { { "windowType", "3DModel" } } } })["succeeded"]);
		return Request ({ { "command", "Host.GetViewWindow" }, { "parameters", json::object () } })["result"];
	}
};

}

TEST_F (View3DSettingsTest, PlaneListsBeyondThe16BitCountAreRefusedBeforeAnyChange)
{
	// One stored plane gives the refused call something it could have damaged.
	ASSERT_EQ (Execute ("Set3DCutPlanes", { { "cutPlanes", Planes (1) } }), json ({ { "success", true } }));

	acstub::ClearCallLog ();
	// A signed 16-bit count ends at 32767, so this list is one plane too long; its size would turn
	// into -32768 if it were simply narrowed.
	const json refused = Execute ("Set3DCutPlanes", { { "cutPlanes", Planes (32768) } });
	EXPECT_EQ (refused, json ({ { "success", false }, { "error", { { "code", static_cast<int32_t> (0x81060068) }, { "message", "Invalid parameter: cutPlanes." } } } }));
	// No undoable command was started, so the refusal also leaves no empty step in the user's undo
	// list.
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_CallUndoableCommand").empty ());
	EXPECT_EQ (CutPlanes (), Planes (1));

	// The longest list that fits is taken whole: its last plane has the index 32766 and thus a
	// "pd" of -327.66.
	ASSERT_EQ (Execute ("Set3DCutPlanes", { { "cutPlanes", Planes (32767) } }), json ({ { "success", true } }));
	const json stored = CutPlanes ();
	ASSERT_EQ (stored.size (), 32767u);
	EXPECT_EQ (stored.back (), Planes (32767).back ());
}

TEST_F (View3DSettingsTest, ACoefficientNotGivenIsStoredAsZero)
{
	acstub::SetInputSchemaValidation (false);
	// The first plane lacks "pd"; the second lacks "pa" and "pb" and gives "pd" as text. A value
	// that is not a number is treated like a missing one, and both planes are kept.
	const json answer = Execute ("Set3DCutPlanes", { { "cutPlanes", { { { "pa", 1 }, { "pb", 0 }, { "pc", 0 } }, { { "pc", 1 }, { "pd", "high" } } } } });
	ASSERT_EQ (answer, json ({ { "success", true } }));
	EXPECT_EQ (CutPlanes (), json::parse (R"([{"pa": 1.0, "pb": 0.0, "pc": 0.0, "pd": 0.0}, {"pa": 0.0, "pb": 0.0, "pc": 1.0, "pd": 0.0}])"));
}

// The size is the 3D window's own view window; like the window it is no step, so an undo leaves it.
TEST_F (View3DSettingsTest, TheSizeIsThe3DWindowTheUserSeesAndUndoLeavesIt)
{
	// Setting a plane first gives Undo a step to take back. The planes are gone below while the
	// size, set after them, is still there, which shows that Undo worked and passed the size over.
	ASSERT_EQ (Execute ("Set3DCutPlanes", { { "cutPlanes", Planes (1) } }), json ({ { "success", true } }));
	ASSERT_EQ (Execute ("Set3DWindowSettings", { { "hSize", 1600 }, { "vSize", 900 } })["hSize"], 1600);
	ASSERT_TRUE (Request ({ { "command", "Host.Undo" }, { "parameters", json::object () } })["succeeded"]);

	const json view = ViewWindowOf3D ();
	EXPECT_EQ (view["width"], 1600);
	EXPECT_EQ (view["height"], 900);
	EXPECT_EQ (CutPlanes (), json::array ());
	EXPECT_EQ (Execute ("Get3DWindowSettings")["vSize"], 900);
}

TEST_F (View3DSettingsTest, CutPlanesAndProjectionSurviveSaveAndOpen)
{
	const json perspective = json::parse (R"({"cameraPosition": {"x": -20.0, "y": 3.0, "z": 2.0}, "targetPosition": {"x": 4.0, "y": 3.0, "z": 2.0},
		"distance": 24.0, "azimuth": 0.0, "viewCone": 40.0, "rollAngle": 1.0, "isTwoPointPersp": true})");
	ASSERT_EQ (Execute ("Set3DCutPlanes", { { "cutPlanes", Planes (2) } }), json ({ { "success", true } }));
	ASSERT_EQ (Execute ("Set3DProjectionSettings", { { "perspective", perspective } }), json ({ { "success", true } }));
	// Both answers are kept as read before saving, so the comparison after opening covers every
	// field the commands report.
	const json cut = Execute ("Get3DCutPlanes");
	const json projection = Execute ("Get3DProjectionSettings");

	const std::string file = acstub::SaveProjectText ();
	// Opening another project in between clears the settings. Without it, values merely left in
	// memory would pass for values read from the file.
	ASSERT_EQ (acstub::OpenProjectText (R"({"format": "archicad-standin-project", "version": 1, "name": "Other"})"), "");
	EXPECT_EQ (Execute ("Get3DCutPlanes")["isCutPlanes"], false);
	ASSERT_EQ (acstub::OpenProjectText (file), "");
	EXPECT_EQ (Execute ("Get3DCutPlanes"), cut);
	EXPECT_EQ (Execute ("Get3DProjectionSettings"), projection);
	// Comparing with what was set closes a gap: the two reads could agree with each other and
	// still both differ from the perspective asked for.
	EXPECT_EQ (projection["perspective"], perspective);
}
