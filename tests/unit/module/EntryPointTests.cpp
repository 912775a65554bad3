// The add-on's entry points, menus, About dialog and update flow, as Archicad drives them.
#include "AddOnFixture.hpp"
#include "LocalHttpServer.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

constexpr const char* ReleasePath = "/repos/Fernholt/orvak-archicad-automation/releases/latest";

// The name carries the API level the tests run against: level 29 gives "Orvak_AC29_Mac.zip". A
// release without this asset counts as not yet available for the running Archicad.
std::string OwnAssetName ()
{
	return "Orvak_AC" + std::to_string (TestApiLevel ()) + "_Mac.zip";
}

// Builds the parts of a GitHub release answer that the tests vary: the tag and the named assets.
// The download URLs stay on the loopback address.
std::string ReleaseBody (const std::string& tag, const std::vector<std::string>& assets)
{
	nlohmann::json release { { "tag_name", tag }, { "assets", nlohmann::json::array () } };
	for (const std::string& name : assets)
		release["assets"].push_back ({ { "name", name }, { "browser_download_url", "http://127.0.0.1:9/" + name } });
	return release.dump ();
}

// Unlike a fixture that starts the add-on in SetUp, this one leaves StartAddOn to each test,
// because faults, environment variables and the release server must be in place before the start.
class EntryPointTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		// No configured repository: the start fetches nothing, so the release server of a test
		// sees only the release check, and the report stays the entry points' own.
		const std::filesystem::path config = TempFolder () / "data" / "ApplicationSupport" / "Orvak" / "config.json";
		// An ofstream does not create missing folders, so the path has to exist first. The
		// temporary stream closes at the end of its statement, and the file is complete before the
		// add-on starts.
		std::filesystem::create_directories (config.parent_path ());
		std::ofstream (config) << R"({"repositories": [], "localFolders": []})";
	}

	void TearDown () override
	{
		AddOnFixture::TearDown ();
		// The environment belongs to the whole process. Left set, the variable would point later
		// tests at a server that no longer exists.
		unsetenv ("ORVAK_GITHUB_API_URL");
	}

	// To be called before StartAddOn, which begins the release check. The last argument overwrites
	// an earlier value, so each round of a loop can bring its own server.
	void UseReleaseServer (LocalHttpServer& server) { setenv ("ORVAK_GITHUB_API_URL", server.BaseUrl ().c_str (), 1); }

	// The release check hands its completion to the main loop; wait for that task.
	void WaitForReleaseCheck ()
	{
		// Waits in slices of 50 ms and returns as soon as a slice has run at least one task. After
		// 20 seconds the test fails instead of hanging.
		auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (20);
		while (std::chrono::steady_clock::now () < deadline)
			if (acstub::WaitAndRunPendingTasks (std::chrono::milliseconds (50)) > 0)
				return;
		FAIL () << "the release check never finished";
	}

	acstub::AlertRecord ChooseUpdateMenu ()
	{
		// Older alerts are dropped so that the first one found belongs to this menu choice. If
		// none appeared, an empty record is returned, because front() on an empty list is
		// undefined.
		acstub::ClearAlerts ();
		EXPECT_EQ (acstub::ChooseMenuItem (32003, 1), NoError);
		auto alerts = acstub::GetAlerts ();
		EXPECT_FALSE (alerts.empty ());
		return alerts.empty () ? acstub::AlertRecord {} : alerts.front ();
	}
};

}

