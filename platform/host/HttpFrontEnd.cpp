// The JSON interface over HTTP on loopback. Each connection has a thread of its own and every wait
// on a client is bounded, so a slow or idle client never holds up another; the requests themselves
// still run one at a time on the main loop, as in Archicad.
#include "HttpFrontEnd.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"
#include "StandIn/WarmableHttpServer.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Requests read and not yet answered in full, the answer's bytes written included.
std::atomic<int> requestsInFlight { 0 };

using HttpClock = std::chrono::steady_clock;

constexpr UInt16 FirstPort = 19723;
constexpr UInt16 LastPort = 19744;
constexpr const char* LoopbackAddress = "127.0.0.1";

// The waits on a client: for the next request on an open connection, for the whole head of a
// request once its first byte came, for each piece of a body, and for the client to take its answer.
constexpr auto IdleConnectionTime = std::chrono::seconds (5);
constexpr auto RequestHeadTime = std::chrono::seconds (10);
constexpr auto BodyPauseTime = std::chrono::seconds (30);
constexpr auto AnswerPauseTime = std::chrono::seconds (30);
// After an error answer the client may still be sending: reading on a little keeps the answer
// from being lost to a reset.
constexpr auto CloseLingerTime = std::chrono::seconds (1);
// How often a wait looks whether the host is stopping.
constexpr auto StopPollInterval = std::chrono::milliseconds (50);

constexpr size_t MaxRequestHeadBytes = 64 * 1024;
constexpr size_t MaxRequestsPerConnection = 1000;
// Far more than scripts open at once; beyond it, connections wait for a free thread.
constexpr size_t MaxConnectionThreads = 512;
constexpr size_t ClientReadBufferBytes = 64 * 1024;

nlohmann::ordered_json ErrorEnvelope (GSErrCode code, const std::string& message)
{
	return { { "succeeded", false }, { "error", { { "code", code }, { "message", message } } } };
}

std::string ShuttingDownAnswer ()
{
	return ErrorEnvelope (APIERR_REFUSEDCMD, "Archicad is shutting down.").dump ();
}

// A task dropped by a main loop that shut down breaks the promise instead of leaving the server thread waiting.
std::string AnswerOnMainLoop (std::string body)
{
	auto promise = std::make_shared<std::promise<std::string>> ();
	std::future<std::string> answer = promise->get_future ();
	acstub::PostToMainLoop ([promise = std::move (promise), body = std::move (body)] {
		// A request still waiting when the host is told to stop is not begun.
		promise->set_value (acstub::IsHostStopRequested () ? ShuttingDownAnswer () : acstub::HandleJsonRequest (body));
	});
	// Most answers are ready within microseconds: looking a little before sleeping saves a wake-up.
	const auto spinUntil = HttpClock::now () + std::chrono::microseconds (200);
	while (answer.wait_for (std::chrono::seconds (0)) != std::future_status::ready && HttpClock::now () < spinUntil)
		std::this_thread::yield ();
	try {
		return answer.get ();
	} catch (const std::future_error&) {
		return ShuttingDownAnswer ();
	}
}

// Without SO_REUSEPORT, which the library sets by default: a second host must not share a busy port.
void ReuseAddressOnly (socket_t socket)
{
	int yes = 1;
	setsockopt (socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof (yes));
}

// One client connection as the library reads and writes it, with every wait bounded by a
// deadline and cut short when the host stops. The library's own stream bounds each read only,
// so a client sending a byte now and then could hold a request open for ever.
class ClientStream final : public httplib::Stream {
public:
	ClientStream (socket_t socket, const std::atomic<bool>& stopping) :
		socket_ (socket), stopping (stopping), buffer (ClientReadBufferBytes)
	{
	}

	// Waits for the first byte of the next request; false when the client stays quiet or left.
	bool AwaitRequest ()
	{
		if (begin == end && !WaitFor (POLLIN, HttpClock::now () + IdleConnectionTime))
			return false;
		readingHead = true;
		sawRequestLine = false;
		headBytes = 0;
		lineLength = 0;
		headDeadline = HttpClock::now () + RequestHeadTime;
		timedOut = false;
		closeAfterAnswer = false;
		return true;
	}

