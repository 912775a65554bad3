// Refusals and hangs the add-on must not hide: the drawing-order walk's errors aside, the
// notification client registration, the one project-event handler, a prompt unload while the
// release check hangs, and the first refusal as the start's result.
#include "AddOnFixture.hpp"
#include "LocalHttpServer.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserActions.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

using nlohmann::json;

constexpr const char* ReleasePath = "/repos/Fernholt/orvak-archicad-automation/releases/latest";

std::string GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// Builds the whole failed answer, so a comparison with it also catches a wrong message or an extra
// field.
json Refusal (GSErrCode code, const std::string& message)
{
	return { { "success", false }, { "error", { { "code", code }, { "message", message } } } };
}

// Refused calls are left out, because an attachment that was refused leaves nothing to detach.
size_t SucceededCalls (const char* function)
{
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls (function);
	return static_cast<size_t> (std::count_if (calls.begin (), calls.end (), [] (const acstub::CallRecord& call) { return call.result == NoError; }));
}

class MendedFaultTest : public AddOnFixture {
protected:
	void TearDown () override
	{
		AddOnFixture::TearDown ();
		// The variable belongs to the whole process and would otherwise redirect the release check
		// of later tests. Removing it is harmless when the test never set it.
		unsetenv ("ORVAK_GITHUB_API_URL");
	}

	// Host and port identify the client, so the same server can be registered, given new choices
	// and removed through this helper.
	json ClientOf (const LocalHttpServer& server, json choices = json::object ())
	{
		choices["host"] = "127.0.0.1";
		choices["port"] = server.Port ();
		return choices;
	}

	// Whether the hub, after all, tells the client of a change to the element and of a new wall.
	void ExpectClientHearsChanges (const LocalHttpServer& server, const API_Guid& element, size_t requestsBefore)
	{
		// requestsBefore is the number of requests the server has already received, and so also
		// the index of the one the move must cause. Waiting for it first keeps the lookup below
		// within range.
		ASSERT_EQ (acstub::UserMoveElement (element, { 1.0, 0.0 }), "");
		ASSERT_TRUE (server.WaitForRequests (requestsBefore + 1)) << "the change is posted";
		EXPECT_EQ (json::parse (server.Requests ()[requestsBefore].body)["changedElements"][0]["elementId"]["guid"], GuidText (element));
	}
};

}

// ---- SetElementNotificationClient ---------------------------------------------------------------

TEST_F (MendedFaultTest, RefusedEventRequestsLeaveTheClientUnregisteredAndAreAskedAgain)
{
	// Each row refuses the nth call of one function. The observer row refuses the second call, so
	// one element is already observed when the failure comes and has to be released again.
	const struct {
		const char* function;
		int         nth;
		const char* message;
	} cases[] = {
		{ "ACAPI_Element_CatchNewElement", 1, "Failed to catch the new elements." },
		{ "ACAPI_Element_GetElemList", 1, "Failed to observe the elements." },
		{ "ACAPI_Element_AttachObserver", 2, "Failed to observe the elements." },
		{ "ACAPI_Notification_CatchElementReservationChange", 1, "Failed to catch the reservation changes." },
		{ "ACAPI_Element_InstallElementObserver", 1, "Failed to install the element observer." },
	};
	// Two elements are needed, or there would be no second attachment to refuse.
	acstub::AddWall ({ 0, 0 }, { 3, 0 }, 0.3, 3.0);
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	for (const auto& c : cases) {
		SCOPED_TRACE (c.function);
		LocalHttpServer server;
		StartAddOn ();

		acstub::InjectFault (c.function, APIERR_REFUSEDCMD, acstub::FaultMode::Nth, c.nth);
		// The log is emptied here so that the counts below cover the refused command alone. In the
		// observer row that means one successful attachment and one detachment.
		acstub::ClearCallLog ();
		EXPECT_EQ (Execute ("SetElementNotificationClient", ClientOf (server)), Refusal (APIERR_REFUSEDCMD, c.message));
		EXPECT_EQ (SucceededCalls ("ACAPI_Element_AttachObserver"), SucceededCalls ("ACAPI_Element_DetachObserver"))
			<< "no observer is left behind for a client that is not there";
		// Removing the client must fail, which proves that the refused registration left no entry.
		EXPECT_EQ (Execute ("RemoveElementNotificationClient", ClientOf (server)),
				   Refusal (APIERR_BADPARS, "No such notification client registered."));

		acstub::ClearCallLog ();
		// The fault hits only its nth call and is used up by now, so the same request can succeed
		// without clearing it.
		ASSERT_EQ (Execute ("SetElementNotificationClient", ClientOf (server)), json ({ { "success", true } }));
		EXPECT_FALSE (acstub::GetCalls (c.function).empty ()) << "the refused request is made again";
		ExpectClientHearsChanges (server, column, 0);
		StopAddOn ();
		acstub::ClearFaults ();
	}
}

TEST_F (MendedFaultTest, RefusedNewChoicesKeepTheClientsFormerOnes)
{
	LocalHttpServer server;
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", ClientOf (server)), json ({ { "success", true } }));

	// Same address as before, but with changes to existing elements switched off.
	const json newElementsOnly = ClientOf (server, { { "notifyOnModificationOfAnElement", false }, { "notifyOnReservationChanges", false } });
	acstub::InjectFault ("ACAPI_Element_InstallElementObserver", APIERR_REFUSEDCMD);
	EXPECT_EQ (Execute ("SetElementNotificationClient", newElementsOnly), Refusal (APIERR_REFUSEDCMD, "Failed to install the element observer."));
	// Had the refused choices been kept, the move would not be posted and the wait for it would
	// fail.
	ExpectClientHearsChanges (server, column, 0);
}