TEST_F (EntryPointTest, StartsAsArchicadExpects)
{
	StartAddOn ();
	EXPECT_EQ (runState.addOnType, 2);
	EXPECT_EQ (runState.name, "Orvak");
	EXPECT_TRUE (runState.description.ends_with (" 1.8.0")) << runState.description;
	EXPECT_EQ (runState.registerResult, NoError);
	EXPECT_EQ (runState.initializeResult, NoError);

	std::vector<short> order;
	for (const acstub::MenuRecord& menu : acstub::GetMenus ()) {
		order.push_back (menu.menuResId);
		EXPECT_TRUE (menu.hasHandler);
		EXPECT_EQ (menu.flags, menu.menuResId == 32026 ? 1u : 0u);
	}
	// The registration order, which is not the numeric order, is part of the expectation. Of these
	// ten menus 32026 alone carries flag 1.
	EXPECT_EQ (order, (std::vector<short> { 32002, 32003, 32001, 32026, 32020, 32021, 32022, 32023, 32024, 32025 }));

	auto windows = acstub::GetModelessWindows ();
	ASSERT_EQ (windows.size (), 2u);
	EXPECT_EQ (windows[0].flags, 0x3F7u);
	EXPECT_EQ (windows[0].guid.ToUniString ().ToUTF8 (), "2D42DF37-222F-40CD-BA86-B3279CCA1FEE");
	EXPECT_EQ (acstub::GetCalls ("ACAPI_ProjectOperation_CatchProjectEvent").front ().key, "101");
	EXPECT_TRUE (acstub::GetReportLines ().empty ());
}

TEST_F (EntryPointTest, FailedRegistrationsOnlyChangeTheResult)
{
	// The last argument ties the fault to one menu id, so the other menus register normally.
	acstub::InjectFault ("ACAPI_MenuItem_RegisterMenu", APIERR_GENERAL, acstub::FaultMode::Next, 1, "32001");
	acstub::InjectFault ("ACAPI_MenuItem_InstallMenuHandler", APIERR_GENERAL, acstub::FaultMode::Next, 1, "32003");
	acstub::InjectFault ("ACAPI_RegisterModelessWindow", APIERR_GENERAL);
	StartAddOn ();
	EXPECT_NE (runState.registerResult, NoError);
	EXPECT_NE (runState.initializeResult, NoError);
	// One of the ten menus was refused, which leaves nine. The failed handler of 32003 does not
	// take its menu away, and the command looked up next shows that initialization carries on
	// after a failure.
	EXPECT_EQ (acstub::GetMenus ().size (), 9u);
	EXPECT_NE (acstub::FindAddOnCommand ("OrvakCommand", "GenerateDocumentation"), nullptr);
}

TEST_F (EntryPointTest, RefusedCommandIsReportedAndStillDocumented)
{
	acstub::InjectFault ("ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler", APIERR_NOTSUPPORTED,
						 acstub::FaultMode::Next, 1, "GenerateDocumentation");
	StartAddOn ();
	EXPECT_NE (runState.initializeResult, NoError);
	EXPECT_EQ (acstub::FindAddOnCommand ("OrvakCommand", "GenerateDocumentation"), nullptr);
	// The whole report is compared: one refused command gives one line, with the API error printed
	// as a signed number.
	EXPECT_EQ (acstub::GetReportLines (),
			   (std::vector<std::string> { "Orvak: the GenerateDocumentation command could not be registered (error -2130312313)." }));
}

TEST_F (EntryPointTest, AboutDialogShowsVersionAndPort)
{
	struct Case { std::optional<UInt16> port; std::string portText; };
	// The second round has no HTTP port at all, and the dialog then shows 0. Each round starts and
	// stops the add-on for itself.
	for (const Case& c : { Case { UInt16 (19725), "19725" }, Case { std::nullopt, "0" } }) {
		acstub::SetHttpPort (c.port);
		StartAddOn ();
		acstub::ClearDialogs ();
		EXPECT_EQ (acstub::ChooseMenuItem (32001, 1), NoError);
		auto dialogs = acstub::GetDialogs ();
		ASSERT_EQ (dialogs.size (), 1u);
		EXPECT_EQ (dialogs[0].resId, 32003);
		EXPECT_EQ (dialogs[0].response, 1);
		// The index is zero-based, so this is the fourth dialog item; version and port share it,
		// separated by a line break.
		EXPECT_EQ (dialogs[0].items[3].text, "Version 1.8.0\nArchicad JSON interface port: " + c.portText);
		StopAddOn ();
	}
}

