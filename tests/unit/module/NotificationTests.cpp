// Element notification clients: registration through the JSON interface and what reaches a
// client over HTTP for the user's changes.
#include "AddOnFixture.hpp"
#include "LocalHttpServer.hpp"
#include "TestJson.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/DebugOutput.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"
#include "StandIn/UserActions.hpp"

#include <algorithm>

namespace {

using nlohmann::json;
using TestJson::Success;
using TestJson::Text;
using TestJson::UnknownGuid;

// Port 9 (discard) is served by nobody on this machine: every connection is refused.
constexpr int DeadPort = 9;

// The entry a client is expected to get for one element. Tests of reservations add the member's
// name to it.
json Event (const API_Guid& guid, const char* type)
{
	return { { "elementId", { { "guid", Text (guid) } } }, { "elementType", type } };
}

// The code is the same for each refusal expected here, so the message is what tells them apart.
json Failure (const char* message)
{
	return TestJson::FailedResult (APIERR_BADPARS, message);
}

// The newline that ends a body is plain whitespace to the parser. A body that is not JSON throws,
// which fails the test.
json Body (const RecordedRequest& request)
{
	return json::parse (request.body);
}

// Draws as the user does, unlike acstub::AddWall, which the tests use to set up elements
// beforehand. The wall runs four units along the x axis, so x = 10 gives one from 10 to 14, clear
// of the default wall from 0 to 4.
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
		acstub::ClearTeamworkMembers ();
		acstub::ClearDebugOutput ();
		AddOnFixture::TearDown ();
	}

	// The port is known only once the server runs, so it is read from the server each time. Host
	// and port replace whatever the flags held under those names; the rest of the flags pass
	// through unchanged.
	static json Client (const LocalHttpServer& server, json flags = json::object ())
	{
		flags["host"] = "127.0.0.1";
		flags["port"] = server.Port ();
		return flags;
	}
};

// ---- registration --------------------------------------------------------------------------------

