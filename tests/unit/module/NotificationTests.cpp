// Element notification clients: registration through the JSON interface, what reaches a client
// over HTTP for the user's changes, and the batches that sender threads post.
#include "AddOnFixture.hpp"
#include "Services/ElementNotificationHub.hpp"
#include "LocalHttpServer.hpp"
#include "Commands/Element/ElementCommands.hpp"
#include "Commands/Element/NotificationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/DebugOutput.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"
#include "StandIn/UserActions.hpp"

#include <algorithm>

namespace {

using nlohmann::json;

const API_Guid UnknownGuid = APIGuidFromString ("0badf00d-0000-4000-8000-000000000001");
// Port 9 (discard) is served by nobody on this machine: every connection is refused.
constexpr int DeadPort = 9;

std::string Text (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

json Event (const API_Guid& guid, const char* type)
{
	return { { "elementId", { { "guid", Text (guid) } } }, { "elementType", type } };
}

json Success ()
{
	return { { "success", true } };
}

json Failure (const char* message)
{
	return { { "success", false }, { "error", { { "code", APIERR_BADPARS }, { "message", message } } } };
}

json Body (const RecordedRequest& request)
{
	return json::parse (request.body);
}

// The top-level keys of a message in the order they were sent.
std::vector<std::string> KeysOf (const RecordedRequest& request)
{
	const nlohmann::ordered_json message = nlohmann::ordered_json::parse (request.body);
	std::vector<std::string> keys;
	for (const auto& [key, value] : message.items ())
		keys.push_back (key);
	return keys;
}

API_Guid DrawWall (double x = 0.0)
{
	API_Guid guid = APINULLGuid;
	EXPECT_EQ (acstub::UserDrawWall ({ x, 0.0 }, { x + 4.0, 0.0 }, 0.3, 3.0, 0, &guid), "");
	return guid;
}

class NotificationTest : public AddOnFixture {
protected:
	void TearDown () override
	{
		// The hub linked into the tests holds its clients until it is released, as the module does at FreeData.
		ElementNotificationHub::Release ();
		acstub::ClearTeamworkMembers ();
		acstub::ClearDebugOutput ();
		AddOnFixture::TearDown ();
	}

	static json Client (const LocalHttpServer& server, json flags = json::object ())
	{
		flags["host"] = "127.0.0.1";
		flags["port"] = server.Port ();
		return flags;
	}

	// The hub linked into the tests, without the module: for the batches that only creation
	// commands open, and for looking at the sender threads.
	template <typename Command>
	static json Run (const json& parameters)
	{
		GS::ObjectState input;
		EXPECT_TRUE (GS::ObjectStateFromJSON (parameters.dump (), input));
		GS::ProcessControl processControl;
		return json::parse (GS::ObjectStateToJSON (Command ().Execute (input, processControl)));
	}

	static json SetClient (const json& parameters) { return Run<AddElementNotificationClientCommand> (parameters); }
	static json RemoveClient (const json& parameters) { return Run<RemoveElementNotificationClientCommand> (parameters); }

	static void Notify (Int32 notificationId, const API_Guid& guid = APINULLGuid, API_ElemTypeID type = API_ZombieElemID)
	{
		API_NotifyElementType record {};
		record.notifID = static_cast<API_ElementDBEventID> (notificationId);
		record.elemHead.guid = guid;
		record.elemHead.type = API_ElemType (type);
		AddElementNotificationClientCommand::ElementEventHandlerProc (&record);
	}

	static void OpenBatch () { Notify (-1); }
	static void CloseBatch () { Notify (-2); }
};

// ---- registration --------------------------------------------------------------------------------

TEST_F (NotificationTest, RefusedParametersChangeNothing)
{
	StartAddOn ();
	const char* const invalidPort = "Invalid port number.";
	const char* const invalidHost = "Invalid 'host' parameter: it must be a host name, an IPv4 address or a bracketed IPv6 address.";
	struct Case {
		json        parameters;
		const char* message;
	};
	const Case cases[] = {
		{ { { "port", 0 } }, invalidPort },
		{ { { "port", -1 } }, invalidPort },
		{ { { "port", 65536 } }, invalidPort },
		{ { { "port", 4294967297LL } }, invalidPort },	// would wrap to 1 as a 32-bit integer
		{ { { "port", 80 }, { "host", "" } }, invalidHost },
		{ { { "port", 80 }, { "host", "evil.example/path?x=" } }, invalidHost },
		{ { { "port", 80 }, { "host", "user@localhost" } }, invalidHost },
		{ { { "port", 80 }, { "host", "localhost:8080" } }, invalidHost },
		{ { { "port", 80 }, { "host", "local host" } }, invalidHost },
		{ { { "port", 80 }, { "host", "localhost\r\nX: y" } }, invalidHost },
		{ { { "port", 80 }, { "host", "-leading.example" } }, invalidHost },
		{ { { "port", 80 }, { "host", "trailing-.example" } }, invalidHost },
		{ { { "port", 80 }, { "host", "under_score.example" } }, invalidHost },
		{ { { "port", 80 }, { "host", std::string (64, 'a') + ".example" } }, invalidHost },
		{ { { "port", 80 }, { "host", "1.2.3" } }, invalidHost },
		{ { { "port", 80 }, { "host", "256.0.0.1" } }, invalidHost },
		{ { { "port", 80 }, { "host", "127.000.0.1" } }, invalidHost },
		{ { { "port", 80 }, { "host", "::1" } }, invalidHost },
		{ { { "port", 80 }, { "host", "[::1" } }, invalidHost },
		{ { { "port", 80 }, { "host", "[fe80::1%eth0]" } }, invalidHost },
		{ { { "port", 80 }, { "host", "[not:an:address]" } }, invalidHost },
		{ { { "port", 80 }, { "host", "h\xC3\xB4te.example" } }, invalidHost },
	};
	for (const Case& c : cases) {
		EXPECT_EQ (Execute ("SetElementNotificationClient", c.parameters), Failure (c.message)) << c.parameters.dump ();
		EXPECT_EQ (Execute ("RemoveElementNotificationClient", c.parameters), Failure (c.message)) << c.parameters.dump ();
	}
	// Archicad's schema check refuses a missing port before the command runs.
	for (const json& parameters : { json::object (), json ({ { "host", "localhost" } }) }) {
		EXPECT_EQ (SetClient (parameters), Failure ("Port number is required.")) << parameters.dump ();
		EXPECT_EQ (RemoveClient (parameters), Failure ("Port number is required.")) << parameters.dump ();
	}
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Element_CatchNewElement").empty ()) << "nothing was registered";
}

TEST_F (NotificationTest, ClientsAreKeyedByHostTextAndPort)
{
	StartAddOn ();
	for (const char* host : { "localhost", "127.0.0.1", "[::1]", "[2001:db8::7]", "build-server.example.org", "a1" }) {
		EXPECT_EQ (Execute ("SetElementNotificationClient", { { "host", host }, { "port", 8080 } }), Success ()) << host;
		EXPECT_EQ (Execute ("SetElementNotificationClient", { { "host", host }, { "port", 8080 } }), Success ()) << host;
	}
	// Registered without "host": the loopback name, a key of its own beside the numeric address.
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "port", 8080 } }), Success ());
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "host", "localhost" }, { "port", 8080 } }),
			   Failure ("No such notification client registered."));
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "host", "127.0.0.1" }, { "port", 8080 } }), Success ());
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "host", "127.0.0.1" }, { "port", 8081 } }),
			   Failure ("No such notification client registered."));
}