TEST_F (EntryPointTest, PaletteMenuTogglesPaletteAndCheckMark)
{
	StartAddOn ();
	auto palettes = acstub::GetPalettes ();
	ASSERT_FALSE (palettes.empty ());
	EXPECT_FALSE (palettes[0].visible);

	// The first choice shows the palette and sets the check mark, the second undoes both.
	// Visibility and mark are checked together each time because they must not drift apart.
	EXPECT_EQ (acstub::ChooseMenuItem (32002, 1), NoError);
	EXPECT_TRUE (acstub::GetPalettes ()[0].visible);
	EXPECT_TRUE (acstub::IsMenuItemChecked (32002, 1));

	EXPECT_EQ (acstub::ChooseMenuItem (32002, 1), NoError);
	EXPECT_FALSE (acstub::GetPalettes ()[0].visible);
	EXPECT_FALSE (acstub::IsMenuItemChecked (32002, 1));

	// Single-item menus act on item 1 only; unknown menus do nothing.
	EXPECT_EQ (acstub::ChooseMenuItem (32002, 2), NoError);
	EXPECT_FALSE (acstub::GetPalettes ()[0].visible);
}

TEST_F (EntryPointTest, ShortcutMenusRunTheirSlotForAnyItem)
{
	StartAddOn ();
	// The menu decides the slot, not the item: item 7 of menu 32022 still reports slot 3.
	EXPECT_EQ (acstub::ChooseMenuItem (32022, 7), NoError);
	auto lines = acstub::GetReportLines ();
	ASSERT_EQ (lines.size (), 1u);
	EXPECT_EQ (lines[0], "----- Orvak Script Execution Report -----\nERROR: No script assigned to shortcut slot 3.");
	auto alerts = acstub::GetAlerts ();
	ASSERT_EQ (alerts.size (), 1u);
	EXPECT_EQ (alerts[0].kind, -1);
	EXPECT_EQ (alerts[0].detail, "No script assigned to shortcut slot 3.");
}

TEST_F (EntryPointTest, UpdateMenuWhileTheCheckRuns)
{
	LocalHttpServer server;
	// The held server keeps the check unfinished, so the menu is certain to be chosen while it
	// runs. Holding after StartAddOn could let the answer through first.
	server.Hold ();
	UseReleaseServer (server);
	StartAddOn ();
	acstub::AlertRecord alert = ChooseUpdateMenu ();
	EXPECT_EQ (alert.kind, -3);
	EXPECT_EQ (alert.title, "Orvak Update");
	EXPECT_EQ (alert.message, "Orvak is still checking GitHub for the latest release.");
	EXPECT_EQ (alert.detail, "Please try again in a moment.");
	EXPECT_EQ (alert.button1, "OK");
	EXPECT_EQ (alert.button2, "");
	server.Release ();
}

