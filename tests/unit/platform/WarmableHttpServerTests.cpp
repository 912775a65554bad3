// The HTTP server that parses a canned request before it listens: no handler sees it, and first requests served side by side stay race-free.
#include "StandIn/WarmableHttpServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Holds every request in its handler until the expected number are inside at once, so that
// the requests are parsed by different workers of the library's pool.
class SideBySideServer {
public:
	explicit SideBySideServer (size_t together) : together (together)
	{
		server.set_pre_routing_handler ([this] (const httplib::Request&, httplib::Response&) {
			++preRouted;
			return httplib::Server::HandlerResponse::Unhandled;
		});
		auto handler = [this] (const httplib::Request& request, httplib::Response& response) {
			std::unique_lock lock (mutex);
			++inside;
			someoneInside.store (true, std::memory_order_relaxed);
			changed.notify_all ();
			const bool met = changed.wait_for (lock, std::chrono::seconds (10), [this] { return inside >= this->together; });
			response.set_content (met ? request.body : "alone", "text/plain");
		};
		server.Get (".*", handler);
		server.Post (".*", handler);
		port = server.bind_to_any_port ("127.0.0.1");
		server.ParseOneRequestHere ();
		thread = std::thread ([this] { server.listen_after_bind (); });
		while (!server.is_running ())
			std::this_thread::yield ();
	}

	~SideBySideServer ()
	{
		server.stop ();
		thread.join ();
	}

	bool WaitUntilInside (size_t count)
	{
		std::unique_lock lock (mutex);
		return changed.wait_for (lock, std::chrono::seconds (10), [&] { return inside >= count; });
	}

	// A relaxed load orders nothing, as a client in another process has no order with the server.
	void WaitUnorderedUntilSomeoneInside () const
	{
		const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (10);
		while (!someoneInside.load (std::memory_order_relaxed) && std::chrono::steady_clock::now () < deadline)
			std::this_thread::yield ();
	}

	size_t Inside ()
	{
		std::lock_guard lock (mutex);
		return inside;
	}

	int                 port = 0;
	std::atomic<size_t> preRouted { 0 };
	std::atomic<bool>   someoneInside { false };

private:
	acstub::WarmableHttpServer server;
	std::thread                thread;
	std::mutex                 mutex;
	std::condition_variable    changed;
	size_t                     inside = 0;
	const size_t               together;
};

// A client on a plain socket, connected at construction, that sends one request and reads the
// answer's body to the end.
class RawConnection {
public:
	explicit RawConnection (int port) : socket (::socket (AF_INET, SOCK_STREAM, 0))
	{
		sockaddr_in address {};
		address.sin_family = AF_INET;
		address.sin_port = htons (static_cast<uint16_t> (port));
		address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
		connected = ::connect (socket, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0;
	}
	~RawConnection () { ::close (socket); }

	std::string Exchange (const std::string& body)
	{
		if (!connected)
			return "not connected";
		const std::string request = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: text/plain\r\n"
			"Content-Length: " + std::to_string (body.size ()) + "\r\n\r\n" + body;
		if (::send (socket, request.data (), request.size (), MSG_NOSIGNAL) != static_cast<ssize_t> (request.size ()))
			return "not sent";
		std::string answer;
		char buffer[4096];
		for (ssize_t got; (got = ::recv (socket, buffer, sizeof (buffer), 0)) > 0;)
			answer.append (buffer, static_cast<size_t> (got));
		const size_t bodyStart = answer.find ("\r\n\r\n");
		return bodyStart == std::string::npos ? "no answer" : answer.substr (bodyStart + 4);
	}

private:
	int  socket;
	bool connected = false;
};

std::string PostFrom (int port, const std::string& body)
{
	httplib::Client client ("127.0.0.1", port);
	client.set_read_timeout (std::chrono::seconds (20));
	httplib::Result result = client.Post ("/", body, "text/plain");
	return result ? result->body : "no answer";
}

}

TEST (WarmableHttpServerTest, TheCannedRequestReachesNoHandler)
{
	SideBySideServer server (1);
	EXPECT_EQ (server.preRouted.load (), 0u);
	EXPECT_EQ (server.Inside (), 0u);
	EXPECT_EQ (PostFrom (server.port, "first"), "first");
	EXPECT_EQ (server.preRouted.load (), 1u);
	EXPECT_EQ (server.Inside (), 1u);
}

// The first request is parsed, and held, by one worker; the other clients, connected before
// it but sending only once it is inside its handler, are parsed by other workers. Without the
// canned parse before listening, the library's parser statics are built by the first worker and
// read by the others past a guard check the thread sanitizer cannot see, and it reports them.
TEST (WarmableHttpServerTest, FirstRequestsParsedBySeveralWorkersAtOnce)
{
	constexpr size_t Clients = 4;
	SideBySideServer server (Clients);
	std::vector<std::string> answers (Clients);
	std::vector<std::thread> clients;
	for (size_t index = 0; index < Clients; ++index)
		clients.emplace_back ([&, index] {
			// Clients of other processes: the sanitizer sees an order between connecting threads
			// of one process and the server's accepts, which would hide the worker's building.
			RawConnection connection (server.port);
			if (index > 0)
				server.WaitUnorderedUntilSomeoneInside ();
			answers[index] = connection.Exchange ("client " + std::to_string (index));
		});
	for (std::thread& client : clients)
		client.join ();
	for (size_t index = 0; index < Clients; ++index)
		EXPECT_EQ (answers[index], "client " + std::to_string (index));
}