// ---- what a client receives for the user's changes --------------------------------------------------

TEST_F (NotificationTest, UserChangesArePostedAsTheyHappen)
{
	LocalHttpServer server;
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server)), Success ());

	const API_Guid wall = DrawWall ();
	ASSERT_TRUE (server.WaitForRequests (1));
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 1.0 }), "");
	ASSERT_TRUE (server.WaitForRequests (2));
	ASSERT_EQ (acstub::UserDeleteElement (wall), "");
	ASSERT_TRUE (server.WaitForRequests (3));

	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 3u);
	const char* const kinds[] = { "newElements", "changedElements", "deletedElements" };
	for (size_t i = 0; i < 3; ++i) {
		const RecordedRequest& request = requests[i];
		EXPECT_EQ (request.method, "POST");
		EXPECT_EQ (request.path, "/element_notification");
		EXPECT_EQ (request.headers.at ("Content-Type"), "application/json");
		EXPECT_EQ (request.headers.at ("Content-Length"), std::to_string (request.body.size ()));
		EXPECT_EQ (request.body.back (), '\n');
		EXPECT_EQ (Body (request), json ({ { kinds[i], { Event (wall, "Wall") } } }));
	}
}

TEST_F (NotificationTest, ChangingAClientsChoicesKeepsOneClient)
{
	LocalHttpServer server;
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server)), Success ());
	// The loopback name and the numeric address of the same server are two clients.
	ASSERT_EQ (Execute ("SetElementNotificationClient", { { "host", "localhost" }, { "port", server.Port () } }), Success ());
	DrawWall ();
	ASSERT_TRUE (server.WaitForRequests (2));

	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server, { { "notifyOnNewElement", false } })), Success ());
	ASSERT_EQ (Execute ("RemoveElementNotificationClient", { { "port", server.Port () } }), Success ());
	const API_Guid wall = DrawWall (10.0);
	ASSERT_EQ (acstub::UserMoveElement (wall, { 0.0, 2.0 }), "");
	ASSERT_TRUE (server.WaitForRequests (3));

	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 3u) << "no new-element request after the second registration";
	EXPECT_EQ (Body (requests[2]), json ({ { "changedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, ModificationsOnlyClientHearsOfElementsTheUserMakesLater)
{
	LocalHttpServer server;
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient",
						Client (server, { { "notifyOnNewElement", false }, { "notifyOnReservationChanges", false } })), Success ());

	const API_Guid wall = DrawWall ();
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 0.0 }), "");
	ASSERT_EQ (acstub::UserDeleteElement (wall), "");
	ASSERT_TRUE (server.WaitForRequests (2));

	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 2u);
	EXPECT_EQ (Body (requests[0]), json ({ { "changedElements", { Event (wall, "Wall") } } }));
	EXPECT_EQ (Body (requests[1]), json ({ { "deletedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, ElementsOfAnOpenedOrNewProjectAreObserved)
{
	LocalHttpServer server;
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	const std::string file = (TempFolder () / "project.json").string ();
	ASSERT_EQ (acstub::SaveProjectFile (file), "");
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server, { { "notifyOnNewElement", false } })), Success ());

	ASSERT_TRUE (Request ({ { "command", "Host.OpenProject" }, { "parameters", { { "path", file } } } })["succeeded"]);
	ASSERT_EQ (acstub::UserMoveElement (column, { 1.0, 0.0 }), "");
	ASSERT_TRUE (server.WaitForRequests (1)) << "the reopened project's column is observed";
	EXPECT_EQ (Body (server.Requests ()[0]), json ({ { "changedElements", { Event (column, "Column") } } }));

	ASSERT_TRUE (Request ({ { "command", "Host.NewProject" } })["succeeded"]);
	const API_Guid wall = DrawWall ();
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 0.0 }), "");
	ASSERT_TRUE (server.WaitForRequests (2));
	EXPECT_EQ (Body (server.Requests ()[1]), json ({ { "changedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, ReservationChangesNameTheMember)
{
	LocalHttpServer server;
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 3, 0 }, 0.3, 3.0);
	acstub::SetTeamworkMember (7, "Zo\xC3\xAB \xC3\x9Cnal");
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server)), Success ());

	acstub::FireReservationChange ({ { wall, 7 }, { UnknownGuid, 7 } }, { wall });
	ASSERT_TRUE (server.WaitForRequests (3));

	const std::vector<RecordedRequest> requests = server.Requests ();
	json reserved = Event (wall, "Wall");
	reserved["reservedBy"] = "Zo\xC3\xAB \xC3\x9Cnal";
	EXPECT_EQ (Body (requests[0]), json ({ { "reservedElements", { reserved } } }));
	EXPECT_NE (requests[0].body.find ("Zo\xC3\xAB \xC3\x9Cnal"), std::string::npos) << "sent whole, as UTF-8";
	EXPECT_EQ (requests[0].headers.at ("Content-Length"), std::to_string (requests[0].body.size ()));
	EXPECT_EQ (Body (requests[1])["reservedElements"][0]["elementType"], "Unknown") << "a header that cannot be read";
	EXPECT_EQ (Body (requests[2]), json ({ { "releasedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, AnUnreachableClientDoesNotKeepTheOthersWaiting)
{
	LocalHttpServer server;
	StartAddOn ();
	// Keys order the clients: the dead one ("http://127.0.0.1:9/") is tried first.
	ASSERT_EQ (Execute ("SetElementNotificationClient", { { "host", "127.0.0.1" }, { "port", DeadPort } }), Success ());
	ASSERT_EQ (Execute ("SetElementNotificationClient", { { "host", "localhost" }, { "port", server.Port () } }), Success ());

	const API_Guid wall = DrawWall ();
	ASSERT_TRUE (server.WaitForRequests (1));
	EXPECT_EQ (Body (server.Requests ()[0]), json ({ { "newElements", { Event (wall, "Wall") } } }));
	const std::vector<std::string> debugLines = acstub::GetDebugOutput ();
	EXPECT_TRUE (std::any_of (debugLines.begin (), debugLines.end (), [] (const std::string& line) {
		return line.find ("http://127.0.0.1:9/") != std::string::npos;
	}));
}

TEST_F (NotificationTest, NothingReachesTheModuleAfterItIsUnloaded)
{
	LocalHttpServer server;
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 3, 0 }, 0.3, 3.0);
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server)), Success ());
	StopAddOn ();

	// Handlers left installed would now point into unloaded code.
	DrawWall ();
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 0.0 }), "");
	acstub::FireReservationChange ({ { wall, 1 } }, {});
	EXPECT_TRUE (server.Requests ().empty ());
}