	// Sends what is left of the answer, then lets the client see the end of the connection.
	void Close ()
	{
		shutdown (socket_, SHUT_WR);
		if (closeAfterAnswer) {
			const auto lingerEnd = HttpClock::now () + CloseLingerTime;
			char discarded[4096];
			while (WaitFor (POLLIN, lingerEnd) && recv (socket_, discarded, sizeof (discarded), 0) > 0) {
			}
		}
		close (socket_);
	}

	bool is_readable () const override { return begin != end || WaitFor (POLLIN, ReadDeadline ()); }
	bool is_writable () const override { return WaitFor (POLLOUT, HttpClock::now () + AnswerPauseTime); }

	ssize_t read (char* ptr, size_t size) override
	{
		if (begin == end) {
			if (!WaitFor (POLLIN, ReadDeadline ()))
				return -1;
			const ssize_t received = recv (socket_, buffer.data (), buffer.size (), 0);
			if (received <= 0)
				return received;
			begin = 0;
			end = static_cast<size_t> (received);
		}
		const size_t count = std::min (size, end - begin);
		if (readingHead && !NoteHeadBytes (buffer.data () + begin, count))
			return -1;
		std::memcpy (ptr, buffer.data () + begin, count);
		begin += count;
		return static_cast<ssize_t> (count);
	}

	ssize_t write (const char* ptr, size_t size) override
	{
		if (!is_writable ())
			return -1;
		return send (socket_, ptr, size, MSG_NOSIGNAL);
	}

	void get_remote_ip_and_port (std::string& ip, int& port) const override { AddressOf (getpeername, ip, port); }
	void get_local_ip_and_port (std::string& ip, int& port) const override { AddressOf (getsockname, ip, port); }
	socket_t socket () const override { return socket_; }

	bool TimedOut () const { return timedOut; }
	// Set by an error answer: what the client sent after it is not read, so the connection ends.
	bool closeAfterAnswer = false;

private:
	HttpClock::time_point ReadDeadline () const { return readingHead ? headDeadline : HttpClock::now () + BodyPauseTime; }

	// The head ends at its first empty line; the library reads it a byte at a time.
	bool NoteHeadBytes (const char* bytes, size_t count)
	{
		headBytes += count;
		if (headBytes > MaxRequestHeadBytes)
			return false;
		for (size_t i = 0; i < count && readingHead; ++i) {
			if (bytes[i] == '\n') {
				readingHead = lineLength != 0 || !sawRequestLine;
				sawRequestLine = sawRequestLine || lineLength != 0;
				lineLength = 0;
			} else if (bytes[i] != '\r') {
				++lineLength;
			}
		}
		return true;
	}

	bool WaitFor (short events, HttpClock::time_point deadline) const
	{
		for (;;) {
			if (stopping)
				return false;
			const auto now = HttpClock::now ();
			if (now >= deadline) {
				timedOut = true;
				return false;
			}
			const auto slice = std::min<HttpClock::duration> (deadline - now, StopPollInterval);
			pollfd watched { socket_, events, 0 };
			const int ready = poll (&watched, 1, static_cast<int> (std::chrono::ceil<std::chrono::milliseconds> (slice).count ()));
			if (ready > 0)
				return true;
			if (ready < 0 && errno != EINTR)
				return false;
		}
	}

	void AddressOf (int (*query) (int, sockaddr*, socklen_t*), std::string& ip, int& port) const
	{
		sockaddr_in address {};
		socklen_t length = sizeof (address);
		if (query (socket_, reinterpret_cast<sockaddr*> (&address), &length) != 0 || address.sin_family != AF_INET)
			return;
		char text[INET_ADDRSTRLEN] = {};
		inet_ntop (AF_INET, &address.sin_addr, text, sizeof (text));
		ip = text;
		port = ntohs (address.sin_port);
	}

	socket_t                  socket_;
	const std::atomic<bool>&  stopping;
	std::vector<char>         buffer;
	size_t                    begin = 0;
	size_t                    end = 0;
	bool                      readingHead = true;
	bool                      sawRequestLine = false;
	size_t                    headBytes = 0;
	size_t                    lineLength = 0;
	HttpClock::time_point     headDeadline;
	mutable bool              timedOut = false;
};

// The connection being served on this thread: error answers tell it to close.
thread_local ClientStream* connectionOfThisThread = nullptr;

// A thread per connection, started as connections come and kept for later ones, up to a cap.
// The library's pool has a handful of threads, which a few slow clients fill.
class ConnectionThreads final : public httplib::TaskQueue {
public:
	void enqueue (std::function<void ()> connection) override
	{
		{
			std::lock_guard lock (mutex);
			waiting.push_back (std::move (connection));
			if (waiting.size () > idle && threads.size () < MaxConnectionThreads)
				threads.emplace_back ([this] { Serve (); });
		}
		posted.notify_one ();
	}

