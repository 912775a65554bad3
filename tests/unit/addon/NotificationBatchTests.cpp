// The notification hub's batches and their sender threads, driven in-process: the batches that
// only creation commands open, and the sender threads no module exposes.
#include "LocalHttpServer.hpp"
#include "DirectExecution.hpp"
#include "TestJson.hpp"
#include "TestRun.hpp"
#include "Commands/Element/Listing/ListingCommands.hpp"
#include "Commands/Element/Common/ElementEventBatch.hpp"
#include "Services/ElementNotificationHub.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DebugOutput.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserActions.hpp"

#include <filesystem>

#include <unistd.h>

namespace {

using nlohmann::json;
using TestJson::Success;
using TestJson::Text;
using TestJson::UnknownGuid;

json BatchEvent (const API_Guid& guid, const char* type)
{
	return { { "elementId", { { "guid", Text (guid) } } }, { "elementType", type } };
}

json BatchBody (const RecordedRequest& request)
{
	return json::parse (request.body);
}

// The top-level keys of a message in the order they were sent.
std::vector<std::string> BatchKeysOf (const RecordedRequest& request)
{
	const nlohmann::ordered_json message = nlohmann::ordered_json::parse (request.body);
	std::vector<std::string> keys;
	for (const auto& [key, value] : message.items ())
		keys.push_back (key);
	return keys;
}

API_Guid DrawBatchWall (double x = 0.0)
{
	API_Guid guid = APINULLGuid;
	EXPECT_EQ (acstub::UserDrawWall ({ x, 0.0 }, { x + 4.0, 0.0 }, 0.3, 3.0, 0, &guid), "");
	return guid;
}

class NotificationBatchTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetMainVersion (UInt16 (TestApiLevel ()));
		dataFolder = std::filesystem::temp_directory_path () / ("orvak-batches-" + std::to_string (::getpid ()));
		acstub::SetDataFolder (dataFolder.string ());
	}

	void TearDown () override
	{
		// The hub holds its clients until it is released, as the module's FreeData does.
		ElementNotificationHub::Release ();
		acstub::ClearDebugOutput ();
		acstub::ResetStandIn ();
		std::error_code ec;
		std::filesystem::remove_all (dataFolder, ec);
	}

	static json Client (const LocalHttpServer& server, json flags = json::object ())
	{
		flags["host"] = "127.0.0.1";
		flags["port"] = server.Port ();
		return flags;
	}

	static json SetClient (const json& parameters) { return ExecuteDirectly<AddElementNotificationClientCommand> (parameters); }
	static json RemoveClient (const json& parameters) { return ExecuteDirectly<RemoveElementNotificationClientCommand> (parameters); }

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

	std::filesystem::path dataFolder;
};

TEST_F (NotificationBatchTest, ABatchClassifiesNotificationIds)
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
			list.push_back (BatchEvent (guids[id], "Slab"));
		return list;
	};
	const std::vector<RecordedRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 1u) << "one request for the whole batch";
	EXPECT_EQ (BatchBody (requests[0]), json ({ { "newElements", events ({ 1, 2, 13, 14 }) },
										   { "changedElements", events ({ 3, 4, 12, 15, 17, 18 }) },
										   { "deletedElements", events ({ 5, 11, 16 }) } }));
	EXPECT_EQ (BatchKeysOf (requests[0]), (std::vector<std::string> { "newElements", "changedElements", "deletedElements" }));
}

TEST_F (NotificationBatchTest, EachClientGetsTheKindsItChose)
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
	EXPECT_EQ (BatchBody (all.Requests ()[0]), json ({ { "newElements", { BatchEvent (walls[0], "Wall"), BatchEvent (walls[1], "Wall"), BatchEvent (walls[2], "Wall") } },
												  { "changedElements", { BatchEvent (walls[0], "Wall") } } }));
	ASSERT_EQ (modifications.Requests ().size (), 1u);
	EXPECT_EQ (BatchBody (modifications.Requests ()[0]), json ({ { "changedElements", { BatchEvent (walls[0], "Wall") } } }));
	EXPECT_TRUE (nothing.Requests ().empty ());
}

TEST_F (NotificationBatchTest, OpeningABatchSendsTheOneStillOpen)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	const API_Guid first = DrawBatchWall (), second = DrawBatchWall (5.0);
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
	std::vector<json> bodies { BatchBody (requests[2]), BatchBody (requests[3]) };
	const json firstBatch = { { "deletedElements", { BatchEvent (first, "Wall") } } };
	const json secondBatch = { { "deletedElements", { BatchEvent (second, "Wall") } } };
	// Two sender threads: either may post first.
	EXPECT_TRUE ((bodies[0] == firstBatch && bodies[1] == secondBatch) || (bodies[0] == secondBatch && bodies[1] == firstBatch));
}

TEST_F (NotificationBatchTest, ABatchGoesToTheClientsOfTheMomentItClosed)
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
	EXPECT_EQ (BatchBody (removed.Requests ()[0]), json ({ { "newElements", { BatchEvent (UnknownGuid, "Line") } } }));
	EXPECT_TRUE (added.Requests ().empty ()) << "added after the batch closed";
}

TEST_F (NotificationBatchTest, SendersRunSideBySideAndAreAllWaitedFor)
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

// Creation commands open a batch whether anyone listens or not: with nobody to tell, and for a
// batch that heard of nothing, no thread starts.
TEST_F (NotificationBatchTest, ABatchStartsNoSenderWithoutClientsOrEvents)
{
	OpenBatch ();
	Notify (APINotifyElement_New, UnknownGuid, API_WallID);
	CloseBatch ();
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	OpenBatch ();
	CloseBatch ();
	EXPECT_TRUE (acstub::GetCalls ("GS::Thread::Start").empty ());
	EXPECT_TRUE (server.Requests ().empty ());
}

TEST_F (NotificationBatchTest, ABatchIsSentFromTheCallerWhenNoThreadStarts)
{
	LocalHttpServer server;
	ASSERT_EQ (SetClient (Client (server)), Success ());
	acstub::InjectFault ("GS::Thread::Start", APIERR_GENERAL);
	OpenBatch ();
	Notify (APINotifyElement_New, UnknownGuid, API_WallID);
	CloseBatch ();

	ASSERT_EQ (server.Requests ().size (), 1u) << "posted before the batch call returned";
	EXPECT_EQ (BatchBody (server.Requests ()[0]), json ({ { "newElements", { BatchEvent (UnknownGuid, "Wall") } } }));
	EXPECT_EQ (ElementNotificationHub::RunningSenderCount (), 0u);
}

TEST_F (NotificationBatchTest, TheBatchScopeQueuesNewElementsAndClosesOnEveryWayOut)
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
	EXPECT_EQ (BatchBody (server.Requests ()[0]), json ({ { "newElements", { BatchEvent (UnknownGuid, "Column") } } }));
}

}