// ---- batches and their sender threads ------------------------------------------------------------

TEST_F (NotificationTest, ABatchClassifiesNotificationIds)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	std::vector<API_Guid> guids;
	OpenBatch ();
	for (Int32 id = 0; id <= 19; ++id) {
		guids.push_back (GSGuid2APIGuid (GS::Guid::Generate ()));
		Notify (id, guids.back (), API_SlabID);
	}
	CloseBatch ();
	ElementNotificationHub::WaitForSenders ();

	auto events = [&] (std::initializer_list<Int32> ids) {
		json list = json::array ();
		for (Int32 id : ids)
			list.push_back (Event (guids[id], "Slab"));
		return list;
	};
	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 1u) << "one request for the whole batch";
	EXPECT_EQ (Body (requests[0]), json ({ { "newElements", events ({ 1, 2, 13, 14 }) },
										   { "changedElements", events ({ 3, 4, 12, 15, 17, 18 }) },
										   { "deletedElements", events ({ 5, 11, 16 }) } }));
	EXPECT_EQ (KeysOf (requests[0]), (std::vector<std::string> { "newElements", "changedElements", "deletedElements" }));
}

TEST_F (NotificationTest, EachClientGetsTheKindsItChose)
{
	LocalHttpServer all, modifications, nothing;
	ASSERT_EQ (SetClient (Client (all)), Success ());
	ASSERT_EQ (SetClient (Client (modifications, { { "notifyOnNewElement", false } })), Success ());
	ASSERT_EQ (SetClient (Client (nothing, { { "notifyOnNewElement", false }, { "notifyOnModificationOfAnElement", false },
											 { "notifyOnReservationChanges", false } })), Success ());
	const API_Guid walls[] = { acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3), acstub::AddWall ({ 0, 1 }, { 1, 1 }, 0.3, 3),
							   acstub::AddWall ({ 0, 2 }, { 1, 2 }, 0.3, 3) };
	OpenBatch ();
	for (const API_Guid& wall : walls)
		Notify (APINotifyElement_New, wall, API_WallID);
	Notify (APINotifyElement_Change, walls[0], API_WallID);
	CloseBatch ();
	// A batch without events starts a sender that sends nothing.
	OpenBatch ();
	CloseBatch ();
	ElementNotificationHub::WaitForSenders ();

	ASSERT_EQ (all.Requests ().size (), 1u);
	EXPECT_EQ (Body (all.Requests ()[0]), json ({ { "newElements", { Event (walls[0], "Wall"), Event (walls[1], "Wall"), Event (walls[2], "Wall") } },
												  { "changedElements", { Event (walls[0], "Wall") } } }));
	ASSERT_EQ (modifications.Requests ().size (), 1u);
	EXPECT_EQ (Body (modifications.Requests ()[0]), json ({ { "changedElements", { Event (walls[0], "Wall") } } }));
	EXPECT_TRUE (nothing.Requests ().empty ());
}

