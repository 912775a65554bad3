// The Action Center check's refusals (no project, a modal dialog on screen) and the 3D cutaway
// settings of the object interface.
#include "ACAPI/APIActionCenter.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Cutaway.hpp"
#include "DG/DGDialog.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Written as unsigned hex, these codes lie above the largest signed 32-bit value, so they are cast
// to the signed type the calls return.
constexpr GSErrCode CheckNoPlan = static_cast<GSErrCode> (0x810600CB);
constexpr GSErrCode CheckRefused = static_cast<GSErrCode> (0x81060388);
constexpr short CheckDialogId = 300;

class ActionCenterStandInTest : public ::testing::Test {
protected:
	ActionCenterStandInTest ()
	{
		acstub::ResetStandIn ();
		const std::string rc = R"({ "dialogs": { "300": { "title": "Wait", "items": [ { "type": "Button", "text": "OK" } ] } } })";
		const acstub::ResourceEntry entries[] = { { "Test.rc.json", reinterpret_cast<const unsigned char*> (rc.data ()), rc.size () } };
		acstub::RegisterResources (entries, 1);
	}
	~ActionCenterStandInTest () override { acstub::ResetStandIn (); }
};

// Runs the check while its dialog is on screen.
class CheckingObserver : public DG::PanelObserver {
public:
	// Starts as NoError, so if the dialog never opened, the comparison with CheckRefused would
	// fail instead of passing unnoticed.
	GSErrCode seen = NoError;
	void PanelOpened () override { seen = ACAPI_Window_Check (APIActionCenterItem_Hotlinks); }
};

}

TEST_F (ActionCenterStandInTest, HotlinkCheckIsRefusedWhileAModalDialogIsOpen)
{
	EXPECT_EQ (ACAPI_Window_Check (APIActionCenterItem_Hotlinks), NoError);
	{
		// The block ends the dialog's life before the check that follows it, which has to succeed
		// again.
		DG::ModalDialog dialog (ACAPI_GetOwnResModule (), CheckDialogId, ACAPI_GetOwnResModule ());
		CheckingObserver observer;
		// The observer has to be attached before Invoke, because the check runs in the callback
		// for the opening.
		dialog.Attach (observer);
		dialog.Invoke ();
		EXPECT_EQ (observer.seen, CheckRefused);
	}
	EXPECT_EQ (ACAPI_Window_Check (APIActionCenterItem_Hotlinks), NoError);

	// The same refusal, this time for a dialog of the user's and not one the add-on opened. The
	// flag is cleared again to show that the refusal lasts only as long as the dialog.
	acstub::SetUserModalDialogOpen (true);
	EXPECT_EQ (ACAPI_Window_Check (APIActionCenterItem_Hotlinks), CheckRefused);
	acstub::SetUserModalDialogOpen (false);
	EXPECT_EQ (ACAPI_Window_Check (APIActionCenterItem_Hotlinks), NoError);
}

TEST_F (ActionCenterStandInTest, HotlinkCheckNeedsAnOpenProject)
{
	const auto closed = nlohmann::json::parse (acstub::HandleJsonRequest (R"({"command": "Host.CloseProject"})"));
	ASSERT_TRUE (closed["succeeded"].get<bool> ()) << closed.dump ();
	EXPECT_EQ (ACAPI_Window_Check (APIActionCenterItem_Hotlinks), CheckNoPlan);
	// Resetting brings an open project back, and the check works again without any other step.
	acstub::ResetProject ();
	EXPECT_EQ (ACAPI_Window_Check (APIActionCenterItem_Hotlinks), NoError);
}

TEST_F (ActionCenterStandInTest, CutawaySettingsBelongToTheOpenProject)
{
	ACAPI::Cutaway::CuttingPlane cuttingPlane (ACAPI_GetToken ());
	ASSERT_TRUE (cuttingPlane.Set3DCutawayStatus (true).IsOk ());
	EXPECT_TRUE (cuttingPlane.Is3DCutawayEnabled ().Unwrap ());
	// Switching the cutaway on leaves the visibility of the planes alone; the two are separate
	// settings.
	EXPECT_FALSE (cuttingPlane.AreCuttingPlanesVisible ().Unwrap ());

	// An object made with a token other than the add-on's own can be built, but its calls answer
	// with an error instead of a value.
	const ACAPI::Cutaway::CuttingPlane foreign (API_Token { 7 });
	EXPECT_TRUE (foreign.Is3DCutawayEnabled ().IsErr ());

	acstub::ResetProject ();
	// The object made before the reset is still used here. It reads false after having set true,
	// so the setting is held by the project and not by the object.
	EXPECT_FALSE (cuttingPlane.Is3DCutawayEnabled ().Unwrap ());
}