// ---- the project-event handler ------------------------------------------------------------------

// Archicad keeps one handler per add-on: a second installation would silence the first service.
TEST_F (MendedFaultTest, OneProjectEventHandlerServesTheStatesAndTheHub)
{
	LocalHttpServer server;
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	StartAddOn ();
	EXPECT_EQ (acstub::GetCalls ("ACAPI_ProjectOperation_CatchProjectEvent").size (), 1u);
	ASSERT_EQ (Execute ("SetElementNotificationClient", ClientOf (server, { { "notifyOnNewElement", false } })), json ({ { "success", true } }));

	for (API_NotifyEventID event : { APINotify_Open, APINotify_New }) {
		SCOPED_TRACE (event);
		// The captured state shows whether the event reaches the state service, and the observer
		// calls show whether it reaches the notification hub. Both have to react to the one
		// handler.
		const json stateId = Execute ("CaptureElementState")["stateId"];
		acstub::ClearCallLog ();
		acstub::FireProjectEvent (event);

		// The default of true makes the check fail when the answer has no success field, so only
		// an explicit refusal counts.
		EXPECT_EQ (Execute ("ReleaseElementState", { { "stateId", stateId } }).value ("success", true), false) << "the state was released";
		const std::vector<acstub::CallRecord> attached = acstub::GetCalls ("ACAPI_Element_AttachObserver");
		EXPECT_TRUE (std::any_of (attached.begin (), attached.end (), [&] (const acstub::CallRecord& call) { return call.key == GuidText (column); }))
			<< "the project's elements are observed again";
	}

	// A real reopening forgets every observer: the client still hears of the reopened project's column.
	const std::string file = (TempFolder () / "project.json").string ();
	ASSERT_EQ (acstub::SaveProjectFile (file), "");
	ASSERT_EQ (acstub::OpenProjectFile (file), "");
	// The event is fired by hand after the file is opened, since it is what makes the add-on
	// observe the elements again.
	acstub::FireProjectEvent (APINotify_Open);
	ExpectClientHearsChanges (server, column, 0);
}

// ---- the release ----------------------------------------------------------------------------------

TEST_F (MendedFaultTest, UnloadCutsAReleaseCheckThatGetsNoAnswer)
{
	LocalHttpServer server;
	server.Answer (ReleasePath, { 200, R"({"tag_name": "9.9.9", "assets": []})" });
	// The answer is prepared but held back, so the check hangs in the middle of its request.
	server.Hold (ReleasePath);
	// Has to be set before the add-on starts, because the check begins with the start.
	setenv ("ORVAK_GITHUB_API_URL", server.BaseUrl ().c_str (), 1);
	StartAddOn ();
	// Without this wait the unload could come before the request was sent, and no hanging request
	// would be tested.
	ASSERT_TRUE (server.WaitForRequests (1)) << "the check's request is waiting for its answer";

	const auto begin = std::chrono::steady_clock::now ();
	StopAddOn ();
	EXPECT_LT (std::chrono::steady_clock::now () - begin, std::chrono::seconds (3)) << "the 15 s connection time-out was waited out";
	// No task may be left in the queue, as it would run after the module is gone.
	EXPECT_EQ (acstub::RunPendingTasks (), 0) << "a cut check reports nothing to the unloaded module";
}

// ---- the start's result ---------------------------------------------------------------------------

TEST_F (MendedFaultTest, TheFirstRefusalIsTheStartsResult)
{
	// The key narrows the fault to one call among several to the same function, such as one menu
	// or one command.
	struct Fault {
		const char* function;
		const char* key;
		GSErrCode   code;
	};
	// first and second follow the order in which the add-on makes the calls. The codes in a row
	// differ, so the result tells which of the two was kept: for two menus it must be
	// APIERR_BADPARS, not the later APIERR_NOTSUPPORTED.
	const struct {
		const char* tag;
		Fault       first;
		Fault       second;
		bool        atRegistration;		// RegisterInterface, else Initialize
	} cases[] = {
		{ "two menus", { "ACAPI_MenuItem_RegisterMenu", "32003", APIERR_BADPARS }, { "ACAPI_MenuItem_RegisterMenu", "32001", APIERR_NOTSUPPORTED }, true },
		{ "a menu handler, then a command", { "ACAPI_MenuItem_InstallMenuHandler", "32026", APIERR_NOTSUPPORTED },
		  { "ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler", "HighlightElements", APIERR_BADPARS }, false },
		{ "two commands", { "ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler", "GetSelectedElements", APIERR_BADPARS },
		  { "ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler", "HighlightElements", APIERR_NOTSUPPORTED }, false },
	};
	for (const auto& c : cases) {
		acstub::ClearFaults ();
		// The later fault goes in first: the order of injection must not decide.
		for (const Fault& fault : { c.second, c.first })
			acstub::InjectFault (fault.function, fault.code, acstub::FaultMode::Next, 1, fault.key);
		StartAddOn ();
		EXPECT_EQ (c.atRegistration ? runState.registerResult : runState.initializeResult, c.first.code) << c.tag;
		// Finding this command shows that the start went on after the refusals instead of stopping
		// at the first one.
		EXPECT_NE (acstub::FindAddOnCommand ("OrvakCommand", "GenerateDocumentation"), nullptr) << c.tag << ": every step still ran";
		StopAddOn ();
	}
}