TEST_F (NotificationTest, OpeningABatchSendsTheOneStillOpen)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	const API_Guid first = DrawWall (), second = DrawWall (5.0);
	ASSERT_TRUE (server.WaitForRequests (2)) << "outside a batch each event is sent at once";

	OpenBatch ();
	Notify (APINotifyElement_Delete, first, API_WallID);
	OpenBatch ();
	Notify (APINotifyElement_Delete, second, API_WallID);
	CloseBatch ();
	CloseBatch ();	// no batch open: nothing happens
	ElementNotificationHub::WaitForSenders ();

	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 4u);
	std::vector<json> bodies { Body (requests[2]), Body (requests[3]) };
	const json firstBatch = { { "deletedElements", { Event (first, "Wall") } } };
	const json secondBatch = { { "deletedElements", { Event (second, "Wall") } } };
	// Two sender threads: either may post first.
	EXPECT_TRUE ((bodies[0] == firstBatch && bodies[1] == secondBatch) || (bodies[0] == secondBatch && bodies[1] == firstBatch));
}

TEST_F (NotificationTest, ABatchGoesToTheClientsOfTheMomentItClosed)
{
	LocalHttpServer slow, removed, added;
	// Key order puts "http://127.0.0.1:..." before "http://localhost:...": slow is posted to first.
	ASSERT_EQ (SetClient (Client (slow)), Success ());
	ASSERT_EQ (SetClient ({ { "host", "localhost" }, { "port", removed.Port () } }), Success ());
	slow.Hold ();
	OpenBatch ();
	Notify (APINotifyElement_New, UnknownGuid, API_LineID);
	CloseBatch ();

	ASSERT_TRUE (slow.WaitForRequests (1));
	ASSERT_EQ (RemoveClient ({ { "host", "localhost" }, { "port", removed.Port () } }), Success ());
	ASSERT_EQ (SetClient (Client (added)), Success ());
	slow.Release ();
	ElementNotificationHub::WaitForSenders ();

	ASSERT_EQ (removed.Requests ().size (), 1u) << "removed after the batch closed";
	EXPECT_EQ (Body (removed.Requests ()[0]), json ({ { "newElements", { Event (UnknownGuid, "Line") } } }));
	EXPECT_TRUE (added.Requests ().empty ()) << "added after the batch closed";
}

