// The stand-in HTTP client's Cancel from another thread: the waiting caller throws at once.
#include "HTTP/Client.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {

using namespace HTTP::Client;
using HTTP::MessageHeader::Method;

// Answers nothing (or only a head and the start of a body) until it is destroyed; tells when a
// request has arrived, so that a cancel can be aimed at a request in flight.
class SilentServer {
public:
	SilentServer ()
	{
		server.Get ("/silent", [this] (const httplib::Request&, httplib::Response&) { Arrive (); Hold (); });
		server.Get ("/half", [this] (const httplib::Request&, httplib::Response& response) {
			response.set_chunked_content_provider ("text/plain", [this] (size_t, httplib::DataSink& sink) {
				sink.write ("part", 4);
				Arrive ();
				Hold ();
				return false;
			});
		});
		port = server.bind_to_any_port ("127.0.0.1");
		thread = std::thread ([this] { server.listen_after_bind (); });
		while (!server.is_running ())
			std::this_thread::yield ();
	}

	~SilentServer ()
	{
		{
			std::lock_guard lock (mutex);
			ending = true;
		}
		changed.notify_all ();
		server.stop ();
		thread.join ();
	}

	std::string Url () const { return "http://127.0.0.1:" + std::to_string (port); }

	bool WaitForArrival ()
	{
		std::unique_lock lock (mutex);
		return changed.wait_for (lock, std::chrono::seconds (10), [this] { return arrived; });
	}

private:
	void Arrive ()
	{
		std::lock_guard lock (mutex);
		arrived = true;
		changed.notify_all ();
	}

	void Hold ()
	{
		std::unique_lock lock (mutex);
		changed.wait (lock, [this] { return ending; });
	}

	httplib::Server server;
	std::thread thread;
	std::mutex mutex;
	std::condition_variable changed;
	bool arrived = false;
	bool ending = false;
	int port = 0;
};

}

TEST (HttpClientCancel, CutsTheRequestInFlightOrTheNextOne)
{
	enum class When { BeforeSend, WaitingForHead, ReadingBody };
	for (When when : { When::BeforeSend, When::WaitingForHead, When::ReadingBody }) {
		SCOPED_TRACE (static_cast<int> (when));
		SilentServer server;
		ClientConnection connection (GS::UniString (server.Url ()));
		connection.SetTimeout (15000);
		connection.Connect ();
		if (when == When::BeforeSend)
			connection.Cancel ();

		// The caller of a cut request must throw, never see a complete (empty or partial) body.
		auto exchange = std::async (std::launch::async, [&] {
			Request request (Method::Get, when == When::ReadingBody ? "/half" : "/silent");
			connection.Send (request);
			Response response;
			connection.BeginReceive (response).ReadAll ();
		});
		if (when != When::BeforeSend) {
			ASSERT_TRUE (server.WaitForArrival ());
			connection.Cancel ();
		}
		ASSERT_EQ (exchange.wait_for (std::chrono::seconds (3)), std::future_status::ready) << "the time-out was waited out";
		EXPECT_THROW (exchange.get (), CommunicationException);
	}
}