TEST_F (NotificationTest, ClientsAreKeyedByHostTextAndPort)
{
	StartAddOn ();
	for (const char* host : { "localhost", "127.0.0.1", "[::1]", "[2001:db8::7]", "build-server.example.org", "a1" }) {
		EXPECT_EQ (Execute ("SetElementNotificationClient", { { "host", host }, { "port", 8080 } }), Success ()) << host;
		// Registering the same host and port again is accepted and makes no second entry: below, a
		// single removal is enough to make the next one fail.
		EXPECT_EQ (Execute ("SetElementNotificationClient", { { "host", host }, { "port", 8080 } }), Success ()) << host;
	}
	// Registered without "host": the loopback name, a key of its own beside the numeric address.
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "port", 8080 } }), Success ());
	// The removal without a host has already taken this entry, so the same client under its
	// spelled-out name is no longer found.
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "host", "localhost" }, { "port", 8080 } }),
			   Failure ("No such notification client registered."));
	EXPECT_EQ (Execute ("RemoveElementNotificationClient", { { "host", "127.0.0.1" }, { "port", 8080 } }), Success ());
	// The port is part of the key: this host was registered, but under 8080.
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
	// Waiting after each action before the next one makes the requests line up with the order of
	// the kinds checked below.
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
		// The length counts bytes and includes the newline that closes the body.
		EXPECT_EQ (request.headers.at ("Content-Length"), std::to_string (request.body.size ()));
		EXPECT_EQ (request.body.back (), '\n');
		// The whole object is compared, so a body that carried a second list beside the expected
		// one would fail.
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
	// Two clients lead to the same server, so one wall arrives there as two requests.
	DrawWall ();
	ASSERT_TRUE (server.WaitForRequests (2));

	// The same key with new flags replaces the earlier choices, and a flag left out does not
	// switch its kind off: changes are still told below.
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server, { { "notifyOnNewElement", false } })), Success ());
	ASSERT_EQ (Execute ("RemoveElementNotificationClient", { { "port", server.Port () } }), Success ());
	// From here on only the numeric client is left, and it no longer wants new elements. Drawing
	// this wall has to send nothing; the move that follows makes the third request.
	const API_Guid wall = DrawWall (10.0);
	ASSERT_EQ (acstub::UserMoveElement (wall, { 0.0, 2.0 }), "");
	ASSERT_TRUE (server.WaitForRequests (3));

	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 3u) << "no new-element request after the second registration";
	// Had the new wall been told, its request would have taken this third place ahead of the move.
	EXPECT_EQ (Body (requests[2]), json ({ { "changedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, ModificationsOnlyClientHearsOfElementsTheUserMakesLater)
{
	LocalHttpServer server;
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient",
						Client (server, { { "notifyOnNewElement", false }, { "notifyOnReservationChanges", false } })), Success ());

	const API_Guid wall = DrawWall ();
	// The client was not told of the wall, yet has to hear of its change. Leaving out the
	// new-element request must therefore not keep the add-on from observing the element.
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 0.0 }), "");
	ASSERT_EQ (acstub::UserDeleteElement (wall), "");
	ASSERT_TRUE (server.WaitForRequests (2));

	const std::vector<RecordedRequest> requests = server.Requests ();
	// Three actions and two requests: the drawing is the one left out.
	ASSERT_EQ (requests.size (), 2u);
	EXPECT_EQ (Body (requests[0]), json ({ { "changedElements", { Event (wall, "Wall") } } }));
	EXPECT_EQ (Body (requests[1]), json ({ { "deletedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, ElementsOfAnOpenedOrNewProjectAreObserved)
{
	LocalHttpServer server;
	// The column is saved before the add-on starts and keeps its guid in the file, so the same
	// guid can be moved after the project is opened again.
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	const std::string file = (TempFolder () / "project.json").string ();
	ASSERT_EQ (acstub::SaveProjectFile (file), "");
	StartAddOn ();
	// With new elements switched off, the requests counted below come from changes only.
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server, { { "notifyOnNewElement", false } })), Success ());

	const json opened = Request ({ { "command", "Host.OpenProject" }, { "parameters", { { "path", file } } } });
	ASSERT_TRUE (opened["succeeded"]) << opened;
	ASSERT_EQ (acstub::UserMoveElement (column, { 1.0, 0.0 }), "");
	// The drag takes the column's segment along, and the segment's change is told on its own.
	ASSERT_TRUE (server.WaitForRequests (2)) << "the reopened project's column is observed";
	{
		// The column and its segment may arrive in either order. One body has to be the column's
		// event, and whichever is left has to be the segment's.
		const std::vector<RecordedRequest> told = server.Requests ();
		const json first = Body (told[0]);
		const json second = Body (told[1]);
		const json columnEvent = json ({ { "changedElements", { Event (column, "Column") } } });
		EXPECT_TRUE (first == columnEvent || second == columnEvent) << first << second;
		EXPECT_EQ ((first == columnEvent ? second : first)["changedElements"][0]["elementType"], "ColumnSegment");
	}

	// A new project replaces the opened one, so this shows that observing goes on after a second
	// change of project. Drawing the wall sends nothing, which leaves the third request to the
	// move.
	ASSERT_TRUE (Request ({ { "command", "Host.NewProject" } })["succeeded"]);
	const API_Guid wall = DrawWall ();
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 0.0 }), "");
	ASSERT_TRUE (server.WaitForRequests (3));
	EXPECT_EQ (Body (server.Requests ()[2]), json ({ { "changedElements", { Event (wall, "Wall") } } }));
}

TEST_F (NotificationTest, ReservationChangesNameTheMember)
{
	LocalHttpServer server;
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 3, 0 }, 0.3, 3.0);
	// The name holds two characters of two bytes each, so its 8 characters take 10 bytes. That
	// makes a length counted in characters differ from one counted in bytes.
	acstub::SetTeamworkMember (7, "Zo\xC3\xAB \xC3\x9Cnal");
	StartAddOn ();
	ASSERT_EQ (Execute ("SetElementNotificationClient", Client (server)), Success ());

	// Two reservations and one release make three requests, since each element is told in a
	// request of its own. The unknown guid belongs to no element, but its reservation is still
	// passed on.
	acstub::FireReservationChange ({ { wall, 7 }, { UnknownGuid, 7 } }, { wall });
	ASSERT_TRUE (server.WaitForRequests (3));

	const std::vector<RecordedRequest> requests = server.Requests ();
	json reserved = Event (wall, "Wall");
	reserved["reservedBy"] = "Zo\xC3\xAB \xC3\x9Cnal";
	EXPECT_EQ (Body (requests[0]), json ({ { "reservedElements", { reserved } } }));
	// Parsing turns escaped and plain characters into the same text, so only a search in the raw
	// body shows that the bytes were sent as they are.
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
	// The dead client comes first, so by the time the live one has its request the failed attempt
	// is over. The debug lines can be read here without a further wait.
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
	// Together with the drawing before it and the reservation after it, this sets off each kind of
	// event a client could have asked for: new, changed and reserved elements.
	ASSERT_EQ (acstub::UserMoveElement (wall, { 1.0, 0.0 }), "");
	acstub::FireReservationChange ({ { wall, 1 } }, {});
	EXPECT_TRUE (server.Requests ().empty ());
}

}