TEST_F (NotificationTest, SendersRunSideBySideAndAreAllWaitedFor)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	server.Hold ();
	for (int batch = 0; batch < 2; ++batch) {
		OpenBatch ();
		Notify (APINotifyElement_New, UnknownGuid, API_WallID);
		CloseBatch ();
	}
	// The first sender is still waiting for its answer: the second did not replace or wait for it.
	EXPECT_EQ (ElementNotificationHub::RunningSenderCount (), 2u);
	EXPECT_TRUE (server.WaitForRequests (2));
	for (const acstub::CallRecord& start : acstub::GetCalls ("GS::Thread::Start"))
		EXPECT_EQ (start.key, "ElementNotifications");

	ElementNotificationHub::Release ();
	EXPECT_EQ (ElementNotificationHub::RunningSenderCount (), 0u);
	server.Release ();
}

TEST_F (NotificationTest, ABatchIsSentFromTheCallerWhenNoThreadStarts)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	acstub::InjectFault ("GS::Thread::Start", APIERR_GENERAL);
	OpenBatch ();
	Notify (APINotifyElement_New, UnknownGuid, API_WallID);
	CloseBatch ();

	ASSERT_EQ (server.Requests ().size (), 1u) << "posted before the batch call returned";
	EXPECT_EQ (Body (server.Requests ()[0]), json ({ { "newElements", { Event (UnknownGuid, "Wall") } } }));
	EXPECT_EQ (ElementNotificationHub::RunningSenderCount (), 0u);
}

TEST_F (NotificationTest, TheBatchScopeQueuesNewElementsAndClosesOnEveryWayOut)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	API_Elem_Head header {};
	header.guid = UnknownGuid;
	header.type = API_ElemType (API_ColumnID);
	try {
		ElementEventBatch batch;
		batch.QueueNewElement (header);
		throw std::runtime_error ("the creation step failed");
	} catch (const std::runtime_error&) {
	}
	ElementNotificationHub::WaitForSenders ();
	ASSERT_EQ (server.Requests ().size (), 1u);
	EXPECT_EQ (Body (server.Requests ()[0]), json ({ { "newElements", { Event (UnknownGuid, "Column") } } }));
}

}