TEST_F (EntryPointTest, UpdateMenuAfterTheCheck)
{
	const std::string CouldNotCheck = "Orvak could not check GitHub for a newer release.";
	const std::string CheckAgainLater = "You are using Orvak 1.8.0. Orvak checks again the next time Archicad starts.";
	struct Case {
		std::string tag;
		std::vector<std::string> assets;
		short kind;
		std::string title, message, detail, button1;
		int status = 200;
	};
	// Has to name a level other than the running one: 29 when the tests run at level 30, otherwise
	// 30.
	const std::string otherVersionAsset = TestApiLevel () == 30 ? "Orvak_AC29_Mac.zip" : "Orvak_AC30_Mac.zip";
	// The tag is shown as published, with its "v" if it has one. The offer row lists the installer
	// besides the add-on's own asset. In the 503 row the body announces 1.9.0 all the same, which
	// proves that the body of a failed answer is not used.
	const std::vector<Case> cases = {
		{ "1.8.0", { OwnAssetName () }, -3, "Orvak Update", "Orvak 1.8.0 is the latest release.", "", "OK" },
		{ "v1.9.0", { otherVersionAsset }, -3, "Orvak Update",
		  "Orvak v1.9.0 is available, but not yet for Archicad " + std::to_string (TestApiLevel ()) + ".", "You are using Orvak 1.8.0.", "OK" },
		{ "1.9.0", { OwnAssetName (), "OrvakInstaller_Mac.zip" }, -2, "Orvak Update",
		  "You are using Orvak 1.8.0. Orvak 1.9.0 is available.", "Archicad quits while the installer runs. Save your work before you continue.", "Update" },
		// A check that learned nothing says so, never that this is the latest release.
		{ "1.9.0", { OwnAssetName () }, -3, "Orvak Update", CouldNotCheck, CheckAgainLater, "OK", 503 },
		{ "1.8.0", {}, -3, "Orvak Update", CouldNotCheck, CheckAgainLater, "OK", 404 },
	};
	for (const Case& c : cases) {
		LocalHttpServer server;
		server.Answer (ReleasePath, { c.status, ReleaseBody (c.tag, c.assets) });
		UseReleaseServer (server);
		StartAddOn ();
		// Without this wait the menu could still find the check running and show that message
		// instead of the result.
		WaitForReleaseCheck ();
		acstub::ScriptAlertAnswer (2);	// declines the update offer
		acstub::AlertRecord alert = ChooseUpdateMenu ();
		EXPECT_EQ (alert.kind, c.kind) << c.tag;
		EXPECT_EQ (alert.title, c.title) << c.tag;
		EXPECT_EQ (alert.message, c.message) << c.tag;
		EXPECT_EQ (alert.detail, c.detail) << c.tag;
		EXPECT_EQ (alert.button1, c.button1) << c.tag;
		// Declining the offer must end the matter, with no second alert after it.
		EXPECT_EQ (acstub::GetAlerts ().size (), 1u) << c.tag;
		StopAddOn ();
		acstub::ClearAlerts ();
	}
}

TEST_F (EntryPointTest, ReleaseCheckEndsBeforeUnload)
{
	LocalHttpServer server;
	server.Answer (ReleasePath, { 200, ReleaseBody ("1.9.0", { OwnAssetName () }) });
	server.Hold ();
	UseReleaseServer (server);
	StartAddOn ();
	// The release comes from a second thread because StopAddOn occupies this one while the request
	// is still held. The delay of 100 ms lets the unloading begin first.
	std::thread releaser ([&] { std::this_thread::sleep_for (std::chrono::milliseconds (100)); server.Release (); });
	StopAddOn ();
	// The lambda refers to the local server, so the thread must end before the server is
	// destroyed; destroying a joinable std::thread would also terminate the program.
	releaser.join ();
	// Nothing of the unloaded module may be left on the main loop.
	EXPECT_EQ (acstub::RunPendingTasks (), 0);
}

TEST_F (EntryPointTest, ProjectEventsReleaseElementStates)
{
	StartAddOn ();
	// No state has been captured here, so both events must pass without a line in the report.
	acstub::FireProjectEvent (APINotify_Open);
	acstub::FireProjectEvent (APINotify_Save);
	EXPECT_TRUE (acstub::GetReportLines ().empty ());
}

TEST_F (EntryPointTest, DialogAutoCloseFromEnvironment)
{
	for (const char* value : { "true", "TRUE", "1" }) {
		setenv ("ORVAK_DIALOG_AUTOCLOSE", value, 1);
		StartAddOn ();
		// Just the exact lower-case "true" switches auto-close on; "TRUE" and "1" leave it off.
		// The variable is set before each start.
		EXPECT_EQ (DGIsAutoCloseEnabled (), std::string (value) == "true") << value;
		StopAddOn ();
		// The dialog setting outlives the add-on, so it is reset by hand. Otherwise the "TRUE"
		// round would inherit it from the "true" round.
		DGDisableAutoClose ();
	}
	unsetenv ("ORVAK_DIALOG_AUTOCLOSE");
}