	// Serves the connections still waiting, then ends every thread.
	void shutdown () override
	{
		{
			std::lock_guard lock (mutex);
			ending = true;
		}
		posted.notify_all ();
		for (std::thread& thread : threads)
			thread.join ();
	}

private:
	void Serve ()
	{
		std::unique_lock lock (mutex);
		for (;;) {
			++idle;
			posted.wait (lock, [this] { return !waiting.empty () || ending; });
			--idle;
			if (waiting.empty ())
				return;
			std::function<void ()> connection = std::move (waiting.front ());
			waiting.pop_front ();
			lock.unlock ();
			connection ();
			lock.lock ();
		}
	}

	std::mutex                         mutex;
	std::condition_variable            posted;
	std::deque<std::function<void ()>> waiting;
	std::vector<std::thread>           threads;
	size_t                             idle = 0;
	bool                               ending = false;
};

// The library's server with the host's own connection loop around its request handling.
class HostHttpServer final : public acstub::WarmableHttpServer {
public:
	explicit HostHttpServer (const std::atomic<bool>& stopping) : stopping (stopping) {}

	// The library listens with a backlog of 5, which a burst of clients overflows into resets;
	// listening again on the bound socket only changes the backlog.
	void WidenBacklog () { ::listen (svr_sock_, SOMAXCONN); }

private:
	bool process_and_close_socket (socket_t socket) override
	{
		int yes = 1;
		setsockopt (socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof (yes));
		ClientStream stream (socket, stopping);
		connectionOfThisThread = &stream;
		bool served = true;
		for (size_t left = MaxRequestsPerConnection; served && left > 0 && !stopping; --left) {
			if (!stream.AwaitRequest ())
				break;
			bool clientClosed = false;
			++requestsInFlight;
			served = process_request (stream, left == 1, clientClosed, nullptr);
			--requestsInFlight;
			if (clientClosed || stream.closeAfterAnswer)
				break;
		}
		connectionOfThisThread = nullptr;
		stream.Close ();
		return served;
	}

	const std::atomic<bool>& stopping;
};

std::optional<uint64_t> ContentLength (const httplib::Request& request)
{
	if (!request.has_header ("Content-Length"))
		return std::nullopt;
	const std::string text = request.get_header_value ("Content-Length");
	uint64_t length = 0;
	auto [end, error] = std::from_chars (text.data (), text.data () + text.size (), length);
	if (error != std::errc () || end != text.data () + text.size () || text.empty ())
		return std::nullopt;
	return length;
}

void AnswerHttpError (httplib::Response& response, int status, GSErrCode code, const std::string& message)
{
	response.status = status;
	response.set_content (ErrorEnvelope (code, message).dump (), "application/json");
}

std::string TooLargeMessage (size_t maxRequestBytes)
{
	return "The request body is larger than the host accepts (" + std::to_string (maxRequestBytes) +
		   " bytes; see archicad-host --max-request-bytes).";
}

// What the library answers with an empty body (a head it could not read, a body that broke off)
// gets the JSON interface's error envelope too.
std::string HttpErrorMessage (int status)
{
	switch (status) {
		case 400:	return "The request is not a valid HTTP request.";
		case 404:	return "There is nothing at this path.";
		case 408:	return "The request did not arrive in time.";
		case 414:	return "The request's path is too long.";
		case 503:	return "Archicad is shutting down.";
		default:	return "The HTTP request failed with status " + std::to_string (status) + ".";
	}
}

}

struct HttpFrontEnd::Impl {
	std::atomic<bool> stopping { false };
	HostHttpServer    server { stopping };
	size_t            maxRequestBytes = 0;
	std::thread       thread;
	std::atomic<bool> finished { false };
};

HttpFrontEnd::HttpFrontEnd (size_t maxRequestBytes) :
	impl (std::make_unique<Impl> ())
{
	impl->maxRequestBytes = maxRequestBytes;
	HostHttpServer& server = impl->server;
	server.new_task_queue = [] { return new ConnectionThreads (); };
	server.set_socket_options (ReuseAddressOnly);
	server.set_tcp_nodelay (true);
	server.set_payload_max_length (maxRequestBytes);

