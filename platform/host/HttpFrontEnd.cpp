// The JSON interface over HTTP on loopback.
#include "HttpFrontEnd.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <sys/socket.h>
#include <thread>

namespace {

constexpr UInt16 FirstPort = 19723;
constexpr UInt16 LastPort = 19744;
constexpr const char* LoopbackAddress = "127.0.0.1";
constexpr size_t MaxRequestBytes = 128u << 20;
constexpr time_t KeepAliveSeconds = 2;

std::string ShuttingDownAnswer ()
{
	nlohmann::ordered_json answer = { { "succeeded", false },
									  { "error", { { "code", APIERR_REFUSEDCMD }, { "message", "Archicad is shutting down." } } } };
	return answer.dump ();
}

// A task dropped by a main loop that shut down breaks the promise instead of leaving the server thread waiting.
std::string AnswerOnMainLoop (std::string body)
{
	auto promise = std::make_shared<std::promise<std::string>> ();
	std::future<std::string> answer = promise->get_future ();
	acstub::PostToMainLoop ([promise = std::move (promise), body = std::move (body)] {
		promise->set_value (acstub::HandleJsonRequest (body));
	});
	// Most answers are ready within microseconds: looking a little before sleeping saves a wake-up.
	const auto spinUntil = std::chrono::steady_clock::now () + std::chrono::microseconds (200);
	while (answer.wait_for (std::chrono::seconds (0)) != std::future_status::ready && std::chrono::steady_clock::now () < spinUntil)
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

}

struct HttpFrontEnd::Impl {
	httplib::Server   server;
	std::thread       thread;
	std::atomic<bool> finished { false };
};

HttpFrontEnd::HttpFrontEnd () :
	impl (std::make_unique<Impl> ())
{
	httplib::Server& server = impl->server;
	server.set_socket_options (ReuseAddressOnly);
	server.set_keep_alive_timeout (KeepAliveSeconds);
	// Scripts send many small requests on one connection: no Nagle delay, and no forced reconnects.
	server.set_tcp_nodelay (true);
	server.set_keep_alive_max_count (1000);
	server.set_payload_max_length (MaxRequestBytes);
	server.Post (".*", [] (const httplib::Request& request, httplib::Response& response) {
		response.set_content (AnswerOnMainLoop (request.body), "application/json");
	});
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
	for (UInt32 port = first; port <= last; ++port)
		if (impl->server.bind_to_port (LoopbackAddress, static_cast<int> (port)))
			return static_cast<UInt16> (port);
	return std::nullopt;
}

void HttpFrontEnd::Start ()
{
	impl->thread = std::thread ([impl = impl.get ()] {
		impl->server.listen_after_bind ();
		impl->finished = true;
		acstub::PostToMainLoop ([] {});
	});
}

void HttpFrontEnd::Stop ()
{
	// stop() is a no-op until the listening thread is running, so it is repeated until that thread ends.
	while (!impl->finished) {
		impl->server.stop ();
		acstub::WaitAndRunPendingTasks (std::chrono::milliseconds (20));
	}
	impl->thread.join ();
}