	// A client that asks before sending a body larger than the limit is refused before it sends it.
	server.set_expect_100_continue_handler ([maxRequestBytes] (const httplib::Request& request, httplib::Response& response) {
		if (std::optional<uint64_t> length = ContentLength (request); length.has_value () && *length > maxRequestBytes) {
			AnswerHttpError (response, 413, APIERR_BADPARS, TooLargeMessage (maxRequestBytes));
			return 413;
		}
		return 100;
	});

	server.set_pre_routing_handler ([maxRequestBytes] (const httplib::Request& request, httplib::Response& response) {
		using httplib::Server;
		if (request.method != "POST") {
			response.set_header ("Allow", "POST");
			AnswerHttpError (response, 405, APIERR_BADPARS, "The JSON interface takes POST requests, not " + request.method + ".");
			return Server::HandlerResponse::Handled;
		}
		std::optional<uint64_t> length = ContentLength (request);
		if (!length.has_value ()) {
			AnswerHttpError (response, 411, APIERR_BADPARS, "The request needs a Content-Length header giving the size of its JSON body.");
			return Server::HandlerResponse::Handled;
		}
		if (*length > maxRequestBytes) {
			AnswerHttpError (response, 413, APIERR_BADPARS, TooLargeMessage (maxRequestBytes));
			return Server::HandlerResponse::Handled;
		}
		// Archicad reads every body as JSON, whatever it is labelled; the library would take a
		// form body apart instead (refusing any over 8 KiB), so the label goes before it reads.
		// The request is the library's own, not const, for the handlers to come.
		const_cast<httplib::Request&> (request).headers.erase ("Content-Type");
		return Server::HandlerResponse::Unhandled;
	});

	server.Post (".*", [] (const httplib::Request& request, httplib::Response& response) {
		// The body is read once more on the main loop; this request is done with it.
		response.set_content (AnswerOnMainLoop (std::move (const_cast<std::string&> (request.body))), "application/json");
	});

	server.set_error_handler (httplib::Server::HandlerWithResponse ([stopping = &impl->stopping] (const httplib::Request&, httplib::Response& response) {
		ClientStream* connection = connectionOfThisThread;
		if (connection != nullptr)
			connection->closeAfterAnswer = true;
		if (!response.body.empty ())
			return httplib::Server::HandlerResponse::Unhandled;
		if (*stopping)
			response.status = 503;
		else if (response.status == 400 && connection != nullptr && connection->TimedOut ())
			response.status = 408;
		const GSErrCode code = response.status == 503 ? APIERR_REFUSEDCMD : response.status >= 500 ? APIERR_GENERAL : APIERR_BADPARS;
		response.set_content (ErrorEnvelope (code, HttpErrorMessage (response.status)).dump (), "application/json");
		return httplib::Server::HandlerResponse::Handled;
	}));
}

HttpFrontEnd::~HttpFrontEnd ()
{
	if (impl->thread.joinable ())
		Stop ();
}

std::optional<UInt16> HttpFrontEnd::Bind (std::optional<UInt16> requestedPort)
{
	UInt16 first = requestedPort.value_or (FirstPort);
	UInt16 last = requestedPort.value_or (LastPort);
	for (UInt32 port = first; port <= last; ++port) {
		if (impl->server.bind_to_port (LoopbackAddress, static_cast<int> (port))) {
			impl->server.WidenBacklog ();
			return static_cast<UInt16> (port);
		}
	}
	return std::nullopt;
}

void HttpFrontEnd::Start ()
{
	impl->server.ParseOneRequestHere ();
	impl->thread = std::thread ([impl = impl.get ()] {
		impl->server.listen_after_bind ();
		impl->finished = true;
		acstub::PostToMainLoop ([] {});
	});
}

void HttpFrontEnd::FinishRequestsInFlight (std::chrono::milliseconds timeout)
{
	const auto deadline = std::chrono::steady_clock::now () + timeout;
	while (requestsInFlight > 0 && std::chrono::steady_clock::now () < deadline)
		acstub::WaitAndRunPendingTasks (std::chrono::milliseconds (5));
}

void HttpFrontEnd::Stop ()
{
	impl->stopping = true;
	// stop() is a no-op until the listening thread is running, so it is repeated until that thread ends.
	while (!impl->finished) {
		impl->server.stop ();
		acstub::WaitAndRunPendingTasks (std::chrono::milliseconds (20));
	}
	impl->thread.join ();
}
